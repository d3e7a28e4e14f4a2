// The four element trials played headless through the damage rules: from
// room 1 at step 0 through the clearing rooms, the boss room and the
// examiner's duel to the pass; then the rules each room keeps on the way
// (kills outside their turn, rooms entered again, waves that come up short).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "rooms/late/Trials.h"
#include "tests/support/RoomRun.h"

namespace {

struct Door {
  int x;
  int y;
};

struct TrialPath {
  const char* name;
  int stepFlag;
  int firstRoom;
  int kills[4];      // rooms 1 to 4
  Door forward[4];   // rooms 1 to 4
  int hubX;          // where the pass door arrives in the hub, at y 1100
};

const TrialPath kTrials[] = {
    {"Fire", TrialRoom::kFireStep, 143, {6, 2, 5, 1},
     {{1950, 400}, {950, 400}, {950, 400}, {600, 850}}, 50},
    {"Water", TrialRoom::kWaterStep, 148, {1, 16, 2, 16},
     {{1950, 400}, {900, 850}, {500, 400}, {600, 850}}, 950},
    {"Earth", TrialRoom::kEarthStep, 153, {1, 10, 6, 2},
     {{1950, 400}, {50, 800}, {950, 400}, {600, 850}}, 50},
    {"Wind", TrialRoom::kWindStep, 158, {1, 16, 1, 1},
     {{1950, 400}, {950, 400}, {950, 400}, {600, 850}}, 50},
};

void PrintTo(const TrialPath& t, std::ostream* os) { *os << t.name; }

constexpr int kLearnedFlags[] = {82, 86, 90, 94};

class TrialRun : public RoomRun, public ::testing::WithParamInterface<TrialPath> {
 protected:
  void SetUp() override {
    RoomRun::SetUp();
    Toughen(player());
  }
};

TEST_P(TrialRun, FromRoomOneThroughTheDuelToThePass) {
  const TrialPath& t = GetParam();
  int& step = Flag(t.stepFlag);
  step = 0;
  player().style = STYLE_NORMAL;
  for (int flag : kLearnedFlags) Flag(flag) = 0;

  Enter(t.firstRoom);
  for (int n = 1; n <= 4; ++n) {
    const int id = t.firstRoom + n - 1;
    SCOPED_TRACE(::testing::Message() << "room " << id);
    const int doorsBefore = n == 1 || n == 4 ? 0 : 1;
    h.Step(1);
    EXPECT_EQ(h.room().exitCount, doorsBefore);
    ASSERT_NO_FATAL_FAILURE(KillUpTo(t.kills[n - 1], 60));
    EXPECT_EQ(h.KillCount(), t.kills[n - 1]);
    EXPECT_EQ(step, n - 1);
    EXPECT_EQ(h.room().exitCount, doorsBefore);
    // The kill is seen in the next frame, the door made in the one after.
    h.Step(1);
    EXPECT_EQ(step, n);
    h.Step(1);
    EXPECT_EQ(h.room().exitCount, n == 1 ? 1 : 2);
    const RoomExit& door = h.Exit(h.room().exitCount - 1);
    EXPECT_EQ(door.x, t.forward[n - 1].x);
    EXPECT_EQ(door.y, t.forward[n - 1].y);
    EXPECT_EQ(door.kind, EXIT_DOOR);
    ASSERT_EQ(TakeDoor(t.forward[n - 1].x, t.forward[n - 1].y), id + 1);
  }

  // The examiner stands from the first frame; nothing happens until Up.
  auto& examiner = static_cast<TrialExaminerRoom&>(h.room());
  h.Step(30);
  EXPECT_EQ(examiner.challengeSign.active, 1);
  EXPECT_EQ(examiner.partingSign.active, 0);
  EXPECT_EQ(step, 4);
  EXPECT_EQ(h.SpawnCount(), 0);
  EXPECT_EQ(h.room().exitCount, 0);

  // Two pages, then the double stands where the examiner stood.
  StandAt(TrialExaminerRoom::kSignX, TrialExaminerRoom::kSignY);
  PressUp();
  EXPECT_EQ(PagesShown(), 2);
  EXPECT_EQ(step, 5);
  EXPECT_EQ(h.room().busy, 1);   // the frames the window took are not skipped
  EXPECT_EQ(examiner.challengeSign.active, 0);
  EXPECT_EQ(h.SpawnCount(), 1);
  EXPECT_EQ(h.room().exitCount, 0);

  ASSERT_NO_FATAL_FAILURE(KillUpTo(1));
  EXPECT_EQ(step, 5);
  h.Step(1);
  EXPECT_EQ(step, 6);
  EXPECT_EQ(Sounds(SND_FANFARE), 0);
  h.Step(1);
  EXPECT_EQ(step, 7);
  EXPECT_EQ(Sounds(SND_FANFARE), 1);
  EXPECT_EQ(h.room().busy, 1);
  EXPECT_EQ(h.room().exitCount, 0);
  h.Step(1);
  EXPECT_EQ(step, 8);
  EXPECT_EQ(PagesShown(), 3);   // the pass talk opened by itself
  EXPECT_EQ(h.room().busy, 1);
  EXPECT_EQ(examiner.partingSign.active, 0);
  for (int flag : kLearnedFlags) EXPECT_EQ(Flag(flag), 1) << "flag " << flag;
  EXPECT_EQ(player().style, STYLE_NORMAL);   // taught, not worn

  ASSERT_EQ(h.room().exitCount, 1);
  const RoomExit& pass = h.Exit(0);
  EXPECT_EQ((std::vector<int>{pass.x, pass.y, pass.destX, pass.destY, pass.destRoom, pass.kind}),
            (std::vector<int>{600, 850, t.hubX, 1100, 142, EXIT_DOOR}));
  h.Step(10);
  EXPECT_EQ(step, 8);
  EXPECT_EQ(Sounds(SND_FANFARE), 1);
  ASSERT_EQ(TakeDoor(600, 850), 142);
  EXPECT_EQ(player().x, t.hubX);
  EXPECT_EQ(player().y, 1100);
}

INSTANTIATE_TEST_SUITE_P(Trials, TrialRun, ::testing::ValuesIn(kTrials),
                         [](const ::testing::TestParamInfo<TrialPath>& info) {
                           return std::string(info.param.name);
                         });

class TrialRules : public RoomRun {
 protected:
  void SetUp() override {
    RoomRun::SetUp();
    Toughen(player());
  }
  int& Fire() { return Flag(TrialRoom::kFireStep); }
};

TEST_F(TrialRules, TheFirstFireRoomPlacesAllFiveHoverersInOneFrame) {
  Fire() = 0;
  Enter(143);
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 1);
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 6);
  EXPECT_EQ(h.LiveEnemies(), 6);
  h.Step(20);
  EXPECT_EQ(h.SpawnCount(), 6);
  EXPECT_EQ(h.room().exitCount, 0);
  ASSERT_NO_FATAL_FAILURE(KillUpTo(5));
  h.Step(3);
  EXPECT_EQ(Fire(), 0);   // five of six: no door yet
  EXPECT_EQ(h.room().exitCount, 0);
  ASSERT_NO_FATAL_FAILURE(KillUpTo(6));
  h.Step(2);
  EXPECT_EQ(Fire(), 1);
  ASSERT_EQ(h.room().exitCount, 1);

  // Entered again from room 144: all six come again, the door stands at once.
  Enter(143);
  h.Step(1);
  EXPECT_EQ(h.room().exitCount, 1);
  EXPECT_EQ(h.Exit(0).destRoom, 144);
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 6);
}

