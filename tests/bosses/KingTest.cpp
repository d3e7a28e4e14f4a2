// The king: the HP hold and the kills it allows, the last phase, both
// shields and their breaks, the choice table's shield band, and full pools.
#include <gtest/gtest.h>

#include "enemies/EnemyIdioms.h"
#include "enemies/KingBoss.h"
#include "tests/bosses/BossTestSupport.h"

namespace {

constexpr int kSndClash = 79;

class King : public BossFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    random.SetFallback(0);  // damage is the attack's power
    SpawnOnFloor(king, 400, 1);
    Park();
  }

  // A state that does nothing while its counter is past its only event.
  void Park() {
    king.state = 9;
    king.frame = 50;
  }

  // One landed hit of the given element and power; returns the damage.
  int Hit(int element, int power) {
    king.stun = 0;
    player.stun = 0;
    return DamageOfHit(king, element, power);
  }

  KingBoss king;
};

TEST_F(King, HpIsHeldAt100000ButAOneHitKillFromAboveCounts) {
  EXPECT_EQ(Hit(ELEMENT_NONE, 350000), 350000);  // 400000 -> 50000
  Run();
  EXPECT_EQ(king.hp, 100000);
  EXPECT_EQ(Kills(), 0);
  EXPECT_NE(king.state, STATE_DEATH);

  king.hp = 150000;
  Hit(ELEMENT_NONE, 200000);
  EXPECT_EQ(Kills(), 1);
  Run();
  EXPECT_EQ(king.state, STATE_DEATH);
  Run(27);
  EXPECT_EQ(king.alive, 1);
  Run();
  EXPECT_EQ(king.alive, 0);
}

TEST_F(King, AtTheHoldTheLastPhaseComesThenAnyHitKills) {
  king.hp = 100000;
  king.state = 1;
  Run();
  EXPECT_EQ(king.state, 13);
  Run();  // its first frame: to the middle
  EXPECT_EQ(king.x, 325);
  Hit(ELEMENT_NONE, 500000);  // invincible throughout
  EXPECT_EQ(king.hp, 100000);
  Run(298);  // c = 300: cut-in 21 and the diamond rain
  EXPECT_EQ(CountShots(king, ATTACK_DIA_RAIN), 1);
  EXPECT_EQ(SoundCount(kCutInSound), 1);
  Ticks(king, player, 120);  // shots held still: the blast stays countable
  const auto blast = Shots(king, ATTACK_DIA_BLAST);
  ASSERT_EQ(blast.size(), 1u);
  EXPECT_EQ(blast[0]->power, 50000);
  Ticks(king, player, 410);  // c = 830
  EXPECT_EQ(king.hp, 1);
  EXPECT_EQ(king.state, 0);
  Run();  // the hold leaves 1 alone
  EXPECT_EQ(king.hp, 1);
  Hit(ELEMENT_NONE, 1);
  EXPECT_EQ(Kills(), 1);
}

TEST_F(King, IceShieldTakesOneFromAllButFireAndBreaksAfter10000) {
  king.state = 9;
  king.frame = 0;
  Run();
  EXPECT_EQ(king.element, -4);
  EXPECT_EQ(king.money, 400000);
  EXPECT_EQ(SoundCount(kCutInSound), 1);
  Park();
  EXPECT_EQ(Hit(ELEMENT_WATER, 5000), 1);
  EXPECT_EQ(Hit(ELEMENT_NONE, 5000), 1);
  EXPECT_EQ(Hit(ELEMENT_FIRE, 9997), 9997);  // 9999 below the start in all
  Run();
  EXPECT_EQ(king.element, -4);
  EXPECT_EQ(Hit(ELEMENT_FIRE, 1), 1);
  EXPECT_EQ(king.element, -4);  // tested at the start of the next think
  Run();
  EXPECT_EQ(king.element, -6);
  EXPECT_EQ(king.money, 0);
  EXPECT_EQ(SoundCount(kSndClash), 1);
}

