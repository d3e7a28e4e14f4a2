// Room 175: a first set of two tribesmen and six walkers, then a walker for
// each enemy gone, two attempts a frame, until more than 30 were placed.
#include <algorithm>
#include <vector>

#include "rooms/endgame/SealedLand.h"
#include "tests/support/EnemyFixture.h"
#include "tests/support/RoomRun.h"

namespace {

class SealedRefill : public RoomRun {
 protected:
  SealedLand5Room& Room175() { return static_cast<SealedLand5Room&>(h.room()); }
  // Slot s holds one of the first eight walkers.
  bool HoldsEarlyWalker(int s) {
    const Enemy* e = h.SlotEnemy(s);
    for (int i = 0; i < 8; ++i)
      if (e == &Room175().walkers[i]) return true;
    return false;
  }
};

TEST_F(SealedRefill, FirstFrameFillsTheEightSlotsInOrder) {
  ScriptedRandom random;
  random.Install();
  Enter(175);
  auto& room = Room175();
  // Tribesmen: a facing each. Four walkers at y 650, then the two refill
  // attempts of the same frame: facing, then x each.
  random.Clear();
  random.Script({1, 0, 1, 0, 0, 1400, 1, 700, 0, 1, 1, 1, 0, 5});
  room.Spawn();
  EXPECT_EQ(random.Calls(),
            (std::vector<int>{1, 1, 1, 1400, 1, 1400, 1, 1400, 1, 1400, 1, 1400, 1, 1400}));
  ASSERT_EQ(h.SpawnCount(), 8);
  EXPECT_EQ(h.LiveEnemies(), 8);
  const int spots[8][3] = {{1400, 0, 1},  {600, 0, 0},   {300, 650, 1}, {1700, 650, 0},
                           {1000, 650, 1}, {301, 650, 0}, {301, 0, 1},   {305, 650, 0}};
  for (int s = 0; s < 8; ++s) {
    SCOPED_TRACE(testing::Message() << "slot " << s);
    const Enemy* e = h.SlotEnemy(s);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e, s < 2 ? static_cast<const Enemy*>(&room.tribesmen[s])
                       : static_cast<const Enemy*>(&room.walkers[s - 2]));
    EXPECT_EQ(e->x, spots[s][0]);
    EXPECT_EQ(e->y, spots[s][1]);
    EXPECT_EQ(e->facing, spots[s][2]);
  }
  // A full room: both attempts of the next frame come to nothing.
  random.Clear();
  room.Spawn();
  EXPECT_EQ(h.SpawnCount(), 8);
  EXPECT_EQ(random.Calls(), (std::vector<int>{1, 1400, 1, 1400}));
}

TEST_F(SealedRefill, EachGoneEnemyIsReplacedByAWalkerUntilMoreThanThirty) {
  ScriptedRandom random;
  random.Install();
  random.SetFallback(0);
  Enter(175);
  auto& room = Room175();
  room.Spawn();
  ASSERT_EQ(h.SpawnCount(), 8);

  // One gone: the first attempt (y 0) takes its slot, the second finds none.
  h.FreeSlot(0);
  random.Clear();
  random.Script({1, 900, 0, 100});
  room.Spawn();
  EXPECT_EQ(h.SpawnCount(), 9);
  ASSERT_TRUE(HoldsEarlyWalker(0));
  EXPECT_EQ(h.SlotEnemy(0)->x, 1200);
  EXPECT_EQ(h.SlotEnemy(0)->y, 0);
  EXPECT_EQ(h.SlotEnemy(0)->facing, 1);
  EXPECT_EQ(h.LiveEnemies(), 8);

  // Two gone: both attempts succeed, at y 0 and y 650.
  h.FreeSlot(1);
  h.FreeSlot(5);
  random.Script({0, 10, 0, 20});
  room.Spawn();
  EXPECT_EQ(h.SpawnCount(), 11);
  EXPECT_EQ(h.SlotEnemy(1)->y, 0);
  EXPECT_EQ(h.SlotEnemy(1)->x, 310);
  EXPECT_EQ(h.SlotEnemy(5)->y, 650);
  EXPECT_EQ(h.SlotEnemy(5)->x, 320);

  // Three gone: at most two a frame.
  for (int s : {2, 3, 4}) h.FreeSlot(s);
  room.Spawn();
  EXPECT_EQ(h.SpawnCount(), 13);
  EXPECT_EQ(h.LiveEnemies(), 7);

  // One gone a frame: one placement a frame, the last one at a count of
  // 30, which makes 31; after that nothing more.
  for (int frame = 0; frame < 40; ++frame) {
    h.FreeSlot(frame % 8);
    room.Spawn();
    EXPECT_LE(h.LiveEnemies(), 8);
    for (int s = 0; s < 8; ++s)
      if (h.SlotAlive(s)) {
        EXPECT_TRUE(HoldsEarlyWalker(s)) << "slot " << s;
      }
  }
  EXPECT_EQ(h.SpawnCount(), 31);
  for (int s = 0; s < 8; ++s) h.FreeSlot(s);
  room.Spawn();
  EXPECT_EQ(h.LiveEnemies(), 0) << "the room can be cleared";
}

// Played: enemies struck down in turn; never more than eight at once, the
// replacements always among the first eight walkers, and the room ends
// empty.
TEST_F(SealedRefill, StrikingEveryoneDownEmptiesTheRoom) {
  Toughen(player());
  Enter(175);
  h.Step(1);
  ASSERT_EQ(h.SpawnCount(), 8);
  auto& room = Room175();
  for (int round = 0; round < 400 && (h.SpawnCount() <= 30 || h.LiveEnemies() > 0); ++round) {
    for (int s = 0; s < h.SlotCount(); ++s)
      if (h.SlotAlive(s) && h.SlotEnemy(s)->hp > 0) Strike(s, 20);
    h.Step(5);
    ASSERT_EQ(h.stop(), RoomHarness::kRan);
    ASSERT_LE(h.LiveEnemies(), 8);
    for (int i = 8; i < 10; ++i) ASSERT_EQ(room.walkers[i].alive, 0);
  }
  EXPECT_GT(h.SpawnCount(), 30);
  EXPECT_LE(h.SpawnCount(), 32);
  h.Step(60);
  EXPECT_EQ(h.LiveEnemies(), 0);
}

}  // namespace
