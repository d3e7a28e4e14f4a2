// From the Upepe battlefield to the human village and on: the back road
// (95), the Flame Soul (96), the human village (97), Gorozo's first form
// (98), and, once the village lies in ruins, the rift (124) with the Wind
// Soul (135) and the dead end's skill shop (136).
#pragma once

#include "core/Inn.h"
#include "core/ItemShop.h"
#include "core/SavePoint.h"
#include "core/SkillShop.h"
#include "core/TalkSign.h"
#include "enemies/ElementSouls.h"
#include "enemies/Fliers.h"
#include "enemies/GorozoBosses.h"
#include "enemies/GroundWalkers.h"
#include "enemies/NochiEnemies.h"
#include "rooms/RoomFrame.h"

// Room 95: sixteen enemies dropped along the road, two of a kind at a time.
class BackRoadRoom : public RoomFrame {
 public:
  Torisu2Enemy birds[10];
  Tintara2Enemy walkers[10];
  Nochi6Enemy nochi6[10];
  Nochi7Enemy nochi7[10];
  BackRoadRoom();
  void Setup() override;
  void Spawn() override;
};

// Room 96: the Flame Soul at story step 10 opens the way to the village.
class FlameSoulRoom : public RoomFrame {
 public:
  FlameSoulBoss boss[4];
  FlameSoulRoom();
  void Setup() override;
  void Spawn() override { SpawnOnceAtRight(); }
  void Event(Player& player) override;
};

// Room 97: the king's talk (11 -> 12); from step 24 the ruined village with
// its door to the rift. The three story signs stand at one spot, outside
// Room::objects: the event drives them and the overlay draws them.
class HumanVillageRoom : public RoomFrame {
 public:
  static constexpr int kVillagers = 8;
  static constexpr int kLivingVillagers = 4;

  TalkSign kingTalk;
  TalkSign frightenedTalk;
  TalkSign survivorTalk;
  // 0..3 the living village, 4..7 the ruined one at the same spots.
  TalkSign villagers[kVillagers];
  ItemShop itemShop;
  Inn inn;
  SavePoint savePoint;
  SkillShop skillShop;
  HumanVillageRoom();
  void Setup() override;
  void Event(Player& player) override;
  void DrawOverlay() override;
};

// Room 98: Gorozo's first form (12 -> 13), the fanfare (14) and his last
// words, after which the room throws the player into the other world (15).
class GorozoWorld1Room : public RoomFrame {
 public:
  static constexpr int kOtherWorldExit = 0;

  Gorozo1Boss gorozo[1];
  // Declared right after the boss pool: the boss-talk overlay finds it there.
  TalkSign lastWordsTalk;
  GorozoWorld1Room();
  void Setup() override;
  void Event(Player& player) override;
  void DrawOverlay() override { DrawOverlayBossTalk(); }
};

// Room 124: the rift's three doors.
class DimensionGap2Room : public RoomFrame {
 public:
  DimensionGap2Room();
  void Setup() override;
};

// Room 135: the Wind Soul comes back every visit and changes no flag.
class WindSoulRoom : public RoomFrame {
 public:
  WindSoulBoss boss[4];
  WindSoulRoom();
  void Setup() override;
  void Spawn() override { SpawnOnceAtRight(); }
};

// Room 136: a skill shop at the end of the rift.
class DeadEndRoom : public RoomFrame {
 public:
  SkillShop skillShop;
  DeadEndRoom();
  void Setup() override;
  void Event(Player& player) override;
};
