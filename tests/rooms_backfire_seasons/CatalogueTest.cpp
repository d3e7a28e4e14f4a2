// Every room of the Backfire castle and the season fields builds with its
// title, music, background, size, exits, enemy slots and placements, and
// object slots; the spawn rules bring what the rooms' data say.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "enemies/Fliers.h"
#include "enemies/GroundWalkers.h"
#include "tests/support/EnemyFixture.h"
#include "tests/support/RoomCatalogue.h"
#include "tests/support/RoomHarness.h"
#include "tests/support/RoomRun.h"

namespace {

// Each row is one room's expected build as CheckRoomCatalogue reads it: id, class, title, two
// numbers, the exits, an enemy count, a list, the placement count, the object slots and, in some
// rows, two more numbers. Exit rows mirror across rooms: 109's exit at (900, 300) leads to 110 at
// (0, 800), and 110's exit at (0, 800) leads back to 109 at (900, 300). The placement count
// matches the next test's lists, e.g. 10 for room 111 and 13 for 113.
const std::vector<RoomCase> kRooms = {
    {109, "BackfireCastleEntranceRoom", "バックファイア城入り口", 10, 9,
     {{0, 350, 950, 400, 108}, {900, 300, 0, 800, 110}}, 5, {0, 1, 2, 3}, 0, {}},
    {110, "BackfireCastle1Room", "バックファイア城1", 11, 7,
     {{0, 800, 900, 300, 109}, {50, 300, 50, 1800, 111}}, 5, {0, 1, 2, 3}, 0, {}},
    {111, "BackfireCastle2Room", "バックファイア城2", 11, 7,
     {{50, 1800, 50, 300, 110}, {50, 500, 50, 800, 112}}, 20,
     {0, 1, 10, 11, 12, 13, 14, 15, 16, 17}, 10, {0}, 650, 2000},
    {112, "BackfireCastle3Room", "バックファイア城3", 11, 7,
     {{50, 800, 50, 500, 111}, {50, 150, 50, 150, 113}}, 10, {0}, 0, {}},
    {113, "BackfireCastle4Room", "バックファイア城4", 11, 7,
     {{50, 150, 50, 150, 112}, {1150, 300, 1900, 850, 114}}, 60,
     {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 20, 13, 14, 15, 16, 17, 18, 19}, 13,
     {0, 1, 2}, 2000, 1000},
    {114, "BackfireCastle5Room", "バックファイア城5", 11, 7,
     {{1900, 850, 1150, 300, 113}, {1900, 350, 50, 850, 115}}, 40,
     {0, 1, 22, 23, 24, 25, 26, 27}, 2, {}, 2000, 1000},
    {115, "BackfireHellRoom", "バックファイア地獄", 2, 9, {}, 1, {0}, 0, {}},
    {116, "SpringRoom", "春", 10, 9, {{0, 800, 600, 850, 115}, {1900, 200, 300, 800, 117}}, 10,
     {5, 1, 2, 3, 4}, 1, {}, 2000, 1000},
    {117, "MrWallRoom", "壁君", 2, 9, {}, 1, {0}, 0, {}},
    {118, "SummerRoom", "夏", 10, 9, {{0, 800, 600, 850, 117}, {1950, 400, 0, 400, 119}}, 18,
     {6, 7, 2, 3, 4, 5}, 2, {1}, 2000, 1000},
    {119, "EarthSoulRoom", "アースソウル", 10, 9, {{0, 400, 1950, 400, 118}}, 4, {0, 1, 2, 3}, 0,
     {}, 2000, 750},
    {120, "AutumnRoom", "秋", 10, 9, {{0, 800, 1950, 400, 119}, {1900, 200, 50, 550, 121}}, 8,
     {0, 1, 2, 3, 4, 5, 6, 7}, 0, {0, 1}, 2000, 1000},
    {121, "HiddenDwellerRoom", "裏の住人", 2, 9, {}, 50, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, {}},
    {122, "WinterRoom", "冬", 10, 9, {{0, 800, 600, 550, 121}, {950, 800, 50, 800, 123}}, 0, {},
     0, {0}},
    {123, "DimensionGap1Room", "次元の狭間", 10, 9,
     {{0, 800, 950, 800, 122}, {500, 800, 500, 800, 124}}, 0, {}, 0, {}},
};

TEST(BackfireSeasonsCatalogue, EveryRoomBuildsAsItsTableSays) {
  RoomHarness h;
  // Stops here if the harness could not start, so each room check below does not fail for that one
  // cause.
  ASSERT_TRUE(h.ok());
  CheckRoomCatalogue(h, kRooms);
}

TEST(BackfireSeasonsCatalogue, PlacementsStandWhereTheTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  // Each room's placements are (x, y) in slot order; rooms not listed here have a placement count
  // of 0.
  CheckPlacements(h, {
                         {111,
                          {{250, 50}, {300, 50}, {500, 1500}, {500, 650}, {500, 1000},
                           {500, 1250}, {50, 250}, {50, 800}, {50, 1000}, {50, 1400}}},
                         {113,
                          {{400, 50}, {450, 100}, {500, 150}, {550, 200}, {600, 250}, {650, 300},
                           {400, 600}, {400, 650}, {600, 750}, {600, 800}, {200, 700}, {150, 700},
                           {250, 600}}},
                         {114, {{50, 700}, {50, 200}}},
                         {116, {{1650, 750}}},
                         {118, {{750, 750}, {1900, 150}}},
                     });
  // The facings given with the placements are the enemies' first ones.
  h.Build(113);
  // The first six slots, the diagonal from (400, 50) to (650, 300), all face 1.
  const std::vector<int> facings = {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1};
  for (int s = 0; s < 13; ++s) EXPECT_EQ(h.SlotEnemy(s)->facing, facings[s]) << "slot " << s;
}

// Runs a room's spawn rule alone, each spawn read and removed at once (the
// room starts empty, so the one live enemy is the newest); its spots.
struct Spot {
  int x;
  int y;
  int facing;
};

// Each attempt reads and frees every live enemy, so no attempt is held back by slots an earlier
// one filled; once a rule reaches its total, further attempts add nothing, so the attempt count is
// a ceiling.
std::vector<Spot> SpawnAll(RoomHarness& h, int attempts) {
  std::vector<Spot> spots;
  for (int f = 0; f < attempts; ++f) {
    h.room().Spawn();
    for (int s = 0; s < h.SlotCount(); ++s) {
      Enemy* e = h.SlotEnemy(s);
      if (e == nullptr || e->alive == 0) continue;
      spots.push_back({e->x, e->y, e->facing});
      h.FreeSlot(s);
    }
  }
  return spots;
}

struct SpawnCase {
  int room;
  int total;        // spawn count when the rule has stopped
  int minX;
  int maxX;
  // The floors a spawn may stand on; any other y fails.
  std::set<int> ys;
};

// The total includes the build's placements: room 114 places 2 and stops at 15, so 13 spots are
// expected; room 113 places 13 and stops at 20, so 7.
TEST(BackfireSeasonsSpawns, RulesStopAtTheirTotalsWithinTheirRanges) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  const SpawnCase cases[] = {
      {109, 15, 200, 800, {0}},
      {110, 8, 200, 800, {0}},
      {112, 5, 50, 850, {400}},
      {113, 20, 1450, 1450, {450}},
      {114, 15, 600, 1600, {50, 550}},
      {116, 10, 600, 1600, {50}},
      {120, 15, 250, 1750, {0, 1}},
  };
  for (const SpawnCase& c : cases) {
    SCOPED_TRACE(c.room);
    h.Build(c.room);
    // SpawnCount already holds what the build placed.
    const int placed = h.SpawnCount();
    // Freeing the placed enemies leaves only the rule's spawns for SpawnAll to collect.
    for (int s = 0; s < h.SlotCount(); ++s) h.FreeSlot(s);
    const std::vector<Spot> spots = SpawnAll(h, 100);
    EXPECT_EQ(h.SpawnCount(), c.total);
    // An assertion, so a wrong count stops this room before the spots are checked.
    ASSERT_EQ(static_cast<int>(spots.size()), c.total - placed);
    for (const Spot& s : spots) {
      EXPECT_GE(s.x, c.minX);
      EXPECT_LE(s.x, c.maxX);
      EXPECT_EQ(c.ys.count(s.y), 1u) << "y " << s.y;
    }
  }
}

