#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "archive/Archive.h"
#include "core/ImageBank.h"
#include "core/PadInput.h"
#include "core/Settings.h"
#include "core/SoundBank.h"
#include "core/WinMain.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tests/support/KitFixture.h"

namespace {

constexpr int kEnterHandle = 9001;
constexpr int kCursorHandle = 9004;
constexpr unsigned int kCursorColour = 0x00FF00;

std::uint32_t Front(int x, int y) { return KitTestFrontBuffer()[y * 640 + x]; }

int CountLog(const std::string& line) {
  const auto& log = KitTestSoundLog();
  return static_cast<int>(std::count(log.begin(), log.end(), line));
}

// Drives the real title screen headless: the pad is scripted per pass from
// the flip callback (a pass ends with its flip).
class TitleScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartDrawingKit());
    PadInput.Clear();
    PadInput.prevRaw = 0;
    savedEnter_ = SoundBank[SND_ENTER];
    savedCursorSound_ = SoundBank[SND_CURSOR];
    savedCursorImage_ = ImageBank[IMG_CURSOR];
    SoundBank[SND_ENTER] = kEnterHandle;
    SoundBank[SND_CURSOR] = kCursorHandle;
    const int cursor = KitCreateImage(8, 8);
    KitSetDrawTarget(cursor);
    KitDrawRect(0, 0, 8, 8, kCursorColour, 1);
    KitSetDrawTarget(KIT_TARGET_BACK);
    ImageBank[IMG_CURSOR] = cursor;
    KitTestClearSoundLog();
  }
  void TearDown() override {
    SoundBank[SND_ENTER] = savedEnter_;
    SoundBank[SND_CURSOR] = savedCursorSound_;
    ImageBank[IMG_CURSOR] = savedCursorImage_;
    KitTestOnFlip(nullptr);
    KitTestSetPad(0);
    KitTestSetKey(KIT_KEY_ESCAPE, false);
    PadInput.Clear();
    KitEnd();
    KitTestReset();
  }

  // Pad bits for each pass: passes[0] before the first, then one per flip.
  // Records which cursor row each flip showed (-1 none).
  int Run(std::vector<int> passes) {
    KitTestSetPad(passes.empty() ? 0 : passes[0]);
    KitTestOnFlip([this, passes](int flip) {
      int row = -1;
      if (Front(302, 312) == kCursorColour) row = 0;
      if (Front(302, 372) == kCursorColour) row = row == -1 ? 1 : 2;
      rows_.push_back(row);
      const std::size_t next = static_cast<std::size_t>(flip);
      if (next < passes.size()) {
        KitTestSetPad(passes[next]);
      } else {
        KitTestRequestQuit();  // script ran out: end rather than loop forever
      }
    });
    return RunTitleScreen();
  }

  std::vector<int> rows_;
  int savedEnter_ = 0;
  int savedCursorSound_ = 0;
  int savedCursorImage_ = 0;
};

TEST_F(TitleScreenTest, DownThenZContinues) {
  EXPECT_EQ(Run({KIT_PAD_DOWN, 0, KIT_PAD_1}), TITLE_CONTINUE);
  EXPECT_EQ(rows_, (std::vector<int>{1, 1}));  // cursor at 300, 370; Z's pass draws nothing
  EXPECT_EQ(CountLog("sound 9004 1"), 1);
  EXPECT_EQ(CountLog("sound 9001 1"), 1);
}

TEST_F(TitleScreenTest, UpOnTopRowStillSoundsAndZStartsNewGame) {
  EXPECT_EQ(Run({KIT_PAD_UP, 0, KIT_PAD_1}), TITLE_NEW_GAME);
  EXPECT_EQ(rows_, (std::vector<int>{0, 0}));
  EXPECT_EQ(CountLog("sound 9004 1"), 1);
}

TEST_F(TitleScreenTest, DownAndUpInOnePassPutTheCursorOnContinue) {
  EXPECT_EQ(Run({KIT_PAD_DOWN | KIT_PAD_UP, 0, KIT_PAD_1}), TITLE_CONTINUE);
  EXPECT_EQ(rows_.front(), 1);
  EXPECT_EQ(CountLog("sound 9004 1"), 1);
}

TEST_F(TitleScreenTest, ZWithDownInOnePassKeepsTheOldPosition) {
  EXPECT_EQ(Run({KIT_PAD_DOWN | KIT_PAD_1}), TITLE_NEW_GAME);
  EXPECT_TRUE(rows_.empty());
  EXPECT_EQ(CountLog("sound 9004 1"), 0);
  EXPECT_EQ(CountLog("sound 9001 1"), 1);

  // And from continue: Up with Z starts with continue.
  rows_.clear();
  PadInput.Clear();
  EXPECT_EQ(Run({KIT_PAD_DOWN, 0, KIT_PAD_UP | KIT_PAD_1}), TITLE_CONTINUE);
}

