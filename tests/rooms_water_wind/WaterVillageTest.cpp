// The water region: crab and fish counts under scripted random numbers,
// the reflection room's memory-key question, the quiz shafts played by
// dropping down them, and the temple's save point.
#include <gtest/gtest.h>

#include <filesystem>

#include "enemies/Fliers.h"
#include "enemies/GroundWalkers.h"
#include "enemies/SpikeTraps.h"
#include "rooms/regions/WaterVillage.h"
#include "tests/rooms_water_wind/RoomChecks.h"
#include "tests/support/EnemyFixture.h"
#include "tests/support/RoomRun.h"

namespace {

struct CrabRule {
  int room;
  int total;        // spawn count at which the rule stops (placements included)
  int y;
  int firstEntry;   // the crab pool's storage range the scan may use
  int lastEntry;
};

// Each rule: one attempt per call, facing drawn before x, the crab at
// (x, y); with the room cleared again and again it stops at its total and
// every crab comes from the entries its scan covers.
TEST(WaterSpawns, CrabRulesDrawFacingThenXAndStopAtTheirTotals) {
  const CrabRule rules[] = {
      {51, 5, 100, 0, 4},
      {52, 8, 100, 0, 4},
      {54, 14, 0, 12, 23},
      {59, 12, 0, 12, 21},
  };
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  ScriptedRandom random;
  random.Install();
  for (const CrabRule& r : rules) {
    SCOPED_TRACE(r.room);
    Room& room = h.Build(r.room);
    const int placed = h.SpawnCount();
    random.Clear();
    random.Script({1, 450});
    room.Spawn();
    EXPECT_EQ(random.Calls(), (std::vector<int>{1, 900}));
    // The first slot not holding a placed fish.
    Enemy* crab = h.SlotEnemy(placed);
    ASSERT_NE(dynamic_cast<Mekani1Enemy*>(crab), nullptr);
    EXPECT_EQ(crab->x, 450);
    EXPECT_EQ(crab->y, r.y);
    EXPECT_EQ(crab->facing, 1);
    EXPECT_GE(h.SlotEntry(placed), r.firstEntry);

    for (int i = 0; i < 60; ++i) {
      if (i % 3 == 0) FreeAll(h);
      room.Spawn();
      for (int s = 0; s < h.SlotCount(); ++s) {
        if (!h.SlotAlive(s) || dynamic_cast<Mekani1Enemy*>(h.SlotEnemy(s)) == nullptr) continue;
        EXPECT_GE(h.SlotEntry(s), r.firstEntry) << "slot " << s;
        EXPECT_LE(h.SlotEntry(s), r.lastEntry) << "slot " << s;
      }
    }
    EXPECT_EQ(h.SpawnCount(), r.total);
  }
}

TEST(WaterSpawns, FullRoomsRetryAndPlacedSchoolsNeverGrow) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  // Room 54: six fish and six crabs fill the twelve slots; the next crab
  // waits for a free slot and then comes at once.
  Room& room = h.Build(54);
  for (int i = 0; i < 6; ++i) room.Spawn();
  EXPECT_EQ(h.LiveEnemies(), 12);
  EXPECT_EQ(h.SpawnCount(), 12);
  for (int s = 6; s < 12; ++s) EXPECT_EQ(h.SlotEntry(s), 12 + (s - 6)) << s;
  room.Spawn();
  EXPECT_EQ(h.SpawnCount(), 12);
  h.FreeSlot(0);   // a fish gone: its slot takes the next crab
  room.Spawn();
  EXPECT_EQ(h.SpawnCount(), 13);
  EXPECT_NE(dynamic_cast<Mekani1Enemy*>(h.SlotEnemy(0)), nullptr);

  // Rooms 53, 55 and the quiz rooms bring only what Setup placed.
  for (int id : {53, 55, 56, 57, 58}) {
    SCOPED_TRACE(id);
    Room& r = h.Build(id);
    const int placed = h.SpawnCount();
    FreeAll(h);
    for (int i = 0; i < 20; ++i) r.Spawn();
    EXPECT_EQ(h.SpawnCount(), placed);
    EXPECT_EQ(h.LiveEnemies(), 0);
  }
}

class ReflectionRoomTest : public RoomRun {
 protected:
  WaterVillage6Room& EnterRoom(int keys, int storyMode) {
    Toughen(player());
    player().items[WaterVillage6Room::kMemoryKeyItem] = keys;
    Flag(Player::storyMode) = storyMode;
    auto& room = static_cast<WaterVillage6Room&>(Enter(55));
    h.FreeSlot(0);   // the walker stays out of this
    return room;
  }
};

TEST_F(ReflectionRoomTest, WithoutTheKeyOrInTheSecondStoryThePlainSignScolds) {
  struct {
    int keys;
    int storyMode;
  } cases[] = {{0, 0}, {1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys * 10 + c.storyMode);
    WaterVillage6Room& room = EnterRoom(c.keys, c.storyMode);
    ASSERT_TRUE(CanStandAt(h, room.reflectionSign.x, room.reflectionSign.y));
    h.Step(2);
    EXPECT_EQ(h.Object(0), &room.reflectionSign);
    EXPECT_EQ(room.memoryKeyQuestion.active, 1);   // drawn on the same spot regardless
    StandAt(room.reflectionSign.x, room.reflectionSign.y);
    PressUp();
    EXPECT_EQ(PagesShown(), 1);
    EXPECT_EQ(h.Exit(1).kind, EXIT_DOOR);
    EXPECT_EQ(h.Exit(1).destRoom, 50);
    h.Step(3);
    EXPECT_EQ(h.stop(), RoomHarness::kRan);
  }
}

