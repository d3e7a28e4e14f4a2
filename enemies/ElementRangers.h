// The four element rangers, fought together: each lets only the opposite
// element through its barrier, roams the floors of its room on its own route
// and turns fiercer as the last one standing (the room's kill count at 3).
#pragma once

#include "enemies/Enemy.h"

// Fire: flame charges; full damage only from water.
class HirengerBoss : public Enemy {
 public:
  HirengerBoss();
  void Draw() override;
  void Think(Player& player) override;

  // The fire and earth rangers' drawing: trail, attacks, then the body on top.
  static void DrawRanger(Enemy& e);
};

// Wind: climbs and descends between two floors, striking when the player
// passes under or over it; full damage only from earth.
class KazerengerBoss : public Enemy {
 public:
  KazerengerBoss();
  void Think(Player& player) override;
};

// Water: changes floors, paces and fires binding bubbles (pellet rings when
// alone); full damage only from fire.
class MizurengerBoss : public Enemy {
 public:
  MizurengerBoss();
  void Think(Player& player) override;
};

// Earth: a quake when the player comes close, earth waves; full damage only
// from wind.
class TsuchirengerBoss : public Enemy {
 public:
  TsuchirengerBoss();
  void Draw() override;
  void Think(Player& player) override;
};
