#include "core/Actor.h"

Actor::Actor() = default;
Actor::~Actor() = default;
void Actor::Draw() {}
void Actor::DrawAttacks() {}
void Actor::SetAttackPoolSize(int count) {
  attackCount = count < 0 ? 0 : count;
  attacks.resize(attackCount);
}
int Actor::Move(int dx, int dy) { x += dx; y += dy; return 0; }
int Actor::MoveNoWaterDrag(int dx, int dy) { return Move(dx, dy); }
void Actor::ApplyGravity() {}
int Actor::SpawnAttack(int, int, int, double, int) { return -1; }
int Actor::KeptSlot(int slot, int type) const {
  if (slot < 0 || slot >= attackCount || attacks[slot].type != type) return -1;
  return slot;
}
void Actor::Heal(int amount) { hp += amount; if (hp > maxHp) hp = maxHp; }
