/*
 * Owns the camera and the room switch. The constructor builds the player's room, starts its music,
 * places the camera and shows one frame. Update takes the first exit whose test passes, moves the
 * player, rebuilds the room, replays music only when it differs, and raises roomChanged for that
 * frame only.
 */
#include "core/RoomManager.h"

#include "core/DrawHelpers.h"
#include "core/Player.h"
#include "core/Room.h"
#include "core/RoomFactory.h"
#include "core/SoundBank.h"
#include "kit/kit.h"

int CameraX = 0;
int CameraY = 0;

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
// The player stays between 200 and 440 pixels from the left edge and between 200 and 280 from the
// top.
constexpr int kCameraRight = 440;
constexpr int kCameraLeft = 200;
constexpr int kCameraBottom = 280;
constexpr int kCameraTop = 200;

// A damaged save or a bad exit names no room: the factory builds room 11,
// and the player's room id follows it so the next save is sound.
void KeepRoomIdKnown(Player& player) {
  // 11 matches the factory's fallback, so the id and the built room agree.
  if (!IsRoomIdInTable(player.roomId)) player.SetRoomId(11);
}

void DrawRoomOnce(Player& player) {
  if (CurrentRoom == nullptr) return;
  CurrentRoom->Draw();
  player.Draw();
  CurrentRoom->DrawFront();
}

bool IsTaken(RoomExit& exit, const Player& player) {
  return exit.kind == EXIT_WARP || exit.kind == EXIT_WARP_NO_FADE || exit.TestDoor(player);
}

}  // namespace

void PlaceCamera(const Player& player) {
  // For example, CameraX 0 and player.x 500 give 500 > 440, so CameraX becomes 60.
  if (player.x - CameraX > kCameraRight) {
    CameraX = player.x - kCameraRight;
  } else if (player.x - CameraX < kCameraLeft) {
    CameraX = player.x - kCameraLeft;
  }
  if (player.y - CameraY > kCameraBottom) {
    CameraY = player.y - kCameraBottom;
  } else if (player.y - CameraY < kCameraTop) {
    CameraY = player.y - kCameraTop;
  }
  if (CameraX < 0) CameraX = 0;
  if (CameraY < 0) CameraY = 0;
  if (CurrentRoom == nullptr) return;
  // After the clamp at 0, so a room smaller than the screen ends negative.
  if (CameraX > CurrentRoom->tiles.width - kScreenWidth)
    CameraX = CurrentRoom->tiles.width - kScreenWidth;
  if (CameraY > CurrentRoom->tiles.height - kScreenHeight)
    CameraY = CurrentRoom->tiles.height - kScreenHeight;
}

RoomManager::RoomManager(Player& player) {
  KeepRoomIdKnown(player);
  ChangeRoom(player.roomId);
  SoundBank::PlayBgm(CurrentRoom->bgm);
  PlaceCamera(player);
  DrawRoomOnce(player);
  KitFlip();
  roomChanged = 1;
}

RoomManager::~RoomManager() {
  delete CurrentRoom;
  CurrentRoom = nullptr;
}

void RoomManager::Update(Player& player) {
  // roomChanged is cleared at every call, so it is 1 only in the frame of a switch.
  roomChanged = 0;
  if (CurrentRoom == nullptr) return;

  const int exitCount = CurrentRoom->LiveExitCount();
  for (int i = 0; i < exitCount; ++i) {
    if (!IsTaken(CurrentRoom->exits[i], player)) continue;
    // A copy: ChangeRoom deletes the room this exit lives in.
    const RoomExit exit = CurrentRoom->exits[i];

    player.x = exit.destX;
    player.y = exit.destY;
    player.state = STATE_AIRBORNE;
    player.SetRoomId(exit.destRoom);
    KeepRoomIdKnown(player);
    // Clearing the attacks and stopping the action keeps the old room's attacks and action out of
    // the new one.
    for (AttackObject& attack : player.attacks) attack.Clear();
    player.StopAction();
    // The fade happens before ChangeRoom, so it shows the old room.
    if (exit.kind != EXIT_WARP_NO_FADE) FadeOutScreen();

    // Read now, because ChangeRoom deletes this room.
    const int oldBgm = CurrentRoom->bgm;
    ChangeRoom(player.roomId);
    if (CurrentRoom->bgm != oldBgm) SoundBank::PlayBgm(CurrentRoom->bgm);
    PlaceCamera(player);
    DrawRoomOnce(player);
    roomChanged = 1;
    // At most one exit is taken per Update.
    return;
  }
}

void ChangeRoom(int roomId) {
  delete CurrentRoom;
  // While the new room is built, CurrentRoom is nullptr, so helpers such as TileAt read no room
  // instead of the deleted one.
  CurrentRoom = nullptr;
  CurrentRoom = BuildRoomForId(roomId);
}

const char* RoomClassName(int roomId) {
  const RoomTableEntry* entry = FindRoomEntry(roomId);
  return entry != nullptr ? entry->className : "";
}
