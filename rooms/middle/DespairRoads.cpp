#include "rooms/middle/DespairRoads.h"

#include <iterator>

#include "core/Player.h"

namespace {

constexpr int kRoadMusic = 3;
constexpr int kRoadBackground = 2;
constexpr int kHighlandBackground = 8;
constexpr int kBossBeaten = 3;

// The Tandoori roads past the first: a walker, then five birds.
constexpr int kRoadTotal = 6;

// Pools of the highlands' pairs of spawns.
constexpr int kHighlands2Bands[] = {1, 0, 1, 0, 1, 0};
constexpr int kHighlands3Bands[] = {1, 0, 2, 0, 2, 0, 2, 0};

}  // namespace

// ---- Room 77: Tandoori road 1.

TandooriRoad1Room::TandooriRoad1Room() {
  Pools(walkers);
  Setup();
}

void TandooriRoad1Room::Setup() {
  Title("タンドリーロード1");
  Music(kRoadMusic);
  Exits({{0, 600, 950, 350, 21}, {900, 600, 0, 600, 78}});
  Background(kRoadBackground);
  Slots(3, walkers);
  Tiles(77);
}

// ---- Rooms 78 and 79.

void TandooriRoadRoom::SpawnWalkerThenBirds(Enemy* walkers, Enemy* birds) {
  if (spawnCount == 0)
    SpawnAcrossFrom(walkers, 900, 100);
  else if (spawnCount < kRoadTotal)
    SpawnAcrossFrom(birds, 900, 300);
}

// ---- Room 78: Tandoori road 2.

TandooriRoad2Room::TandooriRoad2Room() {
  Pools(walkers, birds);
  Setup();
}

void TandooriRoad2Room::Setup() {
  Title("タンドリーロード2");
  Music(kRoadMusic);
  Exits({{0, 600, 900, 600, 77}, {900, 600, 0, 600, 79}});
  Background(kRoadBackground);
  Slots(3, birds);
  Tiles(78);
}

// ---- Room 79: Tandoori road 3.

TandooriRoad3Room::TandooriRoad3Room() {
  Pools(birds, walkers);
  Setup();
}

void TandooriRoad3Room::Setup() {
  Title("タンドリーロード3");
  Music(kRoadMusic);
  Exits({{0, 600, 900, 600, 78}, {900, 600, 0, 350, 34}});
  Background(kRoadBackground);
  Slots(3, walkers);
  Tiles(79);
}

// ---- Room 80: the Mithril cliff.

MithrilCliffRoom::MithrilCliffRoom() {
  Members(warningSign);
  Pools(birds);
  Setup();
}

void MithrilCliffRoom::Setup() {
  Title("ミスリル崖");
  Music(kRoadMusic);
  Exits({{0, 0, 950, 650, 66}, {950, 800, 0, 350, 21}, {950, 150, 0, 150, 81}});
  warningSign.Init(850, 150, 0, "4つの神殿を極めた者以外", "通行禁止！", "", "");
  ObjectSlot(0, warningSign);
  Background(kRoadBackground);
  Slots(3, birds);
  Tiles(80);
}

void MithrilCliffRoom::Spawn() {
  if (spawnCount < 7) SpawnAcross(birds, 900, 0);
}

// A block in the doorway keeps the player out of reach of the door to the
// highlands. It is never taken away: the room is built anew on each visit,
// so the way opens on the first visit after the fourth boss.
void MithrilCliffRoom::Event(Player& player) {
  for (int temple = 0; temple < 4; ++temple) {
    if (player.flags[Player::templeBossStep + temple] < kBossBeaten) {
      tiles.SetCell(kGateColumn, kGateRow, 1);
      return;
    }
  }
}

// ---- Room 81: despair highlands 1.

DespairHighlands1Room::DespairHighlands1Room() {
  Pools(birds);
  Setup();
}

void DespairHighlands1Room::Setup() {
  Title("絶望高地1");
  Music(kRoadMusic);
  Exits({{0, 150, 950, 150, 80}, {950, 400, 0, 400, 82}});
  Background(kHighlandBackground);
  Slots(3, birds);
  Tiles(81);
}

void DespairHighlands1Room::Spawn() {
  if (spawnCount < 4) SpawnAcross(birds, 900, 50);
}

// ---- Room 82: despair highlands 2.

DespairHighlands2Room::DespairHighlands2Room() {
  Pools(darkBirds, birds);
  Setup();
}

void DespairHighlands2Room::Setup() {
  Title("絶望高地2");
  Music(kRoadMusic);
  Exits({{0, 400, 950, 400, 81}, {950, 400, 0, 400, 83}});
  Background(kHighlandBackground);
  Slots(4, birds);
  Tiles(82);
}

void DespairHighlands2Room::Spawn() {
  SpawnInBands(kHighlands2Bands, static_cast<int>(std::size(kHighlands2Bands)), 900, 150);
}

// ---- Room 83: despair highlands 3, two rooms wide.

DespairHighlands3Room::DespairHighlands3Room() {
  Pools(darkBirds, birds, walkers);
  Setup();
}

void DespairHighlands3Room::Setup() {
  Title("絶望高地3");
  Music(kRoadMusic);
  Exits({{0, 400, 950, 400, 82}, {1950, 400, 0, 350, 84}});
  Background(kHighlandBackground);
  Slots(7, birds);
  Tiles(83);
}

void DespairHighlands3Room::Spawn() {
  SpawnInBands(kHighlands3Bands, static_cast<int>(std::size(kHighlands3Bands)), 1900, 150);
}
