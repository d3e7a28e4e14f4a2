// The player's first attack made a slash over an enemy's box, the way the
// tests land a hit through the ordinary damage rules.
#pragma once

#include "core/AttackObject.h"
#include "core/Player.h"
#include "enemies/Enemy.h"

inline AttackObject& AimSlash(Player& player, const Enemy& e, int power) {
  AttackObject& a = player.attacks[0];
  a.Clear();
  a.type = ATTACK_SLASH;
  a.live = 1;
  a.x = e.x;
  a.y = e.y;
  a.width = e.width;
  a.height = e.height;
  a.power = power;
  return a;
}
