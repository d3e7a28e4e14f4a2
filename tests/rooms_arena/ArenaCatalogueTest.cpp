// The arena's match rooms and the two challenge bouts build as their table
// says: no door at all, one enemy slot, nothing placed before the first
// update; and the hero, arriving where the hub's signs put him, lands on
// the fighting floor.
#include <gtest/gtest.h>

#include <vector>

#include "rooms/RoomLayout.h"
#include "tests/support/RoomCatalogue.h"
#include "tests/support/RoomRun.h"

namespace {

const std::vector<RoomCase> kRooms = {
    {163, "ArenaTrellRoom", "一回戦：VSTrell", 1, 1, {}, 1, {0}, 0, {}, 650, 1000},
    {164, "ArenaOrbundRoom", "ニ回戦：VSOrbund", 1, 1, {}, 1, {0}, 0, {}, 650, 1000},
    {165, "ArenaVeskaRoom", "三回戦：VSVeska", 1, 1, {}, 1, {0}, 0, {}, 650, 1000},
    {166, "ArenaDandyRoom", "四回戦：VSダンディ", 1, 1, {}, 1, {0}, 0, {}, 650, 1000},
    {167, "ArenaDragonRoom", "四回戦：VSドラゴン", 1, 2, {}, 1, {0}, 0, {}, 650, 1000},
    {168, "ArenaBomberRoom", "五回戦：VSボマー", 2, 1, {}, 1, {0}, 0, {}, 650, 1000},
    {169, "RuvakLegend1Room", "Ruvakの伝説", 6, 2, {}, 5, {0}, 0, {}, 650, 1000},
    {170, "RuvakLegend2Room", "Ruvakの伝説", 6, 2, {}, 2, {0}, 0, {}, 650, 1000},
};

TEST(ArenaCatalogue, EveryRoomBuildsAsItsTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  CheckRoomCatalogue(h, kRooms);
}

// The arena floor is the top of row 10 everywhere; room 165 adds two single
// blocks in row 7, room 170 a ceiling in row 2, and the bouts have nothing
// under their floor.
TEST(ArenaCatalogue, FloorsBlocksAndCeilings) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  for (int id = 163; id <= 170; ++id) {
    SCOPED_TRACE(testing::Message() << "room " << id);
    h.Build(id);
    const int under = id >= 169 ? 0 : 3;
    for (int c = 0; c < 13; ++c) {
      EXPECT_EQ(h.Tile(c, 10), id >= 169 ? 8 : 1) << "column " << c;
      EXPECT_EQ(h.Tile(c, 11), under) << "column " << c;
      EXPECT_EQ(h.Tile(c, 19), under) << "column " << c;
      EXPECT_EQ(h.Tile(c, 2), id == 170 ? 8 : 0) << "column " << c;
      const bool block = id == 165 && (c == 2 || c == 10);
      EXPECT_EQ(h.Tile(c, 7), block ? 1 : 0) << "column " << c;
    }
  }
}

// Where the hub's signs and the forced exits put the hero: at the left edge,
// from where he falls onto the floor (y 500) before anything else happens.
class ArrivalOnFoot : public RoomRun {};

TEST_F(ArrivalOnFoot, TheHeroLandsOnTheFloorAtTheLeftEdge) {
  Toughen(player());
  struct Arrival {
    int room, x, y;
  };
  for (const Arrival a : {Arrival{163, 0, 0}, Arrival{164, 0, 0}, Arrival{165, 0, 0},
                          Arrival{166, 0, 0}, Arrival{167, 0, 0}, Arrival{168, 0, 0},
                          Arrival{169, 0, 0}, Arrival{170, 0, 400}}) {
    SCOPED_TRACE(testing::Message() << "room " << a.room);
    Enter(a.room);
    player().x = a.x;
    player().y = a.y;
    player().state = STATE_AIRBORNE;
    for (int f = 0; f < 120 && player().state != STATE_GROUND; ++f) {
      h.Step(1);
      ASSERT_EQ(h.stop(), RoomHarness::kRan);
    }
    EXPECT_EQ(player().state, STATE_GROUND);
    EXPECT_EQ(player().y + player().height, 500);
    EXPECT_LT(player().x, 100);
  }
}

}  // namespace
