// Every room of the earth valley, the earth temple and the roads between
// the regions builds with its title, music, background, exits, enemy
// storage, slot list, placements and object slots.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/Enemy.h"
#include "rooms/regions/EarthValley.h"
#include "tests/support/RoomCatalogue.h"
#include "tests/support/RoomHarness.h"

namespace {

const std::vector<RoomCase> kRooms = {
    // The fourth walker of room 35 stays out: the worm takes slot 3.
    {35, "EarthValley2Room", "土の谷2　ミミズの掘った穴1", 3, 5,
     {{0, 600, 200, 750, 34}, {900, 600, 0, 600, 36}}, 5, {1, 2, 3, 0}, 4, {}},
    // Slots 2 and 3 stay on small worms that are never placed.
    {36, "EarthValley3Room", "土の谷3　ミミズの掘った穴2", 3, 5,
     {{0, 600, 900, 600, 35}, {300, 800, 0, 600, 37}}, 8, {4, 5, 2, 3}, 2, {}},
    {37, "EarthValley4Room", "土の谷4　チンターラの巣1", 3, 5,
     {{0, 600, 300, 800, 36}, {950, 600, 0, 600, 38}}, 5, {0, 1, 2, 3, 4}, 2, {}},
    // The title's number is 3, as in room 36.
    {38, "EarthValley5Room", "土の谷3　チンターラの巣2", 3, 5,
     {{0, 600, 950, 600, 37}, {950, 600, 0, 100, 39}}, 5, {0, 1, 2, 3, 4}, 0, {}},
    {39, "EarthValley6Room", "土の谷6　神殿入り口", 3, 5,
     {{0, 100, 950, 600, 38}, {900, 150, 300, 0, 40}}, 5, {0, 1, 2, 3, 4}, 0, {0}},
    {40, "EarthTemple1Room", "土の神殿1", 5, 3,
     {{0, 850, 900, 150, 39}, {900, 850, 300, 0, 41}, {300, 0, 900, 150, 39}}, 8,
     {0, 1, 2, 3, 4, 5, 6, 7}, 8, {0}},
    {41, "EarthTemple2Room", "土の神殿2", 5, 3,
     {{300, 0, 900, 850, 40}, {900, 850, 300, 0, 42}}, 24, {0, 1, 2, 3, 4, 5, 8, 16}, 8, {}},
    {42, "EarthTemple3Room", "土の神殿3", 5, 3,
     {{300, 0, 900, 850, 41}, {900, 850, 300, 0, 43}}, 24, {8, 9, 10, 16, 17, 18, 19, 7}, 7, {}},
    // A placement takes the first free entry of its pool, even one that
    // another slot was aimed at before.
    {43, "EarthTemple4Room", "土の神殿4", 5, 3,
     {{300, 0, 900, 850, 42}, {550, 550, 50, 100, 44}}, 90,
     {45, 46, 30, 75, 0, 15, 1, 16, 60, 9, 10, 11, 12}, 9, {0}},
    {44, "EarthTemple5Room", "土の神殿5", 5, 3,
     {{50, 100, 550, 550, 43}, {50, 700, 450, 200, 45}}, 45,
     {0, 1, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26, 27}, 6, {}},
    {46, "KentryRoad1Room", "ケントリーロード1", 3, 4,
     {{0, 600, 950, 350, 34}, {950, 600, 0, 600, 47}}, 12, {0, 1, 2, 3, 4}, 0, {}},
    {47, "KentryRoad2Room", "ケントリーロード2", 3, 4,
     {{0, 600, 950, 600, 46}, {950, 300, 0, 100, 48}}, 14, {0, 1, 2, 3, 4, 5, 6}, 0, {}},
    {48, "KentryRoad3Room", "ケントリーロード3", 3, 4,
     {{0, 100, 950, 300, 47}, {950, 500, 0, 100, 49}}, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, {}},
    {49, "KentryRoad4Room", "ケントリーロード4", 3, 4,
     {{0, 100, 950, 300, 48}, {950, 400, 0, 550, 50}}, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, {}},
    {61, "SweetPool1Room", "スイートプール1", 3, 4,
     {{0, 600, 950, 550, 50}, {950, 600, 0, 600, 62}}, 12, {0, 1, 2, 3, 4}, 0, {}},
    {62, "SweetPool2Room", "スイートプール2", 3, 4,
     {{0, 600, 950, 600, 61}, {950, 600, 0, 600, 63}}, 12, {0, 1, 2, 3, 4}, 0, {}},
    {63, "SweetPool3Room", "スイートプール3", 3, 4,
     {{0, 600, 950, 600, 62}, {950, 550, 0, 600, 64}}, 12, {0, 1, 2, 3, 4}, 0, {}},
    {64, "IronGorge1Room", "アイアン渓谷1", 3, 7,
     {{0, 650, 950, 550, 63}, {950, 200, 0, 600, 65}}, 12, {6, 1, 2, 3, 4}, 1, {}},
    {65, "IronGorge2Room", "アイアン渓谷2", 3, 7,
     {{0, 650, 950, 200, 64}, {950, 200, 0, 600, 66}}, 12, {0, 1, 2, 3, 4}, 0, {}},
};

TEST(EarthRoadsCatalogue, EveryRoomBuildsAsItsTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  CheckRoomCatalogue(h, kRooms);
}

// Placements in slot order, before any enemy has moved. Room 35's three
// walkers share one spot, each in a slot and entry of its own; room 44's
// worms stand where they are placed, rock or not.
TEST(EarthRoadsCatalogue, PlacementsStandWhereTheTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  CheckPlacements(h, {
                         {35, {{450, 800}, {450, 800}, {450, 800}, {600, 300}}},
                         {36, {{450, 800}, {600, 300}}},
                         {37, {{450, 700}, {600, 300}}},
                         {40,
                          {{0, 600}, {200, 350}, {400, 550}, {650, 450}, {850, 600}, {950, 600},
                           {0, 800}, {950, 800}}},
                         {41,
                          {{100, 150}, {150, 150}, {550, 300}, {600, 300}, {600, 550}, {300, 850},
                           {0, 850}, {250, 400}}},
                         {42,
                          {{0, 850}, {400, 850}, {500, 850}, {250, 400}, {550, 250}, {850, 600},
                           {100, 400}}},
                         {43,
                          {{500, 750}, {400, 750}, {400, 850}, {400, 500}, {300, 850}, {400, 850},
                           {500, 850}, {600, 850}, {200, 150}}},
                         {44, {{150, 200}, {200, 200}, {400, 250}, {500, 250}, {300, 600}, {500, 600}}},
                         {64, {{600, 550}}},
                     });
}

// Room 44's six worms are placed inside rock and left there.
TEST(EarthRoadsCatalogue, TheLastTempleRoomsWormsStartInsideRock) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  h.Build(44);
  for (int s = 0; s < 6; ++s) {
    const Enemy* e = h.SlotEnemy(s);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->alive, 1) << "slot " << s;
    const int kind = h.Tile(e->x / TILE_SIZE, e->y / TILE_SIZE);
    EXPECT_TRUE(kind != TILE_EMPTY && kind != TILE_WATER) << "slot " << s;
  }
}