TEST_F(TrialRules, KillsOutsideTheRoomsTurnNeverMoveTheStep) {
  struct Case {
    int room;
    int step;
    int kills;
    int exits;   // doors standing
  };
  // Room 144 after its step was reached: door from the first frame; room
  // 145 before its turn: only the back door.
  for (const Case c : {Case{144, 2, 2, 2}, Case{145, 0, 2, 1}, Case{144, 5, 2, 2}}) {
    SCOPED_TRACE(::testing::Message() << "room " << c.room << " step " << c.step);
    Fire() = c.step;
    Enter(c.room);
    h.Step(1);
    EXPECT_EQ(h.room().exitCount, c.exits);
    ASSERT_NO_FATAL_FAILURE(KillUpTo(c.kills, 5));
    h.Step(5);
    EXPECT_EQ(Fire(), c.step);
    EXPECT_EQ(h.room().exitCount, c.exits);
  }
}

TEST_F(TrialRules, TheThirdFireRoomSendsItsSecondWaveOnlyAfterTheFirstPair) {
  Fire() = 2;
  Enter(145);
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 2);
  ASSERT_NO_FATAL_FAILURE(KillUpTo(1));
  h.Step(5);
  EXPECT_EQ(h.SpawnCount(), 2);
  ASSERT_NO_FATAL_FAILURE(KillUpTo(2));
  EXPECT_EQ(h.SpawnCount(), 2);
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 5);   // all three in the next frame
  ASSERT_NO_FATAL_FAILURE(KillUpTo(4));
  h.Step(3);
  EXPECT_EQ(Fire(), 2);
  ASSERT_NO_FATAL_FAILURE(KillUpTo(5));
  h.Step(1);
  EXPECT_EQ(Fire(), 3);
}

