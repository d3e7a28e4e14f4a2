// The save point: writes save.dat from a small yes/no window and, once both
// stories are open, switches between them.
#pragma once

#include "core/RoomObject.h"

// Values of the player's storySwitchState flag.
constexpr int STORY_SWITCH_CLOSED = 0;
constexpr int STORY_SWITCH_UNLOCKED = 1;  // unlocked, not yet introduced: no window
constexpr int STORY_SWITCH_OPEN = 2;

class SavePoint : public RoomObject {
 public:
  void Init(int x, int y);

  void Action(Player& player) override;
  int Update(Player& player) override { return UpdateOnUpKey(player); }
};
