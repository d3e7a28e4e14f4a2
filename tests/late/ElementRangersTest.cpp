// The element rangers: barriers, the last-one-standing attacks at kill
// count 3, the water bind, the earth quake's reach, the fire charge's slash
// and trail, and the shared climb and descent.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "enemies/ElementRangers.h"
#include "enemies/EnemyIdioms.h"
#include "tests/support/EnemyFixture.h"

namespace {

class Rangers : public EnemyFixture {
 protected:
  void SetKillCount(int n) { room->killCount = n; }
  // Puts the ranger into a state at frame 0, standing on the floor.
  void Enter(Enemy& e, int state, int x = 400) {
    SpawnOnFloor(e, x, 1);
    Run();  // settle: landed
    e.state = state;
    e.frame = 0;
    e.x = x;
  }
};

TEST_F(Rangers, BarrierLetsOnlyTheOppositeElementThrough) {
  struct Case {
    const char* name;
    Factory make;
    int fullElement;
  };
  const Case cases[] = {
      {"fire", Make<HirengerBoss>(), ELEMENT_WATER},
      {"wind", Make<KazerengerBoss>(), ELEMENT_EARTH},
      {"water", Make<MizurengerBoss>(), ELEMENT_FIRE},
      {"earth", Make<TsuchirengerBoss>(), ELEMENT_WIND},
  };
  const int elements[] = {ELEMENT_NONE, ELEMENT_FIRE, ELEMENT_WATER, ELEMENT_EARTH,
                          ELEMENT_WIND, ELEMENT_LIGHT, ELEMENT_DARK, ELEMENT_ABSOLUTE};
  for (const Case& c : cases) {
    for (int element : elements) {
      SCOPED_TRACE(testing::Message() << c.name << " element " << element);
      ForgetEnemies();
      auto e = c.make();
      SpawnOnFloor(*e, 400, 1);
      random.SetFallback(999);  // keep the rangers choosing nothing harmful
      e->state = 0;
      AttackObject& a = AimPlayerAttackAt(*e, 100);
      a.element = element;
      random.Script({0, 0, 0});  // no damage spread, spark positions
      const int hp = e->hp;
      Run();
      const bool full = element == c.fullElement || element == ELEMENT_ABSOLUTE;
      EXPECT_EQ(hp - e->hp, full ? 100 : 1);
      player.attacks[0].Clear();
      e->alive = 0;
    }
  }
}

TEST_F(Rangers, WaterBindDealsNothingButStunsThePlayer) {
  MizurengerBoss e;
  Enter(e, 4);
  player.x = 700;
  player.y = e.y;
  Run(100);  // c = 100: the first binding bubble
  ASSERT_EQ(CountShots(e, ATTACK_WATER_BIND), 1);
  const AttackObject& bind = e.attacks[0];
  EXPECT_EQ(bind.power, 0);
  // Bring the player onto the bubble.
  player.x = static_cast<int>(bind.x);
  player.y = static_cast<int>(bind.y);
  const int hp = player.hp;
  Run();
  EXPECT_EQ(player.hp, hp);
  EXPECT_GT(player.stun, 0);
  EXPECT_EQ(player.stun, 50);
}

TEST_F(Rangers, WaterAttackIsThreeBubblesOrFiveRingsWhenLastStanding) {
  for (int kills : {0, 3}) {
    SCOPED_TRACE(kills);
    ForgetEnemies();
    SetKillCount(kills);
    MizurengerBoss e;
    Enter(e, 4);
    random.SetFallback(999);
    int endFrame = 0;
    for (int c = 1; c <= 130 && endFrame == 0; ++c) {
      Run();
      if (e.state != 4) endFrame = c;
    }
    if (kills == 3) {
      EXPECT_EQ(CountShots(e, ATTACK_WATER_PELLET), 25);
      EXPECT_EQ(CountShots(e, ATTACK_WATER_BIND), 0);
      EXPECT_EQ(endFrame, 100);
    } else {
      EXPECT_EQ(CountShots(e, ATTACK_WATER_PELLET), 0);
      EXPECT_EQ(CountShots(e, ATTACK_WATER_BIND), 3);
      EXPECT_EQ(endFrame, 120);
    }
    EXPECT_EQ(SoundCount(77), 1);
    KitTestClearSoundLog();
    e.alive = 0;
  }
}

TEST_F(Rangers, WaterAttackEndsEvenWhenTheCountTurnsThreeMidway) {
  MizurengerBoss e;
  Enter(e, 4);
  random.SetFallback(999);
  Run(105);
  ASSERT_EQ(CountShots(e, ATTACK_WATER_BIND), 1);
  SetKillCount(3);
  Run();
  EXPECT_NE(e.state, 4);
}

TEST_F(Rangers, WaterChoosesByHeightDifferenceAndRoll) {
  struct Case {
    int dy;
    int roll;
    int state;
  };
  const Case cases[] = {
      {0, 599, 2},   {0, 600, 3},   {0, 799, 3},   {0, 800, 4},   {-149, 800, 4},
      {150, 399, 2}, {150, 400, 3}, {-299, 599, 3}, {299, 600, 4},
      {300, 49, 2},  {-300, 50, 3}, {300, 199, 3}, {300, 200, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dy " << c.dy << " roll " << c.roll);
    ForgetEnemies();
    MizurengerBoss e;
    Enter(e, 1);
    player.y = e.y + c.dy;
    random.Script({c.roll});
    Run();
    EXPECT_EQ(e.state, c.state);
    EXPECT_EQ(e.roll, c.roll);
    e.alive = 0;
  }
}

TEST_F(Rangers, FireChargeRunsTwiceAsFastWhenLastStandingAndHoldsItsSlash) {
  for (int kills : {0, 3}) {
    SCOPED_TRACE(kills);
    ForgetEnemies();
    SetKillCount(kills);
    room->SetTile(19, 9, 0);
    HirengerBoss e;
    Enter(e, 4, 200);
    e.facing = 1;
    Run(20);  // c = 20: the slash
    ASSERT_EQ(CountShots(e, ATTACK_FIRE_SLASH), 1);
    const int slot = e.roll;
    ASSERT_GE(slot, 0);
    const int x = e.x;
    e.Tick(player);  // the ranger's frame alone, before the slash's own step
    EXPECT_EQ(e.x - x, kills == 3 ? 16 : 8);
    EXPECT_EQ(e.attacks[slot].x, e.x - 40);
    EXPECT_EQ(e.attacks[slot].y, e.y - 15);
    EXPECT_DOUBLE_EQ(e.attacks[slot].direction, 1);
    Run(38);  // c = 59
    // c = 60: whatever the kept slot holds now is cleared.
    e.SpawnAttack(1, 0, 0, 0, ATTACK_PELLET);
    e.attacks[slot].type = ATTACK_PELLET;
    Run();
    EXPECT_EQ(e.attacks[slot].type, 0);
    EXPECT_EQ(e.roll, -1);
    e.alive = 0;
  }
}

TEST_F(Rangers, FireChargeTrailNeverHoldsMoreThanTenAfterimages) {
  HirengerBoss e;
  Enter(e, 4, 100);
  e.facing = 1;
  int most = 0;
  for (int c = 1; c < 60; ++c) {
    Run();
    ASSERT_LE(e.trail.count, AfterimageTrail::kMaxEntries) << c;
    if (e.trail.count > most) most = e.trail.count;
  }
  EXPECT_EQ(most, 10);  // c = 59 asks for (59 - 21) / 3 = 12
  e.Draw();             // draws its ten entries and no more
  // The recorded pictures are bank slots of the ranger's sheet.
  EXPECT_EQ(e.trail.image[0], 722 + 2);
}

TEST_F(Rangers, FireChargeWithAFullPoolMovesAndClearsNothing) {
  HirengerBoss e;
  Enter(e, 4, 100);
  for (AttackObject& a : e.attacks) a.type = ATTACK_PELLET;  // no free slot
  for (AttackObject& a : e.attacks) a.frame = 5;
  Run(20);
  EXPECT_EQ(e.roll, -1);
  Run(40);  // past c = 60
  EXPECT_EQ(CountShots(e, ATTACK_PELLET), 200);
}

TEST_F(Rangers, WindStrikesWhenThePlayerPassesAndRecoversSoonerWhenLastStanding) {
  for (int kills : {0, 3}) {
    SCOPED_TRACE(kills);
    ForgetEnemies();
    SetKillCount(kills);
    KazerengerBoss e;
    Enter(e, 0);
    e.state = 5;  // a state that does nothing: only the timer runs
    player.x = e.x + 59;
    player.y = e.y;
    random.Script({49});
    Run();
    EXPECT_EQ(e.aiVarB, kills == 3 ? 120 : 130);
    MovePlayerAway();
    random.SetFallback(999);
    Run(kills == 3 ? 21 : 31);  // the timer reads 100
    EXPECT_EQ(CountShots(e, ATTACK_TORNADO), 2);
    EXPECT_EQ(CountShots(e, ATTACK_WIND_SHOT), kills == 3 ? 4 : 0);
    EXPECT_EQ(e.aiVarB, kills == 3 ? 49 : 99);
    EXPECT_EQ(SoundCount(78), 1);
    KitTestClearSoundLog();
    e.alive = 0;
  }
}

TEST_F(Rangers, WindDoesNotStrikeFromAfarOrOnAHighRoll) {
  KazerengerBoss e;
  Enter(e, 5);
  player.x = e.x + 60;
  player.y = e.y;
  random.Script({0});
  Run();
  EXPECT_EQ(e.aiVarB, 0);
  player.x = e.x;
  random.Script({50});
  Run();
  EXPECT_EQ(e.aiVarB, 0);
}

TEST_F(Rangers, EarthQuakeReachesExactlyOneHundredPixels) {
  for (int dx : {100, 101}) {
    SCOPED_TRACE(dx);
    ForgetEnemies();
    TsuchirengerBoss e;
    Enter(e, 5);
    random.SetFallback(999);
    // Player centre dx pixels right of the ranger's centre, level with it.
    player.x = e.x + 50 + dx - 25;
    player.y = e.y + 50 - 25;
    Run();
    if (dx == 100) {
      EXPECT_EQ(CountShots(e, ATTACK_QUAKE), 1);
      EXPECT_EQ(e.aiVarB, 119);
      const AttackObject* quake = nullptr;
      for (const AttackObject& a : e.attacks)
        if (a.type == ATTACK_QUAKE) quake = &a;
      ASSERT_NE(quake, nullptr);
      EXPECT_EQ(quake->power, 3000);
      EXPECT_EQ(SoundCount(76), 1);
    } else {
      EXPECT_EQ(CountShots(e, ATTACK_QUAKE), 0);
      EXPECT_EQ(e.aiVarB, 0);
    }
    KitTestClearSoundLog();
    MovePlayerAway();
    e.alive = 0;
  }
}

TEST_F(Rangers, EarthAddsWavesEvery120FramesOnlyWhenLastStanding) {
  for (int kills : {0, 3}) {
    SCOPED_TRACE(kills);
    ForgetEnemies();
    SetKillCount(kills);
    TsuchirengerBoss e;
    Enter(e, 3);  // descending a floor with no ledge: the frame counts on
    room->SetTile(7, 9, 1);
    room->SetTile(10, 9, 1);  // walls on both sides: it stays on the floor
    e.frame = 9;
    Run();  // the timer test reads 9, then the descent counts to 10
    Run();  // the timer test reads 10
    EXPECT_EQ(CountShots(e, ATTACK_EARTH_WAVE), kills == 3 ? 2 : 0);
    e.alive = 0;
  }
}

TEST_F(Rangers, DescentWithNoWayDownGivesUpAt700) {
  HirengerBoss e;
  room->SetTile(7, 9, 1);
  room->SetTile(10, 9, 1);
  Enter(e, 3, 400);
  random.SetFallback(999);
  Run(699);
  EXPECT_EQ(e.state, 3);
  EXPECT_EQ(e.frame, 699);
  Run();
  EXPECT_NE(e.state, 3);
}

TEST_F(Rangers, FireClimbJumpsBackAtTheLedgeAndDashesAtTheTop) {
  room->ClearAll();
  room->FillRow(kFloorRow, 0, 11, 1);  // floor x 0..599
  HirengerBoss e;
  Enter(e, 2, 520);
  random.SetFallback(999);
  Run();
  EXPECT_EQ(e.facing, 1);  // x >= 500: outward
  int jumpedAt = 0;
  int dashes = 0;
  for (int i = 0; i < 200 && e.state == 2; ++i) {
    const int x = e.x;
    Run();
    if (jumpedAt == 0 && e.roll == 1) {
      jumpedAt = e.x;
      EXPECT_EQ(e.facing, 0);  // back toward the middle
    }
    if (e.roll >= 1 && x - e.x == 13) ++dashes;
  }
  EXPECT_EQ(jumpedAt, 550);  // the leading corner (x + 50) is past the floor's end at 600
  EXPECT_GT(dashes, 0);
  EXPECT_EQ(e.state, 1);
  EXPECT_EQ(e.roll, 0);
}

TEST_F(Rangers, DyingRangerShowsCell3AndLeavesAt28) {
  const Factory makers[] = {Make<HirengerBoss>(), Make<KazerengerBoss>(),
                            Make<MizurengerBoss>(), Make<TsuchirengerBoss>()};
  const int sheets[] = {722, 734, 730, 726};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ForgetEnemies();
    auto e = makers[i]();
    SpawnOnFloor(*e, 400, 1);
    e->hp = 0;
    KitTestClearSoundLog();
    Run(28);
    EXPECT_EQ(CellOf(*e, sheets[i]), 3);
    EXPECT_EQ(e->alive, 1);
    Run();
    EXPECT_EQ(e->alive, 0);
    EXPECT_EQ(SoundCount(SND_NOCHI00), 1);
  }
}

}  // namespace
