#include "core/RoomExit.h"

void RoomExit::Clear() { active = 0; }
void RoomExit::Init(int nx, int ny, int dx, int dy, int room) {
  x = nx; y = ny; destX = dx; destY = dy; destRoom = room; kind = EXIT_DOOR; active = 1;
}
void RoomExit::Draw() const {}
int RoomExit::TestDoor(const Player&) const { return 0; }
