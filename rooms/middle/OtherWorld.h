// The other world (rooms 99 to 108): the warp the hero lands in, the line
// roads, the cliff town, the sunny streets, the Water Soul's room and the
// new town where the legendary hero lives.
#pragma once

#include "core/Inn.h"
#include "core/ItemShop.h"
#include "core/SavePoint.h"
#include "core/SkillShop.h"
#include "core/TalkSign.h"
#include "core/TreasureChest.h"
#include "enemies/ElementSouls.h"
#include "enemies/Fliers.h"
#include "enemies/GroundWalkers.h"
#include "rooms/RoomFrame.h"

// Room 99: where the rift drops the hero; no way back to room 98.
class DimensionWarpRoom : public RoomFrame {
 public:
  TalkSign faceSign;
  SavePoint savePoint;
  Inn inn;

  DimensionWarpRoom();
  void Setup() override;
};

class LineRoad1Room : public RoomFrame {
 public:
  Linekun1Enemy walkers[5];

  LineRoad1Room();
  void Setup() override;
  void Spawn() override { SpawnUpToFifteenCentred(); }
};

class LineRoad2Room : public RoomFrame {
 public:
  Linekun1Enemy walkers[5];

  LineRoad2Room();
  void Setup() override;
  void Spawn() override;
};

class LineRoad3Room : public RoomFrame {
 public:
  static constexpr int kChestFlag = 204;
  static constexpr int kChestItem = 8;

  Linekun1Enemy walkers[5];
  TreasureChest treasureChest;

  LineRoad3Room();
  void Setup() override;
  void Spawn() override { SpawnUpToFifteenCentred(); }
};

// Room 103: the second story's skill stock is set again every frame.
class CliffTownRoom : public RoomFrame {
 public:
  TalkSign townSigns[3];
  ItemShop itemShop;
  Inn inn;
  SavePoint savePoint;
  SkillShop skillShop;

  CliffTownRoom();
  void Setup() override;
  void Event(Player& player) override;
};

class SunnyStreet1Room : public RoomFrame {
 public:
  SuguriEnemy fliers[5];

  SunnyStreet1Room();
  void Setup() override;
  void Spawn() override;
};

// Several requests a frame, each reading the spawn count afresh.
class SunnyStreet2Room : public RoomFrame {
 public:
  SuguriEnemy fliers[5];
  Linekun1Enemy walkers[5];

  SunnyStreet2Room();
  void Setup() override;
  void Spawn() override;
};

class SunnyStreet3Room : public RoomFrame {
 public:
  SuguriEnemy fliers[5];
  Suguri2Enemy bigFliers[5];
  Linekun1Enemy walkers[5];

  SunnyStreet3Room();
  void Setup() override;
  void Spawn() override;
};

// Room 107: the boss comes out on every visit; only the first kill at story
// step 15 moves the story, and from step 16 the door on to the new town
// stands open.
class WaterSoulRoom : public RoomFrame {
 public:
  static constexpr int kFightStep = 15;
  static constexpr int kBeatenStep = 16;

  WaterSoulBoss bossPool[4];

  WaterSoulRoom();
  void Setup() override;
  void Event(Player& player) override;
  void Spawn() override { SpawnOnceAtRight(); }
};

// Room 108: the legendary hero's meeting (step 16 -> 17, and in the second
// story he joins as a form), then the doors on to the castle and, after the
// clear, to the heaven cave where he stood.
class NewTownRoom : public RoomFrame {
 public:
  static constexpr int kMeetingStep = 16;
  static constexpr int kCastleStep = 17;
  static constexpr int kHeavenStep = 24;
  static constexpr int kErereJoinedFlag = 142;

  TalkSign townSigns[2];
  TalkSign wifeTalk;
  TalkSign wifeMessageTalk;
  TalkSign heroTalk;
  TalkSign heroLaterTalk;
  ItemShop itemShop;
  Inn inn;
  SavePoint savePoint;
  SkillShop skillShop;

  NewTownRoom();
  void Setup() override;
  void Event(Player& player) override;
  void DrawOverlay() override;
};
