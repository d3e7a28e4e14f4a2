// The dream ending: the hidden forest (room 185), reached from room 13
// once godStep is 5, and the evil god's room (186), where the program ends.
#pragma once

#include "core/StaffRoll.h"
#include "core/TalkSign.h"
#include "enemies/NochiEnemies.h"
#include "rooms/RoomFrame.h"

// Room 185: the villain's monologue, overheard; reading it warps to 186.
class HiddenZembaForestRoom : public RoomFrame {
 public:
  TalkSign villainTalk;

  HiddenZembaForestRoom();
  void Setup() override;
  void Event(Player& player) override;
  void DrawOverlay() override;
};

// Room 186: the evil god. Its kill plays the last words, the staff roll
// with the dream epilogue, and ends the program. No exit, no save.
class EvilGodChaos1Room : public RoomFrame {
 public:
  ChaosBoss chaos[1];
  StaffRoll staffRoll;
  TalkSign chaosTalk;   // narrator, never updated or drawn by the room

  EvilGodChaos1Room();
  void Setup() override;
  void Event(Player& player) override;
  void Spawn() override;
};
