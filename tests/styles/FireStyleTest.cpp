#include "enemies/Enemy.h"
#include "tests/styles/StyleFixture.h"

namespace {

class FireStyleTest : public StyleFixture {
 protected:
  void SetUp() override {
    StyleFixture::SetUp();
    StartIn(STYLE_FIRE);
  }

  // Opens the stance from the ground with a command.
  void OpenStance(int command) {
    Step({}, {}, command);
    ASSERT_EQ(player.state, 6);
  }
};

TEST_F(FireStyleTest, SlashAndPillarCostsAreExact) {
  struct Case {
    int mp;
    bool up;
    int pillarFlag;
    int state;      // after the Z update
    int mpAfter;
    int slashes;    // flame slashes spawned
  };
  const Case cases[] = {
      {5, false, 0, 3, 0, 1},    // exactly enough for the slash
      {4, false, 0, 1, 4, 0},    // not enough: nothing
      {10, true, 1, 8, 0, 0},    // exactly enough for the pillar
      {9, true, 1, 3, 4, 1},     // pillar unaffordable: slash instead
      {10, true, 0, 3, 5, 1},    // pillar not learned: slash instead
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mp " << c.mp << " up " << c.up << " flag "
                                    << c.pillarFlag);
    StartIn(STYLE_FIRE);
    for (AttackObject& a : player.attacks) a.Clear();
    player.mp = c.mp;
    player.flags[84] = c.pillarFlag;
    if (c.up) {
      Step({PAD_Z, PAD_UP});
    } else {
      Step({PAD_Z});
    }
    EXPECT_EQ(player.state, c.state);
    EXPECT_EQ(player.mp, c.mpAfter);
    EXPECT_EQ(CountAttacks(ATTACK_FIRE_SLASH), c.slashes);
    EXPECT_EQ(CountAttacks(ATTACK_FLAME_PILLAR), 0);
  }
}

TEST_F(FireStyleTest, NoMpLeavesZToTheJump) {
  player.mp = 4;
  Step({PAD_Z, PAD_X});
  EXPECT_EQ(player.state, STATE_AIRBORNE);
  EXPECT_GT(player.speedY, 0);
}

TEST_F(FireStyleTest, PillarLungesAndStaysAhead) {
  player.flags[84] = 1;
  player.mp = 10;
  const int x0 = player.x;
  Step({PAD_Z, PAD_UP});
  ASSERT_EQ(player.state, 8);
  Step();
  const std::vector<int> pillar = Fresh(ATTACK_FLAME_PILLAR);
  ASSERT_EQ(pillar.size(), 1u);
  EXPECT_EQ(player.actionParam, pillar[0]);
  EXPECT_EQ(player.attacks[pillar[0]].power, 80);
  for (int i = 0; i < 19; ++i) Step();
  EXPECT_EQ(player.x, x0 + 90);   // 9 lunges of 10 px
  // Kept ahead of the player (facing right) and above it.
  EXPECT_EQ(player.attacks[pillar[0]].x, player.x + 150 - 100);
  EXPECT_EQ(player.attacks[pillar[0]].y, player.y - 200);
  EXPECT_EQ(20 + RunOut(8), 51);
}

TEST_F(FireStyleTest, StanceCostsNothingAndNeedsTheBreathSkill) {
  player.mp = 6;
  OpenStance(CMD_DOWN_DOWN);
  EXPECT_EQ(player.actionParam, 1);
  EXPECT_EQ(player.mp, 6);
  player.flags[83] = 1;
  Step({}, {PAD_Z});   // 6 MP: not enough for the breath
  EXPECT_EQ(player.state, STATE_GROUND);
  EXPECT_EQ(player.mp, 6);

  StartIn(STYLE_FIRE);
  player.mp = 7;
  player.flags[83] = 0;
  OpenStance(CMD_DOWN_DOWN);
  Step({}, {PAD_Z});   // enough MP, skill not learned
  EXPECT_EQ(player.state, STATE_GROUND);
  EXPECT_EQ(player.mp, 7);

  StartIn(STYLE_FIRE);
  OpenStance(CMD_DOWN_DOWN);
  EXPECT_EQ(RunOut(6), 16);   // closes by itself
  EXPECT_EQ(player.mp, 7);
}

