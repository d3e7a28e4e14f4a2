/*
 * Base behaviour shared by every enemy: Tick counts down invincibility and stun, runs the
 * subclass's Think and gravity, and keeps the body box in attack slot 0 on the enemy's position.
 * Reset restores hit points and the spawn state and rebuilds the body box, while RollDrop turns
 * one random roll into at most one of the three drop rows set by SetDrops.
 */
#include "enemies/Enemy.h"

#include "core/AttackMedia.h"

#include "core/DrawHelpers.h"
#include "kit/kit.h"

namespace {

constexpr int kBodyInvincibility = 30;  // given to the player by a touch
constexpr int kTrailAlpha = 110;
constexpr int kRespawnHop = 10;         // speedY after a reset: the spawn hop

}  // namespace

Enemy::Enemy() {
  noGravity = 0;
  hasBodyHit = 0;
}

void Enemy::SetStats(int h, int a) {
  maxHp = hp = h;
  attack = a;
}

void Enemy::SetLastHit(int damage, int el) {
  lastHitDamage = damage;
  lastHitElement = el;
}

// One roll is tested against each row's limit in order, and the first row whose limit exceeds it
// wins, so the limits act as rising thresholds on a single roll. For example, limits 3000, 5000
// and 0 give row 0 for rolls below 3000 and row 1 for rolls 3000 to 4999. A miss returns 0 and
// leaves kind and value untouched.
int Enemy::RollDrop(int* kind, int* value) {
  const int r = KitRandom(10000);
  for (int row = 0; row < 3; ++row) {
    if (r < drops[row * 3]) {
      if (kind != nullptr) *kind = drops[row * 3 + 1];
      if (value != nullptr) *value = drops[row * 3 + 2];
      return 1;
    }
  }
  return 0;
}

void Enemy::SetDrops(int l1, int k1, int v1, int l2, int k2, int v2, int l3, int k3, int v3) {
  const int d[9] = {l1, k1, v1, l2, k2, v2, l3, k3, v3};
  for (int i = 0; i < 9; ++i) drops[i] = d[i];
}

void Enemy::SetBodyHit(int power, int invincibility) {
  if (attackCount < 1 || attacks.empty()) return;  // no slot to hold a body
  AttackObject& body = attacks[0];
  body.type = ATTACK_BODY_BOX;
  body.width = width;
  body.height = height;
  body.live = 1;
  body.power = power;
  body.invincibleGiven = invincibility;
  body.stunGiven = 0;
  body.x = x;
  body.y = y;
}

void Enemy::Reset() {
  hp = maxHp;
  x = 0;
  y = 0;
  facing = 0;
  step = 0;
  state = 0;
  frame = 0;
  speedY = kRespawnHop;
  invincible = 0;
  stun = 0;
  aiVarA = 0;
  aiVarB = 0;
  // Clearing every record also wipes the body box, so the box is rebuilt after the clear, from the
  // current attack and element.
  for (AttackObject& a : attacks) a.Clear();
  if (hasBodyHit == 1) {
    SetBodyHit(attack, kBodyInvincibility);
    if (attackCount > 0 && !attacks.empty()) attacks[0].element = element;
  }
}

void Enemy::Tick(Player& player) {
  // The trail restarts empty each tick.
  trail.Reset();
  if (invincible > 0) --invincible;
  if (stun > 0) --stun;
  // A dying enemy goes on with its death sequence even while stunned.
  if (stun <= 0 || hp <= 0) {
    Think(player);
    if (noGravity != 1) ApplyGravity();
  }
  // This runs even while stunned, but not once hp is 0, so a dying enemy's box stays where the
  // death sequence left it.
  if (hasBodyHit == 1 && hp > 0 && attackCount > 0 && !attacks.empty()) {
    attacks[0].live = 1;
    attacks[0].x = x;
    attacks[0].y = y;
  }
}

void Enemy::Think(Player&) {}

void Enemy::Draw() {
  trail.Draw(kTrailAlpha);
  if (FigureShownWhileInvincible(invincible)) DrawFigure();
  DrawAttacks();
}
