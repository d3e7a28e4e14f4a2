#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>
#include <vector>

#include "core/PadInput.h"
#include "kit/kit.h"
#include "kit/kit_test.h"

namespace {

constexpr int kDown = KIT_PAD_DOWN;
constexpr int kLeft = KIT_PAD_LEFT;
constexpr int kRight = KIT_PAD_RIGHT;
constexpr int kUp = KIT_PAD_UP;

// Drives a private PadInput with scripted pad bits on the kit's virtual
// millisecond clock.
class PadInputTest : public testing::Test {
 protected:
  void SetUp() override {
    KitTestSetHeadless(true);
    KitTestReset();
    ASSERT_EQ(KitInit(), 0);  // the kit reports input only while it runs
    AdvanceTo(1000);
  }
  void TearDown() override {
    KitTestSetPad(0);
    KitEnd();
    KitTestReset();
  }

  void AdvanceTo(int ms) {
    const std::int64_t now = KitMicroseconds(0);
    const std::int64_t target = static_cast<std::int64_t>(ms) * 1000;
    ASSERT_GE(target, now);
    KitTestAdvanceMicroseconds(target - now);
  }

  // One update at absolute time ms with these bits held; returns the command.
  int At(int ms, int bits) {
    AdvanceTo(ms);
    KitTestSetPad(bits);
    pad.Update();
    return pad.command;
  }

  // Press, release 20 ms later, for each (time, bits), with idle updates
  // every 14 ms in between as the game's steps make them; the commands seen
  // at each press.
  std::vector<int> Taps(const std::vector<std::pair<int, int>>& presses) {
    std::vector<int> seen;
    int idle = KitMilliseconds();
    for (auto [ms, bits] : presses) {
      for (idle += 14; idle < ms; idle += 14) EXPECT_EQ(At(idle, 0), -1);
      seen.push_back(At(ms, bits));
      EXPECT_EQ(At(ms + 20, 0), -1);
      idle = ms + 20;
    }
    return seen;
  }

