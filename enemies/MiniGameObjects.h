// The objects of the two mini-games. In the money game, treasures to touch,
// darts to avoid and falling freezes cross the screen; in the hit-and-away
// game a target nochi that cannot die scores a point for every frame in
// which it was hurt. Both scores are the room's kill count.
#pragma once

#include "enemies/Enemy.h"

// Touched: one point.
class TreasureEnemy : public Enemy {
 public:
  TreasureEnemy();
  void Think(Player& player) override;
};

// Touched: one point lost.
class HariDartEnemy : public Enemy {
 public:
  HariDartEnemy();
  void Think(Player& player) override;
};

// Falls through the room; touched, the player hangs for 30 frames.
class FreezeEnemy : public Enemy {
 public:
  FreezeEnemy();
  void Think(Player& player) override;
};

// The hit-and-away target: refilled every frame, firing through five phases
// of a clock of 3601 frames that runs even while it is stunned.
class HitAwayNochiEnemy : public Enemy {
 public:
  HitAwayNochiEnemy();
  void Tick(Player& player) override;
  void Think(Player& player) override;
};
