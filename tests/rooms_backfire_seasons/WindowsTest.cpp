// The chests, the inn and the save points of the castle and the season
// fields: each stands where a player dropped at its spot lands, and Up
// there opens its window; a chest gives its item once.
#include <gtest/gtest.h>

#include "core/Inn.h"
#include "core/SavePoint.h"
#include "core/TreasureChest.h"
#include "rooms/middle/BackfireCastle.h"
#include "rooms/middle/Seasons.h"
#include "tests/support/RoomRun.h"

namespace {

class RoomWindowsTest : public RoomRun {
 protected:
  // Spawns the room's enemies out and removes them, so the walk is quiet.
  void ClearField() {
    for (int f = 0; f < 40; ++f) {
      for (int s = 0; s < h.SlotCount(); ++s) h.FreeSlot(s);
      h.Step(1);
    }
    for (int s = 0; s < h.SlotCount(); ++s) h.FreeSlot(s);
  }

  Room& EnterQuiet(int roomId, int step = 0) {
    Toughen(player());
    Flag(Player::storyStep) = step;
    Room& room = Enter(roomId);
    ClearField();
    return room;
  }

  // The player dropped just above the object's spot lands on a floor there;
  // then Up. The windows opened.
  int OpenOnFoot(const RoomObject& object) {
    player().x = object.x;
    player().y = object.y - 10;
    player().speedY = 0;
    player().state = STATE_AIRBORNE;
    for (int f = 0; f < 120 && player().state != STATE_GROUND; ++f) h.Step(1);
    EXPECT_EQ(player().state, STATE_GROUND);
    EXPECT_EQ(player().x, object.x);
    const int before = h.windowsOpened();
    PressUp();
    EXPECT_EQ(h.stop(), RoomHarness::kRan);
    return h.windowsOpened() - before;
  }
};

struct ChestCase {
  int room;
  int flag;
  int item;
  TreasureChest* (*chest)(Room&);
};

template <class R, TreasureChest R::*member>
TreasureChest* ChestOf(Room& room) {
  return &(static_cast<R&>(room).*member);
}

TEST_F(RoomWindowsTest, ChestsOpenOnceAndGiveTheirItems) {
  const ChestCase cases[] = {
      {111, 205, 14, ChestOf<BackfireCastle2Room, &BackfireCastle2Room::treasureChest>},
      {113, 206, 13, ChestOf<BackfireCastle4Room, &BackfireCastle4Room::lowerChest>},
      {113, 207, 7, ChestOf<BackfireCastle4Room, &BackfireCastle4Room::upperChest>},
      {118, 208, 8, ChestOf<SummerRoom, &SummerRoom::treasureChest>},
      {122, 209, 14, ChestOf<WinterRoom, &WinterRoom::treasureChest>},
  };
  for (const ChestCase& c : cases) {
    SCOPED_TRACE(c.flag);
    player().items[c.item] = 0;
    Flag(c.flag) = 0;
    TreasureChest* chest = c.chest(EnterQuiet(c.room));
    EXPECT_EQ(chest->item, c.item);
    EXPECT_EQ(OpenOnFoot(*chest), 1);
    EXPECT_EQ(Flag(c.flag), 1);
    EXPECT_EQ(player().items[c.item], 1);
    // Gone for good: a new visit shows it no more.
    chest = c.chest(EnterQuiet(c.room));
    h.Step(1);
    EXPECT_EQ(chest->active, 0);
  }
}

TEST_F(RoomWindowsTest, SavePointsAndTheInnOpenTheirWindows) {
  {
    auto& room = static_cast<BackfireCastle4Room&>(EnterQuiet(113));
    EXPECT_EQ(OpenOnFoot(room.savePoint), 1);
  }
  {
    auto& room = static_cast<MrWallRoom&>(EnterQuiet(117, 21));
    EXPECT_EQ(OpenOnFoot(room.savePoint), 1);
  }
  {
    auto& room = static_cast<HiddenDwellerRoom&>(EnterQuiet(121, 24));
    EXPECT_EQ(OpenOnFoot(room.savePoint), 1);
  }
  {
    auto& room = static_cast<AutumnRoom&>(EnterQuiet(120));
    EXPECT_EQ(OpenOnFoot(room.savePoint), 1);
    EXPECT_STREQ(room.inn.name, "ぼったくり池");
    EXPECT_EQ(room.inn.price, 1000);
    player().money = 5000;
    player().hp = 1;
    EXPECT_EQ(OpenOnFoot(room.inn), 1);
    EXPECT_EQ(player().money, 4000);   // a night paid for
  }
}

// Before its fight is won, Mr Wall's save point is not in the room: Up at
// its spot opens nothing.
TEST_F(RoomWindowsTest, MrWallsSavePointIsNotThereBeforeTheWin) {
  auto& room = static_cast<MrWallRoom&>(EnterQuiet(117, 18));
  EXPECT_EQ(OpenOnFoot(room.savePoint), 0);
}

}  // namespace
