// The legendary arena (room 209), opened after the final boss: three bosses
// of the late story in a row, with stats set by story; the win gives the
// dark-hero skills in the first story, the seal of power in the second.
#pragma once

#include "core/TalkSign.h"
#include "enemies/GorozoBosses.h"
#include "enemies/LightDouble.h"
#include "enemies/RivalMari.h"
#include "rooms/RoomFrame.h"

class LegendArenaRoom : public RoomFrame {
 public:
  // Fought in the opposite order: the villain first, the rival last.
  Mari2Boss rival[1];
  Ruvak5Boss lightDouble[1];
  Gorozo2Boss villain[1];
  TalkSign victorySign;

  LegendArenaRoom();
  void Setup() override;
  void Event(Player& player) override;

 private:
  void SetStatsByStory(const Player& player);
  void Win(Player& player);
};
