// Drawing semantics on the 640x480 framebuffer.
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tests/support/KitFixture.h"

#include <climits>
#include <cmath>

namespace {

// Packs 0x00RRGGBB, the form KitTestPixel returns; for example, Rgb(100, 150, 200) is 0x6496C8.
constexpr std::uint32_t Rgb(int r, int g, int b) {
  return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
         static_cast<std::uint32_t>(b);
}
// Puts alpha in the top byte for source pixels, so Argb(128, ...) starts with 0x80.
constexpr std::uint32_t Argb(int a, int r, int g, int b) {
  return (static_cast<std::uint32_t>(a) << 24) | Rgb(r, g, b);
}

class KitDraw : public KitTestBase {
 protected:
  // counter_ gives each call a fresh file name. Returns the load handle, which callers expect to
  // be above 0.
  int Image(int w, int h, const std::vector<std::uint32_t>& px) {
    std::string name = "img" + std::to_string(counter_++) + ".png";
    dir_.Write(name, EncodeTestPng(w, h, px));
    return KitLoadImage(dir_.File(name).c_str(), 0);
  }
  // Blending is switched off first, so the fill replaces pixels whatever mode an earlier draw
  // left; a last argument of 1 fills the rect instead of outlining it.
  void Fill(std::uint32_t c) {
    KitSetBlendMode(KIT_BLEND_NONE, 0);
    KitDrawRect(0, 0, 640, 480, c, 1);
  }
  TempDir dir_;
  int counter_ = 0;
};

// One blend scenario: the mode and parameter, a one-pixel source, the transparent flag passed to
// the draw, and the expected pixel.
struct BlendCase {
  const char* name;
  int mode, param;
  std::uint32_t src;
  int transparent;
  std::uint32_t expected;
};

// Worked values: alpha 128 over (100, 150, 200) gives 100 + 100 * 128 / 255 ≈ 150, 150 - 50 *
// 0.502 ≈ 125, and 200 - 150 * 0.502 ≈ 125. A half-alpha pixel under alpha 128 weighs about
// 64/255, giving 125, 137, 162. Add 128 gives 100 + 200 * 0.502 ≈ 200, then 200 and 225. Sub 255
// gives 100 - 200, floored to 0, then 50 and 150.
TEST_F(KitDraw, BlendModesGiveExactPixels) {
  // Background (100, 150, 200), source colour (200, 100, 50).
  const BlendCase cases[] = {
      {"none opaque", KIT_BLEND_NONE, 0, Argb(255, 200, 100, 50), 1, Rgb(200, 100, 50)},
      {"none half alpha pixel", KIT_BLEND_NONE, 0, Argb(128, 200, 100, 50), 1, Rgb(150, 125, 125)},
      {"none transparent pixel", KIT_BLEND_NONE, 0, Argb(0, 200, 100, 50), 1, Rgb(100, 150, 200)},
      {"flag 0 ignores alpha", KIT_BLEND_NONE, 0, Argb(0, 200, 100, 50), 0, Rgb(200, 100, 50)},
      {"alpha 128", KIT_BLEND_ALPHA, 128, Argb(255, 200, 100, 50), 1, Rgb(150, 125, 125)},
      {"alpha 128 on half pixel", KIT_BLEND_ALPHA, 128, Argb(128, 200, 100, 50), 1,
       Rgb(125, 137, 162)},
      {"alpha above 255 clamps", KIT_BLEND_ALPHA, 495, Argb(255, 200, 100, 50), 1,
       Rgb(200, 100, 50)},
      {"alpha 0 draws nothing", KIT_BLEND_ALPHA, 0, Argb(255, 200, 100, 50), 1, Rgb(100, 150, 200)},
      {"add full saturates", KIT_BLEND_ADD, 255, Argb(255, 200, 100, 50), 1, Rgb(255, 250, 250)},
      {"add half", KIT_BLEND_ADD, 128, Argb(255, 200, 100, 50), 1, Rgb(200, 200, 225)},
      {"sub full floors at 0", KIT_BLEND_SUB, 255, Argb(255, 200, 100, 50), 1, Rgb(0, 50, 150)},
  };
  // Each case draws plainly at (5, 5) and mirrored at (7, 5); a 1x1 image must give the same pixel
  // both ways, and (6, 5) between them must stay background.
  for (const BlendCase& c : cases) {
    SCOPED_TRACE(c.name);
    int img = Image(1, 1, {c.src});
    ASSERT_GT(img, 0);
    Fill(Rgb(100, 150, 200));
    KitSetBlendMode(c.mode, c.param);
    KitDrawImage(5, 5, img, c.transparent);
    KitDrawImageMirrored(7, 5, img, c.transparent);
    KitSetBlendMode(KIT_BLEND_NONE, 0);
    EXPECT_EQ(KitTestPixel(5, 5), c.expected);
    EXPECT_EQ(KitTestPixel(7, 5), c.expected);
    EXPECT_EQ(KitTestPixel(6, 5), Rgb(100, 150, 200));
  }
}

TEST_F(KitDraw, WideRowsBlendLikeSinglePixels) {
  // Long runs take the vector path; single pixels the scalar one.
  const int alphas[13] = {0, 1, 64, 127, 128, 129, 200, 254, 255, 255, 90, 30, 255};
  std::vector<std::uint32_t> px(13);
  for (int i = 0; i < 13; ++i) px[i] = Argb(alphas[i], 20 * i, 255 - 13 * i, (i * 77) % 256);
  int row = Image(13, 1, px);
  struct Mode {
    int mode, param, transparent;
    bool mirror;
  };
  for (Mode m : {Mode{KIT_BLEND_NONE, 0, 1, false}, Mode{KIT_BLEND_ALPHA, 77, 1, false},
                 Mode{KIT_BLEND_ALPHA, 77, 0, true}, Mode{KIT_BLEND_NONE, 0, 1, true},
                 Mode{KIT_BLEND_ALPHA, 200, 1, true}}) {
    // The trace number combines mode, param * 2 and a mirror bit, so failures of different modes
    // can be told apart.
    SCOPED_TRACE(m.mode * 1000 + m.param * 2 + (m.mirror ? 1 : 0));
    // Rows 10 and 20 get the same per-column gradient, so the whole-row draw and the
    // pixel-by-pixel draw blend over equal backgrounds.
    for (int x = 0; x < 40; ++x)
      for (int y = 0; y < 2; ++y) KitDrawRect(x, 10 + y * 10, x + 1, 11 + y * 10, Rgb(x * 6, 100, 250 - x * 6), 1);
    KitSetBlendMode(m.mode, m.param);
    if (m.mirror)
      KitDrawImageMirrored(3, 10, row, m.transparent);
    else
      KitDrawImage(3, 10, row, m.transparent);
    for (int i = 0; i < 13; ++i) {
      // Each derived 1x1 image is source column i. Mirrored, it goes to x 3 + 12 - i, so column 0
      // lands at x 15, the right end of the mirrored row.
      int one = KitDeriveImage(i, 0, 1, 1, row);
      KitDrawImage(m.mirror ? 3 + 12 - i : 3 + i, 20, one, m.transparent);
    }
    KitSetBlendMode(KIT_BLEND_NONE, 0);
    // Comparing all 40 columns also checks that neither draw touches pixels outside x 3 to 15.
    for (int x = 0; x < 40; ++x) EXPECT_EQ(KitTestPixel(x, 10), KitTestPixel(x, 20)) << x;
  }
}

// Brightness scales each channel by value / 255: 200 * 128 / 255 ≈ 100, 100 * 255 / 255 = 100 and
// 50 * 0 = 0, and a white rect becomes (128, 255, 0).
TEST_F(KitDraw, BrightnessMultipliesImagesAndShapes) {
  int img = Image(1, 1, {Argb(255, 200, 100, 50)});
  Fill(0);
  KitSetDrawBrightness(128, 255, 0);
  KitDrawImage(1, 1, img, 1);
  KitDrawRect(3, 1, 4, 2, KitColor(255, 255, 255), 1);
  KitSetDrawBrightness(255, 255, 255);
  KitDrawImage(5, 1, img, 1);
  EXPECT_EQ(KitTestPixel(1, 1), Rgb(100, 100, 0));
  EXPECT_EQ(KitTestPixel(3, 1), Rgb(128, 255, 0));
  EXPECT_EQ(KitTestPixel(5, 1), Rgb(200, 100, 50));
  // Brightness 0 leaves black; the fade's last frame.
  KitSetDrawBrightness(0, 0, 0);
  KitDrawImage(5, 1, img, 1);
  EXPECT_EQ(KitTestPixel(5, 1), 0u);
}

// Mirroring a 3x2 image reverses each row: a, b, c shows as c, b, a, and row 1 starts with f.
TEST_F(KitDraw, MirroredAndRotatedByPi) {
  const std::uint32_t a = Argb(255, 1, 0, 0), b = Argb(255, 2, 0, 0), c = Argb(255, 3, 0, 0),
                      d = Argb(255, 4, 0, 0), e = Argb(255, 5, 0, 0), f = Argb(255, 6, 0, 0);
  int img = Image(3, 2, {a, b, c, d, e, f});
  Fill(0);
  KitDrawImageMirrored(10, 10, img, 1);
  // Masking with 0xFFFFFF drops alpha to match what KitTestPixel reports.
  EXPECT_EQ(KitTestPixel(10, 10), c & 0xFFFFFF);
  EXPECT_EQ(KitTestPixel(11, 10), b & 0xFFFFFF);
  EXPECT_EQ(KitTestPixel(12, 10), a & 0xFFFFFF);
  EXPECT_EQ(KitTestPixel(10, 11), f & 0xFFFFFF);

  int img4 = Image(4, 2, {a, b, c, d, e, f, a, b});
  Fill(0);
  KitDrawImageRotated(20, 20, 1.0, 3.14159265358979, img4, 1, 0);
  // Centre (20, 20): the picture covers 18..21 by 19..20, turned half round.
  const std::uint32_t want[2][4] = {{b, a, f, e}, {d, c, b, a}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(KitTestPixel(18 + x, 19 + y), want[y][x] & 0xFFFFFF);
  EXPECT_EQ(KitTestPixel(17, 19), 0u);
  EXPECT_EQ(KitTestPixel(22, 19), 0u);

  // Angle 0, scale 2, mirrored: each source pixel becomes a 2x2 block.
  Fill(0);
  KitDrawImageRotated(100, 100, 2.0, 0.0, img4, 1, 1);
  // Mirrored at scale 2, the 8x4 result spans x 96 to 103 and y 98 to 101. Its left column shows
  // source column 3 (d on top), and its bottom-right block shows source (0, 1), which is e.
  EXPECT_EQ(KitTestPixel(96, 98), d & 0xFFFFFF);
  EXPECT_EQ(KitTestPixel(97, 99), d & 0xFFFFFF);
  EXPECT_EQ(KitTestPixel(103, 101), e & 0xFFFFFF);
}

TEST_F(KitDraw, CellsAreRowMajorAndDeriveSharesPixels) {
  // 6x4 sheet of 2x2 cells, 3 across, 2 down; cell k is coloured k + 1.
  std::vector<std::uint32_t> px(24);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) px[y * 6 + x] = Argb(255, (y / 2) * 3 + x / 2 + 1, x, y);
  dir_.Write("sheet.png", EncodeTestPng(6, 4, px));
  int handles[6] = {0, 0, 0, 0, 0, 0};
  // Loads 5 cells of 2x2 from a grid 3 across and 2 down; only handles[0] to handles[4] should
  // change.
  ASSERT_EQ(KitLoadImageCells(dir_.File("sheet.png").c_str(), 5, 3, 2, 2, 2, handles, 0), 0);
  for (int k = 0; k < 5; ++k) {
    std::vector<std::uint32_t> cell;
    int w = 0, h = 0;
    ASSERT_TRUE(KitTestImagePixels(handles[k], &cell, &w, &h));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    EXPECT_EQ((cell[0] >> 16) & 255, static_cast<unsigned>(k + 1)) << "cell " << k;
    // cell[3] is the cell's bottom-right pixel, and its blue is the sheet y: 1 for the top row of
    // cells, 3 for the bottom, which is (k / 3) * 2 + 1.
    EXPECT_EQ(cell[3] & 0xFF, static_cast<unsigned>((k / 3) * 2 + 1));
  }
  EXPECT_EQ(handles[5], 0);  // only count handles are filled
  EXPECT_EQ(KitLoadImageCells(dir_.File("missing.png").c_str(), 1, 1, 1, 2, 2, handles, 0), -1);

  int whole = KitLoadImage(dir_.File("sheet.png").c_str(), 0);
  // The sub-image starts at (2, 1) with size 3x2. Deriving (1, 1) 5x5 from it clips to the 2x1
  // that remains, starting at sheet (3, 2).
  int sub = KitDeriveImage(2, 1, 3, 2, whole);
  int subsub = KitDeriveImage(1, 1, 5, 5, sub);  // clipped to 2x1
  int w = 0, h = 0;
  ASSERT_EQ(KitGetImageSize(subsub, &w, &h), 0);
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 1);
  std::vector<std::uint32_t> got;
  ASSERT_TRUE(KitTestImagePixels(subsub, &got, &w, &h));
  EXPECT_EQ(got[0], px[2 * 6 + 3]);
  // An origin outside the 6x4 source returns -1.
  EXPECT_EQ(KitDeriveImage(10, 10, 2, 2, whole), -1);

