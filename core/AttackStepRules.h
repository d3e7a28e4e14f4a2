// Rules every attack step follows: the start-up on frame 0, images chosen by
// frame, the common kinds of motion, the live window and the last frame.
// Used only by the step functions.
#pragma once

#include "core/AttackObject.h"

constexpr int LIVE_NEVER = -1;
constexpr int LIVE_FOREVER = -1;
constexpr int NO_SOUND = -1;

struct AttackSpec {
  int element = 0;
  double width = 0;
  double height = 0;
  int stun = 0;
  int invincible = 0;
  int liveFrom = 0;          // frame whose step switches the box on; LIVE_NEVER
  int liveTo = LIVE_FOREVER; // last live frame; the next step switches it off
  int last = 0;              // the step at this frame clears the record
  int cycle = 0;             // above 0: the frame runs 0..cycle - 1 forever
  int sound = NO_SOUND;      // bank slot played at frame 0
  int soundEvery = 0;        // above 0: played whenever frame mod soundEvery is 0
};

enum class ImageKind { kFixed, kAlternate, kCycle, kSequence, kRanges, kNone };

// kAlternate/kCycle: slots[(f / every) mod count]; kSequence: slots[f / every]
// (the last one beyond); kRanges: slots[i] up to frame limits[i].
struct ImageRule {
  ImageKind kind = ImageKind::kNone;
  int every = 1;
  int count = 0;
  int slots[8] = {};
  int limits[8] = {};
};

constexpr ImageRule FixedImage(int slot) { return {ImageKind::kFixed, 1, 1, {slot}, {}}; }
constexpr ImageRule Alternate(int a, int b, int every) {
  return {ImageKind::kAlternate, every, 2, {a, b}, {}};
}
constexpr ImageRule Cycle3(int a, int b, int c, int every) {
  return {ImageKind::kCycle, every, 3, {a, b, c}, {}};
}
constexpr ImageRule Sequence3(int a, int b, int c, int every) {
  return {ImageKind::kSequence, every, 3, {a, b, c}, {}};
}
constexpr ImageRule Sequence4(int a, int b, int c, int d, int every) {
  return {ImageKind::kSequence, every, 4, {a, b, c, d}, {}};
}
constexpr ImageRule NoImage() { return {}; }

int ImageFor(const ImageRule& rule, int f);

enum class Motion {
  kStatic,
  kFacing,  // x += (2 direction - 1) v
  kAngle,   // v along the direction angle
};

// A type that needs nothing beyond the shared rules.
struct PlainAttack {
  AttackSpec spec;
  ImageRule images;
  Motion motion = Motion::kStatic;
  double speed = 0;
  int motionFrom = 0;        // first frame that moves
  double dy = 0;             // extra vertical pixels per step
  int dyFrom = 0;
  bool offset = false;       // start offset, applied once at frame 0
  double rightX = 0, rightY = 0, leftX = 0, leftY = 0;
};

// Frame 0: element, box, stun, invincibility, live flag and start sound.
void StartAttack(AttackObject& a, const AttackSpec& s);
// Sound that repeats with the frame (soundEvery), or the start sound at 0.
void PlayFrameSound(const AttackSpec& s, int f);
// Live window, last frame and the next frame, for a step that began at f.
void FinishStep(AttackObject& a, int f, const AttackSpec& s);
void StepPlain(AttackObject& a, const PlainAttack& p);

void MoveFacing(AttackObject& a, double v);
void MoveAngle(AttackObject& a, double v);
// The start offset: a direction of exactly 1 counts as right.
void ApplyStartOffset(AttackObject& a, double rightX, double rightY, double leftX, double leftY);
// Tile kind at a point of the current room (coordinates truncated).
int TileUnder(double x, double y);
bool IsSolidTile(int kind);
// The current room's width in pixels (0 without a room).
int RoomPixelWidth();

// Flight on a circle: the direction starts at `start` (`mirroredStart` when the
// spawn direction is exactly 0, which also moves the frame to 500) and turns
// by `turn` per step (-turn in the mirrored variant); every step, the first
// included, moves `speed` pixels along it. Cleared at `last` (last + 500).
struct CircleFlight {
  double start;
  double mirroredStart;
  double turn;
  double speed;
  int last;
};
void StepCircle(AttackObject& a, const AttackSpec& s, const ImageRule& images,
                const CircleFlight& c);

// A lump thrown in an arc that drops dead where it lands (the clod and the
// clay doll): flies with Move(dx, f / 7 + dyBase, centre probe) below frame
// 240, marks its trigger on impact and then shows `landed`, from frame 244
// `late`, until cleared at 249.
void StepThrownLump(AttackObject& a, const AttackSpec& s, double dxScale, int dyBase,
                    int flying, int landed, int late);
