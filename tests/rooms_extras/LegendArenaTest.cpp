// The legendary arena fought through: three bosses in a row with the
// stats of the story, each next one placed only once the beaten one's
// death has ended, and the reward of the story on the win.
#include <gtest/gtest.h>

#include <ostream>

#include "rooms/endgame/LegendArena.h"
#include "tests/rooms_extras/HubWarp.h"
#include "tests/support/RoomRun.h"

namespace {

struct ArenaCase {
  int storyMode;
  int item26Before;
  int villainHp;
  int doubleHp;
  int rivalHp;
  int power;
  int item26After;
  int skills;   // flags 109 to 112
};

void PrintTo(const ArenaCase& c, std::ostream* os) {
  *os << "story mode " << c.storyMode << ", item 26 held " << c.item26Before;
}

class LegendArena : public RoomRun, public testing::WithParamInterface<ArenaCase> {
 protected:
  // Frames until the next boss stands in the slot (-1: none came).
  int WaitForPlacement(int spawns) {
    for (int i = 1; i <= 120; ++i) {
      h.Step(1);
      if (h.SpawnCount() == spawns) return i;
    }
    return -1;
  }
};

TEST_P(LegendArena, ThreeBossesThenTheRewardOfTheStory) {
  const ArenaCase& c = GetParam();
  Toughen(player());
  Flag(Player::storyMode) = c.storyMode;
  player().AddItem(26, c.item26Before);
  auto& room = static_cast<LegendArenaRoom&>(Enter(209));
  StandAt(300, 850);

  // The villain first, already with the stats of the story.
  h.Step(1);
  ASSERT_EQ(h.SpawnCount(), 1);
  ASSERT_EQ(h.SlotEnemy(0), &room.villain[0]);
  EXPECT_EQ(room.villain[0].maxHp, c.villainHp);
  EXPECT_EQ(room.villain[0].hp, c.villainHp);
  EXPECT_EQ(room.villain[0].attack, c.power);
  EXPECT_EQ(room.lightDouble[0].maxHp, c.doubleHp);
  EXPECT_EQ(room.rival[0].maxHp, c.rivalHp);
  EXPECT_EQ(room.rival[0].attack, c.power);

  // The double, then the rival: each at (600, 50), after the death ended.
  struct Next {
    Enemy* boss;
    int hp;
  };
  for (const Next& next : {Next{&room.lightDouble[0], c.doubleHp}, Next{&room.rival[0], c.rivalHp}}) {
    const int spawns = h.SpawnCount() + 1;
    ASSERT_GT(Strike(0), 0);
    h.Step(1);
    EXPECT_EQ(h.SpawnCount(), spawns - 1);   // the death sequence holds the slot
    ASSERT_GT(WaitForPlacement(spawns), 0);
    EXPECT_EQ(h.SlotEnemy(0), next.boss);
    EXPECT_NEAR(next.boss->x, 600, 20);
    EXPECT_EQ(next.boss->maxHp, next.hp);
    EXPECT_EQ(room.exitCount, 0);
  }
  EXPECT_EQ(Flag(109), 0);

  // The win: fanfare, both pages, the reward, the warp to the hub.
  ASSERT_GT(Strike(0), 0);
  EXPECT_EQ(room.exitCount, 0);
  h.Step(1);
  EXPECT_EQ(Sounds(SND_FANFARE), 1);
  EXPECT_EQ(room.victorySign.pageCount, 2);
  EXPECT_STREQ(room.victorySign.pages[1][0],
               c.storyMode == 1 ? "「力の印章」" : "闇のRuvak技セットを");
  EXPECT_EQ(player().GetItemCount(26), c.item26After);
  for (int skill = 109; skill <= 112; ++skill) EXPECT_EQ(Flag(skill), c.skills) << skill;
  // Once: an Event run again before the warp is taken gives nothing more.
  player().AddItem(26, -1);
  room.Event(player());
  EXPECT_EQ(player().GetItemCount(26), c.item26After > 0 ? c.item26After - 1 : 0);
  EXPECT_EQ(Sounds(SND_FANFARE), 1);
  ExpectWarpToHub(h, 0, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Stories, LegendArena,
    testing::Values(ArenaCase{0, 0, 40000, 30000, 40000, 600, 0, 1},
                    // Any mode but 1 is the first story.
                    ArenaCase{2, 0, 40000, 30000, 40000, 600, 0, 1},
                    ArenaCase{1, 0, 100000, 100000, 100000, 800, 1, 0},
                    ArenaCase{1, 7, 100000, 100000, 100000, 800, 7, 0}));

}  // namespace
