// Every door a room sets up as built can be used on foot: within the 19
// pixels the door test allows, the 50-pixel hero can stand at the door's
// height (open cells, a solid tile or the room's bottom below); and every
// door's arrival spot in the target room is open. The doors that the rooms'
// own data leave unusable are listed with their reasons; anything else is a
// failure. The doors that events open later are checked by the story runs,
// as the driver takes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/RoomFactory.h"
#include "core/TileMap.h"
#include "tests/support/FootReach.h"
#include "tests/support/RoomHarness.h"

namespace {

struct Known {
  int room;
  int exit;
  const char* why;
};

// Doors the rooms' own data leave unusable, each with its reason. The door
// test wants the hero on the ground at the door's height, and water holds
// nobody up.
const Known kKnownDoors[] = {
    {14, 0, "the way back to room 13 is the arrival spot (50, 50), in the air with "
            "no floor under it"},
    {40, 2, "the way back to room 39 is the arrival spot (300, 0), a tile above where "
            "the hero lands; the signed door at (0, 850) leads to the same place"},
    {50, 2, "the door to room 55 at (50, 650) lies in water under the rock, with "
            "water below it"},
    {55, 0, "the way back to room 54 at (0, 50) lies in deep water; exit 1 leads out"},
    {56, 0, "the way back to room 54 at (0, 100) lies in the temple's water, two "
            "tiles above the floor"},
    {57, 0, "as room 56: the way back at (0, 100) lies in water"},
    {58, 0, "as room 56: the way back at (0, 100) lies in water"},
};

// Arrivals the built rooms put inside tiles.
const Known kKnownArrivals[] = {
    {125, 0, "the garden's way back lands on the village's cross at (300, 300); the "
             "garden is open only from story step 24, when the village clears the "
             "cross's cell in its first frame, before the hero moves"},
};

bool Listed(const Known* list, std::size_t n, int room, int exit) {
  for (std::size_t i = 0; i < n; ++i)
    if (list[i].room == room && list[i].exit == exit) return true;
  return false;
}

struct Door {
  int room, exit, x, y, destRoom, destX, destY;
  bool usable = true;        // the hero can stand at it and take it
  bool arrivesOpen = true;   // its arrival spot is open
};

std::string Name(int room, int exit) {
  return "room " + std::to_string(room) + " exit " + std::to_string(exit);
}

}  // namespace

TEST(DoorsOnFoot, EveryDoorCanBeReachedAndEveryArrivalIsOpen) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  std::vector<Door> doors;
  std::vector<std::string> failures;
  for (int id = FIRST_ROOM_ID; id <= LAST_ROOM_ID; ++id) {
    if (!IsRoomIdInTable(id)) continue;
    h.player().Reset();
    Room& room = h.Build(id);
    for (int k = 0; k < room.exitCount && k < ROOM_EXIT_MAX; ++k) {
      const RoomExit& e = room.exits[k];
      if (e.active != 1 || e.kind != EXIT_DOOR) continue;
      // Spots outside the room are the events' hidden warps.
      if (foot::HiddenSpot(room.tiles, e.x, e.y)) continue;
      Door door = {id, k, e.x, e.y, e.destRoom, e.destX, e.destY};
      door.usable = foot::DoorUsable(room.tiles, e.x, e.y);
      doors.push_back(door);
    }
  }
  for (Door& d : doors) {
    if (!IsRoomIdInTable(d.destRoom)) {
      failures.push_back(Name(d.room, d.exit) + " leads to unknown room " +
                         std::to_string(d.destRoom));
    } else {
      h.player().Reset();
      d.arrivesOpen = foot::Open(h.Build(d.destRoom).tiles, d.destX, d.destY);
    }
  }
  for (const Door& d : doors) {
    if (!d.usable && !Listed(kKnownDoors, std::size(kKnownDoors), d.room, d.exit)) {
      std::ostringstream s;
      s << Name(d.room, d.exit) << " at (" << d.x << ", " << d.y << ") cannot be used on foot";
      failures.push_back(s.str());
    }
    if (!d.arrivesOpen && !Listed(kKnownArrivals, std::size(kKnownArrivals), d.room, d.exit)) {
      std::ostringstream s;
      s << Name(d.room, d.exit) << " arrives in room " << d.destRoom << " at (" << d.destX
        << ", " << d.destY << ") inside a tile";
      failures.push_back(s.str());
    }
  }
  // The lists hold nothing that the check would pass.
  auto find = [&](const Known& k) {
    return std::find_if(doors.begin(), doors.end(),
                        [&](const Door& d) { return d.room == k.room && d.exit == k.exit; });
  };
  for (const Known& k : kKnownDoors) {
    const auto it = find(k);
    if (it == doors.end() || it->usable)
      failures.push_back("listed " + Name(k.room, k.exit) + " is a usable door now: " + k.why);
  }
  for (const Known& k : kKnownArrivals) {
    const auto it = find(k);
    if (it == doors.end() || it->arrivesOpen)
      failures.push_back("listed " + Name(k.room, k.exit) + " arrives in the open now: " + k.why);
  }
  std::ostringstream all;
  for (const std::string& f : failures) all << f << "\n";
  EXPECT_TRUE(failures.empty()) << all.str();
  EXPECT_GT(doors.size(), 100u);
}