// Calls records the bound each draw is given: in room 114 the facing and floor draws take 1 and
// the x draw takes 1000, and 600 plus 1000 gives the 1600 top of that room's range above.
TEST(BackfireSeasonsSpawns, DrawsComeFacingThenYThenX) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  ScriptedRandom random;
  random.Install();
  // Room 114: facing 1, the lower floor, x 600 + 321.
  h.Build(114);
  // Drops the draws made during the build, so only the spawn's own draws are compared.
  random.Clear();
  random.Script({1, 1, 321});
  h.room().Spawn();
  EXPECT_EQ((std::vector<int>{1, 1, 1000}),
            std::vector<int>(random.Calls().begin(), random.Calls().begin() + 3));
  // Slot 2, because the build's two placements keep slots 0 and 1.
  Enemy* e = h.SlotEnemy(2);
  ASSERT_NE(e, nullptr);
  // Floor draw 1 picks 550 of {50, 550}; x is 600 + 321 = 921.
  EXPECT_EQ((std::vector<int>{e->x, e->y, e->facing}), (std::vector<int>{921, 550, 1}));
  // Room 120: facing 0, y 1, x 250 + 1500.
  h.Build(120);
  random.Clear();
  random.Script({0, 1, 1500});
  h.room().Spawn();
  e = h.SlotEnemy(0);
  // Room 120 places nothing, so the spawn lands in slot 0; x is 250 + 1500 = 1750, the top of its
  // range.
  EXPECT_EQ((std::vector<int>{e->x, e->y, e->facing}), (std::vector<int>{1750, 1, 0}));
  // Removes the scripted source so it does not outlast this test.
  random.Uninstall();
}