  // A derived image shows writes into its source.
  Fill(Rgb(9, 9, 9));
  // The screen copy into the whole sheet must show through the twice-derived image, so derived
  // images share pixels with their source rather than copying them.
  KitCopyScreenToImage(0, 0, 6, 4, whole);
  ASSERT_TRUE(KitTestImagePixels(subsub, &got, &w, &h));
  // Copied pixels arrive opaque, with alpha 255 over the screen's 9, 9, 9.
  EXPECT_EQ(got[0], Argb(255, 9, 9, 9));
}

TEST_F(KitDraw, StretchedAndQuadMapTheImage) {
  const std::uint32_t a = Argb(255, 10, 0, 0), b = Argb(255, 20, 0, 0);
  int img = Image(2, 1, {a, b});
  Fill(0);
  // The stretch covers x 10 to 13 and y 10 to 11 (right and bottom excluded), so each of the 2
  // source pixels fills 2 columns.
  KitDrawImageStretched(10, 10, 14, 12, img, 1);
  for (int y = 10; y < 12; ++y) {
    EXPECT_EQ(KitTestPixel(10, y), Rgb(10, 0, 0));
    EXPECT_EQ(KitTestPixel(11, y), Rgb(10, 0, 0));
    EXPECT_EQ(KitTestPixel(12, y), Rgb(20, 0, 0));
    EXPECT_EQ(KitTestPixel(13, y), Rgb(20, 0, 0));
  }
  EXPECT_EQ(KitTestPixel(14, 10), 0u);
  EXPECT_EQ(KitTestPixel(10, 12), 0u);

  // A rectangle quad equals a plain draw; a flipped one mirrors.
  Fill(0);
  // Corners go top-left, top-right, bottom-right, bottom-left, with right and bottom excluded as
  // for rects; listing the right edge first mirrors the image.
  KitDrawImageQuad(30, 30, 32, 30, 32, 31, 30, 31, img, 1);
  EXPECT_EQ(KitTestPixel(30, 30), Rgb(10, 0, 0));
  EXPECT_EQ(KitTestPixel(31, 30), Rgb(20, 0, 0));
  EXPECT_EQ(KitTestPixel(32, 30), 0u);
  KitDrawImageQuad(42, 40, 40, 40, 40, 41, 42, 41, img, 1);
  EXPECT_EQ(KitTestPixel(40, 40), Rgb(20, 0, 0));
  EXPECT_EQ(KitTestPixel(41, 40), Rgb(10, 0, 0));
}

