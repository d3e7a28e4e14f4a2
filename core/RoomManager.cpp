#include "core/RoomManager.h"

#include "core/Player.h"
#include "core/Room.h"

int CameraX = 0;
int CameraY = 0;

RoomManager::RoomManager(Player& player) {
  ChangeRoom(player.roomId);
  roomChanged = 1;
}
RoomManager::~RoomManager() {
  delete CurrentRoom;
  CurrentRoom = nullptr;
}
void RoomManager::Update(Player&) { roomChanged = 0; }
void ChangeRoom(int) {
  delete CurrentRoom;
  CurrentRoom = new Room();
}
const char* RoomClassName(int) { return ""; }
