/*
 * Holds one attack record's motion and drawing. Clear frees the record, SetPosition places it
 * against its owner, and Move walks it through room tiles a pixel at a time under one of three
 * probe modes. Step hands the record to the per-type function looked up by its type.
 * PlanAttackDraw turns type, frame and box into an AttackDrawPlan without touching the kit, and
 * Draw carries that plan out through the camera helpers, resolving the image slot to a handle only
 * there.
 */
#include "core/AttackObject.h"

#include "core/AttackDraw.h"
#include "core/AttackMedia.h"
#include "core/AttackSteps.h"
#include "core/DrawHelpers.h"
#include "core/Room.h"
#include "kit/kit.h"

AttackObject::AttackObject() { Clear(); }

// A type of 0 marks the record free, which is what Actor::SpawnAttack and DrawAttacks test; the
// image resets to SLOT_BLANK, not 0.
void AttackObject::Clear() {
  frame = 0;
  direction = 0;
  element = 0;
  x = 0;
  y = 0;
  live = 0;
  width = 0;
  height = 0;
  stunGiven = 0;
  invincibleGiven = 0;
  power = 0;
  type = 0;
  image = SLOT_BLANK;
  trigger = 0;
}

namespace {

// Rise-and-fall phase of the swing's thrust: 0..15 and back to 0 at 530.
int SwingPhase(int frame) { return frame <= 515 ? frame - 500 : 530 - frame; }

// Empty and water tiles let an attack through; every other kind stops it.
bool Passable(int kind) { return kind == TILE_EMPTY || kind == TILE_WATER; }

}  // namespace

void AttackObject::SetPosition(int px, int py) {
  // Every type but the swing sits exactly at the given point.
  if (type != ATTACK_SWING) {
    x = px;
    y = py;
    return;
  }
  // Before frame 500 the swing hangs beside the owner: left of px for direction 0, at px for
  // direction 1. Any other direction leaves the box where it was.
  if (frame < 500) {
    if (direction == 0) {
      x = px - width;
      y = py;
    } else if (direction == 1) {
      x = px;
      y = py;
    }
    return;
  }
  // From frame 500 the thrust rises and reaches out 10 pixels per phase step. At frame 510 (phase
  // 10) with direction 1 the box sits at px + 100, py - 100; with direction 0 it sits at px -
  // width - 100.
  const int n = SwingPhase(frame);
  y = py - 10 * n;
  if (direction == 0) {
    x = px - width - 10 * n;
  } else {
    x = px - n * (10 - 20 * direction);
  }
}

int AttackObject::Move(int dx, int dy, int mode) {
  // A mode outside 0..2 moves nothing and reports no block.
  if (mode < 0 || mode > 2) return 0;
  // Without a room nothing moves, and any nonzero request reports a block.
  if (CurrentRoom == nullptr) return (dx != 0 || dy != 0) ? 1 : 0;
  const TileMap& tiles = CurrentRoom->tiles;
  auto at = [&tiles](double px, double py) {
    return tiles.TileAt(static_cast<int>(px), static_cast<int>(py));
  };
  // Whether one pixel step in (sx, sy) may be taken from the current box.
  auto stepAllowed = [&](int sx, int sy) -> bool {
    // Mode 2 tests only the tile under the current centre, whatever the step's direction.
    if (mode == 2) return Passable(at(x + width / 2, y + height / 2));
    // Mode 1 tests around the bottom centre: one pixel to the side for horizontal steps, and the
    // pixel just below the box for any vertical step.
    if (mode == 1) {
      if (sx > 0) return Passable(at(x + width / 2 + 1, y + height - 1));
      if (sx < 0) return Passable(at(x + width / 2 - 1, y + height - 1));
      return Passable(at(x + width / 2, y + height));
    }
    // Mode 0: the two corners of the leading edge.
    if (sx != 0) {
      const double px = sx > 0 ? x + width : x - 1;
      // The room's left and right edges stop horizontal steps. The corners pass when both are
      // empty, or when the lower one is water and the upper one is empty or water; an upper water
      // corner over an empty lower one blocks.
      if (sx > 0 ? x + width >= tiles.width : x <= 0) return false;
      const int upper = at(px, y);
      const int lower = at(px, y + height - 1);
      if (upper == TILE_EMPTY && lower == TILE_EMPTY) return true;
      return Passable(upper) && lower == TILE_WATER;
    }
    const double py = sy > 0 ? y + height : y - 1;
    // Only the bottom of the room limits vertical steps. The two corners must match, both empty or
    // both water, so a row that is half water and half empty is refused.
    if (sy > 0 && y + height >= tiles.height) return false;
    const int left = at(x, py);
    const int right = at(x + width - 1, py);
    return (left == TILE_EMPTY && right == TILE_EMPTY) ||
           (left == TILE_WATER && right == TILE_WATER);
  };
  // All of dx is walked before dy, each pixel checked before it is taken. The first refused pixel
  // returns 1 with the box at the last allowed position, so a horizontal block skips the vertical
  // part.
  const int sx = dx > 0 ? 1 : -1;
  for (int i = 0; i < (dx > 0 ? dx : -dx); ++i) {
    if (!stepAllowed(sx, 0)) return 1;
    x += sx;
  }
  const int sy = dy > 0 ? 1 : -1;
  for (int i = 0; i < (dy > 0 ? dy : -dy); ++i) {
    if (!stepAllowed(0, sy)) return 1;
    y += sy;
  }
  return 0;
}

