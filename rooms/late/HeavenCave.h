// The heaven cave (rooms 137 to 141): the climb from the other world's town
// to the hub in heaven. Plain fighting rooms with no events: spawners, two
// chests, and the King Nochi, whose drop is one of the two proofs that open
// the hub's upper door.
#pragma once

#include "core/TreasureChest.h"
#include "enemies/Fliers.h"
#include "enemies/GroundWalkers.h"
#include "enemies/MentaiMimizu.h"
#include "enemies/NochiEnemies.h"
#include "rooms/RoomFrame.h"

class HeavenCaveRoom : public RoomFrame {
 public:
  static constexpr int kMusic = 11;
  static constexpr int kChestItem = 8;

 protected:
  // One enemy dropped in at x 500 to 1500 (facing drawn first).
  int SpawnAcrossMiddle(Enemy* pool, int y);
};

// Twenty a visit: five worms on the floor, ten walkers from the top, five
// worms again.
class HeavenCave1Room : public HeavenCaveRoom {
 public:
  static constexpr int kChestFlag = 211;

  TreasureChest treasureChest;
  Mimizu3Enemy worms[10];
  Mekani2Enemy walkers[10];
  HeavenCave1Room();
  void Setup() override;
  void Spawn() override;
};

class HeavenCave2Room : public HeavenCaveRoom {
 public:
  static constexpr int kSpawnLimit = 10;

  Torisu3Enemy birds[10];
  HeavenCave2Room();
  void Setup() override;
  void Spawn() override;
};

// The King Nochi, once per visit, beaten or not before.
class HeavenCave3Room : public HeavenCaveRoom {
 public:
  Nochi9Boss king[10];
  HeavenCave3Room();
  void Setup() override;
  void Spawn() override;
};

// Thirteen placed enemies and no spawner.
class HeavenCave4Room : public HeavenCaveRoom {
 public:
  Suguri2Enemy fliers[15];
  Nochi8Enemy walkers[15];
  HeavenCave4Room();
  void Setup() override;
};

// Five placed birds; five more once the first five are down. Birds still
// dying hold their slots, so a wave that finds too few free slots places
// the rest in the following frames (the spawn count has moved on by then
// and would never meet the kill count again).
class HeavenCave5Room : public HeavenCaveRoom {
 public:
  static constexpr int kChestFlag = 212;
  static constexpr int kWave = 5;

  TreasureChest treasureChest;
  Torisu3Enemy birds[15];
  HeavenCave5Room();
  void Setup() override;
  void Spawn() override;

 private:
  int wavePlaced_ = kWave;   // birds of the second wave placed so far
};