TEST_F(FireStyleTest, BreathFollowsThePlayerForItsLength) {
  player.flags[83] = 1;
  player.mp = 7;
  OpenStance(CMD_DOWN_DOWN);
  Step({}, {PAD_Z});
  ASSERT_EQ(player.state, 7);
  EXPECT_EQ(player.mp, 0);
  Step();
  const std::vector<int> breath = Fresh(ATTACK_FIRE_BREATH);
  ASSERT_EQ(breath.size(), 1u);
  EXPECT_EQ(player.actionParam, breath[0]);
  for (int i = 0; i < 40; ++i) Step({PAD_RIGHT});
  ASSERT_EQ(player.state, 7);
  EXPECT_EQ(player.facing, 1);
  const AttackObject& b = player.attacks[breath[0]];
  EXPECT_EQ(b.x, player.x + 210 - 170);
  // Placed before gravity moved the player this step.
  EXPECT_NEAR(b.y, player.y - 65, 11);
  // 1 spawn update + 149 more, then back in the air.
  EXPECT_EQ(41 + RunOut(7), 150);
  EXPECT_EQ(player.actionParam, 0);
}

TEST_F(FireStyleTest, SunFlameStanceNeedsTheFullGauge) {
  player.flags[85] = 1;
  player.mp = 60;
  player.gauge = 199;
  Step({PAD_Z}, {}, CMD_DOWN_UP_DOWN);   // no stance: Z attacks as usual
  EXPECT_EQ(player.state, 3);
  EXPECT_EQ(player.mp, 55);

  StartIn(STYLE_FIRE);
  player.gauge = 200;
  player.flags[85] = 0;
  Step({}, {}, CMD_DOWN_UP_DOWN);
  EXPECT_EQ(player.state, STATE_GROUND);

  player.flags[85] = 1;
  OpenStance(CMD_DOWN_UP_DOWN);
  EXPECT_EQ(player.actionParam, 2);
  Step({}, {PAD_LEFT});   // a direction closes it, the gauge stays full
  EXPECT_EQ(player.state, STATE_GROUND);
  EXPECT_EQ(player.gauge, 200);
  EXPECT_EQ(player.mp, 55);

  StartIn(STYLE_FIRE);
  OpenStance(CMD_DOWN_UP_DOWN);
  player.mp = 50;
  Step({}, {PAD_Z});
  EXPECT_EQ(player.state, 9);
  EXPECT_EQ(player.mp, 0);
  EXPECT_EQ(player.gauge, 0);
}

TEST_F(FireStyleTest, BackCancelFromTheSixthRecoveryUpdate) {
  player.mp = 100;
  Step({PAD_Z});
  ASSERT_EQ(player.state, 3);
  for (int i = 1; i <= 6; ++i) Step({}, {PAD_DOWN});   // without the skill
  EXPECT_EQ(player.state, 3);
  player.flags[105] = 1;
  StartIn(STYLE_FIRE);
  Step({PAD_Z});
  for (int i = 1; i <= 5; ++i) {
    Step({}, {PAD_DOWN});
    ASSERT_EQ(player.state, 3) << "update " << i;
  }
  Step({}, {PAD_DOWN});
  EXPECT_EQ(player.state, 10);
  EXPECT_EQ(player.frame, 0);

  // Without down the recovery runs its 51 updates.
  StartIn(STYLE_FIRE);
  Step({PAD_Z});
  EXPECT_EQ(RunOut(3), 51);
}

TEST_F(FireStyleTest, BackCancelClearsOnlyTheBreathItOwns) {
  player.flags[83] = 1;
  player.flags[105] = 1;
  player.mp = 20;
  OpenStance(CMD_DOWN_DOWN);
  Step({}, {PAD_Z});
  for (int i = 0; i < 11; ++i) Step();
  const int slot = player.actionParam;
  ASSERT_EQ(player.attacks[slot].type, ATTACK_FIRE_BREATH);
  Step({}, {PAD_DOWN});
  EXPECT_EQ(player.state, 10);
  EXPECT_EQ(player.attacks[slot].type, 0);

  // The slot went to another record meanwhile: the cancel leaves it alone.
  StartIn(STYLE_FIRE);
  OpenStance(CMD_DOWN_DOWN);
  Step({}, {PAD_Z});
  for (int i = 0; i < 11; ++i) Step();
  AttackObject& other = player.attacks[player.actionParam];
  other.Clear();
  other.type = ATTACK_DIA_RAIN;
  other.frame = 5;
  Step({}, {PAD_DOWN});
  EXPECT_EQ(player.state, 10);
  EXPECT_EQ(other.type, ATTACK_DIA_RAIN);
}

