// The final boss, the evil god as a dark hero, and its two hands.
#pragma once

#include "enemies/Enemy.h"

class DruvakBoss : public Enemy {
 public:
  DruvakBoss();
  void Draw() override;
  void Think(Player& player) override;

 private:
  // Orbs and needles (state 4) take their HP branch once, when the state
  // begins, so a hit in the middle cannot strand or re-aim the state.
  int needleBranch = 0;
};

class DruvakLBoss : public Enemy {
 public:
  DruvakLBoss();
  void Think(Player& player) override;
};

class DruvakRBoss : public Enemy {
 public:
  DruvakRBoss();
  void Think(Player& player) override;
};
