// Steps of the attacks of the hero's fighting styles (some enemies use them
// too).
#include <cmath>

#include "core/SoundBank.h"
#include "core/AttackMedia.h"
#include "core/AttackStepRules.h"
#include "core/AttackSteps.h"
#include "kit/kit.h"

namespace {

// Columns of AttackSpec: element, width, height, stun, invincibility, live
// from, live to, last frame, cycle, sound, sound every.
constexpr PlainAttack kSlash{
    .spec = {0, 40, 70, 0, 18, 4, LIVE_FOREVER, 17},
    .images = Sequence3(40, 41, 42, 6),
    .motion = Motion::kFacing, .speed = 4, .motionFrom = 1};
constexpr PlainAttack kSlashUp{
    .spec = {0, 40, 70, 0, 18, 4, LIVE_FOREVER, 17},
    .images = Sequence3(64, 65, 66, 6),
    .motion = Motion::kFacing, .speed = 4, .motionFrom = 1, .dy = -5, .dyFrom = 1};
constexpr PlainAttack kSlashDown{
    .spec = {0, 40, 70, 0, 18, 4, LIVE_FOREVER, 17},
    .images = Sequence3(67, 68, 69, 6),
    .motion = Motion::kFacing, .speed = 4, .motionFrom = 1, .dy = 5, .dyFrom = 1};
constexpr PlainAttack kLongSlash{
    .spec = {0, 40, 70, 0, 18, 4, LIVE_FOREVER, 17},
    .images = Sequence3(40, 41, 42, 6),
    .motion = Motion::kFacing, .speed = 8, .motionFrom = 1};
constexpr PlainAttack kFireSlash{
    .spec = {-1, 140, 80, 2, 10, 4, LIVE_FOREVER, 39, 0, SOUND_VOICE + 4},
    .images = Cycle3(45, 46, 47, 3),
    .motion = Motion::kFacing, .speed = 3, .motionFrom = 1,
    .offset = true, .rightX = 40, .rightY = -15, .leftX = -130, .leftY = -15};
constexpr PlainAttack kFireBreath{
    .spec = {-1, 178, 123, 5, 10, 4, LIVE_FOREVER, 149, 0, SOUND_VOICE + 6},
    .images = Alternate(52, 53, 4),
    .offset = true, .rightX = 40, .rightY = -65, .leftX = -170, .leftY = -60};
// Each image pairs with the frame limit at the same position (94 with 4, 95 with 9, 96 with 29,
// then back down); the last limit, 39, equals the spec's last frame.
constexpr PlainAttack kFlamePillar{
    .spec = {-1, 100, 200, 10, 50, 1, LIVE_FOREVER, 39, 0, SOUND_LEAVA},
    .images = {ImageKind::kRanges, 1, 5, {94, 95, 96, 95, 94}, {4, 9, 29, 34, 39}}};
constexpr PlainAttack kRootSpike{
    .spec = {-2, 50, 200, 5, 15, 4, 43, 52, 0, SOUND_NEKKO},
    .images = {ImageKind::kRanges, 1, 7, {115, 116, 117, 118, 117, 116, 115},
               {3, 7, 11, 35, 43, 47, 51}}};
constexpr PlainAttack kWaterSlash{
    .spec = {1, 40, 50, 0, 18, 4, LIVE_FOREVER, 17},
    .images = Sequence3(78, 79, 80, 6),
    .motion = Motion::kFacing, .speed = 4, .motionFrom = 1};
constexpr PlainAttack kWaterBurst{
    .spec = {1, 100, 100, 20, 30, 0, LIVE_FOREVER, 139, 0, SOUND_VOICE + 9, 30},
    .images = Cycle3(81, 82, 83, 5)};
// Live from LIVE_NEVER with zero stun and invincibility, so it is only shown and never hits;
// kWaterRing is the same over 30 frames instead of 80.
constexpr PlainAttack kWaterAura{
    .spec = {1, 100, 100, 0, 0, LIVE_NEVER, LIVE_FOREVER, 79},
    .images = FixedImage(84)};
constexpr PlainAttack kWaterRise{
    .spec = {1, 100, 100, 0, 0, LIVE_NEVER, LIVE_FOREVER, 49},
    .images = Alternate(86, 87, 5),
    .dy = 2, .dyFrom = 0};
// Harmless and still until frame 41. It then becomes live and flies along its angle at speed 10
// until frame 69.
constexpr PlainAttack kIcicle{
    .spec = {1, 100, 100, 20, 30, 41, LIVE_FOREVER, 69},
    .images = FixedImage(93),
    .motion = Motion::kAngle, .speed = 10, .motionFrom = 41};
constexpr PlainAttack kWaterRing{
    .spec = {1, 100, 100, 0, 0, LIVE_NEVER, LIVE_FOREVER, 29},
    .images = FixedImage(84)};
constexpr PlainAttack kWindThrust{
    .spec = {2, 60, 30, 2, 16, 1, LIVE_FOREVER, 15, 0, SOUND_VOICE + 5},
    .images = Sequence4(54, 55, 56, 57, 4),
    .motion = Motion::kFacing, .speed = 10, .motionFrom = 1,
    .offset = true, .rightX = 60, .rightY = 10, .leftX = -40, .leftY = 10};
constexpr PlainAttack kWindSlash{
    .spec = {2, 60, 30, 2, 16, 1, LIVE_FOREVER, 15, 0, SOUND_VOICE + 5},
    .images = Sequence4(54, 55, 56, 57, 4),
    .motion = Motion::kFacing, .speed = 15, .motionFrom = 1,
    .offset = true, .rightX = 60, .rightY = 10, .leftX = -40, .leftY = 10};
constexpr PlainAttack kAirBlast{
    .spec = {2, 200, 150, 5, 15, 0, LIVE_FOREVER, 25, 0, SOUND_AIRR},
    .images = Alternate(119, 120, 1)};
constexpr PlainAttack kSpeedStar{
    .spec = {2, 200, 200, 5, 30, 0, LIVE_FOREVER, 360, 0, SOUND_AIRR},
    .images = Alternate(130, 131, 1)};

constexpr AttackSpec kSunFlame{-1, 100, 100, 50, 50, 0, LIVE_FOREVER, 49, 0, SOUND_BOM};
constexpr AttackSpec kClod{-2, 50, 50, 8, 22, 0, LIVE_FOREVER, 249, 0, SOUND_VOICE + 7};
// Last frame 0 and LIVE_NEVER: StepRollingWave never calls FinishStep. It ends the wave with Clear
// and sets live itself for the small wave's crawl.
constexpr AttackSpec kEarthWave{-2, 30, 30, 10, 20, LIVE_NEVER, LIVE_FOREVER, 0, 0, SOUND_BALL};
constexpr AttackSpec kStoneChip{-2, 30, 30, 0, 5, 0, LIVE_FOREVER, 179};
constexpr AttackSpec kStoneShard{-2, 30, 30, 0, 15, 0, LIVE_FOREVER, 179};
constexpr AttackSpec kWaterBall{1, 100, 100, 3, 30, 0, LIVE_FOREVER, 64};
constexpr AttackSpec kWhirlwind{2, 40, 40, 5, 40, 0, LIVE_FOREVER, 120, 0, SOUND_TUMUJI};
constexpr CircleFlight kWhirlwindFlight{-1.57079632675, -1.57079632675, -0.157079632675, 25,
                                        120};
constexpr AttackSpec kDiaRain{10, 2000, 2000, 0, 0, LIVE_NEVER, LIVE_FOREVER, 449};
constexpr AttackSpec kDiaBlast{10, 2000, 2000, 2000, 10, LIVE_NEVER, LIVE_FOREVER, 259};

// A ball that rolls along the floor and erupts where it comes to rest.
void StepRollingWave(AttackObject& a, bool great) {
  // Three phases keyed on the frame counter: frames 0 to 238 roll and fall, a landing jumps the
  // counter to 300, and from 300 on the box erupts (great) or crawls along the floor (small). A
  // ball still rolling at frame 239 is cleared.
  const int f = a.frame;
  if (f == 0) StartAttack(a, kEarthWave);
  PlayFrameSound(kEarthWave, f);
  if (f < 239) {
    a.image = (f + 1) % 6 > 2 ? 77 : 76;
    // Horizontal step of 3 px: +3 for direction 1, -3 for direction 0. Any nonzero Move result
    // ends the ball.
    if (a.Move(static_cast<int>(6 * a.direction - 3), 0, 1) != 0) {
      a.Clear();  // broke against a wall
      return;
    }
    // Falls faster as it rolls: (f + 1) / 6 is 0 for frames 0 to 4, 1 from frame 5 and 6 by frame
    // 35. A blocked fall means it has landed.
    if (a.Move(0, (f + 1) / 6, 1) != 0) {
      a.image = SLOT_BLANK;
      // Jumps straight to the eruption phase. Starting from kEarthWave's 30 px box, the size
      // changes below keep the bottom edge (-90 + 120 and -270 + 300 both give 30). The great wave
      // also stays centred across (-85 + 100 = 15).
      a.frame = 300;
      if (great) {
        a.x -= 85;
        a.y -= 270;
        a.width = 200;
        a.height = 300;
      } else {
        a.y -= 90;
        a.width = 60;
        a.height = 120;
      }
      return;
    }
    a.frame = f + 1;
    return;
  }
  if (f < 300) {
    a.Clear();  // rolled to the end without finding ground
    return;
  }
  if (great) {
    static const int kStageEnds[7] = {319, 339, 359, 379, 399, 419, 439};
    int image = 142;
    for (int i = 0; i < 7; ++i) {
      if (f < kStageEnds[i]) {
        image = 135 + i;
        break;
      }
    }
    a.image = image;
    // Trigger 1 with SOUND_EWAVE at frames 300, 320, ..., 440 (eight times), then trigger 2 at
    // 450, 460, ..., 890; the eruption is cleared at frame 899.
    if ((f + 1) % 20 == 1 && f <= 440) {
      a.trigger = 1;
      SoundBank::PlayEffect(SOUND_EWAVE);
    }
    if ((f + 1) % 10 == 1 && f >= 450) {
      a.trigger = 2;
      SoundBank::PlayEffect(SOUND_SYURI);
    }
    if (f >= 899) {
      a.Clear();
      return;
    }
    a.frame = f + 1;
    return;
  }
  const int b = f + 1;
  a.element = -2;
  a.live = 1;
  a.image = b % 15 <= 4 ? 73 : (b % 15 > 9 ? 75 : 74);
  if (b % 20 == 1) {
    a.trigger = 1;
    SoundBank::PlayEffect(SOUND_EWAVE);
  }
  // The 5 px step (+5 for direction 1, -5 for 0) is tried only while b is below 600 and the tile
  // under the bottom centre is solid. Starting from frame 300, the last advance is to 599, and b =
  // 600 clears it.
  if (b < 600 && IsSolidTile(TileUnder(a.x + a.width / 2, a.y + a.height)) &&
      a.Move(static_cast<int>(10 * a.direction - 5), 0, 1) == 0) {
    a.frame = b;
    return;
  }
  a.Clear();  // a gap, water, a wall or the end of its run
}

// A fragment thrown under gravity; it breaks on the first tile it meets.
void StepChip(AttackObject& a, const AttackSpec& s, int image, bool flashing) {
  const int f = a.frame;
  if (f == 0) StartAttack(a, s);
  a.image = image;
  // Moves 8 px along the angle in radians, plus a dy term growing one pixel every three frames: f
  // / 3 is 10 at frame 30, and the term is 14 from frame 40 on.
  const int dx = static_cast<int>(8 * std::cos(a.direction));
  const int dy = static_cast<int>(8 * std::sin(a.direction)) + (f < 40 ? f / 3 : 14);
  if (a.Move(dx, dy, 2) != 0) {
    a.Clear();
    return;
  }
  // Flashing chips are live only for f % 20 from 0 to 4. The others leave live as it is.
  if (flashing) a.live = f % 20 < 5 ? 1 : 0;
  FinishStep(a, f, s);
}

}  // namespace

