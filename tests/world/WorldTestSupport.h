// Small rooms, enemies and objects for the world tests.
#pragma once

#include <string>
#include <vector>

#include "core/Player.h"
#include "core/Room.h"
#include "core/RoomObject.h"
#include "enemies/Enemy.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tests/support/KitFixture.h"

// Calls made during one test, in order.
inline std::vector<std::string>& CallLog() {
  static std::vector<std::string> log;
  return log;
}

class TestEnemy : public Enemy {
 public:
  int resets = 0;
  int ticks = 0;
  int stunAfterTick = 0;   // the tick leaves this stun behind
  std::string tag = "enemy";

  void Reset() override {
    ++resets;
    hp = maxHp = 10;
    x = y = 0;
    facing = 0;
    stun = 0;
  }
  void Tick(Player&) override {
    ++ticks;
    stun = stunAfterTick;
    CallLog().push_back("tick " + tag);
  }
  void Draw() override { CallLog().push_back("draw " + tag); }
};

class TestObject : public RoomObject {
 public:
  int result = OBJECT_NOTHING;
  std::string tag = "object";

  int Update(Player&) override {
    CallLog().push_back("update " + tag);
    return result;
  }
  void Draw() override { CallLog().push_back("draw " + tag); }
};

// A room whose overridable steps write to the call log.
class LoggingRoom : public Room {
 public:
  void Spawn() override { CallLog().push_back("spawn"); }
  void Event(Player&) override { CallLog().push_back("event"); }
  void DrawOverlay() override { CallLog().push_back("overlay"); }
};

// Headless kit for the length of a test.
using HeadlessKit = KitSession;
