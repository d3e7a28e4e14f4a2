// The wind region: the road spawners under scripted random numbers (room
// 69's two attempts a frame), room 67's memory-key question, the temple's
// traps that never die, its save points and the chest of room 73.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "enemies/Fliers.h"
#include "enemies/FootShooters.h"
#include "enemies/SpikeTraps.h"
#include "rooms/regions/WindMountain.h"
#include "tests/rooms_water_wind/RoomChecks.h"
#include "tests/support/EnemyFixture.h"
#include "tests/support/RoomRun.h"

namespace {

// Counts the live slots whose enemy is an E or derives from it, by a dynamic_cast on every slot.
template <class E>
int LiveOf(RoomHarness& h) {
  int n = 0;
  for (int s = 0; s < h.SlotCount(); ++s)
    if (h.SlotAlive(s) && dynamic_cast<E*>(h.SlotEnemy(s)) != nullptr) ++n;
  return n;
}

// Each road answers the scripted 0 and 640 with facing 0 and x 640 at y 300, after asking for two
// numbers with 1 and then 900. The room is then cleared every fifth pass of 40 calls, yet never
// more than three enemies live at once, and spawning stops at the road's total: 3 for room 67, 7
// for room 68.
TEST(WindSpawns, RoadRulesDrawFacingThenXAndStopAtTheirTotals) {
  struct {
    int room;
    int total;
  } roads[] = {{67, 3}, {68, 7}};
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  ScriptedRandom random;
  random.Install();
  for (const auto& r : roads) {
    SCOPED_TRACE(r.room);
    Room& room = h.Build(r.room);
    random.Clear();
    random.Script({0, 640});
    room.Spawn();
    EXPECT_EQ(random.Calls(), (std::vector<int>{1, 900}));
    ASSERT_EQ(h.SlotAlive(0), 1);
    EXPECT_EQ(h.SlotEnemy(0)->x, 640);
    EXPECT_EQ(h.SlotEnemy(0)->y, 300);
    EXPECT_EQ(h.SlotEnemy(0)->facing, 0);
    int maxLive = 0;
    for (int i = 0; i < 40; ++i) {
      room.Spawn();
      maxLive = std::max(maxLive, h.LiveEnemies());
      if (i % 5 == 4) FreeAll(h);
    }
    EXPECT_EQ(maxLive, 3);
    EXPECT_EQ(h.SpawnCount(), r.total);
  }
}

// Room 69 builds with its twenty floor-row traps already counted, so the road's spawns start at
// slot 20.
TEST(WindSpawns, TheTrapRoadMakesTwoAttemptsAFrame) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  ScriptedRandom random;
  random.Install();
  Room& room = h.Build(69);
  EXPECT_EQ(h.SpawnCount(), 20);

  // One frame: a flier at y 100, then a shooter at y 300, each with its
  // own facing and x.
  random.Clear();
  // Two facing-and-x pairs for one Spawn call: 0 and 100 go to the flier, 1 and 700 to the
  // shooter.
  random.Script({0, 100, 1, 700});
  room.Spawn();
  EXPECT_EQ(random.Calls(), (std::vector<int>{1, 900, 1, 900}));
  // 20 traps plus the flier and the shooter of this one frame.
  EXPECT_EQ(h.SpawnCount(), 22);
  auto* flier = dynamic_cast<JiroEnemy*>(h.SlotEnemy(20));
  auto* shooter = dynamic_cast<Wiwi1Enemy*>(h.SlotEnemy(21));
  ASSERT_NE(flier, nullptr);
  ASSERT_NE(shooter, nullptr);
  EXPECT_EQ((std::vector<int>{flier->x, flier->y, flier->facing}), (std::vector<int>{100, 100, 0}));
  EXPECT_EQ((std::vector<int>{shooter->x, shooter->y, shooter->facing}),
            (std::vector<int>{700, 300, 1}));

  // Three more frames bring one shooter each; then nothing, even with the
  // road cleared (the traps stay).
  for (int i = 0; i < 3; ++i) room.Spawn();
  // 22 after the first frame plus one shooter in each of three frames gives 25: one flier and four
  // shooters.
  EXPECT_EQ(h.SpawnCount(), 25);
  EXPECT_EQ(LiveOf<JiroEnemy>(h), 1);
  EXPECT_EQ(LiveOf<Wiwi1Enemy>(h), 4);
  // Only slots 20 to 24 held road spawns; freeing them leaves the 20 traps, and the road's total
  // keeps it empty.
  for (int s = 20; s < 25; ++s) h.FreeSlot(s);
  for (int i = 0; i < 10; ++i) room.Spawn();
  EXPECT_EQ(h.SpawnCount(), 25);
  EXPECT_EQ(LiveOf<HariEnemy>(h), 20);
  EXPECT_EQ(h.LiveEnemies(), 20);
}

