/*
 * Exercises the wind style through the shared style fixture: MP and skill-flag costs, the
 * whirlwind, splash and slash counts, the stance and its two specials, and the dash jump.
 * StartSpeedStar opens the stance and enters the speed star flight (state 8) so the flight tests
 * share one setup. The specials keep their attack slot in player.step. Several tests follow that
 * record across updates and check it stays pinned at a fixed offset from the player. The full-pool
 * cases fill every slot first and expect those records to stay untouched.
 */
#include "tests/styles/StyleFixture.h"

namespace {

// Used to compute the expected flight angle after turning.
constexpr double kPi = 3.1415926535;
constexpr double kTwoPi = 6.283185307;

class WindStyleTest : public StyleFixture {
 protected:
  void SetUp() override {
    StyleFixture::SetUp();
    StartIn(STYLE_WIND);
  }

  // Opens the finisher stance and takes the speed star with Z.
  void StartSpeedStar() {
    // Flag 93, a full gauge and 7 MP are each needed to take the speed star.
    player.flags[93] = 1;
    player.gauge = 200;
    player.mp = 7;
    Step({}, {}, CMD_RIGHT_LEFT_RIGHT);
    ASSERT_EQ(player.state, 6);
    Step({}, {PAD_Z});
    ASSERT_EQ(player.state, 8);
  }
};

// The whirlwind (flag 91) costs 6 MP, 20 to 14, and state 3 lasts 12 updates after it.
TEST_F(WindStyleTest, WhirlwindBlocksEveryActionWhileItLives) {
  player.flags[91] = 1;
  player.mp = 20;
  Step({PAD_Z, PAD_UP});
  EXPECT_EQ(player.state, 3);
  EXPECT_EQ(player.mp, 14);
  ASSERT_EQ(CountAttacks(ATTACK_WHIRLWIND), 1);
  EXPECT_EQ(RunOut(3), 12);

  // Up + Z again: no second whirlwind, no slash, no jump, no dash.
  const int x0 = player.x;
  // Every action is held at once (Z, up, X and a dash command); none may fire while the first
  // whirlwind still exists.
  Step({PAD_Z, PAD_UP, PAD_X}, {}, CMD_RIGHT_RIGHT);
  EXPECT_EQ(player.state, STATE_GROUND);
  EXPECT_EQ(player.mp, 14);
  EXPECT_EQ(player.speedY, 0);
  EXPECT_EQ(player.x, x0);
  EXPECT_EQ(CountAttacks(ATTACK_WHIRLWIND), 1);
  EXPECT_EQ(CountAttacks(ATTACK_WIND_THRUST), 0);

  // Once it is gone, the same input throws the next.
  for (int i = 0; i < 200 && CountAttacks(ATTACK_WHIRLWIND) > 0; ++i) Step();
  Step({PAD_Z, PAD_UP});
  EXPECT_EQ(CountAttacks(ATTACK_WHIRLWIND), 1);
  EXPECT_EQ(player.mp, 8);
}

// With splash (flag 108) the same 6 MP throws four whirlwinds instead of one.
TEST_F(WindStyleTest, SplashThrowsFourWhirlwinds) {
  player.flags[91] = 1;
  player.flags[108] = 1;
  player.mp = 6;
  Step({PAD_Z, PAD_UP});
  EXPECT_EQ(CountAttacks(ATTACK_WHIRLWIND), 4);
  EXPECT_EQ(player.mp, 0);
  // In spawn order; every one has taken the same first step, so their
  // spacing is the spawn pattern's.
  std::vector<const AttackObject*> w;
  for (const AttackObject& a : player.attacks) {
    if (a.type == ATTACK_WHIRLWIND) w.push_back(&a);
  }
  ASSERT_EQ(w.size(), 4u);
  // Offsets from the first whirlwind: the other three sit at (30, -30), (30, 30) and (60, 0), a
  // diamond.
  const int dx[4] = {0, 30, 30, 60};
  const int dy[4] = {0, -30, 30, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(w[i]->power, 28);
    EXPECT_DOUBLE_EQ(w[i]->x - w[0]->x, dx[i]);
    EXPECT_DOUBLE_EQ(w[i]->y - w[0]->y, dy[i]);
  }
}

// Flag 103 picks the slash over the thrust and flag 108 doubles the count; every case costs 1 MP
// and each attack has power 13.
TEST_F(WindStyleTest, SlashCostsOneAndDoublesWithSplash) {
  struct Case {
    int splash;
    int longReach;
    int type;
    int count;
  };
  const Case cases[] = {{0, 0, ATTACK_WIND_THRUST, 1},
                        {1, 0, ATTACK_WIND_THRUST, 2},
                        {1, 1, ATTACK_WIND_SLASH, 2},
                        {0, 1, ATTACK_WIND_SLASH, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "splash " << c.splash << " reach " << c.longReach);
    StartIn(STYLE_WIND);
    for (AttackObject& a : player.attacks) a.Clear();
    player.flags[108] = c.splash;
    player.flags[103] = c.longReach;
    player.mp = 1;
    Step({PAD_Z});
    EXPECT_EQ(player.mp, 0);
    EXPECT_EQ(player.state, 3);
    EXPECT_EQ(CountAttacks(c.type), c.count);
    EXPECT_EQ(CountAttacks(ATTACK_WIND_THRUST) + CountAttacks(ATTACK_WIND_SLASH), c.count);
    for (const AttackObject& a : player.attacks) {
      if (a.type == c.type) {
        EXPECT_EQ(a.power, 13);
      }
    }
  }
}

// Holding right through the 12 updates of recovery walks the player at the wind walk speed, 12 × 7
// = 84 px.
TEST_F(WindStyleTest, GroundSlashRecoveryLetsThePlayerWalk) {
  player.mp = 1;
  Step({PAD_Z});
  const int x0 = player.x;
  int steps = 0;
  while (player.state == 3 && steps < 100) {
    Step({PAD_RIGHT});
    ++steps;
  }
  EXPECT_EQ(steps, 12);
  EXPECT_EQ(player.x, x0 + 12 * 7);
}

TEST_F(WindStyleTest, StanceNeedsTheCommandGaugeSkillAndMp) {
  // The gate's last case leaves the stance open, so the Z below is tried inside it.
  ExpectStanceGate(STYLE_WIND, 93, CMD_LEFT_RIGHT_LEFT);

  // The stance's Z needs 7 MP; with 6 the player drops to the ground with gauge and MP kept.
  player.mp = 6;
  Step({}, {PAD_Z});   // too little MP
  EXPECT_EQ(player.state, STATE_GROUND);
  EXPECT_EQ(player.gauge, 200);
  EXPECT_EQ(player.mp, 6);

  player.mp = 7;
  Step({}, {}, CMD_LEFT_RIGHT_LEFT);
  player.flags[93] = 0;   // the skill is looked at again when Z comes
  Step({}, {PAD_Z});
  EXPECT_EQ(player.state, STATE_GROUND);
  EXPECT_EQ(player.mp, 7);

  player.flags[93] = 1;
  Step({}, {}, CMD_LEFT_RIGHT_LEFT);
  EXPECT_EQ(RunOut(6), 16);   // closes by itself
  EXPECT_EQ(player.gauge, 200);
}

// Facing left with left held, the flight turns by -0.07 each update from pi. After 45 updates that
// gives pi - 3.15, about -0.0084, which wraps to about 6.2748. Through the flight the star stays
// 75 px left of and above the player and shares its direction.
TEST_F(WindStyleTest, SpeedStarTurnsWithTheArrowsAndCarriesTheStar) {
  player.facing = 0;
  StartSpeedStar();
  EXPECT_EQ(player.mp, 0);
  EXPECT_EQ(player.gauge, 0);
  const int x0 = player.x;
  Step({PAD_LEFT});
  EXPECT_LT(player.x, x0);   // starts off to the left
  const std::vector<int> star = Fresh(ATTACK_SPEED_STAR);
  ASSERT_EQ(star.size(), 1u);
  EXPECT_EQ(player.step, star[0]);
  for (int i = 1; i < 45; ++i) {
    Step({PAD_LEFT});
    EXPECT_GE(player.invincible, 1);
    const AttackObject& s = player.attacks[star[0]];
    EXPECT_EQ(s.x, player.x - 75);
    EXPECT_EQ(s.y, player.y - 75);
    EXPECT_DOUBLE_EQ(s.direction, player.flightAngle);
  }
  // 45 turns of -0.07 from pi, wrapped into 0 to 2 pi.
  EXPECT_NEAR(player.flightAngle, kPi - 45 * 0.07 + kTwoPi, 1e-9);
  // The whole flight lasts 360 updates, after which the angle is reset to 0 and the player is back
  // at or below the ground state.
  EXPECT_EQ(45 + RunOut(8), 360);
  EXPECT_EQ(player.flightAngle, 0);
  EXPECT_LE(player.state, STATE_GROUND);
}

// The air ride (flag 92) costs 7 MP. The player moves 15 px per update, 300 px over 20 updates,
// with the blast held at (-75, -50) from it, and state 7 lasts 32 updates in all.
TEST_F(WindStyleTest, AirRideCarriesThePlayerInsideTheBlast) {
  player.flags[92] = 1;
  player.mp = 7;
  Step({PAD_Z, PAD_DOWN});
  ASSERT_EQ(player.state, 7);
  EXPECT_EQ(player.mp, 0);
  const int x0 = player.x;
  Step();
  const std::vector<int> blast = Fresh(ATTACK_AIR_BLAST);
  ASSERT_EQ(blast.size(), 1u);
  EXPECT_EQ(player.step, blast[0]);
  for (int i = 1; i < 20; ++i) Step();
  EXPECT_EQ(player.x, x0 + 20 * 15);
  EXPECT_EQ(player.attacks[blast[0]].x, player.x - 75);
  EXPECT_EQ(player.attacks[blast[0]].y, player.y - 50);
  EXPECT_EQ(20 + RunOut(7), 32);
}

TEST_F(WindStyleTest, DashJumpLandsInTheGroundStateEvenWhenAttacking) {
  player.mp = 5;
  Step({}, {}, CMD_RIGHT_RIGHT);
  ASSERT_EQ(player.state, 4);
  Step({PAD_X});
  ASSERT_EQ(player.state, 5);
  // The player lands with the landed flag set while still in state 5. A Z then puts it in the
  // ground state and throws a 1-MP thrust.
  EXPECT_EQ(player.speedY, 21);   // 22, less one step of gravity
  for (int i = 0; i < 100 && player.landed != 1; ++i) {
    Step();
    ASSERT_EQ(player.state, 5);
  }
  ASSERT_EQ(player.landed, 1);
  Step({PAD_Z});
  EXPECT_EQ(player.state, STATE_GROUND);
  EXPECT_EQ(player.mp, 4);
  EXPECT_EQ(CountAttacks(ATTACK_WIND_THRUST), 1);
}

TEST_F(WindStyleTest, FullPoolSpecialsPlaceNothingTheyDoNotOwn) {
  auto expectFillerUntouched = [this]() {
    for (int i = 0; i < player.attackCount; ++i) {
      EXPECT_EQ(player.attacks[i].x, 10 + i);
      EXPECT_EQ(player.attacks[i].y, 20);
    }
  };

  // Whirlwind: MP spent, nothing thrown.
  player.flags[91] = 1;
  player.mp = 6;
  // The whirlwind's 6 MP is spent even though no slot is free.
  FillPool(ATTACK_DIA_RAIN);
  Step({PAD_Z, PAD_UP});
  EXPECT_EQ(player.mp, 0);
  EXPECT_EQ(player.state, 3);
  EXPECT_EQ(CountAttacks(ATTACK_WHIRLWIND), 0);
  RunOut(3);

  // Air ride: step points at someone else's blast.
  StartIn(STYLE_WIND);
  player.flags[92] = 1;
  player.mp = 7;
  Step({PAD_Z, PAD_DOWN});
  ASSERT_EQ(player.state, 7);
  // Blast filler at frame 2, with step pointing at slot 7, which it never spawned.
  FillPool(ATTACK_AIR_BLAST, 2);
  player.step = 7;
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(player.step, -1);
  expectFillerUntouched();
  RunOut(7);

  // Speed star: the flight runs without its star.
  StartIn(STYLE_WIND);
  // Filled before the flight starts, so the star never finds a slot. The flight still runs in
  // state 8 with invincibility, and the filler stays put.
  FillPool(ATTACK_SPEED_STAR);
  StartSpeedStar();
  player.step = 7;
  for (int i = 0; i < 10; ++i) Step({PAD_RIGHT});
  EXPECT_EQ(player.step, -1);
  EXPECT_EQ(player.state, 8);
  EXPECT_GE(player.invincible, 1);
  expectFillerUntouched();
}

}  // namespace
