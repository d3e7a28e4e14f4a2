// Shooters on foot: the bellavi's bursts straight ahead (even away from the
// player) and its aimed shot, the wiwi's cadence, creep, hop and balls.
#include <gtest/gtest.h>

#include "enemies/FootShooters.h"
#include "tests/regions/RegionFixture.h"

namespace regions {
namespace {

constexpr int kBellaviSheet = 588;
constexpr int kWiwi1Sheet = 490;

class FootShooters : public RegionFixture {};

// Spawned facing left with the player on its right, the bellavi waits 100 frames into state 2
// showing cell 0, then 38 more frames on cell 1 without firing. The next frame fires seven
// pellets, all at pi, straight ahead, however far the player is to its right.
TEST_F(FootShooters, BellaviBurstsAheadEvenAwayFromThePlayer) {
  BellaviEnemy e;
  SpawnOnFloor(e, 500, 0);  // faces left
  PlacePlayerAt(900, 300);  // on its right
  Tick(e, 100);
  EXPECT_EQ(e.state, 2);
  EXPECT_EQ(CellOf(e, kBellaviSheet), 0);
  Tick(e, 38);
  EXPECT_EQ(AllShots(e), 0);
  EXPECT_EQ(CellOf(e, kBellaviSheet), 1);
  // Drops earlier scripted values and the call log, so Calls() lists only this frame's rolls.
  random.Clear();
  for (int i = 0; i < 7; ++i) {
    // Values are consumed in pairs: the first of each pair ends up as the pellet's y offset and
    // the second as its x offset, so pellet 3 starts at (500 + 67, y + 30).
    random.Push(10 * i);  // r1
    random.Push(70 - i);  // r2
  }
  Tick(e);
  // Fourteen calls, each with bound 70: two per pellet, as pushed above.
  EXPECT_EQ(random.Calls(), std::vector<int>(14, 70));
  const auto pellets = Shots(e, ATTACK_EARTH_PELLET);
  ASSERT_EQ(pellets.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_NEAR(pellets[i]->direction, kPi, kAngleTolerance);
    EXPECT_EQ(pellets[i]->x, 500 + (70 - i));
    EXPECT_EQ(pellets[i]->y, e.y + 10 * i);
  }
  Tick(e, 50);
  EXPECT_EQ(CountShots(e, ATTACK_WIND_SHOT), 0);
  Tick(e);  // frame 90: the only aimed shot
  const auto aimed = Shots(e, ATTACK_WIND_SHOT);
  ASSERT_EQ(aimed.size(), 1u);
  // Aimed from x 500 and the bellavi's y to the player's top-left corner (900, 300), unlike the
  // pellets, which ignore the player.
  EXPECT_NEAR(aimed[0]->direction, std::atan2(300.0 - e.y, 900.0 - 500), kAngleTolerance);
  EXPECT_EQ(e.state, STATE_GROUND);
  EXPECT_EQ(e.facing, 0);
  // 139 more frames reach a later burst, which still flies at pi while the player stays on the
  // right.
  Tick(e, 139);
  EXPECT_NEAR(Shots(e, ATTACK_EARTH_PELLET).back()->direction, kPi, kAngleTolerance);
}

// Fallback 500 is above every Wiwi1 threshold in the next test, so each roll leaves it on the
// ground. Spawned facing right, it turns toward the player on its left before the first shot on
// frame 39.
TEST_F(FootShooters, WiwiFiresEveryThirtyNineFramesAndStateTwoRestartsTheCount) {
  random.SetFallback(500);
  Wiwi1Enemy e;
  SpawnOnFloor(e, 500, 1);
  PlacePlayerAt(200, 300);
  Tick(e, 38);
  EXPECT_EQ(AllShots(e), 0);
  EXPECT_EQ(e.facing, 0);
  Tick(e);
  const auto shots = Shots(e, ATTACK_WIND_SHOT);
  ASSERT_EQ(shots.size(), 1u);
  // The muzzle is 30 pixels left of the wiwi's corner because it now faces left.
  EXPECT_EQ(shots[0]->x, 500 - 30);
  // The aim runs from a point 25 in from the wiwi's corner (525, y + 25) to the player's point 25
  // in (225, 325).
  EXPECT_NEAR(shots[0]->direction, std::atan2(325.0 - (e.y + 25), 225.0 - 525), kAngleTolerance);

  Tick(e, 10);
  // Roll 14 is below 15, so the next frame enters state 2. The shot then comes on the 38th frame
  // after that, not on the old 39-frame beat.
  random.Script({14});
  Tick(e);
  EXPECT_EQ(e.state, 2);
  Tick(e, 37);
  EXPECT_EQ(AllShots(e), 1);
  Tick(e);
  EXPECT_EQ(AllShots(e), 2);
  EXPECT_EQ(e.state, STATE_GROUND);
}

// Rolls below 15 (75 for Wiwi2) give state 2, below 50 (120) give 3, below 70 (160) give 4, and
// the rest give state 1. A single Think both picks the state and counts frame 1.
TEST_F(FootShooters, WiwiRollThresholdsPerClass) {
  struct Case {
    const char* name;
    Factory make;
    int roll;
    int state;
  };
  const Case cases[] = {
      {"Wiwi1", Make<Wiwi1Enemy>(), 14, 2},  {"Wiwi1", Make<Wiwi1Enemy>(), 15, 3},
      {"Wiwi1", Make<Wiwi1Enemy>(), 49, 3},  {"Wiwi1", Make<Wiwi1Enemy>(), 50, 4},
      {"Wiwi1", Make<Wiwi1Enemy>(), 69, 4},  {"Wiwi1", Make<Wiwi1Enemy>(), 70, 1},
      {"Wiwi2", Make<Wiwi2Enemy>(), 74, 2},  {"Wiwi2", Make<Wiwi2Enemy>(), 75, 3},
      {"Wiwi2", Make<Wiwi2Enemy>(), 119, 3}, {"Wiwi2", Make<Wiwi2Enemy>(), 120, 4},
      {"Wiwi2", Make<Wiwi2Enemy>(), 159, 4}, {"Wiwi2", Make<Wiwi2Enemy>(), 160, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.roll);
    ForgetEnemies();
    auto e = c.make();
    SpawnOnFloor(*e, 500, 1);
    random.Script({c.roll});
    e->Think(player);
    EXPECT_EQ(e->state, c.state);
    EXPECT_EQ(e->frame, 1);
    e->alive = 0;
  }
}

// Roll 20 gives state 3, the creep. Its cell alternates every five frames, and it moves 2 pixels a
// frame for 28 frames: 500 + 56. On the 29th frame it is back on the ground.
TEST_F(FootShooters, WiwiCreepsAndHops) {
  random.SetFallback(500);
  Wiwi1Enemy e;
  SpawnOnFloor(e, 500, 1);
  PlacePlayerAt(900, 300);
  random.Script({20});
  Tick(e);
  ASSERT_EQ(e.state, 3);
  for (int f = 2; f <= 29; ++f) {
    Tick(e);
    EXPECT_EQ(CellOf(e, kWiwi1Sheet), f < 29 ? (f / 5) % 2 : (29 / 5) % 2) << f;
  }
  EXPECT_EQ(e.x, 500 + 2 * 28);
  EXPECT_EQ(e.state, STATE_GROUND);

  // With the player now on the left, roll 60 gives state 4. The following frame leaves the ground
  // facing left, and each airborne frame moves it 2 pixels left.
  PlacePlayerAt(100, 300);
  random.Script({60});
  Tick(e);
  Tick(e);
  EXPECT_EQ(e.state, STATE_AIRBORNE);
  EXPECT_EQ(e.facing, 0);
  const int x = e.x;
  Tick(e);
  EXPECT_EQ(e.x, x - 2);
}

// At frame 38 the next tick fires. Roll 500 is past every Wiwi2 threshold. In these two cases the
// second roll picks the shot: 3 a wind ball that flies toward its facing side at 1.3 times the
// power, 0 a plain wind shot.
TEST_F(FootShooters, Wiwi2WindBallFliesToItsFacingSide) {
  Wiwi2Enemy e;
  SpawnOnFloor(e, 500, 1);
  PlacePlayerAt(900, 100);
  random.SetFallback(500);
  e.frame = 38;
  random.Script({500, 3});
  Tick(e);
  const auto balls = Shots(e, ATTACK_WIND_BALL);
  ASSERT_EQ(balls.size(), 1u);
  EXPECT_EQ(balls[0]->direction, 1);
  EXPECT_EQ(balls[0]->power, 325);  // 250 x 1.3
  EXPECT_EQ(balls[0]->x, 500 + 50);
  e.frame = 38;
  random.Script({500, 0});
  Tick(e);
  const auto shots = Shots(e, ATTACK_WIND_SHOT);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0]->power, 250);
}

// At hp 0 the bellavi alternates cells 0 and 1 each frame while the wiwi holds cell 2, for 28
// frames. The 29th tick removes both, and each plays the death sound once.
TEST_F(FootShooters, DeathForms) {
  BellaviEnemy b;
  SpawnOnFloor(b, 200, 1);
  b.hp = 0;
  Wiwi1Enemy w;
  SpawnOnFloor(w, 600, 1);
  w.hp = 0;
  for (int f = 0; f < 28; ++f) {
    Tick(b);
    Tick(w);
    EXPECT_EQ(CellOf(b, kBellaviSheet), f % 2) << f;
    EXPECT_EQ(CellOf(w, kWiwi1Sheet), 2) << f;
  }
  Tick(b);
  Tick(w);
  EXPECT_EQ(b.alive, 0);
  EXPECT_EQ(w.alive, 0);
  EXPECT_EQ(SoundCount(SND_NOCHI00), 2);
}

}  // namespace
}  // namespace regions
