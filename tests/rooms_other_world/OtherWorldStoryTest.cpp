// The story through the other world: the Water Soul's kill (15 -> 16) and
// the door it opens, the legendary hero's meeting in the new town in both
// stories (16 -> 17, the companion flag only in the second), the town's
// doors on to the castle and the heaven cave, the wife's sign after the
// clear, the second story's skill stock and the chest of the third road.
#include <gtest/gtest.h>

#include <vector>

#include "core/Camera.h"
#include "core/ImageBank.h"
#include "core/SkillShop.h"
#include "rooms/middle/OtherWorld.h"
#include "tests/support/RoomRun.h"

namespace {

std::vector<int> Door(const RoomExit& e) {
  return {e.active, e.x, e.y, e.destX, e.destY, e.destRoom};
}

void ExpectStandable(RoomHarness& h, int x, int y) { EXPECT_TRUE(StandableAt(h, x, y)); }

class WaterSoulTest : public RoomRun {
 protected:
  void SetUp() override {
    RoomRun::SetUp();
    Toughen(player());
  }
  int& Step() { return Flag(Player::storyStep); }
};

TEST_F(WaterSoulTest, TheKillAtStepFifteenMovesTheStoryAndTheDoorFollows) {
  Step() = 15;
  Enter(107).Spawn();
  ASSERT_EQ(h.SpawnCount(), 1);
  const Enemy* boss = h.SlotEnemy(0);
  EXPECT_EQ(boss->x, 950);
  EXPECT_EQ(boss->y, 150);
  h.Step(1);
  ASSERT_GT(Strike(0), 0);
  EXPECT_EQ(h.KillCount(), 1);
  EXPECT_EQ(Step(), 15);
  h.Step(1);
  EXPECT_EQ(Step(), 16);
  EXPECT_EQ(h.Exit(1).active, 0);   // the door comes one frame later
  h.Step(1);
  EXPECT_EQ(h.room().exitCount, 2);
  EXPECT_EQ(Door(h.Exit(1)), (std::vector<int>{1, 1950, 400, 0, 750, 108}));
  h.Step(20);
  EXPECT_EQ(h.SpawnCount(), 1);   // one boss per visit

  // The door is reached on foot at the right end and leads to the new town.
  ExpectStandable(h, 1950, 400);
  EXPECT_EQ(TakeDoor(1950, 400), 108);
  EXPECT_EQ(player().x, 0);
  EXPECT_EQ(player().y, 750);
}

TEST_F(WaterSoulTest, LaterVisitsShowTheDoorAtOnceAndTheBossAgainForNothing) {
  Step() = 16;
  Enter(107);
  h.Step(1);
  EXPECT_EQ(Door(h.Exit(1)), (std::vector<int>{1, 1950, 400, 0, 750, 108}));
  ASSERT_EQ(h.SpawnCount(), 1);
  ASSERT_GT(Strike(0), 0);
  h.Step(3);
  EXPECT_EQ(Step(), 16);
  EXPECT_EQ(h.SpawnCount(), 1);
}

TEST_F(WaterSoulTest, BeforeStepFifteenTheKillChangesNothing) {
  Step() = 14;
  Enter(107);
  h.Step(1);
  ASSERT_GT(Strike(0), 0);
  h.Step(5);
  EXPECT_EQ(Step(), 14);
  EXPECT_EQ(h.room().exitCount, 2);
  EXPECT_EQ(h.Exit(1).active, 0);
  // The way back stays open.
  EXPECT_EQ(TakeDoor(0, 400), 106);
}

class NewTownTest : public RoomRun {
 protected:
  NewTownRoom& Town(int step, int cleared, int mode) {
    Flag(Player::storyStep) = step;
    Flag(Player::storyCleared) = cleared;
    Flag(Player::storyMode) = mode;
    auto& town = static_cast<NewTownRoom&>(Enter(108));
    h.Step(1);
    return town;
  }
  // Up at the hero's spot; the pages shown.
  int TalkToHero() {
    KitTestClearSoundLog();
    StandAt(900, 800);
    h.Step(1, KIT_PAD_UP);
    return PagesShown();
  }
};

TEST_F(NewTownTest, FirstStoryMeetingTheHeroStaysInTown) {
  NewTownRoom& town = Town(16, 0, 0);
  EXPECT_EQ(town.exitCount, 1);
  EXPECT_EQ(town.heroTalk.active, 1);
  EXPECT_EQ(town.heroLaterTalk.active, 0);
  EXPECT_EQ(town.heroTalk.x, 900);
  EXPECT_EQ(town.heroTalk.y, 800);
  ASSERT_EQ(town.heroTalk.pageCount, 6);
  EXPECT_STREQ(town.heroTalk.pages[0][0], "おお、君もRuvakか！");
  EXPECT_STREQ(town.heroTalk.pages[1][1], "Ruvakは今までの出来事を説明した");
  EXPECT_STREQ(town.heroTalk.pages[5][1], "一緒にはいけないよ！さようなら！");
  ExpectStandable(h, 900, 800);

  EXPECT_EQ(TalkToHero(), 6);
  EXPECT_EQ(town.busy, 1);
  EXPECT_EQ(Flag(Player::storyStep), 17);
  EXPECT_EQ(Flag(NewTownRoom::kErereJoinedFlag), 0);
  EXPECT_EQ(town.exitCount, 1);   // the castle door comes next frame

  h.Step(1);
  EXPECT_EQ(town.exitCount, 2);
  EXPECT_EQ(Door(h.Exit(1)), (std::vector<int>{1, 950, 400, 0, 350, 109}));
  EXPECT_EQ(town.heroTalk.active, 0);
  EXPECT_EQ(town.heroLaterTalk.active, 1);
  EXPECT_EQ(TalkToHero(), 1);   // now he tells of Mari
  EXPECT_EQ(town.busy, 1);
  EXPECT_EQ(Flag(Player::storyStep), 17);
}

TEST_F(NewTownTest, SecondStoryMeetingTheHeroJoins) {
  NewTownRoom& town = Town(16, 0, 1);
  ASSERT_EQ(town.heroTalk.pageCount, 8);
  EXPECT_STREQ(town.heroTalk.pages[0][0], "おお、君たちは誰だい？");
  EXPECT_STREQ(town.heroTalk.pages[1][1], "ノチは今までの出来事を説明した");
  EXPECT_STREQ(town.heroTalk.pages[2][1], "私の名はエレレレ。");
  EXPECT_STREQ(town.heroTalk.pages[6][0], "え？来いって？");
  EXPECT_STREQ(town.heroTalk.pages[7][0], "伝説の勇者　エレレレが仲間になった！！");
  h.Step(1);
  EXPECT_EQ(town.heroTalk.pageCount, 8);   // set again, not added to

  EXPECT_EQ(TalkToHero(), 8);
  EXPECT_EQ(Flag(NewTownRoom::kErereJoinedFlag), 1);
  EXPECT_EQ(Flag(Player::storyStep), 17);
  h.Step(1);
  EXPECT_EQ(town.heroTalk.active, 0);
  EXPECT_EQ(town.heroLaterTalk.active, 0);   // he travels along
  EXPECT_EQ(TalkToHero(), 0);
  EXPECT_EQ(Door(h.Exit(1)), (std::vector<int>{1, 950, 400, 0, 350, 109}));
}

// The town as the flags leave it on each visit.
TEST_F(NewTownTest, DoorsSignsAndHeroFollowTheFlags) {
  const struct {
    int step, cleared, mode;
    int exits;
    int heroLater;
    const char* wife;
  } cases[] = {
      {15, 0, 0, 1, 0, "エレレレの妻です。"},
      {17, 0, 0, 2, 1, "エレレレの妻です。"},
      {20, 0, 0, 2, 1, "エレレレの妻です。"},
      {20, 0, 1, 2, 0, "エレレレの妻です。"},
      {24, 0, 0, 2, 1, "エレレレの妻です。"},
      {20, 1, 0, 1, 0, "エレレレの妻です。"},   // cleared before step 24
      {23, 1, 1, 1, 0, "エレレレの妻です。"},
      {24, 1, 0, 3, 0, "夫からの伝言です"},
      {30, 1, 1, 3, 0, "シュビビビ！"},
      {24, 2, 0, 1, 0, "エレレレの妻です。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.step << " " << c.cleared << " " << c.mode);
    NewTownRoom& town = Town(c.step, c.cleared, c.mode);
    h.Step(1);
    EXPECT_EQ(town.exitCount, c.exits);
    EXPECT_EQ(town.heroTalk.active, 0);
    EXPECT_EQ(town.heroLaterTalk.active, c.heroLater);
    if (c.exits >= 2) {
      EXPECT_EQ(Door(h.Exit(1)), (std::vector<int>{1, 950, 400, 0, 350, 109}));
    }
    if (c.exits == 3) {
      EXPECT_EQ(Door(h.Exit(2)), (std::vector<int>{1, 900, 800, 50, 400, 137}));
    }
    auto* wife = dynamic_cast<TalkSign*>(h.Object(2));
    ASSERT_NE(wife, nullptr);
    EXPECT_EQ(wife->x, 800);
    EXPECT_EQ(wife->y, 800);
    EXPECT_EQ(wife->pageCount, 1);
    EXPECT_STREQ(wife->pages[0][0], c.wife);
    EXPECT_EQ(Flag(Player::storyStep), c.step);
  }
}

TEST_F(NewTownTest, WalkingToTheDoorsOfTheCastleAndTheHeavenCave) {
  Town(24, 1, 0);
  // From the door of arrival, walking right ends at the heaven cave's door.
  StandAt(0, 750);
  h.Step(400, KIT_PAD_RIGHT);
  EXPECT_EQ(h.stop(), RoomHarness::kRan);
  EXPECT_NEAR(player().x, 900, 19);
  EXPECT_EQ(player().y, 800);
  h.Step(1);
  h.Step(1, KIT_PAD_UP);
  EXPECT_EQ(Through(), 137);
  EXPECT_EQ(player().x, 50);
  EXPECT_EQ(player().y, 400);

  Town(24, 1, 0);
  ExpectStandable(h, 950, 400);
  EXPECT_EQ(TakeDoor(950, 400), 109);
  EXPECT_EQ(player().x, 0);
  EXPECT_EQ(player().y, 350);

  // Before the clear the hero's spot is no door.
  Town(23, 0, 0);
  StandAt(900, 800);
  PressUp();
  EXPECT_EQ(h.stop(), RoomHarness::kRan);
  EXPECT_EQ(TakeDoor(0, 750), 107);
}

// The hero's signs are in no object slot: only the overlay shows them.
TEST_F(NewTownTest, TheOverlayShowsTheHeroOnlyWhileHisSignIsUp) {
  const int heroSlot = SignKindImageSlots[11];
  const int saved = ImageBank[heroSlot];
  const int picture = KitCreateImage(50, 50);
  KitSetDrawTarget(picture);
  KitDrawRect(0, 0, 50, 50, 0xFF0000, 1);
  KitSetDrawTarget(KIT_TARGET_BACK);
  ImageBank[heroSlot] = picture;
  const int savedX = CameraX;
  const int savedY = CameraY;

  const struct {
    int step, mode;
    bool shown;
  } cases[] = {{15, 0, false}, {16, 0, true}, {16, 1, true}, {20, 0, true}, {20, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.step << " " << c.mode);
    NewTownRoom& town = Town(c.step, 0, c.mode);
    CameraX = 800;
    CameraY = 700;
    KitClearScreen();
    town.DrawOverlay();
    EXPECT_EQ(KitTestPixel(125, 125) != KitTestPixel(5, 5), c.shown);
  }
  CameraX = savedX;
  CameraY = savedY;
  ImageBank[heroSlot] = saved;
  KitDeleteImage(picture);
}

std::vector<int> SkillRows(const SkillShop& shop) {
  std::vector<int> rows;
  for (int k = 0; k < 4; ++k) {
    rows.push_back(shop.skills[k]);
    rows.push_back(shop.costs[k]);
  }
  return rows;
}

TEST_F(NewTownTest, TheSkillShopsSellTheSecondStoryStockFromTheFirstFrame) {
  const struct {
    int id;
    std::vector<int> first, second;
  } cases[] = {
      {103, {83, 4, 87, 4, 95, 4, 84, 9}, {137, 7, 137, 7, 129, 3, 133, 6}},
      {108, {83, 4, 87, 4, 91, 7, 84, 9}, {126, 8, 134, 8, 130, 8, 138, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    for (int mode : {0, 1}) {
      Flag(Player::storyMode) = mode;
      Enter(c.id);
      auto* shop = dynamic_cast<SkillShop*>(h.Object(6));
      ASSERT_NE(shop, nullptr);
      EXPECT_EQ(SkillRows(*shop), c.first);
      h.Step(1);
      EXPECT_EQ(SkillRows(*shop), mode == 1 ? c.second : c.first);
      shop->skills[0] = 80;
      h.Step(1);
      EXPECT_EQ(shop->skills[0], mode == 1 ? c.second[0] : 80);
    }
  }

  // Either of the cliff town's two rows of skill 137 teaches it.
  Flag(Player::storyMode) = 1;
  player().stars = 7;
  auto& cliff = static_cast<CliffTownRoom&>(Enter(103));
  h.Step(60);
  h.SetWindowScript({Z, 0, DOWN, 0, Z, 0, A});
  PressUpAt(h, cliff.skillShop);
  EXPECT_EQ(Flag(137), 1);
  EXPECT_EQ(player().stars, 0);
}

TEST_F(NewTownTest, TheThirdRoadsChestGivesItsItemOnce) {
  Toughen(player());
  auto& road = static_cast<LineRoad3Room&>(Enter(102));
  h.Step(30);
  ExpectStandable(h, road.treasureChest.x, road.treasureChest.y);
  PressUpAt(h, road.treasureChest);
  EXPECT_EQ(player().items[LineRoad3Room::kChestItem], 1);
  EXPECT_EQ(Flag(LineRoad3Room::kChestFlag), 1);
  EXPECT_EQ(road.treasureChest.active, 0);

  auto& again = static_cast<LineRoad3Room&>(Enter(102));
  h.Step(1);
  EXPECT_EQ(again.treasureChest.active, 0);
  h.Step(30);
  PressUpAt(h, again.treasureChest);
  EXPECT_EQ(player().items[LineRoad3Room::kChestItem], 1);
}

}  // namespace
