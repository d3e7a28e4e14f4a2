// The room grids: every grid's size, the cells events read or write, the
// column-major tables the loaders read, and each room class's use of them.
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
    case 143: case 148: case 153: case 158:
      return {40, 15};
    case 88: case 111: return {13, 40};
    case 113: case 114: case 116: case 118: case 120:
    case 128: case 129: case 132: case 137: case 138: case 175:
      return {40, 20};
    case 127: case 140: case 141: case 142: case 173: case 174: case 176: case 206:
      return {20, 40};
    case 131: case 136: case 163: case 164: case 165: case 166: case 167: case 168: case 169:
    case 170: case 179: case 181: case 182: case 183: case 184: case 207: case 208: case 209:
    case 210: case 214:
      return {13, 20};
    case 144: case 145: case 150: case 155: case 160: case 212: return {20, 15};
    case 180: case 196: case 216: return {15, 20};
    case 211: return {20, 60};
    case 213: return {14, 20};
    default: return {20, 20};
  }
}

// Every room id of the world has a grid.
std::set<int> ExpectedIds() {
  std::set<int> ids = {11, 12, 13, 14, 15};
  for (int id = 21; id <= LAST_ROOM_ID; ++id) ids.insert(id);
  return ids;
}

int Cell(const RoomLayout* l, int column, int row) {
  return Rows(l->text)[row][column] - '0';
}

}  // namespace

TEST(RoomLayout, EveryRoomHasItsGrid) {
  int count = 0;
  const RoomLayout* table = RoomLayoutTable(&count);
  ASSERT_EQ(count, 205);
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
  EXPECT_EQ(FindRoomLayout(LAST_ROOM_ID + 1), nullptr);
  EXPECT_EQ(FindRoomLayout(0), nullptr);
}

// Rooms that stand on another room's grid find that one grid, stored once;
// rooms whose grid only resembles another's keep their own.
TEST(RoomLayout, SharedGridsAreStoredOnceAndFoundByEveryId) {
  const struct {
    int owner;
    std::vector<int> users;
  } shared[] = {
      {143, {153, 158}},
      {146, {147, 156, 157, 161, 162}},
      {163, {164, 166, 167, 168}},
      {171, {177, 178}},
      {182, {184}},
      {192, {193, 197}},
      {204, {205}},
  };
  std::set<const char*> texts;
  for (const auto& s : shared) {
    const RoomLayout* owner = FindRoomLayout(s.owner);
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(texts.insert(owner->text).second);
    for (int id : s.users) {
      SCOPED_TRACE(id);
      ASSERT_NE(FindRoomLayout(id), nullptr);
      EXPECT_EQ(FindRoomLayout(id)->text, owner->text);
      EXPECT_EQ(FindRoomLayout(id)->roomId, id);
    }
  }
  EXPECT_NE(FindRoomLayout(148)->text, FindRoomLayout(143)->text);
  EXPECT_NE(FindRoomLayout(152)->text, FindRoomLayout(146)->text);
  EXPECT_NE(FindRoomLayout(165)->text, FindRoomLayout(163)->text);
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

TEST(RoomLayout, CellsThatLateEventsReadAndWrite) {
  // The hub's gate to the sealed land: a wall until the two items open it,
  // in an alcove whose other cells are its frame and its opening.
  const RoomLayout* hub = FindRoomLayout(142);
  EXPECT_EQ(Cell(hub, 8, 2), 1);
  EXPECT_EQ(Cell(hub, 9, 2), 0);
  EXPECT_EQ(Cell(hub, 8, 1), 1);
  // The castle's first-floor gate, cleared once Nomi is beaten.
  const RoomLayout* castle = FindRoomLayout(190);
  EXPECT_EQ(Cell(castle, 18, 8), 1);
  EXPECT_EQ(Cell(castle, 19, 8), 1);
  EXPECT_EQ(Cell(castle, 17, 8), 7);
  // The emperor ending has no floor at all.
  const RoomLayout* emperor = FindRoomLayout(183);
  for (int r = 0; r < emperor->rows; ++r)
    for (int c = 0; c < emperor->columns; ++c) ASSERT_EQ(Cell(emperor, c, r), 0);
  // The money pen: walls in columns 6 and 13 down to the floor, a roof over them.
  const RoomLayout* pen = FindRoomLayout(188);
  for (int r = 0; r < 19; ++r) {
    EXPECT_EQ(Cell(pen, 6, r), 4) << r;
    EXPECT_EQ(Cell(pen, 13, r), 4) << r;
  }
  for (int c = 6; c <= 13; ++c) EXPECT_EQ(Cell(pen, c, 0), 4);
  // The first water trial is the first fire trial under water: every empty
  // cell of the one is water in the other, every other cell the same.
  const RoomLayout* fire = FindRoomLayout(143);
  const RoomLayout* water = FindRoomLayout(148);
  for (int r = 0; r < fire->rows; ++r)
    for (int c = 0; c < fire->columns; ++c) {
      const int kind = Cell(fire, c, r);
      ASSERT_EQ(Cell(water, c, r), kind == 0 ? TILE_WATER : kind) << c << "," << r;
    }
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
  // The hub's 40 rows and the memory pool's 60 keep their whole height.
  EXPECT_EQ(LayoutStride(FindRoomLayout(142)->rows), 40);
  EXPECT_EQ(LayoutStride(FindRoomLayout(211)->rows), 60);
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
  EXPECT_EQ(LoadLayout(map, LAST_ROOM_ID + 1), 0);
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

// Every room class loads its own grid, whole, as the last step of its setup:
// a wrong id or a grid cut short shows here.
TEST(RoomLayout, RoomClassesLoadTheirOwnGrid) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  int count = 0;
  const RoomLayout* table = RoomLayoutTable(&count);
  for (int i = 0; i < count; ++i) {
    const RoomLayout& l = table[i];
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
