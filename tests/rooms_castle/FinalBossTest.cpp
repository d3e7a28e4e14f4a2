// The divine god's room and the evil god's: the sealing of the full
// restores by the count held, the rooms on other castleSteps, the hands
// that do not end the fight, and the background flash of the last phase.
#include "rooms/endgame/FinalBoss.h"
#include "tests/support/EnemyFixture.h"
#include "tests/support/RoomRun.h"

namespace {

constexpr int kJuice = 10;

class FinalBoss : public RoomRun {
 protected:
  void SetUp() override {
    RoomRun::SetUp();
    Toughen(player());
    h.SetWindowPassLimit(1000000);
  }
  int& Step() { return Flag(Player::castleStep); }

  // Kills the evil god's body and waits for the frame of the win.
  void WinAgainstTheBody() {
    ASSERT_GT(Strike(0, 400), 0);
    for (int f = 0; f < 100 && CurrentRoom->exitCount == 0; ++f) h.Step(1);
    ASSERT_EQ(CurrentRoom->exitCount, 1);
  }
};

struct SealCase {
  int held;
  int pages;   // the god's talk
};

class GodSealing : public FinalBoss, public testing::WithParamInterface<SealCase> {};

TEST_P(GodSealing, TheCountHeldIsSealedAndGivenBackAfterTheWin) {
  const SealCase c = GetParam();
  player().AddItem(kJuice, c.held);
  Flag(Player::sealedJuiceCount) = 99;   // left over from nowhere: overwritten
  Step() = 4;
  Enter(207);
  h.Step(1);
  EXPECT_EQ(PagesShown(), c.pages);
  EXPECT_EQ(player().GetItemCount(kJuice), 0);
  EXPECT_EQ(Flag(Player::sealedJuiceCount), c.held);
  ASSERT_GT(Strike(0), 0);
  h.Step(2);   // armed, then taken
  ASSERT_EQ(Through(), 208);
  h.Step(1);
  WinAgainstTheBody();
  EXPECT_EQ(player().GetItemCount(kJuice), c.held);
  EXPECT_EQ(Flag(Player::sealedJuiceCount), 0);
}

INSTANTIATE_TEST_SUITE_P(Held, GodSealing, testing::Values(SealCase{0, 3}, SealCase{1, 5},
                                                          SealCase{7, 5}),
                         [](const testing::TestParamInfo<SealCase>& i) {
                           return "Juice" + std::to_string(i.param.held);
                         });

// Off castleStep 4 the god neither talks nor heals nor seals, but still
// fights, and his fall still leads on; the evil god talks only on step 5.
TEST_F(FinalBoss, OtherStepsFightWithoutTheTalks) {
  for (int step : {1, 6}) {
    SCOPED_TRACE(testing::Message() << "castleStep " << step);
    player().AddItem(kJuice, 2 - player().GetItemCount(kJuice));
    Flag(Player::sealedJuiceCount) = 0;
    Step() = step;
    player().hp = 5;
    Room& god = Enter(207);
    h.Step(1);
    EXPECT_EQ(PagesShown(), 0);
    EXPECT_EQ(player().hp, 5);
    EXPECT_EQ(player().GetItemCount(kJuice), 2);
    EXPECT_EQ(h.SpawnCount(), 1);
    EXPECT_EQ(god.exitCount, 0);
    ASSERT_GT(Strike(0), 0);
    h.Step(2);   // armed, then taken
    ASSERT_EQ(Through(), 208);
    h.Step(5);
    EXPECT_EQ(PagesShown(), 0);
    EXPECT_EQ(Step(), step);
    WinAgainstTheBody();
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(player().GetItemCount(kJuice), 2);
  }
}

TEST_F(FinalBoss, TheHandsFallingDoesNotEndTheFight) {
  Step() = 6;
  auto& room = static_cast<EvilGodChaos2Room&>(Enter(208));
  h.Step(1);
  ASSERT_GT(Strike(1), 0);
  ASSERT_GT(Strike(2), 0);
  h.Step(60);
  EXPECT_EQ(room.rightHand[0].alive + room.leftHand[0].alive, 0);
  EXPECT_EQ(room.body[0].alive, 1);
  EXPECT_EQ(room.exitCount, 0);
  EXPECT_EQ(room.staffRoll.frame, 0);
  EXPECT_EQ(Flag(Player::extrasUnlocked), 0);
  EXPECT_EQ(Step(), 6);
}

// The flash reads the body as the event finds it: state 5, x 300, not
// stunned; KitRandom(9) picks back1 to back10.
TEST_F(FinalBoss, TheFlashPicksABackgroundOnlyAtX300InTheLastPhase) {
  BackgroundMarks marks;
  ScriptedRandom random;
  random.Install();
  Step() = 6;
  auto& room = static_cast<EvilGodChaos2Room&>(Enter(208));
  room.Spawn();
  DruvakBoss& body = room.body[0];
  const int before = room.background;
  EXPECT_EQ(before, BackgroundMarks::kBase + 10);

  struct Pose {
    int state;
    int x;
    int stun;
  };
  for (const Pose& p : {Pose{4, 300, 0}, Pose{5, 295, 0}, Pose{5, 305, 0}, Pose{5, 300, 3}}) {
    body.state = p.state;
    body.x = p.x;
    body.stun = p.stun;
    random.Clear();
    random.Script({0});
    room.Event(player());
    EXPECT_EQ(room.background, before) << p.state << " " << p.x << " " << p.stun;
    EXPECT_TRUE(random.Calls().empty());
  }
  for (int pick = 0; pick <= 9; ++pick) {
    body.state = 5;
    body.x = 300;
    body.stun = 0;
    random.Clear();
    random.Script({pick});
    room.Event(player());
    EXPECT_EQ(random.Calls(), std::vector<int>{9});
    EXPECT_EQ(room.background, BackgroundMarks::kBase + pick + 1);
  }
  random.Uninstall();
}

// The real body's sweep: every change of background follows a frame that
// left the body in its last phase at x 300, unstunned.
TEST_F(FinalBoss, TheSweepFlashesAsTheBodyPassesX300) {
  BackgroundMarks marks;
  Step() = 6;
  auto& room = static_cast<EvilGodChaos2Room&>(Enter(208));
  h.Step(1);
  DruvakBoss& body = room.body[0];
  body.hp = 250000;   // below the last phase's threshold
  int flashes = 0;
  int passes = 0;
  for (int f = 0; f < 3000 && passes < 4; ++f) {
    const bool atMark = body.state == 5 && body.x == 300 && body.stun == 0;
    passes += atMark ? 1 : 0;
    const int was = room.background;
    Toughen(player());
    h.Step(1);
    ASSERT_EQ(h.stop(), RoomHarness::kRan);
    ASSERT_EQ(body.alive, 1);
    if (room.background != was) {
      ++flashes;
      EXPECT_TRUE(atMark) << "frame " << f;
    }
  }
  EXPECT_EQ(passes, 4);
  EXPECT_GE(flashes, 1);   // a pick may repeat the background shown
}

}  // namespace
