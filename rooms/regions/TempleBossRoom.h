// The last room of each element temple. One state machine on the temple's
// boss step: 0 spawn, 1 fight, 2 reward sign, 3 done (warp to the town);
// 4..7 the same for the rematch. Both reward signs stay out of
// Room::objects: the event drives them and the overlay draws them.
#pragma once

#include "core/TalkSign.h"
#include "rooms/RoomFrame.h"

class Enemy;
class Player;

struct SignPage {
  const char* l1;
  const char* l2;
  const char* l3;
  const char* l4;
};

// A reward sign's text: two pages.
struct SignText {
  SignPage first;
  SignPage second;
};

// What one temple's boss room differs in.
struct TempleBossRow {
  int stepFlag;             // index of the temple's boss step in Player::flags
  int spawnX;
  int spawnY;
  int facing;               // kFacingRandom: drawn at each spawn
  int signX;
  int signY;
  int styleFlag;            // first win, first story
  int companionFlag;        // first win, second story
  const char* companionLine;
  int rematchFlag;          // rematch, first story
  int rematchFlagSecond;    // rematch, second story
  // Rematch text set up again in the second story; nullptr keeps Setup's.
  const SignText* rematchSecondStory;
};

class TempleBossRoom : public RoomFrame {
 public:
  static constexpr int kSignKind = 3;
  static constexpr int kTownExit = 0;

  TalkSign firstWinSign;
  TalkSign rematchSign;

  void DrawOverlay() override { DrawOverlayBossReward(); }

 protected:
  TempleBossRoom() { Members(firstWinSign, rematchSign); }

  // Title, music 2, the hidden exit to the town, both signs set up and
  // hidden: the first steps of every Setup of the family.
  void SetUpTempleRoom(const char* title, int townRoom, int townX, int townY,
                       const TempleBossRow& row, const SignText& firstWin,
                       const SignText& rematch);
  // The event: at most one step acts per frame, chosen by the step's value
  // at the start of the frame.
  void RunTempleBossEvent(Player& player, const TempleBossRow& row, Enemy* boss,
                          Enemy* rematchBoss);

 private:
  static void SetUpSign(TalkSign& sign, int x, int y, const SignText& text);
  void SpawnBoss(Enemy* pool, const TempleBossRow& row);
};
