// The creation god's three forms, fought one after the other: the first
// hovers and thrusts, the second stands and fires, the last drifts behind an
// element barrier that changes with its HP and rises through four phases.
#pragma once

#include "enemies/Enemy.h"

class HorigodBoss : public Enemy {
 public:
  HorigodBoss();
  // Like the base respawn, but starting in the entrance (state 7) and
  // keeping the shots of an earlier life in flight.
  void Reset() override;
  void Think(Player& player) override;
};

class Horigod2Boss : public Enemy {
 public:
  Horigod2Boss();
  void Think(Player& player) override;
};

// The element barrier is its element, taken from HP every think; its
// experience reward holds the fight's phase (0 to 4).
class Horigod3Boss : public Enemy {
 public:
  Horigod3Boss();
  void Reset() override;
  void Draw() override;
  void Think(Player& player) override;

  // The barrier element for an HP value.
  static int BarrierFor(int hp);
};
