// Temple bosses: porima laser timing and voices, the wotama's drift table at
// its boundaries and its touch while dying, the icicle burst; the phoenix's
// perch choices, flights and strafe; the giant worm underground, its
// teleport, its sweep and its rain.
#include <gtest/gtest.h>

#include "enemies/FireEarthTempleBosses.h"
#include "enemies/WindWaterTempleBosses.h"
#include "tests/regions/RegionFixture.h"

namespace regions {
namespace {

// Sheet ids that CellOf reads to find the shown cell.
constexpr int kWotamaSheet = 507;
constexpr int kFeniSheet = 502;
constexpr int kBmimizuSheet = 496;
// Porima's two voices: which one plays depends on the coin, as the tests below show.
constexpr int kPorima1Voice = SND_BOSS + 6;
constexpr int kPorima2Voice = SND_BOSS + 7;

class TempleBosses : public RegionFixture {};

// ---- Porima ----

TEST_F(TempleBosses, PorimaFiresItsFirstLaserOnItsFirstFrameOnTheGround) {
  // Fallback 1 makes each coin toss come up 1: the low laser and the first voice.
  random.SetFallback(1);
  PorimaBoss e;
  Spawn(e, 600, 200, 1);
  int ticks = 0;
  while (e.state == STATE_AIRBORNE && ticks++ < 200) Tick(e);
  EXPECT_EQ(CountShots(e, ATTACK_WIND_LASER), 0);
  Tick(e);
  const auto lasers = Shots(e, ATTACK_WIND_LASER);
  ASSERT_EQ(lasers.size(), 1u);
  EXPECT_EQ(lasers[0]->x, e.x);
  EXPECT_EQ(lasers[0]->y, e.y + 100);  // coin 1: the low laser
  EXPECT_EQ(lasers[0]->direction, 0);
  EXPECT_EQ(SoundCount(kPorima1Voice), 1);
}

// Porima fires at step 0 of a 190-frame cycle, Porima2 at steps 0, 40 and 80 of a 290-frame cycle.
// Over two cycles Porima2 should fire at 0, 40, 80, 290, 330 and 370.
TEST_F(TempleBosses, PorimaLaserCadenceAndCoinToss) {
  struct Case {
    const char* name;
    Factory make;
    std::vector<int> fireSteps;  // steps of a cycle that fire
    int cycle;
  };
  const Case cases[] = {{"Porima", Make<PorimaBoss>(), {0}, 190},
                        {"Porima2", Make<Porima2Boss>(), {0, 40, 80}, 290}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEnemies();
    // Cleared per case so the voice counts belong to this boss alone.
    KitTestClearSoundLog();
    random.Clear();
    random.SetFallback(0);
    auto e = c.make();
    SpawnOnFloor(*e, 600, 1);
    std::vector<int> fired;
    for (int t = 0; t < 2 * c.cycle; ++t) {
      const int before = CountShots(*e, ATTACK_WIND_LASER);
      Tick(*e);
      if (CountShots(*e, ATTACK_WIND_LASER) > before) fired.push_back(t);
    }
    std::vector<int> want = c.fireSteps;
    for (int s : c.fireSteps) want.push_back(s + c.cycle);
    EXPECT_EQ(fired, want);
    // Coin 0: the high laser and the second voice.
    EXPECT_EQ(Shots(*e, ATTACK_WIND_LASER)[0]->y, e->y - 50);
    EXPECT_EQ(SoundCount(kPorima2Voice), static_cast<int>(want.size()));
    EXPECT_EQ(SoundCount(kPorima1Voice), 0);
    // Each random call passes bound 1, the coin toss.
    for (int call : random.Calls()) EXPECT_EQ(call, 1);
    e->alive = 0;
  }
}

// A player hit of power 3 takes hp to 0. The death state follows one frame later, not in the same
// frame.
TEST_F(TempleBosses, PorimaDiesOfAnyLandedHit) {
  PorimaBoss e;
  SpawnOnFloor(e, 600, 1);
  AimPlayerAttackAt(e, 3);
  Run();
  EXPECT_EQ(e.hp, 0);
  Run();
  EXPECT_EQ(e.state, STATE_DEATH);
}

// ---- Wotama ----

TEST_F(TempleBosses, WotamaDriftTableAtItsBoundaries) {
  // The same delta is used on both axes. Inside the still zone the axis stays 0. In the near zone
  // it moves only when its roll is 8 or more. Past 100 it always moves, even on roll 0. A positive
  // delta gives -1, toward the player.
  struct Case {
    int delta;  // centre difference, wotama minus player
    int roll;
    int across;
    int down;
  };
  // Across: 50 still, 100 near; down: 10 still, 100 near.
  const Case cases[] = {
      {101, 0, -1, -1},  {100, 7, 0, 0},    {100, 8, -1, -1}, {51, 8, -1, -1},
      {50, 9, 0, -1},    {11, 9, 0, -1},    {10, 9, 0, 0},    {0, 9, 0, 0},
      {-10, 9, 0, 0},    {-11, 9, 0, 1},    {-50, 9, 0, 1},   {-51, 8, 1, 1},
      {-100, 8, 1, 1},   {-100, 7, 0, 0},   {-101, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "delta " << c.delta << " roll " << c.roll);
    ForgetEnemies();
    WotamaBoss e;
    Spawn(e, 500, 200, 1);
    // Centres: wotama (600, 300); the player's is 25 in from its corner.
    PlacePlayerAt(600 - c.delta - 25, 300 - c.delta - 25);
    random.Clear();
    random.Script({c.roll, c.roll});
    Tick(e);
    // One roll with bound 9 for each axis.
    EXPECT_EQ(random.Calls(), (std::vector<int>{9, 9}));
    EXPECT_EQ(e.aiVarA, c.across);
    EXPECT_EQ(e.aiVarB, c.down);
    EXPECT_EQ(e.state, 1);
    e.alive = 0;
  }
}

// With the player far up and right, the drift is (+1, -1). In 181 frames at 2 pixels a frame it
// passes through the solid band and past the room's right edge. It then rests 30 frames in state 2
// on cell 2, and after that it is back in state 0.
TEST_F(TempleBosses, WotamaDriftsThroughWallsAndOutOfTheRoomThenRests) {
  random.SetFallback(0);
  room->FillRow(3, 0, 19, 1);  // a solid band at y 150..199
  WotamaBoss e;
  Spawn(e, 700, 200, 1);
  PlacePlayerAt(2000, -2000);  // far up and right
  Tick(e);
  ASSERT_EQ(e.aiVarA, 1);
  ASSERT_EQ(e.aiVarB, -1);
  Tick(e, 181);
  EXPECT_EQ(e.x, 700 + 362);  // past the room's right edge
  EXPECT_EQ(e.y, 200 - 362);  // through the band
  EXPECT_EQ(e.state, 2);
  Tick(e, 30);
  EXPECT_EQ(CellOf(e, kWotamaSheet), 2);
  EXPECT_EQ(e.state, 2);
  Tick(e);
  EXPECT_EQ(e.state, 0);
  EXPECT_EQ(AllShots(e), 0);  // the first form never shoots
}

// Resetting invincible lets each of the 27 dying frames land a touch, so hp drops every frame
// until the 28th Run removes the wotama.
TEST_F(TempleBosses, DyingWotamaStillHurtsByTouchUntilItVanishes) {
  random.SetFallback(0);
  WotamaBoss e;
  Spawn(e, 400, 200, 1);
  Tick(e);  // the body box follows it while it lives
  e.hp = 0;
  PlacePlayerOn(e);
  Run();
  EXPECT_EQ(e.state, STATE_DEATH);
  EXPECT_LT(player.hp, 100000);
  for (int i = 0; i < 27; ++i) {
    player.invincible = 0;
    const int hp = player.hp;
    Run();
    EXPECT_LT(player.hp, hp) << i;
    EXPECT_EQ(CellOf(e, kWotamaSheet), 2);
  }
  Run();
  EXPECT_EQ(e.alive, 0);
}

// One frame to choose, 181 to drift and 30 to rest. The frame after that ends the rest with the
// voice and six icicles around the centre (500, 300): two diagonals on each side plus one up and
// one down.
TEST_F(TempleBosses, Wotama2BurstsSixIciclesWhenItsRestEnds) {
  random.SetFallback(0);
  Wotama2Boss e;
  Spawn(e, 400, 200, 1);
  PlacePlayerOn(e);  // centred: it stays put
  Tick(e, 1 + 181 + 30);
  EXPECT_EQ(CountShots(e, ATTACK_ICICLE), 0);
  Tick(e);
  EXPECT_EQ(SoundCount(SND_VOICE + 9), 1);
  const auto icicles = Shots(e, ATTACK_ICICLE);
  ASSERT_EQ(icicles.size(), 6u);
  const int cx = 500, cy = 300;
  const struct {
    int x, y;
    double angle;
  } want[6] = {{600, cy - 120, -kPi / 4},   {600, cy + 20, kPi / 4},
               {300, cy - 120, -3 * kPi / 4}, {300, cy + 20, 3 * kPi / 4},
               {cx - 50, 100, -kPi / 2},    {cx - 50, 400, kPi / 2}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(icicles[i]->x, want[i].x) << i;
    EXPECT_EQ(icicles[i]->y, want[i].y) << i;
    EXPECT_NEAR(icicles[i]->direction, want[i].angle, kAngleTolerance) << i;
  }
  Tick(e, 212);
  EXPECT_EQ(CountShots(e, ATTACK_ICICLE), 6);
  Tick(e);
  // 1 + 181 + 30 + 1 = 213, so the next burst comes exactly 213 frames later.
  EXPECT_EQ(CountShots(e, ATTACK_ICICLE), 12);  // a 213-frame cycle
}

// ---- Phoenix ----

TEST_F(TempleBosses, PhoenixPerchChoicesByRoll) {
  struct Case {
    int perch;
    int roll;
    int next;
  };
  // With a bound of 1000, perch 0 goes below 150 to flight 5, below 300 to 6, below 400 to 7,
  // below 450 to 8, below 550 to 9, and otherwise stays. Perches 1 and 2 split at 150, 250 and
  // 300.
  const Case cases[] = {
      {0, 149, 5}, {0, 150, 6}, {0, 299, 6}, {0, 300, 7}, {0, 399, 7}, {0, 400, 8},
      {0, 449, 8}, {0, 450, 9}, {0, 549, 9}, {0, 550, 0}, {0, 1000, 0},
      {1, 149, 3}, {1, 150, 7}, {1, 249, 7}, {1, 250, 8}, {1, 299, 8}, {1, 300, 1},
      {2, 149, 4}, {2, 150, 7}, {2, 249, 7}, {2, 250, 8}, {2, 299, 8}, {2, 300, 2},
  };
  FeniBoss e;
  Spawn(e, 400, 100, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "perch " << c.perch << " roll " << c.roll);
    e.state = c.perch;
    e.frame = 5;
    e.aiVarA = -1;
    random.Clear();
    random.Script({c.roll});
    Tick(e);
    EXPECT_EQ(random.Calls(), std::vector<int>{1000});
    EXPECT_EQ(e.roll, c.roll);
    EXPECT_EQ(e.state, c.next);
    // Leaving a perch resets the frame to 0, while staying keeps frame 5.
    EXPECT_EQ(e.frame, c.next == c.perch ? 5 : 0);
    // Only attacks remember the perch to return to.
    EXPECT_EQ(e.aiVarA, c.next >= 7 ? c.perch : -1);
  }
}

// Fallback 1000 is above every threshold, so it stays once perched. Flight 5 takes 10 frames from
// (400, 100) to (200, 200), and flight 6 goes to (600, 200).
TEST_F(TempleBosses, PhoenixFlightsJoinThePerches) {
  random.SetFallback(1000);  // stays once perched
  FeniBoss e;
  Spawn(e, 400, 100, 1);
  random.Script({0});  // flight 5 to perch 1
  Tick(e, 11);
  EXPECT_EQ(e.state, 1);
  EXPECT_EQ(e.x, 200);
  EXPECT_EQ(e.y, 200);
  random.Script({0});  // flight 3 back to perch 0
  Tick(e, 21);
  EXPECT_EQ(e.state, 0);
  EXPECT_EQ(e.x, 400);
  EXPECT_EQ(e.y, 100);
  random.Script({150});  // flight 6 to perch 2
  Tick(e, 11);
  EXPECT_EQ(e.state, 2);
  EXPECT_EQ(e.x, 600);
  EXPECT_EQ(e.y, 200);
}

// Seven free frames reach (260, 170). In the eighth frame the horizontal part stops at the block's
// edge, x 250. From then on the vertical part never runs, yet the flight still ends on time in
// state 1.
TEST_F(TempleBosses, BlockedFlightStillCountsItsFramesAndReachesAShiftedPerch) {
  random.SetFallback(1000);
  room->SetTile(4, 4, 1);  // a block at x 200..249, y 150..249
  room->SetTile(4, 3, 1);
  FeniBoss e;
  Spawn(e, 400, 100, 1);
  random.Script({0});  // flight 5: (-20, +10) ten times
  Tick(e, 11);
  EXPECT_EQ(e.state, 1);
  EXPECT_EQ(e.x, 250);  // stopped at the block in its eighth frame
  EXPECT_EQ(e.y, 170);  // a blocked horizontal part skips the vertical one
}

// Roll 450 gives state 9. The run dips to x 280 and returns to 400. The volley counts come from
// (327 - 63) / 3 + 1 = 89 and (328 - 88) / 8 + 1 = 31.
TEST_F(TempleBosses, StrafingRunEndsWhereItStarted) {
  struct Case {
    const char* name;
    Factory make;
    int end;
    int shots;
  };
  // FeniBoss: multiples of 3 from 63 to 327, three each; Feni2Boss:
  // multiples of 8 from 88 to 328, fourteen each.
  const Case cases[] = {{"Feni", Make<FeniBoss>(), 330, 89 * 3},
                        {"Feni2", Make<Feni2Boss>(), 390, 31 * 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEnemies();
    random.Clear();
    random.SetFallback(1000);
    auto e = c.make();
    Spawn(*e, 400, 100, 1);
    // Grows the attack pool to 1000 records so every shot of the run has a slot to be counted in.
    e->attacks.resize(1000);  // room for every shot of the run
    e->attackCount = 1000;
    random.Script({450});
    Tick(*e);
    ASSERT_EQ(e->state, 9);
    int minX = e->x;
    for (int f = 0; f < c.end; ++f) {
      Tick(*e);
      minX = std::min(minX, e->x);
      ASSERT_EQ(e->state, 9) << f;
      // "Feni2" has '2' at index 4, so it reads sheet 516 instead.
      ASSERT_EQ(CellOf(*e, c.name[4] == '2' ? 516 : kFeniSheet), 2);
    }
    EXPECT_EQ(minX, 400 - 120);
    EXPECT_EQ(e->x, 400);
    EXPECT_EQ(CountShots(*e, ATTACK_FIRE_SHOT), c.shots);
    Tick(*e);
    EXPECT_EQ(e->state, 0);
    EXPECT_EQ(e->x, 400);
    EXPECT_EQ(CountShots(*e, ATTACK_FIRE_SHOT), c.shots);
    e->alive = 0;
  }
}

// State 8 with aiVarA 0 returns to perch 0. On the 20th frame all eight pellets share one aim,
// from (500, 200) to the player's corner. They carry twice the attack for the first phoenix and
// once for the second.
TEST_F(TempleBosses, RingBurstIsDoubledOnlyForTheFirstPhoenix) {
  struct Case {
    const char* name;
    Factory make;
    int multiple;
  };
  const Case cases[] = {{"Feni", Make<FeniBoss>(), 2}, {"Feni2", Make<Feni2Boss>(), 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEnemies();
    random.SetFallback(1000);
    auto e = c.make();
    Spawn(*e, 400, 100, 1);
    PlacePlayerAt(100, 500);
    e->state = 8;
    e->aiVarA = 0;
    Tick(*e, 19);
    EXPECT_EQ(CountShots(*e, ATTACK_EARTH_PELLET), 0);
    Tick(*e);
    const auto ring = Shots(*e, ATTACK_EARTH_PELLET);
    ASSERT_EQ(ring.size(), 8u);
    const double aim = std::atan2(500.0 - 200, 100.0 - 500);
    for (const AttackObject* p : ring) {
      EXPECT_EQ(p->power, c.multiple * e->attack);
      EXPECT_NEAR(p->direction, aim, kAngleTolerance);
    }
    Tick(*e, 10);
    EXPECT_EQ(e->state, 0);
    e->alive = 0;
  }
}

// ---- Giant worm ----

TEST_F(TempleBosses, WormUndergroundIsHiddenUnhittableAndKeepsSteering) {
  // Roll 0 sinks the worm, and 40 frames later it is underground in state 2. While there, a hit of
  // 500 changes no hp, shows no numbers, draws no cell, and a slow pellet's direction still
  // changes.
  random.SetFallback(1000);
  BmimizuBoss e;
  Spawn(e, 400, 200, 1);
  PlacePlayerAt(100, 100);
  random.Script({0});  // sink
  Tick(e);
  Tick(e, 40);
  ASSERT_EQ(e.state, 2);
  const int slot = e.SpawnAttack(10, 700, 300, 0, ATTACK_EARTH_PELLET_SLOW);
  const double before = e.attacks[slot].direction;
  const int hp = e.hp;
  AimPlayerAttackAt(e, 500);
  random.Script({});
  Run(5);
  EXPECT_EQ(e.hp, hp);
  EXPECT_EQ(EnemyNumbers(), 0);
  EXPECT_EQ(CellOf(e, kBmimizuSheet), -1);
  EXPECT_NE(e.attacks[slot].direction, before);
}

// Checked at frame 29 of state 2, roll 2 moves it to x 900 facing left, roll 1 to x 500 facing
// right, and roll 0 starts the rise. Its y never leaves the solid band.
TEST_F(TempleBosses, WormTeleportIgnoresTilesAndTheRoomsEdge) {
  random.SetFallback(1000);
  room->FillRow(5, 0, 19, 1);  // solid band at y 250..299
  BmimizuBoss e;
  Spawn(e, 500, 100, 1);
  e.state = 2;
  e.frame = 29;
  random.Script({2});
  Tick(e);
  EXPECT_EQ(e.x, 900);  // box 900..1099: partly outside the room
  EXPECT_EQ(e.facing, 0);
  EXPECT_EQ(e.state, 2);
  e.frame = 29;
  random.Script({1});
  Tick(e);
  EXPECT_EQ(e.x, 500);
  EXPECT_EQ(e.facing, 1);
  e.frame = 29;
  random.Script({0});
  Tick(e);
  EXPECT_EQ(e.state, 3);
  EXPECT_EQ(e.y, 100);  // inside the band all along
  Tick(e, 40);
  EXPECT_EQ(e.state, 0);
  EXPECT_EQ(CellOf(e, kBmimizuSheet), 1);  // right after a rise
}

TEST_F(TempleBosses, WormChoiceThresholds) {
  struct Case {
    int roll;
    int state;
  };
  // Below 150 it sinks; 300, 450, 550 and 600 bound states 4, 5, 6 and 7; any higher roll keeps
  // state 0. Every choice resets the frame.
  const Case cases[] = {{149, 1}, {150, 4}, {299, 4}, {300, 5}, {449, 5},
                        {450, 6}, {549, 6}, {550, 7}, {599, 7}, {600, 0}};
  BmimizuBoss e;
  Spawn(e, 400, 200, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    e.state = 0;
    random.Script({c.roll});
    Tick(e);
    EXPECT_EQ(e.state, c.state);
    EXPECT_EQ(e.frame, 0);
  }
}

// Roll 500 gives the sweep. The rocks turn by pi/4 per step, three per step for steps 0 to 3 and
// one at step 4. Facing left mirrors the turn to pi - turn and moves the start x from 520 to 400.
TEST_F(TempleBosses, RockSweepThirteenRocksInFiveSteps) {
  struct Case {
    int facing;
    int x;  // start x of the rocks
  };
  for (const Case& c : {Case{1, 520}, Case{0, 400}}) {
    SCOPED_TRACE(c.facing);
    ForgetEnemies();
    KitTestClearSoundLog();
    random.SetFallback(1000);
    BmimizuBoss e;
    Spawn(e, 400, 200, c.facing);
    random.Script({500});
    Tick(e);
    ASSERT_EQ(e.state, 6);
    Tick(e, 199);
    EXPECT_EQ(e.state, 6);
    const auto rocks = Shots(e, ATTACK_EARTH_ROCK);
    ASSERT_EQ(rocks.size(), 13u);
    const int steps[13] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4};
    for (int i = 0; i < 13; ++i) {
      const double turn = steps[i] * kPi / 4;
      EXPECT_NEAR(rocks[i]->direction, c.facing == 1 ? turn : kPi - turn, kAngleTolerance) << i;
      EXPECT_EQ(rocks[i]->x, c.x) << i;
      EXPECT_EQ(rocks[i]->power, e.attack);
    }
    EXPECT_EQ(SoundCount(SND_BOSS + 3), 13);  // bmimi00 per rock
    EXPECT_EQ(SoundCount(SND_BOSS + 4), 1);   // bmimi01 at frame 5
    Tick(e);
    EXPECT_EQ(e.state, 0);  // ends at 200
    EXPECT_EQ(e.y, 200);    // the jitter cancels out
    e.alive = 0;
  }
}

// At frame 160 of the sweep, eight pellets go out at odd multiples of pi/8. The state lasts
// through frame 200 and ends on the next tick.
TEST_F(TempleBosses, SecondWormSweepAddsEightPelletsAndEndsPast200) {
  random.SetFallback(1000);
  Bmimizu2Boss e;
  Spawn(e, 400, 200, 1);
  random.Script({500});
  Tick(e);
  Tick(e, 159);
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET), 0);
  Tick(e);
  const auto pellets = Shots(e, ATTACK_EARTH_PELLET);
  ASSERT_EQ(pellets.size(), 8u);
  for (int i = 0; i < 8; ++i)
    EXPECT_NEAR(pellets[i]->direction, (2 * i + 1) * kPi / 8, kAngleTolerance);
  Tick(e, 40);
  EXPECT_EQ(e.state, 6);
  Tick(e);
  EXPECT_EQ(e.state, 0);
}

