// The shared spawn rules with scripted random numbers: how many enemies in
// all, from which pool in which order, where, and one attempt per frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AttackObject.h"
#include "core/SoundBank.h"
#include "kit/kit_test.h"
#include "tests/rooms/RoomTestRooms.h"
#include "tests/support/PlayerSlash.h"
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

namespace {

// Every enemy placed since the room was built: pool, spot and facing.
std::vector<Spawned> Placed(RoomHarness& h) {
  std::vector<Spawned> out;
  for (int s = 0; s < h.SlotCount(); ++s) {
    if (!h.SlotAlive(s)) continue;
    const Enemy* e = h.SlotEnemy(s);
    out.push_back({h.SlotEntry(s) / 10, e->x, e->y, e->facing});
  }
  return out;
}

}  // namespace

// One opponent or boss per visit at a fixed spot and facing, nothing drawn.
TEST(SpawnRules, FixedSingleOpponents) {
  const struct {
    const char* name;
    void (Room::*rule)();
    Spawned spot;
  } cases[] = {
      {"SpawnOpponentOnce", &Room::SpawnOpponentOnce, {0, 600, 0, 0}},
      {"SpawnOnceAtLeft", &Room::SpawnOnceAtLeft, {0, 0, 300, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RoomHarness h;
    ASSERT_TRUE(h.ok());
    RandomScript random;
    h.Adopt(new FrameTestRoom(c.rule, 1));
    h.Step(1);
    const std::vector<Spawned> placed = Placed(h);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ((std::vector<int>{placed[0].pool, placed[0].x, placed[0].y, placed[0].facing}),
              (std::vector<int>{c.spot.pool, c.spot.x, c.spot.y, c.spot.facing}));
    // Beaten at once: no second opponent in this visit.
    h.FreeSlot(0);
    h.Step(20);
    EXPECT_EQ(h.SpawnCount(), 1);
    EXPECT_EQ(h.LiveEnemies(), 0);
    EXPECT_TRUE(random.calls.empty());
    // A room whose slot stays busy tries again in the next frames.
    h.Adopt(new FrameTestRoom(c.rule, 0));
    h.Step(3);
    EXPECT_EQ(h.SpawnCount(), 0);
  }
}

// The castle's lists are placed whole in the visit's first frame.
TEST(SpawnRules, CastleListsInTheFirstFrame) {
  {
    SCOPED_TRACE("SpawnNineAndOne");
    RoomHarness h;
    ASSERT_TRUE(h.ok());
    RandomScript random;
    h.Adopt(new FrameTestRoom(&Room::SpawnNineAndOne, 10));
    h.Step(1);
    const std::vector<Spawned> placed = Placed(h);
    ASSERT_EQ(placed.size(), 10u);
    for (int i = 0; i < 9; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(placed[i].pool, 0);
      EXPECT_EQ(placed[i].x, 250 + (17 * i) % 501);
      const int rowY[3] = {150, 450, 700};
      EXPECT_EQ(placed[i].y, rowY[i / 3]);
      EXPECT_EQ(placed[i].facing, i % 2);
    }
    EXPECT_EQ((std::vector<int>{placed[9].pool, placed[9].x, placed[9].y}),
              (std::vector<int>{1, 500, 500}));
    // Facing before x for each of the nine, then the last one's facing.
    std::vector<int> calls;
    for (int i = 0; i < 9; ++i) calls.insert(calls.end(), {1, 500});
    calls.push_back(1);
    EXPECT_EQ(random.calls, calls);
    h.Step(30);
    EXPECT_EQ(h.SpawnCount(), 10);
  }
  {
    SCOPED_TRACE("SpawnFixedTen");
    RoomHarness h;
    ASSERT_TRUE(h.ok());
    RandomScript random;
    h.Adopt(new FrameTestRoom(&Room::SpawnFixedTen, 10));
    h.Step(1);
    const std::vector<Spawned> placed = Placed(h);
    ASSERT_EQ(placed.size(), 10u);
    const int spots[10][3] = {{0, 800, 300}, {1, 250, 400}, {1, 450, 400}, {1, 650, 400},
                              {1, 850, 400}, {1, 950, 400}, {1, 250, 0},   {1, 350, 0},
                              {1, 550, 0},   {1, 650, 0}};
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ((std::vector<int>{placed[i].pool, placed[i].x, placed[i].y}),
                (std::vector<int>{spots[i][0], spots[i][1], spots[i][2]}))
          << i;
    EXPECT_EQ(random.calls, std::vector<int>(10, 1));
    h.Step(30);
    EXPECT_EQ(h.SpawnCount(), 10);
  }
}

// Bursting bombs break kind-1 tiles whose centres lie within reach, one
// clash sound per broken tile; nothing else changes.
TEST(BreakBlocks, BurstsBreakOnlyKindOneTilesInReach) {
  constexpr int kClash = 61079;
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  const int savedClash = SoundBank[79];
  SoundBank[79] = kClash;
  auto* room = new FrameTestRoom(nullptr, 0);
  h.Adopt(room);
  Player& p = h.player();
  auto clashes = [] {
    int n = 0;
    for (const std::string& line : KitTestSoundLog())
      n += line.rfind("sound " + std::to_string(kClash) + " ", 0) == 0 ? 1 : 0;
    return n;
  };
  auto bomb = [&](int index, double cx, double cy, int trigger) {
    LayBomb(p, index, cx, cy, trigger);
  };
  auto reset = [&] {
    for (int c = 0; c < TILE_MAX_CELLS; ++c)
      for (int r = 0; r < TILE_MAX_CELLS; ++r) room->tiles.cells[c][r] = 0;
    for (AttackObject& a : p.attacks) a.Clear();
    KitTestClearSoundLog();
  };
  ASSERT_GE(p.attackCount, 2);

  // 104 pixels beside the centre breaks, 105 does not; kind 6 never breaks.
  reset();
  room->tiles.cells[5][5] = 1;   // centre (275, 275)
  room->tiles.cells[5][2] = 1;   // centre (275, 125): 150 above
  room->tiles.cells[6][5] = 6;   // centre (325, 275)
  bomb(0, 275 - 104, 275, 1);
  room->EventBreakBlocks(p);
  EXPECT_EQ(room->tiles.cells[5][5], 0);
  EXPECT_EQ(room->tiles.cells[5][2], 1);
  EXPECT_EQ(room->tiles.cells[6][5], 6);
  EXPECT_EQ(clashes(), 1);

  reset();
  room->tiles.cells[5][5] = 1;
  bomb(0, 275 - 105, 275, 1);
  room->EventBreakBlocks(p);
  EXPECT_EQ(room->tiles.cells[5][5], 1);
  EXPECT_EQ(clashes(), 0);

  // Not bursting: nothing breaks.
  reset();
  room->tiles.cells[5][5] = 1;
  bomb(0, 275, 275, 0);
  room->EventBreakBlocks(p);
  EXPECT_EQ(room->tiles.cells[5][5], 1);

  // Two bursts in one step: each breaks around it, a shared tile once.
  reset();
  room->tiles.cells[2][5] = 1;   // near the first only
  room->tiles.cells[5][5] = 1;   // near both
  room->tiles.cells[8][5] = 1;   // near the second only
  bomb(0, 200, 275, 1);
  bomb(1, 350, 275, 1);
  room->EventBreakBlocks(p);
  EXPECT_EQ(room->tiles.cells[2][5], 0);
  EXPECT_EQ(room->tiles.cells[5][5], 0);
  EXPECT_EQ(room->tiles.cells[8][5], 0);
  EXPECT_EQ(clashes(), 3);

  SoundBank[79] = savedClash;
}
