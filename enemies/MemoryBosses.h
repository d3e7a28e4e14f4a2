// The foes of the memory rooms (the haunting soul, the keeper of memories,
// the two flashback bosses) and the master of the tribe.
#pragma once

#include "enemies/Enemy.h"

// Walks, rises and fires a spirit shot that re-aims at every pause.
class SoulEnemy : public Enemy {
 public:
  SoulEnemy();
  void Reset() override;
  void Think(Player& player) override;
};

// Spirit-shot fans and walking volleys.
class MemorykanriBoss : public Enemy {
 public:
  MemorykanriBoss();
  void Think(Player& player) override;
};

// A giant jumping nochi: falling pellets after each big jump, dashes with
// lasers, hops with water shots.
class Nochi10Boss : public Enemy {
 public:
  Nochi10Boss();
  void Think(Player& player) override;
};

// Drip formations, pellet bursts and stars; a triple rain below 100000 HP.
class MadBoss : public Enemy {
 public:
  MadBoss();
  void Think(Player& player) override;
};

// Drifts and fires formations, or charges behind a fire barrier until it
// has lost 50000 HP.
class MasterBoss : public Enemy {
 public:
  MasterBoss();
  void Reset() override;
  void Think(Player& player) override;
};
