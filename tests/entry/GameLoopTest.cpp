#include <gtest/gtest.h>

#include <vector>

#include "core/Player.h"
#include "core/WinMain.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tests/support/KitFixture.h"

namespace {

// Runs the real game loop headless. Each step starts with one
// KitProcessMessages call, so its callback is the start of a step.
class GameLoopTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartDrawingKit());
    // Past the key tutorial, whose page window would wait for Down in the
    // first step of a new game.
    player_.flags[Player::tutorialStep] = 1;
  }
  void TearDown() override {
    KitTestOnProcessMessages(nullptr);
    KitTestOnFlip(nullptr);
    KitTestSetKey(KIT_KEY_ESCAPE, false);
    KitEnd();
    KitTestReset();
  }

  // Flip counts seen at the start of each step; `onStep` scripts the step.
  template <typename OnStep>
  int Run(int frameSkip, OnStep onStep) {
    KitTestOnProcessMessages([&](int call) {
      flipsAtStep_.push_back(KitTestFlipCount());
      onStep(call);
    });
    return RunGame(player_, frameSkip);
  }

  Player player_;
  std::vector<int> flipsAtStep_;
};

TEST_F(GameLoopTest, FirstStepIsDrawnEvenWhenLateAndLaterLateStepsAreSkipped) {
  const int result = Run(1, [](int call) {
    if (call <= 2) KitTestAdvanceMicroseconds(100000);  // steps 1 and 2 are very late
    if (call == 3) KitTestRequestQuit();
  });
  EXPECT_EQ(result, GAME_QUIT);
  ASSERT_EQ(flipsAtStep_.size(), 3u);
  EXPECT_EQ(flipsAtStep_[1] - flipsAtStep_[0], 1);  // step 1: first frame, drawn
  EXPECT_EQ(flipsAtStep_[2] - flipsAtStep_[1], 0);  // step 2: skipped
  EXPECT_EQ(KitIsRunning(), 0);
}

TEST_F(GameLoopTest, FrameSkipOffDrawsEveryStep) {
  Run(0, [](int call) {
    if (call <= 4) KitTestAdvanceMicroseconds(100000);
    if (call == 5) KitTestRequestQuit();
  });
  ASSERT_EQ(flipsAtStep_.size(), 5u);
  for (int i = 1; i < 5; ++i) EXPECT_EQ(flipsAtStep_[i] - flipsAtStep_[i - 1], 1) << i;
}

TEST_F(GameLoopTest, CatchUpStepsAfterAStall) {
  // Step 2 stalls for ten steps' time: the loop then runs steps without
  // drawing until it has caught up, while on-time steps are drawn.
  Run(1, [](int call) {
    if (call == 2) KitTestAdvanceMicroseconds(10 * 14286);
    if (call == 20) KitTestRequestQuit();
  });
  ASSERT_EQ(flipsAtStep_.size(), 20u);
  int skipped = 0;
  for (std::size_t i = 2; i < flipsAtStep_.size(); ++i) {
    if (flipsAtStep_[i] == flipsAtStep_[i - 1]) ++skipped;
  }
  EXPECT_GE(skipped, 9);
  EXPECT_LE(skipped, 10);
  EXPECT_EQ(flipsAtStep_[19] - flipsAtStep_[18], 1);  // caught up: drawn again
}

TEST_F(GameLoopTest, EscapeEndsTheGame) {
  const int result = Run(1, [](int call) {
    if (call == 3) KitTestSetKey(KIT_KEY_ESCAPE, true);
  });
  EXPECT_EQ(result, GAME_QUIT);
  EXPECT_EQ(flipsAtStep_.size(), 3u);
  EXPECT_EQ(KitIsRunning(), 0);
}

TEST_F(GameLoopTest, DeathReturnsToTheTitle) {
  const int result = Run(1, [this](int call) {
    if (call == 2) {
      player_.hp = 0;
      player_.state = STATE_DEAD;
    }
    if (call > 10) KitTestRequestQuit();  // guard: must not get here
  });
  EXPECT_EQ(result, GAME_BACK_TO_TITLE);
  EXPECT_EQ(flipsAtStep_.size(), 2u);
  EXPECT_EQ(KitIsRunning(), 1);
}

}  // namespace
