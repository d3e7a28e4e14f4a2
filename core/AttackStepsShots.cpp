// Steps of the shots and projectiles: bullets, balls, needles, bolts and
// circling orbs, nearly all fired at an angle and live throughout.
#include <cmath>

#include "core/AttackMedia.h"
#include "core/AttackStepRules.h"
#include "core/AttackSteps.h"

namespace {

// A shot flying straight along its angle, live from its first step.
constexpr PlainAttack Shot(int element, double w, double h, int stun, int inv, int last,
                           double speed, ImageRule images, int sound = NO_SOUND) {
  // Fills the spec in the same slot order as the AttackSpec literals below: element, width,
  // height, stun, inv, 0, LIVE_FOREVER, last, 0 and sound. The motion is kAngle at the given speed
  // for every Shot.
  return {.spec = {element, w, h, stun, inv, 0, LIVE_FOREVER, last, 0, sound},
          .images = images,
          .motion = Motion::kAngle,
          .speed = speed};
}

constexpr PlainAttack kEarthPellet = Shot(-2, 30, 30, 5, 30, 419, 3, Alternate(43, 44, 3));
constexpr PlainAttack kEarthPelletSlow = Shot(-2, 30, 30, 5, 30, 399, 3, Alternate(58, 59, 3));
constexpr PlainAttack kEarthPelletFast = Shot(-2, 30, 30, 5, 30, 419, 4, Alternate(60, 61, 3));
// The same as kEarthPellet except that last is 149 instead of 419. kEarthRock2 and kLightPellet
// are likewise faster, shorter-lived forms of kEarthRock and kLightShot.
constexpr PlainAttack kEarthPellet2 = Shot(-2, 30, 30, 5, 30, 149, 3, Alternate(43, 44, 3));
constexpr PlainAttack kEarthRock = Shot(-2, 80, 80, 5, 50, 419, 4, Alternate(62, 63, 3));
constexpr PlainAttack kEarthRock2 = Shot(-2, 80, 80, 5, 50, 79, 6, Alternate(62, 63, 3));
constexpr PlainAttack kHomingShot = Shot(-2, 30, 30, 5, 30, 279, 4, Alternate(196, 197, 3));
constexpr PlainAttack kFireball =
    Shot(-1, 96, 96, 5, 60, 299, 10, Alternate(48, 49, 3), SOUND_BOM);
constexpr PlainAttack kFireShot = Shot(-1, 30, 30, 5, 10, 99, 10, Alternate(50, 51, 3));
constexpr PlainAttack kFirePellet = Shot(-1, 30, 30, 5, 30, 239, 3, Alternate(97, 98, 3));
constexpr PlainAttack kEmber = Shot(-1, 30, 30, 2, 15, 29, 10, Alternate(50, 51, 3));
constexpr PlainAttack kWaterPellet = Shot(1, 30, 30, 5, 30, 239, 3, Cycle3(103, 104, 105, 3));
constexpr PlainAttack kDrainShot = Shot(1, 30, 30, 10, 30, 19, 9, Alternate(198, 199, 3));
constexpr PlainAttack kWaterBind = Shot(1, 50, 50, 50, 5, 299, 5, Alternate(175, 176, 5));
constexpr PlainAttack kTornado =
    Shot(2, 100, 100, 5, 60, 299, 10, Alternate(88, 89, 3), SOUND_WIND);
constexpr PlainAttack kLightShot = Shot(6, 30, 30, 5, 30, 299, 4, Alternate(155, 156, 3));
constexpr PlainAttack kLightPellet = Shot(6, 30, 30, 5, 30, 89, 6, Alternate(155, 156, 3));
constexpr PlainAttack kHolyBall = Shot(6, 100, 100, 5, 30, 179, 8, FixedImage(169));
// The needles move at speed 1 or 1.5 but have a last of 599, which is tied with kSpiritShot as the
// largest in this file.
constexpr PlainAttack kLightNeedle = Shot(6, 20, 20, 5, 30, 599, 1, FixedImage(181));
// kLightBolt is the opposite case: speed 59 with a last of only 19.
constexpr PlainAttack kLightBolt = Shot(6, 60, 60, 3, 30, 19, 59, Alternate(218, 219, 5));
constexpr PlainAttack kDarkNeedle = Shot(-6, 20, 20, 5, 30, 599, 1, FixedImage(182));
constexpr PlainAttack kDarkNeedle2 = Shot(-6, 20, 20, 5, 30, 599, 1.5, Alternate(208, 209, 6));
constexpr PlainAttack kBallShot = Shot(0, 40, 40, 5, 30, 299, 3, FixedImage(167));
constexpr PlainAttack kPellet = Shot(0, 30, 30, 5, 30, 299, 6, FixedImage(168));
constexpr PlainAttack kGodShot = Shot(0, 40, 40, 5, 30, 179, 3, Alternate(170, 171, 5));
constexpr PlainAttack kJuiceShot = Shot(0, 30, 30, 5, 20, 39, 6, Alternate(184, 185, 5));

// The only facing-driven entry in this file: a 300 x 100 box moved 12 a step along its facing,
// with motionFrom 0.
constexpr PlainAttack kWindLaser{
    .spec = {2, 300, 100, 5, 30, 0, LIVE_FOREVER, 419, 0, SOUND_LASER},
    .images = FixedImage(92),
    .motion = Motion::kFacing, .speed = 12, .motionFrom = 0};

// Bare specs for the steps below that move the object themselves instead of going through
// StepPlain.
constexpr AttackSpec kWaterShot{1, 30, 30, 5, 30, 0, LIVE_FOREVER, 179};
constexpr AttackSpec kWaterDrop{1, 30, 30, 5, 30, 0, LIVE_FOREVER, 69};
constexpr AttackSpec kWindShot{2, 30, 30, 5, 30, 0, LIVE_FOREVER, 179};
constexpr AttackSpec kWindBall{2, 50, 50, 5, 30, 0, LIVE_FOREVER, 73};
constexpr AttackSpec kWindBolt{2, 50, 50, 3, 30, 0, LIVE_FOREVER, 109};
constexpr AttackSpec kEarthBolt{-2, 10, 10, 3, 30, 0, LIVE_FOREVER, 199};
constexpr AttackSpec kHolyFlare{6, 50, 50, 5, 30, 0, LIVE_FOREVER, 199};
constexpr AttackSpec kDarkBall{-6, 96, 96, 5, 30, 0, LIVE_FOREVER, 299};
constexpr AttackSpec kSpiritShot{0, 20, 20, 5, 30, 0, LIVE_FOREVER, 599};
constexpr AttackSpec kDrip{0, 15, 15, 5, 30, 0, LIVE_FOREVER, 209};

constexpr AttackSpec kTornado2{2, 100, 100, 5, 15, 0, LIVE_FOREVER, 90, 0, SOUND_WIND};
// The final value, 90, equals kTornado2's last; the CircleFlight values for kDarkOrb and kGaleWall
// likewise end with their own last, 240.
constexpr CircleFlight kTornado2Flight{-1.57079632675, -1.57079632675, -0.3141592653499999943, 5,
                                       90};
constexpr AttackSpec kDarkOrb{-6, 50, 50, 5, 40, 0, LIVE_FOREVER, 240};
constexpr CircleFlight kDarkOrbFlight{-1.57079632675, -1.57079632675, -0.03926990816875, 6.25,
                                      240};
// kGaleWall is the only spec in this file with an eleventh value, 20.
constexpr AttackSpec kGaleWall{2, 200, 200, 5, 40, 0, LIVE_FOREVER, 240, 0, SOUND_SWING, 20};
constexpr CircleFlight kGaleWallFlight{0, 3.1415926535, 0.02617993877916667, 7, 240};

// Falls ever faster: one pixel a step more every five steps, at most nine.
void StepDroppingArc(AttackObject& a, const AttackSpec& s) {
  // The extra drop is f/5 until frame 40: f = 12 adds 2 pixels and f = 39 adds 7, and from f = 40
  // on it adds 9. x and y change directly, with no collision check in this step.
  const int f = a.frame;
  if (f == 0) StartAttack(a, s);
  a.image = ImageFor(Cycle3(103, 104, 105, 3), f);
  a.x += 3 * std::cos(a.direction);
  a.y += 3 * std::sin(a.direction) + (f < 40 ? f / 5 : 9);
  FinishStep(a, f, s);
}

}  // namespace

