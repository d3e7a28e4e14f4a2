/*
 * Tests the staff roll: the number of frames each epilogue takes, how the epilogue text is
 * replaced, the staff page contents, and the pixels drawn at chosen frames. SetUp gives each of
 * the six backgrounds a solid colour and keeps the matching KitColor values in colours_, so a
 * probed pixel shows which page is on screen. Play runs one Update and returns the number of flips
 * it made; flip callbacks turn a flip number into a frame number to sample the front buffer.
 */
#include <cstring>
#include <vector>

#include "core/StaffRoll.h"
#include "WindowFixture.h"

namespace {

class StaffRollTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    for (int i = 0; i < 6; ++i) {
      colours_[i] = KitColor(10 + 20 * i, 100, 50);
      ImageBank[IMG_BACKGROUND + i] = SolidImage(640, 480, 10 + 20 * i, 100, 50);
    }
  }

  int Play(StaffRoll& roll) {
    const int before = KitTestFlipCount();
    roll.Update(player_);
    return KitTestFlipCount() - before;
  }

  unsigned colours_[6] = {};
};

TEST_F(StaffRollTest, FlipCountsOfEveryEpilogue) {
  const std::pair<int, int> cases[] = {{-1, 11}, {EPILOGUE_EMPEROR, 6}, {EPILOGUE_DREAM, 12},
                                       {EPILOGUE_PEACE, 13}, {3, 11}};
  for (auto [type, lines] : cases) {
    StaffRoll roll;
    roll.SetEpilogue(type);
    EXPECT_EQ(roll.lineCount, lines) << type;
    // Each epilogue line adds 60 frames to a fixed 580, and each of the six pages takes 180. With
    // the emperor ending, 6 lines give 360 + 580 + 1080 = 2020; unknown types such as -1 and 3
    // keep 11 lines.
    EXPECT_EQ(Play(roll), 60 * lines + 580 + 6 * 180) << type;
  }
}

TEST_F(StaffRollTest, ASecondRollStartsFromTheBottomAgain) {
  StaffRoll roll;
  roll.SetEpilogue(EPILOGUE_EMPEROR);
  EXPECT_EQ(Play(roll), 940 + 1080);
  // Getting the same count again shows that the scroll restarts from the bottom.
  EXPECT_EQ(Play(roll), 940 + 1080);
}

TEST_F(StaffRollTest, EpilogueReplacesOnlyTheLinesItGives) {
  StaffRoll roll;
  roll.SetEpilogue(EPILOGUE_EMPEROR);
  EXPECT_STREQ(roll.lines[0], "こうして");
  EXPECT_STREQ(roll.lines[5], "地上の生き物を虐殺し続けるのだった");
  EXPECT_STREQ(roll.lines[7], "そしてRuvakは");  // kept from the first epilogue
  roll.SetEpilogue(EPILOGUE_PEACE);
  EXPECT_STREQ(roll.lines[12], "Thank you for playing！");
}

TEST_F(StaffRollTest, StaffPagesHoldTitlesAndNeutralNames) {
  StaffRoll roll;
  const char* titles[] = {"Director", "STORY", "PROGRAM", "GRAPHIC", "MUSIC", "SPECIAL THANKS"};
  ASSERT_EQ(roll.pageCount, 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_STREQ(roll.pageTitles[i], titles[i]);
    // Each page's first name is non-empty and at most 29 bytes long, and every later row is empty.
    EXPECT_GT(std::strlen(roll.pageNames[i][0]), 0u);
    EXPECT_LE(std::strlen(roll.pageNames[i][0]), 29u);
    for (int j = 1; j < STAFF_NAME_ROWS; ++j) EXPECT_STREQ(roll.pageNames[i][j], "");
    EXPECT_EQ(roll.pageBackgrounds[i], ImageBank[IMG_BACKGROUND + i]);
  }
  // Pages 1 to 4 repeat page 0's name, while the special thanks page differs.
  for (int i = 1; i < 5; ++i) EXPECT_STREQ(roll.pageNames[i][0], roll.pageNames[0][0]);
  EXPECT_STRNE(roll.pageNames[5][0], roll.pageNames[0][0]);
}

