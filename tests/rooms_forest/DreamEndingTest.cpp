// The dream ending played from a save with godStep 5: the silent forest,
// the villager's other words, the hidden forest's monologue, the evil god,
// its last words, music 7, the whole staff roll and the end of the program,
// with the save file left as it was.
#include <fstream>
#include <iterator>
#include <string>

#include "core/WinMain.h"
#include "rooms/regions/DreamEnding.h"
#include "tests/support/RoomRun.h"

namespace {

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST_F(RoomRun, FromASaveWithGodStepFiveThroughTheHiddenForestToTheDreamEnding) {
  // The truth scene left the hero in room 11 with godStep 5; the game was
  // saved and is continued (the harness runs in a directory of its own).
  player().Reset();
  Flag(Player::tutorialStep) = 2;
  Flag(Player::forestQuestStep) = 5;
  Flag(Player::godStep) = 5;
  player().SetRoomId(11);
  ASSERT_EQ(player().WriteSave(), 0);
  const std::string saved = ReadFile("save.dat");
  ASSERT_FALSE(saved.empty());
  player().Reset();
  ASSERT_EQ(player().LoadSave(), 0);
  ASSERT_EQ(Flag(Player::godStep), 5);
  ASSERT_EQ(player().roomId, 11);

  // Room 11: silent, no save point, no tutorial.
  Enter(player().roomId);
  h.Step(30);
  EXPECT_EQ(PagesShown(), 0);
  EXPECT_EQ(LogCount("stopmusic"), 30);
  EXPECT_EQ(h.ObjectSlotIsMember(3), 0);
  ASSERT_EQ(TakeDoor(950, 350), 12);

  // Room 12: the villager's dream talk changes nothing.
  StandAt(150, 600);
  PressUp();
  EXPECT_EQ(PagesShown(), 1);
  EXPECT_EQ(h.room().busy, 1);
  EXPECT_EQ(Flag(Player::forestQuestStep), 5);
  EXPECT_EQ(h.Exit(2).kind, EXIT_DOOR);
  ASSERT_EQ(TakeDoor(950, 250), 13);

  // Room 13: the door that led to room 11 leads to the hidden forest.
  ASSERT_EQ(TakeDoor(900, 450), 185);
  EXPECT_EQ(player().x, 0);
  EXPECT_EQ(player().y, 350);

  // Room 185: no door at all until the monologue has been read.
  h.Step(20, KIT_PAD_UP);
  EXPECT_EQ(h.stop(), RoomHarness::kRan);
  EXPECT_EQ(h.room().exitCount, 0);
  StandAt(500, 350);
  PressUp();
  EXPECT_EQ(PagesShown(), 8);
  EXPECT_EQ(h.room().busy, 0);
  ASSERT_EQ(h.room().exitCount, 1);
  EXPECT_EQ(h.Exit(0).kind, EXIT_WARP);
  EXPECT_EQ(h.Exit(0).x, 20000);
  h.Step(1);
  ASSERT_EQ(h.exitTaken(), 0);
  ASSERT_EQ(Through(), 186);
  EXPECT_EQ(player().x, 0);
  EXPECT_EQ(player().y, 0);

  // Room 186: one god per visit, at (800, 100).
  KitTestSetRandomHook([](int n) { return n == 1 ? 1 : 0; });
  h.Step(1);
  KitTestSetRandomHook(nullptr);
  ASSERT_EQ(h.SpawnCount(), 1);
  ASSERT_EQ(h.SlotAlive(0), 1);
  EXPECT_EQ(h.SlotEnemy(0)->facing, 1);
  EXPECT_NEAR(h.SlotEnemy(0)->x, 800, 10);
  h.Step(10);
  EXPECT_EQ(h.SpawnCount(), 1);

  // Its kill: last words, music 7, the staff roll played to its end, and
  // the kit shut down.
  auto& god = static_cast<EvilGodChaos1Room&>(h.room());
  h.SetWindowPassLimit(1000000);
  KitTestClearSoundLog();
  ASSERT_GT(Strike(0), 0);
  EXPECT_EQ(Flag(Player::godStep), 5);   // the kill is seen next frame
  h.Step(5);
  EXPECT_EQ(h.stop(), RoomHarness::kKitEnded);
  EXPECT_EQ(Flag(Player::godStep), 6);
  EXPECT_GT(god.staffRoll.frame, 0);   // its last staff page ran out
  EXPECT_EQ(PagesShown(), 3);
  const int music = LogIndex("music Sound\\bgm7.mp3 " + std::to_string(KIT_PLAY_LOOP));
  ASSERT_GE(music, 0);
  EXPECT_LT(LogIndex("stopmusic"), music);
  // Nothing was saved.
  EXPECT_EQ(ReadFile("save.dat"), saved);
}

TEST_F(RoomRun, TheGodsKillEndsNothingWithoutGodStepFive) {
  Flag(Player::godStep) = 6;
  Enter(186);
  h.Step(1);
  ASSERT_EQ(h.SlotAlive(0), 1);
  ASSERT_GT(Strike(0), 0);
  h.Step(5);
  EXPECT_EQ(h.stop(), RoomHarness::kRan);
  EXPECT_EQ(KitIsRunning(), 1);
  EXPECT_EQ(Flag(Player::godStep), 6);
  EXPECT_EQ(PagesShown(), 0);
}

TEST_F(RoomRun, ClosingTheWindowDuringTheRollStillEndsTheProgram) {
  Flag(Player::godStep) = 5;
  auto& god = static_cast<EvilGodChaos1Room&>(Enter(186));
  h.Step(1);
  // The epilogue alone takes over a thousand passes: a quit request cuts
  // the roll short, and the kit is shut down all the same.
  h.SetWindowPassLimit(400);
  ASSERT_GT(Strike(0), 0);
  h.Step(2);
  EXPECT_EQ(h.stop(), RoomHarness::kKitEnded);
  EXPECT_EQ(Flag(Player::godStep), 6);
  EXPECT_EQ(god.staffRoll.frame, 0);   // no staff page played
}

// The real game loop from the god's room: the hero strikes, Down turns the
// pages, and the loop ends the game once the roll is over.
TEST(DreamEndingLoop, TheGameLoopEndsAfterTheRoll) {
  KitSession kit;
  ASSERT_TRUE(kit.ok());
  TempDir dir;
  ScopedCurrentDir cwd(dir.path());
  KitTestSetFlipInterval(0);
  Player player;
  player.Reset();
  player.flags[Player::tutorialStep] = 2;
  player.flags[Player::godStep] = 5;
  player.SetRoomId(186);
  player.x = 100;
  player.y = 350;
  int calls = 0;
  KitTestOnProcessMessages([&](int) {
    KitTestSetPad(++calls % 2 != 0 ? KIT_PAD_DOWN : 0);
    if (calls > 200000) KitTestRequestQuit();   // guard: must not get here
    if (CurrentRoom == nullptr || CurrentRoom->enemySlotCount < 1) return;
    Enemy* god = CurrentRoom->enemies[0];
    if (god == nullptr || god->alive == 0 || god->hp <= 0) return;
    AttackObject& a = player.attacks[0];
    a.Clear();
    a.type = ATTACK_SLASH;
    a.live = 1;
    a.x = god->x;
    a.y = god->y;
    a.width = god->width;
    a.height = god->height;
    a.power = 100000;
    player.hp = player.maxHp = 100000;
  });
  EXPECT_EQ(RunGame(player, 0), GAME_QUIT);
  KitTestOnProcessMessages(nullptr);
  EXPECT_LT(calls, 200000);
  EXPECT_EQ(player.flags[Player::godStep], 6);
  EXPECT_EQ(KitIsRunning(), 0);
  EXPECT_FALSE(std::ifstream("save.dat").good());   // nothing saved
}
