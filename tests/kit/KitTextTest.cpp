// Text: Shift-JIS input, widths matching the drawn ink, determinism.
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tests/support/KitFixture.h"

#include <cstring>

namespace {

// Starts inverted so that the first lit pixel sets all four bounds; maxX < 0 means no pixel was
// lit.
struct Extent {
  int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
  bool empty() const { return maxX < 0; }
};

// Scans the whole 640x480 screen for nonzero pixels and returns their bounding box, so the screen
// must be cleared before drawing.
Extent InkExtent() {
  Extent e;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (KitTestPixel(x, y) != 0) {
        e.minX = std::min(e.minX, x);
        e.maxX = std::max(e.maxX, x);
        e.minY = std::min(e.minY, y);
        e.maxY = std::max(e.maxY, y);
      }
  return e;
}

class KitText : public KitTestBase {};

// Each sample is drawn at (100, 200). Its ink must stay within [100, 100 + w), reach within 4
// pixels of that right edge, and fit within 24 rows.
TEST_F(KitText, WidthMatchesDrawnInk) {
  const char* samples[] = {"HP 120/300", "日本語のテキスト", "SHOP", "%d金ゲット"};
  for (const char* s : samples) {
    SCOPED_TRACE(s);
    KitClearScreen();
    int w = KitTextWidth(s, static_cast<int>(std::strlen(s)));
    ASSERT_GT(w, 0);
    KitDrawTextWithFont(100, 200, s, KitColor(255, 255, 255), -1);
    Extent e = InkExtent();
    ASSERT_FALSE(e.empty());
    EXPECT_GE(e.minX, 100);
    EXPECT_LT(e.maxX, 100 + w);
    EXPECT_GE(e.maxX, 100 + w - 4);  // ink reaches the measured right edge
    EXPECT_GE(e.minY, 200);
    EXPECT_LT(e.maxY, 200 + 24);
  }
}

// The source strings are Shift-JIS, two bytes per full-width character, so "伝説の" is 6 bytes long.
TEST_F(KitText, ShiftJisIsMeasuredAsFullWidthCharacters) {
  // Three full-width characters at size 16 are about 48 pixels wide.
  int wide = KitTextWidth("伝説の", 6);
  EXPECT_GE(wide, 40);
  EXPECT_LE(wide, 56);
  // The length cuts whole bytes; a cut through a character does not crash.
  EXPECT_EQ(KitTextWidth("伝説の", 4), KitTextWidth("伝説", -1));
  // Length 5 stops after the first byte of the third character.
  EXPECT_GE(KitTextWidth("伝説の", 5), 0);
  EXPECT_EQ(KitTextWidth("", 0), 0);
  // Damaged Shift-JIS draws what it can.
  KitDrawTextWithFont(0, 0, "A\x81", KitColor(255, 255, 255), -1);
  KitDrawTextFormat(0, 0, KitColor(255, 255, 255), "\xFF\xFE%s", "B");
}

// Equal frame hashes for the formatted and the literal string show that the text is formatted
// first and then drawn. Width with -1 matches width with the explicit strlen.
TEST_F(KitText, FormatIsAppliedBeforeDrawing) {
  KitDrawTextFormat(10, 10, KitColor(255, 255, 255), "%d金ゲット", 120);
  KitFlip();
  std::uint64_t formatted = KitTestFrameHash();
  KitClearScreen();
  KitDrawTextFormat(10, 10, KitColor(255, 255, 255), "%s", "120金ゲット");
  KitFlip();
  EXPECT_EQ(KitTestFrameHash(), formatted);
  EXPECT_EQ(KitTextWidth("120金ゲット", -1),
            KitTextWidth("120金ゲット", static_cast<int>(std::strlen("120金ゲット"))));
}

// The second argument of KitCreateFont is the size here: 13 measures narrower than the default
// font and 40 wider. Raising the default size to 20 widens the default font.
TEST_F(KitText, FontsHaveTheirOwnSizesAndBlendWithAlpha) {
  int small = KitCreateFont(nullptr, 13, -1, -1, -1, -1, 0, -1, -1);
  int big = KitCreateFont(nullptr, 40, 3, -1, -1, -1, 0, -1, -1);
  ASSERT_GT(small, 0);
  ASSERT_GT(big, 0);
  int ws = KitTextWidthWithFont("STAFF", 5, small);
  int wd = KitTextWidth("STAFF", 5);
  int wb = KitTextWidthWithFont("STAFF", 5, big);
  EXPECT_LT(ws, wd);
  EXPECT_LT(wd, wb);
  KitSetFontSize(20);
  EXPECT_GT(KitTextWidth("STAFF", 5), wd);
  EXPECT_EQ(KitDeleteFont(big), 0);
  // A deleted font handle makes both measuring and drawing return -1.
  EXPECT_EQ(KitTextWidthWithFont("STAFF", 5, big), -1);
  EXPECT_EQ(KitDrawTextWithFont(0, 0, "x", 0xFFFFFF, big), -1);

  // Half opacity never exceeds half of the colour.
  KitClearScreen();
  KitSetBlendMode(KIT_BLEND_ALPHA, 128);
  // Solid block characters give fully covered pixels, so the brightest channel shows the blend
  // exactly: 255 at alpha 128 over black gives 128.
  KitDrawTextFormatWithFont(50, 50, KitColor(255, 255, 255), small, "%s", "■■");
  KitSetBlendMode(KIT_BLEND_NONE, 0);
  std::uint32_t brightest = 0;
  for (int y = 50; y < 70; ++y)
    for (int x = 50; x < 80; ++x) brightest = std::max(brightest, KitTestPixel(x, y) & 0xFF);
  EXPECT_EQ(brightest, 128u);
}

// Two fresh sessions must draw identical frames, so nothing from the first session may carry into
// the second.
TEST(KitTextDeterminism, SameTextGivesSameFrameInFreshSessions) {
  std::uint64_t hashes[2];
  for (std::uint64_t& h : hashes) {
    KitSession session;
    ASSERT_TRUE(session.ok());
    KitDrawTextFormat(20, 20, KitColor(250, 250, 250), "Ruvakの伝説 %d", 7);
    KitFlip();
    h = KitTestFrameHash();
  }
  EXPECT_EQ(hashes[0], hashes[1]);
}

}  // namespace
