// The Gorozo garden (rooms 125 to 130): six rooms between the despair
// village and the plaza. No events: each room is its setup, with placed
// enemies that stand again on every entry, one chest and two save points.
#pragma once

#include "core/SavePoint.h"
#include "core/TreasureChest.h"
#include "enemies/BlockMimics.h"
#include "enemies/Fliers.h"
#include "enemies/GroundWalkers.h"
#include "enemies/MentaiMimizu.h"
#include "enemies/NochiEnemies.h"
#include "enemies/SpikeTraps.h"
#include "rooms/RoomFrame.h"

class GorozoGarden1Room : public RoomFrame {
 public:
  Mimizu3Enemy worms[10];
  GorozoGarden1Room();
  void Setup() override;
};

class GorozoGarden2Room : public RoomFrame {
 public:
  Mimizu3Enemy worms[10];
  Mekani2Enemy walkers[10];
  GorozoGarden2Room();
  void Setup() override;
};

class GorozoGarden3Room : public RoomFrame {
 public:
  static constexpr int kChestItem = 10;
  static constexpr int kChestFlag = 210;

  TreasureChest treasureChest;
  Mimizu3Enemy worms[10];
  Mekani2Enemy walkers[10];
  Nochi8Enemy nochis[10];
  GorozoGarden3Room();
  void Setup() override;
};

class GorozoGarden4Room : public RoomFrame {
 public:
  Jiro2Enemy hoverers[10];
  BlockMimicEnemy mimics[10];
  GorozoGarden4Room();
  void Setup() override;
};

// The spike hall: its whole floor lined with spikes that never die.
class GorozoGarden5Room : public RoomFrame {
 public:
  static constexpr int kSpikeCount = 40;

  Jiro2Enemy hoverers[50];
  BlockMimicEnemy mimics[50];
  HariEnemy spikes[50];
  SavePoint savePoint;
  GorozoGarden5Room();
  void Setup() override;
};

class GorozoGarden6Room : public RoomFrame {
 public:
  Mentai2Enemy shooters[10];
  SavePoint savePoint;
  GorozoGarden6Room();
  void Setup() override;
};
