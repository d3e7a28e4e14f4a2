// The room factory: room ids and the classes they build. The id table lives
// with the room classes it lists; the room switch only calls it.
#pragma once

class Room;

using RoomBuilder = Room* (*)();

// Builder of a room class with no arguments; its constructor ends with its
// Setup, so the room it returns is complete.
template <class R>
Room* BuildRoom() {
  return new R();
}

template <class R>
struct RoomClass {};

// A row of the id table. It is made from the room class itself, so every
// row has a builder.
struct RoomTableEntry {
  template <class R>
  constexpr RoomTableEntry(int roomId, const char* name, RoomClass<R>)
      : id(roomId), className(name), build(BuildRoom<R>) {}

  int id;
  const char* className;
  RoomBuilder build;
};

constexpr int FIRST_ROOM_ID = 11;
constexpr int LAST_ROOM_ID = 220;
constexpr int ROOM_ID_COUNT = 205;   // 11..15 and 21..220

// 1 for the ids of the world, 11..15 and 21..220.
constexpr int IsRoomIdInTable(int roomId) {
  return (roomId >= FIRST_ROOM_ID && roomId <= 15) || (roomId >= 21 && roomId <= LAST_ROOM_ID)
             ? 1
             : 0;
}

// The table entry of a room id, or nullptr when the id names no room.
const RoomTableEntry* FindRoomEntry(int roomId);
// Builds the room of an id; an id that names no room builds room 11.
Room* BuildRoomForId(int roomId);

// Tests swap in rooms of their own; returns the builder it replaced.
RoomBuilder OverrideRoomBuilder(int roomId, RoomBuilder build);
