/*
 * Exercises the earth style by stepping the fixture player with held pads and commands, then
 * checking its state, MP, gauge and attack pool. Each test begins standing in earth style. Cases
 * that retry call StartIn again and clear every attack slot, so records left from the earlier case
 * are not counted. The full-pool cases fill every slot with filler records at known positions.
 * They check that a special which cannot claim a slot moves none of them and still finishes its
 * own state.
 */
#include "tests/styles/StyleFixture.h"

namespace {

class EarthStyleTest : public StyleFixture {
 protected:
  void SetUp() override {
    StyleFixture::SetUp();
    StartIn(STYLE_EARTH);
  }
};

// A clod costs exactly 3 MP (3 to 0) and puts the player in state 3, which lasts 31 further
// updates.
TEST_F(EarthStyleTest, ClodCostsExactlyThree) {
  player.mp = 3;
  Step({PAD_Z});
  EXPECT_EQ(player.state, 3);
  EXPECT_EQ(player.mp, 0);
  EXPECT_EQ(CountAttacks(ATTACK_CLOD), 1);
  EXPECT_EQ(RunOut(3), 31);

  // Two MP: no clod, and X held in the same update still jumps.
  StartIn(STYLE_EARTH);
  // StartIn does not touch the attack pool, so the first case's clod would otherwise still be
  // counted.
  for (AttackObject& a : player.attacks) a.Clear();
  player.mp = 2;
  Step({PAD_Z, PAD_X});
  EXPECT_EQ(player.mp, 2);
  EXPECT_EQ(CountAttacks(ATTACK_CLOD), 0);
  EXPECT_EQ(player.state, STATE_AIRBORNE);
  EXPECT_GT(player.speedY, 0);
}

// Up+Z is a clod at 3 MP (6 to 3) unless flag 95 is set, in which case it is the earth wave at 6
// MP (6 to 0).
TEST_F(EarthStyleTest, UpZGivesTheWaveOnlyWithItsSkill) {
  player.mp = 6;
  Step({PAD_Z, PAD_UP});   // flag 95 not learned: a plain clod
  EXPECT_EQ(player.mp, 3);
  EXPECT_EQ(CountAttacks(ATTACK_CLOD), 1);
  EXPECT_EQ(CountAttacks(ATTACK_EARTH_WAVE), 0);

  StartIn(STYLE_EARTH);
  for (AttackObject& a : player.attacks) a.Clear();
  player.flags[95] = 1;
  player.mp = 6;
  Step({PAD_Z, PAD_UP});
  EXPECT_EQ(player.mp, 0);
  EXPECT_EQ(CountAttacks(ATTACK_EARTH_WAVE), 1);
  // Fresh finds the slot by its record's frame of 1, so only the wave spawned in this step
  // matches.
  EXPECT_EQ(player.attacks[Fresh(ATTACK_EARTH_WAVE).at(0)].power, 23);
  EXPECT_EQ(player.state, 3);
}

TEST_F(EarthStyleTest, LandingClodThrowsFiveChipsWithTheSkill) {
  // Flag 107 decides whether the clod throws stone chips; with it unset the loop runs all 80 steps
  // and chips stays 0.
  for (int flag : {0, 1}) {
    SCOPED_TRACE(flag);
    StartIn(STYLE_EARTH);
    for (AttackObject& a : player.attacks) a.Clear();
    player.flags[107] = flag;
    player.mp = 3;
    Step({PAD_Z});
    int chips = 0;
    for (int i = 0; i < 80 && chips == 0; ++i) {
      Step();
      chips = CountAttacks(ATTACK_STONE_CHIP);
    }
    EXPECT_EQ(chips, flag == 1 ? 5 : 0);
  }
}

TEST_F(EarthStyleTest, StanceOpensOnlyWithFullGaugeAndSkill) {
  // ExpectStanceGate ends with the stance open, so the checks below see stance 1 running out after
  // 16 updates with the full gauge untouched.
  ExpectStanceGate(STYLE_EARTH, 97, CMD_DOWN_DOWN_DOWN);
  EXPECT_EQ(player.actionParam, 1);
  EXPECT_EQ(RunOut(6), 16);   // closes by itself
  EXPECT_EQ(player.gauge, 200);
}

// The mana tree needs 50 MP on top of the full gauge. With 49, Z drops the player back to the
// ground and keeps both the MP and the gauge.
TEST_F(EarthStyleTest, ManaTreeSpendsGaugeAndMpAndEndsInRecovery) {
  player.gauge = 200;
  player.flags[97] = 1;
  player.mp = 49;
  Step({}, {}, CMD_DOWN_DOWN_DOWN);
  Step({}, {PAD_Z});   // too little MP: back to the ground, gauge kept
  EXPECT_EQ(player.state, STATE_GROUND);
  EXPECT_EQ(player.gauge, 200);
  EXPECT_EQ(player.mp, 49);

  player.mp = 50;
  Step({}, {}, CMD_DOWN_DOWN_DOWN);
  Step({}, {PAD_Z});
  EXPECT_EQ(player.state, 8);
  EXPECT_EQ(player.mp, 0);
  EXPECT_EQ(player.gauge, 0);
  Step();
  // State 8 lasts one update before the recovery (state 2), in which the great earth wave appears
  // and 30 updates pass.
  EXPECT_EQ(player.state, 2);
  ASSERT_EQ(Fresh(ATTACK_GREAT_EARTH_WAVE).size(), 1u);
  EXPECT_EQ(RunOut(2), 30);
}

// The root spike (flag 96) costs 9 MP. Its slot is kept in player.step, and the spike is placed 50
// px below the player's y.
TEST_F(EarthStyleTest, RootSpikeCostsNineAndLeavesAStandingPlayerStanding) {
  player.flags[96] = 1;
  player.mp = 9;
  const int y0 = player.y;
  Step({PAD_Z, PAD_DOWN});
  EXPECT_EQ(player.state, 7);
  EXPECT_EQ(player.mp, 0);
  Step();
  const std::vector<int> spike = Fresh(ATTACK_ROOT_SPIKE);
  ASSERT_EQ(spike.size(), 1u);
  EXPECT_EQ(player.step, spike[0]);
  EXPECT_EQ(player.attacks[spike[0]].x, player.x);
  EXPECT_EQ(player.attacks[spike[0]].y, player.y + 50);
  EXPECT_EQ(2 + RunOut(7), 65);   // the choice update, then 64 of the spike
  EXPECT_EQ(player.y, y0);
  EXPECT_EQ(player.height, 50);
}

TEST_F(EarthStyleTest, RootSpikeHangsOverGroundWithinReach) {
  // Raising the tile map's height leaves room below the floor, so a player placed above it can
  // fall.
  room->tiles.height = 1000;   // open space under the floor tiles
  struct Case {
    int below;   // floor top minus the player's top
    bool hangs;
  };
  // The spike hangs the player when its top is within 250 px of the floor top, but not at 260 or
  // 400.
  for (const Case& c : {Case{100, true}, Case{175, true}, Case{250, true}, Case{260, false},
                        Case{400, false}}) {
    SCOPED_TRACE(c.below);
    for (AttackObject& a : player.attacks) a.Clear();
    player.x = 300;
    player.y = kFloorTop - c.below;
    player.speedY = 0;
    // Puts the player directly into state 7 at frame 0 rather than paying for it with Z and down.
    player.state = 7;
    player.frame = 0;
    const int y0 = player.y;
    for (int i = 0; i < 50; ++i) {
      Step();
      ASSERT_EQ(player.height, 50);
      if (c.hangs) {
        ASSERT_EQ(player.y, y0) << "update " << i;
        const AttackObject& s = player.attacks[player.step];
        ASSERT_EQ(s.type, ATTACK_ROOT_SPIKE);
        EXPECT_EQ(s.y, player.y + 50);
      }
    }
    // A hanging player stays at y0 through the 50 checked updates; five more steps then show it
    // dropping.
    if (c.hangs) {
      for (int i = 0; i < 5; ++i) Step();
      EXPECT_GT(player.y, y0);   // lets go after 50 updates
    } else {
      EXPECT_GT(player.y, y0);
    }
    // Ends state 7 so that the next case starts clean.
    RunOut(7);
  }
}

TEST_F(EarthStyleTest, FullPoolSpecialsPlaceNothingTheyDoNotOwn) {
  player.flags[96] = 1;
  player.mp = 9;
  Step({PAD_Z, PAD_DOWN});
  ASSERT_EQ(player.state, 7);
  FillPool(ATTACK_ROOT_SPIKE);
  // Slot 7 holds a filler spike that this use never spawned. After ten steps step is -1 and every
  // filler still sits at (10 + i, 20).
  player.step = 7;   // a slot that holds someone else's spike
  for (int i = 0; i < 10; ++i) Step({PAD_RIGHT});
  EXPECT_EQ(player.step, -1);
  for (int i = 0; i < player.attackCount; ++i) {
    EXPECT_EQ(player.attacks[i].x, 10 + i);
    EXPECT_EQ(player.attacks[i].y, 20);
  }
  RunOut(7);
  EXPECT_EQ(player.height, 50);

  // The finisher's wave finds no room: nothing placed, the recovery runs.
  StartIn(STYLE_EARTH);
  player.gauge = 200;
  player.flags[97] = 1;
  player.mp = 50;
  // Filling the pool leaves the great earth wave no free slot.
  FillPool(ATTACK_DIA_RAIN);
  Step({}, {}, CMD_DOWN_DOWN_DOWN);
  Step({}, {PAD_Z});
  Step();
  EXPECT_EQ(player.state, 2);
  EXPECT_EQ(CountAttacks(ATTACK_GREAT_EARTH_WAVE), 0);
  EXPECT_EQ(player.mp, 0);
}

}  // namespace
