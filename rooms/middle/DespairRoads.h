// The roads to the despair village: the Tandoori road (rooms 77 to 79)
// between the fire town and the earth village, the Mithril cliff (room 80)
// whose way up stays walled off until every temple boss is beaten, and the
// despair highlands (rooms 81 to 83).
#pragma once

#include "core/TalkSign.h"
#include "enemies/Fliers.h"
#include "enemies/NochiEnemies.h"
#include "rooms/RoomFrame.h"

class TandooriRoad1Room : public RoomFrame {
 public:
  Nochi1Enemy walkers[5];
  TandooriRoad1Room();
  void Setup() override;
  void Spawn() override { SpawnUpToFifteen(); }
};

// Rooms 78 and 79: one walker first, then five birds.
class TandooriRoadRoom : public RoomFrame {
 protected:
  void SpawnWalkerThenBirds(Enemy* walkers, Enemy* birds);
};

class TandooriRoad2Room : public TandooriRoadRoom {
 public:
  Nochi1Enemy walkers[5];
  Torisu1Enemy birds[5];
  TandooriRoad2Room();
  void Setup() override;
  void Spawn() override { SpawnWalkerThenBirds(walkers, birds); }
};

// Room 78's rule with the pools declared the other way round.
class TandooriRoad3Room : public TandooriRoadRoom {
 public:
  Torisu1Enemy birds[5];
  Nochi1Enemy walkers[5];
  TandooriRoad3Room();
  void Setup() override;
  void Spawn() override { SpawnWalkerThenBirds(walkers, birds); }
};

class MithrilCliffRoom : public RoomFrame {
 public:
  static constexpr int kGateColumn = 19;
  static constexpr int kGateRow = 3;

  TalkSign warningSign;
  Torisu1Enemy birds[5];
  MithrilCliffRoom();
  void Setup() override;
  void Spawn() override;
  void Event(Player& player) override;
};

class DespairHighlands1Room : public RoomFrame {
 public:
  Torisu2Enemy birds[5];
  DespairHighlands1Room();
  void Setup() override;
  void Spawn() override;
};

class DespairHighlands2Room : public RoomFrame {
 public:
  Torisu2Enemy darkBirds[5];
  Torisu1Enemy birds[5];
  DespairHighlands2Room();
  void Setup() override;
  void Spawn() override;
};

class DespairHighlands3Room : public RoomFrame {
 public:
  Torisu2Enemy darkBirds[7];
  Torisu1Enemy birds[7];
  Nochi6Enemy walkers[7];
  DespairHighlands3Room();
  void Setup() override;
  void Spawn() override;
};