// Roll 150 spits ten slow pellets over 100 frames. A spit frame at 29 makes two records at x 570,
// which steer identically. Roll 550 then rains rocks, one every fifth frame: (695 - 210) / 5 + 1 =
// 98.
TEST_F(TempleBosses, WormSpitAndRain) {
  random.SetFallback(1000);
  BmimizuBoss e;
  Spawn(e, 400, 200, 1);
  random.Script({150});  // spit
  Tick(e);
  Tick(e, 100);
  EXPECT_EQ(e.state, 0);
  const auto spit = Shots(e, ATTACK_EARTH_PELLET_SLOW);
  ASSERT_EQ(spit.size(), 10u);
  EXPECT_EQ(CellOf(e, kBmimizuSheet), 0);  // the choosing state keeps it
  ClearShots(e);

  // Two identical records: same start point and direction, same steer.
  e.state = 4;
  e.frame = 29;
  Tick(e);
  const auto pair = Shots(e, ATTACK_EARTH_PELLET_SLOW);
  ASSERT_EQ(pair.size(), 2u);
  EXPECT_EQ(pair[0]->x, 570);
  EXPECT_EQ(pair[0]->x, pair[1]->x);
  EXPECT_EQ(pair[0]->y, pair[1]->y);
  EXPECT_EQ(pair[0]->direction, 0);
  Tick(e, 3);
  EXPECT_EQ(pair[0]->direction, pair[1]->direction);
  ClearShots(e);

  e.state = 0;
  // Room for all 98 rocks.
  e.attacks.resize(400);
  e.attackCount = 400;
  random.Script({550});  // rain
  Tick(e);
  random.SetFallback(250);  // straight down
  Tick(e, 799);
  EXPECT_EQ(e.state, 7);
  const auto rocks = Shots(e, ATTACK_EARTH_ROCK);
  EXPECT_EQ(rocks.size(), 98u);  // every fifth frame from 210 to 695
  // Each direction roll r on 1000 becomes r times 2 pi / 1000 radians, so 250 gives pi / 2.
  EXPECT_NEAR(rocks[0]->direction, 250 * 0.006283185307, kAngleTolerance);
  Tick(e);
  EXPECT_EQ(e.state, 0);
}

// At hp 0 the cell advances every 10 frames, 0 to 2, and the 29th tick removes the worm.
TEST_F(TempleBosses, FadingDeathOfTheTempleFliers) {
  BmimizuBoss e;
  Spawn(e, 400, 200, 1);
  e.hp = 0;
  for (int f = 0; f < 28; ++f) {
    Tick(e);
    EXPECT_EQ(CellOf(e, kBmimizuSheet), f / 10) << f;
  }
  EXPECT_EQ(e.alive, 1);
  Tick(e);
  EXPECT_EQ(e.alive, 0);
}

}  // namespace
}  // namespace regions
