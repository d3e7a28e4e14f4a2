// Castle enemies: the walker's turns and pauses, the turret's firing points
// in step with its spin, the demons' volleys and return, the floater, the
// flea boss and the death boss's chase and recoil, and their deaths.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "enemies/CastleEnemies.h"
#include "enemies/EnemyIdioms.h"
#include "tests/support/EnemyFixture.h"

namespace {

class Castle : public EnemyFixture {};

// Walking right from x 400 at 4 pixels per frame, the mimic turns (facing 0) when column 9 holds
// tile 0 or water, and keeps walking over tiles 1 and 2.
TEST_F(Castle, MekaTurnsAtGapsAndWaterButWalksOnGround) {
  struct Case {
    int tile;
    int facingAfter;
  };
  const Case cases[] = {{0, 0}, {TILE_WATER, 0}, {1, 1}, {2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tile);
    ForgetEnemies();
    // The row is filled first, so only column 9 differs between cases.
    room->FillRow(kFloorRow, 0, 19, 1);
    room->SetTile(9, kFloorRow, c.tile);  // under x 450..499
    Meka1Enemy e;
    SpawnOnFloor(e, 400, 1);
    // A low roll makes it walk rather than pause.
    random.Script({0});
    Run();
    EXPECT_EQ(e.x, 404);  // the leading corner is now over column 9
    EXPECT_EQ(e.facing, c.facingAfter);
    e.alive = 0;
  }
}

// Rolls above 490 pause it without moving it or advancing frame or step; a roll of 490 walks 4
// pixels. Once walking frames reach 61 it looks around in state 2, turns to face the player within
// 29 frames, and on frame 30 hops and stands again in state 1.
TEST_F(Castle, MekaPausesOnHighRollsWithoutCountingThem) {
  Meka1Enemy e;
  SpawnOnFloor(e, 300, 1);
  random.Script({491});
  Run();
  EXPECT_EQ(e.x, 300);
  EXPECT_EQ(e.frame, 0);
  EXPECT_EQ(e.step, 0);
  random.Script({490});
  Run();
  EXPECT_EQ(e.x, 304);
  EXPECT_EQ(e.frame, 1);
  EXPECT_EQ(e.step, 1);
  // 61 walking frames in all, with pauses among them, then it looks.
  int walked = 1;
  for (int i = 0; walked < 60; ++i) {
    random.Script({i % 3 == 0 ? 500 : 0});
    Run();
    if (i % 3 != 0) ++walked;
    ASSERT_EQ(e.state, 1) << i;
  }
  random.Script({0});
  Run();
  EXPECT_EQ(e.state, 2);
  EXPECT_EQ(e.frame, 0);
  player.x = 0;
  player.y = e.y;
  Run(29);
  EXPECT_EQ(e.facing, 0);  // facing the player
  EXPECT_EQ(e.state, 2);
  random.Script({0});
  Run();  // c = 30: airborne, and standing again the same frame
  EXPECT_EQ(e.state, 1);
}

// aiVarB steps from 24 to 25 and four pellets fire at 25 * 0.06283185307 + phis[k]. Each is made
// 70 pixels from (450, y + 50), so atan2 from that point back to the pellet recovers theta.
TEST_F(Castle, TurretFiresFromPointsThatTurnWithItsPicture) {
  RmentaiEnemy e;
  SpawnOnFloor(e, 400, 1);
  e.aiVarB = 24;
  e.step = 0;
  Run();
  ASSERT_EQ(e.aiVarB, 25);
  ASSERT_EQ(CountShots(e, ATTACK_PELLET), 4);
  const double phis[4] = {0.785398163375, 2.356194490125, 3.926990816875, 5.4977871436250005};
  for (int k = 0; k < 4; ++k) {
    const double theta = 25 * 0.06283185307 + phis[k];
    const AttackObject& a = e.attacks[k];
    EXPECT_DOUBLE_EQ(a.direction, theta);
    // The pellet took one step of its own along theta after it was made.
    const double sx = static_cast<int>(450 + 70 * std::cos(theta));
    const double sy = static_cast<int>(e.y + 50 + 70 * std::sin(theta));
    // atan2 returns values in (-π, π], so a theta above π is shifted down by 2π before the
    // comparison.
    EXPECT_NEAR(std::atan2(a.y - sy, a.x - sx), theta > ENEMY_PI ? theta - 2 * ENEMY_PI : theta,
                1e-9);
  }
  // Five volleys in 70 frames, then 90 frames of rest.
  int volleys = 1;
  for (int i = 1; i < 160; ++i) {
    const int before = CountShots(e, ATTACK_PELLET);
    Run();
    if (CountShots(e, ATTACK_PELLET) > before) ++volleys;
  }
  // The first volley plus four more, with state 1 at the end.
  EXPECT_EQ(volleys, 5);
  EXPECT_EQ(e.state, 1);
}

// The spin counter keeps counting after hp reaches 0 and wraps from 100 to 0, while the death
// picture is cell 1 of sheet 545.
TEST_F(Castle, TurretKeepsTurningWhileItDies) {
  RmentaiEnemy e;
  SpawnOnFloor(e, 400, 1);
  e.aiVarB = 99;
  e.hp = 0;
  Run();
  EXPECT_EQ(e.aiVarB, 100);
  Run();
  EXPECT_EQ(e.aiVarB, 0);
  Run();
  EXPECT_EQ(e.aiVarB, 1);
  EXPECT_EQ(CellOf(e, 545), 1);
}

// Nothing fires in the first 29 frames. Frame 30 puts a dark ball straight right in slot 1 and
// four needles at two spreads each side in slots 2 to 5.
TEST_F(Castle, Majin3FirstVolleyGoesRight) {
  Majin3Enemy e;
  Spawn(e, 300, 100, 1);
  Run(29);
  EXPECT_EQ(CountShots(e, ATTACK_DARK_BALL), 0);
  Run();
  ASSERT_EQ(CountShots(e, ATTACK_DARK_BALL), 1);
  ASSERT_EQ(CountShots(e, ATTACK_DARK_NEEDLE), 4);
  EXPECT_DOUBLE_EQ(e.attacks[1].direction, 0);
  const double needles[4] = {-0.6283185241, -1.2566370482, 0.6283185241, 1.2566370482};
  for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(e.attacks[2 + k].direction, needles[k]);
}

// In hidden state 3, a 1000-power hit leaves hp unchanged while touching it still hurts the
// player, and nothing is drawn. With roll 0 it returns in state 4 with aiVarA 10000, its centre
// 200 pixels left of the player's centre (525, 325).
TEST_F(Castle, Majin3HiddenCannotBeHitButItsTouchHurtsAndItReturnsBesideThePlayer) {
  Majin3Enemy e;
  Spawn(e, 300, 100, 1);
  Run(60 + 61);  // shown, then faded out
  ASSERT_EQ(e.state, 3);
  Run(5);
  AimPlayerAttackAt(e, 1000);
  const int hp = e.hp;
  PlacePlayerOn(e);
  const int playerHp = player.hp;
  Run();
  EXPECT_EQ(e.hp, hp);
  EXPECT_LT(player.hp, playerHp);
  EXPECT_EQ(CellOf(e, 1090), -1);
  player.attacks[0].Clear();
  player.x = 500;
  player.y = 300;
  player.invincible = 0;
  random.Script({0});  // a = 0: it returns on the left of the player
  Run(30 - 6);
  EXPECT_EQ(e.state, 4);
  EXPECT_EQ(e.aiVarA, 10000);
  EXPECT_EQ(e.aiVarB, 0);
  EXPECT_EQ(e.x + 50, 525 - 200);
  EXPECT_EQ(e.y + 50, 325);
}

// In the chase (state 5) it moves 3 pixels per frame on each axis toward the player, faces right,
// sets aiVarB to 1 and plays sound 44 once.
TEST_F(Castle, DeathBossChasesBlindToWallsThenRecoilsAway) {
  room->ClearAll();
  room->tiles.height = 1500;  // room to chase downward for the whole chase
  DeathBoss e;
  Spawn(e, 0, 100, 1);
  e.state = 5;
  e.frame = 0;
  player.x = 950;
  player.y = 1400;
  Run();
  EXPECT_EQ(e.x, 3);
  EXPECT_EQ(e.y, 103);
  EXPECT_EQ(e.facing, 1);
  EXPECT_EQ(e.aiVarB, 1);
  EXPECT_EQ(SoundCount(44), 1);
  // A wall in the way just stops it; it keeps pushing.
  room->FillRow(7, 0, 19, 1);  // y 350..399
  Run(60);
  // The wall at row 7 stops its bottom edge (y + 200) at 350 while aiVarB stays 1.
  EXPECT_EQ(e.y + 200, 350);
  EXPECT_EQ(e.aiVarB, 1);
  room->FillRow(7, 0, 19, 0);
  // 1 + 60 frames have passed, so this brings the counter to 180.
  Run(180 - 61);
  EXPECT_EQ(e.state, 5);
  Run();  // c = 181
  EXPECT_EQ(e.state, 6);
  EXPECT_EQ(e.frame, 0);
  const int x = e.x;
  const int y = e.y;
  Run();
  EXPECT_EQ(e.x, x - 6);  // away from the player on both axes
  EXPECT_EQ(e.y, y - 6);
  EXPECT_EQ(SoundCount(SND_VOICE + 9), 1);
  EXPECT_EQ(CellOf(e, 1098), 3);
  // After the recoil frames it returns to state 4.
  Run(40);
  EXPECT_EQ(e.state, 4);
}

// In 50 frames of state 4 it fires 17 dark balls and plays sound 52 every 12 frames. Slot 2 points
// three angle steps round, and frame 51 returns it to state 0.
TEST_F(Castle, DeathBossSpiralFiresSeventeenBalls) {
  DeathBoss e;
  Spawn(e, 300, 100, 1);
  e.state = 4;
  e.frame = 0;
  Run(50);
  EXPECT_EQ(CountShots(e, ATTACK_DARK_BALL), 17);
  EXPECT_EQ(SoundCount(52), 5);  // f = 0, 12, 24, 36, 48
  EXPECT_DOUBLE_EQ(e.attacks[2].direction, 3 * 0.7539822289200001);
  Run();
  EXPECT_EQ(e.state, 0);
}

// The solid row 5 does not stop it, and within 400 frames its centre rests on the player's centre
// (525, 425).
TEST_F(Castle, SuguriPassesThroughWallsAndSettlesOnThePlayer) {
  room->FillRow(5, 0, 19, 1);
  Suguri3Enemy e;
  Spawn(e, 101, 100, 1);
  player.x = 500;
  player.y = 400;
  for (int i = 0; i < 400; ++i) Run();
  EXPECT_EQ(e.x + 50, 525);
  EXPECT_EQ(e.y + 50, 425);
}

// The body box is 2x2. One tick in state 3 with roll 25 fires 12 pellets from (x - 14, y - 14),
// and slot 12 points eleven angle steps round.
TEST_F(Castle, NomiIsTinyAndShootsFromAboveLeftOfItself) {
  NomiBoss e;
  SpawnOnFloor(e, 400, 1);
  EXPECT_EQ(e.attacks[0].width, 2);
  EXPECT_EQ(e.attacks[0].height, 2);
  e.state = 3;
  e.frame = 0;
  random.Script({25});
  e.Tick(player);
  ASSERT_EQ(CountShots(e, ATTACK_EARTH_PELLET), 12);
  EXPECT_EQ(e.attacks[1].x, 400 - 14);
  EXPECT_EQ(e.attacks[1].y, e.y - 14);
  EXPECT_DOUBLE_EQ(e.attacks[12].direction, 11 * 0.5235987700833333);
}

// Each leaper stays crouched while rolls of 99 come through lastFrame. The next roll of 21, being
// above 20, turns it toward the player on its right, starts the leap in state 0 and is stored in
// roll.
TEST_F(Castle, LeapersCrouchThenLeapWithTheLeaningTurn) {
  struct Case {
    const char* name;
    Factory make;
    int state;       // the crouch or attack state
    int lastFrame;   // it leaps when the counter passes this
  };
  const Case cases[] = {{"linekun2", Make<Linekun2Enemy>(), 3, 40},
                        {"majin1", Make<Majin1Enemy>(), 3, 50},
                        {"nomi", Make<NomiBoss>(), 3, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEnemies();
    auto e = c.make();
    SpawnOnFloor(*e, 400, 0);
    e->state = c.state;
    e->frame = 0;
    // Covers any draws beyond the scripted ones.
    random.SetFallback(99);
    player.x = 800;  // right of it
    random.Script({99});
    Run(c.lastFrame);
    EXPECT_EQ(e->state, c.state);
    random.Script({21});  // the leaning turn: r > 20 faces the player on its right
    Run();
    EXPECT_EQ(e->state, 0);
    EXPECT_EQ(e->facing, 1);
    EXPECT_EQ(e->roll, 21);
    MovePlayerAway();
    e->alive = 0;
  }
}

// One tick in state 3 puts four needles in slots 1 to 4, all starting 10 pixels left of the centre
// x of 475.
TEST_F(Castle, Majin1NeedleCrossFromItsCentre) {
  Majin1Enemy e;
  SpawnOnFloor(e, 400, 1);
  e.state = 3;
  e.frame = 0;
  e.Tick(player);
  ASSERT_EQ(CountShots(e, ATTACK_DARK_NEEDLE), 4);
  const double angles[4] = {0.5235987700833333, 1.57079631025, 2.6179938504166667, 4.71238893075};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(e.attacks[1 + k].x, 475 - 10);
    EXPECT_DOUBLE_EQ(e.attacks[1 + k].direction, angles[k]);
  }
}

// Each case gives the death sheet, the number of death frames the enemy stays alive, whether the
// body hit turns off, and the expected cell per frame. Enemies without gravity spawn in the air,
// the rest on the floor.
TEST_F(Castle, DeathForms) {
  struct Case {
    const char* name;
    Factory make;
    int sheet;
    int end;
    bool bodyOff;
    std::function<int(int)> cell;  // expected cell at f (-1 blank, -9 unchanged)
  };
  const Case cases[] = {
      {"meka1", Make<Meka1Enemy>(), 547, 30, true,
       [](int f) { return f == 0 ? -9 : (f % 2 ? -1 : 2); }},
      {"rmentai", Make<RmentaiEnemy>(), 545, 28, false, [](int) { return 1; }},
      {"linekun2", Make<Linekun2Enemy>(), 1079, 28, true, [](int f) { return f % 2; }},
      {"majin2", Make<Majin2Enemy>(), 1085, 28, true, [](int f) { return f % 2; }},
      {"death", Make<DeathBoss>(), 1098, 28, true, [](int f) { return f % 2; }},
      {"suguri3", Make<Suguri3Enemy>(), 584, 30, true, [](int f) { return f < 15 ? 2 : 3; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEnemies();
    auto e = c.make();
    if (e->noGravity == 1)
      Spawn(*e, 400, 100, 1);
    else
      SpawnOnFloor(*e, 400, 1);
    // One settling frame before hp is set to 0.
    Run();
    // Saved so the -9 case can check that the picture did not change.
    const int before = e->image;
    e->hp = 0;
    // Earlier sounds would otherwise count toward the single death sound expected.
    KitTestClearSoundLog();
    for (int f = 0; f < c.end; ++f) {
      Run();
      const int expected = c.cell(f);
      if (expected == -9)
        EXPECT_EQ(e->image, before);
      else
        EXPECT_EQ(CellOf(*e, c.sheet), expected) << "f " << f;
      ASSERT_EQ(e->alive, 1);
    }
    // The frame after the last death frame removes the enemy.
    Run();
    EXPECT_EQ(e->alive, 0);
    EXPECT_EQ(SoundCount(SND_NOCHI00), 1);
    // Only enemies that have a body hit are checked for whether it turns off.
    if (e->hasBodyHit == 1) {
      EXPECT_EQ(e->attacks[0].live == 0, c.bodyOff);
    }
  }
}

}  // namespace
