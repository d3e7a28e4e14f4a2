// The tribe's warriors and chiefs: leaping fighters that run, decide by
// the player's distance, jump and fire at fixed speeds of the jump.
#pragma once

#include "enemies/Enemy.h"

class Upepe1Enemy : public Enemy {
 public:
  Upepe1Enemy();
  void Think(Player& player) override;
};

class Upepe2Enemy : public Enemy {
 public:
  Upepe2Enemy();
  void Think(Player& player) override;
};

class Upepe3Boss : public Enemy {
 public:
  Upepe3Boss();
  void Think(Player& player) override;
};

class Upepe4Boss : public Enemy {
 public:
  Upepe4Boss();
  void Think(Player& player) override;
};

class Upepe5Enemy : public Enemy {
 public:
  Upepe5Enemy();
  void Think(Player& player) override;
};
