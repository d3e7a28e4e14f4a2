// How TileMap::Draw picks its pictures: the quarters of an edged tile and
// the water-edge points around it. Kept apart so the choice can be checked
// without drawing.
#pragma once

class TileMap;

constexpr int TILE_IMAGE_BASE = 892;         // tile kind k uses slots 892 + 16k ..
constexpr int TILE_IMAGE_STRIDE = 16;
constexpr int TILE_WATER_IMAGE = 972;        // 892 + 16 * 5
constexpr int TILE_WATER_EDGE_IMAGE = 973;
constexpr int TILE_WATER_ALPHA = 150;
constexpr int TILE_WATER_EDGE_POINTS = 16;

// 1 for the kinds drawn as four quarters chosen by the neighbours.
int IsEdgedTileKind(int kind);
// 1 for the kinds drawn as one whole picture.
int IsWholeTileKind(int kind);

// Quarter numbers (0..15 of the kind's sheet) of cell (c, r), in drawing
// order: top-left, top-right, bottom-right, bottom-left.
void TileQuarters(const TileMap& map, int c, int r, int quarters[4]);

// Offsets of the water-edge points, in drawing order.
extern const int kWaterEdgePointX[TILE_WATER_EDGE_POINTS];
extern const int kWaterEdgePointY[TILE_WATER_EDGE_POINTS];
// Bit i set: the water-edge picture is drawn at point i of cell (c, r).
int TileWaterEdgeMask(const TileMap& map, int c, int r);
