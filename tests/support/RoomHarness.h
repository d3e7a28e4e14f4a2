// Runs one room headless, frame by frame, as the game loop would: pad
// input, the exit test, the room's step and the player's. Windows opened by
// the room are answered from a pad cycle (Up, Z, Down for yes; Down, Z for
// no); a window or staff roll that runs past a pass limit is closed, and a
// room that shuts the kit down ends the run, with the kit started again.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Player.h"
#include "core/Room.h"
#include "tests/support/KitFixture.h"

class RoomHarness {
 public:
  enum Answer { kAnswerYes, kAnswerNo };

  // The pad fed to a window's pass `pass` (counted from 0) for an answer:
  // Up, Z, Down for yes; Down, Z for no; a fresh press every other pass.
  static int AnswerPad(Answer answer, int pass);

  // Why Step stopped before its frame count.
  enum Stop { kRan = 0, kExitTaken, kPlayerDied, kKitEnded };

  RoomHarness();
  ~RoomHarness();
  RoomHarness(const RoomHarness&) = delete;
  RoomHarness& operator=(const RoomHarness&) = delete;

  bool ok() const { return kit_ != nullptr && kit_->ok(); }

  // Builds the room of an id through the room factory (the player enters
  // it: its room id is set) and makes it the current room.
  Room& Build(int roomId);
  // Takes over a room built by the test.
  Room& Adopt(Room* room);
  Room& room() { return *CurrentRoom; }
  Player& player() { return player_; }

  // Runs up to `frames` frames with the pad held as `pad` (KIT_PAD_ bits).
  // Stops early when an exit is taken, the player has died or the room ended
  // the kit; returns the number of frames whose room step ran (a frame that
  // ends the kit counts; one whose exit test took an exit does not).
  int Step(int frames, int pad = 0);
  // One frame per entry of the list.
  int StepPads(std::initializer_list<int> pads);
  // Pad bits from a function of the frame number (counted from the build).
  int StepWith(int frames, const std::function<int(int frame)>& pad);

  void SetAnswer(Answer answer) { answer_ = answer; }
  // Pads for the windows of the next frame that opens one, one per pass
  // (then nothing until the pass limit); the answer cycle again after it.
  void SetWindowScript(std::vector<int> pads) { script_ = std::move(pads); }
  // Window passes allowed in one frame before the window is closed.
  void SetWindowPassLimit(int passes) { passLimit_ = passes; }
  // Draw every n-th frame (0: never).
  void SetDrawEvery(int n) { drawEvery_ = n; }

  Stop stop() const { return stop_; }
  int exitTaken() const { return exitTaken_; }   // -1 while none
  int frame() const { return frame_; }
  int windowsOpened() const { return windowsOpened_; }   // frames with window passes
  int windowsClosedByLimit() const { return closedByLimit_; }

  // Readers.
  int& Flag(int index) { return player_.flags[index]; }
  int SpawnCount() const { return CurrentRoom->spawnCount; }
  int KillCount() const { return CurrentRoom->killCount; }
  int SlotCount() const { return CurrentRoom->enemySlotCount; }
  int SlotAlive(int slot) const;
  int LiveEnemies() const;
  Enemy* SlotEnemy(int slot) const;
  // Storage index of the enemy a slot is aimed at (-1: none).
  int SlotEntry(int slot) const;
  const RoomExit& Exit(int i) const { return CurrentRoom->exits[i]; }
  RoomObject* Object(int slot) const { return CurrentRoom->objects[slot]; }
  // 1 when Room::objects[slot] holds a member object, not its drop.
  int ObjectSlotIsMember(int slot) const;
  int Tile(int column, int row) const;

  // Ends an enemy's death at once: its slot is free for the next spawn.
  void FreeSlot(int slot);

 private:
  void Frame(int pad);
  // Runs a step with the answer cycle fed to any modal loop inside it;
  // false when the step ended the kit.
  bool RunModal(int pad, const std::function<void()>& body);
  void RestartKit();
  void DrawFrame();

  std::unique_ptr<TempDir> dir_;
  std::unique_ptr<ScopedCurrentDir> cwd_;
  std::unique_ptr<KitSession> kit_;
  Player player_;
  Answer answer_ = kAnswerYes;
  std::vector<int> script_;
  int passLimit_ = 300;
  int drawEvery_ = 0;
  Stop stop_ = kRan;
  int exitTaken_ = -1;
  int frame_ = 0;
  int passes_ = 0;
  bool closing_ = false;
  int windowsOpened_ = 0;
  int closedByLimit_ = 0;
};
