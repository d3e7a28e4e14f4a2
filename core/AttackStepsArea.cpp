// Steps of the thrown, falling and walking attacks, the swings, beams and
// area boxes, and the marks that are only shown.
#include <cmath>

#include "core/SoundBank.h"
#include "core/AttackMedia.h"
#include "core/AttackStepRules.h"
#include "core/AttackSteps.h"

namespace {

// A 100 x 30 box moved along its facing at speed 5. Its motionFrom is 1, whereas kWindLaser uses
// 0.
constexpr PlainAttack kWideThrust{
    .spec = {0, 100, 30, 2, 18, 4, LIVE_FOREVER, 17},
    .images = FixedImage(194),
    .motion = Motion::kFacing, .speed = 5, .motionFrom = 1};
// kWideSwing and kHugeSwing differ only in box size, 300 square against 550 square.
constexpr PlainAttack kWideSwing{
    .spec = {0, 300, 300, 15, 20, 9, LIVE_FOREVER, 19, 0, SOUND_SWING},
    .images = FixedImage(165)};
constexpr PlainAttack kHugeSwing{
    .spec = {0, 550, 550, 15, 20, 9, LIVE_FOREVER, 19, 0, SOUND_SWING},
    .images = FixedImage(165)};
constexpr PlainAttack kSwingWave{
    .spec = {0, 300, 300, 5, 25, 0, LIVE_FOREVER, 0, 20, SOUND_SWING},
    .images = FixedImage(166)};
constexpr PlainAttack kLightBurst{
    .spec = {6, 150, 150, 5, 30, 0, LIVE_FOREVER, 0, 7},
    .images = NoImage()};
// The sixth slot holds LIVE_NEVER where the shots hold 0. kBomb and kFireWave hold it too, and set
// a.live = 1 themselves later.
constexpr PlainAttack kLightAura{
    .spec = {6, 100, 100, 0, 0, LIVE_NEVER, LIVE_FOREVER, 79},
    .images = FixedImage(85)};
constexpr PlainAttack kWaterOrb{
    .spec = {1, 30, 30, 5, 20, 0, LIVE_FOREVER, 139},
    .images = Cycle3(103, 104, 105, 5)};
constexpr PlainAttack kGust{
    .spec = {2, 100, 50, 5, 15, 0, LIVE_FOREVER, 90, 0, SOUND_WIND},
    .images = Alternate(200, 201, 4)};
constexpr PlainAttack kWindCutter{
    .spec = {2, 30, 30, 10, 15, 10, 39, 50},
    .images = Alternate(192, 193, 4)};
constexpr PlainAttack kQuake{
    .spec = {-2, 200, 200, 5, 120, 0, LIVE_FOREVER, 119},
    .images = Alternate(215, 216, 15)};
constexpr PlainAttack kTargetMark{
    .spec = {0, 30, 30, 0, 0, LIVE_NEVER, LIVE_FOREVER, 0, 20, SOUND_TARGET},
    .images = Alternate(370, 371, 5)};
constexpr PlainAttack kDeathSpark{
    .spec = {0, 0, 0, 0, 0, LIVE_NEVER, LIVE_FOREVER, 29},
    .images = NoImage(),
    .motion = Motion::kAngle, .speed = 3};

constexpr AttackSpec kShuriken{0, 30, 30, 5, 20, 0, LIVE_FOREVER, 239, 0, SOUND_SHOT};
constexpr AttackSpec kShurikenLong{0, 30, 30, 5, 30, 0, LIVE_FOREVER, 179, 0, SOUND_SHOT};
// Both bombs carry LIVE_NEVER. StepBombKind sets live only when hurts is true, so kHealBomb, with
// element 1, is never made live there.
constexpr AttackSpec kBomb{-1, 50, 50, 10, 25, LIVE_NEVER, LIVE_FOREVER, 499, 0, SOUND_BALL};
constexpr AttackSpec kHealBomb{1, 50, 50, 10, 25, LIVE_NEVER, LIVE_FOREVER, 499, 0, SOUND_BALL};
constexpr AttackSpec kClayDoll{-2, 50, 50, 10, 30, 0, LIVE_FOREVER, 249, 0, SOUND_VOICE + 7};
// last is 0 and the sixth slot is LIVE_NEVER. StepFireWave decides itself when to clear, and once
// it has landed it sets live to 1 and element to -1 on every step.
constexpr AttackSpec kFireWave{-1, 60, 120, 10, 20, LIVE_NEVER, LIVE_FOREVER, 0, 0, SOUND_BALL};
constexpr AttackSpec kFlameWave{-1, 60, 120, 5, 20, 0, LIVE_FOREVER, 59, 0, SOUND_FWAVE};
constexpr AttackSpec kDarkWave{-6, 60, 120, 5, 20, 0, LIVE_FOREVER, 59, 0, SOUND_FWAVE};
constexpr AttackSpec kNochiCall{0, 50, 50, 3, 30, 0, LIVE_FOREVER, 359};
constexpr AttackSpec kBigNochiCall{0, 200, 200, 3, 30, 0, LIVE_FOREVER, 359};
// The width starts at 0 and StepSwing widens it each step; the thrust variant replaces it with a
// 50 x 50 box.
constexpr AttackSpec kSwing{0, 0, 100, 5, 30, 0, LIVE_FOREVER, 28, 0, SOUND_SWING};
// The box is 2000 wide; StepLightBeam shifts it 2000 to the left when facing 0.
constexpr AttackSpec kLightBeam{6, 2000, 50, 5, 10, 0, LIVE_FOREVER, 59};
constexpr AttackSpec kLightOrb{6, 50, 100, 5, 30, 0, LIVE_FOREVER, 149};
constexpr AttackSpec kWaterSpike{1, 50, 50, 25, 30, 0, LIVE_FOREVER, 99};
constexpr AttackSpec kRisingNumber{0, 0, 0, 0, 0, LIVE_NEVER, LIVE_FOREVER, 50, 0, SOUND_RECOVER};
constexpr AttackSpec kLevelUpMark{0, 0, 0, 0, 0, LIVE_NEVER, LIVE_FOREVER, 50};

// Thrown, lands, ticks on the ground and bursts into a 200 x 200 box.
// `first` is the first of its three flight images, `burst` of its five
// burst images; only the fire bomb's burst is live.
void StepBombKind(AttackObject& a, const AttackSpec& s, int first, int burst, bool hurts) {
  // Frames fall into bands: 0..238 is flight, 239..299 is a bomb that never landed, 300..478 is
  // the fuse, and 479..499 is the burst. Landing jumps straight from flight to 300.
  const int f = a.frame;
  if (f == 0) {
    StartAttack(a, s);
    // trigger stays 0 until the single burst step, 479, sets it to 1; the next step sets it back
    // to 0.
    a.trigger = 0;
  }
  PlayFrameSound(s, f);
  if (f < 239) {
    const int g = f + 1;
    // The flight image cycles every 12 steps: g%12 of 0..2 shows first, 6..8 shows first+2, and
    // the rest show first+1.
    a.image = g % 12 < 3 ? first : (g % 12 >= 6 && g % 12 <= 8 ? first + 2 : first + 1);
    // The horizontal and vertical moves are made separately, so only a nonzero result from the
    // vertical Move counts as landing. g/6 adds one pixel of fall every six steps, for example 6
    // extra pixels at g = 36.
    a.Move(3 * static_cast<int>(std::cos(a.direction)), 0, 1);
    if (a.Move(0, 3 * static_cast<int>(std::sin(a.direction)) + g / 6, 1) != 0) {
      a.image = SLOT_BLANK;  // landed: the fuse starts
      a.frame = 300;
      return;
    }
    a.frame = f + 1;
    return;
  }
  if (f < 300) {
    a.Clear();  // never landed
    return;
  }
  if (f <= 478) {
    // During the fuse the bomb is pushed down 5 pixels each step and the result is ignored. The
    // 60-step image cycle shows first for g 0..14 and first+2 for g 30..44, and the tick sound
    // plays at g == 1.
    a.Move(0, 5, 1);
    const int g = (f + 1) % 60;
    a.image = g <= 14 ? first : (g >= 30 && g <= 44 ? first + 2 : first + 1);
    if (g == 1) SoundBank::PlayEffect(SOUND_BOMTIME);
    a.frame = f + 1;
    return;
  }
  if (f == 479) {
    SoundBank::PlayEffect(SOUND_BOM2);
    a.trigger = 1;
    // Moving 75 pixels before growing to 200 keeps a 50-wide box centred: the old centre is x+25,
    // and the new one is x-75+100 = x+25.
    a.x -= 75;
    a.y -= 75;
    if (hurts) {
      a.live = 1;
      a.element = -1;
    }
  }
  a.width = 200;
  a.height = 200;
  // The burst shows five images for four steps each: f = 479 shows burst, f = 498 shows burst + 4,
  // and f = 499 clears the object.
  a.image = burst + (f + 1 - 480) / 4;
  if (f >= 480 && f <= 498) a.trigger = 0;
  if (f >= 499) {
    a.Clear();
    return;
  }
  a.frame = f + 1;
}

// Falls straight down through the centre probe; gone on touching a tile.
void StepFallingWave(AttackObject& a, const AttackSpec& s, int image) {
  const int f = a.frame;
  if (f == 0) StartAttack(a, s);
  PlayFrameSound(s, f);
  // The image alternates every three steps. The Move uses mode 2, where the other falls in this
  // file use 1, and any nonzero result ends the wave.
  a.image = image + ((f + 1) / 3) % 2;
  if (a.Move(0, 9, 2) != 0) {
    a.Clear();
    return;
  }
  FinishStep(a, f, s);
}

// A summoned nochi: falls, walks four pixels a step and turns at walls and
// at the room's sides.
void StepWalker(AttackObject& a, const AttackSpec& s, int image) {
  const int f = a.frame;
  // This test runs before StartAttack, so the walker lives for frames 0..last-1, which is 359
  // steps for kNochiCall.
  if (f >= s.last) {
    a.Clear();
    return;
  }
  if (f == 0) StartAttack(a, s);
  a.image = (f + 1) % 20 > 9 ? image + 1 : image;
  a.Move(0, 8, 1);
  // direction is 0 or 1 here: 8*1-4 walks 4 pixels right, 8*0-4 walks 4 pixels left, and 1 -
  // direction switches between the two.
  const int blocked = a.Move(static_cast<int>(8 * a.direction - 4), 0, 1);
  if (blocked != 0 || a.x < 0 || a.x + a.width > RoomPixelWidth()) {
    a.direction = 1 - a.direction;
  }
  a.frame = f + 1;
}

// Rising number or mark: one pixel up a step for 15 steps.
void StepRising(AttackObject& a, const AttackSpec& s) {
  const int f = a.frame;
  if (f == 0) StartAttack(a, s);
  PlayFrameSound(s, f);
  // It rises only on frames 0..14, 15 pixels in all, and after that stays where it is.
  if (f < 15) a.y -= 1;
  FinishStep(a, f, s);
}

}  // namespace

