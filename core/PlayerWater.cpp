// The water style's action handlers.
// Their moves are not in yet: every handler still does nothing.
#include "core/PlayerHandlers.h"

void RegisterWaterHandlers(PlayerHandlerColumn& c) {
  c.state[0] = &Player::WaterAir;
  c.state[1] = &Player::WaterGround;
  c.state[2] = &Player::WaterBallAttack;
  c.state[3] = &Player::WaterCast;
  c.state[4] = &Player::WaterDash;
  c.state[5] = &Player::WaterDashJump;
  c.state[6] = &Player::WaterStance;
  c.state[7] = &Player::WaterHealSpell;
  c.state[8] = &Player::WaterIcicles;
  c.state[9] = &Player::WaterOverdrive;
}

void Player::WaterAir() {}
void Player::WaterGround() {}
void Player::WaterBallAttack() {}
void Player::WaterCast() {}
void Player::WaterDash() {}
void Player::WaterDashJump() {}
void Player::WaterStance() {}
void Player::WaterHealSpell() {}
void Player::WaterIcicles() {}
void Player::WaterOverdrive() {}