TEST_F(KitDraw, RectFillsHalfOpenAreaAndOutlinesItsBorder) {
  Fill(0);
  const std::uint32_t white = KitColor(255, 255, 255);
  // Bounds are half-open: (10, 10, 13, 12) fills x 10 to 12 and y 10 to 11.
  KitDrawRect(10, 10, 13, 12, white, 1);
  EXPECT_EQ(KitTestPixel(10, 10), 0xFFFFFFu);
  EXPECT_EQ(KitTestPixel(12, 11), 0xFFFFFFu);
  EXPECT_EQ(KitTestPixel(13, 11), 0u);
  EXPECT_EQ(KitTestPixel(12, 12), 0u);

  // Outline of 20..24 by 20..23 at half opacity: every border pixel blended once.
  KitSetBlendMode(KIT_BLEND_ALPHA, 128);
  KitDrawRect(20, 20, 25, 24, white, 0);
  KitSetBlendMode(KIT_BLEND_NONE, 0);
  // Alpha 128 of white over black gives 128. A corner blended twice would come out brighter, which
  // is why the corners are checked in both loops.
  const std::uint32_t half = Rgb(128, 128, 128);
  for (int x = 20; x <= 24; ++x) {
    EXPECT_EQ(KitTestPixel(x, 20), half) << x;
    EXPECT_EQ(KitTestPixel(x, 23), half) << x;
  }
  for (int y = 21; y <= 22; ++y) {
    EXPECT_EQ(KitTestPixel(20, y), half);
    EXPECT_EQ(KitTestPixel(24, y), half);
    for (int x = 21; x <= 23; ++x) EXPECT_EQ(KitTestPixel(x, y), 0u);
  }
  EXPECT_EQ(KitTestPixel(25, 20), 0u);
  EXPECT_EQ(KitTestPixel(20, 24), 0u);
  // Empty rectangles draw nothing.
  KitDrawRect(50, 50, 50, 60, white, 1);
  EXPECT_EQ(KitTestPixel(50, 50), 0u);
}

