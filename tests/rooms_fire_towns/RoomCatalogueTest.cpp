// Every room of the fire region and the four towns builds with its title,
// music, background, exits, enemy slots and placements, and object slots.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/RoomCatalogue.h"
#include "tests/support/RoomHarness.h"

namespace {

// Object slots 0 to 9, shared by rooms 21, 34 and 50; room 66 lists its own eleven.
const std::vector<int> kTownSlots = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Each row follows the order named in the file's head comment, and an exit is {x, y, destX, destY,
// destRoom}. Exits link both ways: room 27's exit at (200, 50) leads to (0, 600) in room 28, whose
// exit at (0, 600) leads back to (200, 50) in room 27.
const std::vector<RoomCase> kRooms = {
    {21, "FireValley1Room", "炎の谷１：ファイアー町", 7, 2,
     {{0, 350, 950, 800, 80}, {800, 350, 0, 600, 22}, {950, 350, 0, 600, 77}}, 0, {}, 0, kTownSlots},
    {22, "FireValley2Room", "炎の谷2：道1", 3, 2, {{0, 600, 800, 350, 21}, {900, 600, 0, 600, 23}},
     5, {0, 1, 2}, 0, {}},
    {23, "FireValley3Room", "炎の谷3：道2", 3, 2, {{0, 600, 900, 600, 22}, {900, 600, 0, 600, 24}},
     5, {0, 1, 2}, 0, {}},
    {24, "FireValley4Room", "炎の谷4：道3", 3, 2, {{0, 600, 900, 600, 23}, {900, 600, 0, 600, 25}},
     6, {0, 1, 2, 3, 5}, 5, {}},
    {25, "FireValley5Room", "炎の谷5：アスレチック", 3, 2,
     {{0, 600, 900, 600, 24}, {900, 250, 0, 600, 26}}, 5, {0, 1, 2, 3, 4}, 0, {}},
    {26, "FireValley6Room", "炎の谷6：あの日の丘", 3, 2,
     {{0, 600, 900, 250, 25}, {900, 600, 0, 600, 27}}, 0, {}, 0, {0}},
    {27, "FireValley7Room", "炎の谷7：一斉射撃", 3, 2,
     {{0, 600, 900, 600, 26}, {200, 50, 0, 600, 28}}, 15, {0, 1, 2, 3, 4, 10, 11, 12, 13, 14}, 5,
     {}},
    {28, "FireValley8Room", "炎の谷8：神殿入り口", 3, 2,
     {{0, 600, 200, 50, 27}, {900, 150, 0, 600, 29}}, 0, {}, 0, {0, 1}},
    {29, "FireTemple1Room", "炎の神殿１", 4, 3, {{0, 600, 900, 150, 28}, {900, 600, 0, 600, 30}},
     2, {0, 1}, 0, {}},
    {30, "FireTemple2Room", "炎の神殿2", 4, 3, {{0, 600, 900, 600, 29}, {900, 600, 950, 850, 31}},
     2, {0, 1}, 0, {0}},
    {31, "FireTemple3Room", "炎の神殿3", 4, 3, {{950, 850, 900, 600, 30}, {0, 100, 0, 600, 32}},
     16, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10, {0}},
    {32, "FireTemple4Room", "炎の神殿4", 4, 3, {{0, 600, 0, 100, 31}, {900, 600, 300, 600, 33}},
     6, {2, 3, 0, 1}, 4, {}},
    {34, "EarthValley1Room", "土の谷1　ミミズ村", 7, 4,
     {{200, 750, 0, 600, 35}, {0, 350, 900, 600, 79}, {950, 350, 0, 600, 46}}, 0, {}, 0, kTownSlots},
    {50, "WaterVillage1Room", "水の里1　プルプル街", 7, 4,
     {{0, 550, 950, 400, 49}, {100, 850, 0, 600, 51}, {50, 650, 950, 600, 55}, {950, 550, 0, 600, 61}},
     0, {}, 0, kTownSlots},
    {66, "WindMountain1Room", "風の山1　モンスーン町", 7, 7,
     {{0, 600, 950, 200, 65}, {950, 50, 0, 600, 67}, {950, 650, 0, 0, 80}}, 0, {}, 0,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
};

// One harness builds every row in turn and compares each built room with its table entry.
TEST(FireRegionCatalogue, EveryRoomBuildsAsItsTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  CheckRoomCatalogue(h, kRooms);
}

// Placements keep their positions and facings drawn at random: check the
// spots of the rooms that place enemies (before any enemy has moved).
TEST(FireRegionCatalogue, PlacementsStandWhereTheTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  // Each entry pairs a room id with the (x, y) of every placed enemy, in placement order. Room 31
  // lists ten spots in three rows at y 0, 300 and 550.
  CheckPlacements(h, {
                         {24, {{300, 600}, {400, 600}, {500, 600}, {550, 600}, {750, 800}}},
                         {27, {{850, 100}, {850, 250}, {850, 450}, {600, 100}, {600, 250}}},
                         {31,
                          {{100, 0}, {400, 0}, {700, 0}, {300, 300}, {500, 300}, {700, 300},
                           {200, 550}, {300, 550}, {400, 550}, {500, 550}}},
                         {32, {{400, 0}, {500, 0}, {400, 350}, {500, 350}}},
                     });
}

}  // namespace
