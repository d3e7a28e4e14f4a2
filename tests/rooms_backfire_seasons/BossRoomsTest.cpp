// The fights that carry the story from 17 to 24: Backfire (115), Mr Wall
// (117), the Earth Soul (119) and the hidden dweller's waves (121), each
// killed through the damage rules; the fanfares, the exits and save points
// that follow, and a boss's money that stays collectable beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "enemies/ElementSouls.h"
#include "enemies/GroundWalkers.h"
#include "kit/kit_test.h"
#include "rooms/middle/BackfireCastle.h"
#include "rooms/middle/Seasons.h"
#include "tests/support/RoomRun.h"

namespace {

using Exits = std::vector<ExitSpec>;

class BossRoomTest : public RoomRun {
 protected:
  int& Story() { return Flag(Player::storyStep); }

  Room& EnterAt(int roomId, int step) {
    Toughen(player());
    Story() = step;
    Room& room = Enter(roomId);
    // Out of the fights' way, on the floor.
    StandAt(450, 850);
    return room;
  }

  static void ExpectExits(const Room& room, const Exits& want) {
    ASSERT_EQ(room.exitCount, static_cast<int>(want.size()));
    for (std::size_t k = 0; k < want.size(); ++k) {
      const RoomExit& e = room.exits[k];
      EXPECT_EQ(e.active, 1) << "exit " << k;
      EXPECT_EQ(e.kind, EXIT_DOOR) << "exit " << k;
      EXPECT_EQ((std::vector<int>{e.x, e.y, e.destX, e.destY, e.destRoom}),
                (std::vector<int>{want[k].x, want[k].y, want[k].destX, want[k].destY,
                                  want[k].destRoom}))
          << "exit " << k;
    }
  }

  // Kill, then one frame per step: kill frame (step unchanged), step + 1,
  // fanfare and step + 2, exits.
  void ExpectFanfareChain(Room& room, int fightStep) {
    EXPECT_EQ(Story(), fightStep);
    KitTestClearSoundLog();
    h.Step(1);
    EXPECT_EQ(Story(), fightStep + 1);
    EXPECT_EQ(Sounds(SND_FANFARE), 0);
    EXPECT_EQ(room.exitCount, 0);
    h.Step(1);
    EXPECT_EQ(Story(), fightStep + 2);
    EXPECT_EQ(Sounds(SND_FANFARE), 1);
    EXPECT_EQ(LogCount("stopmusic"), 1);
    EXPECT_EQ(room.exitCount, 0);
    h.Step(1);
    ASSERT_EQ(h.stop(), RoomHarness::kRan);
  }

  // The player dropped just above a door lands there and takes it with Up;
  // the room it led to.
  int WalkThroughDoor(int x, int y) {
    player().x = x;
    player().y = y - 10;
    player().speedY = 0;
    player().state = STATE_AIRBORNE;
    for (int f = 0; f < 120 && player().state != STATE_GROUND; ++f) h.Step(1);
    EXPECT_EQ(player().state, STATE_GROUND);
    EXPECT_EQ(player().x, x);
    PressUp();
    return Through();
  }

  // The kill just made dropped money into the first drop. The three steps
  // to `settledStep` run with the player away from it; the save point then
  // stands in the next slot, the money still in the first and collectable,
  // and nothing moves afterwards.
  void ExpectMoneyBesideSavePoint(Room& room, RoomObject& savePoint, int settledStep) {
    ASSERT_EQ(room.drops[0].active, 1);
    ASSERT_EQ(room.drops[0].kind, 0);
    const int amount = room.drops[0].amount;
    ASSERT_GT(amount, 0);

    player().x = room.drops[0].x < 500 ? 900 : 100;
    h.Step(3);
    ASSERT_EQ(Story(), settledStep);
    EXPECT_EQ(h.Object(0), &room.drops[0]);
    EXPECT_EQ(h.Object(1), &savePoint);

    const int money = player().money;
    for (int f = 0; f < 120 && player().money == money; ++f) {
      StandAt(room.drops[0].x, room.drops[0].y);
      h.Step(1);
    }
    EXPECT_EQ(player().money, money + amount);
    h.Step(2);
    EXPECT_EQ(h.Object(0), &room.drops[0]);
    EXPECT_EQ(h.Object(1), &savePoint);
  }

