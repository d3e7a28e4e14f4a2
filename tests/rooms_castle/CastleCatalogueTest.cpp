// Every castle room, the divine god's and the final boss's builds as its
// table says; each floor's list places its enemies where the table says, in
// its first frame; the chests hold their items; the doors can be stood at.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/TreasureChest.h"
#include "tests/support/EnemyFixture.h"
#include "tests/support/RoomCatalogue.h"
#include "tests/support/RoomRun.h"

namespace {

// Range(0, 10) gives 0 to 9.
std::vector<int> Range(int from, int count) {
  std::vector<int> v;
  for (int i = 0; i < count; ++i) v.push_back(from + i);
  return v;
}

// Same row shape as the other catalogue. Here too exits mirror: 190's exit at (50, 800) arrives in
// 191 at (0, 200), and 191's exit at (0, 200) returns to 190 at (50, 800).
const std::vector<RoomCase> kRooms = {
    {190, "RuvakCastle1Room", "Ruvak城1F", 2, 10,
     {{0, 450, 450, 0, 142}, {50, 800, 0, 200, 191}, {0, 200, 950, 750, 197}}, 0, {}, 0, {0}},
    {191, "RuvakCastleB1Room", "Ruvak城B1F", 2, 10, {{0, 200, 50, 800, 190}, {200, 750, 0, 200, 192}},
     20, Range(0, 10), 0, {0}},
    {192, "RuvakCastleB2Room", "Ruvak城B2F", 2, 10, {{0, 200, 200, 750, 191}, {950, 750, 0, 200, 193}},
     20, Range(0, 10), 0, {}},
    {193, "RuvakCastleB3Room", "Ruvak城B3F", 2, 10, {{0, 200, 950, 750, 192}, {950, 750, 0, 200, 194}},
     20, Range(0, 10), 0, {}},
    {194, "RuvakCastleB4Room", "Ruvak城B4F", 2, 10, {{0, 200, 950, 750, 193}, {950, 750, 0, 200, 195}},
     20, Range(0, 10), 0, {0}},
    {195, "RuvakCastleB5Room", "Ruvak城B5F", 2, 10, {{0, 200, 950, 750, 194}, {950, 750, 0, 450, 196}},
     10, Range(0, 10), 0, {}},
    {196, "VersusNomiRoom", "ＶＳノミ", 9, 10, {}, 10, {0}, 0, {}, 750, 1000},
    {197, "RuvakCastle2Room", "Ruvak城2F", 2, 10, {{950, 750, 0, 200, 190}, {0, 200, 950, 750, 198}},
     20, Range(0, 10), 0, {}},
    {198, "RuvakCastle3Room", "Ruvak城3F", 2, 10, {{0, 200, 950, 750, 199}, {950, 750, 0, 200, 197}},
     10, Range(0, 10), 0, {0}},
    {199, "RuvakCastle4Room", "Ruvak城4F", 2, 10, {{700, 750, 500, 750, 200}, {950, 750, 0, 200, 198}},
     20, Range(0, 10), 0, {}},
    {200, "RuvakCastle5Room", "Ruvak城5F", 2, 10,
     {{500, 750, 700, 750, 199}, {150, 200, 950, 400, 201}, {700, 200, 0, 750, 202}}, 0, {}, 0,
     {0, 1}},
    {201, "SuicideSpotRoom", "自殺スポット", 2, 10, {{950, 400, 150, 200, 200}}, 50, Range(0, 20), 0,
     {0, 1}},
    {202, "RuvakCastle6Room", "Ruvak城6F", 2, 10, {{950, 300, 500, 700, 203}, {0, 750, 700, 200, 200}},
     20, Range(0, 10), 0, {}},
    {203, "RuvakCastle7Room", "Ruvak城7F：デスの恐怖", 9, 10, {}, 1, {0}, 0, {}},
    {204, "RuvakCastle8Room", "Ruvak城8F", 2, 10, {{0, 200, 0, 750, 205}, {0, 750, 950, 450, 203}}, 20,
     Range(0, 10), 0, {}},
    {205, "RuvakCastle9Room", "Ruvak城9F", 2, 10, {{0, 200, 0, 1800, 206}, {0, 750, 0, 200, 204}}, 20,
     Range(0, 10), 0, {}},
    {206, "RuvakCastle10Room", "Ruvak城10F", 2, 10, {{0, 1800, 0, 200, 205}, {950, 50, 500, 450, 207}},
     10, {0, 1}, 0, {0}, 1000, 2000},
    {207, "DivineRuvakRoom", "神のRuvak", 9, 10, {}, 1, {0}, 0, {}, 650, 1000},
    // The slots start at the right hands; the spawn puts the body first.
    {208, "EvilGodChaos2Room", "邪神ケイオス", 12, 10, {}, 9, {3, 4, 5}, 0, {}, 650, 1000},
};

TEST(CastleCatalogue, EveryRoomBuildsAsItsTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  CheckRoomCatalogue(h, kRooms);
}

// The pool (0 the first declared) an enemy belongs to, -1 if none: pools
// lie in the storage in declaration order.
int PoolOf(const Room& room, const Enemy* e) {
  // Finds e's index in the storage, then keeps the last pool whose first element lies at or before
  // it. With pool 0 at index 0 and pool 1 at index 10, an enemy at index 12 gives 1.
  const auto& storage = room.Storage();
  const auto IndexOf = [&](const Enemy* x) {
    for (std::size_t i = 0; i < storage.size(); ++i)
      if (storage[i] == x) return static_cast<int>(i);
    return -1;
  };
  const int index = IndexOf(e);
  int pool = -1;
  // The loop ends at the first k with no pool; an enemy not found in the storage skips it and
  // keeps -1.
  for (int k = 0; index >= 0 && room.Pool(k) != nullptr; ++k)
    if (IndexOf(room.Pool(k)) <= index) pool = k;
  return pool;
}

struct Spot {
  int pool;
  int x;
  int y;
};

struct ListCase {
  int id;
  std::vector<Spot> spots;   // in slot order
};

// Twenty spikes along y 800 at x 0, 50, …, 950, all in pool 0, filling room 201's twenty slots.
std::vector<Spot> Spikes() {
  std::vector<Spot> v;
  for (int i = 0; i < 20; ++i) v.push_back({0, 50 * i, 800});
  return v;
}

// Rooms 192, 193, 194 and 197 are left to the hall test below, which checks ranges rather than
// exact spots.
const std::vector<ListCase> kLists = {
    {191,
     {{0, 300, 0}, {0, 400, 0}, {0, 500, 0}, {0, 250, 400}, {0, 500, 400}, {0, 950, 400},
      {0, 800, 0}, {0, 700, 0}, {1, 150, 500}, {0, 700, 700}}},
    {195, {{0, 500, 650}, {0, 700, 650}}},
    {198, {{0, 400, 0}, {0, 600, 0}}},
    {199, {{0, 250, 250}, {1, 250, 0}, {1, 250, 0}}},
    {201, Spikes()},
    {202, {{0, 400, 200}, {1, 250, 250}}},
    {204,
     {{0, 800, 300}, {1, 250, 400}, {1, 450, 400}, {1, 650, 400}, {1, 850, 400}, {1, 950, 400},
      {1, 250, 0}, {1, 350, 0}, {1, 550, 0}, {1, 650, 0}}},
    {205,
     {{0, 800, 300}, {1, 250, 400}, {1, 450, 400}, {1, 650, 400}, {1, 850, 400}, {1, 950, 400},
      {1, 250, 0}, {1, 350, 0}, {1, 550, 0}, {1, 650, 0}}},
    {206, {{0, 300, 850}, {0, 600, 700}}},
    {207, {{0, 0, 300}}},
    {208, {{0, 200, 200}, {1, 0, 200}, {2, 500, 200}}},
    // Rooms that place nothing of their own.
    {190, {}},
    {196, {}},
    {200, {}},
    {203, {}},
};

// The whole list in the first spawn, nothing in the next: the floor's
// enemies stay dead for the visit.
TEST(CastleCatalogue, EachFloorsListStandsWhereTheTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  for (const ListCase& c : kLists) {
    SCOPED_TRACE(testing::Message() << "room " << c.id);
    Room& room = h.Build(c.id);
    // A single Spawn after the build must bring the whole list.
    room.Spawn();
    ASSERT_EQ(h.SpawnCount(), static_cast<int>(c.spots.size()));
    for (std::size_t s = 0; s < c.spots.size(); ++s) {
      const Enemy* e = h.SlotEnemy(static_cast<int>(s));
      ASSERT_NE(e, nullptr) << "slot " << s;
      // Each slot must be alive and come from the expected pool at the expected spot.
      EXPECT_EQ((std::vector<int>{e->alive, PoolOf(room, e), e->x, e->y}),
                (std::vector<int>{1, c.spots[s].pool, c.spots[s].x, c.spots[s].y}))
          << "slot " << s;
    }
    // A second Spawn adds nothing; the count stays at the list's length.
    room.Spawn();
    EXPECT_EQ(h.SpawnCount(), static_cast<int>(c.spots.size()));
  }
}

// The spikes and the bosses of rooms 207 and 208 face right; the floors'
// enemies each take their own random facing.
TEST(CastleCatalogue, FixedFacingsAndOneDrawPerFloorEnemy) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  ScriptedRandom random;
  random.Install();
  for (int id : {201, 207, 208}) {
    h.Build(id).Spawn();
    for (int s = 0; s < h.SpawnCount(); ++s) EXPECT_EQ(h.SlotEnemy(s)->facing, 1) << id;
  }
  for (int id : {191, 195, 198, 199, 202, 204, 205, 206}) {
    SCOPED_TRACE(testing::Message() << "room " << id);
    Room& room = h.Build(id);
    random.Clear();
    // Queues 0, 1, 0, 1, …; ten values are enough because no floor list here is longer than 10.
    for (int i = 0; i < 10; ++i) random.Push(i % 2);
    room.Spawn();
    // Each enemy draws once with bound 1; room 199 spawns 3, so the calls are {1, 1, 1} and the
    // facings 0, 1, 0.
    EXPECT_EQ(random.Calls(), std::vector<int>(h.SpawnCount(), 1));
    for (int s = 0; s < h.SpawnCount(); ++s) EXPECT_EQ(h.SlotEnemy(s)->facing, s % 2);
  }
  random.Uninstall();
}

