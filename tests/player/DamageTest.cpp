/*
 * Checks how the room settles hits from the player's attacks on an enemy, and from an enemy's
 * attack on the player. Each test lays attack boxes over the target with PlayerAttack or
 * EnemyAttack, reseeds KitRandom with one fixed seed, then calls DamageEnemy or DamagePlayer, so
 * BaseDamage knows the random part of each hit in advance. The enemy starts with 100000 hp so that
 * no hit kills it unless a test lowers hp itself. Tests then read the element factors, defence
 * rules, gauge, kill rewards, drops and hit effects back from the enemy, player and room.
 */
#include "tests/player/PlayerFixture.h"

namespace {

// Every measured hit reseeds with this value, so the random part DamageEnemy or DamagePlayer draws
// equals what PeekRandom returns for the same seed.
constexpr std::uint32_t kSeed = 1234;

class DamageTest : public PlayerFixture {
 protected:
  // Sets up a 50 by 50 enemy at (400, 300), well away from the player at (100, 100), so only
  // attacks laid on it can touch it; four attack slots give EnemyAttack its slot 0.
  void SetUp() override {
    PlayerFixture::SetUp();
    enemy.x = 400;
    enemy.y = 300;
    enemy.width = 50;
    enemy.height = 50;
    enemy.hp = enemy.maxHp = 100000;
    enemy.state = 1;
    enemy.SetAttackPoolSize(4);
    player.x = 100;
    player.y = 100;
  }

  // Marks the slot live and lays its 50 by 50 box exactly over the enemy's, so overlap always
  // holds. Only the enemy's state, invincibility or the player's stun can then stop the hit. The
  // returned reference lets a test change more fields.
  AttackObject& PlayerAttack(int slot, int power, int element, int type = ATTACK_SLASH) {
    AttackObject& a = player.attacks[slot];
    a.type = type;
    a.live = 1;
    a.x = enemy.x;
    a.y = enemy.y;
    a.width = 50;
    a.height = 50;
    a.power = power;
    a.element = element;
    return a;
  }

  // Does the same for the enemy's first slot as a body box laid on the player's position.
  AttackObject& EnemyAttack(int power) {
    AttackObject& a = enemy.attacks[0];
    a.type = ATTACK_BODY_BOX;
    a.live = 1;
    a.x = player.x;
    a.y = player.y;
    a.width = 50;
    a.height = 50;
    a.power = power;
    return a;
  }

  // Damage one hit of `power` deals before any rule (KitRandom peeked).
  static int BaseDamage(int power) { return power + PeekRandom(power / 2, kSeed); }

  // Reseeds first so the hit draws the same value BaseDamage peeked. Returns the hp lost, or -1
  // when DamageEnemy reports no hit landed.
  int HitEnemy() {
    KitSeedRandom(kSeed);
    const int before = enemy.hp;
    const int landed = room->DamageEnemy(player, enemy, room->effects);
    return landed ? before - enemy.hp : -1;
  }

  Enemy enemy;
};

// One row of the element table: the enemy's element, the attack's element and the factor applied
// to the base damage, truncated toward zero.
struct ElementCase {
  int enemy;
  int attack;
  double factor;   // 0: the hit deals exactly 1
};

// Opposite elements of equal size give 1.5 and equal elements 0.75, except -6 on -6, which gives
// 0.4. Unrelated pairs and attack element 10 give 1.0. For enemy elements 3, 4, 5, -4 and -5, only
// the rows with factor 1.0 get through; the other tried elements deal exactly 1.
TEST_F(DamageTest, ElementRules) {
  const ElementCase cases[] = {
      {0, 0, 1.0},     {0, -1, 1.0},    {-1, 0, 1.0},
      {-1, 1, 1.5},    {1, -1, 1.5},    {-2, 2, 1.5},    {-6, 6, 1.5},   // opposite
      {-1, -1, 0.75},  {2, 2, 0.75},    {6, 6, 0.75},    {-6, -6, 0.4},  // same
      {-1, 2, 1.0},                                                      // unrelated
      {3, 1, 0},       {3, -6, 0},      {3, 0, 1.0},                     // light shell
      {4, 1, 1.0},     {4, -1, 0},      {4, 0, 0},       {4, 4, 0},
      {5, 2, 1.0},     {5, 1, 0},
      {-4, -1, 1.0},   {-4, 1, 0},      {-4, 0, 0},
      {-5, -2, 1.0},   {-5, -1, 0},
      {-1, 10, 1.0},   {-6, 10, 1.0},   {3, 10, 1.0},    {4, 10, 1.0},   // absolute
      {5, 10, 1.0},    {-4, 10, 1.0},   {-5, 10, 1.0},
  };
  // One base serves every row because HitEnemy reseeds before each hit. For example, a base of 120
  // gives 180 at 1.5, 90 at 0.75 and 48 at 0.4.
  const int base = BaseDamage(100);
  for (const ElementCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "enemy " << c.enemy << " attack " << c.attack);
    enemy.hp = 100000;
    // A landed hit can leave the enemy invincible, which would turn the next row into a miss.
    enemy.invincible = 0;
    enemy.element = c.enemy;
    PlayerAttack(0, 100, c.attack);
    // Factor 0 marks a blocked hit, which deals exactly 1 rather than base times 0.
    const int expected = c.factor == 0 ? 1 : static_cast<int>(base * c.factor);
    EXPECT_EQ(HitEnemy(), expected);
    EXPECT_EQ(enemy.lastHitDamage, expected);
    // The attack's element is recorded even when the hit is blocked down to 1.
    EXPECT_EQ(enemy.lastHitElement, c.attack);
  }
}

