// Helpers for the fire valley and town tests: a sturdy player, settling a
// room, and pressing Up at an object as a standing player would.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/ImageBank.h"
#include "core/Player.h"
#include "core/RoomObject.h"
#include "kit/kit.h"
#include "tests/support/RoomHarness.h"

constexpr int Z = KIT_PAD_1;
constexpr int A = KIT_PAD_4;
constexpr int UP = KIT_PAD_UP;
constexpr int DOWN = KIT_PAD_DOWN;

// The enemies of a road may not end the run while the test counts them.
inline void Toughen(Player& player) {
  player.hp = player.maxHp = 100000000;
}

// One frame with the player standing on `object` and Up freshly pressed.
inline void PressUpAt(RoomHarness& h, const RoomObject& object) {
  h.Step(1);
  Player& p = h.player();
  p.x = object.x;
  p.y = object.y;
  p.state = STATE_GROUND;
  h.Step(1, UP);
}

// Distinct background handles, so that a room's choice can be read back.
class BackgroundMarks {
 public:
  static constexpr int kBase = 7000;
  BackgroundMarks() {
    for (int i = 0; i < 10; ++i) {
      saved_[i] = ImageBank[IMG_BACKGROUND + i];
      ImageBank[IMG_BACKGROUND + i] = kBase + i + 1;
    }
  }
  ~BackgroundMarks() {
    for (int i = 0; i < 10; ++i) ImageBank[IMG_BACKGROUND + i] = saved_[i];
  }

 private:
  int saved_[10] = {};
};
