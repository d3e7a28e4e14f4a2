// Mentai bursts and the worms: pellet counts per cycle, the worm's cadence
// from state 1, the crawl against a wall, the homing steer while stunned,
// the plus of five and the worm's death.
#include <gtest/gtest.h>

#include "enemies/MentaiMimizu.h"
#include "tests/regions/RegionFixture.h"

namespace regions {
namespace {

constexpr int kMimizu1Sheet = 403;

class MentaiMimizu : public RegionFixture {};

TEST_F(MentaiMimizu, Mentai2FiresFiftySixPelletsPerHundredSixtyFrames) {
  Mentai2Enemy e;
  SpawnOnFloor(e, 300, 1);
  for (int cycle = 1; cycle <= 2; ++cycle) {
    Tick(e, 160);
    EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET_FAST), 56 * cycle);
  }
  EXPECT_EQ(e.state, STATE_GROUND);
  EXPECT_EQ(e.step, 0);
  // The last volley of a burst is at step 60; the rest starts at 70.
  ClearShots(e);
  Tick(e, 61);
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET_FAST), 56);
  Tick(e, 99);
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET_FAST), 56);
}

TEST_F(MentaiMimizu, Mentai2VolleyStartsJustOutsideTheBodyInEightDirections) {
  Mentai2Enemy e;
  SpawnOnFloor(e, 300, 1);
  Tick(e);
  const auto shots = Shots(e, ATTACK_EARTH_PELLET_FAST);
  ASSERT_EQ(shots.size(), 8u);
  const int x = e.x, y = e.y;
  const struct {
    int x, y;
    double angle;
  } want[8] = {{x - 30, y - 30, -3 * kPi / 4}, {x + 100, y - 30, -kPi / 4},
               {x + 100, y + 100, kPi / 4},     {x - 30, y + 100, 3 * kPi / 4},
               {x + 100, y + 35, 0},            {x + 35, y + 100, kPi / 2},
               {x - 30, y + 35, kPi},           {x + 35, y - 30, 3 * kPi / 2}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(shots[i]->x, want[i].x) << i;
    EXPECT_EQ(shots[i]->y, want[i].y) << i;
    EXPECT_NEAR(shots[i]->direction, want[i].angle, kAngleTolerance) << i;
  }
}

TEST_F(MentaiMimizu, Mentai1WaitsForTheGroundThenFiresAtOnce) {
  Mentai1Enemy e;
  Spawn(e, 300, 200, 1);
  int ticks = 0;
  while (e.state == STATE_AIRBORNE && ticks++ < 200) {
    Tick(e);
    if (e.state == STATE_AIRBORNE) {
      ASSERT_EQ(AllShots(e), 0);
    }
  }
  ASSERT_EQ(e.state, STATE_GROUND);
  EXPECT_EQ(AllShots(e), 0);
  Tick(e);
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET_FAST), 4);
}

TEST_F(MentaiMimizu, WormFiresEveryThirtyNineFramesFromStateOne) {
  random.SetFallback(500);  // every roll misses
  Mimizu1Enemy e;
  SpawnOnFloor(e, 300, 1);
  PlacePlayerAt(700, 300);
  Tick(e, 38);
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET), 0);
  EXPECT_EQ(CellOf(e, kMimizu1Sheet), 4);
  Tick(e);
  const auto shots = Shots(e, ATTACK_EARTH_PELLET);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0]->x, e.x + e.width);
  EXPECT_EQ(shots[0]->y, e.y);
  EXPECT_NEAR(shots[0]->direction, std::atan2(300.0 - e.y, 700.0 - e.x), kAngleTolerance);
  EXPECT_EQ(e.state, STATE_GROUND);
  Tick(e, 39);
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET), 2);

  // A roll into state 2 restarts the count: the shot comes 38 frames later.
  Tick(e, 20);
  random.Script({14});
  Tick(e);
  EXPECT_EQ(e.state, 2);
  EXPECT_EQ(e.frame, 1);
  Tick(e, 37);
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET), 2);
  Tick(e);
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET), 3);
  EXPECT_EQ(e.state, STATE_GROUND);
}

TEST_F(MentaiMimizu, WormRollThresholds) {
  struct Case {
    int roll;
    int state;
  };
  const Case cases[] = {{14, 2}, {15, 3}, {49, 3}, {50, 4}, {69, 4}, {70, STATE_GROUND}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    ForgetEnemies();
    Mimizu1Enemy e;
    SpawnOnFloor(e, 300, 1);
    random.Script({c.roll});
    e.Think(player);
    EXPECT_EQ(e.state, c.state);
    EXPECT_EQ(e.roll, c.roll);
    EXPECT_EQ(e.frame, 1);  // the aim step ran in the same frame
    e.alive = 0;
  }
}

