// The divine god (room 207) and the evil god that possessed him (208): the
// god heals the player, seals the full restores and fights; the evil god's
// fall plays the peace ending, gives the sealed items back, opens the extras
// in both stories and sends the player to the heaven hub. castleStep runs
// 4 -> 5 (the god's talk) -> 6 (the evil god's) -> 4 again after the win,
// so the whole close can be played again.
#pragma once

#include "core/Player.h"
#include "core/StaffRoll.h"
#include "core/TalkSign.h"
#include "enemies/DruvakBosses.h"
#include "enemies/Ruvak6Boss.h"
#include "rooms/RoomFrame.h"

class DivineRuvakRoom : public RoomFrame {
 public:
  static constexpr int kSealedItem = 10;

  TalkSign godSign;   // narrator: shown only through the event
  Ruvak6Boss god[1];

  DivineRuvakRoom();
  void Setup() override;
  void Spawn() override { SpawnOnceAtLeft(); }
  void Event(Player& player) override;
};

class EvilGodChaos2Room : public RoomFrame {
 public:
  static constexpr int kSealedItem = 10;
  static constexpr int kEndingMusic = 13;
  static constexpr int kFlashX = 300;
  static constexpr int kLastPhase = 5;
  // The inactive story's copy of Player::extrasUnlocked.
  static constexpr int kOtherStoryExtras = Player::otherStoryFlags + Player::extrasUnlocked;

  StaffRoll staffRoll;   // the peace epilogue; driven by the event only
  TalkSign revealSign;
  TalkSign defeatSign;
  DruvakBoss body[3];    // only the first of each pool is used
  DruvakRBoss rightHand[3];
  DruvakLBoss leftHand[3];

  EvilGodChaos2Room();
  void Setup() override;
  void Spawn() override;
  void Event(Player& player) override;
};