void StepEarthPellet(AttackObject& a) { StepPlain(a, kEarthPellet); }
void StepEarthPelletSlow(AttackObject& a) { StepPlain(a, kEarthPelletSlow); }
void StepEarthPelletFast(AttackObject& a) { StepPlain(a, kEarthPelletFast); }
void StepEarthPellet2(AttackObject& a) { StepPlain(a, kEarthPellet2); }
void StepEarthRock(AttackObject& a) { StepPlain(a, kEarthRock); }
void StepEarthRock2(AttackObject& a) { StepPlain(a, kEarthRock2); }
void StepHomingShot(AttackObject& a) { StepPlain(a, kHomingShot); }
void StepFireball(AttackObject& a) { StepPlain(a, kFireball); }
void StepFireShot(AttackObject& a) { StepPlain(a, kFireShot); }
void StepFirePellet(AttackObject& a) { StepPlain(a, kFirePellet); }
void StepEmber(AttackObject& a) { StepPlain(a, kEmber); }
void StepWaterPellet(AttackObject& a) { StepPlain(a, kWaterPellet); }
void StepDrainShot(AttackObject& a) { StepPlain(a, kDrainShot); }
void StepWaterBind(AttackObject& a) { StepPlain(a, kWaterBind); }
void StepTornado(AttackObject& a) { StepPlain(a, kTornado); }
void StepWindLaser(AttackObject& a) { StepPlain(a, kWindLaser); }
void StepLightShot(AttackObject& a) { StepPlain(a, kLightShot); }
void StepLightPellet(AttackObject& a) { StepPlain(a, kLightPellet); }
void StepHolyBall(AttackObject& a) { StepPlain(a, kHolyBall); }
void StepLightNeedle(AttackObject& a) { StepPlain(a, kLightNeedle); }
void StepLightBolt(AttackObject& a) { StepPlain(a, kLightBolt); }
void StepDarkNeedle(AttackObject& a) { StepPlain(a, kDarkNeedle); }
void StepDarkNeedle2(AttackObject& a) { StepPlain(a, kDarkNeedle2); }
void StepBallShot(AttackObject& a) { StepPlain(a, kBallShot); }
void StepPellet(AttackObject& a) { StepPlain(a, kPellet); }
void StepGodShot(AttackObject& a) { StepPlain(a, kGodShot); }
void StepJuiceShot(AttackObject& a) { StepPlain(a, kJuiceShot); }