TEST_F(KitDraw, CircleFilledAndOutline) {
  Fill(0);
  const std::uint32_t white = KitColor(255, 255, 255);
  // Radius 3 at (50, 50): (52, 52) lies about 2.83 away and is filled, while (53, 52) lies about
  // 3.61 away and is not.
  KitDrawCircle(50, 50, 3, white, 1);
  EXPECT_EQ(KitTestPixel(50, 50), 0xFFFFFFu);
  EXPECT_EQ(KitTestPixel(53, 50), 0xFFFFFFu);
  EXPECT_EQ(KitTestPixel(54, 50), 0u);
  EXPECT_EQ(KitTestPixel(52, 52), 0xFFFFFFu);
  EXPECT_EQ(KitTestPixel(53, 52), 0u);
  // The outline lights only the ring at distance 5, not the centre or (103, 100).
  KitDrawCircle(100, 100, 5, white, 0);
  EXPECT_EQ(KitTestPixel(100, 100), 0u);
  EXPECT_EQ(KitTestPixel(105, 100), 0xFFFFFFu);
  EXPECT_EQ(KitTestPixel(100, 95), 0xFFFFFFu);
  EXPECT_EQ(KitTestPixel(103, 100), 0u);
  // Huge and off-screen circles clip without trouble.
  KitDrawCircle(320, 240, 2000000000, white, 0);
  KitDrawCircle(-5000, -5000, 10, white, 1);
}

