// The mini-games, the legendary arena and survival build with their titles,
// music, backgrounds, sizes, enemy storage and slots; none has a door.
#include <gtest/gtest.h>

#include <vector>

#include "rooms/endgame/Survival.h"
#include "tests/support/RoomCatalogue.h"
#include "tests/support/RoomHarness.h"
#include "tests/support/RoomRun.h"

namespace {

std::vector<int> Entries(int count) {
  std::vector<int> entries;
  for (int i = 0; i < count; ++i) entries.push_back(i);
  return entries;
}

const std::vector<RoomCase> kRooms = {
    {187, "NochiHuntRoom", "ノチ狩り", 0, 1, {}, 250, Entries(50), 0, {}},
    {188, "MoneyCollectionRoom", "金集め", 0, 1, {}, 150, Entries(50), 0, {}},
    {189, "HitAndAwayRoom", "Hit&Away", 0, 4, {}, 1, {0}, 0, {}},
    // The one slot waits at the villain, fought first though declared last.
    {209, "LegendArenaRoom", "伝説の闘技場", 9, 10, {}, 3, {2}, 0, {}, 650, 1000},
    {210, "SurvivalRoom", "サバイバル", 1, 10, {}, 42, {2}, 0, {}, 650, 1000},
};

TEST(ExtrasCatalogue, EveryRoomBuildsAsItsTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  CheckRoomCatalogue(h, kRooms);
}

// The quit sign stands on the floor at the room's left edge, where the hero
// walks to it.
TEST(ExtrasCatalogue, SurvivalQuitSignStandsOnTheFloor) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  auto& room = static_cast<SurvivalRoom&>(h.Build(210));
  EXPECT_EQ(room.quitQuestion.x, 0);
  EXPECT_EQ(room.quitQuestion.y, 850);
  EXPECT_TRUE(StandableAt(h, room.quitQuestion.x, room.quitQuestion.y));
  // Not in the object slots: the room draws and asks it itself.
  for (int s = 0; s < ROOM_OBJECT_COUNT; ++s) EXPECT_EQ(h.ObjectSlotIsMember(s), 0) << s;
}

}  // namespace
