/*
 * Drives the current room one frame at a time. Frame sets the pad and checks exits, then runs the
 * room's update and the player's tick, each inside RunModal. RunModal installs a message hook that
 * answers any window with scripted pads or the answer cycle. A stop reason stays in stop_ until
 * Build or Adopt resets it, so Step, StepPads and StepWith all end at the first stop. The harness
 * owns the global CurrentRoom and deletes it on rebuild and on destruction.
 */
#include "tests/support/RoomHarness.h"

#include <iterator>

#include "core/PadInput.h"
#include "core/RoomFactory.h"
#include "core/RoomManager.h"
#include "enemies/Enemy.h"
#include "kit/kit.h"
#include "kit/kit_test.h"

namespace {

// Pads fed to a window, one per pass: a fresh press every other pass.
constexpr int kYesCycle[] = {KIT_PAD_UP, 0, KIT_PAD_1, 0, KIT_PAD_DOWN, 0};
constexpr int kNoCycle[] = {KIT_PAD_DOWN, 0, KIT_PAD_1, 0};

}  // namespace

int RoomHarness::AnswerPad(Answer answer, int pass) {
  if (pass < 0) pass = 0;
  // A negative pass counts as 0. For yes, passes 0 to 6 give Up, none, pad 1, none, Down, none,
  // then Up again.
  if (answer == kAnswerYes) return kYesCycle[pass % std::size(kYesCycle)];
  return kNoCycle[pass % std::size(kNoCycle)];
}

// Members are built in declaration order, so the directory exists before cwd_ enters it and the
// kit starts inside it. The destructor tears them down in reverse.
RoomHarness::RoomHarness()
    : dir_(std::make_unique<TempDir>()),
      // A save point answered yes writes its file here, not in the build.
      cwd_(std::make_unique<ScopedCurrentDir>(dir_->path())),
      kit_(std::make_unique<KitSession>()) {
  KitTestSetFlipInterval(0);
  PadInput = PadInputState();
}

RoomHarness::~RoomHarness() {
  delete CurrentRoom;
  CurrentRoom = nullptr;
  KitTestOnProcessMessages(nullptr);
  PadInput = PadInputState();
  kit_.reset();
  cwd_.reset();
  dir_.reset();
}

Room& RoomHarness::Build(int roomId) {
  player_.SetRoomId(roomId);
  delete CurrentRoom;
  // CurrentRoom is nulled before the factory runs, so nothing can see the deleted room.
  CurrentRoom = nullptr;
  CurrentRoom = BuildRoomForId(roomId);
  return Adopt(CurrentRoom);
}

Room& RoomHarness::Adopt(Room* room) {
  if (CurrentRoom != room) {
    delete CurrentRoom;
    CurrentRoom = room;
  }
  for (AttackObject& attack : player_.attacks) attack.Clear();
  player_.StopAction();
  player_.state = STATE_AIRBORNE;
  PadInput.Clear();
  stop_ = kRan;
  exitTaken_ = -1;
  // frame_ restarts at 0, so StepWith's frame numbers count from this build. The window counters
  // carry over.
  frame_ = 0;
  return *CurrentRoom;
}

int RoomHarness::Step(int frames, int pad) {
  return StepWith(frames, [pad](int) { return pad; });
}

int RoomHarness::StepPads(std::initializer_list<int> pads) {
  int run = 0;
  for (int pad : pads) {
    if (stop_ != kRan) break;
    const int before = frame_;
    Frame(pad);
    // A frame stopped at an exit leaves frame_ unchanged and adds nothing to the count.
    run += frame_ - before;
  }
  return run;
}

int RoomHarness::StepWith(int frames, const std::function<int(int frame)>& pad) {
  int run = 0;
  for (int i = 0; i < frames && stop_ == kRan; ++i) {
    const int before = frame_;
    Frame(pad(frame_));
    run += frame_ - before;
  }
  return run;
}

