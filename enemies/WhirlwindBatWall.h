// Three lone bosses of the later regions and trials: the whirlwind that
// leaps at walls and fires a cross of wind shots, the drifting fire
// creature with four fire attacks, and the living wall that fires to the
// side it faces.
#pragma once

#include "enemies/Enemy.h"

class SenpuuBoss : public Enemy {
 public:
  SenpuuBoss();
  void Think(Player& player) override;
  void Draw() override;
};

class BackfBoss : public Enemy {
 public:
  BackfBoss();
  void Think(Player& player) override;
};

class WallkunBoss : public Enemy {
 public:
  WallkunBoss();
  void Think(Player& player) override;
};
