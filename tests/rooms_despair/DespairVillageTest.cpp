// The despair village through the story: the guide of each step with its
// exits and what reading it does, the warp at step 12, the village from
// step 24 on, the second story, and the two items of the first story.
#include <gtest/gtest.h>

#include <vector>

#include "rooms/middle/DespairVillage.h"
#include "tests/support/RoomRun.h"

namespace {

using Member = TalkSign DespairVillageRoom::*;

const Member kGuides[] = {
    &DespairVillageRoom::guideTalk0,  &DespairVillageRoom::guideTalk1,
    &DespairVillageRoom::guideTalk5,  &DespairVillageRoom::guideTalk9,
    &DespairVillageRoom::guideTalk12, &DespairVillageRoom::clearedTalk,
};

class VillageTest : public RoomRun {
 protected:
  // The village entered at a story step; its first frame has run.
  DespairVillageRoom& EnterAt(int step, int cleared = 0, int mode = 0) {
    Flag(Player::storyStep) = step;
    Flag(Player::storyCleared) = cleared;
    Flag(Player::storyMode) = mode;
    auto& village = static_cast<DespairVillageRoom&>(Enter(84));
    h.Step(1);
    return village;
  }
  // The rooms behind the live exits, in exit order.
  std::vector<int> Doors() {
    std::vector<int> rooms;
    for (int k = 0; k < h.room().exitCount; ++k)
      if (h.Exit(k).active == 1) rooms.push_back(h.Exit(k).destRoom);
    return rooms;
  }
  void SetTemples(std::vector<int> states) {
    for (int t = 0; t < 4; ++t) Flag(Player::templeBossStep + t) = states[t];
  }
  std::vector<int> Temples() {
    std::vector<int> states;
    for (int t = 0; t < 4; ++t) states.push_back(Flag(Player::templeBossStep + t));
    return states;
  }
};

struct StepCase {
  int step;
  int cleared;
  Member guide;                 // nullptr: no guide stands there
  std::vector<int> doors;       // rooms behind the live exits
  int stepAfter;                // the step once the guide is read
  std::vector<int> doorsAfter;  // in the frame after reading
  bool warp;                    // reading sends the player to room 98
};

const std::vector<int> kBack = {83};
const std::vector<int> kHideout = {83, 85};
const std::vector<int> kPassage = {83, 85, 92};
const std::vector<int> kGarden = {83, 85, 92, 125};

const StepCase kSteps[] = {
    {0, 0, &DespairVillageRoom::guideTalk0, kBack, 1, kHideout, false},
    {1, 0, &DespairVillageRoom::guideTalk1, kHideout, 1, kHideout, false},
    {4, 0, &DespairVillageRoom::guideTalk1, kHideout, 4, kHideout, false},
    {5, 0, &DespairVillageRoom::guideTalk5, kHideout, 6, kPassage, false},
    {6, 0, &DespairVillageRoom::guideTalk5, kPassage, 6, kPassage, false},
    {7, 0, nullptr, kBack, 7, kBack, false},
    {8, 0, nullptr, kBack, 8, kBack, false},
    {9, 0, &DespairVillageRoom::guideTalk9, kPassage, 10, kPassage, false},
    {10, 0, &DespairVillageRoom::guideTalk9, kPassage, 10, kPassage, false},
    {11, 0, &DespairVillageRoom::guideTalk9, kPassage, 11, kPassage, false},
    {12, 0, &DespairVillageRoom::guideTalk12, {83, 85, 92, 98}, 12, {}, true},
    {13, 0, nullptr, kBack, 13, kBack, false},
    {23, 1, nullptr, kBack, 23, kBack, false},
    {24, 0, nullptr, kGarden, 24, kGarden, false},
    {40, 0, nullptr, kGarden, 40, kGarden, false},
    {24, 1, &DespairVillageRoom::clearedTalk, kGarden, 24, kGarden, false},
};

TEST_F(VillageTest, EachStoryStepShowsItsGuideAndDoors) {
  const std::vector<int> temples = {0, 3, 7, 2};
  for (const StepCase& c : kSteps) {
    SCOPED_TRACE(::testing::Message() << "step " << c.step << " cleared " << c.cleared);
    SetTemples(temples);
    DespairVillageRoom& village = EnterAt(c.step, c.cleared);
    for (Member m : kGuides) EXPECT_EQ((village.*m).active, m == c.guide ? 1 : 0);
    EXPECT_EQ(Doors(), c.doors);

    if (c.guide != nullptr) {
      const int windows = h.windowsOpened();
      PressUpAt(h, village.*c.guide);
      EXPECT_EQ(h.windowsOpened(), windows + 1);
      EXPECT_EQ(village.busy, 1);
      EXPECT_EQ(PagesShown(), (village.*c.guide).pageCount);
    }
    EXPECT_EQ(Flag(Player::storyStep), c.stepAfter);
    const std::vector<int> rematches = {4, 4, 4, 4};
    EXPECT_EQ(Temples(), c.step == 5 ? rematches : temples);

    h.Step(1);
    if (c.warp) {
      // Taken with the next frame, from wherever the player stands.
      EXPECT_EQ(h.exitTaken(), 3);
      EXPECT_EQ(h.Exit(3).kind, EXIT_WARP);
      EXPECT_EQ(Through(), 98);
      EXPECT_EQ(player().x, 100);
      EXPECT_EQ(player().y, 700);
      EXPECT_EQ(Flag(Player::storyStep), 12);
      continue;
    }
    ASSERT_EQ(h.stop(), RoomHarness::kRan);
    EXPECT_EQ(Doors(), c.doorsAfter);
  }
}

// Every door and member the player uses stands in an open cell on solid
// ground (the door at the cross's foot once step 24 has cleared it).
TEST_F(VillageTest, DoorsAndSignsStandOnOpenGround) {
  DespairVillageRoom& village = EnterAt(24, 1);
  std::vector<std::pair<int, int>> spots;
  for (int k = 0; k < village.exitCount; ++k) spots.push_back({h.Exit(k).x, h.Exit(k).y});
  const RoomObject* const members[] = {
      &village.guideTalk0,   &village.clearedTalk, &village.memoryTalk,    &village.swordSkillShop,
      &village.sealQuestion, &village.mightyShop,  &village.sorrowShop,    &village.graveInn,
      &village.savePoint,    &village.skillShop,   &village.villagerTalk1, &village.villagerTalk3};
  for (const RoomObject* m : members) spots.push_back({m->x, m->y});
  for (const auto& [x, y] : spots) {
    SCOPED_TRACE(::testing::Message() << "(" << x << ", " << y << ")");
    const int column = x / TILE_SIZE;
    const int row = y / TILE_SIZE;
    EXPECT_EQ(h.Tile(column, row), 0);
    EXPECT_NE(h.Tile(column, row + 1), 0);
  }
}

// The doors the guide opens are walked through like any door.
TEST_F(VillageTest, TheOpenedDoorsLeadOn) {
  EnterAt(1);
  EXPECT_EQ(TakeDoor(950, 350), 85);
  EXPECT_EQ(player().y, 500);
  EnterAt(6);
  EXPECT_EQ(TakeDoor(850, 350), 92);
  EXPECT_EQ(player().y, 400);
  // Before its step the passage is no door.
  EnterAt(5);
  StandAt(850, 350);
  PressUp();
  EXPECT_EQ(h.stop(), RoomHarness::kRan);
  // Step 12's hidden exit is never a door.
  EnterAt(12);
  EXPECT_EQ(h.Exit(3).x, 3000);
  EXPECT_EQ(h.Exit(3).kind, EXIT_DOOR);
}

TEST_F(VillageTest, FromStep24TheVillagersMakeWayForTheShopAndTheCrossDoor) {
  // Before: the villagers in their slots and the cross whole.
  DespairVillageRoom& before = EnterAt(13);
  EXPECT_EQ(h.Object(1), &before.villagerTalk2);
  EXPECT_EQ(h.ObjectSlotIsMember(7), 0);
  EXPECT_EQ(h.Tile(DespairVillageRoom::kCrossColumn, DespairVillageRoom::kCrossRow), 1);

  for (int cleared : {0, 1}) {
    SCOPED_TRACE(cleared);
    DespairVillageRoom& village = EnterAt(24, cleared);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(h.ObjectSlotIsMember(slot), 0) << slot;
    EXPECT_EQ(h.Object(7), &village.mightyShop);
    EXPECT_EQ(village.mightyShop.x, village.villagerTalk2.x);
    EXPECT_EQ(village.mightyShop.y, village.villagerTalk2.y);
    for (int slot = 3; slot < 7; ++slot) EXPECT_EQ(h.ObjectSlotIsMember(slot), 1) << slot;

    // The mighty shop opens its window.
    const int windows = h.windowsOpened();
    PressUpAt(h, village.mightyShop);
    EXPECT_EQ(h.windowsOpened(), windows + 1);

    // The square in front of the door is open, on the cross's foot.
    EXPECT_EQ(h.Tile(DespairVillageRoom::kCrossColumn, DespairVillageRoom::kCrossRow), 0);
    EXPECT_NE(h.Tile(DespairVillageRoom::kCrossColumn, DespairVillageRoom::kCrossRow + 1), 0);
    EXPECT_EQ(TakeDoor(300, 300), 125);
    EXPECT_EQ(player().x, 0);
    EXPECT_EQ(player().y, 400);
  }
}

TEST_F(VillageTest, TheSecondStoryRestocksAndReplacesTheClearedTalk) {
  player().items[DespairVillageRoom::kMemoryItem] = 1;
  player().items[DespairVillageRoom::kSwordItem] = 1;
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    DespairVillageRoom& village = EnterAt(24, 1, mode);
    const std::vector<int> skills(std::begin(village.skillShop.skills),
                                  std::end(village.skillShop.skills));
    const std::vector<int> costs(std::begin(village.skillShop.costs),
                                 std::end(village.skillShop.costs));
    const std::vector<int> firstSkills = {83, 87, 95, 88}, firstCosts = {4, 4, 4, 6};
    const std::vector<int> secondSkills = {124, 132, 128, 122}, secondCosts = {4, 4, 6, 3};
    EXPECT_EQ(skills, mode == 1 ? secondSkills : firstSkills);
    EXPECT_EQ(costs, mode == 1 ? secondCosts : firstCosts);
    EXPECT_EQ(h.Object(6), &village.skillShop);
    EXPECT_STREQ(village.skillShop.name, "技SHOP：涙");

    EXPECT_EQ(village.clearedTalk.active, 1);
    if (mode == 1) {
      EXPECT_EQ(village.clearedTalk.pageCount, 1);
      EXPECT_STREQ(village.clearedTalk.pages[0][0], "エレレレの家の奥に");
      EXPECT_STREQ(village.clearedTalk.pages[0][1], "いくがよい");
      EXPECT_STREQ(village.clearedTalk.pages[0][2], "");
    } else {
      EXPECT_STREQ(village.clearedTalk.pages[0][1], "エレレレっていうRuvakがキミのことを");
    }
    const int windows = h.windowsOpened();
    PressUpAt(h, village.clearedTalk);
    EXPECT_EQ(h.windowsOpened(), windows + 1);
    EXPECT_EQ(village.busy, 1);

    // The items speak in the first story only.
    EXPECT_EQ(village.memoryTalk.active, mode == 0 ? 1 : 0);
    EXPECT_EQ(village.swordSkillShop.active, mode == 0 ? 1 : 0);
    const int before = h.windowsOpened();
    PressUpAt(h, village.sealQuestion);
    EXPECT_EQ(h.windowsOpened(), before + (mode == 0 ? 1 : 0));
    h.Step(1);
    EXPECT_EQ(h.stop(), mode == 0 ? RoomHarness::kExitTaken : RoomHarness::kRan);
  }
}

