/*
 * Provides the shared parts of the per-type attack steps. StartAttack sets a record up on frame 0,
 * PlayFrameSound and ImageFor act on the current frame, and the movement helpers shift the box.
 * FinishStep closes each step by updating the live flag and then advancing, wrapping or clearing
 * the frame. StepPlain runs these in that order, while StepCircle and StepThrownLump handle their
 * frames themselves.
 */
#include "core/SoundBank.h"
#include "core/AttackStepRules.h"

#include <cmath>

#include "core/AttackMedia.h"
#include "core/Room.h"

int ImageFor(const ImageRule& r, int f) {
  switch (r.kind) {
    case ImageKind::kFixed:
      return r.slots[0];
    case ImageKind::kAlternate:
    case ImageKind::kCycle:
      // With every 3 and two slots, frame 7 gives (7 / 3) mod 2 = 0, the first slot; every and
      // count must be at least 1.
      return r.slots[(f / r.every) % r.count];
    case ImageKind::kSequence: {
      const int i = f / r.every;
      return r.slots[i < r.count ? i : r.count - 1];
    }
    case ImageKind::kRanges:
      // Only count - 1 limits are read: limits {10, 20} with three slots give the first slot up to
      // frame 10, the second up to 20, and the third after that.
      for (int i = 0; i < r.count - 1; ++i) {
        if (f <= r.limits[i]) return r.slots[i];
      }
      return r.slots[r.count - 1];
    case ImageKind::kNone:
      break;
  }
  return 0;
}

void StartAttack(AttackObject& a, const AttackSpec& s) {
  a.element = s.element;
  a.width = s.width;
  a.height = s.height;
  a.stunGiven = s.stun;
  a.invincibleGiven = s.invincible;
  // The box is live at once only when liveFrom is 0. LIVE_NEVER keeps it off, and a later liveFrom
  // waits for FinishStep.
  a.live = s.liveFrom == 0 ? 1 : 0;
}

void PlayFrameSound(const AttackSpec& s, int f) {
  if (s.sound == NO_SOUND) return;
  // With soundEvery 8 the sound plays on frames 0, 8, 16 and so on; without it, only on frame 0.
  if (s.soundEvery > 0 ? f % s.soundEvery == 0 : f == 0) SoundBank::PlayEffect(s.sound);
}

void FinishStep(AttackObject& a, int f, const AttackSpec& s) {
  if (s.liveFrom > 0 && f == s.liveFrom) a.live = 1;
  // With liveFrom 5 and liveTo 20 the box is live for frames 5 to 20 and is switched off by the
  // step at frame 21.
  if (s.liveTo != LIVE_FOREVER && f == s.liveTo + 1) a.live = 0;
  // A cycling attack wraps its frame and is never cleared here.
  if (s.cycle > 0) {
    a.frame = (f + 1) % s.cycle;
    return;
  }
  if (f >= s.last) {
    a.Clear();
    return;
  }
  a.frame = f + 1;
}

void StepPlain(AttackObject& a, const PlainAttack& p) {
  const int f = a.frame;
  if (f == 0) {
    StartAttack(a, p.spec);
    if (p.offset) ApplyStartOffset(a, p.rightX, p.rightY, p.leftX, p.leftY);
  }
  PlayFrameSound(p.spec, f);
  if (p.images.kind != ImageKind::kNone) a.image = ImageFor(p.images, f);
  if (f >= p.motionFrom) {
    if (p.motion == Motion::kFacing) MoveFacing(a, p.speed);
    if (p.motion == Motion::kAngle) MoveAngle(a, p.speed);
  }
  if (p.dy != 0 && f >= p.dyFrom) a.y += p.dy;
  FinishStep(a, f, p.spec);
}

void MoveFacing(AttackObject& a, double v) { a.x += (2 * a.direction - 1) * v; }

void MoveAngle(AttackObject& a, double v) {
  a.x += v * std::cos(a.direction);
  a.y += v * std::sin(a.direction);
}

void ApplyStartOffset(AttackObject& a, double rightX, double rightY, double leftX, double leftY) {
  if (a.direction == 1) {
    a.x += rightX;
    a.y += rightY;
  } else {
    a.x += leftX;
    a.y += leftY;
  }
}

int TileUnder(double x, double y) {
  if (CurrentRoom == nullptr) return TILE_EMPTY;
  return CurrentRoom->tiles.TileAt(static_cast<int>(x), static_cast<int>(y));
}

bool IsSolidTile(int kind) { return kind != TILE_EMPTY && kind != TILE_WATER; }

int RoomPixelWidth() { return CurrentRoom == nullptr ? 0 : CurrentRoom->tiles.width; }

void StepCircle(AttackObject& a, const AttackSpec& s, const ImageRule& images,
                const CircleFlight& c) {
  const int raw = a.frame;
  int f = raw;
  if (f == 0) {
    StartAttack(a, s);
    if (a.direction == 0) {
      // Spawning with a direction of exactly 0 jumps the frame to 500. That marks the mirrored
      // variant, whose turn is negated and which clears at last + 500.
      f = 500;
      a.direction = c.mirroredStart;
    } else {
      a.direction = c.start;
    }
  } else {
    if (f >= (f < 500 ? c.last : c.last + 500)) {
      a.Clear();
      return;
    }
    a.direction += f < 500 ? c.turn : -c.turn;
  }
  // The sound goes by the raw frame, so the start sound still plays after the jump to 500. The
  // image rule sees the 500-based frame.
  PlayFrameSound(s, raw);
  a.image = ImageFor(images, f);
  MoveAngle(a, c.speed);
  a.frame = f + 1;
}

void StepThrownLump(AttackObject& a, const AttackSpec& s, double dxScale, int dyBase,
                    int flying, int landed, int late) {
  int f = a.frame;
  if (f == 0) StartAttack(a, s);
  PlayFrameSound(s, f);
  if (f < 240) {
    a.image = flying;
    // dxScale 6 gives dx = 3 for direction 1 and -3 for direction 0. The vertical step f / 7 +
    // dyBase grows with the frame, so a negative dyBase rises first and then falls.
    const int dx = static_cast<int>(dxScale * a.direction - dxScale / 2);
    // Mode 2 probes the centre; on impact the lump marks trigger and skips to frame 240.
    if (a.Move(dx, f / 7 + dyBase, 2) != 0) {
      a.trigger = 1;
      f = 240;
    }
  }
  // From frame 239 the box is dead and shows the landed image, then the late one from 244. After
  // an impact the frame continues from 241.
  if (f + 1 >= 240) {
    a.live = 0;
    a.image = f >= 244 ? late : landed;
  }
  if (f >= 249) {
    a.Clear();
    return;
  }
  a.frame = f + 1;
}
