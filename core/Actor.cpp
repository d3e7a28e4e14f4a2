/*
 * Moves an actor through the current room's tiles one pixel at a time, probing the leading edge so
 * that solid tiles stop it and water slows it. Gravity, drawing and the attack pool are built on
 * top of that movement. Move and MoveNoWaterDrag differ only in whether water charges extra for
 * sideways steps. In the attack pool, a record whose type is 0 is a free slot that SpawnAttack may
 * fill.
 */
#include "core/Actor.h"

#include "core/AttackDraw.h"
#include "core/AttackMedia.h"
#include "core/DrawHelpers.h"
#include "core/Room.h"

namespace {

// Probes along an edge sit this far apart, so no 50-pixel tile slips between.
constexpr int kProbeSpacing = 49;

enum class Probe { kClear, kWater, kBlocked };

// What the tiles at the probe points of one edge hold.
template <typename PointAt>
Probe ProbeEdge(const TileMap& tiles, int length, PointAt point) {
  // Water is remembered but the scan goes on, so a solid tile further along the edge still blocks;
  // a length of 0 probes nothing and reads as clear.
  Probe result = Probe::kClear;
  for (int offset = 0; offset < length; offset += kProbeSpacing) {
    int px = 0;
    int py = 0;
    point(offset, &px, &py);
    const int kind = tiles.TileAt(px, py);
    if (kind == TILE_WATER) {
      result = Probe::kWater;
    } else if (kind != TILE_EMPTY) {
      return Probe::kBlocked;
    }
  }
  return result;
}

}  // namespace

Actor::Actor() = default;
Actor::~Actor() = default;

void Actor::SetAttackPoolSize(int count) {
  // A negative count becomes 0; resizing keeps the existing records and default-constructs any new
  // ones.
  attackCount = count < 0 ? 0 : count;
  attacks.resize(attackCount);
}

static int MoveActor(Actor& a, int dx, int dy, bool waterDrag) {
  // Without a room nothing moves, and any nonzero request reports a block.
  if (CurrentRoom == nullptr) return (dx != 0 || dy != 0) ? 1 : 0;
  const TileMap& tiles = CurrentRoom->tiles;
  const int horizontalWaterCost = waterDrag ? 1 : 0;
  // Horizontal steps come first, and a block there returns at once, so the vertical part of the
  // request is skipped. Each probe looks one pixel beyond the leading edge.
  if (dx > 0) {
    for (int budget = dx; budget > 0;) {
      const Probe p = ProbeEdge(tiles, a.height, [&](int o, int* px, int* py) {
        *px = a.x + a.width;
        *py = a.y + o;
      });
      if (p == Probe::kBlocked) return 1;
      if (a.x + a.width >= tiles.width) return 1;
      // Each pixel costs 1, and a water pixel costs 1 more under drag: dx = 4 through water moves
      // 2 pixels. The budget may drop below 0, so dx = 1 still moves one pixel.
      if (p == Probe::kWater) budget -= horizontalWaterCost;
      ++a.x;
      --budget;
    }
  } else if (dx < 0) {
    for (int budget = -dx; budget > 0;) {
      const Probe p = ProbeEdge(tiles, a.height, [&](int o, int* px, int* py) {
        *px = a.x - 1;
        *py = a.y + o;
      });
      if (p == Probe::kBlocked) return 1;
      if (a.x <= 0) return 1;
      if (p == Probe::kWater) budget -= horizontalWaterCost;
      --a.x;
      --budget;
    }
  }
  if (dy > 0) {
    for (int budget = dy; budget > 0;) {
      const Probe p = ProbeEdge(tiles, a.width, [&](int o, int* px, int* py) {
        *px = a.x + o;
        *py = a.y + a.height;
      });
      if (p == Probe::kBlocked) return 1;
      if (a.y + a.height >= tiles.height) return 1;
      // Sinking through water costs 4 per pixel, with or without drag: dy = 8 moves 2 pixels.
      if (p == Probe::kWater) budget -= 3;
      ++a.y;
      --budget;
    }
  } else if (dy < 0) {
    // No limit at the top: above the grid every tile reads as empty.
    for (int budget = -dy; budget > 0; --budget) {
      const Probe p = ProbeEdge(tiles, a.width, [&](int o, int* px, int* py) {
        *px = a.x + o;
        *py = a.y - 1;
      });
      if (p == Probe::kBlocked) return 1;
      --a.y;
    }
  }
  return 0;
}

int Actor::Move(int dx, int dy) { return MoveActor(*this, dx, dy, true); }

int Actor::MoveNoWaterDrag(int dx, int dy) { return MoveActor(*this, dx, dy, false); }

void Actor::ApplyGravity() {
  // speedY counts upward: it drops by 1 per call down to -11 and the move is -speedY, so a fall is
  // at most 11 pixels per call.
  if (speedY > -11) --speedY;
  const int blocked = Move(0, -speedY);
  // landed stays 1 only for a blocked downward move; a blocked rise clears it just below.
  landed = blocked;
  if (blocked != 0) {
    if (speedY >= 0) {
      landed = 0;  // hit a ceiling on the way up
    } else if (state == STATE_AIRBORNE) {
      state = STATE_GROUND;
    }
    speedY = 0;
  } else if (state < 2) {
    state = STATE_AIRBORNE;
  }
}

void Actor::DrawFigure() const {
  // Any facing other than 1 draws mirrored across the box width.
  if (facing == 1)
    DrawImageAtCamera(x, y, SlotImage(image), 1);
  else
    DrawImageMirroredAtCamera(x, y, SlotImage(image), width);
}

void Actor::Draw() {
  // Attacks are drawn even while the blinking figure is hidden.
  if (FigureShownWhileInvincible(invincible)) {
    DrawFigure();
  }
  DrawAttacks();
}

void Actor::DrawAttacks() {
  for (int i = 0; i < attackCount; ++i) {
    if (attacks[i].type != 0) attacks[i].Draw();
  }
}

int Actor::SpawnAttack(int power, int px, int py, double direction, int type) {
  // Fills the first slot whose type is 0 and returns its index; returns -1 when every slot is
  // busy.
  for (int i = 0; i < attackCount; ++i) {
    AttackObject& a = attacks[i];
    if (a.type != 0) continue;
    a.power = power;
    a.x = px;
    a.y = py;
    a.SetDirection(direction);
    a.type = type;
    return i;
  }
  return -1;
}

int Actor::KeptSlot(int slot, int type) const {
  if (slot < 0 || slot >= attackCount || attacks[slot].type != type) return -1;
  return slot;
}

void Actor::Heal(int amount) {
  // Only the upper bound is applied; hp is capped at maxHp.
  hp += amount;
  if (hp > maxHp) hp = maxHp;
}
