// Memory bosses and the tribe's master: spirit-shot re-aim while the owner
// lives, the master's barrier charge, the mad boss's formations, the giant
// nochi's falling pellets, and the soul's walk and rise.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/EnemyIdioms.h"
#include "enemies/MemoryBosses.h"
#include "tests/support/EnemyFixture.h"

namespace {

// Adds nothing to EnemyFixture; each test builds its own boss and drives it either with Run or
// with a bare Tick.
class MemoryBosses : public EnemyFixture {};

// Returns the atan2 angle from the point 10 pixels right of and below the shot's corner to the
// middle of the player's box; the live re-aim is expected to produce exactly this value.
double AimFromShot(const AttackObject& a, const Player& p) {
  return std::atan2(p.y + p.height / 2 - (a.y + 10), p.x + p.width / 2 - (a.x + 10));
}

TEST_F(MemoryBosses, SpiritShotIsReaimedOnlyWhileItsOwnerLives) {
  for (bool ownerDead : {false, true}) {
    SCOPED_TRACE(ownerDead);
    ForgetEnemies();
    MemorykanriBoss e;
    Spawn(e, 300, 100, 1);
    random.SetFallback(999);
    // A negative slot means no shot was spawned, so the assert stops the test before it indexes
    // attacks with it.
    const int slot = e.SpawnAttack(10, 500, 200, 0, ATTACK_SPIRIT_SHOT);
    ASSERT_GE(slot, 0);
    Run();  // the shot's first step
    AttackObject& shot = e.attacks[slot];
    // A known direction of 0.5 plus the trigger lets the next Tick show whether the owner rewrote
    // the aim.
    shot.direction = 0.5;
    shot.trigger = 1;  // as its pause sets it
    player.x = 100;
    player.y = 400;
    // The hp is zeroed before the expected angle is taken; in the dead case Tick must switch to
    // STATE_DEATH and leave 0.5 untouched.
    if (ownerDead) e.hp = 0;
    const double expected = AimFromShot(shot, player);
    // Tick alone runs only the owner's frame, not the shot's own step, so the direction read
    // afterwards is just what the owner wrote.
    e.Tick(player);
    if (ownerDead) {
      EXPECT_EQ(e.state, STATE_DEATH);
      EXPECT_DOUBLE_EQ(shot.direction, 0.5);
    } else {
      EXPECT_DOUBLE_EQ(shot.direction, expected);
    }
    MovePlayerAway();
    e.alive = 0;
  }
}

TEST_F(MemoryBosses, SoulRisesFiresOneAimedSpiritShotAndFalls) {
  SoulEnemy e;
  SpawnOnFloor(e, 300, 1);
  // Roll 19 is the highest roll that picks the rise (state 2), as the threshold test below also
  // checks.
  random.Script({19});
  Run();
  ASSERT_EQ(e.state, 2);
  const int y = e.y;
  random.SetFallback(999);
  Run(49);
  EXPECT_EQ(e.noGravity, 1);
  // Forty-nine more frames lift it 98 pixels, two a frame, with gravity off.
  EXPECT_EQ(e.y, y - 98);
  player.x = 600;
  player.y = e.y;
  // The single scripted roll decides the facing at the shot; 1 faces right.
  random.Script({1});  // facing right
  Run();
  EXPECT_EQ(e.noGravity, 0);
  EXPECT_EQ(e.state, 0);  // falling again
  ASSERT_EQ(CountShots(e, ATTACK_SPIRIT_SHOT), 1);
  EXPECT_EQ(e.facing, 1);
}

TEST_F(MemoryBosses, SoulKilledWhileRisingComesBackWithGravity) {
  SoulEnemy e;
  SpawnOnFloor(e, 300, 1);
  // Roll 0 also rises; killing it mid-rise and respawning the same object must not carry noGravity
  // over, so after 60 frames it rests with y at kFloorTop - 50.
  random.Script({0});
  Run(5);
  ASSERT_EQ(e.noGravity, 1);
  e.hp = 0;
  Run(30);
  ASSERT_EQ(e.alive, 0);
  ForgetEnemies();
  Spawn(e, 300, 200, 1);
  random.SetFallback(999);
  Run(60);
  EXPECT_EQ(e.y, kFloorTop - 50);
}

TEST_F(MemoryBosses, SoulWalkAndChoiceThresholds) {
  struct Case {
    int roll;
    int state;
  };
  // Rolls 0 to 19 give state 2, 20 to 69 state 3, and 70 or more state 1; each pair of cases sits
  // on one edge.
  const Case cases[] = {{19, 2}, {20, 3}, {69, 3}, {70, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    ForgetEnemies();
    SoulEnemy e;
    SpawnOnFloor(e, 300, 1);
    random.Script({c.roll});
    Run();
    EXPECT_EQ(e.state, c.state);
    EXPECT_EQ(e.roll, c.roll);
    e.alive = 0;
  }
  SoulEnemy walker;
  ForgetEnemies();
  // Facing 0 with roll 50, it must move left three pixels a frame for the next 29 frames and end
  // in state 1.
  SpawnOnFloor(walker, 300, 0);
  random.Script({50});
  Run();
  random.SetFallback(999);
  Run(29);
  EXPECT_EQ(walker.x, 300 - 3 * 29);
  EXPECT_EQ(walker.state, 1);
}

TEST_F(MemoryBosses, KeeperOpensWithASixteenShotFanAfterItsEntrance) {
  MemorykanriBoss e;
  Spawn(e, 300, 100, 1);
  random.SetFallback(999);
  // The entrance takes 180 frames; the sixteen-shot fan comes on the 60th frame of state 2, not
  // the 59th, and 640 frames later it is back in state 1.
  Run(180);
  ASSERT_EQ(e.state, 2);
  Run(59);
  EXPECT_EQ(CountShots(e, ATTACK_SPIRIT_SHOT), 0);
  Run();
  EXPECT_EQ(CountShots(e, ATTACK_SPIRIT_SHOT), 16);
  for (const AttackObject& a : e.attacks)
    if (a.type == ATTACK_SPIRIT_SHOT) {
      EXPECT_EQ(a.power, 10000);
    }
  Run(640);
  EXPECT_EQ(e.state, 1);
}

TEST_F(MemoryBosses, MasterBarrierAndBodyBoxOnlyWhileCharging) {
  MasterBoss e;
  Spawn(e, 300, 100, 1);
  EXPECT_EQ(e.hasBodyHit, 0);
  EXPECT_EQ(e.attacks[0].type, 0);
  e.state = 3;
  e.frame = 0;
  random.SetFallback(999);
  // Frames 1 to 59 of state 3 are a wind-up with no barrier and no body hit.
  Run(59);
  EXPECT_EQ(e.element, 0);
  EXPECT_EQ(e.hasBodyHit, 0);
  Run();  // c = 60
  EXPECT_EQ(e.element, -4);
  EXPECT_EQ(e.hasBodyHit, 1);
  // At frame 60 roll holds 500000, the mark the charge's end is measured from below.
  EXPECT_EQ(e.roll, 500000);
  const AttackObject& body = e.attacks[0];
  EXPECT_EQ(body.type, ATTACK_BODY_BOX);
  EXPECT_EQ(body.live, 1);
  EXPECT_EQ(body.power, 2250);
  EXPECT_EQ(body.invincibleGiven, 60);
  EXPECT_EQ(body.element, 0);

  // Only fire gets through.
  for (int element : {ELEMENT_WATER, ELEMENT_FIRE}) {
    AttackObject& a = AimPlayerAttackAt(e, 1000);
    a.element = element;
    // Element -4 passes fire at full damage while water deals 1; the three zero rolls remove any
    // damage spread.
    random.Script({0, 0, 0});
    const int hp = e.hp;
    Run();
    EXPECT_EQ(hp - e.hp, element == ELEMENT_FIRE ? 1000 : 1);
    player.attacks[0].Clear();
  }

  // The charge loops, re-aiming, however long it takes to lose 50000 HP.
  Run(300);
  EXPECT_EQ(e.state, 3);
  EXPECT_GE(e.frame, 60);
  // One HP short of a 50000 loss from roll keeps it charging; exactly 50000 ends it, clears the
  // barrier and the body box, and enters state 4.
  e.hp = e.roll - 49999;
  Run();
  EXPECT_EQ(e.state, 3);
  e.hp = e.roll - 50000;
  Run();
  EXPECT_EQ(e.state, 4);
  EXPECT_EQ(e.element, 0);
  EXPECT_EQ(e.hasBodyHit, 0);
  EXPECT_EQ(e.attacks[0].type, 0);
  // The recovery puts it at the fixed point on counter 30, so 31 frames are needed to see it.
  Run(31);  // the recovery puts it back at its fixed point at counter 30
  EXPECT_EQ(e.x, 400);
  EXPECT_EQ(e.y, 400);
}

TEST_F(MemoryBosses, MasterChargeFliesThroughWalls) {
  // The wall row lies under a boss spawned at y 0, squarely across its downward path.
  room->FillRow(3, 0, 19, 1);  // a wall row right below it
  MasterBoss e;
  Spawn(e, 300, 0, 1);
  e.state = 3;
  e.frame = 60;
  // The player's box sits straight under the boss's centre, so the aim at frame 61 stores aiVarA 0
  // and aiVarB 3.
  player.x = 300 + 75;
  player.y = 560;  // straight below the centre
  random.SetFallback(999);
  Run();  // c = 61: aim
  EXPECT_EQ(e.aiVarA, 0);
  EXPECT_EQ(e.aiVarB, 3);
  Run(58);  // to c = 119: 50 frames of flight across the wall row
  // y 150 is 50 frames at 3 pixels, unchanged by the wall row.
  EXPECT_EQ(e.y, 150);
}

TEST_F(MemoryBosses, MasterVolleyFormationByRoll) {
  struct Case {
    int roll;
    int type;
    int count;
    int power;
  };
  // Below 30 the volley is eight wind shots of 750, 30 to 59 eight pellets of 1500, and 60 or more
  // thirteen dark needles of 1500.
  const Case cases[] = {{29, ATTACK_WIND_SHOT, 8, 750},
                        {30, ATTACK_PELLET, 8, 1500},
                        {59, ATTACK_PELLET, 8, 1500},
                        {60, ATTACK_DARK_NEEDLE, 13, 1500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    ForgetEnemies();
    MasterBoss e;
    Spawn(e, 300, 100, 1);
    e.state = 2;
    e.frame = 30;
    random.Script({c.roll});
    // At frame 30 one Tick fires the whole volley and returns to state 0.
    e.Tick(player);
    EXPECT_EQ(e.state, 0);
    EXPECT_EQ(CountShots(e, c.type), c.count);
    for (const AttackObject& a : e.attacks)
      if (a.type == c.type) {
        EXPECT_EQ(a.power, c.power);
      }
    e.alive = 0;
  }
}

// The outputs are zeroed first, so one set of variables can be reused across calls; each drip adds
// its direction, truncated to int, to the sum.
int CountDrips(const Enemy& e, int* spreadSum, int* negative, int* positive) {
  int n = 0;
  *spreadSum = *negative = *positive = 0;
  for (const AttackObject& a : e.attacks) {
    if (a.type != ATTACK_DRIP) continue;
    ++n;
    *spreadSum += static_cast<int>(a.direction);
    if (a.direction < 0) ++*negative;
    if (a.direction > 0) ++*positive;
  }
  return n;
}

TEST_F(MemoryBosses, MadBossChoosesItsAttackByRollAndHp) {
  struct Case {
    int roll;
    int hp;
    int state;
  };
  // A roll below 250 picks state 2 at 100000 HP or more but state 5 below; 250 to 499 picks 3, 500
  // or more picks 4, and every choice resets frame to 0.
  const Case cases[] = {{249, 100000, 2}, {249, 99999, 5}, {0, 200000, 2}, {250, 100, 3},
                        {499, 100000, 3}, {500, 100000, 4}, {1000, 5, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.roll << " " << c.hp);
    ForgetEnemies();
    MadBoss e;
    Spawn(e, 300, 100, 1);
    e.state = 1;
    e.hp = c.hp;
    random.Script({c.roll});
    e.Tick(player);
    EXPECT_EQ(e.state, c.state);
    EXPECT_EQ(e.frame, 0);
    e.alive = 0;
  }
}

TEST_F(MemoryBosses, MadBossDripRainFormationFollowsItsRollAndThePlayer) {
  struct Case {
    int roll;
    int playerX;
    int kept;
    int facing;
    int drips;
  };
  // Roll 0 keeps 0 whatever the side; roll 1 becomes 1 with the player to the right at x 600 and 2
  // with it to the left at x 100, and the facing follows.
  const Case cases[] = {
      {0, 0, 0, 0, 14},     // symmetric, whatever side
      {1, 600, 1, 1, 13},   // rightward
      {1, 100, 2, 0, 13},   // the player is left of it: leftward
      {0, 600, 0, 0, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.roll << " " << c.playerX);
    ForgetEnemies();
    MadBoss e;
    Spawn(e, 300, 100, 1);
    e.state = 2;
    e.frame = 0;
    player.x = c.playerX;
    random.Script({c.roll});
    Run(59);
    EXPECT_EQ(e.roll, c.kept);
    EXPECT_EQ(e.facing, c.facing);
    KitTestClearSoundLog();
    e.Tick(player);  // c = 60
    int sum = 0, negative = 0, positive = 0;
    EXPECT_EQ(CountDrips(e, &sum, &negative, &positive), c.drips);
    EXPECT_EQ(SoundCount(SND_INN), 1);
    // The symmetric rain is 14 drips, five each way summing to 0, so four have direction 0.
    if (c.kept == 0) {
      EXPECT_EQ(sum, 0);
      EXPECT_EQ(negative, 5);
      EXPECT_EQ(positive, 5);
    } else {
      // A sided rain is 13 drips, twelve leaning one way with magnitudes 50 to 600 in steps of 50,
      // summing to 3900.
      EXPECT_EQ(c.kept == 1 ? positive : negative, 12);
      EXPECT_EQ(std::abs(sum), 600 + 550 + 500 + 450 + 400 + 350 + 300 + 250 + 200 + 150 + 100 + 50);
    }
    for (const AttackObject& a : e.attacks)
      if (a.type == ATTACK_DRIP) {
        EXPECT_EQ(a.power, 4500);
      }
    MovePlayerAway();
    e.alive = 0;
  }
}

TEST_F(MemoryBosses, MadBossTripleRainBelowHalfHp) {
  MadBoss e;
  Spawn(e, 300, 100, 1);
  e.state = 5;
  e.frame = 0;
  random.SetFallback(999);
  int sum = 0, negative = 0, positive = 0;
  // Every 40 frames comes a 13-drip sided wave, rightward first, then leftward; by frame 150 a
  // 14-drip symmetric set brings the total to 40.
  Run(40);
  EXPECT_EQ(CountDrips(e, &sum, &negative, &positive), 13);
  EXPECT_EQ(positive, 12);
  Run(40);
  EXPECT_EQ(CountDrips(e, &sum, &negative, &positive), 26);
  EXPECT_EQ(negative, 12);
  Run(70);
  EXPECT_EQ(CountDrips(e, &sum, &negative, &positive), 40);
  Run(100);
  EXPECT_EQ(e.state, 1);
}

TEST_F(MemoryBosses, MadBossBurstDrawsRollThenJitterForEachPellet) {
  MadBoss e;
  Spawn(e, 300, 100, 1);
  e.state = 3;
  e.frame = 19;
  player.x = 400 + 75;
  player.y = 100 + 75;  // straight right of its centre: aim 0
  // With every roll 50 and the log cleared, the 30 pellets make 90 calls, a roll of 100 followed
  // by two of 60 per pellet.
  random.Clear();
  random.SetFallback(50);
  e.Tick(player);
  ASSERT_EQ(CountShots(e, ATTACK_EARTH_PELLET_FAST), 30);
  const std::vector<int> calls = random.Calls();
  ASSERT_EQ(calls.size(), 90u);
  EXPECT_EQ(calls[0], 100);
  EXPECT_EQ(calls[1], 60);
  EXPECT_EQ(calls[2], 60);
  const AttackObject& a = e.attacks[1];
  EXPECT_EQ(a.x, 400 - 40 + 50);
  EXPECT_EQ(a.y, 200 - 40 + 50);
  // Fifty steps of 0.003926990816875 exactly cancel the 0.19634954084375 offset, so a middle roll
  // keeps the aim at 0.
  EXPECT_NEAR(a.direction, 50 * 0.003926990816875 - 0.19634954084375, 1e-12);
}

TEST_F(MemoryBosses, Nochi10FiresItsNinePelletsOncePerBigJumpOnly) {
  Nochi10Boss e;
  SpawnOnFloor(e, 400, 1);
  // Roll 99 starts the big jump at speedY 34; its nine pellets come one frame later, each of power
  // 500.
  random.Script({99});  // jump
  Run();
  ASSERT_EQ(e.speedY, 34);
  ASSERT_EQ(CountShots(e, ATTACK_PELLET), 0);
  Run();
  ASSERT_EQ(CountShots(e, ATTACK_PELLET), 9);
  int first = -1;
  for (const AttackObject& a : e.attacks) {
    if (a.type != ATTACK_PELLET) continue;
    if (first < 0) first = static_cast<int>(a.x);
    EXPECT_EQ(a.power, 500);
  }
  random.SetFallback(99);
  // The rest of this jump and the next jumps: nine more per jump, no more.
  int jumps = 0;
  int spawns = 0;
  for (int i = 0; i < 300; ++i) {
    const int speed = e.speedY;
    const int before = CountShots(e, ATTACK_PELLET);
    Run();
    // A jump is counted on the frame speedY turns 34, and each must add exactly nine pellets.
    if (e.speedY == 34 && speed != 34) ++jumps;
    const int after = CountShots(e, ATTACK_PELLET);
    if (after > before) spawns += after - before;
  }
  EXPECT_GT(jumps, 0);
  EXPECT_EQ(spawns, 9 * jumps);
}

TEST_F(MemoryBosses, Nochi10HopsFireWaterShotsNotPellets) {
  Nochi10Boss e;
  SpawnOnFloor(e, 400, 1);
  // Roll 39 picks the hops of state 3; over 360 frames they fire water shots in pairs and no
  // pellets before state 1 returns.
  random.Script({39});
  Run();
  ASSERT_EQ(e.state, 3);
  random.SetFallback(99);
  Run(359);
  EXPECT_EQ(CountShots(e, ATTACK_PELLET), 0);
  EXPECT_GT(CountShots(e, ATTACK_WATER_SHOT), 0);
  EXPECT_EQ(CountShots(e, ATTACK_WATER_SHOT) % 2, 0);
  Run();
  EXPECT_EQ(e.state, 1);
}

TEST_F(MemoryBosses, Nochi10DiesLikeABigNochi) {
  Nochi10Boss e;
  SpawnOnFloor(e, 400, 1);
  e.hp = 0;
  Run();
  // On the first dead frame attacks[0] stops being live and one sound plays; alive stays 1 for 29
  // more frames and clears on the 30th.
  EXPECT_EQ(e.attacks[0].live, 0);
  EXPECT_EQ(SoundCount(SND_NOCHI02), 1);
  Run(29);
  EXPECT_EQ(e.alive, 1);
  Run();
  EXPECT_EQ(e.alive, 0);
}

}  // namespace
