// Mini-game objects: scoring through the room's kill count, the two touch
// tests, the freeze, and the target nochi's per-frame point, clock and
// phases.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "enemies/EnemyIdioms.h"
#include "enemies/MiniGameObjects.h"
#include "tests/support/EnemyFixture.h"

namespace {

class MiniGames : public EnemyFixture {};

TEST_F(MiniGames, TreasureScoresExactlyOnceAndVanishesTheNextFrame) {
  TreasureEnemy e;
  Spawn(e, 300, 200, 1);
  player.x = 306;  // over its path: a second test would touch again
  player.y = 200;
  Run();
  EXPECT_EQ(Kills(), 1);
  EXPECT_EQ(e.hp, 0);
  EXPECT_EQ(e.alive, 1);
  EXPECT_EQ(SoundCount(SND_MONEY), 1);
  Run();
  EXPECT_EQ(Kills(), 1);
  EXPECT_EQ(e.alive, 0);
  EXPECT_EQ(e.state, STATE_DEATH);
}

TEST_F(MiniGames, DartTakesAPointButNeverBelowZero) {
  for (int start : {0, 2}) {
    SCOPED_TRACE(start);
    ForgetEnemies();
    room->killCount = start;
    HariDartEnemy e;
    Spawn(e, 300, 200, 0);
    player.x = 300;
    player.y = 200;
    Run(2);
    EXPECT_EQ(Kills(), start > 0 ? start - 1 : 0);
    EXPECT_EQ(e.alive, 0);
    EXPECT_EQ(SoundCount(SND_ERROR), 1);
    KitTestClearSoundLog();
  }
}

TEST_F(MiniGames, DartsAndFreezesNeedADeeperOverlapThanTreasures) {
  struct Case {
    int depth;  // how far the player's box reaches into the object's
    bool treasure;
    bool shrunk;
  };
  const Case cases[] = {{0, false, false}, {1, true, false}, {10, true, false},
                        {11, true, true},  {30, true, true}};
  const Factory makers[] = {Make<TreasureEnemy>(), Make<HariDartEnemy>(), Make<FreezeEnemy>()};
  for (const Case& c : cases) {
    for (int kind = 0; kind < 3; ++kind) {
      SCOPED_TRACE(testing::Message() << "depth " << c.depth << " kind " << kind);
      ForgetEnemies();
      room->killCount = 1;
      auto e = makers[kind]();
      Spawn(*e, 300, 200, 1);
      // The touch is tested before the object moves: the player's right
      // edge reaches `depth` into the object's box.
      player.x = 300 - 50 + c.depth;
      player.y = 200;
      player.stun = 0;
      e->Tick(player);
      const bool touched = kind == 0 ? c.treasure : c.shrunk;
      EXPECT_EQ(e->hp == 0, touched);
      if (kind == 2) {
        EXPECT_EQ(player.stun, touched ? 30 : 0);
      } else {
        EXPECT_EQ(Kills(), touched ? (kind == 0 ? 2 : 0) : 1);
      }
      e->alive = 0;
    }
  }
}

TEST_F(MiniGames, PlayerAttacksPassThroughMoneyGameObjects) {
  const Factory makers[] = {Make<TreasureEnemy>(), Make<HariDartEnemy>(), Make<FreezeEnemy>()};
  for (const Factory& make : makers) {
    ForgetEnemies();
    auto e = make();
    Spawn(*e, 300, 200, 1);
    for (int i = 0; i < 5; ++i) {
      AimPlayerAttackAt(*e, 50000);
      Run();
    }
    EXPECT_EQ(e->hp, 9999);
    EXPECT_EQ(e->alive, 1);
    EXPECT_EQ(EnemyNumbers(), 0);
    EXPECT_EQ(Kills(), 0);
    e->alive = 0;
  }
}

TEST_F(MiniGames, MoneyObjectsKeepTheirHeightAndLeaveAtTheRoomsEdges) {
  TreasureEnemy right;
  Spawn(right, 900, 200, 1);
  for (int i = 0; i < 8; ++i) Run();
  EXPECT_EQ(right.y, 200);
  EXPECT_EQ(right.alive, 1);  // x 948 + 50 < 1000
  Run();                      // x 954: past the edge, hp 0
  EXPECT_EQ(right.hp, 0);
  Run();
  EXPECT_EQ(right.alive, 0);

  HariDartEnemy left;
  Spawn(left, 7, 200, 0);
  Run();  // x 1: still in
  EXPECT_EQ(left.hp, 9999);
  Run();  // x -5
  Run();
  EXPECT_EQ(left.alive, 0);
}

TEST_F(MiniGames, FreezeFallsThroughTilesAndStunsThePlayerOnTouch) {
  FreezeEnemy e;
  Spawn(e, 300, 400, 1);
  Run(30);
  EXPECT_EQ(e.y, 520);  // through the floor at 500
  EXPECT_EQ(CellOf(e, 175), (30 / 5) % 2);
  player.x = 300;
  player.y = 540;
  Run();
  EXPECT_EQ(player.stun, 30);
  EXPECT_EQ(SoundCount(51), 1);
  Run();
  EXPECT_EQ(e.alive, 0);
}

class TargetNochi : public EnemyFixture {
 protected:
  // Runs one frame with the clock reading t at the think.
  void RunAt(HitAwayNochiEnemy& e, int t) {
    e.aiVarB = t + 1;
    Run();
  }
};

TEST_F(TargetNochi, ClockStartsAt3600AndRunsWhileStunned) {
  HitAwayNochiEnemy e;
  SpawnOnFloor(e, 300, 1);
  Run();
  EXPECT_EQ(e.aiVarB, 3600);
  Run();
  EXPECT_EQ(e.aiVarB, 3599);
  e.stun = 10;
  Run(5);
  EXPECT_EQ(e.aiVarB, 3594);
  e.aiVarB = 0;
  Run();
  EXPECT_EQ(e.aiVarB, 3600);
}

TEST_F(TargetNochi, ScoresOnePointPerFrameItLostHp) {
  HitAwayNochiEnemy e;
  SpawnOnFloor(e, 300, 1);
  Run();
  // Two hits before one think: one point.
  e.hp -= 100;
  e.hp -= 200;
  Run();
  EXPECT_EQ(Kills(), 1);
  EXPECT_EQ(e.hp, 10000000);
  // Hits over several stunned frames: one point when it next thinks.
  for (int i = 0; i < 3; ++i) {
    AimPlayerAttackAt(e, 50, 5);
    Run();
  }
  player.attacks[0].Clear();
  EXPECT_EQ(Kills(), 1);
  Run(10);
  EXPECT_EQ(Kills(), 2);
  EXPECT_EQ(e.alive, 1);
}

TEST_F(TargetNochi, TouchHurtsWithPowerThree) {
  HitAwayNochiEnemy e;
  SpawnOnFloor(e, 300, 1);
  Run();
  PlacePlayerOn(e);
  const int hp = player.hp;
  random.Script({0, 0, 0});
  Run();
  EXPECT_EQ(player.hp, hp - 3);
}

TEST_F(TargetNochi, WalkPhasesByClock) {
  struct Case {
    int t;
    int dx;
  };
  const Case cases[] = {{3600, 1}, {3301, 1}, {3300, 3}, {3001, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    ForgetEnemies();
    HitAwayNochiEnemy e;
    SpawnOnFloor(e, 300, 1);
    RunAt(e, c.t);
    EXPECT_EQ(e.x, 300 + c.dx);
    e.alive = 0;
  }
}

TEST_F(TargetNochi, WallBurstsFireAwayFromTheWallAndStand) {
  room->SetTile(8, 9, 1);  // a wall at x 400..449
  HitAwayNochiEnemy e;
  SpawnOnFloor(e, 350, 1);  // touching it
  RunAt(e, 3000);
  ASSERT_EQ(CountShots(e, ATTACK_EARTH_PELLET), 3);
  EXPECT_EQ(e.facing, 0);
  EXPECT_EQ(e.aiVarA, 20);
  EXPECT_EQ(e.x, 345);  // turned and stepped back in the same frame
  EXPECT_NEAR(e.attacks[1].direction, 3.1415926205, 1e-12);
  EXPECT_NEAR(e.attacks[3].direction, 4.3982296687, 1e-12);
  RunAt(e, 2999);
  EXPECT_EQ(e.x, 345);  // standing
  EXPECT_EQ(e.aiVarA, 19);
  // Below 2401 the wall phase is over.
  RunAt(e, 2400);
  EXPECT_EQ(e.speedY, 23);  // on the ground: the hop phase jumps
}

TEST_F(TargetNochi, TopOfTheJumpVolleyByPhase) {
  struct Case {
    int t;
    int wind;
    int pellets;
  };
  const Case cases[] = {
      {2400, 0, 5}, {1801, 0, 5},                // hops: the lower fan
      {1800, 1, 0}, {1401, 1, 0},                // hover: a wind shot down
      {1400, 1, 2}, {1001, 1, 2},
      {1000, 1, 4}, {501, 1, 4},
      {500, 1, 5},  {0, 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    ForgetEnemies();
    HitAwayNochiEnemy e;
    Spawn(e, 300, 200, 1);  // in the air at the top of a jump
    e.speedY = 0;
    e.landed = 0;
    e.state = STATE_AIRBORNE;
    e.aiVarA = 0;
    player.x = 300;
    player.y = 400;
    e.aiVarB = c.t + 1;
    Run();
    EXPECT_EQ(CountShots(e, ATTACK_WIND_SHOT), c.wind);
    EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET), c.pellets);
    EXPECT_EQ(e.aiVarA, 1);
    for (const AttackObject& a : e.attacks) {
      if (a.type == ATTACK_WIND_SHOT && c.t > 500) {
        EXPECT_NEAR(a.direction, 1.57079631025, 1e-12);
      }
    }
    MovePlayerAway();
    e.alive = 0;
  }
}

TEST_F(TargetNochi, HoverFiresAWindShotEvery60FramesAndPelletsEvery120) {
  HitAwayNochiEnemy e;
  Spawn(e, 300, 200, 1);
  e.speedY = 0;
  e.landed = 0;
  e.state = STATE_AIRBORNE;
  int wind = 0;
  int pellets = 0;
  for (int i = 0; i < 240; ++i) {
    const int w = CountShots(e, ATTACK_WIND_SHOT);
    const int p = CountShots(e, ATTACK_EARTH_PELLET);
    RunAt(e, 1200);
    ASSERT_EQ(e.y, 200) << i;  // hangs at the height it reached
    if (CountShots(e, ATTACK_WIND_SHOT) > w) ++wind;
    if (CountShots(e, ATTACK_EARTH_PELLET) > p) ++pellets;
  }
  EXPECT_EQ(wind, 4);
  EXPECT_EQ(pellets, 2);
}

TEST_F(TargetNochi, HopHangsTwentyFramesThenFalls) {
  HitAwayNochiEnemy e;
  Spawn(e, 300, 200, 1);
  e.speedY = 0;
  e.landed = 0;
  e.state = STATE_AIRBORNE;
  for (int i = 0; i < 20; ++i) {
    RunAt(e, 2000);
    ASSERT_EQ(e.y, 200) << i;
  }
  EXPECT_EQ(e.aiVarA, 20);
  RunAt(e, 2000);
  EXPECT_EQ(e.aiVarA, 0);
  EXPECT_GT(e.y, 200);
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET), 5);
}

}  // namespace