void StepWideThrust(AttackObject& a) { StepPlain(a, kWideThrust); }
void StepWideSwing(AttackObject& a) { StepPlain(a, kWideSwing); }
void StepHugeSwing(AttackObject& a) { StepPlain(a, kHugeSwing); }
void StepSwingWave(AttackObject& a) { StepPlain(a, kSwingWave); }
void StepLightAura(AttackObject& a) { StepPlain(a, kLightAura); }
void StepWaterOrb(AttackObject& a) { StepPlain(a, kWaterOrb); }
void StepGust(AttackObject& a) { StepPlain(a, kGust); }
void StepWindCutter(AttackObject& a) { StepPlain(a, kWindCutter); }
void StepQuake(AttackObject& a) { StepPlain(a, kQuake); }
void StepTargetMark(AttackObject& a) { StepPlain(a, kTargetMark); }
void StepDeathSpark(AttackObject& a) { StepPlain(a, kDeathSpark); }

void StepLightBurst(AttackObject& a) {
  // kLightBurst has NoImage, so the image is picked here from the frame: 160 when f%6 is 0..2 and
  // 161 when it is 3..5.
  a.image = (a.frame % 6) / 3 == 0 ? 160 : 161;
  StepPlain(a, kLightBurst);
}

void StepShuriken(AttackObject& a) {
  const int f = a.frame;
  if (f == 0) StartAttack(a, kShuriken);
  PlayFrameSound(kShuriken, f);
  // The shuriken flies six pixels along its angle for up to 239 steps. A hit jumps it to frame
  // 300, and it stays in place through frame 598 before 599 clears it, about 300 steps stuck.
  // Reaching 239 without a hit clears it at once.
  if (f < 239) {
    a.image = 112 + ((f + 1) / 2) % 3;
    const int dx = static_cast<int>(6 * std::cos(a.direction));
    const int dy = static_cast<int>(6 * std::sin(a.direction));
    if (a.Move(dx, dy, 1) != 0) {
      SoundBank::PlayEffect(SOUND_SYURI);
      a.frame = 300;  // stuck: stays where it is, still live
      return;
    }
    a.frame = f + 1;
    return;
  }
  if (f < 300 || f >= 599) {
    a.Clear();
    return;
  }
  a.frame = f + 1;
}

