#include "core/Inn.h"

#include "core/DrawHelpers.h"
#include "core/ImageBank.h"
#include "core/PadInput.h"
#include "core/Player.h"
#include "core/SoundBank.h"

namespace {
constexpr int kInnSize = 50;
constexpr int kInnImageSlot = 3;  // an IMG_NPC cell
constexpr int kFullHeal = 9999;
constexpr int kClosePauseMs = 500;
}  // namespace

void Inn::Init(int nx, int ny, int nkind, const char* nname, int nprice) {
  x = nx;
  y = ny;
  width = kInnSize;
  height = kInnSize;
  kind = nkind;
  if (kind == 0) image = ImageBank[kInnImageSlot];
  active = 1;
  CopyWindowText(name, nname, WINDOW_NAME_SIZE);
  price = nprice;
}

void Inn::Action(Player& player) {
  ScreenCapture capture;
  int c = 0;
  if (!WindowQuitRequested()) {
    bool leave = false;
    while (!leave) {
      if (WindowEscapeHeld()) break;
      PadInput.Update();
      if (PadInput.pressed[PAD_Z]) {
        if (c == 1) {
          PlayWindowSound(SND_CANCEL);
          leave = true;
        } else if (price <= player.GetMoney()) {
          player.AddMoney(-price);
          player.Heal(kFullHeal);
          player.AddMp(kFullHeal);
          PlayWindowSound(SND_INN);
          FadeOutAndIn();
          leave = true;
        } else {
          PlayWindowSound(SND_ERROR);
        }
      } else if (PadInput.pressed[PAD_A]) {
        PlayWindowSound(SND_CANCEL);
        leave = true;
      } else if (PadInput.pressed[PAD_DOWN]) {
        c = 1;
        PlayWindowSound(SND_CURSOR);
      } else if (PadInput.pressed[PAD_UP]) {
        c = 0;
        PlayWindowSound(SND_CURSOR);
      }
      if (leave) break;

      KitClearScreen();
      capture.Draw(1);
      DrawGreenBox(40, 40, 300, 80);
      DrawGreenBox(350, 40, 600, 80);
      DrawGreenBox(40, 100, 600, 140);
      DrawGreenBox(40, 140, 600, 250);
      DrawWindowText(60, 50, name);
      DrawWindowText(370, 50, "所持金:");
      DrawWindowNumber(450, 50, player.GetMoney());
      KitDrawTextFormat(130, 110, WindowWhite(), "１泊%d金です。泊まりますか？", price);
      DrawWindowText(130, 160, "はい");
      DrawWindowText(130, 210, "いいえ");
      DrawWindowCursor(100, 160 + 50 * c);
      KitFlip();
      if (WindowQuitRequested()) break;
    }
  }
  KitWaitMilliseconds(kClosePauseMs);
  PadInput.Update();  // the closing press is not news to the game
}
