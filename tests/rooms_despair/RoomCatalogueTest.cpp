// The roads to the despair village and the village build with their title,
// music, background, exits, enemy slots and object slots.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/RoomCatalogue.h"
#include "tests/support/RoomHarness.h"

namespace {

const std::vector<RoomCase> kRooms = {
    {77, "TandooriRoad1Room", "タンドリーロード1", 3, 2,
     {{0, 600, 950, 350, 21}, {900, 600, 0, 600, 78}}, 5, {0, 1, 2}, 0, {}},
    {78, "TandooriRoad2Room", "タンドリーロード2", 3, 2,
     {{0, 600, 900, 600, 77}, {900, 600, 0, 600, 79}}, 10, {5, 6, 7}, 0, {}},
    {79, "TandooriRoad3Room", "タンドリーロード3", 3, 2,
     {{0, 600, 900, 600, 78}, {900, 600, 0, 350, 34}}, 10, {5, 6, 7}, 0, {}},
    {80, "MithrilCliffRoom", "ミスリル崖", 3, 2,
     {{0, 0, 950, 650, 66}, {950, 800, 0, 350, 21}, {950, 150, 0, 150, 81}}, 5, {0, 1, 2}, 0, {0}},
    {81, "DespairHighlands1Room", "絶望高地1", 3, 8,
     {{0, 150, 950, 150, 80}, {950, 400, 0, 400, 82}}, 5, {0, 1, 2}, 0, {}},
    {82, "DespairHighlands2Room", "絶望高地2", 3, 8,
     {{0, 400, 950, 400, 81}, {950, 400, 0, 400, 83}}, 10, {5, 6, 7, 8}, 0, {}},
    {83, "DespairHighlands3Room", "絶望高地3", 3, 8,
     {{0, 400, 950, 400, 82}, {1950, 400, 0, 350, 84}}, 21, {7, 8, 9, 10, 11, 12, 13}, 0, {},
     2000, 750},
    // Exits 1 and 2 are counted but closed until the story opens them.
    {84, "DespairVillageRoom", "絶望村", 7, 8, {{0, 350, 1950, 400, 83}}, 0, {}, 0,
     {0, 1, 2, 3, 4, 5, 6}, 1000, 1000, 3},
};

TEST(DespairCatalogue, EveryRoomBuildsAsItsTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  CheckRoomCatalogue(h, kRooms);
}

// Every door of the roads leads to a room that leads straight back to it.
TEST(DespairCatalogue, TheRoadsJoinUpBothWays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  for (const RoomCase& c : kRooms) {
    for (const ExitSpec& door : c.exits) {
      SCOPED_TRACE(::testing::Message() << "room " << c.id << " -> " << door.destRoom);
      if (door.destRoom < 77 || door.destRoom > 84) continue;
      h.Build(door.destRoom);
      bool back = false;
      for (int k = 0; k < h.room().exitCount; ++k) {
        const RoomExit& e = h.Exit(k);
        if (e.active == 1 && e.destRoom == c.id && e.x == door.destX && e.y == door.destY)
          back = true;
      }
      EXPECT_TRUE(back);
    }
  }
}

}  // namespace
