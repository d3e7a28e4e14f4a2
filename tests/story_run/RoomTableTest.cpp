// The factory table is complete: every room id of the world builds its own
// class, none a stand-in any more.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Room.h"
#include "core/RoomFactory.h"
#include "tests/support/RoomHarness.h"

TEST(RoomTable, EveryRoomIdBuildsItsOwnClass) {
  RoomHarness h;   // a kit for the rooms' constructors
  ASSERT_TRUE(h.ok());
  int ids = 0;
  std::string standIns;
  for (int id = FIRST_ROOM_ID; id <= LAST_ROOM_ID; ++id) {
    const RoomTableEntry* entry = FindRoomEntry(id);
    if (entry == nullptr) continue;
    ++ids;
    if (entry->build == nullptr) {
      standIns += " " + std::to_string(id) + " (" + entry->className + ")";
      continue;
    }
    const std::unique_ptr<Room> room(entry->build());
    EXPECT_GT(room->tiles.width, 0) << id;
  }
  EXPECT_EQ(ids, ROOM_ID_COUNT);
  EXPECT_TRUE(standIns.empty()) << "rooms without a builder:" << standIns;
}