// Each wrapper runs the shared StepPlain on one table above, so an attack's timing, box and motion
// are changed in its table.
void StepSlash(AttackObject& a) { StepPlain(a, kSlash); }
void StepSlashUp(AttackObject& a) { StepPlain(a, kSlashUp); }
void StepSlashDown(AttackObject& a) { StepPlain(a, kSlashDown); }
void StepLongSlash(AttackObject& a) { StepPlain(a, kLongSlash); }
void StepFireSlash(AttackObject& a) { StepPlain(a, kFireSlash); }
void StepFireBreath(AttackObject& a) { StepPlain(a, kFireBreath); }
void StepFlamePillar(AttackObject& a) { StepPlain(a, kFlamePillar); }
void StepRootSpike(AttackObject& a) { StepPlain(a, kRootSpike); }
void StepWaterSlash(AttackObject& a) { StepPlain(a, kWaterSlash); }
void StepWaterBurst(AttackObject& a) { StepPlain(a, kWaterBurst); }
void StepWaterAura(AttackObject& a) { StepPlain(a, kWaterAura); }
void StepWaterRise(AttackObject& a) { StepPlain(a, kWaterRise); }
void StepIcicle(AttackObject& a) { StepPlain(a, kIcicle); }
void StepWaterRing(AttackObject& a) { StepPlain(a, kWaterRing); }
void StepWindThrust(AttackObject& a) { StepPlain(a, kWindThrust); }
void StepWindSlash(AttackObject& a) { StepPlain(a, kWindSlash); }
void StepAirBlast(AttackObject& a) { StepPlain(a, kAirBlast); }
void StepSpeedStar(AttackObject& a) { StepPlain(a, kSpeedStar); }

