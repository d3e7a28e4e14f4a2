#include <gtest/gtest.h>

#include "core/Actor.h"
#include "core/AttackDraw.h"
#include "core/AttackMedia.h"
#include "tests/actors/RoomFixture.h"

namespace {

class ActorMoveTest : public RoomFixture {
 protected:
  Actor figure;

  void Place(int x, int y, int w, int h) {
    figure.x = x;
    figure.y = y;
    figure.width = w;
    figure.height = h;
  }
};

TEST_F(ActorMoveTest, ZeroMoveChangesNothing) {
  Place(100, 100, 50, 50);
  EXPECT_EQ(figure.Move(0, 0), 0);
  EXPECT_EQ(figure.x, 100);
  EXPECT_EQ(figure.y, 100);
}

TEST_F(ActorMoveTest, RoomEdgesStopRightLeftAndDownButNotUp) {
  struct Case {
    int x, y, dx, dy;
    int result, endX, endY;
  } cases[] = {
      {950, 500, 1, 0, 1, 950, 500},    // right edge touches the room width (1000)
      {945, 500, 10, 0, 1, 950, 500},   // walks up to it and stops there
      {0, 500, -1, 0, 1, 0, 500},       // left edge
      {3, 500, -10, 0, 1, 0, 500},
      {500, 950, 0, 1, 1, 500, 950},    // bottom edge
      {500, 0, 0, -30, 0, 500, -30},    // no limit at the top
  };
  for (const Case& c : cases) {
    Place(c.x, c.y, 50, 50);
    EXPECT_EQ(figure.Move(c.dx, c.dy), c.result) << c.x << "," << c.y;
    EXPECT_EQ(figure.x, c.endX);
    EXPECT_EQ(figure.y, c.endY);
  }
}

TEST_F(ActorMoveTest, StoppedHorizontalPartSkipsVerticalPart) {
  LoadTiles(20, 20, {{5, 2, 1}});  // wall cell at x 250..299, y 100..149
  Place(190, 100, 50, 50);
  EXPECT_EQ(figure.Move(20, 30), 1);
  EXPECT_EQ(figure.x, 200);  // right edge stops against the wall
  EXPECT_EQ(figure.y, 100);  // and the fall is not done
}

TEST_F(ActorMoveTest, WaterCostsWalkingAndFallingButNotTheNoDragMove) {
  std::vector<Cell> water;
  AddBlock(water, 0, 0, 19, 19, TILE_WATER);
  LoadTiles(20, 20, water);
  Place(100, 100, 50, 50);
  EXPECT_EQ(figure.Move(4, 0), 0);
  EXPECT_EQ(figure.x, 102);
  EXPECT_EQ(figure.Move(0, 11), 0);
  EXPECT_EQ(figure.y, 103);
  EXPECT_EQ(figure.MoveNoWaterDrag(4, 0), 0);
  EXPECT_EQ(figure.x, 106);
  EXPECT_EQ(figure.Move(-4, 0), 0);
  EXPECT_EQ(figure.x, 104);
  EXPECT_EQ(figure.Move(0, -5), 0);  // rising in water costs nothing extra
  EXPECT_EQ(figure.y, 98);
}

TEST_F(ActorMoveTest, OneWaterProbeChargesAndOneBlockingProbeStops) {
  // A 100-pixel figure probed at offsets 0, 49 and 98: only the lowest probe
  // reaches the water cell.
  LoadTiles(20, 20, {{4, 3, TILE_WATER}});  // x 200..249, y 150..199
  Place(150, 60, 50, 100);                  // probes at y 60, 109, 158
  EXPECT_EQ(figure.Move(4, 0), 0);
  EXPECT_EQ(figure.x, 152);

  LoadTiles(20, 20, {{4, 2, 1}});  // x 200..249, y 100..149: only the middle probe
  Place(150, 60, 50, 100);
  EXPECT_EQ(figure.Move(4, 0), 1);
  EXPECT_EQ(figure.x, 150);
}

TEST_F(ActorMoveTest, TallFigureIsProbedAtOffsetsUpTo196) {
  // Blocking row 4 (y 200..249) to the right of a 200-pixel figure.
  std::vector<Cell> wall;
  AddBlock(wall, 4, 4, 4, 4, 1);
  LoadTiles(20, 20, wall);
  Place(150, 3, 50, 200);  // bottom row y 202 is in the wall's row, probe 199 is not
  EXPECT_EQ(figure.Move(1, 0), 0);
  Place(150, 4, 50, 200);  // probe 196 reaches y 200
  EXPECT_EQ(figure.Move(1, 0), 1);

  LoadTiles(20, 20, {{4, 3, 1}});  // y 150..199: reached by offset 196, not 147
  Place(150, 0, 50, 200);
  EXPECT_EQ(figure.Move(1, 0), 1);
}

TEST_F(ActorMoveTest, GravityLandsStandsWalksOffAndHitsCeilings) {
  std::vector<Cell> floor;
  AddBlock(floor, 0, 10, 3, 10, 1);  // floor at y 500, columns 0..3
  AddBlock(floor, 0, 5, 1, 5, 1);    // ceiling cells at y 250..299, columns 0..1
  LoadTiles(20, 20, floor);

  Place(50, 440, 50, 50);
  figure.state = STATE_AIRBORNE;
  for (int i = 0; i < 20 && figure.state == STATE_AIRBORNE; ++i) figure.ApplyGravity();
  EXPECT_EQ(figure.state, STATE_GROUND);
  EXPECT_EQ(figure.y, 450);
  EXPECT_EQ(figure.landed, 1);
  EXPECT_EQ(figure.speedY, 0);

  figure.ApplyGravity();  // standing: a blocked one-pixel move every update
  EXPECT_EQ(figure.state, STATE_GROUND);
  EXPECT_EQ(figure.landed, 1);
  EXPECT_EQ(figure.y, 450);

  figure.x = 250;  // beyond the floor's end
  figure.ApplyGravity();
  EXPECT_EQ(figure.state, STATE_AIRBORNE);
  EXPECT_EQ(figure.landed, 0);

  Place(50, 310, 50, 50);  // rising into the ceiling
  figure.speedY = 20;
  figure.ApplyGravity();
  EXPECT_EQ(figure.y, 300);
  EXPECT_EQ(figure.landed, 0);
  EXPECT_EQ(figure.speedY, 0);

  Place(250, 100, 50, 50);  // states 2 and up are left alone
  figure.state = 7;
  figure.ApplyGravity();
  EXPECT_EQ(figure.state, 7);
}

TEST(ActorPoolTest, SpawnFillsTheFirstFreeSlotAndRefusesAFullPool) {
  Actor figure;
  EXPECT_EQ(figure.SpawnAttack(1, 0, 0, 1, ATTACK_SLASH), -1);  // empty pool
  figure.SetAttackPoolSize(3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(figure.SpawnAttack(5, 10, 20, 0.5, ATTACK_FIREBALL), i);
  EXPECT_EQ(figure.SpawnAttack(5, 10, 20, 0.5, ATTACK_FIREBALL), -1);

  figure.attacks[0].Clear();
  figure.attacks[2].Clear();
  EXPECT_EQ(figure.SpawnAttack(7, 30, 40, 1.25, ATTACK_ICICLE), 0);
  const AttackObject& a = figure.attacks[0];
  EXPECT_EQ(a.power, 7);
  EXPECT_EQ(a.x, 30);
  EXPECT_EQ(a.y, 40);
  EXPECT_EQ(a.direction, 1.25);
  EXPECT_EQ(a.type, ATTACK_ICICLE);
  EXPECT_EQ(a.frame, 0);
  EXPECT_EQ(a.live, 0);
  EXPECT_EQ(a.width, 0);
  EXPECT_EQ(a.image, SLOT_BLANK);

  EXPECT_EQ(figure.KeptSlot(0, ATTACK_ICICLE), 0);
  EXPECT_EQ(figure.KeptSlot(0, ATTACK_SLASH), -1);
  EXPECT_EQ(figure.KeptSlot(3, ATTACK_ICICLE), -1);
  EXPECT_EQ(figure.KeptSlot(-1, ATTACK_ICICLE), -1);
}

TEST(ActorPoolTest, ResizingKeepsRecordsAndAddsClearedOnes) {
  Actor figure;
  figure.SetAttackPoolSize(2);
  figure.SpawnAttack(3, 1, 2, 1, ATTACK_SLASH);
  figure.SetAttackPoolSize(5);
  ASSERT_EQ(figure.attacks.size(), 5u);
  EXPECT_EQ(figure.attacks[0].type, ATTACK_SLASH);
  EXPECT_EQ(figure.attacks[4].type, 0);
  EXPECT_EQ(figure.attacks[4].image, SLOT_BLANK);
}

TEST(ActorTest, HealIsCappedButHasNoFloor) {
  Actor figure;
  figure.maxHp = 100;
  figure.hp = 90;
  figure.Heal(25);
  EXPECT_EQ(figure.hp, 100);
  figure.Heal(-130);
  EXPECT_EQ(figure.hp, -30);
}

TEST(ActorTest, InvincibleFigureShowsTwoUpdatesAndHidesTwo) {
  const bool shown[] = {true, true, false, false, true, true, false, false, true};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(FigureShownWhileInvincible(i), shown[i]) << i;
}

TEST(ActorTest, ConstructorDefaults) {
  Actor figure;
  EXPECT_EQ(figure.facing, 1);
  EXPECT_EQ(figure.attackCount, 0);
  EXPECT_TRUE(figure.attacks.empty());
  EXPECT_EQ(figure.state, 0);
  EXPECT_EQ(figure.trail.count, 0);
}

}  // namespace

namespace {

TEST(AfterimageTrailTest, CountGrowsWithTheIntervalUpToTheMaximum) {
  AfterimageTrail trail;
  const int expected[] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2};
  for (int f = 0; f < 16; ++f) {
    trail.Record(5, f, 2, 100 + f, 200 + f, 800 + f, f % 2);
    EXPECT_EQ(trail.count, expected[f]) << f;
  }
  EXPECT_EQ(trail.x[0], 115);  // frame 15 is the last multiple of 5
  EXPECT_EQ(trail.y[0], 215);
  EXPECT_EQ(trail.image[0], 815);
  EXPECT_EQ(trail.facing[0], 1);
  EXPECT_EQ(trail.x[1], 110);
  EXPECT_EQ(trail.x[3], 100);
  trail.Reset();
  EXPECT_EQ(trail.count, 0);
}

TEST(AfterimageTrailTest, NeverCountsAboveTenAndRefusesAZeroInterval) {
  AfterimageTrail trail;
  trail.Record(2, 100, 12, 0, 0, 0, 1);
  EXPECT_EQ(trail.count, AfterimageTrail::kMaxEntries);
  trail.Record(0, 100, 5, 7, 8, 9, 1);
  EXPECT_EQ(trail.count, 0);
  trail.Record(3, -9, 5, 7, 8, 9, 1);
  EXPECT_EQ(trail.count, 0);
}

}  // namespace
