// Element souls: earth waves on every landing, fire volleys per leap, water
// shots in the air, wind shots by speed, the crouch and leap, wall turns and
// the death form.
#include <gtest/gtest.h>

#include "enemies/ElementSouls.h"
#include "tests/regions/RegionFixture.h"

namespace regions {
namespace {

constexpr int kEarthSheet = 554;

class Souls : public RegionFixture {
 protected:
  // Ticks until the soul stands, counting shots of `type` made in the air.
  int TickUntilLanded(Enemy& e, int type, int limit = 200) {
    int inAir = 0;
    for (int i = 0; i < limit && e.state != STATE_GROUND; ++i) {
      const int before = CountShots(e, type);
      Tick(e);
      inAir += CountShots(e, type) - before;
    }
    EXPECT_EQ(e.state, STATE_GROUND);
    return inAir;
  }
};

TEST_F(Souls, EarthWavesOnEveryLandingAndNeverInTheAir) {
  random.SetFallback(0);  // never crouches
  // Upper floor x 0..549 at row 10, a lower floor from x 550 at row 11.
  room->ClearAll();
  room->FillRow(10, 0, 10, 1);
  room->FillRow(11, 11, 19, 1);
  EarthSoulBoss e;
  Spawn(e, 100, 200, 1);  // spawn hop, then falls onto the upper floor
  EXPECT_EQ(TickUntilLanded(e, ATTACK_EARTH_WAVE), 0);
  Tick(e);  // first frame on the ground
  const auto waves = Shots(e, ATTACK_EARTH_WAVE);
  ASSERT_EQ(waves.size(), 2u);
  EXPECT_EQ(waves[0]->direction, 0);
  EXPECT_EQ(waves[1]->direction, 1);
  EXPECT_EQ(SoundCount(SND_VOICE + 7), 1);
  ClearShots(e);
  Tick(e, 5);
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_WAVE), 0);  // only once per landing

  // Runs right off the ledge: a fall, and waves again on the lower floor.
  int ticks = 0;
  while (e.state == STATE_GROUND && ticks++ < 200) Tick(e);
  ASSERT_EQ(e.state, STATE_AIRBORNE);
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_WAVE), 0);
  EXPECT_EQ(TickUntilLanded(e, ATTACK_EARTH_WAVE), 0);
  EXPECT_EQ(e.y + e.height, 550);
  Tick(e);
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_WAVE), 2);
  const auto second = Shots(e, ATTACK_EARTH_WAVE);
  EXPECT_EQ(second[0]->y, e.y);
}

TEST_F(Souls, FlameVolleysTwoPerLeapOneOnTheSpawnHopNoneOffALedge) {
  random.SetFallback(0);
  FlameSoulBoss e;
  Spawn(e, 300, 200, 1);
  EXPECT_EQ(TickUntilLanded(e, ATTACK_FIREBALL), 3);  // at the top of the hop
  ClearShots(e);

  // A crouch that ends now: the leap from speed 30 passes 15 and 0.
  e.state = 2;
  e.step = 99;
  Tick(e);
  ASSERT_EQ(e.state, STATE_AIRBORNE);
  const int leap = TickUntilLanded(e, ATTACK_FIREBALL);
  EXPECT_EQ(leap, 6);
  const auto balls = Shots(e, ATTACK_FIREBALL);
  EXPECT_NEAR(balls[0]->direction, kPi / 2, kAngleTolerance);
  EXPECT_EQ(balls[1]->x - balls[0]->x, 50);
  EXPECT_EQ(balls[2]->x - balls[0]->x, 100);
  ClearShots(e);

  // Off a ledge the speed goes -1, -2, ...: no volley.
  room->SetTile(6, kFloorRow, 0);
  room->SetTile(7, kFloorRow, 0);
  room->SetTile(8, kFloorRow, 0);
  room->SetTile(9, kFloorRow, 0);
  room->SetTile(10, kFloorRow, 0);
  room->SetTile(11, kFloorRow, 0);
  room->FillRow(11, 6, 11, 1);
  StandOn(e, 0, kFloorTop);
  e.facing = 1;
  int ticks = 0;
  while (e.state == STATE_GROUND && ticks++ < 200) Tick(e);
  ASSERT_EQ(e.state, STATE_AIRBORNE);
  EXPECT_EQ(TickUntilLanded(e, ATTACK_FIREBALL), 0);
}

TEST_F(Souls, WaterShootsUpwardEveryTwentyFramesOfALeap) {
  random.SetFallback(0);
  WaterSoulBoss e;
  SpawnOnFloor(e, 300, 1);
  e.state = 2;
  e.step = 99;
  Tick(e);  // leaps; step back to 0
  Tick(e, 19);
  EXPECT_EQ(CountShots(e, ATTACK_WATER_SHOT), 0);
  Tick(e);
  const auto shots = Shots(e, ATTACK_WATER_SHOT);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_NEAR(shots[0]->direction, 5 * kPi / 4, kAngleTolerance);
  EXPECT_NEAR(shots[1]->direction, 3 * kPi / 2, kAngleTolerance);
  EXPECT_EQ(shots[0]->x, e.x + 150 - 15);
}

