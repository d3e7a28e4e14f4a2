// The fire valley's spawn counts, the memory-key question of room 26 and
// the chest of room 28.
#include <gtest/gtest.h>

#include <filesystem>

#include "enemies/Fliers.h"
#include "enemies/GroundWalkers.h"
#include "enemies/MentaiMimizu.h"
#include "enemies/NochiEnemies.h"
#include "rooms/regions/FireValley.h"
#include "tests/support/RoomRun.h"

namespace {

template <class E>
bool SlotHolds(RoomHarness& h, int slot) {
  return dynamic_cast<E*>(h.SlotEnemy(slot)) != nullptr;
}

void FreeAll(RoomHarness& h) {
  for (int s = 0; s < h.SlotCount(); ++s) h.FreeSlot(s);
}

// Runs a room with kills now and then; the live count never passes the
// slots, and the rule stops at its total even with the room empty.
void ExpectTotalWithinSlots(RoomHarness& h, int total, int slots) {
  int maxLive = 0;
  for (int f = 0; f < 200; ++f) {
    ASSERT_EQ(h.Step(1), 1) << "frame " << f;
    maxLive = std::max(maxLive, h.LiveEnemies());
    if (f % 7 == 6) FreeAll(h);
  }
  EXPECT_EQ(maxLive, slots);
  EXPECT_EQ(h.SpawnCount(), total);
  FreeAll(h);
  h.Step(30);
  EXPECT_EQ(h.SpawnCount(), total);
  EXPECT_EQ(h.LiveEnemies(), 0);
}

TEST(FireValleySpawns, RoadsBringFifteenAtMostTheirSlotsAtOnce) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  Toughen(h.player());
  for (int id : {22, 23}) {
    SCOPED_TRACE(id);
    h.Build(id);
    h.Step(1);
    EXPECT_TRUE(SlotHolds<Nochi1Enemy>(h, 0));
    EXPECT_EQ(h.Exit(0).kind, EXIT_DOOR);
    ExpectTotalWithinSlots(h, 15, 3);
  }
  h.Build(25);
  h.Step(1);
  EXPECT_TRUE(SlotHolds<Nochi5Enemy>(h, 0));
  ExpectTotalWithinSlots(h, 15, 5);

  // A new visit starts from nothing again.
  h.Build(22);
  EXPECT_EQ(h.SpawnCount(), 0);
  h.Step(3);
  EXPECT_EQ(h.SpawnCount(), 3);
}

TEST(FireValleySpawns, PlacementOnlyRoomsBringNoMore) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  Toughen(h.player());
  for (int id : {24, 31, 32}) {
    SCOPED_TRACE(id);
    h.Build(id);
    const int placed = h.SpawnCount();
    FreeAll(h);
    h.Step(20);
    EXPECT_EQ(h.SpawnCount(), placed);
    EXPECT_EQ(h.LiveEnemies(), 0);
  }
  // Room 24: the worm is the storage's last entry, the fifth walker unused.
  auto& road = static_cast<FireValley4Room&>(h.Build(24));
  EXPECT_EQ(h.SlotEnemy(4), &road.worm[0]);
  EXPECT_EQ(road.walkers[4].alive, 0);
  // Room 31: three pools fill the ten slots in order.
  h.Build(31);
  for (int s = 0; s < 3; ++s) EXPECT_TRUE(SlotHolds<TaroEnemy>(h, s));
  for (int s = 3; s < 6; ++s) EXPECT_TRUE(SlotHolds<Mimizu1Enemy>(h, s));
  for (int s = 6; s < 10; ++s) EXPECT_TRUE(SlotHolds<Nochi5Enemy>(h, s));
  // Room 32: hoppers first, then the hoverers.
  h.Build(32);
  EXPECT_TRUE(SlotHolds<Hono1Enemy>(h, 0));
  EXPECT_TRUE(SlotHolds<Hono1Enemy>(h, 1));
  EXPECT_TRUE(SlotHolds<TaroEnemy>(h, 2));
  EXPECT_TRUE(SlotHolds<TaroEnemy>(h, 3));
}

