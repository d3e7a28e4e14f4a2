// The way out of every room here: a warp back to the heaven hub, armed by
// the room's end and taken in the next frame.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/RoomRun.h"

inline void ExpectWarpToHub(RoomHarness& h, int destX, int destY) {
  const Room& room = h.room();
  EXPECT_EQ(room.busy, 1);
  ASSERT_EQ(room.exitCount, 1);
  EXPECT_EQ(room.exits[0].kind, EXIT_WARP);
  EXPECT_EQ(room.exits[0].x, 20000);
  EXPECT_EQ(room.exits[0].destRoom, 142);
  EXPECT_EQ(room.exits[0].destX, destX);
  EXPECT_EQ(room.exits[0].destY, destY);
  EXPECT_EQ(h.Step(1), 0);
  EXPECT_EQ(h.stop(), RoomHarness::kExitTaken);
}
