// Ruvak castle (rooms 190 to 206): the first floor with its gate, the five
// basements down to the flea Nomi, and the floors up to Death and the door
// to the divine god. Player::castleStep carries the climb: 0 until Nomi
// falls, 1 on the way up, 2 and 3 during Death's fight, 4 from its fanfare.
#pragma once

#include <initializer_list>

#include "core/Inn.h"
#include "core/SavePoint.h"
#include "core/TreasureChest.h"
#include "enemies/CastleEnemies.h"
#include "enemies/SpikeTraps.h"
#include "rooms/RoomFrame.h"

// One entry of a floor's list: the pool (0 the first declared) and the spot.
struct CastleSpot {
  int pool;
  int x;
  int y;
};

// Every castle room: back10 and doors only; the floors' enemies come as one
// list in the first frame of a visit and stay dead for the rest of it.
class CastleRoom : public RoomFrame {
 protected:
  // Title, music, the doors, back10, `slots` slots aimed from the first
  // pool on, and the room's grid. Objects are set up before it.
  void CastleSetup(const char* title, int music, int roomId, std::initializer_list<ExitSpec> exits,
                   int slots);
  // The whole list while nothing was placed this visit, each facing drawn.
  void SpawnList(std::initializer_list<CastleSpot> list);
};

// A hall of two pools of ten whose list is a shared spawn rule: nine and
// one (rooms 192, 193, 197) or the fixed ten (204, 205).
template <class First, class Second>
class CastleHall : public CastleRoom {
 public:
  First firstPool[10];
  Second secondPool[10];

 protected:
  CastleHall() { Pools(firstPool, secondPool); }
};

// ---- The first floor, the basements and Nomi.

// Room 190: the gate of two kind-1 tiles closes the top platform, with the
// door up, until Nomi has fallen.
class RuvakCastle1Room : public CastleRoom {
 public:
  SavePoint savePoint;
  RuvakCastle1Room();
  void Setup() override;
  void Event(Player& player) override;
};

class RuvakCastleB1Room : public CastleRoom {
 public:
  static constexpr int kChestItem = 14;
  static constexpr int kChestFlag = 213;
  Meka1Enemy walkers[10];
  RmentaiEnemy turrets[10];
  TreasureChest treasureChest;
  RuvakCastleB1Room();
  void Setup() override;
  void Spawn() override;
};

class RuvakCastleB2Room : public CastleHall<Meka1Enemy, Suguri3Enemy> {
 public:
  RuvakCastleB2Room() { Setup(); }
  void Setup() override;
  void Spawn() override { SpawnNineAndOne(); }
};

class RuvakCastleB3Room : public CastleHall<Linekun2Enemy, Suguri3Enemy> {
 public:
  RuvakCastleB3Room() { Setup(); }
  void Setup() override;
  void Spawn() override { SpawnNineAndOne(); }
};

// The demon of the last entry stands on the floor at (500, 650).
class RuvakCastleB4Room : public CastleRoom {
 public:
  static constexpr int kChestItem = 28;
  static constexpr int kChestFlag = 214;
  Linekun2Enemy leapers[10];
  Majin1Enemy demons[10];
  TreasureChest treasureChest;
  RuvakCastleB4Room();
  void Setup() override;
  void Spawn() override { SpawnNineAndOneEndingAt(650); }
};

class RuvakCastleB5Room : public CastleRoom {
 public:
  Majin1Enemy demons[10];
  RuvakCastleB5Room();
  void Setup() override;
  void Spawn() override;
};

// Room 196: Nomi's fight moves castleStep from 0 to 1; the door back to B5
// stands only after it.
class VersusNomiRoom : public CastleRoom {
 public:
  NomiBoss nomi[10];
  VersusNomiRoom();
  void Setup() override;
  void Event(Player& player) override;
};

// ---- The upper floors and Death.

class RuvakCastle2Room : public CastleHall<Linekun2Enemy, Suguri3Enemy> {
 public:
  RuvakCastle2Room() { Setup(); }
  void Setup() override;
  void Spawn() override { SpawnNineAndOne(); }
};

class RuvakCastle3Room : public CastleRoom {
 public:
  static constexpr int kChestItem = 29;
  static constexpr int kChestFlag = 215;
  Majin1Enemy demons[10];
  TreasureChest treasureChest;
  RuvakCastle3Room();
  void Setup() override;
  void Spawn() override;
};

class RuvakCastle4Room : public CastleRoom {
 public:
  Majin2Enemy drifters[10];
  Meka1Enemy walkers[10];
  RuvakCastle4Room();
  void Setup() override;
  void Spawn() override;
};

// The inn floor: no enemies.
class RuvakCastle5Room : public CastleRoom {
 public:
  static constexpr int kInnPrice = 4000;
  SavePoint savePoint;
  Inn inn;
  RuvakCastle5Room();
  void Setup() override;
};

// Room 201: the floor lined with spike traps under two chests.
class SuicideSpotRoom : public CastleRoom {
 public:
  static constexpr int kSpikeCount = 20;
  static constexpr int kLowerChestItem = 25;
  static constexpr int kLowerChestFlag = 216;
  static constexpr int kUpperChestItem = 37;
  static constexpr int kUpperChestFlag = 217;
  HariEnemy spikes[50];
  TreasureChest lowerChest;
  TreasureChest upperChest;
  SuicideSpotRoom();
  void Setup() override;
  void Spawn() override;
};

class RuvakCastle6Room : public CastleRoom {
 public:
  Majin1Enemy demons[10];
  Majin2Enemy drifters[10];
  RuvakCastle6Room();
  void Setup() override;
  void Spawn() override;
};

// Room 203: Death's fight, castleStep 1 to 4; both doors only after it.
class RuvakCastle7Room : public CastleRoom {
 public:
  DeathBoss death[1];
  RuvakCastle7Room();
  void Setup() override;
  void Event(Player& player) override;
};

class RuvakCastle8Room : public CastleHall<Majin1Enemy, Meka1Enemy> {
 public:
  RuvakCastle8Room() { Setup(); }
  void Setup() override;
  void Spawn() override { SpawnFixedTen(); }
};

class RuvakCastle9Room : public CastleHall<Majin3Enemy, Meka1Enemy> {
 public:
  RuvakCastle9Room() { Setup(); }
  void Setup() override;
  void Spawn() override { SpawnFixedTen(); }
};

// The tall top floor with the last save point before the god.
class RuvakCastle10Room : public CastleRoom {
 public:
  Majin3Enemy faders[10];
  SavePoint savePoint;
  RuvakCastle10Room();
  void Setup() override;
  void Spawn() override;
};
