// Ground walkers and jumpers: the robots' water turn and slash, the runners'
// ledge and wall choices, touch while dying, the line creatures' pellets and
// walls, the hoppers' hop, and the death forms.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "enemies/EnemyIdioms.h"
#include "enemies/GroundWalkers.h"
#include "tests/support/EnemyFixture.h"

namespace {

// Sheet numbers passed to CellOf, which reads the cell each enemy shows from that sheet.
constexpr int kMekani1Sheet = 433;
constexpr int kTintara1Sheet = 394;
constexpr int kHono1Sheet = 445;
constexpr int kLinekunSheet = 570;
constexpr int kBlinekunSheet = 573;

// Each TEST_F gets EnemyFixture's room, player, scripted random source and Run frame stepper.
class GroundWalkers : public EnemyFixture {};

// The walker moves one pixel a frame. Water under its leading foot and a missing floor tile both
// turn it, and the move back starts the next frame.
TEST_F(GroundWalkers, MekaniTurnsAtWaterAndAtLedges) {
  random.SetFallback(0);  // never slashes
  room->SetTile(8, kFloorRow, TILE_WATER);  // water at x 400..449
  Mekani1Enemy e;
  SpawnOnFloor(e, 350, 1);
  Run();
  // It moves first and then sees the water tile ahead (351 + 50 reaches 401), so it ends this
  // frame at 351 already facing 0.
  EXPECT_EQ(e.x, 351);
  EXPECT_EQ(e.facing, 0);
  Run();
  EXPECT_EQ(e.x, 350);

  // After 50 more frames at one pixel each it is back at 300. Its next step to 299 puts its foot
  // over the gap, and it turns to facing 1.
  room->SetTile(5, kFloorRow, 0);  // a gap at x 250..299
  Run(50);
  EXPECT_EQ(e.x, 300);
  Run();
  EXPECT_EQ(e.x, 299);
  EXPECT_EQ(e.facing, 1);
  // The slash roll is still drawn, from a range of 500, on the frame the walker turns.
  EXPECT_EQ(random.Calls().back(), 500);
}

// A roll of 490 keeps it walking. A roll of 491 fires two water slashes and enters state 2, which
// holds x still for 40 frames.
TEST_F(GroundWalkers, MekaniSlashesBothWaysOnRollsAbove490ThenRests) {
  Mekani1Enemy e;
  SpawnOnFloor(e, 300, 1);
  random.Script({490});
  Run();
  EXPECT_EQ(CountShots(e, ATTACK_WATER_SLASH), 0);
  EXPECT_EQ(e.state, STATE_GROUND);

  random.Script({491});
  Run();
  EXPECT_EQ(CountShots(e, ATTACK_WATER_SLASH), 2);
  EXPECT_EQ(e.state, 2);
  const int x = e.x;
  // The slash sound is counted on the frame after the slash, not on the slash frame.
  Run();
  EXPECT_EQ(SoundCount(65), 1);  // e_mekani.wav
  Run(39);
  EXPECT_EQ(e.x, x);  // resting
  EXPECT_EQ(e.state, STATE_GROUND);  // state 0 at 40, landed again by gravity
}

// Each case kills the enemy in place under the player. Only Tintara1's touch box hurts after the
// first death frame.
TEST_F(GroundWalkers, OnlyTintara1HurtsByTouchWhileDying) {
  struct Case {
    const char* name;
    Factory make;
    bool hurtsWhileDying;
  };
  const Case cases[] = {
      {"Tintara1", Make<Tintara1Enemy>(), true},
      {"Tintara2", Make<Tintara2Enemy>(), false},
      {"Mekani1", Make<Mekani1Enemy>(), false},
      {"Hono1", Make<Hono1Enemy>(), false},
      {"Linekun1", Make<Linekun1Enemy>(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEnemies();
    auto e = c.make();
    SpawnOnFloor(*e, 300, 1);
    e->hp = 0;
    // Invincibility is off and hp is large, so a hit shows as an hp drop without ending the
    // player.
    PlacePlayerOn(*e);
    player.invincible = 0;
    player.hp = 100000;
    Run();  // first death frame: the body is off for everyone
    EXPECT_EQ(e->state, STATE_DEATH);
    EXPECT_EQ(player.hp, 100000);
    Run(5);
    EXPECT_EQ(player.hp < 100000, c.hurtsWhileDying);
    // The dead body is removed so it cannot touch the player in later cases.
    e->alive = 0;
  }
}

// The runner moves 7 pixels a frame and turns at the platform's right end. It then stands in state
// 2 for between 41 and 60 frames before it runs back.
TEST_F(GroundWalkers, Tintara1TurnsAndPausesAtALedge) {
  room->ClearAll();
  room->FillRow(kFloorRow, 4, 7, 1);  // platform x 200..399
  Tintara1Enemy e;
  SpawnOnFloor(e, 340, 0);  // facing 0 runs right
  Run();
  EXPECT_EQ(e.x, 347);
  EXPECT_EQ(e.facing, 0);
  Run();  // 354: the foot ahead (404) is over the gap
  EXPECT_EQ(e.x, 354);
  EXPECT_EQ(e.facing, 1);
  EXPECT_EQ(e.state, 2);
  // After 40 frames it is still paused. By 20 frames later it is back in the ground state.
  Run(40);
  EXPECT_EQ(e.x, 354);
  Run(20);
  EXPECT_EQ(e.state, STATE_GROUND);
  Run();
  EXPECT_LT(e.x, 354);  // off the other way
}

// One roll from a range of 10 decides each case. Tintara2 hops at a ledge on 4 but turns on 5, and
// at a wall jumps on 7 but turns on 6.
TEST_F(GroundWalkers, JumpingRunnersHopOrTurnAtLedgesAndWalls) {
  struct Case {
    const char* name;
    Factory make;
    bool wall;
    int roll;
    bool jumps;
    int speed;
  };
  const Case cases[] = {
      {"T2 ledge hop", Make<Tintara2Enemy>(), false, 4, true, 12},
      {"T2 ledge turn", Make<Tintara2Enemy>(), false, 5, false, 0},
      {"T3 ledge hop", Make<Tintara3Enemy>(), false, 0, true, 12},
      {"T2 wall jump", Make<Tintara2Enemy>(), true, 7, true, 18},
      {"T2 wall turn", Make<Tintara2Enemy>(), true, 6, false, 0},
      {"T3 wall jump", Make<Tintara3Enemy>(), true, 10, true, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEnemies();
    room->ClearAll();
    if (c.wall) {
      room->FillRow(kFloorRow, 0, 19, 1);
      room->SetTile(10, 8, 1);
      room->SetTile(10, 9, 1);  // wall at x 500
    } else {
      room->FillRow(kFloorRow, 4, 7, 1);  // platform ends at x 400
    }
    auto e = c.make();
    // At 450 its right side touches the wall at x 500. At 345 its leading foot passes the platform
    // end at 400.
    SpawnOnFloor(*e, c.wall ? 450 : 345, 0);
    // Draws made during spawning are dropped, so Calls() holds only this frame's draws.
    random.Clear();
    random.Script({c.roll});
    Run();
    // Exactly one draw, ranged 10, happens on the deciding frame.
    EXPECT_EQ(random.Calls(), std::vector<int>{10});
    if (c.jumps) {
      // The speed is read at the end of the jump frame, one below the case's launch speed.
      EXPECT_EQ(e->speedY, c.speed - 1);
      EXPECT_EQ(e->state, STATE_AIRBORNE);
      EXPECT_EQ(e->facing, 0);
    } else {
      EXPECT_EQ(e->state, 2);
      EXPECT_EQ(e->facing, 1);
    }
    e->alive = 0;
  }
}

// Spawned in the air at y 100, it rises and reaches vertical speed 0 on its 11th frame. There it
// drops one pellet at an angle of pi/2, and it drops another at the top of each later jump.
TEST_F(GroundWalkers, BlinekunDropsAPelletAtTheTopOfItsSpawnHopAndOfEachJump) {
  random.SetFallback(1000);  // stands still once landed
  BlinekunEnemy e;
  Spawn(e, 300, 100, 1);
  Run(10);
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET), 0);
  Run();  // the top of the hop: vertical speed 0
  ASSERT_EQ(CountShots(e, ATTACK_EARTH_PELLET), 1);
  const AttackObject* pellet = nullptr;
  for (const AttackObject& a : e.attacks)
    if (a.type == ATTACK_EARTH_PELLET) pellet = &a;
  EXPECT_NEAR(pellet->direction, 3.1415926535 / 2, 1e-9);
  Run(100);
  EXPECT_EQ(e.state, STATE_GROUND);
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET), 1);

