// The light double: its entrance, the burst table by roll, band and
// footing, the beam's shortened charge, the orbs by band, the final phase
// (entered only at a decision, never left, the ball's cycle, no ball when
// the pool is full) and its element that lets only plain hits through.
#include <gtest/gtest.h>

#include "enemies/LightDouble.h"
#include "tests/duellists/DuellistSupport.h"

namespace {

using namespace duellist_test;

constexpr int kInert = 99;  // a state the double never acts in

using LightDouble = DuellistFixture;

// The double spawns in state 12. Its first run plays the cut-in once and switches to the retreat,
// state 4. After two more runs it faces right and stands 7 pixels on, at 407.
TEST_F(LightDouble, EntersWithTheCutInAndARetreatDash) {
  Ruvak5Boss e;
  PlaceStanding(e, 400, 0);
  EXPECT_EQ(e.state, 12);
  Run();
  EXPECT_EQ(SoundCount(kCutInSound), 1);
  EXPECT_EQ(e.state, 4);
  Run(2);
  EXPECT_EQ(e.facing, 1);
  EXPECT_EQ(e.x, 407);
}

// From state 5 at frame 29, one Think fires the burst after a roll of range 10. Hit points pick
// the band, landed picks the standing or air pattern, the roll picks row, fan or ring, and facing
// turns the pattern. At hp 40001, standing, facing right with roll 6, three shots go out in a
// column at y 430, 460 and 490, heading 0. At hp 100, eight shots go out every π/4.
TEST_F(LightDouble, BurstShotsByRollBandAndFooting) {
  constexpr int X = 400;
  constexpr int Y = kFloorTop - 50;  // 450
  // Angles grow toward +y, which is down (AimAt gives π/2 for a target straight below), so q
  // points down-right and 3q down-left.
  const double q = kPi / 4;
  struct Case {
    const char* name;
    int hp;
    bool standing;
    int facing;
    int roll;
    std::vector<Shot> shots;
  };
  const std::vector<Case> cases = {
      {"high standing row", 40001, true, 1, 6, {{X, Y - 20, 0}, {X, Y + 10, 0}, {X, Y + 40, 0}}},
      {"high air row", 50000, false, 0, 10,
       {{X - 20, Y, 3 * q}, {X + 10, Y, 3 * q}, {X + 40, Y, 3 * q}}},
      {"middle standing row", 40000, true, 0, 6,
       {{X, Y - 50, kPi}, {X, Y - 20, kPi}, {X, Y + 10, kPi}, {X, Y + 40, kPi}}},
      {"middle air row", 30001, false, 1, 7,
       {{X - 20, Y, q}, {X + 10, Y, q}, {X + 40, Y, q}, {X + 10, Y - 30, q}, {X + 10, Y + 30, q}}},
      {"low ring ahead", 30000, true, 1, 6,
       {{X + 50, Y, 0}, {X + 34, Y + 34, 0}, {X, Y + 50, 0}, {X - 34, Y + 34, 0},
        {X - 50, Y, 0}, {X - 34, Y - 34, 0}, {X, Y - 50, 0}, {X + 34, Y - 34, 0}}},
      {"high fan", 50000, true, 1, 5, {{X, Y, -q}, {X, Y, 0}, {X, Y, q}}},
      {"middle fan", 35000, false, 0, 0,
       {{X, Y, 3 * q}, {X, Y, kPi}, {X, Y, 5 * q}, {X, Y, 2 * q}, {X, Y, 6 * q}}},
      {"final star", 100, true, 0, 0,
       {{X, Y, 0}, {X, Y, q}, {X, Y, 2 * q}, {X, Y, 3 * q},
        {X, Y, 4 * q}, {X, Y, 5 * q}, {X, Y, 6 * q}, {X, Y, 7 * q}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEnemies();
    KitTestClearSoundLog();
    random.Clear();
    Ruvak5Boss e;
    PlaceStanding(e, X, c.facing);
    e.state = 5;
    e.frame = 29;
    e.hp = c.hp;
    // Footing comes only from landed here, since the double itself is placed on the floor.
    e.landed = c.standing ? 1 : 0;
    random.Script({c.roll});
    e.Think(player);
    EXPECT_EQ(random.Calls(), std::vector<int>{10});
    EXPECT_EQ(SoundCount(63), 1);  // e_shot.wav
    ExpectShots(ShotsOf(e, ATTACK_LIGHT_SHOT), c.shots);
    EXPECT_EQ(e.attacks[0].power, 500);
    e.alive = 0;
  }
}

// Spawned at y 200 with no vertical speed and not landed, the double keeps the same y through 59
// ticks of the burst. The 60th tick returns it to state 2.
TEST_F(LightDouble, BurstHangsInTheAirForItsSixtyFrames) {
  Ruvak5Boss e;
  Spawn(e, 400, 200, 1);
  e.state = 5;
  e.frame = 0;
  e.speedY = 0;
  e.landed = 0;
  const int y = e.y;
  Ticks(e, 59);
  EXPECT_EQ(e.y, y);
  EXPECT_EQ(e.state, 5);
  e.Tick(player);
  EXPECT_EQ(e.state, 2);
}

// The aura shows during the charge, and the beam appears 50 ahead of the double. At 40000 hp or
// more it comes on the 70th tick, below 40000 on the 60th, and below 30000 on the 50th. Sixty more
// ticks end the move in state 2.
TEST_F(LightDouble, BeamChargeShortensStrictlyBelowTheBandLimits) {
  struct Case {
    int hp;
    int ticksToBeam;
  };
  const Case cases[] = {{50000, 70}, {40000, 70}, {39999, 60}, {30000, 60}, {29999, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    ForgetEnemies();
    Ruvak5Boss e;
    PlaceStanding(e, 400, 1);
    e.state = 8;
    e.frame = 0;
    e.hp = c.hp;
    Ticks(e, c.ticksToBeam - 1);
    EXPECT_EQ(CountShots(e, ATTACK_LIGHT_BEAM), 0);
    ASSERT_EQ(CountShots(e, ATTACK_LIGHT_AURA), 1);
    e.Tick(player);
    ASSERT_EQ(CountShots(e, ATTACK_LIGHT_BEAM), 1);
    ExpectShots(ShotsOf(e, ATTACK_LIGHT_BEAM), {{450, e.y, 1}});
    Ticks(e, 59);
    EXPECT_EQ(e.state, 8);
    e.Tick(player);
    EXPECT_EQ(e.state, 2);
    e.alive = 0;
  }
}

// Each orb takes 20 ticks. Above 40000 hp, one orb falls in 40 ticks. From 30001 to 40000, two
// fall in 60. At 30000, three fall in 80. The first orb falls at the player's x, 640.
TEST_F(LightDouble, OrbsFallOnceTwiceOrThriceByBand) {
  struct Case {
    int hp;
    int orbs;
    int ticks;
  };
  const Case cases[] = {{40001, 1, 40}, {40000, 2, 60}, {30001, 2, 60}, {30000, 3, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    ForgetEnemies();
    Ruvak5Boss e;
    PlaceStanding(e, 400, 1);
    e.state = 11;
    e.frame = 0;
    e.hp = c.hp;
    player.x = 640;
    EXPECT_EQ(TicksWhileIn(e, 11), c.ticks);
    EXPECT_EQ(CountShots(e, ATTACK_LIGHT_ORB), c.orbs);
    EXPECT_EQ(ShotsOf(e, ATTACK_LIGHT_ORB)[0].x, 640);
    EXPECT_EQ(e.attacks[0].power, 650);
    e.alive = 0;
  }
}

// With the player straight above, the roll is out of 80, and 25 picks the orb move, state 11. At
// 19999 hp the decision takes no roll and goes to state 7.
TEST_F(LightDouble, CloseBandRollsEightyAndFinalBandSkipsTheRoll) {
  Ruvak5Boss e;
  PlaceStanding(e, 400, 1);
  player.x = 400;  // straight above: d is 0
  e.state = 2;
  random.Script({25});
  e.Think(player);
  EXPECT_EQ(random.Calls(), std::vector<int>{80});
  EXPECT_EQ(e.state, 11);

  random.Clear();
  e.state = 2;
  e.hp = 19999;
  e.Think(player);
  EXPECT_EQ(e.state, 7);
  EXPECT_TRUE(random.Calls().empty());
}

// Dropping to 100 hp during the orb move still lets it run its 80 ticks. Only the next decision
// enters state 7 at frame 0. The double then rushes left 50 a frame, spawns the ball at D 20 with
// the only cut-in, and cycles the ball without ever leaving state 7.
TEST_F(LightDouble, FinalPhaseBeginsOnlyAtADecisionAndNeverEnds) {
  Ruvak5Boss e;
  PlaceStanding(e, 900, 1);
  e.state = 11;
  e.frame = 0;
  e.hp = 100;  // dropped into the final band during a move
  EXPECT_EQ(TicksWhileIn(e, 11), 80);  // the move is finished first
  EXPECT_EQ(e.state, 2);
  e.Tick(player);
  EXPECT_EQ(e.state, 7);
  EXPECT_EQ(e.frame, 0);

  random.Clear();
  const int x0 = e.x;
  Ticks(e, 20);  // D 0 to 19: the rush left
  // From 900 the rush of 19 × 50 = 950 would pass 0, so x stops at 0.
  EXPECT_EQ(e.x, x0 - 19 * 50 < 0 ? 0 : x0 - 19 * 50);
  EXPECT_EQ(SoundCount(kCutInSound), 0);
  e.Tick(player);  // D 20: cut-in and the ball
  EXPECT_EQ(SoundCount(kCutInSound), 1);
  EXPECT_EQ(e.facing, 1);
  ASSERT_GE(e.aiVarB, 0);
  const AttackObject& ball = e.attacks[e.aiVarB];
  EXPECT_EQ(ball.type, ATTACK_LIGHT_BURST);
  EXPECT_EQ(ball.power, 1000);
  // The ball's start, 300 right of and 300 above the double after its rush.
  const int bx = e.x + 300;
  const int by = e.y - 300;

  // By D 959 the ball has drifted 200 right, 145 light shots have come, and no new orb has fallen.
  Ticks(e, 939);  // D 21 to 959
  EXPECT_EQ(ball.x, bx + 200);
  EXPECT_EQ(ball.y, by);
  EXPECT_EQ(CountShots(e, ATTACK_LIGHT_SHOT), 145);
  EXPECT_EQ(CountShots(e, ATTACK_LIGHT_ORB), 3);  // those of the orb move only
  // Every roll in this stretch is of range 100.
  for (int c : random.Calls()) EXPECT_EQ(c, 100);  // only the random shots' angles

  Ticks(e, 551);  // D 960 to 1510
  // By D 1510 the frame is back at 21, the ball is 250 left of its furthest point, and new orbs
  // have fallen.
  EXPECT_EQ(e.frame, 21);  // the cycle starts over
  EXPECT_GT(CountShots(e, ATTACK_LIGHT_ORB), 3);
  EXPECT_EQ(ball.x, bx + 200 - 250);
  e.Tick(player);  // D 21 again: the ball goes back over the field
  EXPECT_EQ(ball.x, bx);
  EXPECT_EQ(ball.y, by);
  // 1500 more ticks still leave state 7, and the cut-in is not played again.
  Ticks(e, 1500);
  EXPECT_EQ(e.state, 7);
  EXPECT_EQ(SoundCount(kCutInSound), 1);
}

// With a full pool at D 20, no ball is made and aiVarB becomes -1. Once the pool is emptied, D 21
// to 990 bring no light shots but one orb, at x 200 and 300 above the double.
TEST_F(LightDouble, FinalPhaseWithoutABallStillDropsOrbs) {
  Ruvak5Boss e;
  PlaceStanding(e, 400, 1);
  e.state = 7;
  e.frame = 20;
  e.hp = 100;
  FillPool(e);
  e.Tick(player);
  EXPECT_EQ(e.aiVarB, -1);
  for (AttackObject& a : e.attacks) a.Clear();
  player.x = 500;
  Ticks(e, 970);  // D 21 to 990
  EXPECT_EQ(CountShots(e, ATTACK_LIGHT_SHOT), 0);
  ASSERT_EQ(CountShots(e, ATTACK_LIGHT_ORB), 1);
  ExpectShots(ShotsOf(e, ATTACK_LIGHT_ORB), {{200, e.y - 300, 1}});
}

TEST_F(LightDouble, OnlyHitsWithoutAnElementHurtItFully) {
  struct Case {
    int element;
    bool full;
  };
  const Case cases[] = {{ELEMENT_NONE, true},  {ELEMENT_FIRE, false}, {ELEMENT_WATER, false},
                        {ELEMENT_EARTH, false}, {ELEMENT_WIND, false}, {ELEMENT_LIGHT, false},
                        {ELEMENT_DARK, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    ForgetEnemies();
    Ruvak5Boss e;
    PlaceStanding(e, 400, 1);
    e.state = kInert;
    // AimPlayerAttackAt returns the aimed hit's record, so its element is set for each case. State
    // kInert keeps the double from acting.
    AimPlayerAttackAt(e, 1000).element = c.element;
    Run();
    // A hit with no element lowers hp below 49999. Every elemental hit of 1000 leaves exactly
    // 49999, one point off.
    if (c.full)
      EXPECT_LT(e.hp, 50000 - 1);
    else
      EXPECT_EQ(e.hp, 50000 - 1);
    // Cleared, so the hit does not carry into the next pass.
    player.attacks[0].Clear();
    e.alive = 0;
  }
}

}  // namespace