void RoomHarness::Frame(int pad) {
  if (stop_ != kRan || CurrentRoom == nullptr) return;
  KitTestSetPad(pad);
  PadInput.Update();

  // The room manager's part: the first exit taken ends the visit.
  Room& r = *CurrentRoom;
  const int exits = r.LiveExitCount();
  for (int i = 0; i < exits; ++i) {
    RoomExit& exit = r.exits[i];
    // An exit of a warp kind is taken at once without TestDoor, while a door is taken only when
    // TestDoor accepts the player.
    if (exit.kind == EXIT_WARP || exit.kind == EXIT_WARP_NO_FADE || exit.TestDoor(player_)) {
      exitTaken_ = i;
      stop_ = kExitTaken;
      return;
    }
  }

  // Windows and other modal loops (the room's and the player's own) see
  // the answer cycle instead of the frame's pad.
  const int windowsBefore = windowsOpened_;
  if (!RunModal(pad, [&] { r.Update(player_); })) return;
  if (!RunModal(pad, [&] { player_.Tick(); })) return;
  // Both steps may open windows, but a frame adds at most one to the count.
  if (windowsOpened_ > windowsBefore + 1) windowsOpened_ = windowsBefore + 1;
  ++frame_;
  if (drawEvery_ > 0 && frame_ % drawEvery_ == 0) DrawFrame();
  if (player_.state == STATE_DEAD) stop_ = kPlayerDied;
}

bool RoomHarness::RunModal(int pad, const std::function<void()>& body) {
  passes_ = 0;
  closing_ = false;
  KitTestOnProcessMessages([this](int) {
    ++passes_;
    if (closing_) return;
    // Past the limit the quit is requested once, and later passes set no pad.
    if (passes_ > passLimit_) {
      // Staff rolls and windows that want more than an answer: close them.
      closing_ = true;
      KitTestRequestQuit();
      return;
    }
    if (!script_.empty()) {
      const std::size_t k = static_cast<std::size_t>(passes_ - 1);
      // A script takes priority over the answer cycle: pass k gets entry k, then 0 until the
      // limit.
      KitTestSetPad(k < script_.size() ? script_[k] : 0);
      return;
    }
    KitTestSetPad(AnswerPad(answer_, passes_ - 1));
  });
  body();
  KitTestOnProcessMessages(nullptr);
  KitTestSetPad(pad);
  if (passes_ > 0) {
    ++windowsOpened_;
    // The script is used up by the first step that opened a window.
    script_.clear();
  }

  if (!KitIsRunning()) {
    // The room ended the program.
    stop_ = kKitEnded;
    // The frame that ended the kit still counts, and the kit is started again so later calls can
    // run.
    ++frame_;
    RestartKit();
    return false;
  }
  if (closing_) {
    ++closedByLimit_;
    RestartKit();   // forgets the quit request
  }
  return true;
}

void RoomHarness::RestartKit() {
  KitEnd();
  KitInit();
}

void RoomHarness::DrawFrame() {
  PlaceCamera(player_);
  KitClearScreen();
  // The player is drawn between the room's back and front layers.
  CurrentRoom->Draw();
  player_.Draw();
  CurrentRoom->DrawFront();
  KitFlip();
}

int RoomHarness::SlotAlive(int slot) const {
  const Enemy* e = SlotEnemy(slot);
  return e != nullptr && e->alive != 0 ? 1 : 0;
}

int RoomHarness::LiveEnemies() const {
  int n = 0;
  for (int i = 0; i < SlotCount(); ++i) n += SlotAlive(i);
  return n;
}

Enemy* RoomHarness::SlotEnemy(int slot) const {
  const Room& r = *CurrentRoom;
  // The bound is the size of the enemies vector, not enemySlotCount.
  if (slot < 0 || slot >= static_cast<int>(r.enemies.size())) return nullptr;
  return r.enemies[slot];
}

int RoomHarness::SlotEntry(int slot) const {
  const Enemy* e = SlotEnemy(slot);
  if (e == nullptr) return -1;
  const auto& storage = CurrentRoom->Storage();
  for (std::size_t i = 0; i < storage.size(); ++i)
    if (storage[i] == e) return static_cast<int>(i);
  return -1;
}

int RoomHarness::ObjectSlotIsMember(int slot) const {
  if (slot < 0 || slot >= ROOM_OBJECT_COUNT) return 0;
  // A slot pointing at its own drops entry holds no member.
  return CurrentRoom->objects[slot] != &CurrentRoom->drops[slot] ? 1 : 0;
}

int RoomHarness::Tile(int column, int row) const {
  const TileMap& map = CurrentRoom->tiles;
  if (column < 0 || column >= map.width / TILE_SIZE || row < 0 || row >= map.height / TILE_SIZE)
    return 0;
  return map.cells[column][row];
}

void RoomHarness::FreeSlot(int slot) {
  // Only alive is cleared, and the enemy stays in its slot.
  if (Enemy* e = SlotEnemy(slot)) e->alive = 0;
}
