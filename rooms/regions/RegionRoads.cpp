#include "rooms/regions/RegionRoads.h"

#include "kit/kit.h"

namespace {
// One music number along every road: walking on never restarts it.
constexpr int kRoadMusic = 3;
constexpr int kRoadBackground = 4;
constexpr int kGorgeBackground = 7;
constexpr int kRoadSlots = 5;
constexpr int kDropY = 100;
}  // namespace

// ---- Room 46: Kentry road 1.

KentryRoad1Room::KentryRoad1Room() {
  Pools(walkers, strongWalkers);
  Setup();
}

void KentryRoad1Room::Setup() {
  Title("ケントリーロード1");
  Music(kRoadMusic);
  Exits({{0, 600, 950, 350, 34}, {950, 600, 0, 600, 47}});
  Background(kRoadBackground);
  Slots(kRoadSlots, walkers);
  Tiles(46);
}

// ---- Room 47: Kentry road 2.

KentryRoad2Room::KentryRoad2Room() {
  Pools(walkers, jumpers);
  Setup();
}

void KentryRoad2Room::Setup() {
  Title("ケントリーロード2");
  Music(kRoadMusic);
  Exits({{0, 600, 950, 600, 46}, {950, 300, 0, 100, 48}});
  Background(kRoadBackground);
  Slots(7, walkers);
  Tiles(47);
}

// The pool follows the count alone: a free jumper entry is not used once
// six jumpers have come.
void KentryRoad2Room::Spawn() {
  if (spawnCount >= 15) return;
  Enemy* pool = Pool(spawnCount < 6 ? 1 : 0);
  const int facing = RandomFacing();
  const int x = KitRandom(800);
  SpawnEnemy(pool, x, kDropY, facing);
}

// ---- Room 48: Kentry road 3.

KentryRoad3Room::KentryRoad3Room() {
  Pools(jumpers);
  Setup();
}

void KentryRoad3Room::Setup() {
  Title("ケントリーロード3");
  Music(kRoadMusic);
  Exits({{0, 100, 950, 300, 47}, {950, 500, 0, 100, 49}});
  Background(kRoadBackground);
  Slots(10, jumpers);
  Tiles(48);
}

// ---- Room 49: Kentry road 4.

KentryRoad4Room::KentryRoad4Room() {
  Pools(jumpers);
  Setup();
}

void KentryRoad4Room::Setup() {
  Title("ケントリーロード4");
  Music(kRoadMusic);
  // The way back arrives above room 48's door, on the ledge.
  Exits({{0, 100, 950, 300, 48}, {950, 400, 0, 550, 50}});
  Background(kRoadBackground);
  Slots(10, jumpers);
  Tiles(49);
}

// ---- Rooms 61 to 63: the sweet pools.

SweetPool1Room::SweetPool1Room() {
  Pools(walkers, strongWalkers);
  Setup();
}

void SweetPool1Room::Setup() {
  Title("スイートプール1");
  Music(kRoadMusic);
  Exits({{0, 600, 950, 550, 50}, {950, 600, 0, 600, 62}});
  Background(kRoadBackground);
  Slots(kRoadSlots, walkers);
  Tiles(61);
}

SweetPool2Room::SweetPool2Room() {
  Pools(walkers, strongWalkers);
  Setup();
}

void SweetPool2Room::Setup() {
  Title("スイートプール2");
  Music(kRoadMusic);
  Exits({{0, 600, 950, 600, 61}, {950, 600, 0, 600, 63}});
  Background(kRoadBackground);
  Slots(kRoadSlots, walkers);
  Tiles(62);
}

SweetPool3Room::SweetPool3Room() {
  Pools(walkers, strongWalkers);
  Setup();
}

void SweetPool3Room::Setup() {
  Title("スイートプール3");
  Music(kRoadMusic);
  Exits({{0, 600, 950, 600, 62}, {950, 550, 0, 600, 64}});
  Background(kRoadBackground);
  Slots(kRoadSlots, walkers);
  Tiles(63);
}

// ---- Room 64: iron gorge 1.

IronGorge1Room::IronGorge1Room() {
  Pools(runners, bigWorms);
  Setup();
}

void IronGorge1Room::Setup() {
  Title("アイアン渓谷1");
  Music(kRoadMusic);
  Exits({{0, 650, 950, 550, 63}, {950, 200, 0, 600, 65}});
  Background(kGorgeBackground);
  Slots(kRoadSlots, runners);
  PlaceFacingRandom(bigWorms, 600, 550);
  Tiles(64);
}

// The placed worm counts: twelve runners follow it.
void IronGorge1Room::Spawn() {
  if (spawnCount >= 13) return;
  const int facing = RandomFacing();
  const int x = KitRandom(850);
  SpawnEnemy(&runners[0], x, 0, facing);
}

// ---- Room 65: iron gorge 2.

IronGorge2Room::IronGorge2Room() {
  Pools(runners, jumpers);
  Setup();
}

void IronGorge2Room::Setup() {
  Title("アイアン渓谷2");
  Music(kRoadMusic);
  Exits({{0, 650, 950, 200, 64}, {950, 200, 0, 600, 66}});
  Background(kGorgeBackground);
  Slots(kRoadSlots, runners);
  Tiles(65);
}

// Jumpers at counts 0-2 and 6-8, runners at 3-5 and 9-11, then nothing.
void IronGorge2Room::Spawn() {
  if (spawnCount < 0 || spawnCount >= 12) return;
  Enemy* pool = Pool((spawnCount / 3) % 2 == 0 ? 1 : 0);
  const int facing = RandomFacing();
  const int x = KitRandom(850);
  SpawnEnemy(pool, x, 0, facing);
}
