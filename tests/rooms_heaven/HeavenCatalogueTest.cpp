// The heaven cave and the hub build as their tables say: titles, music,
// backgrounds, sizes, exits, enemy slots, placements and object slots; the
// hub's residents stand where they belong; and the doors and residents the
// hero uses can be stood at.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "rooms/late/HeavenHub.h"
#include "tests/support/RoomCatalogue.h"
#include "tests/support/RoomRun.h"

namespace {

std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

const std::vector<RoomCase> kRooms = {
    {137, "HeavenCave1Room", "天国への洞窟1", 11, 5, {{50, 400, 900, 800, 108}, {1900, 300, 50, 400, 138}},
     20, Range(0, 9), 0, {0}, 2000, 1000},
    {138, "HeavenCave2Room", "天国への洞窟2", 11, 5, {{50, 400, 1900, 300, 137}, {1900, 300, 50, 500, 139}},
     10, Range(0, 4), 0, {}, 2000, 1000},
    {139, "HeavenCave3Room", "天国への洞窟3 キングノチ", 11, 5,
     {{50, 500, 1900, 300, 138}, {900, 500, 50, 1800, 140}}, 10, Range(0, 4), 0, {}},
    // Ten walkers take the first slots, then three fliers; two slots stay
    // aimed at unplaced walkers.
    {140, "HeavenCave4Room", "天国への洞窟4", 11, 7, {{50, 1800, 900, 500, 139}, {900, 150, 0, 1800, 141}},
     30, [] {
       std::vector<int> slots = Range(15, 24);
       for (int e : {0, 1, 2, 28, 29}) slots.push_back(e);
       return slots;
     }(),
     13, {}, 1000, 2000},
    {141, "HeavenCave5Room", "天国への洞窟5", 11, 5, {{0, 1800, 900, 150, 140}, {950, 50, 0, 1800, 142}}, 15,
     Range(0, 5), 5, {0}, 1000, 2000},
    {142, "HeavenRoom", "天国", 7, 7,
     {{0, 1800, 950, 50, 141}, {450, 100, 950, 800, 171}, {950, 50, 0, 2650, 211}}, 0, {}, 0,
     {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 17, 18, 19}, 1000, 2000},
};

TEST(HeavenCatalogue, EveryRoomBuildsAsItsTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  CheckRoomCatalogue(h, kRooms);
}

TEST(HeavenCatalogue, PlacementsStandWhereTheTableSays) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  CheckPlacements(h, {
                         {140,
                          {{200, 1800}, {300, 1800}, {600, 1300}, {50, 1150}, {200, 850}, {300, 850},
                           {600, 700}, {700, 700}, {300, 400}, {400, 400}, {500, 1000}, {700, 700},
                           {900, 1300}}},
                         {141, {{200, 1800}, {300, 1800}, {600, 1300}, {50, 1150}, {200, 850}}},
                     });
}

void ExpectStandable(RoomHarness& h, int x, int y) { EXPECT_TRUE(StandableAt(h, x, y)); }

TEST(HeavenCatalogue, DoorsChestsAndResidentsCanBeStoodAt) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  for (const RoomCase& c : kRooms) {
    SCOPED_TRACE(testing::Message() << "room " << c.id);
    h.Build(c.id);
    for (const ExitSpec& e : c.exits)
      if (!(c.id == 142 && e.destRoom == 171)) ExpectStandable(h, e.x, e.y);
  }
  h.Build(137);
  ExpectStandable(h, 1900, 500);   // the chests
  h.Build(141);
  ExpectStandable(h, 0, 750);

  // The hub: every resident the hero talks to stands on ground.
  auto& hub = static_cast<HeavenRoom&>(h.Build(142));
  for (const RoomObject* o : std::vector<const RoomObject*>{
           &hub.welcomeSign, &hub.arenaHopefulSign, &hub.trialRumourSign, &hub.windArrowSign,
           &hub.earthArrowSign, &hub.fireArrowSign, &hub.waterArrowSign, &hub.trialRuleSign,
           &hub.finisherTipSign, &hub.doorSign, &hub.kingNochiSign, &hub.wayBackQuestion,
           &hub.fireTrialQuestion, &hub.waterTrialQuestion, &hub.windTrialQuestion,
           &hub.earthTrialQuestion, &hub.arenaQuestion, &hub.challenge1Question,
           &hub.challenge2Question, &hub.legendArenaQuestion, &hub.survivalQuestion,
           &hub.itemShop1, &hub.itemShop2, &hub.sealShop, &hub.heavenInn, &hub.heavenSavePoint,
           &hub.extremeSkillShop, &hub.legendFireSkillShop, &hub.legendWindSkillShop,
           &hub.powerSkillShop, &hub.ultimateSkillShop})
    ExpectStandable(h, o->x, o->y);
  // The upper door's alcove: walled above and right, a ledge below, the
  // gate tile to its left a wall as loaded.
  ExpectStandable(h, 450, 100);
  EXPECT_EQ(h.Tile(8, 2), 1);
  EXPECT_EQ(h.Tile(10, 2), 1);
  for (int c = 8; c <= 10; ++c) EXPECT_EQ(h.Tile(c, 1), 1);
  // The castle door stands on the alcove's roof.
  ExpectStandable(h, 450, 0);
}

