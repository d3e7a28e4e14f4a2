// The start forest played headless: the key and dash tutorials, the slime
// quest through both boss fights to the warp into the fire town, and the
// events around it.
#include "kit/kit.h"
#include "rooms/regions/ZembaForest.h"
#include "tests/support/RoomRun.h"

namespace {

// KitRandom answers for one frame: facing `facing`, x `x` for a draw of
// 0..900, 0 otherwise.
void ScriptSpawn(int facing, int x) {
  KitTestSetRandomHook([=](int n) { return n == 1 ? facing : n == 900 ? x : 0; });
}
void UnscriptRandom() { KitTestSetRandomHook(nullptr); }

}  // namespace

TEST_F(RoomRun, NewGameThroughTheTutorialAndTheQuestToTheFireTown) {
  player().Reset();
  ASSERT_EQ(player().roomId, 11);

  // Room 11: the key tutorial opens in the first frame, both pages, once.
  Enter(player().roomId);
  h.Step(1);
  EXPECT_EQ(Flag(Player::tutorialStep), 1);
  EXPECT_EQ(PagesShown(), 2);
  EXPECT_EQ(h.room().busy, 0);
  h.Step(40);
  EXPECT_EQ(PagesShown(), 2);
  EXPECT_EQ(player().state, STATE_GROUND);   // fell from (0, 250) onto the floor
  EXPECT_EQ(player().y, 350);
  EXPECT_EQ(h.ObjectSlotIsMember(3), 1);     // the save point is there
  ASSERT_EQ(TakeDoor(950, 350), 12);
  EXPECT_EQ(player().x, 0);
  EXPECT_EQ(player().y, 600);

  // Room 12: the request, then the reminder in the same sign.
  auto* village = static_cast<ZembaForest2Room*>(&h.room());
  StandAt(150, 600);
  PressUp();
  EXPECT_EQ(Flag(Player::forestQuestStep), 1);
  EXPECT_EQ(village->talkInUse, &village->hurryTalk);
  EXPECT_EQ(h.room().busy, 1);
  EXPECT_EQ(PagesShown(), 1);
  PressUp();
  EXPECT_EQ(Flag(Player::forestQuestStep), 1);
  EXPECT_EQ(h.room().busy, 1);
  EXPECT_EQ(PagesShown(), 2);
  ASSERT_EQ(TakeDoor(950, 250), 13);

  // Room 13: the dash tip in the first frame.
  h.Step(1);
  EXPECT_EQ(Flag(Player::tutorialStep), 2);
  EXPECT_EQ(PagesShown(), 1);
  EXPECT_EQ(h.room().busy, 0);
  ASSERT_EQ(TakeDoor(650, 150), 14);
  EXPECT_EQ(player().x, 50);
  EXPECT_EQ(player().y, 50);

  // Room 14: the giant slime, spawned by the first frame at y 100.
  ScriptSpawn(1, 700);
  h.Step(1);
  UnscriptRandom();
  ASSERT_EQ(h.SpawnCount(), 1);
  ASSERT_EQ(h.SlotAlive(0), 1);
  EXPECT_EQ(h.SlotEnemy(0)->facing, 1);
  EXPECT_NEAR(h.SlotEnemy(0)->x, 700, 10);
  ASSERT_GT(Strike(0), 0);
  EXPECT_EQ(Flag(Player::forestQuestStep), 1);   // the kill is seen next frame
  h.Step(1);
  EXPECT_EQ(Flag(Player::forestQuestStep), 2);
  EXPECT_EQ(h.SpawnCount(), 1);
  // Back by the hill's lower door, through room 11 (no tutorial again).
  ASSERT_EQ(TakeDoor(950, 750), 11);
  h.Step(1);
  EXPECT_EQ(PagesShown(), 0);
  ASSERT_EQ(TakeDoor(950, 350), 12);

  // Room 12: the reveal warps to the boss room at once.
  StandAt(150, 600);
  PressUp();
  EXPECT_EQ(Flag(Player::forestQuestStep), 3);
  EXPECT_EQ(h.Exit(2).kind, EXIT_WARP);
  EXPECT_EQ(h.room().busy, 1);
  h.Step(1);
  ASSERT_EQ(h.exitTaken(), 2);
  ASSERT_EQ(Through(), 15);
  EXPECT_EQ(player().x, 0);
  EXPECT_EQ(player().y, 0);

  // Room 15: the boss nochi; the epilogue sign appears after the kill.
  auto* bossRoom = static_cast<BossNochiRoom*>(&h.room());
  ScriptSpawn(0, 900);   // 200 wide: placed partly past the room's edge
  h.Step(1);
  UnscriptRandom();
  ASSERT_EQ(h.SlotAlive(0), 1);
  EXPECT_EQ(h.SlotEnemy(0)->facing, 0);
  EXPECT_NEAR(h.SlotEnemy(0)->x, 900, 10);
  EXPECT_EQ(bossRoom->epilogueTalk.active, 0);
  ASSERT_GT(Strike(0), 0);
  h.Step(1);
  EXPECT_EQ(Flag(Player::forestQuestStep), 4);
  EXPECT_EQ(bossRoom->epilogueTalk.active, 1);
  EXPECT_EQ(LogCount("stopmusic"), 0);   // no fanfare here
  EXPECT_EQ(Sounds(SND_FANFARE), 0);
  h.Step(5);
  EXPECT_EQ(h.SpawnCount(), 1);          // one boss per visit
  StandAt(100, 750);
  PressUp();
  EXPECT_EQ(Flag(Player::forestQuestStep), 5);
  EXPECT_EQ(PagesShown(), 3);
  EXPECT_EQ(h.Exit(0).kind, EXIT_WARP);
  EXPECT_EQ(h.room().busy, 0);
  h.Step(1);
  ASSERT_EQ(h.exitTaken(), 0);
  ASSERT_EQ(Through(), 21);
  EXPECT_EQ(player().roomId, 21);
  EXPECT_EQ(player().x, 100);
  EXPECT_EQ(player().y, 100);
  EXPECT_EQ(Flag(Player::tutorialStep), 2);
  EXPECT_EQ(Flag(Player::godStep), 0);
}

