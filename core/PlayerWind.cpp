// The wind style: fast walking and dashing, a 1-MP slash with short
// recoveries, a whirlwind thrown ahead, an air ride inside a blast and the
// speed-star finisher, a steerable invincible flight.
#include <cmath>

#include "core/SoundBank.h"
#include "core/PlayerHandlers.h"
#include "core/PlayerMoves.h"

using namespace handlers;

namespace {

constexpr double kPi = 3.1415926535;
constexpr double kTwoPi = 6.283185307;

// Sprite sheets (first slot of each).
constexpr int kWalk = 851;        // ruvak41.png
constexpr int kSpin = 857;        // ruvak42.png

// Skills.
constexpr int kSkillWhirlwind = 91;
constexpr int kSkillAirRide = 92;
constexpr int kSkillSpeedStar = 93;
constexpr int kSkillSplash = 108;

constexpr int kSlashCost = 1;
constexpr int kWhirlwindCost = 6;
constexpr int kAirRideCost = 7;
constexpr int kSpeedStarCost = 7;

constexpr int kSpeedStarCutIn = 3;
constexpr int kFlightFrames = 360;
constexpr double kTurnRate = 0.07;
constexpr int kFlightSpeed = 13;

// The four whirlwinds of the splash skill: x offset and y offset.
constexpr int kSplashWhirlwinds[4][2] = {{-160, 5}, {-130, -25}, {-130, 35}, {-100, 5}};

enum class Choice { kNone, kMade, kBlocked };

bool HasWhirlwind(const Player& p) {
  for (const AttackObject& a : p.attacks) {
    if (a.type == ATTACK_WHIRLWIND) return true;
  }
  return false;
}

// Z held in states 0, 1, 4 and 5. kBlocked: a whirlwind asked for while
// one is still out, which stops every other action of the update. The MP
// goes even when the pool has no room for the attack.
Choice WindAttackChoice(Player& p, int recoveryState) {
  if (!Held(PAD_Z)) return Choice::kNone;
  if (Held(PAD_UP) && p.mp >= kWhirlwindCost && p.flags[kSkillWhirlwind] == 1) {
    if (HasWhirlwind(p)) return Choice::kBlocked;
    const int power = static_cast<int>(2.8 * p.attack);
    const int ahead = p.x + p.facing * (p.width + 260);
    if (p.flags[kSkillSplash] == 1) {
      for (const auto& w : kSplashWhirlwinds) {
        p.SpawnAttack(power, ahead + w[0], p.y + w[1], p.facing, ATTACK_WHIRLWIND);
      }
    } else {
      p.SpawnAttack(power, ahead - 130, p.y + 5, p.facing, ATTACK_WHIRLWIND);
    }
    p.mp -= kWhirlwindCost;
    p.state = 3;
  } else if (Held(PAD_DOWN) && p.mp >= kAirRideCost && p.flags[kSkillAirRide] == 1) {
    p.mp -= kAirRideCost;
    p.state = 7;   // the air ride state spawns the blast
  } else if (p.mp >= kSlashCost) {
    const int power = 4 * p.attack / 3;
    const int type = p.flags[kSkillLongReach] == 1 ? ATTACK_WIND_SLASH : ATTACK_WIND_THRUST;
    if (p.flags[kSkillSplash] == 1) {
      p.SpawnAttack(power, p.x, p.y - 10, p.facing, type);
      p.SpawnAttack(power, p.x, p.y + 20, p.facing, type);
    } else {
      p.SpawnAttack(power, p.x, p.y, p.facing, type);
    }
    p.mp -= kSlashCost;
    p.state = recoveryState;
  } else {
    return Choice::kNone;
  }
  p.frame = 0;
  return Choice::kMade;
}

}  // namespace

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

void Player::WindAir() {
  Drift(*this, 7);
  WindAttackChoice(*this, 2);
  image = kWalk + (speedY > 0 ? 3 : 0);
}

