// The arena's ladder of single fights: the rolling Trell, the dasher
// Orbund, the earth thrower Veska, the warping gunman Dandy, the dragon and
// the bomber Bommer.
#pragma once

#include "enemies/Enemy.h"

class TrellBoss : public Enemy {
 public:
  TrellBoss();
  void Think(Player& player) override;
};

class OrbundBoss : public Enemy {
 public:
  OrbundBoss();
  void Think(Player& player) override;
};

class VeskaBoss : public Enemy {
 public:
  VeskaBoss();
  void Think(Player& player) override;
};

class DandyBoss : public Enemy {
 public:
  DandyBoss();
  void Think(Player& player) override;
};

class DragonBoss : public Enemy {
 public:
  DragonBoss();
  void Think(Player& player) override;
};

class BommerBoss : public Enemy {
 public:
  BommerBoss();
  void Think(Player& player) override;
};
