// After the god's fall in the first story: the choice room's speech and
// doors, the emperor ending that prepares the second story once, and the
// truth scene that sends the hero back to the start forest.
#include <string>

#include "rooms/endgame/ChoiceEndings.h"
#include "tests/support/RoomRun.h"

namespace {

class Endings : public RoomRun {
 protected:
  int& GodStep() { return Flag(Player::godStep); }
  int Other(int k) { return Flag(Player::otherStoryStats + k); }
};

TEST_F(Endings, TheChoiceRoomSpeaksOnceOnArrivalFromTheFall) {
  Toughen(player());
  GodStep() = 2;
  auto& room = static_cast<GodsChoiceRoom&>(Enter(182));
  StandAt(300, 450);
  h.Step(1);
  EXPECT_EQ(LogCount("stopmusic"), 1);
  EXPECT_EQ(PagesShown(), 4);
  EXPECT_EQ(GodStep(), 0);
  EXPECT_EQ(room.busy, 1);
  EXPECT_STREQ(room.narrator.pages[0][0], "Zemba「…お前には３つの道がある。");
  EXPECT_STREQ(room.narrator.pages[3][1], "真実を知りたければ中央の扉に入るが良い。」");
  h.Step(30);
  EXPECT_EQ(PagesShown(), 4);
  EXPECT_EQ(LogCount("stopmusic"), 1);
  EXPECT_EQ(room.busy, 0);
}

TEST_F(Endings, TheChoiceRoomIsSilentOnAnyOtherArrival) {
  Toughen(player());
  GodStep() = 5;
  Enter(182);
  h.Step(30);
  EXPECT_EQ(PagesShown(), 0);
  EXPECT_EQ(LogCount("stopmusic"), 0);
  EXPECT_EQ(GodStep(), 5);
}

// The door signs read as plain signs; the doors beside them lead on.
TEST_F(Endings, DoorSignsSpeakAndDoorsLeadOn) {
  Toughen(player());
  struct Door {
    int sign;
    const char* text;
    int x, y, room, arriveX, arriveY;
  };
  const Door doors[] = {{1, "帝王の扉", 100, 300, 183, 300, 300},
                        {2, "真実の扉", 300, 150, 184, 300, 150},
                        {3, "帰還の扉", 500, 300, 142, 450, 100}};
  for (const Door& d : doors) {
    SCOPED_TRACE(d.text);
    GodStep() = 0;
    auto& room = static_cast<GodsChoiceRoom&>(Enter(182));
    TalkSign* sign = d.sign == 1 ? &room.emperorDoorSign
                                 : d.sign == 2 ? &room.truthDoorSign : &room.returnDoorSign;
    ASSERT_EQ(h.Object(d.sign), sign);
    EXPECT_STREQ(sign->pages[0][0], d.text);
    EXPECT_EQ(sign->pageCount, 1);
    PressUpAt(h, *sign);
    EXPECT_EQ(PagesShown(), 1);
    ASSERT_EQ(TakeDoor(d.x, d.y), d.room);
    EXPECT_EQ(player().x, d.arriveX);
    EXPECT_EQ(player().y, d.arriveY);
  }
}

TEST_F(Endings, TheFirstEmperorEndingPreparesTheSecondStory) {
  Toughen(player());
  const int maxHp = player().maxHp;
  const int level = player().level;
  h.SetWindowPassLimit(1000000);   // the roll runs to its end
  auto& room = static_cast<EmperorEndRoom&>(Enter(183));
  h.Step(1);
  EXPECT_GT(room.staffRoll.frame, 0) << "the roll played";
  EXPECT_GT(room.staffRoll.lineCount, 0);
  const int expected[11] = {100, 100, 30, 30, 1, 0, 50, 10, 21, 0, 0};
  for (int k = 0; k < 11; ++k) EXPECT_EQ(Other(k), expected[k]) << "flag " << 30 + k;
  EXPECT_EQ(Flag(Player::storySwitchState), 1);
  EXPECT_EQ(Flag(EmperorEndRoom::kFirstSkillFlag), 1);
  EXPECT_EQ(h.Exit(0).kind, EXIT_WARP);

  h.Step(1);
  ASSERT_EQ(Through(), 21);
  EXPECT_EQ(player().x, 0);
  EXPECT_EQ(player().y, 0);
  EXPECT_EQ(player().maxHp, maxHp);
  EXPECT_EQ(player().level, level);
  EXPECT_EQ(Flag(Player::storyMode), 0);
}

TEST_F(Endings, ALaterEmperorEndingOnlyPlaysTheRoll) {
  Toughen(player());
  int before[11];
  for (int k = 0; k < 11; ++k) before[k] = Flag(Player::otherStoryStats + k) = 300 + k;
  Flag(Player::storySwitchState) = 2;
  Flag(EmperorEndRoom::kFirstSkillFlag) = 0;
  h.SetWindowPassLimit(1000000);   // the roll runs to its end
  auto& room = static_cast<EmperorEndRoom&>(Enter(183));
  h.Step(1);
  EXPECT_GT(room.staffRoll.frame, 0);
  for (int k = 0; k < 11; ++k) EXPECT_EQ(Other(k), before[k]) << "flag " << 30 + k;
  EXPECT_EQ(Flag(Player::storySwitchState), 2);
  EXPECT_EQ(Flag(EmperorEndRoom::kFirstSkillFlag), 0);
  h.Step(1);
  ASSERT_EQ(Through(), 21);
  EXPECT_EQ(player().x, 0);
  EXPECT_EQ(player().y, 0);
}

TEST_F(Endings, TheTruthSceneSendsTheHeroBackToTheForest) {
  Toughen(player());
  GodStep() = 0;
  auto& room = static_cast<TruthRoom&>(Enter(184));
  h.Step(1);
  EXPECT_EQ(PagesShown(), 9);
  EXPECT_EQ(room.narrator.pageCount, 9);
  EXPECT_STREQ(room.narrator.pages[0][1], "真実を知りたいか。");
  EXPECT_EQ(LogCount("stopmusic"), 1);
  EXPECT_EQ(GodStep(), 5);
  EXPECT_EQ(h.Exit(0).kind, EXIT_WARP);
  h.Step(1);
  ASSERT_EQ(Through(), 11);
  EXPECT_EQ(player().x, 0);
  EXPECT_EQ(player().y, 0);
  EXPECT_EQ(GodStep(), 5);
}

// Reached only through the choice room's speech, with godStep 0. With any
// other value the room says nothing and has no way out: kept as it is.
TEST_F(Endings, TheTruthRoomWithAnotherGodStepHoldsTheHero) {
  Toughen(player());
  for (int step : {2, 5}) {
    GodStep() = step;
    Enter(184);
    EXPECT_EQ(h.Step(120), 120);
    EXPECT_EQ(h.stop(), RoomHarness::kRan);
    EXPECT_EQ(PagesShown(), 0);
    EXPECT_EQ(h.room().exitCount, 0);
    EXPECT_EQ(GodStep(), step);
  }
}

// The first story's whole way out of the god's last room: the speech, the
// centre door, the truth, the forest.
TEST_F(Endings, FromTheGodsFallThroughTheTruthToTheForest) {
  Toughen(player());
  GodStep() = 1;
  Enter(181);
  h.Step(1);
  ASSERT_GT(Strike(0, 200, ELEMENT_ABSOLUTE), 0);
  h.Step(2);
  ASSERT_EQ(Through(), 182);
  h.Step(1);
  EXPECT_EQ(PagesShown(), 4);
  EXPECT_EQ(GodStep(), 0);
  ASSERT_EQ(TakeDoor(300, 150), 184);
  h.Step(1);
  EXPECT_EQ(PagesShown(), 9);
  h.Step(1);
  ASSERT_EQ(Through(), 11);
  EXPECT_EQ(GodStep(), 5);
}

}  // namespace
