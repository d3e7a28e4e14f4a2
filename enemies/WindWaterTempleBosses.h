// The wind temple's porima, which stands and fires wind lasers, and the
// water temple's wotama, a floating water ball that drifts through walls.
#pragma once

#include "enemies/Enemy.h"

class PorimaBoss : public Enemy {
 public:
  PorimaBoss();
  void Think(Player& player) override;
};

class Porima2Boss : public Enemy {
 public:
  Porima2Boss();
  void Think(Player& player) override;
};

class WotamaBoss : public Enemy {
 public:
  WotamaBoss();
  void Think(Player& player) override;
};

class Wotama2Boss : public Enemy {
 public:
  Wotama2Boss();
  void Think(Player& player) override;
};
