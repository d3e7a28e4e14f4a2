// Small checks of the region tests: where a player can stand, and a room
// cleared of its enemies at once.
#pragma once

#include "tests/support/RoomHarness.h"
#include "tests/support/RoomRun.h"

inline bool CanStandAt(const RoomHarness& h, int x, int y) { return StandableAt(h, x, y); }

// Every slot's enemy gone: the slots are free for the next spawns.
inline void FreeAll(RoomHarness& h) {
  for (int s = 0; s < h.SlotCount(); ++s) h.FreeSlot(s);
}