TEST_F(TitleScreenTest, HeldZCountsOnlyWhenPressedAgain) {
  // Z still held from before the title: not a new press.
  KitTestSetPad(KIT_PAD_1);
  PadInput.Update();
  EXPECT_EQ(Run({KIT_PAD_1, KIT_PAD_1, 0, KIT_PAD_1}), TITLE_NEW_GAME);
  EXPECT_EQ(rows_.size(), 3u);
}

TEST_F(TitleScreenTest, EscapeQuitsAtOnce) {
  KitTestSetKey(KIT_KEY_ESCAPE, true);
  EXPECT_EQ(Run({KIT_PAD_1}), TITLE_QUIT);
  EXPECT_TRUE(rows_.empty());
  EXPECT_EQ(KitIsRunning(), 0);
  EXPECT_EQ(CountLog("sound 9001 1"), 0);
}

TEST_F(TitleScreenTest, WindowCloseQuits) {
  EXPECT_EQ(Run({KIT_PAD_DOWN}), TITLE_QUIT);  // the script asks to quit after its pass
  EXPECT_EQ(rows_.size(), 1u);
  EXPECT_EQ(KitIsRunning(), 0);
}

// The whole program, headless, from start-up.
class ProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    KitTestSetHeadless(true);
    KitTestReset();
    KitTestSetFlipInterval(0);
    PadInput.Clear();
  }
  void TearDown() override {
    KitTestOnFlip(nullptr);
    KitTestOnProcessMessages(nullptr);
    KitTestSetPad(0);
    KitTestSetKey(KIT_KEY_ESCAPE, false);
    PadInput.Clear();
    KitEnd();
    KitTestReset();
  }
};

TEST_F(ProgramTest, EscapeOnTheTitleEndsWithoutAGameStep) {
  KitTestSetKey(KIT_KEY_ESCAPE, true);
  KitTestSetPad(KIT_PAD_1);
  int messageCalls = 0;
  KitTestOnProcessMessages([&](int call) { messageCalls = call; });
  EXPECT_EQ(WinMain(), 0);
  EXPECT_EQ(KitTestFlipCount(), 0);
  EXPECT_EQ(messageCalls, 1);  // the title's first check only
  for (const std::string& line : KitTestSoundLog()) {
    EXPECT_EQ(line.rfind("music ", 0), std::string::npos) << line;  // no room music started
  }
}

TEST_F(ProgramTest, NewGameThenWindowCloseEndsWithZero) {
  KitTestSetPad(KIT_PAD_1);
  int gameSteps = 0;
  KitTestOnProcessMessages([&](int call) {
    if (call >= 2) ++gameSteps;  // the title's first check, then one per step
    if (call == 6) KitTestRequestQuit();
  });
  EXPECT_EQ(WinMain(), 0);
  // The first step of a new game opens room 11's key tutorial, whose page
  // window checks from the third check on: the quit closes its two pages
  // (one more check) and the next step's check ends the game.
  EXPECT_EQ(gameSteps, 7);
  EXPECT_EQ(KitIsRunning(), 0);
}

TEST_F(ProgramTest, StartUpAppliesTheSettingsFile) {
  TempDir dir;
  dir.Write("setting.txt", "ArchiveKey:otherkey\nBGMVol:300\nBGMVol:\n");
  const auto saved = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  KitTestSetKey(KIT_KEY_ESCAPE, true);
  const int result = WinMain();
  std::filesystem::current_path(saved);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ArchiveOff, 0);
  EXPECT_STREQ(ArchiveExtension.text, "qel");
  EXPECT_EQ(ArchiveKeyString.isSet, 1);
  EXPECT_STREQ(ArchiveKeyString.text, "otherkey");
  EXPECT_EQ(BgmVolume, 255);  // 300 clamped; the line without a number kept it
  EXPECT_GT(FontHandle, 0);
  SetArchiveKeyString(kDefaultArchiveKey);
}

TEST_F(ProgramTest, DefaultArchiveKeyWithoutSettingsFile) {
  TempDir dir;
  const auto saved = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  KitTestSetKey(KIT_KEY_ESCAPE, true);
  EXPECT_EQ(WinMain(), 0);
  std::filesystem::current_path(saved);
  // The archive layer keeps the first 12 characters of the 14-character key.
  EXPECT_EQ(std::strncmp(ArchiveKeyString.text, "quorvexbandilm", 12), 0);
}

}  // namespace