  // A roll of 100 makes it crouch and leap within 42 frames. The second pellet comes within 30
  // more frames.
  random.Script({100});  // crouch, then leap
  Run(42);
  EXPECT_EQ(e.state, STATE_AIRBORNE);
  Run(30);
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET), 2);
}

// The wall tile at column 10 spans x 500..549. Pushing right at 450, the walker neither moves nor
// turns for the 60 frames of state 2.
TEST_F(GroundWalkers, LinekunPushesAgainstAWallForItsWholeWalk) {
  room->SetTile(10, 9, 1);
  Linekun1Enemy e;
  SpawnOnFloor(e, 450, 1);
  random.Script({0});  // walk
  random.SetFallback(1000);
  Run();
  ASSERT_EQ(e.state, 2);
  Run(59);
  EXPECT_EQ(e.x, 450);
  EXPECT_EQ(e.facing, 1);
  EXPECT_EQ(e.state, 2);
  Run();
  EXPECT_EQ(e.state, STATE_GROUND);
}

// With the player to its left, a roll of 30 gives one frame of state 3. It then takes off at
// speedY 22 facing 0 and shows cell 1.
TEST_F(GroundWalkers, HonoHopsTowardThePlayer) {
  Hono1Enemy e;
  SpawnOnFloor(e, 500, 1);
  player.x = 100;
  random.Script({30});  // hop
  random.SetFallback(1000);
  Run();
  EXPECT_EQ(e.state, 3);
  Run();
  EXPECT_EQ(e.state, STATE_AIRBORNE);
  EXPECT_EQ(e.speedY, 22);
  EXPECT_EQ(e.facing, 0);
  EXPECT_EQ(CellOf(e, kHono1Sheet), 1);
}

