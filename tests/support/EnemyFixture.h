// Enemy test support: a headless kit, a room with a tile map and a floor, a
// player out of the way, scripted KitRandom values, fake bank handles (so a
// picture or sound tells its slot), and helpers to spawn enemies, run room
// steps and read positions, states, shots and the kill count.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/Player.h"
#include "core/Room.h"
#include "enemies/Enemy.h"
#include "kit/kit_test.h"
#include "tests/support/KitFixture.h"

// Builds a fresh enemy of one kind, for tables of cases over several kinds.
using Factory = std::function<std::unique_ptr<Enemy>()>;

template <class E>
Factory Make() {
  return [] { return std::make_unique<E>(); };
}

// KitRandom answers from a script while it lasts, then `fallback`; every
// call's n is recorded.
class ScriptedRandom {
 public:
  ScriptedRandom() = default;
  ~ScriptedRandom() { Uninstall(); }
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  // Routes KitRandom here (after the kit was reset, which drops hooks).
  void Install();
  void Uninstall();
  void Script(std::initializer_list<int> values);
  void Push(int value) { script_.push_back(value); }
  void SetFallback(int value) { fallback_ = value; }
  void Clear();
  int Left() const { return static_cast<int>(script_.size()); }
  // The n of each KitRandom call since the last Clear.
  const std::vector<int>& Calls() const { return calls_; }

 private:
  std::deque<int> script_;
  std::vector<int> calls_;
  int fallback_ = 0;
};

// A room of `width` x `height` pixels, floor of kind 1 in row `floorRow`.
class EnemyTestRoom : public Room {
 public:
  EnemyTestRoom(int width, int height, int floorRow);
  void SetTile(int column, int row, int kind) { tiles.SetCell(column, row, kind); }
  void FillRow(int row, int fromColumn, int toColumn, int kind);
  void ClearAll();
};

class EnemyFixture : public ::testing::Test {
 protected:
  static constexpr int kRoomWidth = 1000;
  static constexpr int kRoomHeight = 600;
  static constexpr int kFloorRow = 10;
  static constexpr int kFloorTop = kFloorRow * 50;  // 500
  static constexpr int kImageBase = 100000;         // fake handle of image slot s: base + s
  static constexpr int kSoundBase = 50000;          // fake handle of sound slot s: base + s

  void SetUp() override;
  void TearDown() override;

  // Spawns through Room::SpawnEnemy (reset, place, alive) in a new slot.
  void Spawn(Enemy& e, int x, int y, int facing);
  // Empties the room's slots (before enemies of a loop go out of scope).
  void ForgetEnemies() { room->SetEnemySlotCount(0); }
  // Spawns standing on the floor, in the ground state.
  void SpawnOnFloor(Enemy& e, int x, int facing);
  // Puts an enemy down on ground whose top is at `groundTop`.
  static void StandOn(Enemy& e, int x, int groundTop);

  // Room steps (enemy ticks, their attacks, both damage exchanges).
  void Run(int steps = 1);

  // The player: far away by default; TouchPlayer moves it onto a box.
  void MovePlayerAway();
  void PlacePlayerOn(const Actor& figure);
  // A live player attack over the enemy's box, hit in the next room step.
  AttackObject& AimPlayerAttackAt(const Enemy& e, int power, int stun = 0, int invincible = 0);

  // A real 50x50 picture of `colour` in image bank slot `slot` (figures hold
  // bank slots and are drawn through the bank), for pixel checks of drawing.
  static void PutSolidPicture(int slot, unsigned int colour);

  // Cell of `sheet` that the enemy shows, -1 for the blank picture, -2 for
  // anything else.
  static int CellOf(const Actor& a, int sheet);
  static int CountShots(const Actor& a, int type);
  // The records of `type`, in slot order.
  static std::vector<const AttackObject*> Shots(const Actor& a, int type) {
    std::vector<const AttackObject*> out;
    for (const AttackObject& shot : a.attacks)
      if (shot.type == type) out.push_back(&shot);
    return out;
  }
  // Number of times the sound of bank slot `slot` was played.
  static int SoundCount(int slot);
  int Kills() const { return room->GetKillCount(); }
  int EnemyNumbers() const;   // live damage numbers over enemies

  std::unique_ptr<KitSession> kit;
  ScriptedRandom random;
  std::unique_ptr<EnemyTestRoom> room;
  Player player;
};
