// The SDL2 platform behind SDL's dummy video and audio drivers: window,
// present, events and real audio decoding and mixing.
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tests/support/KitFixture.h"

#include <cstdlib>

namespace {

class KitSdl : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    KitTestReset();
    KitTestSetHeadless(false);
    KitChangeWindowMode(1);
    // Windowed runs lock by title alone: one title per test, so parallel runs never meet.
    std::string title = std::string("kit-sdl-test Ruvakの伝説 ") +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name();
    KitSetWindowTitle(title.c_str());
  }
  void TearDown() override {
    KitEnd();
    KitTestSetHeadless(true);
    KitTestReset();
  }
};

TEST_F(KitSdl, RunsWithDummyDrivers) {
  if (KitInit() != 0) GTEST_SKIP() << "SDL dummy drivers unavailable";
  EXPECT_FALSE(KitTestIsHeadless());
  EXPECT_EQ(KitProcessMessages(), 0);
  KitDrawRect(0, 0, 10, 10, KitColor(1, 2, 3), 1);
  std::int64_t t0 = KitMicroseconds(0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(KitFlip(), 0);
  std::int64_t took = KitMicroseconds(0) - t0;
  EXPECT_GE(took, 3 * 14000);  // paced, not spinning
  EXPECT_LT(took, 3 * 16667 + 200000);
  EXPECT_EQ(KitTestFrontBuffer()[0], 0x010203u);

  t0 = KitMicroseconds(0);
  KitWaitMilliseconds(10);
  took = KitMicroseconds(0) - t0;
  EXPECT_GE(took, 10000);
  EXPECT_LT(took, 60000);
  EXPECT_EQ(KitPadState(KIT_INPUT_KEY_PAD1), 0);
  EXPECT_EQ(KitKeyDown(KIT_KEY_ESCAPE), 0);
  EXPECT_EQ(KitEnd(), 0);
  EXPECT_EQ(KitInit(), 0);  // and again
}

TEST_F(KitSdl, SoundAndMusicPlayThroughTheMixer) {
  TempDir dir;
  dir.Write("Sound/short.wav", EncodeTestWav(2205));  // 0.1 s
  dir.Write("Sound/bgm0.mp3", EncodeTestWav(22050));  // the music decoder sniffs the format
  dir.Write("Sound/broken.wav", "RIFF....WAVEjunk");
  ScopedCurrentDir cd(dir.path());
  if (KitInit() != 0) GTEST_SKIP() << "SDL dummy drivers unavailable";
  int h = KitLoadSound("Sound\\short.wav", 3, -1);
  ASSERT_GT(h, 0);
  KitSetSoundVolume(200, h);
  std::int64_t t0 = KitMicroseconds(0);
  EXPECT_EQ(KitPlaySound(h, KIT_PLAY_WAIT, 1), 0);
  std::int64_t took = KitMicroseconds(0) - t0;
  EXPECT_LT(took, 2000000);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(KitPlaySound(h, KIT_PLAY_BACK, 1), 0);
  EXPECT_EQ(KitStopSound(h), 0);
  // Whether the mixer has a device or not, a damaged file never crashes.
  KitLoadSound("Sound\\broken.wav", 3, -1);
  if (KitPlayMusic("Sound\\bgm0.mp3", 3) == 0) {
    KitSetMusicVolume(100);
    EXPECT_EQ(KitIsMusicPlaying(), 1);
    KitStopMusic();
  }
  EXPECT_EQ(KitIsMusicPlaying(), 0);
  EXPECT_TRUE(KitTestSoundLog().empty());  // logging is for headless runs
}

}  // namespace