void Player::WindGround() {
  Walk(*this, 7);
  if (WindAttackChoice(*this, 3) == Choice::kNone) {
    const int command = PadInput.command;
    if (Held(PAD_X)) {
      Jump(*this, kSndJump, 19);
    } else if (StyleChangeOrDash(*this)) {
      // picked a style or dashed
    } else if ((command == CMD_LEFT_RIGHT_LEFT || command == CMD_RIGHT_LEFT_RIGHT) &&
               flags[kSkillSpeedStar] == 1 && gauge == kGaugeFull) {
      OpenStance(*this, 1);
    }
  }
  if (step > 23) step = 0;
  image = kWalk + step / 6;
}

void Player::WindAirAttack() { AirRecovery(*this, 7, kWalk, 10, 11); }

void Player::WindGroundAttack() {
  Walk(*this, 7);
  if (frame < 11) {
    ++frame;
  } else {
    frame = 0;
    state = 0;
  }
  if (step > 11) step = 0;
  image = kWalk + step / 4;
}

void Player::WindDash() {
  DashCount(*this);
  MoveAhead(*this, 12);
  if (WindAttackChoice(*this, 3) != Choice::kNone) {
    // attacked, or held back by a whirlwind still out
  } else if (Held(PAD_X)) {
    DashJump(*this, 22);
  } else {
    TurnBack(*this);
  }
  image = kWalk + 5;
  trail.Record(3, frame, 5, x, y, image, facing);
}

void Player::WindDashJump() {
  if (frame == 0) SoundBank::PlayEffect(kSndJump);
  ++frame;
  image = frame < 54 ? kSpin + frame / 6 : kSpin + 8;
  Sway(*this, 11);
  WindAttackChoice(*this, 2);
  if (landed == 1) state = 1;
  trail.Record(3, frame, 5, x, y, image, facing);
}

void Player::WindStance() {
  RunStance(*this, kWalk, [this] {
    const bool paid = actionParam == 1 && flags[kSkillSpeedStar] == 1 &&
                      PayFinisher(*this, kSpeedStarCost, 8);
    if (!paid) state = 0;   // the gauge stays full
  });
}

void Player::WindAirRide() {
  // While this state runs, step holds the blast's slot (-1 if the pool was
  // full: then nothing is carried).
  if (frame == 0) {
    step = SpawnAttack(static_cast<int>(2.3 * attack), x - 75, y - 50, facing, ATTACK_AIR_BLAST);
  }
  image = kWalk + 3 + frame / 21;
  ++frame;
  MoveAhead(*this, 15);
  if (frame < 25) {
    speedY = 1;
    trail.Record(3, frame, 5, x, y, image, facing);
  } else if (frame == 32) {
    image = kWalk;
    frame = 0;
    state = 0;
  }
  PlaceKeptAttack(step, ATTACK_AIR_BLAST, x - 75, y - 50);
}

void Player::WindSpeedStar() {
  // While this state runs, step holds the star's slot (-1 if the pool was
  // full: then the player flies alone).
  if (frame == 0) {
    PlayCutIn(kSpeedStarCutIn);
    flightAngle = kPi - facing * kPi;
    step = SpawnAttack(5 * attack, x - 75, y - 50, flightAngle, ATTACK_SPEED_STAR);
  }
  image = kWalk + 3;
  ++frame;
  if (frame < kFlightFrames) {
    invincible = 2;
    if (Held(PAD_LEFT)) {
      flightAngle -= kTurnRate;
    } else if (Held(PAD_RIGHT)) {
      flightAngle += kTurnRate;
    }
    speedY = 1;
    if (flightAngle >= kTwoPi) {
      flightAngle -= kTwoPi;
    } else if (flightAngle < 0) {
      flightAngle += kTwoPi;
    }
    Move(0, static_cast<int>(std::sin(flightAngle) * kFlightSpeed));
    Move(static_cast<int>(std::cos(flightAngle) * kFlightSpeed), 0);
  } else {
    flightAngle = 0;
    image = kWalk;
    frame = 0;
    state = 0;
  }
  const int kept = KeptSlot(step, ATTACK_SPEED_STAR);
  if (kept >= 0) {
    attacks[kept].SetPosition(x - 75, y - 75);
    attacks[kept].SetDirection(flightAngle);
  }
}
