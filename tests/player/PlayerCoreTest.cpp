/*
 * Checks the Player machinery that all styles share: new-game figures and Reset, clamping adders,
 * the level-up table, dying, stun, regeneration, camera following, the handler table, guarded
 * attack slots, stone chips, homing shots and heal bombs. Each test sets fields directly, calls
 * Update, Tick or a single method, then reads back the player, its attack pool, the global camera
 * or PadInput. Several tests set state 9, which the normal style has no handler for. In those
 * tests only the work done on every update runs: attack stepping, timers, triggers and the camera.
 */
#include <cmath>

#include "core/ImageBank.h"
#include "core/PlayerHandlers.h"
#include "tests/player/PlayerFixture.h"

namespace {

using PlayerCoreTest = PlayerFixture;

TEST_F(PlayerCoreTest, NewGameValues) {
  // A newly built Player already holds these figures without any call, and attackCount equals the
  // full pool size.
  EXPECT_EQ(player.hp, 100);
  EXPECT_EQ(player.maxMp, 30);
  EXPECT_EQ(player.level, 1);
  EXPECT_EQ(player.nextLevelExp, 50);
  EXPECT_EQ(player.attack, 10);
  EXPECT_EQ(player.money, 50);
  EXPECT_EQ(player.roomId, 11);
  EXPECT_EQ(player.y, 250);
  EXPECT_EQ(player.attackCount, PLAYER_ATTACK_SLOTS);
  player.attacks[5].type = ATTACK_SLASH;
  player.flags[Player::storyMode] = 1;
  // Reset empties attack slots and clears flags such as storyMode.
  player.Reset();
  EXPECT_EQ(player.attacks[5].type, 0);
  EXPECT_EQ(player.flags[Player::storyMode], 0);
}

TEST_F(PlayerCoreTest, AddersClamp) {
  player.gauge = 30;
  // The gauge clamps to 0..200: 30 − 50 gives 0, and adding 500 gives 200.
  player.AddGauge(-50);
  EXPECT_EQ(player.gauge, 0);
  player.AddGauge(500);
  EXPECT_EQ(player.gauge, 200);

  player.items[3] = 1;
  // From 1, adding −3 clamps the count to 0; the call returns 3 here, and for the out-of-table
  // indexes below it returns the index itself.
  EXPECT_EQ(player.AddItem(3, -3), 3);
  EXPECT_EQ(player.items[3], 0);
  // Adding 9 to an empty slot leaves 7.
  player.AddItem(3, 9);
  EXPECT_EQ(player.GetItemCount(3), 7);
  // Indexes outside the table change nothing, and GetItemCount gives 0 for them.
  EXPECT_EQ(player.AddItem(-1, 1), -1);   // outside the table: nothing
  EXPECT_EQ(player.AddItem(PLAYER_ITEM_SLOTS, 1), PLAYER_ITEM_SLOTS);
  EXPECT_EQ(player.GetItemCount(-1), 0);

  player.stars = 10;
  // Stars clamp to 0..99 in both directions.
  player.AddStars(150);
  EXPECT_EQ(player.stars, 99);
  player.AddStars(-200);
  EXPECT_EQ(player.stars, 0);

  player.AddAttack(5000);
  EXPECT_EQ(player.attack, 999);
  player.AddExp(2000000);
  EXPECT_EQ(player.exp, 999999);
  player.AddMoney(20000000);
  EXPECT_EQ(player.money, 9999999);
  // Money has a cap of 9999999 but no floor: 9999999 − 20000000 leaves −10000001.
  player.AddMoney(-20000000);
  EXPECT_EQ(player.money, 9999999 - 20000000);   // shops test first
  player.AddMaxHp(20000);
  EXPECT_EQ(player.maxHp, 9999);
  player.AddMaxMp(2000);
  EXPECT_EQ(player.maxMp, 999);
  player.mp = 990;
  // 990 + 50 stops at 999, which here is also maxMp after the AddMaxMp above.
  player.AddMp(50);
  EXPECT_EQ(player.mp, 999);
}

TEST_F(PlayerCoreTest, LevelUpBrackets) {
  // Each row gives the level before the call and the rise in attack, maxHp, maxMp and nextLevelExp
  // that it brings.
  struct Case { int level, attack, hp, mp, exp; };
  // For example, level 4 gains 3 attack, 13 HP, 2 MP and needs 90 more experience; level 60 needs
  // 2945 more, less than level 59's 4400.
  const Case cases[] = {
      {1, 3, 10, 2, 60},     {4, 3, 13, 2, 90},     {5, 4, 20, 3, 280},
      {9, 4, 28, 3, 400},    {10, 4, 32, 3, 535},   {14, 4, 40, 3, 675},
      {15, 4, 44, 3, 920},   {29, 4, 72, 3, 1550},  {30, 4, 76, 4, 1850},
      {39, 4, 94, 4, 2300},  {40, 4, 98, 8, 2655},  {49, 4, 116, 8, 3150},
      {50, 4, 120, 10, 3815}, {59, 4, 138, 10, 4400}, {60, 4, 140, 10, 2945},
      {98, 4, 216, 10, 4655},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    player.Reset();
    player.level = c.level;
    // Setting exp equal to a large nextLevelExp makes exactly one level-up due, so only the
    // bracket's increments show in the results.
    player.exp = player.nextLevelExp = 100000;
    player.CheckLevelUp();
    EXPECT_EQ(player.level, c.level + 1);
    EXPECT_EQ(player.attack, 10 + c.attack);
    EXPECT_EQ(player.maxHp, 100 + c.hp);
    // HP and MP are refilled to their new maxima, and each level grants one star.
    EXPECT_EQ(player.hp, 100 + c.hp);
    EXPECT_EQ(player.maxMp, 30 + c.mp);
    EXPECT_EQ(player.mp, 30 + c.mp);
    EXPECT_EQ(player.stars, 1);
    EXPECT_EQ(player.nextLevelExp, 100000 + c.exp);
  }
}

TEST_F(PlayerCoreTest, LevelUpOneAtATimeAndNoneAt99) {
  player.level = 4;
  // exp equal to nextLevelExp is already enough to level.
  player.exp = player.nextLevelExp;
  const int need = player.nextLevelExp;
  player.CheckLevelUp();
  EXPECT_EQ(player.level, 5);
  // The 90 matches level 4's row in the table above.
  EXPECT_EQ(player.nextLevelExp, need + 90);

  // Even with exp far beyond the need, one call raises only one level.
  player.exp = 999999;
  player.CheckLevelUp();
  EXPECT_EQ(player.level, 6);   // one level per call

  // At level 99 no level is gained, but the call still clamps hp and maxHp to 9999, attack to 999
  // and stars to 99.
  player.level = 99;
  player.maxHp = player.hp = 12000;
  player.attack = 1200;
  player.stars = 150;
  player.CheckLevelUp();
  EXPECT_EQ(player.level, 99);
  EXPECT_EQ(player.hp, 9999);
  EXPECT_EQ(player.maxHp, 9999);
  EXPECT_EQ(player.attack, 999);
  EXPECT_EQ(player.stars, 99);
}

TEST_F(PlayerCoreTest, DeathRunsToState40) {
  player.hp = 0;
  player.state = 4;
  player.frame = 7;
  player.x = 500;
  player.y = 400;
  player.SpawnAttack(5, 100, 100, 0, ATTACK_FIREBALL);
  // Zero HP switches to STATE_DYING with frame 0 on this update, before the state-4 handler can
  // move x.
  player.Update();
  EXPECT_EQ(player.state, STATE_DYING);
  EXPECT_EQ(player.frame, 0);
  EXPECT_EQ(player.x, 500);               // the dash handler did not run
  EXPECT_EQ(player.attacks[0].x, 110);    // but the attacks were stepped
  EXPECT_EQ(CameraX, 160);                // and the camera followed
  EXPECT_EQ(CameraY, 70);
  int updates = 0;
  // Dying lasts 160 updates and ends in STATE_DEAD with invincible at 1; the cap of 1000 guards
  // against a sequence that never ends.
  while (player.state == STATE_DYING && updates < 1000) {
    player.Update();
    ++updates;
  }
  EXPECT_EQ(updates, 160);
  EXPECT_EQ(player.state, STATE_DEAD);
  EXPECT_EQ(player.invincible, 1);
  player.Update();
  EXPECT_EQ(player.state, STATE_DEAD);   // stays over
}

TEST_F(PlayerCoreTest, DeathThrowsTwentySparks) {
  player.state = STATE_DYING;
  // Calling Die directly 160 times, the same count as the update path, throws 20 sparks and blanks
  // the picture.
  for (int i = 0; i < 160; ++i) player.Die();
  EXPECT_EQ(player.state, STATE_DEAD);
  EXPECT_EQ(CountAttacks(ATTACK_DEATH_SPARK), 20);
  EXPECT_EQ(player.image, IMG_BLANK);
}

TEST_F(PlayerCoreTest, StunnedLivingPlayerHangsButDeadOneStillDies) {
  StandAt(300);
  player.y = 100;
  player.state = STATE_AIRBORNE;
  player.stun = 5;
  // With stun 5, a living airborne player neither walks nor falls, and each step takes 1 off stun.
  Step({PAD_RIGHT});
  EXPECT_EQ(player.x, 300);
  EXPECT_EQ(player.y, 100);
  EXPECT_EQ(player.stun, 4);
  player.hp = 0;
  // Zero HP still starts the dying sequence while stun is 4.
  Step();
  EXPECT_EQ(player.state, STATE_DYING);
}

TEST_F(PlayerCoreTest, RegenerationHeals18TimesFrom1800) {
  player.maxHp = 500;
  player.hp = 1;
  player.regenTimer = 1800;
  player.state = 9;   // a state the normal style has no handler for
  // regenTimer counts from 1800 down to 0 over 1800 updates and heals 18 times by 5: 1 + 90 = 91
  // HP, well under maxHp 500.
  for (int i = 0; i < 1800; ++i) player.Update();
  EXPECT_EQ(player.hp, 1 + 18 * 5);
  EXPECT_EQ(player.regenTimer, 0);
}

TEST_F(PlayerCoreTest, CameraFollowsAndClampsToTheRoom) {
  player.state = 9;
  player.x = 500;
  player.y = 400;
  player.Update();
  // A player at (500, 400) gives a camera at (160, 70).
  EXPECT_EQ(CameraX, 160);
  EXPECT_EQ(CameraY, 70);
  // At x 990 the camera stops at 360.
  player.x = 990;
  player.Update();
  EXPECT_EQ(CameraX, 360);   // room 1000 wide
  // With the room narrowed to 500 and x at 100, camera x becomes −140, below zero.
  room->tiles.width = 500;
  player.x = 100;
  player.Update();
  EXPECT_EQ(CameraX, -140);
}

TEST_F(PlayerCoreTest, HandlerTableShape) {
  // Lookups are by style and state; a state with no handler, a state past the table (39) and a
  // negative style all give nullptr.
  EXPECT_EQ(FindPlayerHandler(STYLE_NORMAL, 1), &Player::NormalGround);
  EXPECT_EQ(FindPlayerHandler(STYLE_NORMAL, 8), &Player::NormalUltimate);
  EXPECT_EQ(FindPlayerHandler(STYLE_NORMAL, 9), nullptr);
  EXPECT_EQ(FindPlayerHandler(STYLE_FIRE, 10), &Player::FireBackstep);
  EXPECT_EQ(FindPlayerHandler(STYLE_WATER, 9), &Player::WaterOverdrive);
  EXPECT_EQ(FindPlayerHandler(STYLE_EARTH, 9), nullptr);
  EXPECT_EQ(FindPlayerHandler(FORM_NOCHI, 8), &Player::FormNochiCall);
  EXPECT_EQ(FindPlayerHandler(FORM_BOMMER, 0), &Player::FormAir);
  EXPECT_EQ(FindPlayerHandler(STYLE_NORMAL, 39), nullptr);
  EXPECT_EQ(FindPlayerHandler(-1, 0), nullptr);
}

TEST_F(PlayerCoreTest, KeptSlotGuard) {
  player.attacks[7].type = ATTACK_FIRE_BREATH;
  player.attacks[7].x = 11;
  // The slot was reused by another attack: it is neither moved nor cleared.
  player.attacks[8].type = ATTACK_SLASH;
  player.attacks[8].x = 22;
  // When the slot's type no longer matches the one asked for, PlaceKeptAttack returns 0 and
  // ClearKeptAttack leaves the slot alone.
  EXPECT_EQ(player.PlaceKeptAttack(8, ATTACK_FIRE_BREATH, 500, 500), 0);
  player.ClearKeptAttack(8, ATTACK_FIRE_BREATH);
  EXPECT_EQ(player.attacks[8].type, ATTACK_SLASH);
  EXPECT_EQ(player.attacks[8].x, 22);
  // No slot was obtained, or one outside the pool.
  EXPECT_EQ(player.PlaceKeptAttack(-1, ATTACK_FIRE_BREATH, 500, 500), 0);
  // Indexes −1 and PLAYER_ATTACK_SLOTS are ignored by ClearKeptAttack as well.
  player.ClearKeptAttack(-1, ATTACK_FIRE_BREATH);
  player.ClearKeptAttack(PLAYER_ATTACK_SLOTS, ATTACK_FIRE_BREATH);
  // The slot still holds its attack.
  EXPECT_EQ(player.PlaceKeptAttack(7, ATTACK_FIRE_BREATH, 500, 400), 1);
  EXPECT_EQ(player.attacks[7].x, 500);
  EXPECT_EQ(player.attacks[7].y, 400);
  player.ClearKeptAttack(7, ATTACK_FIRE_BREATH);
  EXPECT_EQ(player.attacks[7].type, 0);
}

TEST_F(PlayerCoreTest, StoneChipsNeedTheSkillAndClearTheTrigger) {
  player.state = 9;
  AttackObject& clod = player.attacks[0];
  clod.type = ATTACK_CLOD;
  // Trigger 1 survives the update while flag 107 is unset; once the flag is set, the update
  // consumes it.
  clod.trigger = 1;
  clod.x = 300;
  clod.y = 200;
  clod.width = 40;
  clod.height = 40;
  player.Update();
  EXPECT_EQ(clod.trigger, 1);   // skill not learned: trigger stays
  player.flags[107] = 1;
  player.Update();
  EXPECT_EQ(clod.trigger, 0);
}

TEST_F(PlayerCoreTest, StoneChipsFanOutFromTheLandingPoint) {
  // These are the five chips' directions in pool order, compared exactly, so the angles the code
  // computes must give these same doubles.
  const double kAngles[5] = {3.5342917351875, 4.3196898985625, 4.71238898025,
                             5.1050880619375, 5.8904862253125};
  // Horizontal spawn offsets from the thrown attack's centre x, truncated to int.
  const int kOffsetX[5] = {-30, -30, -15, 0, 0};
  player.flags[107] = 1;
  player.state = 9;
  // A clod throws from its centre, the waves from their bottom edge.
  struct Case { int type; int chipY; };
  for (Case c : {Case{ATTACK_CLOD, 190}, Case{ATTACK_EARTH_WAVE, 210},
                 Case{ATTACK_GREAT_EARTH_WAVE, 210}}) {
    SCOPED_TRACE(c.type);
    for (AttackObject& a : player.attacks) a.Clear();
    AttackObject& thrown = player.attacks[0];
    thrown.type = c.type;
    thrown.frame = 5;
    thrown.trigger = 1;
    thrown.x = 301;
    thrown.y = 200.6;
    thrown.width = 41;    // centre x 321.5
    thrown.height = 40;
    // The chips are spawned into slots 1 to 5 and moved once in this same update, so undoing an 8
    // px step recovers each spawn point.
    player.Update();
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(k);
      const AttackObject& chip = player.attacks[1 + k];
      ASSERT_EQ(chip.type, ATTACK_STONE_CHIP);
      EXPECT_DOUBLE_EQ(chip.direction, kAngles[k]);
      EXPECT_EQ(chip.power, player.attack);
      // Spawned, then stepped once in the same update (8 px along its angle).
      const int startX = static_cast<int>(321.5 + kOffsetX[k]);
      EXPECT_EQ(chip.x - static_cast<int>(8 * std::cos(kAngles[k])), startX);
      // chipY is 190 for the clod and 210 for both waves, all thrown with y 200.6 and height 40.
      EXPECT_EQ(chip.y - static_cast<int>(8 * std::sin(kAngles[k])), c.chipY);
    }
  }
}

