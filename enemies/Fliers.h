// Foes that fly, hover or swim (no gravity): the fish, the eyes, the
// diving and darting birds and the hoverers that drop or spread shots.
#pragma once

#include "enemies/Enemy.h"

// Swims side to side on a fixed line.
class Pongyo1Enemy : public Enemy {
 public:
  Pongyo1Enemy();
  void Think(Player& player) override;
};

// The drifting fish: it also wanders vertically and fires a water pair at each turn.
class Pongyo2Enemy : public Enemy {
 public:
  Pongyo2Enemy();
  void Think(Player& player) override;
};

// Swims, then lines its bottom up with the player's.
class SuguriEnemy : public Enemy {
 public:
  SuguriEnemy();
  void Think(Player& player) override;
};

// Homes on the player straight through tiles.
class Suguri2Enemy : public Enemy {
 public:
  Suguri2Enemy();
  void Think(Player& player) override;
};

// Torisu1 and Torisu2 dive along an aim and climb back; Torisu3 and Torisu4 dart with afterimages.
class Torisu1Enemy : public Enemy {
 public:
  Torisu1Enemy();
  void Think(Player& player) override;
};

class Torisu2Enemy : public Enemy {
 public:
  Torisu2Enemy();
  void Think(Player& player) override;
};

class Torisu3Enemy : public Enemy {
 public:
  Torisu3Enemy();
  void Think(Player& player) override;
};

class Torisu4Enemy : public Enemy {
 public:
  Torisu4Enemy();
  void Think(Player& player) override;
};

// Hovers, shivers and strikes below itself. Jiro2 also keeps about 200 pixels above the player
// while drifting.
class TaroEnemy : public Enemy {
 public:
  TaroEnemy();
  void Think(Player& player) override;
};

class Taro2Enemy : public Enemy {
 public:
  Taro2Enemy();
  void Think(Player& player) override;
};

class JiroEnemy : public Enemy {
 public:
  JiroEnemy();
  void Think(Player& player) override;
};

class Jiro2Enemy : public Enemy {
 public:
  Jiro2Enemy();
  void Think(Player& player) override;
};
