// Earth shooters that hurt only with shots: the mentai blobs that spray
// pellets in bursts, and the mimizu worms that crawl, hop and spit aimed
// (or homing) pellets.
#pragma once

#include "enemies/Enemy.h"

class Mentai1Enemy : public Enemy {
 public:
  Mentai1Enemy();
  void Think(Player& player) override;
};

class Mentai2Enemy : public Enemy {
 public:
  Mentai2Enemy();
  void Think(Player& player) override;
};

class Mimizu1Enemy : public Enemy {
 public:
  Mimizu1Enemy();
  void Think(Player& player) override;
};

class Mimizu2Enemy : public Enemy {
 public:
  Mimizu2Enemy();
  void Think(Player& player) override;
};

class Mimizu3Enemy : public Enemy {
 public:
  Mimizu3Enemy();
  void Think(Player& player) override;
};
