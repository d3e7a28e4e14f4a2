// Nochi walkers and big nochis: walls, ledges, walk cells, roll thresholds,
// the king nochi's dash and the death forms.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "enemies/EnemyIdioms.h"
#include "enemies/NochiEnemies.h"
#include "tests/support/EnemyFixture.h"

namespace {

// Sheet numbers passed to CellOf for the classes below.
constexpr int kNochi1Sheet = 323;
constexpr int kNochi2Sheet = 328;
constexpr int kNochi4Sheet = 337;
constexpr int kNochi9Sheet = 360;

class Nochi : public EnemyFixture {};

// A walker touching a wall turns and takes its first step back in the same frame: 450 becomes 449.
TEST_F(Nochi, WalkerTurnsAtAWallAndStepsBackInTheSameFrame) {
  room->SetTile(10, 9, 1);  // wall at x 500..549 above the floor
  Nochi1Enemy e;
  SpawnOnFloor(e, 450, 1);  // right side touches the wall
  Run();
  EXPECT_EQ(e.facing, 0);
  EXPECT_EQ(e.x, 449);
  Run();
  EXPECT_EQ(e.x, 448);
}

// On the platform ending at 400, Nochi5 at 350 facing right turns without moving. Over a water
// tile it keeps walking, while Nochi1 walks off and falls below the floor top.
TEST_F(Nochi, LedgeWalkerTurnsAtAnEmptyTileButWalksOnOverWater) {
  room->ClearAll();
  room->FillRow(kFloorRow, 4, 7, 1);  // platform x 200..399
  Nochi5Enemy atEdge;
  SpawnOnFloor(atEdge, 350, 1);
  Run();
  EXPECT_EQ(atEdge.facing, 0);
  EXPECT_EQ(atEdge.x, 350);
  EXPECT_EQ(atEdge.state, STATE_GROUND);
  atEdge.alive = 0;

  room->SetTile(8, kFloorRow, TILE_WATER);
  Nochi5Enemy overWater;
  SpawnOnFloor(overWater, 350, 1);
  Run();
  EXPECT_EQ(overWater.facing, 1);
  EXPECT_EQ(overWater.x, 351);
  overWater.alive = 0;

  // A walker without the ledge test walks off.
  room->SetTile(8, kFloorRow, 0);
  Nochi1Enemy plain;
  SpawnOnFloor(plain, 350, 1);
  Run(60);
  EXPECT_GT(plain.y, kFloorTop);
}

// The walk cell alternates 0 and 1 every cellFrames frames. For example, Nochi2's frame 7 gives 7
// / 5 = 1, so it shows cell 1.
TEST_F(Nochi, WalkCellsChangeEveryFiveFramesForNochi2AndTenForTheOthers) {
  struct Case {
    std::function<std::unique_ptr<Enemy>()> make;
    int sheet;
    int cellFrames;
  };
  const Case cases[] = {
      {[] { return std::make_unique<Nochi2Enemy>(); }, kNochi2Sheet, 5},
      {[] { return std::make_unique<Nochi1Enemy>(); }, kNochi1Sheet, 10},
  };
  for (const Case& c : cases) {
    ForgetEnemies();
    auto e = c.make();
    SpawnOnFloor(*e, 300, 1);
    for (int i = 0; i < 4 * c.cellFrames; ++i) {
      Run();
      EXPECT_EQ(CellOf(*e, c.sheet), (i / c.cellFrames) % 2) << "frame " << i;
    }
    e->alive = 0;
  }
}

// The three results a single scripted roll can lead to for a big nochi.
enum Outcome { WALK, STAND, JUMP };

// walk is the expected x gain on a walking frame. jumpSpeed is the launch speed, checked as
// jumpSpeed - 1 at the end of the jump frame.
struct BigCase {
  const char* name;
  std::function<std::unique_ptr<Enemy>()> make;
  int roll;
  Outcome outcome;
  int walk;       // pixels per frame
  int jumpSpeed;
};

// Nochi3 and Nochi7 walk below 60, stand from 60 to 94 and jump from 95 up. Nochi4 walks on 0,
// stands on 97 and jumps from 98. The roll is kept in e->roll.
TEST_F(Nochi, BigNochiRollThresholdsPerClass) {
  auto n3 = [] { return std::make_unique<Nochi3Boss>(); };
  auto n4 = [] { return std::make_unique<Nochi4Boss>(); };
  auto n7 = [] { return std::make_unique<Nochi7Enemy>(); };
  const BigCase cases[] = {
      {"Nochi3", n3, 59, WALK, 2, 25},  {"Nochi3", n3, 60, STAND, 2, 25},
      {"Nochi3", n3, 94, STAND, 2, 25}, {"Nochi3", n3, 95, JUMP, 2, 25},
      {"Nochi4", n4, 0, WALK, 2, 20},   {"Nochi4", n4, 97, STAND, 2, 20},
      {"Nochi4", n4, 98, JUMP, 2, 20},  {"Nochi4", n4, 100, JUMP, 2, 20},
      {"Nochi7", n7, 59, WALK, 4, 18},  {"Nochi7", n7, 94, STAND, 4, 18},
      {"Nochi7", n7, 95, JUMP, 4, 18},
  };
  for (const BigCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " roll " << c.roll);
    ForgetEnemies();
    auto e = c.make();
    SpawnOnFloor(*e, 300, 1);
    // Starting at step 7 shows whether a frame advanced the step: walking gives 8, standing leaves
    // 7.
    e->step = 7;
    KitTestClearSoundLog();
    random.Script({c.roll});
    Run();
    EXPECT_EQ(e->roll, c.roll);
    switch (c.outcome) {
      case WALK:
        EXPECT_EQ(e->x, 300 + c.walk);
        EXPECT_EQ(e->step, 8);
        EXPECT_EQ(e->state, STATE_GROUND);
        break;
      case STAND:
        EXPECT_EQ(e->x, 300);
        EXPECT_EQ(e->step, 7);
        EXPECT_EQ(e->state, STATE_GROUND);
        break;
      case JUMP:
        EXPECT_EQ(e->x, 300);
        EXPECT_EQ(e->speedY, c.jumpSpeed - 1);
        EXPECT_EQ(e->state, STATE_AIRBORNE);
        // Only the jump plays SND_NOCHI01, and the log was cleared before the frame.
        EXPECT_EQ(SoundCount(SND_NOCHI01), 1);
        break;
    }
    e->alive = 0;
  }
}

