// After the truth scene: the silent forest, the hidden forest's monologue,
// the evil god and the dream ending's staff roll, after which the program
// ends by itself with nothing saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "core/WinMain.h"
#include "tests/story_run/StoryRun.h"

TEST_F(StoryRun, TheSilentForestAndTheDreamEnding) {
  Player player;
  Start(player, kAfterTruth);
  StoryDriver d;
  d.GoTo(13)   // its door back to room 11 now leads to the hidden forest
      .GoTo(185)
      .TalkAt(500, 350)   // the villain's monologue, overheard
      .WaitFor("the evil god", StoryDriver::InRoom(186))
      .Fight("the evil god", nullptr)
      .ProgramEnds();
  const StoryDriver::Result r = d.Run(player, 5000);
  ASSERT_TRUE(r.done) << r.stuckAt;
  EXPECT_EQ(r.game, GAME_QUIT);
  EXPECT_EQ(player.flags[Player::godStep], 6);
  EXPECT_EQ(KitIsRunning(), 0);
  EXPECT_FALSE(std::ifstream("save.dat").good());   // nothing saved
  // The ending's music played.
  const auto& log = KitTestSoundLog();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
    return line.rfind("music Sound\\bgm7.mp3", 0) == 0;
  }));
}