TEST(FireValleySpawns, VolleyCourseDropsTenWalkersAfterItsWorms) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  Toughen(h.player());
  Room& room = h.Build(27);
  for (int s = 0; s < 5; ++s) EXPECT_TRUE(SlotHolds<Mimizu1Enemy>(h, s));

  // One walker per attempt at y 550 while a slot is free: five fit beside
  // the worms.
  for (int i = 0; i < 8; ++i) room.Spawn();
  EXPECT_EQ(h.SpawnCount(), 10);
  for (int s = 5; s < 10; ++s) {
    ASSERT_TRUE(SlotHolds<Nochi2Enemy>(h, s)) << s;
    EXPECT_EQ(h.SlotEnemy(s)->y, 550);
    EXPECT_GE(h.SlotEnemy(s)->x, 0);
    EXPECT_LE(h.SlotEnemy(s)->x, 900);
  }
  // A freed worm slot takes the next walker; fifteen in all.
  h.FreeSlot(0);
  room.Spawn();
  EXPECT_EQ(h.SpawnCount(), 11);
  EXPECT_TRUE(SlotHolds<Nochi2Enemy>(h, 0));
  FreeAll(h);
  for (int i = 0; i < 10; ++i) room.Spawn();
  EXPECT_EQ(h.SpawnCount(), 15);
  EXPECT_EQ(h.LiveEnemies(), 4);
}

TEST(FireValleySpawns, TempleHallsBringTwoEach) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  Toughen(h.player());
  Room& hall = h.Build(29);
  hall.Spawn();
  ASSERT_TRUE(SlotHolds<Hono1Enemy>(h, 0));
  EXPECT_EQ(h.SlotEnemy(0)->y, 300);
  EXPECT_LE(h.SlotEnemy(0)->x, 900);
  h.Step(10);
  EXPECT_EQ(h.SpawnCount(), 2);

  // Both hoverers at the same spot, one attempt (one frame) apart.
  Room& room = h.Build(30);
  room.Spawn();
  EXPECT_EQ(h.SpawnCount(), 1);
  room.Spawn();
  room.Spawn();
  EXPECT_EQ(h.SpawnCount(), 2);
  for (int s = 0; s < 2; ++s) {
    ASSERT_TRUE(SlotHolds<TaroEnemy>(h, s));
    EXPECT_EQ(h.SlotEnemy(s)->x, 450);
    EXPECT_EQ(h.SlotEnemy(s)->y, 350);
  }
  FreeAll(h);
  h.Step(10);
  EXPECT_EQ(h.SpawnCount(), 2);
}

class MemoryHillTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.ok());
    Toughen(h.player());
  }
  FireValley6Room& Enter() { return static_cast<FireValley6Room&>(h.Build(26)); }
  RoomHarness h;
};

TEST_F(MemoryHillTest, WithoutTheKeyOrInTheSecondStoryThePlainSignAnswers) {
  struct {
    int key;
    int storyMode;
  } cases[] = {{0, 0}, {1, 1}, {7, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key * 10 + c.storyMode);
    h.player().items[FireValley6Room::kMemoryKeyItem] = c.key;
    h.Flag(Player::storyMode) = c.storyMode;
    FireValley6Room& room = Enter();
    h.Step(2);
    EXPECT_EQ(h.Object(0), &room.memorySign);
    EXPECT_EQ(room.memoryKeyQuestion.active, 1);   // drawn by the overlay regardless
    const int windows = h.windowsOpened();
    PressUpAt(h, room.memorySign);
    EXPECT_EQ(h.windowsOpened(), windows + 1);   // the plain sign's page
    h.Step(2);
    EXPECT_EQ(h.stop(), RoomHarness::kRan);
    EXPECT_EQ(h.Exit(1).destRoom, 27);
  }
}

