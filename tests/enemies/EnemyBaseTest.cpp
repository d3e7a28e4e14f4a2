// The enemy base: drop table, respawn, tick, death on time, body box, and
// the shared idioms (homing steer, leaning turn, kept shot slots).
#include <gtest/gtest.h>

#include <cmath>

#include "core/Camera.h"
#include "core/ImageBank.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"
#include "enemies/GroundWalkers.h"
#include "enemies/NochiEnemies.h"
#include "tests/support/EnemyFixture.h"

namespace {

class EnemyBase : public EnemyFixture {};

// A bare enemy with a few shot slots and no behaviour.
class PlainEnemy : public Enemy {
 public:
  int thinks = 0;
  PlainEnemy() {
    width = 50;
    height = 50;
    maxHp = 40;
    attack = 7;
    element = ELEMENT_WATER;
    hasBodyHit = 1;
    SetAttackPoolSize(4);
    Reset();
  }
  void Think(Player&) override { ++thinks; }
};

struct DropCase {
  int roll;
  int result;
  int kind;
  int value;
};

TEST_F(EnemyBase, DropRollTakesTheFirstRowWhoseLimitIsAboveTheRoll) {
  PlainEnemy e;
  e.SetDrops(300, 1, 1, 7000, 0, 25, 0, 0, 0);
  const DropCase cases[] = {
      {0, 1, 1, 1},       {299, 1, 1, 1},   {300, 1, 0, 25},
      {6999, 1, 0, 25},   {7000, 0, -1, -1}, {10000, 0, -1, -1},
  };
  for (const DropCase& c : cases) {
    random.Clear();
    random.Script({c.roll});
    int kind = -1;
    int value = -1;
    EXPECT_EQ(e.RollDrop(&kind, &value), c.result) << "roll " << c.roll;
    EXPECT_EQ(kind, c.kind) << "roll " << c.roll;
    EXPECT_EQ(value, c.value) << "roll " << c.roll;
    EXPECT_EQ(random.Calls(), std::vector<int>{10000});
  }
}

TEST_F(EnemyBase, DropRollEdgeTables) {
  PlainEnemy e;
  int kind = -1;
  int value = -1;
  // Zero limits never drop.
  e.SetDrops(0, 1, 1, 0, 0, 5, 0, 0, 0);
  for (int roll : {0, 1, 5000, 10000}) {
    random.Script({roll});
    EXPECT_EQ(e.RollDrop(&kind, &value), 0) << roll;
  }
  EXPECT_EQ(kind, -1);
  // A lone money row below 10000 fails only on exactly 10000.
  e.SetDrops(10000, 0, 1000, 0, 0, 0, 0, 0, 0);
  random.Script({9999, 10000});
  EXPECT_EQ(e.RollDrop(&kind, &value), 1);
  EXPECT_EQ(value, 1000);
  EXPECT_EQ(e.RollDrop(&kind, &value), 0);
  // A row whose limit is not above the previous one is never taken.
  e.SetDrops(5000, 1, 1, 5000, 2, 1, 4000, 3, 1);
  random.Script({4500, 5000});
  EXPECT_EQ(e.RollDrop(&kind, &value), 1);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(e.RollDrop(&kind, &value), 0);
}

TEST_F(EnemyBase, MoneyIsRolledOncePerPooledObjectInTheConstructor) {
  random.Script({5, 8});
  Nochi1Enemy a;
  Nochi1Enemy b;
  EXPECT_EQ(random.Calls(), (std::vector<int>{9, 9}));
  EXPECT_EQ(a.drops[5], 6);
  EXPECT_EQ(b.drops[5], 9);
  // Every kill of the same object pays the same amount.
  for (int i = 0; i < 3; ++i) {
    random.Script({300});
    int kind = -1;
    int value = -1;
    ASSERT_EQ(a.RollDrop(&kind, &value), 1);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(value, 6);
  }
}

TEST_F(EnemyBase, ResetClearsTheRespawnFieldsAndKeepsTheRest) {
  PlainEnemy e;
  e.SetDrops(100, 2, 3, 0, 0, 0, 0, 0, 0);
  e.hp = 3; e.x = 70; e.y = 80; e.facing = 1; e.step = 4; e.state = 10; e.frame = 9;
  e.speedY = -5; e.invincible = 6; e.stun = 7; e.aiVarA = 8; e.aiVarB = 9;
  e.roll = 55; e.exp = 11; e.money = 12; e.alive = 1; e.landed = 1; e.image = 1234;
  e.lastHitDamage = 13; e.lastHitElement = 2;
  e.SpawnAttack(5, 1, 1, 0, ATTACK_FIREBALL);  // slot 1, after the body
  e.SetStats(90, 21);                          // the new power goes into the body at reset

  e.Reset();

  EXPECT_EQ(e.hp, 90);
  EXPECT_EQ(e.x, 0); EXPECT_EQ(e.y, 0); EXPECT_EQ(e.facing, 0);
  EXPECT_EQ(e.step, 0); EXPECT_EQ(e.state, 0); EXPECT_EQ(e.frame, 0);
  EXPECT_EQ(e.speedY, 10);
  EXPECT_EQ(e.invincible, 0); EXPECT_EQ(e.stun, 0);
  EXPECT_EQ(e.aiVarA, 0); EXPECT_EQ(e.aiVarB, 0);
  // Kept.
  EXPECT_EQ(e.roll, 55); EXPECT_EQ(e.exp, 11); EXPECT_EQ(e.money, 12);
  EXPECT_EQ(e.alive, 1); EXPECT_EQ(e.landed, 1); EXPECT_EQ(e.image, 1234);
  EXPECT_EQ(e.lastHitDamage, 13); EXPECT_EQ(e.lastHitElement, 2);
  EXPECT_EQ(e.drops[0], 100); EXPECT_EQ(e.drops[1], 2);
  EXPECT_EQ(e.element, ELEMENT_WATER);
  // Shots cleared; slot 0 is the body box.
  EXPECT_EQ(e.attacks[1].type, 0);
  const AttackObject& body = e.attacks[0];
  EXPECT_EQ(body.type, ATTACK_BODY_BOX);
  EXPECT_EQ(body.power, 21);
  EXPECT_EQ(body.invincibleGiven, 30);
  EXPECT_EQ(body.stunGiven, 0);
  EXPECT_EQ(body.element, ELEMENT_WATER);
  EXPECT_NE(body.live, 0);
  EXPECT_EQ(body.width, 50);
  EXPECT_EQ(body.height, 50);
}

TEST_F(EnemyBase, SpawnedWalkerHopsFortyFivePixelsThenFalls) {
  Nochi1Enemy e;
  Spawn(e, 300, 300, 1);
  int prevY = e.y;
  for (int i = 1; i <= 9; ++i) {
    Run();
    EXPECT_EQ(e.y, prevY - (10 - i)) << "frame " << i;
    EXPECT_EQ(e.state, STATE_AIRBORNE);
    prevY = e.y;
  }
  EXPECT_EQ(e.y, 300 - 45);
  Run();
  EXPECT_EQ(e.y, 255);  // the top of the hop
  Run();
  EXPECT_GT(e.y, 255);
  Run(60);
  EXPECT_EQ(e.state, STATE_GROUND);
  EXPECT_EQ(e.y, kFloorTop - e.height);
}

TEST_F(EnemyBase, TickCountsTimersAndMovesTheBodyWithTheEnemy) {
  PlainEnemy e;
  Spawn(e, 100, 200, 1);
  e.noGravity = 1;
  e.invincible = 3;
  e.stun = 2;
  Run();  // stun 1: no thought
  EXPECT_EQ(e.invincible, 2);
  EXPECT_EQ(e.thinks, 0);
  e.x = 150;
  Run();  // stun 0: thinks again
  EXPECT_EQ(e.thinks, 1);
  EXPECT_EQ(e.attacks[0].x, 150);
  EXPECT_EQ(e.attacks[0].y, 200);
}

TEST_F(EnemyBase, StunnedEnemyNeitherThinksNorFalls) {
  PlainEnemy e;
  Spawn(e, 100, 100, 1);
  e.stun = 10;
  const int y = e.y;
  Run(5);
  EXPECT_EQ(e.thinks, 0);
  EXPECT_EQ(e.y, y);
}

TEST_F(EnemyBase, StunnedDyingEnemyFinishesOnTimeAndItsShotsGoWithIt) {
  random.SetFallback(0);
  Mekani1Enemy e;
  SpawnOnFloor(e, 400, 1);
  // A pellet in flight, moving right through the air.
  const int slot = e.SpawnAttack(1000, 100, 200, 0, ATTACK_EARTH_PELLET);
  ASSERT_GE(slot, 0);
  Run();
  const double shotX = e.attacks[slot].x;
  Run();
  ASSERT_GT(e.attacks[slot].x, shotX);

  AimPlayerAttackAt(e, 10000, 200);  // a killing hit with a long stun
  Run();
  player.attacks[0].Clear();
  ASSERT_EQ(e.hp, 0);
  ASSERT_EQ(Kills(), 1);
  EXPECT_GT(e.stun, 100);
  const double stoppedX = e.attacks[slot].x;

  Run();  // enters the death sequence while stunned
  EXPECT_EQ(e.state, STATE_DEATH);
  Run(29);
  EXPECT_EQ(e.alive, 1);
  EXPECT_EQ(e.attacks[slot].x, stoppedX);  // shots stay put while stunned
  Run();  // the 31st frame of the death: gone
  EXPECT_EQ(e.alive, 0);
  EXPECT_EQ(Kills(), 1);

  // The pellet is still in the pool but no longer hurts.
  ASSERT_EQ(e.attacks[slot].type, ATTACK_EARTH_PELLET);
  player.x = static_cast<int>(e.attacks[slot].x);
  player.y = static_cast<int>(e.attacks[slot].y);
  e.attacks[slot].live = 1;
  const int hp = player.hp;
  Run(3);
  EXPECT_EQ(player.hp, hp);
  // ... and the next respawn clears it.
  e.Reset();
  EXPECT_EQ(e.attacks[slot].type, 0);
}

TEST_F(EnemyBase, ADyingEnemyIsNeverHitAgain) {
  Nochi2Enemy e;
  SpawnOnFloor(e, 400, 1);
  AimPlayerAttackAt(e, 100);
  Run();
  ASSERT_EQ(e.hp, 0);
  const int exp = player.exp;
  Run(10);
  EXPECT_EQ(e.state, STATE_DEATH);
  EXPECT_EQ(Kills(), 1);
  EXPECT_EQ(player.exp, exp);
  EXPECT_EQ(EnemyNumbers(), 1);
}

TEST_F(EnemyBase, BodyBoxHurtsWhileAliveAndStopsAtTheFirstDeathFrame) {
  Nochi1Enemy e;
  SpawnOnFloor(e, 400, 1);
  PlacePlayerOn(e);
  Run();
  EXPECT_EQ(player.hp, 100000 - 3);
  EXPECT_EQ(player.invincible, 30);

  player.invincible = 0;
  player.hp = 100000;
  e.hp = 0;  // killed
  Run(5);
  EXPECT_EQ(e.state, STATE_DEATH);
  EXPECT_EQ(e.attacks[0].live, 0);
  EXPECT_EQ(player.hp, 100000);
}

TEST_F(EnemyBase, DrawHidesTheFigureOnBlinkFrames) {
  CameraX = 0;
  CameraY = 0;
  const unsigned int red = KitColor(255, 0, 0);
  constexpr int kSlot = 500;
  PutSolidPicture(kSlot, red);
  PlainEnemy e;
  e.x = 100;
  e.y = 100;
  e.image = kSlot;
  const struct {
    int invincible;
    bool shown;
  } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}, {4, true}, {6, false}};
  for (int facing : {0, 1}) {
    e.facing = facing;
    for (const auto& c : cases) {
      e.invincible = c.invincible;
      KitClearScreen();
      e.Draw();
      EXPECT_EQ(KitTestPixel(120, 120) == red, c.shown) << c.invincible << " " << facing;
    }
  }
}

