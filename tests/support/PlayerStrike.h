// A strike of the hero's, laid by a test: one of the player's attack records
// made a live slash over an enemy's box, so that the room's next update
// counts the hit through the ordinary damage rules.
#pragma once

#include "core/AttackObject.h"
#include "core/Player.h"
#include "enemies/Enemy.h"

inline AttackObject& LayStrike(Player& player, const Enemy& enemy, int record = 0,
                               int element = 0, int power = 100000) {
  AttackObject& a = player.attacks[record];
  a.Clear();
  a.type = ATTACK_SLASH;
  a.live = 1;
  a.x = enemy.x;
  a.y = enemy.y;
  a.width = enemy.width;
  a.height = enemy.height;
  a.power = power;
  a.element = element;
  return a;
}
