// The earth style: thrown clods, earth waves along the ground, a spike of
// roots under the player and the mana-tree finisher, all paid with magic
// points. The stone chips that follow them are thrown by Player::Update.
#include "core/PlayerHandlers.h"
#include "core/PlayerMoves.h"

using namespace handlers;

namespace {

// Sprite sheets (first slot of each).
constexpr int kWalk = 821;        // ruvak21.png
constexpr int kSpin = 827;        // ruvak22.png

// Skills.
constexpr int kSkillEarthWave = 95;
constexpr int kSkillRootSpike = 96;
constexpr int kSkillManaTree = 97;

constexpr int kClodCost = 3;
constexpr int kWaveCost = 6;
constexpr int kSpikeCost = 9;
constexpr int kManaTreeCost = 50;

constexpr int kManaTreeCutIn = 1;

// The root spike hangs the player over ground this far below its top.
constexpr int kHoverProbeHeights[4] = {250, 200, 150, 100};

// Z held in states 0, 1 and 5. Returns false when nothing was chosen, so
// the caller carries on as if Z were not held. The MP goes even when the
// pool has no room for the attack.
bool EarthAttackChoice(Player& p, int recoveryState) {
  if (!Held(PAD_Z)) return false;
  if (Held(PAD_UP) && p.mp >= kWaveCost && p.flags[kSkillEarthWave] == 1) {
    p.SpawnAttack(static_cast<int>(2.3 * p.attack), p.x, p.y, p.facing, ATTACK_EARTH_WAVE);
    p.mp -= kWaveCost;
    p.state = recoveryState;
  } else if (Held(PAD_DOWN) && p.mp >= kSpikeCost && p.flags[kSkillRootSpike] == 1) {
    p.mp -= kSpikeCost;
    p.state = 7;   // the root spike state spawns it
  } else if (p.mp >= kClodCost) {
    p.SpawnAttack(3 * p.attack, p.x, p.y, p.facing, ATTACK_CLOD);
    p.mp -= kClodCost;
    p.state = recoveryState;
  } else {
    return false;
  }
  p.frame = 0;
  return true;
}

// Down-down-down with a full gauge and the skill opens the finisher stance.
void EarthStanceCommand(Player& p) {
  if (PadInput.command == CMD_DOWN_DOWN_DOWN && p.gauge == kGaugeFull &&
      p.flags[kSkillManaTree] == 1) {
    OpenStance(p, 1);
  }
}

}  // namespace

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

void Player::EarthAir() {
  Drift(*this, 4);
  if (!EarthAttackChoice(*this, 2)) EarthStanceCommand(*this);
  image = kWalk + (speedY > 0 ? 3 : 0);
}

void Player::EarthGround() {
  Walk(*this, 4);
  if (!EarthAttackChoice(*this, 3) && !GroundJump(*this, 17, 19) && !StyleChangeOrDash(*this)) {
    EarthStanceCommand(*this);
  }
  WalkCell(*this, kWalk);
}

void Player::EarthAirAttack() { AirRecovery(*this, 4, kWalk, 10, 30); }

void Player::EarthGroundAttack() {
  if (step > 11) step = 0;
  image = kWalk + 3 + frame / 10;
  if (frame < 30) {
    ++frame;
  } else {
    image = kWalk;
    frame = 0;
    state = 0;
  }
}

void Player::EarthDash() {
  DashCount(*this);
  MoveAhead(*this, 7);
  if (Held(PAD_Z) && mp >= kClodCost) {
    SpawnAttack(3 * attack, x, y, facing, ATTACK_CLOD);
    mp -= kClodCost;
    state = 3;
    frame = 0;
  } else if (Held(PAD_X)) {
    DashJump(*this, 18);
  } else {
    TurnBack(*this);
  }
  image = kSpin;
  trail.Record(5, frame, 2, x, y, image, facing);
}

void Player::EarthDashJump() {
  DashJumpSpin(*this, kSpin);
  Coast(*this, 7, 3);
  if (!EarthAttackChoice(*this, 2)) EarthStanceCommand(*this);
  if (landed == 1) state = 1;
}

void Player::EarthStance() {
  RunStance(*this, kWalk, [this] {
    if (actionParam == 1 && mp >= kManaTreeCost) {
      PlayCutIn(kManaTreeCutIn);
      PayFinisher(*this, kManaTreeCost, 8);
    } else {
      state = 0;   // the gauge stays full
    }
  });
}

void Player::EarthRootSpike() {
  // While this state runs, step holds the spike's slot (-1 if the pool was
  // full: then nothing is placed).
  if (frame == 0) step = SpawnAttack(3 * attack, x, y + height, facing, ATTACK_ROOT_SPIKE);
  Drift(*this, 4);
  image = kWalk + 3 + frame / 21;

  const int ownHeight = height;
  if (frame < 50) {
    // Stretch the body down to look for ground below; the first probe that
    // touches it holds the player up. Each free probe's pixel is undone.
    for (const int probe : kHoverProbeHeights) {
      height = probe;
      if (Move(0, 1) != 0) {
        speedY = 1;
        break;
      }
      --y;
    }
  }
  height = ownHeight;
  PlaceKeptAttack(step, ATTACK_ROOT_SPIKE, x, y + 50);

  if (frame < 63) {
    ++frame;
  } else {
    image = kWalk;
    frame = 0;
    state = 0;
  }
}

void Player::EarthUltimate() {
  SpawnAttack(3 * attack, x, y, facing, ATTACK_GREAT_EARTH_WAVE);
  state = 2;
  frame = 0;
}
