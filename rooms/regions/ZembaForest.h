// The start forest: rooms 11 to 15. Every new game begins in room 11; the
// key tutorial, the slime quest with its two boss rooms and, late in the
// game (godStep 5), the way to the hidden forest.
#pragma once

#include "core/Inn.h"
#include "core/ItemShop.h"
#include "core/SavePoint.h"
#include "core/TalkSign.h"
#include "enemies/NochiEnemies.h"
#include "rooms/RoomFrame.h"

// Room 11: the start, with a practice shop, inn and save point.
class ZembaForest1Room : public RoomFrame {
 public:
  SavePoint savePoint;
  TalkSign welcomeSign;
  TalkSign tutorialTalk;   // narrator
  ItemShop practiceShop;
  Inn practiceInn;

  ZembaForest1Room();
  void Setup() override;
  void Event(Player& player) override;
};

// Room 12: the villager who sends the hero after the slime.
class ZembaForest2Room : public RoomFrame {
 public:
  TalkSign* talkInUse = nullptr;
  TalkSign requestTalk;
  TalkSign hurryTalk;
  TalkSign revengeTalk;
  TalkSign dreamTalk;
  Nochi1Enemy walkers[5];

  ZembaForest2Room();
  void Setup() override;
  void Event(Player& player) override;
  void DrawOverlay() override;
  void Spawn() override;
};

// Room 13: the dash tip and the way up to the hill.
class ZembaForest3Room : public RoomFrame {
 public:
  TalkSign dashTalk;   // narrator
  TalkSign itemTipSign;
  Nochi1Enemy walkers[5];
  Nochi2Enemy fastWalkers[5];

  ZembaForest3Room();
  void Setup() override;
  void Event(Player& player) override;
  void Spawn() override;
};

// Room 14: the giant slime of the quest.
class AtomicNochiHillRoom : public RoomFrame {
 public:
  Nochi3Boss slime[1];

  AtomicNochiHillRoom();
  void Setup() override;
  void Event(Player& player) override;
};

// Room 15: the villager's true form, then the epilogue and the warp on to
// the fire town.
class BossNochiRoom : public RoomFrame {
 public:
  TalkSign epilogueTalk;   // first member: drawn by the question overlay
  Nochi4Boss boss[1];

  BossNochiRoom();
  void Setup() override;
  void Event(Player& player) override;
  void DrawOverlay() override { DrawOverlayQuestion(); }
};
