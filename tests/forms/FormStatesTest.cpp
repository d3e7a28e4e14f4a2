/*
 * Tests each form's ordinary states (walking, jumping, air attacks in state 2, recoveries in state
 * 3, dash jumps in state 5 and summons in state 8) through the fixture's Step with held pads, a
 * second pad list and commands. Each scenario starts from BeForm: a cleared pool and a settled
 * stand at x 300. mp 500 comes from SetUp, so costs read as 500 minus the price unless a test sets
 * mp itself. Checks read mp, speeds, image numbers and the attack pool, with Of listing a type's
 * records in slot order.
 */
#include <algorithm>
#include <vector>

#include "tests/forms/FormsFixture.h"

namespace {

// Form numbers for player.style; some tests use the plain numbers 5 and 8 instead.
constexpr int kPhoenix = 6, kWorm = 7, kWiwi = 9, kUpepe = 10, kMari = 12, kBommer = 13;

class FormStatesTest : public FormsFixture {
 protected:
  void SetUp() override {
    FormsFixture::SetUp();
    player.flags[Player::storyMode] = 1;
    // Starting at 500 lets costs be read as differences from 500.
    player.mp = player.maxMp = 500;
  }

  void BeForm(int form) {
    player.style = form;
    ClearPool();
    StandAt(300);
    Step();
  }

  // Pointers into player.attacks in slot order; a later Step can change what they see.
  std::vector<const AttackObject*> Of(int type) const {
    std::vector<const AttackObject*> out;
    for (const AttackObject& a : player.attacks) {
      if (a.type == type) out.push_back(&a);
    }
    return out;
  }
};

// The double jump (flag 138) needs mp strictly above its cost, which is 7, or 6 with flag 193. For
// example, mp 8 jumps and leaves 1, while mp 7 does not jump. It works only once per airborne
// spell.
TEST_F(FormStatesTest, WiwiDoubleJumpNeedsMoreThanItsCostOncePerJump) {
  struct Case {
    int mp, manaCut;
    bool jumps;
    int mpAfter;
  };
  const Case cases[] = {{7, 0, false, 7}, {8, 0, true, 1}, {6, 1, false, 6}, {7, 1, true, 1}};
  player.flags[138] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mp " << c.mp << " mana cut " << c.manaCut);
    BeForm(kWiwi);
    player.flags[193] = c.manaCut;
    player.mp = c.mp;
    // Jump, then hold X until speedY turns negative (falling), before pressing X again.
    Step({PAD_X});   // jump
    while (player.speedY >= 0) Step({PAD_X});
    Step({PAD_X}, {PAD_X});
    EXPECT_EQ(player.speedY > 0, c.jumps);
    EXPECT_EQ(player.mp, c.mpAfter);
    EXPECT_EQ(CountAttacks(ATTACK_GUST), c.jumps ? 1 : 0);
    // A second try in the same fall, with mp to spare, must neither jump nor pay.
    if (!c.jumps) continue;
    // Once per time in the air.
    player.mp = 100;
    while (player.speedY >= 0) Step();
    Step({PAD_X}, {PAD_X});
    EXPECT_LT(player.speedY, 0);
    EXPECT_EQ(player.mp, 100);
  }
}

// Z drops a bomb for 10 mp only while fewer than 3 bombs (5 with item 38) are out; otherwise it
// just recovers.
TEST_F(FormStatesTest, BommerKeepsThreeBombsOutFiveWithTheBombPack) {
  for (int pack : {0, 1}) {
    const int limit = pack ? 5 : 3;
    for (int out = 0; out <= 5; ++out) {
      SCOPED_TRACE(testing::Message() << "pack " << pack << ", bombs out " << out);
      BeForm(kBommer);
      player.items[38] = pack;
      // Existing bombs go in slots 0, 10, 20 and so on, so the count is by type across the pool.
      for (int i = 0; i < out; ++i) player.attacks[10 * i].type = ATTACK_BOMB;
      player.mp = 100;
      Step({PAD_Z});
      EXPECT_EQ(player.state, 3);   // the recovery comes either way
      EXPECT_EQ(player.mp, out < limit ? 90 : 100);
      EXPECT_EQ(CountAttacks(ATTACK_BOMB), out < limit ? out + 1 : out);
    }
  }
}

