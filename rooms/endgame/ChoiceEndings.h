// After the god's fall in the first story: the choice room (182) with its
// three doors, the emperor ending (183) that prepares the second story, and
// the truth scene (184) that turns the start forest towards the dream
// ending.
#pragma once

#include "core/SavePoint.h"
#include "core/StaffRoll.h"
#include "core/TalkSign.h"
#include "rooms/RoomFrame.h"

class GodsChoiceRoom : public RoomFrame {
 public:
  TalkSign narrator;   // never in Room::objects: shown by the event alone
  TalkSign emperorDoorSign;
  TalkSign truthDoorSign;
  TalkSign returnDoorSign;
  SavePoint savePoint;

  GodsChoiceRoom();
  void Setup() override;
  void Event(Player& player) override;
};

class EmperorEndRoom : public RoomFrame {
 public:
  static constexpr int kFirstSkillFlag = 120;   // the second story's first skill

  StaffRoll staffRoll;

  EmperorEndRoom();
  void Setup() override;
  void Event(Player& player) override;
};

class TruthRoom : public RoomFrame {
 public:
  TalkSign narrator;

  TruthRoom();
  void Setup() override;
  void Event(Player& player) override;
};