// The damage number's mode is 1 for an opposite element, -1 for the same element or a shell block,
// and 0 otherwise. It is placed 30 left of the enemy's centre, at its lower edge.
TEST_F(DamageTest, SparkAndNumberShowTheMark) {
  struct Case { int enemy, attack, mode; };
  for (Case c : {Case{-1, 1, 1}, Case{-1, -1, -1}, Case{0, -1, 0}, Case{4, 0, -1}}) {
    SCOPED_TRACE(testing::Message() << c.enemy << " / " << c.attack);
    // Clearing the list puts the spark in slot 0 and the number in slot 1.
    for (HitEffect& e : room->effects) e = HitEffect();
    enemy.invincible = 0;
    enemy.element = c.enemy;
    PlayerAttack(0, 100, c.attack, ATTACK_WATER_SLASH);
    const int dealt = HitEnemy();
    const HitEffect& spark = room->effects[0];
    EXPECT_EQ(spark.kind, ATTACK_WATER_SLASH);
    EXPECT_EQ(spark.element, c.attack);
    EXPECT_GE(spark.x, enemy.x);
    EXPECT_LE(spark.x, enemy.x + enemy.width);
    const HitEffect& number = room->effects[1];
    EXPECT_EQ(number.kind, HIT_EFFECT_ENEMY_NUMBER);
    EXPECT_EQ(number.mode, c.mode);
    EXPECT_EQ(number.value, dealt);
    EXPECT_EQ(number.x, enemy.x + enemy.width / 2 - 30);
    EXPECT_EQ(number.y, enemy.y + enemy.height);
  }
  // The player's damage number also goes to slot 1, at the player's x and 50 below its y.
  for (HitEffect& e : room->effects) e = HitEffect();
  EnemyAttack(10);
  ASSERT_EQ(room->DamagePlayer(enemy, player, room->effects), 1);
  EXPECT_EQ(room->effects[1].kind, HIT_EFFECT_PLAYER_NUMBER);
  EXPECT_EQ(room->effects[1].x, player.x);
  EXPECT_EQ(room->effects[1].y, player.y + 50);
}

// Each hit with power 1 takes exactly 1 hp, five times in a row. Invincibility is cleared before
// each hit because a landed hit can set it.
TEST_F(DamageTest, PowerOneAlwaysDealsOne) {
  PlayerAttack(0, 1, 0);
  for (int i = 0; i < 5; ++i) {
    enemy.invincible = 0;
    EXPECT_EQ(room->DamageEnemy(player, enemy, room->effects), 1);
  }
  EXPECT_EQ(enemy.hp, 100000 - 5);
}

// STATE_UNHITTABLE fails both overlap tests even with the boxes laid exactly on the target, so no
// hp changes.
TEST_F(DamageTest, NothingHitsAFigureInState10) {
  PlayerAttack(0, 100, 0);
  enemy.state = STATE_UNHITTABLE;
  EXPECT_EQ(Room::AttackHitsBox(player.attacks[0], enemy), 0);
  EXPECT_EQ(HitEnemy(), -1);

  // The player's fire backstep (state 10) is out of reach the same way.
  EnemyAttack(10);
  player.state = STATE_UNHITTABLE;
  EXPECT_EQ(Room::AttackHitsEllipse(enemy.attacks[0], player), 0);
  EXPECT_EQ(room->DamagePlayer(enemy, player, room->effects), 0);
  EXPECT_EQ(player.hp, 100);
}

