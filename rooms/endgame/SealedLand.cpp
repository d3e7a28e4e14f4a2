/*
 * Eight linked rooms of the sealed land, 171 to 178, lead from the heaven hub (142) to the
 * creation god's room 179, each placing a fixed set of enemies on entry. Each exit is a trigger
 * spot, an arrival spot and a room, and in most pairs the arrival is the spot of the exit leading
 * back. Room 175 keeps refilling its walkers for a while, and room 178 has no enemies, only a save
 * point before the god.
 */
#include "rooms/endgame/SealedLand.h"

#include "kit/kit.h"

// Fixed sets are placed while nothing was placed yet: the first frame of
// every visit. Fallen enemies stay fallen until the room is entered again.

// ---- Room 171

SealedLand1Room::SealedLand1Room() {
  Pools(tintaras, worms);
  Setup();
}

void SealedLand1Room::Setup() {
  Title("封印の地1");
  Music(0);
  Exits({{950, 800, 450, 100, 142}, {950, 250, 950, 800, 172}});
  Background(1);
  // Ten slots hold the fixed set: six tintaras and two worms, eight in all.
  Slots(10, tintaras);
  Tiles(171);
}

void SealedLand1Room::Spawn() {
  if (spawnCount != 0) return;
  PlaceAt(tintaras, {{300, 0}, {400, 0}, {500, 0}, {250, 400}, {500, 400}, {950, 400}});
  PlaceAt(worms, {{800, 0}, {700, 0}});
}

// ---- Room 172

SealedLand2Room::SealedLand2Room() {
  Pools(shooters, flames);
  Setup();
}

void SealedLand2Room::Setup() {
  Title("封印の地2");
  Music(0);
  Exits({{950, 800, 950, 250, 171}, {950, 250, 0, 1800, 173}});
  Background(1);
  Slots(10, shooters);
  Tiles(172);
}

void SealedLand2Room::Spawn() {
  if (spawnCount != 0) return;
  PlaceAt(shooters, {{450, 550}, {500, 250}, {600, 250}});
  PlaceAt(flames, {{500, 0}, {300, 0}, {950, 450}});
}

// ---- Room 173

SealedLand3Room::SealedLand3Room() {
  Pools(shooters, birds);
  Setup();
}

void SealedLand3Room::Setup() {
  Title("封印の地3");
  Music(0);
  Exits({{0, 1800, 950, 250, 172}, {950, 50, 0, 1800, 174}});
  Background(1);
  Slots(10, shooters);
  Tiles(173);
}

void SealedLand3Room::Spawn() {
  if (spawnCount != 0) return;
  PlaceAt(birds, {{600, 1300}, {50, 1150}, {200, 850}});
  PlaceAt(shooters, {{50, 750}, {850, 950}, {850, 1650}});
}

// ---- Room 174

SealedLand4Room::SealedLand4Room() {
  Pools(fish, taros);
  Setup();
}

void SealedLand4Room::Setup() {
  Title("封印の地4");
  Music(0);
  Exits({{0, 1800, 950, 50, 173}, {950, 50, 100, 850, 175}});
  Background(7);
  // Ten slots for three placements: two fish and one taro.
  Slots(10, fish);
  Tiles(174);
}

void SealedLand4Room::Spawn() {
  if (spawnCount != 0) return;
  PlaceAt(fish, {{600, 300}, {200, 600}});
  PlaceAt(taros, {{300, 0}});
}

// ---- Room 175

SealedLand5Room::SealedLand5Room() {
  Pools(tribesmen, walkers);
  Setup();
}

void SealedLand5Room::Setup() {
  Title("封印の地5");
  Music(0);
  Exits({{100, 850, 950, 50, 174}, {0, 400, 0, 1800, 176}});
  Background(7);
  // Eight slots: the two tribesmen and four walkers of the first frame take six, and the refills
  // fill the rest.
  Slots(8, tribesmen);
  Tiles(175);
}

void SealedLand5Room::PlaceWalker(int y) {
  const int facing = RandomFacing();
  // x is 300 plus a random offset from KitRandom(1400); only the height is fixed by the caller.
  const int x = 300 + KitRandom(1400);
  SpawnEnemy(&walkers[0], x, y, facing);
}

// The two attempts of each frame succeed only while a slot stands empty,
// so a fallen enemy is replaced on the frame after it has gone.
void SealedLand5Room::Spawn() {
  if (spawnCount == 0) {
    PlaceAt(tribesmen, {{1400, 0}, {600, 0}});
    // Four walkers on the lower row (y 650), on the first frame only.
    for (int i = 0; i < 4; ++i) PlaceWalker(650);
  }
  // Once spawnCount passes kRefillLimit, fallen walkers are no longer replaced.
  if (spawnCount <= kRefillLimit) {
    PlaceWalker(0);
    PlaceWalker(650);
  }
}

// ---- Room 176

SealedLand6Room::SealedLand6Room() {
  Pools(taros);
  Setup();
}

void SealedLand6Room::Setup() {
  Title("封印の地6");
  Music(0);
  Exits({{0, 1800, 0, 400, 175}, {950, 50, 950, 800, 177}});
  Background(7);
  Slots(10, taros);
  Tiles(176);
}

void SealedLand6Room::Spawn() {
  if (spawnCount != 0) return;
  PlaceAt(taros, {{300, 0}, {600, 0}});
}

// ---- Room 177

SealedLand7Room::SealedLand7Room() {
  Pools(mekas, mentai);
  Setup();
}

void SealedLand7Room::Setup() {
  Title("封印の地7");
  Music(0);
  Exits({{950, 800, 950, 50, 176}, {950, 250, 950, 800, 178}});
  Background(10);
  Slots(10, mekas);
  Tiles(177);
}

void SealedLand7Room::Spawn() {
  if (spawnCount != 0) return;
  // Eight mekas and one mentai: nine of the ten slots.
  PlaceAt(mekas, {{300, 0}, {400, 0}, {500, 0}, {250, 400}, {500, 400}, {950, 400}, {800, 0},
                  {700, 0}});
  PlaceAt(mentai, {{800, 400}});
}

// ---- Room 178

SealedLand8Room::SealedLand8Room() {
  Members(savePoint);
  Setup();
}

void SealedLand8Room::Setup() {
  Title("封印の地8");
  Music(0);
  // The second exit leads into the god's room 179, arriving at x 600, y 0.
  Exits({{950, 800, 950, 50, 177}, {950, 250, 600, 0, 179}});
  savePoint.Init(200, 250);
  ObjectSlot(0, savePoint);
  Background(10);
  // No enemy slots: the save point is the room's only object.
  SetEnemySlotCount(0);
  Tiles(178);
}
