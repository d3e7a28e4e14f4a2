// The nochis: small walkers that pace and hurt by touch, and the big nochis
// that walk, stand and jump at random (the king nochi dashes at the player).
#pragma once

#include "enemies/Enemy.h"

// Walkers.
class Nochi1Enemy : public Enemy {
 public:
  Nochi1Enemy();
  void Think(Player& player) override;
};

class Nochi2Enemy : public Enemy {
 public:
  Nochi2Enemy();
  void Think(Player& player) override;
};

class Nochi5Enemy : public Enemy {
 public:
  Nochi5Enemy();
  void Think(Player& player) override;
};

class Nochi6Enemy : public Enemy {
 public:
  Nochi6Enemy();
  void Think(Player& player) override;
};

class Nochi8Enemy : public Enemy {
 public:
  Nochi8Enemy();
  void Think(Player& player) override;
};

class ChaosBoss : public Enemy {
 public:
  ChaosBoss();
  void Think(Player& player) override;
};

// Big nochis.
class Nochi3Boss : public Enemy {
 public:
  Nochi3Boss();
  void Think(Player& player) override;
};

class Nochi4Boss : public Enemy {
 public:
  Nochi4Boss();
  void Think(Player& player) override;
};

class Nochi7Enemy : public Enemy {
 public:
  Nochi7Enemy();
  void Think(Player& player) override;
};

class Nochi9Boss : public Enemy {
 public:
  Nochi9Boss();
  void Think(Player& player) override;
};
