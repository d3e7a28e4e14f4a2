// The room grids: every grid's size, the cells events read or write, the
// column-major tables the loaders read, and the stand-in rooms' use of them.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/RoomFactory.h"
#include "core/TileMap.h"
#include "rooms/RoomLayout.h"
#include "tests/support/RoomHarness.h"

namespace {

std::vector<std::string> Rows(const char* text) {
  std::vector<std::string> rows;
  std::string line;
  for (const char* p = text;; ++p) {
    if (*p == '\n' || *p == '\0') {
      if (!line.empty()) rows.push_back(line);
      line.clear();
      if (*p == '\0') break;
    } else {
      line += *p;
    }
  }
  return rows;
}

struct Size {
  int columns;
  int rows;
};

// Rooms whose grid is not 20 x 20.
Size ExpectedSize(int id) {
  switch (id) {
    case 72: case 73: return {40, 10};
    case 76: return {60, 10};
    case 83: case 90: case 92: case 93: case 95: case 96: case 107: case 119: case 135:
      return {40, 15};
    case 88: case 111: return {13, 40};
    case 113: case 114: case 116: case 118: case 120: return {40, 20};
    case 136: return {13, 20};
    default: return {20, 20};
  }
}

std::set<int> ExpectedIds() {
  std::set<int> ids = {11, 12, 13, 14, 15, 185, 186, 135, 136};
  for (int id = 21; id <= 124; ++id) ids.insert(id);
  return ids;
}

}  // namespace

TEST(RoomLayout, EveryRoomOfTheRegionsAndTheMiddleStoryHasItsGrid) {
  int count = 0;
  const RoomLayout* table = RoomLayoutTable(&count);
  ASSERT_EQ(count, 113);
  std::set<int> ids;
  for (int i = 0; i < count; ++i) {
    const RoomLayout& l = table[i];
    SCOPED_TRACE(l.roomId);
    EXPECT_TRUE(ids.insert(l.roomId).second) << "two grids";
    const Size size = ExpectedSize(l.roomId);
    EXPECT_EQ(l.columns, size.columns);
    EXPECT_EQ(l.rows, size.rows);
    // The class the factory names for the id is the grid's.
    ASSERT_NE(FindRoomEntry(l.roomId), nullptr);
    EXPECT_STREQ(FindRoomEntry(l.roomId)->className, l.className);
    EXPECT_EQ(FindRoomLayout(l.roomId), &l);
  }
  EXPECT_EQ(ids, ExpectedIds());
  EXPECT_EQ(FindRoomLayout(125), nullptr);
  EXPECT_EQ(FindRoomLayout(0), nullptr);
}

TEST(RoomLayout, EveryGridLoadsCellForCellWithItsSize) {
  int count = 0;
  const RoomLayout* table = RoomLayoutTable(&count);
  for (int i = 0; i < count; ++i) {
    const RoomLayout& l = table[i];
    SCOPED_TRACE(l.roomId);
    const std::vector<std::string> rows = Rows(l.text);
    ASSERT_EQ(static_cast<int>(rows.size()), l.rows);
    TileMap map;
    // Leftovers of an earlier room must not show through.
    for (auto& column : map.cells)
      for (int& cell : column) cell = 7;
    ASSERT_EQ(LoadLayout(map, l.roomId), 1);
    EXPECT_EQ(map.width, l.columns * TILE_SIZE);
    EXPECT_EQ(map.height, l.rows * TILE_SIZE);
    for (int r = 0; r < l.rows; ++r) {
      ASSERT_EQ(static_cast<int>(rows[r].size()), l.columns);
      for (int c = 0; c < l.columns; ++c) {
        ASSERT_EQ(map.cells[c][r], rows[r][c] - '0') << "column " << c << " row " << r;
        ASSERT_EQ(map.TileAt(c * TILE_SIZE + 25, r * TILE_SIZE + 25), rows[r][c] - '0');
      }
    }
    // Outside the room every query reads empty.
    EXPECT_EQ(map.TileAt(-1, 25), 0);
    EXPECT_EQ(map.TileAt(map.width, 25), 0);
    EXPECT_EQ(map.TileAt(25, map.height), 0);
  }
}

TEST(RoomLayout, CellsThatEventsReadAndWrite) {
  TileMap map;
  ASSERT_EQ(LoadLayout(map, 80), 1);
  EXPECT_EQ(map.cells[19][3], 0);   // the cliff door's square, walled up by the event
  EXPECT_NE(map.cells[19][4], 0);   // solid ground under it
  EXPECT_NE(map.cells[19][4], TILE_WATER);
  ASSERT_EQ(LoadLayout(map, 84), 1);
  EXPECT_EQ(map.cells[6][6], 1);    // part of the graveyard cross, cleared later
  // A few more landmarks: the top row of the start forest's ground and the
  // tall rooms' bottom rows.
  ASSERT_EQ(LoadLayout(map, 11), 1);
  EXPECT_EQ(map.cells[0][7], 0);
  EXPECT_EQ(map.cells[0][8], 1);
  ASSERT_EQ(LoadLayout(map, 76), 1);
  EXPECT_EQ(map.cells[59][9], 4);
  EXPECT_EQ(map.cells[6][0], 4);
  EXPECT_EQ(map.cells[5][0], 0);
}

