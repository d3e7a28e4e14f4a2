// Mari, the hero's rival: the plaza duel and the two phases of the second
// challenge bout. She dashes, jumps, throws stars and swings a blade; the
// stronger form adds charges, cut-in specials and a final bouncing phase.
#pragma once

#include "enemies/Enemy.h"

class Mari1Boss : public Enemy {
 public:
  Mari1Boss();
  void Reset() override;
  void Think(Player& player) override;
};

class Mari2Boss : public Enemy {
 public:
  Mari2Boss();
  void Reset() override;
  void Think(Player& player) override;
};
