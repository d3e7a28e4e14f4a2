// The spawn rules of the roads and of the nests (rooms 38 and 39) under
// scripted random numbers: the pool, spot and facing of every spawn, the
// total per visit, and one attempt per frame that a full room repeats.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/EnemyFixture.h"
#include "tests/support/RoomRun.h"

namespace {

struct SpawnCase {
  int id;
  std::vector<int> poolStarts;   // storage entry of each pool's first enemy
  int placed;                    // spawn count after Setup
  int xRange;                    // n of the x draw
  int xOffset;
  int y;
  std::vector<int> pools;        // pool of each spawn of the rule, in order
};

std::vector<int> Run(int pool, int n, std::vector<int> tail = {}) {
  std::vector<int> v(n, pool);
  v.insert(v.end(), tail.begin(), tail.end());
  return v;
}

const SpawnCase kCases[] = {
    {38, {0}, 0, 500, 250, 250, Run(0, 10)},
    {39, {0}, 0, 200, 300, 350, Run(0, 10)},
    {46, {0, 6}, 0, 900, 0, 100, Run(0, 15, Run(1, 6))},
    {47, {0, 7}, 0, 800, 0, 100, Run(1, 6, Run(0, 9))},
    {48, {0}, 0, 600, 300, 100, Run(0, 10)},
    {49, {0}, 0, 600, 300, 100, Run(0, 10)},
    {61, {0, 6}, 0, 900, 0, 100, Run(0, 15, Run(1, 6))},
    {62, {0, 6}, 0, 850, 0, 100, Run(0, 15, Run(1, 6))},
    {63, {0, 6}, 0, 850, 0, 100, Run(0, 15, Run(1, 6))},
    {64, {0, 6}, 1, 850, 0, 0, Run(0, 12)},
    {65, {0, 6}, 0, 850, 0, 0, Run(1, 3, Run(0, 3, Run(1, 3, Run(0, 3))))},
};

int PoolOf(const SpawnCase& c, int entry) {
  int pool = -1;
  for (std::size_t k = 0; k < c.poolStarts.size(); ++k)
    if (entry >= c.poolStarts[k]) pool = static_cast<int>(k);
  return pool;
}

class EarthRoadsSpawn : public RoomRun {
 protected:
  void SetUp() override {
    RoomRun::SetUp();
    Toughen(player());
    random.Install();
  }
  void FreeAll() {
    for (int s = 0; s < h.SlotCount(); ++s) h.FreeSlot(s);
  }
  ScriptedRandom random;
};

// With the room emptied before each attempt, each attempt spawns the next
// enemy of the rule: facing drawn first, then x; the bounds of x both met.
TEST_F(EarthRoadsSpawn, EachRuleBringsItsPoolsInOrderToItsTotal) {
  for (const SpawnCase& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "room " << c.id);
    Room& room = Enter(c.id);
    ASSERT_EQ(h.SpawnCount(), c.placed);
    for (std::size_t k = 0; k < c.pools.size(); ++k) {
      SCOPED_TRACE(::testing::Message() << "spawn " << k);
      FreeAll();
      const int facing = static_cast<int>(k % 2);
      const int x = k % 3 == 0 ? c.xRange : static_cast<int>(k % 3) * 7;
      random.Clear();
      random.Script({facing, x});
      room.Spawn();
      EXPECT_EQ(random.Calls(), (std::vector<int>{1, c.xRange}));
      EXPECT_EQ(h.SpawnCount(), c.placed + static_cast<int>(k) + 1);
      ASSERT_EQ(h.LiveEnemies(), 1);
      for (int s = 0; s < h.SlotCount(); ++s) {
        if (!h.SlotAlive(s)) continue;
        const Enemy* e = h.SlotEnemy(s);
        EXPECT_EQ(PoolOf(c, h.SlotEntry(s)), c.pools[k]);
        EXPECT_EQ(e->x, c.xOffset + x);
        EXPECT_EQ(e->y, c.y);
        EXPECT_EQ(e->facing, facing);
      }
    }
    // The total reached, an empty room draws and brings nothing more.
    FreeAll();
    random.Clear();
    for (int i = 0; i < 5; ++i) room.Spawn();
    EXPECT_TRUE(random.Calls().empty());
    EXPECT_EQ(h.SpawnCount(), c.placed + static_cast<int>(c.pools.size()));
    EXPECT_EQ(h.LiveEnemies(), 0);
  }
}

// Every slot busy: the attempt draws its numbers, changes nothing and is
// made again next frame; a freed slot takes the next spawn at once.
TEST_F(EarthRoadsSpawn, AFullRoomTriesAgainEachFrameWithoutCounting) {
  for (const SpawnCase& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "room " << c.id);
    Room& room = Enter(c.id);
    const int slots = h.SlotCount();
    // Rooms 48 and 49 bring no more than their slots: never full too early.
    if (c.placed + static_cast<int>(c.pools.size()) <= slots) continue;
    for (int i = 0; i < 3 * slots; ++i) room.Spawn();
    ASSERT_EQ(h.LiveEnemies(), slots);
    const int count = h.SpawnCount();
    EXPECT_EQ(count, slots);
    random.Clear();
    room.Spawn();
    room.Spawn();
    EXPECT_EQ(random.Calls(), (std::vector<int>{1, c.xRange, 1, c.xRange}));
    EXPECT_EQ(h.SpawnCount(), count);
    h.FreeSlot(slots - 1);
    room.Spawn();
    EXPECT_EQ(h.SpawnCount(), count + 1);
    EXPECT_EQ(h.SlotAlive(slots - 1), 1);
    // The pool follows the count alone (room 47: a free jumper entry is
    // passed over once six jumpers have come).
    EXPECT_EQ(PoolOf(c, h.SlotEntry(slots - 1)), c.pools[count - c.placed]);
  }
}

// Played frame by frame with kills now and then: one spawn a frame at
// most, never more alive than slots, and the total per visit; a new visit
// starts from the placements again.
TEST_F(EarthRoadsSpawn, PlayedTheRoomsBringTheirTotalsWithinTheirSlots) {
  random.Uninstall();
  for (const SpawnCase& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "room " << c.id);
    Enter(c.id);
    const int total = c.placed + static_cast<int>(c.pools.size());
    int maxLive = 0;
    for (int f = 0; f < 300; ++f) {
      const int before = h.SpawnCount();
      ASSERT_EQ(h.Step(1), 1) << "frame " << f;
      EXPECT_LE(h.SpawnCount() - before, 1);
      maxLive = std::max(maxLive, h.LiveEnemies());
      if (f % 13 == 12) FreeAll();
    }
    EXPECT_EQ(maxLive, h.SlotCount());
    EXPECT_EQ(h.SpawnCount(), total);
    FreeAll();
    h.Step(20);
    EXPECT_EQ(h.SpawnCount(), total);
    EXPECT_EQ(h.LiveEnemies(), 0);
    Enter(c.id);
    EXPECT_EQ(h.SpawnCount(), c.placed);
  }
}

// Rooms that only place their enemies bring no more, even emptied.
TEST_F(EarthRoadsSpawn, PlacedRoomsStayEmptyOnceCleared) {
  random.Uninstall();
  for (int id : {35, 36, 37, 40, 41, 42, 43, 44}) {
    SCOPED_TRACE(id);
    Enter(id);
    const int placed = h.SpawnCount();
    FreeAll();
    h.Step(30);
    EXPECT_EQ(h.SpawnCount(), placed);
    EXPECT_EQ(h.LiveEnemies(), 0);
  }
}

}  // namespace