// Two standing frames keep step 7 and show cell 1. A walk from step 9 gives step 0, so steps run
// 0..9.
TEST_F(Nochi, StandingBigNochiKeepsTheCellOfItsStep) {
  Nochi4Boss e;
  SpawnOnFloor(e, 300, 1);
  e.step = 7;
  random.Script({70, 70});
  Run(2);
  EXPECT_EQ(CellOf(e, kNochi4Sheet), 1);
  EXPECT_EQ(e.step, 7);
  // A walk from step 9 wraps to 0.
  e.step = 9;
  random.Script({0});
  Run();
  EXPECT_EQ(e.step, 0);
}

// A roll of 0 starts the dash in state 2. For frames 0..39 it turns to face the player without
// moving and shows its trail. In frames 40..79 it runs 14 pixels a frame, from 700 to 140. In
// frames 80..99 it turns again in place, and on frame 100 it is back on the ground with frame 0.
TEST_F(Nochi, KingNochiDashPhases) {
  Nochi9Boss e;
  SpawnOnFloor(e, 700, 1);
  player.x = 100;
  random.Script({0});
  Run();
  ASSERT_EQ(e.state, 2);
  Run(20);
  EXPECT_EQ(e.facing, 0);  // turned to the player
  EXPECT_EQ(e.x, 700);
  EXPECT_GT(e.trail.count, 0);
  EXPECT_EQ(CellOf(e, kNochi9Sheet), 1);
  Run(19);  // frame 39
  EXPECT_EQ(e.x, 700);
  Run(40);  // frames 40..79: the run
  EXPECT_EQ(e.x, 700 - 40 * 14);
  player.x = 900;
  Run(20);  // 80..99: turns again without moving
  EXPECT_EQ(e.facing, 1);
  EXPECT_EQ(e.x, 140);
  EXPECT_EQ(e.state, 2);
  Run();  // 100: back on the ground
  EXPECT_EQ(e.state, STATE_GROUND);
  EXPECT_EQ(e.frame, 0);

  // Rolls of 40 and above jump instead.
  KitTestClearSoundLog();
  random.Script({40});
  Run();
  EXPECT_EQ(e.speedY, 21);
  EXPECT_EQ(e.state, STATE_AIRBORNE);
  EXPECT_EQ(SoundCount(SND_NOCHI01), 1);
  // Its trail shows only while it dashes.
  EXPECT_EQ(e.trail.count, 0);
}