// Room 112 alternates its single flier between the two sides; room 113
// fills its seven free slots in its first seven frames, all at one spot.
TEST(BackfireSeasonsSpawns, AlternatingFliersAndTheCrowdAtOneSpot) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  Toughen(h.player());
  h.Build(112);
  std::vector<int> xs;
  // Ends after five fliers or 60 frames; freeing slot 0 after each read lets the next one come.
  for (int f = 0; f < 60 && xs.size() < 5; ++f) {
    h.room().Spawn();
    EXPECT_LE(h.LiveEnemies(), 1);
    if (h.SlotAlive(0)) {
      xs.push_back(h.SlotEnemy(0)->x);
      h.FreeSlot(0);
    }
  }
  // The two sides are the ends of room 112's x range, 50 to 850.
  EXPECT_EQ(xs, (std::vector<int>{50, 850, 50, 850, 50}));
  // A spawn after the fifth adds nothing, so the total stays at 5.
  h.room().Spawn();
  EXPECT_EQ(h.SpawnCount(), 5);

  h.Build(113);
  h.Step(7);
  // 13 placements plus 7 spawns.
  EXPECT_EQ(h.SpawnCount(), 20);
  EXPECT_EQ(h.LiveEnemies(), 20);
  // The spawns take slots 13 to 19, the ones after the placements.
  for (int s = 13; s < 20; ++s) EXPECT_TRUE(dynamic_cast<Linekun1Enemy*>(h.SlotEnemy(s)));
}

// Summer: two fliers after the two placements, then seven walkers, none
// from the eleventh on.
TEST(BackfireSeasonsSpawns, SummerBringsFliersThenWalkers) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  h.Build(118);
  int fliers = 0;
  int walkers = 0;
  for (int f = 0; f < 60; ++f) {
    h.room().Spawn();
    for (int s = 0; s < h.SlotCount(); ++s) {
      Enemy* e = h.SlotEnemy(s);
      if (e == nullptr || e->alive == 0) continue;
      if (dynamic_cast<Suguri2Enemy*>(e)) {
        ++fliers;
        EXPECT_EQ(e->y, 50);
        EXPECT_GE(e->x, 300);
        EXPECT_LE(e->x, 1300);
      } else if (dynamic_cast<Linekun1Enemy*>(e)) {
        ++walkers;
        EXPECT_EQ(e->y, 0);
        EXPECT_GE(e->x, 1000);
        EXPECT_LE(e->x, 1300);
      }
      // Every live slot is freed each frame, placed or spawned, so the next frame's spawns have
      // room.
      h.FreeSlot(s);
    }
  }
  EXPECT_EQ(fliers, 2);
  EXPECT_EQ(walkers, 7);
  // 2 placements, 2 fliers and 7 walkers.
  EXPECT_EQ(h.SpawnCount(), 11);
}

// The lift shaft never spawns after its placements; winter and the gap
// have no enemies at all.
TEST(BackfireSeasonsSpawns, RoomsWithoutARuleBringNoMore) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  Toughen(h.player());
  for (int id : {111, 122, 123}) {
    SCOPED_TRACE(id);
    h.Build(id);
    const int placed = h.SpawnCount();
    // Only spawns after the build could raise the count over the next 30 frames.
    for (int s = 0; s < h.SlotCount(); ++s) h.FreeSlot(s);
    h.Step(30);
    EXPECT_EQ(h.SpawnCount(), placed);
    EXPECT_EQ(h.LiveEnemies(), 0);
  }
}

}  // namespace
