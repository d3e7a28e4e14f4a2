#include "enemies/Enemy.h"

Enemy::Enemy() = default;
void Enemy::Reset() {}
void Enemy::Draw() {}
void Enemy::Think(Player&) {}
void Enemy::Tick(Player&) {}
void Enemy::SetStats(int h, int a) { maxHp = hp = h; attack = a; }
void Enemy::SetLastHit(int damage, int el) { lastHitDamage = damage; lastHitElement = el; }
int Enemy::RollDrop(int*, int*) { return 0; }
void Enemy::SetDrops(int l1, int k1, int v1, int l2, int k2, int v2, int l3, int k3, int v3) {
  const int d[9] = {l1, k1, v1, l2, k2, v2, l3, k3, v3};
  for (int i = 0; i < 9; ++i) drops[i] = d[i];
}
void Enemy::SetBodyHit(int, int) {}
