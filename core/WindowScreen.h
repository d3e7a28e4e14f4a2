// Pieces shared by the modal windows of room objects (talk, question, shops,
// inn, save point, chest): the frozen picture of the room they are drawn
// over, their colours, texts, sounds and the wait for a fresh Down press.
#pragma once

#include "core/PadInput.h"
#include "kit/kit.h"

constexpr int WINDOW_LINE_SIZE = 61;   // a text line: 60 bytes and the terminator
constexpr int WINDOW_NAME_SIZE = 64;   // shop and inn titles
constexpr int PAGE_LINE_COUNT = 4;
constexpr int WINDOW_BOX_ALPHA = 190;

using TextPage = char[PAGE_LINE_COUNT][WINDOW_LINE_SIZE];

// The picture on show when the window opened, freed when the window closes
// however it is left.
class ScreenCapture {
 public:
  ScreenCapture();
  ~ScreenCapture();
  ScreenCapture(const ScreenCapture&) = delete;
  ScreenCapture& operator=(const ScreenCapture&) = delete;

  void Draw(int transparent) const { KitDrawImage(0, 0, image_, transparent); }

 private:
  int image_ = -1;
};

inline unsigned int WindowWhite() { return KitColor(255, 255, 255); }
inline unsigned int WindowGrey() { return KitColor(150, 150, 150); }
void DrawGreenBox(int x1, int y1, int x2, int y2);
void DrawBlueBox(int x1, int y1, int x2, int y2);
void DrawWindowText(int x, int y, const char* text, unsigned int colour = WindowWhite());
void DrawWindowNumber(int x, int y, int value, unsigned int colour = WindowWhite());
void DrawWindowCursor(int x, int y);

// 1 once the window was closed (quit request); pumps the kit's messages.
int WindowQuitRequested();
int WindowEscapeHeld();

// Bounded copy into a slot of `size` bytes that never splits a two-byte
// character; a null text copies as empty.
void CopyWindowText(char* dst, const char* src, int size);
void CopyPage(TextPage& page, const char* l1, const char* l2, const char* l3, const char* l4);

// The blue text window of talk, question and chest: box, four lines, arrow.
void DrawTextPage(const TextPage& page);

// Passes of the kit loop until Down is freshly pressed or a quit request:
// each pass reads the pad, draws, and shows the frame.
template <class DrawFn>
void ShowUntilDown(DrawFn draw) {
  for (;;) {
    if (WindowQuitRequested()) return;
    PadInput.Update();
    draw();
    KitFlip();
    if (PadInput.pressed[PAD_DOWN]) return;
  }
}
