#include "core/WinMain.h"

#include "archive/Archive.h"
#include "core/FieldMenu.h"
#include "core/FrameTimer.h"
#include "core/ImageBank.h"
#include "core/PadInput.h"
#include "core/Player.h"
#include "core/Room.h"
#include "core/RoomManager.h"
#include "core/Settings.h"
#include "core/SoundBank.h"
#include "kit/kit.h"

int FontHandle = 0;

namespace {

constexpr int kTitleCursorX = 300;
constexpr int kTitleCursorY = 310;
constexpr int kTitleCursorStep = 60;

void PlayEffect(int slot) { KitPlaySound(SoundBank[slot], KIT_PLAY_BACK, 1); }

void DrawTitle(int cursor) {
  KitClearScreen();
  KitDrawImage(0, 0, ImageBank[IMG_TITLE], 1);
  KitDrawImage(kTitleCursorX, kTitleCursorY + kTitleCursorStep * cursor, ImageBank[IMG_CURSOR], 1);
  KitFlip();
}

void DrawStep(Player& player) {
  KitClearScreen();
  // Between a story switch's fade and the warp it set up, the screen stays
  // black.
  if (CurrentRoom->exits[0].kind != EXIT_WARP_NO_FADE) {
    CurrentRoom->Draw();
    player.Draw();
    CurrentRoom->DrawFront();
    FieldMenu.DrawStatusBar(player, *CurrentRoom);
  }
  KitFlip();
}

}  // namespace

int StartUp(const Settings& settings) {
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
      PlayEffect(SND_ENTER);
      return cursor;
    }
    // Down is tested first; the sound plays even when the cursor stays.
    if (PadInput.pressed[PAD_DOWN]) {
      cursor = TITLE_CONTINUE;
      PlayEffect(SND_CURSOR);
    } else if (PadInput.pressed[PAD_UP]) {
      cursor = TITLE_NEW_GAME;
      PlayEffect(SND_CURSOR);
    }
    DrawTitle(cursor);
    if (KitProcessMessages() != 0) {
      KitEnd();
      return TITLE_QUIT;
    }
  }
}

int RunGame(Player& player, int frameSkip) {
  RoomManager manager(player);
  FrameTimer timer;
  bool firstFrame = true;
  timer.Start();
  for (;;) {
    if (KitProcessMessages() != 0 || KitKeyDown(KIT_KEY_ESCAPE) != 0) {
      KitEnd();
      return GAME_QUIT;
    }
    PadInput.Update();
    manager.Update(player);
    CurrentRoom->Update(player);
    player.Tick();
    if (player.hp > 0 && FieldMenu.Update(player, *CurrentRoom) != 0) {
      KitEnd();
      return GAME_QUIT;
    }
    if (player.state == STATE_DEAD) return GAME_BACK_TO_TITLE;

    FrameSkipVetoes vetoes;
    vetoes.frameSkip = frameSkip;
    vetoes.firstFrame = firstFrame;
    vetoes.roomChanged = manager.RoomChanged() != 0;
    vetoes.menuWasOpen = FieldMenu.WasOpen() != 0;
    vetoes.roomBusy = CurrentRoom->IsBusy() != 0;
    if (!timer.EndStep(vetoes)) continue;
    DrawStep(player);
    firstFrame = false;
  }
}

int WinMain() {
  KitEnableLogFile(0);
  const Settings settings = LoadSettings("setting.txt");
  BgmVolume = settings.bgmVolume;
  if (StartUp(settings) == -1) return -1;

  for (;;) {
    const int choice = RunTitleScreen();
    if (choice == TITLE_QUIT) return 0;
    // The player lives for one game; the room manager inside RunGame is
    // destroyed before it.
    Player player;
    if (choice == TITLE_CONTINUE) player.LoadSave();
    if (RunGame(player, settings.frameSkip) == GAME_QUIT) return 0;
  }
}
