// The table of room ids and the classes they build.
#pragma once

class Room;

using RoomBuilder = Room* (*)();

// Builder of a room class with no arguments; its constructor ends with its
// Setup, so the room it returns is complete.
template <class R>
Room* BuildRoom() {
  return new R();
}

struct RoomTableEntry {
  int id;
  const char* className;
  RoomBuilder build;   // nullptr: a stand-in room until the class is written
};

constexpr int FIRST_ROOM_ID = 11;
constexpr int LAST_ROOM_ID = 220;
constexpr int ROOM_ID_COUNT = 205;   // 11..15 and 21..220

// The table entry of a room id, or nullptr when the id names no room.
const RoomTableEntry* FindRoomEntry(int roomId);
// 1 for 11..15 and 21..220.
int IsRoomIdInTable(int roomId);
// Builds the room of a known id (a stand-in where the table has no builder).
// An unknown id builds room 11.
Room* BuildRoomForId(int roomId);

// The door the player is taking (its position in the room being left);
// a stand-in room leads back there.
void NoteExitTaken(int x, int y);

// Tests swap in rooms of their own; returns the builder it replaced.
RoomBuilder OverrideRoomBuilder(int roomId, RoomBuilder build);
