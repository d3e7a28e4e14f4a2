// Every room of the water and wind regions builds with its title, music,
// background, exits, enemy slots and placements, and object slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "enemies/Enemy.h"
#include "tests/rooms_water_wind/RoomChecks.h"
#include "tests/support/RoomCatalogue.h"
#include "tests/support/RoomHarness.h"

namespace {

std::vector<int> Range(int first, int count) {
  std::vector<int> v(count);
  std::iota(v.begin(), v.end(), first);
  return v;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

// The traps of a floor row, left to right in steps of 50.
std::vector<std::pair<int, int>> TrapRow(int y, int width) {
  std::vector<std::pair<int, int>> spots;
  for (int x = 0; x < width; x += 50) spots.push_back({x, y});
  return spots;
}

std::vector<std::pair<int, int>> Then(std::vector<std::pair<int, int>> row,
                                      std::initializer_list<std::pair<int, int>> more) {
  row.insert(row.end(), more);
  return row;
}

const std::vector<int> kQuizSigns = {0, 1, 2, 3};

const std::vector<RoomCase> kRooms = {
    {51, "WaterVillage2Room", "水の里2　水中1", 3, 6, {{0, 600, 100, 850, 50}, {950, 600, 0, 600, 52}},
     6, Range(0, 5), 0, {}},
    {52, "WaterVillage3Room", "水の里3　水中2", 3, 6, {{0, 600, 950, 600, 51}, {0, 350, 0, 600, 53}},
     6, Range(0, 5), 0, {}},
    {53, "WaterVillage4Room", "水の里4　ポンプ魚の群れ", 3, 6,
     {{0, 600, 0, 350, 52}, {0, 400, 0, 600, 54}}, 8, Range(0, 8), 8, {}},
    {54, "WaterVillage5Room", "水の里5　水の仲間たち", 3, 6,
     {{0, 600, 0, 400, 53}, {0, 400, 0, 50, 55}, {950, 750, 0, 100, 56}}, 24, Range(0, 12), 6, {}},
    {55, "WaterVillage6Room", "水の里6　反省部屋", 1, 6, {{0, 50, 0, 400, 54}, {950, 600, 50, 650, 50}},
     1, {0}, 1, {0}},
    {56, "WaterTemple1Room", "水の神殿1　問1", 6, 3,
     {{0, 100, 950, 750, 54}, {550, 850, 0, 50, 55}, {850, 850, 0, 100, 57}}, 3, Range(0, 3), 1,
     kQuizSigns},
    {57, "WaterTemple2Room", "水の神殿2　問2", 6, 3,
     {{0, 100, 950, 750, 54}, {550, 850, 0, 50, 55}, {850, 850, 0, 100, 58}}, 3, Range(0, 3), 1,
     kQuizSigns},
    {58, "WaterTemple3Room", "水の神殿3　問3", 6, 3,
     {{0, 100, 950, 750, 54}, {550, 850, 0, 50, 55}, {250, 850, 950, 850, 59}}, 3, Range(0, 3), 1,
     kQuizSigns},
    {59, "WaterTemple4Room", "水の神殿4", 6, 3,
     {{950, 850, 250, 850, 58}, {950, 350, 200, 600, 60}, {950, 500, 0, 50, 55}}, 24, Range(0, 10),
     6, {0, 1}},
    {67, "WindMountain2Room", "風の山2:道1", 3, 7, {{0, 600, 950, 50, 66}, {950, 500, 0, 600, 68}}, 5,
     Range(0, 3), 0, {0}},
    {68, "WindMountain3Room", "風の山3:道2", 3, 7, {{0, 600, 950, 500, 67}, {0, 150, 0, 800, 69}}, 5,
     Range(0, 3), 0, {}},
    // The traps from the third pool take the first twenty slots.
    {69, "WindMountain4Room", "風の山3:道2", 3, 7, {{0, 800, 0, 150, 68}, {0, 150, 0, 800, 70}}, 75,
     Join({Range(50, 20), Range(20, 5)}), 20, {}},
    {70, "WindTemple1Room", "風の神殿1", 8, 7, {{0, 800, 0, 150, 69}, {950, 50, 0, 750, 71}}, 25,
     Range(0, 25), 24, {0}},
    {71, "WindTemple2Room", "風の神殿2", 8, 7, {{0, 750, 950, 50, 70}, {650, 100, 0, 300, 72}}, 50,
     Join({Range(0, 20), Range(25, 4), {24}}), 24, {}},
    {72, "WindTemple3Room", "風の神殿3", 8, 7, {{0, 300, 650, 100, 71}, {1950, 250, 0, 300, 73}}, 72,
     Join({Range(0, 40), {70, 71}, Range(60, 9), Range(51, 9)}), 51, {0}, 2000, 500},
    {73, "WindTemple4Room", "風の神殿4", 8, 3, {{0, 300, 1950, 250, 72}, {1950, 300, 100, 150, 74}}, 72,
     Join({Range(0, 40), Range(60, 3), {70, 71}, Range(45, 15)}), 45, {0}, 2000, 500},
    // The plain traps placed after the runner and the walker reuse the
    // entries those two slots left.
    {74, "WindTemple5Room", "風の神殿5", 8, 7, {{100, 150, 1950, 250, 73}, {200, 50, 850, 750, 75}}, 27,
     Join({Range(0, 20), {26, 25, 20, 21, 24}}), 24, {0}},
    {75, "WindTemple6Room", "風の神殿6", 8, 7, {{850, 750, 200, 50, 74}, {50, 550, 0, 300, 76}}, 26,
     Range(0, 26), 24, {0}},
};

TEST(WaterWindCatalogue, EveryRoomBuildsAsItsTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  CheckRoomCatalogue(h, kRooms);
}

TEST(WaterWindCatalogue, PlacementsStandWhereTheTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  CheckPlacements(
      h, {
             {53,
              {{500, 500}, {600, 550}, {400, 600}, {500, 450}, {500, 330}, {500, 420}, {500, 140},
               {500, 280}}},
             {54, {{500, 500}, {600, 550}, {400, 600}, {500, 450}, {500, 330}, {500, 420}}},
             {55, {{800, 100}}},
             {56, {{250, 850}}},
             {57, {{250, 850}}},
             {58, {{850, 850}}},
             {59, {{600, 100}, {600, 200}, {600, 400}, {300, 150}, {300, 250}, {300, 450}}},
             {69, TrapRow(900, 1000)},
             {70, Then(TrapRow(900, 1000), {{200, 300}, {250, 50}, {550, 50}, {750, 50}})},
             {71, Then(TrapRow(900, 1000), {{300, 750}, {750, 750}, {200, 300}, {650, 300}})},
             {72, Then(TrapRow(400, 2000),
                       {{650, 100}, {700, 100}, {1400, 300}, {1350, 300}, {1300, 300}, {1250, 300},
                        {800, 300}, {850, 300}, {900, 300}, {950, 300}, {1750, 250}})},
             {73, Then(TrapRow(400, 2000),
                       {{1650, 300}, {1500, 150}, {300, 300}, {650, 100}, {700, 100}})},
             {74, Then(TrapRow(900, 1000), {{150, 50}, {550, 350}, {300, 50}, {350, 50}})},
             {75, Then(TrapRow(900, 1000), {{250, 200}, {250, 350}, {200, 600}, {200, 500}})},
         });
}

}  // namespace

// A door is taken standing on the ground at its exact height: every door
// of the table has floor under it, but for the ones the layouts leave in
// open water (room 55's door 0 and the quiz rooms' way back).
TEST(WaterWindCatalogue, EveryUsableDoorHasFloorUnderIt) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  const std::vector<std::pair<int, int>> inOpenWater = {{55, 0}, {56, 0}, {57, 0}, {58, 0}};
  for (const RoomCase& c : kRooms) {
    h.Build(c.id);
    for (int k = 0; k < static_cast<int>(c.exits.size()); ++k) {
      const bool usable = std::find(inOpenWater.begin(), inOpenWater.end(),
                                    std::make_pair(c.id, k)) == inOpenWater.end();
      EXPECT_EQ(CanStandAt(h, c.exits[k].x, c.exits[k].y), usable)
          << "room " << c.id << " exit " << k;
    }
  }
}

