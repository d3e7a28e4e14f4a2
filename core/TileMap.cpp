/*
 * Holds a room's tile grid, which comes from column-major tables of 20, 40 or 60 rows per column,
 * and draws it. The load clamps the room to 3000 pixels on each side and fills unread cells as
 * empty. TileAt turns a pixel position into a cell kind. Draw paints each cell by its kind: whole
 * kinds get one picture, and edged kinds get translucent water-edge points first, then four
 * quarters chosen from their neighbours. DrawWater paints water cells as a separate pass, and the
 * choice helpers are shared through TileDrawing.h.
 */
#include "core/TileMap.h"

#include <algorithm>

#include "core/DrawHelpers.h"
#include "core/ImageBank.h"
#include "core/TileDrawing.h"

namespace {

constexpr int kMaxRoomPixels = TILE_MAX_CELLS * TILE_SIZE;  // 3000
constexpr int kHalfTile = TILE_SIZE / 2;

// Loads the used part of a column-major table of `columnLength` rows per
// column. Rows beyond the column length would read the next column (and
// past the last one), so they stay empty instead.
void LoadCells(TileMap& map, int width, int height, const int* table, int columnLength) {
  // Clamping the pixel size also bounds the cell loops: a width of 3200 becomes 3000, which is 60
  // columns, the array's limit.
  map.width = std::clamp(width, 0, kMaxRoomPixels);
  map.height = std::clamp(height, 0, kMaxRoomPixels);
  const int columns = map.width / TILE_SIZE;
  const int rows = map.height / TILE_SIZE;
  // A null table reads no rows, so every cell becomes empty. Load20 with a height of 1500 has 30
  // rows: it reads 20 and empties rows 20..29.
  const int readRows = table == nullptr ? 0 : std::min(rows, columnLength);
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < readRows; ++r) map.cells[c][r] = table[c * columnLength + r];
    for (int r = readRows; r < rows; ++r) map.cells[c][r] = TILE_EMPTY;
  }
}

// The clamp protects the draw loops from width or height values set directly rather than through a
// load.
int Columns(const TileMap& map) {
  return std::clamp(map.width / TILE_SIZE, 0, TILE_MAX_CELLS);
}
int Rows(const TileMap& map) {
  return std::clamp(map.height / TILE_SIZE, 0, TILE_MAX_CELLS);
}

// The map's border counts as more of the same kind.
int SameOrBorder(const TileMap& map, int c, int r, int kind) {
  // A cell at the map's edge shows no border picture toward the edge.
  if (c < 0 || c >= Columns(map) || r < 0 || r >= Rows(map)) return 1;
  return map.cells[c][r] == kind ? 1 : 0;
}

int IsWaterInside(const TileMap& map, int c, int r) {
  // Outside the map is never water, so no edge points face the border.
  if (c < 0 || c >= Columns(map) || r < 0 || r >= Rows(map)) return 0;
  return map.cells[c][r] == TILE_WATER ? 1 : 0;
}

// Quarter for a corner whose first and second neighbour flags are given:
// {both, first only, second only, neither}.
int PickQuarter(int first, int second, const int (&choice)[4]) {
  if (first && second) return choice[0];
  if (first) return choice[1];
  if (second) return choice[2];
  return choice[3];
}

// Each table lists {both neighbours same, first only, second only, neither}: a top-left corner
// with the same kind to its left but not above it picks choice[1], quarter 2.
constexpr int kTopLeft[4] = {10, 2, 8, 0};       // L, U
constexpr int kTopRight[4] = {9, 1, 11, 3};      // R, U
constexpr int kBottomRight[4] = {5, 13, 7, 15};  // R, D
constexpr int kBottomLeft[4] = {6, 14, 4, 12};   // L, D
constexpr int kQuarterX[4] = {0, kHalfTile, kHalfTile, 0};
constexpr int kQuarterY[4] = {0, 0, kHalfTile, kHalfTile};

}  // namespace

// The 16 points ring a tile at 10-pixel steps: five along y 0, five along y 40, and pairs at x 0
// and x 40 for y 10, 20 and 30.
const int kWaterEdgePointX[TILE_WATER_EDGE_POINTS] = {0, 10, 20, 30, 40, 0, 40, 0,
                                                      40, 0, 40, 0, 10, 20, 30, 40};
const int kWaterEdgePointY[TILE_WATER_EDGE_POINTS] = {0, 0, 0, 0, 0, 10, 10, 20,
                                                      20, 30, 30, 40, 40, 40, 40, 40};

// Kinds 2, 3, 6 and 8 are edged and 1, 4 and 7 are whole; Draw paints nothing in this pass for any
// other kind, such as empty (0) or water (5).
int IsEdgedTileKind(int kind) { return kind == 2 || kind == 3 || kind == 6 || kind == 8; }
int IsWholeTileKind(int kind) { return kind == 1 || kind == 4 || kind == 7; }

