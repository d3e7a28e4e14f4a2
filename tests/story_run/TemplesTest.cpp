// From the fire town through the four temples: each guardian beaten, its
// reward sign read and the warp back to its town. Two runs of two temples.
#include <gtest/gtest.h>

#include <string>

#include "tests/story_run/StoryRun.h"

namespace {

struct Temple {
  const char* name;
  int flag;
  int bossRoom;
  int signX, signY;
};

constexpr Temple kFire = {"fire", Player::templeBossStep + 0, 33, 400, 700};
constexpr Temple kEarth = {"earth", Player::templeBossStep + 1, 45, 350, 700};
constexpr Temple kWater = {"water", Player::templeBossStep + 2, 60, 350, 800};
constexpr Temple kWind = {"wind", Player::templeBossStep + 3, 76, 2800, 300};

void BeatGuardian(StoryDriver& d, const Temple& t) {
  const std::string name = t.name;
  d.GoTo(t.bossRoom)
      .Fight("the " + name + " guardian", [t](StoryDriver& d) { return d.Flag(t.flag) == 2; })
      .TalkAt(t.signX, t.signY)
      .WaitFor("the warp out of the " + name + " temple",
               [t](StoryDriver& d) { return d.RoomId() != t.bossRoom; })
      .Then("the " + name + " guardian stays beaten",
            [t](StoryDriver& d) { EXPECT_EQ(d.Flag(t.flag), 3); });
}

// Half way: the fire and earth guardians beaten, in the earth town.
const Chapter kAfterTwoTemples = {
    "the earth town after two temples", 34, 200, 750,
    With(kAfterForest.flags, {{Player::templeBossStep + 0, 3},
                              {Player::templeBossStep + 1, 3},
                              {kFireStyle, 1},
                              {kEarthStyle, 1}})};

}  // namespace

TEST_F(StoryRun, TheFireAndEarthTemples) {
  Player player;
  Start(player, kAfterForest);
  StoryDriver d;
  BeatGuardian(d, kFire);
  BeatGuardian(d, kEarth);
  ASSERT_TRUE(d.Run(player, 10000).done);
  ExpectChapter(player, kAfterTwoTemples);
}

TEST_F(StoryRun, TheWaterAndWindTemples) {
  Player player;
  Start(player, kAfterTwoTemples);
  StoryDriver d;
  BeatGuardian(d, kWater);
  BeatGuardian(d, kWind);
  ASSERT_TRUE(d.Run(player, 10000).done);
  ExpectChapter(player, kAfterTemples);
}
