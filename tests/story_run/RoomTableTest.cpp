// The factory table is complete: every room id of the world builds a room
// with its own grid.
#include <gtest/gtest.h>

#include <memory>

#include "core/Room.h"
#include "core/RoomFactory.h"
#include "tests/support/RoomHarness.h"

TEST(RoomTable, EveryRoomIdBuildsItsOwnClass) {
  RoomHarness h;   // a kit for the rooms' constructors
  ASSERT_TRUE(h.ok());
  int ids = 0;
  for (int id = FIRST_ROOM_ID; id <= LAST_ROOM_ID; ++id) {
    const RoomTableEntry* entry = FindRoomEntry(id);
    ASSERT_EQ(entry != nullptr, IsRoomIdInTable(id) == 1) << id;
    if (entry == nullptr) continue;
    ++ids;
    EXPECT_EQ(entry->id, id);
    const std::unique_ptr<Room> room(entry->build());
    EXPECT_GT(room->tiles.width, 0) << id;
  }
  EXPECT_EQ(ids, ROOM_ID_COUNT);
}