void TileQuarters(const TileMap& map, int c, int r, int quarters[4]) {
  // (c, r) must lie inside the array; only the neighbour lookups are bounds-checked.
  const int kind = map.cells[c][r];
  const int left = SameOrBorder(map, c - 1, r, kind);
  const int right = SameOrBorder(map, c + 1, r, kind);
  const int up = SameOrBorder(map, c, r - 1, kind);
  const int down = SameOrBorder(map, c, r + 1, kind);
  quarters[0] = PickQuarter(left, up, kTopLeft);
  quarters[1] = PickQuarter(right, up, kTopRight);
  quarters[2] = PickQuarter(right, down, kBottomRight);
  quarters[3] = PickQuarter(left, down, kBottomLeft);
}

int TileWaterEdgeMask(const TileMap& map, int c, int r) {
  const int waterLeft = IsWaterInside(map, c - 1, r);
  const int waterRight = IsWaterInside(map, c + 1, r);
  const int waterUp = IsWaterInside(map, c, r - 1);
  const int waterDown = IsWaterInside(map, c, r + 1);
  int mask = 0;
  for (int i = 0; i < TILE_WATER_EDGE_POINTS; ++i) {
    const int px = kWaterEdgePointX[i];
    const int py = kWaterEdgePointY[i];
    // Corner points match two sides: point 0 at (0, 0) is set by water either above or to the
    // left.
    if ((waterUp && py == 0) || (waterDown && py == 40) || (waterLeft && px == 0) ||
        (waterRight && px == 40))
      mask |= 1 << i;
  }
  return mask;
}

void TileMap::Load20(int w, int h, const int* t) { LoadCells(*this, w, h, t, 20); }
void TileMap::Load40(int w, int h, const int* t) { LoadCells(*this, w, h, t, 40); }
void TileMap::Load60(int w, int h, const int* t) { LoadCells(*this, w, h, t, 60); }

int TileMap::TileAt(int x, int y) const {
  // The negative-position test comes first, since integer division would round -1 to cell 0.
  if (x < 0 || x >= width || y < 0 || y >= height) return TILE_EMPTY;
  const int c = x / TILE_SIZE;
  const int r = y / TILE_SIZE;
  // The cell limit still guards width or height set beyond 3000 without a load.
  if (c >= TILE_MAX_CELLS || r >= TILE_MAX_CELLS) return TILE_EMPTY;
  return cells[c][r];
}

void TileMap::SetCell(int c, int r, int kind) {
  if (c >= 0 && c < TILE_MAX_CELLS && r >= 0 && r < TILE_MAX_CELLS) cells[c][r] = kind;
}

void TileMap::Draw() const {
  const int columns = Columns(*this);
  const int rows = Rows(*this);
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) {
      const int kind = cells[c][r];
      const int x = c * TILE_SIZE;
      const int y = r * TILE_SIZE;
      if (IsWholeTileKind(kind)) {
        // Kind k uses slot 892 + 16k, so kind 1 draws slot 908.
        DrawImageAtCamera(x, y, ImageBank[TILE_IMAGE_BASE + TILE_IMAGE_STRIDE * kind], 1);
      } else if (IsEdgedTileKind(kind)) {
        // The edge points are drawn before the quarters, so the tile's quarters cover their inner
        // parts.
        const int mask = TileWaterEdgeMask(*this, c, r);
        for (int i = 0; i < TILE_WATER_EDGE_POINTS; ++i)
          if (mask & (1 << i))
            DrawImageFacingAlphaAtCamera(x + kWaterEdgePointX[i], y + kWaterEdgePointY[i], 1,
                                         ImageBank[TILE_WATER_EDGE_IMAGE], TILE_WATER_ALPHA);
        int quarters[4];
        TileQuarters(*this, c, r, quarters);
        // Quarter numbers 0..15 pick a picture within the kind's 16-slot sheet.
        const int sheet = TILE_IMAGE_BASE + TILE_IMAGE_STRIDE * kind;
        for (int q = 0; q < 4; ++q)
          DrawImageAtCamera(x + kQuarterX[q], y + kQuarterY[q], ImageBank[sheet + quarters[q]], 1);
      }
    }
  }
}

// Water is drawn here rather than in Draw, so the caller chooses when the translucent layer goes
// on.
void TileMap::DrawWater() const {
  const int columns = Columns(*this);
  const int rows = Rows(*this);
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r)
      if (cells[c][r] == TILE_WATER)
        DrawImageFacingAlphaAtCamera(c * TILE_SIZE, r * TILE_SIZE, 1, ImageBank[TILE_WATER_IMAGE],
                                     TILE_WATER_ALPHA);
}
