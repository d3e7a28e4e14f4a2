// Ground foes that fight at range and do not hurt by touch: the standing
// bellavi and the wind crawlers.
#pragma once

#include "enemies/Enemy.h"

class BellaviEnemy : public Enemy {
 public:
  BellaviEnemy();
  void Think(Player& player) override;
};

class Wiwi1Enemy : public Enemy {
 public:
  Wiwi1Enemy();
  void Think(Player& player) override;
};

class Wiwi2Enemy : public Enemy {
 public:
  Wiwi2Enemy();
  void Think(Player& player) override;
};
