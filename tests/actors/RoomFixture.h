// A plain room with a tile grid loaded, made the current room for a test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/Room.h"

class RoomFixture : public testing::Test {
 protected:
  Room room;

  void SetUp() override {
    CurrentRoom = &room;
    LoadTiles(20, 20, {});
  }
  void TearDown() override { CurrentRoom = nullptr; }

  struct Cell {
    int column;
    int row;
    int kind;
  };

  // A grid of columns x rows tiles (at most 20 rows), empty but for `cells`.
  void LoadTiles(int columns, int rows, std::vector<Cell> cells) {
    table_.assign(static_cast<size_t>(columns) * 20, 0);
    for (const Cell& c : cells) table_[static_cast<size_t>(c.column) * 20 + c.row] = c.kind;
    room.tiles.Load20(columns * 50, rows * 50, table_.data());
  }

  // Fills a rectangle of cells with one kind.
  static void AddBlock(std::vector<Cell>& cells, int c0, int r0, int c1, int r1, int kind) {
    for (int c = c0; c <= c1; ++c)
      for (int r = r0; r <= r1; ++r) cells.push_back({c, r, kind});
  }

 private:
  std::vector<int> table_;
};