TEST_F(King, FlameShieldDoublesShotsAndOnlyWaterWearsItDown) {
  king.state = 11;
  king.frame = 0;
  Run();
  EXPECT_EQ(king.attack, 2000);
  Park();
  Hit(ELEMENT_FIRE, 20000);
  EXPECT_EQ(king.money, 0);
  Hit(ELEMENT_WATER, 6000);
  EXPECT_EQ(king.money, 6000);
  EXPECT_EQ(king.attack, 2000);
  Hit(ELEMENT_WATER, 4000);
  EXPECT_EQ(king.attack, 1000);
  EXPECT_EQ(king.money, 0);
  EXPECT_EQ(SoundCount(kSndClash), 1);

  king.attack = 2000;
  king.state = 2;
  king.frame = 19;
  Ticks(king, player, 1);
  const auto fan = Shots(king, ATTACK_FIRE_PELLET);
  ASSERT_EQ(fan.size(), 40u);
  EXPECT_EQ(fan[0]->power, 2000);
}

TEST_F(King, ShieldBandExistsOnlyAt300000AndBelow) {
  struct Case {
    int hp;
    bool above;
    int r;
    int attack;
    int element;
    int next;
  };
  const Case cases[] = {
      {300001, true, 470, 1000, -6, 4},   {300000, true, 470, 1000, -6, 11},
      {300000, true, 471, 1000, -6, 9},   {300000, true, 489, 1000, -6, 9},
      {300000, true, 490, 1000, -6, 4},   {300000, false, 499, 1000, -6, 9},
      {300000, false, 250, 1000, -6, 6},  {300000, true, 250, 1000, -6, 5},
      {150000, true, 589, 1000, -6, 9},   {150000, true, 590, 1000, -6, 4},
      {150000, true, 425, 1000, -6, 7},   {300000, true, 471, 2000, -6, 4},
      {300000, true, 471, 1000, -4, 4},   {100000, true, 0, 1000, -6, 13},
      {1, true, 0, 1000, -6, 4},          {400000, false, 1000, 1000, -6, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "hp " << c.hp << " r " << c.r);
    king.hp = c.hp;
    king.attack = c.attack;
    king.element = c.element;
    EXPECT_EQ(king.ChooseFor(c.r, c.above), c.next);
  }
}

TEST_F(King, WaterBurstsWithAFullPoolDoNotCrash) {
  FillPool(king);
  king.state = 5;
  king.frame = 0;
  king.hp = 150000;
  Ticks(king, player, 130);
  EXPECT_EQ(king.state, 1);
  EXPECT_EQ(CountShots(king, ATTACK_WATER_BURST), 0);

  // Room for two: those two move and shed pellets, the others are unknown.
  for (AttackObject& a : king.attacks) a.Clear();
  FillPool(king);
  king.attacks[10].Clear();
  king.attacks[11].Clear();
  king.state = 5;
  king.frame = 0;
  Ticks(king, player, 20);
  EXPECT_EQ(king.aiVarA, 10);
  EXPECT_EQ(king.aiVarB, 11);
  EXPECT_EQ(king.step, -1);
  EXPECT_EQ(king.roll, -1);
  const double y0 = king.attacks[10].y;
  Ticks(king, player, 19);
  EXPECT_EQ(king.attacks[10].y, y0 - 190);
  Ticks(king, player, 91);
  EXPECT_EQ(king.state, 1);
  EXPECT_EQ(king.aiVarA, 0);
}

TEST_F(King, CuttersAndBoltsSurviveAFullPool) {
  king.hp = 150000;
  for (int state : {3, 7, 8, 12, 2, 6, 14}) {
    SCOPED_TRACE(state);
    for (AttackObject& a : king.attacks) a.Clear();
    FillPool(king);
    king.state = state;
    king.frame = state == 3 ? 1000 : 0;
    Ticks(king, player, 200);
    EXPECT_EQ(UsedSlots(king), 200);
  }
}

TEST_F(King, StandingInThePauseChoosesOnTheNextFrame) {
  // States 0 and 1 are gravity's: standing makes the pause the choice.
  king.state = 0;
  king.frame = 0;
  random.Script({0});
  Ticks(king, player, 1);
  EXPECT_EQ(king.state, 1);
  Ticks(king, player, 1);
  EXPECT_EQ(king.state, 2);
  EXPECT_EQ(random.Calls().back(), 1000);
}

}  // namespace
