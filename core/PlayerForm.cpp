// The companion forms' action handlers (one column for forms 5 to 13).
// Their moves are not in yet: every handler still does nothing.
#include "core/PlayerHandlers.h"

void RegisterFormHandlers(PlayerHandlerColumn& c) {
  c.state[0] = &Player::FormAir;
  c.state[1] = &Player::FormGround;
  c.state[2] = &Player::FormAirAttack;
  c.state[3] = &Player::FormGroundAttack;
  c.state[4] = &Player::FormDash;
  c.state[5] = &Player::FormDashJump;
  c.state[6] = &Player::FormSpecial;
  c.state[7] = &Player::FormFlameWave;
  c.state[8] = &Player::FormNochiCall;
}

void Player::FormAir() {}
void Player::FormGround() {}
void Player::FormAirAttack() {}
void Player::FormGroundAttack() {}
void Player::FormDash() {}
void Player::FormDashJump() {}
void Player::FormSpecial() {}
void Player::FormFlameWave() {}
void Player::FormNochiCall() {}