void StepSunFlame(AttackObject& a) {
  const int f = a.frame;
  if (f == 0) StartAttack(a, kSunFlame);
  PlayFrameSound(kSunFlame, f);
  // For frames 0 to 28 the flame shifts its own box 5 px a frame (+5 for direction 1, -5 for 0)
  // and 4 px in y, without Move, so tiles do not stop it. It shows image 48 or 49 in pairs of
  // frames.
  if (f < 29) {
    a.image = 48 + ((f + 1) / 2) % 2;
    a.x += (2 * a.direction - 1) * 5;
    a.y += 4;
  } else {
    // At frame 29 the 100x100 box grows to 300x300 about the same centre: x - 100 + 150 = x + 50.
    if (f == 29) {
      SoundBank::PlayEffect(SOUND_BOM2);
      a.x -= 100;
      a.y -= 100;
      a.width = 300;
      a.height = 300;
    }
    // Frame 29 gives image 125, and the last frame, 49, gives 125 + 20 / 4 = 130.
    a.image = 125 + (f + 1 - 30) / 4;
  }
  FinishStep(a, f, kSunFlame);
}

void StepClod(AttackObject& a) { StepThrownLump(a, kClod, 12, -2, 70, 71, 72); }

void StepEarthWave(AttackObject& a) { StepRollingWave(a, false); }
void StepGreatEarthWave(AttackObject& a) { StepRollingWave(a, true); }