// Rooms 192, 193 and 197 end their list at (500, 500), room 194 at
// (500, 650); the nine before stand at x 250 to 750 on three rows.
TEST(CastleCatalogue, NineAndOneHalls) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  for (auto [id, lastY] : std::vector<std::pair<int, int>>{{192, 500}, {193, 500}, {197, 500}, {194, 650}}) {
    SCOPED_TRACE(testing::Message() << "room " << id);
    // Five builds, each of whose spots must fall inside the ranges.
    for (int visit = 0; visit < 5; ++visit) {
      Room& room = h.Build(id);
      room.Spawn();
      ASSERT_EQ(h.SpawnCount(), 10);
      for (int s = 0; s < 9; ++s) {
        const Enemy* e = h.SlotEnemy(s);
        EXPECT_EQ(PoolOf(room, e), 0);
        EXPECT_GE(e->x, 250);
        EXPECT_LE(e->x, 750);
        // Slots 0 to 2 stand at y 150, 3 to 5 at 450 and 6 to 8 at 700.
        EXPECT_EQ(e->y, (std::vector<int>{150, 450, 700})[s / 3]);
      }
      // Slot 9 comes from the second pool.
      const Enemy* last = h.SlotEnemy(9);
      EXPECT_EQ((std::vector<int>{PoolOf(room, last), last->x, last->y}),
                (std::vector<int>{1, 500, lastY}));
    }
  }
}

