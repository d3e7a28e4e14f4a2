// Every room of the other world builds with its title, music, background,
// exits, enemy storage and slots, and object slots.
#include <gtest/gtest.h>

#include <vector>

#include "core/RoomManager.h"
#include "tests/support/RoomCatalogue.h"
#include "tests/support/RoomHarness.h"
#include "tests/support/RoomRun.h"

namespace {

const std::vector<RoomCase> kRooms = {
    {99, "DimensionWarpRoom", "次元の歪み", 10, 1, {{0, 350, 950, 350, 100}}, 0, {}, 0, {0, 1, 2}},
    {100, "LineRoad1Room", "線ロード1", 10, 1, {{950, 350, 0, 350, 99}, {0, 350, 950, 350, 101}},
     5, {0, 1, 2, 3}, 0, {}},
    {101, "LineRoad2Room", "線ロード2", 10, 1, {{950, 350, 0, 350, 100}, {0, 350, 950, 600, 102}},
     5, {0, 1, 2, 3}, 0, {}},
    {102, "LineRoad3Room", "線ロード3", 10, 1, {{950, 600, 0, 350, 101}, {0, 50, 950, 150, 103}},
     5, {0, 1, 2, 3}, 0, {0}},
    {103, "CliffTownRoom", "崖町", 7, 9, {{950, 150, 0, 50, 102}, {950, 800, 0, 50, 104}}, 0, {},
     0, {0, 1, 2, 3, 4, 5, 6}},
    {104, "SunnyStreet1Room", "サンサン通り1", 10, 9,
     {{950, 600, 0, 50, 105}, {0, 50, 950, 800, 103}}, 5, {0, 1, 2}, 0, {}},
    {105, "SunnyStreet2Room", "サンサン通り2", 10, 9,
     {{950, 600, 0, 50, 106}, {0, 50, 950, 600, 104}}, 10, {0, 1, 2, 3, 4}, 0, {}},
    {106, "SunnyStreet3Room", "サンサン通り3", 10, 9,
     {{950, 600, 0, 400, 107}, {0, 50, 950, 600, 105}}, 15, {0, 1, 2, 3, 4}, 0, {}},
    {108, "NewTownRoom", "ニュータウン", 7, 9, {{0, 750, 1950, 400, 107}}, 0, {}, 0,
     {0, 1, 2, 3, 4, 5, 6}},
};

TEST(OtherWorldCatalogue, EveryRoomBuildsAsItsTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  CheckRoomCatalogue(h, kRooms);
}

// Room 107 counts a second exit that only its event sets up.
TEST(OtherWorldCatalogue, TheWaterSoulRoomCountsItsSecondDoorButLeavesItShut) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  BackgroundMarks marks;
  Room& room = h.Build(107);
  EXPECT_STREQ(RoomClassName(107), "WaterSoulRoom");
  EXPECT_STREQ(room.name, "ウォーターソウル");
  EXPECT_EQ(room.bgm, 10);
  EXPECT_EQ(room.background, BackgroundMarks::kBase + 9);
  EXPECT_EQ(room.tiles.width, 2000);
  EXPECT_EQ(room.tiles.height, 750);
  EXPECT_EQ(room.exitCount, 2);
  EXPECT_EQ(room.exits[0].active, 1);
  EXPECT_EQ((std::vector<int>{room.exits[0].x, room.exits[0].y, room.exits[0].destX,
                              room.exits[0].destY, room.exits[0].destRoom}),
            (std::vector<int>{0, 400, 950, 600, 106}));
  EXPECT_EQ(room.exits[1].active, 0);
  EXPECT_EQ(room.Storage().size(), 4u);
  EXPECT_EQ(h.SlotCount(), 4);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(h.SlotEntry(s), s);
  EXPECT_EQ(h.SpawnCount(), 0);
}

// Every door can be walked to: it stands in an open cell with ground below,
// and it puts the player into an open cell of the room it leads to.
TEST(OtherWorldCatalogue, EveryDoorStandsOnGroundAndLeadsIntoOpenSpace) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  struct Door {
    int room;
    RoomExit exit;
  };
  std::vector<Door> doors;
  h.player().flags[Player::storyStep] = 24;     // every door of 107 and 108 open
  h.player().flags[Player::storyCleared] = 1;
  for (int id = 99; id <= 108; ++id) {
    h.Build(id);
    h.Step(1);
    for (int k = 0; k < h.room().exitCount; ++k) doors.push_back({id, h.Exit(k)});
  }
  EXPECT_EQ(doors.size(), 20u);
  for (const Door& d : doors) {
    SCOPED_TRACE(testing::Message() << "room " << d.room << " door at " << d.exit.x << ","
                                    << d.exit.y);
    h.Build(d.room);
    EXPECT_EQ(h.Tile(d.exit.x / 50, d.exit.y / 50), 0);
    EXPECT_NE(h.Tile(d.exit.x / 50, d.exit.y / 50 + 1), 0);
    if (d.exit.destRoom < 99 || d.exit.destRoom > 108) continue;
    h.Build(d.exit.destRoom);
    EXPECT_EQ(h.Tile(d.exit.destX / 50, d.exit.destY / 50), 0);
  }
}

}  // namespace
