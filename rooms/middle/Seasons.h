// The four season fields of the other world (spring 116, summer 118, autumn
// 120, winter 122) between three fights: Mr Wall (117), the Earth Soul (119)
// and the waves of the hidden dweller (121); then the first dimension gap
// (123). The chain takes the story step from 19 to 24.
#pragma once

#include "core/Inn.h"
#include "core/SavePoint.h"
#include "core/TreasureChest.h"
#include "enemies/ElementSouls.h"
#include "enemies/Fliers.h"
#include "enemies/FootShooters.h"
#include "enemies/GroundWalkers.h"
#include "enemies/WhirlwindBatWall.h"
#include "rooms/RoomFrame.h"

class SpringRoom : public RoomFrame {
 public:
  SuguriEnemy fliers[5];
  BellaviEnemy shooters[5];
  SpringRoom();
  void Setup() override;
  void Spawn() override;
};

// Story step 19 the fight, 20 the fanfare, 21 on the exits and the save
// point, which stays out of Room::objects until then.
class MrWallRoom : public RoomFrame {
 public:
  static constexpr int kFightStep = 19;

  WallkunBoss boss[1];
  SavePoint savePoint;
  MrWallRoom();
  void Setup() override;
  void Event(Player& player) override;
};

class SummerRoom : public RoomFrame {
 public:
  static constexpr int kChestFlag = 208;

  Suguri2Enemy fliers[6];
  BellaviEnemy shooters[6];
  Linekun1Enemy walkers[6];
  TreasureChest treasureChest;
  SummerRoom();
  void Setup() override;
  void Spawn() override;
};

// The Earth Soul comes in every visit; only the first win at step 21
// moves the story on.
class EarthSoulRoom : public RoomFrame {
 public:
  static constexpr int kFightStep = 21;

  EarthSoulBoss souls[4];
  EarthSoulRoom();
  void Setup() override;
  void Event(Player& player) override;
  void Spawn() override { SpawnOnceAtRight(); }
};

class AutumnRoom : public RoomFrame {
 public:
  Linekun1Enemy walkers[8];
  Inn inn;
  SavePoint savePoint;
  AutumnRoom();
  void Setup() override;
  void Spawn() override;
};

// Story step 22 the six waves (fifteen kills), 23 the fanfare, 24 on the
// exits and the save point.
class HiddenDwellerRoom : public RoomFrame {
 public:
  static constexpr int kFightStep = 22;
  static constexpr int kWaveKills = 15;
  static constexpr int kWaveCount = 6;
  static const FightWave kWaves[kWaveCount];

  Linekun1Enemy walkers[10];
  SuguriEnemy fliers[10];
  Suguri2Enemy fastFliers[10];
  BellaviEnemy shooters[10];
  BlinekunEnemy blinkers[10];
  SavePoint savePoint;
  HiddenDwellerRoom();
  void Setup() override;
  void Event(Player& player) override;

 private:
  // Places the wave that the counts call for, or the rest of one that came
  // up short; 1 when it placed or still owes fighters.
  int PlaceWave();
};

class WinterRoom : public RoomFrame {
 public:
  static constexpr int kChestFlag = 209;

  TreasureChest treasureChest;
  WinterRoom();
  void Setup() override;
};

class DimensionGap1Room : public RoomFrame {
 public:
  DimensionGap1Room();
  void Setup() override;
};