TEST_F(PlayerCoreTest, RootSpikeThrowsChipsOnlyNearTheGround) {
  player.flags[107] = 1;
  player.state = 9;
  for (int startY : {100, 300}) {   // 350 and 150 pixels above the floor
    SCOPED_TRACE(startY);
    for (AttackObject& a : player.attacks) a.Clear();
    player.x = 300;
    player.y = startY;
    AttackObject& spike = player.attacks[0];
    spike.type = ATTACK_ROOT_SPIKE;
    spike.frame = 5;
    spike.trigger = 1;
    spike.x = 280;
    spike.width = 40;
    // The trigger is cleared in both cases and the player is not moved; only the start 150 px
    // above the floor yields the five chips.
    player.Update();
    EXPECT_EQ(spike.trigger, 0);
    EXPECT_EQ(player.y, startY);
    EXPECT_EQ(CountAttacks(ATTACK_STONE_CHIP), startY == 100 ? 0 : 5);
  }
}

TEST_F(PlayerCoreTest, HomingShotTurnsTowardTheNearestEnemy) {
  Enemy enemy;
  enemy.alive = 1;
  enemy.x = 600;
  enemy.y = 300;
  enemy.width = enemy.height = 50;
  // One enemy slot points at a stack Enemy whose centre is (625, 325), level with the shot's
  // centre (320, 325).
  room->SetEnemySlotCount(1);
  room->enemies[0] = &enemy;
  player.style = FORM_NOCHI;
  player.state = 9;
  // Each update turns the shot 0.04 toward angle 0 by the shorter way. 0.3 falls to 0.26 and 4.0
  // rises to 4.04. −0.3 is first wrapped by 2π, and a shot already at 0 still moves to 0.04.
  struct Case { double from, to; };
  // The enemy's centre lies straight to the right of the shot's centre.
  for (Case c : {Case{0.0, 0.04}, Case{0.3, 0.26}, Case{-0.3, 6.283185307 - 0.3 + 0.04},
                 Case{4.0, 4.04}}) {
    SCOPED_TRACE(c.from);
    AttackObject& shot = player.attacks[0];
    shot.Clear();
    shot.type = ATTACK_HOMING_SHOT;
    shot.frame = 1;
    shot.x = 300;
    shot.y = 305;
    shot.width = 40;
    shot.height = 40;
    shot.direction = c.from;
    player.Update();
    EXPECT_NEAR(shot.direction, c.to, 1e-9);
  }
}

