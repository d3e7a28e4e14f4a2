// The hero's light double: light shots, a charged beam, falling orbs and,
// below two fifths of its hit points, a final phase that never ends.
#pragma once

#include "enemies/Enemy.h"

class Ruvak5Boss : public Enemy {
 public:
  Ruvak5Boss();
  void Reset() override;
  void Think(Player& player) override;
};
