// The castle's own events: the first-floor gate, Nomi's room and Death's
// room on every castleStep, and the spike floor that never counts a kill.
#include "rooms/endgame/Castle.h"
#include "tests/support/EnemyFixture.h"
#include "tests/support/RoomRun.h"

namespace {

class CastleEvents : public RoomRun {
 protected:
  void SetUp() override {
    RoomRun::SetUp();
    Toughen(player());
  }
  int& Step() { return Flag(Player::castleStep); }
};

TEST_F(CastleEvents, TheGateOpensFromTheFirstFrameOnceNomiHasFallen) {
  for (int step = 0; step <= 6; ++step) {
    SCOPED_TRACE(testing::Message() << "castleStep " << step);
    Step() = step;
    Enter(190);
    EXPECT_EQ(h.Tile(18, 8), 1);   // as loaded
    h.Step(1);
    const int gate = step == 0 ? 1 : 0;
    EXPECT_EQ(h.Tile(18, 8), gate);
    EXPECT_EQ(h.Tile(19, 8), gate);
    EXPECT_EQ(h.Tile(17, 8), 7);   // the step beside it stays
    h.Step(30);
    EXPECT_EQ(h.Tile(19, 8), gate);
    EXPECT_EQ(h.SpawnCount(), 0);
    EXPECT_EQ(Step(), step);
  }
}

TEST_F(CastleEvents, NomiComesAgainOnEveryVisitBeforeTheWin) {
  Step() = 0;
  for (int visit = 0; visit < 2; ++visit) {
    auto& room = static_cast<VersusNomiRoom&>(Enter(196));
    room.Event(player());   // the placement, before anything moves
    ASSERT_EQ(h.SpawnCount(), 1);
    EXPECT_EQ(h.SlotEnemy(0), &room.nomi[0]);
    EXPECT_EQ((std::vector<int>{room.nomi[0].x, room.nomi[0].y, room.nomi[0].facing}),
              (std::vector<int>{500, 500, 1}));
    h.Step(20);
    EXPECT_EQ(h.SpawnCount(), 1);
    EXPECT_EQ(room.exitCount, 0);
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(Sounds(SND_FANFARE), 0);
  }
}

// A kill count of 2: Nomi's room acts on any count from 1, Death's waits
// for exactly 1.
TEST_F(CastleEvents, AKillCountAboveOneEndsNomisFightButNotDeaths) {
  struct Case {
    int room;
    int entry;    // castleStep on entering
    int step;     // during the fight
    int after;    // castleStep a few frames later
  };
  for (const Case& c : {Case{196, 0, 0, 1}, Case{203, 1, 2, 2}}) {
    SCOPED_TRACE(testing::Message() << "room " << c.room);
    Step() = c.entry;
    Room& room = Enter(c.room);
    h.Step(1);
    ASSERT_EQ(Step(), c.step);
    room.killCount = 2;
    h.Step(5);
    EXPECT_EQ(Step(), c.after);
    EXPECT_EQ(Sounds(SND_FANFARE), c.after != c.step ? 1 : 0);
  }
  // Death's room moves on once the count is exactly 1.
  CurrentRoom->killCount = 1;
  h.Step(1);
  EXPECT_EQ(Step(), 3);
}

TEST_F(CastleEvents, DeathIsPlacedAndCountedInTheFirstFrame) {
  ScriptedRandom random;
  random.Install();
  for (int facing : {0, 1}) {
    Step() = 1;
    auto& room = static_cast<RuvakCastle7Room&>(Enter(203));
    random.Clear();
    random.Script({facing});
    room.Event(player());
    EXPECT_EQ(random.Calls(), std::vector<int>{1});
    ASSERT_EQ(h.SlotEnemy(0), &room.death[0]);
    EXPECT_EQ((std::vector<int>{room.death[0].alive, room.death[0].x, room.death[0].y,
                                room.death[0].facing}),
              (std::vector<int>{1, 400, 200, facing}));
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(room.exitCount, 0);
    room.Event(player());
    EXPECT_EQ(h.SpawnCount(), 1);
  }
  random.Uninstall();
}

// Past its win a boss room places nothing, plays no fanfare, leaves
// castleStep alone and has its doors from the first update.
TEST_F(CastleEvents, AfterTheWinBossRoomsAreEmptyWithTheirDoorsReady) {
  struct Case {
    int room;
    std::vector<int> steps;
    int exits;
    int doorX, doorY, destRoom, destX, destY;   // the door back, taken
  };
  const Case cases[] = {
      {196, {1, 4, 6}, 1, 0, 450, 195, 950, 750},
      {203, {4, 5, 6}, 2, 500, 700, 202, 950, 300},
  };
  for (const Case& c : cases) {
    for (int step : c.steps) {
      SCOPED_TRACE(testing::Message() << "room " << c.room << " castleStep " << step);
      Step() = step;
      Room& room = Enter(c.room);
      h.Step(1);
      EXPECT_EQ(h.SpawnCount(), 0);
      ASSERT_EQ(room.exitCount, c.exits);
      EXPECT_EQ(Sounds(SND_FANFARE), 0);
      EXPECT_EQ(Step(), step);
      EXPECT_EQ(TakeDoor(c.doorX, c.doorY), c.destRoom);
      EXPECT_EQ((std::vector<int>{player().x, player().y}), (std::vector<int>{c.destX, c.destY}));
    }
  }
}

TEST_F(CastleEvents, DeathsRoomIsQuietBeforeTheClimb) {
  Step() = 0;
  Room& room = Enter(203);
  h.Step(20);
  EXPECT_EQ(h.SpawnCount(), 0);
  EXPECT_EQ(room.exitCount, 0);
  EXPECT_EQ(Step(), 0);
}

TEST_F(CastleEvents, TheSpikeFloorNeverCountsAKill) {
  Enter(201);
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 20);
  EXPECT_EQ(Strike(0, 30), -1);
  EXPECT_EQ(h.SlotAlive(0), 1);
  EXPECT_EQ(h.KillCount(), 0);
  EXPECT_EQ(h.SpawnCount(), 20);
}

}  // namespace
