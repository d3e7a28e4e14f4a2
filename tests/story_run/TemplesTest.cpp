// From the fire town through the four temples: each boss beaten, its reward
// sign read and the warp back to its town.
#include <gtest/gtest.h>

#include "tests/story_run/StoryRun.h"

namespace {

struct Temple {
  const char* name;
  int bossRoom;
  int signX, signY;
};

constexpr Temple kTemples[] = {
    {"fire", 33, 400, 700},
    {"earth", 45, 350, 700},
    {"water", 60, 350, 800},
    {"wind", 76, 2800, 300},
};

}  // namespace

TEST_F(StoryRun, TheFourTemples) {
  Player player;
  Start(player, kAfterForest);
  StoryDriver d;
  for (int t = 0; t < 4; ++t) {
    const Temple& temple = kTemples[t];
    const int flag = Player::templeBossStep + t;
    d.GoTo(temple.bossRoom)
        .Fight(std::string("the ") + temple.name + " guardian",
               [flag](StoryDriver& d) { return d.Flag(flag) == 2; })
        .TalkAt(temple.signX, temple.signY)
        .WaitFor(std::string("the warp out of the ") + temple.name + " temple",
                 [temple](StoryDriver& d) { return d.RoomId() != temple.bossRoom; })
        .Then("the guardian stays beaten", [flag](StoryDriver& d) { EXPECT_EQ(d.Flag(flag), 3); });
  }
  ASSERT_TRUE(d.Run(player, 20000).done);
  ExpectChapter(player, kAfterTemples);
}
