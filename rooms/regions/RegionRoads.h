// The roads between the regions: the Kentry road from the earth village to
// the water village (rooms 46 to 49), the sweet pools and the iron gorge
// from the water village to the wind town (rooms 61 to 65). Each road only
// feeds enemies in until its total is reached.
#pragma once

#include "enemies/GroundWalkers.h"
#include "enemies/MentaiMimizu.h"
#include "enemies/NochiEnemies.h"
#include "rooms/RoomFrame.h"

class KentryRoad1Room : public RoomFrame {
 public:
  Nochi1Enemy walkers[6];
  Nochi2Enemy strongWalkers[6];
  KentryRoad1Room();
  void Setup() override;
  void Spawn() override { SpawnFifteenThenSix(); }
};

// Six of the second pool first, then nine of the first.
class KentryRoad2Room : public RoomFrame {
 public:
  Nochi1Enemy walkers[7];
  Nochi6Enemy jumpers[7];
  KentryRoad2Room();
  void Setup() override;
  void Spawn() override;
};

class KentryRoad3Room : public RoomFrame {
 public:
  Nochi6Enemy jumpers[10];
  KentryRoad3Room();
  void Setup() override;
  void Spawn() override { SpawnUpToSlotCount(); }
};

class KentryRoad4Room : public RoomFrame {
 public:
  Nochi6Enemy jumpers[10];
  KentryRoad4Room();
  void Setup() override;
  void Spawn() override { SpawnUpToSlotCount(); }
};

class SweetPool1Room : public RoomFrame {
 public:
  Nochi1Enemy walkers[6];
  Nochi2Enemy strongWalkers[6];
  SweetPool1Room();
  void Setup() override;
  void Spawn() override { SpawnFifteenThenSix(); }
};

class SweetPool2Room : public RoomFrame {
 public:
  Nochi1Enemy walkers[6];
  Nochi2Enemy strongWalkers[6];
  SweetPool2Room();
  void Setup() override;
  void Spawn() override { SpawnFifteenThenSixNarrow(); }
};

class SweetPool3Room : public RoomFrame {
 public:
  Nochi1Enemy walkers[6];
  Nochi2Enemy strongWalkers[6];
  SweetPool3Room();
  void Setup() override;
  void Spawn() override { SpawnFifteenThenSixNarrow(); }
};

// Runners dropped from the top edge after the placed worm.
class IronGorge1Room : public RoomFrame {
 public:
  Tintara2Enemy runners[6];
  Mimizu2Enemy bigWorms[6];
  IronGorge1Room();
  void Setup() override;
  void Spawn() override;
};

// Jumpers and runners from the top edge, three of each kind in turn.
class IronGorge2Room : public RoomFrame {
 public:
  Tintara2Enemy runners[6];
  Nochi6Enemy jumpers[6];
  IronGorge2Room();
  void Setup() override;
  void Spawn() override;
};
