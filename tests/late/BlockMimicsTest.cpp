// Block mimics: waking distance, the leap and hops, the second mimic's
// landing volley (once per spawn) and its four-quarter drawing.
#include <gtest/gtest.h>

#include <memory>

#include "core/Camera.h"
#include "core/DrawHelpers.h"
#include "core/ImageBank.h"
#include "enemies/BlockMimics.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tests/support/EnemyFixture.h"

namespace {

// Base index of the second mimic's sheet in ImageBank; the draw test fills cells 0, 3, 12 and 15
// counted from it.
constexpr int kMimic2Sheet = 940;

class BlockMimics : public EnemyFixture {
 protected:
  // A mimic waiting on the floor at x 300.
  void SpawnWaiting(Enemy& e) {
    // The mimic stands on the floor at y = kFloorTop - 50, which is the same y it has after
    // landing from its leap.
    Spawn(e, 300, kFloorTop - 50, 1);
    Run();  // settles on the floor, still waiting
    // A fatal assertion here returns only from this helper, not from the calling test.
    ASSERT_EQ(e.state, 2);
  }
};

// The first mimic wakes only when the player is above it, up to 249 pixels and within 74
// horizontally. The second also wakes when the player is level with or below it. 250 vertically
// and 75 horizontally are out of range for both.
TEST_F(BlockMimics, WakeOnlyWithThePlayerCloseEnough) {
  struct Case {
    int dx;  // player.x - mimic.x
    int dy;  // player.y - mimic.y
    bool first;
    bool second;
  };
  const Case cases[] = {
      {0, 0, false, true},        // level: only the second wakes
      {0, 100, false, true},      // below
      {0, 249, false, true},
      {0, 250, false, false},
      {0, -1, true, true},        // just above
      {0, -249, true, true},
      {0, -250, false, false},
      {74, -100, true, true},
      {75, -100, false, false},
      {-74, -100, true, true},
      {-75, -100, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dx " << c.dx << " dy " << c.dy);
    // Drops enemies from the previous case; first and second are new objects each time.
    ForgetEnemies();
    BlockMimicEnemy first;
    BlockMimic2Enemy second;
    SpawnWaiting(first);
    SpawnWaiting(second);
    player.x = 300 + c.dx;
    // dy is measured from first.y; both mimics were spawned at the same height.
    player.y = first.y + c.dy;
    Run();
    EXPECT_EQ(first.state == 3, c.first);
    EXPECT_EQ(second.state == 3, c.second);
    if (c.first) {
      EXPECT_EQ(first.speedY, 24);  // the leap of 25, one gravity step in
    }
    EXPECT_EQ(second.attacks[1].type, 0);      // no volley before it lands
    MovePlayerAway();
    // Marked dead so they do not act during the next case.
    first.alive = second.alive = 0;
  }
}

// A 100-power hit takes hp from 2000 to 1900, yet after 50 more frames the mimic is still in state
// 2 at x 300.
TEST_F(BlockMimics, AHitWhileWaitingHurtsButDoesNotWakeIt) {
  BlockMimicEnemy e;
  SpawnWaiting(e);
  AimPlayerAttackAt(e, 100);
  Run();
  EXPECT_EQ(e.hp, 2000 - 100);
  for (int i = 0; i < 50; ++i) {
    // Cleared every frame so that only the first frame's hit lands.
    player.attacks[0].Clear();
    Run();
  }
  EXPECT_EQ(e.state, 2);
  EXPECT_EQ(e.x, 300);
}

// Trace: the mimic wakes and stays in state 3 while its frame counter reaches 120. On frame 121 it
// moves to state 1 with frame 0. On the next frame it hops in state 0 with speedY 6, facing the
// player at x 600, and then moves 3 pixels per frame.
TEST_F(BlockMimics, LeapsSettlesFor121FramesThenHopsAfterThePlayer) {
  BlockMimicEnemy e;
  SpawnWaiting(e);
  player.x = 300;
  player.y = e.y - 100;
  Run();
  ASSERT_EQ(e.state, 3);
  player.x = 600;  // to the right, out of reach above
  player.y = -5000;
  Run(120);
  EXPECT_EQ(e.state, 3);
  EXPECT_EQ(e.frame, 120);
  EXPECT_EQ(e.y, kFloorTop - 50);  // landed long ago
  Run();                           // frame 121: landed state
  EXPECT_EQ(e.state, 1);
  EXPECT_EQ(e.frame, 0);
  Run();  // the small hop, facing the player
  EXPECT_EQ(e.state, 0);
  EXPECT_EQ(e.facing, 1);
  EXPECT_EQ(e.speedY, 6);
  const int x = e.x;
  Run();
  EXPECT_EQ(e.x, x + 3);
}

// The same object is spawned twice. Pellets may rise during only one frame in 600, four at once,
// after which aiVarB is 1. The second round shows that the flag does not carry across a respawn.
TEST_F(BlockMimics, SecondMimicFiresItsVolleyOncePerSpawn) {
  BlockMimic2Enemy e;
  for (int spawn = 0; spawn < 2; ++spawn) {
    SCOPED_TRACE(testing::Message() << "spawn " << spawn);
    ForgetEnemies();
    // Clears pellets left from the previous round but keeps the body box in slot 0.
    for (AttackObject& a : e.attacks)
      if (a.type != ATTACK_BODY_BOX) a.Clear();
    SpawnWaiting(e);
    e.facing = 1;
    player.x = 300;
    // Level with the mimic, so only the second mimic wakes.
    player.y = e.y;
    Run();
    ASSERT_EQ(e.state, 3);
    MovePlayerAway();
    player.x = 800;
    int volleyFrames = 0;
    int pelletsSeen = 0;
    for (int i = 0; i < 600; ++i) {
      const int before = CountShots(e, ATTACK_EARTH_PELLET);
      Run();
      const int after = CountShots(e, ATTACK_EARTH_PELLET);
      if (after > before) {
        ++volleyFrames;
        pelletsSeen = after - before;
        if (volleyFrames == 1) {
          // From x + 50 when facing right, one pellet each way.
          EXPECT_EQ(e.landed, 1);
          EXPECT_EQ(e.state, 3);
        }
      }
    }
    EXPECT_EQ(volleyFrames, 1);
    EXPECT_EQ(pelletsSeen, 4);
    EXPECT_EQ(e.aiVarB, 1);
    EXPECT_EQ(e.attacks[0].type, ATTACK_BODY_BOX);
    e.alive = 0;
  }
}

// The landed state is set by hand and Think is called once. Slots 1 to 4 get pellets at π/2, π,
// 3π/2 and 2π, starting from x + 50 when facing right or x - 30 when facing left, at the block's
// y, with power 200.
TEST_F(BlockMimics, VolleyStartsBesideTheBlockAtTheFourRightAngles) {
  BlockMimic2Enemy e;
  SpawnWaiting(e);
  for (int facing : {1, 0}) {
    SCOPED_TRACE(facing);
    for (AttackObject& a : e.attacks)
      if (a.type != ATTACK_BODY_BOX) a.Clear();
    e.state = 3;
    e.frame = 5;
    e.aiVarB = 0;
    e.facing = facing;
    e.landed = 1;
    e.Think(player);
    const int sx = facing == 1 ? e.x + 50 : e.x - 30;
    const double expected[4] = {ENEMY_PI / 2, ENEMY_PI, 3 * ENEMY_PI / 2, 2 * ENEMY_PI};
    for (int k = 0; k < 4; ++k) {
      const AttackObject& a = e.attacks[1 + k];
      EXPECT_EQ(a.type, ATTACK_EARTH_PELLET);
      EXPECT_EQ(a.x, sx);
      EXPECT_EQ(a.y, e.y);
      EXPECT_DOUBLE_EQ(a.direction, expected[k]);
      EXPECT_EQ(a.power, 200);
    }
  }
}

// Reset returns the mimic to waiting with hp 3000, aiVarB 0 and speedY 0, takes its facing from
// the scripted roll of 1, rebuilds the earth body box of power 200 in slot 0, and leaves the
// pellet in slot 1.
TEST_F(BlockMimics, RespawnWaitsAgainAndKeepsShotsInFlight) {
  BlockMimic2Enemy e;
  SpawnWaiting(e);
  e.SpawnAttack(200, 10, 10, 0, ATTACK_EARTH_PELLET);
  e.hp = 5;
  e.state = 1;
  e.aiVarB = 1;
  random.Script({1});
  e.Reset();
  EXPECT_EQ(e.state, 2);
  EXPECT_EQ(e.facing, 1);  // drawn from KitRandom(1)
  EXPECT_EQ(e.hp, 3000);
  EXPECT_EQ(e.aiVarB, 0);
  EXPECT_EQ(e.speedY, 0);
  EXPECT_EQ(e.attacks[1].type, ATTACK_EARTH_PELLET);  // not cleared, unlike other enemies
  EXPECT_EQ(e.attacks[0].type, ATTACK_BODY_BOX);
  EXPECT_EQ(e.attacks[0].element, ELEMENT_EARTH);
  EXPECT_EQ(e.attacks[0].power, 200);
}

// Trace: the frame after hp reaches 0 switches to STATE_DEATH, turns off touch damage and plays
// one SND_NOCHI00. 27 more frames show cell 0 of sheet 1004, and the 29th frame removes the mimic.
TEST_F(BlockMimics, DiesWithItsOwnPictureAndNoTouchDamage) {
  BlockMimicEnemy e;
  SpawnWaiting(e);
  e.hp = 0;
  Run();
  EXPECT_EQ(e.state, STATE_DEATH);
  EXPECT_EQ(e.attacks[0].live, 0);
  EXPECT_EQ(SoundCount(SND_NOCHI00), 1);
  for (int i = 0; i < 27; ++i) {
    Run();
    ASSERT_EQ(CellOf(e, 1004), 0);
  }
  EXPECT_EQ(e.alive, 1);
  Run();
  EXPECT_EQ(e.alive, 0);
}

// Four solid 25x25 images fill the four corner cells, and each probe sits 5 pixels inside one
// quarter of the block at (100, 100). Both facings draw alike. invincible values 0 and 1 draw the
// block; 2 and 3 leave it blank.
TEST_F(BlockMimics, SecondMimicIsDrawnFromItsFourCornerQuarters) {
  CameraX = 0;
  CameraY = 0;
  const unsigned int colours[4] = {KitColor(255, 0, 0), KitColor(0, 255, 0), KitColor(0, 0, 255),
                                   KitColor(255, 255, 0)};
  const int cells[4] = {0, 3, 12, 15};
  for (int i = 0; i < 4; ++i) {
    const int picture = KitCreateImage(25, 25);
    KitSetDrawTarget(picture);
    KitDrawRect(0, 0, 25, 25, colours[i], 1);
    ImageBank[kMimic2Sheet + cells[i]] = picture;
  }
  KitSetDrawTarget(KIT_TARGET_BACK);
  BlockMimic2Enemy e;
  e.x = 100;
  e.y = 100;
  const int probes[4][2] = {{105, 105}, {130, 105}, {105, 130}, {130, 130}};
  for (int facing : {0, 1}) {
    e.facing = facing;  // never mirrored
    for (int invincible : {0, 1, 2, 3}) {
      e.invincible = invincible;
      KitClearScreen();
      e.Draw();
      for (int i = 0; i < 4; ++i)
        EXPECT_EQ(KitTestPixel(probes[i][0], probes[i][1]) == colours[i], invincible < 2)
            << facing << " " << invincible << " " << i;
    }
  }
}

}  // namespace