TEST_F(TrialRules, BossRoomsFightOnlyAtStepThreeAndOpenBothDoorsFromStepFour) {
  struct Boss {
    int room;
    int stepFlag;
    int bosses;
  };
  for (const Boss b : {Boss{146, TrialRoom::kFireStep, 1}, Boss{151, TrialRoom::kWaterStep, 16},
                       Boss{156, TrialRoom::kEarthStep, 2}, Boss{161, TrialRoom::kWindStep, 1}}) {
    SCOPED_TRACE(::testing::Message() << "room " << b.room);
    int& step = Flag(b.stepFlag);
    for (int early : {0, 2}) {
      step = early;
      Enter(b.room);
      h.Step(10);
      EXPECT_EQ(h.SpawnCount(), 0);
      EXPECT_EQ(h.room().exitCount, 0);
    }
    for (int later : {4, 8}) {
      step = later;
      Enter(b.room);
      h.Step(1);
      EXPECT_EQ(h.SpawnCount(), 0);
      ASSERT_EQ(h.room().exitCount, 2);
      EXPECT_EQ(h.Exit(0).destRoom, b.room - 1);
      EXPECT_EQ(h.Exit(1).destRoom, b.room + 1);
    }
    step = 3;
    Enter(b.room);
    h.Step(1);
    EXPECT_EQ(h.SpawnCount(), b.bosses);   // all at once, in the first frame
    EXPECT_EQ(h.room().exitCount, 0);
    if (b.bosses > 1) {
      ASSERT_NO_FATAL_FAILURE(KillUpTo(b.bosses - 1));
      h.Step(3);
      EXPECT_EQ(step, 3);
      EXPECT_EQ(h.room().exitCount, 0);
    }
    ASSERT_NO_FATAL_FAILURE(KillUpTo(b.bosses));
    h.Step(1);
    EXPECT_EQ(step, 4);
    EXPECT_EQ(h.room().exitCount, 0);
    h.Step(1);
    EXPECT_EQ(h.room().exitCount, 2);
    EXPECT_EQ(h.SpawnCount(), b.bosses);   // no second fight in the same visit
    step = 0;
  }
}

TEST_F(TrialRules, TheBirdRoomPlacesAShortWaveAsSlotsFreeUpAndStillFinishes) {
  int& wind = Flag(TrialRoom::kWindStep);
  wind = 1;
  Enter(159);
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 5);
  // A bird left alive holds back the next wave.
  ASSERT_NO_FATAL_FAILURE(KillUpTo(4));
  h.Step(5);
  EXPECT_EQ(h.SpawnCount(), 5);
  // Two waves beaten quickly: ten dying birds hold all ten slots when the
  // third wave is due.
  ASSERT_NO_FATAL_FAILURE(KillUpTo(5));
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 10);
  ASSERT_NO_FATAL_FAILURE(KillUpTo(10));
  h.Step(1);
  ASSERT_LT(h.SpawnCount(), 15) << "the third wave found its slots: no short wave";
  ASSERT_NO_FATAL_FAILURE(WaitOutDeaths());
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 15);
  ASSERT_NO_FATAL_FAILURE(KillUpTo(15, 30));
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 16);   // the single bird of the last wave
  EXPECT_EQ(wind, 1);
  ASSERT_NO_FATAL_FAILURE(KillUpTo(16, 30));
  h.Step(1);
  EXPECT_EQ(wind, 2);
  h.Step(1);
  ASSERT_EQ(h.room().exitCount, 2);
  EXPECT_EQ(h.Exit(1).x, 950);
  EXPECT_EQ(h.Exit(1).destRoom, 160);
}

}  // namespace
