// What the room layers put on screen, read back from the headless kit.
#include <gtest/gtest.h>

#include "core/ImageBank.h"
#include "core/RoomManager.h"
#include "core/TileDrawing.h"
#include "tests/world/WorldTestSupport.h"

namespace {

// Masks to the low 24 bits, the same mask Pixel applies, so expected and read-back colours are
// compared on their colour bits alone.
unsigned int Colour(int r, int g, int b) { return KitColor(r, g, b) & 0xFFFFFFu; }

// Fills a new width by height image with one colour, then switches back to KIT_TARGET_BACK so the
// test's later drawing does not land in this image.
int SolidImage(int width, int height, unsigned int colour) {
  const int image = KitCreateImage(width, height);
  KitSetDrawTarget(image);
  KitDrawRect(0, 0, width, height, colour, 1);
  KitSetDrawTarget(KIT_TARGET_BACK);
  return image;
}

class WorldDraw : public ::testing::Test {
 protected:
  // Copies the global ImageBank and zeroes every handle, so only the images a test assigns are
  // set; TearDown puts the copy back, and both reset the camera to 0, 0.
  void SetUp() override {
    saved_ = ImageBank;
    for (int& h : ImageBank.handles) h = 0;
    KitSetDrawTarget(KIT_TARGET_BACK);
    KitClearScreen();
    CameraX = CameraY = 0;
  }
  void TearDown() override {
    ImageBank = saved_;
    CameraX = CameraY = 0;
  }
  unsigned int Pixel(int x, int y) { return KitTestPixel(x, y) & 0xFFFFFFu; }

  HeadlessKit kit;
  class ImageBank saved_;
};

TEST_F(WorldDraw, AnIsolatedTileDrawsTheFourOuterCorners) {
  const int sheet = TILE_IMAGE_BASE + TILE_IMAGE_STRIDE * 2;
  // Quarter image q gets red 10 * q + 5, so a read-back red of 35 means quarter q = 3 was drawn.
  for (int q = 0; q < 16; ++q) ImageBank[sheet + q] = SolidImage(25, 25, Colour(10 * q + 5, 50, 60));
  Room room;
  std::vector<int> table(20 * 20, 0);
  table[1 * 20 + 1] = 2;
  room.tiles.Load20(500, 500, table.data());
  CameraX = 10;
  CameraY = 20;
  room.tiles.Draw();
  // Tile (1, 1) covers room pixels 50..99; on screen minus the camera.
  EXPECT_EQ(Pixel(50 - 10 + 5, 50 - 20 + 5), Colour(5, 50, 60));        // 0
  EXPECT_EQ(Pixel(75 - 10 + 5, 50 - 20 + 5), Colour(35, 50, 60));       // 3
  EXPECT_EQ(Pixel(75 - 10 + 5, 75 - 20 + 5), Colour(155, 50, 60));      // 15
  EXPECT_EQ(Pixel(50 - 10 + 5, 75 - 20 + 5), Colour(125, 50, 60));      // 12
  // Screen x 39 is one pixel left of the tile, so it must stay black.
  EXPECT_EQ(Pixel(50 - 10 - 1, 50 - 20 + 5), 0u);
}

TEST_F(WorldDraw, WaterIsDrawnOnceAtOpacity150InTheFrontLayer) {
  ImageBank[TILE_WATER_IMAGE] = SolidImage(50, 50, Colour(0, 0, 255));
  Room room;
  std::vector<int> table(20 * 20, 0);
  table[0] = TILE_WATER;
  room.tiles.Load20(500, 500, table.data());
  room.Draw();  // the back layer leaves water alone
  EXPECT_EQ(Pixel(10, 10), 0u);
  room.DrawFront();
  // One blend of 150 over black: 255 * 150 / 255.
  EXPECT_EQ(Pixel(10, 10), Colour(0, 0, 150));
  // x 60 falls in tile (1, 0), which is empty, so the water covers only its own 50 pixels.
  EXPECT_EQ(Pixel(60, 10), 0u);
}

TEST_F(WorldDraw, DoorsOfActiveExitsAtTheCameraAndTheBackgroundFixed) {
  ImageBank[IMG_DOOR] = SolidImage(50, 100, Colour(200, 100, 0));
  const int back = SolidImage(640, 480, Colour(0, 80, 0));
  Room room;
  room.background = back;
  room.tiles.Load20(1000, 1000, nullptr);
  room.SetExitCount(2);
  room.exits[0].Init(300, 200, 0, 0, 11);
  room.exits[1].Init(500, 200, 0, 0, 11);
  room.exits[1].active = 0;
  CameraX = 100;
  CameraY = 50;
  room.Draw();
  // Exit 0 at room (300, 200) minus the camera (100, 50) lands at screen (200, 150); the 50 by 100
  // door then reaches (249, 249).
  EXPECT_EQ(Pixel(200, 150), Colour(200, 100, 0));
  EXPECT_EQ(Pixel(249, 249), Colour(200, 100, 0));
  EXPECT_EQ(Pixel(199, 150), Colour(0, 80, 0));
  EXPECT_EQ(Pixel(400, 150), Colour(0, 80, 0));  // the inactive door
  // Screen (0, 0) shows the background although the camera is at (100, 50), so the background is
  // not shifted by the camera.
  EXPECT_EQ(Pixel(0, 0), Colour(0, 80, 0));
}

}  // namespace