void StepShurikenLong(AttackObject& a) {
  const int f = a.frame;
  if (f == 0) StartAttack(a, kShurikenLong);
  PlayFrameSound(kShurikenLong, f);
  a.image = ImageFor(Cycle3(152, 153, 154, 3), f);
  // x changes with no collision check; only the vertical Move is checked, with mode 0. A hit
  // reflects the angle to 2π - d, so π/4 becomes 7π/4, which flips the sign of the sine part.
  a.x += 10 * std::cos(a.direction);
  if (a.Move(0, static_cast<int>(10 * std::sin(a.direction)), 0) != 0) {
    a.direction = 6.283185307 - a.direction;
    SoundBank::PlayEffect(SOUND_SYURI);
  }
  FinishStep(a, f, kShurikenLong);
}

void StepBomb(AttackObject& a) { StepBombKind(a, kBomb, 149, 125, true); }
void StepHealBomb(AttackObject& a) { StepBombKind(a, kHealBomb, 227, 230, false); }

void StepClayDoll(AttackObject& a) { StepThrownLump(a, kClayDoll, 4, -6, 187, 188, 189); }

void StepFireWave(AttackObject& a) {
  const int f = a.frame;
  if (f == 0) StartAttack(a, kFireWave);
  PlayFrameSound(kFireWave, f);
  if (f < 239) {
    // It falls 6 pixels a step for up to 239 steps. Landing moves it to frame 300, and reaching
    // 239 first clears it.
    a.image = 99;
    if (a.Move(0, 6, 1) != 0) {
      a.image = SLOT_BLANK;  // landed: erupts from the next step
      a.frame = 300;
      return;
    }
    a.frame = f + 1;
    return;
  }
  if (f < 300) {
    a.Clear();
    return;
  }
  const int g = f + 1;
  a.element = -1;
  a.live = 1;
  // The image cycles every 15 steps, showing 100, 101 and 102 for five steps each, and the sound
  // repeats every 20 steps.
  a.image = g % 15 <= 4 ? 100 : (g % 15 <= 9 ? 101 : 102);
  if (g % 20 == 1) SoundBank::PlayEffect(SOUND_FWAVE);
  // The wave continues only while g < 600, solid ground lies under its bottom centre, and the
  // sideways Move is not blocked. That move is 2*int(5*direction)-5, which is -5 for direction 0
  // and +5 for 1. Because of the && order, no move is tried once either earlier test fails.
  if (g < 600 && IsSolidTile(TileUnder(a.x + a.width / 2, a.y + a.height)) &&
      a.Move(2 * static_cast<int>(5 * a.direction) - 5, 0, 1) == 0) {
    a.frame = g;
    return;
  }
  a.Clear();
}

