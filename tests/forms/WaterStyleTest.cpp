/*
 * Tests the water style by feeding pad input through the FormsFixture step driver and checking
 * state numbers, MP, gauge, timers and the attacks in the player's pool. The Z cast enters state
 * 3. Ground commands open the stance in state 6, and its Z follow-ups enter states 7, 8 or 9 when
 * flags 87, 88 or 89 are set. While superTimer is non-zero, Z fires state 2 shots instead. SetUp
 * gives every test the water style and 500 MP, so each cost reads as a drop from 500, and keptSlot
 * and burstSlot are read after steps to follow the attacks a spell keeps moving.
 */
#include "tests/forms/FormsFixture.h"

namespace {

// Sound numbers counted through Plays, one for the cast and one for the awakened shot.
constexpr int kSndCast = 32;
constexpr int kSndWaterShot = 59;

class WaterStyleTest : public FormsFixture {
 protected:
  // The base setup runs first and the overrides come after it, so a result such as 492 after the
  // heal stance reads as a cost of 8.
  void SetUp() override {
    FormsFixture::SetUp();
    player.style = STYLE_WATER;
    player.mp = player.maxMp = 500;
  }

  // Opens the stance with a command on the ground.
  void OpenStance(int command) {
    StandAt(300);
    // One empty step settles the player on the ground before the command, which goes in the third
    // Step argument.
    Step();
    Step({}, {}, command);
  }
};

// At 4 MP a Z press changes nothing: the state stays airborne, MP stays 4 and no aura appears. At
// exactly 5 the cast starts and takes all 5 MP.
TEST_F(WaterStyleTest, CastNeedsFiveMp) {
  Airborne();
  player.mp = 4;
  Step({PAD_Z});
  EXPECT_EQ(player.state, STATE_AIRBORNE);
  EXPECT_EQ(player.mp, 4);
  EXPECT_EQ(CountAttacks(ATTACK_WATER_AURA), 0);

  player.mp = 5;
  Step({PAD_Z});
  EXPECT_EQ(player.state, 3);
  EXPECT_EQ(player.mp, 0);
  // The aura and the cast sound come on the update after the press, not on the press itself.
  Step();
  EXPECT_EQ(CountAttacks(ATTACK_WATER_AURA), 1);
  EXPECT_EQ(Plays(kSndCast), 1);
}

// The burst exists after 60 idle steps of state 3. The 61st step still ignores the arrows, and
// from the 62nd each step moves the burst 5 pixels on each held axis.
TEST_F(WaterStyleTest, CastBurstComesAtSixtyAndIsSteered) {
  Step({PAD_Z});
  ASSERT_EQ(player.state, 3);
  for (int i = 0; i < 60; ++i) Step();
  ASSERT_EQ(CountAttacks(ATTACK_WATER_BURST), 1);
  Step({PAD_UP, PAD_LEFT});     // frame 60: still the cast, no steering
  ASSERT_GE(player.burstSlot, 0);
  const AttackObject& burst = player.attacks[player.burstSlot];
  EXPECT_EQ(burst.power, 13);   // 1.3 x 10
  const double bx = burst.x;
  const double by = burst.y;
  Step({PAD_UP, PAD_LEFT});     // frame 61 on: steering
  EXPECT_DOUBLE_EQ(burst.y, by - 5);
  EXPECT_DOUBLE_EQ(burst.x, bx - 5);
  EXPECT_EQ(player.state, 3);

  // X lets the burst go: only the sideways steer of that update still runs.
  Step({PAD_X, PAD_DOWN, PAD_RIGHT});
  // Release resets frame to 0. x returns to bx because the right steer undid the earlier left step
  // of 5, while y stays at by - 5 because Down was not applied.
  EXPECT_LE(player.state, STATE_GROUND);
  EXPECT_EQ(player.frame, 0);
  EXPECT_DOUBLE_EQ(burst.y, by - 5);
  EXPECT_DOUBLE_EQ(burst.x, bx);
}

// RunWhile(3) counts the steps spent in state 3 after the press.
TEST_F(WaterStyleTest, CastRunsTwoHundredTenUpdates) {
  Step({PAD_Z});
  const int n = RunWhile(3);
  EXPECT_EQ(n, 210);
}

// Without flag 106, ten Right steps and an X leave the caster in place, facing 1. With flag 106
// set, ten Left steps move x from 300 to 260, which is 4 pixels a step.
TEST_F(WaterStyleTest, MovingWhileCastingNeedsFlag106) {
  Step({PAD_Z});
  const int x = player.x;
  const int y = player.y;
  for (int i = 0; i < 10; ++i) Step({PAD_RIGHT});
  Step({PAD_X});
  EXPECT_EQ(player.x, x);
  EXPECT_EQ(player.y, y);
  EXPECT_EQ(player.facing, 1);

  // ClearPool and StandAt reset the scene, so the second half also starts from x 300.
  ClearPool();
  StandAt(300);
  Step();
  player.flags[106] = 1;
  player.facing = 1;
  Step({PAD_Z});
  for (int i = 0; i < 10; ++i) Step({PAD_LEFT});
  EXPECT_EQ(player.x, 260);
  EXPECT_EQ(player.facing, 1);   // walking does not turn the caster
  Step({PAD_X});
  // With flag 106, X lifts the player (y falls) and the cast goes on in state 3.
  EXPECT_LT(player.y, y);
  EXPECT_EQ(player.state, 3);
}

// Without flag 87, the down-down stance (actionParam 1) still opens, but its Z only drops back to
// the ground and spends no MP. With flag 87, Z enters state 7 for 8 MP, and 80 steps later it sets
// regenTimer to 1800 and places one rising attack.
TEST_F(WaterStyleTest, StanceWithoutTheHealSkillCostsNothing) {
  OpenStance(CMD_DOWN_DOWN);
  ASSERT_EQ(player.state, 6);
  EXPECT_EQ(player.actionParam, 1);
  // Stance follow-ups pass Z in the second Step argument, not the first as the cast does.
  Step({}, {PAD_Z});
  EXPECT_LE(player.state, STATE_GROUND);
  EXPECT_EQ(player.mp, 500);

  player.flags[87] = 1;
  OpenStance(CMD_DOWN_DOWN);
  Step({}, {PAD_Z});
  EXPECT_EQ(player.state, 7);
  EXPECT_EQ(player.mp, 492);
  for (int i = 0; i < 80; ++i) Step();
  EXPECT_EQ(player.regenTimer, 1800);
  EXPECT_EQ(CountAttacks(ATTACK_WATER_RISE), 1);
  RunWhile(7);
  EXPECT_LE(player.state, STATE_GROUND);
}

// Left alone, the up-up stance lasts 16 steps in state 6. A Down arrow in the second argument
// leaves it at once.
TEST_F(WaterStyleTest, StanceTimesOutAndArrowsLeaveIt) {
  OpenStance(CMD_UP_UP);
  ASSERT_EQ(player.state, 6);
  EXPECT_EQ(RunWhile(6), 16);
  OpenStance(CMD_UP_UP);
  Step({}, {PAD_DOWN});
  EXPECT_LE(player.state, STATE_GROUND);
}

// With flag 88, up-up then Z enters state 8 for 9 MP (500 to 491). Nothing appears for 79 steps,
// and the 80th places all six icicles at power 80.
TEST_F(WaterStyleTest, IciclesFanOutSixWays) {
  player.flags[88] = 1;
  OpenStance(CMD_UP_UP);
  Step({}, {PAD_Z});
  ASSERT_EQ(player.state, 8);
  EXPECT_EQ(player.mp, 491);
  for (int i = 0; i < 79; ++i) Step();
  EXPECT_EQ(CountAttacks(ATTACK_ICICLE), 0);
  Step();
  EXPECT_EQ(CountAttacks(ATTACK_ICICLE), 6);
  for (const AttackObject& a : player.attacks) {
    if (a.type == ATTACK_ICICLE) {
      EXPECT_EQ(a.power, 80);
    }
  }
}

// Down-up-down needs a gauge of 200, so at 199 the player stays on the ground. At 200 the stance
// opens with actionParam 3, and Z enters state 9, paying 100 MP and the whole gauge.
TEST_F(WaterStyleTest, OverdrivePaysAtZAndAwakensEightyUpdatesLater) {
  player.flags[89] = 1;
  player.gauge = 199;
  OpenStance(CMD_DOWN_UP_DOWN);
  EXPECT_EQ(player.state, STATE_GROUND);   // needs the full gauge

  player.gauge = 200;
  OpenStance(CMD_DOWN_UP_DOWN);
  ASSERT_EQ(player.state, 6);
  EXPECT_EQ(player.actionParam, 3);
  Step({}, {PAD_Z});
  ASSERT_EQ(player.state, 9);
  EXPECT_EQ(player.mp, 400);
  EXPECT_EQ(player.gauge, 0);

  // Snapshot of the flip count, so the cut-in is measured as a difference; it happens within the
  // single 80th step.
  const int flips = KitTestFlipCount();
  for (int i = 0; i < 79; ++i) Step();
  EXPECT_EQ(player.superTimer, 0);
  EXPECT_EQ(KitTestFlipCount(), flips);
  Step();
  EXPECT_EQ(player.superTimer, 1200);
  EXPECT_EQ(KitTestFlipCount() - flips, kCutInFlips);
  EXPECT_EQ(CountAttacks(ATTACK_WATER_RING), 1);

  // The ring follows the player while the spell runs on.
  const int ring = player.keptSlot;
  ASSERT_GE(ring, 0);
  ASSERT_EQ(player.attacks[ring].type, ATTACK_WATER_RING);
  // Flag 106 lets the player walk during the spell, so the ring can be checked at player.x + 25
  // after moving.
  player.flags[106] = 1;
  Step({PAD_RIGHT});
  EXPECT_DOUBLE_EQ(player.attacks[ring].x, player.x + 25);
  RunWhile(9);
  EXPECT_LE(player.state, STATE_GROUND);
}

// While superTimer is set, Z at 0 MP costs nothing, enters state 2 and fires one ball with its
// sound. Holding Z for 42 more steps yields two more shots.
TEST_F(WaterStyleTest, AwakenedZIsFreeAndRepeatsAfterTwentyUpdates) {
  player.superTimer = 1200;
  player.mp = 0;
  Step({PAD_Z});
  EXPECT_EQ(player.state, 2);
  EXPECT_EQ(player.mp, 0);
  EXPECT_EQ(CountAttacks(ATTACK_WATER_BALL), 1);
  EXPECT_EQ(Plays(kSndWaterShot), 1);
  // 20 updates of state 2, then the next shot from the air or the ground.
  int shots = 1;
  for (int i = 0; i < 42; ++i) {
    const int before = player.state;
    Step({PAD_Z});
    // A shot is counted only on entry into state 2, so a Z held through one 20-update shot counts
    // once.
    if (before != 2 && player.state == 2) ++shots;
  }
  EXPECT_EQ(shots, 3);
  EXPECT_EQ(Plays(kSndWaterShot), 3);

  ClearPool();
  StandAt(300);
  Step();
  // After ClearPool, Z with Up from the ground leaves two balls in the pool.
  Step({PAD_Z, PAD_UP});
  EXPECT_EQ(CountAttacks(ATTACK_WATER_BALL), 2);
  // No stance and no style change while awakened.
  for (int i = 0; i < 25; ++i) Step();
  Step({}, {}, CMD_DOWN_DOWN);
  EXPECT_NE(player.state, 6);
}

// Awakened: Right-Right dashes into state 4, X from there leads to state 5, and Z one step later
// fires six balls and enters state 2.
TEST_F(WaterStyleTest, AwakenedDashJumpFiresSixBalls) {
  player.superTimer = 1200;
  Step({}, {}, CMD_RIGHT_RIGHT);
  ASSERT_EQ(player.state, 4);
  Step({PAD_X});
  ASSERT_EQ(player.state, 5);
  Step();
  Step({PAD_Z});
  EXPECT_EQ(player.state, 2);
  EXPECT_EQ(CountAttacks(ATTACK_WATER_BALL), 6);
}

// The timer drops one per step from 120 to 0, and HP gains 1 each time the timer passes a multiple
// of 60, so 50 becomes 52.
TEST_F(WaterStyleTest, AwakenedModeCountsDownAndHeals) {
  player.superTimer = 120;
  player.hp = 50;
  for (int i = 0; i < 120; ++i) Step();
  EXPECT_EQ(player.superTimer, 0);
  EXPECT_EQ(player.hp, 52);   // on 120 and 60
}

// With FillPool no slot is free, yet the cast still charges 5 MP and runs its length with keptSlot
// and burstSlot at -1. Every later spell also runs 150 steps.
TEST_F(WaterStyleTest, FullPoolCastsAndSpellsEndCleanly) {
  player.flags[87] = player.flags[88] = player.flags[89] = 1;
  FillPool();
  Step({PAD_Z});
  ASSERT_EQ(player.state, 3);
  for (int i = 0; i < 100; ++i) Step({PAD_UP, PAD_LEFT});
  EXPECT_EQ(player.keptSlot, -1);
  EXPECT_EQ(player.burstSlot, -1);
  RunWhile(3);
  EXPECT_EQ(player.mp, 495);   // paid though nothing could be placed

  for (int command : {CMD_DOWN_DOWN, CMD_UP_UP}) {
    OpenStance(command);
    Step({}, {PAD_Z});
    ASSERT_GE(player.state, 7);
    // Passing the current state lets one loop time both the heal (7) and the icicle (8) spells.
    EXPECT_EQ(RunWhile(player.state), 150);
  }
  player.gauge = 200;
  OpenStance(CMD_DOWN_UP_DOWN);
  Step({}, {PAD_Z});
  ASSERT_EQ(player.state, 9);
  EXPECT_EQ(RunWhile(9), 150);
  // The awakening starts at step 80 of the 150-step state 9, so 150 - 80 = 70 has already been
  // counted down.
  EXPECT_EQ(player.superTimer, 1200 - 70);
  for (const AttackObject& a : player.attacks) EXPECT_EQ(a.type, ATTACK_BODY_BOX);
}

// The aura slot is cleared and reused as a body box at x 7, and one more step must leave it at 7:
// the spell moves no slot whose type no longer matches.
TEST_F(WaterStyleTest, KeptAuraSlotReusedByAnotherAttackIsLeftAlone) {
  Step({PAD_Z});
  Step();
  const int aura = player.keptSlot;
  ASSERT_GE(aura, 0);
  // The aura expires and its slot is taken by something else.
  player.attacks[aura].Clear();
  player.attacks[aura].type = ATTACK_BODY_BOX;
  player.attacks[aura].x = 7;
  Step();
  EXPECT_DOUBLE_EQ(player.attacks[aura].x, 7);
}

}  // namespace