void StepWaterShot(AttackObject& a) { StepDroppingArc(a, kWaterShot); }
void StepWaterDrop(AttackObject& a) { StepDroppingArc(a, kWaterDrop); }

void StepWindShot(AttackObject& a) {
  const int f = a.frame;
  if (f == 0) StartAttack(a, kWindShot);
  a.image = ImageFor(Alternate(90, 91, 3), f);
  // The shot speeds up: f/4 gives speed 0 for frames 0..3 and 7 by frame 31, and after that the
  // speed stays at 8.
  MoveAngle(a, f <= 31 ? f / 4 : 8);
  FinishStep(a, f, kWindShot);
}

void StepWindBall(AttackObject& a) {
  const int f = a.frame;
  if (f == 0) StartAttack(a, kWindBall);
  a.image = ImageFor(Alternate(123, 124, 3), f);
  // For frames 0..39 it moves 8 along its facing (direction 1 to the right, 0 to the left) while y
  // changes by f - 20, from -20 up to +19, for a net rise of 20. After that it returns at 10 a
  // step in the other direction.
  if (f <= 39) {
    a.x += (2 * a.direction - 1) * 8;
    a.y += f - 20;
  } else {
    a.x -= (2 * a.direction - 1) * 10;
  }
  FinishStep(a, f, kWindBall);
}

void StepWindBolt(AttackObject& a) {
  const int f = a.frame;
  if (f == 0) StartAttack(a, kWindBolt);
  a.image = ImageFor(Alternate(220, 221, 5), f);
  // It backs off at speed 2 for 20 steps, creeps forward at 1 for 20, waits through frames 40..49,
  // then flies at 13.
  if (f <= 19) {
    MoveAngle(a, -2);
  } else if (f <= 39) {
    MoveAngle(a, 1);
  } else if (f >= 50) {
    MoveAngle(a, 13);
  }
  FinishStep(a, f, kWindBolt);
}

