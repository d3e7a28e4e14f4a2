// Survival: the opponent chosen by the score and a random number drawn in
// every frame the placement is tried, the room's own boss stats, the quit
// question, the best score and the prize of the highest milestone.
#include <gtest/gtest.h>

#include <ostream>

#include "rooms/endgame/Survival.h"
#include "tests/support/EnemyFixture.h"
#include "tests/rooms_extras/HubWarp.h"
#include "tests/support/RoomRun.h"

namespace {

using S = SurvivalRoom;

// One row of the opponent table. k is the number of opponents already beaten, and it is written to
// both killCount and spawnCount. r is the value every random draw returns. pool, x and y are the
// expected pool and spot.
struct ChoiceCase {
  int k;
  int r;
  int pool;
  int x;
  int y;
};

// gtest prints a parameter through this overload in failure messages. k and r alone identify a
// row, since they are Choose's only inputs.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << "k " << c.k << ", r " << c.r; }

// Every band with its edges, and each remainder that splits a band.
const ChoiceCase kChoices[] = {
    {0, 0, S::kTaro2, 200, 500},         {4, 1, S::kHono2, 0, 500},
    {5, 7, S::kFeni2First, 200, 400},    {6, 0, S::kPongyo2, 200, 700},
    {9, 1, S::kMekani2, 0, 100},         {9, 2, S::kMekani2, 400, 100},
    {10, 3, S::kWotama2First, 0, 400},   {11, 100, S::kMimizu3, 300, 700},
    {14, 99, S::kMimizu3, 0, 700},       {15, 0, S::kBmimizu2First, 400, 600},
    {16, 2, S::kWiwi2, 300, 700},        {19, 3, S::kJiro2, 0, 500},
    {20, 0, S::kSenpuu, 0, 700},         {21, 0, S::kNochi1, 0, 400},
    {22, 0, S::kNochi2, 100, 400},       {23, 0, S::kNochi3, 200, 400},
    {24, 0, S::kNochi4, 300, 400},       {25, 0, S::kNochi5, 400, 400},
    {26, 0, S::kNochi6, 300, 400},       {27, 0, S::kNochi7, 200, 400},
    {28, 0, S::kNochi8, 100, 400},       {29, 0, S::kOrbund, 0, 400},
    {30, 0, S::kNochi9, 0, 400},         {31, 0, S::kDandy, 0, 400},
    {35, 1, S::kVeska, 0, 400},          {39, 2, S::kTrell, 0, 400},
    {40, 1, S::kBommer, 0, 400},         {41, 3, S::kLinekun2, 0, 400},
    {45, 4, S::kBlinekun, 0, 400},       {49, 5, S::kSuguri3, 0, 400},
    {50, 1, S::kMajin3, 0, 700},         {51, 100, S::kRuvak4, 0, 400},
    {55, 1, S::kRuvak3, 0, 400},         {58, 2, S::kRuvak2, 0, 400},
    {59, 3, S::kRuvak1, 0, 400},         {60, 0, S::kRuvak5, 0, 700},
    {61, 0, S::kMajin1, 200, 500},       {63, 1, S::kMajin2, 200, 500},
    {64, 2, S::kMajin3, 200, 500},       {65, 0, S::kDragon, 0, 400},
    {66, 0, S::kNochi1, 0, 400},         {68, 1, S::kNochi1, 500, 400},
    {69, 0, S::kMari2, 0, 700},          {70, 0, S::kFeni2Second, 200, 400},
    {85, 1, S::kWotama2Second, 0, 400},  {99, 2, S::kBmimizu2Second, 400, 600},
    {100, 1, S::kChaos, 400, 200},       {101, 0, S::kFeni2Second, 200, 400},
    {5000, 100, S::kWotama2Second, 0, 400},
};

class SurvivalChoice : public RoomRun, public testing::WithParamInterface<ChoiceCase> {};

// Checks Choose directly. Then it checks that the room's Event places the object of that same pool
// at that same spot when the random source gives r.
TEST_P(SurvivalChoice, ScoreAndRandomChooseTheOpponent) {
  const ChoiceCase& c = GetParam();
  const S::Opponent o = S::Choose(c.k, c.r);
  EXPECT_EQ(o.pool, c.pool);
  EXPECT_EQ(o.x, c.x);
  EXPECT_EQ(o.y, c.y);

  // The room's Event places it in the one slot, facing left (before the
  // opponent's own first step turns it).
  Toughen(player());
  ScriptedRandom random;
  random.Install();
  // The fallback makes every draw return r, whatever its argument, so Event works from the same
  // value Choose was given.
  random.SetFallback(c.r);
  auto& room = static_cast<S&>(Enter(210));
  // Equal counts mean k opponents were placed and all of them beaten, so the slot is free and the
  // pick falls in k's band.
  room.killCount = room.spawnCount = c.k;
  room.Event(player());
  // Event adds one to the spawn count for the placement it made.
  ASSERT_EQ(h.SpawnCount(), c.k + 1);
  const Enemy* placed = h.SlotEnemy(0);
  // The slot holds the very object that room.Pool returns for the chosen pool.
  ASSERT_EQ(placed, room.Pool(c.pool));
  EXPECT_EQ(placed->x, c.x);
  EXPECT_EQ(placed->y, c.y);
  EXPECT_EQ(placed->facing, 0);
}

// One test instance for each row of kChoices.
INSTANTIATE_TEST_SUITE_P(Table, SurvivalChoice, testing::ValuesIn(kChoices));

class Survival : public RoomRun {
 protected:
  // The best score is written before entering so the room can read it on its first frame. Both
  // counts are set to beaten so the run resumes at that point.
  S& Start(int beaten, int record) {
    Toughen(player());
    Flag(Player::survivalRecord) = record;
    auto& room = static_cast<S&>(Enter(210));
    room.killCount = room.spawnCount = beaten;
    return room;
  }
};

// Each pool's first object must carry the hit points and attack the room gives it. The second
// pools get more, e.g. feni 20000/300 against 40000/400.
TEST_F(Survival, RoomSetsTheStatsOfTheSixBossPools) {
  auto& room = static_cast<S&>(Enter(210));
  const struct {
    Enemy* boss;
    int hp;
    int power;
  } kStats[] = {
      {&room.feni2First[0], 20000, 300},    {&room.wotama2First[0], 40000, 300},
      {&room.bmimizu2First[0], 40000, 300}, {&room.feni2Second[0], 40000, 400},
      {&room.wotama2Second[0], 50000, 400}, {&room.bmimizu2Second[0], 50000, 400},
  };
  for (const auto& s : kStats) {
    EXPECT_EQ(s.boss->maxHp, s.hp);
    EXPECT_EQ(s.boss->attack, s.power);
  }
}

// Before the first frame recordAtStart is still 0. The first Step both places opponent 1 and
// copies the best score of 12.
TEST_F(Survival, NextOpponentDrawnAnewEachFrameUntilTheSlotIsFree) {
  ScriptedRandom random;
  random.Install();
  Flag(Player::survivalRecord) = 12;
  Toughen(player());
  auto& room = static_cast<S&>(Enter(210));
  EXPECT_EQ(room.recordAtStart, 0);
  h.Step(1);
  // The first opponent is there in the first frame, with the best score.
  EXPECT_EQ(h.SpawnCount(), 1);
  EXPECT_EQ(room.recordAtStart, 12);

  // The band of k 6 to 9 while the beaten opponent still holds the slot.
  room.killCount = room.spawnCount = 6;
  Flag(Player::survivalRecord) = 40;
  random.SetFallback(0);
  random.Clear();
  // Three frames pass with the slot taken: no placement, yet each frame makes one draw with
  // argument 100.
  h.Step(3);
  EXPECT_EQ(h.SpawnCount(), 6);
  int draws = 0;
  // Only the recorded draws made with argument 100 are counted, so any other draw in those frames
  // does not disturb the count of three.
  for (int n : random.Calls()) draws += n == 100;
  EXPECT_EQ(draws, 3);
  // Freed, the frame's own draw picks: 1 is the walker on the left.
  h.FreeSlot(0);
  random.SetFallback(1);
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 7);
  EXPECT_EQ(h.SlotEnemy(0), &room.mekani2[0]);
  EXPECT_EQ(room.recordAtStart, 12);   // read only for the first opponent
}

