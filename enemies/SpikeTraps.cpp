#include "enemies/SpikeTraps.h"

#include "core/Player.h"
#include "enemies/EnemyIdioms.h"

namespace {

constexpr int kHariSheet = 372;   // hari.png
constexpr int kHari2Sheet = 373;  // hari2.png

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kHari = {kHariSheet, 0, 9999, 6000, 0, 50, 50, 0, 1, 1};
constexpr EnemyFigures kHariLift = {kHari2Sheet, 0, 9999, 6000, 0, 50, 50, 1, 1, 1};

// The tick counts invincibility down before Think, so setting it to 1 here
// keeps the trap unhittable whenever the player's attacks are tested.
void StayInvincible(Enemy& e) {
  if (e.state == STATE_AIRBORNE || e.state == STATE_GROUND) e.invincible = 1;
}

}  // namespace

HariEnemy::HariEnemy() { SetUpWithoutDrops(*this, kHari); }
void HariEnemy::Think(Player&) { StayInvincible(*this); }

HariPatrolEnemy::HariPatrolEnemy() { SetUpWithoutDrops(*this, kHari); }

// Turns at walls and ledges, both ways in one frame: on a one-tile
// platform it turns every frame and stays put.
void HariPatrolEnemy::Think(Player&) {
  StayInvincible(*this);
  if (state == STATE_GROUND) WalkAndTurn(*this, 2, true);
}

HariRunEnemy::HariRunEnemy() { SetUpWithoutDrops(*this, kHari); }

// Turns only at walls: it runs off platforms and falls.
void HariRunEnemy::Think(Player&) {
  StayInvincible(*this);
  if (state == STATE_GROUND) WalkOneWay(*this, 3, false);
}

HariLiftEnemy::HariLiftEnemy() { SetUpWithoutDrops(*this, kHariLift); }

// Shuttles down (facing 1) and up (facing 0) without gravity.
void HariLiftEnemy::Think(Player&) {
  if (state == STATE_AIRBORNE) invincible = 1;
  if (facing == 1) {
    if (Move(0, 4) == 1) facing = 0;
  } else {
    if (Move(0, -4) == 1) facing = 1;
  }
}
