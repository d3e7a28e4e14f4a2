#include "rooms/middle/Seasons.h"

#include "core/Player.h"
#include "kit/kit.h"

namespace {
constexpr int kFieldMusic = 10;
constexpr int kBossMusic = 2;
constexpr int kBackground = 9;
}  // namespace

// ---- Room 116: spring.

SpringRoom::SpringRoom() {
  Pools(fliers, shooters);
  Setup();
}

void SpringRoom::Setup() {
  Title("春");
  Music(kFieldMusic);
  Exits({{0, 800, 600, 850, 115}, {1900, 200, 300, 800, 117}});
  Background(kBackground);
  Slots(5, fliers);
  Place(shooters, 1650, 750, 0);
  Tiles(116);
}

void SpringRoom::Spawn() {
  if (spawnCount >= 10) return;
  SpawnEnemy(&fliers[0], 600 + KitRandom(1000), 50, 0);
}

// ---- Room 117: Mr Wall.

MrWallRoom::MrWallRoom() {
  Pools(boss);
  Setup();
}

void MrWallRoom::Setup() {
  Title("壁君");
  Music(kBossMusic);
  Exits({});
  savePoint.Init(700, 800);
  Background(kBackground);
  Slots(1, boss);
  Tiles(117);
}

// One step per frame, chosen by the story step at the frame's start. The
// save point takes a slot whose drop lies unused: the boss's money may still
// be lying in the first one, and aiming that slot elsewhere would lose it.
void MrWallRoom::Event(Player& player) {
  int& step = player.flags[Player::storyStep];
  if (step == kFightStep) {
    BossFight(boss, 900, 500, 0, step, kFightStep, 1);
  } else if (step == kFightStep + 1) {
    FanfareStep(step, kFightStep + 1);
  } else if (step >= kFightStep + 2) {
    OpenExits(0, {{300, 850, 1900, 200, 116}, {600, 850, 0, 800, 118}});
    ObjectSlotBesideDrops(savePoint);
  }
}

// ---- Room 118: summer.

SummerRoom::SummerRoom() {
  Pools(fliers, shooters, walkers);
  Members(treasureChest);
  Setup();
}

void SummerRoom::Setup() {
  Title("夏");
  Music(kFieldMusic);
  Exits({{0, 800, 600, 850, 117}, {1950, 400, 0, 400, 119}});
  treasureChest.Place(1950, 200, 8, kChestFlag);
  ObjectSlot(1, treasureChest);
  Background(kBackground);
  Slots(6, fliers);
  Place(shooters, 750, 750, 0);
  Place(shooters, 1900, 150, 0);
  Tiles(118);
}

// Two fliers after the placements, then seven walkers.
void SummerRoom::Spawn() {
  if (spawnCount < 4) {
    SpawnEnemy(&fliers[0], 300 + KitRandom(1000), 50, 0);
  } else if (spawnCount <= 10) {
    const int facing = RandomFacing();
    SpawnEnemy(&walkers[0], 1000 + KitRandom(300), 0, facing);
  }
}

// ---- Room 119: the Earth Soul.

EarthSoulRoom::EarthSoulRoom() {
  Pools(souls);
  Setup();
}

void EarthSoulRoom::Setup() {
  Title("アースソウル");
  Music(kFieldMusic);
  Exits({{0, 400, 1950, 400, 118}});
  Background(kBackground);
  Slots(4, souls);
  Tiles(119);
}

void EarthSoulRoom::Event(Player& player) {
  int& step = player.flags[Player::storyStep];
  if (step == kFightStep) {
    if (killCount == 1) step = kFightStep + 1;
  } else if (step >= kFightStep + 1) {
    OpenExits(1, {{1950, 400, 0, 800, 120}});
  }
}

// ---- Room 120: autumn, with the inn.

AutumnRoom::AutumnRoom() {
  Pools(walkers);
  Members(inn, savePoint);
  Setup();
}

