// Room tile grids kept as text, row by row from the top, one digit per cell
// (the tile kind). The loaders of TileMap read column-major tables, so a
// grid is turned into one, padded to the loader's column length.
#pragma once

class TileMap;

struct RoomLayout {
  int roomId;
  const char* className;
  int columns;
  int rows;
  const char* text;   // `rows` lines of `columns` digits; blank lines ignored
};

// The grids of the built-in rooms (generated source).
const RoomLayout* RoomLayoutTable(int* count);

// The grid of a room id, or nullptr when the id has none.
const RoomLayout* FindRoomLayout(int roomId);

// Rows per column of the table a grid of `rows` rows is handed over in:
// 20, 40 or 60 (0 when the grid is taller than a tile map).
int LayoutStride(int rows);

// Reads a grid's size: the longest line and the number of non-blank lines.
// Returns 0 when a line holds anything but the digits 0..8, the lines
// differ in length, or the grid is empty or larger than 60 x 60.
int MeasureGrid(const char* text, int* columns, int* rows);

// Writes a grid into a column-major table of `stride` ints per column (cell
// (c, r) at c * stride + r), zeros below the grid's last row. `table` holds
// `tableSize` ints; 0 when the grid is bad or does not fit.
int GridToTable(const char* text, int stride, int* table, int tableSize);

// Loads a grid into a tile map through Load20, Load40 or Load60 (by its row
// count), the room size being the grid's. 0 (map untouched) on a bad grid.
int LoadGrid(TileMap& tiles, const char* text);

// Loads the grid of a room id; 0 (map untouched) when the id has none.
int LoadLayout(TileMap& tiles, int roomId);
