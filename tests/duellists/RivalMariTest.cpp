// Mari: her money rolled once, the stars of a jump, the leap's grid, the
// charge that stops close to the remembered x, the blade combo's skip, and
// the stronger form's final phase (its threshold, volleys and wall hits).
#include <gtest/gtest.h>

#include "enemies/RivalMari.h"
#include "tests/duellists/DuellistSupport.h"

namespace {

using namespace duellist_test;

using RivalMari = DuellistFixture;

// The constructor draws a single roll of range 90. For roll 17 the money row is drops[2] = 47 with
// limit 7000. The stronger form's drops[0] is 0, and the duel starts in state 4.
TEST_F(RivalMari, PlazaDuelMoneyIsRolledOnceInTheConstructor) {
  random.Script({17});
  Mari1Boss e;
  EXPECT_EQ(random.Calls(), std::vector<int>{90});
  EXPECT_EQ(e.drops[0], 7000);
  EXPECT_EQ(e.drops[1], 0);
  EXPECT_EQ(e.drops[2], 47);
  EXPECT_EQ(e.state, 4);
  Mari2Boss f;
  EXPECT_EQ(f.drops[0], 0);
}

// The back-jump moves away from the player 8 pixels a tick for 31 ticks, to 252, and throws
// nothing. From state 6 with the player at 900, one tick goes airborne to state 0. The landing
// more than 30 ticks later leads into the walk, state 1, with three shuriken at π/4.
TEST_F(RivalMari, HighJumpThrowsThreeStarsAndTheBackJumpNone) {
  Mari1Boss e;
  PlaceStanding(e, 500, 1);
  EXPECT_EQ(TicksWhileIn(e, 4), 31);  // the back-jump, away from the player
  EXPECT_EQ(e.x, 500 - 31 * 8);
  EXPECT_EQ(CountShots(e, ATTACK_SHURIKEN), 0);
  EXPECT_EQ(e.trail.count > 0, true);

  e.state = 6;
  e.speedY = 0;
  player.x = 900;
  e.Tick(player);
  EXPECT_EQ(e.state, 0);
  const int ticks = TicksWhileIn(e, 0);
  EXPECT_GT(ticks, 30);
  EXPECT_EQ(e.state, 1);  // landed into the walk
  EXPECT_EQ(CountShots(e, ATTACK_SHURIKEN), 3);
  for (const Shot& s : ShotsOf(e, ATTACK_SHURIKEN)) EXPECT_NEAR(s.angle, kPi / 4, 1e-9);
}

// In state 8, 39 ticks throw nothing and the 40th Think rains the grid: 33 fire shots for the
// plaza form, 17 long shuriken for the stronger one. Facing left, the first point P is at the
// double's x, 50 below its y. Shot 1 is 15 left of and 15 above P, and shot 8 is 30 below P. Every
// shot heads 3π/4, down-left.
TEST_F(RivalMari, LeapRainsAGridFromTheForwardLowerCorner) {
  struct Case {
    bool stronger;
    int count;
    int type;
  };
  for (const Case& c : {Case{false, 33, ATTACK_FIRE_SHOT}, Case{true, 17, ATTACK_SHURIKEN_LONG}}) {
    SCOPED_TRACE(c.count);
    ForgetEnemies();
    std::unique_ptr<Enemy> e;
    if (c.stronger)
      e = std::make_unique<Mari2Boss>();
    else
      e = std::make_unique<Mari1Boss>();
    PlaceStanding(*e, 500, 0);
    e->state = 8;
    e->frame = 0;
    Ticks(*e, 39);
    EXPECT_EQ(CountShots(*e, c.type), 0);
    e->Think(player);
    const std::vector<Shot> shots = ShotsOf(*e, c.type);
    ASSERT_EQ(static_cast<int>(shots.size()), c.count);
    EXPECT_EQ(shots[0].x, e->x);          // P: facing left, the left corner
    EXPECT_EQ(shots[0].y, e->y + 50);
    EXPECT_EQ(shots[1].x, e->x - 15);     // first ring, first point
    EXPECT_EQ(shots[1].y, e->y + 50 - 15);
    EXPECT_EQ(shots[8].x, e->x);          // (0, 30)
    EXPECT_EQ(shots[8].y, e->y + 80);
    for (const Shot& s : shots) EXPECT_NEAR(s.angle, 3 * kPi / 4, 1e-9);
    e->alive = 0;
  }
}

// With the player 30 ahead, the double waits at 400 for 15 ticks, facing right. Tick 16 takes one
// 25-pixel step to 425, and the frame jumps to 50. Thirty-four ticks later, at frame 85, the wide
// swing of power 800 comes out, and 21 more ticks end the move.
TEST_F(RivalMari, ChargeStopsCloseToTheRememberedXAndStillSwingsAt85) {
  Mari2Boss e;
  PlaceStanding(e, 400, 0);
  e.state = 11;
  e.frame = 0;
  player.x = 430;
  Ticks(e, 15);
  EXPECT_EQ(e.x, 400);
  EXPECT_EQ(e.facing, 1);
  e.Tick(player);  // frame 16: one 25-pixel step, then close enough
  EXPECT_EQ(e.x, 425);
  EXPECT_EQ(e.frame, 50);
  Ticks(e, 34);
  EXPECT_EQ(CountShots(e, ATTACK_WIDE_SWING), 0);
  e.Tick(player);
  ASSERT_EQ(CountShots(e, ATTACK_WIDE_SWING), 1);
  EXPECT_EQ(e.attacks[0].power, 800);
  EXPECT_EQ(TicksWhileIn(e, 11), 21);
}

// One roll of range 2 picks the combo. A roll of 0 skips the third step, giving 111 ticks and two
// swings. A roll of 1 keeps it, giving 161 ticks and three swings, so that step adds 50 ticks.
TEST_F(RivalMari, BladeComboSkipsItsThirdStepHalfTheTime) {
  for (int q : {0, 1}) {
    SCOPED_TRACE(q);
    ForgetEnemies();
    random.Clear();
    Mari2Boss e;
    PlaceStanding(e, 400, 1);
    e.state = 7;
    e.frame = 0;
    random.Script({q});
    EXPECT_EQ(TicksWhileIn(e, 7), q == 0 ? 111 : 161);
    EXPECT_EQ(CountShots(e, ATTACK_SWING), q == 0 ? 2 : 3);
    EXPECT_EQ(random.Calls(), std::vector<int>{1});
    e.alive = 0;
  }
}

// At 40000 hp the decision still rolls 100 and goes by distance: state 4 close, 11 at 400 away. At
// 39999 hp it takes no roll and enters state 15.
TEST_F(RivalMari, FinalPhaseBeginsOnePointBelowAThird) {
  for (int dx : {10, 400}) {
    Mari2Boss e;
    PlaceStanding(e, 300, 1);
    player.x = 300 + dx;
    e.state = 2;
    e.hp = 40000;  // exactly a third: still by distance
    random.Clear();
    random.Script({0});
    e.Think(player);
    EXPECT_EQ(random.Calls(), std::vector<int>{100});
    EXPECT_EQ(e.state, dx > 300 ? 11 : 4);

    e.state = 2;
    e.hp = 39999;
    random.Clear();
    e.Think(player);
    EXPECT_TRUE(random.Calls().empty());
    EXPECT_EQ(e.state, 15);
    ForgetEnemies();
  }
}

// The rise lifts the double 2 a tick for 24 ticks, 48 in all. Tick 25 plays the cut-in and sets
// aiVarA 3 and aiVarB -3. It then hovers until frame 65, when four ball shots come.
TEST_F(RivalMari, FinalPhaseRisesOnceThenVolleys) {
  Mari2Boss e;
  PlaceStanding(e, 500, 1);
  e.state = 15;
  e.frame = 0;
  e.hp = 30000;
  const int y = e.y;
  Ticks(e, 24);
  EXPECT_EQ(e.y, y - 48);
  EXPECT_EQ(SoundCount(kCutInSound), 0);
  e.Tick(player);
  EXPECT_EQ(SoundCount(kCutInSound), 1);
  EXPECT_EQ(e.aiVarA, 3);
  EXPECT_EQ(e.aiVarB, -3);
  Ticks(e, 39);
  EXPECT_EQ(CountShots(e, ATTACK_BALL_SHOT), 0);
  EXPECT_EQ(e.y, y - 48);  // hovers through the pause
  e.Tick(player);          // frame 65
  EXPECT_EQ(CountShots(e, ATTACK_BALL_SHOT), 4);
}

// At frame 64 one Think fires four balls π/2 apart, plus pellets by hit points: none at 30000, one
// at 29999 and 17142, and four at 17141. The roll q turns the balls: 0 starts them at 0, 1 at π/4.
// The first pellet is aimed level at the player 100 ahead.
TEST_F(RivalMari, VolleyPelletsGrowAsHitPointsFall) {
  struct Case {
    int hp;
    int q;
    int pellets;
    double firstBall;
  };
  const Case cases[] = {
      {29999, 0, 1, 0.0},        // below a quarter: one pellet
      {30000, 1, 0, kPi / 4},    // a quarter: none; q 1 turns the balls
      {17141, 0, 4, 0.0},        // below a seventh (17142): four
      {17142, 0, 1, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    ForgetEnemies();
    Mari2Boss e;
    PlaceStanding(e, 500, 1);
    e.state = 15;
    e.frame = 64;
    e.hp = c.hp;
    player.x = 600;
    player.y = e.y;
    random.Script({c.q});
    e.Think(player);
    const std::vector<Shot> pellets = ShotsOf(e, ATTACK_PELLET);
    ASSERT_EQ(static_cast<int>(pellets.size()), c.pellets);
    if (c.pellets > 0) {
      EXPECT_NEAR(pellets[0].angle, 0.0, 1e-9);  // aimed level
    }
    if (c.pellets == 4) {
      EXPECT_NEAR(pellets[1].angle, kPi / 2, 1e-9);
    }
    const std::vector<Shot> balls = ShotsOf(e, ATTACK_BALL_SHOT);
    ASSERT_EQ(balls.size(), 4u);
    EXPECT_NEAR(balls[0].angle, c.firstBall, 1e-9);
    EXPECT_NEAR(balls[3].angle, c.firstBall + 3 * kPi / 2, 1e-9);
    e.alive = 0;
  }
}

// Blocked at the left edge, the double stops at 0, its frame drops from 70 to 26, and aiVarA turns
// to 3. Balls come 39 ticks later, at frame 65 as after the rise, with no new cut-in.
// SetFallback(1) answers every unscripted roll with 1.
TEST_F(RivalMari, WallHitBringsTheNextVolley39FramesLater) {
  Mari2Boss e;
  PlaceStanding(e, 3, 0);
  e.state = 15;
  e.frame = 70;
  e.aiVarA = -3;
  e.aiVarB = -3;
  random.SetFallback(1);
  e.Tick(player);  // blocked by the left edge
  EXPECT_EQ(e.x, 0);
  EXPECT_EQ(e.frame, 26);
  EXPECT_EQ(e.aiVarA, 3);
  EXPECT_EQ(e.aiVarB, -3);
  int frames = 0;
  while (CountShots(e, ATTACK_BALL_SHOT) == 0 && frames < 100) {
    e.Tick(player);
    ++frames;
  }
  EXPECT_EQ(frames, 39);
  EXPECT_EQ(SoundCount(kCutInSound), 0);  // no new rise or cut-in
  e.Tick(player);
  EXPECT_EQ(e.facing, 1);
  EXPECT_EQ(e.x, 9);  // 3 x 3 to the right
}

}  // namespace
