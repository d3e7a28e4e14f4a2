// The arena fighters: rolls that keep a fighter deciding, Orbund's wall
// turns, Veska shooting from its standing state, Dandy's ledge turn and its
// warp to the first wall, the dragon's rule against two breaths in a row,
// and Bommer's death stopping the shot in slot 0.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "enemies/ArenaFighters.h"
#include "tests/duellists/DuellistSupport.h"

namespace {

using namespace duellist_test;

using ArenaFighters = DuellistFixture;

// Each case starts a fighter in state 2 with the player level with it, scripts one roll and runs a
// single Think. Rolls 30 to 59 keep both fighters in state 2. Below that, Trell walks (state 1),
// and Bommer goes to state 0 under 20 or walks from 20 to 29. At 60 and above both go to state 3.
TEST_F(ArenaFighters, DecisionRollsOfThirtyToFiftyNineDecideAgain) {
  struct Case {
    const char* name;
    Factory make;
    int roll;
    int state;
    // Vertical speed after the think; only Bommer's state 0 sets it, to 16.
    int speedAfterThink;
  };
  const Case cases[] = {
      {"trell walk", Make<TrellBoss>(), 29, 1, 0},
      {"trell again", Make<TrellBoss>(), 30, 2, 0},
      {"trell again", Make<TrellBoss>(), 59, 2, 0},
      {"trell wind-up", Make<TrellBoss>(), 60, 3, 0},
      {"bommer hop", Make<BommerBoss>(), 19, 0, 16},
      {"bommer walk", Make<BommerBoss>(), 20, 1, 0},
      {"bommer again", Make<BommerBoss>(), 30, 2, 0},
      {"bommer again", Make<BommerBoss>(), 59, 2, 0},
      {"bommer wind-up", Make<BommerBoss>(), 100, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.roll);
    ForgetEnemies();
    random.Clear();
    auto e = c.make();
    SpawnOnFloor(*e, 400, 0);
    e->state = 2;
    player.x = 400;  // level: faces right
    random.Script({c.roll});
    e->Think(player);
    EXPECT_EQ(e->state, c.state);
    EXPECT_EQ(e->speedY, c.speedAfterThink);
    EXPECT_EQ(e->facing, 1);
    // Every decision draws exactly once, with an argument of 100.
    EXPECT_EQ(random.Calls(), std::vector<int>{100});
    e->alive = 0;
  }
}

TEST_F(ArenaFighters, OrbundTakesOffFromTheRightWallHalfTheTimeAndTheLeftAQuarter) {
  struct Case {
    int x;
    int facing;
    int roll;
    int state;
    int n;
  };
  // The turn happens at either wall, whatever the roll; the roll only decides between state 2 and
  // state 1.
  const Case cases[] = {
      {945, 1, 1, 2, 1}, {945, 1, 0, 1, 1},  // right wall: KitRandom(1), 1 takes off
      {5, 0, 0, 2, 3},   {5, 0, 1, 1, 3},    // left wall: KitRandom(3), 0 takes off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " roll " << c.roll);
    ForgetEnemies();
    random.Clear();
    OrbundBoss e;
    SpawnOnFloor(e, c.x, c.facing);
    e.frame = 10;
    random.Script({c.roll});
    e.Think(player);
    EXPECT_EQ(e.state, c.state);
    EXPECT_EQ(e.facing, 1 - c.facing);
    EXPECT_EQ(random.Calls(), std::vector<int>{c.n});
    if (c.facing == 1) {
      // 950 - 11 = 939.
      EXPECT_EQ(e.x, 950 - 11);  // the turn runs left in the same frame
    }
    e.alive = 0;
  }
}

TEST_F(ArenaFighters, VeskaFiresFromItsStandingStateAtFrame40) {
  VeskaBoss e;
  SpawnOnFloor(e, 300, 0);
  player.x = 600;
  player.y = e.y;
  random.SetFallback(999);  // never leaves state 1
  // For 39 ticks the standing state neither shoots nor turns away from the player on its right.
  Ticks(e, 39);
  EXPECT_EQ(e.state, 1);
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET), 0);
  EXPECT_EQ(e.facing, 1);
  e.Tick(player);
  // The first volley is three pellets from x 400, 100 ahead of the body, at angles 0 and plus or
  // minus a quarter of pi.
  ExpectShots(ShotsOf(e, ATTACK_EARTH_PELLET),
              {{400, e.y, 0}, {400, e.y, -kPi / 4}, {400, e.y, kPi / 4}});
  Ticks(e, 4);
  // Three volleys of three pellets make 9.
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET), 9);  // at 40, 42 and 44
  EXPECT_EQ(e.frame, 44);
  // Six ticks later the counter wraps to 0 and Veska is still standing.
  Ticks(e, 6);
  EXPECT_EQ(e.frame, 0);
  EXPECT_EQ(e.state, 1);
  // With the fallback at 999, every draw in the test was asked with 1000.
  for (int c : random.Calls()) EXPECT_EQ(c, 1000);
}