// Overlap is half-open. The enemy at x 400 with width 50 covers columns 400 to 449, so an attack
// at 449 hits and one at 450 misses. A 20-wide attack at 381 ends on column 400 and hits; at 380
// it ends on 399 and misses.
TEST_F(DamageTest, BoxEdges) {
  AttackObject a;
  a.width = 20;
  a.height = 20;
  a.y = enemy.y;
  a.x = enemy.x + enemy.width - 1;   // last column of the figure
  EXPECT_EQ(Room::AttackHitsBox(a, enemy), 1);
  a.x = enemy.x + enemy.width;
  EXPECT_EQ(Room::AttackHitsBox(a, enemy), 0);
  a.x = enemy.x - a.width + 1;       // its last column on the figure's first
  EXPECT_EQ(Room::AttackHitsBox(a, enemy), 1);
  a.x = enemy.x - a.width;
  EXPECT_EQ(Room::AttackHitsBox(a, enemy), 0);
}

// The ellipse test needs the sum of the squared scaled offsets to be below 1, with radius 50 on
// each axis for these sizes.
TEST_F(DamageTest, EllipseIsStrict) {
  AttackObject a;
  a.width = 50;
  a.height = 50;
  a.y = player.y;
  a.x = player.x + 49.9;   // rx = 50: dx 49.9 is inside
  EXPECT_EQ(Room::AttackHitsEllipse(a, player), 1);
  a.x = player.x + 50;     // exactly on the ellipse: outside
  EXPECT_EQ(Room::AttackHitsEllipse(a, player), 0);
  a.x = player.x + 30;
  a.y = player.y + 30;     // 0.36 + 0.36 < 1
  EXPECT_EQ(Room::AttackHitsEllipse(a, player), 1);
  a.y = player.y + 40;     // 0.36 + 0.64 = 1: outside
  EXPECT_EQ(Room::AttackHitsEllipse(a, player), 0);

  // Boxes without width or height meet nowhere, not even at one point.
  Actor dot;
  dot.x = 200;
  dot.y = 200;
  for (int h : {0, 50}) {
    SCOPED_TRACE(h);
    dot.width = 0;
    dot.height = h;
    AttackObject b;
    b.x = 200;
    b.y = 200;
    b.width = 0;
    b.height = h;
    EXPECT_EQ(Room::AttackHitsEllipse(b, dot), 0);
  }
}

// Invincibility stops the damage, yet the call still resets the last-hit damage and element to 0.
TEST_F(DamageTest, InvincibleEnemyTakesNothingButLastHitIsReset) {
  PlayerAttack(0, 100, 0);
  enemy.invincible = 3;
  enemy.SetLastHit(42, -1);
  EXPECT_EQ(HitEnemy(), -1);
  EXPECT_EQ(enemy.lastHitDamage, 0);
  EXPECT_EQ(enemy.lastHitElement, 0);
}

// While the player is stunned, none of its attacks land.
TEST_F(DamageTest, StunnedPlayerHitsNothing) {
  PlayerAttack(0, 100, 0);
  player.stun = 5;
  EXPECT_EQ(HitEnemy(), -1);
}

// Slot 0 overlaps but is not live, so slot 1 lands. Only its base damage is taken, the enemy gets
// its invincibility of 7 and its stun of 9 in place of 50, and the gauge rises by 1. Slot 2, which
// would have given 0 invincibility, adds nothing.
TEST_F(DamageTest, OnlyFirstLiveOverlappingAttackHits) {
  AttackObject& dead = PlayerAttack(0, 5000, 0);
  dead.live = 0;
  PlayerAttack(1, 100, 0);
  PlayerAttack(2, 100, 0).invincibleGiven = 0;
  player.attacks[1].invincibleGiven = 7;
  player.attacks[1].stunGiven = 9;
  enemy.stun = 50;
  EXPECT_EQ(HitEnemy(), BaseDamage(100));
  EXPECT_EQ(enemy.invincible, 7);
  EXPECT_EQ(enemy.stun, 9);   // replaced, not added
  EXPECT_EQ(player.gauge, 1);
}

