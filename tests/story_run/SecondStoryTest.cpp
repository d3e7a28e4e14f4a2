// The second story from the creation god: its fall throws the hero into the
// castle; down to Nomi, up past Death to the tenth floor (saved there and
// continued), the divine god, the evil god Chaos, the peace ending's staff
// roll and the warp to the hub with the extras unlocked and offered.
#include <gtest/gtest.h>

#include <fstream>

#include "rooms/endgame/Castle.h"
#include "rooms/endgame/FinalBoss.h"
#include "rooms/late/HeavenHub.h"
#include "tests/story_run/StoryRun.h"

namespace {

constexpr int kTenthFloor = 206;

}  // namespace

TEST_F(StoryRun, TheCastleToTheTenthFloor) {
  Player player;
  Start(player, kSecondStoryAtCastle);
  StoryDriver d;
  d.GoTo(196)
      .Fight("Nomi", StoryDriver::FlagIs(Player::castleStep, 1))
      .GoTo(203)
      .Fight("Death", StoryDriver::FlagIs(Player::castleStep, 4))
      .GoTo(kTenthFloor)
      .UseObject(0);   // the last save point before the god
  ASSERT_TRUE(d.Run(player, 20000).done);
  ASSERT_TRUE(std::ifstream("save.dat").good());
  EXPECT_EQ(player.flags[Player::storyMode], 1);

  // Continued: the tenth floor, in the second story's form.
  Player continued;
  ASSERT_EQ(continued.LoadSave(), 0);
  StoryDriver c = Resumed(kTenthFloor, {{Player::castleStep, 4}, {Player::storyMode, 1}});
  c.Then("in a companion form", [](StoryDriver& d) { EXPECT_EQ(d.player().style, FORM_NOCHI); });
  ASSERT_TRUE(c.Run(continued, 100).done);
}

TEST_F(StoryRun, TheDivineGodChaosAndThePeaceEnding) {
  Player player;
  Start(player, kSecondStoryAtCastle);
  player.flags[Player::castleStep] = 4;   // as the tenth floor's save left it
  player.SetRoomId(kTenthFloor);
  int rollFrame = -1;
  StoryDriver d;
  d.GoTo(207)
      .Fight("the divine god", StoryDriver::InRoom(208))
      .Fight("the evil god Chaos",
             StoryDriver::FlagIs(Player::extrasUnlocked, 1))
      .Then("the peace ending's staff roll ran", [&rollFrame](StoryDriver& d) {
        ASSERT_EQ(d.RoomId(), 208);
        rollFrame = static_cast<EvilGodChaos2Room&>(d.room()).staffRoll.frame;
      })
      .WaitFor("the hub", StoryDriver::InRoom(142))
      .Then("the castle is closed, the extras open", [](StoryDriver& d) {
        EXPECT_EQ(d.Flag(Player::castleStep), 4);
        EXPECT_EQ(d.Flag(Player::extrasUnlocked), 1);
        EXPECT_EQ(d.Flag(Player::storyMode), 1);
        auto& hub = static_cast<HeavenRoom&>(d.room());
        EXPECT_EQ(hub.legendArenaQuestion.active, 1);
        EXPECT_EQ(hub.survivalQuestion.active, 1);
      });
  ASSERT_TRUE(d.Run(player, 20000).done);
  EXPECT_GT(rollFrame, 0);
}

// The creation god in the second story: its last form's fall opens the
// hub's castle door and throws the hero into the castle.
TEST_F(StoryRun, TheCreationGodOpensTheCastleInTheSecondStory) {
  Player player;
  Start(player, kSecondStoryAtSealedLand);
  StoryDriver d;
  d.GoTo(179)
      .Fight("the creation god's first form", StoryDriver::InRoom(180))
      .Fight("its second form", StoryDriver::InRoom(181))
      .Fight("its last form", StoryDriver::InRoom(190));
  ASSERT_TRUE(d.Run(player, 20000).done);
  ExpectChapter(player, kSecondStoryAtCastle);
}