TEST(EnemyIdioms, HomingSteerTurnsTheShortWayAndWraps) {
  struct Case {
    double direction;
    double playerDx;  // player centre relative to the pellet centre
    double playerDy;
    double expected;
  };
  const double twoPi = 6.283185307;
  const Case cases[] = {
      {0.0, 100, 100, 0.01},                 // target π/4: up
      {1.0, 100, 100, 1.0 - 0.01},           // target π/4: down
      {0.1, -100, 0, 0.1 + 0.01},            // target π, d just under π: up
      {6.2, 100, 10, 6.2 + 0.01},            // target just above 0: across 0
      {0.05, 100, -10, 0.05 - 0.01},         // target just below 2π: back across 0
      {-0.5, 0, -100, twoPi - 0.5 - 0.01},   // wraps first, target 3π/2
      {2 * twoPi + 1.0, 100, 100, 1.0 - 0.01},
  };
  for (const Case& c : cases) {
    Enemy owner;
    owner.SetAttackPoolSize(2);
    owner.attacks[1].type = ATTACK_EARTH_PELLET_SLOW;
    owner.attacks[1].x = 500;
    owner.attacks[1].y = 300;
    owner.attacks[1].width = 20;
    owner.attacks[1].height = 20;
    owner.attacks[1].direction = c.direction;
    owner.attacks[0].type = ATTACK_EARTH_PELLET;  // other types are left alone
    owner.attacks[0].direction = 0.5;
    Player p;
    p.width = 50;
    p.height = 50;
    p.x = static_cast<int>(510 + c.playerDx) - 25;
    p.y = static_cast<int>(310 + c.playerDy) - 25;
    SteerSlowPellets(owner, p);
    EXPECT_NEAR(owner.attacks[1].direction, c.expected, 1e-9) << c.direction;
    EXPECT_EQ(owner.attacks[0].direction, 0.5);
  }
}

