/*
 * Checks the drawing helpers' output pixel by pixel against the kit's test backend. Each test
 * starts the kit and clears the screen, then reads pixels back with KitTestPixel or, for what a
 * flip showed, with Front. SetUp saves the camera globals that several tests move, and TearDown
 * puts them back, drops any flip hook, then ends and resets the kit so each test starts from the
 * same state. Digits and solid images are made as kit images on the spot, so every expected colour
 * comes from the test itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/DrawHelpers.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tests/support/KitFixture.h"

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Reads the front buffer as a row-major array 640 pixels wide; (320, 240) is index 240 * 640 + 320
// = 153920.
std::uint32_t Front(int x, int y) { return KitTestFrontBuffer()[y * 640 + x]; }

class DrawHelpersTest : public testing::Test {
 protected:
  void SetUp() override {
    // An ASSERT in SetUp stops the test at once if the kit cannot start, so no body runs without a
    // screen.
    ASSERT_TRUE(StartDrawingKit());
    KitClearScreen();
    savedCameraX_ = CameraX;
    savedCameraY_ = CameraY;
  }
  void TearDown() override {
    CameraX = savedCameraX_;
    CameraY = savedCameraY_;
    // The fade tests install lambdas that capture a local vector by reference; removing the hook
    // before KitEnd keeps a later flip from writing into a destroyed vector.
    KitTestOnFlip(nullptr);
    KitEnd();
    KitTestReset();
  }

  // A solid image of one colour.
  static int SolidImage(int w, int h, unsigned int colour) {
    const int image = KitCreateImage(w, h);
    // The image is the draw target only while it is filled; switching back to the back buffer
    // makes the test's own draws land on the screen.
    KitSetDrawTarget(image);
    KitDrawRect(0, 0, w, h, colour, 1);
    KitSetDrawTarget(KIT_TARGET_BACK);
    return image;
  }

  // Ten 4x6 digit images; digit d is colour (d * 20 + 20, 0, 0).
  void MakeDigits() {
    // Each digit gets its own red level from 20 to 200, so one sampled pixel tells which digit was
    // drawn there.
    for (int d = 0; d < 10; ++d) digits_[d] = SolidImage(4, 6, KitColor(d * 20 + 20, 0, 0));
  }
  static std::uint32_t DigitColour(int d) { return KitColor(d * 20 + 20, 0, 0); }

  int digits_[10] = {};
  int savedCameraX_ = 0;
  int savedCameraY_ = 0;
};

TEST_F(DrawHelpersTest, WindowBoxFillAndOutlines) {
  DrawWindowBox(100, 100, 200, 150, KitColor(0, 150, 0), 190);
  const std::uint32_t fill = KitTestPixel(150, 120);
  // The box is drawn at alpha 190 over black, so the sampled fill is a blend that matches neither
  // black nor the pure green.
  EXPECT_NE(fill, kBlack);
  EXPECT_NE(fill, KitColor(0, 150, 0));  // translucent
  // Fill 100..197 by 100..147.
  EXPECT_EQ(KitTestPixel(100, 100), fill);
  EXPECT_EQ(KitTestPixel(197, 147), fill);
  // Outlines: 99..198 by 99..148 and 98..199 by 98..149.
  for (int x : {98, 99, 198, 199}) EXPECT_EQ(KitTestPixel(x, 120), kWhite) << x;
  for (int y : {98, 99, 148, 149}) EXPECT_EQ(KitTestPixel(150, y), kWhite) << y;
  EXPECT_EQ(KitTestPixel(98, 98), kWhite);
  EXPECT_EQ(KitTestPixel(199, 149), kWhite);
  // One pixel past the outer outline on each side is still the cleared black.
  EXPECT_EQ(KitTestPixel(97, 120), kBlack);
  EXPECT_EQ(KitTestPixel(200, 120), kBlack);
  EXPECT_EQ(KitTestPixel(150, 97), kBlack);
  EXPECT_EQ(KitTestPixel(150, 150), kBlack);
  // The blend mode is back to opaque afterwards.
  KitDrawRect(300, 300, 310, 310, KitColor(0, 150, 0), 1);
  EXPECT_EQ(KitTestPixel(305, 305), KitColor(0, 150, 0));
}

TEST_F(DrawHelpersTest, GaugeLength) {
  const unsigned int red = KitColor(255, 0, 0);
  // 100 * 50 / 200 = 25, asked as x .. x + 24: the kit fills columns 10..33
  // and, for height 5, rows 20..23.
  DrawGauge(10, 20, 100, 5, 50, 200, red);
  EXPECT_EQ(KitTestPixel(10, 20), red);
  EXPECT_EQ(KitTestPixel(33, 23), red);
  EXPECT_EQ(KitTestPixel(34, 20), kBlack);
  EXPECT_EQ(KitTestPixel(10, 24), kBlack);

  // A value of 0 or -3 gives a length of 0 or less, so nothing is filled at rows 40 and 50.
  DrawGauge(10, 40, 100, 5, 0, 200, red);
  DrawGauge(10, 50, 100, 5, -3, 200, red);
  DrawGauge(10, 60, 100, 5, 3, 0, red);  // a max of 0 draws nothing instead of faulting
  for (int y : {40, 50, 60}) EXPECT_EQ(KitTestPixel(10, y), kBlack) << y;

  DrawGauge(10, 70, 100, 5, 300, 200, red);  // above max: longer than width
  // 100 * 300 / 200 = 150 columns from x 10, so column 158 is the last red one and 159 stays
  // black.
  EXPECT_EQ(KitTestPixel(158, 70), red);
  EXPECT_EQ(KitTestPixel(159, 70), kBlack);
}

TEST_F(DrawHelpersTest, NumbersFromTheLeftAndRightAligned) {
  MakeDigits();
  // Digits run left to right at x, x + 10, x + 20; 345 fills 50, 60 and 70, and 80 stays black.
  DrawNumber(50, 60, 10, digits_, 345);
  EXPECT_EQ(KitTestPixel(50, 60), DigitColour(3));
  EXPECT_EQ(KitTestPixel(60, 60), DigitColour(4));
  EXPECT_EQ(KitTestPixel(70, 60), DigitColour(5));
  EXPECT_EQ(KitTestPixel(80, 60), kBlack);

  // Zero still draws a single 0 digit rather than nothing.
  DrawNumber(50, 100, 10, digits_, 0);
  EXPECT_EQ(KitTestPixel(50, 100), DigitColour(0));
  EXPECT_EQ(KitTestPixel(60, 100), kBlack);

  // The units digit sits at x - spacing (100 - 12 = 88) and higher digits step left; for 250 that
  // is 0 at 88, 5 at 76 and 2 at 64.
  DrawNumberRight(100, 140, 12, digits_, 7);
  EXPECT_EQ(KitTestPixel(88, 140), DigitColour(7));
  EXPECT_EQ(KitTestPixel(76, 140), kBlack);

  DrawNumberRight(100, 180, 12, digits_, 250);
  EXPECT_EQ(KitTestPixel(88, 180), DigitColour(0));
  EXPECT_EQ(KitTestPixel(76, 180), DigitColour(5));
  EXPECT_EQ(KitTestPixel(64, 180), DigitColour(2));
  EXPECT_EQ(KitTestPixel(52, 180), kBlack);

  DrawNumberRight(100, 220, 12, digits_, 0);
  EXPECT_EQ(KitTestPixel(88, 220), DigitColour(0));
  EXPECT_EQ(KitTestPixel(76, 220), kBlack);

  DrawNumber(300, 260, 5, digits_, 2147483647);  // ten digits
  EXPECT_EQ(KitTestPixel(300, 260), DigitColour(2));
  // The tenth digit, 7, lands at 300 + 9 * 5 = 345.
  EXPECT_EQ(KitTestPixel(345, 260), DigitColour(7));
}

TEST_F(DrawHelpersTest, NumberWithAlphaAtCamera) {
  MakeDigits();
  CameraX = 100;
  CameraY = 50;
  // Screen position is room position minus camera: 150 - 100 = 50 and 80 - 50 = 30.
  DrawNumberAlphaAtCamera(150, 80, 10, digits_, 19, 255);
  EXPECT_EQ(KitTestPixel(50, 30), DigitColour(1));
  EXPECT_EQ(KitTestPixel(60, 30), DigitColour(9));
  DrawNumberAlpha(50, 200, 10, digits_, 8, 128);
  const std::uint32_t half = KitTestPixel(50, 200);
  EXPECT_NE(half, kBlack);
  // At alpha 128 the red of digit 8 blends with black, giving a darker packed value that is still
  // not black.
  EXPECT_LT(half, DigitColour(8));
  KitDrawRect(0, 0, 4, 4, kWhite, 1);
  EXPECT_EQ(KitTestPixel(1, 1), kWhite);  // blend mode restored
}

TEST_F(DrawHelpersTest, CameraRelativeImageAndCircle) {
  const int image = SolidImage(8, 8, KitColor(0, 0, 255));
  CameraX = 100;
  CameraY = 50;
  DrawImageAtCamera(150, 80, image, 1);
  EXPECT_EQ(KitTestPixel(50, 30), KitColor(0, 0, 255));
  EXPECT_EQ(KitTestPixel(49, 30), kBlack);
  EXPECT_EQ(KitTestPixel(50, 29), kBlack);

  DrawCircleAtCamera(400, 300, 5, KitColor(0, 255, 0), 1);
  // The circle's room centre (400, 300) maps through the camera to screen (300, 250).
  EXPECT_EQ(KitTestPixel(300, 250), KitColor(0, 255, 0));

  DrawImageFacingAlphaAtCamera(300, 300, 1, image, 255);
  // Facing 1 at room (300, 300) puts the image's corner at screen (200, 250).
  EXPECT_EQ(KitTestPixel(200, 250), KitColor(0, 0, 255));
}

TEST_F(DrawHelpersTest, MirroredAtCameraKeepsTheRightEdgeAtTheBox) {
  // 70 wide: left 35 columns red, right 35 blue.
  const int image = KitCreateImage(70, 10);
  KitSetDrawTarget(image);
  KitDrawRect(0, 0, 35, 10, KitColor(255, 0, 0), 1);
  KitDrawRect(35, 0, 70, 10, KitColor(0, 0, 255), 1);
  KitSetDrawTarget(KIT_TARGET_BACK);
  CameraX = 100;
  CameraY = 50;
  DrawImageMirroredAtCamera(300, 200, image, 50);
  // Room x 300 + width 50 is the right edge: screen 180..249, y from 150.
  EXPECT_EQ(KitTestPixel(179, 150), kBlack);
  EXPECT_EQ(KitTestPixel(180, 150), KitColor(0, 0, 255));  // mirrored
  EXPECT_EQ(KitTestPixel(249, 150), KitColor(255, 0, 0));
  EXPECT_EQ(KitTestPixel(250, 150), kBlack);
}

TEST_F(DrawHelpersTest, FacingPicksMirroring) {
  const int image = KitCreateImage(10, 2);
  KitSetDrawTarget(image);
  KitDrawRect(0, 0, 5, 2, KitColor(255, 0, 0), 1);
  KitDrawRect(5, 0, 10, 2, KitColor(0, 0, 255), 1);
  KitSetDrawTarget(KIT_TARGET_BACK);
  DrawImageFacingAlpha(10, 10, 1, image, 255);
  DrawImageFacingAlpha(10, 20, 0, image, 255);
  // Facing 1 draws the image as it is, red on the left, while facing 0 mirrors it so blue comes
  // first.
  EXPECT_EQ(KitTestPixel(10, 10), KitColor(255, 0, 0));
  EXPECT_EQ(KitTestPixel(10, 20), KitColor(0, 0, 255));
}

TEST_F(DrawHelpersTest, FadeOutShowsThirtyDarkeningFrames) {
  // The screen is made white and flipped so the front buffer starts white; the hook then samples
  // its centre after every flip of the fade.
  KitDrawRect(0, 0, 640, 480, kWhite, 1);
  KitFlip();
  std::vector<std::uint32_t> shown;
  KitTestOnFlip([&](int) { shown.push_back(Front(320, 240)); });
  FadeOutScreen();
  ASSERT_EQ(shown.size(), 30u);
  for (int i = 0; i < 30; ++i) {
    // The 30 frames fall from 232 in steps of 8, so the last one (i = 29) is 232 - 232 = 0.
    const unsigned n = 232 - 8 * i;
    EXPECT_EQ(shown[i], KitColor(n, n, n)) << i;
  }
  EXPECT_EQ(Front(0, 0), kBlack);
  // Brightness is back to full afterwards.
  KitDrawRect(0, 0, 10, 10, kWhite, 1);
  EXPECT_EQ(KitTestPixel(5, 5), kWhite);

  // A second fade captures the black screen: 30 black frames.
  shown.clear();
  FadeOutScreen();
  ASSERT_EQ(shown.size(), 30u);
  for (std::uint32_t p : shown) EXPECT_EQ(p, kBlack);
}

TEST_F(DrawHelpersTest, FadeOutAndInLeavesBrightness254) {
  KitDrawRect(0, 0, 640, 480, kWhite, 1);
  KitFlip();
  std::vector<std::uint32_t> shown;
  KitTestOnFlip([&](int) { shown.push_back(Front(320, 240)); });
  FadeOutAndIn();
  // 30 flips fade out to black, then 31 fade back in from black through 8 up to 232 and last 254,
  // one flip more than the fade out.
  ASSERT_EQ(shown.size(), 61u);
  EXPECT_EQ(shown[29], kBlack);
  EXPECT_EQ(shown[30], kBlack);
  EXPECT_EQ(shown[31], KitColor(8, 8, 8));
  EXPECT_EQ(shown[59], KitColor(232, 232, 232));
  EXPECT_EQ(shown[60], KitColor(254, 254, 254));
  KitClearScreen();
  KitDrawRect(0, 0, 10, 10, kWhite, 1);
  EXPECT_EQ(KitTestPixel(5, 5), KitColor(254, 254, 254));
  // Puts brightness back to full before the kit is ended.
  KitSetDrawBrightness(255, 255, 255);
}

}  // namespace
