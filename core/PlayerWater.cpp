// The water style: a caster whose Z is a long cast ending in a burst the
// arrows steer, three stance spells (heal, icicles, overdrive) and the
// awakened mode the overdrive opens, in which Z fires free water shots.
#include "core/SoundBank.h"
#include "core/PlayerHandlers.h"
#include "core/PlayerMoves.h"

using namespace handlers;

namespace {

constexpr double kPi = 3.1415926535;
constexpr double kHalfPi = 1.57079632675;

// Sprite sheets (first slot of each).
constexpr int kWalk = 836;   // ruvak31.png: walk, stand, rise, cast
constexpr int kDash = 842;   // ruvak32.png: dash, spin, release

// Sounds of this style alone.
constexpr int kSndHeal = SND_VOICE + 9;         // ruvak09.wav
constexpr int kSndWaterShot = SND_EFFECT + 15;  // 59 e_waterg.wav

// Skills.
constexpr int kSkillHeal = 87;
constexpr int kSkillIcicles = 88;
constexpr int kSkillOverdrive = 89;
constexpr int kSkillFreeCast = 106;

constexpr int kCastCost = 5;
constexpr int kHealCost = 8;
constexpr int kIcicleCost = 9;
constexpr int kOverdriveCost = 100;
constexpr int kAwakenedUpdates = 1200;
constexpr int kRegenUpdates = 1800;

// The six icicles, in their order: offsets from (x, y) where w and h are the
// player's width and height, given as multiples of w and h plus pixels.
struct Icicle {
  int wx, px, hy, py;
  double direction;
};
const Icicle kIcicles[6] = {
    {1, 0, 1, -100, -0.785398163375},   // (x + w, y + h/2 - 100)
    {1, 0, 1, 0, 0.785398163375},       // (x + w, y + h/2)
    {0, -25, 0, -100, -1.57079632675},  // (x - 25, y - 100)
    {0, -25, 2, 0, 1.57079632675},      // (x - 25, y + h)
    {0, -100, 1, -100, -2.356194490125},
    {0, -100, 1, 0, 2.356194490125},
};

// The six balls of an awakened shot out of the dash jump.
const Icicle kSixBalls[6] = {
    {1, 0, 0, 0, 3.1415926535},          // (x + w, y)
    {0, -100, 0, 0, 0.0},                // (x - 100, y)
    {1, 0, 1, -15, 0.785398163375},      // (x + w, y + h/2 - 15)
    {0, -100, 1, -15, 2.356194490125},
    {0, -100, 1, -65, 3.926990816875},
    {1, 0, 1, -65, 5.4977871436250005},
};

// hy: 0 for y, 1 for y + h/2, 2 for y + h.
int OffsetY(const Player& p, int hy) { return hy == 0 ? 0 : (hy == 1 ? p.height / 2 : p.height); }

bool Awakened(const Player& p) { return p.superTimer > 0; }
int CentreX(const Player& p) { return p.x + p.width / 2; }
int CentreY(const Player& p) { return p.y + p.height / 2; }
int CastImage(const Player& p) { return kWalk + 3 + (p.frame / 20) % 3; }
int ReleaseImage(const Player& p) { return kDash + 1 + (p.frame / 5) % 5; }

void SpawnFromTable(Player& p, const Icicle* table, int power, int type) {
  for (int k = 0; k < 6; ++k) {
    const Icicle& t = table[k];
    p.SpawnAttack(power, p.x + t.wx * p.width + t.px, p.y + OffsetY(p, t.hy) + t.py, t.direction,
                  type);
  }
}

// Z in the awakened mode: one or two free water balls aimed by the arrows.
void AwakenedShot(Player& p) {
  SoundBank::PlayEffect(kSndWaterShot);
  const int power = 6 * p.attack;
  const int ahead = p.x + p.facing * (p.width + 100) - 100;
  if (PadInput.held[PAD_UP]) {
    p.SpawnAttack(power, p.x - 25, p.y - 100, 4.71238898025, ATTACK_WATER_BALL);
    p.SpawnAttack(power, ahead, p.y + p.height / 2 - 65, p.facing * kHalfPi + 3.926990816875,
                  ATTACK_WATER_BALL);
  } else if (PadInput.held[PAD_DOWN]) {
    p.SpawnAttack(power, ahead, p.y + p.height / 2 - 15, 2.356194490125 - p.facing * kHalfPi,
                  ATTACK_WATER_BALL);
    p.SpawnAttack(power, p.x - 25, p.y + p.height, kHalfPi, ATTACK_WATER_BALL);
  } else {
    p.SpawnAttack(power, ahead, p.y - 25, kPi - p.facing * kPi, ATTACK_WATER_BALL);
  }
  p.state = 2;
  p.frame = 0;
}

// Z in normal mode: pay and start the cast. Returns whether it started.
bool StartCast(Player& p) {
  if (!PadInput.held[PAD_Z] || p.mp < kCastCost) return false;
  p.mp -= kCastCost;
  p.state = 3;
  p.frame = 0;
  return true;
}

void AirImage(Player& p) { p.image = kWalk + (p.speedY > 0 ? 3 : 0); }

// Places the kept aura (or ring) at the player's centre while it lasts.
void HoldAtCentre(Player& p, int type) {
  p.PlaceKeptAttack(p.keptSlot, type, CentreX(p), CentreY(p));
}

void SpawnAura(Player& p) {
  p.keptSlot = p.SpawnAttack(0, CentreX(p), CentreY(p), 1.0, ATTACK_WATER_AURA);
  SoundBank::PlayEffect(kSndCast);
}

}  // namespace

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

