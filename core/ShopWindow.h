// Pieces shared by the item shop, the skill shop and the inn: where the
// keeper stands, the title bar, the cursor and the loop of a one-screen
// window.
#pragma once

#include "core/ImageBank.h"
#include "core/PadInput.h"
#include "core/RoomObject.h"
#include "core/SoundBank.h"
#include "core/WindowScreen.h"
#include "kit/kit.h"

constexpr int SHOP_KEEPER_SIZE = 50;
constexpr int SHOP_CLOSE_PAUSE_MS = 500;

// Places the keeper, a 50 x 50 box; kind 0 shows the ImageBank cell
// `imageSlot`, any other kind draws nothing of its own.
inline void PlaceShopKeeper(RoomObject& o, int x, int y, int kind, int imageSlot) {
  o.x = x;
  o.y = y;
  o.width = SHOP_KEEPER_SIZE;
  o.height = SHOP_KEEPER_SIZE;
  o.kind = kind;
  if (kind == 0) o.image = ImageBank[imageSlot];
  o.active = 1;
}

// The two green boxes at the top: the window's name, and what the player
// pays with (`label`, `amount`).
inline void DrawShopTitle(const char* name, const char* label, int amount) {
  DrawGreenBox(40, 40, 300, 80);
  DrawGreenBox(350, 40, 600, 80);
  DrawWindowText(60, 50, name);
  DrawWindowText(370, 50, label);
  DrawWindowNumber(450, 50, amount);
}

// Down just pressed moves the cursor down to `last`, else up just pressed
// moves it up to 0; a move clicks, the ends stay silent.
inline void StepShopCursor(int& c, int last) {
  if (PadInput.pressed[PAD_DOWN]) {
    if (c < last) {
      ++c;
      SoundBank::PlayEffect(SND_CURSOR);
    }
  } else if (PadInput.pressed[PAD_UP]) {
    if (c > 0) {
      --c;
      SoundBank::PlayEffect(SND_CURSOR);
    }
  }
}

// The loop of a one-screen window over the frozen room: each pass reads
// the pad and runs `input`, which returns false to leave; then `draw`
// draws the screen over the capture and the frame is shown. Escape or a
// quit request leave at once. Leaving pauses half a second and swallows
// the closing press so the game does not see it.
template <class Input, class Draw>
void RunShopWindow(Input input, Draw draw) {
  ScreenCapture capture;
  if (!WindowQuitRequested()) {
    for (;;) {
      if (WindowEscapeHeld()) break;
      PadInput.Update();
      if (!input()) break;
      draw(capture);
      KitFlip();
      if (WindowQuitRequested()) break;
    }
  }
  KitWaitMilliseconds(SHOP_CLOSE_PAUSE_MS);
  PadInput.Update();  // the closing press is not news to the game
}