// Forty run frames at 14 pixels from x 300 would reach -260. Facing 1 with x above 200 shows it
// met a wall and ran back.
TEST_F(Nochi, KingNochiDashTurnsAtAWallAndRunsBack) {
  Nochi9Boss e;
  SpawnOnFloor(e, 300, 1);
  player.x = 0;
  random.Script({0});
  Run(40);  // enters the dash, turns to the player for 39 frames
  ASSERT_EQ(e.facing, 0);
  Run(40);
  EXPECT_EQ(e.facing, 1);
  EXPECT_GT(e.x, 200);
}

// Death frames 0..14 show cells 2, 3 and 4 for five frames each. Frames 15..29 alternate cell 4
// and blank. The touch attack stays off throughout.
TEST_F(Nochi, WalkerDeathShowsItsCellsThenBlinksAndVanishesOnTheThirtyFirstFrame) {
  Nochi1Enemy e;
  SpawnOnFloor(e, 300, 1);
  e.hp = 0;
  for (int f = 0; f < 30; ++f) {
    Run();
    const int expected = f < 15 ? 2 + f / 5 : (f % 2 ? -1 : 4);
    EXPECT_EQ(CellOf(e, kNochi1Sheet), expected) << "death frame " << f;
    EXPECT_EQ(e.alive, 1);
    EXPECT_EQ(e.attacks[0].live, 0);
  }
  Run();
  EXPECT_EQ(e.alive, 0);
  EXPECT_EQ(e.state, STATE_DEATH);
  EXPECT_EQ(SoundCount(SND_NOCHI00), 1);
}

// A big nochi holds cell 2 for 15 frames, then alternates cell 3 and blank. It plays SND_NOCHI02
// rather than SND_NOCHI00.
TEST_F(Nochi, BigNochiDeathForm) {
  Nochi4Boss e;
  SpawnOnFloor(e, 300, 1);
  e.hp = 0;
  for (int f = 0; f < 30; ++f) {
    Run();
    const int expected = f < 15 ? 2 : (f % 2 ? -1 : 3);
    EXPECT_EQ(CellOf(e, kNochi4Sheet), expected) << "death frame " << f;
  }
  Run();
  EXPECT_EQ(e.alive, 0);
  EXPECT_EQ(SoundCount(SND_NOCHI02), 1);
  EXPECT_EQ(SoundCount(SND_NOCHI00), 0);
}

TEST_F(Nochi, EveryClassStartsWithItsFirstCell) {
  Nochi1Enemy a;
  Nochi9Boss b;
  ChaosBoss c;
  EXPECT_EQ(CellOf(a, kNochi1Sheet), 0);
  EXPECT_EQ(CellOf(b, kNochi9Sheet), 0);
  EXPECT_EQ(CellOf(c, 365), 0);
  EXPECT_EQ(c.element, ELEMENT_DARK);
  EXPECT_EQ(c.drops[0], 0);
}

}  // namespace
