// Every room from the sealed land to the god's two endings builds with its
// title, music, background, size, exits, enemy slots and object slots; the
// fixed sets stand where they belong; and the doors, signs and arrival
// spots the hero uses can be stood at.
#include <gtest/gtest.h>

#include <vector>

#include "rooms/RoomLayout.h"
#include "rooms/endgame/SealedLand.h"
#include "tests/support/RoomCatalogue.h"
#include "tests/support/RoomHarness.h"
#include "tests/support/RoomRun.h"

namespace {

std::vector<int> Entries(int first, int count) {
  std::vector<int> e;
  for (int i = 0; i < count; ++i) e.push_back(first + i);
  return e;
}

const std::vector<RoomCase> kRooms = {
    {171, "SealedLand1Room", "封印の地1", 0, 1, {{950, 800, 450, 100, 142}, {950, 250, 950, 800, 172}},
     20, Entries(0, 10), 0, {}},
    {172, "SealedLand2Room", "封印の地2", 0, 1, {{950, 800, 950, 250, 171}, {950, 250, 0, 1800, 173}},
     20, Entries(0, 10), 0, {}},
    {173, "SealedLand3Room", "封印の地3", 0, 1, {{0, 1800, 950, 250, 172}, {950, 50, 0, 1800, 174}},
     20, Entries(0, 10), 0, {}, 1000, 2000},
    {174, "SealedLand4Room", "封印の地4", 0, 7, {{0, 1800, 950, 50, 173}, {950, 50, 100, 850, 175}},
     20, Entries(0, 10), 0, {}, 1000, 2000},
    {175, "SealedLand5Room", "封印の地5", 0, 7, {{100, 850, 950, 50, 174}, {0, 400, 0, 1800, 176}},
     20, Entries(0, 8), 0, {}, 2000, 1000},
    {176, "SealedLand6Room", "封印の地6", 0, 7, {{0, 1800, 0, 400, 175}, {950, 50, 950, 800, 177}},
     10, Entries(0, 10), 0, {}, 1000, 2000},
    {177, "SealedLand7Room", "封印の地7", 0, 10, {{950, 800, 950, 50, 176}, {950, 250, 950, 800, 178}},
     20, Entries(0, 10), 0, {}},
    {178, "SealedLand8Room", "封印の地8", 0, 10, {{950, 800, 950, 50, 177}, {950, 250, 600, 0, 179}},
     0, {}, 0, {0}},
    // The god's rooms are left only by the warps their falls arm.
    {179, "ZembaLegend1Room", "Zemba伝説", 2, 10, {}, 10, {0}, 0, {}, 650},
    {180, "ZembaLegend2Room", "Zemba伝説", 2, 10, {}, 10, {0}, 0, {}, 750},
    {181, "ZembaLegend3Room", "Zemba伝説", 12, 10, {}, 10, {0}, 0, {}, 650},
    {182, "GodsChoiceRoom", "神の選択", 0, 10,
     {{100, 300, 300, 300, 183}, {300, 150, 300, 150, 184}, {500, 300, 450, 100, 142}}, 0, {}, 0,
     {0, 1, 2, 3}, 650},
    {183, "EmperorEndRoom", "帝王END", 9, 10, {}, 0, {}, 0, {}, 650},
    {184, "TruthRoom", "真実", 0, 10, {}, 0, {}, 0, {}, 650},
};

TEST(SealedGodCatalogue, EveryRoomBuildsAsItsTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  CheckRoomCatalogue(h, kRooms);
}

// The fixed sets, in placement order (slot order), as the first frame's
// Spawn makes them.
TEST(SealedGodCatalogue, FixedSetsStandWhereTheTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  const std::vector<PlacementCase> sets = {
      {171, {{300, 0}, {400, 0}, {500, 0}, {250, 400}, {500, 400}, {950, 400}, {800, 0}, {700, 0}}},
      {172, {{450, 550}, {500, 250}, {600, 250}, {500, 0}, {300, 0}, {950, 450}}},
      {173, {{600, 1300}, {50, 1150}, {200, 850}, {50, 750}, {850, 950}, {850, 1650}}},
      {174, {{600, 300}, {200, 600}, {300, 0}}},
      {176, {{300, 0}, {600, 0}}},
      {177,
       {{300, 0}, {400, 0}, {500, 0}, {250, 400}, {500, 400}, {950, 400}, {800, 0}, {700, 0},
        {800, 400}}},
  };
  CheckPlacements(h, sets, true);
  // Once placed, a set is never placed again in the same visit.
  for (const PlacementCase& c : sets) {
    SCOPED_TRACE(testing::Message() << "room " << c.id);
    Room& room = h.Build(c.id);
    room.Spawn();
    room.Spawn();
    EXPECT_EQ(h.SpawnCount(), static_cast<int>(c.spots.size()));
    EXPECT_EQ(h.LiveEnemies(), static_cast<int>(c.spots.size()));
  }
  // Each room's enemies come from the pool the table names.
  auto& land3 = static_cast<SealedLand3Room&>(h.Build(173));
  land3.Spawn();
  EXPECT_EQ(h.SlotEnemy(0), &land3.birds[0]);
  EXPECT_EQ(h.SlotEnemy(3), &land3.shooters[0]);
  auto& land7 = static_cast<SealedLand7Room&>(h.Build(177));
  land7.Spawn();
  EXPECT_EQ(h.SlotEnemy(7), &land7.mekas[7]);
  EXPECT_EQ(h.SlotEnemy(8), &land7.mentai[0]);
}

// An arrival spot: an open cell above ground, which the hero falls to.
void ExpectLands(int roomId, int x, int y) {
  const RoomLayout* l = FindRoomLayout(roomId);
  ASSERT_NE(l, nullptr);
  TileMap map;
  ASSERT_EQ(LoadLayout(map, roomId), 1);
  const int c = x / TILE_SIZE;
  SCOPED_TRACE(testing::Message() << "arrival in room " << roomId << " at (" << x << ", " << y
                                  << ")");
  int r = y / TILE_SIZE;
  EXPECT_EQ(map.cells[c][r], 0);
  while (r + 1 < l->rows && map.cells[c][r + 1] == 0) ++r;
  EXPECT_LT(r + 1, l->rows) << "no ground below";
}

TEST(SealedGodCatalogue, DoorsSignsAndArrivalsCanBeStoodAt) {
  for (const RoomCase& c : kRooms)
    for (const ExitSpec& e : c.exits) {
      ExpectStandable(c.id, e.x, e.y);
      // The emperor ending has no floor: its roll starts before the hero moves.
      if (e.destRoom >= 171 && e.destRoom <= 184 && e.destRoom != 183) ExpectLands(e.destRoom, e.destX, e.destY);
    }
  // The god's rooms: arrivals from the door of 178 and from the warps.
  ExpectLands(179, 600, 0);
  ExpectLands(180, 450, 0);
  ExpectLands(181, 450, 100);
  // The save points, the choice room's door signs and the arrival from the
  // god's fall (on the save point).
  ExpectStandable(178, 200, 250);
  for (int x : {150, 300, 450}) ExpectStandable(182, x, 300);
  ExpectStandable(182, 300, 450);
}

TEST_F(RoomRun, TheSealedLandIsWalkedFromTheHubDoorToTheGod) {
  Toughen(player());
  Enter(171);
  const int rooms[] = {172, 173, 174, 175, 176, 177, 178, 179};
  for (int next : rooms) {
    const int from = h.room().exits[1].x;
    const int fromY = h.room().exits[1].y;
    ASSERT_EQ(TakeDoor(from, fromY), next);
  }
  EXPECT_EQ(player().x, 600);
  EXPECT_EQ(player().y, 0);
  // And back, door 0 of each room, to the hub.
  Enter(178);
  for (int back : {177, 176, 175, 174, 173, 172, 171, 142})
    ASSERT_EQ(TakeDoor(h.room().exits[0].x, h.room().exits[0].y), back);
  EXPECT_EQ(player().x, 450);
  EXPECT_EQ(player().y, 100);
}

TEST_F(RoomRun, AClearedFixedSetStaysClearedUntilTheNextVisit) {
  Toughen(player());
  auto& land = static_cast<SealedLand1Room&>(Enter(171));
  h.Step(1);
  ASSERT_EQ(h.SlotEnemy(0), &land.tintaras[0]);
  ASSERT_EQ(h.SpawnCount(), 8);
  ASSERT_EQ(h.LiveEnemies(), 8);
  for (int s = 0; s < 8; ++s) h.FreeSlot(s);
  h.Step(60);
  EXPECT_EQ(h.LiveEnemies(), 0);
  EXPECT_EQ(h.SpawnCount(), 8);

  auto& again = static_cast<SealedLand1Room&>(Enter(171));
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 8);
  EXPECT_EQ(h.LiveEnemies(), 8);
  EXPECT_EQ(h.SlotEnemy(6), &again.worms[0]) << "the room is built anew";
}

TEST_F(RoomRun, TheLastSealedRoomHoldsOnlyItsSavePoint) {
  Toughen(player());
  auto& last = static_cast<SealedLand8Room&>(Enter(178));
  h.Step(30);
  EXPECT_EQ(h.SpawnCount(), 0);
  EXPECT_EQ(h.LiveEnemies(), 0);
  ASSERT_EQ(h.Object(0), &last.savePoint);
  EXPECT_EQ(last.savePoint.x, 200);
  EXPECT_EQ(last.savePoint.y, 250);
  // Up at the save point opens its window.
  const int windows = h.windowsOpened();
  PressUpAt(h, last.savePoint);
  EXPECT_GT(h.windowsOpened(), windows);
}

}  // namespace