// The signs and the save point stand where they are set up and say what
// they are set up to say.
TEST(EarthRoadsCatalogue, SignsAndSavePoint) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  auto& entrance = static_cast<EarthValley6Room&>(h.Build(39));
  EXPECT_EQ(h.Object(0), &entrance.templeSign);
  EXPECT_EQ(entrance.templeSign.x, 250);
  EXPECT_EQ(entrance.templeSign.y, 400);
  ASSERT_EQ(entrance.templeSign.pageCount, 1);
  EXPECT_STREQ(entrance.templeSign.pages[0][0], "この先");
  EXPECT_STREQ(entrance.templeSign.pages[0][1], "土の神殿");
  auto& hall = static_cast<EarthTemple1Room&>(h.Build(40));
  EXPECT_EQ(h.Object(0), &hall.exitSign);
  EXPECT_EQ(hall.exitSign.x, 100);
  EXPECT_EQ(hall.exitSign.y, 850);
  ASSERT_EQ(hall.exitSign.pageCount, 1);
  EXPECT_STREQ(hall.exitSign.pages[0][0], "こちら出口");
  EXPECT_STREQ(hall.exitSign.pages[0][1], "");
  EXPECT_STREQ(hall.exitSign.pages[0][2], "さようなら！");
  auto& save = static_cast<EarthTemple4Room&>(h.Build(43));
  EXPECT_EQ(h.Object(0), &save.savePoint);
  EXPECT_EQ(save.savePoint.x, 600);
  EXPECT_EQ(save.savePoint.y, 500);
}

}  // namespace