void AutumnRoom::Setup() {
  Title("秋");
  Music(kFieldMusic);
  Exits({{0, 800, 1950, 400, 119}, {1900, 200, 50, 550, 121}});
  inn.Init(50, 800, 0, "ぼったくり池", 1000);
  savePoint.Init(150, 800);
  ObjectSlot(0, inn);
  ObjectSlot(1, savePoint);
  Background(kBackground);
  Slots(8, walkers);
  Tiles(120);
}

// Walkers dropped in along the top of the room.
void AutumnRoom::Spawn() {
  if (spawnCount >= 15) return;
  const int facing = RandomFacing();
  const int y = KitRandom(1);
  const int x = 250 + KitRandom(1500);
  SpawnEnemy(&walkers[0], x, y, facing);
}

// ---- Room 121: the hidden dweller's waves.

HiddenDwellerRoom::HiddenDwellerRoom() {
  Pools(walkers, fliers, fastFliers, shooters, blinkers);
  Setup();
}

void HiddenDwellerRoom::Setup() {
  Title("裏の住人");
  Music(kBossMusic);
  Exits({});
  Background(kBackground);
  Slots(10, walkers);
  Tiles(121);
}

// A wave comes when the whole previous one is dead. Pools: 0 walkers,
// 1 fliers, 2 fast fliers, 3 shooters, 4 blinkers.
const FightWave HiddenDwellerRoom::kWaves[kWaveCount] = {
    {0, 2, {{0, 100, 50, 1}, {0, 550, 50, 0}}},
    {2, 2, {{1, 50, 350, 1}, {1, 550, 350, 0}}},
    {4, 2, {{2, 50, 350, 1}, {2, 600, 350, 0}}},
    {6, 3, {{0, 50, 50, 1}, {0, 300, 50, 0}, {0, 550, 50, 0}}},
    {9, 3, {{3, 50, 50, 1}, {0, 300, 50, 0}, {3, 600, 50, 0}}},
    {12, 3, {{0, 100, 50, 1}, {4, 300, 50, 0}, {0, 550, 50, 0}}},
};

int HiddenDwellerRoom::PlaceWave() {
  Enemy* const pools[] = {&walkers[0], &fliers[0], &fastFliers[0], &shooters[0], &blinkers[0]};
  return PlaceWaves(kWaves, kWaveCount, pools);
}

// One step per frame, chosen by the story step at the frame's start. The
// save point takes a slot whose drop lies unused, as in Mr Wall's room: the
// last kill's money may still be lying in the first one.
void HiddenDwellerRoom::Event(Player& player) {
  int& step = player.flags[Player::storyStep];
  if (step == kFightStep) {
    if (!PlaceWave() && killCount == kWaveKills) step = kFightStep + 1;
  } else if (step == kFightStep + 1) {
    FanfareStep(step, kFightStep + 1);
  } else if (step >= kFightStep + 2) {
    OpenExits(0, {{50, 550, 1900, 200, 120}, {600, 550, 0, 800, 122}});
    savePoint.Init(300, 550);
    ObjectSlotBesideDrops(savePoint);
  }
}

// ---- Room 122: winter.

WinterRoom::WinterRoom() {
  Members(treasureChest);
  Setup();
}

void WinterRoom::Setup() {
  Title("冬");
  Music(kFieldMusic);
  Exits({{0, 800, 600, 550, 121}, {950, 800, 50, 800, 123}});
  treasureChest.Place(50, 100, 14, kChestFlag);
  ObjectSlot(0, treasureChest);
  Background(kBackground);
  SetEnemySlotCount(0);
  Tiles(122);
}

// ---- Room 123: the first dimension gap.

DimensionGap1Room::DimensionGap1Room() { Setup(); }

void DimensionGap1Room::Setup() {
  Title("次元の狭間");
  Music(kFieldMusic);
  Exits({{0, 800, 950, 800, 122}, {500, 800, 500, 800, 124}});
  Background(kBackground);
  SetEnemySlotCount(0);
  Tiles(123);
}
