// One of the player's attacks (the first unless told) made a slash over an
// enemy's box, the way the tests land a hit through the ordinary damage
// rules; and a bomb record as it stands in the step it bursts.
#pragma once

#include "core/AttackObject.h"
#include "core/Player.h"
#include "enemies/Enemy.h"

inline AttackObject& AimSlash(Player& player, const Enemy& e, int power, int record = 0) {
  AttackObject& a = player.attacks[record];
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

// A bomb record as it stands in the step it bursts (or, trigger 0, in any
// other step): a 200 x 200 box around the centre.
inline AttackObject& LayBomb(Player& player, int record, double cx, double cy, int trigger = 1,
                             int type = ATTACK_BOMB) {
  AttackObject& a = player.attacks[record];
  a.Clear();
  a.live = 1;
  a.type = type;
  a.trigger = trigger;
  a.width = a.height = 200;
  a.x = cx - 100;
  a.y = cy - 100;
  return a;
}