// The heal bomb (flag 151, Z+down) costs 20. When one is already out, the choice ends in recovery
// with no cost, no second heal bomb and no plain bomb in its place.
TEST_F(FormStatesTest, BommerHealBombOneAtATime) {
  BeForm(kBommer);
  player.flags[151] = 1;
  Step({PAD_Z, PAD_DOWN});
  EXPECT_EQ(player.mp, 480);
  ASSERT_EQ(CountAttacks(ATTACK_HEAL_BOMB), 1);
  EXPECT_EQ(Of(ATTACK_HEAL_BOMB)[0]->power, 100 / 20);

  BeForm(kBommer);
  player.attacks[7].type = ATTACK_HEAL_BOMB;
  Step({PAD_Z, PAD_DOWN});   // one is out: the choice ends, no plain bomb either
  EXPECT_EQ(player.state, 3);
  EXPECT_EQ(player.mp, 480);
  EXPECT_EQ(CountAttacks(ATTACK_HEAL_BOMB), 1);
  EXPECT_EQ(CountAttacks(ATTACK_BOMB), 0);
}

// With flag 152, holding down guards without walking and shows image 473 + 8. Z while guarding
// only recovers: no cost, no thrust. A standing Z after that thrusts for 3 mp with power 20.
TEST_F(FormStatesTest, GuardingTribeChiefStandsAndDoesNotThrust) {
  BeForm(kUpepe);
  player.flags[152] = 1;
  Step({PAD_DOWN, PAD_RIGHT});
  EXPECT_EQ(player.guarding, 1);
  EXPECT_EQ(player.x, 300);
  EXPECT_EQ(player.image, 473 + 8);
  Step({PAD_DOWN, PAD_Z});
  EXPECT_EQ(player.state, 3);
  EXPECT_EQ(player.mp, 500);
  EXPECT_EQ(CountAttacks(ATTACK_WIDE_THRUST), 0);
  RunWhile(3);
  // StandAt puts the player back at x 300 after the recovery.
  StandAt(300);
  Step({PAD_Z});
  EXPECT_EQ(player.guarding, 0);
  EXPECT_EQ(player.mp, 497);
  ASSERT_EQ(CountAttacks(ATTACK_WIDE_THRUST), 1);
  EXPECT_EQ(Of(ATTACK_WIDE_THRUST)[0]->power, 20);
}

// The phoenix air fan (flag 124) aims by the held direction. Without the seal (item 21) it fires
// two embers 30° apart, e.g. 120° and 150° for down-left. With the seal it fires three: the centre
// first, at power 23, then ±15°, e.g. 45°, 30° and 60° for down-right.
TEST_F(FormStatesTest, PhoenixFan) {
  struct Case {
    std::initializer_list<int> held;
    int seal;
    std::vector<double> dirs;   // in spawn order
  };
  const double kLeft = 3.1415926535;
  const Case cases[] = {
      {{PAD_Z, PAD_DOWN, PAD_LEFT}, 0, {2.0943951023333334, 2.6179938779166667}},
      {{PAD_Z, PAD_DOWN, PAD_RIGHT}, 1,
       {0.785398163375, 0.5235987755833333, 1.0471975511666667}},
      {{PAD_Z, PAD_DOWN}, 1, {1.57079632675, 1.3089969389583334, 1.832595714541667}},
      {{PAD_Z, PAD_UP, PAD_LEFT}, 0, {3.665191429083334, 4.188790204666667}},
      {{PAD_Z, PAD_UP, PAD_RIGHT}, 1,
       {5.4977871436250005, 5.235987755833333, 5.759586531416667}},
      {{PAD_Z, PAD_UP}, 0, {4.450589592458333, 4.974188368041667}},
      // Facing left after the left press: the free fan aimed ahead.
      {{PAD_Z, PAD_LEFT}, 1, {kLeft, kLeft - 0.26179938779166667, kLeft + 0.26179938779166667}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "first " << c.dirs[0]);
    BeForm(kPhoenix);
    player.flags[124] = 1;
    player.items[21] = c.seal;
    // A fixed attack value keeps the expected powers of 11 and 23 stable.
    player.attack = 10;
    Airborne();
    Step(c.held);
    EXPECT_EQ(player.state, 2);
    const auto embers = Of(ATTACK_EMBER);
    ASSERT_EQ(embers.size(), c.dirs.size());
    for (size_t i = 0; i < embers.size(); ++i) {
      EXPECT_NEAR(embers[i]->direction, c.dirs[i], 1e-12);
      // The middle ember of the seal is the stronger third one.
      EXPECT_EQ(embers[i]->power, c.seal && i == 0 ? 23 : 11);
    }
  }
}