void StepFlameWave(AttackObject& a) { StepFallingWave(a, kFlameWave, 190); }
void StepDarkWave(AttackObject& a) { StepFallingWave(a, kDarkWave, 204); }

void StepNochiCall(AttackObject& a) { StepWalker(a, kNochiCall, 355); }
void StepBigNochiCall(AttackObject& a) { StepWalker(a, kBigNochiCall, 360); }

void StepSwing(AttackObject& a) {
  const int raw = a.frame;
  int f = raw;
  // A spawn direction of 0.5 or 1.5 selects the thrust. The direction drops to 0 or 1, the box
  // becomes 50 x 50 and moves 50 left when facing 0, and the local f of 500 routes it to the
  // thrust branch.
  if (f == 0) {
    StartAttack(a, kSwing);
    if (a.direction == 0.5 || a.direction == 1.5) {
      a.direction -= 0.5;  // the thrust: facing 0 or 1 from here on
      a.width = 50;
      a.height = 50;
      if (a.direction == 0) a.x -= 50;
      f = 500;
    }
  }
  // This passes raw, the stored frame, so a thrust still hands frame 0 to PlayFrameSound even
  // though f was changed to 500.
  PlayFrameSound(kSwing, raw);
  a.image = 108;
  if (f >= 500) {
    // step is 8 for direction 0 and -8 for direction 1. Frames 500..515 move along the facing and
    // 10 pixels up each step, 516..529 move back and down, and frame 530 clears the object.
    const double step = 8 - 16 * a.direction;
    if (f <= 515) {
      a.x -= step;
      a.y -= 10;
    } else {
      a.x += step;
      a.y += 10;
    }
    if (f >= 530) {
      a.Clear();
      return;
    }
    a.frame = f + 1;
    return;
  }
  // The width grows 14 pixels a step to 210 at f = 15, then shrinks back to 0 at f = 30. When
  // facing 0, x moves by the same 14 so the right edge stays fixed; for example, f = 16 gives
  // width 196 and x += 14.
  a.width = f <= 15 ? 14 * f : 420 - 14 * f;
  if (a.direction == 0) a.x += f <= 15 ? -14 : 14;  // grows toward the left
  FinishStep(a, f, kSwing);
}

