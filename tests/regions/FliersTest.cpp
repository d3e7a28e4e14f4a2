// Fliers: the fish against a wall, the second fish's shots and drift, the
// eyes' height matching and homing, the birds' dives and darts, and the
// hoverers' strikes by distance.
#include <gtest/gtest.h>

#include "enemies/Fliers.h"
#include "tests/regions/RegionFixture.h"

namespace regions {
namespace {

// Picture sheets used with CellOf, the same numbers as in the class table.
constexpr int kPongyo1Sheet = 524;
constexpr int kSuguriSheet = 584;
constexpr int kTorisu3Sheet = 536;
constexpr int kTaroSheet = 374;

class Fliers : public RegionFixture {};

TEST_F(Fliers, FishStaysPressedAgainstAWallUntilFrame120) {
  Pongyo1Enemy e;
  Spawn(e, 880, 200, 1);  // 20 pixels from the room's right edge
  // Moving 6 px a frame, four ticks from 880 would reach 904; x stops at 900, the room's 1000
  // minus the fish's width of 100.
  Tick(e, 4);
  EXPECT_EQ(e.x, 900);
  random.Clear();
  random.Script({0});
  // Through frame 119 it keeps facing right against the wall and makes no roll.
  for (int f = 5; f < 120; ++f) {
    Tick(e);
    ASSERT_EQ(e.x, 900) << f;
    ASSERT_EQ(e.facing, 1) << f;
  }
  EXPECT_TRUE(random.Calls().empty());
  Tick(e);  // frame 120: a new random facing
  // One roll is made with argument 1; the scripted 0 turns the fish left and restarts its frame
  // count.
  EXPECT_EQ(random.Calls(), std::vector<int>{1});
  EXPECT_EQ(e.facing, 0);
  EXPECT_EQ(e.frame, 0);
  Tick(e);
  // On the next tick it swims 6 px left, to 894.
  EXPECT_EQ(e.x, 894);
}

TEST_F(Fliers, FishSwimsSixtyFramesThenFloats) {
  Pongyo1Enemy e;
  Spawn(e, 100, 200, 1);
  for (int f = 1; f <= 60; ++f) {
    Tick(e);
    // Cell 0 for frames 1–10 and cell 1 for frames 11–20, then repeating.
    EXPECT_EQ(CellOf(e, kPongyo1Sheet), ((f - 1) % 20) / 10) << f;
  }
  // 60 frames at 6 px make 360; the 59 idle frames that follow leave x and y unchanged.
  EXPECT_EQ(e.x, 100 + 360);
  Tick(e, 59);
  EXPECT_EQ(e.x, 100 + 360);
  EXPECT_EQ(e.y, 200);
}

TEST_F(Fliers, SecondFishShootsThenTurnsThenDrifts) {
  Pongyo2Enemy e;
  Spawn(e, 300, 200, 1);
  // Frame 119 makes the next tick frame 120, when two rolls with arguments 1 and 6 set facing 1
  // and a vertical drift of −3.
  e.frame = 119;
  random.Clear();
  random.Script({1, 6});
  Tick(e);
  EXPECT_EQ(random.Calls(), (std::vector<int>{1, 6}));
  EXPECT_EQ(e.facing, 1);
  EXPECT_EQ(e.aiVarB, -3);
  const auto shots = Shots(e, ATTACK_WATER_SHOT);
  ASSERT_EQ(shots.size(), 2u);
  // The first shot starts at x 335, that is 300 + 50 − 15.
  EXPECT_EQ(shots[0]->x, 300 + 50 - 15);
  EXPECT_NEAR(shots[0]->direction, 5 * kPi / 4, kAngleTolerance);
  EXPECT_NEAR(shots[1]->direction, 7 * kPi / 4, kAngleTolerance);
  Tick(e, 10);
  // Ten ticks later it has moved 6 px a frame right and 3 px a frame up.
  EXPECT_EQ(e.x, 360);
  EXPECT_EQ(e.y, 170);  // drifting up 3 a frame
}

TEST_F(Fliers, EyeMatchesThePlayersBottomInItsSecondHalf) {
  struct Case {
    int playerBottom;  // eye bottom is 300
    int dy;            // per frame
  };
  // The player's bottom is level with, 50 above, or 50 below the eye's bottom; PlacePlayerAt takes
  // the top, hence the − 50.
  const Case cases[] = {{300, 0}, {250, -1}, {350, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playerBottom);
    ForgetEnemies();
    SuguriEnemy e;
    Spawn(e, 300, 200, 1);
    PlacePlayerAt(0, c.playerBottom - 50);
    // For the first 40 frames it moves 6 px a frame right and does not move vertically.
    Tick(e, 40);
    EXPECT_EQ(e.x, 540);
    EXPECT_EQ(e.y, 200);
    // Over the next 10 frames x holds and y steps 1 px a frame toward the player's bottom.
    Tick(e, 10);
    EXPECT_EQ(e.y, 200 + 10 * c.dy);
    EXPECT_EQ(e.x, 540);
    // The enemy is marked dead before the stack object goes out of scope, and ForgetEnemies clears
    // its slot at the next case.
    e.alive = 0;
  }
}

TEST_F(Fliers, SecondEyeHomesThroughTiles) {
  room->FillRow(6, 0, 19, 1);  // band at y 300..349
  Suguri2Enemy e;
  Spawn(e, 100, 180, 1);
  PlacePlayerAt(475, 575);  // centre (500, 600)
  Tick(e, 100);
  EXPECT_EQ(e.x, 300);
  // It has moved into the tile band instead of stopping above it.
  EXPECT_EQ(e.y, 280);  // inside the band
  Tick(e, 100);
  EXPECT_EQ(e.x, 450);  // centres level across: it stays
  EXPECT_EQ(e.y, 380);
}

TEST_F(Fliers, BirdDirectlyAboveThePlayerDivesStraightDown) {
  struct Case {
    const char* name;
    Factory make;
    int speed, rise;
  };
  const Case cases[] = {{"Torisu1", Make<Torisu1Enemy>(), 3, 1},
                        {"Torisu2", Make<Torisu2Enemy>(), 6, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEnemies();
    auto e = c.make();
    Spawn(*e, 400, 100, 1);
    // The player is placed 300 px below the height the bird reaches after 30 frames of climbing.
    PlacePlayerAt(400, 100 - 30 * c.rise + 300);
    Tick(*e, 60);  // hangs still
    EXPECT_EQ(e->x, 400);
    EXPECT_EQ(e->y, 100);
    // Frames 61–89 climb rise px a frame.
    Tick(*e, 29);
    EXPECT_EQ(e->y, 100 - 29 * c.rise);
    Tick(*e);  // aims from before the climb
    // The 90th tick sets a straight-down aim (aiVarA 0, aiVarB speed), faces 0, and still climbs
    // once more.
    EXPECT_EQ(e->aiVarA, 0);
    EXPECT_EQ(e->aiVarB, c.speed);
    EXPECT_EQ(e->facing, 0);
    EXPECT_EQ(e->y, 100 - 30 * c.rise);
    // Ten frames later y has gained 10 × speed while x is unchanged.
    Tick(*e, 10);
    EXPECT_EQ(e->x, 400);
    EXPECT_EQ(e->y, 100 - 30 * c.rise + 10 * c.speed);
    e->alive = 0;
  }
}

TEST_F(Fliers, DartingBirdDartsWithAfterimagesThenDriftsUp) {
  Torisu3Enemy e;
  Spawn(e, 400, 300, 1);
  PlacePlayerAt(900, 300);
  random.Clear();
  // By frame 31 it has rolled with arguments 4 and 3; the scripted values give a drift of (2, −4),
  // and one frame of it shows as (402, 296).
  random.Script({4, 3});
  Tick(e, 31);
  EXPECT_EQ(random.Calls(), (std::vector<int>{4, 3}));
  EXPECT_EQ(e.aiVarA, 2);
  EXPECT_EQ(e.aiVarB, -4);
  EXPECT_EQ(e.x, 402);
  EXPECT_EQ(e.y, 296);
  Tick(e, 29);  // frame 60: aims at 11 pixels a frame and moves at once
  // The dart aims from (458, 184) toward (900, 300); its vertical speed is the sine of that angle
  // times 11, truncated.
  EXPECT_EQ(e.aiVarB, static_cast<int>(std::sin(std::atan2(300.0 - 184, 900.0 - 458)) * 11));
  EXPECT_EQ(e.facing, 1);
  Tick(e, 3);
  EXPECT_GT(e.trail.count, 0);  // afterimages during the dart
  for (int f = 0; f < 200; ++f) {
    Tick(e);
    const int cell = CellOf(e, kTorisu3Sheet);
    ASSERT_TRUE(cell == 0 || cell == 1) << f;  // its own flying cells
  }
}

TEST_F(Fliers, HoverersStrikeAfterFiftyFramesOfShivering) {
  struct Case {
    const char* name;
    Factory make;
    int far[2];   // {type, count} of shots when the player is far
    int near[2];  // extra shot when near: {type, power multiple x10}
  };
  const Case cases[] = {
      {"Taro", Make<TaroEnemy>(), {0, 0}, {ATTACK_FIREBALL, 10}},
      {"Taro2", Make<Taro2Enemy>(), {ATTACK_FIRE_PELLET, 8}, {ATTACK_FIREBALL, 15}},
      {"Jiro", Make<JiroEnemy>(), {0, 0}, {ATTACK_TORNADO, 10}},
      {"Jiro2", Make<Jiro2Enemy>(), {ATTACK_WIND_SHOT, 2}, {ATTACK_TORNADO, 20}},
  };
  for (const Case& c : cases) {
    // 149 px counts as near and 150 as far, on either side.
    for (int dx : {149, 150, -149, -150}) {
      SCOPED_TRACE(testing::Message() << c.name << " dx " << dx);
      ForgetEnemies();
      auto e = c.make();
      Spawn(*e, 400, 200, 1);
      PlacePlayerAt(400 + dx, 400);
      // A roll of 149 picks state 2, the shivering state.
      random.Script({149});
      Tick(*e);
      ASSERT_EQ(e->state, 2);
      Tick(*e, 49);
      EXPECT_EQ(AllShots(*e), 0);
      EXPECT_EQ(e->y, 200 + 3);  // mid-shiver
      // Frame 50 ends the shiver: y is back at 200, the state is 0, it faces the player, and the
      // far shots fire whatever dx is.
      Tick(*e);
      EXPECT_EQ(e->y, 200);
      EXPECT_EQ(e->state, 0);
      EXPECT_EQ(e->facing, dx > 0 ? 1 : 0);
      const bool near = dx == 149 || dx == -149;
      if (c.far[0] != 0) {
        EXPECT_EQ(CountShots(*e, c.far[0]), c.far[1]);
      }
      const auto extra = Shots(*e, c.near[0]);
      ASSERT_EQ(extra.size(), near ? 1u : 0u);
      if (near) {
        // The near shot's power is attack × multiple / 10, and it heads down at π/2 from x 400.
        EXPECT_EQ(extra[0]->power, e->attack * c.near[1] / 10);
        EXPECT_NEAR(extra[0]->direction, kPi / 2, kAngleTolerance);
        EXPECT_EQ(extra[0]->x, 400);
      }
      e->alive = 0;
    }
  }
}

TEST_F(Fliers, HovererChoiceAndDrift) {
  const struct {
    int roll;
    int state;
  } cases[] = {{149, 2}, {150, 3}, {299, 3}, {300, 0}};
  // Only these rolls are tested: 149 gives state 2, 150 and 299 give state 3, and 300 gives state
  // 0.
  for (const auto& c : cases) {
    ForgetEnemies();
    TaroEnemy e;
    Spawn(e, 400, 200, 1);
    random.Script({c.roll});
    Tick(e);
    EXPECT_EQ(e.state, c.state) << c.roll;
    e.alive = 0;
    ForgetEnemies();  // the slot must not outlive the enemy it points at
  }
  Jiro2Enemy j;
  Spawn(j, 400, 200, 0);
  PlacePlayerAt(0, 500);  // 300 below: it sinks toward 200 above
  random.Script({150});
  Tick(j);
  // After 30 ticks the state is 0 again, and it has moved 2 px left and 1 px down each frame for
  // 29 frames (58 and 29).
  Tick(j, 29);
  EXPECT_EQ(j.state, 0);
  EXPECT_EQ(j.x, 400 - 58);
  EXPECT_EQ(j.y, 229);
}

TEST_F(Fliers, DeathForms) {
  struct Case {
    const char* name;
    Factory make;
    int sheet;
    int end;
    std::function<int(int)> cell;
    bool bodyOff;
  };
  // Pongyo1 gives −1 on odd frames and cell 2 on even ones, Suguri switches from cell 2 to 3 at
  // frame 15, and Taro's cell is f / 10 over its 28 frames.
  const Case cases[] = {
      {"Pongyo1", Make<Pongyo1Enemy>(), kPongyo1Sheet, 30, [](int f) { return f % 2 ? -1 : 2; },
       true},
      {"Suguri", Make<SuguriEnemy>(), kSuguriSheet, 30, [](int f) { return f < 15 ? 2 : 3; },
       true},
      {"Taro", Make<TaroEnemy>(), kTaroSheet, 28, [](int f) { return f / 10; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEnemies();
    KitTestClearSoundLog();
    auto e = c.make();
    Spawn(*e, 400, 200, 1);
    e->hp = 0;
    for (int f = 0; f < c.end; ++f) {
      Tick(*e);
      EXPECT_EQ(CellOf(*e, c.sheet), c.cell(f)) << f;
    }
    // Where bodyOff is set, the body box must be off by the last death frame.
    if (c.bodyOff) {
      EXPECT_EQ(e->attacks[0].live, 0);
    }
    // The enemy is still alive after its last death frame; the following tick removes it, and
    // SND_NOCHI00 has played exactly once since the log was cleared.
    EXPECT_EQ(e->alive, 1);
    Tick(*e);
    EXPECT_EQ(e->alive, 0);
    EXPECT_EQ(SoundCount(SND_NOCHI00), 1);
  }
}

}  // namespace
}  // namespace regions
