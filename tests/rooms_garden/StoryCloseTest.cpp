// The close of the main story played headless from step 24 on the plaza:
// the rival's talk, duel, fanfare and parting words, the stairs, the
// villain's three forms, the fanfare and death cry, the staff roll in the
// first story only, and the warp to the despair village; in both stories.
#include <string>

#include "rooms/late/GorozoBossRooms.h"
#include "rooms/late/PlazaStairs.h"
#include "tests/support/RoomRun.h"

namespace {

class StoryClose : public RoomRun, public testing::WithParamInterface<int> {
 protected:
  bool SecondStory() const { return GetParam() == 1; }
  int Step() { return Flag(Player::storyStep); }
};

TEST_P(StoryClose, FromThePlazaTalkToTheDespairVillage) {
  Toughen(player());
  Flag(Player::storyMode) = GetParam();
  Flag(Player::storyStep) = 24;
  h.SetWindowPassLimit(1000000);   // the staff roll runs to its end

  // ---- The plaza: no way out before the duel; the challenge sign shows.
  auto& plaza = static_cast<PlazaRoom&>(Enter(131));
  h.Step(1);
  EXPECT_EQ(plaza.exitCount, 0);
  EXPECT_EQ(plaza.challengeSign.active, 1);
  EXPECT_EQ(plaza.partingSign.active, 0);
  EXPECT_EQ(h.SpawnCount(), 0);

  // The talk: both pages, the duel starts in the same frame.
  StandAt(300, 450);
  PressUp();
  EXPECT_EQ(PagesShown(), 2);
  EXPECT_EQ(Step(), 25);
  EXPECT_EQ(plaza.busy, 1);
  EXPECT_EQ(plaza.challengeSign.active, 0);
  ASSERT_EQ(h.SpawnCount(), 1);
  ASSERT_EQ(h.SlotAlive(0), 1);
  EXPECT_EQ(h.SlotEnemy(0), &plaza.rival[0]);
  EXPECT_EQ(plaza.rival[0].facing, 0);
  h.Step(3);
  EXPECT_EQ(plaza.exitCount, 0);
  EXPECT_EQ(h.SpawnCount(), 1);

  // The kill is seen next frame; the fanfare the frame after, with the
  // music stopped first; then the parting words; then the exits.
  KitTestClearSoundLog();
  ASSERT_GT(Strike(0), 0);
  EXPECT_EQ(Step(), 25);
  h.Step(1);
  EXPECT_EQ(Step(), 26);
  EXPECT_EQ(Sounds(SND_FANFARE), 0);
  h.Step(1);
  EXPECT_EQ(Step(), 27);
  EXPECT_EQ(Sounds(SND_FANFARE), 1);
  ASSERT_GE(LogIndex("stopmusic"), 0);
  EXPECT_LT(LogIndex("stopmusic"), LogIndex("sound " + std::to_string(kSoundBase + SND_FANFARE) +
                                            " " + std::to_string(KIT_PLAY_WAIT)));
  EXPECT_EQ(plaza.busy, 1);
  EXPECT_EQ(plaza.exitCount, 0);
  const int pages = PagesShown();
  h.Step(1);
  EXPECT_EQ(Step(), 28);
  EXPECT_EQ(PagesShown(), pages + 1);
  EXPECT_EQ(plaza.busy, 1);
  EXPECT_EQ(plaza.partingSign.active, 0);
  EXPECT_STREQ(plaza.partingSign.pages[0][0],
               SecondStory() ? "中々やるようだね。" : "あんた、強いね・・・。");
  EXPECT_EQ(Flag(PlazaRoom::kMariJoinedFlag), SecondStory() ? 1 : 0);
  EXPECT_EQ(plaza.exitCount, 0);
  h.Step(1);
  ASSERT_EQ(plaza.exitCount, 2);
  EXPECT_EQ(h.Exit(0).destRoom, 130);
  EXPECT_EQ(h.Exit(1).destRoom, 132);

  // ---- Up the stairs.
  ASSERT_EQ(TakeDoor(600, 450), 132);
  EXPECT_EQ(player().x, 0);
  EXPECT_EQ(player().y, 750);
  ASSERT_EQ(TakeDoor(1950, 350), 133);

  // ---- The villain's world: the first form and his greeting on arrival.
  auto& world = static_cast<GorozoWorld2Room&>(h.room());
  h.Step(1);
  ASSERT_EQ(h.SlotEnemy(0), &world.firstForm[0]);
  EXPECT_EQ(world.firstForm[0].x, 100);
  EXPECT_EQ(world.firstForm[0].y, 50);
  EXPECT_EQ(world.firstForm[0].facing, 1);
  EXPECT_EQ(PagesShown(), 3);
  EXPECT_EQ(world.busy, 1);
  EXPECT_EQ(Step(), 28);
  h.Step(2);
  EXPECT_EQ(h.SpawnCount(), 1);
  EXPECT_EQ(PagesShown(), 3);

  // The second form comes while the first is still dying.
  ASSERT_GT(Strike(0), 0);
  h.Step(1);
  EXPECT_EQ(Step(), 29);
  h.Step(1);
  EXPECT_EQ(Step(), 30);
  EXPECT_EQ(PagesShown(), 4);
  EXPECT_EQ(world.busy, 1);
  EXPECT_EQ(h.SlotAlive(0), 1);   // the first form's death animation
  ASSERT_EQ(h.SlotEnemy(1), &world.secondForm[0]);
  EXPECT_EQ(h.SlotAlive(1), 1);
  EXPECT_EQ(world.secondForm[0].facing, 1);

  // Its fall: the true form announced, the warp armed.
  ASSERT_GT(Strike(1), 0);
  h.Step(1);
  EXPECT_EQ(Step(), 31);
  EXPECT_EQ(h.Exit(0).kind, EXIT_DOOR);
  h.Step(1);
  EXPECT_EQ(Step(), 32);
  EXPECT_EQ(PagesShown(), 6);
  EXPECT_EQ(h.Exit(0).kind, EXIT_WARP);
  h.Step(1);
  ASSERT_EQ(Through(), 134);
  EXPECT_EQ(player().x, 500);
  EXPECT_EQ(player().y, 850);

  // ---- The true world: the true form on arrival.
  auto& last = static_cast<TrueGorozoWorldRoom&>(h.room());
  h.Step(1);
  ASSERT_EQ(h.SlotEnemy(0), &last.trueForm[0]);
  EXPECT_EQ(last.trueForm[0].x, 200);
  EXPECT_EQ(last.trueForm[0].facing, 1);
  EXPECT_EQ(Step(), 32);
  ASSERT_GT(Strike(0), 0);
  EXPECT_EQ(Flag(Player::storyCleared), 0);
  h.Step(1);
  EXPECT_EQ(Step(), 33);
  EXPECT_EQ(last.exits[0].kind, EXIT_DOOR);

  // The close, in one frame.
  KitTestClearSoundLog();
  h.Step(1);
  EXPECT_EQ(Sounds(SND_FANFARE), 1);
  EXPECT_EQ(LogIndex("stopmusic"), 0);
  EXPECT_EQ(PagesShown(), 1);   // the death cry
  EXPECT_EQ(last.busy, 1);
  EXPECT_EQ(last.staffRoll.frame > 0, !SecondStory());
  EXPECT_EQ(last.exits[0].kind, EXIT_WARP);
  EXPECT_EQ(Step(), 28);
  EXPECT_EQ(Flag(Player::storyCleared), 1);
  EXPECT_EQ(Flag(PlazaRoom::kMariJoinedFlag), SecondStory() ? 1 : 0);
  h.Step(1);
  ASSERT_EQ(Through(), 84);
  EXPECT_EQ(player().x, 950);
  EXPECT_EQ(player().y, 350);

  // ---- Step 28 again: the plaza stands open, the villain can be fought again.
  auto& again = static_cast<PlazaRoom&>(Enter(131));
  h.Step(1);
  EXPECT_EQ(again.exitCount, 2);
  EXPECT_EQ(h.SpawnCount(), 0);
  EXPECT_EQ(again.challengeSign.active, 0);
  Enter(133);
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 1);
  EXPECT_EQ(PagesShown(), 3);
}

