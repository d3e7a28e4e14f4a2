// The companion forms' specials: state 6 runs the special named by
// Player::actionSlot (worm, wiwi, crab, mari, erere), state 7 is the
// phoenix's jet and state 8 the nochi's summon.
//
// Objects a special keeps hold of live in their own fields (keptSlot,
// burstSlot, orbSlots) and are moved or cleared only through KeptSlot, so a
// full pool (-1) or a slot reused by another attack is simply left alone;
// actionSlot only ever names the special.
#include <cmath>

#include "core/SoundBank.h"
#include "core/AttackMedia.h"
#include "core/PadInput.h"
#include "core/PlayerFormParts.h"
#include "core/PlayerHandlers.h"
#include "kit/kit.h"

using namespace form;
using namespace handlers;

namespace {

constexpr double kPi = 3.1415926535;

// Also clears step, which the bare frame and state resets elsewhere in this file leave as they
// were.
void EndSpecial(Player& p) {
  p.step = 0;
  p.frame = 0;
  p.state = 0;
}

// The opening stance of the paid specials, paid after the mana cut.
// Returns false when it ended unpaid.
bool Stance(Player& p, int cost, bool finisher) {
  // SpecialWindow returns false only when the window closes unpaid at frame 15. On the open frames
  // 1 to 14 it returns true, so callers run their below-20 wind-up branch while they wait.
  return SpecialWindow(p, Cost(p, cost), finisher);
}

// Left/right and up/down flight at `speed`.
void Fly(Player& p, int speed) {
  // The two axes are read separately, so two arrows move diagonally; left beats right, down beats
  // up, and facing never changes.
  if (PadInput.held[PAD_LEFT]) {
    p.Move(-speed, 0);
  } else if (PadInput.held[PAD_RIGHT]) {
    p.Move(speed, 0);
  }
  if (PadInput.held[PAD_DOWN]) {
    p.Move(0, speed);
  } else if (PadInput.held[PAD_UP]) {
    p.Move(0, -speed);
  }
}

// ---- worm -----------------------------------------------------------------

void WormShots(Player& p) {
  constexpr double kSwing = 0.05235987755833333;
  // Traced: aim falls from 4.712 at frame 0 to 1.571 at frame 60, then climbs back to 4.712 at
  // frame 120; facing 1 later mirrors it to kPi - aim.
  double aim = p.frame < 60 ? 4.71238898025 - p.frame * kSwing : p.frame * kSwing - 1.57079632675;
  if (p.frame == 0) {
    p.keptSlot = p.SpawnAttack(0, p.x + p.facing * 200 + p.width / 2 - 100, p.y + p.height / 2,
                               aim, ATTACK_TARGET_MARK);
  }
  // Frame stays in 1..120 while Z is held and returns to 0 only after firing, so each hold spawns
  // one mark.
  p.frame = p.frame >= 120 ? 1 : p.frame + 1;
  if (p.facing == 1) aim = kPi - aim;
  if (PadInput.held[PAD_X] && p.landed == 1) p.speedY = 17;

  // Holding Z only steers the mark, 100 px from the centre along the aim, and creeps 2 px without
  // turning; the shots fire on the first update with Z released.
  if (PadInput.held[PAD_Z]) {
    const int mark = p.KeptSlot(p.keptSlot, ATTACK_TARGET_MARK);
    if (mark >= 0) {
      p.attacks[mark].SetPosition(static_cast<int>(CentreX(p) + std::cos(aim) * 100),
                                  static_cast<int>(CentreY(p) + std::sin(aim) * 100));
      p.attacks[mark].SetDirection(aim);
    }
    if (PadInput.held[PAD_RIGHT]) {
      p.Move(2, 0);
    } else if (PadInput.held[PAD_LEFT]) {
      p.Move(-2, 0);
    }
    p.image = kWormSheet;
    return;
  }

  const int a = p.attack;
  const bool seal = Held(p, kItemEarthSeal);
  const int ox = p.x + 10;
  const int oy = p.y + 10;
  auto along = [&](double angle, double* px, double* py) {
    *px = ox + std::cos(angle) * 30;
    *py = oy + std::sin(angle) * 30;
  };
  constexpr double kSpread = 0.31415926535;
  // Three directions (aim, aim ± kSpread), each with one shot from the origin and one from 30 px
  // out heading aim; the seal adds four, 10 in all. Attack 10 gives power 28.
  if (p.actionSlot == kWormHoming) {
    const int power = static_cast<int>(2.8 * a);
    if (seal) {
      const double wide[4] = {aim - 0.6283185307, aim + 0.6283185307, aim - 0.94247779605,
                              aim + 0.94247779605};
      for (double b : wide) {
        double px = 0, py = 0;
        along(b, &px, &py);
        p.SpawnAttack(power, static_cast<int>(px), static_cast<int>(py), b, ATTACK_HOMING_SHOT);
      }
    }
    for (double side : {0.0, kSpread, -kSpread}) {
      double px = 0, py = 0;
      along(aim + side, &px, &py);
      p.SpawnAttack(power, ox, oy, aim + side, ATTACK_HOMING_SHOT);
      p.SpawnAttack(power, static_cast<int>(px), static_cast<int>(py), aim, ATTACK_HOMING_SHOT);
    }
  } else {
    // Giant shots are rocks of 4.6 × attack from 15 px up-left of x, y; otherwise pellets of 1.7 ×
    // attack. Attack 10 gives 46 or 17, and the seal adds copies at ± kSpread.
    const bool giant = p.actionSlot == kWormGiantShot;
    const int type = giant ? ATTACK_EARTH_ROCK_2 : ATTACK_EARTH_PELLET_2;
    const int power = static_cast<int>((giant ? 4.6 : 1.7) * a);
    const int sx = giant ? p.x - 15 : ox;
    const int sy = giant ? p.y - 15 : oy;
    p.SpawnAttack(power, sx, sy, aim, type);
    if (seal) {
      p.SpawnAttack(power, sx, sy, aim - kSpread, type);
      p.SpawnAttack(power, sx, sy, aim + kSpread, type);
    }
  }
  // Clearing the mark and frame here lets the next use spawn a fresh mark.
  p.state = p.landed == 1 ? 3 : 2;
  p.ClearKeptAttack(p.keptSlot, ATTACK_TARGET_MARK);
  p.frame = 0;
  p.image = kWormSheet;
}

void WormBurrow(Player& p) {
  if (p.frame == 0) {
    for (double d : kStoneChipAngles) p.SpawnAttack(p.attack, p.x + 20, p.y + 10, d, ATTACK_STONE_CHIP);
  }
  ++p.frame;
  // Invincible on frames 1 to 119; the sprite is blank on 20 to 119 with cell 5 around it, and the
  // special ends at 150 with step untouched.
  if (p.frame < 120) p.invincible = 1;
  p.image = p.frame < 20 || p.frame >= 120 ? kWormSheet + 5 : SLOT_BLANK;
  if (p.frame >= 150) {
    p.frame = 0;
    p.state = 0;
  }
}

// ---- wiwi -----------------------------------------------------------------

void WiwiFlash(Player& p) {
  if (p.frame == 0) SoundBank::PlayEffect(kSndIssen);
  ++p.frame;
  p.image = kWiwiSheet + 1;
  // Frames 1 to 19 each add a wind cutter and dash 30 px; a blocked Move skips to frame 20. speedY
  // stays 1 through frame 24, and 35 ends.
  if (p.frame < 20) {
    p.SpawnAttack(static_cast<int>(2.5 * p.attack), p.x + 10, p.y + 10, p.facing,
                  ATTACK_WIND_CUTTER);
    p.trail.Record(2, p.frame, 6, p.x, p.y, p.image, p.facing);
    p.speedY = 1;
    if (p.Move(p.facing == 1 ? 30 : -30, 0) != 0) p.frame = 20;   // into a wall
    return;
  }
  if (p.frame <= 24) p.speedY = 1;
  if (p.frame >= 35) {
    p.frame = 0;
    p.state = 0;
  }
}

// ---- crab -----------------------------------------------------------------

void CrabDrain(Player& p) {
  if (p.frame == 0) SoundBank::PlayEffect(kSndIssen);
  const int k = ++p.frame;
  // The 5 px step turns by kTurn each frame and is truncated to int, so frames 1 to 79 trace a
  // small loop; 80 to 99 stand, and 100 ends.
  if (k < 80) {
    constexpr double kTurn = 0.31415926535000005;
    p.speedY = 1;
    p.Move(static_cast<int>(std::cos(k * kTurn) * 5), static_cast<int>(std::sin(k * kTurn) * 5));
    // Even frames place a drain shot 180 px from the centre, on the side opposite the random angle
    // m, with m as its direction.
    if (k % 2 == 0) {
      const double m = KitRandom(300) * 0.020943951023333334;
      p.SpawnAttack(4 * p.attack, static_cast<int>(CentreX(p) - 15 - std::cos(m) * 180),
                    static_cast<int>(CentreY(p) - 15 - std::sin(m) * 180), m, ATTACK_DRAIN_SHOT);
    }
    p.image = kCrabSheet + (k / 2) % 2;
  } else {
    p.image = kCrabSheet;
  }
  if (k >= 100) {
    p.frame = 0;
    p.state = 0;
  }
}

// The two orbs circle the crab at radius 150, one turn every 40 updates.
void OrbPoint(const Player& p, int which, double* ox, double* oy) {
  const double t = p.frame * 0.15707963267500002;
  const double sign = which == 0 ? 1.0 : -1.0;
  *ox = p.x + 10 + sign * std::cos(t) * 150;
  *oy = p.y + 10 + sign * std::sin(t) * 150;
}

void CrabBubbles(Player& p) {
  if (!Stance(p, 8, false)) return;
  p.image = kCrabSheet;
  // Frame 20, reached only by paying, spawns and keeps the burst and orbs; frames 21 to 169 fly at
  // 4 px and move them, the orbs advancing with frame.
  if (p.frame == 20) {
    const int power = 2 * p.attack;
    p.burstSlot = p.SpawnAttack(power, p.x - 25, p.y - 25, p.facing, ATTACK_WATER_BURST);
    for (int k = 0; k < 2; ++k) {
      double ox = 0, oy = 0;
      OrbPoint(p, k, &ox, &oy);
      p.orbSlots[k] = p.SpawnAttack(power, static_cast<int>(ox), static_cast<int>(oy), p.facing,
                                    ATTACK_WATER_ORB);
    }
  } else if (p.frame >= 21 && p.frame <= 169) {
    p.speedY = 1;
    Fly(p, 4);
    p.PlaceKeptAttack(p.burstSlot, ATTACK_WATER_BURST, p.x - 25, p.y - 25);
    for (int k = 0; k < 2; ++k) {
      double ox = 0, oy = 0;
      OrbPoint(p, k, &ox, &oy);
      p.PlaceKeptAttack(p.orbSlots[k], ATTACK_WATER_ORB, static_cast<int>(ox),
                        static_cast<int>(oy));
    }
  } else if (p.frame >= 170) {
    EndSpecial(p);   // actionSlot stays: no second air special before landing
  }
}

// ---- mari -----------------------------------------------------------------

void MariCrest(Player& p) {
  const bool awake = MariAwake(p);
  if (!Stance(p, awake ? 100 : 50, false)) return;
  const int sheet = Sheet(p);
  // -1 for facing 1, +1 for facing 0: a 1 px step against the facing.
  const int back = 1 - 2 * p.facing;
  // On the ground, the paid frame jumps with speedY 20 and backs off until 39; in the air, it
  // skips to the hover at 40.
  if (p.frame == 20) {
    if (p.landed == 1) {
      p.speedY = 20;
    } else {
      p.frame = 40;
    }
  }
  const int f = p.frame;
  const int hoverEnd = awake ? 99 : 79;
  const int end = awake ? 110 : 90;
  if (f < 40) {
    p.Move(back, 0);
    p.image = sheet + 6;
  } else if (f < 60) {
    p.speedY = 1;
    p.image = sheet + 10;
  } else if (f == 60) {
    p.speedY = 1;
    static constexpr int kOffsets[4] = {15, 30, 45, 60};
    if (!awake) {
      const int power = 20 * p.attack;
      const int bx = p.x + p.facing * p.width;
      const int by = p.y + p.height;
      const double d = 0.785398163375 - (p.facing - 1) * 1.57079632675;
      p.SpawnAttack(power, bx, by, d, ATTACK_FIRE_SHOT);
      // Four rings, off 15 to 60, each with four diagonal points at ±off and four axis points at
      // ±2 × off, 32 embers in all; d is 0.785 for facing 1 and about 2.356 for facing 0.
      for (int off : kOffsets) {
        const int l = 2 * off;
        const int ring[8][2] = {{-off, -off}, {off, off}, {-off, off}, {off, -off},
                                {-l, 0},      {0, -l},    {l, 0},      {0, l}};
        for (const auto& o : ring) p.SpawnAttack(power, bx + o[0], by + o[1], d, ATTACK_EMBER);
      }
    } else {
      const int power = 40 * p.attack;
      // Facing 1 centres the rings at x + width + 100, facing 0 at x - 100; the freeze sound plays
      // once per ring.
      const int px = p.x + p.facing * (p.width + 200) - 100;
      const int py = p.y + p.height + 100;
      for (int off : kOffsets) {
        SoundBank::PlayEffect(kSndFreeze);
        const int l = 2 * off;
        const int ring[8][2] = {{-off, -off}, {off, off}, {-off, off}, {off, -off},
                                {-l, 0},      {0, -l},    {l, 0},      {0, l}};
        for (const auto& o : ring) {
          p.SpawnAttack(power, px + o[0], py + o[1], 1.0, ATTACK_WATER_SPIKE);
        }
      }
    }
    p.image = sheet + 11;
  } else if (f <= hoverEnd) {
    p.speedY = 1;
    p.image = sheet + 11;
  } else {
    p.Move(back, 0);
    p.image = sheet + 6;
    if (f >= end) {
      p.state = 0;
      p.frame = 0;
    }
  }
}

void MariDeathSlash(Player& p) {
  const bool awake = MariAwake(p);
  if (!Stance(p, awake ? 300 : 150, true)) return;
  const int f = p.frame;
  // From frame 20 on, the cells always come from kMariAwakeSheet: 7, 8 and 4 for ten frames each,
  // then 12.
  if (f < 10) {
    p.image = Sheet(p) + 7;
  } else if (f < 20) {
    p.image = Sheet(p) + 8;
  } else {
    p.image = kMariAwakeSheet + (f < 30 ? 7 : (f < 40 ? 8 : (f < 50 ? 4 : 12)));
  }
  if (f == 20) p.PlayCutIn(awake ? 6 : 5);
  // Unawakened, invincibility covers frames 21 to 79 except 50, the swing's frame; 80 ends.
  if (!awake) {
    if (f == 50) {
      p.SpawnAttack(150 * p.attack, p.x - 250, p.y - 250, p.facing, ATTACK_HUGE_SWING);
    } else if (f >= 21 && f <= 79) {
      p.invincible = 1;
    }
    if (f >= 80) EndSpecial(p);
    return;
  }
  // Awakened, the wave is kept 125 px up-left through frame 359 while the player walks 5 px and
  // can jump at 25; frame 360 clears it.
  if (f == 50) {
    p.keptSlot = p.SpawnAttack(40 * p.attack, p.x - 125, p.y - 125, p.facing, ATTACK_SWING_WAVE);
  } else if (f >= 51 && f <= 359) {
    p.PlaceKeptAttack(p.keptSlot, ATTACK_SWING_WAVE, p.x - 125, p.y - 125);
    p.invincible = 1;
    if (PadInput.held[PAD_LEFT]) {
      p.Move(-5, 0);
    } else if (PadInput.held[PAD_RIGHT]) {
      p.Move(5, 0);
    }
    if (PadInput.held[PAD_X] && p.landed == 1) p.speedY = 25;
  } else if (f >= 360) {
    p.ClearKeptAttack(p.keptSlot, ATTACK_SWING_WAVE);
    EndSpecial(p);
  }
}

void MariAwakening(Player& p) {
  // Costs nothing and opens no window, so frame advances here. At frame 40 superTimer becomes 1
  // when awakening and 0 when returning; the last pose before that is cell 12 or cell 0 to match.
  const bool awake = MariAwake(p);
  const int f = ++p.frame;
  const int from = awake ? kMariAwakeSheet : kMariSheet;
  const int to = awake ? kMariSheet : kMariAwakeSheet;
  if (f < 8) {
    p.image = from + 7;
  } else if (f < 16) {
    p.image = from + 8;
  } else if (f < 32) {
    p.image = to + 8;
  } else if (f < 40) {
    p.image = to + (awake ? 0 : 12);
  } else {
    SoundBank::PlayEffect(kSndMari);
    p.frame = 0;
    p.state = 0;
    p.superTimer = awake ? 0 : 1;
  }
}

// ---- erere ----------------------------------------------------------------

void ErereLaser(Player& p) {
  if (!Stance(p, 50, false)) return;
  // Frame jumps to 40, so frames 21 to 39 never run. At 90 keptSlot takes the beam, which is
  // placed at x + width for facing 1 or x - 2000 for facing 0.
  if (p.frame == 20) {
    p.keptSlot = p.SpawnAttack(0, CentreX(p), CentreY(p), 1.0, ATTACK_LIGHT_AURA);
    SoundBank::PlayEffect(kSndCast);
    p.frame = 40;
  }
  if (p.frame == 90) {
    SoundBank::PlayEffect(kSndPorima);
    p.keptSlot = p.SpawnAttack(5 * p.attack, p.x + p.facing * p.width, p.y, p.facing,
                               ATTACK_LIGHT_BEAM);
  }
  // The light seal allows 4 px walking and a speedY 17 jump from the paid frame on.
  if (p.frame >= 20 && Held(p, kItemLightSeal)) {
    if (PadInput.held[PAD_RIGHT]) {
      p.Move(4, 0);
    } else if (PadInput.held[PAD_LEFT]) {
      p.Move(-4, 0);
    }
    if (PadInput.held[PAD_X] && p.landed == 1) p.speedY = 17;
  }
  if (p.frame >= 41 && p.frame <= 89) {
    p.PlaceKeptAttack(p.keptSlot, ATTACK_LIGHT_AURA, CentreX(p), CentreY(p));
  } else if (p.frame >= 91 && p.frame <= 149) {
    p.PlaceKeptAttack(p.keptSlot, ATTACK_LIGHT_BEAM, p.x + p.facing * (p.width + 2000) - 2000,
                      p.y);
  }
  p.image = kErereSheet + 5;
  if (p.frame >= 150) {
    p.image = kErereSheet;
    EndSpecial(p);
  }
}

void ErereShiningPlanet(Player& p) {
  if (!Stance(p, 150, true)) return;
  const int f = p.frame;
  if (f == 20) {
    p.PlayCutIn(4);
    p.keptSlot = p.SpawnAttack(8 * p.attack, p.x - 50, p.y - 50, p.facing, ATTACK_LIGHT_BURST);
  } else if (f >= 21 && f <= 499) {
    // The gauge is held at 0 and invincibility set on each of frames 21 to 499. Every fifth frame
    // a shot leaves the centre at random; every tenth an orb drops from 300 px above.
    p.gauge = 0;
    p.speedY = 1;
    p.invincible = 1;
    Fly(p, 4);
    p.PlaceKeptAttack(p.keptSlot, ATTACK_LIGHT_BURST, p.x - 50, p.y - 50);
    if (f % 5 == 0) {
      const double d = KitRandom(100) * 2 * 0.031415926535;
      p.SpawnAttack(8 * p.attack, CentreX(p), CentreY(p), d, ATTACK_LIGHT_SHOT);
    }
    if (f % 10 == 0) {
      SoundBank::PlayEffect(kSndShot);
      p.SpawnAttack(8 * p.attack, p.x + KitRandom(1000) - 500, p.y - 300, 1.0, ATTACK_LIGHT_ORB);
    }
  } else if (f >= 500) {
    p.ClearKeptAttack(p.keptSlot, ATTACK_LIGHT_BURST);
    EndSpecial(p);
  }
  // The check keeps frame 500, which just ended the special, from setting a cell. The dash cells
  // cycle 1 to 8, five frames each: f 30 gives cell 7, f 45 cell 2.
  if (p.state == 6) {
    p.image = f < 30 ? kErereSheet + 6 : kErereDashSheet + 1 + (f / 5) % 8;
  }
}

}  // namespace