void StepEarthBolt(AttackObject& a) {
  const int f = a.frame;
  if (f == 0) StartAttack(a, kEarthBolt);
  a.image = f >= 79 ? 223 : 222;
  double v = 0;
  // It slows in stages, 4, then 2, then 1, then 0.5, stops for frames 84..88, and then flies at 7.
  // The image switches at frame 79, while it is still slowing.
  if (f <= 38) {
    v = 4;
  } else if (f <= 68) {
    v = 2;
  } else if (f <= 78) {
    v = 1;
  } else if (f <= 83) {
    v = 0.5;
  } else if (f >= 89) {
    v = 7;
  }
  if (v != 0) MoveAngle(a, v);
  FinishStep(a, f, kEarthBolt);
}

void StepHolyFlare(AttackObject& a) {
  const int f = a.frame;
  if (f == 0) StartAttack(a, kHolyFlare);
  // The image cycles every 40 steps: 172 for phase 0..9, 174 for 20..29, and 173 otherwise.
  const int phase40 = f % 40;
  a.image = phase40 < 10 ? 172 : (phase40 >= 20 && phase40 < 30 ? 174 : 173);
  a.y -= 3;
  const int phase = f % 60;
  // It rises 3 pixels a step. Sideways it follows the 60-step phase with integer division: phase 0
  // gives -3, 1..10 give -2, 11..20 give -1, 21..29 give 0, and 30..59 give +1.
  a.x += phase >= 30 ? 1 : (phase - 30) / 10;
  FinishStep(a, f, kHolyFlare);
}

void StepDarkBall(AttackObject& a) {
  const int f = a.frame;
  if (f == 0) StartAttack(a, kDarkBall);
  a.image = ImageFor(Alternate(202, 203, 15), f);
  const double d = a.direction;
  // 0.10471975511666666 * 60 is 2π, so the sway repeats every 60 steps. Adding a quarter turn to d
  // makes the sway run across the line of flight, while the steady 3-pixel drift runs along it.
  const double sway = std::cos(0.10471975511666666 * f);
  a.x += 3 * (std::cos(d) + std::cos(d + 1.57079632675) * sway);
  a.y += 3 * (std::sin(d) + std::sin(d + 1.57079632675) * sway);
  FinishStep(a, f, kDarkBall);
}

void StepTornado2(AttackObject& a) {
  StepCircle(a, kTornado2, Alternate(88, 89, 4), kTornado2Flight);
}
void StepDarkOrb(AttackObject& a) {
  StepCircle(a, kDarkOrb, Alternate(206, 207, 6), kDarkOrbFlight);
}
void StepGaleWall(AttackObject& a) { StepCircle(a, kGaleWall, FixedImage(178), kGaleWallFlight); }

void StepSpiritShot(AttackObject& a) {
  const int f = a.frame;
  if (f == 0) StartAttack(a, kSpiritShot);
  a.image = ImageFor(Alternate(210, 211, 6), f);
  // Each 90-step cycle is 60 steps of flight at speed 4 followed by 30 steps at rest, and trigger
  // is 1 only on phase 60.
  const int phase = f % 90;
  if (phase < 60) MoveAngle(a, 4);
  if (phase == 60) a.trigger = 1;  // the owner re-aims it now
  if (phase == 61) a.trigger = 0;
  FinishStep(a, f, kSpiritShot);
}

void StepDrip(AttackObject& a) {
  const int f = a.frame;
  if (f == 0) StartAttack(a, kDrip);
  a.image = a.direction < 0 ? 212 : 213;
  // It moves direction/30 per step over frames 0..28, which is 29/30 of the distance, then waits
  // until frame 89 and falls 10 a step. The sign of direction chooses the image.
  if (f <= 28) {
    a.x += a.direction / 30;  // the direction holds a distance here
  } else if (f >= 89) {
    a.y += 10;
  }
  FinishStep(a, f, kDrip);
}
