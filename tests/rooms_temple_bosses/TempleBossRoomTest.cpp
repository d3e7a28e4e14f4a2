// The four temple boss rooms: build, fight (the boss killed through the
// damage rules), fanfare, reward sign and flag, warp to the town; the
// rematch; the second story's rewards; settled steps.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "core/AttackObject.h"
#include "core/ImageBank.h"
#include "core/Player.h"
#include "core/SoundBank.h"
#include "enemies/Enemy.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "rooms/regions/TempleBossRooms.h"
#include "tests/support/RoomHarness.h"

namespace {

constexpr int kFanfareHandle = 4242;
constexpr int kNoFlag = -1;

struct TempleCase {
  int room;
  const char* title;
  int backgroundSlot;          // IMG_BACKGROUND + n - 1 for backN
  int width;
  int height;
  int stepFlag;
  int bossSlot;                // the slot the boss lands in
  int bossEntry;               // storage entries of the two bosses
  int rematchEntry;
  int spawnX;
  int spawnY;
  int facing;                  // -1: drawn at random
  int signX;
  int signY;
  int town;
  int townX;
  int townY;
  int styleFlag;
  int companionFlag;
  const char* companionLine;
  int rematchFlag;
  int rematchFlagSecond;
};

const TempleCase kCases[] = {
    {33, "炎の神殿5:フェニックスの間", 2, 1000, 1000, 1, 0, 0, 1, 550, 200, -1, 400, 700, 21, 100,
     100, 82, 123, "フェニックスjrが仲間になった！", 100, 190},
    {45, "土の神殿6:ビッグミミズの間", 2, 1000, 1000, 2, 0, 0, 1, 200, 450, 1, 350, 700, 34, 200,
     750, 94, 127, "ミミズjrが仲間になった！", 101, 191},
    {60, "水の神殿５　ウォー玉の間", 2, 1000, 1000, 3, 0, 0, 1, 950, 450, 1, 350, 800, 50, 50, 650,
     86, 131, "目カニが仲間になった！", 102, 192},
    {76, "風の神殿7", 6, 3000, 500, 4, 60, 61, 62, 2800, 100, 0, 2800, 300, 66, 950, 50, 90, 135,
     "ウィウィが仲間になった！", 103, 193},
};

void PrintTo(const TempleCase& c, std::ostream* os) { *os << "room " << c.room; }

std::string CaseName(const testing::TestParamInfo<TempleCase>& info) {
  return "Room" + std::to_string(info.param.room);
}

bool SameText(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

class TempleBossRoomTest : public testing::TestWithParam<TempleCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.ok());
    SoundBank[SND_FANFARE] = kFanfareHandle;
    // A player who outlives any boss, so the fight never ends the run.
    h.player().hp = h.player().maxHp = 100000000;
  }
  void TearDown() override { SoundBank[SND_FANFARE] = 0; }

  TempleBossRoom& Enter(int step, int storyMode) {
    h.Flag(Player::storyMode) = storyMode;
    h.Flag(GetParam().stepFlag) = step;
    h.Build(GetParam().room);
    // Away from the boss's spawn point, above the sign.
    StandAt(GetParam().signX, GetParam().signY - 40);
    auto* room = dynamic_cast<TempleBossRoom*>(&h.room());
    EXPECT_NE(room, nullptr);
    return *room;
  }

  void StandAt(int x, int y) {
    h.player().x = x;
    h.player().y = y;
    h.player().state = STATE_AIRBORNE;
  }

  int Step() { return h.Flag(GetParam().stepFlag); }

  // Hits the boss with an overwhelming slash each frame until the room counts
  // the kill. Returns the frames it took (0: never killed).
  int KillBoss() {
    for (int f = 1; f <= 3000; ++f) {
      Enemy* boss = h.SlotEnemy(GetParam().bossSlot);
      if (boss == nullptr || boss->alive == 0) return 0;
      AttackObject& slash = h.player().attacks[0];
      slash.type = ATTACK_SLASH;
      slash.live = 1;
      slash.element = ELEMENT_NONE;
      slash.power = 10000000;
      slash.x = boss->x;
      slash.y = boss->y;
      slash.width = boss->width;
      slash.height = boss->height;
      h.player().stun = 0;
      h.player().hp = h.player().maxHp;
      h.Step(1);
      if (h.stop() != RoomHarness::kRan) return 0;
      if (h.KillCount() == 1) {
        h.player().attacks[0].Clear();
        return f;
      }
    }
    return 0;
  }

  // Waits out the boss's death sequence and lands the player on the floor
  // at the sign.
  void WalkToSign() {
    for (int f = 0; f < 600 && h.SlotAlive(GetParam().bossSlot); ++f) h.Step(1);
    ASSERT_EQ(h.SlotAlive(GetParam().bossSlot), 0);
    StandAt(GetParam().signX, GetParam().signY - 40);
    for (int f = 0; f < 120 && h.player().state != STATE_GROUND; ++f) h.Step(1);
    ASSERT_EQ(h.player().state, STATE_GROUND);
  }

  // The fight from the spawn frame to the fanfare; the step goes from
  // `spawnStep` to spawnStep + 2.
  void Fight(TempleBossRoom& room, int spawnStep, int entry) {
    const TempleCase& c = GetParam();
    h.Step(1);
    EXPECT_EQ(Step(), spawnStep + 1);
    ASSERT_EQ(h.SlotAlive(c.bossSlot), 1);
    EXPECT_EQ(h.SlotEntry(c.bossSlot), entry);

    ASSERT_GT(KillBoss(), 0);
    // The kill is counted after the event ran: the fanfare comes next frame.
    EXPECT_EQ(Step(), spawnStep + 1);
    KitTestClearSoundLog();
    h.Step(1);
    ASSERT_EQ(h.stop(), RoomHarness::kRan);
    EXPECT_EQ(Step(), spawnStep + 2);
    EXPECT_EQ(room.busy, 1);
    const auto& log = KitTestSoundLog();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "stopmusic");
    EXPECT_EQ(log[1], "sound " + std::to_string(kFanfareHandle) + " 0");
    // The boss's death sequence goes on after the fanfare.
    EXPECT_EQ(h.SlotAlive(c.bossSlot), 1);
    EXPECT_EQ(h.KillCount(), 1);
  }

  // The reward sign answers only Up on the ground while touching it; then
  // the flag is set and the room warps to the town next frame.
  void TakeReward(int signStep, int rewardFlag) {
    const TempleCase& c = GetParam();
    WalkToSign();
    h.Step(10);   // standing at the sign without Up
    EXPECT_EQ(Step(), signStep);

    StandAt(c.signX, c.signY - 20);   // touching, but in the air
    h.StepPads({KIT_PAD_UP});
    EXPECT_EQ(Step(), signStep);
    EXPECT_EQ(h.Flag(rewardFlag), 0);
    for (int f = 0; f < 120 && h.player().state != STATE_GROUND; ++f) h.Step(1);
    ASSERT_EQ(h.player().state, STATE_GROUND);

    const int windows = h.windowsOpened();
    h.StepPads({0, KIT_PAD_UP});
    EXPECT_EQ(h.windowsOpened(), windows + 1);
    EXPECT_EQ(h.Flag(rewardFlag), 1);
    EXPECT_EQ(Step(), signStep + 1);
    EXPECT_EQ(h.Exit(0).kind, EXIT_WARP);
    ExpectWarpToTown();
  }

  void ExpectWarpToTown() {
    const TempleCase& c = GetParam();
    EXPECT_EQ(h.Step(1), 0);
    EXPECT_EQ(h.stop(), RoomHarness::kExitTaken);
    EXPECT_EQ(h.exitTaken(), 0);
    EXPECT_EQ(h.Exit(0).destRoom, c.town);
    EXPECT_EQ(h.Exit(0).destX, c.townX);
    EXPECT_EQ(h.Exit(0).destY, c.townY);
  }

  void ExpectOnlyFlagSet(int flag) {
    const TempleCase& c = GetParam();
    for (int f : {c.styleFlag, c.companionFlag, c.rematchFlag, c.rematchFlagSecond}) {
      EXPECT_EQ(h.Flag(f), f == flag ? 1 : 0) << "flag " << f;
    }
  }

  RoomHarness h;
};

