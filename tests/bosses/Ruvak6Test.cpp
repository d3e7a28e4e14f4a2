// The god-form double: its shot counts on both sides of 300000 HP, the
// distance bands of its choice, and the endless barrage below 100000 HP.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/EnemyIdioms.h"
#include "enemies/Ruvak6Boss.h"
#include "tests/bosses/BossTestSupport.h"

namespace {

class Ruvak6 : public EnemyFixture {
 protected:
  // Shots of one shoot state, in the air (hanging at a jump's top) or on
  // the ground. A roll of 0 makes dark needles.
  int ShootAt(int hp, bool ground) {
    ForgetEnemies();
    shooter = std::make_unique<Ruvak6Boss>();
    Ruvak6Boss& e = *shooter;
    if (ground) {
      SpawnOnFloor(e, 300, 1);
      Ticks(e, player, 1);  // settle: landed
      e.state = 5;
    } else {
      Spawn(e, 300, 200, 1);
      e.speedY = 0;
      e.landed = 0;
      e.state = 5;
    }
    e.frame = 0;
    e.hp = hp;
    random.SetFallback(0);
    Ticks(e, player, 30);
    return CountShots(e, ATTACK_DARK_NEEDLE);
  }

  std::unique_ptr<Ruvak6Boss> shooter;
};

TEST_F(Ruvak6, ShootsOneShotAbove300000AndASpreadAtOrBelow) {
  EXPECT_EQ(ShootAt(300001, false), 1);
  EXPECT_NEAR(Shots(*shooter, ATTACK_DARK_NEEDLE)[0]->direction, 2.356194490125 - 1.57079632675,
              1e-12);
  EXPECT_EQ(ShootAt(300001, true), 1);
  EXPECT_NEAR(Shots(*shooter, ATTACK_DARK_NEEDLE)[0]->direction, 0, 1e-12);
  EXPECT_EQ(ShootAt(300000, false), 8);
  EXPECT_EQ(ShootAt(300000, true), 2);
  ForgetEnemies();
}

TEST_F(Ruvak6, ChoiceRollDependsOnTheDistanceBand) {
  struct Case {
    int distance;
    int roll;
    int n;
    int next;
  };
  const Case cases[] = {
      {301, 0, 100, 5},   {301, 100, 100, 3}, {300, 0, 100, 3},  {300, 90, 100, 6},
      {151, 65, 100, 1},  {150, 45, 100, 4},  {76, 40, 100, 8},  {75, 0, 80, 4},
      {75, 80, 80, 6},    {0, 30, 80, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "d " << c.distance << " r " << c.roll);
    ForgetEnemies();
    Ruvak6Boss e;
    SpawnOnFloor(e, 400, 1);
    e.state = 2;
    player.x = 400 + c.distance;
    random.Clear();
    random.Script({c.roll});
    Ticks(e, player, 1);
    ASSERT_EQ(random.Calls().size(), 1u);
    EXPECT_EQ(random.Calls()[0], c.n);
    EXPECT_EQ(e.state, c.next);
    ForgetEnemies();
  }
}

TEST_F(Ruvak6, BelowOneHundredThousandItNeverChoosesAgain) {
  Ruvak6Boss e;
  SpawnOnFloor(e, 400, 0);
  e.state = 2;
  e.hp = 99999;
  Ticks(e, player, 1);
  EXPECT_EQ(e.state, 7);
  Ticks(e, player, 20);  // rush to the left wall, then cut-in 14
  EXPECT_EQ(e.x, 0);
  EXPECT_EQ(e.facing, 1);
  EXPECT_EQ(SoundCount(kCutInSound), 1);
  random.Clear();
  for (int i = 0; i < 3000; ++i) {
    Ticks(e, player, 1);
    ASSERT_EQ(e.state, 7);
    // Clear the balls as they come so the pool never runs dry.
    for (AttackObject& a : e.attacks) {
      if (a.type != ATTACK_DARK_BALL) continue;
      EXPECT_DOUBLE_EQ(std::cos(a.direction), 1.0);  // all fly right
      a.Clear();
    }
  }
  EXPECT_TRUE(random.Calls().empty());
  EXPECT_EQ(SoundCount(kCutInSound), 1);
  EXPECT_LT(e.frame, 719);
}

TEST_F(Ruvak6, BarrageFiresSixColumnsThenRepeats) {
  Ruvak6Boss e;
  SpawnOnFloor(e, 400, 0);
  e.state = 7;
  e.frame = 20;  // past the rush and the cut-in
  e.hp = 50000;
  Ticks(e, player, 698);  // c = 21 .. 718
  // c divisible by 5 below 620 in the first half of each hundred after 20:
  // 9 in the first column (c = 20 is the cut-in), then 10 in each of five.
  EXPECT_EQ(CountShots(e, ATTACK_DARK_BALL), 59);
  int columns = 0;
  for (int k = 0; k < 6; ++k) {
    const int x = e.x - 50 * k - 25;
    for (const AttackObject* a : Shots(e, ATTACK_DARK_BALL))
      if (a->x == x) {
        ++columns;
        break;
      }
  }
  EXPECT_EQ(columns, 6);
  EXPECT_EQ(e.frame, 718);
  Ticks(e, player, 1);
  EXPECT_EQ(e.frame, 21);
}

}  // namespace
