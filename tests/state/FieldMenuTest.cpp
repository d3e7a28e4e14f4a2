#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/FieldMenu.h"
#include "core/Player.h"
#include "core/Room.h"
#include "StateFixture.h"

namespace {

constexpr int A = KIT_PAD_4;
constexpr int Z = KIT_PAD_1;
constexpr int UP = KIT_PAD_UP;
constexpr int DOWN = KIT_PAD_DOWN;
constexpr int RIGHT = KIT_PAD_RIGHT;

class FieldMenuTest : public StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    FieldMenu.wasOpen = 0;
    FieldMenu.blink = 0;
    room_.name = "test";
  }

  // Opens the menu as the main loop would after an update that saw A, and
  // plays `script[k]` as the pad state of the k-th pass of any menu loop.
  int Open(std::vector<int> script, int quitAtPass = 0) {
    script_ = std::move(script);
    KitTestSetPad(0);
    passes_ = 0;
    KitTestOnProcessMessages([this, quitAtPass](int) {
      const int pass = ++passes_;
      if (quitAtPass != 0 && pass == quitAtPass) KitTestRequestQuit();
      KitTestSetPad(pass - 1 < static_cast<int>(script_.size()) ? script_[pass - 1] : 0);
      if (pass == 200) {
        ADD_FAILURE() << "menu did not close";
        KitTestRequestQuit();
      }
    });
    PadInput.pressed[PAD_A] = 1;
    PadInput.held[PAD_A] = 1;
    startUs_ = KitMicroseconds(0);
    startFlips_ = KitTestFlipCount();
    return FieldMenu.Update(player_, room_);
  }
  int Flips() const { return KitTestFlipCount() - startFlips_; }
  std::int64_t ElapsedUs() const { return KitMicroseconds(0) - startUs_; }

  Player player_;
  Room room_;
  std::vector<int> script_;
  int passes_ = 0;
  std::int64_t startUs_ = 0;
  int startFlips_ = 0;
};

TEST_F(FieldMenuTest, StaysClosedWithoutA) {
  FieldMenu.wasOpen = 1;
  EXPECT_EQ(FieldMenu.Update(player_, room_), 0);
  EXPECT_EQ(FieldMenu.WasOpen(), 0);
  EXPECT_EQ(KitTestFlipCount(), 0);
}

TEST_F(FieldMenuTest, RefusedInSomeRooms) {
  for (int id : {187, 188, 209, 210}) {
    player_.roomId = id;
    EXPECT_EQ(Open({}), 0) << id;
    EXPECT_EQ(Flips(), 0) << id;
    EXPECT_EQ(FieldMenu.WasOpen(), 0);
  }
  EXPECT_EQ(SoundCount(SND_ERROR), 4);
}

TEST_F(FieldMenuTest, AOpensAndAClosesWithAPause) {
  player_.roomId = 186;
  EXPECT_EQ(Open({0, A}), 0);
  EXPECT_EQ(FieldMenu.WasOpen(), 1);
  EXPECT_EQ(Flips(), 30 + 2);  // darkening, then two menu frames
  EXPECT_EQ(passes_, 2);
  EXPECT_GE(ElapsedUs(), 500000);
  EXPECT_EQ(SoundCount(SND_CANCEL), 1);
  // The next step clears the mark.
  PadInput.pressed[PAD_A] = 0;
  FieldMenu.Update(player_, room_);
  EXPECT_EQ(FieldMenu.WasOpen(), 0);
}

TEST_F(FieldMenuTest, CloseRowClosesToo) {
  EXPECT_EQ(Open({DOWN, 0, DOWN, 0, Z}), 0);
  EXPECT_EQ(FieldMenu.WasOpen(), 1);
  EXPECT_EQ(SoundCount(SND_CURSOR), 2);
  EXPECT_EQ(SoundCount(SND_CANCEL), 1);
}

