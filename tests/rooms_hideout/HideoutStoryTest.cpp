// The hideout's story played headless: the warrior chief (story 1 to 2),
// the passage's hidden-village door, the chieftain (2 to 5) and the
// decisive battle's nine waves (6 to 9), every enemy killed through the
// damage rules, then the settled steps of each room.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/Actor.h"
#include "rooms/middle/UpepeHideout.h"
#include "tests/support/RoomRun.h"

class HideoutStory : public RoomRun {
 protected:
  void SetUp() override {
    RoomRun::SetUp();
    Toughen(player());
  }
  int& Step() { return Flag(Player::storyStep); }

  // Reads a driven talk sign standing at (x, y): Up at it on the floor.
  void ReadSignAt(int x, int y) {
    StandAt(x, y);
    PressUp();
  }
};

TEST_F(HideoutStory, TheWarriorChiefOpensTheWayOnAtStepTwo) {
  // Below step 1: no boss, only the door back.
  Step() = 0;
  Enter(89);
  h.Step(10);
  EXPECT_EQ(h.SpawnCount(), 0);
  EXPECT_EQ(h.room().exitCount, 1);

  Step() = 1;
  Enter(89);
  StandAt(100, 400);
  h.Step(1);
  ASSERT_EQ(h.SlotAlive(0), 1);
  EXPECT_EQ(h.SpawnCount(), 1);
  h.Step(5);
  EXPECT_EQ(h.SpawnCount(), 1);   // once per visit
  ASSERT_GT(Strike(0), 0);
  EXPECT_EQ(Step(), 1);           // the kill is seen next frame
  h.Step(1);
  EXPECT_EQ(Step(), 2);
  EXPECT_EQ(h.room().exitCount, 1);   // the door comes the frame after
  h.Step(1);
  ASSERT_EQ(h.room().exitCount, 2);
  EXPECT_EQ(h.Exit(1).active, 1);
  EXPECT_EQ(Sounds(SND_FANFARE), 0);   // no fanfare for the chief

  // The door stands on the floor of the upper hall and leads on.
  EXPECT_TRUE(HasFloor(h, 650, 400));
  for (int f = 0; f < 200 && h.SlotAlive(0); ++f) h.Step(1);
  ASSERT_EQ(TakeDoor(650, 400), 90);
  EXPECT_EQ(player().x, 0);
  EXPECT_EQ(player().y, 400);

  // Later visits: empty, both doors.
  Enter(89);
  h.Step(10);
  EXPECT_EQ(h.SpawnCount(), 0);
  EXPECT_EQ(h.room().exitCount, 2);
}

TEST_F(HideoutStory, ThePassageOpensTheHiddenVillageDoorOnlyForAnEyeHolderInTheSecondStory) {
  struct Case {
    int storyMode;
    int eyes;
    int exits;
  };
  for (const Case c : {Case{0, 0, 2}, Case{0, 1, 2}, Case{1, 0, 2}, Case{1, 1, 3}}) {
    SCOPED_TRACE(::testing::Message() << "story " << c.storyMode << " eyes " << c.eyes);
    Flag(Player::storyMode) = c.storyMode;
    player().items[UpepeHideout5Room::kEyeItem] = c.eyes;
    Enter(90);
    StandAt(50, 400);
    h.Step(1);
    EXPECT_EQ(h.room().exitCount, c.exits);
  }
  // The door on top of the pillar can be stood on; it leads to the hidden
  // village.
  EXPECT_TRUE(HasFloor(h, 900, 200));
  const RoomExit& door = h.Exit(2);
  EXPECT_EQ(door.active, 1);
  EXPECT_EQ(door.kind, EXIT_DOOR);
  EXPECT_EQ(TakeDoor(900, 200), UpepeHideout5Room::kHiddenVillage);
  EXPECT_EQ(player().x, 900);
  EXPECT_EQ(player().y, 400);
}

