// The challenge bouts: one room each, a fixed line of opponents fought one
// after another in the one enemy slot. Room 169 holds five dark doubles of
// the hero, room 170 the rival in her two forms. Each next opponent steps
// in where the last one's death sequence ended and brings its own music;
// the last one also darkens the background. The win sets the bout's flag
// and warps back to the heaven hub.
#pragma once

#include "core/TalkSign.h"
#include "enemies/HeroDoubles.h"
#include "enemies/LightDouble.h"
#include "enemies/RivalMari.h"
#include "rooms/RoomFrame.h"

class ChallengeBoutRoom : public RoomFrame {
 protected:
  // Setup shared by both bouts, before the room's own signs and drops.
  void SetUpBout();
  // The next opponent at the beaten one's last spot, facing left. Fails
  // (and is tried again next frame) while the death sequence holds the slot.
  int HandOver(Enemy* next);
  // Fanfare, flag, the narrator, then the forced exit to the hub.
  void Win(Player& player, int flag, TalkSign& sign);
};

class RuvakLegend1Room : public ChallengeBoutRoom {
 public:
  Ruvak4Boss fourth[1];
  Ruvak3Boss third[1];
  Ruvak1Boss first[1];
  Ruvak2Boss second[1];
  Ruvak5Boss light[1];
  TalkSign victorySign;   // narrator: shown only through its window

  RuvakLegend1Room();
  void Setup() override;
  void Event(Player& player) override;
};

class RuvakLegend2Room : public ChallengeBoutRoom {
 public:
  static constexpr int kProofItem = 20;   // "鬼神の証"

  Mari1Boss rival[1];
  Mari2Boss trueRival[1];
  TalkSign victorySign;

  RuvakLegend2Room();
  void Setup() override;
  void Event(Player& player) override;
};
