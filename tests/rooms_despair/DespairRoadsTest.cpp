// The roads to the despair village: each road's spawn rule under scripted
// random numbers, the live bound of its slots, and the cliff's gate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/Fliers.h"
#include "enemies/NochiEnemies.h"
#include "rooms/middle/DespairRoads.h"
#include "tests/support/EnemyFixture.h"
#include "tests/support/RoomRun.h"

namespace {

// N Nochi1, S Nochi6, T Torisu1, D Torisu2.
char KindOf(const Enemy* e) {
  if (dynamic_cast<const Nochi1Enemy*>(e) != nullptr) return 'N';
  if (dynamic_cast<const Nochi6Enemy*>(e) != nullptr) return 'S';
  if (dynamic_cast<const Torisu1Enemy*>(e) != nullptr) return 'T';
  if (dynamic_cast<const Torisu2Enemy*>(e) != nullptr) return 'D';
  return '?';
}

void FreeAll(RoomHarness& h) {
  for (int s = 0; s < h.SlotCount(); ++s) h.FreeSlot(s);
}

struct RoadCase {
  int id;
  int slots;
  int xRange;
  int firstY;         // the first spawn's height
  int y;              // every later one's
  std::string kinds;  // the class of each spawn, in order
};

const RoadCase kRoads[] = {
    {77, 3, 900, 100, 100, std::string(15, 'N')},
    {78, 3, 900, 100, 300, "NTTTTT"},
    {79, 3, 900, 100, 300, "NTTTTT"},
    {80, 3, 900, 0, 0, "TTTTTTT"},
    {81, 3, 900, 50, 50, "DDDD"},
    {82, 4, 900, 150, 150, "TTDDTTDDTTDD"},
    {83, 7, 1900, 150, 150, "TTDDSSDDSSDDSSDD"},
};

// The rule alone, one call per attempt, every slot freed after each: which
// class comes when, where, facing which way, and the draws it made.
TEST(DespairRoadSpawns, EachRoadBringsItsScheduleThenNothing) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  for (const RoadCase& c : kRoads) {
    SCOPED_TRACE(::testing::Message() << "room " << c.id);
    Room& room = h.Build(c.id);
    // Spawn i faces i % 2 and stands at x = 17 i mod (range + 1).
    ScriptedRandom random;
    random.Install();
    for (int i = 0; i < static_cast<int>(c.kinds.size()); ++i) {
      random.Push(i % 2);
      random.Push((17 * i) % (c.xRange + 1));
    }
    std::string kinds;
    std::vector<int> expectedCalls;
    for (int attempt = 0; attempt < 40; ++attempt) {
      const int before = h.SpawnCount();
      room.Spawn();
      ASSERT_LE(h.SpawnCount() - before, 1);
      for (int s = 0; s < h.SlotCount(); ++s) {
        if (!h.SlotAlive(s)) continue;
        const Enemy* e = h.SlotEnemy(s);
        const int i = static_cast<int>(kinds.size());
        kinds += KindOf(e);
        EXPECT_EQ(e->x, (17 * i) % (c.xRange + 1)) << "spawn " << i;
        EXPECT_EQ(e->y, i == 0 ? c.firstY : c.y) << "spawn " << i;
        EXPECT_EQ(e->facing, i % 2) << "spawn " << i;
        expectedCalls.push_back(1);  // the facing first, then x
        expectedCalls.push_back(c.xRange);
        h.FreeSlot(s);
      }
    }
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(h.SpawnCount(), static_cast<int>(c.kinds.size()));
    EXPECT_EQ(random.Calls(), expectedCalls);
  }
}

// Played frame by frame with kills now and then: never more alive than the
// slots, the total reached, and nothing more once the room is empty; a new
// visit starts over.
TEST(DespairRoadSpawns, AtMostTheSlotsAliveAndTheTotalPerVisit) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  Toughen(h.player());
  for (const RoadCase& c : kRoads) {
    SCOPED_TRACE(::testing::Message() << "room " << c.id);
    h.Build(c.id);
    int maxLive = 0;
    for (int f = 0; f < 200; ++f) {
      ASSERT_EQ(h.Step(1), 1) << "frame " << f;
      maxLive = std::max(maxLive, h.LiveEnemies());
      if (f % 9 == 8) FreeAll(h);
    }
    EXPECT_EQ(maxLive, c.slots);
    EXPECT_EQ(h.SpawnCount(), static_cast<int>(c.kinds.size()));
    FreeAll(h);
    h.Step(30);
    EXPECT_EQ(h.LiveEnemies(), 0);
    EXPECT_EQ(h.SpawnCount(), static_cast<int>(c.kinds.size()));

    h.Build(c.id);
    EXPECT_EQ(h.SpawnCount(), 0);
    h.Step(1);
    EXPECT_EQ(h.SpawnCount(), 1);
  }
}

