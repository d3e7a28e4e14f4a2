#include "rooms/regions/EarthValley.h"

#include "kit/kit.h"

namespace {
constexpr int kValleyMusic = 3;
constexpr int kTempleMusic = 5;
constexpr int kValleyBackground = 5;
constexpr int kTempleBackground = 3;
// Rooms 38 and 39 stop dropping enemies at ten a visit.
constexpr int kNestTotal = 10;
}  // namespace

// ---- Room 35: the first worm tunnel.

EarthValley2Room::EarthValley2Room() {
  Pools(worm, walkers);
  Setup();
}

void EarthValley2Room::Setup() {
  Title("土の谷2　ミミズの掘った穴1");
  Music(kValleyMusic);
  Exits({{0, 600, 200, 750, 34}, {900, 600, 0, 600, 36}});
  Background(kValleyBackground);
  Slots(4, walkers);
  PlaceFacingRandom(walkers, 450, 800);
  PlaceFacingRandom(walkers, 450, 800);
  PlaceFacingRandom(walkers, 450, 800);
  // The worm takes the last slot from the walker aimed at it: the fourth
  // walker never takes part.
  PlaceFacingRandom(worm, 600, 300);
  Tiles(35);
}

// ---- Room 36: the second worm tunnel.

EarthValley3Room::EarthValley3Room() {
  Pools(worms, bigWorms);
  Setup();
}

void EarthValley3Room::Setup() {
  Title("土の谷3　ミミズの掘った穴2");
  Music(kValleyMusic);
  Exits({{0, 600, 900, 600, 35}, {300, 800, 0, 600, 37}});
  Background(kValleyBackground);
  // Slots 2 and 3 stay on small worms that are never placed.
  Slots(4, worms);
  PlaceFacingRandom(bigWorms, 450, 800);
  PlaceFacingRandom(bigWorms, 600, 300);
  Tiles(36);
}

// ---- Room 37: the first tintara nest.

EarthValley4Room::EarthValley4Room() {
  Pools(runners);
  Setup();
}

void EarthValley4Room::Setup() {
  Title("土の谷4　チンターラの巣1");
  Music(kValleyMusic);
  Exits({{0, 600, 300, 800, 36}, {950, 600, 0, 600, 38}});
  Background(kValleyBackground);
  Slots(5, runners);
  PlaceFacingRandom(runners, 450, 700);
  PlaceFacingRandom(runners, 600, 300);
  Tiles(37);
}

// ---- Room 38: the second tintara nest.

EarthValley5Room::EarthValley5Room() {
  Pools(runners);
  Setup();
}

void EarthValley5Room::Setup() {
  // The number 3 in this title is the room's own.
  Title("土の谷3　チンターラの巣2");
  Music(kValleyMusic);
  Exits({{0, 600, 950, 600, 37}, {950, 600, 0, 100, 39}});
  Background(kValleyBackground);
  Slots(5, runners);
  Tiles(38);
}

void EarthValley5Room::Spawn() {
  if (spawnCount >= kNestTotal) return;
  const int facing = RandomFacing();
  const int x = 250 + KitRandom(500);
  SpawnEnemy(&runners[0], x, 250, facing);
}

// ---- Room 39: the temple entrance.

EarthValley6Room::EarthValley6Room() {
  Members(templeSign);
  Pools(walkers);
  Setup();
}

void EarthValley6Room::Setup() {
  Title("土の谷6　神殿入り口");
  Music(kValleyMusic);
  Exits({{0, 100, 950, 600, 38}, {900, 150, 300, 0, 40}});
  templeSign.Init(250, 400, 0, "この先", "土の神殿", "", "");
  ObjectSlot(0, templeSign);
  Background(kValleyBackground);
  Slots(5, walkers);
  Tiles(39);
}

void EarthValley6Room::Spawn() {
  if (spawnCount >= kNestTotal) return;
  const int facing = RandomFacing();
  const int x = 300 + KitRandom(200);
  SpawnEnemy(&walkers[0], x, 350, facing);
}

// ---- Room 40: the temple's first hall.

EarthTemple1Room::EarthTemple1Room() {
  Members(exitSign);
  Pools(runners);
  Setup();
}