// Arrival points are the exits' targets, not always a door's spot: a player
// put there by a door of these rooms comes to stand on a floor.
TEST(WaterWindCatalogue, ArrivalsFromTheseRoomsLandOnAFloor) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  for (const RoomCase& c : kRooms) {
    for (const ExitSpec& e : c.exits) {
      const bool ours =
          (e.destRoom >= 51 && e.destRoom <= 59) || (e.destRoom >= 67 && e.destRoom <= 75);
      if (!ours) continue;
      SCOPED_TRACE(::testing::Message() << "room " << c.id << " to " << e.destRoom);
      h.player().Reset();
      h.player().hp = h.player().maxHp = 100000000;
      h.Build(e.destRoom);
      h.player().x = e.destX;
      h.player().y = e.destY;
      h.player().speedY = 0;
      h.player().state = STATE_AIRBORNE;
      for (int f = 0; f < 200 && h.player().state != STATE_GROUND; ++f)
        if (h.Step(1) == 0) break;
      EXPECT_EQ(h.stop(), RoomHarness::kRan);
      EXPECT_EQ(h.player().state, STATE_GROUND);
      EXPECT_TRUE(CanStandAt(h, h.player().x, h.player().y))
          << h.player().x << ", " << h.player().y;
      // From room 74: 50 above room 73's door, and down onto its spot.
      if (c.id == 74 && e.destRoom == 73) {
        EXPECT_EQ(h.player().y, 300);
      }
    }
  }
}

// The spikes and the temple's placements face the way the table gives
// (the floor rows face right); the fish and the reflection room's walker
// draw theirs at random and are left out.
TEST(WaterWindCatalogue, FixedPlacementsFaceTheirWay) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  auto floorThen = [](int traps, std::initializer_list<int> more) {
    std::vector<int> v(traps, 1);
    v.insert(v.end(), more);
    return v;
  };
  const std::vector<std::pair<int, std::vector<int>>> rooms = {
      {56, {1}},
      {57, {1}},
      {58, {1}},
      {69, floorThen(20, {})},
      {70, floorThen(20, {1, 1, 1, 1})},
      {71, floorThen(20, {1, 0, 1, 1})},
      {72, floorThen(40, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1})},
      {73, floorThen(40, {1, 1, 1, 0, 0})},
      {74, floorThen(20, {0, 0, 0, 0})},
      {75, floorThen(20, {0, 0, 0, 0})},
  };
  for (const auto& [id, facings] : rooms) {
    h.Build(id);
    for (int s = 0; s < static_cast<int>(facings.size()); ++s)
      EXPECT_EQ(h.SlotEnemy(s)->facing, facings[s]) << "room " << id << " slot " << s;
  }
}
