/*
 * Runs the player's normal style one whole step at a time and checks walking, jumping, dashing,
 * slashing, dark mode with its specials, and the finisher. It reads the results from position,
 * state, MP, gauge and the spawned attacks. Every test starts from the fixture's room with the
 * player settled on the floor at x 300, then feeds held buttons, pressed buttons or a command
 * through Step. States are compared as raw numbers, for example 4 for the 7 px-a-step run and 3
 * for a slash. Flag indices such as 80, 81, 103, 104, 109 and 113 are set to 1 to unlock the moves
 * a test needs.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "tests/player/PlayerFixture.h"

namespace {

class NormalStyleTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    // StandAt puts the player's feet on the floor top at 500, so the resulting y depends on the
    // player's height.
    StandAt(300);
    Step();   // settle on the floor
  }

  // Steps with `held` until the player stands again; returns the greatest
  // height above the floor reached.
  int JumpHeight(std::initializer_list<int> held) {
    // y grows downward, so the highest point is the smallest y, and the height is ground minus
    // that minimum.
    const int ground = player.y;
    int top = player.y;
    // Only the first step holds the buttons; the rest of the jump runs with nothing held, so the
    // height comes from the launch alone.
    Step(held);
    // The 200-step cap stops a jump that never lands from looping forever; the two expectations
    // below then fail instead.
    for (int i = 0; i < 200 && player.state != STATE_GROUND; ++i) {
      top = std::min(top, player.y);
      Step();
    }
    EXPECT_EQ(player.state, STATE_GROUND);
    EXPECT_EQ(player.y, ground);
    return ground - top;
  }
};

TEST_F(NormalStyleTest, WalksFourPixelsAStep) {
  // Ten steps take x from 300 to 340, which is 4 px a step; facing is 1 after moving right and 0
  // after moving left.
  for (int i = 0; i < 10; ++i) Step({PAD_RIGHT});
  EXPECT_EQ(player.x, 340);
  EXPECT_EQ(player.facing, 1);
  EXPECT_EQ(player.state, STATE_GROUND);
  for (int i = 0; i < 5; ++i) Step({PAD_LEFT});
  EXPECT_EQ(player.x, 320);
  EXPECT_EQ(player.facing, 0);
}

TEST_F(NormalStyleTest, JumpHeights) {
  // As arithmetic, 136 = 16·17/2 and the 171 below = 18·19/2.
  EXPECT_EQ(JumpHeight({PAD_X}), 136);             // speed 17
  EXPECT_EQ(JumpHeight({PAD_X, PAD_UP}), 136);     // no high jump without the skill
  // Flag 104 unlocks the up+X jump; before it is set, holding up changes nothing.
  player.flags[104] = 1;
  EXPECT_EQ(JumpHeight({PAD_X, PAD_UP}), 171);     // speed 19
  // Up without X, after landing, leaves the player grounded.
  Step({PAD_UP});                                  // up alone: no jump
  EXPECT_EQ(player.state, STATE_GROUND);
}

TEST_F(NormalStyleTest, DashRunsSeventeenStepsOfSeven) {
  // CMD_RIGHT_RIGHT is given as the step's command with no buttons held, and that alone enters
  // state 4.
  Step({}, {}, CMD_RIGHT_RIGHT);
  EXPECT_EQ(player.state, 4);
  const int start = player.x;
  int steps = 0;
  // The step that leaves state 4 is counted too, so the 17 counted steps add 17 × 7 = 119 px in
  // total.
  while (player.state == 4 && steps < 100) {
    Step();
    ++steps;
  }
  EXPECT_EQ(steps, 17);
  EXPECT_EQ(player.x, start + 17 * 7);
  EXPECT_EQ(player.state, STATE_GROUND);
}

TEST_F(NormalStyleTest, DashTurnsIntoGroundOrJump) {
  Step({}, {}, CMD_RIGHT_RIGHT);
  Step();
  // Holding left one step into the run drops straight back to the ground state.
  Step({PAD_LEFT});
  EXPECT_EQ(player.state, STATE_GROUND);

  Step({}, {}, CMD_RIGHT_RIGHT);
  Step();
  const int y = player.y;
  // Pressing X during the run enters state 5 and already lifts the player on that same step; the
  // loop then waits for the landing.
  Step({PAD_X});
  EXPECT_EQ(player.state, 5);
  EXPECT_LT(player.y, y);
  for (int i = 0; i < 200 && player.state == 5; ++i) Step();
  EXPECT_EQ(player.state, STATE_GROUND);
}

TEST_F(NormalStyleTest, SlashChoice) {
  struct Case {
    std::initializer_list<int> held;
    int mp, up, down, longReach;
    int type, mpAfter;
  };
  // Each row gives the buttons, the MP, flags 80, 81 and 103, then the expected attack and MP
  // afterwards. Up and down slashes cost 1 MP, and an up slash falls back to a plain slash when MP
  // is 0 or flag 80 is unset.
  const Case cases[] = {
      {{PAD_Z}, 5, 0, 0, 0, ATTACK_SLASH, 5},
      {{PAD_Z}, 5, 0, 0, 1, ATTACK_LONG_SLASH, 5},
      {{PAD_Z, PAD_UP}, 5, 1, 0, 0, ATTACK_SLASH_UP, 4},
      {{PAD_Z, PAD_UP}, 0, 1, 0, 0, ATTACK_SLASH, 0},      // no MP: plain slash
      {{PAD_Z, PAD_UP}, 5, 0, 0, 0, ATTACK_SLASH, 5},      // not learned
      {{PAD_Z, PAD_DOWN}, 5, 0, 1, 0, ATTACK_SLASH_DOWN, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " mp " << c.mp);
    // Clearing the pool keeps the previous row's attack from being counted, and StandAt puts the
    // position back.
    for (AttackObject& a : player.attacks) a.Clear();
    StandAt(300);
    player.mp = c.mp;
    player.flags[80] = c.up;
    player.flags[81] = c.down;
    player.flags[103] = c.longReach;
    Step(c.held);
    EXPECT_EQ(player.state, 3);
    EXPECT_EQ(CountAttacks(c.type), 1);
    EXPECT_EQ(player.mp, c.mpAfter);
    // Finish the recovery on the ground.
    for (int i = 0; i < 20 && player.state != STATE_GROUND; ++i) Step();
  }
}

TEST_F(NormalStyleTest, HoldingZRepeatsEverySeventeenSteps) {
  std::vector<int> starts;
  int previous = player.state;
  for (int i = 0; i < 60; ++i) {
    Step({PAD_Z});
    // A start is the step on which state 3 begins; the ASSERT keeps starts[2] in range before the
    // 17-step gaps are compared.
    if (player.state == 3 && previous != 3) starts.push_back(i);
    previous = player.state;
  }
  ASSERT_GE(starts.size(), 3u);
  EXPECT_EQ(starts[1] - starts[0], 17);
  EXPECT_EQ(starts[2] - starts[1], 17);
}

TEST_F(NormalStyleTest, AirAttackFromAJump) {
  // Z one step after X slashes in the air: the state stays 2 and a plain slash spawns.
  Step({PAD_X});
  Step({PAD_Z});
  EXPECT_EQ(player.state, 2);
  EXPECT_EQ(CountAttacks(ATTACK_SLASH), 1);
}

TEST_F(NormalStyleTest, DarkModeShotsAndOrbsCostMp) {
  player.superTimer = 1;
  player.mp = 59;
  // With 59 MP, up+Z spawns no orb and costs nothing, yet state 3 still runs for 23 steps.
  Step({PAD_Z, PAD_UP});
  EXPECT_EQ(player.state, 3);
  EXPECT_EQ(CountAttacks(ATTACK_DARK_ORB), 0);
  EXPECT_EQ(player.mp, 59);
  int recovery = 0;
  while (player.state == 3 && recovery < 100) {
    Step();
    ++recovery;
  }
  EXPECT_EQ(recovery, 23);

  player.mp = 100;
  // Down+Z with 100 MP spawns two orbs for 60 MP; a plain Z then spawns a dark ball for 20 more,
  // leaving 20.
  Step({PAD_Z, PAD_DOWN});
  EXPECT_EQ(CountAttacks(ATTACK_DARK_ORB), 2);
  EXPECT_EQ(player.mp, 40);
  for (int i = 0; i < 30 && player.state != STATE_GROUND; ++i) Step();
  Step({PAD_Z});
  EXPECT_EQ(CountAttacks(ATTACK_DARK_BALL), 1);
  EXPECT_EQ(player.mp, 20);
}

TEST_F(NormalStyleTest, DarkBurstTogglesDarkModeAfterForty) {
  // Without flag 109 the up-up command is ignored.
  Step({}, {}, CMD_UP_UP);
  EXPECT_EQ(player.state, STATE_GROUND);   // skill not learned
  player.flags[109] = 1;
  Step({}, {}, CMD_UP_UP);
  EXPECT_EQ(player.state, 6);
  // The switch falls on the 40th step after state 6 begins: 39 steps leave superTimer at 0, the
  // next sets it to 1, and one more returns to the ground.
  for (int i = 0; i < 39; ++i) Step();
  EXPECT_EQ(player.superTimer, 0);
  Step();
  EXPECT_EQ(player.superTimer, 1);
  Step();
  EXPECT_EQ(player.state, STATE_GROUND);
  // A second burst turns superTimer back to 0 after the same 40 steps.
  Step({}, {}, CMD_UP_UP);
  for (int i = 0; i < 40; ++i) Step();
  EXPECT_EQ(player.superTimer, 0);
}

TEST_F(NormalStyleTest, DarkFlameWindowRiseAndWaves) {
  player.superTimer = 1;
  player.mp = 89;
  // 89 MP does not open state 7; 90 MP does.
  Step({}, {}, CMD_DOWN_DOWN);
  EXPECT_EQ(player.state, STATE_GROUND);   // too little MP for the window

  player.mp = 90;
  Step({}, {}, CMD_DOWN_DOWN);
  EXPECT_EQ(player.state, 7);
  int open = 0;
  // Left alone, the window lasts 15 steps and spends nothing.
  while (player.state == 7 && open < 50) {
    Step();
    ++open;
  }
  EXPECT_EQ(open, 15);
  EXPECT_EQ(player.mp, 90);                // a window closed without Z costs nothing
  for (int i = 0; i < 20 && player.state != STATE_GROUND; ++i) Step();

  Step({}, {}, CMD_DOWN_DOWN);
  // Pressing Z inside the window spends all 90 MP and jumps the frame to 20.
  Step({}, {PAD_Z});
  EXPECT_EQ(player.mp, 0);
  EXPECT_EQ(player.frame, 20);
  const int x = player.x;
  const int y = player.y;
  // Each pair of waves, as offsets from the player's x when it appears.
  std::vector<std::pair<int, int>> pairs;
  int steps = 0;
  while (player.state == 7 && steps < 200) {
    Step();
    ++steps;
    std::vector<int> fresh;
    // A wave with frame 1 was spawned on this step, so each step's list holds only new waves, as
    // offsets from the starting x.
    for (const AttackObject& a : player.attacks)
      if (a.type == ATTACK_DARK_WAVE && a.frame == 1) fresh.push_back(static_cast<int>(a.x) - x);
    if (!fresh.empty()) {
      ASSERT_EQ(fresh.size(), 2u);
      pairs.emplace_back(fresh[0], fresh[1]);
    }
  }
  EXPECT_EQ(player.y, y - 19 * 15);        // rose 15 px on frames 21 to 39
  EXPECT_EQ(player.x, x);
  EXPECT_EQ(steps, 71);                    // frames 21 to 91
  // Each pair appears 50 px further out than the last, mirrored left and right, six pairs over the
  // 71 steps.
  EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{
                       {0, 0}, {50, -50}, {100, -100}, {150, -150}, {200, -200}, {250, -250}}));
}

TEST_F(NormalStyleTest, FinisherWindow) {
  player.flags[113] = 1;
  // A gauge of 199 is one short, so the command leaves the player grounded even with flag 113 set.
  player.gauge = 199;
  Step({}, {}, CMD_DOWN_DOWN_DOWN);
  EXPECT_EQ(player.state, STATE_GROUND);

  player.gauge = 200;
  player.mp = 299;
  Step({}, {}, CMD_DOWN_DOWN_DOWN);
  EXPECT_EQ(player.state, 8);
  int open = 0;
  // Z is pressed on every step of the window, yet with 299 MP it closes after 15 steps with MP and
  // gauge untouched.
  while (player.state == 8 && open < 50) {
    Step({}, {PAD_Z});
    ++open;
  }
  EXPECT_EQ(open, 15);
  EXPECT_EQ(player.mp, 299);
  EXPECT_EQ(player.gauge, 200);
}

TEST_F(NormalStyleTest, FinisherRisesAndSpends) {
  // KitInit and KitEnd bracket this test's use of the kit for the cut-in.
  KitInit();
  player.flags[113] = 1;
  player.gauge = 200;
  player.mp = 300;
  Step({}, {}, CMD_DOWN_DOWN_DOWN);
  const int y = player.y;
  // With 300 MP and a gauge of 200, pressing Z spends both down to 0.
  Step({}, {PAD_Z});
  EXPECT_EQ(player.mp, 0);
  EXPECT_EQ(player.gauge, 0);
  KitTestRequestQuit();   // keep the cut-in short
  for (int i = 0; i < 40; ++i) Step();
  // After 40 steps the player has risen 232 px, one rain attack exists and invincible is 1.
  EXPECT_EQ(player.y, y - 232);
  EXPECT_EQ(CountAttacks(ATTACK_DIA_RAIN), 1);
  EXPECT_EQ(player.invincible, 1);
  int steps = 0;
  while (player.state == 8 && steps < 1000) {
    Step();
    ++steps;
  }
  EXPECT_EQ(player.y, y - 232);   // floats until the end
  // State 8 then lasts another 530 steps, written 590 − 60, while y holds.
  EXPECT_EQ(steps, 590 - 60);
  KitEnd();
}

}  // namespace