TEST_F(RoomRun, TutorialNarratorsSpeakOnlyInTurn) {
  // Room 13's dash tip waits for room 11's key tutorial; each speaks once.
  const int steps[] = {0, 1, 2, 7};
  const int dashPages[] = {0, 1, 0, 0};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(::testing::Message() << "tutorialStep " << steps[i]);
    Flag(Player::tutorialStep) = steps[i];
    Enter(13);
    h.Step(3);
    EXPECT_EQ(PagesShown(), dashPages[i]);
    EXPECT_EQ(Flag(Player::tutorialStep), steps[i] == 1 ? 2 : steps[i]);
  }
  // A save past the key tutorial starts without it.
  Flag(Player::tutorialStep) = 1;
  Enter(11);
  h.Step(3);
  EXPECT_EQ(PagesShown(), 0);
}

TEST_F(RoomRun, VillagerSpeaksByQuestStepAndGodStep) {
  struct Case {
    int quest;
    int god;
    int pages;         // pages read on one Up
    int questAfter;
    int busy;
    int warp;          // exit 2's kind afterwards
  };
  const Case cases[] = {
      {0, 0, 1, 1, 1, EXIT_DOOR},  {1, 0, 1, 1, 1, EXIT_DOOR}, {2, 0, 1, 3, 1, EXIT_WARP},
      {3, 0, 0, 3, 0, EXIT_DOOR},  {5, 0, 0, 5, 0, EXIT_DOOR}, {2, 5, 1, 2, 1, EXIT_DOOR},
      {5, 5, 1, 5, 1, EXIT_DOOR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "quest " << c.quest << " god " << c.god);
    Flag(Player::forestQuestStep) = c.quest;
    Flag(Player::godStep) = c.god;
    auto& village = static_cast<ZembaForest2Room&>(Enter(12));
    StandAt(150, 600);
    PressUp();
    EXPECT_EQ(PagesShown(), c.pages);
    EXPECT_EQ(Flag(Player::forestQuestStep), c.questAfter);
    EXPECT_EQ(h.room().busy, c.busy);
    EXPECT_EQ(h.Exit(2).kind, c.warp);
    if (c.god == 5) {
      EXPECT_EQ(village.talkInUse, &village.dreamTalk);
    } else if (c.quest >= 3) {
      // After the quest the villager keeps the first sign's picture.
      EXPECT_EQ(village.talkInUse, &village.requestTalk);
    }
  }
}

TEST_F(RoomRun, HillSpawnsTheSlimeOnlyDuringTheHuntAndAfreshEachVisit) {
  for (int quest : {0, 2, 3, 5}) {
    Flag(Player::forestQuestStep) = quest;
    Enter(14);
    h.Step(20);
    EXPECT_EQ(h.SpawnCount(), 0) << quest;
  }
  Flag(Player::forestQuestStep) = 1;
  Enter(14);
  h.Step(1);
  ASSERT_EQ(h.SlotAlive(0), 1);
  Enemy* slime = h.SlotEnemy(0);
  const int fullHp = slime->maxHp;
  slime->hp = fullHp / 2;   // hurt, then the hero leaves
  Enter(14);
  h.Step(1);
  ASSERT_EQ(h.SlotAlive(0), 1);
  EXPECT_EQ(h.SlotEnemy(0)->hp, h.SlotEnemy(0)->maxHp);
  EXPECT_EQ(h.SlotEnemy(0)->maxHp, fullHp);
  EXPECT_EQ(Flag(Player::forestQuestStep), 1);
}

