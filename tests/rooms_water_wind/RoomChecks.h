// Small checks of the region tests: where a player can stand, and a room
// cleared of its enemies at once.
#pragma once

#include "core/TileMap.h"
#include "tests/support/RoomHarness.h"

inline bool IsOpenCell(int kind) { return kind == TILE_EMPTY || kind == TILE_WATER; }

// The cell of the spot is open (air or water) and the cell below is solid.
inline bool CanStandAt(const RoomHarness& h, int x, int y) {
  const int column = x / TILE_SIZE;
  const int row = y / TILE_SIZE;
  return IsOpenCell(h.Tile(column, row)) && !IsOpenCell(h.Tile(column, row + 1));
}

// Every slot's enemy gone: the slots are free for the next spawns.
inline void FreeAll(RoomHarness& h) {
  for (int s = 0; s < h.SlotCount(); ++s) h.FreeSlot(s);
}