TEST_F(EnemyBase, LeaningTurnFacesThePlayerWithThirtyChancesInFiftyOne) {
  struct Case {
    int playerX;
    int roll;
    int facing;
  };
  const Case cases[] = {{100, 20, 1}, {100, 21, 0}, {900, 20, 0}, {900, 21, 1}, {500, 21, 1}};
  for (const Case& c : cases) {
    Enemy e;
    e.x = 500;
    player.x = c.playerX;
    random.Script({c.roll});
    LeaningTurn(e, player);
    EXPECT_EQ(e.facing, c.facing) << c.playerX << " " << c.roll;
    EXPECT_EQ(e.roll, c.roll);
  }
}

TEST(EnemyIdioms, KeptShotNeverIndexesAMissingSlot) {
  Enemy e;
  e.SetAttackPoolSize(2);
  e.attacks[1].type = ATTACK_FIREBALL;
  EXPECT_EQ(KeptShot(e, -1), nullptr);
  EXPECT_EQ(KeptShot(e, 2), nullptr);
  EXPECT_EQ(KeptShot(e, 1), &e.attacks[1]);
  EXPECT_EQ(KeptShot(e, 1, ATTACK_FIREBALL), &e.attacks[1]);
  EXPECT_EQ(KeptShot(e, 1, ATTACK_ICICLE), nullptr);
  int slot = -1;
  ClearKeptShot(e, slot);  // the pool was full: nothing to clear
  EXPECT_EQ(e.attacks[1].type, ATTACK_FIREBALL);
  slot = 1;
  ClearKeptShot(e, slot);
  EXPECT_EQ(e.attacks[1].type, 0);
  EXPECT_EQ(slot, -1);
}

