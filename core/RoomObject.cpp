// Common base of the room objects (gravity, tile movement, contact, the
// Up-key protocol) and the dropped items enemies leave behind.
#include "core/RoomObject.h"

#include "core/DrawHelpers.h"
#include "core/ImageBank.h"
#include "core/PadInput.h"
#include "core/Player.h"
#include "core/Room.h"
#include "core/SoundBank.h"
#include "kit/kit.h"

namespace {

constexpr int kMaxFallSpeed = 11;
constexpr int kDropSize = 20;
constexpr int kDropLifetime = 420;
constexpr int kDropBlinkFrom = 240;

// Tile kind at a room pixel of the current room; no room reads as empty.
int TileAt(int x, int y) { return CurrentRoom != nullptr ? CurrentRoom->tiles.TileAt(x, y) : 0; }
int MapWidth() { return CurrentRoom != nullptr ? CurrentRoom->tiles.width : 0; }
int MapHeight() { return CurrentRoom != nullptr ? CurrentRoom->tiles.height : 0; }

}  // namespace

void RoomObject::Action(Player&) {}

int RoomObject::Update(Player& player) {
  Fall();
  if (Touches(player)) {
    Action(player);
    return OBJECT_COLLECTED;
  }
  return OBJECT_NOTHING;
}

void RoomObject::Draw() { DrawImageAtCamera(x, y, image, 1); }

void RoomObject::Place(int, int, int, int) {}

// One pixel at a time, horizontal first. Water makes a horizontal pixel
// cost 2 and a falling pixel cost 4; a refused step ends the whole move.
int RoomObject::Move(int dx, int dy) {
  // A water step can overshoot the count past 0; that ends the direction,
  // it never turns it around.
  int n = dx;
  while (dx > 0 && n > 0) {
    const int upper = TileAt(x + width, y);
    const int lower = TileAt(x + width, y + height - 1);
    if (x + width >= MapWidth()) return 1;
    if (upper == TILE_EMPTY && lower == TILE_EMPTY) {
      ++x;
      n -= 1;
    } else if ((upper == TILE_EMPTY || upper == TILE_WATER) && lower == TILE_WATER) {
      ++x;
      n -= 2;
    } else {
      return 1;
    }
  }
  while (dx < 0 && n < 0) {
    const int upper = TileAt(x - 1, y);
    const int lower = TileAt(x - 1, y + height - 1);
    if (x <= 0) return 1;
    if (upper == TILE_EMPTY && lower == TILE_EMPTY) {
      --x;
      n += 1;
    } else if ((upper == TILE_EMPTY || upper == TILE_WATER) && lower == TILE_WATER) {
      --x;
      n += 2;
    } else {
      return 1;
    }
  }
  n = dy;
  while (dy > 0 && n > 0) {
    const int a = TileAt(x, y + height);
    const int b = TileAt(x + width - 1, y + height);
    if (y + height >= MapHeight()) return 1;
    if (a == TILE_EMPTY && b == TILE_EMPTY) {
      ++y;
      n -= 1;
    } else if (a == TILE_WATER && b == TILE_WATER) {
      ++y;
      n -= 4;
    } else {
      return 1;
    }
  }
  while (dy < 0 && n < 0) {  // no upper room edge
    const int a = TileAt(x, y - 1);
    const int b = TileAt(x + width - 1, y - 1);
    if ((a == TILE_EMPTY && b == TILE_EMPTY) || (a == TILE_WATER && b == TILE_WATER)) {
      --y;
      n += 1;
    } else {
      return 1;
    }
  }
  return 0;
}

int RoomObject::Fall() {
  if (vy > -kMaxFallSpeed) vy -= 1;
  const int blocked = Move(0, -vy);
  if (blocked) vy = 0;
  return blocked;
}

int RoomObject::Touches(const Player& player) const {
  // Inclusive pixel boxes: a shared pixel is contact. 64-bit so that far-off
  // positions cannot overflow.
  const long long ax2 = static_cast<long long>(x) + width - 1;
  const long long ay2 = static_cast<long long>(y) + height - 1;
  const long long bx2 = static_cast<long long>(player.x) + player.width - 1;
  const long long by2 = static_cast<long long>(player.y) + player.height - 1;
  return x <= bx2 && player.x <= ax2 && y <= by2 && player.y <= ay2 ? 1 : 0;
}

int RoomObject::UpdateOnUpKey(Player& player) {
  Fall();
  if (Touches(player) && PadInput.pressed[PAD_UP] && player.state == STATE_GROUND) {
    Action(player);  // runs the kind's window until it closes
    return OBJECT_WINDOW;
  }
  return OBJECT_NOTHING;
}

void DroppedItem::Place(int px, int py, int k, int a) {
  x = px;
  y = py;
  kind = k;
  amount = a;
  age = 0;
  vy = 0;  // a new drop starts at rest, whatever the last one in this entry did
  active = 1;
  width = kDropSize;
  height = kDropSize;
  image = ImageBank[k == 0 ? IMG_DROP : IMG_DROP + 1];
}

int DroppedItem::Update(Player& player) {
  ++age;
  Fall();
  if (Touches(player)) {
    Action(player);
    return OBJECT_COLLECTED;
  }
  if (age == kDropLifetime) active = 0;
  return OBJECT_NOTHING;
}

void DroppedItem::Action(Player& player) {
  if (kind == 0) {
    player.AddMoney(amount);
    SoundBank::PlayEffect(SND_MONEY);
  } else {
    if (kind >= 1 && kind <= PLAYER_ITEM_SLOTS) player.AddItem(kind - 1, 1);  // a full stack swallows it
    SoundBank::PlayEffect(SND_ITEM);
  }
  active = 0;
}

void DroppedItem::Draw() {
  if (age < kDropBlinkFrom || age % 8 < 4) DrawImageAtCamera(x, y, image, 1);
}