TEST_F(FieldMenuTest, EndGameRowReturnsAtOnce) {
  EXPECT_EQ(Open({DOWN, 0, DOWN, 0, DOWN, 0, DOWN, 0, UP | DOWN, 0, DOWN, 0, Z}), 1);
  EXPECT_EQ(FieldMenu.WasOpen(), 0);
  EXPECT_LT(ElapsedUs(), 500000);        // no pause
  EXPECT_EQ(SoundCount(SND_CURSOR), 5);  // the fourth Down hit the last row; Up beat Down
  EXPECT_EQ(SoundCount(SND_CANCEL), 0);
}

TEST_F(FieldMenuTest, QuitOrEscapeLeavesEarly) {
  EXPECT_EQ(Open({0, 0, 0, 0}, 3), 0);
  EXPECT_EQ(passes_, 3);
  EXPECT_EQ(FieldMenu.WasOpen(), 1);
  EXPECT_EQ(Flips(), 30 + 2);
}

TEST_F(FieldMenuTest, EscapeInsideTheItemWindowClosesEverything) {
  player_.items[0] = 1;
  KitTestOnFlip([](int flip) {
    if (flip == 35) KitTestSetKey(KIT_KEY_ESCAPE, true);
  });
  EXPECT_EQ(Open({Z}), 0);
  EXPECT_EQ(FieldMenu.WasOpen(), 1);
  EXPECT_EQ(player_.items[0], 1);
  EXPECT_LT(passes_, 10);
}

TEST_F(FieldMenuTest, ItemWindowUsesItemsAndKeepsTheCursorOnTheList) {
  player_.maxHp = 1000;
  player_.hp = 10;
  player_.items[1] = 1;  // herb: +50
  player_.items[9] = 1;  // salve: +100
  // Z opens the window; Right to the salve; Z uses it (the cursor falls back
  // onto the herb); Z uses the herb; Z on the empty list uses nothing; A
  // leaves the window, A closes the menu.
  EXPECT_EQ(Open({Z, 0, RIGHT, 0, Z, 0, Z, 0, Z, 0, A, 0, A}), 0);
  EXPECT_EQ(passes_, 13);
  EXPECT_EQ(player_.items[1], 0);
  EXPECT_EQ(player_.items[9], 0);
  EXPECT_EQ(player_.hp, 160);
  EXPECT_EQ(SoundCount(SND_USE_ITEM), 2);
  EXPECT_EQ(SoundCount(SND_ERROR), 0);
  EXPECT_EQ(SoundCount(SND_ENTER), 1);
  EXPECT_EQ(FieldMenu.WasOpen(), 1);
}

TEST_F(FieldMenuTest, EmptyListsDoNotOpenAndAWithZSkipsTheWindow) {
  // No items and no skills: each window returns at once after its sound.
  EXPECT_EQ(Open({Z, 0, DOWN, 0, Z, 0, A}), 0);
  EXPECT_EQ(passes_, 7);
  EXPECT_EQ(Flips(), 30 + 7);
  EXPECT_EQ(SoundCount(SND_ENTER), 2);

  // Z and A in one pass: Z opens the item window, which A leaves before
  // its first frame; the menu stays open.
  player_.items[2] = 3;
  EXPECT_EQ(Open({Z | A, 0, A}), 0);
  EXPECT_EQ(Flips(), 30 + 3);
  EXPECT_EQ(player_.items[2], 3);
}

TEST_F(FieldMenuTest, SkillWindowBrowses) {
  player_.flags[80] = player_.flags[81] = player_.flags[93] = 1;
  EXPECT_EQ(Open({DOWN, 0, Z, 0, RIGHT, 0, DOWN, 0, RIGHT, 0, A, 0, A}), 0);
  EXPECT_EQ(passes_, 13);
  EXPECT_EQ(SoundCount(SND_CURSOR), 3);  // Down to row 1, Right to 1, Right to 2; Down from 1 cannot move
  EXPECT_EQ(FieldMenu.WasOpen(), 1);
}

