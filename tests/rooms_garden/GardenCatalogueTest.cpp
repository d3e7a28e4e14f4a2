// Every room from the Gorozo garden to the villain's true world builds with
// its title, music, background, size, exits, enemy slots, placements and
// object slots; and the doors and signs the hero uses can be stood at.
#include <gtest/gtest.h>

#include <vector>

#include "core/RoomFactory.h"
#include "rooms/RoomLayout.h"
#include "tests/support/RoomCatalogue.h"
#include "tests/support/RoomHarness.h"

namespace {

const std::vector<RoomCase> kRooms = {
    {125, "GorozoGarden1Room", "ゴロゾの庭園1", 11, 3, {{0, 400, 300, 300, 84}, {50, 850, 0, 400, 126}},
     10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 3, {}},
    {126, "GorozoGarden2Room", "ゴロゾの庭園2", 11, 3,
     {{0, 400, 50, 850, 125}, {150, 150, 0, 1800, 127}}, 20, {0, 10, 11, 12, 13, 14, 6, 7, 8, 9}, 6,
     {}},
    {127, "GorozoGarden3Room", "ゴロゾの庭園3", 11, 3,
     {{0, 1800, 150, 150, 126}, {500, 150, 0, 400, 128}}, 30, {20, 21, 22, 10, 23, 24, 0, 7, 8, 9},
     7, {0}, 1000, 2000},
    {128, "GorozoGarden4Room", "ゴロゾの庭園4", 11, 7,
     {{0, 400, 500, 150, 127}, {1950, 400, 0, 400, 129}}, 20, {10, 11, 12, 13, 14, 0, 1, 7, 8, 9}, 7,
     {}, 2000, 1000},
    {129, "GorozoGarden5Room", "ゴロゾの庭園5", 11, 7,
     {{0, 400, 1950, 400, 128}, {1900, 200, 50, 850, 130}}, 150,
     [] {
       // 40 spikes, three mimics, two hoverers; five slots left as aimed.
       std::vector<int> slots;
       for (int i = 0; i < 40; ++i) slots.push_back(100 + i);
       for (int e : {50, 51, 52, 0, 1, 45, 46, 47, 48, 49}) slots.push_back(e);
       return slots;
     }(),
     45, {0}, 2000, 1000},
    {130, "GorozoGarden6Room", "ゴロゾの庭園6", 11, 3,
     {{50, 850, 1900, 200, 129}, {50, 200, 0, 450, 131}}, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 3, {0}},
    // The plaza's exits stand only after the duel (the fresh player is on step 0).
    {131, "PlazaRoom", "広場", 1, 1, {}, 10, {0}, 0, {}, 650, 1000},
    {132, "GorozoStairsRoom", "ゴロゾへの階段", 11, 3,
     {{0, 750, 600, 450, 131}, {1950, 350, 500, 500, 133}}, 30,
     {15, 16, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 2, {0}, 2000, 1000},
    {133, "GorozoWorld2Room", "ゴロゾの世界", 9, 3, {{2000, 2000, 500, 850, 134}}, 4, {0, 1}, 0, {}},
    {134, "TrueGorozoWorldRoom", "真・ゴロゾの世界", 12, 3, {{2000, 2000, 950, 350, 84}}, 2, {0}, 0,
     {}},
};

TEST(GardenCatalogue, EveryRoomBuildsAsItsTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  CheckRoomCatalogue(h, kRooms);
}

TEST(GardenCatalogue, PlacementsStandWhereTheTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  std::vector<std::pair<int, int>> spikeHall;
  for (int i = 0; i < 40; ++i) spikeHall.push_back({50 * i, 900});
  for (auto spot : std::vector<std::pair<int, int>>{
           {750, 600}, {950, 500}, {1300, 500}, {500, 0}, {1500, 0}})
    spikeHall.push_back(spot);
  CheckPlacements(h, {
                         {125, {{650, 300}, {600, 50}, {750, 700}}},
                         {126, {{350, 450}, {350, 850}, {450, 850}, {550, 850}, {250, 150}, {350, 150}}},
                         {127,
                          {{300, 1300}, {300, 1050}, {100, 850}, {500, 500}, {100, 500}, {200, 200},
                           {650, 600}}},
                         {128,
                          {{250, 500}, {550, 500}, {1000, 500}, {1650, 500}, {1750, 500}, {500, 200},
                           {1500, 200}}},
                         {129, spikeHall},
                         {130, {{600, 100}, {150, 400}, {800, 700}}},
                         {132, {{600, 300}, {1100, 300}}},
                     });
}

TEST(GardenCatalogue, DoorsAndTheRivalsSignCanBeStoodAt) {
  for (const RoomCase& c : kRooms) {
    if (c.id >= 133) continue;   // the villain's rooms are left only by warp
    for (const ExitSpec& e : c.exits) ExpectStandable(c.id, e.x, e.y);
  }
  // The plaza's doors, set up after the duel, and the spot of the talk.
  ExpectStandable(131, 0, 450);
  ExpectStandable(131, 600, 450);
  ExpectStandable(131, 300, 450);
  // Where the doors into the next room put the hero.
  ExpectStandable(133, 500, 850);
  ExpectStandable(134, 500, 850);
}

}  // namespace