// The same pool twice in a row waits for that very object's death.
TEST_F(Survival, SamePoolAgainWaitsForItsOwnDeath) {
  // Start(66, 0) puts the run at k 66, which the table maps to nochi1 at (0, 400).
  ScriptedRandom random;
  random.Install();
  S& room = Start(66, 0);
  h.Step(1);
  ASSERT_EQ(h.SlotEnemy(0), &room.nochi1[0]);
  // The strike must land, with a positive result, before the test waits for the next placement.
  ASSERT_GT(Strike(0), 0);
  h.Step(1);
  // One frame after the strike the count is still 67, which is the first placement only; nothing
  // new has been placed yet.
  EXPECT_EQ(h.SpawnCount(), 67);
  // Steps until the next placement, for at most 60 frames, so a stalled run fails the check below
  // instead of looping forever.
  for (int i = 0; i < 60 && h.SpawnCount() == 67; ++i) h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 68);
  // The next pick is nochi1 again and reuses the same object, which is alive with hit points above
  // zero.
  EXPECT_EQ(h.SlotEnemy(0), &room.nochi1[0]);
  EXPECT_EQ(room.nochi1[0].alive, 1);
  EXPECT_GT(room.nochi1[0].hp, 0);
}

// One quit case. recordAfter is the best score expected after Yes. newRecordPage is 1 when a
// new-best page is expected, which the rows show happens just when beaten exceeds record (50 over
// 49, but not 49 over 49).
struct QuitCase {
  int beaten;
  int record;
  int recordAfter;
  int newRecordPage;
  int prizeItem;   // 0: none
};

