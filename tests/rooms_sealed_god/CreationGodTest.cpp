// The creation god played headless: through the last sealed room's door,
// the greeting (and in the first story the sealing of the full-restore
// items), the three forms and the fall, in both stories.
#include <string>
#include <vector>

#include "rooms/endgame/CreationGod.h"
#include "tests/support/EnemyFixture.h"
#include "tests/support/RoomRun.h"

namespace {

constexpr int kJuice = ZembaLegend1Room::kJuiceItem;

class GodRun : public RoomRun {
 protected:
  int& GodStep() { return Flag(Player::godStep); }
  int& Sealed() { return Flag(Player::sealedJuiceCount); }
  int Juice() { return player().GetItemCount(kJuice); }

  // The god's forms take hits only through their barriers' elements.
  int StrikeGod() { return Strike(0, 200, ELEMENT_ABSOLUTE); }
  // The form of slot 0 falls; the next frame arms the warp, the one after
  // takes it.
  int FellAndWarped() {
    if (StrikeGod() <= 0) return -1;
    h.Step(1);
    if (h.Exit(0).kind != EXIT_WARP || h.room().busy != 1) return -2;
    h.Step(1);
    return Through();
  }
  void ExpectBoss(const Enemy* pool, int x, int y) {
    ASSERT_EQ(h.SlotEnemy(0), pool);
    EXPECT_EQ(h.SlotEnemy(0)->alive, 1);
    EXPECT_EQ(h.SlotEnemy(0)->x, x);
    EXPECT_EQ(h.SlotEnemy(0)->y, y);
    EXPECT_EQ(h.SpawnCount(), 1);
  }
};

class GodStories : public GodRun, public testing::WithParamInterface<int> {
 protected:
  bool SecondStory() const { return GetParam() == 1; }
};

TEST_P(GodStories, FromTheGreetingToTheFall) {
  Toughen(player());
  Flag(Player::storyMode) = GetParam();
  player().AddItem(kJuice, 3);
  GodStep() = 0;

  // ---- Through the door of room 178.
  Enter(178);
  ASSERT_EQ(TakeDoor(950, 250), 179);
  EXPECT_EQ(player().x, 600);
  EXPECT_EQ(player().y, 0);

  // The greeting in the first frame, after the first form was placed.
  auto& first = static_cast<ZembaLegend1Room&>(h.room());
  h.Step(1);
  ExpectBoss(&first.god[0], 0, 300);
  EXPECT_EQ(first.god[0].facing, 1);
  EXPECT_EQ(GodStep(), 1);
  if (SecondStory()) {
    EXPECT_EQ(PagesShown(), 2);
    EXPECT_STREQ(first.narrator.pages[0][0], "誰だキサマラは！");
    EXPECT_EQ(Juice(), 3) << "nothing is sealed in the second story";
  } else {
    EXPECT_EQ(PagesShown(), 4);
    EXPECT_STREQ(first.narrator.pages[0][0], "私は創造神Zemba。");
    EXPECT_STREQ(first.narrator.pages[2][2], "フウイン！");
    EXPECT_STREQ(first.narrator.pages[3][0], "神の汁を一時的に封印された");
    EXPECT_EQ(Juice(), 0);
  }
  EXPECT_EQ(Sealed(), SecondStory() ? 0 : 3);
  EXPECT_EQ(h.Exit(0).kind, EXIT_DOOR);
  EXPECT_EQ(h.room().exitCount, 0);
  h.Step(3);
  EXPECT_EQ(PagesShown(), SecondStory() ? 2 : 4) << "the greeting is given once";
  EXPECT_EQ(h.SpawnCount(), 1);

  // ---- The first form falls: to room 180.
  ASSERT_EQ(FellAndWarped(), 180);
  EXPECT_EQ(player().x, 450);
  EXPECT_EQ(player().y, 0);
  auto& second = static_cast<ZembaLegend2Room&>(h.room());
  h.Step(1);
  ExpectBoss(&second.god[0], 300, 375);
  EXPECT_EQ(second.god[0].facing, 1);

  // ---- The second form falls: to room 181.
  ASSERT_EQ(FellAndWarped(), 181);
  EXPECT_EQ(player().x, 450);
  EXPECT_EQ(player().y, 100);
  auto& third = static_cast<ZembaLegend3Room&>(h.room());
  h.Step(1);
  ExpectBoss(&third.god[0], 1, 150);

  // ---- The last form falls: give-back, fanfare, parting words, warp.
  ASSERT_GT(StrikeGod(), 0);
  EXPECT_EQ(GodStep(), 1);
  KitTestClearSoundLog();
  h.Step(1);
  EXPECT_EQ(Sounds(SND_FANFARE), 1);
  ASSERT_GE(LogIndex("stopmusic"), 0);
  EXPECT_LT(LogIndex("stopmusic"), LogIndex("sound " + std::to_string(kSoundBase + SND_FANFARE) +
                                            " " + std::to_string(KIT_PLAY_WAIT)));
  EXPECT_EQ(PagesShown(), 1);
  EXPECT_STREQ(third.narrator.pages[0][SecondStory() ? 2 : 1],
               SecondStory() ? "先に進むが良い" : "神であるこの私が敗れるとは・・");
  EXPECT_EQ(Juice(), 3);
  EXPECT_EQ(Sealed(), 0);
  EXPECT_EQ(GodStep(), 2);
  EXPECT_EQ(third.busy, 1);
  EXPECT_EQ(third.exitCount, 1);
  EXPECT_EQ(h.Exit(0).kind, EXIT_WARP);
  EXPECT_EQ(Flag(Player::castleDoorOpen), SecondStory() ? 1 : 0);
  EXPECT_EQ(h.SpawnCount(), 1) << "no second boss after the kill";

  h.Step(1);
  EXPECT_EQ(Through(), SecondStory() ? 190 : 182);
  EXPECT_EQ(player().x, 300);
  EXPECT_EQ(player().y, 450);
  EXPECT_EQ(Juice(), 3);
}

INSTANTIATE_TEST_SUITE_P(BothStories, GodStories, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) {
                           return info.param == 0 ? "FirstStory" : "SecondStory";
                         });