// Without items 35 and 36 the cross is bare: nothing shown, nothing asks.
TEST_F(VillageTest, WithoutTheItemsNothingStandsOnTheCross) {
  for (int k = 0; k < 3; ++k) {
    DespairVillageRoom& village = EnterAt(7);
    EXPECT_EQ(village.memoryTalk.active, 0);
    EXPECT_EQ(village.swordSkillShop.active, 0);
    RoomObject* const spots[] = {&village.memoryTalk, &village.swordSkillShop,
                                 &village.sealQuestion};
    PressUpAt(h, *spots[k]);
    EXPECT_EQ(h.windowsOpened(), 0);
  }
}

TEST_F(VillageTest, TheMemoryShowsTheGhostAndTheSealedQuestion) {
  player().items[DespairVillageRoom::kMemoryItem] = 2;
  DespairVillageRoom& village = EnterAt(7);
  EXPECT_EQ(village.memoryTalk.active, 1);
  PressUpAt(h, village.memoryTalk);
  EXPECT_EQ(PagesShown(), 4);
  EXPECT_EQ(village.busy, 1);

  // Up on top of the cross asks; no changes nothing.
  EXPECT_EQ(h.Tile(6, 0), 0);
  EXPECT_NE(h.Tile(6, 1), 0);
  h.SetAnswer(RoomHarness::kAnswerNo);
  PressUpAt(h, village.sealQuestion);
  EXPECT_EQ(village.busy, 1);
  h.Step(3);
  EXPECT_EQ(h.stop(), RoomHarness::kRan);
  EXPECT_EQ(Doors(), kBack);
  EXPECT_EQ(player().items[DespairVillageRoom::kMemoryItem], 2);
}