// Each class stays alive for `end` death frames, then vanishes on the next frame with one
// SND_NOCHI00.
TEST_F(GroundWalkers, DeathForms) {
  struct Case {
    const char* name;
    Factory make;
    int sheet;
    int end;
    bool blink;  // cell 2 / blank; otherwise cells 0 and 1 alternate
  };
  const Case cases[] = {
      {"Mekani1", Make<Mekani1Enemy>(), kMekani1Sheet, 30, true},
      {"Tintara1", Make<Tintara1Enemy>(), kTintara1Sheet, 30, true},
      {"Hono1", Make<Hono1Enemy>(), kHono1Sheet, 28, false},
      {"Linekun1", Make<Linekun1Enemy>(), kLinekunSheet, 28, false},
      {"Blinekun", Make<BlinekunEnemy>(), kBlinekunSheet, 28, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEnemies();
    // The sound log is cleared so the count covers only this case's death.
    KitTestClearSoundLog();
    auto e = c.make();
    SpawnOnFloor(*e, 300, 1);
    e->hp = 0;
    for (int f = 0; f < c.end; ++f) {
      Run();
      // For blinking forms, even frames show cell 2 and odd frames show nothing (-1), so frame 3
      // expects -1. The others alternate cells 0 and 1.
      const int expected = c.blink ? (f % 2 ? -1 : 2) : f % 2;
      EXPECT_EQ(CellOf(*e, c.sheet), expected) << "death frame " << f;
      ASSERT_EQ(e->alive, 1);
    }
    Run();
    EXPECT_EQ(e->alive, 0);
    EXPECT_EQ(SoundCount(SND_NOCHI00), 1);
  }
}

// These values are read straight after construction, with no frames run.
TEST_F(GroundWalkers, FiguresFromTheClassTable) {
  random.Script({50});
  BlinekunEnemy b;
  EXPECT_EQ(b.maxHp, 20000);
  EXPECT_EQ(b.attackCount, 15);
  EXPECT_EQ(b.drops[0], 10000);
  EXPECT_EQ(b.drops[2], 150);
  EXPECT_EQ(b.attacks[0].type, ATTACK_BODY_BOX);
  EXPECT_EQ(CellOf(b, kBlinekunSheet), 0);
  Mekani2Enemy m;
  EXPECT_EQ(m.element, ELEMENT_WATER);
  EXPECT_EQ(m.attacks[0].element, ELEMENT_WATER);
  EXPECT_EQ(m.drops[1], 5);  // item 4
  Hono2Enemy h;
  EXPECT_EQ(h.width, 100);
  EXPECT_EQ(h.element, ELEMENT_FIRE);
}

}  // namespace
