// How attacks hurt: the two hit tests, the player's attacks against an
// enemy (element rules, gauge, kill rewards, drops) and an enemy's attacks
// against the player (defence).
#include "core/Player.h"
#include "core/Room.h"
#include "enemies/Enemy.h"
#include "kit/kit.h"

namespace {

// Indices into player.flags; the forms ending in 2 are read instead in the second story.
constexpr int kSkillKillHeal = 100;
constexpr int kSkillArmour = 101;
constexpr int kSkillKillMagic = 102;
constexpr int kSkillKillHeal2 = 190;
constexpr int kSkillArmour2 = 191;
constexpr int kSkillKillMagic2 = 192;
constexpr int kSkillUpepeArmour = 140;
constexpr int kFormUpepe = 10;
constexpr int kWaterCharm = 23;   // item: water hits drain in the second story

bool SecondStory(const Player& p) { return p.flags[Player::storyMode] == 1; }

// Hits fill the gauge, except in the first story's dark mode.
bool GaugeFills(const Player& p) { return !(p.superTimer > 0 && !SecondStory(p)); }

// The element rules of one hit. `mark` becomes 1 for a weak point, -1 for a
// resisted hit, and stays 0 otherwise.
int ApplyElementRules(int damage, int enemyElement, int attackElement, int* mark) {
  // The checks run in order, and a later one overrides the earlier results. Opposite elements (e
  // == -a) give 1.5x, e.g. 100 becomes 150. The same element gives 0.75x, or 0.4x for
  // ELEMENT_DARK. Enemy element 3 cuts any elemental hit to 1 but lets element 0 through. Elements
  // 4 and 5 take full damage only from 1 and 2, and -4 and -5 only from -1 and -2; everything
  // else, element 0 included, deals 1.
  const int e = enemyElement;
  const int a = attackElement;
  if (a == ELEMENT_ABSOLUTE) return damage;
  if (e != 0 && a != 0 && e == -a) {
    damage = static_cast<int>(damage * 1.5);
    *mark = 1;
  }
  if (e != 0 && a != 0 && e == a) {
    damage = static_cast<int>(damage * (e == ELEMENT_DARK ? 0.4 : 0.75));
    *mark = -1;
  }
  if (e == 3 && a != 0) {
    damage = 1;
    *mark = -1;
  }
  if ((e == 4 || e == 5) && a != e - 3) {
    damage = 1;
    *mark = -1;
  }
  if ((e == -4 || e == -5) && a != e + 3) {
    damage = 1;
    *mark = -1;
  }
  return damage;
}

}  // namespace

int Room::AttackHitsBox(const AttackObject& attack, const Actor& figure) {
  const double ax = attack.x, ay = attack.y, aw = attack.width, ah = attack.height;
  const int ex = figure.x, ey = figure.y, ew = figure.width, eh = figure.height;
  // Edges are inclusive: an attack at x 100 with width 40 covers 100 to 139, so a figure at x 139
  // is hit and one at 140 is not.
  const bool across = (ax >= ex && ax <= ex + ew - 1) || (ax <= ex && ex <= ax + aw - 1);
  const bool down = (ay >= ey && ay <= ey + eh - 1) || (ay <= ey && ey <= ay + ah - 1);
  return across && down && figure.state != STATE_UNHITTABLE ? 1 : 0;
}

int Room::AttackHitsEllipse(const AttackObject& attack, const Actor& figure) {
  // Half-sizes are integer divisions done before the conversion to double. With centres 30 px
  // apart across, level, and both widths 40, rx = 40 and v = 900 / 1600 = 0.5625, a hit; 40 px
  // apart gives v = 1, a miss.
  const double dx = (figure.x + figure.width / 2) - (attack.x + attack.width / 2);
  const double dy = (figure.y + figure.height / 2) - (attack.y + attack.height / 2);
  const double rx = (figure.width + attack.width) / 2;
  const double ry = (figure.height + attack.height) / 2;
  // Boxes of no width or height would divide by zero below: they never meet.
  if (rx == 0 || ry == 0) return 0;
  const double v = dx * dx / (rx * rx) + dy * dy / (ry * ry);
  return v < 1 && figure.state != STATE_UNHITTABLE ? 1 : 0;
}

