/*
 * Drives AttackObject::Step on records built by hand and checks what each attack type turns into:
 * its size, element, the stun and invincibility it grants, when it goes live, its image, how long
 * it lasts and how far it moves. The kRows table covers most types in one loop. The other tests
 * follow single types through walls, floors, water, turns, speed schedules and trigger marks, on
 * tiles loaded through RoomFixture::LoadTiles. A record counts as cleared once its type reads 0,
 * and StepsUntilCleared measures lifetimes that way. Step is the only thing that advances a
 * record, so the number of calls made before each check is part of what the expectation means.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/AttackDraw.h"
#include "core/AttackMedia.h"
#include "core/AttackObject.h"
#include "tests/actors/RoomFixture.h"

namespace {

// Builds the state a record has before its first Step: only type, position, direction and power
// are set and every other member keeps AttackObject's defaults, so the first Step is where each
// type fills in its size and timing. Power defaults to 10 for tests that never read it.
AttackObject Spawned(int type, double x, double y, double direction, int power = 10) {
  AttackObject a;
  a.type = type;
  a.x = x;
  a.y = y;
  a.direction = direction;
  a.power = power;
  return a;
}

// Steps until the record frees itself; -1 when it is still there after `cap`.
int StepsUntilCleared(AttackObject a, int cap = 3000) {
  // Counts from 1, so the result is the Step that cleared the record. A lifetime of 18 means the
  // eighteenth call set type to 0.
  for (int n = 1; n <= cap; ++n) {
    a.Step();
    // Type 0 is the free state, as ClearedRecordIsFreeWithTheBlankImage shows, so it ends the
    // count.
    if (a.type == 0) return n;
  }
  // The record came in by value, so the caller's copy has not been stepped.
  return -1;
}

// No setup of its own: each test runs with the fixture's room current and an empty 20 by 20 grid,
// 1000 by 1000 pixels at 50 per tile, unless it loads other tiles.
class AttackStepTest : public RoomFixture {};

// One expected outcome per attack type: the fields up to imageAfterFirst are read after the first
// Step, then come the lifetime and the motion of one probed step.
struct Row {
  int type;
  double direction;
  int element;
  double width, height;
  int stun, invincible;
  // 1 when the record already hits after its first Step, 0 when it is still winding up.
  int liveAfterFirst;
  int imageAfterFirst;
  int lifetime;     // steps until the record is cleared
  int probeStep;    // 0-based step whose motion is checked
  // Change in x and y, in pixels, made by the single Step that follows probeStep Steps.
  double dx, dy;
};

// Every row spawns at (500, 300) with the listed direction. Many area types face right only on
// exactly 1. Shots read the direction as an angle, so ATTACK_EARTH_PELLET with 0 moves +3 in x.
// Example: ATTACK_SLASH with direction 1 is 40 by 70, grants 18 invincible steps, is not live
// after its first step, clears on step 18 and moves +4 in x on its second step (probeStep 1).
const Row kRows[] = {
    // The hero's style attacks.
    {ATTACK_SLASH, 1, 0, 40, 70, 0, 18, 0, 40, 18, 1, 4, 0},
    {ATTACK_SLASH_UP, 0, 0, 40, 70, 0, 18, 0, 64, 18, 1, -4, -5},
    {ATTACK_SLASH_DOWN, 1, 0, 40, 70, 0, 18, 0, 67, 18, 1, 4, 5},
    {ATTACK_LONG_SLASH, 1, 0, 40, 70, 0, 18, 0, 40, 18, 1, 8, 0},
    {ATTACK_FIRE_SLASH, 1, -1, 140, 80, 2, 10, 0, 45, 40, 1, 3, 0},
    {ATTACK_FIRE_BREATH, 1, -1, 178, 123, 5, 10, 0, 52, 150, 5, 0, 0},
    {ATTACK_FLAME_PILLAR, 1, -1, 100, 200, 10, 50, 0, 94, 40, 5, 0, 0},
    {ATTACK_SUN_FLAME, 1, -1, 100, 100, 50, 50, 1, 48, 50, 0, 5, 4},
    {ATTACK_CLOD, 1, -2, 50, 50, 8, 22, 1, 70, 250, 0, 6, -2},
    {ATTACK_EARTH_WAVE, 1, -2, 30, 30, 10, 20, 0, 76, 240, 0, 3, 0},
    {ATTACK_ROOT_SPIKE, 1, -2, 50, 200, 5, 15, 0, 115, 53, 5, 0, 0},
    {ATTACK_STONE_CHIP, 0, -2, 30, 30, 0, 5, 1, 122, 180, 0, 8, 0},
    {ATTACK_GREAT_EARTH_WAVE, 0, -2, 30, 30, 10, 20, 0, 76, 240, 0, -3, 0},
    {ATTACK_STONE_SHARD, 0, -2, 30, 30, 0, 15, 1, 143, 180, 3, 8, 1},
    {ATTACK_WATER_SLASH, 0, 1, 40, 50, 0, 18, 0, 78, 18, 1, -4, 0},
    {ATTACK_WATER_BURST, 1, 1, 100, 100, 20, 30, 1, 81, 140, 5, 0, 0},
    {ATTACK_WATER_AURA, 1, 1, 100, 100, 0, 0, 0, 84, 80, 5, 0, 0},
    {ATTACK_WATER_RISE, 1, 1, 100, 100, 0, 0, 0, 86, 50, 0, 0, 2},
    {ATTACK_ICICLE, 0, 1, 100, 100, 20, 30, 0, 93, 70, 41, 10, 0},
    {ATTACK_WATER_BALL, 0, 1, 100, 100, 3, 30, 1, 144, 65, 30, 13, 0},
    {ATTACK_WATER_RING, 1, 1, 100, 100, 0, 0, 0, 84, 30, 5, 0, 0},
    {ATTACK_WIND_THRUST, 1, 2, 60, 30, 2, 16, 0, 54, 16, 1, 10, 0},
    {ATTACK_WIND_SLASH, 0, 2, 60, 30, 2, 16, 0, 54, 16, 1, -15, 0},
    {ATTACK_WHIRLWIND, 1, 2, 40, 40, 5, 40, 1, 106, 121, 0, 0, -25},
    {ATTACK_AIR_BLAST, 1, 2, 200, 150, 5, 15, 1, 119, 26, 5, 0, 0},
    {ATTACK_SPEED_STAR, 1, 2, 200, 200, 5, 30, 1, 130, 361, 5, 0, 0},
    {ATTACK_DIA_RAIN, 1, 10, 2000, 2000, 0, 0, 0, 224, 450, 119, 1000, 1010},
    {ATTACK_DIA_BLAST, 1, 10, 2000, 2000, 2000, 10, 0, 225, 260, 5, 0, 0},
    // Shots and projectiles (angles in radians).
    {ATTACK_EARTH_PELLET, 0, -2, 30, 30, 5, 30, 1, 43, 420, 3, 3, 0},
    {ATTACK_EARTH_PELLET_SLOW, 0, -2, 30, 30, 5, 30, 1, 58, 400, 3, 3, 0},
    {ATTACK_EARTH_PELLET_FAST, 0, -2, 30, 30, 5, 30, 1, 60, 420, 3, 4, 0},
    {ATTACK_EARTH_PELLET_2, 0, -2, 30, 30, 5, 30, 1, 43, 150, 3, 3, 0},
    {ATTACK_EARTH_ROCK, 0, -2, 80, 80, 5, 50, 1, 62, 420, 3, 4, 0},
    {ATTACK_EARTH_ROCK_2, 0, -2, 80, 80, 5, 50, 1, 62, 80, 3, 6, 0},
    {ATTACK_HOMING_SHOT, 0, -2, 30, 30, 5, 30, 1, 196, 280, 3, 4, 0},
    {ATTACK_EARTH_BOLT, 0, -2, 10, 10, 3, 30, 1, 222, 200, 89, 7, 0},
    {ATTACK_FIREBALL, 0, -1, 96, 96, 5, 60, 1, 48, 300, 3, 10, 0},
    {ATTACK_FIRE_SHOT, 0, -1, 30, 30, 5, 10, 1, 50, 100, 3, 10, 0},
    {ATTACK_FIRE_PELLET, 0, -1, 30, 30, 5, 30, 1, 97, 240, 3, 3, 0},
    {ATTACK_EMBER, 0, -1, 30, 30, 2, 15, 1, 50, 30, 3, 10, 0},
    {ATTACK_WATER_SHOT, 0, 1, 30, 30, 5, 30, 1, 103, 180, 40, 3, 9},
    {ATTACK_WATER_DROP, 0, 1, 30, 30, 5, 30, 1, 103, 70, 10, 3, 2},
    {ATTACK_WATER_PELLET, 0, 1, 30, 30, 5, 30, 1, 103, 240, 3, 3, 0},
    {ATTACK_DRAIN_SHOT, 0, 1, 30, 30, 10, 30, 1, 198, 20, 3, 9, 0},
    {ATTACK_WATER_BIND, 0, 1, 50, 50, 50, 5, 1, 175, 300, 3, 5, 0},
    {ATTACK_TORNADO, 0, 2, 100, 100, 5, 60, 1, 88, 300, 3, 10, 0},
    {ATTACK_TORNADO_2, 1, 2, 100, 100, 5, 15, 1, 88, 91, 0, 0, -5},
    {ATTACK_WIND_SHOT, 0, 2, 30, 30, 5, 30, 1, 90, 180, 20, 5, 0},
    {ATTACK_WIND_LASER, 1, 2, 300, 100, 5, 30, 1, 92, 420, 0, 12, 0},
    {ATTACK_WIND_BALL, 1, 2, 50, 50, 5, 30, 1, 123, 74, 0, 8, -20},
    {ATTACK_GALE_WALL, 1, 2, 200, 200, 5, 40, 1, 178, 241, 0, 7, 0},
    {ATTACK_WIND_BOLT, 0, 2, 50, 50, 3, 30, 1, 220, 110, 50, 13, 0},
    {ATTACK_LIGHT_SHOT, 0, 6, 30, 30, 5, 30, 1, 155, 300, 3, 4, 0},
    {ATTACK_LIGHT_PELLET, 0, 6, 30, 30, 5, 30, 1, 155, 90, 3, 6, 0},
    {ATTACK_HOLY_BALL, 0, 6, 100, 100, 5, 30, 1, 169, 180, 3, 8, 0},
    {ATTACK_HOLY_FLARE, 0, 6, 50, 50, 5, 30, 1, 172, 200, 0, -3, -3},
    {ATTACK_LIGHT_NEEDLE, 0, 6, 20, 20, 5, 30, 1, 181, 600, 3, 1, 0},
    {ATTACK_LIGHT_BOLT, 0, 6, 60, 60, 3, 30, 1, 218, 20, 3, 59, 0},
    {ATTACK_DARK_NEEDLE, 0, -6, 20, 20, 5, 30, 1, 182, 600, 3, 1, 0},
    {ATTACK_DARK_NEEDLE_2, 0, -6, 20, 20, 5, 30, 1, 208, 600, 3, 1.5, 0},
    {ATTACK_DARK_BALL, 0, -6, 96, 96, 5, 30, 1, 202, 300, 15, 3, 0},
    {ATTACK_DARK_ORB, 1, -6, 50, 50, 5, 40, 1, 206, 241, 0, 0, -6.25},
    {ATTACK_BALL_SHOT, 0, 0, 40, 40, 5, 30, 1, 167, 300, 3, 3, 0},
    {ATTACK_PELLET, 0, 0, 30, 30, 5, 30, 1, 168, 300, 3, 6, 0},
    {ATTACK_GOD_SHOT, 0, 0, 40, 40, 5, 30, 1, 170, 180, 3, 3, 0},
    {ATTACK_JUICE_SHOT, 0, 0, 30, 30, 5, 20, 1, 184, 40, 3, 6, 0},
    {ATTACK_SPIRIT_SHOT, 0, 0, 20, 20, 5, 30, 1, 210, 600, 60, 0, 0},
    {ATTACK_DRIP, 30, 0, 15, 15, 5, 30, 1, 213, 210, 0, 1, 0},
    // Thrown, falling, walking and area attacks, and marks.
    {ATTACK_SHURIKEN, 0, 0, 30, 30, 5, 20, 1, 112, 240, 3, 6, 0},
    {ATTACK_SHURIKEN_LONG, 0, 0, 30, 30, 5, 30, 1, 152, 180, 3, 10, 0},
    {ATTACK_BOMB, 0, -1, 50, 50, 10, 25, 0, 149, 240, 0, 3, 0},
    {ATTACK_HEAL_BOMB, 0, 1, 50, 50, 10, 25, 0, 227, 240, 12, 3, 2},
    {ATTACK_CLAY_DOLL, 1, -2, 50, 50, 10, 30, 1, 187, 250, 0, 2, -6},
    {ATTACK_FIRE_WAVE, 1, -1, 60, 120, 10, 20, 0, 99, 240, 0, 0, 6},
    {ATTACK_FLAME_WAVE, 1, -1, 60, 120, 5, 20, 1, 190, 60, 0, 0, 9},
    {ATTACK_DARK_WAVE, 1, -6, 60, 120, 5, 20, 1, 204, 60, 0, 0, 9},
    {ATTACK_NOCHI_CALL, 1, 0, 50, 50, 3, 30, 1, 355, 360, 0, 4, 8},
    {ATTACK_BIG_NOCHI_CALL, 0, 0, 200, 200, 3, 30, 1, 360, 360, 0, -4, 8},
    {ATTACK_SWING, 1, 0, 0, 100, 5, 30, 1, 108, 29, 5, 0, 0},
    {ATTACK_WIDE_THRUST, 1, 0, 100, 30, 2, 18, 0, 194, 18, 1, 5, 0},
    {ATTACK_WIDE_SWING, 1, 0, 300, 300, 15, 20, 0, 165, 20, 5, 0, 0},
    {ATTACK_HUGE_SWING, 1, 0, 550, 550, 15, 20, 0, 165, 20, 5, 0, 0},
    {ATTACK_LIGHT_BEAM, 1, 6, 2000, 50, 5, 10, 1, 159, 60, 5, 0, 0},
    {ATTACK_LIGHT_AURA, 1, 6, 100, 100, 0, 0, 0, 85, 80, 5, 0, 0},
    {ATTACK_LIGHT_ORB, 1, 6, 50, 100, 5, 30, 1, 163, 150, 21, 0, 11},
    {ATTACK_WATER_SPIKE, 0.5, 1, 50, 50, 25, 30, 1, 175, 100, 5, 0, 0},
    {ATTACK_WATER_ORB, 1, 1, 30, 30, 5, 20, 1, 103, 140, 5, 0, 0},
    {ATTACK_GUST, 1, 2, 100, 50, 5, 15, 1, 200, 91, 5, 0, 0},
    {ATTACK_WIND_CUTTER, 1, 2, 30, 30, 10, 15, 0, 192, 51, 5, 0, 0},
    {ATTACK_QUAKE, 1, -2, 200, 200, 5, 120, 1, 215, 120, 5, 0, 0},
    {ATTACK_MP_NUMBER, 1, 0, 0, 0, 0, 0, 0, SLOT_BLANK, 51, 14, 0, -1},
    {ATTACK_HEAL_NUMBER, 1, 0, 0, 0, 0, 0, 0, SLOT_BLANK, 51, 15, 0, 0},
    {ATTACK_LEVEL_UP_MARK, 1, 0, 0, 0, 0, 0, 0, SLOT_LEVEL_UP, 51, 0, 0, -1},
    {ATTACK_DEATH_SPARK, 0, 0, 0, 0, 0, 0, 0, SLOT_BLANK, 30, 0, 3, 0},
};

// Uses three fresh records per row: one stepped once for the fixed fields, one stepped until it
// clears for the lifetime, and one stepped probeStep times before a single measured step. A fault
// in one check then cannot shift the others.
TEST_F(AttackStepTest, FirstStepLifetimeAndMotionByType) {
  for (const Row& r : kRows) {
    // Labels every failure with the row's type, because otherwise the loop reports only the field
    // that failed.
    SCOPED_TRACE(testing::Message() << "type " << r.type);
    AttackObject a = Spawned(r.type, 500, 300, r.direction);
    a.Step();
    EXPECT_EQ(a.type, r.type);
    EXPECT_EQ(a.element, r.element);
    EXPECT_EQ(a.width, r.width);
    EXPECT_EQ(a.height, r.height);
    EXPECT_EQ(a.stunGiven, r.stun);
    EXPECT_EQ(a.invincibleGiven, r.invincible);
    EXPECT_EQ(a.live, r.liveAfterFirst);
    EXPECT_EQ(a.image, r.imageAfterFirst);

    // Needs a new record, because `a` has already taken its first step and would come out one
    // short.
    EXPECT_EQ(StepsUntilCleared(Spawned(r.type, 500, 300, r.direction)), r.lifetime);

    AttackObject m = Spawned(r.type, 500, 300, r.direction);
    for (int i = 0; i < r.probeStep; ++i) m.Step();
    // Position just before the probed step, so only that step's motion is compared. The 1e-6
    // tolerance absorbs rounding on angled and curved paths.
    const double x0 = m.x;
    const double y0 = m.y;
    m.Step();
    EXPECT_NEAR(m.x - x0, r.dx, 1e-6);
    EXPECT_NEAR(m.y - y0, r.dy, 1e-6);
  }
}

// Slash clears on its eighteenth step, and clearing resets the record rather than only zeroing
// type. x is back at 0 even though the slash had been moving 4 per step from x 0.
TEST_F(AttackStepTest, ClearedRecordIsFreeWithTheBlankImage) {
  AttackObject a = Spawned(ATTACK_SLASH, 0, 0, 1);
  for (int i = 0; i < 18; ++i) a.Step();
  EXPECT_EQ(a.type, 0);
  EXPECT_EQ(a.image, SLOT_BLANK);
  EXPECT_EQ(a.live, 0);
  EXPECT_EQ(a.x, 0);
}

// The first step places the slash without moving it, and from the second step on it moves 4 per
// step. live turns 1 on the fifth call (step index 4) and stays 1 through the seventeenth, the
// last before clearing.
TEST_F(AttackStepTest, SlashMovesFromItsSecondStepAndHitsFromItsFifth) {
  AttackObject a = Spawned(ATTACK_SLASH, 100, 100, 1);
  for (int step = 0; step < 17; ++step) {
    const double x0 = a.x;
    a.Step();
    EXPECT_EQ(a.x - x0, step == 0 ? 0 : 4) << step;
    EXPECT_EQ(a.live, step >= 4 ? 1 : 0) << step;
  }
}

// Only a direction of exactly 1 gets the right-facing placement, and 0.5 is placed as 0 would be.
// FIRE_SLASH lands 40 right with 1 but 130 left with 0.5. The y offset can also depend on the
// side: FIRE_BREATH sits 65 up facing right and 60 up facing left.
TEST_F(AttackStepTest, StartOffsetsCountOnlyExactlyOneAsRight) {
  struct Case {
    int type;
    double direction;
    double dx, dy;
  } cases[] = {
      {ATTACK_FIRE_SLASH, 1, 40, -15},   {ATTACK_FIRE_SLASH, 0.5, -130, -15},
      {ATTACK_FIRE_BREATH, 1, 40, -65},  {ATTACK_FIRE_BREATH, 0, -170, -60},
      {ATTACK_WIND_THRUST, 1, 60, 10},   {ATTACK_WIND_SLASH, 0, -40, 10},
  };
  for (const Case& c : cases) {
    AttackObject a = Spawned(c.type, 500, 300, c.direction);
    a.Step();
    EXPECT_EQ(a.x, 500 + c.dx) << c.type;
    EXPECT_EQ(a.y, 300 + c.dy) << c.type;
  }
  // Its row moves FIRE_SLASH 3 per step with direction 1, but with 0.5 it stays at 500 - 130 = 370
  // through ten steps.
  AttackObject half = Spawned(ATTACK_FIRE_SLASH, 500, 300, 0.5);
  for (int i = 0; i < 10; ++i) half.Step();
  EXPECT_EQ(half.x, 370);  // placed as if facing left, and never moves
}

TEST_F(AttackStepTest, ClodThatHitsAWallOnItsThirdStep) {
  LoadTiles(20, 20, {{11, 6, 1}});  // wall at x 550..599, y 300..349
  AttackObject a = Spawned(ATTACK_CLOD, 510, 300, 1);  // centre at (535, 325)
  a.Step();
  a.Step();
  // Two steps in, the centre has not reached x 550, so there is no trigger and the clod still
  // hits.
  EXPECT_EQ(a.trigger, 0);
  EXPECT_EQ(a.live, 1);
  a.Step();  // the centre reaches the wall on this step
  EXPECT_EQ(a.trigger, 1);
  EXPECT_EQ(a.live, 0);
  // The impact step itself may already show image 71, so it is counted before the loop.
  int slot71 = a.image == 71 ? 1 : 0;
  int slot72 = 0;
  // Starts at 1 for the impact step, so 10 means the ninth Step after impact cleared the clod.
  int steps = 1;
  // The 50-step cap keeps a clod that never clears from hanging the test. The step that clears is
  // left out because clearing blanks its image.
  while (a.type != 0 && steps < 50) {
    a.Step();
    ++steps;
    if (a.type == 0) break;
    slot71 += a.image == 71 ? 1 : 0;
    slot72 += a.image == 72 ? 1 : 0;
  }
  EXPECT_EQ(steps, 10);    // gone with its tenth step from the impact
  EXPECT_EQ(slot71, 4);
  EXPECT_EQ(slot72, 5);    // the sixth 72 is the clearing step
}

TEST_F(AttackStepTest, EarthWaveBreaksOnAWallAndErupts) {
  LoadTiles(20, 20, {{10, 6, 1}});  // x 500..549, y 300..349
  AttackObject blocked = Spawned(ATTACK_EARTH_WAVE, 470, 300, 1);  // probe x 486 -> 486..
  blocked.x = 484;  // bottom-centre probe x + 15 + 1 = 500 is the wall
  // A wave that starts against a wall clears on its first step.
  blocked.Step();
  EXPECT_EQ(blocked.type, 0);

  // A two-tile floor: the ball lands, erupts and runs off its end.
  LoadTiles(20, 20, {{10, 10, 1}, {11, 10, 1}});  // x 500..599, y 500..549
  // Starts above the floor at y 500, so it falls and lands before it erupts.
  AttackObject wave = Spawned(ATTACK_EARTH_WAVE, 505, 470, 1);
  int steps = 0;
  // Frame 300 marks the eruption. The loop can also stop when the wave clears or after 100 steps,
  // and the ASSERT below reports those cases.
  while (wave.type != 0 && wave.frame < 300 && steps < 100) {
    wave.Step();
    ++steps;
  }
  // After erupting the wave is a 60 by 120 box with a blank image, 30 left of the ball's old x if
  // the offsets below hold.
  ASSERT_EQ(wave.frame, 300);
  EXPECT_EQ(wave.image, SLOT_BLANK);
  EXPECT_EQ(wave.width, 60);
  EXPECT_EQ(wave.height, 120);
  EXPECT_EQ(wave.y + 30 + 90, 500.0);  // the ball's bottom stood on the floor
  int runs = 0;
  // Every step after the eruption that leaves the wave alive must keep it live with element -2,
  // until it runs off the two-tile floor and clears.
  while (wave.type != 0 && runs < 100) {
    wave.Step();
    if (wave.type != 0) {
      ++runs;
      EXPECT_EQ(wave.live, 1);
      EXPECT_EQ(wave.element, -2);
    }
  }
  EXPECT_EQ(wave.type, 0);
  EXPECT_GT(runs, 0);
  EXPECT_LT(runs, 20);  // vanished where the floor ends
}

// GREAT_EARTH_WAVE never goes live itself; it only sets trigger to 1 or 2. Zeroing trigger after
// each step turns the counts into the number of steps that raised each mark: 8 ones and 45 twos
// over its life.
TEST_F(AttackStepTest, GreatEarthWaveOnlyRaisesItsTrigger) {
  LoadTiles(20, 20, {{10, 10, 1}, {11, 10, 1}});
  AttackObject wave = Spawned(ATTACK_GREAT_EARTH_WAVE, 505, 470, 1);
  int ones = 0;
  int twos = 0;
  int steps = 0;
  // The 2000-step cap only guards against a wave that never clears.
  while (wave.type != 0 && steps < 2000) {
    wave.Step();
    ++steps;
    EXPECT_EQ(wave.live, 0);
    if (wave.trigger == 1) ++ones;
    if (wave.trigger == 2) ++twos;
    wave.trigger = 0;  // the owner takes the mark
  }
  EXPECT_EQ(ones, 8);
  EXPECT_EQ(twos, 45);
}

// Direction 0 chooses the mirrored variant instead of a left-facing placement: the left
// whirlwind's frame reads 501 after one step, and it circles the other way from the same start.
TEST_F(AttackStepTest, WhirlwindAndCirclesPickTheirVariantFromDirectionZero) {
  AttackObject right = Spawned(ATTACK_WHIRLWIND, 500, 300, 1);
  AttackObject left = Spawned(ATTACK_WHIRLWIND, 500, 300, 0);
  right.Step();
  left.Step();
  EXPECT_EQ(left.frame, 501);
  right.Step();
  left.Step();
  EXPECT_LT(right.x, 500);  // counter-clockwise on screen: up, then left
  EXPECT_GT(left.x, 500);
  // The left variant lasts 121 steps, the same as the row for direction 1.
  EXPECT_EQ(StepsUntilCleared(Spawned(ATTACK_WHIRLWIND, 500, 300, 0)), 121);

  // DARK_ORB starts straight up in both directions. The direction only chooses the turn and the
  // frame range: the last frame read is 740 for 0 and 240 for 1.
  for (double d : {1.0, 0.0}) {
    AttackObject orb = Spawned(ATTACK_DARK_ORB, 500, 300, d);
    orb.Step();
    EXPECT_NEAR(orb.x, 500, 1e-6);  // both start straight up
    EXPECT_LT(orb.y, 300);
    for (int i = 0; i < 20; ++i) orb.Step();
    if (d == 0) {
      EXPECT_GT(orb.x, 500);  // clockwise on screen: up, then right
    } else {
      EXPECT_LT(orb.x, 500);  // counter-clockwise: up, then left
    }
    // last holds the frame read just before the clearing step.
    int last = 0;
    for (int i = 0; i < 1000 && orb.type != 0; ++i) {
      last = orb.frame;
      orb.Step();
    }
    EXPECT_EQ(last, d == 0 ? 740 : 240);
  }

  // With direction 2.5 the gale wall's first step moves x by exactly 7, the same as its row's
  // probe with direction 1, and then the wall bends downward.
  AttackObject gale = Spawned(ATTACK_GALE_WALL, 500, 300, 2.5);
  gale.Step();
  EXPECT_DOUBLE_EQ(gale.x, 507);
  for (int i = 0; i < 20; ++i) gale.Step();
  EXPECT_GT(gale.y, 300);  // curves downward
}

// Power 77 is withheld: power reads 0 for the first 249 steps, while live blinks on every
// twentieth step from 20 to 180, nine times. From step 250 power is back to 77, live is 1 and stun
// is 60, until the blast clears at step 260. Width is 0 on step 200 and 49 × 40 = 1960 on step
// 249.
TEST_F(AttackStepTest, BladeBlastFlashesAndDealsItsPowerOnlyAtTheEnd) {
  AttackObject a = Spawned(ATTACK_DIA_BLAST, 1500, 1500, 1, 77);
  int liveSteps = 0;
  for (int f = 0; f <= 259; ++f) {
    a.Step();
    if (a.type == 0) break;
    if (f < 249) {
      EXPECT_EQ(a.power, 0) << f;
      // (f + 1) % 20 == 0 picks the 1-based steps 20, 40 and so on. f <= 198 drops step 200, so
      // the last blink is step 180.
      EXPECT_EQ(a.live, (f + 1) % 20 == 0 && f <= 198 ? 1 : 0) << f;
      if (a.live) ++liveSteps;
    } else {
      EXPECT_EQ(a.power, 77);
      EXPECT_EQ(a.live, 1);
      EXPECT_EQ(a.stunGiven, 60);
    }
    if (f == 199) {
      EXPECT_EQ(a.width, 0);
    }
    if (f == 248) {
      EXPECT_EQ(a.width, 49 * 40);
    }
  }
  EXPECT_EQ(a.type, 0);
  EXPECT_EQ(liveSteps, 9);
  // Only the range of the direction set by the first step is checked, not its value.
  AttackObject d = Spawned(ATTACK_DIA_BLAST, 0, 0, 1);
  d.Step();
  EXPECT_GE(d.direction, 0);
  EXPECT_LE(d.direction, 999999);
}

TEST_F(AttackStepTest, ShotSpeedSchedules) {
  AttackObject wind = Spawned(ATTACK_WIND_SHOT, 0, 0, 0);
  for (int f = 0; f < 40; ++f) {
    const double x0 = wind.x;
    wind.Step();
    // f / 4 is integer division, so the speed rises by 1 every four steps: 0 for f 0–3, 1 for f
    // 4–7, up to 7 for f 28–31, then a flat 8.
    EXPECT_DOUBLE_EQ(wind.x - x0, f <= 31 ? f / 4 : 8) << f;
  }
  AttackObject water = Spawned(ATTACK_WATER_SHOT, 0, 0, 0);
  for (int f = 0; f < 45; ++f) {
    const double y0 = water.y;
    water.Step();
    // Also integer division: the y speed reaches 7 at f 35–39 and then jumps to 9 from f 40,
    // matching the row's probe at step 40.
    EXPECT_NEAR(water.y - y0, f < 40 ? f / 5 : 9, 1e-9) << f;
  }
  AttackObject fireball = Spawned(ATTACK_FIREBALL, 0, 0, 0);
  for (int f = 0; f < 299; ++f) fireball.Step();
  // 299 steps at 10 each gives 2990, and the three-hundredth step clears the fireball, its row's
  // lifetime.
  EXPECT_DOUBLE_EQ(fireball.x, 2990);
  fireball.Step();
  EXPECT_EQ(fireball.type, 0);
}

TEST_F(AttackStepTest, DripAndSpiritShot) {
  // The sign of the direction picks the drip's image and its x step: -30 gives image 212 and -1,
  // while the row's 30 gives 213 and +1.
  AttackObject drip = Spawned(ATTACK_DRIP, 300, 100, -30);
  drip.Step();
  EXPECT_EQ(drip.image, 212);
  EXPECT_DOUBLE_EQ(drip.x, 299);

  AttackObject spirit = Spawned(ATTACK_SPIRIT_SHOT, 0, 0, 0);
  int marked = 0;
  // The trigger is never reset here, so counting only two steps with trigger 1 also shows that the
  // shot drops the mark by itself. The marks fall on f 60 and 150, every 90 steps at offset 60.
  for (int f = 0; f < 180; ++f) {
    spirit.Step();
    if (spirit.trigger == 1) {
      ++marked;
      EXPECT_EQ(f % 90, 60);
    }
  }
  EXPECT_EQ(marked, 2);
}

TEST_F(AttackStepTest, ShurikenSticksInAWall) {
  LoadTiles(20, 20, {{12, 6, 1}});  // x 600..649, y 300..349
  AttackObject star = Spawned(ATTACK_SHURIKEN, 500, 280, 0);  // bottom-centre probe y 309
  int flying = 0;
  // A frame of 300 marks the hit. The 100-step cap keeps a shuriken that misses from looping
  // forever.
  while (star.frame < 300 && flying < 100) {
    star.Step();
    ++flying;
  }
  const double stuckX = star.x;
  EXPECT_EQ(star.x + 15 + 1, 600);
  // After sticking, the shuriken holds the same x, stays live and keeps a width of 30 for 299
  // steps, and the three-hundredth step clears it.
  int stuck = 0;
  while (star.type != 0 && stuck < 1000) {
    star.Step();
    if (star.type == 0) break;
    ++stuck;
    EXPECT_EQ(star.x, stuckX);
    EXPECT_EQ(star.live, 1);
    EXPECT_EQ(star.width, 30);
  }
  EXPECT_EQ(stuck, 299);  // lives 300 steps from frame 300, the last one clears
}

TEST_F(AttackStepTest, BombLandsTicksAndBursts) {
  // Six floor tiles in row 10: x 0 to 299, with the top at y 500.
  LoadTiles(20, 20, {{0, 10, 1}, {1, 10, 1}, {2, 10, 1}, {3, 10, 1}, {4, 10, 1}, {5, 10, 1}});
  for (int type : {ATTACK_BOMB, ATTACK_HEAL_BOMB}) {
    AttackObject bomb = Spawned(type, 100, 300, 0);
    int steps = 0;
    // Frame 300 means the bomb has landed. The 239-step cap stays under its lifetime of 240, so a
    // bomb that never lands cannot clear first.
    while (bomb.frame < 300 && steps < 239) {
      bomb.Step();
      ++steps;
    }
    ASSERT_EQ(bomb.frame, 300);
    EXPECT_EQ(bomb.y + 50 + 1, 501.0);  // resting on the floor at y 500
    const double restX = bomb.x;
    EXPECT_GT(restX, 100);              // direction 0 throws it right
    bool everLive = false;
    // Ticks from frame 300 to 479 without ever going live; the step after frame 479 is the burst.
    while (bomb.frame < 479) {
      bomb.Step();
      everLive = everLive || bomb.live != 0;
    }
    bomb.Step();  // the burst
    EXPECT_EQ(bomb.trigger, 1);
    EXPECT_EQ(bomb.x, restX - 75);
    EXPECT_EQ(bomb.width, 200);
    EXPECT_EQ(bomb.height, 200);
    // The burst recentres a 200 by 200 box 75 to the left and sets trigger 1. Only ATTACK_BOMB
    // hits; the heal bomb bursts with live 0.
    EXPECT_EQ(bomb.live, type == ATTACK_BOMB ? 1 : 0);
    EXPECT_FALSE(everLive);
    // trigger is 1 only on the burst step and reads 0 again on the next one.
    bomb.Step();
    EXPECT_EQ(bomb.trigger, 0);
    while (bomb.type != 0 && bomb.frame < 600) bomb.Step();
    EXPECT_EQ(bomb.type, 0);
  }
  // A direction of exactly 1 leaves x at 100 for ten steps, unlike the throw that direction 0
  // gives.
  AttackObject oneRadian = Spawned(ATTACK_BOMB, 100, 100, 1);
  for (int i = 0; i < 10; ++i) oneRadian.Step();
  EXPECT_EQ(oneRadian.x, 100);
}

// Every tile is water, so the wave never erupts. Its last frame read is 239, and it clears on step
// 240, its row's lifetime.
TEST_F(AttackStepTest, FireWaveInWaterNeverErupts) {
  std::vector<Cell> pool;
  AddBlock(pool, 0, 0, 19, 19, TILE_WATER);
  LoadTiles(20, 20, pool);
  AttackObject wave = Spawned(ATTACK_FIRE_WAVE, 300, 0, 1);
  int last = 0;
  while (wave.type != 0) {
    last = wave.frame;
    wave.Step();
  }
  EXPECT_EQ(last, 239);
}

TEST_F(AttackStepTest, FlameWaveOnTheFloorIsGoneOnItsFirstStep) {
  LoadTiles(20, 20, {{6, 6, 1}});  // x 300..349, y 300..349
  // Centre y 241 + 60 = 301 falls inside the tile spanning y 300–349, so the wave clears on its
  // first step.
  AttackObject wave = Spawned(ATTACK_FLAME_WAVE, 300, 241, 1);  // centre at y 301
  wave.Step();
  EXPECT_EQ(wave.type, 0);
}

TEST_F(AttackStepTest, WalkingNochiTurnsAtTheRoomSidesAndFalls) {
  // From x 2 facing left, one step takes it past x 0, so it turns to direction 1 and falls 8. At x
  // 948 facing right it crosses the room's right side at 1000 and turns to 0.
  AttackObject nochi = Spawned(ATTACK_NOCHI_CALL, 2, 100, 0);
  nochi.Step();
  EXPECT_EQ(nochi.direction, 1);  // walked past x 0 and turned
  EXPECT_EQ(nochi.y, 108);
  AttackObject right = Spawned(ATTACK_NOCHI_CALL, 948, 100, 1);
  right.Step();
  EXPECT_EQ(right.direction, 0);
}

TEST_F(AttackStepTest, SwingThrustRisesAndComesBack) {
  // Direction 1.5 thrusts up and right: +8 in x and -10 in y on each of the first 16 steps, then
  // 14 more steps, and the thirty-first step clears it.
  AttackObject swing = Spawned(ATTACK_SWING, 500, 500, 1.5);
  for (int i = 0; i < 16; ++i) {
    const double x0 = swing.x;
    const double y0 = swing.y;
    swing.Step();
    EXPECT_EQ(swing.x - x0, 8) << i;
    EXPECT_EQ(swing.y - y0, -10) << i;
  }
  for (int i = 0; i < 14; ++i) {
    swing.Step();
    EXPECT_NE(swing.type, 0);
  }
  swing.Step();
  EXPECT_EQ(swing.type, 0);  // gone after 31 steps

  // 0.5 is rewritten to 0, and the first step places the swing 50 + 8 to the left.
  AttackObject left = Spawned(ATTACK_SWING, 500, 500, 0.5);
  left.Step();
  EXPECT_EQ(left.direction, 0);
  EXPECT_EQ(left.x, 500 - 50 - 8);

  // Direction 0 sweeps. After ten steps the box is 14 × 9 = 126 wide and its x is 14 × 10 = 140
  // left of the start.
  AttackObject sweep = Spawned(ATTACK_SWING, 500, 500, 0);
  for (int i = 0; i < 10; ++i) sweep.Step();
  EXPECT_EQ(sweep.width, 14 * 9);
  EXPECT_EQ(sweep.x, 500 - 14 * 10);
}

TEST_F(AttackStepTest, WaterSpikeLifeDependsOnExactlyOne) {
  // Exactly 1 gives a 50-step life. 1.0001 gives 100, the same as the row's 0.5.
  EXPECT_EQ(StepsUntilCleared(Spawned(ATTACK_WATER_SPIKE, 0, 0, 1)), 50);
  EXPECT_EQ(StepsUntilCleared(Spawned(ATTACK_WATER_SPIKE, 0, 0, 1.0001)), 100);
}

TEST_F(AttackStepTest, CyclingMarksStayUntilTheirOwnerRemovesThem) {
  // These three types still exist after 5000 steps, so only their owner clears them.
  for (int type : {ATTACK_LIGHT_BURST, ATTACK_SWING_WAVE, ATTACK_TARGET_MARK}) {
    EXPECT_EQ(StepsUntilCleared(Spawned(type, 0, 0, 1), 5000), -1) << type;
  }
  // Light burst holds frame 0 for its first seven steps, shows image 160 on the eighth and 161
  // three steps after that.
  AttackObject burst = Spawned(ATTACK_LIGHT_BURST, 0, 0, 1);
  for (int i = 0; i < 7; ++i) burst.Step();
  EXPECT_EQ(burst.frame, 0);
  burst.Step();
  EXPECT_EQ(burst.image, 160);
  for (int i = 0; i < 3; ++i) burst.Step();
  EXPECT_EQ(burst.image, 161);
}

}  // namespace
