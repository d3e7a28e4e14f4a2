#include "core/Room.h"

#include "core/Player.h"
#include "enemies/Enemy.h"

int Room::AttackHitsBox(const AttackObject&, const Actor&) { return 0; }
int Room::AttackHitsEllipse(const AttackObject&, const Actor&) { return 0; }
int Room::DamageEnemy(Player&, Enemy&, HitEffect*) { return 0; }
int Room::DamagePlayer(Enemy&, Player&, HitEffect*) { return 0; }
