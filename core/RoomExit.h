// A room's exit: a door used with Up, or a warp taken at once.
#pragma once

class Player;

constexpr int EXIT_DOOR = 0;
constexpr int EXIT_WARP = 1;
constexpr int EXIT_WARP_NO_FADE = 2;
constexpr int ROOM_EXIT_MAX = 20;

class RoomExit {
 public:
  int x = 0;
  int y = 0;
  int destX = 0;
  int destY = 0;
  int destRoom = 0;
  int active = 0;
  int kind = EXIT_DOOR;

  void Clear();
  void Init(int x, int y, int destX, int destY, int destRoom);
  void Draw() const;
  int TestDoor(const Player& player) const;
};