void StepLightBeam(AttackObject& a) {
  const int f = a.frame;
  if (f == 0) {
    StartAttack(a, kLightBeam);
    // With a 2000-wide box, facing 0 moves the box entirely to the left of where it spawned.
    if (a.direction == 0) a.x -= 2000;
  }
  // The image is 159 for frames 0..4 and 158 for 5..9, then 157 and 158 take turns every three
  // frames.
  if (f <= 4) {
    a.image = 159;
  } else if (f <= 9) {
    a.image = 158;
  } else {
    a.image = (f / 3) % 2 == 1 ? 158 : 157;
  }
  FinishStep(a, f, kLightBeam);
}

void StepLightOrb(AttackObject& a) {
  const int f = a.frame;
  if (f == 0) StartAttack(a, kLightOrb);
  a.image = ImageFor(Alternate(163, 164, 3), f);
  // It hangs still until frame 20, then falls faster each step: f = 21 moves 11 pixels and f = 50
  // moves 17.
  if (f > 20) a.y += f / 5 + 7;
  FinishStep(a, f, kLightOrb);
}

void StepWaterSpike(AttackObject& a) {
  int f = a.frame;
  if (f == 0) {
    StartAttack(a, kWaterSpike);
    // Only the local f changes: with direction 1, the image rule and FinishStep both receive frame
    // 50 on the first step.
    if (a.direction == 1) f = 50;  // the short variant
  }
  a.image = ImageFor(Alternate(175, 176, 5), f);
  FinishStep(a, f, kWaterSpike);
}

void StepRisingNumber(AttackObject& a) { StepRising(a, kRisingNumber); }

void StepLevelUpMark(AttackObject& a) {
  // The image is set on every step because kLevelUpMark is a bare AttackSpec with no image rule.
  a.image = SLOT_LEVEL_UP;
  StepRising(a, kLevelUpMark);
}
