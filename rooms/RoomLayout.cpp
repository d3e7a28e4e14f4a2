/*
 * Parses room tile grids written as text, with digits 0..8 and one line per row, and hands them to
 * a TileMap. MeasureGrid checks and sizes the grid, GridToTable transposes it into a zero-padded
 * column-major table whose column length comes from LayoutStride, and LoadGrid passes that table
 * to the TileMap loader matching the stride. LoadLayout does the same for a grid found by room id
 * in the generated table. Measuring and copying both walk lines through ForEachRow, so blank lines
 * and trailing blanks are ignored the same way in each.
 */
#include "rooms/RoomLayout.h"

#include <cstring>

#include "core/TileMap.h"

namespace {

// An empty range counts as blank, so consecutive newlines are skipped as rows.
bool IsBlankLine(const char* begin, const char* end) {
  for (const char* p = begin; p < end; ++p)
    if (*p != ' ' && *p != '\t' && *p != '\r') return false;
  return true;
}

// Calls fn(line, length) for every non-blank line, trailing CR and blanks
// cut; stops early when fn returns false.
template <class Fn>
bool ForEachRow(const char* text, Fn fn) {
  const char* p = text;
  while (*p != '\0') {
    const char* end = std::strchr(p, '\n');
    if (end == nullptr) end = p + std::strlen(p);
    if (!IsBlankLine(p, end)) {
      const char* last = end;
      while (last > p && (last[-1] == '\r' || last[-1] == ' ' || last[-1] == '\t')) --last;
      if (!fn(p, static_cast<int>(last - p))) return false;
    }
    // A last line without a newline ends at the terminator, which ends the loop instead of
    // stepping past it.
    p = *end == '\0' ? end : end + 1;
  }
  return true;
}

}  // namespace

const RoomLayout* FindRoomLayout(int roomId) {
  int count = 0;
  const RoomLayout* table = RoomLayoutTable(&count);
  for (int i = 0; i < count; ++i)
    if (table[i].roomId == roomId) return &table[i];
  return nullptr;
}

int LayoutStride(int rows) {
  // Rows round up to the next loader size: 15 rows give 20, 25 give 40 and 41 give 60.
  if (rows <= 20) return 20;
  if (rows <= 40) return 40;
  if (rows <= TILE_MAX_CELLS) return 60;
  return 0;
}

int MeasureGrid(const char* text, int* columns, int* rows) {
  if (text == nullptr) return 0;
  int width = -1;
  int height = 0;
  const bool ok = ForEachRow(text, [&](const char* line, int length) {
    // The first row fixes the width; a later row of another length, or any character outside 0..8,
    // stops the walk and fails the whole grid.
    if (width != -1 && length != width) return false;
    for (int i = 0; i < length; ++i)
      if (line[i] < '0' || line[i] > '8') return false;
    width = length;
    ++height;
    // Returning false once height passes TILE_MAX_CELLS stops reading an oversized grid early.
    return height <= TILE_MAX_CELLS;
  });
  if (!ok || height == 0 || width <= 0 || width > TILE_MAX_CELLS) return 0;
  if (columns != nullptr) *columns = width;
  if (rows != nullptr) *rows = height;
  return 1;
}

int GridToTable(const char* text, int stride, int* table, int tableSize) {
  int columns = 0;
  int rows = 0;
  if (table == nullptr || !MeasureGrid(text, &columns, &rows)) return 0;
  // The stride must hold every row and the table every column; for example, 3 columns of 25 rows
  // at stride 40 need 120 ints.
  if (stride < rows || columns * stride > tableSize) return 0;
  // The used part of the table is zeroed first, so rows past the grid's last one (rows 25 to 39 in
  // that example) read as tile 0.
  for (int i = 0; i < columns * stride; ++i) table[i] = 0;
  int r = 0;
  ForEachRow(text, [&](const char* line, int length) {
    // Cell (c, r) goes to c * stride + r, turning the row-major text into a column-major table.
    for (int c = 0; c < length; ++c) table[c * stride + r] = line[c] - '0';
    ++r;
    return true;
  });
  return 1;
}

int LoadGrid(TileMap& tiles, const char* text) {
  int columns = 0;
  int rows = 0;
  if (!MeasureGrid(text, &columns, &rows)) return 0;
  const int stride = LayoutStride(rows);
  // One table at a time: rooms load their grid once, on the game thread.
  static int table[TILE_MAX_CELLS * TILE_MAX_CELLS];
  if (!GridToTable(text, stride, table, TILE_MAX_CELLS * TILE_MAX_CELLS)) return 0;
  // The grid size in cells times TILE_SIZE gives the room's size.
  const int width = columns * TILE_SIZE;
  const int height = rows * TILE_SIZE;
  if (stride == 20) {
    tiles.Load20(width, height, table);
  } else if (stride == 40) {
    tiles.Load40(width, height, table);
  } else {
    tiles.Load60(width, height, table);
  }
  return 1;
}

int LoadLayout(TileMap& tiles, int roomId) {
  const RoomLayout* layout = FindRoomLayout(roomId);
  return layout != nullptr ? LoadGrid(tiles, layout->text) : 0;
}
