// The hidden village of the Upepe tribe (rooms 217 to 220), reached in the
// second story from the hideout. Bombs break its kind-1 blocks (the column
// that shuts the arrival pocket off, the fragile room's maze); behind them
// the shops, the successors of the four rangers, the tribe's master and
// four chests. Broken blocks are whole again on every visit.
#pragma once

#include "core/Inn.h"
#include "core/ItemShop.h"
#include "core/SavePoint.h"
#include "core/SkillShop.h"
#include "core/TalkSign.h"
#include "core/TreasureChest.h"
#include "enemies/ElementRangers.h"
#include "enemies/MemoryBosses.h"
#include "enemies/SpikeTraps.h"
#include "rooms/RoomFrame.h"

class UpepeHiddenRoom : public RoomFrame {
 public:
  ItemShop villageItemShop;
  TalkSign warningSign;
  SkillShop villageSkillShop;
  SavePoint villageSavePoint;
  Inn villageInn;

  UpepeHiddenRoom();
  void Setup() override;
  void Event(Player& player) override { EventBreakBlocks(player); }
};

class NatureFourJuniorRoom : public RoomFrame {
 public:
  static constexpr int kHealBombSkill = 151;

  TalkSign rangerSign;   // narrator: opened only by the event
  HirengerBoss fire[4];
  MizurengerBoss water[4];
  KazerengerBoss wind[4];
  TsuchirengerBoss earth[4];

  NatureFourJuniorRoom();
  void Setup() override;
  void Spawn() override { SpawnFourRangers(); }
  void Event(Player& player) override;
};

// The master is fought in the Upepe form with the other companions locked
// out; the win lets them all back in.
class MasterUpepeRoom : public RoomFrame {
 public:
  static constexpr int kGuardSkill = 152;
  static constexpr int kUpepeForm = 10;
  // Joined flags of the phoenix, worm, robot, wiwi, erere and mari forms.
  static constexpr int kLockedCompanions[6] = {123, 127, 131, 135, 142, 146};

  TalkSign greetingSign;
  TalkSign defeatSign;
  MasterBoss master[1];

  MasterUpepeRoom();
  void Setup() override;
  void Event(Player& player) override;

 private:
  static void SetCompanions(Player& player, int joined);
};

class FragileRoom : public RoomFrame {
 public:
  TreasureChest chest1;
  TreasureChest chest2;
  TreasureChest chest3;
  TreasureChest chest4;
  HariEnemy spikes[10];
  HariRunEnemy runners[10];

  FragileRoom();
  void Setup() override;
  void Spawn() override;
  void Event(Player& player) override { EventBreakBlocks(player); }
};