void Player::FormSpecial() {
  // Dispatch on the form and the special's own id; anything else (a form
  // changed under a running special) ends the state rather than hanging.
  switch (style) {
    case kWorm:
      if (actionSlot == kWormShot || actionSlot == kWormGiantShot || actionSlot == kWormHoming) {
        WormShots(*this);
        return;
      }
      if (actionSlot == kWormBurrow) {
        WormBurrow(*this);
        return;
      }
      break;
    case kWiwi:
      if (actionSlot == kWiwiFlash) {
        WiwiFlash(*this);
        return;
      }
      break;
    case kCrab:
      if (actionSlot == kCrabDrain) {
        CrabDrain(*this);
        return;
      }
      if (actionSlot == kCrabBubbles) {
        CrabBubbles(*this);
        return;
      }
      break;
    case kMari:
      if (actionSlot == kMariCrest) {
        MariCrest(*this);
        return;
      }
      if (actionSlot == kMariDeathSlash) {
        MariDeathSlash(*this);
        return;
      }
      if (actionSlot == kMariAwakening) {
        MariAwakening(*this);
        return;
      }
      break;
    case kErere:
      if (actionSlot == kErereLaser) {
        ErereLaser(*this);
        return;
      }
      if (actionSlot == kErereShiningPlanet) {
        ErereShiningPlanet(*this);
        return;
      }
      break;
    default:
      break;
  }
  // Reached only when nothing matched; step and actionSlot are left as they are.
  frame = 0;
  state = 0;
}

