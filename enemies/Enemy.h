// Base of every enemy and boss: respawn, think, tick, drops, body box.
#pragma once

#include "core/Actor.h"

class Player;

class Enemy : public Actor {
 public:
  int drops[9] = {};      // three rows of limit, kind, value
  int aiVarA = 0;
  int aiVarB = 0;
  int noGravity = 0;
  int hasBodyHit = 0;
  int lastHitElement = 0;
  int lastHitDamage = 0;

  Enemy();
  ~Enemy() override = default;

  void Reset() override;
  void Draw() override;
  virtual void Think(Player& player);
  virtual void Tick(Player& player);
  virtual void OnHit() {}

  void SetStats(int hp, int attack);
  void SetLastHit(int damage, int element);
  int RollDrop(int* kind, int* value);
  void SetDrops(int limit1, int kind1, int value1, int limit2, int kind2, int value2,
                int limit3, int kind3, int value3);
  void SetBodyHit(int power, int invincibility);
};
