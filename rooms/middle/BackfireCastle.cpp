#include "rooms/middle/BackfireCastle.h"

#include "core/Player.h"
#include "kit/kit.h"

namespace {
constexpr int kRoadMusic = 10;
constexpr int kCastleMusic = 11;
constexpr int kBossMusic = 2;
constexpr int kCastleBackground = 7;
constexpr int kOpenBackground = 9;
constexpr int kBeatenStep = BackfireHellRoom::kFightStep + 2;

constexpr ExitSpec kDoorToHell = {900, 150, 50, 850, 115};

// While the spawn count is below `limit`: a walker dropped in at the top,
// over the middle of the room.
void DropWalkerAtTop(Room& room, Enemy* pool, int limit) {
  if (room.spawnCount >= limit) return;
  const int facing = RoomFrame::RandomFacing();
  const int x = 200 + KitRandom(600);
  room.SpawnEnemy(pool, x, 0, facing);
}
}  // namespace

// ---- Room 109: the entrance road.

BackfireCastleEntranceRoom::BackfireCastleEntranceRoom() {
  Pools(walkers);
  Setup();
}

void BackfireCastleEntranceRoom::Setup() {
  Title("バックファイア城入り口");
  Music(kRoadMusic);
  Exits({{0, 350, 950, 400, 108}, {900, 300, 0, 800, 110}});
  Background(kOpenBackground);
  Slots(4, walkers);
  Tiles(109);
}

// Once Backfire is beaten a third door leads straight into his hall.
void BackfireCastleEntranceRoom::Event(Player& player) {
  if (player.flags[Player::storyStep] >= kBeatenStep) OpenExits(2, {kDoorToHell});
}

void BackfireCastleEntranceRoom::Spawn() { DropWalkerAtTop(*this, &walkers[0], 15); }

// ---- Room 110: the first hall.

BackfireCastle1Room::BackfireCastle1Room() {
  Pools(walkers);
  Setup();
}

void BackfireCastle1Room::Setup() {
  Title("バックファイア城1");
  Music(kCastleMusic);
  Exits({{0, 800, 900, 300, 109}, {50, 300, 50, 1800, 111}});
  Background(kCastleBackground);
  Slots(4, walkers);
  Tiles(110);
}

// The walkers drop in at y 0 and may hop out over the top of the room; the
// room's data place them so, and the room keeps it.
void BackfireCastle1Room::Spawn() { DropWalkerAtTop(*this, &walkers[0], 8); }

// ---- Room 111: the lift shaft.

BackfireCastle2Room::BackfireCastle2Room() {
  Pools(lifts, shooters);
  Members(treasureChest);
  Setup();
}

void BackfireCastle2Room::Setup() {
  Title("バックファイア城2");
  Music(kCastleMusic);
  Exits({{50, 1800, 50, 300, 110}, {50, 500, 50, 800, 112}});
  treasureChest.Place(550, 150, 14, kChestFlag);
  ObjectSlot(0, treasureChest);
  Background(kCastleBackground);
  Slots(10, lifts);
  Place(lifts, 250, 50, 0);
  Place(lifts, 300, 50, 0);
  Place(shooters, 500, 1500, 0);
  Place(shooters, 500, 650, 1);
  Place(shooters, 500, 1000, 1);
  Place(shooters, 500, 1250, 1);
  Place(shooters, 50, 250, 1);
  Place(shooters, 50, 800, 1);
  Place(shooters, 50, 1000, 1);
  Place(shooters, 50, 1400, 1);
  Tiles(111);
}

// ---- Room 112: fliers from alternate sides.

BackfireCastle3Room::BackfireCastle3Room() {
  Pools(fliers);
  Setup();
}

void BackfireCastle3Room::Setup() {
  Title("バックファイア城3");
  Music(kCastleMusic);
  Exits({{50, 800, 50, 500, 111}, {50, 150, 50, 150, 113}});
  Background(kCastleBackground);
  Slots(1, fliers);
  Tiles(112);
}

void BackfireCastle3Room::Spawn() {
  if (spawnCount >= 5) return;
  SpawnEnemy(&fliers[0], spawnCount % 2 == 0 ? 50 : 850, 400, 0);
}

// ---- Room 113: the save point and two chests.

BackfireCastle4Room::BackfireCastle4Room() {
  Pools(walkers, shooters, lifts);
  Members(savePoint, lowerChest, upperChest);
  Setup();
}

void BackfireCastle4Room::Setup() {
  Title("バックファイア城4");
  Music(kCastleMusic);
  Exits({{50, 150, 50, 150, 112}, {1150, 300, 1900, 850, 114}});
  savePoint.Init(150, 150);
  lowerChest.Place(50, 800, 13, kLowerChestFlag);
  upperChest.Place(950, 100, 7, kUpperChestFlag);
  ObjectSlot(0, savePoint);
  ObjectSlot(1, lowerChest);
  ObjectSlot(2, upperChest);
  Background(kCastleBackground);
  Slots(20, walkers);
  Place(lifts, 400, 50, 1);
  Place(lifts, 450, 100, 1);
  Place(lifts, 500, 150, 1);
  Place(lifts, 550, 200, 1);
  Place(lifts, 600, 250, 1);
  Place(lifts, 650, 300, 1);
  Place(lifts, 400, 600, 0);
  Place(lifts, 400, 650, 0);
  Place(lifts, 600, 750, 0);
  Place(lifts, 600, 800, 0);
  Place(lifts, 200, 700, 1);
  Place(lifts, 150, 700, 0);
  Place(shooters, 250, 600, 1);
  Tiles(113);
}

// The thirteen placements count: seven walkers follow, all at one spot.
void BackfireCastle4Room::Spawn() {
  if (spawnCount >= 20) return;
  SpawnEnemy(&walkers[0], 1450, 450, RandomFacing());
}

// ---- Room 114: the way to the hall.

BackfireCastle5Room::BackfireCastle5Room() {
  Pools(shooters, walkers);
  Setup();
}

void BackfireCastle5Room::Setup() {
  Title("バックファイア城5");
  Music(kCastleMusic);
  Exits({{1900, 850, 1150, 300, 113}, {1900, 350, 50, 850, 115}});
  Background(kCastleBackground);
  Slots(8, walkers);
  Place(shooters, 50, 700, 1);
  Place(shooters, 50, 200, 1);
  Tiles(114);
}

// Walkers on the upper or the lower floor.
void BackfireCastle5Room::Spawn() {
  if (spawnCount >= 15) return;
  const int facing = RandomFacing();
  const int y = 50 + 500 * KitRandom(1);
  const int x = 600 + KitRandom(1000);
  SpawnEnemy(&walkers[0], x, y, facing);
}

// ---- Room 115: Backfire Hell.

BackfireHellRoom::BackfireHellRoom() {
  Pools(boss);
  Setup();
}

void BackfireHellRoom::Setup() {
  Title("バックファイア地獄");
  Music(kBossMusic);
  Exits({});
  Background(kOpenBackground);
  Slots(1, boss);
  Tiles(115);
}

// One step per frame, chosen by the story step at the frame's start.
void BackfireHellRoom::Event(Player& player) {
  int& step = player.flags[Player::storyStep];
  if (step == kFightStep) {
    BossFight(boss, 50, 400, 1, step, kFightStep, 1);
  } else if (step == kFightStep + 1) {
    FanfareStep(step, kFightStep + 1);
  } else if (step >= kBeatenStep) {
    OpenExits(0, {{50, 850, 900, 150, 109}, {600, 850, 0, 800, 116}});
  }
}
