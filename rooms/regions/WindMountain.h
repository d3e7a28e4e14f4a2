// The wind region past the wind town (rooms 67 to 75): the mountain road
// with its spawners and the third memory key, and the wind temple, whose
// floors are lined with spike traps that never die.
#pragma once

#include <cstddef>

#include "core/QuestionSign.h"
#include "core/SavePoint.h"
#include "core/TalkSign.h"
#include "core/TreasureChest.h"
#include "enemies/Fliers.h"
#include "enemies/FootShooters.h"
#include "enemies/SpikeTraps.h"
#include "rooms/RoomFrame.h"

// Rooms whose floor is a row of traps: one every tile width, left to right.
class SpikeFloorRoom : public RoomFrame {
 protected:
  static constexpr int kTrapStep = 50;

  template <class E, std::size_t N>
  void TrapRow(E (&pool)[N], int y, int roomWidth) {
    for (int x = 0; x + kTrapStep <= roomWidth; x += kTrapStep) Place(pool, x, y, 1);
  }
};

// The road with the third memory key: with the key in the first story the
// question stands in for the plain sign at the same spot.
class WindMountain2Room : public RoomFrame {
 public:
  static constexpr int kMemoryKeyItem = 34;
  static constexpr int kMemoryRoom = 215;

  QuestionSign memoryQuestion;
  TalkSign viewSign;
  TalkSign memoryTalk;
  JiroEnemy fliers[5];
  WindMountain2Room();
  void Setup() override;
  void Event(Player& player) override;
  void DrawOverlay() override { DrawOverlayQuestion(); }
  void Spawn() override;
};

class WindMountain3Room : public RoomFrame {
 public:
  Wiwi1Enemy shooters[5];
  WindMountain3Room();
  void Setup() override;
  void Spawn() override;
};

// The road over the trap floor: two spawn attempts a frame.
class WindMountain4Room : public SpikeFloorRoom {
 public:
  Wiwi1Enemy shooters[25];
  JiroEnemy fliers[25];
  HariEnemy traps[25];
  WindMountain4Room();
  void Setup() override;
  void Spawn() override;
};

class WindTemple1Room : public SpikeFloorRoom {
 public:
  HariEnemy traps[25];
  SavePoint savePoint;
  WindTemple1Room();
  void Setup() override;
};

class WindTemple2Room : public SpikeFloorRoom {
 public:
  HariEnemy traps[25];
  HariPatrolEnemy patrols[25];
  WindTemple2Room();
  void Setup() override;
};

class WindTemple3Room : public SpikeFloorRoom {
 public:
  SavePoint savePoint;
  HariEnemy traps[60];
  HariPatrolEnemy patrols[10];
  Wiwi1Enemy shooters[2];
  WindTemple3Room();
  void Setup() override;
};

class WindTemple4Room : public SpikeFloorRoom {
 public:
  static constexpr int kChestItem = 8;
  static constexpr int kChestFlag = 201;

  HariEnemy traps[60];
  HariPatrolEnemy patrols[10];
  Wiwi1Enemy shooters[2];
  TreasureChest treasureChest;
  WindTemple4Room();
  void Setup() override;
};

class WindTemple5Room : public SpikeFloorRoom {
 public:
  HariEnemy traps[25];
  HariPatrolEnemy patrol[1];
  HariRunEnemy runner[1];
  SavePoint savePoint;
  WindTemple5Room();
  void Setup() override;
};

class WindTemple6Room : public SpikeFloorRoom {
 public:
  SavePoint savePoint;
  HariEnemy traps[26];
  WindTemple6Room();
  void Setup() override;
};
