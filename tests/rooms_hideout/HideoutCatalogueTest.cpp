// Every room of the Upepe hideout, the passages and the battlefield builds
// as its table says; the spawn rules of the entrance and the passages; the
// two chests.
#include <gtest/gtest.h>

#include <vector>

#include "kit/kit_test.h"
#include "rooms/middle/UpepeHideout.h"
#include "tests/support/RoomCatalogue.h"
#include "tests/support/RoomRun.h"

namespace {

const std::vector<int> kTenSlots = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
const std::vector<int> kSevenSlots = {0, 1, 2, 3, 4, 5, 6};
constexpr ExitSpec kHiddenToVillage = {2000, 2000, 950, 350, 84};

const std::vector<RoomCase> kRooms = {
    {85, "UpepeHideoutEntranceRoom", "ウペペ族アジト入り口", 3, 8,
     {{0, 500, 950, 350, 84}, {900, 450, 0, 400, 86}, {900, 100, 0, 300, 88}}, 10, {5, 6, 7, 8},
     0, {0}},
    {86, "UpepeHideout1Room", "ウペペ族アジト1 鳥園", 3, 3,
     {{0, 400, 900, 450, 85}, {50, 850, 50, 400, 87}}, 10, kTenSlots, 10, {0}},
    {87, "UpepeHideout2Room", "ウペペ族アジト2", 3, 3,
     {{50, 400, 50, 850, 86}, {50, 850, 50, 1850, 88}}, 20, {0, 10, 2, 3, 4, 5, 6, 7, 8, 9}, 2,
     {}},
    {88, "UpepeHideout3Room", "ウペペ族アジト3 ウペペタワー", 3, 3,
     {{50, 1850, 50, 850, 87}, {0, 300, 900, 100, 85}, {550, 100, 50, 400, 89}}, 30,
     {20, 21, 22, 23, 0, 24, 25, 1, 26, 10}, 10, {0}, 650, 2000},
    {89, "UpepeHideout4Room", "ウペペ族アジト4 戦士長の部屋", 3, 3, {{50, 400, 550, 100, 88}}, 1,
     {0}, 0, {}},
    {90, "UpepeHideout5Room", "ウペペ族アジト5 通路", 3, 8,
     {{0, 400, 650, 400, 89}, {1950, 400, 50, 350, 91}}, 30, kSevenSlots, 0, {0}, 2000, 750},
    {91, "UpepeHideout6Room", "ウペペ族アジト6 酋長の部屋", 2, 3, {kHiddenToVillage}, 1, {0}, 0,
     {}},
    {92, "UpepePassage1Room", "ウペペの抜け道1", 3, 8,
     {{0, 400, 850, 350, 84}, {1950, 400, 0, 400, 93}}, 30, kSevenSlots, 0, {}, 2000, 750},
    {93, "UpepePassage2Room", "ウペペの抜け道2", 3, 8,
     {{0, 400, 1950, 400, 92}, {1950, 400, 50, 400, 94}}, 30, kSevenSlots, 0, {}, 2000, 750},
    {94, "UpepeBattleRoom", "決戦！ウペペ族", 2, 3, {kHiddenToVillage}, 40, kTenSlots, 0, {}},
};

TEST(HideoutCatalogue, EveryRoomBuildsAsItsTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  CheckRoomCatalogue(h, kRooms);
}

TEST(HideoutCatalogue, PlacementsStandWhereTheTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  CheckPlacements(h, {
                         // Two birds of the garden share (350, 300).
                         {86,
                          {{250, 300}, {350, 300}, {650, 300}, {600, 50}, {350, 300}, {300, 50},
                           {50, 50}, {300, 700}, {500, 700}, {750, 700}}},
                         {87, {{600, 400}, {300, 850}}},
                         // The last one starts inside the solid row 7: kept as placed.
                         {88,
                          {{150, 1850}, {200, 1600}, {150, 1350}, {200, 1000}, {150, 950},
                           {300, 600}, {200, 600}, {200, 300}, {200, 100}, {200, 350}}},
                     });
}

// Which pool a storage entry belongs to, by the pools' first entries.
int PoolOf(int entry, const std::vector<int>& firsts) {
  int pool = -1;
  for (std::size_t p = 0; p < firsts.size(); ++p)
    if (entry >= firsts[p]) pool = static_cast<int>(p);
  return pool;
}

// Runs a room's spawn rule with every enemy taken out right after it came,
// so each spawn lands in slot 0; the pool of each spawn in order.
std::vector<int> SpawnedPools(RoomHarness& h, const std::vector<int>& firsts, int frames) {
  std::vector<int> pools;
  for (int f = 0; f < frames; ++f) {
    const int before = h.SpawnCount();
    h.Step(1);
    if (h.SpawnCount() != before) pools.push_back(PoolOf(h.SlotEntry(0), firsts));
    for (int s = 0; s < h.SlotCount(); ++s) h.FreeSlot(s);
  }
  return pools;
}

TEST_F(RoomRun, TheEntranceSendsTwelveBirdsInPairsAtMostFourAtOnce) {
  Toughen(player());
  StandAt(50, 450);
  Enter(85);
  h.Step(30);
  EXPECT_EQ(h.SpawnCount(), 4);   // every slot taken: nothing more comes
  EXPECT_EQ(h.LiveEnemies(), 4);

  Enter(85);
  // Pools: 0 the large birds (entries 0-4), 1 the small ones (5-9).
  const std::vector<int> pools = SpawnedPools(h, {0, 5}, 60);
  EXPECT_EQ(pools, (std::vector<int>{1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0}));
  EXPECT_EQ(h.SpawnCount(), 12);
}

TEST_F(RoomRun, TheEntranceDrawsFacingThenXAndDropsBirdsAtHeight200) {
  Toughen(player());
  Enter(85);
  int draws = 0;
  KitTestSetRandomHook([&](int n) {
    ++draws;
    if (draws == 1) EXPECT_EQ(n, 1);
    if (draws == 2) EXPECT_EQ(n, 850);
    return n == 850 ? 420 : 1;
  });
  h.room().Spawn();
  KitTestSetRandomHook(nullptr);
  EXPECT_EQ(draws, 2);
  ASSERT_EQ(h.SlotAlive(0), 1);
  EXPECT_EQ(h.SlotEnemy(0)->x, 420);
  EXPECT_EQ(h.SlotEnemy(0)->y, 200);
  EXPECT_EQ(h.SlotEnemy(0)->facing, 1);
}

TEST_F(RoomRun, PassagesBringSixteenInBandsAtMostSevenAtOnce) {
  Toughen(player());
  StandAt(50, 400);
  for (int id : {90, 92, 93}) {
    SCOPED_TRACE(::testing::Message() << "room " << id);
    Enter(id);
    h.Step(40);
    EXPECT_EQ(h.SpawnCount(), 7);
    EXPECT_EQ(h.LiveEnemies(), 7);

    Enter(id);
    // Pools: 0 birds, 1 spearmen, 2 archers.
    const std::vector<int> pools = SpawnedPools(h, {0, 10, 20}, 60);
    EXPECT_EQ(pools, (std::vector<int>{1, 1, 0, 0, 2, 2, 0, 0, 1, 1, 0, 0, 2, 2, 0, 0}));
  }
}

struct ChestCase {
  int room;
  int item;
  int flag;
  const char* itemName;
};

class HideoutChests : public RoomRun, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(HideoutChests, GiveTheirItemOnceAndStayShutOnAFullStack) {
  const ChestCase c = GetParam();
  Toughen(player());
  Enter(c.room);
  auto* chest = dynamic_cast<TreasureChest*>(h.Object(0));
  ASSERT_NE(chest, nullptr);
  EXPECT_STREQ(chest->itemName, c.itemName);
  // The chest stands on floor that the hero can walk to.
  EXPECT_EQ(h.Tile(chest->x / 50, chest->y / 50), 0);
  EXPECT_NE(h.Tile(chest->x / 50, chest->y / 50 + 1), 0);

  // Seven held: the chest tells so and stays.
  player().items[c.item] = 7;
  PressUpAt(h, *chest);
  EXPECT_EQ(Flag(c.flag), 0);
  EXPECT_EQ(chest->active, 1);

  player().items[c.item] = 2;
  PressUpAt(h, *chest);
  EXPECT_EQ(player().items[c.item], 3);
  EXPECT_EQ(Flag(c.flag), 1);
  EXPECT_EQ(chest->active, 0);

  // Gone on the next visit.
  Enter(c.room);
  auto* again = dynamic_cast<TreasureChest*>(h.Object(0));
  ASSERT_NE(again, nullptr);
  h.Step(1);
  EXPECT_EQ(again->active, 0);
  PressUpAt(h, *again);
  EXPECT_EQ(player().items[c.item], 3);
}

INSTANTIATE_TEST_SUITE_P(Rooms, HideoutChests,
                         ::testing::Values(ChestCase{85, 10, 203, "神の汁"},
                                           ChestCase{86, 8, 202, "カオスのもと"}),
                         [](const ::testing::TestParamInfo<ChestCase>& info) {
                           return "Room" + std::to_string(info.param.room);
                         });

}  // namespace
