// Gorozo's three forms: drift steps, exact pattern sizes, the true form's
// short hit box, a kill cutting a pattern off, and the order of the draws.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/EnemyIdioms.h"
#include "enemies/GorozoBosses.h"
#include "tests/bosses/BossTestSupport.h"

namespace {

constexpr int kGorozo1Sheet = 558;
constexpr int kGorozo3Sheet = 564;

class Gorozo : public EnemyFixture {
 protected:
  // Puts the boss straight into an attack state at its first frame.
  static void StartAttack(Enemy& e, int state) {
    e.state = state;
    e.frame = 0;
  }
};

TEST_F(Gorozo, PatternsMakeExactlyTheirShotCounts) {
  struct Case {
    const char* name;
    int form;  // 1 or 2
    int state;
    int frames;
    int type;
    int count;
  };
  const Case cases[] = {
      {"first form pellet storm", 1, 5, 151, ATTACK_EARTH_PELLET, 60},
      {"first form fireball run", 1, 3, 241, ATTACK_FIREBALL, 8},
      {"first form wind volley", 1, 4, 101, ATTACK_WIND_SHOT, 10},
      {"second form wind volley", 2, 4, 201, ATTACK_WIND_SHOT, 20},
      {"second form fireball run", 2, 3, 241, ATTACK_FIREBALL, 6},
      {"second form fire waves", 2, 3, 241, ATTACK_FIRE_WAVE, 4},
      {"second form pellet storm", 2, 5, 151, ATTACK_EARTH_PELLET, 100},
      {"second form water ring", 2, 2, 61, ATTACK_WATER_SHOT, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEnemies();
    Gorozo1Boss g1;
    Gorozo2Boss g2;
    Enemy& e = c.form == 1 ? static_cast<Enemy&>(g1) : static_cast<Enemy&>(g2);
    Spawn(e, 450, 200, 1);
    StartAttack(e, c.state);
    Ticks(e, player, c.frames - 1);
    EXPECT_EQ(e.state, c.state);
    Ticks(e, player, 1);
    EXPECT_EQ(e.state, 0);  // every attack ends by aiming a new drift
    EXPECT_EQ(CountShots(e, c.type), c.count);
    Ticks(e, player, 100);  // aim and drift: no more shots
    EXPECT_EQ(CountShots(e, c.type), c.count);
    ForgetEnemies();
  }
}

TEST_F(Gorozo, DriftStepsAreTruncatedToFourPixels) {
  Gorozo1Boss e;
  Spawn(e, 450, 200, 1);
  player.x = 950;  // straight to the right
  player.y = 200;
  random.Script({50});  // no spread
  Ticks(e, player, 1);
  EXPECT_EQ(e.state, 1);
  EXPECT_EQ(e.aiVarA, 4);
  EXPECT_EQ(e.aiVarB, 0);
  Ticks(e, player, 1);
  EXPECT_EQ(e.x, 454);
  EXPECT_EQ(e.y, 200);

  // At the far end of the spread (+π/4): 2.83 truncates to 2 on both axes.
  e.state = 0;
  random.Script({100});
  Ticks(e, player, 1);
  EXPECT_EQ(e.aiVarA, 2);
  EXPECT_EQ(e.aiVarB, 2);
}

TEST_F(Gorozo, DriftLasts181FramesThenDrawsTheAttack) {
  Gorozo3Boss e;
  Spawn(e, 100, -300, 1);
  random.Script({50});
  Ticks(e, player, 1 + 180);
  EXPECT_EQ(e.state, 1);
  random.Clear();
  random.Script({2});  // r = 2: the twin fire sweep of the true form
  Ticks(e, player, 1);
  EXPECT_EQ(e.state, 3);
  EXPECT_EQ(e.frame, 0);
  ASSERT_EQ(random.Calls().size(), 1u);
  EXPECT_EQ(random.Calls()[0], 4);
}

TEST_F(Gorozo, TrueFormIsNotHitInItsLowerFourHundredPixels) {
  Gorozo3Boss e;
  Spawn(e, 100, -300, 1);
  e.state = 7;  // an idle state: it stays put
  EXPECT_EQ(e.height, 200);
  random.SetFallback(0);

  AttackObject& low = AimPlayerAttackAt(e, 100);
  low.y = e.y + 250;
  low.height = 300;
  Run();
  EXPECT_EQ(e.hp, e.maxHp);
  EXPECT_EQ(e.height, 200);

  AttackObject& high = AimPlayerAttackAt(e, 100);
  high.y = e.y + 150;
  high.height = 20;
  Run();
  EXPECT_LT(e.hp, e.maxHp);
}

TEST_F(Gorozo, TrueFormSpawnsFromItsFullHeightCentre) {
  Gorozo3Boss e;
  Spawn(e, 100, -300, 1);
  StartAttack(e, 4);
  Ticks(e, player, 20);  // the pellet fan's first four
  const auto shots = Shots(e, ATTACK_EARTH_PELLET);
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(shots[0]->x, e.x + 350);
  EXPECT_EQ(shots[0]->y, e.y + 350);
  EXPECT_DOUBLE_EQ(shots[0]->direction, 20 * ENEMY_PI / 100);
  EXPECT_DOUBLE_EQ(shots[3]->direction, 20 * ENEMY_PI / 100 + 9 * ENEMY_PI / 100);
  EXPECT_EQ(e.height, 200);
  Ticks(e, player, 381);
  EXPECT_EQ(e.state, 0);
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET), 80);
}

