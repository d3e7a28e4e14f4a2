// Whether the hero can use a spot on foot, from a room's tiles alone: the
// rules of the actor's tile movement and of the door test, for the 50-pixel
// hero. Water blocks nothing and holds nobody up: a hero in water sinks
// until a solid tile (or the room's bottom) stops him, and only then stands.
#pragma once

#include "core/AttackStepRules.h"
#include "core/TileMap.h"

namespace foot {

constexpr int kHero = 50;        // the hero's box
constexpr int kDoorReach = 19;   // how far beside a door's x it is still taken

inline bool Solid(int kind) { return IsSolidTile(kind); }

// The hero's box at (x, y) overlaps no solid tile and lies inside the room
// (above the grid, every tile reads as empty).
inline bool Open(const TileMap& t, int x, int y) {
  if (x < 0 || x + kHero > t.width || y + kHero > t.height) return false;
  for (int px : {x, x + kHero - 1})
    for (int py : {y, y + kHero - 1})
      if (Solid(t.TileAt(px, py))) return false;
  return true;
}

// Standing at (x, y): open, with a solid tile or the room's bottom right
// below the box.
inline bool Standable(const TileMap& t, int x, int y) {
  if (!Open(t, x, y)) return false;
  if (y + kHero >= t.height) return true;
  return Solid(t.TileAt(x, y + kHero)) || Solid(t.TileAt(x + kHero - 1, y + kHero));
}

// A door at (x, y) is taken by a hero standing at its height within its
// reach.
inline bool DoorUsable(const TileMap& t, int x, int y) {
  for (int dx = -kDoorReach; dx <= kDoorReach; ++dx)
    if (Standable(t, x + dx, y)) return true;
  return false;
}

// A door spot outside the room's grid is a hidden warp that nobody walks to.
inline bool HiddenSpot(const TileMap& t, int x, int y) {
  return x < 0 || y < 0 || x >= t.width || y >= t.height;
}

}  // namespace foot