class CliffGateTest : public RoomRun {
 protected:
  void SetTemples(int fire, int earth, int water, int wind) {
    Flag(Player::templeBossStep) = fire;
    Flag(Player::templeBossStep + 1) = earth;
    Flag(Player::templeBossStep + 2) = water;
    Flag(Player::templeBossStep + 3) = wind;
  }
  // The cliff with its birds already spent, so that nothing knocks the
  // player about on the ledge.
  MithrilCliffRoom& EnterQuiet() {
    auto& cliff = static_cast<MithrilCliffRoom&>(Enter(80));
    cliff.spawnCount = 7;
    return cliff;
  }
  // From the ledge in front of the sign, walk right into the doorway and
  // press Up there.
  void WalkToTheDoorAndPressUp() {
    StandAt(850, 150);
    h.Step(40, KIT_PAD_RIGHT);
    if (h.stop() == RoomHarness::kRan) PressUp();
  }
};

TEST_F(CliffGateTest, AnyTempleBossUnbeatenWallsTheDoorOff) {
  const int unbeaten[][4] = {{3, 3, 3, 2}, {0, 0, 0, 0}, {2, 7, 7, 7}, {7, 1, 4, 5}};
  for (const auto& t : unbeaten) {
    SCOPED_TRACE(::testing::Message() << t[0] << t[1] << t[2] << t[3]);
    SetTemples(t[0], t[1], t[2], t[3]);
    EnterQuiet();
    EXPECT_EQ(h.Tile(MithrilCliffRoom::kGateColumn, MithrilCliffRoom::kGateRow), 0);
    h.Step(1);
    EXPECT_EQ(h.Tile(MithrilCliffRoom::kGateColumn, MithrilCliffRoom::kGateRow), 1);

    WalkToTheDoorAndPressUp();
    EXPECT_EQ(h.stop(), RoomHarness::kRan);
    EXPECT_EQ(player().x, 900);  // pressed against the block
    EXPECT_EQ(player().y, 150);
    // The door itself stays a live door behind the block.
    EXPECT_EQ(h.Exit(2).active, 1);
    EXPECT_EQ(h.Exit(2).kind, EXIT_DOOR);
  }
}

TEST_F(CliffGateTest, AllFourBeatenLeaveTheDoorwayOpen) {
  const int beaten[][4] = {{3, 4, 7, 3}, {3, 3, 3, 3}, {4, 4, 4, 4}};
  for (const auto& t : beaten) {
    SCOPED_TRACE(::testing::Message() << t[0] << t[1] << t[2] << t[3]);
    SetTemples(t[0], t[1], t[2], t[3]);
    EnterQuiet();
    h.Step(1);
    EXPECT_EQ(h.Tile(MithrilCliffRoom::kGateColumn, MithrilCliffRoom::kGateRow), 0);
    EXPECT_NE(h.Tile(MithrilCliffRoom::kGateColumn, MithrilCliffRoom::kGateRow + 1), 0);

    WalkToTheDoorAndPressUp();
    EXPECT_EQ(h.exitTaken(), 2);
    EXPECT_EQ(Through(), 81);
    EXPECT_EQ(player().x, 0);
    EXPECT_EQ(player().y, 150);
  }
}

TEST_F(CliffGateTest, TheSignWarnsWhateverTheTemplesHold) {
  for (int step : {0, 3}) {
    SetTemples(step, step, step, step);
    auto& cliff = EnterQuiet();
    h.Step(1);
    PressUpAt(h, cliff.warningSign);
    EXPECT_EQ(PagesShown(), 1);
    EXPECT_STREQ(cliff.warningSign.pages[0][0], "4つの神殿を極めた者以外");
    EXPECT_STREQ(cliff.warningSign.pages[0][1], "通行禁止！");
  }
}

}  // namespace
