// The shared spawn rules with scripted random numbers: how many enemies in
// all, from which pool in which order, where, and one attempt per frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit_test.h"
#include "tests/rooms/RoomTestRooms.h"
#include "tests/support/RoomHarness.h"

namespace {

// KitRandom(1) answers 0, 1, 0, 1...; any other KitRandom(n) answers
// 17 k mod (n + 1) for its k-th call. Every n is recorded.
class RandomScript {
 public:
  RandomScript() {
    KitTestSetRandomHook([this](int n) {
      calls.push_back(n);
      if (n == 1) return facings++ % 2;
      return (17 * others++) % (n + 1);
    });
  }
  ~RandomScript() { KitTestSetRandomHook(nullptr); }
  std::vector<int> calls;
  int facings = 0;
  int others = 0;
};

struct Spawned {
  int pool;
  int x;
  int y;
  int facing;
};

// Runs `frames` frames, freeing every slot after each so that only the
// rule's count limits it; returns the spawns in order.
std::vector<Spawned> RunFreed(RoomHarness& h, int frames) {
  std::vector<Spawned> out;
  for (int f = 0; f < frames; ++f) {
    const int before = h.SpawnCount();
    h.Step(1);
    EXPECT_LE(h.SpawnCount() - before, 1) << "more than one spawn in a frame";
    for (int s = 0; s < h.SlotCount(); ++s) {
      if (!h.SlotAlive(s)) continue;
      const Enemy* e = h.SlotEnemy(s);
      out.push_back({h.SlotEntry(s) / 10, e->x, e->y, e->facing});
      h.FreeSlot(s);
    }
  }
  return out;
}

struct RuleCase {
  const char* name;
  void (Room::*rule)();
  int slots;
  int xRange;    // n of the x draw; 0: x is fixed
  int xOffset;
  int y;
  std::vector<int> pools;   // pool of each spawn, in order
};

std::vector<int> Repeat(int pool, int n, std::vector<int> tail = {}) {
  std::vector<int> v(n, pool);
  v.insert(v.end(), tail.begin(), tail.end());
  return v;
}

}  // namespace

TEST(SpawnRules, CountsPoolsAndPlaces) {
  const RuleCase cases[] = {
      {"SpawnUpToFifteen", &Room::SpawnUpToFifteen, 10, 900, 0, 100, Repeat(0, 15)},
      {"SpawnFifteenThenSix", &Room::SpawnFifteenThenSix, 10, 900, 0, 100,
       Repeat(0, 15, Repeat(1, 6))},
      {"SpawnFifteenThenSixNarrow", &Room::SpawnFifteenThenSixNarrow, 10, 850, 0, 100,
       Repeat(0, 15, Repeat(1, 6))},
      {"SpawnUpToSlotCount", &Room::SpawnUpToSlotCount, 7, 600, 300, 100, Repeat(0, 7)},
      {"SpawnPassageBands", &Room::SpawnPassageBands, 7, 1900, 0, 150,
       {1, 1, 0, 0, 2, 2, 0, 0, 1, 1, 0, 0, 2, 2, 0, 0}},
      {"SpawnUpToFifteenCentred", &Room::SpawnUpToFifteenCentred, 10, 700, 150, 0,
       Repeat(0, 15)},
      {"SpawnOnceAtRight", &Room::SpawnOnceAtRight, 10, 0, 950, 150, {0}},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    RoomHarness h;
    ASSERT_TRUE(h.ok());
    RandomScript random;
    h.Adopt(new FrameTestRoom(c.rule, c.slots));
    const std::vector<Spawned> spawns = RunFreed(h, 40);

    ASSERT_EQ(spawns.size(), c.pools.size());
    EXPECT_EQ(h.SpawnCount(), static_cast<int>(c.pools.size()));
    std::vector<int> expectedCalls;
    for (std::size_t i = 0; i < spawns.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(spawns[i].pool, c.pools[i]);
      EXPECT_EQ(spawns[i].facing, static_cast<int>(i % 2));
      const int drawn = c.xRange > 0 ? (17 * static_cast<int>(i)) % (c.xRange + 1) : 0;
      EXPECT_EQ(spawns[i].x, c.xOffset + drawn);
      EXPECT_EQ(spawns[i].y, c.y);
      // The facing is drawn first, then x.
      expectedCalls.push_back(1);
      if (c.xRange > 0) expectedCalls.push_back(c.xRange);
    }
    // Once the total is reached nothing more is drawn or spawned.
    EXPECT_EQ(random.calls, expectedCalls);

    // The next visit starts from nothing again.
    h.Adopt(new FrameTestRoom(c.rule, c.slots));
    EXPECT_EQ(h.SpawnCount(), 0);
    h.Step(1);
    EXPECT_EQ(h.SpawnCount(), 1);
  }
}