  PadInputState pad;
};

TEST_F(PadInputTest, NewObjectState) {
  PadInputState fresh;
  EXPECT_EQ(fresh.command, -1);
  for (int i = 0; i < PAD_INPUT_COUNT; ++i) EXPECT_EQ(fresh.held[i], 0);
  for (int e : fresh.history) EXPECT_EQ(e, 0);
  EXPECT_EQ(fresh.lastPushTime, 0);
  EXPECT_EQ(fresh.commands[8][0], -1);  // the table ends after eight commands
  EXPECT_EQ(fresh.commands[CMD_DOWN_UP_DOWN][1], 8);
}

TEST_F(PadInputTest, EachKitBitSetsItsInput) {
  const int bits[PAD_INPUT_COUNT] = {kLeft,     kRight,    kDown,     kUp,          KIT_PAD_1,
                                     KIT_PAD_2, KIT_PAD_3, KIT_PAD_4, KIT_PAD_EXTRA};
  int ms = 1000;
  for (int i = 0; i < PAD_INPUT_COUNT; ++i) {
    At(ms += 400, bits[i]);
    for (int j = 0; j < PAD_INPUT_COUNT; ++j) {
      EXPECT_EQ(pad.held[j], i == j ? 1 : 0) << "bit " << bits[i] << " input " << j;
      EXPECT_EQ(pad.pressed[j], i == j ? 1 : 0) << "bit " << bits[i] << " input " << j;
    }
    At(ms += 400, 0);
  }
}

TEST_F(PadInputTest, PressedOnlyInTheFirstUpdateOfAHold) {
  At(1000, KIT_PAD_1);
  EXPECT_EQ(pad.pressed[PAD_Z], 1);
  At(1014, KIT_PAD_1);
  EXPECT_EQ(pad.pressed[PAD_Z], 0);
  EXPECT_EQ(pad.held[PAD_Z], 1);
  At(1028, 0);
  EXPECT_EQ(pad.held[PAD_Z], 0);
  At(1042, KIT_PAD_1);
  EXPECT_EQ(pad.pressed[PAD_Z], 1);
}

TEST_F(PadInputTest, DoubleTapWithin300ms) {
  EXPECT_EQ(Taps({{1000, kRight}, {1100, kRight}}), (std::vector<int>{-1, CMD_RIGHT_RIGHT}));
  EXPECT_EQ(At(1140, 0), -1);  // only in the update of the completing press
  // A third press in a row matches again: a match does not clear the history.
  EXPECT_EQ(At(1200, kRight), CMD_RIGHT_RIGHT);
}

TEST_F(PadInputTest, DoubleTapTooSlowIsForgotten) {
  EXPECT_EQ(Taps({{1000, kRight}, {1350, kRight}}), (std::vector<int>{-1, -1}));
}

TEST_F(PadInputTest, HistoryClearedOnlyAfterMoreThan300ms) {
  At(1000, kLeft);
  At(1020, 0);
  At(1300, 0);  // exactly 300 ms: kept
  EXPECT_EQ(pad.lastPushTime, 1000);
  EXPECT_EQ(At(1300, kLeft), CMD_LEFT_LEFT);
  At(1320, 0);
  At(1601, 0);  // 301 ms after the last push
  EXPECT_EQ(pad.lastPushTime, 0);
  for (int e : pad.history) EXPECT_EQ(e, 0);
}

TEST_F(PadInputTest, ThreePressCommands) {
  EXPECT_EQ(Taps({{1000, kDown}, {1100, kUp}, {1200, kDown}}),
            (std::vector<int>{-1, -1, CMD_DOWN_UP_DOWN}));
  AdvanceTo(2000);
  At(2000, 0);  // history emptied
  EXPECT_EQ(Taps({{2100, kDown}, {2200, kDown}, {2300, kDown}}),
            (std::vector<int>{-1, CMD_DOWN_DOWN, CMD_DOWN_DOWN_DOWN}));
  At(3000, 0);
  EXPECT_EQ(Taps({{3100, kLeft}, {3200, kRight}, {3300, kLeft}}),
            (std::vector<int>{-1, -1, CMD_LEFT_RIGHT_LEFT}));
  At(4000, 0);
  EXPECT_EQ(Taps({{4100, kRight}, {4200, kLeft}, {4300, kRight}}),
            (std::vector<int>{-1, -1, CMD_RIGHT_LEFT_RIGHT}));
  At(5000, 0);
  EXPECT_EQ(Taps({{5100, kUp}, {5200, kDown}, {5300, kDown}}),
            (std::vector<int>{-1, -1, CMD_DOWN_DOWN}));
  At(6000, 0);
  EXPECT_EQ(Taps({{6100, kUp}, {6200, kUp}}), (std::vector<int>{-1, CMD_UP_UP}));
}

TEST_F(PadInputTest, NearSimultaneousPressesFormOneDiagonalEntry) {
  EXPECT_EQ(At(1000, kDown), -1);
  EXPECT_EQ(At(1010, kDown | kRight), -1);  // within 30 ms: merged, nothing matched
  EXPECT_EQ(pad.history[PAD_HISTORY_LENGTH - 1], 5);
  EXPECT_EQ(pad.history[PAD_HISTORY_LENGTH - 2], 0);
  EXPECT_EQ(pad.lastPushTime, 1000);
}

TEST_F(PadInputTest, AddingADirectionLaterPushesTheCombination) {
  At(1000, kRight);
  At(1050, kRight | kDown);  // combination changed 50 ms later: pushed as 5
  EXPECT_EQ(pad.history[PAD_HISTORY_LENGTH - 1], 5);
  EXPECT_EQ(pad.history[PAD_HISTORY_LENGTH - 2], 4);
  EXPECT_EQ(pad.lastPushTime, 1050);
  At(1100, 0);  // releasing pushes nothing
  EXPECT_EQ(pad.history[PAD_HISTORY_LENGTH - 1], 5);
  EXPECT_EQ(pad.lastPushTime, 1050);
  // Releasing one of two directions changes the bits: that is a push too.
  At(1200, kRight | kDown);
  At(1250, kRight);
  EXPECT_EQ(pad.history[PAD_HISTORY_LENGTH - 1], 4);
}

TEST_F(PadInputTest, ButtonsDoNotTouchTheDirectionHistory) {
  At(1000, kRight);
  At(1020, 0);
  At(1060, KIT_PAD_1);
  At(1080, 0);
  EXPECT_EQ(At(1100, kRight), CMD_RIGHT_RIGHT);
}

TEST_F(PadInputTest, ClearForgetsFlagsAndHistoryButNotRawBits) {
  At(1000, kRight);
  At(1020, 0);
  At(1050, kRight | KIT_PAD_1);
  pad.Clear();
  for (int i = 0; i < PAD_INPUT_COUNT; ++i) {
    EXPECT_EQ(pad.held[i], 0);
    EXPECT_EQ(pad.pressed[i], 0);
  }
  for (int e : pad.history) EXPECT_EQ(e, 0);
  EXPECT_EQ(pad.lastPushTime, 0);
  EXPECT_EQ(pad.command, -1);
  EXPECT_EQ(pad.raw, kRight | KIT_PAD_1);
  // Still held: Z and right count as just pressed again; right is no new
  // direction press (the raw bits were kept), so no push.
  At(1064, kRight | KIT_PAD_1);
  EXPECT_EQ(pad.pressed[PAD_Z], 1);
  EXPECT_EQ(pad.pressed[PAD_RIGHT], 1);
  EXPECT_EQ(pad.history[PAD_HISTORY_LENGTH - 1], 0);
  // A half-entered command was forgotten.
  At(1080, 0);
  EXPECT_EQ(At(1120, kRight), -1);
}

TEST_F(PadInputTest, MatchPrefersTheLongerThenTheEarlierCommand) {
  PadInputState p;
  int history[PAD_HISTORY_LENGTH] = {0, 0, 1, 1, 1};
  std::copy(history, history + PAD_HISTORY_LENGTH, p.history);
  EXPECT_EQ(p.MatchCommand(), CMD_DOWN_DOWN_DOWN);
  // Two equally long rows that both match: the earlier one wins.
  p.commands[6][0] = 1;
  p.commands[6][1] = 1;
  p.commands[6][2] = -1;
  p.history[2] = 0;
  EXPECT_EQ(p.MatchCommand(), CMD_DOWN_DOWN);
  p.commands[0][0] = -1;  // an empty table matches nothing
  EXPECT_EQ(p.MatchCommand(), -1);
}

TEST(PadInputGlobal, OneObjectForTheWholeGame) {
  static_assert(std::is_same_v<decltype(PadInput), PadInputState>);
  EXPECT_EQ(PadInput.commands[CMD_RIGHT_LEFT_RIGHT][1], 2);
}

}  // namespace