  // Kills every enemy on the field that can still be hurt; the kills made.
  // Their deaths end at once, as they would have long before a player
  // clears the next wave.
  int StrikeAll() {
    int kills = 0;
    for (int s = 0; s < h.SlotCount(); ++s) {
      Enemy* e = h.SlotEnemy(s);
      if (e == nullptr || e->alive == 0 || e->hp <= 0) continue;
      if (Strike(s, 3000) > 0) ++kills;
    }
    for (int s = 0; s < h.SlotCount(); ++s)
      if (h.SlotEnemy(s) != nullptr && h.SlotEnemy(s)->hp <= 0) h.FreeSlot(s);
    return kills;
  }
};

const Exits kHellExits = {{50, 850, 900, 150, 109}, {600, 850, 0, 800, 116}};
const Exits kWallExits = {{300, 850, 1900, 200, 116}, {600, 850, 0, 800, 118}};
const Exits kDwellerExits = {{50, 550, 1900, 200, 120}, {600, 550, 0, 800, 122}};

// ---- Room 115 and the entrance's third door.

TEST_F(BossRoomTest, BackfireFallsAndHisHallOpensOnToSpring) {
  Room& room = EnterAt(115, 17);
  h.Step(1);
  ASSERT_EQ(h.SlotAlive(0), 1);
  EXPECT_NE(dynamic_cast<BackfBoss*>(h.SlotEnemy(0)), nullptr);
  EXPECT_EQ(h.SpawnCount(), 1);
  EXPECT_EQ(room.exitCount, 0);
  h.Step(5);
  EXPECT_EQ(h.SpawnCount(), 1);   // placed once per visit

  ASSERT_GT(Strike(0, 3000), 0);
  ExpectFanfareChain(room, 17);
  ExpectExits(room, kHellExits);

  // The second door leads on to the spring field.
  EXPECT_EQ(WalkThroughDoor(600, 850), 116);
  EXPECT_EQ(player().x, 0);
  EXPECT_EQ(player().y, 800);
}

TEST_F(BossRoomTest, BackfireHallByStoryStep) {
  struct Case {
    int step;
    int boss;       // 1: the boss is placed
    bool exits;
  };
  for (const Case c : {Case{0, 0, false}, Case{16, 0, false}, Case{17, 1, false},
                       Case{19, 0, true}, Case{24, 0, true}}) {
    SCOPED_TRACE(c.step);
    Room& room = EnterAt(115, c.step);
    h.Step(1);
    EXPECT_EQ(h.SpawnCount(), c.boss);
    if (c.exits) ExpectExits(room, kHellExits);
    else EXPECT_EQ(room.exitCount, 0);
    EXPECT_EQ(Story(), c.step);
    EXPECT_EQ(Sounds(SND_FANFARE), 0);
  }
}

// The entrance has two doors until Backfire is beaten, then a third one
// straight into his hall, and that door leads there.
TEST_F(BossRoomTest, EntranceGainsTheDoorToTheHall) {
  for (int step : {17, 18}) {
    Room& room = EnterAt(109, step);
    h.Step(1);
    EXPECT_EQ(room.exitCount, 2) << step;
  }
  Room& room = EnterAt(109, 19);
  h.Step(1);
  ExpectExits(room, {{0, 350, 950, 400, 108}, {900, 300, 0, 800, 110}, {900, 150, 50, 850, 115}});
  EXPECT_EQ(WalkThroughDoor(900, 150), 115);
  EXPECT_EQ(player().x, 50);
  EXPECT_EQ(player().y, 850);
}

// ---- Room 117.

TEST_F(BossRoomTest, MrWallFallsAndTheSavePointAppearsWithTheExits) {
  auto& room = static_cast<MrWallRoom&>(EnterAt(117, 19));
  h.Step(1);
  ASSERT_EQ(h.SlotAlive(0), 1);
  EXPECT_NE(dynamic_cast<WallkunBoss*>(h.SlotEnemy(0)), nullptr);
  for (int i = 0; i < ROOM_OBJECT_COUNT; ++i) EXPECT_NE(h.Object(i), &room.savePoint);

  ASSERT_GT(Strike(0, 3000), 0);
  ExpectFanfareChain(room, 19);
  ExpectExits(room, kWallExits);
  const auto slot = std::find(std::begin(room.objects), std::end(room.objects), &room.savePoint);
  ASSERT_NE(slot, std::end(room.objects));
  EXPECT_EQ(room.savePoint.x, 700);
}

TEST_F(BossRoomTest, MrWallsRoomByStoryStep) {
  for (int step : {0, 18}) {
    auto& room = static_cast<MrWallRoom&>(EnterAt(117, step));
    h.Step(3);
    EXPECT_EQ(h.SpawnCount(), 0);
    EXPECT_EQ(room.exitCount, 0);
    EXPECT_EQ(h.ObjectSlotIsMember(0), 0);
  }
  // Settled: no boss, the exits and the save point from the first frame,
  // in the first object slot while its drop lies unused.
  for (int step : {21, 24}) {
    auto& room = static_cast<MrWallRoom&>(EnterAt(117, step));
    h.Step(1);
    EXPECT_EQ(h.SpawnCount(), 0);
    ExpectExits(room, kWallExits);
    EXPECT_EQ(h.Object(0), &room.savePoint);
    EXPECT_EQ(Story(), step);
  }
}

// The boss's money lands in the first built-in drop. The save point that
// comes two frames later must not push it out of the room's objects.
TEST_F(BossRoomTest, MrWallsMoneyIsStillThereBesideTheSavePoint) {
  auto& room = static_cast<MrWallRoom&>(EnterAt(117, 19));
  h.Step(1);
  ASSERT_EQ(h.SlotAlive(0), 1);
  // Every drop roll comes out lowest: the boss drops its money.
  KitTestSetRandomHook([](int n) { return std::min(n, 0); });
  ASSERT_GT(Strike(0, 3000), 0);
  KitTestSetRandomHook(nullptr);
  ExpectMoneyBesideSavePoint(room, room.savePoint, 21);
}

// Every door a won fight opens can be walked to and taken.
TEST_F(BossRoomTest, OpenedDoorsStandOnFloorsAndLeadOn) {
  struct Door {
    int room;
    int step;
    ExitSpec exit;
  };
  const Door doors[] = {
      {115, 19, kHellExits[0]},   {115, 19, kHellExits[1]},   {117, 21, kWallExits[0]},
      {117, 21, kWallExits[1]},   {119, 22, {1950, 400, 0, 800, 120}},
      {121, 24, kDwellerExits[0]}, {121, 24, kDwellerExits[1]},
  };
  for (const Door& d : doors) {
    SCOPED_TRACE(::testing::Message() << d.room << " to " << d.exit.destRoom);
    EnterAt(d.room, d.step);
    for (int s = 0; s < h.SlotCount(); ++s) h.FreeSlot(s);   // the Earth Soul
    h.Step(1);
    for (int s = 0; s < h.SlotCount(); ++s) h.FreeSlot(s);
    EXPECT_EQ(WalkThroughDoor(d.exit.x, d.exit.y), d.exit.destRoom);
    EXPECT_EQ(player().x, d.exit.destX);
    EXPECT_EQ(player().y, d.exit.destY);
  }
}

// ---- Room 119.

TEST_F(BossRoomTest, EarthSoulOpensTheWayToAutumnTwoFramesAfterTheKill) {
  Room& room = EnterAt(119, 21);
  h.Step(1);
  ASSERT_EQ(h.SlotAlive(0), 1);
  EXPECT_NE(dynamic_cast<EarthSoulBoss*>(h.SlotEnemy(0)), nullptr);
  EXPECT_EQ(room.exitCount, 1);
  ASSERT_GT(Strike(0, 3000), 0);
  EXPECT_EQ(Story(), 21);
  EXPECT_EQ(room.exitCount, 1);
  h.Step(1);
  EXPECT_EQ(Story(), 22);
  EXPECT_EQ(room.exitCount, 1);
  h.Step(1);
  ExpectExits(room, {{0, 400, 1950, 400, 118}, {1950, 400, 0, 800, 120}});
  EXPECT_EQ(Sounds(SND_FANFARE), 0);   // no fanfare here
}

// The Earth Soul comes in every visit; later, its door is open while it
// fights and killing it changes no step.
TEST_F(BossRoomTest, EarthSoulReturnsEveryVisit) {
  for (int step : {0, 22, 24}) {
    SCOPED_TRACE(step);
    Room& room = EnterAt(119, step);
    h.Step(1);
    EXPECT_EQ(h.SpawnCount(), 1);
    EXPECT_EQ(room.exitCount, step >= 22 ? 2 : 1);
    ASSERT_GT(Strike(0, 3000), 0);
    h.Step(3);
    EXPECT_EQ(Story(), step);
    EXPECT_EQ(h.SpawnCount(), 1);
  }
}

// ---- Room 121.

TEST_F(BossRoomTest, HiddenDwellerSendsSixWavesThenOpensTheWay) {
  auto& room = static_cast<HiddenDwellerRoom&>(EnterAt(121, 22));
  const std::vector<int> waves = {2, 2, 2, 3, 3, 3};
  for (std::size_t w = 0; w < waves.size(); ++w) {
    SCOPED_TRACE(w);
    // The wave comes in the frame after the previous one is all dead.
    h.Step(1);
    const int placed = h.SpawnCount();
    EXPECT_EQ(h.LiveEnemies() >= waves[w], true);
    int expected = 0;
    for (std::size_t i = 0; i <= w; ++i) expected += waves[i];
    EXPECT_EQ(placed, expected);
    EXPECT_EQ(StrikeAll(), waves[w]);
    EXPECT_EQ(h.KillCount(), expected);
    EXPECT_EQ(h.SpawnCount(), expected);   // nothing more until the next frame
  }
  EXPECT_EQ(h.KillCount(), HiddenDwellerRoom::kWaveKills);
  ExpectFanfareChain(room, 22);
  ExpectExits(room, kDwellerExits);
  EXPECT_EQ(h.SpawnCount(), 15);
  const auto slot = std::find(std::begin(room.objects), std::end(room.objects), &room.savePoint);
  ASSERT_NE(slot, std::end(room.objects));
  EXPECT_EQ(room.savePoint.active, 1);
}

// A quick killer: the dead keep their slots through their death sequence,
// so the fourth wave finds one slot free and the fifth none; their rest
// comes as the slots free up, and the fight still ends.
TEST_F(BossRoomTest, HiddenDwellersShortWavesAreFilledUpLater) {
  EnterAt(121, 22);
  for (int f = 0; f < 2000 && Flag(Player::storyStep) == 22; ++f) {
    for (int s = 0; s < h.SlotCount(); ++s) {
      Enemy* e = h.SlotEnemy(s);
      if (e != nullptr && e->alive != 0 && e->hp > 0) AimSlash(player(), *e, 100000, s);
    }
    player().hp = player().maxHp = 100000;
    h.Step(1);
  }
  EXPECT_EQ(Flag(Player::storyStep), 23);
  EXPECT_EQ(h.SpawnCount(), HiddenDwellerRoom::kWaveKills);
  EXPECT_EQ(h.KillCount(), HiddenDwellerRoom::kWaveKills);
}

TEST_F(BossRoomTest, HiddenDwellersWavesComeInOrder) {
  EnterAt(121, 22);
  h.Step(1);
  // First wave: two walkers at the top, facing inwards.
  ASSERT_EQ(h.LiveEnemies(), 2);
  EXPECT_NE(dynamic_cast<Linekun1Enemy*>(h.SlotEnemy(0)), nullptr);
  EXPECT_NE(dynamic_cast<Linekun1Enemy*>(h.SlotEnemy(1)), nullptr);
  // One dead is not enough for the next wave.
  ASSERT_GT(Strike(0, 3000), 0);
  h.Step(3);
  EXPECT_EQ(h.SpawnCount(), 2);
  ASSERT_GT(Strike(1, 3000), 0);
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 4);
  int fliers = 0;
  for (int s = 0; s < h.SlotCount(); ++s)
    if (h.SlotAlive(s) && dynamic_cast<SuguriEnemy*>(h.SlotEnemy(s))) ++fliers;
  EXPECT_EQ(fliers, 2);
  // A new visit starts from the first wave again.
  EnterAt(121, 22);
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 2);
}

