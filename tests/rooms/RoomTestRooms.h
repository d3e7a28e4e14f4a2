// Small rooms built with the room frame for the frame's own tests.
#pragma once

#include <functional>

#include "core/PadInput.h"
#include "core/Player.h"
#include "core/RoomObject.h"
#include "enemies/Enemy.h"
#include "kit/kit.h"
#include "rooms/RoomFrame.h"

// An enemy that stays where it is put and never hurts.
class StillEnemy : public Enemy {
 public:
  StillEnemy() {
    SetStats(10, 1);
    width = height = 50;
  }
  void Tick(Player&) override {}
  void Think(Player&) override {}
  void Draw() override {}
};

// An object that counts its calls; Update answers `result`.
class CountingObject : public RoomObject {
 public:
  int draws = 0;
  int actions = 0;
  int updates = 0;
  int result = OBJECT_NOTHING;
  void Action(Player&) override { ++actions; }
  int Update(Player&) override {
    ++updates;
    return result;
  }
  void Draw() override { ++draws; }
};

// A yes/no window in the manner of the question sign: cursor on yes, Up and
// Down move it, Z confirms, then a page closed by Down. 2 yes, 3 no, 0 when
// the window was closed.
class AskingObject : public RoomObject {
 public:
  int passes = 0;
  int Update(Player&) override {
    int yes = 1;
    for (;;) {
      if (KitProcessMessages() != 0) return OBJECT_NOTHING;
      ++passes;
      PadInput.Update();
      if (PadInput.pressed[PAD_Z]) break;
      if (PadInput.pressed[PAD_DOWN]) yes = 0;
      if (PadInput.pressed[PAD_UP]) yes = 1;
    }
    for (;;) {
      if (KitProcessMessages() != 0) return OBJECT_NOTHING;
      ++passes;
      PadInput.Update();
      if (PadInput.pressed[PAD_DOWN]) break;
    }
    return yes ? OBJECT_WINDOW : OBJECT_ANSWER_NO;
  }
};

// Three pools of ten, `slots` slots from the first pool, a floor, and a
// Spawn and Event the test chooses.
class FrameTestRoom : public RoomFrame {
 public:
  StillEnemy first[10];
  StillEnemy second[10];
  StillEnemy third[10];
  void (Room::*rule)() = nullptr;
  std::function<void(FrameTestRoom&, Player&)> event;
  int slots;

  explicit FrameTestRoom(void (Room::*spawnRule)(), int slotCount = 10)
      : rule(spawnRule), slots(slotCount) {
    Pools(first, second, third);
    Setup();
  }
  void Setup() override {
    Title("test");
    Music(0);
    Exits({{100, 400, 0, 0, 21}});
    Background(1);
    Slots(slots, first);
    Tiles(
        "0000000000\n"
        "0000000000\n"
        "0000000000\n"
        "0000000000\n"
        "0000000000\n"
        "0000000000\n"
        "0000000000\n"
        "0000000000\n"
        "0000000000\n"
        "1111111111\n");
  }
  void Spawn() override {
    if (rule != nullptr) (this->*rule)();
  }
  void Event(Player& player) override {
    if (event) event(*this, player);
  }

  // The frame's helpers, open to the tests.
  using RoomFrame::BossFight;
  using RoomFrame::ClearObjectSlot;
  using RoomFrame::Drive;
  using RoomFrame::Fanfare;
  using RoomFrame::NarrateOnce;
  using RoomFrame::ObjectSlot;
  using RoomFrame::OpenExits;
  using RoomFrame::PlaceFacingRandom;
  using RoomFrame::SetUpWarp;
  using RoomFrame::Warp;
};