void AttackObject::Step() {
  // A type with no step function is left untouched.
  const AttackStepFunction step = AttackStepFor(type);
  if (step != nullptr) step(*this);
}

AttackDrawPlan PlanAttackDraw(const AttackObject& a) {
  // The plan starts as kNothing at the box's truncated top-left, so a type that sets no kind draws
  // nothing.
  AttackDrawPlan p;
  const int f = a.frame;
  p.image = a.image;
  p.x = static_cast<int>(a.x);
  p.y = static_cast<int>(a.y);
  // Faces left only for a direction of exactly 0; any other direction faces right.
  auto facing = [&](int alpha) {
    p.kind = AttackDrawKind::kFacing;
    p.facing = a.direction == 0 ? 0 : 1;
    p.alpha = alpha;
  };
  auto fixed = [&](int alpha, int face) {
    p.kind = AttackDrawKind::kFacing;
    p.facing = face;
    p.alpha = alpha;
  };
  // Centres the turn on the middle of the box. The direction-based cases below pass the direction
  // as the angle in radians, the same way MoveAngle reads it.
  auto rotated = [&](double scale, double angle, int alpha) {
    p.kind = AttackDrawKind::kRotated;
    p.x = static_cast<int>(a.x + a.width / 2);
    p.y = static_cast<int>(a.y + a.height / 2);
    p.scale = scale;
    p.angle = angle;
    p.alpha = alpha;
  };
  auto rotatedAt = [&](double px, double py, double scale, double angle, int alpha) {
    p.kind = AttackDrawKind::kRotated;
    p.x = static_cast<int>(px);
    p.y = static_cast<int>(py);
    p.scale = scale;
    p.angle = angle;
    p.alpha = alpha;
  };
  auto quad = [&](double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4) {
    p.kind = AttackDrawKind::kQuad;
    const double c[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
    for (int i = 0; i < 8; ++i) p.quad[i] = static_cast<int>(c[i]);
  };
  const double x = a.x;
  const double y = a.y;
  const double w = a.width;
  const double h = a.height;
  switch (a.type) {
    case 1: case 7: case 11: case 12:
      // Alpha fades by 7 per frame from 190: frame 10 gives 120.
      facing(190 - 7 * f);
      break;
    case 23:
      // Drawn only while the direction is 0 or 1; other directions draw nothing.
      if (a.direction == 0 || a.direction == 1) facing(190 - 7 * f);
      break;
    case 3: case 4: case 8: case 9: case 19:
      fixed(190, 0);
      break;
    case 10:
      // Fades in at 7 per frame (frame 20 gives 140), then holds 250 from frame 40.
      fixed(f < 40 ? 7 * f : 250, 1);
      break;
    case 13: case 14:
      facing(210);
      break;
    case 33:
      facing(140);
      break;
    case 31:
      p.kind = AttackDrawKind::kOpaque;
      break;
    case 80: case 97:
      fixed(190, 1);
      break;
    case 5: case 53: case 63: case 87:
      rotated(1, a.direction, 190);
      break;
    case 20: case 22: case 26: case 29: case 34: case 39: case 40: case 62: case 81:
      rotated(1, a.direction, 160);
      break;
    case 37: case 54:
      rotated(1, a.direction, 150);
      break;
    case 86:
      rotated(1, a.direction, 250);
      break;
    // The angle grows with the frame: 3π/100 per frame here, about one turn every 67 frames. The
    // cases below turn once every 20, 20, 60, 50 and 25 frames.
    case 35:
      rotated(1, 0.094247779605 * f, 250);
      break;
    case 49: case 51:
      rotated(1.5, 0.31415926535 * f, 180);
      break;
    case 50:
      rotated(2.75, 0.31415926535 * f, 180);
      break;
    case 52:
      rotated(1, 0.10471975511666666 * f, 180);
      break;
    case 57: case 60: case 61:
      rotated(1, 0.12566370614 * f, 180);
      break;
    case 59:
      rotated(1, 0.25132741228 * f, 180);
      break;
    case 36:
      // Before frame 30 the picture is shown unmirrored at its box; from 30 it is drawn unturned
      // at triple scale on the box centre.
      if (f < 30) {
        fixed(180, 1);
      } else {
        rotated(3, 0, 180);
      }
      break;
    case 42: case 91:
      if (f < 480) {
        fixed(180, 1);
      } else {
        rotated(2.4, 0, 180);
      }
      break;
    case 17: case 47:
      // Anchored at the box's top-left rather than its centre. The scale grows by 0.0125 per frame
      // (2 at frame 80) while the picture turns once per 100 frames.
      rotatedAt(x, y, 1 + 0.0125 * f, 0.06283185307 * f, 100);
      break;
    case 41:
      rotatedAt(x, y, 2 + 0.3333333333333333 * f, 0.06283185307 * f, 100);
      break;
    case 67:
      rotatedAt(x, y, 1, a.direction, 210);
      break;
    case 45:
      quad(x, y, x + w, y, x + w, y + h, x, y + h);
      // The kind is set after quad so that the box is drawn with alpha blending at 150.
      p.kind = AttackDrawKind::kBlendQuad;
      p.alpha = 150;
      break;
    case 71:
      // Frames 0..9 open a band about the middle row by 3f/2 each way (frame 6 gives 9 pixels).
      // Frames 10..39 show the plain picture. From frame 40 the band closes from top and bottom by
      // (3f - 120)/2 (frame 50 gives 15 pixels).
      if (f < 10) {
        const int e = (3 * f) / 2;
        const double m = y + h / 2;
        quad(x, m - e, x + w, m - e, x + w, m + e, x, m + e);
      } else if (f < 40) {
        fixed(255, 1);
      } else {
        const int e = (3 * f - 120) / 2;
        quad(x, y + e, x + w, y + e, x + w, y + h - e, x, y + h - e);
      }
      break;
    case 30:
      if (f < 500) {
        // Before frame 500 the box is drawn whole, mirrored by swapping the left and right corners
        // when the direction is not 1.
        if (a.direction == 1) {
          quad(x, y, x + w, y, x + w, y + h, x, y + h);
        } else {
          quad(x + w, y, x, y, x, y + h, x + w, y + h);
        }
      } else {
        // From frame 500 two corners shift by (v, rise) as the phase grows and falls: at frame 510
        // with direction 1, v = -100 and rise = 100.
        const int n = SwingPhase(f);
        const double v = n * (10 - 20 * a.direction);
        const double rise = 10 * n;
        if (a.direction != 0) {
          quad(x + v, y + rise, x, y, x + w, y + h, x + w + v, y + h + rise);
        } else {
          quad(x + w + v, y + rise, x + w, y, x, y + h, x + v, y + h + rise);
        }
      }
      break;
    case 89:
      if (f < 120) {
        // Flashes on two frames of every five before frame 120, drawing nothing on the other
        // three.
        if (f % 5 == 0 || f % 5 == 1) {
          p.kind = AttackDrawKind::kFlashBox;
          p.x2 = static_cast<int>(x + w);
          p.y2 = static_cast<int>(y + h);
          p.alpha = 150;
        }
      } else {
        fixed(250, 1);
      }
      break;
    case 90:
      if (f < 200) {
        // The direction packs an offset: d = 12345 puts the centre at x + 845, y + 756 (345 + 500
        // and 12 / 2 + 750). The scale pulses 0, 0.2, ... up to 3.8 every 20 frames.
        const int d = static_cast<int>(a.direction);
        rotatedAt(x + d % 1000 + 500, y + (d / 1000) / 2 + 750, 0.2 * (f % 20), 0, 150);
      } else {
        // From frame 200 the centre is fixed at x + 1000, y + 1000, with a scale of width / 100.
        rotatedAt(x + 1000, y + 1000, 0.01 * w, 0, 150);
      }
      break;
    case 95: case 98:
      p.kind = AttackDrawKind::kNumber;
      p.digitSlot = a.type == 95 ? SLOT_DIGITS_GREEN : SLOT_DIGITS_BLUE;
      p.value = a.power;
      // The digits of power fade in at 14 per frame and hold 210 from frame 15.
      p.alpha = f < 15 ? 14 * f : 210;
      break;
    case 96:
      p.kind = AttackDrawKind::kCircles;
      // The radius grows one pixel per frame.
      p.radius = f;
      break;
    case 99:
      break;
    default:
      facing(190);
      break;
  }
  return p;
}

void AttackObject::Draw() {
  const AttackDrawPlan p = PlanAttackDraw(*this);
  // SlotImage gives 0 for slot 0 and for slots outside the bank, so such plans draw with no image.
  const int handle = SlotImage(p.image);
  switch (p.kind) {
    case AttackDrawKind::kNothing:
      break;
    case AttackDrawKind::kFacing:
      DrawImageFacingAlphaAtCamera(p.x, p.y, p.facing, handle, p.alpha);
      break;
    case AttackDrawKind::kOpaque:
      DrawImageAtCamera(p.x, p.y, handle, 1);
      break;
    case AttackDrawKind::kRotated:
      DrawRotatedAlphaAtCamera(p.x, p.y, p.scale, p.angle, handle, p.alpha);
      break;
    case AttackDrawKind::kQuad:
    case AttackDrawKind::kBlendQuad:
      // Blending is switched back to none after the quad, so later draws are not blended.
      if (p.kind == AttackDrawKind::kBlendQuad) KitSetBlendMode(KIT_BLEND_ALPHA, p.alpha);
      DrawQuadAtCamera(p.quad[0], p.quad[1], p.quad[2], p.quad[3], p.quad[4], p.quad[5],
                       p.quad[6], p.quad[7], handle, 1);
      if (p.kind == AttackDrawKind::kBlendQuad) KitSetBlendMode(KIT_BLEND_NONE, 0);
      break;
    case AttackDrawKind::kFlashBox:
      // DrawWindowBox is given screen coordinates here, so the camera is subtracted from the
      // room-pixel corners.
      DrawWindowBox(p.x - CameraX, p.y - CameraY, p.x2 - CameraX, p.y2 - CameraY,
                    KitColor(150, 150, 0), p.alpha);
      break;
    case AttackDrawKind::kNumber:
      DrawNumberAlphaAtCamera(p.x, p.y, 26, SlotDigits(p.digitSlot), p.value, p.alpha);
      break;
    case AttackDrawKind::kCircles:
      for (int r = p.radius; r <= p.radius + 2; ++r) {
        DrawCircleAtCamera(p.x, p.y, r, KitColor(150, 0, 0), 0);
      }
      break;
  }
}