TEST_F(HideoutStory, TheChieftainFallsRetreatsAndSendsTheHeroBackToTheVillage) {
  Step() = 2;
  auto& room = static_cast<UpepeHideout6Room&>(Enter(91));
  // The overlay draws the talk declared right after the boss pool.
  EXPECT_EQ(room.MemberAfterPool(0), &room.retreatTalk);
  EXPECT_EQ(room.retreatTalk.active, 0);
  StandAt(100, 400);
  h.Step(1);
  ASSERT_EQ(h.SlotAlive(0), 1);
  ASSERT_GT(Strike(0), 0);
  EXPECT_EQ(Step(), 2);
  h.Step(1);
  EXPECT_EQ(Step(), 3);
  EXPECT_EQ(Sounds(SND_FANFARE), 0);
  EXPECT_EQ(room.retreatTalk.active, 0);
  h.Step(1);
  EXPECT_EQ(Step(), 4);
  EXPECT_EQ(Sounds(SND_FANFARE), 1);
  EXPECT_EQ(LogCount("stopmusic"), 1);
  EXPECT_EQ(room.retreatTalk.active, 1);
  EXPECT_EQ(h.room().busy, 1);
  h.Step(5);
  EXPECT_EQ(Step(), 4);   // waits for the hero to read it

  for (int f = 0; f < 200 && h.SlotAlive(0); ++f) h.Step(1);
  EXPECT_TRUE(HasFloor(h, 400, 400));
  ReadSignAt(400, 400);
  EXPECT_EQ(PagesShown(), 1);
  EXPECT_EQ(Step(), 5);
  EXPECT_EQ(h.room().busy, 0);   // this window leaves busy alone
  EXPECT_EQ(h.Exit(0).kind, EXIT_WARP);
  h.Step(1);
  ASSERT_EQ(h.exitTaken(), 0);
  ASSERT_EQ(Through(), 84);
  EXPECT_EQ(player().x, 950);
  EXPECT_EQ(player().y, 350);

  // Any later visit is sent on after one frame, with no boss.
  Enter(91);
  EXPECT_EQ(h.Step(3), 1);
  EXPECT_EQ(h.exitTaken(), 0);
  EXPECT_EQ(h.SpawnCount(), 0);

  // Before step 2 the room is still.
  Step() = 1;
  Enter(91);
  EXPECT_EQ(h.Step(10), 10);
  EXPECT_EQ(h.SpawnCount(), 0);
}

class DecisiveBattle : public HideoutStory, public ::testing::WithParamInterface<int> {};