TEST_F(ArenaFighters, VeskaHangsAtTheTopAndThrowsARock) {
  VeskaBoss e;
  Spawn(e, 300, 200, 1);
  e.speedY = 0;  // at the top
  player.x = 300;
  player.y = 600;
  // With zero vertical speed Veska hangs at y 200 for 19 ticks and throws on the 20th, then starts
  // falling.
  Ticks(e, 19);
  EXPECT_EQ(e.y, 200);
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_ROCK), 0);
  e.Tick(player);
  ASSERT_EQ(CountShots(e, ATTACK_EARTH_ROCK), 1);
  EXPECT_EQ(e.attacks[0].power, 800);
  EXPECT_GT(e.y, 200);  // falls again
}

TEST_F(ArenaFighters, DandyTurnsAtALedgeInsteadOfWalkingOff) {
  room->ClearAll();
  room->FillRow(kFloorRow, 4, 7, 1);  // platform x 200..399
  DandyBoss e;
  SpawnOnFloor(e, 340, 0);  // facing 0 walks right
  e.Tick(player);
  // It walks 7 per tick: 340, then 347, then 354.
  EXPECT_EQ(e.x, 347);
  EXPECT_EQ(e.facing, 0);
  EXPECT_EQ(e.state, 1);
  e.Tick(player);  // the foot ahead (404) is over the gap
  EXPECT_EQ(e.x, 354);
  EXPECT_EQ(e.facing, 1);
  EXPECT_EQ(e.state, 2);
  // At the ledge it turns, switches to state 2 and moves to kFloorTop - 100 in that same tick.
  EXPECT_EQ(e.y, kFloorTop - 100);
}

TEST_F(ArenaFighters, DandyWarpStopsAtTheFirstWallUnhittable) {
  room->SetTile(14, 8, 1);
  room->SetTile(14, 9, 1);  // wall at x 700
  DandyBoss e;
  SpawnOnFloor(e, 100, 0);
  e.state = 4;
  e.step = 0;
  // The player attack placed at x 650 is where the warp ends, so the unchanged 20000 HP shows the
  // warp is not hit there.
  AttackObject& hit = AimPlayerAttackAt(e, 1000);
  hit.x = 650;  // where the warp lands
  Run();
  EXPECT_EQ(e.x, 650);
  EXPECT_EQ(e.facing, 1);
  EXPECT_EQ(e.state, 2);
  EXPECT_EQ(e.step, 0);
  EXPECT_EQ(e.hp, 20000);
  EXPECT_EQ(CellOf(e, 693), -1);  // not seen
  EXPECT_EQ(SoundCount(60), 1);   // e_warp.wav
  // The attack is cleared so it cannot touch the dragon's next warp.
  player.attacks[0].Clear();

  e.state = 4;
  e.step = 0;
  Run();
  EXPECT_EQ(e.x, 0);  // the room's edge
  EXPECT_EQ(e.facing, 0);
  EXPECT_EQ(e.state, 2);
}

