// A new game through the start forest: the tutorials, the slime hunt, the
// boss nochi and the warp into the fire town; saved at the forest's save
// point on the way and continued from there.
#include <gtest/gtest.h>

#include "rooms/regions/ZembaForest.h"
#include "tests/story_run/StoryRun.h"

TEST_F(StoryRun, NewGameThroughTheForestQuestToTheFireTown) {
  Player player;   // a new game, as the title's first choice builds it
  ASSERT_EQ(player.roomId, 11);
  StoryDriver d;
  d.WaitFor("the key tutorial", StoryDriver::FlagIs(Player::tutorialStep, 1))
      .UseObject(3)   // the forest's save point
      .GoTo(12)
      .TalkAt(150, 600)
      .Then("the slime hunt asked for",
            [](StoryDriver& d) { EXPECT_EQ(d.Flag(Player::forestQuestStep), 1); })
      .GoTo(14)
      .Fight("the giant slime",
             StoryDriver::FlagIs(Player::forestQuestStep, 2))
      .Then("the dash tip was read on the way",
            [](StoryDriver& d) { EXPECT_EQ(d.Flag(Player::tutorialStep), 2); })
      .GoTo(12)
      .TalkAt(150, 600)
      .WaitFor("the warp to the boss", StoryDriver::InRoom(15))
      .Fight("the boss nochi", StoryDriver::FlagIs(Player::forestQuestStep, 4))
      .TalkAt(100, 750)
      .WaitFor("the fire town", StoryDriver::InRoom(21))
      .Then("the forest is done", [](StoryDriver& d) {
        EXPECT_EQ(d.Flag(Player::forestQuestStep), 5);
        EXPECT_EQ(d.player().x, 100);
      });
  ASSERT_TRUE(d.Run(player, 3000).done);
  ExpectChapter(player, kAfterForest);

  // Continued from the forest's save point: room 11 again, past the key
  // tutorial, which does not come again; the hunt is still to be asked for.
  Player continued;
  ASSERT_EQ(continued.LoadSave(), 0);
  EXPECT_EQ(continued.roomId, 11);
  StoryDriver c = Resumed(11, {{Player::tutorialStep, 1}, {Player::forestQuestStep, 0}});
  c.WaitFor("a second in the forest", [](StoryDriver& d) { return d.frames() > 70; })
      .Then("no tutorial again", [](StoryDriver& d) { EXPECT_EQ(d.windowPasses(), 0); })
      .TalkTo(12, "the villager", StoryDriver::Of(&ZembaForest2Room::requestTalk));
  ASSERT_TRUE(c.Run(continued, 500).done);
  EXPECT_EQ(continued.flags[Player::forestQuestStep], 1);
}
