// The earth style's action handlers.
// Their moves are not in yet: every handler still does nothing.
#include "core/PlayerHandlers.h"

void RegisterEarthHandlers(PlayerHandlerColumn& c) {
  c.state[0] = &Player::EarthAir;
  c.state[1] = &Player::EarthGround;
  c.state[2] = &Player::EarthAirAttack;
  c.state[3] = &Player::EarthGroundAttack;
  c.state[4] = &Player::EarthDash;
  c.state[5] = &Player::EarthDashJump;
  c.state[6] = &Player::EarthStance;
  c.state[7] = &Player::EarthRootSpike;
  c.state[8] = &Player::EarthUltimate;
}

void Player::EarthAir() {}
void Player::EarthGround() {}
void Player::EarthAirAttack() {}
void Player::EarthGroundAttack() {}
void Player::EarthDash() {}
void Player::EarthDashJump() {}
void Player::EarthStance() {}
void Player::EarthRootSpike() {}
void Player::EarthUltimate() {}
