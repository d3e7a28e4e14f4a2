#include "core/TileMap.h"

static void LoadCells(TileMap& m, int w, int h, const int* table, int column) {
  m.width = w < 0 ? 0 : (w > 3000 ? 3000 : w);
  m.height = h < 0 ? 0 : (h > 3000 ? 3000 : h);
  int rows = m.height / TILE_SIZE < column ? m.height / TILE_SIZE : column;
  for (int c = 0; c < m.width / TILE_SIZE; ++c)
    for (int r = 0; r < rows; ++r) m.cells[c][r] = table[c * column + r];
}
void TileMap::Load20(int w, int h, const int* t) { LoadCells(*this, w, h, t, 20); }
void TileMap::Load40(int w, int h, const int* t) { LoadCells(*this, w, h, t, 40); }
void TileMap::Load60(int w, int h, const int* t) { LoadCells(*this, w, h, t, 60); }
int TileMap::TileAt(int x, int y) const {
  if (x < 0 || x >= width || y < 0 || y >= height) return 0;
  return cells[x / TILE_SIZE][y / TILE_SIZE];
}
void TileMap::SetCell(int c, int r, int kind) {
  if (c >= 0 && c < TILE_MAX_CELLS && r >= 0 && r < TILE_MAX_CELLS) cells[c][r] = kind;
}
void TileMap::Draw() const {}
void TileMap::DrawWater() const {}
