// The creation god Zemba (rooms 179 to 181): one form per room, left only by
// the warps armed when a form falls. The greeting of room 179 takes the
// full-restore items for the fight in the first story; the last form's fall
// gives them back and sends the hero to the choice room, or in the second
// story opens the castle and goes there.
#pragma once

#include "core/TalkSign.h"
#include "enemies/HorigodBosses.h"
#include "rooms/RoomFrame.h"

class ZembaLegend1Room : public RoomFrame {
 public:
  static constexpr int kJuiceItem = 10;

  TalkSign narrator;   // never in Room::objects: shown by the event alone
  HorigodBoss god[10];

  ZembaLegend1Room();
  void Setup() override;
  void Event(Player& player) override;
  void Spawn() override { SpawnOnceAtLeft(); }
};

class ZembaLegend2Room : public RoomFrame {
 public:
  Horigod2Boss god[10];

  ZembaLegend2Room();
  void Setup() override;
  void Event(Player& player) override;
  void Spawn() override;
};

class ZembaLegend3Room : public RoomFrame {
 public:
  TalkSign narrator;
  Horigod3Boss god[10];

  ZembaLegend3Room();
  void Setup() override;
  void Event(Player& player) override;
  void Spawn() override;
};