TEST_F(MemoryHillTest, NoLeavesTheHillAsItWas) {
  h.player().items[FireValley6Room::kMemoryKeyItem] = 1;
  FireValley6Room& room = Enter();
  h.Step(1);
  EXPECT_EQ(h.ObjectSlotIsMember(0), 0);   // the question stands in for the sign
  h.SetAnswer(RoomHarness::kAnswerNo);
  PressUpAt(h, room.memoryKeyQuestion);
  EXPECT_EQ(room.busy, 1);
  EXPECT_EQ(h.Exit(1).kind, EXIT_DOOR);
  EXPECT_EQ(h.Exit(1).destRoom, 27);
  h.Step(3);
  EXPECT_EQ(h.stop(), RoomHarness::kRan);
  EXPECT_EQ(h.player().items[FireValley6Room::kMemoryKeyItem], 1);
}

TEST_F(MemoryHillTest, YesWarpsToTheFirstMemoryRoomNextFrame) {
  h.player().items[FireValley6Room::kMemoryKeyItem] = 1;
  FireValley6Room& room = Enter();
  h.SetAnswer(RoomHarness::kAnswerYes);
  PressUpAt(h, room.memoryKeyQuestion);
  EXPECT_EQ(room.busy, 1);
  const RoomExit& warp = h.Exit(1);
  EXPECT_EQ(warp.kind, EXIT_WARP);
  EXPECT_EQ(warp.x, 20000);
  EXPECT_EQ(warp.y, 20000);
  EXPECT_EQ(warp.destRoom, FireValley6Room::kMemoryRoom);
  EXPECT_EQ(warp.destX, 50);
  EXPECT_EQ(warp.destY, 50);
  EXPECT_EQ(h.Step(5), 0);
  EXPECT_EQ(h.stop(), RoomHarness::kExitTaken);
  EXPECT_EQ(h.exitTaken(), 1);
  // The key is kept for the next visit.
  EXPECT_EQ(h.player().items[FireValley6Room::kMemoryKeyItem], 1);
}

class TempleEntranceTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.ok()); }
  FireValley8Room& Enter() {
    auto& room = static_cast<FireValley8Room&>(h.Build(28));
    h.Step(60);   // the chest settles on the ledge
    return room;
  }
  RoomHarness h;
};

TEST_F(TempleEntranceTest, TheChestGivesItsRamenOnce) {
  FireValley8Room& room = Enter();
  PressUpAt(h, room.treasureChest);
  EXPECT_EQ(h.player().items[7], 1);
  EXPECT_EQ(h.Flag(FireValley8Room::kChestFlag), 1);
  EXPECT_EQ(room.treasureChest.active, 0);

  // The next visit shows no chest.
  FireValley8Room& again = Enter();
  EXPECT_EQ(again.treasureChest.active, 0);
  PressUpAt(h, again.treasureChest);
  EXPECT_EQ(h.player().items[7], 1);
}

TEST_F(TempleEntranceTest, AFullStackLeavesTheChestClosed) {
  h.player().items[7] = 7;
  FireValley8Room& room = Enter();
  PressUpAt(h, room.treasureChest);
  EXPECT_EQ(h.player().items[7], 7);
  EXPECT_EQ(h.Flag(FireValley8Room::kChestFlag), 0);
  EXPECT_EQ(room.treasureChest.active, 1);
}

TEST(FireTempleSave, TheSavePointOfRoom31WritesTheGame) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  Toughen(h.player());
  auto& room = static_cast<FireTemple3Room&>(h.Build(31));
  FreeAll(h);   // the hoverers are not part of this
  h.SetWindowScript({Z});
  PressUpAt(h, room.savePoint);
  EXPECT_TRUE(std::filesystem::exists("save.dat"));
}

}  // namespace
