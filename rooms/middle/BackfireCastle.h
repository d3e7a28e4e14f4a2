// The castle of Backfire: the entrance road (109), five dungeon rooms (110
// to 114) and the boss room Backfire Hell (115). Beating the boss opens the
// way on to the spring field and a door from the entrance straight back in.
#pragma once

#include "core/SavePoint.h"
#include "core/TreasureChest.h"
#include "enemies/Fliers.h"
#include "enemies/FootShooters.h"
#include "enemies/GroundWalkers.h"
#include "enemies/SpikeTraps.h"
#include "enemies/WhirlwindBatWall.h"
#include "rooms/RoomFrame.h"

class BackfireCastleEntranceRoom : public RoomFrame {
 public:
  Linekun1Enemy walkers[5];
  BackfireCastleEntranceRoom();
  void Setup() override;
  void Event(Player& player) override;
  void Spawn() override;
};

class BackfireCastle1Room : public RoomFrame {
 public:
  Linekun1Enemy walkers[5];
  BackfireCastle1Room();
  void Setup() override;
  void Spawn() override;
};

// The lift shaft: its ten placements are all its enemies.
class BackfireCastle2Room : public RoomFrame {
 public:
  static constexpr int kChestFlag = 205;

  HariLiftEnemy lifts[10];
  BellaviEnemy shooters[10];
  TreasureChest treasureChest;
  BackfireCastle2Room();
  void Setup() override;
};

// One slot: one flier on the field at a time, five in all.
class BackfireCastle3Room : public RoomFrame {
 public:
  Suguri2Enemy fliers[10];
  BackfireCastle3Room();
  void Setup() override;
  void Spawn() override;
};

class BackfireCastle4Room : public RoomFrame {
 public:
  static constexpr int kLowerChestFlag = 206;
  static constexpr int kUpperChestFlag = 207;

  Linekun1Enemy walkers[20];
  BellaviEnemy shooters[20];
  HariLiftEnemy lifts[20];
  SavePoint savePoint;
  TreasureChest lowerChest;
  TreasureChest upperChest;
  BackfireCastle4Room();
  void Setup() override;
  void Spawn() override;
};

class BackfireCastle5Room : public RoomFrame {
 public:
  BellaviEnemy shooters[20];
  Linekun1Enemy walkers[20];
  BackfireCastle5Room();
  void Setup() override;
  void Spawn() override;
};

// Story step 17 the fight, 18 the fanfare, 19 on the exits.
class BackfireHellRoom : public RoomFrame {
 public:
  static constexpr int kFightStep = 17;

  BackfBoss boss[1];
  BackfireHellRoom();
  void Setup() override;
  void Event(Player& player) override;
};
