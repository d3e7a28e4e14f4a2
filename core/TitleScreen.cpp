#include "core/WinMain.h"

#include "archive/Archive.h"
#include "core/ImageBank.h"
#include "core/PadInput.h"
#include "core/Settings.h"
#include "core/SoundBank.h"
#include "kit/kit.h"

// Start-up and the title screen: everything that touches the banks before a
// game exists.

int FontHandle = 0;

namespace {

constexpr int kTitleCursorX = 300;
constexpr int kTitleCursorY = 310;
constexpr int kTitleCursorStep = 60;

void DrawTitle(int cursor) {
  KitClearScreen();
  KitDrawImage(0, 0, ImageBank[IMG_TITLE], 1);
  KitDrawImage(kTitleCursorX, kTitleCursorY + kTitleCursorStep * cursor, ImageBank[IMG_CURSOR], 1);
  KitFlip();
}

}  // namespace

int StartUp(const Settings& settings) {
  BgmVolume = settings.bgmVolume;
  if (settings.screen == 1) KitChangeWindowMode(1);
  KitSetScreenMode(640, 480, 16, 60);
  KitSetWindowIcon(101);
  // Also the kit's single-instance key: a second copy cannot start.
  KitSetWindowTitle("Ruvakの伝説");
  if (KitInit() == -1) return -1;

  SetUseArchive(1);
  SetArchiveExtension("qel");
  SetArchiveKeyString(settings.archiveKey.c_str());
  KitSetDrawTarget(KIT_TARGET_BACK);

  ImageBank.Load();
  SoundBank.Load();
  SoundBank.SetVolume(settings.soundVolume);

  KitSetFontSize(16);
  FontHandle = KitCreateFont(nullptr, 13, -1, -1, -1, -1, 0, -1, -1);
  return 0;
}

int RunTitleScreen() {
  int cursor = TITLE_NEW_GAME;
  // A quit request or Escape ends the program here: no game is built after
  // the kit has ended.
  if (KitProcessMessages() != 0) {
    KitEnd();
    return TITLE_QUIT;
  }
  for (;;) {
    if (KitKeyDown(KIT_KEY_ESCAPE) == 1) {
      KitEnd();
      return TITLE_QUIT;
    }
    PadInput.Update();
    if (PadInput.pressed[PAD_Z]) {
      SoundBank::PlayEffect(SND_ENTER);
      return cursor;
    }
    // Down is tested first; the sound plays even when the cursor stays.
    if (PadInput.pressed[PAD_DOWN]) {
      cursor = TITLE_CONTINUE;
      SoundBank::PlayEffect(SND_CURSOR);
    } else if (PadInput.pressed[PAD_UP]) {
      cursor = TITLE_NEW_GAME;
      SoundBank::PlayEffect(SND_CURSOR);
    }
    DrawTitle(cursor);
    if (KitProcessMessages() != 0) {
      KitEnd();
      return TITLE_QUIT;
    }
  }
}
