/*
 * Shared checks for room tables. Each case builds its room through the harness, which replaces the
 * previous room, and compares what Setup left against the row, with SCOPED_TRACE naming the room
 * in every failure. CheckPlacements reads enemy positions slot by slot. ExpectStandable loads a
 * room's layout into a fresh TileMap without building the room.
 */
#include "tests/support/RoomCatalogue.h"

#include <gtest/gtest.h>

#include "core/RoomFactory.h"
#include "core/RoomManager.h"
#include "rooms/RoomLayout.h"
#include "enemies/Enemy.h"
#include "tests/support/RoomHarness.h"
#include "tests/support/RoomRun.h"

void CheckRoomCatalogue(RoomHarness& h, const std::vector<RoomCase>& rooms) {
  BackgroundMarks marks;
  for (const RoomCase& c : rooms) {
    SCOPED_TRACE(::testing::Message() << "room " << c.id);
    EXPECT_STREQ(RoomClassName(c.id), c.className);
    Room& room = h.Build(c.id);
    EXPECT_STREQ(room.name, c.title);
    EXPECT_EQ(room.bgm, c.bgm);
    EXPECT_EQ(room.background, BackgroundMarks::kBase + c.background);
    EXPECT_EQ(room.tiles.width, c.width);
    EXPECT_EQ(room.tiles.height, c.height);

    const int doors = static_cast<int>(c.exits.size());
    // The expected count is the door list's size unless the row sets exitCount, so two doors with
    // exitCount 4 expect exits 2 and 3 to be closed.
    EXPECT_EQ(room.exitCount, c.exitCount >= 0 ? c.exitCount : doors);
    // Counted but left closed by Setup: never taken until an event opens them.
    for (int k = doors; k < room.exitCount && k < ROOM_EXIT_MAX; ++k)
      EXPECT_EQ(room.exits[k].active, 0) << "exit " << k;
    // The loop is bounded by both lists, so neither is read past its end. The five door fields are
    // compared as one vector, so a mismatch prints all of them together.
    for (std::size_t k = 0; k < c.exits.size() && k < static_cast<std::size_t>(room.exitCount); ++k) {
      const RoomExit& e = room.exits[k];
      const ExitSpec& w = c.exits[k];
      EXPECT_EQ(e.active, 1) << "exit " << k;
      EXPECT_EQ(e.kind, EXIT_DOOR) << "exit " << k;
      EXPECT_EQ((std::vector<int>{e.x, e.y, e.destX, e.destY, e.destRoom}),
                (std::vector<int>{w.x, w.y, w.destX, w.destY, w.destRoom}))
          << "exit " << k;
    }

    EXPECT_EQ(static_cast<int>(room.Storage().size()), c.storage);
    EXPECT_EQ(h.SlotCount(), static_cast<int>(c.slotEntries.size()));
    // Only the common length is compared here; the size check above reports any difference in
    // length.
    for (int s = 0; s < h.SlotCount() && s < static_cast<int>(c.slotEntries.size()); ++s)
      EXPECT_EQ(h.SlotEntry(s), c.slotEntries[s]) << "slot " << s;
    EXPECT_EQ(h.SpawnCount(), c.placed);
    EXPECT_EQ(h.LiveEnemies(), c.placed);

    std::vector<int> members;
    // Member slots are gathered in index order, so objectSlots in the table must be in ascending
    // order.
    for (int i = 0; i < ROOM_OBJECT_COUNT; ++i)
      if (h.ObjectSlotIsMember(i)) members.push_back(i);
    EXPECT_EQ(members, c.objectSlots);
    for (int i : members) EXPECT_EQ(h.Object(i)->active, 1) << "object slot " << i;
  }
}

void CheckPlacements(RoomHarness& h, const std::vector<PlacementCase>& cases, bool firstSpawn) {
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "room " << c.id);
    Room& room = h.Build(c.id);
    if (firstSpawn) room.Spawn();
    for (std::size_t s = 0; s < c.spots.size(); ++s) {
      const Enemy* e = h.SlotEnemy(static_cast<int>(s));
      // This fatal assertion returns from CheckPlacements, so the remaining cases in the table are
      // skipped.
      ASSERT_NE(e, nullptr) << "slot " << s;
      EXPECT_EQ(e->alive, 1) << "slot " << s;
      EXPECT_EQ(e->x, c.spots[s].first) << "slot " << s;
      EXPECT_EQ(e->y, c.spots[s].second) << "slot " << s;
    }
  }
}

void ExpectStandable(int roomId, int x, int y) {
  const RoomLayout* l = FindRoomLayout(roomId);
  ASSERT_NE(l, nullptr);
  TileMap map;
  ASSERT_EQ(LoadLayout(map, roomId), 1);
  // Integer division by TILE_SIZE maps any pixel inside a cell to that cell.
  const int c = x / TILE_SIZE;
  const int r = y / TILE_SIZE;
  SCOPED_TRACE(testing::Message() << "room " << roomId << " at (" << x << ", " << y << ")");
  // The cell below must still lie inside the layout's rows.
  ASSERT_LT(r + 1, l->rows);
  const int here = map.cells[c][r];
  const int below = map.cells[c][r + 1];
  // Open means empty or water. Ground is any other kind, so water under the spot fails.
  EXPECT_TRUE(here == 0 || here == TILE_WATER) << "cell " << here;
  EXPECT_TRUE(below != 0 && below != TILE_WATER) << "below " << below;
}