TEST_F(RoomRun, TheHubsResidentsStandInTheirSlots) {
  auto& hub = static_cast<HeavenRoom&>(Enter(142));
  const std::vector<std::pair<int, const RoomObject*>> slots = {
      {0, &hub.welcomeSign},      {1, &hub.arenaHopefulSign}, {2, &hub.trialRumourSign},
      {3, &hub.itemShop1},        {4, &hub.heavenInn},        {5, &hub.heavenSavePoint},
      {7, &hub.itemShop2},        {8, &hub.windArrowSign},    {9, &hub.earthArrowSign},
      {10, &hub.fireArrowSign},   {11, &hub.waterArrowSign},  {12, &hub.trialRuleSign},
      {17, &hub.finisherTipSign}, {18, &hub.doorSign},        {19, &hub.kingNochiSign}};
  for (const auto& [slot, object] : slots) EXPECT_EQ(h.Object(slot), object) << "slot " << slot;

  // Arriving from the cave: beside the greeting, the inn and the save point.
  EXPECT_EQ(std::vector<int>({hub.welcomeSign.x, hub.heavenInn.x, hub.heavenSavePoint.x}),
            std::vector<int>({200, 400, 500}));
  for (const RoomObject* o : {static_cast<const RoomObject*>(&hub.welcomeSign),
                              static_cast<const RoomObject*>(&hub.heavenInn),
                              static_cast<const RoomObject*>(&hub.heavenSavePoint)})
    EXPECT_EQ(o->y, 1800);

  // Built inactive until the event opens them.
  for (const RoomObject* o : std::vector<const RoomObject*>{
           &hub.legendArenaQuestion, &hub.survivalQuestion, &hub.challenge1Question,
           &hub.challenge2Question, &hub.challenge1RefusalSign, &hub.challenge2RefusalSign})
    EXPECT_EQ(o->active, 0);
  EXPECT_EQ(hub.huntNoMoneySign.active, 1);
  EXPECT_EQ(hub.moneyGameNoMoneySign.active, 1);

  // The hunt and money-game signs share the fire and water trial spots.
  EXPECT_EQ(std::vector<int>({hub.huntQuestion.x, hub.huntQuestion.y, hub.huntNoMoneySign.x}),
            std::vector<int>({hub.fireTrialQuestion.x, hub.fireTrialQuestion.y, 0}));
  EXPECT_EQ(std::vector<int>({hub.moneyGameQuestion.x, hub.moneyGameQuestion.y}),
            std::vector<int>({hub.waterTrialQuestion.x, hub.waterTrialQuestion.y}));
}

TEST_F(RoomRun, TheFirstItemShopSellsHerbsInBothFirstRows) {
  auto& hub = static_cast<HeavenRoom&>(Enter(142));
  EXPECT_EQ(std::vector<int>(std::begin(hub.itemShop1.wares), std::end(hub.itemShop1.wares)),
            std::vector<int>({1, 1, 9, 2}));
  EXPECT_EQ(std::vector<int>(std::begin(hub.itemShop1.prices), std::end(hub.itemShop1.prices)),
            std::vector<int>({80, 80, 250, 200}));
  EXPECT_EQ(std::vector<int>(std::begin(hub.sealShop.wares), std::end(hub.sealShop.wares)),
            std::vector<int>({21, 22, 23, 24}));
  EXPECT_STREQ(hub.heavenInn.name, "安楽亭");
}

}  // namespace
