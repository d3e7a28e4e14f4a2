/*
 * Builds the six garden rooms entirely in their setups. Each constructor registers its pools and
 * any chest or save point. Setup then sets title, music, exits, background and slot count, places
 * its enemies (most with a random facing) and loads the tiles. No Spawn or Event is defined here,
 * so the enemies placed in Setup are each room's whole population.
 */
#include "rooms/late/GorozoGarden.h"

namespace {
constexpr int kGardenMusic = 11;
constexpr int kGardenBackground = 3;
constexpr int kWideRoomBackground = 7;
}  // namespace

// ---- Room 125

GorozoGarden1Room::GorozoGarden1Room() {
  Pools(worms);
  Setup();
}

void GorozoGarden1Room::Setup() {
  Title("ゴロゾの庭園1");
  Music(kGardenMusic);
  // Each exit mirrors the matching one in the neighbouring room: this {50, 850, 0, 400, 126} pairs
  // with room 126's {0, 400, 50, 850, 125}, so moving a door means editing both rooms.
  Exits({{0, 400, 300, 300, 84}, {50, 850, 0, 400, 126}});
  Background(kGardenBackground);
  Slots(10, worms);
  PlaceFacingRandom(worms, 650, 300);
  PlaceFacingRandom(worms, 600, 50);
  PlaceFacingRandom(worms, 750, 700);
  Tiles(125);
}

// ---- Room 126

GorozoGarden2Room::GorozoGarden2Room() {
  Pools(worms, walkers);
  Setup();
}

void GorozoGarden2Room::Setup() {
  Title("ゴロゾの庭園2");
  Music(kGardenMusic);
  Exits({{0, 400, 50, 850, 125}, {150, 150, 0, 1800, 127}});
  Background(kGardenBackground);
  Slots(10, worms);
  PlaceFacingRandom(worms, 350, 450);
  // One worm and five walkers make six placements in ten slots.
  PlaceFacingRandom(walkers, 350, 850);
  PlaceFacingRandom(walkers, 450, 850);
  PlaceFacingRandom(walkers, 550, 850);
  PlaceFacingRandom(walkers, 250, 150);
  PlaceFacingRandom(walkers, 350, 150);
  Tiles(126);
}

// ---- Room 127: the tall room with the chest.

GorozoGarden3Room::GorozoGarden3Room() {
  Members(treasureChest);
  Pools(worms, walkers, nochis);
  Setup();
}

void GorozoGarden3Room::Setup() {
  Title("ゴロゾの庭園3");
  Music(kGardenMusic);
  Exits({{0, 1800, 150, 150, 126}, {500, 150, 0, 400, 128}});
  treasureChest.Place(950, 300, kChestItem, kChestFlag);
  // The chest takes object slot 0, the same slot each save point uses in its room.
  ObjectSlot(0, treasureChest);
  Background(kGardenBackground);
  Slots(10, worms);
  PlaceFacingRandom(nochis, 300, 1300);
  PlaceFacingRandom(nochis, 300, 1050);
  PlaceFacingRandom(nochis, 100, 850);
  PlaceFacingRandom(walkers, 500, 500);
  PlaceFacingRandom(nochis, 100, 500);
  PlaceFacingRandom(nochis, 200, 200);
  PlaceFacingRandom(worms, 650, 600);
  Tiles(127);
}

// ---- Room 128

GorozoGarden4Room::GorozoGarden4Room() {
  Pools(hoverers, mimics);
  Setup();
}

void GorozoGarden4Room::Setup() {
  Title("ゴロゾの庭園4");
  Music(kGardenMusic);
  Exits({{0, 400, 500, 150, 127}, {1950, 400, 0, 400, 129}});
  Background(kWideRoomBackground);
  Slots(10, hoverers);
  // Five mimics along y 500, then two hoverers high up, make seven placements in ten slots.
  for (int x : {250, 550, 1000, 1650, 1750}) PlaceFacingRandom(mimics, x, 500);
  PlaceFacingRandom(hoverers, 500, 200);
  PlaceFacingRandom(hoverers, 1500, 200);
  Tiles(128);
}

// ---- Room 129: the spike hall.

GorozoGarden5Room::GorozoGarden5Room() {
  Pools(hoverers, mimics, spikes);
  Members(savePoint);
  Setup();
}

void GorozoGarden5Room::Setup() {
  Title("ゴロゾの庭園5");
  Music(kGardenMusic);
  Exits({{0, 400, 1950, 400, 128}, {1900, 200, 50, 850, 130}});
  savePoint.Init(150, 450);
  ObjectSlot(0, savePoint);
  Background(kWideRoomBackground);
  // Forty spikes, three mimics and two hoverers make 45 placements, within the 50 slots.
  Slots(50, hoverers);
  // The spikes first, left to right, all facing right.
  for (int i = 0; i < kSpikeCount; ++i) Place(spikes, 50 * i, 900, 1);
  PlaceFacingRandom(mimics, 750, 600);
  PlaceFacingRandom(mimics, 950, 500);
  PlaceFacingRandom(mimics, 1300, 500);
  PlaceFacingRandom(hoverers, 500, 0);
  PlaceFacingRandom(hoverers, 1500, 0);
  Tiles(129);
}

// ---- Room 130: the last room before the plaza.

GorozoGarden6Room::GorozoGarden6Room() {
  Pools(shooters);
  Members(savePoint);
  Setup();
}

void GorozoGarden6Room::Setup() {
  Title("ゴロゾの庭園6");
  Music(kGardenMusic);
  Exits({{50, 850, 1900, 200, 129}, {50, 200, 0, 450, 131}});
  savePoint.Init(100, 200);
  ObjectSlot(0, savePoint);
  Background(kGardenBackground);
  Slots(10, shooters);
  PlaceFacingRandom(shooters, 600, 100);
  PlaceFacingRandom(shooters, 150, 400);
  PlaceFacingRandom(shooters, 800, 700);
  Tiles(130);
}