TEST_P(DecisiveBattle, NineWavesEachTheFrameAfterTheLastKillThenTheChieftainsDefeat) {
  const int storyMode = GetParam();
  Flag(Player::storyMode) = storyMode;
  Step() = 6;
  auto& room = static_cast<UpepeBattleRoom&>(Enter(94));
  StandAt(650, 900);   // the lower hall, away from the fight
  const int sizes[] = {2, 2, 2, 3, 3, 3, 4, 4, 3};
  int expected = 0;
  for (int w = 0; w < UpepeBattleRoom::kWaveCount; ++w) {
    SCOPED_TRACE(::testing::Message() << "wave " << w + 1);
    // The wave comes in the frame after the last kill of the one before.
    EXPECT_EQ(h.SpawnCount(), expected);
    h.Step(1);
    expected += sizes[w];
    ASSERT_EQ(h.SpawnCount(), expected);
    EXPECT_EQ(Step(), 6);
    h.Step(3);
    EXPECT_EQ(h.SpawnCount(), expected);   // nothing more until all are down
    if (w + 1 == UpepeBattleRoom::kWaveCount) break;
    // All but the last, then the last once the others have left their slots.
    KillUpTo(expected - 1);
    WaitOutDeaths();
    KillUpTo(expected);
    ASSERT_EQ(h.KillCount(), expected);
  }
  EXPECT_EQ(expected, UpepeBattleRoom::kTotalKills);
  // The chieftain of the last wave among the fighters.
  EXPECT_EQ(h.room().Storage()[30]->alive, 1);
  KillUpTo(UpepeBattleRoom::kTotalKills);
  EXPECT_EQ(Step(), 6);
  h.Step(1);
  EXPECT_EQ(Step(), 7);
  EXPECT_EQ(h.SpawnCount(), UpepeBattleRoom::kTotalKills);
  EXPECT_EQ(Sounds(SND_FANFARE), 0);
  h.Step(1);
  EXPECT_EQ(Step(), 8);
  EXPECT_EQ(Sounds(SND_FANFARE), 1);
  EXPECT_EQ(room.defeatTalk.active, 1);
  EXPECT_EQ(h.room().busy, 1);
  EXPECT_EQ(room.defeatTalk.pageCount, storyMode == 1 ? 2 : 1);

  for (int f = 0; f < 300 && h.LiveEnemies() > 0; ++f) h.Step(1);
  EXPECT_TRUE(HasFloor(h, 400, 400));
  ReadSignAt(400, 400);
  EXPECT_EQ(PagesShown(), storyMode == 1 ? 2 : 1);
  EXPECT_EQ(Step(), 9);
  EXPECT_EQ(h.room().busy, 0);
  EXPECT_EQ(Flag(UpepeBattleRoom::kUpepeJoinedFlag), storyMode == 1 ? 1 : 0);
  h.Step(1);
  ASSERT_EQ(h.exitTaken(), 0);
  ASSERT_EQ(Through(), 84);
  EXPECT_EQ(player().x, 950);
  EXPECT_EQ(player().y, 350);

  // Step 9: warped on after one frame.
  Enter(94);
  EXPECT_EQ(h.Step(3), 1);
  EXPECT_EQ(h.exitTaken(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stories, DecisiveBattle, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == 1 ? std::string("SecondStory")
                                                  : std::string("FirstStory");
                         });

// Enemies in their death sequence keep their slots: a hero who kills every
// fighter the moment it lands fills the slots with the dying, and a wave
// comes only in part. Its rest follows as the slots free up, and the battle
// still ends after the 26th kill.
TEST_F(HideoutStory, AQuickKillerStillGetsEveryWaveAndTheEndOfTheBattle) {
  const std::vector<int> starts = {0, 2, 4, 6, 9, 12, 15, 19, 23, 26};
  Step() = 6;
  Enter(94);
  StandAt(650, 900);
  bool partial = false;
  for (int f = 0; f < 3000 && Step() == 6; ++f) {
    int slot = 0;
    while (slot < h.SlotCount() && !Strikable(h.SlotEnemy(slot))) ++slot;
    if (slot < h.SlotCount()) {
      ASSERT_GT(Strike(slot), 0);
    } else {
      h.Step(1);
    }
    if (std::find(starts.begin(), starts.end(), h.SpawnCount()) == starts.end()) partial = true;
    ASSERT_LE(h.KillCount(), h.SpawnCount());
  }
  EXPECT_TRUE(partial);
  EXPECT_EQ(Step(), 7);
  EXPECT_EQ(h.SpawnCount(), UpepeBattleRoom::kTotalKills);
  EXPECT_EQ(h.KillCount(), UpepeBattleRoom::kTotalKills);
}

TEST_F(HideoutStory, TheBattlefieldIsACrossroadsWithASavePointFromStepTen) {
  Step() = 10;
  auto& room = static_cast<UpepeBattleRoom&>(Enter(94));
  StandAt(300, 400);
  EXPECT_EQ(h.ObjectSlotIsMember(0), 0);
  h.Step(1);
  ASSERT_EQ(h.room().exitCount, 3);
  EXPECT_EQ(h.Object(0), &room.savePoint);
  EXPECT_EQ(room.savePoint.x, 300);
  EXPECT_EQ(room.savePoint.y, 400);
  h.Step(20);
  EXPECT_EQ(h.SpawnCount(), 0);
  EXPECT_EQ(h.Exit(0).kind, EXIT_DOOR);
  for (const ExitSpec spot : {ExitSpec{50, 400, 1950, 400, 93}, ExitSpec{600, 400, 0, 400, 95}}) {
    EXPECT_TRUE(HasFloor(h, spot.x, spot.y)) << spot.destRoom;
  }
  EXPECT_TRUE(HasFloor(h, 300, 400));
  EXPECT_EQ(TakeDoor(50, 400), 93);
  EXPECT_EQ(player().x, 1950);
  Step() = 10;
  Enter(94);
  h.Step(1);
  EXPECT_EQ(TakeDoor(600, 400), 95);
  EXPECT_EQ(player().x, 0);
  EXPECT_EQ(player().y, 400);

  // Before the battle (step 5 and below) nothing happens.
  Step() = 5;
  Enter(94);
  EXPECT_EQ(h.Step(10), 10);
  EXPECT_EQ(h.SpawnCount(), 0);
  EXPECT_EQ(h.room().exitCount, 1);
}
