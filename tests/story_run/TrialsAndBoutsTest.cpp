// From the heaven hub: the four element trials, each entered at its gate,
// its rooms cleared, its boss beaten and its examiner's double beaten; then
// the two challenge bouts, the second of which gives the second proof
// (item 20).
#include <gtest/gtest.h>

#include <string>

#include "rooms/late/HeavenHub.h"
#include "rooms/late/Trials.h"
#include "tests/story_run/StoryRun.h"

namespace {

// Room id of the heaven hub: each trial's gate is talked to here and each trial ends with GoTo
// back to it.
constexpr int kHub = 142;

// One element trial: the label used in step names, the flag index that counts its progress, its
// first fight room, and the hub question that opens its gate.
struct Trial {
  const char* name;
  int flag;
  int firstRoom;
  StoryDriver::Where gate;
};

}  // namespace

TEST_F(StoryRun, TheFourElementTrials) {
  // Each trial spans five consecutive rooms, so the first rooms are five apart (143, 148, 153,
  // 158), and the four flags sit one after another from Player::trialStep.
  const Trial trials[] = {
      {"fire", Player::trialStep + 0, 143, StoryDriver::Of(&HeavenRoom::fireTrialQuestion)},
      {"water", Player::trialStep + 1, 148, StoryDriver::Of(&HeavenRoom::waterTrialQuestion)},
      {"earth", Player::trialStep + 2, 153, StoryDriver::Of(&HeavenRoom::earthTrialQuestion)},
      {"wind", Player::trialStep + 3, 158, StoryDriver::Of(&HeavenRoom::windTrialQuestion)},
  };
  Player player;
  Start(player, kAtHub);
  StoryDriver d;
  for (const Trial& t : trials) {
    const std::string name = t.name;
    d.TalkTo(kHub, "the " + name + " trial's gate", t.gate)
        .WaitFor("the " + name + " trial", StoryDriver::InRoom(t.firstRoom));
    // Room n's fight waits for the flag to reach n + 1, then moves on. For fire, clearing rooms
    // 143 to 146 takes the flag from 1 to 4, and the last GoTo leads to room 147, the examiner's
    // room at firstRoom + 4.
    for (int room = 0; room < 4; ++room) {
      d.Fight("the " + name + " trial's room " + std::to_string(room + 1),
              StoryDriver::FlagIs(t.flag, room + 1))
          .GoTo(t.firstRoom + room + 1);
    }
    // Beating the examiner's double is expected to take the trial's flag to 8, and only then does
    // the step return to the hub.
    d.TalkTo(t.firstRoom + 4, "the " + name + " examiner",
             StoryDriver::Of(&TrialExaminerRoom::challengeSign))
        .Fight("the " + name + " double", StoryDriver::FlagIs(t.flag, 8))
        .GoTo(kHub);
  }
  // Flags 82, 86, 90 and 94 are expected to read 1 once all four trials are done.
  d.Then("every style is learned again", [](StoryDriver& d) {
    for (int style : {82, 86, 90, 94}) EXPECT_EQ(d.Flag(style), 1) << style;
  });
  // The second argument bounds the run; the test fails unless every queued step completes within
  // it.
  ASSERT_TRUE(d.Run(player, 40000).done);
  ExpectChapter(player, kAfterTrials);
}

TEST_F(StoryRun, TheTwoChallengeBouts) {
  Player player;
  Start(player, kAfterTrials);
  StoryDriver d;
  // The bouts run one after another, each from a hub question: the first in room 169, the second
  // in room 170, with a wait for the hub between them.
  d.TalkTo(kHub, "the first bout's challenger", StoryDriver::Of(&HeavenRoom::challenge1Question))
      .WaitFor("the first bout", StoryDriver::InRoom(169))
      .Fight("five dark doubles", StoryDriver::FlagIs(Player::challenge1Won, 1))
      .WaitFor("the hub", StoryDriver::InRoom(kHub))
      .TalkTo(kHub, "the second bout's challenger", StoryDriver::Of(&HeavenRoom::challenge2Question))
      .WaitFor("the second bout", StoryDriver::InRoom(170))
      .Fight("the rival's two forms", StoryDriver::FlagIs(Player::challenge2Won, 1))
      .WaitFor("the hub", StoryDriver::InRoom(kHub))
      .Then("both proofs held: the upper door is open", [](StoryDriver& d) {
        EXPECT_EQ(d.player().GetItemCount(19), 1);
        EXPECT_EQ(d.player().GetItemCount(20), 1);
        // A zero at tile cells[8][2] of the hub room is taken as the upper door standing open.
        EXPECT_EQ(d.room().tiles.cells[8][2], 0);
      });
  ASSERT_TRUE(d.Run(player, 20000).done);
  ExpectChapter(player, kAfterBouts);
}