TEST_F(VillageTest, YesToTheSealWarpsToRoom216AtAnyStep) {
  player().items[DespairVillageRoom::kMemoryItem] = 1;
  for (int step : {0, 5, 12, 30}) {
    SCOPED_TRACE(step);
    DespairVillageRoom& village = EnterAt(step, step == 30 ? 1 : 0);
    h.SetAnswer(RoomHarness::kAnswerYes);
    PressUpAt(h, village.sealQuestion);
    EXPECT_EQ(village.busy, 1);
    EXPECT_EQ(h.Exit(1).kind, EXIT_WARP);
    h.Step(1);
    EXPECT_EQ(h.exitTaken(), 1);
    EXPECT_EQ(Through(), 216);
    EXPECT_EQ(player().x, 500);
    EXPECT_EQ(player().y, 300);
    // The story stands where it stood.
    EXPECT_EQ(Flag(Player::storyStep), step);
  }
}

TEST_F(VillageTest, TheSwordCertificateOpensTheSwordSkillShop) {
  player().items[DespairVillageRoom::kSwordItem] = 1;
  DespairVillageRoom& village = EnterAt(7);
  EXPECT_EQ(village.swordSkillShop.active, 1);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(village.swordSkillShop.skills[k], 113);
    EXPECT_EQ(village.swordSkillShop.costs[k], 30);
  }
  // It stands on the left end of the cross bar.
  EXPECT_EQ(h.Tile(4, 2), 0);
  EXPECT_NE(h.Tile(4, 3), 0);
  PressUpAt(h, village.swordSkillShop);
  EXPECT_EQ(h.windowsOpened(), 1);
  EXPECT_EQ(village.busy, 1);
}

}  // namespace
