// Owns the current room; runs the exit tests and the room switch.
#pragma once

class Player;

class RoomManager {
 public:
  int roomChanged = 0;

  explicit RoomManager(Player& player);
  ~RoomManager();
  RoomManager(const RoomManager&) = delete;
  RoomManager& operator=(const RoomManager&) = delete;

  void Update(Player& player);
  int RoomChanged() const { return roomChanged; }
};

// Destroys the current room and builds the room class of `roomId`; an id
// that names no room builds room 11.
void ChangeRoom(int roomId);
// The class name of a room id ("" for an unknown id).
const char* RoomClassName(int roomId);

// Moves the camera to keep the player in view and clamps it to CurrentRoom.
void PlaceCamera(const Player& player);

extern int CameraX;
extern int CameraY;
