/*
 * Builds the last room of each temple from a per-temple TempleBossRow. A room's Setup calls
 * SetUpTempleRoom for the title, music, the single exit to the town and both hidden reward signs.
 * Its Event calls RunTempleBossEvent every frame, which moves a step kept in the player's flags,
 * so the progress is held by the player and not by the room. SpawnBoss places the row's boss at
 * the row's spot.
 */
#include "rooms/regions/TempleBossRoom.h"

#include "core/Player.h"
#include "core/RoomObject.h"

namespace {

// The only exit starts at this spot, far from the play area, so the room is left through
// Warp(kTownExit), which names this exit as index 0.
constexpr int kHiddenX = 2000;
constexpr int kHiddenY = 2000;

// These step values are stored in player.flags[row.stepFlag]. Any other value falls to the
// switch's default and does nothing.
constexpr int kSpawn = 0;
constexpr int kFight = 1;
constexpr int kRewardSign = 2;
constexpr int kDone = 3;
constexpr int kRematchSpawn = 4;
constexpr int kRematchFight = 5;
constexpr int kRematchSign = 6;
constexpr int kRematchDone = 7;

}  // namespace

// The reward signs are the room's first two members.
void Room::DrawOverlayBossReward() { DrawShownMembers(2); }

// active is cleared after Init, so the sign stays hidden until a fight step sets it to 1.
void TempleBossRoom::SetUpSign(TalkSign& sign, int x, int y, const SignText& text) {
  sign.Init(x, y, kSignKind, text.first.l1, text.first.l2, text.first.l3, text.first.l4);
  sign.active = 0;
  sign.AddPage(text.second.l1, text.second.l2, text.second.l3, text.second.l4);
}

// Both signs share the row's spot. Each one is activated only in its own fight branch, so they
// never show together.
void TempleBossRoom::SetUpTempleRoom(const char* title, int townRoom, int townX, int townY,
                                     const TempleBossRow& row, const SignText& firstWin,
                                     const SignText& rematch) {
  Title(title);
  Music(2);
  Exits({{kHiddenX, kHiddenY, townX, townY, townRoom}});
  SetUpSign(firstWinSign, row.signX, row.signY, firstWin);
  SetUpSign(rematchSign, row.signX, row.signY, rematch);
}

void TempleBossRoom::SpawnBoss(Enemy* pool, const TempleBossRow& row) {
  // Each row either draws a facing at every spawn (fire) or gives a fixed one (earth and water 1,
  // wind 0).
  const int facing = row.facing == kFacingRandom ? RandomFacing() : row.facing;
  SpawnEnemy(pool, row.spawnX, row.spawnY, facing);
}

void TempleBossRoom::RunTempleBossEvent(Player& player, const TempleBossRow& row, Enemy* boss,
                                        Enemy* rematchBoss) {
  // A reference, so writing step changes the player's flag directly. With step 0, this frame
  // spawns the boss and sets 1, and the kill test runs from the next frame on.
  int& step = player.flags[row.stepFlag];
  switch (step) {
    case kSpawn:
      SpawnBoss(boss, row);
      step = kFight;
      break;
    case kFight:
      // The fight waits until the room's kill count reads exactly 1.
      if (killCount != 1) break;
      Fanfare();
      step = kRewardSign;
      firstWinSign.active = 1;
      busy = 1;
      // In the second story the first page is set again with the row's companion line.
      if (SecondStory(player)) {
        firstWinSign.Init(row.signX, row.signY, kSignKind, "おめでとう！", row.companionLine,
                          nullptr, nullptr);
      }
      break;
    case kRewardSign:
      // No busy mark after the window: the warp next frame switches rooms,
      // and that frame is always drawn.
      if (firstWinSign.Update(player) != OBJECT_WINDOW) break;
      // For example, fire sets flag 123 in the second story and flag 82 otherwise.
      player.flags[SecondStory(player) ? row.companionFlag : row.styleFlag] = 1;
      step = kDone;
      Warp(kTownExit);
      break;
    // Entering with step 3 or 7 warps straight back to the town.
    case kDone:
      Warp(kTownExit);
      break;
    case kRematchSpawn:
      SpawnBoss(rematchBoss, row);
      step = kRematchFight;
      break;
    case kRematchFight:
      if (killCount != 1) break;
      Fanfare();
      step = kRematchSign;
      rematchSign.active = 1;
      busy = 1;
      // Of the four rows, only the wind row has rematch text for the second story. The others pass
      // nullptr and keep the text from Setup.
      if (SecondStory(player) && row.rematchSecondStory != nullptr) {
        const SignText& text = *row.rematchSecondStory;
        rematchSign.Init(row.signX, row.signY, kSignKind, text.first.l1, text.first.l2,
                         text.first.l3, text.first.l4);
        rematchSign.AddPage(text.second.l1, text.second.l2, text.second.l3, text.second.l4);
      }
      break;
    case kRematchSign:
      if (rematchSign.Update(player) != OBJECT_WINDOW) break;
      // For example, the fire rematch sets flag 190 in the second story and flag 100 otherwise.
      player.flags[SecondStory(player) ? row.rematchFlagSecond : row.rematchFlag] = 1;
      step = kRematchDone;
      Warp(kTownExit);
      break;
    case kRematchDone:
      Warp(kTownExit);
      break;
    default:
      break;
  }
}
