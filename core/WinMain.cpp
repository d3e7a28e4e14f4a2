/*
 * Runs the program: it reads the settings, starts the kit, then loops between the title screen and
 * one game. RunGame builds a room manager and a frame timer, and each pass reads the pad, updates
 * the manager, the room, the player and the field menu, then draws unless the timer skips the
 * frame. A quit request, Escape or the menu's end choice ends the kit and the program, while the
 * player's death goes back to the title.
 */
#include "core/WinMain.h"

#include "core/FieldMenu.h"
#include "core/FrameTimer.h"
#include "core/PadInput.h"
#include "core/Player.h"
#include "core/Room.h"
#include "core/RoomManager.h"
#include "core/Settings.h"
#include "kit/kit.h"

namespace {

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

int RunGame(Player& player, int frameSkip) {
  RoomManager manager(player);
  FrameTimer timer;
  bool firstFrame = true;
  timer.Start();
  for (;;) {
    // The game loop owns the kit's end on quit, so its callers must not use the kit after
    // GAME_QUIT.
    if (KitProcessMessages() != 0 || KitKeyDown(KIT_KEY_ESCAPE) != 0) {
      KitEnd();
      return GAME_QUIT;
    }
    PadInput.Update();
    manager.Update(player);
    CurrentRoom->Update(player);
    player.Tick();
    // The field menu runs only while the player is alive, so it cannot open at the moment of
    // death.
    if (player.hp > 0 && FieldMenu.Update(player, *CurrentRoom) != 0) {
      KitEnd();
      return GAME_QUIT;
    }
    // Death returns before drawing, so the last frame shown is the one before it.
    if (player.state == STATE_DEAD) return GAME_BACK_TO_TITLE;

    FrameSkipVetoes vetoes;
    vetoes.frameSkip = frameSkip;
    vetoes.firstFrame = firstFrame;
    vetoes.roomChanged = manager.RoomChanged() != 0;
    vetoes.menuWasOpen = FieldMenu.WasOpen() != 0;
    vetoes.roomBusy = CurrentRoom->IsBusy() != 0;
    // A skipped frame also keeps firstFrame true, so the first frame actually drawn still counts
    // as first.
    if (!timer.EndStep(vetoes)) continue;
    DrawStep(player);
    firstFrame = false;
  }
}

int WinMain() {
  KitEnableLogFile(0);
  const Settings settings = LoadSettings("setting.txt");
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
