// Whether a player can stand at a spot of the current room: the cell is
// open (air or water) and the cell below is solid.
#pragma once

#include "core/TileMap.h"
#include "tests/support/RoomHarness.h"

inline bool IsOpenCell(int kind) { return kind == TILE_EMPTY || kind == TILE_WATER; }

inline bool CanStandAt(const RoomHarness& h, int x, int y) {
  const int column = x / TILE_SIZE;
  const int row = y / TILE_SIZE;
  return IsOpenCell(h.Tile(column, row)) && !IsOpenCell(h.Tile(column, row + 1));
}
