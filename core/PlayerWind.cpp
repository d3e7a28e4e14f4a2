// The wind style's action handlers.
// Their moves are not in yet: every handler still does nothing.
#include "core/PlayerHandlers.h"

void RegisterWindHandlers(PlayerHandlerColumn& c) {
  c.state[0] = &Player::WindAir;
  c.state[1] = &Player::WindGround;
  c.state[2] = &Player::WindAirAttack;
  c.state[3] = &Player::WindGroundAttack;
  c.state[4] = &Player::WindDash;
  c.state[5] = &Player::WindDashJump;
  c.state[6] = &Player::WindStance;
  c.state[7] = &Player::WindAirRide;
  c.state[8] = &Player::WindSpeedStar;
}

void Player::WindAir() {}
void Player::WindGround() {}
void Player::WindAirAttack() {}
void Player::WindGroundAttack() {}
void Player::WindDash() {}
void Player::WindDashJump() {}
void Player::WindStance() {}
void Player::WindAirRide() {}
void Player::WindSpeedStar() {}
