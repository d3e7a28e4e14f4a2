// The heaven cave's spawners, the King Nochi and its proof, the chests, and
// the rooms that never refill.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "rooms/late/HeavenCave.h"
#include "tests/support/EnemyFixture.h"
#include "tests/support/RoomRun.h"

namespace {

class HeavenCave : public RoomRun {
 protected:
  void SetUp() override {
    RoomRun::SetUp();
    random.Install();
    random.SetFallback(0);
    Toughen(player());
  }
  // The player out of the fight, far from every enemy's reach.
  void Aside() { StandAt(0, 0); }
  // Kills the enemy of a slot and clears its death at once (a blow may
  // fell others standing in the same spot).
  void Kill(int slot) {
    ASSERT_GT(Strike(slot), 0) << "slot " << slot;
    for (int s = 0; s < h.SlotCount(); ++s)
      if (h.SlotEnemy(s) != nullptr && h.SlotEnemy(s)->hp <= 0) h.FreeSlot(s);
  }
  // Alive and not yet dying.
  bool Fighting(int slot) { return h.SlotAlive(slot) && h.SlotEnemy(slot)->hp > 0; }
  void KillAll() {
    for (int s = 0; s < h.SlotCount(); ++s)
      if (Fighting(s)) Kill(s);
  }
  void KillOne() {
    for (int s = 0; s < h.SlotCount(); ++s)
      if (Fighting(s)) return Kill(s);
  }
  ScriptedRandom random;
};

TEST_F(HeavenCave, TheFirstRoomSendsTwentyNeverMoreThanTenAtOnce) {
  Enter(137);
  Aside();
  for (int frame = 0; frame < 400 && h.SpawnCount() < 20; ++frame) {
    const int before = h.SpawnCount();
    h.Step(1);
    ASSERT_LE(h.LiveEnemies(), 10);
    if (h.SpawnCount() != before) continue;
    // Full: nothing spawns and the count stays; a kill lets the next one
    // come in the next frame.
    ASSERT_EQ(h.LiveEnemies(), 10);
    KillOne();
    h.Step(1);
    EXPECT_EQ(h.SpawnCount(), before + 1);
  }
  ASSERT_EQ(h.SpawnCount(), 20);
  KillAll();
  h.Step(60);
  EXPECT_EQ(h.SpawnCount(), 20);
  EXPECT_EQ(h.LiveEnemies(), 0);
}

TEST_F(HeavenCave, TheFirstRoomsBandsDrawFacingThenXAndUseTheirPoolsAndHeights) {
  auto& room = static_cast<HeavenCave1Room&>(Enter(137));
  // Spawn 0 a worm on the floor, spawn 5 a walker from the top, spawn 15 a
  // worm again.
  for (int target : {0, 5, 15}) {
    while (h.SpawnCount() < target) {
      if (h.LiveEnemies() == 10)
        for (int s = 0; s < h.SlotCount(); ++s) h.FreeSlot(s);
      h.Step(1);
    }
    for (int s = 0; s < h.SlotCount(); ++s) h.FreeSlot(s);
    random.Clear();
    random.Script({1, 250});
    h.room().Spawn();
    ASSERT_EQ(h.SpawnCount(), target + 1);
    ASSERT_EQ(random.Calls(), (std::vector<int>{1, 1000}));
    const Enemy* e = nullptr;
    for (int s = 0; s < h.SlotCount(); ++s)
      if (h.SlotAlive(s)) e = h.SlotEnemy(s);
    ASSERT_NE(e, nullptr);
    const bool walker = target == 5;
    EXPECT_EQ(e >= &room.walkers[0] && e <= &room.walkers[9], walker) << target;
    EXPECT_EQ(e->x, 750) << target;
    EXPECT_EQ(e->y, walker ? 50 : 800) << target;
    EXPECT_EQ(e->facing, 1);
  }
}

TEST_F(HeavenCave, TheSecondRoomDropsTenBirdsFiveAtMost) {
  Enter(138);
  Aside();
  for (int frames = 0; h.SpawnCount() < 10 && frames < 400; ++frames) {
    h.Step(1);
    EXPECT_LE(h.LiveEnemies(), 5);
    if (h.LiveEnemies() == 5) KillOne();
  }
  EXPECT_EQ(h.SpawnCount(), 10);
  KillAll();
  h.Step(60);
  for (int s = 0; s < h.SlotCount(); ++s) EXPECT_FALSE(Fighting(s)) << "slot " << s;
  EXPECT_EQ(h.SpawnCount(), 10);
}

TEST_F(HeavenCave, TheKingNochiComesOnEveryVisitAndDropsTheKingsProof) {
  for (int visit = 0; visit < 2; ++visit) {
    auto& room = static_cast<HeavenCave3Room&>(Enter(139));
    h.Step(1);
    ASSERT_EQ(h.SpawnCount(), 1);
    EXPECT_EQ(h.SlotEnemy(0), &room.king[0]);

    random.SetFallback(9999);   // the drop roll just below 10000
    ASSERT_GT(Strike(0), 0);
    random.SetFallback(0);
    ASSERT_EQ(room.drops[0].active, 1);
    EXPECT_EQ(room.drops[0].kind, 20);   // item 19
    h.Step(60);
    EXPECT_EQ(h.SpawnCount(), 1);   // once per visit
    EXPECT_EQ(h.room().exitCount, 2);
    StandAt(room.drops[0].x, room.drops[0].y);
    h.Step(1);
    EXPECT_EQ(player().items[19], visit + 1);
  }
  EXPECT_EQ(TakeDoor(900, 500), 140);
}

TEST_F(HeavenCave, TheKingNochiDropsNothingOnARollOfExactlyTenThousand) {
  auto& room = static_cast<HeavenCave3Room&>(Enter(139));
  h.Step(1);
  random.SetFallback(10000);
  ASSERT_GT(Strike(0), 0);
  random.SetFallback(0);
  EXPECT_EQ(room.drops[0].active, 0);
}

TEST_F(HeavenCave, TheFourthRoomNeverRefills) {
  Enter(140);
  EXPECT_EQ(h.LiveEnemies(), 13);
  KillAll();
  h.Step(120);
  EXPECT_EQ(h.LiveEnemies(), 0);
  EXPECT_EQ(h.SpawnCount(), 13);
}

TEST_F(HeavenCave, TheLastRoomsSecondWaveComesOnceAfterTheFifthKill) {
  auto& room = static_cast<HeavenCave5Room&>(Enter(141));
  for (int s = 0; s < 4; ++s) Kill(s);
  h.Step(3);
  EXPECT_EQ(h.SpawnCount(), 5);
  Kill(4);
  h.Step(1);
  ASSERT_EQ(h.SpawnCount(), 10);
  std::vector<std::pair<int, int>> spots;
  for (const Torisu3Enemy& b : room.birds)
    if (b.alive) spots.push_back({b.x, b.y});
  std::sort(spots.begin(), spots.end());
  EXPECT_EQ(spots, (std::vector<std::pair<int, int>>{
                       {300, 400}, {300, 850}, {400, 400}, {600, 700}, {700, 700}}));
  KillAll();
  h.Step(60);
  EXPECT_EQ(h.SpawnCount(), 10);   // never again this visit
  EXPECT_EQ(h.LiveEnemies(), 0);

  // Leaving after three kills and coming back brings the first five again.
  Enter(141);
  for (int s = 0; s < 3; ++s) Kill(s);
  Enter(141);
  EXPECT_EQ(h.LiveEnemies(), 5);
  EXPECT_EQ(h.KillCount(), 0);
}

// Birds still dying hold their slots: the wave comes in full all the same,
// the rest of it in the frames after the slots clear.
TEST_F(HeavenCave, ASecondWaveThatFindsTheSlotsTakenComesInFullLater) {
  Enter(141);
  for (int s = 0; s < 5; ++s) ASSERT_GT(Strike(s), 0);   // deaths left running
  h.Step(1);
  EXPECT_LT(h.SpawnCount(), 10);
  h.Step(60);
  EXPECT_EQ(h.SpawnCount(), 10);
  EXPECT_EQ(h.LiveEnemies(), 5);
}

TEST_F(HeavenCave, EachChestGivesItsChaosSeedOncePerGame) {
  struct ChestCase {
    int room;
    int flag;
  };
  for (const ChestCase c : {ChestCase{137, 211}, {141, 212}}) {
    SCOPED_TRACE(c.room);
    const int before = player().items[HeavenCaveRoom::kChestItem];
    Enter(c.room);
    for (int s = 0; s < h.SlotCount(); ++s) h.FreeSlot(s);
    RoomObject* chest = h.Object(0);
    ASSERT_EQ(chest->active, 1);
    h.Step(30);
    PressUpAt(h, *chest);
    EXPECT_EQ(player().items[HeavenCaveRoom::kChestItem], before + 1);
    EXPECT_EQ(Flag(c.flag), 1);
    Enter(c.room);
    h.Step(1);
    EXPECT_EQ(h.Object(0)->active, 0);
  }
}

}  // namespace
