// The paid mini-games of the second story: the Nochi hunt (187), money
// collecting (188) and hit and away (189). Each is a timed game of 3600
// steps whose score is the room's kill count; the special gauge is held
// empty during play, the best score lives in a player flag, and the end
// gives a prize and warps back to the heaven hub.
#pragma once

#include "core/TalkSign.h"
#include "enemies/MiniGameObjects.h"
#include "enemies/NochiEnemies.h"
#include "rooms/RoomFrame.h"

// The frame the three games share. A game's class declares its pools, then
// calls Members() and Setup(); its Event runs GameFrame.
class MiniGameRoom : public RoomFrame {
 public:
  static constexpr int kGameSteps = 3600;
  static constexpr int kNotStarted = -1;

  TalkSign resultSign;
  int gameTimer = kNotStarted;
  // Drawn from the first frame on, before the first Event has set them.
  int recordAtStart = 0;
  int gaugeAtStart = 0;

  void DrawOverlay() override;

 protected:
  MiniGameRoom(int recordFlag, int returnX, int returnY);
  // Setup's shared steps: the timer, the name, music 0, no exits, the
  // background and the result sign's first page.
  void SetUpGame(const char* title, int backgroundNumber);
  // The common frame: start, play (gauge held at 0) or the end.
  void GameFrame(Player& player);
  // The room's prize: appends its page to resultSign and gives it.
  virtual void Prize(Player& player) = 0;

 private:
  int recordFlag_;
  int returnX_;
  int returnY_;
};

class NochiHuntRoom : public MiniGameRoom {
 public:
  Nochi1Enemy nochi1[50];
  Nochi2Enemy nochi2[50];
  Nochi5Enemy nochi5[50];
  Nochi6Enemy nochi6[50];
  Nochi8Enemy nochi8[50];

  NochiHuntRoom();
  void Setup() override;
  void Spawn() override;
  void Event(Player& player) override;

 protected:
  void Prize(Player& player) override;
};

class MoneyCollectionRoom : public MiniGameRoom {
 public:
  TreasureEnemy treasures[50];
  HariDartEnemy needles[50];
  FreezeEnemy ice[50];

  MoneyCollectionRoom();
  void Setup() override;
  void Spawn() override;
  void Event(Player& player) override;

  // What the spawn table places at timer value t: bit 0 a treasure, bit 1 a
  // needle, bit 2 an ice block.
  static constexpr int kTreasure = 1;
  static constexpr int kNeedle = 2;
  static constexpr int kIce = 4;
  static int SpawnsAt(int t);

 protected:
  void Prize(Player& player) override;
};

class HitAndAwayRoom : public MiniGameRoom {
 public:
  HitAwayNochiEnemy target[1];

  HitAndAwayRoom();
  void Setup() override;
  void Spawn() override;
  void Event(Player& player) override;

 protected:
  void Prize(Player& player) override;
};