void StepStoneChip(AttackObject& a) { StepChip(a, kStoneChip, 122, true); }
void StepStoneShard(AttackObject& a) { StepChip(a, kStoneShard, 143, false); }

void StepWaterBall(AttackObject& a) {
  const int f = a.frame;
  if (f == 0) StartAttack(a, kWaterBall);
  a.image = ImageFor(Alternate(144, 145, 3), f);
  // Speed f / 4 rises to 5 at frames 20 and 21, then is 13 from frame 22 on.
  MoveAngle(a, f <= 21 ? f / 4 : 13);
  FinishStep(a, f, kWaterBall);
}

void StepWhirlwind(AttackObject& a) {
  StepCircle(a, kWhirlwind, Alternate(106, 107, 4), kWhirlwindFlight);
}

void StepDiaRain(AttackObject& a) {
  const int f = a.frame;
  if (f == 0) {
    // The box sits 1000 px up and left of its spawn point until frame 119, then is put back.
    StartAttack(a, kDiaRain);
    a.x -= 1000;
    a.y -= 1000;
  }
  a.image = 224;
  if (f == 119) {
    SoundBank::PlayEffect(SOUND_SOAD);
    a.x += 1000;
    a.y += 1000;
  }
  // It then moves 10 px a frame in y for 30 frames (119 to 148), 300 px in all, and stays until
  // the last frame, 449.
  if (f >= 119 && f <= 148) a.y += 10;
  FinishStep(a, f, kDiaRain);
}

void StepDiaBlast(AttackObject& a) {
  const int f = a.frame;
  if (f == 0) {
    a.trigger = a.power;  // kept for the last ten steps
    // Power is zeroed, so the pulses before frame 249 carry no base power; trigger gives the saved
    // value back in frames 249 to 258.
    a.power = 0;
    StartAttack(a, kDiaBlast);
    a.x -= 1000;
    a.y -= 1000;
    a.direction = KitRandom(999999);
  }
  a.image = ImageFor(Alternate(225, 226, 5), f);
  if (f <= 198) {
    // A one-frame live pulse at f = 19, 39, ..., 179 (nine, since this block stops at 198), each
    // with a sound and a new random direction. Every other frame up to 198 is not live.
    if ((f + 1) % 20 == 0) {
      SoundBank::PlayEffect(SOUND_BOM2);
      a.direction = KitRandom(999999);
      a.live = 1;
    } else {
      a.live = 0;
    }
  }
  // At frame 199 the box collapses to 0x0, then grows 40 px a side for 49 frames (200 to 248) to
  // 1960x1960. It grows from its corner 1000 px up and left of the spawn point, so it comes to
  // span the spawn point.
  if (f == 199) {
    SoundBank::PlayEffect(SOUND_FINALBOM);
    a.width = 0;
    a.height = 0;
  }
  if (f >= 200 && f <= 248) {
    a.width += 40;
    a.height += 40;
  }
  if (f >= 249 && f <= 258) {
    a.live = 1;
    a.stunGiven = 60;
    a.power = a.trigger;
  }
  FinishStep(a, f, kDiaBlast);
}
