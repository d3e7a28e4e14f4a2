/*
 * Runs the inn's rest window. Init places the keeper with sprite slot 3. Action hands an input
 * lambda and a draw lambda to RunShopWindow; the window stays open while input returns true.
 * Choosing yes with enough money takes the price and restores HP and MP.
 */
#include "core/SoundBank.h"
#include "core/Inn.h"

#include "core/DrawHelpers.h"
#include "core/Player.h"
#include "core/ShopWindow.h"

namespace {
constexpr int kInnImageSlot = IMG_NPC + 2;
// Passed as the amount to both Heal and AddMp.
constexpr int kFullHeal = 9999;
}  // namespace

void Inn::Init(int nx, int ny, int nkind, const char* nname, int nprice) {
  PlaceShopKeeper(*this, nx, ny, nkind, kInnImageSlot);
  CopyWindowText(name, nname, WINDOW_NAME_SIZE);
  price = nprice;
}

void Inn::Action(Player& player) {
  // The cursor row: 0 is yes, 1 is no. The window opens on yes.
  int c = 0;
  auto input = [&] {
    if (PadInput.pressed[PAD_Z]) {
      if (c == 1) {
        SoundBank::PlayEffect(SND_CANCEL);
        return false;
      }
      // Money equal to the price is enough; with less, an error sound plays and the window stays
      // open.
      if (price > player.GetMoney()) {
        SoundBank::PlayEffect(SND_ERROR);
        return true;
      }
      player.AddMoney(-price);
      player.Heal(kFullHeal);
      player.AddMp(kFullHeal);
      SoundBank::PlayEffect(SND_INN);
      FadeOutAndIn();
      return false;
    }
    if (PadInput.pressed[PAD_A]) {
      SoundBank::PlayEffect(SND_CANCEL);
      return false;
    }
    // Either press clicks, even on the row already chosen.
    if (PadInput.pressed[PAD_DOWN]) {
      c = 1;
      SoundBank::PlayEffect(SND_CURSOR);
    } else if (PadInput.pressed[PAD_UP]) {
      c = 0;
      SoundBank::PlayEffect(SND_CURSOR);
    }
    return true;
  };
  auto draw = [&](const ScreenCapture& capture) {
    KitClearScreen();
    capture.Draw(1);
    DrawShopTitle(name, "所持金:", player.GetMoney());
    DrawGreenBox(40, 100, 600, 140);
    DrawGreenBox(40, 140, 600, 250);
    KitDrawTextFormat(130, 110, WindowWhite(), "１泊%d金です。泊まりますか？", price);
    DrawWindowText(130, 160, "はい");
    DrawWindowText(130, 210, "いいえ");
    // Puts the cursor at y 160 for yes and 210 for no, level with each row.
    DrawWindowCursor(100, 160 + 50 * c);
  };
  RunShopWindow(input, draw);
}
