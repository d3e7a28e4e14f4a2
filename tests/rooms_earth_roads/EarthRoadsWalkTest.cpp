// Walking the valley, the temple and the roads: every door taken on foot
// leads to the room and spot it names, and every arrival spot is ground the
// player lands on.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/RoomRun.h"

namespace {

struct Door {
  int room;
  int exit;
};

// Every exit of the 19 rooms but room 40's exit 2, which no player reaches.
std::vector<Door> Doors() {
  std::vector<Door> doors;
  for (int id : {35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 46, 47, 48, 49, 61, 62, 63, 64, 65})
    for (int k = 0; k < 2; ++k) doors.push_back({id, k});
  return doors;
}

// Cells the player passes through: air and water.
bool Open(int kind) { return kind == TILE_EMPTY || kind == TILE_WATER; }

class EarthRoadsWalk : public RoomRun {
 protected:
  void SetUp() override {
    RoomRun::SetUp();
    Toughen(player());
  }
  void ClearEnemies() {
    for (int s = 0; s < h.SlotCount(); ++s) h.FreeSlot(s);
  }
  // A few quiet frames with the room's enemies kept out of the way: the
  // player comes to rest on the ground; false if it never does.
  bool SettlesOnGround(int frames = 60) {
    for (int f = 0; f < frames; ++f) {
      ClearEnemies();
      h.Step(1);
      if (h.stop() != RoomHarness::kRan) return false;
      if (player().state == STATE_GROUND && player().speedY == 0) return true;
    }
    return false;
  }
};

// The door's spot is open, with ground right below it: the player standing
// there stays put, and Up takes the door to the named room and spot.
TEST_F(EarthRoadsWalk, EveryDoorLeadsWhereItSays) {
  for (const Door& d : Doors()) {
    SCOPED_TRACE(::testing::Message() << "room " << d.room << " exit " << d.exit);
    Enter(d.room);
    ClearEnemies();
    const RoomExit door = h.Exit(d.exit);
    EXPECT_TRUE(Open(h.Tile(door.x / TILE_SIZE, door.y / TILE_SIZE)));
    EXPECT_FALSE(Open(h.Tile(door.x / TILE_SIZE, door.y / TILE_SIZE + 1)));
    ASSERT_EQ(TakeDoor(door.x, door.y), door.destRoom);
    EXPECT_EQ(player().x, door.destX);
    EXPECT_EQ(player().y, door.destY);
  }
}

// Where a door puts the player, the player lands on ground and can walk on.
TEST_F(EarthRoadsWalk, EveryArrivalLandsOnGround) {
  for (const Door& d : Doors()) {
    SCOPED_TRACE(::testing::Message() << "room " << d.room << " exit " << d.exit);
    Enter(d.room);
    const RoomExit door = h.Exit(d.exit);
    Enter(door.destRoom);
    player().x = door.destX;
    player().y = door.destY;
    player().speedY = 0;
    player().state = STATE_AIRBORNE;
    EXPECT_TRUE(SettlesOnGround());
  }
}

// Room 40's exit 2 sits where the player arrives from room 39, in the air:
// the player falls away from it before Up can take it.
TEST_F(EarthRoadsWalk, TheTempleHallsArrivalDoorCannotBeTaken) {
  Enter(40);
  ClearEnemies();
  const RoomExit door = h.Exit(2);
  EXPECT_EQ(door.destRoom, 39);
  EXPECT_TRUE(Open(h.Tile(door.x / TILE_SIZE, door.y / TILE_SIZE + 1)));
  StandAt(door.x, door.y);
  for (int i = 0; i < 5; ++i) {
    ClearEnemies();
    h.Step(1, i % 2 == 0 ? 0 : UP);
  }
  EXPECT_EQ(h.stop(), RoomHarness::kRan);
  EXPECT_GT(player().y, door.y);
}

}  // namespace
