// The memory rooms (211 to 216): the pool of souls and its keeper, who
// drops the memory key, the three flashback fights that turn one memory
// into the next, and the legend room where the king is fought. The rooms
// keep nothing between visits; the item counts carry the chain.
#pragma once

#include "core/TalkSign.h"
#include "enemies/ElementRangers.h"
#include "enemies/KingBoss.h"
#include "enemies/MemoryBosses.h"
#include "rooms/RoomFrame.h"

class MemoryPoolRoom : public RoomFrame {
 public:
  TalkSign skySign;
  SoulEnemy souls[10];

  MemoryPoolRoom();
  void Setup() override;
  void Spawn() override;
};

class MemoryKeeperRoom : public RoomFrame {
 public:
  static constexpr int kKeyItem = 32;

  MemorykanriBoss keeper[1];

  MemoryKeeperRoom();
  void Setup() override;
  void Spawn() override;
  void Event(Player& player) override;
};

// A flashback: one fight whose win gives the next memory the first time,
// then warps back to the room whose question led here.
class FlashbackRoom : public RoomFrame {
 public:
  TalkSign memorySign;   // narrator: opened only by the event

 protected:
  struct Reward {
    int kills;
    int item;
    const char* line;
  };
  void SetUpNarrator(const char* cry1, const char* cry2, const char* cry3, const char* cry4);
  void Win(Player& player, const Reward& reward);
};

class Memory1Room : public FlashbackRoom {
 public:
  Nochi10Boss boss[1];

  Memory1Room();
  void Setup() override;
  void Spawn() override;
  void Event(Player& player) override;
};

class Memory2Room : public FlashbackRoom {
 public:
  MadBoss boss[1];

  Memory2Room();
  void Setup() override;
  void Spawn() override;
  void Event(Player& player) override;
};

class Memory3Room : public FlashbackRoom {
 public:
  HirengerBoss fire[5];
  MizurengerBoss water[5];
  KazerengerBoss wind[5];
  TsuchirengerBoss earth[5];

  Memory3Room();
  void Setup() override;
  void Spawn() override { SpawnFourRangers(); }
  void Event(Player& player) override;
};

class UnknownRuvakLegendRoom : public RoomFrame {
 public:
  static constexpr int kSwordItem = 36;
  static constexpr int kJewelItem = 39;
  static constexpr int kFightMusic = 15;

  TalkSign defeatSign;
  TalkSign greetingSign;
  KingBoss king[1];

  UnknownRuvakLegendRoom();
  void Setup() override;
  void Event(Player& player) override;
  void DrawOverlay() override;
};