INSTANTIATE_TEST_SUITE_P(BothStories, StoryClose, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& i) {
                           return i.param == 0 ? "FirstStory" : "SecondStory";
                         });

TEST_F(RoomRun, BelowStep24ThePlazaIsClosedAndEmpty) {
  for (int step : {0, 23}) {
    Flag(Player::storyStep) = step;
    auto& plaza = static_cast<PlazaRoom&>(Enter(131));
    StandAt(300, 450);
    PressUp();
    h.Step(20, UP);
    EXPECT_EQ(plaza.exitCount, 0);
    EXPECT_EQ(PagesShown(), 0);
    EXPECT_EQ(h.SpawnCount(), 0);
    EXPECT_EQ(Flag(Player::storyStep), step);
  }
}

// During the duel neither sign shows; the overlay draws only the challenge
// sign, and only at step 24.
TEST_F(RoomRun, ThePlazaSignsShowOnlyWhileTheTalkWaits) {
  Toughen(player());
  Flag(Player::storyStep) = 24;
  auto& plaza = static_cast<PlazaRoom&>(Enter(131));
  h.Step(5);
  EXPECT_EQ(plaza.challengeSign.active, 1);
  EXPECT_EQ(Flag(Player::storyStep), 24);   // no time limit
  StandAt(300, 450);
  PressUp();
  ASSERT_EQ(Flag(Player::storyStep), 25);
  for (int f = 0; f < 30; ++f) {
    h.Step(1);
    ASSERT_EQ(plaza.challengeSign.active, 0);
    ASSERT_EQ(plaza.partingSign.active, 0);
  }
  // Leaving the duel by the save: a fresh plaza at step 24 offers the talk again.
  Flag(Player::storyStep) = 24;
  auto& fresh = static_cast<PlazaRoom&>(Enter(131));
  h.Step(1);
  EXPECT_EQ(fresh.challengeSign.active, 1);
}

TEST_F(RoomRun, EnteringTheVillainsWorldAtStep32WarpsOnAtOnce) {
  Flag(Player::storyStep) = 32;
  Enter(133);
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 0);
  EXPECT_EQ(PagesShown(), 0);
  h.Step(1);
  ASSERT_EQ(Through(), 134);
}

// Steps the rooms do not own leave them quiet: no boss, no window.
TEST_F(RoomRun, TheVillainsRoomsWaitOnOtherSteps) {
  for (int step : {24, 27, 34}) {
    Flag(Player::storyStep) = step;
    for (int id : {133, 134}) {
      SCOPED_TRACE(testing::Message() << "step " << step << " room " << id);
      Enter(id);
      h.Step(10);
      EXPECT_EQ(h.stop(), RoomHarness::kRan);
      EXPECT_EQ(h.SpawnCount(), 0);
      EXPECT_EQ(PagesShown(), 0);
      EXPECT_EQ(h.Exit(0).kind, EXIT_DOOR);
      EXPECT_EQ(Flag(Player::storyStep), step);
    }
  }
}

}  // namespace
