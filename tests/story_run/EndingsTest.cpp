// The first story's branch endings: the emperor ending opens the second
// story, which the fire town's save point then switches to.
#include <gtest/gtest.h>

#include "core/SavePoint.h"
#include "rooms/regions/ElementTowns.h"
#include "tests/story_run/StoryRun.h"

namespace {
constexpr int kFireTown = 21;
}  // namespace

TEST_F(StoryRun, TheFireTownOpensTheStorySwitch) {
  Player player;
  Start(player, kAfterEmperorEnding);
  const int level = player.level;
  StoryDriver d;
  d.WaitFor("the switch explained",
            [](StoryDriver& d) { return d.Flag(Player::storySwitchState) == STORY_SWITCH_OPEN; })
      .AnswerWith({KIT_PAD_DOWN, 0, KIT_PAD_DOWN, 0, KIT_PAD_1, 0})   // the third row: switch
      .TalkTo(kFireTown, "the save point", StoryDriver::Of(&FireValley1Room::savePoint))
      .WaitFor("the second story", StoryDriver::FlagIs(Player::storyMode, 1))
      .Answer(RoomHarness::kAnswerYes)
      .WaitFor("its first room", [](StoryDriver& d) { return d.frames() > 200; })
      .Then("the second story's hero", [](StoryDriver& d) {
        EXPECT_EQ(d.RoomId(), kFireTown);
        EXPECT_EQ(d.player().level, 1);
        EXPECT_EQ(d.player().maxHp, 100);
        EXPECT_EQ(d.Flag(Player::secondStoryIntro), 1);   // the fire town's welcome
        EXPECT_EQ(d.Flag(Player::storySwitchState), STORY_SWITCH_OPEN);
      });
  ASSERT_TRUE(d.Run(player, 1000).done);
  // The first story waits in the other slots.
  EXPECT_EQ(player.flags[Player::otherStoryFlags + Player::storyCleared], 1);
  EXPECT_EQ(player.flags[Player::otherStoryStats + 4], level);
}
