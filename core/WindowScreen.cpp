/*
 * Shared pieces of the modal windows. ScreenCapture freezes the picture on show when a window
 * opens and frees it when the window goes away. The box, text and cursor helpers draw the window's
 * parts in fixed colours. CopyWindowText and CopyPage fill the fixed-size text slots with bounded
 * copies.
 */
#include "core/WindowScreen.h"

#include "core/DrawHelpers.h"
#include "core/ImageBank.h"
#include "core/ItemCatalog.h"
#include "core/SoundBank.h"

namespace {
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
}  // namespace

ScreenCapture::ScreenCapture() {
  image_ = KitCreateImage(kScreenWidth, kScreenHeight);
  // Copies from the front buffer, the frame on show, then switches drawing back to the back buffer
  // that KitFlip presents.
  KitSetDrawTarget(KIT_TARGET_FRONT);
  KitCopyScreenToImage(0, 0, kScreenWidth, kScreenHeight, image_);
  KitSetDrawTarget(KIT_TARGET_BACK);
}

ScreenCapture::~ScreenCapture() {
  // A handle that stayed at -1 is not passed to the kit's delete.
  if (image_ != -1) KitDeleteImage(image_);
}

void DrawGreenBox(int x1, int y1, int x2, int y2) {
  DrawWindowBox(x1, y1, x2, y2, KitColor(0, 150, 0), WINDOW_BOX_ALPHA);
}

void DrawBlueBox(int x1, int y1, int x2, int y2) {
  DrawWindowBox(x1, y1, x2, y2, KitColor(100, 100, 255), WINDOW_BOX_ALPHA);
}

void DrawWindowText(int x, int y, const char* text, unsigned int colour) {
  KitDrawTextFormat(x, y, colour, "%s", text);
}

void DrawWindowNumber(int x, int y, int value, unsigned int colour) {
  KitDrawTextFormat(x, y, colour, "%d", value);
}

void DrawWindowCursor(int x, int y) { KitDrawImage(x, y, ImageBank[IMG_CURSOR], 1); }

int WindowQuitRequested() { return KitProcessMessages() != 0 ? 1 : 0; }

int WindowEscapeHeld() { return KitKeyDown(KIT_KEY_ESCAPE) ? 1 : 0; }

void CopyWindowText(char* dst, const char* src, int size) {
  // A null text becomes an empty one before the bounded copy.
  CopyCatalogText(dst, src != nullptr ? src : "", size);
}

void CopyPage(TextPage& page, const char* l1, const char* l2, const char* l3, const char* l4) {
  const char* lines[PAGE_LINE_COUNT] = {l1, l2, l3, l4};
  // Each of the four lines gets its own 61-byte bounded copy.
  for (int i = 0; i < PAGE_LINE_COUNT; ++i) CopyWindowText(page[i], lines[i], WINDOW_LINE_SIZE);
}

void DrawTextPage(const TextPage& page) {
  DrawBlueBox(40, 40, 600, 200);
  // The lines go at y 50, 90, 130 and 170, and the arrow shares the last row at x 570.
  for (int i = 0; i < PAGE_LINE_COUNT; ++i) DrawWindowText(60, 50 + 40 * i, page[i]);
  DrawWindowText(570, 170, "↓");
}
