#include "core/SavePoint.h"

#include "core/DrawHelpers.h"
#include "core/ImageBank.h"
#include "core/PadInput.h"
#include "core/Player.h"
#include "core/Room.h"
#include "core/RoomExit.h"
#include "core/SoundBank.h"
#include "core/WindowScreen.h"

namespace {

constexpr int kSaveSize = 50;
constexpr int kSaveImageSlot = 6;  // an IMG_NPC cell
constexpr int kClosePauseMs = 500;
constexpr int kFarAway = 20000;    // a warp nobody walks through

enum class Choice { Stay, Save, Switch };

void DrawSaveWindow(const ScreenCapture& capture, int rows, int c) {
  if (rows == 3) KitClearScreen();
  capture.Draw(1);
  DrawGreenBox(40, 40, 300, 80);
  DrawGreenBox(40, 100, 600, 140);
  DrawGreenBox(40, 140, 600, rows == 3 ? 300 : 250);
  DrawWindowText(60, 50, "セーブポイント");
  DrawWindowText(130, 110, "セーブしますか");
  DrawWindowText(130, 160, "はい");
  DrawWindowText(130, 210, "いいえ");
  if (rows == 3) DrawWindowText(130, 260, "物語切り替え");
  DrawWindowCursor(100, 160 + 50 * c);
  KitFlip();
}

// The yes/no (and, with three rows, story switch) window.
Choice RunSaveWindow(const ScreenCapture& capture, int rows) {
  if (WindowQuitRequested()) return Choice::Stay;
  int c = 0;
  for (;;) {
    if (WindowEscapeHeld()) return Choice::Stay;
    PadInput.Update();
    if (PadInput.pressed[PAD_Z]) {
      if (c == 0) {
        SoundBank::PlayEffect(SND_ENTER);
        return Choice::Save;
      }
      if (c == 1) {
        SoundBank::PlayEffect(SND_CANCEL);
        return Choice::Stay;
      }
      return Choice::Switch;
    }
    if (rows == 3 && PadInput.pressed[PAD_A]) {
      SoundBank::PlayEffect(SND_CANCEL);
      return Choice::Stay;
    }
    if (PadInput.pressed[PAD_DOWN]) {
      if (c < rows - 1) ++c;
      SoundBank::PlayEffect(SND_CURSOR);
    } else if (PadInput.pressed[PAD_UP]) {
      if (c > 0) --c;
      SoundBank::PlayEffect(SND_CURSOR);
    }
    DrawSaveWindow(capture, rows, c);
    if (WindowQuitRequested()) return Choice::Stay;
  }
}

// A write that failed is told, so the player does not walk on believing the
// game is kept; the message waits for Down or Z.
void ShowSaveFailed(const ScreenCapture& capture) {
  for (;;) {
    if (WindowQuitRequested() || WindowEscapeHeld()) return;
    PadInput.Update();
    KitClearScreen();
    capture.Draw(1);
    DrawGreenBox(40, 40, 300, 80);
    DrawGreenBox(40, 100, 600, 140);
    DrawWindowText(60, 50, "セーブポイント");
    DrawWindowText(130, 110, "セーブできませんでした");
    KitFlip();
    if (PadInput.pressed[PAD_DOWN] || PadInput.pressed[PAD_Z]) return;
  }
}

// Swaps the player into the other story and makes exit 0 of the room a warp
// without a fade to where that story stands.
void SwitchStory(Player& player) {
  SoundBank::PlayEffect(SND_ENTER);
  FadeOutScreen();
  player.SwitchStory();
  if (CurrentRoom == nullptr) return;
  RoomExit& exit = CurrentRoom->exits[0];
  exit.Init(kFarAway, kFarAway, player.x, player.y, player.GetRoomId());
  CurrentRoom->exitCount = 1;
  exit.kind = EXIT_WARP_NO_FADE;
}

}  // namespace

void SavePoint::Init(int nx, int ny) {
  x = nx;
  y = ny;
  width = kSaveSize;
  height = kSaveSize;
  image = ImageBank[kSaveImageSlot];
  active = 1;
}

void SavePoint::Action(Player& player) {
  ScreenCapture capture;
  const int switchState = player.flags[Player::storySwitchState];
  if (switchState == STORY_SWITCH_CLOSED || switchState == STORY_SWITCH_OPEN) {
    const Choice choice = RunSaveWindow(capture, switchState == STORY_SWITCH_OPEN ? 3 : 2);
    if (choice == Choice::Save) {
      if (player.WriteSave() != 0) ShowSaveFailed(capture);
    } else if (choice == Choice::Switch) {
      SwitchStory(player);
    }
  }
  KitWaitMilliseconds(kClosePauseMs);
  PadInput.Update();  // the closing press is not news to the game
}
