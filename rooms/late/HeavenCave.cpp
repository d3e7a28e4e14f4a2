/*
 * Builds the five cave rooms on the way to room 142. SpawnAcrossMiddle drops an enemy at a random
 * x between 500 and 1000. Rooms 137 and 138 call it from Spawn until their counts run out, room
 * 139 places its king once, and room 140 places everything in Setup. Room 141 places a first set
 * in Setup and a second wave from Spawn once that set is beaten.
 */
#include "rooms/late/HeavenCave.h"

#include <utility>

#include "kit/kit.h"

namespace {
constexpr int kCaveBackground = 5;
constexpr int kWideBackground = 7;
constexpr int kDropInY = 50;
constexpr int kFloorY = 800;
}  // namespace

int HeavenCaveRoom::SpawnAcrossMiddle(Enemy* pool, int y) {
  // Returns the spawn result, but the callers here ignore it and rely on spawnCount instead.
  return SpawnAtRandomX(pool, 500, 1000, y);
}

// ---- Room 137

HeavenCave1Room::HeavenCave1Room() {
  Members(treasureChest);
  Pools(worms, walkers);
  Setup();
}

void HeavenCave1Room::Setup() {
  Title("天国への洞窟1");
  Music(kMusic);
  Exits({{50, 400, 900, 800, 108}, {1900, 300, 50, 400, 138}});
  treasureChest.Place(1900, 500, kChestItem, kChestFlag);
  ObjectSlot(0, treasureChest);
  Background(kCaveBackground);
  Slots(10, worms);
  Tiles(137);
}

void HeavenCave1Room::Spawn() {
  // A full room spawns nothing and keeps the count: the next one comes as
  // soon as a slot is free.
  if (spawnCount < 5 || (spawnCount >= 15 && spawnCount < 20)) {
    SpawnAcrossMiddle(&worms[0], kFloorY);
  } else if (spawnCount < 15) {
    SpawnAcrossMiddle(&walkers[0], kDropInY);
  }
}

// ---- Room 138

HeavenCave2Room::HeavenCave2Room() {
  Pools(birds);
  Setup();
}

void HeavenCave2Room::Setup() {
  Title("天国への洞窟2");
  Music(kMusic);
  Exits({{50, 400, 1900, 300, 137}, {1900, 300, 50, 500, 139}});
  Background(kCaveBackground);
  Slots(5, birds);
  Tiles(138);
}

void HeavenCave2Room::Spawn() {
  if (spawnCount < kSpawnLimit) SpawnAcrossMiddle(&birds[0], kDropInY);
}

// ---- Room 139: the King Nochi.

HeavenCave3Room::HeavenCave3Room() {
  Pools(king);
  Setup();
}

void HeavenCave3Room::Setup() {
  Title("天国への洞窟3 キングノチ");
  Music(kMusic);
  Exits({{50, 500, 1900, 300, 138}, {900, 500, 50, 1800, 140}});
  Background(kCaveBackground);
  Slots(5, king);
  Tiles(139);
}

// Its reward is its drop alone (item 19): the room keeps no flag.
void HeavenCave3Room::Spawn() {
  if (spawnCount < 1) PlaceFacingRandom(king, 500, 50);
}

// ---- Room 140

HeavenCave4Room::HeavenCave4Room() {
  Pools(fliers, walkers);
  Setup();
}

void HeavenCave4Room::Setup() {
  Title("天国への洞窟4");
  Music(kMusic);
  Exits({{50, 1800, 900, 500, 139}, {900, 150, 0, 1800, 141}});
  Background(kWideBackground);
  // Ten walkers and three fliers fill 13 of the 15 slots.
  Slots(15, walkers);
  for (auto [x, y] : {std::pair{200, 1800}, {300, 1800}, {600, 1300}, {50, 1150}, {200, 850},
                      {300, 850}, {600, 700}, {700, 700}, {300, 400}, {400, 400}})
    PlaceFacingRandom(walkers, x, y);
  for (auto [x, y] : {std::pair{500, 1000}, {700, 700}, {900, 1300}}) PlaceFacingRandom(fliers, x, y);
  Tiles(140);
}

// ---- Room 141

HeavenCave5Room::HeavenCave5Room() {
  Members(treasureChest);
  Pools(birds);
  Setup();
}

void HeavenCave5Room::Setup() {
  Title("天国への洞窟5");
  Music(kMusic);
  Exits({{0, 1800, 900, 150, 140}, {950, 50, 0, 1800, 142}});
  treasureChest.Place(0, 750, kChestItem, kChestFlag);
  ObjectSlot(0, treasureChest);
  Background(kCaveBackground);
  Slots(6, birds);
  for (auto [x, y] : {std::pair{200, 1800}, {300, 1800}, {600, 1300}, {50, 1150}, {200, 850}})
    PlaceFacingRandom(birds, x, y);
  Tiles(141);
}

// The second wave: the counts meet only once per visit.
void HeavenCave5Room::Spawn() {
  static constexpr std::pair<int, int> kWaveSpots[kWave] = {
      {300, 850}, {600, 700}, {700, 700}, {300, 400}, {400, 400}};
  // The first set is the five birds from Setup, so the wave starts once all five are placed and
  // beaten. After that, spawnCount passes 5 and the reset cannot recur.
  if (killCount == kWave && spawnCount == kWave) wavePlaced_ = 0;
  while (wavePlaced_ < kWave) {
    const auto [x, y] = kWaveSpots[wavePlaced_];
    // A zero result means the bird was not placed, so the loop stops and the same spot is tried in
    // the next frame.
    if (PlaceFacingRandom(birds, x, y) == 0) return;
    ++wavePlaced_;
  }
}
