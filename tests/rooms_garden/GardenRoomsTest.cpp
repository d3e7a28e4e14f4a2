// The garden's chest, its spike hall and its placements that come back on
// every visit; the stairs' spawner.
#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/NochiEnemies.h"
#include "rooms/late/GorozoGarden.h"
#include "rooms/late/PlazaStairs.h"
#include "tests/support/EnemyFixture.h"
#include "tests/support/RoomRun.h"

namespace {

class GardenChest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.ok()); }
  GorozoGarden3Room& Enter() {
    auto& room = static_cast<GorozoGarden3Room&>(h.Build(127));
    for (int s = 0; s < h.SlotCount(); ++s) h.FreeSlot(s);   // the walkers are not part of this
    h.Step(60);   // the chest settles
    return room;
  }
  RoomHarness h;
};

TEST_F(GardenChest, GivesItsJuiceOncePerGame) {
  GorozoGarden3Room& room = Enter();
  EXPECT_EQ(room.treasureChest.active, 1);
  EXPECT_EQ(room.treasureChest.x, 950);
  PressUpAt(h, room.treasureChest);
  EXPECT_EQ(h.player().items[GorozoGarden3Room::kChestItem], 1);
  EXPECT_EQ(h.Flag(GorozoGarden3Room::kChestFlag), 1);

  GorozoGarden3Room& again = Enter();
  EXPECT_EQ(again.treasureChest.active, 0);
  PressUpAt(h, again.treasureChest);
  EXPECT_EQ(h.player().items[GorozoGarden3Room::kChestItem], 1);
}

TEST_F(GardenChest, AFullStackLeavesItClosed) {
  h.player().items[GorozoGarden3Room::kChestItem] = 7;
  GorozoGarden3Room& room = Enter();
  PressUpAt(h, room.treasureChest);
  EXPECT_EQ(h.player().items[GorozoGarden3Room::kChestItem], 7);
  EXPECT_EQ(h.Flag(GorozoGarden3Room::kChestFlag), 0);
  EXPECT_EQ(room.treasureChest.active, 1);
}

TEST_F(RoomRun, TheSpikeHallsFloorIsLinedWithSpikesThatNeverDie) {
  Toughen(player());
  auto& hall = static_cast<GorozoGarden5Room&>(Enter(129));
  EXPECT_EQ(h.LiveEnemies(), 45);
  EXPECT_EQ(h.SlotCount(), 50);
  for (int i = 0; i < GorozoGarden5Room::kSpikeCount; ++i) {
    ASSERT_EQ(h.SlotEnemy(i), &hall.spikes[i]);
    EXPECT_EQ(hall.spikes[i].x, 50 * i);
    EXPECT_EQ(hall.spikes[i].y, 900);
    EXPECT_EQ(hall.spikes[i].facing, 1);
  }
  // The spikes stand on the floor row, from x 0 to 1999.
  for (int c = 0; c < 40; ++c) EXPECT_NE(h.Tile(c, 19), 0);
  const int frame = h.frame();
  EXPECT_EQ(Strike(0, 60), -1);
  EXPECT_EQ(Strike(39, 60), -1);
  EXPECT_EQ(h.frame(), frame + 120);   // every blow landed on a live spike
  EXPECT_EQ(h.KillCount(), 0);
  EXPECT_EQ(hall.spikes[0].alive, 1);
  EXPECT_EQ(hall.spikes[39].alive, 1);
  // The save point stands in the first object slot.
  EXPECT_EQ(h.Object(0), &hall.savePoint);
}

TEST_F(RoomRun, PlacedEnemiesComeBackOnEveryVisitWithFreshFacings) {
  Toughen(player());
  ScriptedRandom random;
  random.Install();
  random.SetFallback(0);
  Enter(125);
  for (int s = 0; s < 3; ++s) EXPECT_EQ(h.SlotEnemy(s)->facing, 0);
  ASSERT_GT(Strike(0), 0);
  h.Step(120);   // no spawner: the killed worm stays dead this visit
  EXPECT_EQ(h.SlotAlive(0), 0);
  EXPECT_EQ(h.SpawnCount(), 3);

  random.SetFallback(1);
  Enter(125);
  EXPECT_EQ(h.LiveEnemies(), 3);
  EXPECT_EQ(h.KillCount(), 0);
  for (int s = 0; s < 3; ++s) EXPECT_EQ(h.SlotEnemy(s)->facing, 1);
}

TEST_F(RoomRun, TheStairsBringTwentyEightWalkersFifteenAtMostAtOnce) {
  Toughen(player());
  ScriptedRandom random;
  random.Install();
  auto& stairs = static_cast<GorozoStairsRoom&>(Enter(132));
  ASSERT_EQ(h.SpawnCount(), 2);

  // Facing first, then x: 250 + 0..1500, dropped at y 100.
  random.Clear();
  random.Script({1, 1500});
  h.Step(1);
  ASSERT_EQ(h.SpawnCount(), 3);
  EXPECT_EQ(random.Calls(), (std::vector<int>{1, 1500}));
  ASSERT_EQ(h.SlotEnemy(2), &stairs.walkers[0]);
  EXPECT_EQ(stairs.walkers[0].facing, 1);
  EXPECT_EQ(stairs.walkers[0].x, 1750);
  EXPECT_EQ(stairs.walkers[0].y, 100);

  int maxLive = 0;
  for (int f = 0; f < 400; ++f) {
    h.Step(1);
    ASSERT_LE(h.SpawnCount(), GorozoStairsRoom::kSpawnLimit);
    maxLive = std::max(maxLive, h.LiveEnemies());
    if (f % 40 == 39)
      for (int s = 0; s < h.SlotCount(); ++s) h.FreeSlot(s);
  }
  EXPECT_EQ(maxLive, 15);
  EXPECT_EQ(h.SpawnCount(), 30);
  for (int s = 0; s < h.SlotCount(); ++s) h.FreeSlot(s);
  h.Step(30);
  EXPECT_EQ(h.SpawnCount(), 30);
  EXPECT_EQ(h.LiveEnemies(), 0);

  // The inn at the foot of the stairs.
  EXPECT_EQ(h.Object(0), &stairs.inn);
  EXPECT_EQ(stairs.inn.price, 1500);
}

}  // namespace