int Room::DamageEnemy(Player& player, Enemy& enemy, HitEffect* fx) {
  // Cleared first, so a call that finds no hit leaves a zero last hit.
  enemy.SetLastHit(0, 0);
  if (enemy.invincible != 0) return 0;
  if (player.stun != 0) return 0;

  const AttackObject* hit = nullptr;
  // Only the first live, overlapping attack in pool order counts: one hit per call.
  for (const AttackObject& a : player.attacks) {
    if (a.type > 0 && a.live != 0 && AttackHitsBox(a, enemy)) {
      hit = &a;
      break;
    }
  }
  if (hit == nullptr) return 0;
  // Copy what is needed: the rewards below may spawn into the same pool.
  const int type = hit->type;
  const int element = hit->element;
  const int power = hit->power;
  const int invincibleGiven = hit->invincibleGiven;
  const int stunGiven = hit->stunGiven;

  int damage = power + KitRandom(power / 2);
  int mark = 0;
  damage = ApplyElementRules(damage, enemy.element, element, &mark);

  const int sparkY = enemy.y + KitRandom(enemy.height);
  const int sparkX = enemy.x + KitRandom(enemy.width);
  AddHitSpark(fx, sparkX, sparkY, type, element);
  AddEnemyDamageNumber(fx, enemy.x + enemy.width / 2 - 30, enemy.y + enemy.height, damage, 0,
                       mark);

  enemy.SetLastHit(damage, element);
  enemy.OnHit();

  if (GaugeFills(player)) {
    // Bigger hits fill more: 999 adds 1, 2500 adds 3, and 3000 or more adds 4.
    player.AddGauge(damage < 1000 ? 1 : damage < 2000 ? 2 : damage < 3000 ? 3 : 4);
  }

  enemy.hp -= damage;
  if (enemy.hp < 0) enemy.hp = 0;
  // Invincibility accumulates over hits, while stun is replaced by the latest hit's value.
  enemy.invincible += invincibleGiven;
  enemy.stun = stunGiven;

  if (enemy.hp <= 0) {
    const bool second = SecondStory(player);
    player.AddExp(enemy.GetExp());
    player.CheckLevelUp();
    if (player.flags[second ? kSkillKillHeal2 : kSkillKillHeal] == 1) {
      // 1% of max HP with integer division, so a max under 100 heals 0; the MP reward below is
      // raised to at least 1.
      player.HealWithEffect(player.maxHp / 100);
    }
    if (player.flags[second ? kSkillKillMagic2 : kSkillKillMagic] == 1) {
      const int gain = player.maxMp / 100;
      player.GainMpWithEffect(gain == 0 ? 1 : gain);
    }
    killCount += 1;
    // The drop goes in the first slot whose object pointer is its own drop and that is inactive.
    // The roll happens once, so a failed roll or no free slot gives no drop.
    for (int i = 0; i < ROOM_OBJECT_COUNT; ++i) {
      if (objects[i] != &drops[i] || drops[i].active != 0) continue;
      int kind = 0;
      int value = 0;
      if (enemy.RollDrop(&kind, &value)) {
        drops[i].Place(enemy.x + enemy.width / 2 - 10, enemy.y, kind, value);
      }
      break;
    }
  }

  // Drain shots heal 1/20 of the damage dealt (400 heals 20). The water charm heals 1/40 for the
  // four water attack types, in the second story only.
  if (type == ATTACK_DRAIN_SHOT) {
    player.HealWithEffect(damage / 20);
  } else if (SecondStory(player) && player.GetItemCount(kWaterCharm) >= 1 &&
             (type == ATTACK_WATER_SLASH || type == ATTACK_WATER_BURST ||
              type == ATTACK_WATER_DROP || type == ATTACK_WATER_ORB)) {
    player.HealWithEffect(damage / 40);
  }
  return 1;
}

int Room::DamagePlayer(Enemy& enemy, Player& player, HitEffect* fx) {
  if (player.invincible != 0) return 0;

  const AttackObject* hit = nullptr;
  for (const AttackObject& a : enemy.attacks) {
    if (a.type > 0 && a.live != 0 && AttackHitsEllipse(a, player)) {
      hit = &a;
      break;
    }
  }
  if (hit == nullptr) return 0;

  int damage = hit->power + KitRandom(hit->power / 2);
  // Reductions stack in order with integer truncation: 100 guarded becomes 50, the armour skill
  // makes it 37, and the kSkillUpepeArmour skill 27.
  if (player.guarding == 1) damage = damage / 2;
  const bool second = SecondStory(player);
  if (player.flags[second ? kSkillArmour2 : kSkillArmour] == 1) damage = damage * 3 / 4;
  if (player.flags[kSkillUpepeArmour] == 1 && player.style == kFormUpepe) {
    damage = damage * 3 / 4;
  }

  const int sparkY = player.y + KitRandom(player.height);
  const int sparkX = player.x + KitRandom(player.width);
  AddHitSpark(fx, sparkX, sparkY, hit->type, hit->element);
  AddPlayerDamageNumber(fx, player.x, player.y + 50, damage, 1);

  player.hp -= damage;
  if (player.hp < 0) player.hp = 0;
  // Unlike the enemy side, any hit on the player adds 1 to the gauge whatever the damage.
  if (GaugeFills(player)) player.AddGauge(1);
  player.invincible += hit->invincibleGiven;
  player.stun = hit->stunGiven;
  return 1;
}
