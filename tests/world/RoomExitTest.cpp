// The door test of an exit.
#include <gtest/gtest.h>

#include "core/PadInput.h"
#include "tests/world/WorldTestSupport.h"

namespace {

// Each test starts from a case TestDoor accepts: the player stands exactly on the door's position,
// and Up is both held and just pressed. A test then changes one condition. The Init arguments are
// the door's x and y, a destination x and y, and the destination room 22.
class DoorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    door.Init(500, 400, 10, 20, 22);
    player.x = 500;
    player.y = 400;
    player.state = STATE_GROUND;
    PadInput.Clear();
    PadInput.held[PAD_UP] = 1;
    PadInput.pressed[PAD_UP] = 1;
  }
  // PadInput is shared state, so Up is cleared here and later tests do not start with it held.
  void TearDown() override { PadInput.Clear(); }
  RoomExit door;
  Player player;
};

TEST_F(DoorTest, InitMakesAnActiveDoorAndClearResetsEverything) {
  EXPECT_EQ(door.active, 1);
  EXPECT_EQ(door.kind, EXIT_DOOR);
  EXPECT_EQ(door.destRoom, 22);
  door.kind = EXIT_WARP;
  door.Clear();
  EXPECT_EQ(door.active, 0);
  EXPECT_EQ(door.kind, EXIT_DOOR);
  EXPECT_EQ(door.x, 0);
  EXPECT_EQ(door.destRoom, 0);
}

TEST_F(DoorTest, ReachIsNineteenPixelsEitherSide) {
  // An offset of 19 pixels either side is still in reach and 20 is not. The 5000 case checks a far
  // offset.
  struct Case {
    int dx;
    int expected;
  } cases[] = {{0, 1}, {19, 1}, {-19, 1}, {20, 0}, {-20, 0}, {5000, 0}};
  for (const Case& c : cases) {
    player.x = door.x + c.dx;
    EXPECT_EQ(door.TestDoor(player), c.expected) << "dx " << c.dx;
  }
}

TEST_F(DoorTest, NeedsExactYStandingStateUpJustPressedAndAnActiveDoor) {
  EXPECT_EQ(door.TestDoor(player), 1);
  player.y = 401;
  EXPECT_EQ(door.TestDoor(player), 0);
  player.y = 399;
  EXPECT_EQ(door.TestDoor(player), 0);
  player.y = 400;

  for (int state : {STATE_AIRBORNE, 2, 3, STATE_DYING}) {
    player.state = state;
    EXPECT_EQ(door.TestDoor(player), 0) << "state " << state;
  }
  player.state = STATE_GROUND;

  // Up that is held but not just pressed is refused, so standing at a door with Up down does not
  // send the player through again on every step.
  PadInput.pressed[PAD_UP] = 0;  // held only
  EXPECT_EQ(door.TestDoor(player), 0);
  PadInput.pressed[PAD_UP] = 1;

  door.active = 0;
  EXPECT_EQ(door.TestDoor(player), 0);
  door.active = 2;  // only exactly 1 is a door
  EXPECT_EQ(door.TestDoor(player), 0);
}

TEST_F(DoorTest, ExtremePositionsDoNotOverflow) {
  // The gap between the two positions is 4,000,000,000, which does not fit in an int. The door
  // must still report 0 rather than a wrapped distance that lands in reach.
  door.x = -2000000000;
  player.x = 2000000000;
  EXPECT_EQ(door.TestDoor(player), 0);
}

}  // namespace
