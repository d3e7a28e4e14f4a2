// Tile map loading, lookup and the choice of tile pictures.
#include <gtest/gtest.h>

#include <vector>

#include "core/TileDrawing.h"
#include "core/TileMap.h"
#include "tests/world/WorldTestSupport.h"

namespace {

// A map of `columns` x `rows` tiles from rows of text: '.' is 0, digits are
// kinds. Row strings are given top to bottom.
TileMap MapFrom(const std::vector<const char*>& rowsText) {
  const int rows = static_cast<int>(rowsText.size());
  const int columns = static_cast<int>(std::char_traits<char>::length(rowsText[0]));
  std::vector<int> table(60 * 60, 0);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      table[c * 60 + r] = rowsText[r][c] == '.' ? 0 : rowsText[r][c] - '0';
  TileMap map;
  map.Load60(columns * 50, rows * 50, table.data());
  return map;
}

std::vector<int> Quarters(const TileMap& map, int c, int r) {
  int q[4];
  TileQuarters(map, c, r, q);
  return {q[0], q[1], q[2], q[3]};
}

TEST(TileMap, LoadersReadColumnMajorTables) {
  std::vector<int> table(40 * 20);
  for (int i = 0; i < static_cast<int>(table.size()); ++i) table[i] = i;
  TileMap map;
  map.Load20(1000, 500, table.data());
  EXPECT_EQ(map.cells[0][0], 0);
  EXPECT_EQ(map.cells[0][9], 9);
  EXPECT_EQ(map.cells[3][2], 3 * 20 + 2);
  EXPECT_EQ(map.cells[19][9], 19 * 20 + 9);
  EXPECT_EQ(map.cells[0][10], 0);  // below the room: untouched

  TileMap map40;
  map40.Load40(500, 1500, table.data());
  EXPECT_EQ(map40.cells[2][29], 2 * 40 + 29);
  EXPECT_EQ(map40.TileAt(2 * 50 + 10, 29 * 50 + 49), 2 * 40 + 29);
}

TEST(TileMap, TileAtEdges) {
  TileMap map = MapFrom({"11", "1."});
  EXPECT_EQ(map.TileAt(0, 0), 1);
  EXPECT_EQ(map.TileAt(99, 49), 1);
  EXPECT_EQ(map.TileAt(99, 99), 0);
  EXPECT_EQ(map.TileAt(100, 0), 0);  // x = width
  EXPECT_EQ(map.TileAt(0, 100), 0);  // y = height
  EXPECT_EQ(map.TileAt(-1, 0), 0);
  EXPECT_EQ(map.TileAt(0, -1), 0);
}

TEST(TileMap, ANarrowRoomUsesOnlyItsColumns) {
  std::vector<int> table(60 * 20, 1);
  TileMap map;
  map.Load20(650, 100, table.data());
  EXPECT_EQ(map.TileAt(649, 0), 1);
  EXPECT_EQ(map.TileAt(650, 0), 0);
  EXPECT_EQ(map.cells[13][0], 0);  // column 13 was never loaded
}

TEST(TileMap, LayoutsBeyondTheGridOrTheTableAreBounded) {
  // 3500 x 3500 asks for more than 60 x 60 cells; the table holds 60 x 60.
  std::vector<int> table(60 * 60, 2);
  TileMap map;
  map.Load60(3500, 3500, table.data());
  EXPECT_EQ(map.width, 3000);
  EXPECT_EQ(map.height, 3000);
  EXPECT_EQ(map.TileAt(2999, 2999), 2);
  EXPECT_EQ(map.TileAt(3000, 0), 0);

  // A room taller than its table's columns: only 20 rows are read from
  // each 20-row column, the rest stay empty.
  std::vector<int> small(10 * 20, 4);
  TileMap tall;
  tall.Load20(500, 1500, small.data());
  EXPECT_EQ(tall.TileAt(0, 19 * 50), 4);
  EXPECT_EQ(tall.TileAt(0, 20 * 50), 0);
  EXPECT_EQ(tall.TileAt(499, 1499), 0);

  TileMap negative;
  negative.Load20(-50, -50, small.data());
  EXPECT_EQ(negative.width, 0);
  EXPECT_EQ(negative.TileAt(0, 0), 0);
}

TEST(TileMap, SetCellIgnoresCellsOutsideTheGrid) {
  TileMap map = MapFrom({"..", ".."});
  map.SetCell(1, 1, 3);
  EXPECT_EQ(map.TileAt(60, 60), 3);
  map.SetCell(-1, 0, 3);
  map.SetCell(60, 0, 3);
  map.SetCell(0, 60, 3);
  map.SetCell(1000000, -1000000, 3);
  EXPECT_EQ(map.TileAt(0, 0), 0);
}

TEST(TileDrawing, IsolatedAndSurroundedTiles) {
  TileMap isolated = MapFrom({"...", ".2.", "..."});
  EXPECT_EQ(Quarters(isolated, 1, 1), (std::vector<int>{0, 3, 15, 12}));

  TileMap surrounded = MapFrom({"222", "222", "222"});
  EXPECT_EQ(Quarters(surrounded, 1, 1), (std::vector<int>{10, 9, 5, 6}));
}

TEST(TileDrawing, TheMapBorderCountsAsTheSameKind) {
  // Top-left corner with its own kind to the right and below.
  TileMap corner = MapFrom({"33.", "3..", "..."});
  EXPECT_EQ(Quarters(corner, 0, 0), (std::vector<int>{10, 9, 5, 6}));
  // A lone tile in a one-cell map is surrounded by border.
  TileMap single = MapFrom({"8"});
  EXPECT_EQ(Quarters(single, 0, 0), (std::vector<int>{10, 9, 5, 6}));
}

TEST(TileDrawing, OtherKindsCountAsEmpty) {
  TileMap map = MapFrom({"...", ".23", "..."});
  EXPECT_EQ(Quarters(map, 1, 1), (std::vector<int>{0, 3, 15, 12}));
}

TEST(TileDrawing, EachNeighbourPicksItsBorderQuarters) {
  struct Case {
    std::vector<const char*> rows;
    std::vector<int> quarters;
  } cases[] = {
      {{"...", "66.", "..."}, {2, 3, 15, 14}},    // left only
      {{"...", ".66", "..."}, {0, 1, 13, 12}},    // right only
      {{".6.", ".6.", "..."}, {8, 11, 15, 12}},   // up only
      {{"...", ".6.", ".6."}, {0, 3, 7, 4}},      // down only
      {{".6.", "66.", "..."}, {10, 11, 15, 14}},  // left and up
  };
  for (const Case& c : cases) EXPECT_EQ(Quarters(MapFrom(c.rows), 1, 1), c.quarters);
}

int Bits(int mask) {
  int n = 0;
  for (; mask; mask &= mask - 1) ++n;
  return n;
}

TEST(TileDrawing, WaterEdgesAreDrawnOncePerPoint) {
  // Water to the left and above: the corner (0, 0) belongs to both sides
  // and is drawn once; nine points in all.
  TileMap map = MapFrom({".5.", "56.", "..."});
  const int mask = TileWaterEdgeMask(map, 1, 1);
  EXPECT_EQ(Bits(mask), 9);
  for (int i = 0; i < TILE_WATER_EDGE_POINTS; ++i) {
    const bool expected = kWaterEdgePointX[i] == 0 || kWaterEdgePointY[i] == 0;
    EXPECT_EQ((mask >> i) & 1, expected ? 1 : 0) << i;
  }
  // Water all round switches on all sixteen points.
  TileMap all = MapFrom({".5.", "565", ".5."});
  EXPECT_EQ(TileWaterEdgeMask(all, 1, 1), 0xFFFF);
  // The map's border is not water.
  TileMap edge = MapFrom({"6"});
  EXPECT_EQ(TileWaterEdgeMask(edge, 0, 0), 0);
}

TEST(TileDrawing, PointsComeInTheirDrawingOrder) {
  const int x[] = {0, 10, 20, 30, 40, 0, 40, 0, 40, 0, 40, 0, 10, 20, 30, 40};
  const int y[] = {0, 0, 0, 0, 0, 10, 10, 20, 20, 30, 30, 40, 40, 40, 40, 40};
  for (int i = 0; i < TILE_WATER_EDGE_POINTS; ++i) {
    EXPECT_EQ(kWaterEdgePointX[i], x[i]);
    EXPECT_EQ(kWaterEdgePointY[i], y[i]);
  }
}

TEST(TileDrawing, KindsAndTheirPictures) {
  for (int k : {1, 4, 7}) EXPECT_TRUE(IsWholeTileKind(k));
  for (int k : {2, 3, 6, 8}) EXPECT_TRUE(IsEdgedTileKind(k));
  for (int k : {0, 5, 9, -1}) {
    EXPECT_FALSE(IsWholeTileKind(k));
    EXPECT_FALSE(IsEdgedTileKind(k));
  }
  EXPECT_EQ(TILE_IMAGE_BASE + TILE_IMAGE_STRIDE * 5, TILE_WATER_IMAGE);
}

TEST(TileDrawing, DrawingAFullMapIsSafe) {
  HeadlessKit kit;
  std::vector<int> table(60 * 60);
  for (int i = 0; i < static_cast<int>(table.size()); ++i) table[i] = i % 11 - 1;
  TileMap map;
  map.Load60(3000, 3000, table.data());
  map.Draw();
  map.DrawWater();
  map.width = 100000;  // a field written directly is still bounded
  map.height = -5;
  map.Draw();
  map.DrawWater();
  EXPECT_EQ(map.TileAt(99999, 0), 0);
}

}  // namespace