// Gauge gain follows the base damage: 1 below 1000, 2 below 2000, 3 below 3000, otherwise 4. With
// superTimer set, nothing is added while storyMode is 0, but 1 is still added once storyMode is
// set.
TEST_F(DamageTest, GaugeByDamageAndNotInFirstStoryDarkMode) {
  for (int power : {1, 999, 1000, 1999, 2500, 4000}) {
    SCOPED_TRACE(power);
    player.gauge = 0;
    enemy.invincible = 0;
    PlayerAttack(0, power, 0);
    const int base = BaseDamage(power);
    HitEnemy();
    EXPECT_EQ(player.gauge, base < 1000 ? 1 : base < 2000 ? 2 : base < 3000 ? 3 : 4);
  }
  PlayerAttack(0, 10, 0);
  player.gauge = 0;
  player.superTimer = 1;
  enemy.invincible = 0;
  room->DamageEnemy(player, enemy, room->effects);
  EXPECT_EQ(player.gauge, 0);
  player.flags[Player::storyMode] = 1;   // the second story's forms fill it
  enemy.invincible = 0;
  room->DamageEnemy(player, enemy, room->effects);
  EXPECT_EQ(player.gauge, 1);
}

// A 1 hp enemy dies from any hit. The kill counts in killCount, gives its 60 exp and lifts the
// player from level 1 to 2.
TEST_F(DamageTest, KillBooksExperienceLevelKillCountAndRewards) {
  enemy.hp = 1;
  enemy.exp = 60;
  player.flags[100] = 1;   // kill heal
  player.flags[102] = 1;   // kill magic
  player.hp = 50;
  player.mp = 0;
  PlayerAttack(0, 10, 0);
  EXPECT_GT(HitEnemy(), 0);
  EXPECT_EQ(enemy.hp, 0);
  EXPECT_EQ(room->killCount, 1);
  EXPECT_EQ(player.exp, 60);
  EXPECT_EQ(player.level, 2);            // 50 needed for level 2
  // Level 1 -> 2 gives 10 hp and 2 mp; then the kill heal (maxHp / 100)
  // and the kill magic (maxMp / 100, at least 1).
  EXPECT_EQ(player.maxHp, 110);
  // That is 50 hp, plus 10 from the new level, plus 110 / 100 = 1 from the kill heal.
  EXPECT_EQ(player.hp, 50 + 10 + 1);
  // That is 2 mp from the new level plus the kill magic's minimum of 1.
  EXPECT_EQ(player.mp, 0 + 2 + 1);
}

// Even entries point at another object and odd entries already hold an active drop, so no free
// drop exists. The kill still counts, no even drop turns active and the other object stays
// inactive.
TEST_F(DamageTest, KillWithNoFreeDropObjectRollsNothing) {
  RoomObject other;
  for (int i = 0; i < ROOM_OBJECT_COUNT; ++i) {
    if (i % 2) {
      room->drops[i].active = 1;
    } else {
      room->objects[i] = &other;
    }
  }
  enemy.hp = 1;
  enemy.SetDrops(100, 1, 10, 0, 0, 0, 0, 0, 0);
  PlayerAttack(0, 10, 0);
  EXPECT_GT(HitEnemy(), 0);
  EXPECT_EQ(room->killCount, 1);
  for (int i = 0; i < ROOM_OBJECT_COUNT; ++i) {
    if (i % 2 == 0) {
      EXPECT_EQ(room->drops[i].active, 0) << i;
    }
  }
  EXPECT_EQ(other.active, 0);
}

// A room that aimed entries 0 to 5 at its own objects: the kill's drop goes
// through the first entry still aimed at its own idle drop, centred under
// the enemy (the halving truncates toward zero).
TEST_F(DamageTest, KillDropsThroughTheFirstEntryStillAimedAtItsDrop) {
  RoomObject own[6];
  for (int i = 0; i < 6; ++i) room->objects[i] = &own[i];
  room->drops[6].active = 1;   // busy with an earlier drop
  enemy.hp = 1;
  enemy.x = -31;
  enemy.width = 51;
  enemy.SetDrops(10000, 4, 1, 0, 0, 0, 0, 0, 0);
  PlayerAttack(0, 10, 0);
  EXPECT_GT(HitEnemy(), 0);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(room->drops[i].active, 0) << i;
    EXPECT_EQ(own[i].active, 0) << i;
  }
  // Entries 0 to 5 point at the room's own objects and entry 6 is busy, so entry 7 is the first to
  // take the drop and no entry after it is used.
  const DroppedItem& d = room->drops[7];
  EXPECT_EQ(d.active, 1);
  EXPECT_EQ(d.kind, 4);
  // -31 + 51 / 2 - 10 = -31 + 25 - 10 = -16.
  EXPECT_EQ(d.x, -31 + 25 - 10);
  EXPECT_EQ(d.y, enemy.y);
  for (int i = 8; i < ROOM_OBJECT_COUNT; ++i) EXPECT_EQ(room->drops[i].active, 0) << i;
}