TEST_F(PlayerCoreTest, HealBombHealsWithinReach) {
  player.style = FORM_NOCHI;
  player.state = 9;
  player.x = 300;
  player.y = 300;
  for (int offset : {100, 110}) {   // squared distance 10000 and 12100
    SCOPED_TRACE(offset);
    player.hp = 10;
    AttackObject& bomb = player.attacks[0];
    bomb.Clear();
    bomb.type = ATTACK_HEAL_BOMB;
    bomb.frame = 480;
    bomb.trigger = 1;
    bomb.power = 20;
    // The bomb's centre sits offset px right of (325, 325), giving squared distances of 10000 and
    // 12100; the first heals by power 20 (10 to 30), the second not at all.
    bomb.x = 300 + 25 + offset - 10;
    bomb.y = 300 + 25 - 10;
    bomb.width = bomb.height = 20;
    player.Update();
    EXPECT_EQ(player.hp, offset == 100 ? 30 : 10);
  }
}

TEST_F(PlayerCoreTest, HealAndMpWithEffect) {
  player.hp = 90;
  // Healing stops at maxHp 100, and MP at maxMp 30.
  player.HealWithEffect(30);
  EXPECT_EQ(player.hp, 100);
  player.mp = 25;
  player.GainMpWithEffect(30);
  EXPECT_EQ(player.mp, 30);
}

TEST_F(PlayerCoreTest, StopActionAndSetStyle) {
  player.state = 5;
  player.frame = 9;
  PadInput.held[PAD_Z] = 1;
  PadInput.command = CMD_UP_UP;
  // Besides resetting state and frame, StopAction clears held Z and sets the command to −1.
  player.StopAction();
  EXPECT_EQ(player.state, 0);
  EXPECT_EQ(player.frame, 0);
  EXPECT_EQ(PadInput.held[PAD_Z], 0);
  EXPECT_EQ(PadInput.command, -1);
  player.superTimer = 1;
  player.state = 3;
  // SetStyle switches the style, zeroes superTimer and returns to state 0.
  player.SetStyle(STYLE_WIND);
  EXPECT_EQ(player.style, STYLE_WIND);
  EXPECT_EQ(player.superTimer, 0);
  EXPECT_EQ(player.state, 0);
}

}  // namespace
