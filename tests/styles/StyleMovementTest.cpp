#include "tests/styles/StyleFixture.h"

namespace {

class StyleMovementTest : public StyleFixture {};

struct Movement {
  int style;
  int walk;        // px per update on the ground
  int dash;        // px per dash update
  int jumpDrift;   // dash-jump px per update with the opposite arrow held
};

const Movement kMovements[] = {
    {STYLE_FIRE, 4, 7, 3},
    {STYLE_EARTH, 4, 7, 3},
    {STYLE_WIND, 7, 12, -11},   // the arrow steers it, and the facing follows
};

TEST_F(StyleMovementTest, WalkDashAndDashJump) {
  for (const Movement& m : kMovements) {
    SCOPED_TRACE(m.style);
    StartIn(m.style);
    int x0 = player.x;
    for (int i = 0; i < 5; ++i) Step({PAD_RIGHT});
    EXPECT_EQ(player.x, x0 + 5 * m.walk);

    // A dash runs 17 updates in the facing direction, arrows released.
    Step({}, {}, CMD_RIGHT_RIGHT);
    ASSERT_EQ(player.state, 4);
    x0 = player.x;
    EXPECT_EQ(RunOut(4), 17);
    EXPECT_EQ(player.x, x0 + 17 * m.dash);

    // Out of a dash with X; holding the opposite arrow slows the drift but
    // keeps the facing (the wind style steers instead); it lands in the
    // ground state.
    Step({}, {}, CMD_RIGHT_RIGHT);
    Step({PAD_X});
    ASSERT_EQ(player.state, 5);
    x0 = player.x;
    Step({PAD_LEFT});
    EXPECT_EQ(player.x, x0 + m.jumpDrift);
    EXPECT_EQ(player.facing, m.style == STYLE_WIND ? 0 : 1);
    int steps = 0;
    while (player.state == 5 && steps < 200) {
      Step();
      ++steps;
    }
    EXPECT_EQ(player.state, STATE_GROUND);
    EXPECT_EQ(player.y, kFloorTop - player.height);
  }
}

TEST_F(StyleMovementTest, DashTurnsIntoTheGroundStateOnTheOppositeArrow) {
  for (const Movement& m : kMovements) {
    SCOPED_TRACE(m.style);
    StartIn(m.style);
    Step({}, {}, CMD_RIGHT_RIGHT);
    Step();
    Step({PAD_LEFT});
    EXPECT_EQ(player.state, STATE_GROUND);
  }
}

}  // namespace