TEST(EnemyIdioms, FacingTests) {
  Enemy e;
  Player p;
  e.x = 100;
  p.x = 100;
  FacePlayer(e, p);
  EXPECT_EQ(e.facing, 1);
  FacePlayerStrict(e, p);
  EXPECT_EQ(e.facing, 0);
  p.x = 99;
  FacePlayer(e, p);
  EXPECT_EQ(e.facing, 0);
  e.y = 0;
  p.x = 100;
  p.y = 100;
  EXPECT_NEAR(AimAt(e, p), 3.1415926535 / 2, 1e-9);
}

}  // namespace

namespace {

TEST(ScriptedKitRandom, AnswersWithinRangeAndIsDroppedByTheKitReset) {
  KitTestReset();
  ScriptedRandom random;
  random.Install();
  random.Script({-5, 50, 3, 7});
  EXPECT_EQ(KitRandom(10), 0);
  EXPECT_EQ(KitRandom(10), 10);
  EXPECT_EQ(KitRandom(0), 0);
  EXPECT_EQ(random.Calls(), (std::vector<int>{10, 10, 0}));
  KitTestReset();
  const int r = KitRandom(1000);
  EXPECT_GE(r, 0);
  EXPECT_LE(r, 1000);
  EXPECT_EQ(random.Left(), 1);  // the hook was not asked
}

}  // namespace