TEST_P(TempleBossRoomTest, BuildsWithItsHiddenExitSignsAndSlots) {
  const TempleCase& c = GetParam();
  for (int i = 0; i < 10; ++i) ImageBank[IMG_BACKGROUND + i] = 700 + i;
  TempleBossRoom& room = Enter(0, 0);
  EXPECT_TRUE(SameText(room.name, c.title));
  EXPECT_EQ(room.bgm, 2);
  EXPECT_EQ(room.background, 700 + c.backgroundSlot);
  EXPECT_EQ(room.tiles.width, c.width);
  EXPECT_EQ(room.tiles.height, c.height);

  ASSERT_EQ(room.exitCount, 1);
  EXPECT_EQ(h.Exit(0).x, 2000);
  EXPECT_EQ(h.Exit(0).y, 2000);
  EXPECT_EQ(h.Exit(0).destRoom, c.town);
  EXPECT_EQ(h.Exit(0).kind, EXIT_DOOR);

  for (TalkSign* sign : {&room.firstWinSign, &room.rematchSign}) {
    EXPECT_EQ(sign->active, 0);
    EXPECT_EQ(sign->x, c.signX);
    EXPECT_EQ(sign->y, c.signY);
    EXPECT_EQ(sign->kind, 3);
    EXPECT_EQ(sign->pageCount, 2);
    EXPECT_TRUE(SameText(sign->pages[0][0], "おめでとう！"));
  }
  for (int s = 0; s < ROOM_OBJECT_COUNT; ++s) EXPECT_EQ(h.ObjectSlotIsMember(s), 0);

  const auto& storage = room.Storage();
  EXPECT_EQ(static_cast<int>(storage.size()), c.rematchEntry + 1);
  EXPECT_EQ(h.SlotCount(), c.bossSlot + 1);
  for (int s = 0; s < h.SlotCount(); ++s) EXPECT_EQ(h.SlotEntry(s), s);
  EXPECT_EQ(h.SlotAlive(c.bossSlot), 0);
  EXPECT_EQ(h.SpawnCount(), c.bossSlot);   // the spikes of room 76
  for (int i = 0; i < 10; ++i) ImageBank[IMG_BACKGROUND + i] = 0;
}

