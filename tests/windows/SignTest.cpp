/*
 * Tests talk signs and question signs: how pages are turned with fresh Down presses, when a sign
 * opens, how the window is drawn over the frozen room, bounds on pages and lines, and which
 * picture each kind selects. The talk sign has three one-line pages at (100, 200), with the player
 * standing at (110, 210). The question sign asks one question, shows its yes or no pages, and
 * reports the answer from Ask or through the result of Update.
 */
#include <cstring>
#include <string>

#include "core/QuestionSign.h"
#include "core/TalkSign.h"
#include "WindowFixture.h"

namespace {

class TalkSignTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    sign_.Init(100, 200, 0, "one", "", "", "");
    sign_.AddPage("two", "", "", "");
    sign_.AddPage("three", "", "", "");
    player_.x = 110;
    player_.y = 210;
  }
  TalkSign sign_;
};

TEST_F(TalkSignTest, EveryPageWaitsForAFreshDownPress) {
  // The cursor sound marks each page turn, so its count at a given pass shows how many pages have
  // been turned by then.
  int soundsAtPass3 = -1, soundsAtPass5 = -1;
  onPass_ = [&](int pass) {
    if (pass == 3) soundsAtPass3 = SoundCount(SND_CURSOR);
    if (pass == 5) soundsAtPass5 = SoundCount(SND_CURSOR);
  };
  // Each page needs Down after a pass with nothing pressed, so three pages take six passes.
  Script({0, DOWN, 0, DOWN, 0, DOWN});
  sign_.Action(player_);
  EXPECT_EQ(Passes(), 6);
  EXPECT_EQ(soundsAtPass3, 1);
  EXPECT_EQ(soundsAtPass5, 2);
  EXPECT_EQ(SoundCount(SND_CURSOR), 3);
  EXPECT_EQ(Flips(), 7);  // one per pass and the closing frame
}

TEST_F(TalkSignTest, HoldingDownTurnsOnePageOnly) {
  int soundsBeforeQuit = -1;
  onPass_ = [&](int pass) {
    if (pass == 60) soundsBeforeQuit = SoundCount(SND_CURSOR);
  };
  // Down held on every pass is a single press, so only the first page turns before the quit.
  Script(std::vector<int>(60, DOWN), 60);
  sign_.Action(player_);
  EXPECT_EQ(soundsBeforeQuit, 1);
  // The quit request ends the remaining pages at once, each with its sound.
  EXPECT_EQ(SoundCount(SND_CURSOR), 3);
  EXPECT_EQ(Passes(), 61);
}

TEST_F(TalkSignTest, ADownPressWaitingAtAPageSkipsIt) {
  TalkSign one;
  one.Init(0, 0, 0, "only", "", "", "");
  Script({});
  // Down held before the window opens turns the only page at once, with one flip and no passes
  // read.
  KitTestSetPad(DOWN);
  one.Action(player_);
  EXPECT_EQ(Passes(), 0);
  EXPECT_EQ(Flips(), 1);
  EXPECT_EQ(SoundCount(SND_CURSOR), 1);
}

TEST_F(TalkSignTest, AnEmptyPageStillWaits) {
  TalkSign empty;
  empty.Init(0, 0, 0, "", "", "", "");
  // A page with no text still waits, here until the Down on pass 4.
  Script({0, 0, 0, DOWN});
  empty.Action(player_);
  EXPECT_EQ(Passes(), 4);
  EXPECT_EQ(SoundCount(SND_CURSOR), 1);
}

TEST_F(TalkSignTest, WindowShowsTheFrozenRoomUnderABlueBox) {
  KitSetDrawTarget(KIT_TARGET_BACK);
  // The screen is filled with KitColor(200, 0, 0) and flipped, so the window's captured room reads
  // 0xC80000 wherever the box does not cover it.
  KitDrawRect(0, 0, 640, 480, KitColor(200, 0, 0), 1);
  KitFlip();
  std::uint32_t room = 0, box = 0;
  onPass_ = [&](int pass) {
    if (pass == 2) {
      room = FrontPixel(5, 400);
      box = FrontPixel(45, 190);
    }
  };
  Script({0, DOWN, 0, DOWN, 0, DOWN});
  sign_.Action(player_);
  EXPECT_EQ(room, 0xC80000u);
  EXPECT_NE(box, 0xC80000u);
  EXPECT_EQ(FrontPixel(45, 190), 0xC80000u);  // closed: the room again
}

TEST_F(TalkSignTest, OpensOnlyForAStandingPlayerPressingUpAtIt) {
  struct Case {
    bool standing, up, touching;
    int result;
  };
  const Case cases[] = {
      {true, true, true, OBJECT_WINDOW}, {false, true, true, OBJECT_NOTHING},
      {true, false, true, OBJECT_NOTHING}, {true, true, false, OBJECT_NOTHING},
  };
  for (const Case& c : cases) {
    player_.state = c.standing ? STATE_GROUND : STATE_GROUND + 1;
    // With the sign at x 100 and 50 wide, x 149 touches it and x 150 does not.
    player_.x = c.touching ? 149 : 150;  // the sign covers x 100..149
    PadInput = PadInputState();
    PadInput.pressed[PAD_UP] = c.up ? 1 : 0;
    Script({0, DOWN, 0, DOWN, 0, DOWN});
    EXPECT_EQ(sign_.Update(player_), c.result);
    EXPECT_EQ(Passes() > 0, c.result == OBJECT_WINDOW);
  }
}

