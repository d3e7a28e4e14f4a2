// Spikes: hazards placed from enemy pools that hurt by touch (power 6000)
// and can never be damaged. They differ only in how they move.
#pragma once

#include "enemies/Enemy.h"

class HariEnemy : public Enemy {
 public:
  HariEnemy();
  void Think(Player& player) override;
};

class HariPatrolEnemy : public Enemy {
 public:
  HariPatrolEnemy();
  void Think(Player& player) override;
};

class HariRunEnemy : public Enemy {
 public:
  HariRunEnemy();
  void Think(Player& player) override;
};

class HariLiftEnemy : public Enemy {
 public:
  HariLiftEnemy();
  void Think(Player& player) override;
};
