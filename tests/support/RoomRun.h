// A headless walk through rooms: the room harness plus the room manager's
// part of a door (the player moved to the target and the target room
// built), a player put down at a spot, a fresh Up press, and a strike on an
// enemy through the ordinary damage path (also every enemy in turn, and the
// wait for the dying to give their slots back). Also the small helpers of the
// region tests: a sturdy player, Up pressed at an object, and background
// handles that can be told apart.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Actor.h"
#include "core/AttackObject.h"
#include "core/ImageBank.h"
#include "core/Player.h"
#include "core/RoomObject.h"
#include "core/PadInput.h"
#include "core/SoundBank.h"
#include "enemies/Enemy.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tests/support/PlayerSlash.h"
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

// A spot the hero can stand at (a door, a sign): its cell is open and the
// cell below it is ground.
inline ::testing::AssertionResult StandableAt(const RoomHarness& h, int x, int y) {
  const int here = h.Tile(x / 50, y / 50);
  const int below = h.Tile(x / 50, y / 50 + 1);
  if ((here == 0 || here == 5) && below != 0 && below != 5) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << x << ", " << y << "): cell " << here << ", below "
                                       << below;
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

// An enemy the hero can still strike: alive and not in its death sequence.
inline bool Strikable(const Enemy* e) {
  return e != nullptr && e->alive == 1 && e->hp > 0 && e->state != STATE_UNHITTABLE;
}

// The spot is open (empty or water) and has floor right below it: the hero
// can stand there.
inline bool HasFloor(const RoomHarness& h, int x, int y) { return StandableAt(h, x, y); }

class RoomRun : public ::testing::Test {
 protected:
  static constexpr int kSoundBase = 50000;   // fake handle of sound slot s

  void SetUp() override {
    ASSERT_TRUE(h.ok());
    // Sounds told apart by slot in the kit's log.
    std::copy(std::begin(SoundBank.handles), std::end(SoundBank.handles), savedSounds_);
    for (int s = 0; s < SOUND_BANK_SLOTS; ++s) SoundBank[s] = kSoundBase + s;
    KitTestClearSoundLog();
  }
  void TearDown() override {
    std::copy(std::begin(savedSounds_), std::end(savedSounds_), SoundBank.handles);
  }

  Player& player() { return h.player(); }
  int& Flag(int index) { return h.Flag(index); }

  // The room of an id, entered as at the start of a visit.
  Room& Enter(int roomId) {
    KitTestClearSoundLog();
    return h.Build(roomId);
  }

  // After Step stopped on an exit: the player goes through it.
  int Through() {
    EXPECT_EQ(h.stop(), RoomHarness::kExitTaken);
    if (h.stop() != RoomHarness::kExitTaken) return -1;
    const RoomExit exit = h.Exit(h.exitTaken());
    player().x = exit.destX;
    player().y = exit.destY;
    Enter(exit.destRoom);
    return exit.destRoom;
  }

  // The player standing at (x, y), still.
  void StandAt(int x, int y) {
    player().x = x;
    player().y = y;
    player().speedY = 0;
    player().state = STATE_GROUND;
  }

  // One frame without keys, then one in which Up is freshly pressed.
  void PressUp() {
    h.Step(1, 0);
    if (h.stop() == RoomHarness::kRan) h.Step(1, KIT_PAD_UP);
  }

  // Stands at a door and takes it; the target room's id.
  int TakeDoor(int x, int y) {
    StandAt(x, y);
    PressUp();
    return Through();
  }

  // Hits the enemy of a slot with the player's attacks until the room
  // counts a kill (the player kept alive meanwhile); the frames taken, or
  // -1 when no kill came. An element of ELEMENT_ABSOLUTE passes barriers.
  int Strike(int slot, int maxFrames = 200, int element = 0) {
    const int kills = h.KillCount();
    for (int i = 0; i < maxFrames; ++i) {
      Enemy* e = h.SlotEnemy(slot);
      if (e == nullptr || e->alive == 0) return -1;
      AimSlash(player(), *e, 100000).element = element;
      player().hp = player().maxHp = 100000;
      h.Step(1);
      if (h.KillCount() != kills) return i + 1;
      if (h.stop() != RoomHarness::kRan) return -1;
    }
    return -1;
  }

  // Kills every strikable enemy until the kill count reaches `kills`; where
  // none stands, waits up to `waitFrames` frames for the next to come.
  void KillUpTo(int kills, int waitFrames = 0) {
    for (int guard = 0; h.KillCount() < kills && guard < 100; ++guard) {
      int slot = FirstStrikable();
      for (int f = 0; slot < 0 && f < waitFrames; ++f) {
        h.Step(1);
        slot = FirstStrikable();
      }
      ASSERT_GE(slot, 0) << "no enemy left at kill " << h.KillCount();
      ASSERT_GT(Strike(slot), 0);
    }
    ASSERT_GE(h.KillCount(), kills);
  }
  int FirstStrikable() const {
    for (int slot = 0; slot < h.SlotCount(); ++slot)
      if (Strikable(h.SlotEnemy(slot))) return slot;
    return -1;
  }

  // Lets every death sequence run out: the dead give their slots back.
  void WaitOutDeaths() {
    for (int f = 0; f < 60; ++f) {
      bool dying = false;
      for (int s = 0; s < h.SlotCount(); ++s)
        if (h.SlotAlive(s) && !Strikable(h.SlotEnemy(s))) dying = true;
      if (!dying) return;
      h.Step(1);
    }
    FAIL() << "a death sequence did not end";
  }

  // Times the sound of bank slot `slot` was played since the room was entered.
  static int Sounds(int slot) {
    const std::string prefix = "sound " + std::to_string(kSoundBase + slot) + " ";
    return static_cast<int>(std::count_if(
        KitTestSoundLog().begin(), KitTestSoundLog().end(),
        [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
  }
  static int LogCount(const std::string& line) {
    return static_cast<int>(
        std::count(KitTestSoundLog().begin(), KitTestSoundLog().end(), line));
  }
  // Position in the sound log of the first line equal to `line`, -1 if none.
  static int LogIndex(const std::string& line) {
    const auto& log = KitTestSoundLog();
    const auto it = std::find(log.begin(), log.end(), line);
    return it == log.end() ? -1 : static_cast<int>(it - log.begin());
  }
  // Pages shown by the windows since the room was entered: each closed page
  // sounds the cursor once.
  static int PagesShown() { return Sounds(SND_CURSOR); }

  RoomHarness h;

 private:
  int savedSounds_[SOUND_BANK_SLOTS] = {};
};
