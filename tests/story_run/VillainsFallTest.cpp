// The close of the first story: through the village's garden door, the
// rival's duel on the plaza, the villain's three forms, the first staff
// roll and the way home; then saved in the despair village and continued.
#include <gtest/gtest.h>

#include <fstream>

#include "core/StaffRoll.h"
#include "rooms/late/GorozoBossRooms.h"
#include "rooms/late/PlazaStairs.h"
#include "rooms/middle/DespairVillage.h"
#include "tests/story_run/StoryRun.h"

namespace {

constexpr int kVillage = 84;

}  // namespace

TEST_F(StoryRun, TheGardenTheRivalAndTheVillainsFall) {
  Player player;
  Start(player, kAfterSeasons);
  StoryDriver d;
  int rollFrame = -1;
  d.GoTo(94)   // the battle room's doors stand from step 10 on
      .GoTo(kVillage)
      .GoTo(131)
      .TalkTo(131, "the rival", StoryDriver::Of(&PlazaRoom::challengeSign))
      .Fight("the rival", StoryDriver::FlagIs(Player::storyStep, 28))
      .GoTo(133)
      .Fight("the villain's first two forms",
             StoryDriver::InRoom(134))
      .Fight("the villain's true form",
             StoryDriver::FlagIs(Player::storyCleared, 1))
      .Then("the staff roll ran", [&rollFrame](StoryDriver& d) {
        ASSERT_EQ(d.RoomId(), 134);
        rollFrame = static_cast<TrueGorozoWorldRoom&>(d.room()).staffRoll.frame;
      })
      .WaitFor("the way home", StoryDriver::InRoom(kVillage))
      .Then("the first story is closed", [](StoryDriver& d) {
        EXPECT_EQ(d.Flag(Player::storyCleared), 1);
        EXPECT_EQ(d.Flag(Player::storyStep), 28);
        EXPECT_EQ(d.Flag(Player::storyMode), 0);
      })
      .UseObject(5);   // the village's save point
  ASSERT_TRUE(d.Run(player, 20000).done);
  EXPECT_GT(rollFrame, 0);   // its last page played out
  ExpectChapter(player, kAfterFirstStory);
  ASSERT_TRUE(std::ifstream("save.dat").good());

  // Continued: the village as it was saved, the cleared talk in its place.
  Player continued;
  ASSERT_EQ(continued.LoadSave(), 0);
  StoryDriver c = Resumed(kVillage, {{Player::storyCleared, 1}, {Player::storyStep, 28}});
  c.TalkTo(kVillage, "the villager who passes on the message",
           StoryDriver::Of(&DespairVillageRoom::clearedTalk));
  ASSERT_TRUE(c.Run(continued, 200).done);
}
