// The four element souls: 300 x 200 runners that crouch now and then and
// leap at the player, each with the shots of its element.
#pragma once

#include "enemies/Enemy.h"

class EarthSoulBoss : public Enemy {
 public:
  EarthSoulBoss();
  void Think(Player& player) override;
};

class FlameSoulBoss : public Enemy {
 public:
  FlameSoulBoss();
  void Think(Player& player) override;
};

class WaterSoulBoss : public Enemy {
 public:
  WaterSoulBoss();
  void Think(Player& player) override;
};

class WindSoulBoss : public Enemy {
 public:
  WindSoulBoss();
  void Think(Player& player) override;
};
