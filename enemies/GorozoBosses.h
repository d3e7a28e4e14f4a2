// Gorozo, the villain, in his three forms: floating bosses that drift toward
// the player and then pick one of five attack patterns at random.
#pragma once

#include "enemies/Enemy.h"

class Gorozo1Boss : public Enemy {
 public:
  Gorozo1Boss();
  void Think(Player& player) override;
};

class Gorozo2Boss : public Enemy {
 public:
  Gorozo2Boss();
  void Think(Player& player) override;
};

// The 600 x 600 true form. Its box is 600 high only while it thinks (its own
// moves collide with the whole picture); the player's attacks, tested
// between two thinks, see only the top 200 pixels.
class Gorozo3Boss : public Enemy {
 public:
  static constexpr int kFullHeight = 600;
  static constexpr int kHitHeight = 200;

  Gorozo3Boss();
  void Think(Player& player) override;
};