TEST_F(KitDraw, ClipsAtEveryEdge) {
  std::vector<std::uint32_t> px(16);
  for (int i = 0; i < 16; ++i) px[i] = Argb(255, i + 1, 0, 0);
  int img = Image(4, 4, px);
  Fill(0);
  KitDrawImage(-2, -2, img, 1);
  EXPECT_EQ(KitTestPixel(0, 0), Rgb(11, 0, 0));  // source (2, 2)
  KitDrawImage(638, 478, img, 0);
  EXPECT_EQ(KitTestPixel(639, 479), Rgb(6, 0, 0));  // source (1, 1)
  KitDrawImageMirrored(-3, 0, img, 1);
  EXPECT_EQ(KitTestPixel(0, 0), Rgb(1, 0, 0));  // mirrored column 3 is source 0
  // The extreme coordinates, INT_MIN and INT_MAX among them, go through every draw call, and the
  // test only needs each to return.
  for (int x : {INT_MIN, -100000, 640, 100000, INT_MAX}) {
    KitDrawImage(x, x, img, 1);
    KitDrawImageMirrored(x, 0, img, 1);
    KitDrawImageRotated(x, x, 3.0, 1.0, img, 1, 0);
    KitDrawImageStretched(x, 0, 0, 10, img, 1);
    KitDrawRect(x, x, 5, 5, 0xFFFFFF, 0);
    KitDrawLine(x / 2, 0, 0, x / 2, 0xFFFFFF);
  }
  // Handles 0 and -1 draw nothing and report failure.
  EXPECT_EQ(KitDrawImage(0, 0, 0, 1), -1);
  EXPECT_EQ(KitDrawImage(0, 0, -1, 1), -1);
}

