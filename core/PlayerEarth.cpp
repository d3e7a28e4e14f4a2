// The earth style: thrown clods, earth waves along the ground, a spike of
// roots under the player and the mana-tree finisher, all paid with magic
// points. The stone chips that follow them are thrown by Player::Update.
#include "core/PadInput.h"
#include "core/PlayerHandlers.h"
#include "core/SoundBank.h"
#include "kit/kit.h"

namespace {

// Sprite sheets (first slot of each).
constexpr int kWalk = 821;        // ruvak21.png
constexpr int kSpin = 827;        // ruvak22.png

// Sounds.
constexpr int kSndStep = 24;      // ruvak00.wav
constexpr int kSndJump = 26;      // ruvak02.wav
constexpr int kSndDash = 27;      // ruvak03.wav
constexpr int kSndHighJump = 53;  // e_jump.wav

// Skills.
constexpr int kSkillEarthWave = 95;
constexpr int kSkillRootSpike = 96;
constexpr int kSkillManaTree = 97;
constexpr int kSkillHighJump = 104;

constexpr int kClodCost = 3;
constexpr int kWaveCost = 6;
constexpr int kSpikeCost = 9;
constexpr int kManaTreeCost = 50;

constexpr int kManaTreeCutIn = 1;

// The root spike hangs the player over ground this far below its top.
constexpr int kHoverProbeHeights[4] = {250, 200, 150, 100};

void Play(int slot) { KitPlaySound(SoundBank[slot], KIT_PLAY_BACK, 1); }

int Held(int pad) { return PadInput.held[pad]; }
int Pressed(int pad) { return PadInput.pressed[pad]; }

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
  if (PadInput.command == CMD_DOWN_DOWN_DOWN && p.gauge == 200 &&
      p.flags[kSkillManaTree] == 1) {
    p.state = 6;
    p.actionParam = 1;
    p.frame = 0;
  }
}

// Left or right held: face that way and move.
void Drift(Player& p, int speed) {
  if (Held(PAD_RIGHT)) {
    p.facing = 1;
    p.Move(speed, 0);
  } else if (Held(PAD_LEFT)) {
    p.facing = 0;
    p.Move(-speed, 0);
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
  if (Held(PAD_RIGHT) || Held(PAD_LEFT)) {
    const bool right = Held(PAD_RIGHT) != 0;
    facing = right ? 1 : 0;
    Move(right ? 4 : -4, 0);
    if (step == 0) Play(kSndStep);
    ++step;
  }

  if (!EarthAttackChoice(*this, 3)) {
    const bool highJumpStance = flags[kSkillHighJump] == 1 && Held(PAD_UP);
    const int command = PadInput.command;
    if (highJumpStance && Held(PAD_X)) {
      Play(kSndHighJump);
      speedY = 19;
      step = 0;
      state = 0;
    } else if (!highJumpStance && Held(PAD_X)) {
      Play(kSndJump);
      speedY = 17;
      step = 0;
      state = 0;
    } else if (Pressed(PAD_C)) {
      ChangeStyle();
    } else if (command == CMD_RIGHT_RIGHT || command == CMD_LEFT_LEFT) {
      state = 4;
      frame = 0;
    } else {
      EarthStanceCommand(*this);
    }
  }

  if (step > 11) step = 0;
  image = kWalk + step / 3;
}

void Player::EarthAirAttack() {
  Drift(*this, 4);
  ++frame;
  image = kWalk + 3 + frame / 10;
  if (frame >= 30) {
    frame = 0;
    state = 0;
    image = kWalk;
  }
}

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
  if (frame == 0) Play(kSndDash);
  if (frame < 16) {
    ++frame;
  } else {
    frame = 0;
    state = 0;
  }
  Move(facing == 1 ? 7 : -7, 0);
  if (Held(PAD_Z) && mp >= kClodCost) {
    SpawnAttack(3 * attack, x, y, facing, ATTACK_CLOD);
    mp -= kClodCost;
    state = 3;
    frame = 0;
  } else if (Held(PAD_X)) {
    Play(kSndJump);
    speedY = 18;
    step = 0;
    state = 5;
    frame = 0;
  } else if ((Held(PAD_RIGHT) && facing == 0) || (Held(PAD_LEFT) && facing == 1)) {
    state = 1;
    frame = 0;
  }
  image = kSpin;
  trail.Record(5, frame, 2, x, y, image, facing);
}

void Player::EarthDashJump() {
  if (frame == 0) Play(kSndJump);
  ++frame;
  image = kSpin + 1 + frame % 8;
  trail.Record(5, frame, 2, x, y, image, facing);
  if (facing == 1) {
    Move(Held(PAD_LEFT) ? 3 : 7, 0);
  } else {
    Move(Held(PAD_RIGHT) ? -3 : -7, 0);
  }
  if (!EarthAttackChoice(*this, 2)) EarthStanceCommand(*this);
  if (landed == 1) state = 1;
}

void Player::EarthStance() {
  ++frame;
  if (Pressed(PAD_LEFT) || Pressed(PAD_RIGHT) || Pressed(PAD_UP) || Pressed(PAD_DOWN) ||
      Pressed(PAD_X)) {
    state = 0;
    frame = 0;
  } else if (Pressed(PAD_Z)) {
    if (actionParam == 1 && mp >= kManaTreeCost) {
      PlayCutIn(kManaTreeCutIn);
      mp -= kManaTreeCost;
      gauge = 0;
      state = 8;
    } else {
      state = 0;   // the gauge stays full
    }
    frame = 0;
  } else if (Held(PAD_RIGHT)) {
    Move(4, 0);
    facing = 1;
    ++step;
  } else if (Held(PAD_LEFT)) {
    Move(-4, 0);
    facing = 0;
    ++step;
  }
  if (frame > 15) {
    frame = 0;
    state = 0;
  }
  image = kWalk + step / 3;
  if (step > 11) step = 0;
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