// With no mp and no flag 124, holding Z+up in the air still repeats a fan, three times in 40
// updates, at no cost.
TEST_F(FormStatesTest, PhoenixFreeFanRepeatsWithoutMpOrSkill) {
  BeForm(kPhoenix);
  player.mp = 0;
  Airborne();
  player.y = 0;
  int fans = 0;
  int previous = player.state;
  for (int i = 0; i < 40; ++i) {
    Step({PAD_Z, PAD_UP});
    // Only entries into state 2 are counted, so a fan spanning several updates counts once.
    if (player.state == 2 && previous != 2) ++fans;
    previous = player.state;
  }
  EXPECT_EQ(fans, 3);   // 16 updates of recovery between them
  EXPECT_EQ(player.mp, 0);
}

// With flag 125, holding X while falling sets speedY to -1 before gravity takes 1: -8 becomes -2.
// Without the flag, gravity alone takes -2 to -3.
TEST_F(FormStatesTest, PhoenixSlowFall) {
  BeForm(kPhoenix);
  player.flags[125] = 1;
  Airborne();
  player.speedY = -8;
  Step({PAD_X});
  EXPECT_EQ(player.speedY, -2);   // set to -1, then gravity
  player.flags[125] = 0;
  Step({PAD_X});
  EXPECT_EQ(player.speedY, -3);
}

// With item 27 and flag 153, form 5 uses images 365 to 369 in each state the test reaches.
// Dropping item 27 returns it to image 323.
TEST_F(FormStatesTest, ChaosSheetInEveryState) {
  BeForm(5);
  player.items[27] = 1;
  player.flags[153] = 1;
  auto chaos = [this] { return player.image >= 365 && player.image <= 369; };
  Step({PAD_RIGHT});
  EXPECT_TRUE(chaos()) << "walk";
  // Z, then one step into the recovery.
  Step({PAD_Z});
  Step();
  EXPECT_TRUE(chaos()) << "recovery";
  RunWhile(3);
  // Right-right starts a dash; X then turns it into a dash jump.
  Step({}, {}, CMD_RIGHT_RIGHT);
  Step();
  EXPECT_TRUE(chaos()) << "dash";
  Step({PAD_X});
  Step();
  EXPECT_TRUE(chaos()) << "dash jump";
  RunWhile(5);
  Airborne();
  Step();
  EXPECT_TRUE(chaos()) << "air";
  StandAt(300);
  Step();
  // Down-down from a settled stand opens the summon, state 8.
  Step({}, {}, CMD_DOWN_DOWN);
  ASSERT_EQ(player.state, 8);
  Step();
  EXPECT_TRUE(chaos()) << "summon";
  player.items[27] = 0;
  Step();
  EXPECT_EQ(player.image, 323);
}

// Walk speed is checked by distance over 5 steps. The first-step speedY is the jump speed minus 1
// of gravity, e.g. 17 reads as 16.
TEST_F(FormStatesTest, MovementAndJumpSpeeds) {
  struct Case {
    int form, walk, jump, dashJump;
  };
  const Case cases[] = {{5, 4, 17, 18}, {kPhoenix, 4, 19, 21}, {8, 4, 17, 18},
                        {kWiwi, 6, 19, 21}, {kMari, 6, 19, 21}, {kBommer, 4, 17, 18}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    BeForm(c.form);
    for (int i = 0; i < 5; ++i) Step({PAD_RIGHT});
    EXPECT_EQ(player.x, 300 + 5 * c.walk);
    Step({PAD_X});
    EXPECT_EQ(player.speedY, c.jump - 1);
    BeForm(c.form);
    // One step after the command to be dashing before X is pressed.
    Step({}, {}, CMD_RIGHT_RIGHT);
    Step();
    Step({PAD_X});
    EXPECT_EQ(player.state, 5);
    EXPECT_EQ(player.speedY, c.dashJump - 1);
  }
}

