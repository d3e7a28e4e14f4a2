/*
 * Checks AttackObject without a running game: Clear and the default image, where SetPosition puts
 * a swing, how Move clips against room edges and water in each mode, which types have a step
 * function, and what PlanAttackDraw decides for each form. Tests that read the tile map use
 * RoomFixture, whose LoadTiles maps 50-pixel cells, and load the map before each Move. The rest
 * work on bare records. Draw plans are compared field by field, so a change to any type's alpha,
 * kind or scale shows up here.
 */
#include <gtest/gtest.h>

#include "core/AttackDraw.h"
#include "core/AttackMedia.h"
#include "core/AttackObject.h"
#include "core/AttackSteps.h"
#include "tests/actors/RoomFixture.h"

namespace {

// Every Move case starts from a pellet-type record with the given box, so only position, size,
// step and mode differ between cases.
AttackObject Box(double x, double y, double w, double h) {
  AttackObject a;
  a.type = ATTACK_PELLET;
  a.x = x;
  a.y = y;
  a.width = w;
  a.height = h;
  return a;
}

TEST(AttackObjectTest, ClearedRecordIsZeroWithTheBlankImage) {
  AttackObject a;
  EXPECT_EQ(a.image, SLOT_BLANK);
  a.type = 5;
  a.frame = 9;
  a.live = 1;
  a.trigger = 2;
  a.width = 3;
  a.Clear();
  EXPECT_EQ(a.type, 0);
  EXPECT_EQ(a.frame, 0);
  EXPECT_EQ(a.live, 0);
  EXPECT_EQ(a.trigger, 0);
  EXPECT_EQ(a.width, 0);
  EXPECT_EQ(a.image, SLOT_BLANK);
}

// With width 60, direction 0 hangs the box 60 to the left of the point (500 - 60 = 440) and
// direction 1 puts its left edge on it. From frame 500 an offset n moves x a further 10 n outward
// and lifts y by 10 n, so frame 505 gives x 390 or 550 and y 250.
TEST(AttackObjectTest, SwingPositionFollowsDirectionAndPhase) {
  struct Case {
    int frame;
    double direction;
    double x, y;  // expected for SetPosition(500, 300) from (7, 8), width 60
  } cases[] = {
      {3, 0, 440, 300},    // hangs to the left of the point
      {3, 1, 500, 300},
      {3, 0.3, 7, 8},      // any other direction: stays where it is
      {500, 0, 440, 300},  // n = 0
      {505, 0, 390, 250},  // n = 5: x - width - 50, y - 50
      {505, 1, 550, 250},  // X + 10 n
      {520, 1, 600, 200},  // n = 10 on the way back
      {530, 1, 500, 300},
  };
  for (const Case& c : cases) {
    AttackObject a;
    a.type = ATTACK_SWING;
    a.frame = c.frame;
    a.direction = c.direction;
    a.width = 60;
    a.x = 7;
    a.y = 8;
    a.SetPosition(500, 300);
    EXPECT_EQ(a.x, c.x) << c.frame << " " << c.direction;
    EXPECT_EQ(a.y, c.y) << c.frame << " " << c.direction;
  }
  // Types other than the swing take the point as it is, even a negative x.
  AttackObject other;
  other.type = ATTACK_SLASH;
  other.width = 60;
  other.SetPosition(-4, 9);
  EXPECT_EQ(other.x, -4);
  EXPECT_EQ(other.y, 9);
}

class AttackMoveTest : public RoomFixture {};

// Width 30 sets the clip in mode 0: at x 960 a step of 20 would put the right side at 1010, so x
// stops at 970 with the side on 1000 and Move returns 1. Moving up past y 0 is allowed and returns
// 0.
TEST_F(AttackMoveTest, ModeZeroStopsAtRoomEdgesModesOneAndTwoDoNot) {
  struct Case {
    double x, y;
    int dx, dy, mode;
    int result;
    double endX, endY;
  } cases[] = {
      {960, 500, 20, 0, 0, 1, 970, 500},    // right edge (room 1000 wide)
      {4, 500, -10, 0, 0, 1, 0, 500},       // left edge at x = 0
      {500, 960, 0, 20, 0, 1, 500, 970},    // bottom edge
      {500, 5, 0, -10, 0, 0, 500, -5},      // nothing above
      {960, 500, 40, 0, 1, 0, 1000, 500},   // mode 1 leaves the room
      {4, 500, -10, 0, 1, 0, -6, 500},
      {500, 960, 0, 40, 2, 0, 500, 1000},   // mode 2 too
      {4, 500, -10, 0, 2, 0, -6, 500},
      {4, 500, -10, 5, 3, 0, 4, 500},       // unknown mode: nothing
  };
  // Mode 3 is outside the handled modes: Move returns 0 and leaves both coordinates alone, even
  // with dy set.
  for (const Case& c : cases) {
    AttackObject a = Box(c.x, c.y, 30, 30);
    EXPECT_EQ(a.Move(c.dx, c.dy, c.mode), c.result) << c.x << " mode " << c.mode;
    EXPECT_EQ(a.x, c.endX) << c.x << " mode " << c.mode;
    EXPECT_EQ(a.y, c.endY) << c.x << " mode " << c.mode;
  }
}

TEST_F(AttackMoveTest, ModeZeroWaterAndAirCorners) {
  // Water fills row 4 (y 200..249) of columns 0..3; column 2 of row 4 is air.
  std::vector<Cell> cells;
  AddBlock(cells, 0, 4, 1, 4, TILE_WATER);
  AddBlock(cells, 3, 4, 3, 4, TILE_WATER);
  LoadTiles(20, 20, cells);

  AttackObject down = Box(80, 170, 30, 30);  // corners over x 80 (water) and 109 (air)
  // The box spans y 170 to 199, so a step of 5 brings its bottom into row 4. One bottom corner
  // over water and one over air refuses the step; the box at x 10 has both corners over water and
  // moves.
  EXPECT_EQ(down.Move(0, 5, 0), 1);
  EXPECT_EQ(down.y, 170);
  AttackObject inWater = Box(10, 170, 30, 30);  // both corners over water
  EXPECT_EQ(inWater.Move(0, 5, 0), 0);
  EXPECT_EQ(inWater.y, 175);

  // Sideways: upper corner in air and lower in water passes, the reverse stops.
  AttackObject wading = Box(110, 190, 30, 30);  // right probe x 140: air at y 190, air at 219
  EXPECT_EQ(wading.Move(5, 0, 0), 0);
  AttackObject upperAir = Box(120, 190, 30, 30);
  // The map is reloaded after upperAir is built; Move reads the map loaded at the call, so this
  // case sees only the water cell at column 3, row 4.
  LoadTiles(20, 20, {{3, 4, TILE_WATER}});    // right probe x 150: air above, water below
  EXPECT_EQ(upperAir.Move(1, 0, 0), 0);
  LoadTiles(20, 20, {{3, 3, TILE_WATER}});    // water above, air below
  AttackObject upperWater = Box(120, 190, 30, 30);
  // With the upper probe in water and the lower probe in air, the sideways step is refused and x
  // stays 120.
  EXPECT_EQ(upperWater.Move(1, 0, 0), 1);
  EXPECT_EQ(upperWater.x, 120);
}

// Types 0 and below, 94, and 99 and above have no step; Step then leaves frame, x and type as they
// were.
TEST(AttackObjectTest, TypesWithoutAStepAreNeverStepped) {
  for (int type : {0, -5, 94, 99, 100, 150}) {
    EXPECT_EQ(AttackStepFor(type), nullptr) << type;
    AttackObject a;
    a.type = type;
    a.x = 10;
    a.frame = 4;
    a.Step();
    EXPECT_EQ(a.frame, 4);
    EXPECT_EQ(a.x, 10);
    EXPECT_EQ(a.type, type);
  }
  // Every type from 1 to 98 other than 94 must have a step, so adding a type in that range without
  // one fails here.
  for (int type = 1; type <= 98; ++type) {
    if (type != 94) {
      EXPECT_NE(AttackStepFor(type), nullptr) << type;
    }
  }
}

// Types outside the draw table fall back to a facing sprite at alpha 190, with facing taken from
// direction 0.
TEST(AttackDrawTest, OutOfRangeTypesDrawAsFacingSprites) {
  for (int type : {-3, 94, 120}) {
    AttackObject a;
    a.type = type;
    a.direction = 0;
    const AttackDrawPlan p = PlanAttackDraw(a);
    EXPECT_EQ(p.kind, AttackDrawKind::kFacing) << type;
    EXPECT_EQ(p.facing, 0);
    EXPECT_EQ(p.alpha, 190);
  }
  AttackObject body;
  body.type = ATTACK_BODY_BOX;
  EXPECT_EQ(PlanAttackDraw(body).kind, AttackDrawKind::kNothing);
}

TEST(AttackDrawTest, NumbersFadeInThenStay) {
  for (int type : {ATTACK_HEAL_NUMBER, ATTACK_MP_NUMBER}) {
    AttackObject a;
    a.type = type;
    a.power = 42;
    // Fractional positions are cut toward zero: 10.7 gives 10 and -3.9 gives -3, not -4.
    a.x = 10.7;
    a.y = -3.9;
    for (int f = 0; f <= 20; ++f) {
      a.frame = f;
      const AttackDrawPlan p = PlanAttackDraw(a);
      EXPECT_EQ(p.kind, AttackDrawKind::kNumber);
      // Alpha climbs by 14 a frame, reaching 196 at frame 14, then holds at 210 from frame 15.
      EXPECT_EQ(p.alpha, f < 15 ? 14 * f : 210) << f;
      EXPECT_EQ(p.value, 42);
      EXPECT_EQ(p.x, 10);
      EXPECT_EQ(p.y, -3);
      EXPECT_EQ(p.digitSlot, type == ATTACK_HEAL_NUMBER ? SLOT_DIGITS_BLUE : SLOT_DIGITS_GREEN);
    }
  }
}

TEST(AttackDrawTest, LongSlashWithAnOddDirectionIsInvisibleButStillHits) {
  AttackObject a;
  a.type = ATTACK_LONG_SLASH;
  a.direction = 0.5;
  // Six steps leave the record live, so it can still hit while the plan for direction 0.5 draws
  // nothing.
  for (int i = 0; i < 6; ++i) a.Step();
  EXPECT_EQ(a.live, 1);
  EXPECT_EQ(PlanAttackDraw(a).kind, AttackDrawKind::kNothing);
  a.direction = 1;
  const AttackDrawPlan p = PlanAttackDraw(a);
  EXPECT_EQ(p.kind, AttackDrawKind::kFacing);
  // Same fade as a plain slash, 190 minus 7 per frame: the slash at frame 3 in FormsByType gives
  // 190 - 21 = 169.
  EXPECT_EQ(p.alpha, 190 - 7 * a.frame);
}

TEST(AttackDrawTest, SwingCornersBySideAndPhase) {
  AttackObject a;
  a.type = ATTACK_SWING;
  a.x = 100;
  a.y = 50;
  a.width = 60;
  a.height = 100;
  a.direction = 1;
  AttackDrawPlan p = PlanAttackDraw(a);
  // Corners run top-left, top-right, bottom-right, bottom-left for the box at (100, 50) sized 60
  // by 100; the mirrored quad swaps the left and right x values.
  const int plain[8] = {100, 50, 160, 50, 160, 150, 100, 150};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(p.quad[i], plain[i]);
  a.direction = 0.3;  // anything but exactly 1 is drawn mirrored
  p = PlanAttackDraw(a);
  const int mirrored[8] = {160, 50, 100, 50, 100, 150, 160, 150};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(p.quad[i], mirrored[i]);
  a.direction = 0;
  a.frame = 505;  // n = 5, v = 50, w = 50
  a.width = 50;
  a.height = 50;
  p = PlanAttackDraw(a);
  // The four corners form a diamond around (150, 100), reaching 50 out from that centre on each
  // side.
  const int thrust[8] = {200, 100, 150, 50, 100, 100, 150, 150};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(p.quad[i], thrust[i]);
}

// Kind depends on frame for several types: sun flame turns from facing at frame 29 to rotated at
// 30, and dia rain goes flash box, nothing, facing at frames 10, 12 and 120.
TEST(AttackDrawTest, FormsByType) {
  struct Case {
    int type;
    int frame;
    double direction;
    AttackDrawKind kind;
    int alpha;
    double scale;
  } cases[] = {
      {ATTACK_SLASH, 3, 1, AttackDrawKind::kFacing, 169, 1},
      {ATTACK_EARTH_ROCK, 10, 1, AttackDrawKind::kFacing, 70, 1},
      {ATTACK_EARTH_ROCK, 40, 1, AttackDrawKind::kFacing, 250, 1},
      {ATTACK_SHURIKEN, 3, 1, AttackDrawKind::kOpaque, 255, 1},
      {ATTACK_FIRE_SHOT, 3, 0.7, AttackDrawKind::kRotated, 190, 1},
      {ATTACK_HUGE_SWING, 3, 1, AttackDrawKind::kRotated, 180, 2.75},
      {ATTACK_SUN_FLAME, 29, 1, AttackDrawKind::kFacing, 180, 1},
      {ATTACK_SUN_FLAME, 30, 1, AttackDrawKind::kRotated, 180, 3},
      {ATTACK_BOMB, 480, 1, AttackDrawKind::kRotated, 180, 2.4},
      {ATTACK_WATER_RING, 6, 1, AttackDrawKind::kRotated, 100, 4},
      {ATTACK_LIGHT_BEAM, 6, 1, AttackDrawKind::kBlendQuad, 150, 1},
      {ATTACK_WIND_CUTTER, 5, 1, AttackDrawKind::kQuad, 255, 1},
      {ATTACK_WIND_CUTTER, 20, 1, AttackDrawKind::kFacing, 255, 1},
      {ATTACK_DIA_RAIN, 10, 1, AttackDrawKind::kFlashBox, 150, 1},
      {ATTACK_DIA_RAIN, 12, 1, AttackDrawKind::kNothing, 255, 1},
      {ATTACK_DIA_RAIN, 120, 1, AttackDrawKind::kFacing, 250, 1},
      {ATTACK_DEATH_SPARK, 7, 1, AttackDrawKind::kCircles, 255, 1},
      {ATTACK_FIRE_SLASH, 7, 0, AttackDrawKind::kFacing, 190, 1},
  };
  for (const Case& c : cases) {
    AttackObject a;
    a.type = c.type;
    a.frame = c.frame;
    a.direction = c.direction;
    const AttackDrawPlan p = PlanAttackDraw(a);
    EXPECT_EQ(p.kind, c.kind) << c.type << "@" << c.frame;
    // Alpha is compared only when something is drawn, and scale only for rotated plans, so the
    // other rows leave those fields at placeholder values.
    if (c.kind != AttackDrawKind::kNothing) {
      EXPECT_EQ(p.alpha, c.alpha) << c.type;
    }
    if (c.kind == AttackDrawKind::kRotated) {
      EXPECT_DOUBLE_EQ(p.scale, c.scale) << c.type;
    }
  }
}

TEST(AttackDrawTest, FixedSpritesIgnoreTheDirection) {
  AttackObject a;
  a.type = ATTACK_FIREBALL;  // always mirrored
  a.direction = 1;
  EXPECT_EQ(PlanAttackDraw(a).facing, 0);
  a.type = ATTACK_DARK_ORB;  // always plain
  a.direction = 0;
  EXPECT_EQ(PlanAttackDraw(a).facing, 1);
}

}  // namespace