void Player::FormFlameWave() {
  if (PadInput.held[PAD_RIGHT]) {
    Move(2, 0);
  } else if (PadInput.held[PAD_LEFT]) {
    Move(-2, 0);
  }
  // Frame is tested before the increment, so pairs fire on frames 0, 6, 12, 18 and 24: five pairs
  // over the 30 updates, 80 px right and 90 px left.
  if (frame % 6 == 0) {
    SpawnAttack(3 * attack, x + 80, y, 1.0, ATTACK_FLAME_WAVE);
    SpawnAttack(3 * attack, x - 90, y, 0.0, ATTACK_FLAME_WAVE);
  }
  ++frame;
  if (frame < 30) {
    trail.Record(5, frame, 4, x, y, image, facing);
    speedY = 13;
  } else {
    frame = 0;
    state = 0;
  }
}

void Player::FormNochiCall() {
  // The result is unchecked, but frame 20 comes only from paying. A KitRandom(10) value below 9
  // calls the small nochi, else the big one 75 px left and 150 px up.
  Stance(*this, 7, false);
  if (frame == 20) {
    SoundBank::PlayEffect(kSndNochi);
    const int r = KitRandom(10);
    if (r < 9) {
      SpawnAttack(5 * attack, x, y, facing, ATTACK_NOCHI_CALL);
    } else {
      SpawnAttack(9 * attack, x - 75, y - 150, facing, ATTACK_BIG_NOCHI_CALL);
    }
  } else if (frame >= 70) {
    EndSpecial(*this);
  }
  image = Sheet(*this);
}