TEST(SpawnRules, OneAttemptPerFrameWhileEverySlotIsBusy) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  RandomScript random;
  h.Adopt(new FrameTestRoom(&Room::SpawnUpToFifteen, 3));
  h.Step(3);
  EXPECT_EQ(h.SpawnCount(), 3);
  EXPECT_EQ(h.LiveEnemies(), 3);
  EXPECT_EQ(random.calls.size(), 6u);

  // Full: each frame draws once more and spawns nothing.
  for (int f = 1; f <= 5; ++f) {
    h.Step(1);
    EXPECT_EQ(h.SpawnCount(), 3);
    EXPECT_EQ(random.calls.size(), 6u + 2u * f);
  }

  // A slot freed: the spawn follows in the next frame, into that slot.
  h.FreeSlot(1);
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 4);
  EXPECT_EQ(h.SlotAlive(1), 1);
  EXPECT_EQ(h.LiveEnemies(), 3);
}

TEST(SpawnRules, NoSlotsMeansNoEnemyAndNoHang) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  for (auto rule : {&Room::SpawnUpToFifteen, &Room::SpawnPassageBands, &Room::SpawnOnceAtRight,
                    &Room::SpawnUpToSlotCount}) {
    h.Adopt(new FrameTestRoom(rule, 0));
    EXPECT_EQ(h.Step(30), 30);
    EXPECT_EQ(h.SpawnCount(), 0);
  }
}

TEST(SpawnRules, PlacementsCountTowardsTheSlotCountRule) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  auto* room = new FrameTestRoom(&Room::SpawnUpToSlotCount, 7);
  room->PlaceFacingRandom(room->second, 500, 300);
  room->PlaceFacingRandom(room->second, 600, 300);
  h.Adopt(room);
  EXPECT_EQ(h.SpawnCount(), 2);
  const std::vector<Spawned> spawns = RunFreed(h, 30);
  EXPECT_EQ(h.SpawnCount(), 7);
  EXPECT_EQ(spawns.size(), 7u);   // the two placements and five of the rule
}

TEST(SpawnRules, OnceAtRightEvenWhenKilledAtOnce) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  h.Adopt(new FrameTestRoom(&Room::SpawnOnceAtRight));
  h.Step(1);
  ASSERT_EQ(h.SlotAlive(0), 1);
  EXPECT_EQ(h.SlotEnemy(0)->x, 950);
  EXPECT_EQ(h.SlotEnemy(0)->y, 150);
  h.FreeSlot(0);
  h.Step(20);
  EXPECT_EQ(h.SpawnCount(), 1);
  EXPECT_EQ(h.LiveEnemies(), 0);
}

TEST(SpawnRules, RoomWithoutPoolsNeverSpawns) {
  class EmptyRoom : public RoomFrame {
   public:
    EmptyRoom() { Setup(); }
    void Setup() override { SlotsFrom(3, nullptr); }
    void Spawn() override { SpawnFifteenThenSix(); }
  };
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  h.Adopt(new EmptyRoom());
  h.Step(5);
  EXPECT_EQ(h.SpawnCount(), 0);
  EXPECT_EQ(h.room().Pool(0), nullptr);
}