TEST_F(GodRun, WithoutJuiceTheGreetingHasTwoPagesAndNothingIsGivenBack) {
  Toughen(player());
  Sealed() = 4;   // a stale count is not given back
  Enter(179);
  h.Step(1);
  EXPECT_EQ(PagesShown(), 2);
  EXPECT_EQ(Sealed(), 0);
  EXPECT_EQ(Juice(), 0);
  Enter(181);
  h.Step(1);
  ASSERT_GT(StrikeGod(), 0);
  h.Step(1);
  EXPECT_EQ(Juice(), 0);
  EXPECT_EQ(GodStep(), 2);
}

// A god chain already past the greeting: no talk, no sealing, but the
// forms still fall and warp on; a step other than 1 stays as it is.
TEST_F(GodRun, AnotherGodStepIsLeftAlone) {
  for (int step : {2, 5}) {
    SCOPED_TRACE(testing::Message() << "godStep " << step);
    Toughen(player());
    player().items[kJuice] = 2;
    GodStep() = step;
    Sealed() = 0;
    Enter(179);
    h.Step(1);
    EXPECT_EQ(PagesShown(), 0);
    EXPECT_EQ(Juice(), 2);
    EXPECT_EQ(h.SpawnCount(), 1);
    ASSERT_EQ(FellAndWarped(), 180);

    Enter(181);
    h.Step(1);
    ASSERT_GT(StrikeGod(), 0);
    h.Step(1);
    EXPECT_EQ(PagesShown(), 1);
    EXPECT_EQ(Sounds(SND_FANFARE), 1);
    EXPECT_EQ(GodStep(), step);
    EXPECT_EQ(Juice(), 2);
    h.Step(1);
    EXPECT_EQ(Through(), 182);
  }
}

// The last form's facing is drawn at random; the others face right.
TEST_F(GodRun, TheLastFormFacesEitherWay) {
  ScriptedRandom random;
  random.Install();
  for (int facing : {0, 1}) {
    Enter(181);
    random.Clear();
    random.Script({facing});
    h.room().Spawn();
    EXPECT_EQ(random.Calls(), (std::vector<int>{1}));
    ASSERT_NE(h.SlotEnemy(0), nullptr);
    EXPECT_EQ(h.SlotEnemy(0)->facing, facing);
    EXPECT_EQ(h.SlotEnemy(0)->x, 1);
    EXPECT_EQ(h.SlotEnemy(0)->y, 150);
  }
}

}  // namespace
