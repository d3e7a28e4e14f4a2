// The fire style's action handlers.
// Their moves are not in yet: every handler still does nothing.
#include "core/PlayerHandlers.h"

void RegisterFireHandlers(PlayerHandlerColumn& c) {
  c.state[0] = &Player::FireAir;
  c.state[1] = &Player::FireGround;
  c.state[2] = &Player::FireAirAttack;
  c.state[3] = &Player::FireGroundAttack;
  c.state[4] = &Player::FireDash;
  c.state[5] = &Player::FireDashJump;
  c.state[6] = &Player::FireStance;
  c.state[7] = &Player::FireBreath;
  c.state[8] = &Player::FirePillar;
  c.state[9] = &Player::FireUltimate;
  c.state[10] = &Player::FireBackstep;
}

void Player::FireAir() {}
void Player::FireGround() {}
void Player::FireAirAttack() {}
void Player::FireGroundAttack() {}
void Player::FireDash() {}
void Player::FireDashJump() {}
void Player::FireStance() {}
void Player::FireBreath() {}
void Player::FirePillar() {}
void Player::FireUltimate() {}
void Player::FireBackstep() {}
