// Building the room of an id: the table's builder, or a test's override.
#include "core/RoomFactory.h"

namespace {

constexpr int kFallbackRoomId = 11;

RoomBuilder g_overrides[LAST_ROOM_ID + 1] = {};

}  // namespace

Room* BuildRoomForId(int roomId) {
  const RoomTableEntry* entry = FindRoomEntry(roomId);
  if (entry == nullptr) entry = FindRoomEntry(kFallbackRoomId);
  if (g_overrides[entry->id] != nullptr) return g_overrides[entry->id]();
  return entry->build();
}

RoomBuilder OverrideRoomBuilder(int roomId, RoomBuilder build) {
  if (roomId < 0 || roomId > LAST_ROOM_ID) return nullptr;
  RoomBuilder previous = g_overrides[roomId];
  g_overrides[roomId] = build;
  return previous;
}
