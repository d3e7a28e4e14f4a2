// The normal (sword) style: walk, jump, dash, slashes, and dark mode with
// its shots, orbs, flame and the finisher.
#include "core/SoundBank.h"
#include "core/PlayerHandlers.h"
#include "core/PlayerMoves.h"

using namespace handlers;

namespace {

constexpr double kPi = 3.1415926535;

// Sprite sheets (first slot of each).
constexpr int kWalk = 777;        // ruvak01.png
constexpr int kPose = 781;        // ruvak02.png
constexpr int kDash = 797;        // ruvak03.png
constexpr int kDarkWalk = 882;    // ruvak61.png
constexpr int kDarkDash = 889;    // ruvak62.png

// Sounds of this style alone.
constexpr int kSndAttack = SND_VOICE + 1;   // ruvak01.wav
constexpr int kSndBorn = SND_EFFECT + 29;   // 73 e_born.wav

// Skills.
constexpr int kSkillUpSlash = 80;
constexpr int kSkillDownSlash = 81;
constexpr int kSkillDarkBurst = 109;
constexpr int kSkillFinisher = 113;

constexpr int kRecoveryFrames = 16;
constexpr int kDarkRecoveryFrames = 23;

constexpr int kDarkFlameCost = 90;
constexpr int kFinisherCost = 300;

}  // namespace

// Each slot number is the value the handlers below write into state, so 2 and 3 are the air and
// ground recoveries, 6 the dark burst, 7 the dark flame and 8 the finisher.
void RegisterNormalHandlers(PlayerHandlerColumn& c) {
  c.state[0] = &Player::NormalAir;
  c.state[1] = &Player::NormalGround;
  c.state[2] = &Player::NormalAirAttack;
  c.state[3] = &Player::NormalGroundAttack;
  c.state[4] = &Player::NormalDash;
  c.state[5] = &Player::NormalDashJump;
  c.state[6] = &Player::NormalDarkBurst;
  c.state[7] = &Player::NormalDarkFlame;
  c.state[8] = &Player::NormalUltimate;
}

// Z held in states 0, 1, 4 and 5. The recovery state is entered even when
// no attack can be paid for.
void Player::NormalAttackChoice(int recoveryState) {
  // Resetting frame to 0 makes the recovery state play its sound again, because it plays on frame
  // 0.
  state = recoveryState;
  frame = 0;
  // In dark mode, Z fires orbs or a ball instead of slashing, and the return skips the slash code.
  if (superTimer > 0) {
    if (PadInput.held[PAD_UP] || PadInput.held[PAD_DOWN]) {
      if (mp < 60) return;
      // Up puts both orbs 150 px above y and down puts them 150 px below. One orb sits left at x -
      // 160 with direction 0, the other right at x + width + 100 with direction 1.
      const int oy = PadInput.held[PAD_UP] ? -150 : 150;
      SoundBank::PlayEffect(kSndBorn);
      mp -= 60;
      SpawnAttack(10 * attack, x - 160, y + oy, 0, ATTACK_DARK_ORB);
      SpawnAttack(10 * attack, x + width + 100, y + oy, 1, ATTACK_DARK_ORB);
    } else if (mp >= 20) {
      mp -= 20;
      // The direction is 0 radians when facing is 1 and pi when facing is 0.
      SpawnAttack(8 * attack, x - 25, y - 25, kPi - kPi * facing, ATTACK_DARK_BALL);
    }
    return;
  }
  // With facing 1 the slash starts at x + 60, and with facing 0 at x - 40.
  const int slashX = x + 100 * facing - 40;
  // The up and down slashes cost 1 MP and need their skill flags. Power 1.3 × attack is truncated,
  // so attack 10 gives 13.
  if (PadInput.held[PAD_UP] && mp >= 1 && flags[kSkillUpSlash] == 1) {
    mp -= 1;
    SpawnAttack(static_cast<int>(1.3 * attack), slashX, y - 30, facing, ATTACK_SLASH_UP);
  } else if (PadInput.held[PAD_DOWN] && mp >= 1 && flags[kSkillDownSlash] == 1) {
    mp -= 1;
    SpawnAttack(static_cast<int>(1.3 * attack), slashX, y + 20, facing, ATTACK_SLASH_DOWN);
  } else {
    // The plain slash costs nothing, so Z without MP still attacks.
    SpawnAttack(attack, slashX, y - 20, facing,
                flags[kSkillLongReach] == 1 ? ATTACK_LONG_SLASH : ATTACK_SLASH);
  }
}

void Player::NormalAir() {
  Drift(*this, 4);
  if (PadInput.held[PAD_Z]) NormalAttackChoice(2);
  if (superTimer > 0) {
    image = kDarkWalk + (speedY > 0 ? 1 : 4);
  } else {
    image = kWalk + (speedY > 0 ? 3 : 0);
  }
}

void Player::NormalGround() {
  const int command = PadInput.command;
  const bool dark = superTimer > 0;
  bool walk = true;
  // The finisher is checked first, and Walk is skipped on the update it starts. The branches below
  // still run.
  if (command == CMD_DOWN_DOWN_DOWN && gauge == kGaugeFull && flags[kSkillFinisher] == 1) {
    state = 8;
    frame = 0;
    walk = false;
  }
  if (walk) Walk(*this, 4);

  if (PadInput.held[PAD_Z]) {
    NormalAttackChoice(3);
  } else if (command == CMD_DOWN_DOWN && dark && mp >= kDarkFlameCost) {
    state = 7;
    frame = 0;
  } else if (command == CMD_UP_UP && flags[kSkillDarkBurst] == 1) {
    state = 6;
    frame = 0;
  } else if (!GroundJump(*this, 17, 19)) {
    StyleChangeOrDash(*this);
  }

  WalkCell(*this, dark ? kDarkWalk : kWalk);
}