void Player::WaterAir() {
  // Walking on the ground and the awakened drift in the air are drag-free.
  if (Awakened(*this)) {
    Walk(*this, 8, true);
    if (PadInput.held[PAD_Z]) AwakenedShot(*this);
  } else {
    Drift(*this, 4, true);
    StartCast(*this);
  }
  AirImage(*this);
}

void Player::WaterGround() {
  const int command = PadInput.command;
  if (Awakened(*this)) {
    Walk(*this, 8, true);
    bool jumped = false;
    if (PadInput.held[PAD_Z]) {
      AwakenedShot(*this);
      jumped = true;   // nothing else this update
    } else {
      jumped = GroundJump(*this, 19, 22);
    }
    if (!jumped && (command == CMD_RIGHT_RIGHT || command == CMD_LEFT_LEFT)) {
      state = 4;
      frame = 0;
    }
  } else {
    Walk(*this, 4, true);
    if (!StartCast(*this) && !GroundJump(*this, 17, 19) && !StyleChangeOrDash(*this)) {
      if (command == CMD_DOWN_UP_DOWN && gauge == kGaugeFull && flags[kSkillOverdrive] == 1) {
        OpenStance(*this, 3);
      } else if (command == CMD_DOWN_DOWN) {
        OpenStance(*this, 1);
      } else if (command == CMD_UP_UP) {
        OpenStance(*this, 2);
      }
    }
  }
  WalkCell(*this, kWalk);
}

void Player::WaterBallAttack() { AirRecovery(*this, 4, kWalk, 7, 20); }

void Player::WaterCast() {
  if (frame == 0) SpawnAura(*this);
  HoldAtCentre(*this, ATTACK_WATER_AURA);

  if (frame <= 60) {
    if (flags[kSkillFreeCast] == 1) {
      if (PadInput.held[PAD_RIGHT]) {
        MoveNoWaterDrag(4, 0);
      } else if (PadInput.held[PAD_LEFT]) {
        MoveNoWaterDrag(-4, 0);
      }
      if (landed == 1) {
        if (flags[kSkillHighJump] == 1 && PadInput.held[PAD_UP]) {
          if (PadInput.held[PAD_X]) {
            SoundBank::PlayEffect(kSndHighJump);
            speedY = 19;
          }
        } else if (PadInput.held[PAD_X]) {
          SoundBank::PlayEffect(kSndJump);
          speedY = 17;
        }
      }
    }
    image = CastImage(*this);
  } else {
    image = ReleaseImage(*this);
    const int burst = KeptSlot(burstSlot, ATTACK_WATER_BURST);
    const bool letGo = PadInput.held[PAD_X] != 0;
    if (letGo) {
      // The burst flies on by itself; only this update's sideways steer.
      image = kWalk;
      frame = 0;
      state = 0;
    } else if (burst >= 0) {
      if (PadInput.held[PAD_UP]) {
        attacks[burst].y -= 5;
      } else if (PadInput.held[PAD_DOWN]) {
        attacks[burst].y += 5;
      }
    }
    if (burst >= 0) {
      if (PadInput.held[PAD_LEFT]) {
        attacks[burst].x -= 5;
      } else if (PadInput.held[PAD_RIGHT]) {
        attacks[burst].x += 5;
      }
    }
    if (letGo) return;
  }

  ++frame;
  if (frame == 60) {
    burstSlot = SpawnAttack(static_cast<int>(1.3 * attack), x + facing * (width + 400) - 250,
                            y - 30, facing, ATTACK_WATER_BURST);
    image = kWalk;
  } else if (frame == 210) {
    image = kWalk;
    frame = 0;
    state = 0;
  }
}

