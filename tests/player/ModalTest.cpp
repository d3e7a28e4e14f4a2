// The blocking pieces: the special-move cut-in and the style and form
// pickers, on the headless kit.
#include <cstring>

#include "core/CutIn.h"
#include "tests/player/PlayerFixture.h"

namespace {

class ModalTest : public PlayerFixture {
 protected:
  // PadInput is one object for the whole game, so it is updated with no bits and then cleared.
  // That way no button left from an earlier test counts as held or pressed when a picker starts.
  void SetUp() override {
    PlayerFixture::SetUp();
    KitTestSetFlipInterval(0);
    ASSERT_EQ(KitInit(), 0);
    KitTestSetPad(0);
    PadInput.Update();
    PadInput.Clear();
    player.x = 300;
    player.y = 300;
  }
  // The hooks are removed before KitEnd so that a lambda holding a finished test's locals is never
  // called again.
  void TearDown() override {
    KitTestOnProcessMessages(nullptr);
    KitTestOnFlip(nullptr);
    KitTestSetPad(0);
    KitEnd();
    PlayerFixture::TearDown();
  }
};

// Cut-in 21 takes 79 flips: 5 to zoom in, 69 for the band and 5 to zoom out. It leaves the room
// marked busy.
TEST_F(ModalTest, CutInRunsItsFramesAndMarksTheRoomBusy) {
  const int before = KitTestFlipCount();
  player.PlayCutIn(21);
  EXPECT_EQ(KitTestFlipCount() - before, 5 + 69 + 5);
  EXPECT_EQ(room->IsBusy(), 1);
}

// A quit request on the third message poll cuts the band to two frames, while both zooms still run
// in full.
TEST_F(ModalTest, CutInLeavesTheBandOnAQuitRequest) {
  int calls = 0;
  KitTestOnProcessMessages([&calls](int) {
    if (++calls == 3) KitTestRequestQuit();
  });
  const int before = KitTestFlipCount();
  player.PlayCutIn(0);
  EXPECT_EQ(KitTestFlipCount() - before, 5 + 2 + 5);   // zoom in, two band frames, zoom out
  EXPECT_EQ(room->IsBusy(), 1);
}

// Without a room the call only has to return. Indices 25 and -1 draw no frames at all.
TEST_F(ModalTest, CutInWithoutARoomOrWithABadIndex) {
  CurrentRoom = nullptr;
  player.PlayCutIn(4);
  const int before = KitTestFlipCount();
  player.PlayCutIn(25);
  player.PlayCutIn(-1);
  EXPECT_EQ(KitTestFlipCount(), before);
}

TEST_F(ModalTest, CutInNamesAreShiftJis) {
  // 「破壊剣ディア」 in Shift-JIS.
  const unsigned char dia[] = {0x81, 0x75, 0x94, 0x6A, 0x89, 0xF3, 0x8C, 0x95, 0x83,
                               0x66, 0x83, 0x42, 0x83, 0x41, 0x81, 0x76, 0x00};
  // The compare includes the terminator, so both the length and the bytes must match.
  EXPECT_EQ(std::memcmp(CutInNames[21], dia, sizeof dia), 0);
  EXPECT_STREQ(CutInNames[22], "「」");
  for (const auto& name : CutInNames) EXPECT_EQ(std::strchr(name, '%'), nullptr);
}

TEST_F(ModalTest, StylePickerPicksAndReturns) {
  player.flags[82] = 1;   // fire learned
  player.flags[86] = 1;   // water learned
  player.state = 1;
  player.frame = 5;
  PadInput.held[PAD_C] = 1;
  KitTestSetPad(KIT_PAD_3 | KIT_PAD_UP);
  player.ChangeStyle();
  EXPECT_EQ(player.style, STYLE_FIRE);
  EXPECT_EQ(player.state, 1);   // state and frame untouched
  EXPECT_EQ(player.frame, 5);
  EXPECT_EQ(room->IsBusy(), 1);

  // The current style's direction goes back to the normal style.
  KitTestSetPad(KIT_PAD_3);
  // Updating with only C held makes up a fresh press on the next call.
  PadInput.Update();
  KitTestSetPad(KIT_PAD_3 | KIT_PAD_UP);
  player.superTimer = 1;
  player.ChangeStyle();
  EXPECT_EQ(player.style, STYLE_NORMAL);
  EXPECT_EQ(player.superTimer, 0);

  // A direction of a style not learned does nothing; releasing C keeps it.
  KitTestSetPad(KIT_PAD_3);
  PadInput.Update();
  KitTestSetPad(KIT_PAD_3 | KIT_PAD_LEFT);
  int flips = 0;
  // C is released on the twentieth flip, which ends the picker with the style unchanged.
  KitTestOnFlip([&flips](int) {
    if (++flips == 20) KitTestSetPad(0);
  });
  player.ChangeStyle();
  EXPECT_EQ(player.style, STYLE_NORMAL);
}

// A quit on the thirtieth flip ends the picker with nothing chosen, while the room stays marked
// busy.
TEST_F(ModalTest, PickerLeavesOnQuit) {
  player.flags[82] = 1;
  PadInput.held[PAD_C] = 1;
  KitTestSetPad(KIT_PAD_3);
  int flips = 0;
  KitTestOnFlip([&flips](int) {
    if (++flips == 30) KitTestRequestQuit();
  });
  player.ChangeStyle();
  EXPECT_EQ(player.style, STYLE_NORMAL);
  EXPECT_EQ(room->IsBusy(), 1);
}

// With flags 123 and 146 set, each call steps the form from nochi to 6 to 12 and back, setting
// state each time and frame 10 for form 12.
TEST_F(ModalTest, FormCycle) {
  player.style = FORM_NOCHI;
  player.flags[123] = 1;   // phoenix
  player.flags[146] = 1;   // mari
  player.ChangeForm();
  EXPECT_EQ(player.style, 6);
  EXPECT_EQ(player.state, 3);
  player.ChangeForm();
  EXPECT_EQ(player.style, 12);
  EXPECT_EQ(player.state, 2);
  EXPECT_EQ(player.frame, 10);
  player.frame = 4;
  player.ChangeForm();
  EXPECT_EQ(player.style, FORM_NOCHI);
  EXPECT_EQ(player.state, 3);
  EXPECT_EQ(player.frame, 4);   // frame kept when falling back to the nochi
}

// With only flag 139 set, form 10 stays 10, but state becomes 3 and superTimer is cleared.
TEST_F(ModalTest, FormCycleWithOnlyTheTribeChief) {
  player.style = 10;
  player.flags[139] = 1;
  player.superTimer = 5;
  player.ChangeForm();
  EXPECT_EQ(player.style, 10);
  EXPECT_EQ(player.state, 3);
  EXPECT_EQ(player.superTimer, 0);
}

// After five idle flips, right is pressed on odd flips and released on even ones, three times, and
// then everything is released. The picker moves one form per press, from 5 to 8.
TEST_F(ModalTest, FormPickerOffersEveryFormUpToTheHighest) {
  player.style = FORM_NOCHI;
  player.items[29] = 1;
  player.flags[123] = 1;   // 6
  player.flags[135] = 1;   // 9
  int presses = 0;
  int flip = 0;
  PadInput.held[PAD_C] = 1;
  KitTestSetPad(KIT_PAD_3);
  KitTestOnFlip([&presses, &flip](int) {
    if (++flip < 6) return;
    if (presses < 3) {
      KitTestSetPad(flip % 2 ? KIT_PAD_3 | KIT_PAD_RIGHT : KIT_PAD_3);
      if (flip % 2) ++presses;
    } else {
      KitTestSetPad(0);
    }
  });
  player.ChangeForm();
  EXPECT_EQ(player.style, 8);   // 5 -> 6 -> 7 -> 8: unjoined forms are offered too
  EXPECT_EQ(room->IsBusy(), 1);
}

}  // namespace
