// The fire temple's phoenix, which hops between three perches and attacks
// from them, and the earth temple's giant worm, which sinks, surfaces
// elsewhere, spits homing pellets and throws and rains rocks.
#pragma once

#include "enemies/Enemy.h"

class FeniBoss : public Enemy {
 public:
  FeniBoss();
  void Think(Player& player) override;
};

class Feni2Boss : public Enemy {
 public:
  Feni2Boss();
  void Think(Player& player) override;
};

class BmimizuBoss : public Enemy {
 public:
  BmimizuBoss();
  void Think(Player& player) override;
};

class Bmimizu2Boss : public Enemy {
 public:
  Bmimizu2Boss();
  void Think(Player& player) override;
};