TEST_F(Gorozo, AKillMidPatternStopsIt) {
  Gorozo1Boss e;
  Spawn(e, 450, 200, 1);
  StartAttack(e, 5);
  Ticks(e, player, 52);
  const int made = CountShots(e, ATTACK_EARTH_PELLET);
  EXPECT_EQ(made, 20);
  e.hp = 0;
  Ticks(e, player, 1);
  EXPECT_EQ(e.state, STATE_DEATH);
  EXPECT_EQ(SoundCount(SND_NOCHI00), 1);
  EXPECT_EQ(CellOf(e, kGorozo1Sheet), 2);
  Ticks(e, player, 27);
  EXPECT_EQ(e.alive, 1);
  Ticks(e, player, 1);
  EXPECT_EQ(e.alive, 0);
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET), made);

  Gorozo3Boss g3;
  Spawn(g3, 100, -300, 1);
  g3.hp = 0;
  Ticks(g3, player, 1);
  EXPECT_EQ(CellOf(g3, kGorozo3Sheet), 1);
  EXPECT_EQ(g3.height, 200);
}

TEST_F(Gorozo, RandomDrawsComeInTheGivenOrder) {
  // Second form's pellets: per shot the angle, then the y and x jitters.
  Gorozo2Boss e;
  Spawn(e, 450, 200, 1);
  StartAttack(e, 5);
  Ticks(e, player, 2);
  random.Clear();
  random.Script({75, 3, 7, 150, 20, 0});
  Ticks(e, player, 1);
  EXPECT_EQ(random.Calls(), (std::vector<int>{300, 20, 20, 300, 20, 20}));
  const auto shots = Shots(e, ATTACK_EARTH_PELLET);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0]->x, 450 + 100 - 7 + 10);
  EXPECT_EQ(shots[0]->y, 200 - 3 + 10);
  EXPECT_DOUBLE_EQ(shots[0]->direction, 75 * ENEMY_TWO_PI / 300);
  EXPECT_EQ(shots[1]->x, 450 - 0 + 10);
  EXPECT_EQ(shots[1]->y, 200 - 20 + 10);

  // The true form's scatter: four shot types, each angle, y, x.
  Gorozo3Boss g3;
  Spawn(g3, 100, -300, 1);
  StartAttack(g3, 5);
  Ticks(g3, player, 14);
  random.Clear();
  Ticks(g3, player, 1);
  EXPECT_EQ(random.Calls(),
            (std::vector<int>{300, 100, 100, 300, 100, 100, 300, 100, 100, 300, 100, 100}));
  EXPECT_EQ(CountShots(g3, ATTACK_WIND_SHOT), 1);
  EXPECT_EQ(CountShots(g3, ATTACK_WATER_PELLET), 1);
  EXPECT_EQ(CountShots(g3, ATTACK_FIRE_PELLET), 1);
}

TEST_F(Gorozo, LaserDiveFiresThreeBeamsInTheSecondForm) {
  Gorozo1Boss g1;
  Spawn(g1, 450, 200, 1);
  StartAttack(g1, 6);
  Ticks(g1, player, 240);
  EXPECT_EQ(CountShots(g1, ATTACK_WIND_LASER), 2);
  EXPECT_EQ(g1.state, 0);
  EXPECT_EQ(SoundCount(SND_VOICE + 8), 1);

  Gorozo2Boss g2;
  Spawn(g2, 450, 200, 1);
  StartAttack(g2, 6);
  Ticks(g2, player, 260);
  EXPECT_EQ(CountShots(g2, ATTACK_WIND_LASER), 3);
  EXPECT_EQ(g2.state, 0);
}

}  // namespace