// Played frame by frame: four frames fill the road, the traps never fall.
TEST(WindSpawns, TheTrapRoadIsFullAfterFourFrames) {
  // The same 25 reached by stepping whole frames instead of calling Spawn, with the traps still
  // all alive 100 frames later.
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  Toughen(h.player());
  h.Build(69);
  h.Step(4);
  EXPECT_EQ(h.SpawnCount(), 25);
  h.Step(100);
  EXPECT_EQ(h.SpawnCount(), 25);
  EXPECT_EQ(LiveOf<HariEnemy>(h), 20);
  EXPECT_LE(h.LiveEnemies() - 20, 5);
}

// Sets room 67's spawn count to its road total of 3, so the spawner brings no fliers while the
// sign is tested.
class MemoryRoadTest : public RoomRun {
 protected:
  WindMountain2Room& EnterRoom(int keys, int storyMode) {
    Toughen(player());
    player().items[WindMountain2Room::kMemoryKeyItem] = keys;
    Flag(Player::storyMode) = storyMode;
    auto& room = static_cast<WindMountain2Room&>(Enter(67));
    // The fliers are not part of this.
    room.spawnCount = 3;
    return room;
  }
  void PressUpAtSign(WindMountain2Room& room) {
    StandAt(room.viewSign.x, room.viewSign.y);
    PressUp();
  }
};

// Two cases, no key in the first story and two keys in the second story; the trace shows them as 0
// and 21 (keys times ten plus story mode).
TEST_F(MemoryRoadTest, WithoutTheKeyOrInTheSecondStoryTheViewSignAnswers) {
  struct {
    int keys;
    int storyMode;
  } cases[] = {{0, 0}, {2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys * 10 + c.storyMode);
    WindMountain2Room& room = EnterRoom(c.keys, c.storyMode);
    ASSERT_TRUE(CanStandAt(h, room.viewSign.x, room.viewSign.y));
    EXPECT_EQ(room.memoryQuestion.x, room.viewSign.x);
    EXPECT_EQ(room.memoryQuestion.y, room.viewSign.y);
    EXPECT_EQ(room.memoryQuestion.active, 1);   // drawn whatever the player holds
    PressUpAtSign(room);
    EXPECT_EQ(h.Object(0), &room.viewSign);
    EXPECT_EQ(PagesShown(), 1);
    EXPECT_EQ(h.Exit(1).kind, EXIT_DOOR);
    EXPECT_EQ(h.Exit(1).destRoom, 68);
  }
}

// A no still puts the question in object slot 0 and marks the room busy, but exit 1 stays the door
// to room 68; a later yes at the same sign turns that exit into the warp.
TEST_F(MemoryRoadTest, NoShowsItsPageAndLeavesTheRoad) {
  WindMountain2Room& room = EnterRoom(1, 0);
  h.SetAnswer(RoomHarness::kAnswerNo);
  PressUpAtSign(room);
  EXPECT_EQ(h.ObjectSlotIsMember(0), 0);
  EXPECT_EQ(room.busy, 1);
  const int pages = PagesShown();
  EXPECT_GE(pages, 1);
  h.Step(3);
  EXPECT_EQ(h.stop(), RoomHarness::kRan);
  EXPECT_EQ(h.Exit(1).kind, EXIT_DOOR);
  EXPECT_EQ(h.Exit(1).destRoom, 68);

  // Asked again: the memory goes on this time.
  h.SetAnswer(RoomHarness::kAnswerYes);
  PressUpAtSign(room);
  EXPECT_EQ(h.Exit(1).kind, EXIT_WARP);
}

TEST_F(MemoryRoadTest, YesTellsTheMemoryAndWarpsWithTheKeyKept) {
  // The pages of a yes in the reflection room (question, yes page) for
  // comparison: room 67 adds the narrator's page.
  h.SetAnswer(RoomHarness::kAnswerYes);
  player().items[33] = 1;
  Flag(Player::storyMode) = 0;
  Enter(55);
  h.FreeSlot(0);
  StandAt(500, 600);
  PressUp();
  const int questionPages = PagesShown();
  ASSERT_EQ(h.Exit(1).kind, EXIT_WARP);

  // Room 67 is entered fresh with one key in the first story, and its yes must show exactly one
  // page more than the reflection room's count taken above.
  WindMountain2Room& room = EnterRoom(1, 0);
  PressUpAtSign(room);
  EXPECT_EQ(PagesShown(), questionPages + 1);
  EXPECT_EQ(room.busy, 1);
  const RoomExit& warp = h.Exit(1);
  EXPECT_EQ(warp.kind, EXIT_WARP);
  EXPECT_EQ((std::vector<int>{warp.x, warp.y}), (std::vector<int>{20000, 20000}));
  h.Step(1);
  EXPECT_EQ(Through(), WindMountain2Room::kMemoryRoom);
  EXPECT_EQ(player().x, 500);
  EXPECT_EQ(player().y, 600);
  EXPECT_EQ(player().items[WindMountain2Room::kMemoryKeyItem], 1);
}

