// The creation god: the entrance spike grid and kept shots, the barrier
// table and the element-10 bypass, the phase changes with carried counters,
// the second form's spiral and the body box while dying.
#include <gtest/gtest.h>

#include "enemies/EnemyIdioms.h"
#include "enemies/HorigodBosses.h"
#include "tests/bosses/BossTestSupport.h"

namespace {

class Horigod : public BossFixture {
 protected:
  // A hit of one element on the last form; returns the damage dealt.
  int HitWith(Horigod3Boss& e, int element, int power) {
    random.SetFallback(0);
    return DamageOfHit(e, element, power);
  }

  // Parks the last form in its entrance state past the barrier-free frames,
  // where it neither moves nor shoots.
  static void Park(Horigod3Boss& e) {
    e.state = 7;
    e.frame = 30;
  }
};

TEST_F(Horigod, EntranceRaisesAGridOf81SpikesThatOutliveARespawn) {
  HorigodBoss e;
  Spawn(e, 100, 250, 0);
  EXPECT_EQ(e.state, 7);
  Ticks(e, player, 39);
  EXPECT_EQ(CountShots(e, ATTACK_WATER_SPIKE), 0);
  Ticks(e, player, 1);
  EXPECT_EQ(SoundCount(kCutInSound), 1);
  const auto spikes = Shots(e, ATTACK_WATER_SPIKE);
  ASSERT_EQ(spikes.size(), 81u);
  EXPECT_EQ(spikes.front()->power, 8000);
  EXPECT_EQ(spikes.front()->x, 100 + 250);
  EXPECT_EQ(spikes.front()->y, 250 - 200);
  EXPECT_EQ(spikes.back()->x, 100 + 650);
  EXPECT_EQ(spikes.back()->y, 250 + 200);
  Ticks(e, player, 20);
  EXPECT_EQ(e.state, 0);

  // The respawn keeps the slots: the grid is still there, with the body.
  e.Reset();
  EXPECT_EQ(e.state, 7);
  EXPECT_EQ(CountShots(e, ATTACK_WATER_SPIKE), 81);
  EXPECT_EQ(e.attacks[0].type, ATTACK_BODY_BOX);
}

TEST_F(Horigod, BarrierFollowsHpInBandsOf20000) {
  const struct {
    int hp;
    int element;
  } cases[] = {
      {199999, 5}, {180000, 5}, {179999, 4}, {160000, 4}, {159999, -5}, {140000, -5},
      {139999, -4}, {120000, -4}, {119999, 5}, {100000, 5}, {99999, 4}, {80000, 4},
      {79999, -5}, {60000, -5}, {59999, -4}, {40000, -4}, {39999, 5}, {20000, 5},
      {19999, 4}, {0, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hp);
    EXPECT_EQ(Horigod3Boss::BarrierFor(c.hp), c.element);
  }
}

TEST_F(Horigod, OnlyTheBarriersElementAndElement10DealFullDamage) {
  Horigod3Boss e;
  Spawn(e, 400, 100, 1);
  Park(e);
  e.hp = 170000;
  const struct {
    int element;
    bool full;
  } cases[] = {{ELEMENT_WATER, true}, {ELEMENT_NONE, false}, {ELEMENT_FIRE, false},
               {ELEMENT_WIND, false}, {ELEMENT_EARTH, false}, {ELEMENT_ABSOLUTE, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.element);
    e.hp = 170000;
    const int dealt = HitWith(e, c.element, 500);
    EXPECT_EQ(e.element, 4);
    EXPECT_EQ(dealt, c.full ? 500 : 1);
  }
}

TEST_F(Horigod, NoBarrierForTheFirst25FramesAfterTheSpawn) {
  Horigod3Boss e;
  Spawn(e, 400, 100, 1);
  const int dealt = HitWith(e, ELEMENT_NONE, 500);  // frame 1
  EXPECT_EQ(dealt, 500);
  EXPECT_EQ(e.element, 0);
  Ticks(e, player, 24);  // c = 25
  EXPECT_EQ(e.element, 0);
  Ticks(e, player, 1);  // c = 26: the barrier and cut-in 10
  EXPECT_EQ(e.element, 5);
  EXPECT_EQ(SoundCount(kCutInSound), 1);
  EXPECT_EQ(e.state, 0);
}

TEST_F(Horigod, PhaseChangesCarryTheCounterAndCutInOnTheNextFrame) {
  Horigod3Boss e;
  Spawn(e, 400, 100, 1);
  e.state = 3;  // a dash, well past frame 19
  e.frame = 90;
  e.hp = 119999;
  Ticks(e, player, 1);
  EXPECT_EQ(e.exp, 2);  // phase 1 and, at once, cut-in 11
  EXPECT_EQ(e.state, 0);
  EXPECT_EQ(SoundCount(kCutInSound), 1);

  // The second change waits for exactly 20 in the wording; a counter of 90
  // carried over must still end it on the next frame.
  e.state = 3;
  e.frame = 90;
  e.hp = 59999;
  Ticks(e, player, 1);
  EXPECT_EQ(e.exp, 4);
  EXPECT_EQ(e.state, 0);
  EXPECT_EQ(e.frame, 0);
  EXPECT_EQ(SoundCount(kCutInSound), 2);
  EXPECT_EQ(e.GetExp(), 4);  // the reward for the kill
}

TEST_F(Horigod, SecondChangeWaitsForTheFirstToFinish) {
  Horigod3Boss e;
  Spawn(e, 400, 100, 1);
  e.state = 0;
  e.hp = 119999;
  Ticks(e, player, 1);
  EXPECT_EQ(e.exp, 1);
  EXPECT_EQ(e.state, 11);
  e.hp = 50000;
  Ticks(e, player, 18);  // c = 19: not past 19 yet
  EXPECT_EQ(e.exp, 1);
  EXPECT_EQ(e.state, 11);
  Ticks(e, player, 1);
  EXPECT_EQ(e.exp, 2);
  Ticks(e, player, 1);  // now below 60000 in phase 2
  EXPECT_EQ(e.exp, 3);
  EXPECT_EQ(e.state, 12);
  Ticks(e, player, 19);
  EXPECT_EQ(e.exp, 4);
}

TEST_F(Horigod, LastFormDriftStepsDrawMultiplierBeforeSign) {
  Horigod3Boss e;
  Spawn(e, 400, 100, 1);
  e.state = 0;
  random.Script({1, 0, 0, 1});  // vertical: x2, minus; horizontal: x1, plus
  Ticks(e, player, 1);
  EXPECT_EQ(e.aiVarB, -2);
  EXPECT_EQ(e.aiVarA, 1);
  EXPECT_EQ(e.state, 1);
}

TEST_F(Horigod, AttacksThatEndWithoutAFrameResetShortenTheNextDrift) {
  // Only the dash-like states reset the counter on the way out; the others
  // hand it to the drift, which then chooses as soon as it passes 60.
  Horigod3Boss e;
  Spawn(e, 400, 100, 1);
  e.state = 5;  // light cross, ends after c = 69
  e.frame = 69;
  Ticks(e, player, 1);
  EXPECT_EQ(e.state, 0);
  EXPECT_EQ(e.frame, 70);
  random.Clear();
  random.Script({0, 0, 0, 0, 0});
  Ticks(e, player, 2);  // aim, then one drift frame and the choice
  EXPECT_EQ(e.state, 2);
  EXPECT_EQ(random.Calls().back(), 6);
}

TEST_F(Horigod, NeedleRainFollowsThePhase) {
  Horigod3Boss e;
  Spawn(e, 400, 100, 1);
  Park(e);
  e.exp = 2;
  e.step = 0;
  Ticks(e, player, 70);
  EXPECT_EQ(CountShots(e, ATTACK_LIGHT_NEEDLE), 1);
  EXPECT_EQ(CountShots(e, ATTACK_DARK_NEEDLE), 0);
  e.exp = 4;
  Ticks(e, player, 70);
  EXPECT_EQ(CountShots(e, ATTACK_LIGHT_NEEDLE), 2);
  EXPECT_EQ(CountShots(e, ATTACK_DARK_NEEDLE), 2);
  EXPECT_EQ(Shots(e, ATTACK_DARK_NEEDLE)[0]->power, 450);
}

TEST_F(Horigod, SecondFormSpiralsOnlyBelow50000Hp) {
  for (int hp : {50000, 49999}) {
    SCOPED_TRACE(hp);
    ForgetEnemies();
    Horigod2Boss e;
    Spawn(e, 400, 100, 1);
    e.hp = hp;
    Ticks(e, player, 100);
    EXPECT_EQ(CountShots(e, ATTACK_FIRE_PELLET), hp < 50000 ? 30 : 0);
    EXPECT_EQ(SoundCount(kCutInSound), 1);  // once, on the first frame
    // A god shot every 19 frames (step 10).
    EXPECT_EQ(CountShots(e, ATTACK_GOD_SHOT), 5);  // frames 10, 29, 48, 67, 86
    KitTestClearSoundLog();
    ForgetEnemies();
  }
}

TEST_F(Horigod, BodiesStillHurtWhileDying) {
  // The Part is silent: the base rule leaves the last box live.
  Horigod2Boss e;
  Spawn(e, 400, 100, 1);
  Ticks(e, player, 1);
  e.hp = 0;
  Run();
  EXPECT_EQ(e.state, STATE_DEATH);
  EXPECT_EQ(e.attacks[0].type, ATTACK_BODY_BOX);
  EXPECT_NE(e.attacks[0].live, 0);
  PlacePlayerOn(e);
  player.hp = 100000;
  random.SetFallback(0);
  Run();
  EXPECT_LT(player.hp, 100000);
  Run(26);
  EXPECT_EQ(e.alive, 1);
  Run();
  EXPECT_EQ(e.alive, 0);
}

}  // namespace