TEST_F(FireStyleTest, FinisherIsInvincibleAndThrowsThreeFlamesFiftyApart) {
  player.flags[85] = 1;
  player.gauge = 200;
  player.mp = 50;
  OpenStance(CMD_DOWN_UP_DOWN);
  Step({}, {PAD_Z});
  ASSERT_EQ(player.state, 9);
  std::vector<int> spawnedAt;
  int update = 0;
  int hoverY = 0;
  while (player.state == 9 && update < 400) {
    Step();
    ++update;
    // Damage is dealt in the room's update, before the player's tick.
    EXPECT_GE(player.invincible, 1) << "update " << update;
    if (!Fresh(ATTACK_SUN_FLAME).empty()) spawnedAt.push_back(update);
    if (player.frame == 15) hoverY = player.y;
    if (player.frame > 15 && player.frame <= 120) {
      EXPECT_EQ(player.y, hoverY);
    }
  }
  ASSERT_EQ(spawnedAt.size(), 3u);
  EXPECT_EQ(spawnedAt[1] - spawnedAt[0], 50);
  EXPECT_EQ(spawnedAt[2] - spawnedAt[1], 50);
  EXPECT_LT(hoverY, kFloorTop - 50);   // it jumped before hovering
  EXPECT_EQ(player.state, 0);
}

TEST_F(FireStyleTest, BackstepHopsAwayAndCannotBeHit) {
  player.flags[105] = 1;
  player.mp = 5;
  player.facing = 1;
  Step({PAD_Z});
  for (int i = 0; i < 6; ++i) Step({}, {PAD_DOWN});
  ASSERT_EQ(player.state, 10);
  const int x0 = player.x;

  Enemy enemy;
  enemy.SetAttackPoolSize(1);
  AttackObject& hit = enemy.attacks[0];
  hit.type = ATTACK_SLASH;
  hit.live = 1;
  hit.power = 10;
  hit.width = 50;
  hit.height = 50;

  int steps = 0;
  bool hopped = false;
  while (player.state == 10 && steps < 100) {
    Step();
    ++steps;
    hopped = hopped || player.y < kFloorTop - 50;
    if (player.state == 10) {
      hit.x = player.x;
      hit.y = player.y;
      player.invincible = 0;
      EXPECT_EQ(room->DamagePlayer(enemy, player, room->effects), 0) << "update " << steps;
    }
  }
  EXPECT_EQ(steps, 17);
  EXPECT_TRUE(hopped);
  EXPECT_EQ(player.x, x0 - 17 * 7);
  EXPECT_EQ(player.facing, 1);
  EXPECT_EQ(player.hp, 100);
  // Out of the backstep the same attack lands.
  hit.x = player.x;
  hit.y = player.y;
  EXPECT_EQ(room->DamagePlayer(enemy, player, room->effects), 1);
}

TEST_F(FireStyleTest, BackstepInTheAirKeepsItsVerticalSpeed) {
  player.state = 10;
  player.frame = 0;
  player.y = 200;
  player.speedY = -3;
  Step();
  EXPECT_EQ(player.speedY, -4);   // gravity only, no hop
}

TEST_F(FireStyleTest, FullPoolSpecialsPlaceNothingTheyDoNotOwn) {
  // Pillar: the pool is full of pillars and actionParam points at one of
  // them from an earlier use.
  player.flags[84] = 1;
  player.mp = 10;
  FillPool(ATTACK_FLAME_PILLAR);
  player.actionParam = 7;
  Step({PAD_Z, PAD_UP});
  ASSERT_EQ(player.state, 8);
  EXPECT_EQ(player.mp, 0);
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(player.actionParam, -1);
  for (int i = 0; i < player.attackCount; ++i) {
    EXPECT_EQ(player.attacks[i].x, 10 + i);
    EXPECT_EQ(player.attacks[i].y, 20);
  }

  // Breath: waits in its first frame until a slot frees.
  StartIn(STYLE_FIRE);
  player.flags[83] = 1;
  player.mp = 7;
  OpenStance(CMD_DOWN_DOWN);
  FillPool(ATTACK_FIRE_BREATH);
  Step({}, {PAD_Z});
  ASSERT_EQ(player.state, 7);
  player.actionParam = 3;   // left over from an earlier use
  for (int i = 0; i < 5; ++i) Step({PAD_RIGHT});
  EXPECT_EQ(player.state, 7);
  EXPECT_EQ(player.frame, 0);
  EXPECT_EQ(player.attacks[3].x, 13);
  player.attacks[9].Clear();
  Step();
  EXPECT_EQ(player.actionParam, 9);
  EXPECT_EQ(player.frame, 1);

  // Sun flame: nothing spawned, the finisher still runs its course.
  StartIn(STYLE_FIRE);
  player.flags[85] = 1;
  player.gauge = 200;
  player.mp = 50;
  OpenStance(CMD_DOWN_UP_DOWN);
  Step({}, {PAD_Z});
  FillPool(ATTACK_DIA_RAIN);
  EXPECT_GT(RunOut(9), 100);
  EXPECT_EQ(CountAttacks(ATTACK_SUN_FLAME), 0);
}

}  // namespace
