// Base of the player and of every enemy: the pixel box, timers, action
// state, gravity and tile movement, the attack pool and the trail.
#pragma once

#include <vector>

#include "core/AfterimageTrail.h"
#include "core/AttackObject.h"

// An invincible figure shows two updates and hides two.
inline bool FigureShownWhileInvincible(int invincible) {
  const int phase = invincible % 4;
  return phase != 2 && phase != 3;
}

constexpr int STATE_AIRBORNE = 0;
constexpr int STATE_GROUND = 1;
constexpr int STATE_DYING = 39;   // the player's death animation
constexpr int STATE_UNHITTABLE = 10;  // an enemy's death sequence: never hit by attacks

class Actor {
 public:
  int roll = 0;
  int speedY = 0;
  int image = 0;
  int frame = 0;
  int step = 0;
  int landed = 0;
  int exp = 0;
  int money = 0;
  int attack = 0;
  int element = 0;
  int stun = 0;
  int invincible = 0;
  int attackCount = 0;
  int hp = 0;
  int maxHp = 0;
  int height = 0;
  int width = 0;
  int facing = 1;
  int x = 0;
  int y = 0;
  int alive = 0;
  int state = 0;
  std::vector<AttackObject> attacks;
  AfterimageTrail trail;

  Actor();
  virtual ~Actor();
  Actor(const Actor&) = delete;
  Actor& operator=(const Actor&) = delete;

  virtual void Update() {}
  virtual void Reset() {}
  virtual void Draw();
  virtual void DrawAttacks();

  // The figure's picture at its box: as stored facing right, mirrored
  // facing left. Callers decide blinking and tint.
  void DrawFigure() const;
  void SetAttackPoolSize(int count);
  int Move(int dx, int dy);
  int MoveNoWaterDrag(int dx, int dy);
  void ApplyGravity();
  int SpawnAttack(int power, int x, int y, double direction, int type);
  // Index of a kept attack slot when it is still a live record of the given
  // type, else -1: handlers that remember a slot go through this before use.
  int KeptSlot(int slot, int type) const;
  int GetExp() const { return exp; }
  int GetMoney() const { return money; }
  int GetAttack() const { return attack; }
  void Heal(int amount);
  void PlayCutIn(int index);
};
