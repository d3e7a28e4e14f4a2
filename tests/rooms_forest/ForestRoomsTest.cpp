// Each forest and dream-ending room as its constructor leaves it: title,
// music, exits, enemy storage and slots, object slots and hidden members.
#include <cstring>
#include <vector>

#include "core/ImageBank.h"
#include "rooms/regions/DreamEnding.h"
#include "rooms/regions/ZembaForest.h"
#include "tests/support/RoomRun.h"

namespace {

// One row of what a room's constructor must leave behind; slots counts enemy slots, while storage
// is the size of the room's enemy storage, which can be larger.
struct RoomCase {
  int id;
  const char* title;
  int bgm;
  std::vector<ExitSpec> exits;
  int slots;
  int storage;
  std::vector<int> objectSlots;   // entries of Room::objects holding members
};

// Exits are written {x, y, destX, destY, destRoom} in the room's exit order; exits at 1000 or 2000
// lie at or beyond the 1000-wide map, so a hero cannot walk into them, and the quest reaches them
// only once a frame turns them into warps.
const RoomCase kRooms[] = {
    {11, "Zembaの森１", 0, {{950, 350, 0, 600, 12}}, 0, 0, {0, 1, 2, 3}},
    {12, "Zembaの森２", 0,
     {{0, 600, 950, 350, 11}, {950, 250, 0, 600, 13}, {1000, 1000, 0, 0, 15}}, 5, 5, {}},
    {13, "Zembaの森３", 0,
     {{0, 600, 950, 250, 12}, {900, 450, 0, 250, 11}, {650, 150, 50, 50, 14}}, 5, 10, {0}},
    {14, "アトミックノチの丘", 0, {{50, 50, 650, 150, 13}, {950, 750, 0, 250, 11}}, 1, 1, {}},
    {15, "対決！ボスノチ", 2, {{2000, 2000, 100, 100, 21}}, 1, 1, {}},
    {185, "裏Zembaの森", 0, {}, 0, 0, {}},
    {186, "邪神ケイオス", 9, {}, 1, 1, {}},
};

}  // namespace

// Each room is built fresh and checked before any frame runs, so only constructor work is covered
// here.
TEST_F(RoomRun, EveryRoomBuildsAsItsCatalogueSays) {
  for (const RoomCase& c : kRooms) {
    SCOPED_TRACE(::testing::Message() << "room " << c.id);
    Room& room = Enter(c.id);
    EXPECT_STREQ(room.name, c.title);
    EXPECT_EQ(room.bgm, c.bgm);
    EXPECT_EQ(room.background, ImageBank[IMG_BACKGROUND]);
    EXPECT_EQ(room.tiles.width, 1000);
    EXPECT_EQ(room.tiles.height, 1000);

    // An assert rather than an expect, so the loop below never reads past the room's real exits.
    ASSERT_EQ(room.exitCount, static_cast<int>(c.exits.size()));
    for (std::size_t k = 0; k < c.exits.size(); ++k) {
      const RoomExit& e = room.exits[k];
      const ExitSpec& want = c.exits[k];
      EXPECT_EQ(e.x, want.x) << k;
      EXPECT_EQ(e.y, want.y) << k;
      EXPECT_EQ(e.destX, want.destX) << k;
      EXPECT_EQ(e.destY, want.destY) << k;
      EXPECT_EQ(e.destRoom, want.destRoom) << k;
      // Every exit starts active and as a door; the warps the quest tests see are armed later, by
      // frames.
      EXPECT_EQ(e.active, 1) << k;
      EXPECT_EQ(e.kind, EXIT_DOOR) << k;
    }

    // Slots may be fewer than storage entries: room 13 has 5 slots over 10 entries, which the
    // walker test splits into a slow pool below entry 5 and a fast one from 5 on.
    EXPECT_EQ(h.SlotCount(), c.slots);
    EXPECT_EQ(static_cast<int>(room.Storage().size()), c.storage);
    // Initial slot list: slot i on entry i, nothing alive before a spawn.
    for (int s = 0; s < c.slots; ++s) {
      EXPECT_EQ(h.SlotEntry(s), s) << s;
      EXPECT_EQ(h.SlotAlive(s), 0) << s;
    }
    EXPECT_EQ(room.spawnCount, 0);

    // Every object slot is checked both ways, so a member in an unlisted slot fails just as a
    // missing one does.
    for (int slot = 0; slot < ROOM_OBJECT_COUNT; ++slot) {
      const bool member =
          std::find(c.objectSlots.begin(), c.objectSlots.end(), slot) != c.objectSlots.end();
      EXPECT_EQ(h.ObjectSlotIsMember(slot), member ? 1 : 0) << slot;
    }
  }
}

// Beyond the catalogue, checks which member each object slot points at and the contents the signs
// and shop start with.
TEST_F(RoomRun, MembersHoldTheirPlacesWaresAndPages) {
  auto& start = static_cast<ZembaForest1Room&>(Enter(11));
  EXPECT_EQ(h.Object(0), &start.welcomeSign);
  EXPECT_EQ(h.Object(1), &start.practiceShop);
  EXPECT_EQ(h.Object(2), &start.practiceInn);
  EXPECT_EQ(h.Object(3), &start.savePoint);
  EXPECT_EQ(start.welcomeSign.pageCount, 2);
  EXPECT_EQ(start.tutorialTalk.pageCount, 2);
  EXPECT_EQ(start.tutorialTalk.x, 20000);   // a narrator no one reaches
  for (int i = 0; i < SHOP_WARE_COUNT; ++i) {
    EXPECT_EQ(start.practiceShop.wares[i], 1) << i;
    EXPECT_EQ(start.practiceShop.prices[i], 80) << i;
  }
  EXPECT_STREQ(start.practiceShop.name, "練習店");
  EXPECT_EQ(start.savePoint.x, 400);
  EXPECT_EQ(start.savePoint.y, 350);

  auto& village = static_cast<ZembaForest2Room&>(Enter(12));
  EXPECT_EQ(village.talkInUse, &village.requestTalk);
  // All four villager signs share one place and picture, so switching talkInUse changes only the
  // words spoken.
  for (TalkSign* sign : {&village.requestTalk, &village.hurryTalk, &village.revengeTalk,
                         &village.dreamTalk}) {
    EXPECT_EQ(sign->x, 150);
    EXPECT_EQ(sign->y, 600);
    EXPECT_EQ(sign->kind, 1);   // one villager picture for all four
  }

  auto& bossRoom = static_cast<BossNochiRoom&>(Enter(15));
  EXPECT_EQ(bossRoom.epilogueTalk.active, 0);   // hidden until the kill
  EXPECT_EQ(bossRoom.epilogueTalk.pageCount, 3);
  EXPECT_EQ(bossRoom.epilogueTalk.pages[2][2][0], '\0');   // the empty third line
  EXPECT_STREQ(bossRoom.epilogueTalk.pages[2][3], "それでは本編開始！");

  auto& hidden = static_cast<HiddenZembaForestRoom&>(Enter(185));
  EXPECT_EQ(hidden.villainTalk.pageCount, 8);

  auto& god = static_cast<EvilGodChaos1Room&>(Enter(186));
  EXPECT_EQ(god.chaosTalk.pageCount, 3);
  EXPECT_STREQ(god.staffRoll.lines[0], "Ruvakが目覚めると");   // the dream epilogue
}