TEST_F(ReflectionRoomTest, NoLeavesTheRoomAsItWas) {
  WaterVillage6Room& room = EnterRoom(1, 0);
  h.SetAnswer(RoomHarness::kAnswerNo);
  StandAt(room.memoryKeyQuestion.x, room.memoryKeyQuestion.y);
  PressUp();
  EXPECT_EQ(h.ObjectSlotIsMember(0), 0);   // the question stands in for the sign
  EXPECT_EQ(room.busy, 1);
  EXPECT_EQ(h.Exit(1).kind, EXIT_DOOR);
  EXPECT_EQ(h.Exit(1).destRoom, 50);
  h.Step(3);
  EXPECT_EQ(h.stop(), RoomHarness::kRan);
  EXPECT_EQ(player().items[WaterVillage6Room::kMemoryKeyItem], 1);
}

TEST_F(ReflectionRoomTest, YesWarpsToTheMemoryRoomAndKeepsTheKey) {
  WaterVillage6Room& room = EnterRoom(1, 0);
  h.SetAnswer(RoomHarness::kAnswerYes);
  StandAt(room.memoryKeyQuestion.x, room.memoryKeyQuestion.y);
  PressUp();
  EXPECT_EQ(room.busy, 1);
  const RoomExit& warp = h.Exit(1);
  EXPECT_EQ(warp.kind, EXIT_WARP);
  EXPECT_EQ((std::vector<int>{warp.x, warp.y}), (std::vector<int>{20000, 20000}));
  h.Step(1);
  EXPECT_EQ(h.exitTaken(), 1);
  EXPECT_EQ(Through(), WaterVillage6Room::kMemoryRoom);
  EXPECT_EQ(player().x, 500);
  EXPECT_EQ(player().y, 600);
  EXPECT_EQ(player().items[WaterVillage6Room::kMemoryKeyItem], 1);
}

// The player drops down the shaft beside an answer and lands at its foot:
// the right answer's door goes on, "分かりません！" goes back to room 55, the
// third shaft ends on the spike.
struct QuizCase {
  int room;
  int onwardX;
  int onwardRoom;
  int spikeX;
};

class QuizRoomTest : public RoomRun {
 protected:
  // From above the shelf into the shaft at x, until the player stands at
  // its foot.
  void DropDown(int x) {
    StandAt(x, 100);
    player().state = STATE_AIRBORNE;
    for (int i = 0; i < 400 && !(player().state == STATE_GROUND && player().y == 850); ++i)
      h.Step(1);
  }
};

TEST_F(QuizRoomTest, EachShaftLeadsToItsDoorOrTheSpike) {
  const QuizCase cases[] = {
      {56, 850, 57, 250},
      {57, 850, 58, 250},
      {58, 250, 59, 850},
  };
  for (const QuizCase& c : cases) {
    SCOPED_TRACE(c.room);
    Toughen(player());
    Enter(c.room);
    for (int x : {c.onwardX, 550, c.spikeX}) EXPECT_TRUE(CanStandAt(h, x, 850)) << x;

    DropDown(c.onwardX);
    ASSERT_EQ(player().y, 850);
    EXPECT_EQ(player().x, c.onwardX);
    PressUp();
    EXPECT_EQ(Through(), c.onwardRoom);

    Enter(c.room);
    DropDown(550);
    ASSERT_EQ(player().y, 850);
    PressUp();
    EXPECT_EQ(Through(), 55);

    // The spike takes 6000 on touch and cannot be beaten.
    Enter(c.room);
    EXPECT_NE(dynamic_cast<HariEnemy*>(h.SlotEnemy(0)), nullptr);
    EXPECT_EQ(h.SlotEnemy(0)->x, c.spikeX);
    const int hp = player().hp;
    DropDown(c.spikeX);
    EXPECT_LT(player().hp, hp);
    EXPECT_EQ(Strike(0, 30), -1);
    EXPECT_EQ(h.SlotAlive(0), 1);
  }
}

TEST_F(QuizRoomTest, TheSignsReadWithUpAndKeepNoState) {
  auto& quiz = static_cast<WaterTemple1Room&>(Enter(56));
  for (RoomObject* sign :
       {static_cast<RoomObject*>(&quiz.questionSign), static_cast<RoomObject*>(&quiz.answerSign2)}) {
    const int pages = PagesShown();
    StandAt(sign->x, sign->y);
    PressUp();
    EXPECT_EQ(PagesShown(), pages + 1);
  }
  // Back by the wrong door: the same room again.
  auto& again = static_cast<WaterTemple1Room&>(Enter(56));
  EXPECT_EQ(h.Object(0), &again.questionSign);
  EXPECT_EQ(h.SpawnCount(), 1);
}

TEST(WaterTempleSave, TheSavePointOfRoom59WritesTheGame) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  Toughen(h.player());
  auto& room = static_cast<WaterTemple4Room&>(h.Build(59));
  FreeAll(h);
  EXPECT_TRUE(CanStandAt(h, room.savePoint.x, room.savePoint.y));
  EXPECT_TRUE(CanStandAt(h, room.exitSign.x, room.exitSign.y));
  h.SetWindowScript({Z});
  PressUpAt(h, room.savePoint);
  EXPECT_TRUE(std::filesystem::exists("save.dat"));
}

}  // namespace
