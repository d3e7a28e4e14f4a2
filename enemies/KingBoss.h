// The king of the hidden legend: a walking boss with fourteen moves chosen
// by HP band and the player's height, an ice and a flame shield, and an HP
// hold at 100000 that only its last phase lifts.
#pragma once

#include "enemies/Enemy.h"

class KingBoss : public Enemy {
 public:
  static constexpr int kHoldHp = 100000;
  static constexpr int kShieldBreak = 10000;

  KingBoss();
  void Draw() override;
  void Think(Player& player) override;
  // Water hits wear the flame shield down.
  void OnHit() override;

  // The state chosen in state 1 for roll r (0..1000).
  int ChooseFor(int r, bool playerAbove) const;
};
