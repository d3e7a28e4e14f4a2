/*
 * Exercises RoomObject movement, collision and pickup against a hand-built tile map installed as
 * the global CurrentRoom. The fixture swaps its own Room in for each test and puts the previous
 * pointer back afterwards, so Fall, Move and Touches all read this map. Tiles are 50 pixels
 * square: cell (2, 5) spans x 100..149 and y 250..299. Box is a minimal RoomObject that counts
 * Action calls, so the base Update and UpdateOnUpKey paths can be checked. The DroppedItem tests
 * cover placement, expiry, collection and blinking.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Camera.h"
#include "core/Player.h"
#include "core/Room.h"
#include "core/RoomObject.h"
#include "StateFixture.h"

namespace {

// Tile kind used for the blocking cells in these maps.
constexpr int kSolid = 1;

// A 1000 x 1000 room with a solid floor row at y 500..549.
class RoomObjectTest : public StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    room_ = new Room;
    room_->tiles.width = 1000;
    room_->tiles.height = 1000;
    for (int c = 0; c < 20; ++c) room_->tiles.SetCell(c, 10, kSolid);
    // CurrentRoom is global, so the previous pointer is kept and restored in TearDown before this
    // room is deleted; without that, later tests would read freed memory.
    savedRoom_ = CurrentRoom;
    CurrentRoom = room_;
    player_.x = 900;  // far from everything
    player_.y = 0;
    CameraX = CameraY = 0;
  }
  void TearDown() override {
    CurrentRoom = savedRoom_;
    delete room_;
    StateFixture::TearDown();
  }
  void Fill(int c0, int c1, int r0, int r1, int kind) {
    for (int c = c0; c <= c1; ++c)
      for (int r = r0; r <= r1; ++r) room_->tiles.SetCell(c, r, kind);
  }

  Room* room_ = nullptr;
  Room* savedRoom_ = nullptr;
  Player player_;
};

struct Box : RoomObject {
  int actions = 0;
  Box(int px, int py, int w, int h) {
    x = px; y = py; width = w; height = h; active = 1;
  }
  void Action(Player&) override { ++actions; }
};

TEST_F(RoomObjectTest, FallSpeedGrowsToElevenAndLandingStopsIt) {
  Box b(100, 0, 20, 20);
  std::vector<int> steps;
  int lastY = b.y;
  // The loop stops at the first nonzero Fall, so the update that ends on the floor is not among
  // the recorded steps. Only as many entries of expect as were recorded are compared.
  while (b.Fall() == 0) {
    steps.push_back(b.y - lastY);
    lastY = b.y;
  }
  const std::vector<int> expect = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 11, 11, 11, 11, 11, 11,
                                   11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11,
                                   11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11};
  ASSERT_GE(steps.size(), 11u);
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], expect[i]) << i;
  EXPECT_EQ(b.y, 480);  // resting on the floor at 500
  EXPECT_EQ(b.vy, 0);
  EXPECT_EQ(b.Fall(), 1);  // standing: each update is blocked at once
  EXPECT_EQ(b.y, 480);
}

TEST_F(RoomObjectTest, WaterSlowsMovement) {
  Fill(0, 9, 0, 9, TILE_WATER);  // water everywhere above the floor in columns 0..9
  Box b(100, 100, 20, 20);
  b.vy = -11;
  EXPECT_EQ(b.Fall(), 0);
  EXPECT_EQ(b.y, 103);  // 11 pixels of budget, 4 each
  b.vy = -3;
  b.Fall();
  EXPECT_EQ(b.y, 104);  // speed 4: one pixel
  EXPECT_EQ(b.Move(10, 0), 0);
  EXPECT_EQ(b.x, 105);  // 2 per pixel sideways
  EXPECT_EQ(b.Move(-9, 0), 0);
  EXPECT_EQ(b.x, 100);  // -9: five steps of 2
  EXPECT_EQ(b.Move(0, -3), 0);
  EXPECT_EQ(b.y, 101);  // rising through water costs 1
}

TEST_F(RoomObjectTest, HalfWaterBelowStopsAFall) {
  room_->tiles.SetCell(2, 5, TILE_WATER);  // x 100..149, y 250..299
  Box b(140, 200, 20, 20);                 // lower probes at x 140 (water row) and 159 (empty)
  // At y 230 the box bottom reaches y 250. One lower probe over water is enough to report a block
  // and stop there, even though the other probe is over empty space.
  EXPECT_EQ(b.Move(0, 100), 1);
  EXPECT_EQ(b.y, 230);
}

TEST_F(RoomObjectTest, BlockedSideStepSkipsTheVerticalPart) {
  room_->tiles.SetCell(3, 2, kSolid);  // x 150..199, y 100..149
  Box b(125, 110, 20, 20);
  // The right edge starts at 145 and stops at the wall's 150 after 5 of the 10 pixels, so x
  // becomes 130. Because the side step was blocked, the 30 pixels down are never attempted.
  EXPECT_EQ(b.Move(10, 30), 1);
  EXPECT_EQ(b.x, 130);
  EXPECT_EQ(b.y, 110);
  Box c(205, 110, 20, 20);
  EXPECT_EQ(c.Move(-10, 0), 1);
  EXPECT_EQ(c.x, 200);
}

TEST_F(RoomObjectTest, RoomEdges) {
  Box b(975, 100, 20, 20);
  EXPECT_EQ(b.Move(10, 0), 1);
  EXPECT_EQ(b.x, 980);  // x + width reached the map width
  Box c(3, 100, 20, 20);
  EXPECT_EQ(c.Move(-10, 0), 1);
  EXPECT_EQ(c.x, 0);
  Box d(100, 5, 20, 20);
  EXPECT_EQ(d.Move(0, -30), 0);  // no upper edge
  EXPECT_EQ(d.y, -25);
  // The floor row is cleared so the box can fall to the bottom edge, where y + height meets the
  // height of 1000.
  Fill(0, 19, 10, 10, TILE_EMPTY);
  Box e(100, 975, 20, 20);
  EXPECT_EQ(e.Move(0, 10), 1);
  EXPECT_EQ(e.y, 980);
  // With no room at all nothing moves down or right, and nothing crashes.
  CurrentRoom = nullptr;
  EXPECT_EQ(e.Move(5, 0), 1);
  EXPECT_EQ(e.Fall(), 1);
}

TEST_F(RoomObjectTest, TouchesOnASharedPixel) {
  Box b(100, 100, 20, 20);
  struct Case { int px, py; int touch; };
  // Here the player box is 50 by 50. At x 51 it covers 51..100 and shares pixel 100 with the box,
  // while at x 50 it ends at 99 and misses. At (70, 70) it meets the box only at the corner pixel
  // (119, 119).
  const Case cases[] = {{119 - 49, 119 - 49, 1}, {120, 100, 0}, {100, 120, 0}, {119, 119, 1},
                        {51, 100, 1}, {50, 100, 0}, {100, 51, 1}, {100, 50, 0}};
  for (const Case& c : cases) {
    player_.x = c.px;
    player_.y = c.py;
    EXPECT_EQ(b.Touches(player_), c.touch) << c.px << "," << c.py;
  }
}

TEST_F(RoomObjectTest, BaseUpdateCollectsOnTouch) {
  Box b(100, 480, 20, 20);
  EXPECT_EQ(b.Update(player_), OBJECT_NOTHING);
  // At (90, 450) the player spans x 90..139 and y 450..499, which overlaps the box at x 100..119
  // and y 480..499.
  player_.x = 90;
  player_.y = 450;
  EXPECT_EQ(b.Update(player_), OBJECT_COLLECTED);
  EXPECT_EQ(b.actions, 1);
}

TEST_F(RoomObjectTest, UpKeyOpensOnlyWhileStandingAndOnThePress) {
  Box b(100, 480, 20, 20);
  player_.x = 90;
  player_.y = 450;
  struct Case { int pressed; int held; int state; int result; };
  const Case cases[] = {
      {1, 1, STATE_GROUND, OBJECT_WINDOW},
      {0, 1, STATE_GROUND, OBJECT_NOTHING},   // holding Up does not reopen
      {1, 1, STATE_AIRBORNE, OBJECT_NOTHING},
      {1, 1, 3, OBJECT_NOTHING},              // attacking
  };
  // The cases run in order against one box, so the action count grows only on the OBJECT_WINDOW
  // rows.
  int opened = 0;
  for (const Case& c : cases) {
    PadInput.pressed[PAD_UP] = c.pressed;
    PadInput.held[PAD_UP] = c.held;
    player_.state = c.state;
    EXPECT_EQ(b.UpdateOnUpKey(player_), c.result);
    if (c.result == OBJECT_WINDOW) ++opened;
    EXPECT_EQ(b.actions, opened);
  }
  player_.x = 300;  // not touching
  player_.state = STATE_GROUND;
  PadInput.pressed[PAD_UP] = 1;
  EXPECT_EQ(b.UpdateOnUpKey(player_), OBJECT_NOTHING);
}

TEST_F(RoomObjectTest, DropPlaceSetsEveryField) {
  // Kind 0 draws with the first drop image and kind 5 with the next one; the distinct numbers show
  // which image Place picked.
  ImageBank[IMG_DROP] = 71;
  ImageBank[IMG_DROP + 1] = 72;
  DroppedItem d;
  d.vy = -11;  // left over from an earlier drop in the same entry
  d.age = 300;
  d.Place(40, 60, 0, 25);
  EXPECT_EQ(d.x, 40); EXPECT_EQ(d.y, 60); EXPECT_EQ(d.kind, 0); EXPECT_EQ(d.amount, 25);
  EXPECT_EQ(d.age, 0); EXPECT_EQ(d.active, 1); EXPECT_EQ(d.width, 20); EXPECT_EQ(d.height, 20);
  EXPECT_EQ(d.image, 71);
  EXPECT_EQ(d.vy, 0);
  d.Place(0, 0, 5, 0);
  EXPECT_EQ(d.image, 72);
}

TEST_F(RoomObjectTest, DropVanishesAtAge420) {
  DroppedItem d;
  d.Place(100, 480, 0, 10);
  // Place sets age to 0 and each Update adds one. The 420th update hides the drop; the player, far
  // away, never touches it, so money stays at its starting 50.
  for (int i = 1; i < 420; ++i) {
    ASSERT_EQ(d.Update(player_), OBJECT_NOTHING);
    ASSERT_EQ(d.active, 1) << i;
  }
  EXPECT_EQ(d.Update(player_), OBJECT_NOTHING);
  EXPECT_EQ(d.age, 420);
  EXPECT_EQ(d.active, 0);
  EXPECT_EQ(player_.money, 50);
}

TEST_F(RoomObjectTest, DropCollectedOnTouch) {
  DroppedItem coin;
  coin.Place(100, 480, 0, 35);
  player_.x = 80;
  player_.y = 460;
  EXPECT_EQ(coin.Update(player_), OBJECT_COLLECTED);
  EXPECT_EQ(player_.money, 85);
  EXPECT_EQ(coin.active, 0);
  EXPECT_EQ(SoundCount(SND_MONEY), 1);

  DroppedItem item;
  // Kind 4 adds to items[3]. A slot already at 7 stays at 7, yet the drop still counts as
  // collected and plays the item sound.
  item.Place(100, 480, 4, 0);  // one piece of item 3
  player_.items[3] = 6;
  EXPECT_EQ(item.Update(player_), OBJECT_COLLECTED);
  EXPECT_EQ(player_.items[3], 7);
  item.Place(100, 480, 4, 0);
  EXPECT_EQ(item.Update(player_), OBJECT_COLLECTED);  // a full stack swallows it
  EXPECT_EQ(player_.items[3], 7);
  EXPECT_EQ(SoundCount(SND_ITEM), 2);

  // Touched in the update it lands.
  DroppedItem falling;
  falling.Place(100, 470, 0, 1);
  player_.x = 100;
  player_.y = 479 + 1 - 50 + 20;  // overlaps only once the drop is at y 480
  EXPECT_EQ(falling.Update(player_), OBJECT_COLLECTED);
  // The drop moved from 470 to 471 in the same Update that collected it.
  EXPECT_EQ(falling.y, 471);
}

TEST_F(RoomObjectTest, DropBlinksInItsLastUpdates) {
  DroppedItem d;
  d.Place(100, 100, 0, 1);
  CameraX = 50;
  CameraY = 50;
  // With the camera at (50, 50), room pixel (105, 105), inside the drop at 100..119, lands on
  // screen pixel (55, 55).
  auto drawn = [&](int age) {
    d.age = age;
    KitClearScreen();
    d.Draw();
    return KitTestPixel(55, 55) != 0;  // room (105, 105)
  };
  EXPECT_TRUE(drawn(0));
  EXPECT_TRUE(drawn(239));
  const bool expect[] = {true, true, true, true, false, false, false, false};
  // From age 240 the drop is drawn only when age % 8 is below 4. Age 244 gives 4 and is hidden;
  // age 248 gives 0 and is shown.
  for (int age = 240; age < 420; ++age) EXPECT_EQ(drawn(age), expect[age % 8]) << age;
}

}  // namespace
