// Shared helpers of the boss tests: ticking a boss without stepping its
// shots (so every shot made stays countable) and reading shot records.
#pragma once

#include <vector>

#include "core/Player.h"
#include "enemies/Enemy.h"
#include "tests/support/EnemyFixture.h"

constexpr int kCutInSound = 58;  // e_cutin.wav, played once by every cut-in

inline void Ticks(Enemy& e, Player& player, int n) {
  for (int i = 0; i < n; ++i) e.Tick(player);
}

inline int UsedSlots(const Enemy& e) {
  int n = 0;
  for (const AttackObject& a : e.attacks) n += a.type != 0 ? 1 : 0;
  return n;
}

// Fills every free slot of the pool with a long-lived stand-in record.
inline void FillPool(Enemy& e) {
  for (AttackObject& a : e.attacks)
    if (a.type == 0) a.type = ATTACK_DEATH_SPARK;
}

class BossFixture : public EnemyFixture {
 protected:
  // One landed player hit of `element` and `power`; returns the damage dealt.
  int DamageOfHit(Enemy& e, int element, int power) {
    e.invincible = 0;
    const int before = e.hp;
    AttackObject& a = AimPlayerAttackAt(e, power);
    a.element = element;
    Run();
    a.Clear();
    return before - e.hp;
  }
};
