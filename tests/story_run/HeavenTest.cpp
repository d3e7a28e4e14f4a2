// After the first story: the new town's way up through the heaven cave to
// the hub, with the King Nochi's proof (item 19) on the way, and the
// arena's six matches from the hub and back.
#include <gtest/gtest.h>

#include "rooms/late/HeavenHub.h"
#include "tests/story_run/StoryRun.h"

namespace {
constexpr int kHub = 142;
}  // namespace

TEST_F(StoryRun, UpThroughTheHeavenCaveAndTheArena) {
  Player player;
  Start(player, kAfterFirstStory);
  StoryDriver d;
  // Back to the other world the long way, through the rooms whose doors the
  // story opened: the battle room, the ruined human village and the seasons
  // backwards.
  for (int room : {94, 96, 97, 121, 119, 117, 115}) d.GoTo(room);
  d.GoTo(108)
      .GoTo(139)
      .Loot("the King Nochi's proof", [](StoryDriver& d) { return d.player().GetItemCount(19) > 0; })
      .GoTo(kHub)
      .TalkTo(kHub, "the arena's gate", StoryDriver::Of(&HeavenRoom::arenaQuestion))
      .WaitFor("the first match", StoryDriver::InRoom(163))
      .Fight("the six matches", StoryDriver::FlagIs(Player::arenaWon, 1))
      .WaitFor("the way back to the hub", StoryDriver::InRoom(kHub));
  ASSERT_TRUE(d.Run(player, 20000).done);
  ExpectChapter(player, kAtHub);
}