TEST_F(RoomRun, BossRoomWaitsForItsStep) {
  for (int quest : {0, 2, 5}) {
    Flag(Player::forestQuestStep) = quest;
    auto& room = static_cast<BossNochiRoom&>(Enter(15));
    h.Step(10);
    EXPECT_EQ(h.SpawnCount(), 0) << quest;
    EXPECT_EQ(room.epilogueTalk.active, 0) << quest;
    EXPECT_EQ(h.Exit(0).kind, EXIT_DOOR) << quest;
  }
  // A visit at step 4 (left before reading) shows the sign, spawns nothing.
  Flag(Player::forestQuestStep) = 4;
  auto& room = static_cast<BossNochiRoom&>(Enter(15));
  h.Step(10);
  EXPECT_EQ(h.SpawnCount(), 0);
  EXPECT_EQ(room.epilogueTalk.active, 0);   // hidden by Setup: the kill showed it
  StandAt(100, 750);
  PressUp();
  EXPECT_EQ(PagesShown(), 3);   // driven all the same
  EXPECT_EQ(Flag(Player::forestQuestStep), 5);
  h.Step(1);
  EXPECT_EQ(h.exitTaken(), 0);
}

TEST_F(RoomRun, WalkersComeSixThenTwentyOneAtMostFiveAtATime) {
  // Room 12: six walkers per visit.
  Enter(12);
  h.Step(30);
  EXPECT_EQ(h.SpawnCount(), 5);   // every slot busy
  EXPECT_EQ(h.LiveEnemies(), 5);
  for (int s = 0; s < 5; ++s) h.FreeSlot(s);
  h.Step(30);
  EXPECT_EQ(h.SpawnCount(), 6);
  EXPECT_EQ(h.LiveEnemies(), 1);

  // Room 13: fifteen slow walkers, then six fast ones, from their own pools.
  Flag(Player::tutorialStep) = 2;
  Enter(13);
  std::vector<int> entries;
  for (int frame = 0; frame < 60 && h.SpawnCount() < 25; ++frame) {
    const int before = h.SpawnCount();
    h.Step(1);
    if (h.SpawnCount() > before) entries.push_back(h.SlotEntry(0));
    for (int s = 0; s < 5; ++s) h.FreeSlot(s);
  }
  ASSERT_EQ(entries.size(), 21u);
  for (int k = 0; k < 21; ++k) {
    if (k < 15) {
      EXPECT_LT(entries[k], 5) << k;
    } else {
      EXPECT_GE(entries[k], 5) << k;
    }
  }
}

TEST_F(RoomRun, GodStepFiveSilencesTheForestAndOpensTheHiddenWay) {
  Flag(Player::tutorialStep) = 2;
  Flag(Player::godStep) = 5;
  Enter(11);
  h.Step(3);
  EXPECT_EQ(LogCount("stopmusic"), 3);   // every frame
  EXPECT_EQ(h.ObjectSlotIsMember(3), 0);
  EXPECT_EQ(h.ObjectSlotIsMember(0), 1);   // the rest stays
  // The save point's spot opens no window any more.
  const int windows = h.windowsOpened();
  StandAt(400, 350);
  PressUp();
  EXPECT_EQ(h.windowsOpened(), windows);

  Enter(13);
  h.Step(1);
  EXPECT_EQ(h.Exit(1).destRoom, 185);
  EXPECT_EQ(h.Exit(1).destX, 0);
  EXPECT_EQ(h.Exit(1).destY, 350);
  EXPECT_EQ(h.Exit(1).active, 1);
  EXPECT_EQ(h.Exit(1).x, 900);
  EXPECT_EQ(h.Exit(1).y, 450);

  // Without it, the same door leads back to room 11.
  Flag(Player::godStep) = 4;
  Enter(13);
  h.Step(3);
  EXPECT_EQ(h.Exit(1).destRoom, 11);
  Enter(11);
  h.Step(3);
  EXPECT_EQ(LogCount("stopmusic"), 0);
  EXPECT_EQ(h.ObjectSlotIsMember(3), 1);
}