// A drain-shot hit heals the player by the damage dealt divided by 20, truncated.
TEST_F(DamageTest, DrainShotHealsAFifth) {
  player.hp = 10;
  PlayerAttack(0, 100, 0, ATTACK_DRAIN_SHOT);
  const int dealt = HitEnemy();
  EXPECT_EQ(player.hp, 10 + dealt / 20);
}

// Item 23 with a water slash heals nothing while storyMode is 0. Once it is set, the next hit
// heals dealt / 40.
TEST_F(DamageTest, WaterHitsHealWithTheCharmOnlyInTheSecondStory) {
  player.hp = 10;
  player.items[23] = 1;
  PlayerAttack(0, 1000, 0, ATTACK_WATER_SLASH);
  HitEnemy();
  EXPECT_EQ(player.hp, 10);
  player.flags[Player::storyMode] = 1;
  enemy.invincible = 0;
  const int dealt = HitEnemy();
  EXPECT_EQ(player.hp, 10 + dealt / 40);
}

// Each row sets the guard, armour flags, style and story, and gives the rule that turns the base
// damage into hp lost, truncating at each step. For example, base 101 while guarding with flag 101
// set gives 101 / 2 = 50, * 3 = 150, / 4 = 37.
TEST_F(DamageTest, PlayerDefence) {
  struct Case {
    int guarding, armour, armour2, upepeSkill, style, story;
    int (*rule)(int);
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, [](int d) { return d; }},
      {1, 0, 0, 0, 0, 0, [](int d) { return d / 2; }},
      {1, 1, 0, 0, 0, 0, [](int d) { return d / 2 * 3 / 4; }},
      {0, 1, 0, 0, 0, 1, [](int d) { return d; }},            // first-story armour
      {0, 0, 1, 0, 0, 1, [](int d) { return d * 3 / 4; }},    // second-story armour
      {0, 0, 1, 1, 10, 1, [](int d) { return d * 3 / 4 * 3 / 4; }},
      {0, 0, 0, 1, 9, 1, [](int d) { return d; }},            // skill needs the upepe
  };
  // Power 3 and power 101 test the same rules on small and large bases.
  for (int power : {3, 101}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "power " << power << " guard " << c.guarding);
      player.hp = player.maxHp = 1000;
      player.invincible = 0;
      player.guarding = c.guarding;
      player.flags[101] = c.armour;
      player.flags[191] = c.armour2;
      player.flags[140] = c.upepeSkill;
      player.style = c.style;
      player.flags[Player::storyMode] = c.story;
      AttackObject& a = EnemyAttack(power);
      a.invincibleGiven = 40;
      a.stunGiven = 6;
      KitSeedRandom(kSeed);
      const int base = BaseDamage(power);
      ASSERT_EQ(room->DamagePlayer(enemy, player, room->effects), 1);
      EXPECT_EQ(player.hp, 1000 - c.rule(base));
      EXPECT_EQ(player.invincible, 40);
      EXPECT_EQ(player.stun, 6);
    }
  }
}

// Damage beyond the player's hp leaves it at 0, and the landed hit adds 1 to the gauge. With
// invincibility at 1 the hit does not land.
TEST_F(DamageTest, PlayerHpNeverBelowZeroAndInvincibilityBlocks) {
  EnemyAttack(5000);
  player.hp = 10;
  EXPECT_EQ(room->DamagePlayer(enemy, player, room->effects), 1);
  EXPECT_EQ(player.hp, 0);
  EXPECT_EQ(player.gauge, 1);
  player.hp = 10;
  player.invincible = 1;
  EXPECT_EQ(room->DamagePlayer(enemy, player, room->effects), 0);
  EXPECT_EQ(player.hp, 10);
}

}  // namespace
