// Floor foes of the regions and later roads: the water robots, the runners,
// the fire hoppers and the line creatures.
#pragma once

#include "enemies/Enemy.h"

class Mekani1Enemy : public Enemy {
 public:
  Mekani1Enemy();
  void Think(Player& player) override;
};

class Mekani2Enemy : public Enemy {
 public:
  Mekani2Enemy();
  void Think(Player& player) override;
};

class Tintara1Enemy : public Enemy {
 public:
  Tintara1Enemy();
  void Think(Player& player) override;
};

class Tintara2Enemy : public Enemy {
 public:
  Tintara2Enemy();
  void Think(Player& player) override;
};

class Tintara3Enemy : public Enemy {
 public:
  Tintara3Enemy();
  void Think(Player& player) override;
};

class Hono1Enemy : public Enemy {
 public:
  Hono1Enemy();
  void Think(Player& player) override;
};

class Hono2Enemy : public Enemy {
 public:
  Hono2Enemy();
  void Think(Player& player) override;
};

class Linekun1Enemy : public Enemy {
 public:
  Linekun1Enemy();
  void Think(Player& player) override;
};

class BlinekunEnemy : public Enemy {
 public:
  BlinekunEnemy();
  void Think(Player& player) override;
};
