// The memory rooms and the hidden village build with their title, music,
// background, size, exits, enemy storage and slots and object slots; their
// doors, residents and arrival spots stand where a player can walk.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/TileMap.h"
#include "tests/support/RoomCatalogue.h"
#include "tests/support/RoomHarness.h"

namespace {

constexpr int kOut = 20000;

const std::vector<RoomCase> kRooms = {
    {211, "MemoryPoolRoom", "記憶の溜まり場", 0, 7,
     {{0, 2650, 950, 50, 142}, {450, 150, 100, 400, 212}}, 10,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, {0}, 1000, 3000},
    {212, "MemoryKeeperRoom", "記憶の管理人", 16, 10, {{100, 400, 450, 150, 211}}, 1, {0}, 0, {},
     1000, 750},
    {213, "Memory1Room", "記憶１：襲撃！ノチ戦士", 14, 2, {{kOut, kOut, 600, 600, 26}}, 1, {0},
     0, {}, 700, 1000},
    {214, "Memory2Room", "記憶２：反省せよ、魔人マッド", 14, 6, {{kOut, kOut, 500, 600, 55}},
     1, {0}, 0, {}, 650, 1000},
    {215, "Memory3Room", "記憶３：襲撃！ネイチャー４", 14, 7, {{kOut, kOut, 600, 600, 67}}, 20,
     {0, 1, 2, 3}, 0, {}},
    // Silent on entry: the event starts the king's music.
    {216, "UnknownRuvakLegendRoom", "知られざるRuvakの伝説", 16, 10, {{kOut, kOut, 300, 0, 84}},
     1, {0}, 0, {}, 750, 1000},
    {217, "UpepeHiddenRoom", "ウペペ族隠し部屋", 3, 3,
     {{900, 400, 900, 200, 90},
      {50, 400, 650, 400, 218},
      {50, 850, 650, 400, 219},
      {750, 550, 900, 400, 220}},
     0, {}, 0, {0, 1, 2, 3, 4}},
    {218, "NatureFourJuniorRoom", "ネイチャー４二世", 2, 3, {{kOut, kOut, 50, 400, 217}}, 16,
     {0, 1, 2, 3}, 0, {}},
    {219, "MasterUpepeRoom", "マスター・ウペペ", 2, 3, {{kOut, kOut, 50, 850, 217}}, 1, {0}, 0,
     {}},
    {220, "FragileRoom", "もろい部屋", 3, 3, {{900, 400, 750, 550, 217}}, 20,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, {0, 1, 2, 3}},
};

TEST(MemoriesCatalogue, EveryRoomBuildsAsItsTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  CheckRoomCatalogue(h, kRooms);
}

bool Solid(int kind) { return kind != TILE_EMPTY && kind != TILE_WATER; }

// A spot a player can stand on: its cell open (or, where the room's bombs
// reach, a block that breaks), the cell below solid.
void ExpectStandable(RoomHarness& h, int room, int x, int y, bool breakable = false) {
  SCOPED_TRACE(::testing::Message() << "room " << room << " at " << x << ", " << y);
  h.Build(room);
  const int kind = h.Tile(x / TILE_SIZE, y / TILE_SIZE);
  EXPECT_TRUE(!Solid(kind) || (breakable && kind == 1)) << "kind " << kind;
  EXPECT_TRUE(Solid(h.Tile(x / TILE_SIZE, y / TILE_SIZE + 1)));
}

// A spot a player arrives at: an open cell above a floor somewhere below.
void ExpectLanding(RoomHarness& h, int room, int x, int y) {
  SCOPED_TRACE(::testing::Message() << "arriving in room " << room << " at " << x << ", " << y);
  h.Build(room);
  EXPECT_FALSE(Solid(h.Tile(x / TILE_SIZE, y / TILE_SIZE)));
  bool floor = false;
  for (int r = y / TILE_SIZE + 1; r < h.room().tiles.height / TILE_SIZE && !floor; ++r)
    floor = Solid(h.Tile(x / TILE_SIZE, r));
  EXPECT_TRUE(floor);
}

// Every door and every resident stands on floor; every spot where a door
// or warp into these rooms lands lies open above a floor.
TEST(MemoriesCatalogue, DoorsResidentsAndArrivalsStandOnFloor) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  for (const RoomCase& c : kRooms) {
    for (const ExitSpec& e : c.exits) {
      if (e.x != kOut) ExpectStandable(h, c.id, e.x, e.y);
      if (e.destRoom >= 211 && e.destRoom <= 220) ExpectLanding(h, e.destRoom, e.destX, e.destY);
    }
    h.Build(c.id);
    std::vector<std::pair<int, int>> residents;
    for (int slot : c.objectSlots) residents.emplace_back(h.Object(slot)->x, h.Object(slot)->y);
    // The fragile room's chests lie buried in blocks that bombs break.
    for (const auto& [x, y] : residents) ExpectStandable(h, c.id, x, y, c.id == 220);
  }
  // Where the hideout's door and the flashback questions lead.
  ExpectLanding(h, 217, 900, 400);
  ExpectLanding(h, 213, 50, 50);
  ExpectLanding(h, 214, 500, 600);
  ExpectLanding(h, 215, 500, 600);
  ExpectLanding(h, 216, 500, 300);
}

}  // namespace