TEST_F(KitDraw, FrontCaptureAndBackBufferAcrossFlip) {
  Fill(0);
  KitDrawRect(0, 0, 10, 10, KitColor(1, 2, 3), 1);
  // After a flip, the back buffer still holds the frame that was drawn.
  ASSERT_EQ(KitFlip(), 0);
  // The back buffer keeps its content.
  EXPECT_EQ(KitTestPixel(5, 5), Rgb(1, 2, 3));
  // The 7, 7, 7 rect goes only to the back buffer, so the front capture below must still show 1,
  // 2, 3.
  KitDrawRect(0, 0, 10, 10, KitColor(7, 7, 7), 1);
  int cap = KitCreateImage(640, 480);
  std::vector<std::uint32_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(KitTestImagePixels(cap, &px, &w, &h));
  EXPECT_EQ(px[0], 0u);  // created fully transparent
  ASSERT_EQ(KitSetDrawTarget(KIT_TARGET_FRONT), 0);
  ASSERT_EQ(KitCopyScreenToImage(0, 0, 640, 480, cap), 0);
  ASSERT_EQ(KitSetDrawTarget(KIT_TARGET_BACK), 0);
  ASSERT_TRUE(KitTestImagePixels(cap, &px, &w, &h));
  const std::uint32_t* front = KitTestFrontBuffer();
  // Checking every 997th pixel compares the capture with the front buffer without reading all
  // 307200.
  for (int i = 0; i < 640 * 480; i += 997) ASSERT_EQ(px[i] & 0xFFFFFF, front[i]) << i;
  EXPECT_EQ(px[5 * 640 + 5], Argb(255, 1, 2, 3));
  // Drawing the capture back reproduces the shown frame.
  KitDrawImage(0, 0, cap, 1);
  KitFlip();
  const std::uint64_t before = KitTestFrameHash();
  KitFlip();
  EXPECT_EQ(KitTestFrameHash(), before);
  EXPECT_EQ(KitTestPixel(5, 5), Rgb(1, 2, 3));
  // KitClearScreen leaves black.
  KitClearScreen();
  EXPECT_EQ(KitTestPixel(5, 5), 0u);
}

TEST_F(KitDraw, ImageAsDrawTarget) {
  int canvas = KitCreateImage(8, 8);
  int dot = Image(1, 1, {Argb(255, 50, 60, 70)});
  ASSERT_EQ(KitSetDrawTarget(canvas), 0);
  KitDrawImage(3, 3, dot, 1);
  // Pixels of the target image that are never drawn stay 0, which is fully transparent, so (102,
  // 100) stays black when the canvas is drawn on screen.
  KitDrawRect(0, 0, 2, 1, KitColor(255, 0, 0), 1);
  KitSetDrawTarget(KIT_TARGET_BACK);
  std::vector<std::uint32_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(KitTestImagePixels(canvas, &px, &w, &h));
  EXPECT_EQ(px[3 * 8 + 3], Argb(255, 50, 60, 70));
  EXPECT_EQ(px[1], Argb(255, 255, 0, 0));
  EXPECT_EQ(px[2], 0u);
  Fill(0);
  KitDrawImage(100, 100, canvas, 1);
  EXPECT_EQ(KitTestPixel(103, 103), Rgb(50, 60, 70));
  EXPECT_EQ(KitTestPixel(102, 100), 0u);
  // An unknown handle is refused as a target with -1.
  EXPECT_EQ(KitSetDrawTarget(12345), -1);
  KitDeleteImage(canvas);
  // Once deleted, the handle no longer reports a size.
  EXPECT_EQ(KitGetImageSize(canvas, &w, &h), -1);
}

TEST_F(KitDraw, LoadReportsMissingAndDamagedFiles) {
  // A missing file, a file holding only a PNG signature and some text, and a null path each return
  // -1.
  EXPECT_EQ(KitLoadImage(dir_.File("none.png").c_str(), 0), -1);
  dir_.Write("bad.png", "\x89PNG\r\n\x1a\nnot really");
  EXPECT_EQ(KitLoadImage(dir_.File("bad.png").c_str(), 0), -1);
  EXPECT_EQ(KitLoadImage(nullptr, 0), -1);
}

}  // namespace
