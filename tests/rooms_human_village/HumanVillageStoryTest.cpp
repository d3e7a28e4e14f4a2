// The story from step 10 to 15 played headless: the Flame Soul opens the
// village, the king's talk, Gorozo's first form with the fanfare and his
// last words warping into the other world; the ruined village and the rift
// behind it; the skill stocks of both stories.
#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "rooms/middle/HumanVillage.h"
#include "tests/support/RoomRun.h"

namespace {

class HumanVillageStory : public RoomRun {
 protected:
  void SetUp() override {
    RoomRun::SetUp();
    Toughen(player());
  }
  int& Step() { return Flag(Player::storyStep); }
  HumanVillageRoom& Village() { return static_cast<HumanVillageRoom&>(h.room()); }
  GorozoWorld1Room& Gorozo() { return static_cast<GorozoWorld1Room&>(h.room()); }
  void ExpectDoor(int k, int x, int y, int destX, int destY, int destRoom) {
    const RoomExit& e = h.Exit(k);
    EXPECT_EQ(e.active, 1);
    EXPECT_EQ(e.kind, EXIT_DOOR);
    EXPECT_EQ((std::array<int, 5>{e.x, e.y, e.destX, e.destY, e.destRoom}),
              (std::array<int, 5>{x, y, destX, destY, destRoom}));
  }
  // The four skills and their costs of a shop, in order.
  static std::array<int, 8> Skills(const SkillShop& shop) {
    return {shop.skills[0], shop.skills[1], shop.skills[2], shop.skills[3],
            shop.costs[0],  shop.costs[1],  shop.costs[2],  shop.costs[3]};
  }
};

// ---- Room 96.

TEST_F(HumanVillageStory, TheFlameSoulAtStepTenOpensTheDoorToTheVillageTheFrameAfter) {
  Step() = 10;
  Enter(96);
  h.Step(1);
  ASSERT_EQ(h.SpawnCount(), 1);
  ASSERT_EQ(h.SlotAlive(0), 1);
  EXPECT_EQ(h.SlotEntry(0), 0);
  EXPECT_NEAR(h.SlotEnemy(0)->x, 950, 20);
  EXPECT_EQ(h.room().exitCount, 1);

  ASSERT_GT(Strike(0), 0);
  EXPECT_EQ(Step(), 10);   // the kill is seen by the next frame's event
  h.Step(1);
  EXPECT_EQ(Step(), 11);
  EXPECT_EQ(h.room().exitCount, 1);   // the door comes one frame later
  h.Step(1);
  ASSERT_EQ(h.room().exitCount, 2);
  ExpectDoor(1, 1950, 400, 0, 350, 97);
  EXPECT_EQ(Sounds(SND_FANFARE), 0);   // no fanfare, no talk
  EXPECT_EQ(h.windowsOpened(), 0);
  EXPECT_EQ(h.SpawnCount(), 1);

  ASSERT_EQ(TakeDoor(1950, 400), 97);
  EXPECT_EQ(player().x, 0);
  EXPECT_EQ(player().y, 350);
}

TEST_F(HumanVillageStory, TheFlameSoulComesEveryVisitButOnlyStepTenMovesOn) {
  struct Case {
    int step;
    int doors;
  };
  for (const Case c : {Case{9, 1}, Case{11, 2}, Case{15, 2}, Case{24, 2}}) {
    SCOPED_TRACE(::testing::Message() << "step " << c.step);
    Step() = c.step;
    Enter(96);
    h.Step(1);
    EXPECT_EQ(h.SpawnCount(), 1);
    EXPECT_EQ(h.room().exitCount, c.doors);   // from the first frame
    ASSERT_GT(Strike(0), 0);
    h.Step(5);
    EXPECT_EQ(Step(), c.step);
    EXPECT_EQ(h.room().exitCount, c.doors);
    EXPECT_EQ(h.SpawnCount(), 1);
  }
}

// ---- Room 97.

TEST_F(HumanVillageStory, TheKingTellsWhoDeceivedThePlayerAndTheFrightenedVillagerTakesHisPlace) {
  Step() = 11;
  Enter(97);
  h.Step(1);
  HumanVillageRoom& village = Village();
  EXPECT_EQ(village.kingTalk.active, 1);
  EXPECT_EQ(village.frightenedTalk.active, 0);
  EXPECT_EQ(village.survivorTalk.active, 0);
  EXPECT_EQ(h.room().exitCount, 1);

  h.Step(20);   // standing about opens nothing
  EXPECT_EQ(h.windowsOpened(), 0);
  StandAt(200, 100);
  PressUp();
  EXPECT_EQ(h.windowsOpened(), 1);
  EXPECT_EQ(PagesShown(), 8);
  EXPECT_EQ(Step(), 12);
  EXPECT_EQ(h.room().busy, 1);

  h.Step(1);
  EXPECT_EQ(village.kingTalk.active, 0);
  EXPECT_EQ(village.frightenedTalk.active, 1);
  PressUp();
  EXPECT_EQ(h.windowsOpened(), 2);
  EXPECT_EQ(PagesShown(), 9);
  EXPECT_EQ(h.room().busy, 1);
  EXPECT_EQ(Step(), 12);
  EXPECT_STREQ(village.frightenedTalk.pages[0][0], "ゴロゾこわぁぃ");
}

TEST_F(HumanVillageStory, BeforeStepElevenNoStorySignSpeaks) {
  Step() = 10;
  Enter(97);
  h.Step(1);
  StandAt(200, 100);
  PressUp();
  EXPECT_EQ(h.windowsOpened(), 0);
  EXPECT_EQ(Village().kingTalk.active, 0);
  EXPECT_EQ(Step(), 10);
}

TEST_F(HumanVillageStory, FromStepTwentyFourTheVillageLiesInRuinsWithADoorToTheRift) {
  // Step 23: the living village, no door to the rift.
  Step() = 23;
  Enter(97);
  h.Step(3);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(h.Object(i), &Village().villagers[i]) << i;
  EXPECT_EQ(h.room().exitCount, 1);
  EXPECT_EQ(Village().frightenedTalk.active, 1);

  Step() = 24;
  Enter(97);
  h.Step(1);
  HumanVillageRoom& village = Village();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(h.Object(i), &village.villagers[4 + i]) << i;
  for (int i = 4; i < 8; ++i) EXPECT_EQ(h.ObjectSlotIsMember(i), 1) << i;
  EXPECT_EQ(village.kingTalk.active, 0);
  EXPECT_EQ(village.frightenedTalk.active, 0);
  EXPECT_EQ(village.survivorTalk.active, 1);
  ASSERT_EQ(h.room().exitCount, 2);
  ExpectDoor(1, 950, 350, 0, 800, 124);

  // The survivor at the king's spot, then a ruined villager.
  StandAt(200, 100);
  PressUp();
  EXPECT_EQ(PagesShown(), 2);
  EXPECT_EQ(h.room().busy, 1);
  StandAt(100, 450);
  PressUp();
  EXPECT_EQ(PagesShown(), 3);
  EXPECT_EQ(Step(), 24);

  ASSERT_EQ(TakeDoor(950, 350), 124);
  EXPECT_EQ(player().x, 0);
  EXPECT_EQ(player().y, 800);
  // And back by the rift's first door.
  ASSERT_EQ(TakeDoor(0, 800), 97);
  EXPECT_EQ(player().x, 950);
  EXPECT_EQ(player().y, 350);
}

TEST_F(HumanVillageStory, TheVillageShopsKeepTheirStock) {
  Enter(97);
  const HumanVillageRoom& village = Village();
  // The first ware is listed twice.
  EXPECT_EQ((std::array<int, 8>{village.itemShop.wares[0], village.itemShop.wares[1],
                                village.itemShop.wares[2], village.itemShop.wares[3],
                                village.itemShop.prices[0], village.itemShop.prices[1],
                                village.itemShop.prices[2], village.itemShop.prices[3]}),
            (std::array<int, 8>{1, 1, 9, 2, 80, 80, 250, 200}));
  EXPECT_STREQ(village.itemShop.name, "コンビニ");
  EXPECT_STREQ(village.inn.name, "ロイヤル亭");
  EXPECT_EQ(village.inn.price, 100);
  EXPECT_EQ(village.savePoint.x, 600);
  EXPECT_EQ(village.savePoint.y, 550);
}

// Rooms 97 and 136: the second story's skills, set again every frame; the
// first story keeps the set of Setup.
TEST_F(HumanVillageStory, EachStorySellsItsOwnSkills) {
  struct Case {
    int room;
    int mode;
    std::array<int, 8> skills;
    const char* name;
  };
  const Case cases[] = {
      {97, 0, {83, 87, 95, 88, 4, 4, 4, 6}, "技SHOP：ヴィクトリー"},
      {97, 1, {140, 141, 136, 136, 5, 5, 5, 5}, "技SHOP：ヴィクトリー"},
      {136, 0, {104, 96, 92, 88, 1, 7, 9, 6}, "技SHOP：一匹狼"},
      {136, 1, {143, 144, 147, 148, 10, 10, 10, 10}, "技SHOP：一匹狼"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "room " << c.room << " story " << c.mode);
    Flag(Player::storyMode) = c.mode;
    Step() = c.room == 97 ? 24 : 0;
    Enter(c.room);
    SkillShop* shop = c.room == 97 ? &Village().skillShop
                                   : &static_cast<DeadEndRoom&>(h.room()).skillShop;
    EXPECT_EQ(h.Object(c.room == 97 ? 7 : 0), shop);
    h.Step(1);
    EXPECT_EQ(Skills(*shop), c.skills);
    EXPECT_STREQ(shop->name, c.name);
    EXPECT_EQ(shop->x, c.room == 97 ? 500 : 600);
    EXPECT_EQ(shop->y, c.room == 97 ? 600 : 450);
    shop->skills[0] = 1;
    h.Step(1);
    EXPECT_EQ(shop->skills[0], c.mode == 1 ? c.skills[0] : 1);
  }
  Flag(Player::storyMode) = 0;
}

// ---- Room 98.

TEST_F(HumanVillageStory, GorozoFallsTheFanfarePlaysAndHisLastWordsThrowThePlayerIntoTheOtherWorld) {
  Step() = 12;
  Enter(98);
  GorozoWorld1Room& room = Gorozo();
  h.Step(1);
  ASSERT_EQ(h.SpawnCount(), 1);
  ASSERT_EQ(h.SlotAlive(0), 1);
  EXPECT_EQ(h.SlotEnemy(0)->facing, 1);
  EXPECT_NEAR(h.SlotEnemy(0)->x, 100, 20);
  h.Step(10);
  EXPECT_EQ(h.SpawnCount(), 1);   // once per visit

  ASSERT_GT(Strike(0), 0);
  EXPECT_EQ(Step(), 12);
  h.Step(1);
  EXPECT_EQ(Step(), 13);
  EXPECT_EQ(Sounds(SND_FANFARE), 0);
  h.Step(1);
  EXPECT_EQ(Step(), 14);
  EXPECT_EQ(h.room().busy, 1);
  EXPECT_EQ(room.lastWordsTalk.active, 1);
  ASSERT_GE(KitTestSoundLog().size(), 2u);
  EXPECT_EQ(LogCount("stopmusic"), 1);
  EXPECT_EQ(Sounds(SND_FANFARE), 1);
  // The music stops before the fanfare, which plays to its end.
  const auto& log = KitTestSoundLog();
  const auto stop = std::find(log.begin(), log.end(), "stopmusic");
  ASSERT_NE(stop, log.end());
  ASSERT_NE(stop + 1, log.end());
  EXPECT_EQ(*(stop + 1), "sound " + std::to_string(kSoundBase + SND_FANFARE) + " 0");

  // Nothing happens until the player talks to the sign.
  h.Step(60);
  EXPECT_EQ(Step(), 14);
  EXPECT_EQ(h.Exit(0).kind, EXIT_DOOR);
  EXPECT_EQ(h.windowsOpened(), 0);
  EXPECT_EQ(LogCount("stopmusic"), 1);

  StandAt(400, 850);
  PressUp();
  EXPECT_EQ(h.windowsOpened(), 1);
  EXPECT_EQ(PagesShown(), 1);
  EXPECT_EQ(Step(), 15);
  EXPECT_EQ(h.Exit(0).kind, EXIT_WARP);
  EXPECT_EQ(h.room().busy, 0);   // this window leaves the frame unmarked
  h.Step(1);
  ASSERT_EQ(h.exitTaken(), 0);
  ASSERT_EQ(Through(), 99);
  EXPECT_EQ(player().x, 950);
  EXPECT_EQ(player().y, 350);
  EXPECT_EQ(Step(), 15);
}

TEST_F(HumanVillageStory, GorozosWorldAtStepFifteenWarpsAtOnceAndElseWaits) {
  Step() = 15;
  Enter(98);
  h.Step(1);
  EXPECT_EQ(h.Exit(0).kind, EXIT_WARP);
  EXPECT_EQ(h.SpawnCount(), 0);
  h.Step(1);
  EXPECT_EQ(h.exitTaken(), 0);

  for (int step : {11, 16, 24}) {
    SCOPED_TRACE(::testing::Message() << "step " << step);
    Step() = step;
    Enter(98);
    h.Step(30);
    EXPECT_EQ(h.SpawnCount(), 0);
    EXPECT_EQ(h.Exit(0).kind, EXIT_DOOR);
    EXPECT_EQ(Gorozo().lastWordsTalk.active, 0);
    EXPECT_EQ(Step(), step);
  }
}

// ---- Rooms 124, 135 and 136.

TEST_F(HumanVillageStory, TheRiftLeadsPastTheWindSoulToTheDeadEndAndBack) {
  Step() = 24;
  Enter(124);
  h.Step(10);
  EXPECT_EQ(h.SpawnCount(), 0);
  for (int i = 0; i < ROOM_OBJECT_COUNT; ++i) EXPECT_EQ(h.ObjectSlotIsMember(i), 0) << i;
  ASSERT_EQ(TakeDoor(950, 800), 135);
  EXPECT_EQ(player().x, 0);
  EXPECT_EQ(player().y, 400);

  // The Wind Soul comes, but the far door is open before it is beaten.
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 1);
  ASSERT_EQ(TakeDoor(1950, 400), 136);
  EXPECT_EQ(player().x, 0);
  EXPECT_EQ(player().y, 450);
  ASSERT_EQ(TakeDoor(0, 450), 135);
  EXPECT_EQ(player().x, 1950);
  EXPECT_EQ(player().y, 400);

  // Back again, the soul comes afresh; beating it changes no flag.
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 1);
  const std::vector<int> flags(std::begin(player().flags), std::end(player().flags));
  ASSERT_GT(Strike(0), 0);
  h.Step(30);
  EXPECT_EQ(flags, std::vector<int>(std::begin(player().flags), std::end(player().flags)));
  EXPECT_EQ(h.room().exitCount, 2);
  EXPECT_EQ(h.SpawnCount(), 1);
  ASSERT_EQ(TakeDoor(0, 400), 124);
  EXPECT_EQ(player().x, 950);
  EXPECT_EQ(player().y, 800);
}

}  // namespace
