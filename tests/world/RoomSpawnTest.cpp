// Enemy slots and spawning across the pools of a room.
#include <gtest/gtest.h>

#include "tests/world/WorldTestSupport.h"

namespace {

// Two pools: a pool of `kFirst` then a pool of `kSecond`.
template <int kFirst, int kSecond>
class TwoPoolRoom : public Room {
 public:
  // The pools are registered in the order they are declared. A slot can run past the end of the
  // first pool into the second, but a slot past the second pool's end gets nothing.
  TestEnemy first[kFirst];
  TestEnemy second[kSecond];

  // The constructor registers both pools and sets the slot count. When fillFromFirst is set, it
  // points the slots at the enemies in storage order, starting from the first pool.
  explicit TwoPoolRoom(int slots, bool fillFromFirst = true) {
    AddPool(first);
    AddPool(second);
    SetEnemySlotCount(slots);
    if (fillFromFirst) FillSlotsFrom(first);
  }
};

// With zero slots a spawn fails, spawnCount stays 0 and no enemy is touched.
TEST(RoomSpawn, NoSlotsNeverSpawns) {
  TwoPoolRoom<3, 1> room(0);
  EXPECT_EQ(room.SpawnEnemy(room.first, 10, 20, 1), 0);
  EXPECT_EQ(room.spawnCount, 0);
  EXPECT_EQ(room.first[0].alive, 0);
}

TEST(RoomSpawn, SetsUpTheEnemyAfterItsReset) {
  TwoPoolRoom<3, 1> room(3);
  ASSERT_EQ(room.SpawnEnemy(room.first, 120, 340, 1), 1);
  const TestEnemy& e = room.first[0];
  // A resets count of 1 shows the enemy was reset once, and its position and facing were written
  // after that reset.
  EXPECT_EQ(e.resets, 1);
  EXPECT_EQ(e.alive, 1);
  EXPECT_EQ(e.x, 120);
  EXPECT_EQ(e.y, 340);
  EXPECT_EQ(e.facing, 1);
  EXPECT_EQ(room.enemies[0], &room.first[0]);
  EXPECT_EQ(room.spawnCount, 1);
}

// Three slots over a pool of five: only the first three are in reach, a
// fourth spawn fails, and a dead enemy returns to its own slot.
TEST(RoomSpawn, ThreeSlotsOverAPoolOfFive) {
  TwoPoolRoom<5, 1> room(3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(room.SpawnEnemy(room.first, 0, 0, 0), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(room.enemies[i], &room.first[i]);
  EXPECT_EQ(room.SpawnEnemy(room.first, 0, 0, 0), 0);
  EXPECT_EQ(room.first[3].alive, 0);
  EXPECT_EQ(room.first[4].alive, 0);
  EXPECT_EQ(room.spawnCount, 3);

  room.first[1].alive = 0;
  EXPECT_EQ(room.SpawnEnemy(room.first, 0, 0, 0), 1);
  EXPECT_EQ(room.enemies[1], &room.first[1]);
  EXPECT_EQ(room.first[1].alive, 1);
  EXPECT_EQ(room.first[1].resets, 2);
  EXPECT_EQ(room.spawnCount, 4);  // a reused enemy still counts
  EXPECT_EQ(room.first[3].alive, 0);
}

// Filling five slots from a one-enemy first pool puts second[0] in slot 1. A second spawn from the
// first pool then uses that slot and sets up second[0] at (7, 8).
TEST(RoomSpawn, ASmallPoolLendsFromTheNextPool) {
  TwoPoolRoom<1, 5> room(5);
  ASSERT_EQ(room.SpawnEnemy(room.first, 0, 0, 0), 1);
  ASSERT_EQ(room.SpawnEnemy(room.first, 7, 8, 1), 1);
  EXPECT_EQ(room.enemies[1], &room.second[0]);
  EXPECT_EQ(room.second[0].alive, 1);
  EXPECT_EQ(room.second[0].x, 7);
}

TEST(RoomSpawn, TheLastPoolStopsAtTheEndOfTheStorage) {
  // Four slots hold first[0..2] and second[0]. Spawning from the second pool finds only second[0],
  // so the second attempt fails and spawnCount stays at 1.
  TwoPoolRoom<3, 1> room(4, false);
  room.FillSlotsFrom(room.first);
  ASSERT_EQ(room.SpawnEnemy(room.second, 0, 0, 0), 1);
  EXPECT_EQ(room.SpawnEnemy(room.second, 0, 0, 0), 0);
  EXPECT_EQ(room.spawnCount, 1);
}

TEST(RoomSpawn, ADeadEnemyHeldByAnotherSlotIsNotTaken) {
  TwoPoolRoom<3, 1> room(2, false);
  // Both slots hold dead enemies, crosswise.
  room.enemies[0] = &room.first[1];
  room.enemies[1] = &room.first[0];
  ASSERT_EQ(room.SpawnEnemy(room.first, 0, 0, 0), 1);
  // Slot 0 skips first[0] (held by slot 1) and reuses its own first[1].
  EXPECT_EQ(room.enemies[0], &room.first[1]);
  EXPECT_EQ(room.first[0].alive, 0);
  ASSERT_EQ(room.SpawnEnemy(room.first, 0, 0, 0), 1);
  EXPECT_EQ(room.enemies[1], &room.first[0]);
}

TEST(RoomSpawn, EmptySlotsAndUnknownPoolsAreSafe) {
  // A pointer that belongs to no registered pool, or nullptr, fails without touching any slot. A
  // valid pool fills the empty slot 0 with first[0].
  TwoPoolRoom<2, 1> room(3, false);  // slots left empty
  TestEnemy stranger;
  EXPECT_EQ(room.SpawnEnemy(&stranger, 0, 0, 0), 0);
  EXPECT_EQ(room.SpawnEnemy(nullptr, 0, 0, 0), 0);
  EXPECT_EQ(room.SpawnEnemy(room.first, 0, 0, 0), 1);
  EXPECT_EQ(room.enemies[0], &room.first[0]);

  // A room with slots but no registered pools refuses every spawn.
  Room bare;  // no pools at all
  bare.SetEnemySlotCount(2);
  EXPECT_EQ(bare.SpawnEnemy(room.first, 0, 0, 0), 0);
}

// Filling five slots from a two-enemy pool continues into the next pool and stops when the storage
// ends: slot 2 gets second[0], and slots 3 and 4 stay null.
TEST(RoomSpawn, FillSlotsStopsAtTheStorageEnd) {
  TwoPoolRoom<2, 1> room(5, false);
  room.FillSlotsFrom(room.first);
  EXPECT_EQ(room.enemies[0], &room.first[0]);
  EXPECT_EQ(room.enemies[2], &room.second[0]);
  EXPECT_EQ(room.enemies[3], nullptr);
  EXPECT_EQ(room.enemies[4], nullptr);
}

TEST(RoomSpawn, SlotCountKeepsHeldEnemiesAndDropsTheTail) {
  TwoPoolRoom<3, 1> room(2);
  // Growing the count keeps the pointers already held and adds null slots. Shrinking drops the
  // slots at the end, and a negative count gives zero slots.
  room.SetEnemySlotCount(4);
  ASSERT_EQ(room.enemies.size(), 4u);
  EXPECT_EQ(room.enemies[1], &room.first[1]);
  EXPECT_EQ(room.enemies[2], nullptr);
  room.SetEnemySlotCount(1);
  ASSERT_EQ(room.enemies.size(), 1u);
  EXPECT_EQ(room.enemies[0], &room.first[0]);
  room.SetEnemySlotCount(-3);
  EXPECT_EQ(room.enemySlotCount, 0);
  EXPECT_TRUE(room.enemies.empty());
}

TEST(RoomSpawn, SpawnInGivenSlotsCountsForTheRoom) {
  TwoPoolRoom<2, 1> room(0);
  // SpawnEnemyInSlots uses the caller's list instead of the room's slots, and its last argument is
  // a count. Two spawns fill both entries and a third fails. spawnCount still goes up for the
  // room.
  std::vector<Enemy*> slots = {room.first, room.first + 1};
  EXPECT_EQ(room.SpawnEnemyInSlots(slots, room.first, 5, 6, 1, 2), 1);
  EXPECT_EQ(room.SpawnEnemyInSlots(slots, room.first, 5, 6, 1, 2), 1);
  EXPECT_EQ(room.SpawnEnemyInSlots(slots, room.first, 5, 6, 1, 2), 0);
  EXPECT_EQ(room.spawnCount, 2);
  // A count larger than the list never reads past it.
  room.first[0].alive = 0;
  EXPECT_EQ(room.SpawnEnemyInSlots(slots, room.first, 5, 6, 1, 9), 1);
}

TEST(RoomCounters, KillCountNeverGoesBelowZero) {
  // The counter is clamped at zero: 3 − 5 gives 0 rather than −2, and then +2 − 1 gives 1.
  Room room;
  room.AddKillCount(3);
  room.AddKillCount(-5);
  EXPECT_EQ(room.GetKillCount(), 0);
  room.AddKillCount(2);
  room.AddKillCount(-1);
  EXPECT_EQ(room.GetKillCount(), 1);
}

TEST(RoomCounters, ANewRoomStartsEmpty) {
  // A new room starts with each object entry pointing at its own drop, every notice free (kind
  // −1), every exit an inactive door, and every hit effect at kind 0.
  Room room;
  EXPECT_EQ(room.busy, 0);
  EXPECT_EQ(room.exitCount, 0);
  EXPECT_EQ(room.enemySlotCount, 0);
  EXPECT_EQ(room.tiles.width, 0);
  for (int i = 0; i < ROOM_OBJECT_COUNT; ++i) EXPECT_EQ(room.objects[i], &room.drops[i]);
  for (const PickupNotice& n : room.notices) EXPECT_EQ(n.kind, -1);
  for (const RoomExit& e : room.exits) {
    EXPECT_EQ(e.active, 0);
    EXPECT_EQ(e.kind, EXIT_DOOR);
  }
  for (const HitEffect& h : room.effects) EXPECT_EQ(h.kind, 0);
}

}  // namespace
