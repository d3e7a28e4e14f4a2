// The fire style: every attack costs magic points. A flame slash, a flame
// pillar thrust up ahead, a fire breath and the sun-flame finisher opened
// from a stance, and a backstep that cancels most attacks.
#include "core/PlayerHandlers.h"
#include "core/PlayerMoves.h"

using namespace handlers;

namespace {

// Sprite sheets (first slot of each).
constexpr int kWalk = 806;        // ruvak11.png
constexpr int kSpin = 812;        // ruvak12.png

// Skills.
constexpr int kSkillBreath = 83;
constexpr int kSkillPillar = 84;
constexpr int kSkillSunFlame = 85;
constexpr int kSkillBackCancel = 105;

constexpr int kSlashCost = 5;
constexpr int kPillarCost = 10;
constexpr int kBreathCost = 7;
constexpr int kSunFlameCost = 50;

constexpr int kRecoveryFrames = 51;

// Stance variants kept in actionParam.
constexpr int kStanceBreath = 1;
constexpr int kStanceSunFlame = 2;

// Z held in states 0, 1, 4 and 5. Returns false when nothing could be paid
// for, so the caller carries on as if Z were not held.
bool FireAttackChoice(Player& p, int recoveryState) {
  if (Held(PAD_UP) && p.mp >= kPillarCost && p.flags[kSkillPillar] == 1) {
    p.mp -= kPillarCost;
    p.state = 8;   // the pillar state spawns it
    p.frame = 0;
    return true;
  }
  if (p.mp >= kSlashCost) {
    p.SpawnAttack(3 * p.attack / 2, p.x, p.y, p.facing, ATTACK_FIRE_SLASH);
    p.mp -= kSlashCost;
    p.state = recoveryState;
    p.frame = 0;
    return true;
  }
  return false;
}

// Down just pressed with the skill turns a running attack into the
// backstep. The breath and the pillar are taken away with it, but only
// while their slot still holds them.
void FireBackCancel(Player& p, int afterFrame) {
  if (p.frame <= afterFrame || !Pressed(PAD_DOWN) || p.flags[kSkillBackCancel] != 1) return;
  if (p.state == 7 || p.state == 8) {
    p.ClearKeptAttack(p.actionParam, ATTACK_FIRE_BREATH);
    p.ClearKeptAttack(p.actionParam, ATTACK_FLAME_PILLAR);
  }
  p.state = 10;
  p.frame = 0;
}

}  // namespace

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

void Player::FireAir() {
  Drift(*this, 4);
  if (Held(PAD_Z)) FireAttackChoice(*this, 2);
  image = kWalk + (speedY > 0 ? 3 : 0);
}

void Player::FireGround() {
  Walk(*this, 4);

  const int command = PadInput.command;
  bool done = false;
  if (command == CMD_DOWN_UP_DOWN && gauge == kGaugeFull && flags[kSkillSunFlame] == 1) {
    OpenStance(*this, kStanceSunFlame);
    done = true;
  } else if (command == CMD_DOWN_DOWN) {
    OpenStance(*this, kStanceBreath);
    done = true;
  } else if (Held(PAD_Z) && FireAttackChoice(*this, 3)) {
    done = true;
  }

  if (!done && !GroundJump(*this, 17, 19)) StyleChangeOrDash(*this);

  WalkCell(*this, kWalk);
}

void Player::FireAirAttack() {
  AirRecovery(*this, 4, kWalk, 17, kRecoveryFrames);
  FireBackCancel(*this, 5);
}

void Player::FireGroundAttack() {
  if (step > 11) step = 0;
  image = kWalk + 3 + frame / 17;
  ++frame;
  if (frame >= kRecoveryFrames) {
    image = kWalk;
    frame = 0;
    state = 0;
  }
  FireBackCancel(*this, 5);
}

void Player::FireDash() {
  DashCount(*this);
  MoveAhead(*this, 7);
  if (Held(PAD_Z) && FireAttackChoice(*this, 3)) {
    // attacked
  } else if (Held(PAD_X)) {
    DashJump(*this, 18);
  } else {
    TurnBack(*this);
  }
  image = kSpin;
  trail.Record(5, frame, 2, x, y, image, facing);
}

void Player::FireDashJump() {
  DashJumpSpin(*this, kSpin);
  Coast(*this, 7, 3);
  if (Held(PAD_Z)) FireAttackChoice(*this, 2);
  if (landed == 1) state = 1;   // the frame keeps its value
}

void Player::FireStance() {
  RunStance(*this, kWalk, [this] {
    if (actionParam == kStanceSunFlame && PayFinisher(*this, kSunFlameCost, 9)) return;
    if (actionParam == kStanceBreath && mp >= kBreathCost && flags[kSkillBreath] == 1) {
      mp -= kBreathCost;
      state = 7;
    } else {
      state = 0;   // nothing spent, the gauge stays full
    }
  });
}

void Player::FireBreath() {
  if (frame == 0) {
    const int slot = SpawnAttack(attack, x, y, facing, ATTACK_FIRE_BREATH);
    if (slot < 0) return;   // no free slot: try again next update
    actionParam = slot;
  }
  if (step > 11) step = 0;
  ++frame;
  if (frame < 30) {
    image = kWalk + 3 + frame / 10;
  } else if (frame < 150) {
    image = kWalk + 5;
    if (Held(PAD_LEFT)) {
      Move(-4, -2);
    } else if (Held(PAD_RIGHT)) {
      Move(4, -2);
    }
    PlaceKeptAttack(actionParam, ATTACK_FIRE_BREATH, x + 210 * facing - 170, y - 65);
  } else {
    image = kWalk;
    frame = 0;
    state = 0;
    actionParam = 0;
  }
  FireBackCancel(*this, 10);
}

void Player::FirePillar() {
  if (frame == 0) {
    // -1 when the pool is full: then there is nothing to place or clear.
    actionParam = SpawnAttack(8 * attack, x + (width + 100) * facing - 100, y - 200, facing,
                              ATTACK_FLAME_PILLAR);
  }
  image = kWalk + 3;
  ++frame;
  if (frame <= 9) {
    Move(20 * facing - 10, 0);
  } else if (frame >= kRecoveryFrames) {
    image = kWalk;
    frame = 0;
    state = 0;
  }
  PlaceKeptAttack(actionParam, ATTACK_FLAME_PILLAR, x + (width + 100) * facing - 100, y - 200);
  FireBackCancel(*this, 5);
}

void Player::FireUltimate() {
  invincible = 1;
  if (frame == 0) speedY = 15;
  ++frame;
  if (frame < 15) {
    image = kSpin + 1 + frame / 2;
    if (speedY <= 0) frame = 19;   // the rise was stopped
    return;
  }
  if (frame <= 120) {
    speedY = 1;
    if (frame == 20) {
      PlayCutIn(0);
      SpawnAttack(16 * attack, x - 25, y - 25, facing, ATTACK_SUN_FLAME);
    } else if (frame == 70 || frame == 120) {
      SpawnAttack(16 * attack, x - 25, y - 25, facing, ATTACK_SUN_FLAME);
    } else {
      image = kSpin + 1 + (frame / 2) % 8;
    }
    return;
  }
  frame = 0;
  state = 0;
}

void Player::FireBackstep() {
  if (frame == 0 && speedY == 0) speedY = 6;   // a hop from standing
  DashCount(*this);
  MoveAhead(*this, -7);
  image = kSpin + 1 + frame % 8;
  trail.Record(5, frame, 2, x, y, image, facing);
}