TEST_F(FieldMenuTest, UseItemEffects) {
  struct Case {
    int id;
    int hp, mp, attack, stars, maxHp, maxMp, gauge;  // after use, from the base below
    bool used;
  };
  // Base: hp 100 of 1000, mp 10 of 200, attack 10, stars 98, gauge 190.
  const Case cases[] = {
      {0, 110, 10, 10, 98, 1000, 200, 190, true},
      {1, 150, 10, 10, 98, 1000, 200, 190, true},
      {2, 100, 40, 10, 98, 1000, 200, 190, true},
      {3, 150, 20, 10, 98, 1000, 200, 190, true},
      {4, 100, 60, 10, 98, 1000, 200, 190, true},
      {5, 400, 10, 10, 98, 1000, 200, 190, true},
      {6, 130, 10, 10, 98, 1000, 200, 190, true},
      {7, 100, 10, 12, 98, 1000, 200, 190, true},
      {8, 100, 10, 10, 99, 1000, 200, 190, true},
      {9, 200, 10, 10, 98, 1000, 200, 190, true},
      {10, 1000, 200, 10, 98, 1000, 200, 190, true},
      {11, 250, 10, 10, 98, 1000, 200, 190, true},
      {12, 100, 40, 10, 98, 1000, 200, 190, true},
      {13, 100, 10, 10, 98, 1050, 200, 190, true},
      {14, 100, 10, 10, 98, 1000, 220, 190, true},
      {28, 200, 30, 10, 98, 1000, 200, 190, true},
      {31, 100, 10, 10, 98, 1000, 200, 200, true},
      {15, 100, 10, 10, 98, 1000, 200, 190, false},
      {39, 100, 10, 10, 98, 1000, 200, 190, false},
  };
  for (const Case& c : cases) {
    Player p;
    p.maxHp = 1000; p.hp = 100; p.maxMp = 200; p.mp = 10; p.attack = 10; p.stars = 98;
    p.gauge = 190;
    p.items[c.id] = 2;
    KitTestClearSoundLog();
    FieldMenu.UseItem(c.id, p);
    EXPECT_EQ(p.hp, c.hp) << c.id;
    EXPECT_EQ(p.mp, c.mp) << c.id;
    EXPECT_EQ(p.attack, c.attack) << c.id;
    EXPECT_EQ(p.stars, c.stars) << c.id;
    EXPECT_EQ(p.maxHp, c.maxHp) << c.id;
    EXPECT_EQ(p.maxMp, c.maxMp) << c.id;
    EXPECT_EQ(p.gauge, c.gauge) << c.id;
    EXPECT_EQ(p.items[c.id], c.used ? 1 : 2) << c.id;
    EXPECT_EQ(SoundCount(SND_USE_ITEM), c.used ? 1 : 0) << c.id;
    EXPECT_EQ(SoundCount(SND_ERROR), c.used ? 0 : 1) << c.id;
  }
  // A star at 99 is still used up.
  Player p;
  p.stars = 99;
  p.items[8] = 1;
  FieldMenu.UseItem(8, p);
  EXPECT_EQ(p.stars, 99);
  EXPECT_EQ(p.items[8], 0);
}

TEST_F(FieldMenuTest, SkillListOrder) {
  auto list = [](std::vector<int> learned, int story) {
    Player p;
    p.flags[Player::storyMode] = story;
    for (int id : learned) p.flags[id] = 1;
    int ids[FIELD_MENU_LIST_MAX];
    int n = FieldMenuState::BuildSkillList(p, ids);
    return std::vector<int>(ids, ids + n);
  };
  EXPECT_EQ(list({113, 80, 97, 120, 190}, 0), (std::vector<int>{80, 97, 113}));
  EXPECT_EQ(list({120, 121, 123, 142, 152}, 1), (std::vector<int>{120, 121, 123, 152, 142}));
  EXPECT_EQ(list({120, 121, 123, 142, 152, 153}, 1),
            (std::vector<int>{120, 121, 153, 123, 152, 142}));
  EXPECT_EQ(list({153, 123, 160, 190, 199, 80}, 1), (std::vector<int>{123, 153, 190, 199}));
  EXPECT_EQ(list({}, 1), (std::vector<int>{}));
}