void PrintTo(const QuitCase& c, std::ostream* os) {
  *os << c.beaten << " beaten, best " << c.record;
}

class SurvivalQuit : public Survival, public testing::WithParamInterface<QuitCase> {};

// Answering Yes writes the larger of beaten and record, shows the pages and at most one prize
// item, then warps to the hub at (100, 100).
TEST_P(SurvivalQuit, YesRecordsThePrizeOfTheHighestMilestoneAndLeaves) {
  const QuitCase& c = GetParam();
  S& room = Start(c.beaten, c.record);
  h.SetAnswer(RoomHarness::kAnswerYes);
  StandAt(room.quitQuestion.x, room.quitQuestion.y);
  PressUp();
  EXPECT_EQ(h.windowsOpened(), 1);
  EXPECT_EQ(Flag(Player::survivalRecord), c.recordAfter);
  // The question's answer page, then the narrators.
  EXPECT_EQ(PagesShown(), 1 + c.newRecordPage + (c.prizeItem != 0));
  // For each of the three prize items, the count must be 1 for the prize and 0 for the others; the
  // bool from == compares as 0 or 1.
  for (int item : {7, 27, 30}) EXPECT_EQ(player().GetItemCount(item), item == c.prizeItem) << item;
  ExpectWarpToHub(h, 100, 100);
}

// These are rows at and around each milestone. 49 gets nothing, 50 and 69 get item 7, 70 and 99
// get item 27, and 100 and 150 get item 30. The 69-against-best-80 row shows the prize follows
// beaten, not the record.
INSTANTIATE_TEST_SUITE_P(Milestones, SurvivalQuit,
                         testing::Values(QuitCase{0, 0, 0, 0, 0}, QuitCase{49, 49, 49, 0, 0},
                                         QuitCase{50, 49, 50, 1, 7}, QuitCase{69, 80, 80, 0, 7},
                                         QuitCase{70, 0, 70, 1, 27}, QuitCase{99, 99, 99, 0, 27},
                                         QuitCase{100, 0, 100, 1, 30},
                                         QuitCase{150, 120, 150, 1, 30}));

// Answering No keeps everything as it was. No exit is added, both counts and the live opponent
// stay, and a beaten count of 30 over a best of 20 is not written.
TEST_F(Survival, NoLeavesTheRunAsItWas) {
  S& room = Start(30, 20);
  h.Step(1);
  Enemy* opponent = h.SlotEnemy(0);
  h.SetAnswer(RoomHarness::kAnswerNo);
  StandAt(room.quitQuestion.x, room.quitQuestion.y);
  PressUp();
  EXPECT_EQ(h.windowsOpened(), 1);
  EXPECT_EQ(room.busy, 1);
  EXPECT_EQ(room.exitCount, 0);
  EXPECT_EQ(h.KillCount(), 30);
  EXPECT_EQ(h.SpawnCount(), 31);
  EXPECT_EQ(h.SlotEnemy(0), opponent);
  EXPECT_EQ(opponent->alive, 1);
  EXPECT_EQ(Flag(Player::survivalRecord), 20);
}

}  // namespace
