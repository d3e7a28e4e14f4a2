// Spike traps: never damaged, hurt by touch, and their four ways of moving.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "enemies/SpikeTraps.h"
#include "tests/support/EnemyFixture.h"

namespace {

class SpikeTraps : public EnemyFixture {};

TEST_F(SpikeTraps, PlayerAttacksNeverDamageATrapNorShowANumber) {
  const Factory makers[] = {Make<HariEnemy>(), Make<HariPatrolEnemy>(), Make<HariRunEnemy>(),
                            Make<HariLiftEnemy>()};
  for (const Factory& make : makers) {
    ForgetEnemies();
    auto e = make();
    if (e->noGravity == 1)
      Spawn(*e, 300, 300, 1);  // the lift is always in the air
    else
      SpawnOnFloor(*e, 300, 1);
    for (int i = 0; i < 20; ++i) {
      AimPlayerAttackAt(*e, 50000, 30);
      Run();
    }
    EXPECT_EQ(e->hp, 9999);
    EXPECT_EQ(e->stun, 0);
    EXPECT_EQ(e->alive, 1);
    EXPECT_EQ(EnemyNumbers(), 0);
    EXPECT_EQ(Kills(), 0);
    e->alive = 0;
  }
}

TEST_F(SpikeTraps, TouchCostsTheHitOf6000ThenThirtyFramesOfInvincibility) {
  HariEnemy e;
  SpawnOnFloor(e, 300, 1);
  PlacePlayerOn(e);
  Run();
  EXPECT_EQ(player.hp, 100000 - 6000);  // KitRandom(3000) scripted to 0
  EXPECT_EQ(player.invincible, 30);
  Run();
  EXPECT_EQ(player.hp, 100000 - 6000);  // still invincible
  EXPECT_EQ(e.attacks[0].invincibleGiven, 30);
}

TEST_F(SpikeTraps, StillTrapFallsOntoTheFloorBelowItsSpawnPoint) {
  HariEnemy e;
  Spawn(e, 300, 100, 1);
  Run(80);
  EXPECT_EQ(e.state, STATE_GROUND);
  EXPECT_EQ(e.y, kFloorTop - 50);
  EXPECT_EQ(e.x, 300);
}

TEST_F(SpikeTraps, PatrolStaysOnAOneTilePlatformWhileTheRunnerFallsOff) {
  room->ClearAll();
  room->SetTile(6, 8, 1);  // one tile at x 300..349, top at y 400
  HariPatrolEnemy patrol;
  Spawn(patrol, 300, 350, 1);
  StandOn(patrol, 300, 400);
  Run(2);
  EXPECT_EQ(patrol.x, 298);  // settles two pixels in, turning every frame
  for (int i = 0; i < 30; ++i) {
    const int facing = patrol.facing;
    Run();
    ASSERT_EQ(patrol.x, 298);
    ASSERT_EQ(patrol.facing, facing);  // both turns happen within the frame
  }
  EXPECT_EQ(patrol.y, 350);
  EXPECT_EQ(patrol.state, STATE_GROUND);
  patrol.alive = 0;

  HariRunEnemy runner;
  Spawn(runner, 300, 350, 1);
  StandOn(runner, 300, 400);
  Run(30);
  EXPECT_GT(runner.x, 349);
  EXPECT_GT(runner.y, 350);
}

TEST_F(SpikeTraps, PatrolTurnsAtWallsAndLedgesOnALongerPlatform) {
  room->SetTile(12, 9, 1);  // wall at x 600
  HariPatrolEnemy e;
  SpawnOnFloor(e, 540, 1);
  Run(5);
  EXPECT_EQ(e.x, 550);  // right side on the wall
  Run();  // blocked: turns and steps back in the same frame
  EXPECT_EQ(e.facing, 0);
  EXPECT_EQ(e.x, 548);
}

TEST_F(SpikeTraps, RunnerTurnsOnlyForTheNextFrame) {
  room->SetTile(12, 9, 1);
  HariRunEnemy e;
  SpawnOnFloor(e, 547, 1);
  Run();  // 550: right side on the wall
  EXPECT_EQ(e.x, 550);
  Run();  // blocked: turns, no step back
  EXPECT_EQ(e.x, 550);
  EXPECT_EQ(e.facing, 0);
  Run();
  EXPECT_EQ(e.x, 547);
}

TEST_F(SpikeTraps, LiftShuttlesAndRisesOutOfAnOpenTop) {
  room->SetTile(6, 2, 1);  // ceiling tile, bottom at y 150
  HariLiftEnemy e;
  Spawn(e, 300, 300, 1);
  EXPECT_EQ(e.noGravity, 1);
  Run(100);
  // Between the floor top (500) and the ceiling (150) the whole time.
  for (int i = 0; i < 200; ++i) {
    Run();
    ASSERT_GE(e.y, 150);
    ASSERT_LE(e.y + 50, 500);
    ASSERT_EQ(e.state, STATE_AIRBORNE);
  }
  room->SetTile(6, 2, 0);
  e.facing = 0;
  Run(150);
  EXPECT_LT(e.y, 0);
  EXPECT_EQ(e.facing, 0);
}

}  // namespace