TEST_F(TalkSignTest, PagesAndLinesAreBounded) {
  // Pages beyond TALK_PAGE_MAX are dropped, and the last kept page is one of the added ones.
  for (int i = 0; i < 20; ++i) sign_.AddPage("more", "", "", "");
  EXPECT_EQ(sign_.pageCount, TALK_PAGE_MAX);
  EXPECT_STREQ(sign_.pages[TALK_PAGE_MAX - 1][0], "more");

  // 59 bytes and a two-byte character: the character does not fit whole.
  const std::string line = std::string(59, 'x') + "\x82\xA0";
  TalkSign s;
  // The 100-byte line is cut to 60 bytes, the null third line becomes empty, and the 59 x's are
  // kept without the split character.
  s.Init(0, 0, 0, line.c_str(), std::string(100, 'y').c_str(), nullptr, "");
  EXPECT_EQ(std::string(s.pages[0][0]), std::string(59, 'x'));
  EXPECT_EQ(std::strlen(s.pages[0][1]), 60u);
  EXPECT_STREQ(s.pages[0][2], "");
}

TEST_F(TalkSignTest, KindsPickTheirPictures) {
  // Each bank slot holds 10000 plus its index, so the image value reveals which slot a kind
  // picked.
  for (int slot = 0; slot < 500; ++slot) ImageBank[slot] = 10000 + slot;
  // The pairs are a kind and the slot it should pick; kind 15 lies outside the table and leaves
  // the image at 0.
  const std::pair<int, int> kinds[] = {{0, 1}, {2, 5}, {8, 473}, {9, 13}, {14, 18}};
  for (auto [kind, slot] : kinds) {
    TalkSign s;
    s.Init(0, 0, kind, "", "", "", "");
    EXPECT_EQ(s.image, 10000 + slot) << kind;
    EXPECT_EQ(s.width, 50);
    EXPECT_EQ(s.active, 1);
  }
  TalkSign outside;
  outside.Init(0, 0, 15, "", "", "", "");
  EXPECT_EQ(outside.image, 0);
  QuestionSign q;
  q.Init(0, 0, 14, "", "", "", "", "", "", "", "", "", "", "", "");
  EXPECT_EQ(q.image, 0);  // question signs stop at kind 13
  q.kind = 13;
  q.SetImageByKind();
  EXPECT_EQ(q.image, 10017);
}

class QuestionSignTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    sign_.Init(100, 200, 0, "q?", "", "", "", "yes", "", "", "", "no", "", "", "");
    player_.x = 110;
    player_.y = 210;
  }
  QuestionSign sign_;
};

TEST_F(QuestionSignTest, CursorMovesSoundEvenInPlaceAndZIsSilent) {
  // Down, Down, Up, Up each sound even when the cursor cannot move, leaving it on yes; Z answers
  // silently and the last Down turns the yes page.
  Script({DOWN, 0, DOWN, 0, UP, 0, UP, 0, Z, 0, DOWN});
  EXPECT_EQ(sign_.Ask(player_), ANSWER_YES);
  // Four cursor moves, nothing for Z, one for the yes page.
  EXPECT_EQ(Sounds(), std::vector<int>(5, SND_CURSOR));
  EXPECT_EQ(Passes(), 11);
}

TEST_F(QuestionSignTest, YesShowsEveryYesPage) {
  std::strcpy(sign_.yesPages[1][0], "yes 2");
  std::strcpy(sign_.yesPages[2][0], "yes 3");
  sign_.yesPageCount = 3;
  PadInput.pressed[PAD_UP] = 1;
  // Z answers yes, and each of the three yes pages then takes its own Down.
  Script({Z, 0, DOWN, 0, DOWN, 0, DOWN});
  EXPECT_EQ(sign_.Update(player_), OBJECT_WINDOW);
  EXPECT_EQ(Passes(), 7);
  EXPECT_EQ(SoundCount(SND_CURSOR), 3);
}

TEST_F(QuestionSignTest, NoShowsTheNoPageOnly) {
  sign_.yesPageCount = 3;
  PadInput.pressed[PAD_UP] = 1;
  // After no, only the single no page is shown, even though three yes pages exist.
  Script({DOWN, 0, Z, 0, DOWN});
  EXPECT_EQ(sign_.Update(player_), OBJECT_ANSWER_NO);
  EXPECT_EQ(Passes(), 5);
  EXPECT_EQ(SoundCount(SND_CURSOR), 2);
}

TEST_F(QuestionSignTest, EscapeOrQuitIsNoYes) {
  Script({0, 0, 0}, 0, 3);
  EXPECT_EQ(sign_.Ask(player_), ANSWER_NO);
  EXPECT_EQ(SoundCount(SND_CURSOR), 0);  // no answer page either
  // Escape is released so that the second Ask ends through the quit request alone.
  KitTestSetKey(KIT_KEY_ESCAPE, false);

  Script({}, 1);
  EXPECT_EQ(sign_.Ask(player_), ANSWER_NO);
  EXPECT_EQ(Passes(), 1);
  EXPECT_EQ(SoundCount(SND_CURSOR), 0);
}

}  // namespace