TEST_P(TempleBossRoomTest, FirstWinGivesTheStyleAndWarpsToTheTown) {
  const TempleCase& c = GetParam();
  TempleBossRoom& room = Enter(0, 0);
  h.SetDrawEvery(7);   // the overlay runs on the way
  Fight(room, 0, c.bossEntry);
  EXPECT_EQ(room.firstWinSign.active, 1);
  EXPECT_EQ(room.rematchSign.active, 0);
  EXPECT_EQ(room.firstWinSign.pageCount, 2);
  TakeReward(2, c.styleFlag);
  ExpectOnlyFlagSet(c.styleFlag);
}

TEST_P(TempleBossRoomTest, FirstWinInTheSecondStoryGivesTheCompanion) {
  const TempleCase& c = GetParam();
  TempleBossRoom& room = Enter(0, 1);
  Fight(room, 0, c.bossEntry);
  EXPECT_EQ(room.firstWinSign.active, 1);
  ASSERT_EQ(room.firstWinSign.pageCount, 1);
  EXPECT_TRUE(SameText(room.firstWinSign.pages[0][0], "おめでとう！"));
  EXPECT_TRUE(SameText(room.firstWinSign.pages[0][1], c.companionLine));
  EXPECT_EQ(room.firstWinSign.x, c.signX);
  EXPECT_EQ(room.firstWinSign.y, c.signY);
  EXPECT_EQ(room.firstWinSign.kind, 3);
  TakeReward(2, c.companionFlag);
  ExpectOnlyFlagSet(c.companionFlag);
}

TEST_P(TempleBossRoomTest, RematchGivesThePassiveOfEachStory) {
  const TempleCase& c = GetParam();
  for (int story : {0, 1}) {
    SCOPED_TRACE(story);
    for (int f : {c.styleFlag, c.companionFlag, c.rematchFlag, c.rematchFlagSecond}) h.Flag(f) = 0;
    TempleBossRoom& room = Enter(4, story);
    Fight(room, 4, c.rematchEntry);
    EXPECT_EQ(room.rematchSign.active, 1);
    EXPECT_EQ(room.firstWinSign.active, 0);
    ASSERT_EQ(room.rematchSign.pageCount, 2);
    const bool manaCut = c.room == 76 && story == 1;
    EXPECT_EQ(SameText(room.rematchSign.pages[0][1], "あなたはスキル「マナカット」"), manaCut);
    if (manaCut) {
      EXPECT_TRUE(SameText(room.rematchSign.pages[1][0], "すべての技の消費マナが"));
    }
    const int flag = story == 0 ? c.rematchFlag : c.rematchFlagSecond;
    TakeReward(6, flag);
    ExpectOnlyFlagSet(flag);
  }
}