struct ChestCase {
  int id;
  int slot;
  int x;
  int y;
  int item;
  int flag;
};

TEST(CastleCatalogue, ChestsHoldTheirItemsOncePerGame) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  Toughen(h.player());
  h.player().x = 900;   // away from the chests
  const ChestCase chests[] = {
      {191, 0, 0, 750, 14, 213}, {194, 0, 0, 400, 28, 214}, {198, 0, 0, 0, 29, 215},
      {201, 0, 0, 650, 25, 216}, {201, 1, 0, 150, 37, 217},
  };
  for (const ChestCase& c : chests) {
    SCOPED_TRACE(testing::Message() << "room " << c.id << " slot " << c.slot);
    // Flag 0 means the chest has not been taken, so it must stand in the room.
    h.Flag(c.flag) = 0;
    h.Build(c.id);
    // Room 201 holds two chests, in object slots 0 and 1 as its row lists.
    auto* chest = static_cast<TreasureChest*>(h.Object(c.slot));
    EXPECT_EQ((std::vector<int>{chest->active, chest->x, chest->y, chest->item, chest->flagIndex}),
              (std::vector<int>{1, c.x, c.y, c.item, c.flag}));
    EXPECT_TRUE(StandableAt(h, c.x, c.y));
    h.Step(5);
    EXPECT_EQ((std::vector<int>{chest->active, chest->x, chest->y}),
              (std::vector<int>{1, c.x, c.y}));   // it stands on ground: no fall
    h.Flag(c.flag) = 1;
    // With its flag set, the same chest is inactive after one frame.
    h.Build(c.id);
    h.Step(1);
    EXPECT_EQ(h.Object(c.slot)->active, 0);
  }
}

TEST(CastleCatalogue, DoorsSavePointsAndTheInnCanBeStoodAt) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  Toughen(h.player());
  for (const RoomCase& c : kRooms) {
    SCOPED_TRACE(testing::Message() << "room " << c.id);
    // Set before each build so every door exists; only exits of kind EXIT_DOOR are checked.
    h.Flag(Player::castleStep) = 4;   // every door open
    h.Build(c.id);
    h.Step(1);
    for (int k = 0; k < h.room().exitCount; ++k) {
      const RoomExit& e = h.Exit(k);
      if (e.kind == EXIT_DOOR) {
        EXPECT_TRUE(StandableAt(h, e.x, e.y)) << "exit " << k;
      }
    }
    // Every object slot of the room's row must stand on ground.
    for (int s : c.objectSlots) EXPECT_TRUE(StandableAt(h, h.Object(s)->x, h.Object(s)->y));
  }
  // Where the doors into rooms 207 and 208 put the hero.
  h.Build(207);
  // The (500, 450) arrival in room 206's exit row to 207.
  EXPECT_TRUE(StandableAt(h, 500, 450));
  h.Build(208);
  // No exit row in the table leads to 208, so its arrival spot is checked on its own.
  EXPECT_TRUE(StandableAt(h, 300, 450));
}

}  // namespace