void EarthTemple1Room::Setup() {
  Title("土の神殿1");
  Music(kTempleMusic);
  // Exit 2 sits where the player arrives from room 39; the signed door at
  // the bottom left leads to the same place.
  Exits({{0, 850, 900, 150, 39}, {900, 850, 300, 0, 41}, {300, 0, 900, 150, 39}});
  exitSign.Init(100, 850, 0, "こちら出口", "", "さようなら！", "");
  ObjectSlot(0, exitSign);
  Background(kTempleBackground);
  Slots(8, runners);
  PlaceFacingRandom(runners, 0, 600);
  PlaceFacingRandom(runners, 200, 350);
  PlaceFacingRandom(runners, 400, 550);
  PlaceFacingRandom(runners, 650, 450);
  PlaceFacingRandom(runners, 850, 600);
  PlaceFacingRandom(runners, 950, 600);
  PlaceFacingRandom(runners, 0, 800);
  PlaceFacingRandom(runners, 950, 800);
  Tiles(40);
}

// ---- Room 41.

EarthTemple2Room::EarthTemple2Room() {
  Pools(walkers, bigWorms, mentai);
  Setup();
}

void EarthTemple2Room::Setup() {
  Title("土の神殿2");
  Music(kTempleMusic);
  Exits({{300, 0, 900, 850, 40}, {900, 850, 300, 0, 42}});
  Background(kTempleBackground);
  Slots(8, walkers);
  PlaceFacingRandom(walkers, 100, 150);
  PlaceFacingRandom(walkers, 150, 150);
  PlaceFacingRandom(walkers, 550, 300);
  PlaceFacingRandom(walkers, 600, 300);
  PlaceFacingRandom(walkers, 600, 550);
  PlaceFacingRandom(walkers, 300, 850);
  PlaceFacingRandom(bigWorms, 0, 850);
  PlaceFacingRandom(mentai, 250, 400);
  Tiles(41);
}

// ---- Room 42.

EarthTemple3Room::EarthTemple3Room() {
  Pools(walkers, worms, mentai);
  Setup();
}

void EarthTemple3Room::Setup() {
  Title("土の神殿3");
  Music(kTempleMusic);
  Exits({{300, 0, 900, 850, 41}, {900, 850, 300, 0, 43}});
  Background(kTempleBackground);
  Slots(8, walkers);
  PlaceFacingRandom(worms, 0, 850);
  PlaceFacingRandom(worms, 400, 850);
  PlaceFacingRandom(worms, 500, 850);
  PlaceFacingRandom(mentai, 250, 400);
  PlaceFacingRandom(mentai, 550, 250);
  PlaceFacingRandom(mentai, 850, 600);
  PlaceFacingRandom(mentai, 100, 400);
  Tiles(42);
}

// ---- Room 43: the save point.

EarthTemple4Room::EarthTemple4Room() {
  Pools(walkers, smallWalkers, bigWorms, worms, runners, mentai);
  Members(savePoint);
  Setup();
}

void EarthTemple4Room::Setup() {
  Title("土の神殿4");
  Music(kTempleMusic);
  Exits({{300, 0, 900, 850, 42}, {550, 550, 50, 100, 44}});
  savePoint.Init(600, 500);
  ObjectSlot(0, savePoint);
  Background(kTempleBackground);
  Slots(13, walkers);
  PlaceFacingRandom(worms, 500, 750);
  PlaceFacingRandom(worms, 400, 750);
  PlaceFacingRandom(bigWorms, 400, 850);
  PlaceFacingRandom(mentai, 400, 500);
  PlaceFacingRandom(walkers, 300, 850);
  PlaceFacingRandom(smallWalkers, 400, 850);
  PlaceFacingRandom(walkers, 500, 850);
  PlaceFacingRandom(smallWalkers, 600, 850);
  PlaceFacingRandom(runners, 200, 150);
  Tiles(43);
}

// ---- Room 44: the way down to the boss.

EarthTemple5Room::EarthTemple5Room() {
  Pools(bigWorms, worms, runners);
  Setup();
}

void EarthTemple5Room::Setup() {
  Title("土の神殿5");
  Music(kTempleMusic);
  Exits({{50, 100, 550, 550, 43}, {50, 700, 450, 200, 45}});
  Background(kTempleBackground);
  Slots(13, worms);
  // Worms placed inside rock stay there: enemies are never pushed out.
  PlaceFacingRandom(bigWorms, 150, 200);
  PlaceFacingRandom(bigWorms, 200, 200);
  PlaceFacingRandom(worms, 400, 250);
  PlaceFacingRandom(worms, 500, 250);
  PlaceFacingRandom(worms, 300, 600);
  PlaceFacingRandom(worms, 500, 600);
  Tiles(44);
}