// No attack destroys a trap, walking or not; the two shooters of the long
// halls die and stay dead for the visit.
class WindTempleTest : public RoomRun {};

// The trace shows room times 100 plus slot, e.g. 7020. For each trap, a strike of 30 gives -1 and
// the slot stays alive.
TEST_F(WindTempleTest, TrapsNeverDieButShootersStayDead) {
  Toughen(player());
  const struct {
    int room;
    int slot;
  } traps[] = {{70, 0}, {70, 20}, {71, 20}, {74, 20}, {74, 21}};
  for (const auto& t : traps) {
    SCOPED_TRACE(t.room * 100 + t.slot);
    Enter(t.room);
    EXPECT_EQ(Strike(t.slot, 30), -1);
    EXPECT_EQ(h.SlotAlive(t.slot), 1);
  }
  // Room 72's floor row holds 40 traps at x 0 to 1950 in steps of 50, so slot 40 is the first
  // placement after it, a shooter. It takes damage, and 60 more frames spawn nothing in its place.
  Enter(72);
  ASSERT_NE(dynamic_cast<Wiwi1Enemy*>(h.SlotEnemy(40)), nullptr);
  EXPECT_GT(Strike(40), 0);
  const int spawned = h.SpawnCount();
  h.Step(60);
  EXPECT_EQ(h.SpawnCount(), spawned);
}

// save.dat is removed before each room, so its existence afterwards shows that this room's save
// point wrote it.
TEST(WindTemple, EachSavePointOpensItsWindow) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  Toughen(h.player());
  for (int id : {70, 72, 74, 75}) {
    SCOPED_TRACE(id);
    std::filesystem::remove("save.dat");
    h.Build(id);
    RoomObject* save = h.Object(0);
    ASSERT_NE(dynamic_cast<SavePoint*>(save), nullptr);
    EXPECT_TRUE(CanStandAt(h, save->x, save->y));
    h.SetWindowScript({Z});
    PressUpAt(h, *save);
    EXPECT_TRUE(std::filesystem::exists("save.dat"));
  }
}

// Enter builds room 73 and runs 30 frames before any check, so the chest has settled when the
// player stands at it.
class ChestHallTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.ok());
    Toughen(h.player());
  }
  WindTemple4Room& Enter() {
    auto& room = static_cast<WindTemple4Room&>(h.Build(73));
    h.Step(30);   // the chest settles
    return room;
  }
  RoomHarness h;
};

// The first open gives one item, sets the chest flag and deactivates the chest. Rebuilding the
// room keeps it inactive, and pressing Up there again gives nothing.
TEST_F(ChestHallTest, TheChestGivesItsItemOnce) {
  WindTemple4Room& room = Enter();
  EXPECT_TRUE(CanStandAt(h, room.treasureChest.x, room.treasureChest.y));
  PressUpAt(h, room.treasureChest);
  EXPECT_EQ(h.player().items[WindTemple4Room::kChestItem], 1);
  EXPECT_EQ(h.Flag(WindTemple4Room::kChestFlag), 1);
  EXPECT_EQ(room.treasureChest.active, 0);

  WindTemple4Room& again = Enter();
  EXPECT_EQ(again.treasureChest.active, 0);
  PressUpAt(h, again.treasureChest);
  EXPECT_EQ(h.player().items[WindTemple4Room::kChestItem], 1);
}

// With 7 of the item already held, pressing Up at the chest changes nothing: no item, flag still
// 0, chest still active.
TEST_F(ChestHallTest, AFullStackLeavesTheChestClosed) {
  h.player().items[WindTemple4Room::kChestItem] = 7;
  WindTemple4Room& room = Enter();
  PressUpAt(h, room.treasureChest);
  EXPECT_EQ(h.player().items[WindTemple4Room::kChestItem], 7);
  EXPECT_EQ(h.Flag(WindTemple4Room::kChestFlag), 0);
  EXPECT_EQ(room.treasureChest.active, 1);
}

}  // namespace