class StatusBarTest : public FieldMenuTest {
 protected:
  std::uint32_t GaugePixelAfterDraw(int blinkBefore, int x = 330) {
    FieldMenu.blink = blinkBefore;
    KitClearScreen();
    FieldMenu.DrawStatusBar(player_, room_);
    return KitTestPixel(x, 420);
  }
};

TEST_F(StatusBarTest, BlinkCountsToSixtyAndWraps) {
  for (int i = 1; i <= 60; ++i) {
    FieldMenu.DrawStatusBar(player_, room_);
    EXPECT_EQ(FieldMenu.blink, i);
  }
  FieldMenu.DrawStatusBar(player_, room_);
  EXPECT_EQ(FieldMenu.blink, 0);
  FieldMenu.blink = 500;
  FieldMenu.DrawStatusBar(player_, room_);
  EXPECT_EQ(FieldMenu.blink, 0);
}

TEST_F(StatusBarTest, GaugeBoxOnlyWithAFinishingSkill) {
  player_.gauge = 0;
  EXPECT_NE(GaugePixelAfterDraw(0), 0u);  // the bar's blue, no box
  for (int flag : {85, 89, 93, 97}) {
    player_.flags[85] = player_.flags[89] = player_.flags[93] = player_.flags[97] = 0;
    player_.flags[flag] = 1;
    EXPECT_EQ(GaugePixelAfterDraw(0), 0u) << flag;  // the empty black box
  }
  // A full gauge: yellow, and white while (blink / 3) is odd.
  player_.gauge = 200;
  EXPECT_EQ(GaugePixelAfterDraw(0), 0xFFFF64u);   // blink 1
  EXPECT_EQ(GaugePixelAfterDraw(2), 0xFFFFFFu);   // blink 3
  EXPECT_EQ(GaugePixelAfterDraw(5), 0xFFFF64u);   // blink 6
  player_.gauge = 199;
  EXPECT_EQ(GaugePixelAfterDraw(2), 0xFFFF64u);   // not full: never white

  // The awakened water mode shows its timer instead, dark blue and white
  // every two frames.
  player_.style = STYLE_WATER;
  player_.superTimer = 600;  // half of 1200: the bar ends near x 330
  EXPECT_EQ(GaugePixelAfterDraw(0, 305), 0x000096u);  // blink 1
  EXPECT_EQ(GaugePixelAfterDraw(1, 305), 0xFFFFFFu);  // blink 2
  EXPECT_EQ(GaugePixelAfterDraw(1, 350), 0u);          // beyond the half
}

TEST_F(StatusBarTest, ExtremeValuesDrawWithoutCrashing) {
  const int values[] = {INT_MIN, -1, 0, 1, 9999, INT_MAX};
  room_.name = nullptr;
  player_.flags[85] = 1;
  for (int v : values) {
    player_.hp = v; player_.maxHp = v; player_.mp = v; player_.maxMp = v == INT_MIN ? INT_MAX : -v;
    player_.money = v; player_.stars = v; player_.level = v; player_.exp = v;
    player_.nextLevelExp = v; player_.attack = v; player_.gauge = v; player_.superTimer = v;
    player_.style = STYLE_WATER;
    FieldMenu.DrawStatusBar(player_, room_);
    player_.style = 0;
    FieldMenu.DrawStatusBar(player_, room_);
  }
  // And with the kit not running.
  KitEnd();
  FieldMenu.DrawStatusBar(player_, room_);
  SUCCEED();
}

}  // namespace