TEST_F(ArenaFighters, DragonNeverBreathesTwiceInARow) {
  DragonBoss e;
  SpawnOnFloor(e, 300, 1);
  e.state = 3;
  e.frame = 0;
  // Breathing runs 199 ticks in state 3; the 200th tick ends it in state 1 with step 1 marking the
  // breath.
  Ticks(e, 199);
  EXPECT_EQ(e.state, 3);
  e.Tick(player);
  EXPECT_EQ(e.state, 1);
  EXPECT_EQ(e.step, 1);
  EXPECT_EQ(CountShots(e, ATTACK_FIRE_PELLET), 199);  // slot 0 is its body: the pool is full
  const std::vector<int> firstDraws(random.Calls().begin(), random.Calls().begin() + 3);
  EXPECT_EQ(firstDraws, (std::vector<int>{100, 50, 60}));

  struct Case {
    int step;
    int roll;
    int state;
  };
  // With step 1 the rolls split into 0 to 32 for state 2, 33 to 65 for 4 and 66 and up for 5, so
  // state 3 never follows a breath. With step 0 it is 0 to 24 for 2, 25 to 49 for 3, 50 to 74 for
  // 4 and 75 and up for 5.
  const Case cases[] = {{1, 0, 2},   {1, 32, 2},  {1, 33, 4},  {1, 65, 4},  {1, 66, 5},
                        {1, 100, 5}, {0, 24, 2},  {0, 25, 3},  {0, 49, 3},  {0, 50, 4},
                        {0, 75, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.step << " roll " << c.roll);
    e.state = 1;
    e.step = c.step;
    // Starting at frame 39, one Think reaches the choice; every choice clears step back to 0.
    e.frame = 39;
    random.Script({c.roll});
    e.Think(player);
    EXPECT_EQ(e.state, c.state);
    EXPECT_EQ(e.step, 0);
  }
}

TEST_F(ArenaFighters, BommerDeathStopsTheShotInSlotZero) {
  BommerBoss e;
  SpawnOnFloor(e, 300, 1);
  ASSERT_EQ(e.SpawnAttack(800, 10, 10, 0, ATTACK_BOMB), 0);
  ASSERT_EQ(e.SpawnAttack(800, 20, 10, 0, ATTACK_BOMB), 1);
  // Both bombs are made live so that the death tick can show which one it stops.
  e.attacks[0].live = 1;
  e.attacks[1].live = 1;
  e.hp = 0;
  e.Tick(player);
  EXPECT_EQ(e.state, 10);
  EXPECT_EQ(e.attacks[0].live, 0);
  EXPECT_EQ(e.attacks[1].live, 1);
  EXPECT_EQ(SoundCount(34), 1);  // nochi00.wav
  EXPECT_EQ(CellOf(e, 698), 4);
  // The death tick plus 27 more keep it alive; the next tick removes it.
  Ticks(e, 27);
  EXPECT_EQ(e.alive, 1);
  e.Tick(player);
  EXPECT_EQ(e.alive, 0);
}

TEST_F(ArenaFighters, TouchFightersHurtUntilTheyDie) {
  for (const Factory& make : {Make<TrellBoss>(), Make<OrbundBoss>(), Make<DandyBoss>()}) {
    ForgetEnemies();
    auto e = make();
    SpawnOnFloor(*e, 400, 1);
    // State 99 holds the fighter still while the player stands on its body.
    e->state = 99;  // stands still
    PlacePlayerOn(*e);
    player.invincible = 0;
    player.hp = 100000;
    Run();
    EXPECT_LT(player.hp, 100000);
    player.invincible = 0;
    player.hp = 100000;
    e->hp = 0;
    Run(2);
    EXPECT_EQ(e->state, 10);
    // Two runs after HP reaches 0, the fighter is in state 10 and the player, whose invincibility
    // was reset, has lost no HP.
    EXPECT_EQ(player.hp, 100000);  // the body is off from the first death frame
    e->alive = 0;
  }
}

}  // namespace
