// The castle's enemies (also in the seventh sealed land and the survival
// room): a tall walker, a spinning turret, a small leaper, three demons, a
// floater that passes through walls, the tiny flea boss and the death boss.
#pragma once

#include "enemies/Enemy.h"

// Walks, stopping now and then to face the player; turns at gaps and water.
class Meka1Enemy : public Enemy {
 public:
  Meka1Enemy();
  void Think(Player& player) override;
};

// A turret that spins and fires from four points on a circle around it.
class RmentaiEnemy : public Enemy {
 public:
  RmentaiEnemy();
  void Draw() override;
  void Think(Player& player) override;
};

// Waits, creeps and leaps.
class Linekun2Enemy : public Enemy {
 public:
  Linekun2Enemy();
  void Think(Player& player) override;
};

// Walks, fires a four-needle cross and leaps.
class Majin1Enemy : public Enemy {
 public:
  Majin1Enemy();
  void Think(Player& player) override;
};

// Drifts and fires a cross of dark shots.
class Majin2Enemy : public Enemy {
 public:
  Majin2Enemy();
  void Think(Player& player) override;
};

// Fires, fades out and returns 200 pixels from the player.
class Majin3Enemy : public Enemy {
 public:
  Majin3Enemy();
  void Think(Player& player) override;
};

// Follows the player's centre straight through walls.
class Suguri3Enemy : public Enemy {
 public:
  Suguri3Enemy();
  void Think(Player& player) override;
};

// A 2 x 2-pixel leaper.
class NomiBoss : public Enemy {
 public:
  NomiBoss();
  void Think(Player& player) override;
};

// Drifts, fires crosses and ball spirals, and chases the player.
class DeathBoss : public Enemy {
 public:
  DeathBoss();
  void Think(Player& player) override;
};