TEST_F(Souls, WindFiresOnEveryMultipleOfFiveOfItsSpeed) {
  random.SetFallback(0);
  WindSoulBoss e;
  Spawn(e, 300, 100, 1);  // the spawn hop: speeds 10, 5, 0, -5, -10
  EXPECT_EQ(TickUntilLanded(e, ATTACK_WIND_SHOT), 5);
  ClearShots(e);

  e.state = 2;
  e.step = 99;
  PlacePlayerAt(900, kFloorTop - 50);
  Tick(e);
  EXPECT_EQ(e.facing, 1);
  EXPECT_EQ(TickUntilLanded(e, ATTACK_WIND_SHOT), 8);  // 25 down to -10
}

TEST_F(Souls, WindAimedShotAndCrouchRollEveryTenRunningFrames) {
  WindSoulBoss e;
  SpawnOnFloor(e, 300, 1);
  PlacePlayerAt(700, 100);
  struct Case {
    int shotRoll, crouchRoll;
    int shots;
    int state;
  };
  const Case cases[] = {{6, 7, 0, STATE_GROUND}, {7, 0, 1, STATE_GROUND},
                        {8, 8, 1, 2},            {0, 8, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shotRoll);
    StandOn(e, 300, kFloorTop);
    e.step = 9;
    ClearShots(e);
    random.Clear();
    random.Script({c.shotRoll, c.crouchRoll});
    Tick(e);
    EXPECT_EQ(random.Calls(), (std::vector<int>{8, 8}));
    EXPECT_EQ(CountShots(e, ATTACK_WIND_SHOT), c.shots);
    EXPECT_EQ(e.state, c.state);
    EXPECT_EQ(e.step, 0);
  }
  // The aim is between top-left corners, from a muzzle ahead of it.
  StandOn(e, 300, kFloorTop);
  ClearShots(e);
  e.step = 9;
  random.Script({8, 0});
  Tick(e);
  const auto shot = Shots(e, ATTACK_WIND_SHOT);
  ASSERT_EQ(shot.size(), 1u);
  EXPECT_EQ(shot[0]->x, e.x + e.width);
  EXPECT_NEAR(shot[0]->direction, std::atan2(100.0 - e.y, 700.0 - e.x), kAngleTolerance);
}

TEST_F(Souls, CrouchLastsExactlyOneHundredFramesThenLeapsAtThePlayer) {
  random.SetFallback(0);
  EarthSoulBoss e;
  SpawnOnFloor(e, 500, 1);
  e.frame = 1;  // landed long ago
  PlacePlayerAt(100, kFloorTop - 50);
  e.state = 2;
  e.step = 0;
  const int x = e.x;
  Tick(e, 99);
  EXPECT_EQ(e.state, 2);
  EXPECT_EQ(e.x, x);
  EXPECT_EQ(CellOf(e, kEarthSheet), 1);
  Tick(e);
  EXPECT_EQ(e.state, STATE_AIRBORNE);
  EXPECT_EQ(e.facing, 0);
  EXPECT_EQ(e.speedY, 24);  // 25, less this frame's gravity
  Tick(e);
  EXPECT_EQ(e.x, x - 5);
}

TEST_F(Souls, RunningSoulTurnsAtAWallForTheNextFrame) {
  random.SetFallback(0);
  FlameSoulBoss e;
  SpawnOnFloor(e, 696, 1);  // 4 pixels from the room's right edge
  Tick(e);
  EXPECT_EQ(e.x, 700);
  EXPECT_EQ(e.facing, 0);
  Tick(e);
  EXPECT_EQ(e.x, 694);
}

TEST_F(Souls, DyingSoulShowsCellOneDoesNotHurtAndLeavesAtTwentyEight) {
  random.SetFallback(0);
  EarthSoulBoss e;
  SpawnOnFloor(e, 300, 1);
  e.frame = 1;
  e.hp = 0;
  PlacePlayerOn(e);
  Run();
  EXPECT_EQ(e.state, STATE_DEATH);
  EXPECT_EQ(e.attacks[0].live, 0);
  Run(27);
  EXPECT_EQ(player.hp, 100000);
  EXPECT_EQ(CellOf(e, kEarthSheet), 1);
  EXPECT_EQ(e.alive, 1);
  Run();
  EXPECT_EQ(e.alive, 0);
  EXPECT_EQ(SoundCount(SND_NOCHI00), 1);
}

}  // namespace
}  // namespace regions
