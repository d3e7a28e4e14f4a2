/*
 * A door or warp record: Init makes an active door, Draw shows active ones, and TestDoor answers 1
 * only for a grounded player on the door's exact y, within 19 pixels of its x, pressing Up.
 */
#include "core/RoomExit.h"

#include "core/DrawHelpers.h"
#include "core/ImageBank.h"
#include "core/PadInput.h"
#include "core/Player.h"

namespace {
constexpr int kDoorReach = 19;  // pixels either side of the door's x
}

void RoomExit::Clear() {
  x = 0;
  y = 0;
  destX = 0;
  destY = 0;
  destRoom = 0;
  active = 0;
  kind = EXIT_DOOR;
}

void RoomExit::Init(int nx, int ny, int dx, int dy, int room) {
  x = nx;
  y = ny;
  destX = dx;
  destY = dy;
  destRoom = room;
  kind = EXIT_DOOR;
  active = 1;
}

void RoomExit::Draw() const {
  if (active == 1) DrawImageAtCamera(x, y, ImageBank[IMG_DOOR], 1);
}

int RoomExit::TestDoor(const Player& player) const {
  if (active != 1) return 0;
  if (player.state != STATE_GROUND) return 0;
  const long long dx = static_cast<long long>(player.x) - x;
  // Inclusive, so 39 columns qualify.
  if (dx < -kDoorReach || dx > kDoorReach) return 0;
  if (player.y != y) return 0;
  return PadInput.pressed[PAD_UP] ? 1 : 0;
}
