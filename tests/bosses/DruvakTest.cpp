// The final boss and its hands: the last phase entered only at frame 30 of
// the bob, the wave counts on both sides of 500000 HP, orbs and needles
// that take their branch once, the explosion's length, the hands' drops.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/DruvakBosses.h"
#include "enemies/EnemyIdioms.h"
#include "tests/bosses/BossTestSupport.h"

namespace {

// Bank slots looked up by the tests: the boss's sheet and the explosion sheet for CellOf, and the
// sound counted when the explosion starts.
constexpr int kDruvakSheet = 898;
constexpr int kExplosionSheet = 125;
constexpr int kSndBom2 = 61;

class Druvak : public EnemyFixture {};

TEST_F(Druvak, LastPhaseStartsOnlyAtFrame30OfTheBob) {
  DruvakBoss e;
  Spawn(e, 200, 200, 1);
  e.hp = 299999;
  e.state = 2;  // mid wave march: it finishes first
  e.frame = 10;
  // From frame 10, 249 ticks keep the march going and the 250th ends it; the boss then bobs for 30
  // ticks before entering state 5 at frame 0, 50 pixels higher.
  Ticks(e, player, 249);
  EXPECT_EQ(e.state, 2);
  Ticks(e, player, 1);
  EXPECT_EQ(e.state, 0);
  Ticks(e, player, 29);
  EXPECT_EQ(e.state, 0);
  const int y = e.y;
  Ticks(e, player, 1);
  EXPECT_EQ(e.state, 5);
  EXPECT_EQ(e.frame, 0);
  EXPECT_EQ(e.y, y - 50);
  EXPECT_EQ(SoundCount(kCutInSound), 1);
  EXPECT_TRUE(random.Calls().empty());  // no attack roll on the way in
}

TEST_F(Druvak, WaveCountsChangeBelow500000Hp) {
  struct Case {
    int hp;
    int dropWaves;
    int marchWaves;
  };
  // At exactly 500000 HP the smaller counts apply; one point below, both counts double.
  for (const Case& c : {Case{500000, 2, 8}, Case{499999, 4, 16}}) {
    SCOPED_TRACE(c.hp);
    ForgetEnemies();
    DruvakBoss e;
    Spawn(e, 200, 200, 1);
    e.hp = c.hp;
    random.Script({0});  // r < 25: stay and drop waves
    Ticks(e, player, 30);
    EXPECT_EQ(e.state, 0);
    EXPECT_EQ(CountShots(e, ATTACK_DARK_WAVE), c.dropWaves);
    EXPECT_EQ(Shots(e, ATTACK_DARK_WAVE)[0]->power, 1300);

    // Shots are cleared so the march's waves are counted apart from the drop's.
    for (AttackObject& a : e.attacks) a.Clear();
    e.state = 2;
    e.frame = 0;
    Ticks(e, player, 260);
    EXPECT_EQ(e.state, 0);
    EXPECT_EQ(CountShots(e, ATTACK_DARK_WAVE), c.marchWaves);
    ForgetEnemies();
  }
}

TEST_F(Druvak, OrbsAndNeedlesKeepTheBranchTheyStartedWith) {
  struct Case {
    const char* name;
    int startHp;
    int laterHp;
    int endFrame;
    int needles;
  };
  // The branch is fixed by HP at the state's start: 600000 gives no needles and ends at frame 100
  // even after HP falls, 400000 gives four needles and ends at 80 even after healing. Ticks total
  // 35 + (endFrame - 36) + 1 = endFrame.
  const Case cases[] = {
      {"starts high, falls low mid-state", 600000, 400000, 100, 0},
      {"starts low, healed mid-state", 400000, 600000, 80, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEnemies();
    DruvakBoss e;
    Spawn(e, 200, 200, 1);
    e.hp = c.startHp;
    e.state = 4;
    e.frame = 0;
    Ticks(e, player, 35);
    e.hp = c.laterHp;
    Ticks(e, player, c.endFrame - 36);
    EXPECT_EQ(e.state, 4);
    Ticks(e, player, 1);
    EXPECT_EQ(e.state, 0);
    EXPECT_EQ(CountShots(e, ATTACK_DARK_ORB), 2);
    EXPECT_EQ(CountShots(e, ATTACK_DARK_NEEDLE), c.needles);
    ForgetEnemies();
  }
}

TEST_F(Druvak, LastPhaseTurnsAtWallsAndFiresNeedleWheels) {
  DruvakBoss e;
  Spawn(e, 790, 200, 1);
  e.state = 5;
  e.frame = 0;
  random.Script({4});
  Ticks(e, player, 1);
  EXPECT_EQ(CountShots(e, ATTACK_DARK_NEEDLE_2), 12);  // frame 0
  // It moves 5 pixels a tick: 790 to 795, then 800 at the wall, where it turns to face 0.
  EXPECT_EQ(e.x, 795);
  Ticks(e, player, 2);  // reaches the right wall, then is blocked
  EXPECT_EQ(e.x, 800);
  EXPECT_EQ(e.facing, 0);
  EXPECT_EQ(CountShots(e, ATTACK_DARK_NEEDLE), 1);
  // The counter wraps after 320, so the wheels at 320 and 0 come together.
  e.frame = 320;
  // Frame 0 gave 12 needles earlier; the ticks at 320 and the wrapped 0 add 24, making 36.
  Ticks(e, player, 2);
  EXPECT_EQ(CountShots(e, ATTACK_DARK_NEEDLE_2), 36);
}

TEST_F(Druvak, TheExplosionPlaysToItsEnd) {
  DruvakBoss e;
  Spawn(e, 200, 200, 1);
  e.SpawnAttack(100, 0, 0, 0, ATTACK_DARK_BALL);
  // A live shot at death must be switched off by the death tick.
  e.attacks[0].live = 1;
  e.hp = 0;
  Ticks(e, player, 1);
  EXPECT_EQ(e.state, STATE_DEATH);
  EXPECT_EQ(e.attacks[0].live, 0);
  EXPECT_EQ(CellOf(e, kDruvakSheet), 0);
  Ticks(e, player, 28);  // counter 28: the explosion starts
  EXPECT_EQ(SoundCount(kSndBom2), 1);
  EXPECT_EQ(CellOf(e, kExplosionSheet), 0);
  Ticks(e, player, 19);  // counter 47
  EXPECT_EQ(CellOf(e, kExplosionSheet), 4);
  EXPECT_EQ(e.alive, 1);
  // 48 ticks after the killing one the boss is still shown; the tick after counter 47 removes it.
  Ticks(e, player, 1);
  EXPECT_EQ(e.alive, 0);
}

TEST_F(Druvak, HandsAlwaysDropItem28) {
  DruvakLBoss left;
  DruvakRBoss right;
  for (Enemy* e : {static_cast<Enemy*>(&left), static_cast<Enemy*>(&right)}) {
    // The lowest roll, the top of the range and one past it all give a drop, so the hands' drop
    // does not depend on the roll.
    for (int roll : {0, 9999, 10000}) {
      random.Script({roll});
      int kind = -1;
      int value = -1;
      EXPECT_EQ(e->RollDrop(&kind, &value), 1);
      EXPECT_EQ(kind, 29);  // item 28
    }
  }
}

TEST_F(Druvak, HandsFireAtFrame30AndDriftOutOfStep) {
  DruvakLBoss left;
  DruvakRBoss right;
  Spawn(left, 500, 200, 1);
  Spawn(right, 0, 200, 1);
  player.x = 300;
  player.y = 200;
  Ticks(left, player, 30);
  Ticks(right, player, 30);
  const auto needles = Shots(left, ATTACK_DARK_NEEDLE);
  ASSERT_EQ(needles.size(), 8u);
  // Eight needles spaced π/4 apart form a full ring starting at the aim on the player's centre.
  for (int n = 1; n < 8; ++n)
    EXPECT_NEAR(needles[n]->direction - needles[0]->direction, n * ENEMY_PI / 4, 1e-12);
  EXPECT_NEAR(needles[0]->direction, AimCentreAt(left, player), 1e-12);
  ASSERT_EQ(CountShots(right, ATTACK_DARK_BALL), 1);
  EXPECT_NEAR(Shots(right, ATTACK_DARK_BALL)[0]->direction, AimCentreAt(right, player), 1e-12);

  // After 200 ticks the left hand's frame has wrapped to 0 while the right's reads 200, so the two
  // cycle with different lengths; the left hand's y is back at its start.
  Ticks(left, player, 170);
  Ticks(right, player, 170);
  EXPECT_EQ(left.frame, 0);
  EXPECT_EQ(right.frame, 200);
  EXPECT_EQ(left.y, 200);  // back where it started
}

}  // namespace
