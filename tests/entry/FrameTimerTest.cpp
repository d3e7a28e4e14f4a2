/*
 * Checks FrameTimer's rule for skipping a late step's draw, its carry and wait arithmetic, then
 * EndStep against the kit's test clock. ShouldSkip skips only when lateness exceeds
 * kStepMicroseconds and no veto applies. A skipped step carries its lateness minus one step into
 * the next step. A drawn step waits out the rest of the step in whole milliseconds, and a vetoed
 * late step drops its lateness. From the checked values, one step is about 14285.7 us: 14285 is
 * not late, 14286 is.
 */
#include <gtest/gtest.h>

#include "core/FrameTimer.h"
#include "kit/kit.h"
#include "kit/kit_test.h"

namespace {

// With no veto set and frameSkip left non-zero, a late step may be skipped.
FrameSkipVetoes MaySkip() { return FrameSkipVetoes{}; }

TEST(FrameTimerRules, EachVetoKeepsALateStepDrawn) {
  const double late = 20000.0;
  EXPECT_TRUE(FrameTimer::ShouldSkip(late, MaySkip()));

  FrameSkipVetoes v = MaySkip();
  v.frameSkip = 0;
  EXPECT_FALSE(FrameTimer::ShouldSkip(late, v));
  v = MaySkip();
  v.frameSkip = 5;  // any non-zero value allows skipping
  EXPECT_TRUE(FrameTimer::ShouldSkip(late, v));
  v = MaySkip();
  v.firstFrame = true;
  EXPECT_FALSE(FrameTimer::ShouldSkip(late, v));
  v = MaySkip();
  v.roomChanged = true;
  EXPECT_FALSE(FrameTimer::ShouldSkip(late, v));
  v = MaySkip();
  v.menuWasOpen = true;
  EXPECT_FALSE(FrameTimer::ShouldSkip(late, v));
  v = MaySkip();
  v.roomBusy = true;
  EXPECT_FALSE(FrameTimer::ShouldSkip(late, v));
}

TEST(FrameTimerRules, LatenessThreshold) {
  EXPECT_FALSE(FrameTimer::ShouldSkip(kStepMicroseconds, MaySkip()));  // equal is not late
  EXPECT_FALSE(FrameTimer::ShouldSkip(14285.0, MaySkip()));
  EXPECT_TRUE(FrameTimer::ShouldSkip(14286.0, MaySkip()));
}

// Carry is lateness minus one step, truncated: 20000 - 14285.7 gives 5714, and 14286 gives 0. Wait
// is the remaining step in whole ms: 0 waits 14, and 13285 leaves 1000.7 us, which gives 1.
TEST(FrameTimerRules, CarryAndWaitTruncate) {
  EXPECT_EQ(FrameTimer::CarryAfterSkip(20000.0), 5714);
  EXPECT_EQ(FrameTimer::CarryAfterSkip(14286.0), 0);
  EXPECT_EQ(FrameTimer::WaitBeforeDraw(0.0), 14);
  EXPECT_EQ(FrameTimer::WaitBeforeDraw(10000.0), 4);
  EXPECT_EQ(FrameTimer::WaitBeforeDraw(13285.0), 1);
  EXPECT_EQ(FrameTimer::WaitBeforeDraw(13286.0), 0);
  EXPECT_EQ(FrameTimer::WaitBeforeDraw(50000.0), 0);  // lateness is never waited back
}

class FrameTimerClock : public testing::Test {
 protected:
  // The clock is moved to 1 s before Start takes its first reading.
  void SetUp() override {
    KitTestSetHeadless(true);
    KitTestReset();
    KitTestAdvanceMicroseconds(1000000);
    timer_.Start();
  }
  void TearDown() override { KitTestReset(); }
  FrameTimer timer_;
};

TEST_F(FrameTimerClock, OnTimeStepWaitsOutTheRest) {
  KitTestAdvanceMicroseconds(5000);
  const std::int64_t before = KitMicroseconds(0);
  EXPECT_TRUE(timer_.EndStep(MaySkip()));
  EXPECT_EQ(KitMicroseconds(0) - before, 9000);  // 9285.7 us rounded down to whole ms
  EXPECT_EQ(timer_.carry(), 0);
  EXPECT_EQ(timer_.lastReading(), KitMicroseconds(0));  // the wait is not counted again
}

// A 20000 us step is skipped and carries 5714 us into the next step.
TEST_F(FrameTimerClock, LateStepIsSkippedAndCarriesItsLateness) {
  KitTestAdvanceMicroseconds(20000);
  EXPECT_FALSE(timer_.EndStep(MaySkip()));
  EXPECT_EQ(timer_.carry(), 5714);
  // The next step took 5 ms: 10714 us in all, drawn after a 3 ms wait.
  KitTestAdvanceMicroseconds(5000);
  const std::int64_t before = KitMicroseconds(0);
  EXPECT_TRUE(timer_.EndStep(MaySkip()));
  EXPECT_EQ(KitMicroseconds(0) - before, 3000);
  EXPECT_EQ(timer_.carry(), 0);
}

// The vetoed step is drawn at once, with no wait, and its 40000 us is not carried.
TEST_F(FrameTimerClock, VetoedLateStepDropsItsLateness) {
  FrameSkipVetoes v = MaySkip();
  v.roomChanged = true;
  KitTestAdvanceMicroseconds(40000);
  const std::int64_t before = KitMicroseconds(0);
  EXPECT_TRUE(timer_.EndStep(v));
  EXPECT_EQ(KitMicroseconds(0), before);  // no wait
  EXPECT_EQ(timer_.carry(), 0);
  // The next, quick step is not skipped: the lateness was dropped.
  KitTestAdvanceMicroseconds(1000);
  EXPECT_TRUE(timer_.EndStep(MaySkip()));
}

TEST_F(FrameTimerClock, LongStallRunsCatchUpStepsWithoutLimit) {
  KitTestAdvanceMicroseconds(100000);  // e.g. the window was inactive
  int skipped = 0;
  while (!timer_.EndStep(MaySkip())) ++skipped;
  // 100000 -> 85714 -> 71428 -> 57142 -> 42856 -> 28570 -> 14284 (drawn).
  EXPECT_EQ(skipped, 6);
  EXPECT_EQ(timer_.carry(), 0);
}

// With frameSkip 0, every 30000 us step is still drawn.
TEST_F(FrameTimerClock, FrameSkipOffDrawsEveryStep) {
  FrameSkipVetoes v = MaySkip();
  v.frameSkip = 0;
  for (int i = 0; i < 5; ++i) {
    KitTestAdvanceMicroseconds(30000);
    EXPECT_TRUE(timer_.EndStep(v));
  }
}

}  // namespace
