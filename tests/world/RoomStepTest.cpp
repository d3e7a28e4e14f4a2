// One room step, the drawing layers, pickup notices, hit-effect adders and
// the nearest-enemy search.
#include <gtest/gtest.h>

#include <climits>

#include "tests/world/WorldTestSupport.h"

namespace {

using Log = std::vector<std::string>;

// Three pooled enemies tagged e0 to e2 fill three slots. The two objects o0 and o1 are not in any
// object entry until a test places them. The log lines the tests expect ("spawn", "event", "tick",
// "update", "draw", "overlay") come from the logging types.
class StepRoom : public LoggingRoom {
 public:
  TestEnemy pool[3];
  TestObject things[2];

  StepRoom() {
    AddPool(pool);
    SetEnemySlotCount(3);
    FillSlotsFrom(pool);
    for (int i = 0; i < 3; ++i) pool[i].tag = "e" + std::to_string(i);
    things[0].tag = "o0";
    things[1].tag = "o1";
  }
};

class RoomStep : public ::testing::Test {
 protected:
  // CallLog is shared by every test, so it is cleared before each one.
  void SetUp() override { CallLog().clear(); }
  HeadlessKit kit;
  Player player;
};

// One step runs the spawn hook, the event, the tick of each live enemy in slot order, then each
// active object in index order, so entries 3 and 7 run as o0 then o1. The step also clears busy.
TEST_F(RoomStep, RunsSpawnEventEnemiesThenObjectsInOrder) {
  StepRoom room;
  room.SpawnEnemy(room.pool, 0, 0, 0);
  room.SpawnEnemy(room.pool, 0, 0, 0);
  room.pool[0].alive = 0;  // dead enemies take no turn
  room.objects[3] = &room.things[0];
  room.objects[7] = &room.things[1];
  room.things[0].active = 1;
  room.things[1].active = 1;
  room.busy = 1;
  // The log is cleared after setup so only the calls made by the step itself are checked.
  CallLog().clear();

  room.Update(player);

  EXPECT_EQ(CallLog(), (Log{"spawn", "event", "tick e1", "update o0", "update o1"}));
  EXPECT_EQ(room.busy, 0);
}

// The enemy sees the new damage number at frame 0 and the object sees it at frame 1. So within one
// step the hit effects advance after the enemies and before the objects.
TEST_F(RoomStep, HitEffectsStepAfterTheEnemiesAndBeforeTheObjects) {
  // Enemies and objects log the age of a live damage number when they run.
  struct WatchingEnemy : TestEnemy {
    const HitEffect* watched = nullptr;
    void Tick(Player&) override { CallLog().push_back("enemy sees " + std::to_string(watched->frame)); }
  };
  struct WatchingObject : TestObject {
    const HitEffect* watched = nullptr;
    int Update(Player&) override {
      CallLog().push_back("object sees " + std::to_string(watched->frame));
      return OBJECT_NOTHING;
    }
  };
  WatchingEnemy enemy[1];
  WatchingObject object;
  Room room;
  room.AddPool(enemy);
  room.SetEnemySlotCount(1);
  room.FillSlotsFrom(enemy);
  room.SpawnEnemy(enemy, 0, 0, 0);
  Room::AddEnemyDamageNumber(room.effects, 0, 0, 5, 0, 0);
  enemy[0].watched = object.watched = &room.effects[0];
  room.objects[0] = &object;
  object.active = 1;
  CallLog().clear();

  room.Update(player);

  EXPECT_EQ(CallLog(), (Log{"enemy sees 0", "object sees 1"}));
}

// Slot 0 is null, slots 3 and 4 are empty, the other enemies were never spawned, object 0 is null
// and object 1 is inactive. None of them is ticked, updated or drawn, so only the room's own hooks
// are logged.
TEST_F(RoomStep, SkipsEmptySlotsInactiveObjectsAndNullEntries) {
  StepRoom room;
  room.SetEnemySlotCount(5);  // two empty slots
  room.enemies[0] = nullptr;
  room.objects[0] = nullptr;
  room.objects[1] = &room.things[0];  // inactive
  room.Update(player);
  room.Draw();
  room.DrawFront();
  EXPECT_EQ(CallLog(), (Log{"spawn", "event", "overlay"}));
}

// The event cuts the slots down to one during the step, and the enemy loop follows the new count,
// so only e0 ticks. The overridden Event logs nothing, which is why "event" is missing from the
// log.
TEST_F(RoomStep, AnEventThatShrinksTheSlotsIsSafe) {
  class ShrinkingRoom : public StepRoom {
   public:
    void Event(Player&) override { SetEnemySlotCount(1); }
  } room;
  room.SpawnEnemy(room.pool, 0, 0, 0);
  room.SpawnEnemy(room.pool, 0, 0, 0);
  CallLog().clear();
  room.Update(player);
  EXPECT_EQ(CallLog(), (Log{"spawn", "tick e0"}));
}

// OBJECT_COLLECTED queues a notice with the object's kind and amount. OBJECT_ANSWER_NO queues
// nothing and leaves the room not busy. OBJECT_WINDOW marks the room busy, and a later step where
// every object returns OBJECT_NOTHING clears it again.
TEST_F(RoomStep, ObjectResultsQueueNoticesOrMarkTheRoomBusy) {
  StepRoom room;
  room.objects[0] = &room.things[0];
  room.objects[1] = &room.things[1];
  room.things[0].active = room.things[1].active = 1;
  room.things[0].result = OBJECT_COLLECTED;
  room.things[0].kind = 0;
  room.things[0].amount = 35;
  room.things[1].result = OBJECT_ANSWER_NO;
  room.Update(player);
  EXPECT_EQ(room.busy, 0);
  EXPECT_EQ(room.notices[0].kind, 0);
  EXPECT_EQ(room.notices[0].amount, 35);
  EXPECT_EQ(room.notices[1].kind, -1);

  room.things[0].active = 0;
  room.things[1].result = OBJECT_WINDOW;
  room.Update(player);
  EXPECT_EQ(room.busy, 1);
  room.things[1].result = OBJECT_NOTHING;
  room.Update(player);
  EXPECT_EQ(room.busy, 0);
}

// The back layer draws live enemies, then active objects, then the overlay. The dead e0 is
// skipped.
TEST_F(RoomStep, DrawsTheBackLayerInOrder) {
  StepRoom room;
  room.SpawnEnemy(room.pool, 0, 0, 0);
  room.SpawnEnemy(room.pool, 0, 0, 0);
  room.pool[0].alive = 0;
  room.objects[5] = &room.things[1];
  room.things[1].active = 1;
  CallLog().clear();
  room.Draw();
  EXPECT_EQ(CallLog(), (Log{"draw e1", "draw o1", "overlay"}));
}

// LiveExitCount clamps exitCount to the range 0 to ROOM_EXIT_MAX, and SetExitCount stores an
// over-large count already clamped.
TEST_F(RoomStep, AnOverlargeExitCountIsBounded) {
  Room room;
  room.exitCount = 500;
  EXPECT_EQ(room.LiveExitCount(), ROOM_EXIT_MAX);
  room.exitCount = -2;
  EXPECT_EQ(room.LiveExitCount(), 0);
  room.exitCount = 500;
  room.Draw();  // reads no exit past the twentieth
  room.SetExitCount(21);
  EXPECT_EQ(room.exitCount, ROOM_EXIT_MAX);
}

// Compares the fields a step of an attack record can change. The stun test expects all of them to
// be equal while the enemy is stunned, and at least one to differ once it is not.
bool SameRecord(const AttackObject& a, const AttackObject& b) {
  return a.frame == b.frame && a.x == b.x && a.y == b.y && a.type == b.type &&
         a.live == b.live && a.width == b.width;
}

AttackObject Fireball() {
  AttackObject a;
  a.type = ATTACK_FIREBALL;
  a.power = 5;
  a.x = 300;
  a.y = 300;
  a.direction = 0;
  return a;
}

TEST_F(RoomStep, AStunnedEnemysAttacksStandStill) {
  StepRoom room;
  room.SpawnEnemy(room.pool, 100, 100, 1);
  TestEnemy& e = room.pool[0];
  e.SetAttackPoolSize(2);
  e.attacks[0] = Fireball();
  // With stunAfterTick set to 3, the record must stay unchanged for three steps, while the enemy's
  // tick count still rises.
  e.stunAfterTick = 3;
  for (int step = 0; step < 3; ++step) {
    const AttackObject before = e.attacks[0];
    room.Update(player);
    EXPECT_TRUE(SameRecord(before, e.attacks[0])) << "step " << step;
  }
  EXPECT_EQ(e.ticks, 3);  // the enemy itself still takes its turns

  // Unstunned, the records step.
  e.stunAfterTick = 0;
  const AttackObject before = e.attacks[0];
  room.Update(player);
  EXPECT_FALSE(SameRecord(before, e.attacks[0]));
}

// --- Pickup notices.

TEST_F(RoomStep, TheEleventhPickupHasNoNotice) {
  Room room;
  // Ten notices fill every line. The eleventh, with amount 999, finds no free line and is dropped.
  for (int i = 0; i < 10; ++i) room.QueuePickupNotice(i + 1, 0);
  room.QueuePickupNotice(0, 999);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(room.notices[i].kind, i + 1);
  for (const PickupNotice& n : room.notices) EXPECT_NE(n.amount, 999);
}

TEST_F(RoomStep, ANewNoticeTakesTheLowestFreeLine) {
  Room room;
  room.QueuePickupNotice(0, 1);
  room.QueuePickupNotice(0, 2);
  room.QueuePickupNotice(0, 3);
  room.notices[1].kind = -1;
  room.notices[2].age = 50;
  room.QueuePickupNotice(3, 0);
  EXPECT_EQ(room.notices[1].kind, 3);
  EXPECT_EQ(room.notices[1].age, 0);
  EXPECT_EQ(room.notices[2].amount, 3);
}

TEST_F(RoomStep, NoticeFadesAfterSixtyAndIsFreedAfter120Draws) {
  // Alpha stays at 255 up to age 60 and then falls by 4 per draw. Age 61 gives 255 − 4 = 251, and
  // age 119 gives 255 − 59 × 4 = 19.
  EXPECT_EQ(Room::PickupNoticeAlpha(0), 255);
  EXPECT_EQ(Room::PickupNoticeAlpha(60), 255);
  EXPECT_EQ(Room::PickupNoticeAlpha(61), 251);
  EXPECT_EQ(Room::PickupNoticeAlpha(119), 19);

  Room room;
  room.QueuePickupNotice(0, 10);
  room.QueuePickupNotice(5, 0);  // an item
  // After 119 draws a notice is at age 119. The 120th draw frees both the amount notice and the
  // item notice. The age is then left at 120, because a free line is not aged.
  for (int frame = 0; frame < 119; ++frame) room.Draw();
  EXPECT_EQ(room.notices[0].age, 119);
  EXPECT_EQ(room.notices[1].kind, 5);
  room.Draw();
  EXPECT_EQ(room.notices[0].kind, -1);
  EXPECT_EQ(room.notices[1].kind, -1);
  room.Draw();  // a free notice is not drawn or aged
  EXPECT_EQ(room.notices[0].age, 120);
}

TEST_F(RoomStep, NoticesAgeOnlyWhenDrawn) {
  Room room;
  room.QueuePickupNotice(0, 10);
  // Update never ages a notice; only drawing it does. Indexes −1 and 10 lie outside the ten lines
  // and are ignored.
  for (int i = 0; i < 5; ++i) room.Update(player);
  EXPECT_EQ(room.notices[0].age, 0);
  room.DrawPickupNotice(0);
  EXPECT_EQ(room.notices[0].age, 1);
  room.DrawPickupNotice(-1);  // out of range: nothing
  room.DrawPickupNotice(10);
}

TEST_F(RoomStep, ItemNoticesOfAnyKindDrawSafely) {
  Room room;
  // Extreme and unknown item kinds are drawn without fault, and the first line still ages by one.
  room.QueuePickupNotice(INT_MAX, 0);
  room.QueuePickupNotice(41, 0);
  room.QueuePickupNotice(-7, 0);
  room.QueuePickupNotice(INT_MIN, 0);
  room.Draw();
  EXPECT_EQ(room.notices[0].age, 1);
}

// --- Hit effects.

TEST(RoomHitEffects, AddersFillTheFirstFreeRecord) {
  // Record 0 is taken by kind 3, so each adder in turn fills the next free record: 1, then 2, then
  // 3.
  HitEffect fx[HIT_EFFECT_COUNT];
  fx[0].kind = 3;
  Room::AddHitSpark(fx, 10, 20, 7, ELEMENT_FIRE);
  EXPECT_EQ(fx[1].kind, 7);
  EXPECT_EQ(fx[1].x, 10);
  EXPECT_EQ(fx[1].y, 20);
  EXPECT_EQ(fx[1].element, ELEMENT_FIRE);
  Room::AddPlayerDamageNumber(fx, 1, 2, 55, 1);
  EXPECT_EQ(fx[2].kind, HIT_EFFECT_PLAYER_NUMBER);
  EXPECT_EQ(fx[2].value, 55);
  Room::AddEnemyDamageNumber(fx, 3, 4, 77, 0, -1);
  EXPECT_EQ(fx[3].kind, HIT_EFFECT_ENEMY_NUMBER);
  EXPECT_EQ(fx[3].value, 77);
  EXPECT_EQ(fx[3].mode, -1);
  EXPECT_EQ(fx[3].x, 3);
}

TEST(RoomHitEffects, The31stHitIsNotShown) {
  HitEffect fx[HIT_EFFECT_COUNT];
  // Once all HIT_EFFECT_COUNT records are taken, the damage number is dropped and no existing
  // spark is overwritten. A null array is accepted too.
  for (int i = 0; i < HIT_EFFECT_COUNT; ++i) Room::AddHitSpark(fx, i, 0, 1, 0);
  Room::AddEnemyDamageNumber(fx, 999, 999, 5, 0, 1);
  for (int i = 0; i < HIT_EFFECT_COUNT; ++i) {
    EXPECT_EQ(fx[i].kind, 1);
    EXPECT_EQ(fx[i].x, i);
  }
  Room::AddHitSpark(nullptr, 0, 0, 1, 0);
}

// --- Nearest enemy.

class NearestRoom : public Room {
 public:
  // Every enemy is 50 by 50, so its centre is its position plus 25 on each axis.
  TestEnemy pool[4];
  NearestRoom() {
    AddPool(pool);
    SetEnemySlotCount(4);
    FillSlotsFrom(pool);
    for (TestEnemy& e : pool) e.width = e.height = 50;
  }
  void Place(int i, int x, int y) {
    pool[i].alive = 1;
    pool[i].x = x;
    pool[i].y = y;
  }
};

TEST(RoomNearestEnemy, NoEnemyLeavesTheOutputsAlone) {
  NearestRoom room;
  // With no target found, the call returns −1 and the outputs keep their sentinel values.
  int cx = -11, cy = -22;
  EXPECT_EQ(room.FindNearestEnemy(0, 0, &cx, &cy), -1);
  EXPECT_EQ(cx, -11);
  EXPECT_EQ(cy, -22);
}

TEST(RoomNearestEnemy, LowerSlotWinsATieAndCentresAreReturned) {
  NearestRoom room;
  // Slots 1 and 2 are both 100 from the origin. The lower slot wins, and its centre is returned
  // rather than its corner.
  room.Place(1, 75, -25);   // centre (100, 0)
  room.Place(2, -125, -25); // centre (-100, 0)
  room.Place(3, 300, 300);
  int cx = 0, cy = 0;
  EXPECT_EQ(room.FindNearestEnemy(0, 0, &cx, &cy), 1);
  EXPECT_EQ(cx, 100);
  EXPECT_EQ(cy, 0);
}

TEST(RoomNearestEnemy, InvincibleOneAndFarEnemiesAreNoTargets) {
  NearestRoom room;
  room.Place(0, 0, 0);
  // Invincible equal to 1 excludes an enemy, but 2 does not, and only alive equal to 1 makes an
  // enemy a target.
  room.pool[0].invincible = 1;
  int cx = 0, cy = 0;
  EXPECT_EQ(room.FindNearestEnemy(25, 25, &cx, &cy), -1);
  room.pool[0].invincible = 2;
  EXPECT_EQ(room.FindNearestEnemy(25, 25, &cx, &cy), 0);
  room.pool[0].invincible = 0;
  room.pool[0].alive = 2;  // only alive == 1 counts
  EXPECT_EQ(room.FindNearestEnemy(25, 25, &cx, &cy), -1);

  room.pool[0].alive = 1;
  // This centre is at (2271, 0) and is refused. The next case's centre at (2225, 0) is accepted,
  // so the limit lies between the two.
  room.pool[0].x = 2236 + 10;  // centre just beyond the limit
  room.pool[0].y = -25;
  EXPECT_EQ(room.FindNearestEnemy(0, 0, &cx, &cy), -1);
  room.pool[0].x = 2200;
  EXPECT_EQ(room.FindNearestEnemy(0, 0, &cx, &cy), 0);
}

TEST(RoomNearestEnemy, AFarAwayEnemyDoesNotWrapIntoANearOne) {
  NearestRoom room;
  // The centre (40025, 40025) has a squared distance of about 3.2 billion, which is above the
  // largest signed 32-bit value. It must be refused rather than wrap round to a small distance
  // that would count as near.
  room.Place(0, 40000, 40000);  // squared distance beyond 32 bits
  int cx = 0, cy = 0;
  EXPECT_EQ(room.FindNearestEnemy(0, 0, &cx, &cy), -1);
}

}  // namespace