TEST_F(MentaiMimizu, CrawlingWormPushesAgainstAWallWithoutTurning) {
  random.SetFallback(500);
  room->SetTile(8, 9, 1);  // wall x 400..449 above the floor
  Mimizu1Enemy e;
  SpawnOnFloor(e, 298, 1);
  PlacePlayerAt(900, 400);  // keeps it facing right
  random.Script({20});
  Tick(e);
  ASSERT_EQ(e.state, 3);
  Tick(e, 27);
  EXPECT_EQ(e.x, 300);
  EXPECT_EQ(e.facing, 1);
  EXPECT_EQ(e.state, 3);
  Tick(e);
  EXPECT_EQ(e.state, STATE_GROUND);
}

TEST_F(MentaiMimizu, HopGoesTowardThePlayerAtTwoPixelsAFrame) {
  random.SetFallback(500);
  Mimizu1Enemy e;
  SpawnOnFloor(e, 500, 1);
  PlacePlayerAt(100, 400);
  random.Script({60});
  Tick(e);
  Tick(e);  // the hop
  EXPECT_EQ(e.state, STATE_AIRBORNE);
  EXPECT_EQ(e.facing, 0);
  const int x = e.x;
  Tick(e);
  EXPECT_EQ(e.x, x - 2);
}

TEST_F(MentaiMimizu, SlowPelletsSteerOnlyWhileTheWormThinks) {
  random.SetFallback(500);
  Mimizu2Enemy e;
  SpawnOnFloor(e, 300, 1);
  PlacePlayerAt(300, 100);  // above: the pellet should turn up toward it
  const int slot = e.SpawnAttack(10, 600, 400, 0, ATTACK_EARTH_PELLET_SLOW);
  ASSERT_GE(slot, 0);
  e.attacks[slot].width = 30;
  e.attacks[slot].height = 30;
  Tick(e);
  // Player up-left of the pellet: target about 3.9 rad; from 0 the shorter
  // way there is through 2 pi, so the direction goes down.
  EXPECT_NEAR(e.attacks[slot].direction, -0.01, kAngleTolerance);
  e.stun = 5;
  Run(3);
  EXPECT_NEAR(e.attacks[slot].direction, -0.01, kAngleTolerance);
  EXPECT_EQ(e.attacks[slot].x, 600);  // the shot does not move either
  e.stun = 0;
  Tick(e);
  EXPECT_NEAR(e.attacks[slot].direction, ENEMY_TWO_PI - 0.02, kAngleTolerance);

  // Mimizu1's pellets fly straight.
  Mimizu1Enemy straight;
  SpawnOnFloor(straight, 100, 1);
  const int s2 = straight.SpawnAttack(10, 600, 400, 0, ATTACK_EARTH_PELLET_SLOW);
  Tick(straight);
  EXPECT_EQ(straight.attacks[s2].direction, 0);
}

TEST_F(MentaiMimizu, Mimizu3SpitsAPlusOfFiveAtOneAngle) {
  random.SetFallback(500);
  Mimizu3Enemy e;
  SpawnOnFloor(e, 500, 1);
  PlacePlayerAt(100, 200);
  e.frame = 38;
  Tick(e);
  const auto shots = Shots(e, ATTACK_EARTH_PELLET_SLOW);
  ASSERT_EQ(shots.size(), 5u);
  const int mx = e.x - 30;  // facing left
  const int my = e.y;
  const int want[5][2] = {{mx, my}, {mx - 20, my}, {mx + 20, my}, {mx, my - 20}, {mx, my + 20}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(shots[i]->x, want[i][0]);
    EXPECT_EQ(shots[i]->y, want[i][1]);
    EXPECT_EQ(shots[i]->direction, shots[0]->direction);
  }
}

TEST_F(MentaiMimizu, DyingWormNeverFiresAndShowsItsDeathCells) {
  random.SetFallback(500);
  Mimizu1Enemy e;
  SpawnOnFloor(e, 300, 1);
  e.frame = 38;
  e.hp = 0;
  for (int f = 0; f < 28; ++f) {
    Tick(e);
    EXPECT_EQ(CellOf(e, kMimizu1Sheet), 4 + f / 7) << f;
  }
  EXPECT_EQ(e.alive, 1);
  Tick(e);
  EXPECT_EQ(e.alive, 0);
  EXPECT_EQ(AllShots(e), 0);
}

}  // namespace
}  // namespace regions
