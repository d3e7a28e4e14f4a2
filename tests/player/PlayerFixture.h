// A headless kit, a 1000 x 600 room with a floor whose top is at y 500,
// and a fresh player standing on nothing in particular.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/Camera.h"
#include "core/PadInput.h"
#include "core/Player.h"
#include "core/Room.h"
#include "enemies/Enemy.h"
#include "kit/kit.h"
#include "kit/kit_test.h"

class PlayerFixture : public testing::Test {
 protected:
  static constexpr int kFloorTop = 500;

  void SetUp() override {
    KitTestSetHeadless(true);
    KitTestReset();
    room = std::make_unique<Room>();
    room->tiles.width = 1000;
    room->tiles.height = 600;
    for (int c = 0; c < 20; ++c) room->tiles.SetCell(c, kFloorTop / TILE_SIZE, 1);
    CurrentRoom = room.get();
    PadInput.Clear();
    CameraX = 0;
    CameraY = 0;
  }

  void TearDown() override {
    CurrentRoom = nullptr;
    PadInput.Clear();
  }

  // Puts the player on the floor in the ground state.
  void StandAt(int x) {
    player.x = x;
    player.y = kFloorTop - player.height;
    player.state = STATE_GROUND;
    player.speedY = 0;
  }

  // One game step with these inputs held (and just pressed where asked).
  void Step(std::initializer_list<int> held = {}, std::initializer_list<int> pressed = {},
            int command = -1) {
    for (int i = 0; i < PAD_INPUT_COUNT; ++i) {
      PadInput.held[i] = 0;
      PadInput.pressed[i] = 0;
    }
    for (int b : held) PadInput.held[b] = 1;
    for (int b : pressed) PadInput.pressed[b] = PadInput.held[b] = 1;
    PadInput.command = command;
    player.Tick();
  }

  // The random number the next KitRandom(n) will give, without using it up.
  static int PeekRandom(int n, std::uint32_t seed) {
    KitSeedRandom(seed);
    const int r = KitRandom(n);
    KitSeedRandom(seed);
    return r;
  }

  int CountAttacks(int type) const {
    int n = 0;
    for (const AttackObject& a : player.attacks) n += a.type == type;
    return n;
  }

  std::unique_ptr<Room> room;
  Player player;
};
