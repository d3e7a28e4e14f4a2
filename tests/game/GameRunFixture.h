// Whole-program runs: WinMain in a temporary working directory that holds
// the stand-in archives and a setting.txt, on the headless kit with its
// virtual clock, input scripted per flip and per game step.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Player.h"
#include "core/Room.h"
#include "core/RoomFactory.h"
#include "enemies/Enemy.h"
#include "tests/support/KitFixture.h"

// What a playtest room saw of the player at the start of one game step
// (before that step's player update).
struct SeenPlayer {
  int x, y, state, hp, invincible, slashes, level, money, maxHp, mp;
};

// The link between a test and the rooms it swaps into the game: the rooms
// call onStep from their event, once per game step, with the game's player.
struct PlaytestLink {
  std::function<void(Player&)> onStep;
  int strikePower = 0;   // > 0: the striker's body box lies on the player
  std::vector<SeenPlayer> seen;
};
extern PlaytestLink* g_playtest;

// An enemy that does nothing but touch: parked far away, or, while the link
// asks for it, put on the player with its body box at the asked power.
class StrikerEnemy : public Enemy {
 public:
  static constexpr int kParkX = 1900;
  static constexpr int kParkY = 0;
  StrikerEnemy();
  void Reset() override;
  void Think(Player& player) override;
};

// A 2000 x 600 room with a floor whose top is at y 500, the first
// background, no exits, and one striker; its event reports to the link.
class PlaytestRoom : public Room {
 public:
  static constexpr int kFloorTop = 500;
  StrikerEnemy striker[1];
  PlaytestRoom();
  void Setup() override;
  void Event(Player& player) override;
};

Room* BuildPlaytestRoom();

// Pixels of a PNG file as 0x00RRGGBB, or empty when it cannot be read.
struct PngPixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;
};
PngPixels ReadPng(const std::string& path);

class GameRun : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Swaps the playtest room in for a room id until the end of the test.
  void UsePlaytestRoom(int roomId);
  // Runs WinMain; onFlip is called after every flip of the program.
  int RunWinMain(std::function<void(int flip)> onFlip);

  TempDir dir_;
  PlaytestLink link_;

 private:
  std::unique_ptr<ScopedCurrentDir> cwd_;
  std::vector<std::pair<int, RoomBuilder>> replaced_;
};
