// The middle of the first story: the despair village and the hideout, the
// human king and the first Gorozo fight, the other world, the backfire
// castle and the seasons.
#include <gtest/gtest.h>

#include "rooms/middle/DespairVillage.h"
#include "rooms/middle/HumanVillage.h"
#include "rooms/middle/OtherWorld.h"
#include "rooms/middle/UpepeHideout.h"
#include "tests/story_run/StoryRun.h"

namespace {

// The despair village's room: the guide's talks happen here, both warps home land here, and
// kAfterHideout starts here.
constexpr int kVillage = 84;

}  // namespace

// Runs from kAfterTemples to kAfterHideout. Each Fight ends when storyStep reaches its value (2,
// 4, 8), and each guide talk moves it on between fights.
TEST_F(StoryRun, TheDespairVillageSendsTheHeroThroughTheHideout) {
  Player player;
  Start(player, kAfterTemples);
  StoryDriver d;
  d.TalkTo(kVillage, "the guide", StoryDriver::Of(&DespairVillageRoom::guideTalk0))
      .Then("the hideout is open", [](StoryDriver& d) { EXPECT_EQ(d.Flag(Player::storyStep), 1); })
      .GoTo(89)
      .Fight("the war chief", StoryDriver::FlagIs(Player::storyStep, 2))
      .GoTo(91)
      .Fight("the chieftain", StoryDriver::FlagIs(Player::storyStep, 4))
      .TalkTo(91, "the fleeing chieftain", StoryDriver::Of(&UpepeHideout6Room::retreatTalk))
      .WaitFor("the warp home", StoryDriver::InRoom(kVillage))
      .TalkTo(kVillage, "the guide", StoryDriver::Of(&DespairVillageRoom::guideTalk5))
      .Then("the guardians are back", [](StoryDriver& d) {
        // The fifth guide talk must leave storyStep at 6 before the decisive battle in room 94.
        EXPECT_EQ(d.Flag(Player::storyStep), 6);
        for (int t = 0; t < 4; ++t) EXPECT_EQ(d.Flag(Player::templeBossStep + t), 4);
      })
      .GoTo(94)
      .Fight("the decisive battle", StoryDriver::FlagIs(Player::storyStep, 8))
      .TalkTo(94, "the beaten chieftain", StoryDriver::Of(&UpepeBattleRoom::defeatTalk))
      .WaitFor("the warp home", StoryDriver::InRoom(kVillage))
      .TalkTo(kVillage, "the guide", StoryDriver::Of(&DespairVillageRoom::guideTalk9));
  // Run returns done only if every milestone above is reached within 20000 frames; otherwise the
  // chain stops at the first one that is not.
  ASSERT_TRUE(d.Run(player, 20000).done);
  // Checks room 84 and every kAfterHideout flag, so the last guide talk must leave storyStep at 10
  // and all four guardians at step 4.
  ExpectChapter(player, kAfterHideout);
}

// Continues where the previous test ended. A change to one test's end state must also change the
// Chapter constant and the next test's start.
TEST_F(StoryRun, TheKingGorozoAndTheOtherWorld) {
  Player player;
  Start(player, kAfterHideout);
  StoryDriver d;
  d.GoTo(94)   // the battle room's doors stand from step 10 on
      .GoTo(96)
      .Fight("the flame soul", StoryDriver::FlagIs(Player::storyStep, 11))
      .TalkTo(97, "the human king", StoryDriver::Of(&HumanVillageRoom::kingTalk))
      .GoTo(94)
      .TalkTo(kVillage, "the guide unmasked", StoryDriver::Of(&DespairVillageRoom::guideTalk12))
      .WaitFor("Gorozo's world", StoryDriver::InRoom(98))
      .Fight("Gorozo", StoryDriver::FlagIs(Player::storyStep, 14))
      .TalkTo(98, "Gorozo's last words", StoryDriver::Of(&GorozoWorld1Room::lastWordsTalk))
      .WaitFor("the other world", StoryDriver::InRoom(99))
      .GoTo(107)
      .Fight("the water soul", StoryDriver::FlagIs(Player::storyStep, 16))
      .TalkTo(108, "the hero of the other world", StoryDriver::Of(&NewTownRoom::heroTalk));
  // The talk with the hero of the other world must leave the player in room 108 with storyStep 17,
  // as kAtNewTown records.
  ASSERT_TRUE(d.Run(player, 20000).done);
  ExpectChapter(player, kAtNewTown);
}

// The four fights close at storyStep 19, 21, 22 and 24, in that order.
TEST_F(StoryRun, TheBackfireCastleAndTheSeasons) {
  Player player;
  Start(player, kAtNewTown);
  StoryDriver d;
  d.GoTo(115)
      .Fight("the backfire", StoryDriver::FlagIs(Player::storyStep, 19))
      .GoTo(117)
      .Fight("Mr Wall", StoryDriver::FlagIs(Player::storyStep, 21))
      .GoTo(119)
      .Fight("the earth soul", StoryDriver::FlagIs(Player::storyStep, 22))
      .GoTo(121)
      .Fight("the hidden dweller's waves", StoryDriver::FlagIs(Player::storyStep, 24))
      .GoTo(124);
  // Ends in room 124 at storyStep 24, which is exactly what kAfterSeasons starts from.
  ASSERT_TRUE(d.Run(player, 20000).done);
  ExpectChapter(player, kAfterSeasons);
}