// With flags 128 and 130, the worm's Z, Z+up and Z+down open specials 0, 1 and 4 and pay 1, 5 and
// 10 mp on entry. With mp 0 none is affordable and Z only recovers.
TEST_F(FormStatesTest, WormAttacksOpenTheirShotsAndPayAtOnce) {
  BeForm(kWorm);
  player.flags[128] = player.flags[130] = 1;
  const struct {
    std::initializer_list<int> held;
    int special, cost;
  } cases[] = {{{PAD_Z}, 0, 1}, {{PAD_Z, PAD_UP}, 1, 5}, {{PAD_Z, PAD_DOWN}, 4, 10}};
  for (const auto& c : cases) {
    BeForm(kWorm);
    player.mp = 50;
    Step(c.held);
    EXPECT_EQ(player.state, 6);
    EXPECT_EQ(player.actionSlot, c.special);
    EXPECT_EQ(player.mp, 50 - c.cost);
  }
  BeForm(kWorm);
  player.mp = 0;
  Step({PAD_Z});
  EXPECT_EQ(player.state, 3);   // nothing affordable: just the recovery
}

TEST_F(FormStatesTest, MariAirSpearInSlotTwoIsNotATrap) {
  BeForm(kMari);
  Occupy(2);   // the spear lands in slot 2, the trap's own number
  Airborne();
  player.y = 0;
  Step({PAD_Z});
  ASSERT_EQ(player.state, 2);
  ASSERT_EQ(player.spearSlot, 2);
  ASSERT_EQ(player.attacks[2].type, ATTACK_SWING);
  Step({PAD_LEFT});
  EXPECT_EQ(player.attacks[2].direction, 0);   // turned with the mari
  for (int i = 0; i < 11; ++i) Step({PAD_LEFT});
  EXPECT_EQ(CountAttacks(ATTACK_SHURIKEN), 0);
  // 500 - 15: the spear's cost only; no trap was thrown.
  EXPECT_EQ(player.mp, 485);
}

// The trap (flag 148, Z+down) costs 30 and throws exactly two shuriken per recovery. This holds
// whether it starts on the ground (a 45-update recovery) or in the air, where waiting the recovery
// out adds none.
TEST_F(FormStatesTest, MariTrapIsThrownOnceFromEachRecovery) {
  BeForm(kMari);
  player.flags[148] = 1;
  Step({PAD_Z, PAD_DOWN});
  ASSERT_EQ(player.state, 3);
  EXPECT_EQ(player.mp, 470);
  player.y = 0;   // out in the open, so the stars fly on
  EXPECT_EQ(RunWhile(3), 45);
  EXPECT_EQ(CountAttacks(ATTACK_SHURIKEN), 2);

  BeForm(kMari);
  Airborne();
  player.y = 0;
  Step({PAD_Z, PAD_DOWN});
  ASSERT_EQ(player.state, 2);
  for (int i = 0; i < 8; ++i) Step();
  EXPECT_EQ(CountAttacks(ATTACK_SHURIKEN), 2);
  RunWhile(2);
  EXPECT_EQ(CountAttacks(ATTACK_SHURIKEN), 2);
}

// Recovery after a plain Z lasts 16 updates, except for the Wiwi at 23.
TEST_F(FormStatesTest, RecoveryLengths) {
  const struct {
    int form, updates;
  } cases[] = {{5, 16}, {kWiwi, 23}, {kUpepe, 16}, {kBommer, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    BeForm(c.form);
    Step({PAD_Z});
    ASSERT_EQ(player.state, 3);
    EXPECT_EQ(RunWhile(3), c.updates);
  }
}

}  // namespace