TEST_P(TempleBossRoomTest, SettledStepsWarpAtOnceAndOtherStepsDoNothing) {
  const TempleCase& c = GetParam();
  for (int step : {3, 7}) {
    SCOPED_TRACE(step);
    Enter(step, 0);
    EXPECT_EQ(h.Step(1), 1);
    EXPECT_EQ(h.SlotAlive(c.bossSlot), 0);
    EXPECT_EQ(h.SpawnCount(), c.bossSlot);
    EXPECT_EQ(h.Exit(0).kind, EXIT_WARP);
    ExpectWarpToTown();
  }
  // A step the machine does not know leaves the room as built.
  Enter(8, 0);
  EXPECT_EQ(h.Step(20), 20);
  EXPECT_EQ(h.Flag(c.stepFlag), 8);
  EXPECT_EQ(h.SlotAlive(c.bossSlot), 0);
  EXPECT_EQ(h.Exit(0).kind, EXIT_DOOR);
  // The fight step waits for a kill that never comes in this visit.
  Enter(1, 0);
  EXPECT_EQ(h.Step(20), 20);
  EXPECT_EQ(h.Flag(c.stepFlag), 1);
  EXPECT_EQ(h.SpawnCount(), c.bossSlot);
}

TEST_P(TempleBossRoomTest, SpawnPlacesTheBossFacingAtRandomOnlyInTheFireTemple) {
  const TempleCase& c = GetParam();
  for (int drawn : {0, 1}) {
    SCOPED_TRACE(drawn);
    for (int step : {0, 4}) {
      TempleBossRoom& room = Enter(step, 0);
      KitTestSetRandomHook([drawn](int) { return drawn; });
      room.Event(h.player());   // the spawn alone, before any enemy thinks
      KitTestSetRandomHook(nullptr);
      ASSERT_EQ(h.SlotAlive(c.bossSlot), 1);
      EXPECT_EQ(h.SlotEnemy(c.bossSlot)->facing, c.facing < 0 ? drawn : c.facing);
      EXPECT_EQ(h.SlotEnemy(c.bossSlot)->x, c.spawnX);
      EXPECT_EQ(h.SlotEnemy(c.bossSlot)->y, c.spawnY);
      EXPECT_EQ(h.SpawnCount(), c.bossSlot + 1);
      EXPECT_EQ(h.SlotEntry(c.bossSlot), step == 0 ? c.bossEntry : c.rematchEntry);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(TempleBossRooms, TempleBossRoomTest, testing::ValuesIn(kCases),
                         CaseName);

TEST(WindTemple7Room, SpikesLineTheGapAndLeaveOneSlotForTheBoss) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  h.Build(76);
  for (int i = 0; i < 60; ++i) {
    ASSERT_EQ(h.SlotAlive(i), 1);
    EXPECT_EQ(h.SlotEntry(i), i);
    EXPECT_EQ(h.SlotEnemy(i)->x, 50 * i);
    EXPECT_EQ(h.SlotEnemy(i)->y, 400);
    EXPECT_EQ(h.SlotEnemy(i)->facing, 1);
  }
  EXPECT_EQ(h.SlotEntry(60), 60);
  EXPECT_EQ(h.SlotAlive(60), 0);
  // The spike row sits between the floor rows.
  for (int col = 0; col < 60; ++col) {
    EXPECT_EQ(h.Tile(col, 8), 0);
    EXPECT_NE(h.Tile(col, 9), 0);
  }
}

// The overlay draws the room's first two members while each is shown.
class RewardOverlayRoom : public RoomFrame {
 public:
  struct Counting : RoomObject {
    int draws = 0;
    void Draw() override { ++draws; }
  };
  Counting first;
  Counting second;
  Counting third;
  RewardOverlayRoom() {
    Members(first, second, third);
    Setup();
  }
  void Setup() override { Tiles("00\n11\n"); }
  void DrawOverlay() override { DrawOverlayBossReward(); }
};

TEST(DrawOverlayBossReward, DrawsEachSignOnlyWhileItsActiveFlagIsOne) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  auto* room = new RewardOverlayRoom();
  h.Adopt(room);
  struct Row {
    int first, second, firstDraws, secondDraws;
  };
  const Row rows[] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {0, 1, 0, 1}, {1, 1, 1, 1}, {2, -1, 0, 0}};
  for (const Row& r : rows) {
    room->first.draws = room->second.draws = room->third.draws = 0;
    room->first.active = r.first;
    room->second.active = r.second;
    room->third.active = 1;
    room->Draw();
    EXPECT_EQ(room->first.draws, r.firstDraws);
    EXPECT_EQ(room->second.draws, r.secondDraws);
    EXPECT_EQ(room->third.draws, 0);
  }
}

}  // namespace
