// The back road, the Flame Soul, the human village, Gorozo's world and the
// rift build as their table says; the back road's sixteen drops; every door
// and sign the story tests use stands on open ground.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/TileMap.h"
#include "enemies/Enemy.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tests/support/RoomCatalogue.h"
#include "tests/support/RoomHarness.h"

namespace {

const std::vector<RoomCase> kRooms = {
    {95, "BackRoadRoom", "裏道", 3, 8, {{0, 400, 600, 400, 94}, {1950, 400, 0, 400, 96}}, 40,
     {0, 1, 2, 3, 4, 5, 6}, 0, {}, 2000, 750},
    {96, "FlameSoulRoom", "フレイムソウル", 3, 8, {{0, 400, 1950, 400, 95}}, 4, {0, 1, 2, 3}, 0, {},
     2000, 750},
    {97, "HumanVillageRoom", "ニンゲンムラ", 7, 4, {{0, 350, 1950, 400, 96}}, 0, {}, 0,
     {0, 1, 2, 3, 4, 5, 6, 7}},
    {98, "GorozoWorld1Room", "ゴロゾの世界", 9, 3, {{2000, 2000, 950, 350, 99}}, 1, {0}, 0, {}},
    {124, "DimensionGap2Room", "次元の狭間", 3, 8,
     {{0, 800, 950, 350, 97}, {500, 800, 500, 800, 123}, {950, 800, 0, 400, 135}}, 0, {}, 0, {}},
    {135, "WindSoulRoom", "ウインドソウル", 3, 8,
     {{0, 400, 950, 800, 124}, {1950, 400, 0, 450, 136}}, 4, {0, 1, 2, 3}, 0, {}, 2000, 750},
    {136, "DeadEndRoom", "行き止まり", 3, 8, {{0, 450, 1950, 400, 135}}, 0, {}, 0, {0}, 650, 1000},
};

TEST(HumanVillageCatalogue, EveryRoomBuildsAsItsTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  CheckRoomCatalogue(h, kRooms);
}

// The spots the story tests stand the hero at: an open cell with floor
// right below, so the hero can walk there and stand.
TEST(HumanVillageCatalogue, DoorsAndSignsStandOnOpenGround) {
  struct Spot {
    int room;
    int x;
    int y;
  };
  const Spot spots[] = {
      {95, 0, 400},    {95, 1950, 400},                     // doors
      {96, 0, 400},    {96, 1950, 400},                     // incl. the opened door
      {97, 0, 350},    {97, 950, 350},   {97, 200, 100},    // doors, story signs
      {97, 100, 450},  {97, 250, 350},   {97, 700, 100},    {97, 550, 350},   // villagers
      {97, 400, 600},  {97, 300, 550},   {97, 600, 550},    {97, 500, 600},   // shops, inn, save
      {98, 400, 850},                                       // last words
      {124, 0, 800},   {124, 500, 800},  {124, 950, 800},
      {135, 0, 400},   {135, 1950, 400},
      {136, 0, 450},   {136, 600, 450},
  };
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  for (const Spot& s : spots) {
    SCOPED_TRACE(::testing::Message() << "room " << s.room << " at " << s.x << "," << s.y);
    h.Build(s.room);
    const int column = s.x / TILE_SIZE;
    const int row = s.y / TILE_SIZE;
    EXPECT_EQ(h.Tile(column, row), 0);
    const int below = h.Tile(column, row + 1);
    EXPECT_NE(below, 0);
    EXPECT_NE(below, 5);   // water is no floor
  }
}

// Room 95 drops two of each kind in turn, 16 in all, never more than its
// seven slots at a time, at (KitRandom(1900), 150) facing KitRandom(1).
TEST(HumanVillageCatalogue, BackRoadDropsSixteenTwoOfAKindAtATime) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  KitTestSetRandomHook([](int n) { return n == 1900 ? 1234 : n == 1 ? 1 : 0; });

  h.Build(95);
  h.Step(30);
  EXPECT_EQ(h.SpawnCount(), 7);   // every slot busy: the eighth waits
  EXPECT_EQ(h.LiveEnemies(), 7);
  for (int s = 0; s < 7; ++s) EXPECT_EQ(h.SlotAlive(s), 1) << s;

  // A fresh visit, every drop taken off at once: the pool of each drop.
  h.Build(95);
  std::vector<int> entries;
  for (int frame = 0; frame < 60; ++frame) {
    const int before = h.SpawnCount();
    h.Step(1);
    if (h.SpawnCount() > before) {
      entries.push_back(h.SlotEntry(0));
      EXPECT_EQ(h.SlotEnemy(0)->facing, 1);
      EXPECT_NEAR(h.SlotEnemy(0)->x, 1234, 20);   // one frame's move at most
    }
    for (int s = 0; s < 7; ++s) h.FreeSlot(s);
  }
  KitTestSetRandomHook(nullptr);

  // Pools: birds 0-9, walkers 10-19, nochi6 20-29, nochi7 30-39.
  const int kPoolOfPair[8] = {1, 2, 0, 3, 1, 2, 0, 3};
  ASSERT_EQ(entries.size(), 16u);
  for (int n = 0; n < 16; ++n) EXPECT_EQ(entries[n] / 10, kPoolOfPair[n / 2]) << "drop " << n;
  EXPECT_EQ(h.SpawnCount(), 16);
}

}  // namespace
