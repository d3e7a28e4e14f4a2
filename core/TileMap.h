// A room's grid of 50-pixel tiles, column-major, at most 60 by 60.
#pragma once

constexpr int TILE_SIZE = 50;
constexpr int TILE_MAX_CELLS = 60;
constexpr int TILE_EMPTY = 0;
constexpr int TILE_WATER = 5;

class TileMap {
 public:
  int width = 0;
  int height = 0;
  int cells[TILE_MAX_CELLS][TILE_MAX_CELLS] = {};  // [column][row]

  void Load20(int width, int height, const int* table);
  void Load40(int width, int height, const int* table);
  void Load60(int width, int height, const int* table);
  int TileAt(int x, int y) const;
  void SetCell(int column, int row, int kind);     // ignores cells outside the grid
  void Draw() const;
  void DrawWater() const;
};