TEST(RoomLayout, StrideFollowsTheRowCount) {
  EXPECT_EQ(LayoutStride(10), 20);
  EXPECT_EQ(LayoutStride(20), 20);
  EXPECT_EQ(LayoutStride(21), 40);
  EXPECT_EQ(LayoutStride(40), 40);
  EXPECT_EQ(LayoutStride(41), 60);
  EXPECT_EQ(LayoutStride(60), 60);
  EXPECT_EQ(LayoutStride(61), 0);
  // The two tall rooms go through the 40-row loader.
  EXPECT_EQ(LayoutStride(FindRoomLayout(88)->rows), 40);
  EXPECT_EQ(LayoutStride(FindRoomLayout(111)->rows), 40);
}

TEST(RoomLayout, TableIsColumnMajorAndPaddedToTheStride) {
  const char* grid = "\n  123\n456\n\n";
  int columns = 0, rows = 0;
  ASSERT_EQ(MeasureGrid("123\n456\n", &columns, &rows), 1);
  EXPECT_EQ(columns, 3);
  EXPECT_EQ(rows, 2);
  int table[3 * 20];
  std::memset(table, 0x55, sizeof table);
  // Leading blanks make a ragged first line: refused.
  EXPECT_EQ(GridToTable(grid, 20, table, 60), 0);
  ASSERT_EQ(GridToTable("123\r\n456\r\n", 20, table, 60), 1);
  const int expected[3][2] = {{1, 4}, {2, 5}, {3, 6}};
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(table[c * 20 + 0], expected[c][0]);
    EXPECT_EQ(table[c * 20 + 1], expected[c][1]);
    for (int r = 2; r < 20; ++r) EXPECT_EQ(table[c * 20 + r], 0);
  }
  // Does not fit: the stride is shorter than the grid or the table too small.
  EXPECT_EQ(GridToTable("1\n2\n3\n", 2, table, 60), 0);
  EXPECT_EQ(GridToTable("123\n", 20, table, 59), 0);
}

TEST(RoomLayout, BadGridsAreRefusedAndLeaveTheMapAlone) {
  const std::string tooWide(61, '0');
  std::string tooTall;
  for (int i = 0; i < 61; ++i) tooTall += "0\n";
  const char* bad[] = {nullptr, "", "\n\n", "129\n", "12a\n", "12\n123\n", tooWide.c_str(),
                       tooTall.c_str()};
  for (const char* text : bad) {
    TileMap map;
    map.width = 100;
    map.cells[0][0] = 3;
    EXPECT_EQ(LoadGrid(map, text), 0) << (text ? text : "(null)");
    EXPECT_EQ(map.width, 100);
    EXPECT_EQ(map.cells[0][0], 3);
  }
  TileMap map;
  EXPECT_EQ(LoadLayout(map, 150), 0);
  EXPECT_EQ(map.width, 0);
}

TEST(RoomLayout, InlineGridsLoadThroughTheLoaderOfTheirHeight) {
  std::string tall;
  for (int r = 0; r < 45; ++r) tall += (r == 44 ? "11\n" : "05\n");
  TileMap map;
  ASSERT_EQ(LoadGrid(map, tall.c_str()), 1);
  EXPECT_EQ(map.width, 100);
  EXPECT_EQ(map.height, 2250);
  EXPECT_EQ(map.cells[1][0], TILE_WATER);
  EXPECT_EQ(map.cells[0][44], 1);
  EXPECT_EQ(map.cells[1][44], 1);
  EXPECT_EQ(map.cells[0][43], 0);
}

// Every room class that has landed loads its own grid, whole, as the last
// step of its setup: a wrong id or a grid cut short shows here.
TEST(RoomLayout, RoomClassesLoadTheirOwnGrid) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  int count = 0;
  const RoomLayout* table = RoomLayoutTable(&count);
  for (int i = 0; i < count; ++i) {
    const RoomLayout& l = table[i];
    if (FindRoomEntry(l.roomId)->build == nullptr) continue;   // stand-in, below
    SCOPED_TRACE(l.roomId);
    Room& room = h.Build(l.roomId);
    EXPECT_EQ(room.tiles.width, l.columns * TILE_SIZE);
    EXPECT_EQ(room.tiles.height, l.rows * TILE_SIZE);
    const std::vector<std::string> rows = Rows(l.text);
    for (int r = 0; r < l.rows; ++r)
      for (int c = 0; c < l.columns; ++c)
        ASSERT_EQ(h.Tile(c, r), rows[r][c] - '0') << "column " << c << " row " << r;
  }
}

// Ids without a class build the stand-in room: its size and its door back
// stay, but the ground is the room's own grid where it has one.
TEST(RoomLayout, StandInRoomsStandOnTheirGrid) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  for (int id : {80, 84, 88, 76, 136}) {
    SCOPED_TRACE(id);
    if (FindRoomEntry(id)->build != nullptr) continue;   // the real class is in
    Room& room = h.Build(id);
    const RoomLayout* l = FindRoomLayout(id);
    const std::vector<std::string> rows = Rows(l->text);
    EXPECT_EQ(room.tiles.width, 3000);
    EXPECT_EQ(room.tiles.height, 3000);
    for (int r = 0; r < l->rows; ++r)
      for (int c = 0; c < l->columns; ++c) ASSERT_EQ(h.Tile(c, r), rows[r][c] - '0');
    // The floor to the door back is still there.
    EXPECT_EQ(h.Tile(59, 59), 1);
    EXPECT_EQ(h.Tile(30, 59), 1);
    EXPECT_EQ(room.exitCount, 1);
    EXPECT_EQ(room.exits[0].active, 1);
  }
  if (FindRoomEntry(150)->build == nullptr) {
    h.Build(150);   // no grid: the bare floor only
    for (int r = 0; r < 59; ++r) ASSERT_EQ(h.Tile(0, r), 0);
    EXPECT_EQ(h.Tile(0, 59), 1);
  }
}