// Checks rows y0 up to but not including y1, masking off the alpha byte.
bool RowsBlack(int y0, int y1) {
  const std::uint32_t* front = KitTestFrontBuffer();
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < 640; ++x)
      if ((front[y * 640 + x] & 0xFFFFFF) != 0) return false;
  return true;
}

TEST_F(StaffRollTest, EpilogueLinesClimbSixtyPixelsApart) {
  StaffRoll roll;
  bool emptyLineBlank = false, nextLineShown = false, centred = false;
  KitTestOnFlip([&](int flip) {
    if (flip != 601) return;  // frame 600: line i stands at y = 60 i - 120
    emptyLineBlank = RowsBlack(0, 55);   // line 2 is empty
    nextLineShown = !RowsBlack(60, 80);  // line 3
    // Centred: nothing at the far edges of the line.
    const std::uint32_t* front = KitTestFrontBuffer();
    centred = true;
    for (int y = 60; y < 80; ++y)
      for (int x : {0, 100, 539, 639})
        if ((front[y * 640 + x] & 0xFFFFFF) != 0) centred = false;
  });
  Play(roll);
  EXPECT_TRUE(emptyLineBlank);
  EXPECT_TRUE(nextLineShown);
  EXPECT_TRUE(centred);
}

TEST_F(StaffRollTest, PagesAlternateColumnsWithASlidingBlackBox) {
  StaffRoll roll;
  roll.SetEpilogue(EPILOGUE_EMPEROR);
  // The emperor epilogue takes 6 * 60 + 580 = 940 frames before the first page.
  const int epilogue = 940;
  struct Probe {
    int page, pass, x;
    bool black;
  };
  // Each probe is a page, a frame within that page and an x on row 470. On page 0 a black box
  // slides in from the right 12 pixels a frame (at frame 10 it starts at 640 - 120 = 520), stops
  // at 400, and slides out again. Page 1 mirrors this from the left.
  const Probe probes[] = {
      {0, 0, 639, false},  {0, 10, 519, false}, {0, 10, 520, true},  {0, 20, 399, false},
      {0, 20, 400, true},  {0, 159, 400, true}, {0, 170, 519, false}, {0, 170, 520, true},
      {0, 179, 627, false}, {0, 179, 628, true},
      {1, 0, 0, false},    {1, 20, 239, true},  {1, 20, 240, false}, {1, 170, 119, true},
      {1, 170, 120, false},
  };
  std::vector<int> seen;
  KitTestOnFlip([&](int flip) {
    const int k = flip - 1 - epilogue;  // flip 1 shows frame 0
    if (k < 0) return;
    for (const Probe& p : probes) {
      if (k != 180 * p.page + p.pass) continue;
      const std::uint32_t px = FrontPixel(p.x, 470);
      if (p.black)
        EXPECT_EQ(px, 0u) << p.page << " " << p.pass << " " << p.x;
      else
        EXPECT_EQ(px, colours_[p.page]) << p.page << " " << p.pass << " " << p.x;
      seen.push_back(k);
    }
  });
  Play(roll);
  // Every probe must have been reached, so none of the checks is skipped silently.
  EXPECT_EQ(seen.size(), std::size(probes));
}

TEST_F(StaffRollTest, AQuitEndsTheRollPromptly) {
  // Flip 100 falls in the default epilogue of 11 * 60 + 580 = 1240 frames, and flip 1300 falls on
  // the staff pages.
  for (int quitAt : {100, 1300}) {
    KitTestReset();
    ASSERT_EQ(KitInit(), 0);
    // The kit is reset and started again for each quit point so that flip counts begin at zero.
    KitTestSetFlipInterval(0);
    StaffRoll roll;
    KitTestOnFlip([quitAt](int flip) {
      if (flip == quitAt) KitTestRequestQuit();
    });
    EXPECT_EQ(Play(roll), quitAt);
    KitTestOnFlip(nullptr);
    KitEnd();
  }
}

}  // namespace