TEST_F(BossRoomTest, HiddenDwellersRoomByStoryStep) {
  for (int step : {0, 21}) {
    Room& room = EnterAt(121, step);
    h.Step(3);
    EXPECT_EQ(h.SpawnCount(), 0);
    EXPECT_EQ(room.exitCount, 0);
    EXPECT_EQ(h.ObjectSlotIsMember(0), 0);
  }
  auto& room = static_cast<HiddenDwellerRoom&>(EnterAt(121, 24));
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 0);
  ExpectExits(room, kDwellerExits);
  EXPECT_EQ(h.Object(0), &room.savePoint);
  EXPECT_EQ(room.savePoint.x, 300);
}

// The fifteenth kill's money lies in the first drop when the save point
// comes: it stays collectable.
TEST_F(BossRoomTest, TheLastKillsMoneyIsStillThereBesideTheSavePoint) {
  auto& room = static_cast<HiddenDwellerRoom&>(EnterAt(121, 22));
  while (h.KillCount() < 12) {
    h.Step(1);
    ASSERT_GT(StrikeAll(), 0);
  }
  // The last wave: two of its three struck down.
  h.Step(1);
  ASSERT_EQ(h.SpawnCount(), 15);
  for (int s = 0, struck = 0; s < h.SlotCount() && struck < 2; ++s) {
    if (!h.SlotAlive(s) || h.SlotEnemy(s)->hp <= 0) continue;
    ASSERT_GT(Strike(s, 3000), 0);
    ++struck;
  }
  ASSERT_EQ(h.KillCount(), 14);
  // Let the earlier drops run out, then the last kill drops money.
  for (int f = 0; f < 2000; ++f) {
    bool lying = false;
    for (const DroppedItem& d : room.drops) lying = lying || d.active != 0;
    if (!lying) break;
    player().x = 950;
    h.Step(1);
  }
  for (const DroppedItem& d : room.drops) ASSERT_EQ(d.active, 0);
  int last = -1;
  for (int s = 0; s < h.SlotCount(); ++s)
    if (h.SlotAlive(s) && h.SlotEnemy(s)->hp > 0) last = s;
  ASSERT_GE(last, 0);
  // A roll of 500 of 10000 is money for every kind of the last wave.
  KitTestSetRandomHook([](int n) { return std::min(n, 500); });
  ASSERT_GT(Strike(last, 3000), 0);
  KitTestSetRandomHook(nullptr);
  ExpectMoneyBesideSavePoint(room, room.savePoint, 24);
}

}  // namespace
