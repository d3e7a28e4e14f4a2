// One table row per room: what a room shows right after it is built (title,
// music, background, size, exits, enemy storage and slots, placements,
// object slots), checked by one shared routine so that every region's test
// reads as its table.
#pragma once

#include <vector>

#include "rooms/RoomFrame.h"

class RoomHarness;

struct RoomCase {
  int id;
  const char* className;
  const char* title;
  int bgm;
  int background;                 // N of backN
  std::vector<ExitSpec> exits;    // the active doors, in order
  int storage;                    // enemies in the room's pools
  std::vector<int> slotEntries;   // storage entry of each slot after Setup
  int placed;                     // spawn count after Setup
  std::vector<int> objectSlots;   // Room::objects entries holding members
  int width = 1000;               // tile map size in pixels
  int height = 1000;
  int exitCount = -1;             // -1: the doors' count; more: closed exits after them
};

// A spot where a placement stands right after Setup, in slot order.
struct PlacementCase {
  int id;
  std::vector<std::pair<int, int>> spots;
};

// Builds every room of the table through the factory and checks it.
void CheckRoomCatalogue(RoomHarness& h, const std::vector<RoomCase>& rooms);
// Placements stand where the table says (before any enemy has moved). With
// `firstSpawn`, the room's Spawn runs once first, for rooms that place their
// enemies on the first frame rather than in Setup.
void CheckPlacements(RoomHarness& h, const std::vector<PlacementCase>& cases,
                     bool firstSpawn = false);
// A spot the hero stands at (a door, a sign): its cell in the room's layout
// is open and the cell below it is ground.
void ExpectStandable(int roomId, int x, int y);