void Player::WaterDash() {
  const bool awakened = Awakened(*this);
  DashCount(*this);
  image = kDash;
  if (awakened) {
    MoveAhead(*this, 13, true);
    if (PadInput.held[PAD_Z]) {
      AwakenedShot(*this);
    } else if (PadInput.held[PAD_X]) {
      DashJump(*this, 22);
    }
    return;
  }
  MoveAhead(*this, 7, true);
  if (!StartCast(*this) && PadInput.held[PAD_X]) DashJump(*this, 18);
  trail.Record(5, frame, 2, x, y, image, facing);
}

void Player::WaterDashJump() {
  const bool awakened = Awakened(*this);
  if (frame == 0) SoundBank::PlayEffect(kSndJump);
  ++frame;
  image = kDash + 1 + frame % 8;
  if (awakened) {
    Sway(*this, 12);
    if (PadInput.held[PAD_Z]) {
      SoundBank::PlayEffect(kSndWaterShot);
      SpawnFromTable(*this, kSixBalls, 6 * attack, ATTACK_WATER_BALL);
      state = 2;
      frame = 0;
    }
    if (landed == 1) state = 1;
    return;
  }
  Coast(*this, 7, 3, true);
  const bool cast = StartCast(*this);
  // A cast paid for on the landing update goes on from the ground instead
  // of being dropped with its MP spent.
  if (landed == 1 && !cast) {
    frame = 0;
    state = 1;
  }
  trail.Record(5, frame, 2, x, y, image, facing);
}

void Player::WaterStance() {
  RunStance(*this, kWalk, [this] {
    if (actionParam == 1 && mp >= kHealCost && flags[kSkillHeal] == 1) {
      mp -= kHealCost;
      state = 7;
    } else if (actionParam == 2 && mp >= kIcicleCost && flags[kSkillIcicles] == 1) {
      mp -= kIcicleCost;
      state = 8;
    } else if (!(actionParam == 3 && PayFinisher(*this, kOverdriveCost, 9))) {
      state = 0;
    }
  });
}

namespace {

// The shared course of the three stance spells (states 7, 8 and 9).
void RunSpell(Player& p) {
  const int spell = p.state;
  if (p.frame == 0) SpawnAura(p);

  if (p.flags[kSkillFreeCast] == 1) {
    if (PadInput.held[PAD_RIGHT]) {
      p.MoveNoWaterDrag(4, 0);
      if (spell != 7) p.facing = 1;
    } else if (PadInput.held[PAD_LEFT]) {
      p.MoveNoWaterDrag(-4, 0);
      if (spell != 7) p.facing = 0;
    }
    if (p.landed == 1) {
      if (spell != 9 && p.flags[kSkillHighJump] == 1 && PadInput.held[PAD_UP]) {
        if (PadInput.held[PAD_X]) {
          SoundBank::PlayEffect(kSndHighJump);
          p.speedY = 19;
        }
      } else if (spell == 7 ? PadInput.held[PAD_X] : PadInput.pressed[PAD_X]) {
        SoundBank::PlayEffect(kSndJump);
        p.speedY = 17;
      }
    }
  }

  // Once the overdrive has fired, the kept slot holds the ring.
  const bool ring = spell == 9 && p.frame >= 80;
  HoldAtCentre(p, ring ? ATTACK_WATER_RING : ATTACK_WATER_AURA);

  p.image = p.frame <= (spell == 7 ? 80 : 60) ? CastImage(p) : ReleaseImage(p);

  ++p.frame;
  if (p.frame == 80) {
    if (spell == 7) {
      SoundBank::PlayEffect(kSndHeal);
      p.SpawnAttack(0, p.x - 25, p.y - 150, 1.0, ATTACK_WATER_RISE);
      p.regenTimer = kRegenUpdates;
    } else if (spell == 8) {
      SoundBank::PlayEffect(kSndFreeze);
      SpawnFromTable(p, kIcicles, 8 * p.attack, ATTACK_ICICLE);
    } else {
      p.PlayCutIn(p.style - 1);
      SoundBank::PlayEffect(kSndFreeze);
      p.superTimer = kAwakenedUpdates;
      p.keptSlot = p.SpawnAttack(0, CentreX(p), CentreY(p), 1.0, ATTACK_WATER_RING);
    }
    p.image = kWalk;
  } else if (p.frame == 150) {
    p.image = kWalk;
    p.frame = 0;
    p.state = 0;
  }
}

}  // namespace

void Player::WaterHealSpell() { RunSpell(*this); }
void Player::WaterIcicles() { RunSpell(*this); }
void Player::WaterOverdrive() { RunSpell(*this); }
