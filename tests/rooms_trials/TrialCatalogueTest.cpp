// Every room of the four element trials builds as its table says (fresh
// player: every trial step 0); the first placements of each room stand
// where they belong; every door stands on floor and leads into open space.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "enemies/Enemy.h"
#include "rooms/late/Trials.h"
#include "tests/support/EnemyFixture.h"
#include "tests/support/RoomCatalogue.h"
#include "tests/support/RoomRun.h"

namespace {

// Returns the slot indexes 0 to n-1 in order; for example FirstSlots(6) gives {0, 1, 2, 3, 4, 5},
// and FirstSlots(1) gives {0}.
std::vector<int> FirstSlots(int n) {
  std::vector<int> slots(n);
  std::iota(slots.begin(), slots.end(), 0);
  return slots;
}

// One row per room from 143 to 162, five rooms to each element in the order fire, water, earth,
// wind. The second and third rooms of each trial carry one exit entry whose last value is the room
// before it.
const std::vector<RoomCase> kRooms = {
    {143, "FireTrial1Room", "火の試練１", 4, 2, {}, 20, FirstSlots(6), 0, {}, 2000, 750},
    {144, "FireTrial2Room", "火の試練2", 4, 2, {{0, 400, 1950, 400, 143}}, 10, FirstSlots(6), 0,
     {}, 1000, 750},
    {145, "FireTrial3Room", "火の試練3", 4, 2, {{0, 400, 950, 400, 144}}, 20, FirstSlots(5), 0,
     {}, 1000, 750},
    {146, "FireTrial4Room", "火の試練4", 2, 3, {}, 10, FirstSlots(1), 0, {}},
    {147, "FireTrial5Room", "火の試練5", 4, 2, {}, 10, FirstSlots(1), 0, {}},
    {148, "WaterTrial1Room", "水の試練１", 6, 6, {}, 10, FirstSlots(6), 0, {}, 2000, 750},
    {149, "WaterTrial2Room", "水の試練2", 6, 6, {{0, 200, 1950, 400, 148}}, 20, FirstSlots(17), 0,
     {}},
    {150, "WaterTrial3Room", "水の試練3", 6, 6, {{0, 400, 900, 850, 149}}, 5, FirstSlots(5), 0,
     {}, 1000, 750},
    {151, "WaterTrial4Room", "水の試練4", 2, 3, {}, 34, FirstSlots(16), 0, {}},
    {152, "WaterTrial5Room", "水の試練5", 6, 6, {}, 2, FirstSlots(1), 0, {}},
    {153, "EarthTrial1Room", "土の試練１", 5, 5, {}, 10, FirstSlots(6), 0, {}, 2000, 750},
    {154, "EarthTrial2Room", "土の試練2", 5, 5, {{0, 400, 1950, 400, 153}}, 20, FirstSlots(17), 0,
     {}},
    {155, "EarthTrial3Room", "土の試練3", 5, 5, {{0, 400, 50, 800, 154}}, 10, FirstSlots(6), 0,
     {}, 1000, 750},
    {156, "EarthTrial4Room", "土の試練4", 2, 3, {}, 10, FirstSlots(2), 0, {}},
    {157, "EarthTrial5Room", "土の試練5", 5, 5, {}, 10, FirstSlots(1), 0, {}},
    {158, "WindTrial1Room", "風の試練１", 8, 7, {}, 10, FirstSlots(6), 0, {}, 2000, 750},
    {159, "WindTrial2Room", "風の試練2", 8, 7, {{0, 400, 1950, 400, 158}}, 80, FirstSlots(10), 0,
     {}},
    {160, "WindTrial3Room", "風の試練3", 8, 7, {{0, 400, 950, 400, 159}}, 10, FirstSlots(5), 0,
     {}, 1000, 750},
    {161, "WindTrial4Room", "風の試練4", 2, 3, {}, 10, FirstSlots(2), 0, {}},
    {162, "WindTrial5Room", "風の試練5", 8, 7, {}, 10, FirstSlots(1), 0, {}},
};

// All of the per-row checking happens in CheckRoomCatalogue; this test only feeds it the table
// with a harness that has just been created.
TEST(TrialCatalogue, EveryRoomBuildsAsItsTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  CheckRoomCatalogue(h, kRooms);
}

// What the room's own Spawn and Event place, called without the enemy pass
// so that nobody has moved yet. Facing -1: drawn at random.
struct Placed {
  int x;
  int y;
  int facing;
};
// One case per room: step is written to stepFlag before the room is built, and spots lists the
// expected enemies in slot order.
struct FirstWave {
  int id;
  int stepFlag;
  int step;
  int frames;     // Spawn and Event calls
  std::vector<Placed> spots;
};

// Spots that share one y and one facing, kept in the order of xs; for example Row({250, 450}, 150,
// -1) gives two spots at y 150. The order matters because spot s is compared with enemy slot s.
std::vector<Placed> Row(std::initializer_list<int> xs, int y, int facing) {
  std::vector<Placed> row;
  for (int x : xs) row.push_back({x, y, facing});
  return row;
}
// Concatenates the parts in order, so slot numbers run on across them. In room 143 the single spot
// is slot 0 and the row of five hoverers fills slots 1 to 5.
std::vector<Placed> Join(std::initializer_list<std::vector<Placed>> parts) {
  std::vector<Placed> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(TrialCatalogue, FirstPlacementsStandWhereTheyBelong) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  // The flag indexes of the four trial steps, taken from TrialRoom so that this table follows
  // them.
  constexpr int kFire = TrialRoom::kFireStep;
  constexpr int kWater = TrialRoom::kWaterStep;
  constexpr int kEarth = TrialRoom::kEarthStep;
  constexpr int kWind = TrialRoom::kWindStep;
  const std::vector<FirstWave> cases = {
      // The soul in the first frame, the five hoverers together in the second.
      {143, kFire, 0, 2,
       Join({{{950, 150, -1}}, Row({500, 800, 1100, 1300, 1600}, 150, -1)})},
      {144, kFire, 1, 1, Row({250, 450}, 150, -1)},
      {145, kFire, 2, 1, Row({250, 350}, 150, -1)},
      {146, kFire, 3, 1, {{50, 400, 1}}},
      {147, kFire, 5, 1, {{450, 850, 0}}},
      {148, kWater, 0, 1, {{950, 150, -1}}},
      {149, kWater, 1, 1,
       Join({Row({250, 350, 450, 550, 650}, 200, -1), Row({250, 350, 450, 550, 650}, 450, -1),
             Row({250, 350, 450, 550, 650, 750}, 850, -1)})},
      {150, kWater, 2, 1, Row({250, 350}, 150, -1)},
      {151, kWater, 3, 1,
       Join({Row({50, 150, 250, 350, 450, 550}, 550, 1), Row({50, 150, 250, 350, 450, 550}, 700, 1),
             Row({250, 350, 450}, 800, 1), {{350, 650, 1}}})},
      {152, kWater, 5, 1, {{450, 850, 0}}},
      {153, kEarth, 0, 1, {{950, 150, -1}}},
      // Inside the walls on purpose.
      {154, kEarth, 1, 1,
       {{350, 450, -1}, {500, 450, -1}, {650, 450, -1}, {750, 450, -1}, {250, 850, -1},
        {700, 850, -1}, {500, 850, -1}, {750, 850, -1}, {350, 700, -1}, {150, 850, -1}}},
      {155, kEarth, 2, 1, Row({300, 400, 500, 600, 700, 800}, 0, -1)},
      {156, kEarth, 3, 1, {{600, 500, 0}, {50, 500, 1}}},
      {157, kEarth, 5, 1, {{450, 850, 0}}},
      {158, kWind, 0, 1, {{950, 150, -1}}},
      {159, kWind, 1, 1, Row({250, 350, 450, 550, 650}, 0, -1)},
      {160, kWind, 2, 1, {{500, 400, -1}}},
      {161, kWind, 3, 1, {{600, 500, 0}}},
      {162, kWind, 5, 1, {{450, 850, 0}}},
  };
  // Any draw with no scripted answer returns 1. That is why every spot with facing -1 is expected
  // to face 1 further down.
  ScriptedRandom random;
  random.Install();
  random.SetFallback(1);
  for (const FirstWave& c : cases) {
    SCOPED_TRACE(::testing::Message() << "room " << c.id);
    h.Flag(c.stepFlag) = c.step;
    Room& room = h.Build(c.id);
    // Drops whatever was recorded while the room was being built, so the count of draws below
    // covers only the Spawn and Event calls.
    random.Clear();
    // Spawn then Event, once per frame, with no enemy pass in between, so every enemy is still
    // exactly where it was placed. Room 143 needs two frames for its second group.
    for (int f = 0; f < c.frames; ++f) {
      room.Spawn();
      room.Event(h.player());
    }
    ASSERT_EQ(h.SpawnCount(), static_cast<int>(c.spots.size()));
    int drawn = 0;
    for (std::size_t s = 0; s < c.spots.size(); ++s) {
      const Enemy* e = h.SlotEnemy(static_cast<int>(s));
      ASSERT_NE(e, nullptr) << "slot " << s;
      EXPECT_EQ(e->alive, 1) << "slot " << s;
      EXPECT_EQ(e->x, c.spots[s].x) << "slot " << s;
      EXPECT_EQ(e->y, c.spots[s].y) << "slot " << s;
      // A facing of -1 is resolved by the fallback draw, so the expected value is 1.
      EXPECT_EQ(e->facing, c.spots[s].facing < 0 ? 1 : c.spots[s].facing) << "slot " << s;
      if (c.spots[s].facing < 0) ++drawn;
    }
    // A facing drawn for each enemy placed with a random facing (the block
    // mimics draw more of their own as they are reset).
    EXPECT_GE(std::count(random.Calls().begin(), random.Calls().end(), 1), drawn);
    // The harness keeps flags from one build to the next, so this case's step is put back to 0
    // before the next case sets its own.
    h.Flag(c.stepFlag) = 0;
  }
}

TEST(TrialCatalogue, EveryDoorStandsOnFloorAndLeadsIntoOpenSpace) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  struct Door {
    int room;
    RoomExit exit;
  };
  std::vector<Door> doors;
  // Every trial step is set to kFanfarePlayed so that each room builds with all of its doors. One
  // Step after each Build then lets the pass door appear.
  for (int step : {TrialRoom::kFireStep, TrialRoom::kWaterStep, TrialRoom::kEarthStep,
                   TrialRoom::kWindStep})
    h.Flag(step) = TrialRoom::kFanfarePlayed;   // every door open, the pass in the next frame
  for (int id = 143; id <= 162; ++id) {
    h.Build(id);
    h.Step(1);
    for (int k = 0; k < h.room().exitCount; ++k) doors.push_back({id, h.Exit(k)});
  }
  // Three forward doors and two back doors per trial, one pass door each.
  EXPECT_EQ(doors.size(), 4u * 8u);
  for (const Door& d : doors) {
    SCOPED_TRACE(::testing::Message() << "room " << d.room << " door at " << d.exit.x << ","
                                      << d.exit.y);
    // The source room is built again because the previous iteration may have left its destination
    // room as the one in the harness.
    h.Build(d.room);
    EXPECT_TRUE(HasFloor(h, d.exit.x, d.exit.y));
    // A door leading outside rooms 143 to 162, such as the pass door to room 142, is checked only
    // for the floor beneath it.
    if (d.exit.destRoom < 143 || d.exit.destRoom > 162) continue;
    h.Build(d.exit.destRoom);
    // Pixel coordinates become tile indexes by dividing by 50; for example an arrival at 1950, 400
    // reads tile (39, 8), which must be empty (0) or water.
    const int arrival = h.Tile(d.exit.destX / 50, d.exit.destY / 50);
    EXPECT_TRUE(arrival == 0 || arrival == TILE_WATER);
  }
}

}  // namespace