void Player::NormalAirAttack() {
  const bool dark = superTimer > 0;
  if (frame == 0) SoundBank::PlayEffect(dark ? kSndShot : kSndAttack);
  Drift(*this, 4);
  ++frame;
  // frame is raised before the image is picked, so a normal recovery shows frames 1–5 as kPose,
  // 6–11 as kPose + 4 and 12–15 as kPose + 8, ending at 16.
  image = dark ? kDarkWalk + 3 + frame / 6 : kPose + 4 * (frame / 6);
  if (frame >= (dark ? kDarkRecoveryFrames : kRecoveryFrames)) {
    frame = 0;
    state = 0;
    image = kWalk;
  }
}

void Player::NormalGroundAttack() {
  const bool dark = superTimer > 0;
  if (frame == 0) SoundBank::PlayEffect(dark ? kSndShot : kSndAttack);
  Walk(*this, 4);
  if (step > 11) step = 0;
  // frame advances after the image here, so frames 0–3, 4–7, 8–11 and 12–15 step by 4 cells. step,
  // wrapped to 0–11, adds 0–3 more.
  image = dark ? (kDarkWalk + 3 + frame / 6)
               : (kPose + 4 * (frame / 4) + step / 3);
  ++frame;
  if (frame >= (dark ? kDarkRecoveryFrames : kRecoveryFrames)) {
    frame = 0;
    state = 0;
    image = kWalk;
  }
}

void Player::NormalDash() {
  DashCount(*this);
  MoveAhead(*this, 7);
  // Z wins over X, and the player turns back only when neither is held.
  if (PadInput.held[PAD_Z]) {
    NormalAttackChoice(3);
  } else if (PadInput.held[PAD_X]) {
    DashJump(*this, 18);
  } else {
    TurnBack(*this);
  }
  image = superTimer > 0 ? kDarkDash : kDash;
  trail.Record(5, frame, 2, x, y, image, facing);
}

void Player::NormalDashJump() {
  DashJumpSpin(*this, (superTimer > 0 ? kDarkDash : kDash));
  Coast(*this, 7, 3);
  if (PadInput.held[PAD_Z]) NormalAttackChoice(2);
  if (landed == 1) {
    frame = 0;
    state = 1;
  }
}

// For frames 1–39, k = frame / 8 runs 0 to 4. At frame 40 superTimer flips: it becomes 0 when it
// was positive and 1 otherwise.
void Player::NormalDarkBurst() {
  // Into dark mode the poses run forward, out of it backward.
  static constexpr int kForward[5] = {kPose + 0, kPose + 1, kPose + 4, kDarkWalk + 0,
                                      kDarkWalk + 6};
  ++frame;
  const bool dark = superTimer > 0;
  if (frame < 40) {
    const int k = frame / 8;
    image = dark ? kForward[4 - k] : kForward[k];
    return;
  }
  SoundBank::PlayEffect(kSndBorn);
  frame = 0;
  state = 0;
  superTimer = dark ? 0 : 1;
}

void Player::NormalDarkFlame() {
  trail.Record(5, frame, 2, x, y, image, facing);
  SpecialWindow(*this, kDarkFlameCost, false);
  speedY = 1;
  image = kDarkWalk + 6;
  // frame is not advanced in this handler. Over frames 21–39 the player rises 15 px an update, 285
  // px in all.
  if (frame >= 21 && frame <= 39) Move(0, -15);
  // The wave pairs start together at x on frame 40 and spread apart by 50 px each time. At frame
  // 90 they sit at x + 250 and x − 250. Because frame 90 takes this branch, the state ends on a
  // later update.
  if (frame >= 40 && frame <= 90 && frame % 10 == 0) {
    const int f = frame;
    SpawnAttack(15 * attack, x + 5 * f - 200, y, 1, ATTACK_DARK_WAVE);
    SpawnAttack(15 * attack, x + 200 - 5 * f, y, 1, ATTACK_DARK_WAVE);
  } else if (frame >= 90) {
    image = kDarkWalk;
    frame = 0;
    state = 0;
  }
}

void Player::NormalUltimate() {
  invincible = 1;
  trail.Record(5, frame, 2, x, y, image, facing);
  SpecialWindow(*this, kFinisherCost, true);
  speedY = 1;
  // Frames 0–20 only record the trail and run SpecialWindow, while invincible is kept at 1 every
  // update.
  if (frame <= 20) return;
  if (frame <= 49) {
    // The player spins through eight dash cells while rising 8 px an update, 232 px over frames
    // 21–49.
    image = kDash + 1 + frame % 8;
    Move(0, -8);
  }
  if (frame == 50) {
    PlayCutIn(21);
    SpawnAttack(0, x + width / 2 - 75, y - 300, facing, ATTACK_DIA_RAIN);
  }
  if (frame >= 51 && frame <= 199) image = kPose + 4;
  // The rain spawned at frame 50 has power 0, so the damage comes from this blast at 100 × attack.
  if (frame == 250) SpawnAttack(100 * attack, x + width / 2, y + 200, facing, ATTACK_DIA_BLAST);
  if (frame == 590) {
    frame = 0;
    state = 0;
  }
}
