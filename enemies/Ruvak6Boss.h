// The hero's god-form double: fights like the hero under gravity, choosing
// its next move by its distance to the player; below 100000 HP it runs to
// the left wall and fires an endless barrage.
#pragma once

#include "enemies/Enemy.h"

class Ruvak6Boss : public Enemy {
 public:
  Ruvak6Boss();
  void Think(Player& player) override;
};
