// The end of the first story: the sealed land and the creation god, the
// choice room's doors to the emperor ending, which prepares the second
// story (the fire town's save point then switches to it), and to the truth
// scene, which sends the hero to the start forest (the dream ending's run
// goes on from there).
#include <gtest/gtest.h>

#include "core/SavePoint.h"
#include "rooms/endgame/ChoiceEndings.h"
#include "rooms/endgame/SealedLand.h"
#include "rooms/regions/ElementTowns.h"
#include "tests/story_run/StoryRun.h"

namespace {
constexpr int kFireTown = 21;
constexpr int kChoiceRoom = 182;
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

TEST_F(StoryRun, TheSealedLandAndTheCreationGod) {
  Player player;
  Start(player, kAfterBouts);
  StoryDriver d;
  d.GoTo(178)
      .TalkTo(178, "the sealed land's save point", StoryDriver::Of(&SealedLand8Room::savePoint))
      .GoTo(179)
      .Fight("the creation god's first form", StoryDriver::InRoom(180))
      .Fight("its second form", StoryDriver::InRoom(181))
      .Fight("its last form", StoryDriver::InRoom(kChoiceRoom))
      .WaitFor("the god's speech", StoryDriver::FlagIs(Player::godStep, 0))
      .Then("before the three doors", [](StoryDriver& d) {
        EXPECT_EQ(d.player().x, 300);
        EXPECT_EQ(d.room().exitCount, 3);
      });
  ASSERT_TRUE(d.Run(player, 20000).done);
  ExpectChapter(player, kAtGodsChoice);

  // Continued from the last room of the sealed land.
  Player continued;
  ASSERT_EQ(continued.LoadSave(), 0);
  StoryDriver c = Resumed(178, {{Player::challenge2Won, 1}, {Player::godStep, 0}});
  ASSERT_TRUE(c.Run(continued, 100).done);
}

TEST_F(StoryRun, TheEmperorEndingPreparesTheSecondStory) {
  Player player;
  Start(player, kAtGodsChoice);
  const int level = player.level;
  StoryDriver d;
  d.GoTo(183)   // the left door
      .Then("the second story prepared, the roll played", [](StoryDriver& d) {
        ExpectChapter(d.player(), kAfterEmperorEnding, false);
        ASSERT_EQ(d.RoomId(), 183);
        EXPECT_GT(static_cast<EmperorEndRoom&>(d.room()).staffRoll.frame, 0);
      })
      .WaitFor("the fire town", StoryDriver::InRoom(kFireTown));
  ASSERT_TRUE(d.Run(player, 3000).done);
  EXPECT_EQ(player.level, level);   // the first story's hero goes on as he was
  EXPECT_EQ(player.flags[Player::storyMode], 0);
  // The fire town explained the switch in its first frame.
  EXPECT_EQ(player.flags[Player::storySwitchState], STORY_SWITCH_OPEN);
}

TEST_F(StoryRun, TheTruthSceneSendsTheHeroToTheForest) {
  Player player;
  Start(player, kAtGodsChoice);
  StoryDriver d;
  d.GoTo(184)   // the centre door
      .WaitFor("the start forest", StoryDriver::InRoom(11));
  ASSERT_TRUE(d.Run(player, 3000).done);
  ExpectChapter(player, kAfterTruth);
}
