/*
 * Builds a list of milestones and plays it through the game's own loop. Run hooks OnPump into the
 * kit's message pump, and each pump is sorted in one of two ways. If the hero's invincibility
 * still equals kStepMark, the pump is a window pass and gets a pad from the answer cycle.
 * Otherwise it starts a new GameStep. GameStep keeps the hero alive, enforces the frame cap and
 * advances over every milestone whose step returns true, collecting the pad to press. Doors are
 * found by a breadth-first search over the current room's live exits and the cached exits of
 * freshly built rooms. When all milestones are reached, or a cap is hit, the driver asks the kit
 * to quit.
 */
#include "tests/support/StoryDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <sstream>

#include "core/AttackObject.h"
#include "core/RoomExit.h"
#include "core/RoomFactory.h"
#include "core/RoomObject.h"
#include "core/WinMain.h"
#include "enemies/Enemy.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tests/support/FootReach.h"
#include "tests/support/PlayerSlash.h"

namespace {

// The hero's invincibility is set to this in every game step; the player's
// Tick lowers it by one, so a pump that finds it unchanged comes from a
// window inside the step, not from the game loop.
constexpr int kStepMark = 1000000;
// Message pumps allowed per game step of the cap (windows and rolls).
constexpr int kPumpsPerFrame = 40;

// The doors a hero can walk to and take: hidden warp spots outside the
// room and doors no one can stand at are no way.
bool Walkable(const Room& room, const RoomExit& e) {
  // A door counts only when it is active, of the door kind, not a hidden spot and usable per
  // foot::DoorUsable. Live and built rooms share this test, so the search and the walk agree on
  // which doors exist.
  return e.active == 1 && e.kind == EXIT_DOOR && !foot::HiddenSpot(room.tiles, e.x, e.y) &&
         foot::DoorUsable(room.tiles, e.x, e.y);
}

}  // namespace

// Milestones run strictly in the order added; returning *this lets a test chain calls.
StoryDriver& StoryDriver::Add(std::string name, std::function<bool(StoryDriver&, int&)> step) {
  milestones_.push_back({std::move(name), std::move(step)});
  return *this;
}

StoryDriver& StoryDriver::GoTo(int roomId) {
  // This re-plans every step from the room the hero is in now, so a detour through an unexpected
  // room still leads on. When no way exists the pad stays 0 and the milestone waits until the
  // frame cap fails the run.
  return Add("go to room " + std::to_string(roomId), [roomId](StoryDriver& d, int& pad) {
    if (d.RoomId() == roomId) return true;
    const int exit = d.NextExitTowards(roomId);
    if (exit >= 0) d.PressUpAtDoor(exit, pad);
    return false;
  });
}

StoryDriver& StoryDriver::TalkAt(int x, int y) {
  // The baseline of window passes is taken on the first call, not when the milestone is added,
  // because earlier milestones run windows too. The shared_ptr keeps that baseline across calls of
  // the copied lambda. Any later pass of any window counts as reached.
  auto before = std::make_shared<int>(-1);
  std::ostringstream name;
  name << "Up at (" << x << ", " << y << ")";
  return Add(name.str(), [x, y, before](StoryDriver& d, int& pad) {
    if (*before < 0) *before = d.windowPasses();
    if (d.windowPasses() > *before) return true;
    d.CheckOnFoot(foot::Standable(d.room().tiles, x, y), "spot", x, y);
    d.PressUpAt(x, y, pad);
    return false;
  });
}

StoryDriver& StoryDriver::UseObject(int slot) {
  auto before = std::make_shared<int>(-1);
  return Add("Up at object " + std::to_string(slot), [slot, before](StoryDriver& d, int& pad) {
    if (*before < 0) *before = d.windowPasses();
    if (d.windowPasses() > *before) return true;
    // The slot may be empty in this room; the milestone then waits without pressing anything.
    const RoomObject* o = d.room().objects[slot];
    if (o == nullptr) return false;
    d.CheckOnFoot(foot::Standable(d.room().tiles, o->x, o->y), "object", o->x, o->y);
    d.PressUpAt(o->x, o->y, pad);
    return false;
  });
}

StoryDriver& StoryDriver::TalkTo(int roomId, const std::string& who, Where where) {
  // The GoTo milestone comes first, so the hero normally arrives before this one runs. The room
  // check below still makes it wait if a window or door moved the hero elsewhere.
  GoTo(roomId);
  auto before = std::make_shared<int>(-1);
  return Add("talk to " + who, [roomId, who, where = std::move(where), before](StoryDriver& d,
                                                                         int& pad) {
    if (*before < 0) *before = d.windowPasses();
    if (d.windowPasses() > *before) return true;
    if (d.RoomId() != roomId) return false;
    const RoomObject* o = where(d.room());
    if (o == nullptr) return false;
    d.CheckOnFoot(foot::Standable(d.room().tiles, o->x, o->y), who, o->x, o->y);
    d.PressUpAt(o->x, o->y, pad);
    return false;
  });
}

StoryDriver& StoryDriver::Fight(const std::string& what, Test until) {
  // With an empty `until` the fight never ends by itself; that form suits a fight whose play ends
  // the program, followed by ProgramEnds.
  return Add("fight: " + what, [until = std::move(until)](StoryDriver& d, int&) {
    if (until && until(d)) return true;
    d.StrikeAll();
    return false;
  });
}

StoryDriver& StoryDriver::Loot(const std::string& what, Test until) {
  return Add("loot: " + what, [until = std::move(until)](StoryDriver& d, int&) {
    // `until` is called without an emptiness check, so Loot needs one.
    if (until(d)) return true;
    d.StrikeAll();
    // Only the first active drop is used each step: the hero is put on it again while it stays
    // active, and the next active drop is chosen once it is not.
    for (const DroppedItem& drop : d.room().drops) {
      if (drop.active == 0) continue;
      d.StandAt(drop.x, drop.y);
      break;
    }
    return false;
  });
}

void StoryDriver::StrikeAll() {
  Room& r = *CurrentRoom;
  Player& p = *player_;
  // Each living enemy gets its own attack record, in slot order, until the records run out;
  // enemies past the record count are not struck this step. The loop is bounded by both
  // enemySlotCount and the vector size.
  int record = 0;
  const int records = static_cast<int>(p.attacks.size());
  for (int s = 0; s < r.enemySlotCount && s < static_cast<int>(r.enemies.size()); ++s) {
    const Enemy* e = r.enemies[s];
    if (e == nullptr || e->alive == 0 || e->hp <= 0) continue;
    if (record >= records) break;
    AimSlash(p, *e, 100000, record++).element = ELEMENT_ABSOLUTE;
  }
}

StoryDriver& StoryDriver::WaitFor(const std::string& what, Test until) {
  return Add("wait for " + what, [until = std::move(until)](StoryDriver& d, int&) {
    return until(d);
  });
}

StoryDriver& StoryDriver::Then(const std::string& what, Act act) {
  // Reporting reached after one call makes the action run exactly once, in the step where it
  // becomes current.
  return Add(what, [act = std::move(act)](StoryDriver& d, int&) {
    act(d);
    return true;
  });
}

StoryDriver& StoryDriver::ProgramEnds() {
  // A step that never returns true; Run marks it reached afterwards, when RunGame returns with the
  // kit stopped.
  Add("the program ends", [](StoryDriver&, int&) { return false; });
  milestones_.back().endsProgram = true;
  return *this;
}

StoryDriver& StoryDriver::Answer(RoomHarness::Answer answer) {
  return Add("answer", [answer](StoryDriver& d, int&) {
    // Clearing answerPads_ lets the yes/no choice take effect, since OnPump prefers a non-empty
    // pad cycle. Both answer milestones finish at once, so the next milestone runs in the same
    // step.
    d.answer_ = answer;
    d.answerPads_.clear();
    return true;
  });
}

StoryDriver& StoryDriver::AnswerWith(std::vector<int> pads) {
  return Add("answer", [pads = std::move(pads)](StoryDriver& d, int&) {
    d.answerPads_ = pads;
    return true;
  });
}

StoryDriver::Result StoryDriver::Run(Player& player, int frameCap) {
  player_ = &player;
  frameCap_ = frameCap;
  next_ = 0;
  // The counters restart so one driver can Run again; the built-edge cache and the set of reported
  // spots are kept.
  frames_ = pumps_ = windowPass_ = windowPasses_ = upPhase_ = 0;
  failed_ = quitting_ = false;
  if (KitIsRunning() == 0) KitInit();
  KitTestSetFlipInterval(0);
  // One above the mark, so pumps before the first GameStep set it are not taken as window passes.
  player.invincible = kStepMark + 1;
  KitTestOnProcessMessages([this](int) { OnPump(); });
  Result result;
  result.game = RunGame(player, 0);
  KitTestOnProcessMessages(nullptr);
  const std::size_t n = milestones_.size();
  // With ProgramEnds last, a run the kit shut down counts as complete when at most two milestones
  // are left: the ending one and the one whose play closed the program. Example: with 5 milestones
  // and next_ at 3, 3 + 2 >= 5, so next_ becomes 5 and done is true.
  if (!failed_ && KitIsRunning() == 0 && n > 0 && milestones_[n - 1].endsProgram &&
      next_ + 2 >= n)
    next_ = n;
  KitTestSetPad(0);
  result.reached = static_cast<int>(next_);
  result.frames = frames_;
  result.done = next_ == milestones_.size() && !failed_;
  if (next_ < milestones_.size()) result.stuckAt = milestones_[next_].name;
  // Reports only when the game returned by itself; cap and pump failures have already added their
  // own message.
  if (next_ < milestones_.size() && !failed_)
    ADD_FAILURE() << "the game ended (" << result.game << ") before \"" << result.stuckAt
                  << "\" in room " << player.roomId;
  return result;
}

void StoryDriver::OnPump() {
  ++pumps_;
  if (quitting_) return;
  // Pumps include window passes, so the cap allows kPumpsPerFrame per capped step: with frameCap
  // 600, pump 24001 fails the run. A window that never closes then cannot hang the test.
  if (pumps_ > frameCap_ * kPumpsPerFrame) {
    ADD_FAILURE() << "windows kept the game from \"" << milestones_[next_].name << "\"";
    failed_ = quitting_ = true;
    KitTestRequestQuit();
    return;
  }
  // Pumps before any room exists are neither steps nor window passes.
  if (CurrentRoom == nullptr) return;
  if (player_->invincible == kStepMark) {
    // A window's pass inside the step.
    const int pass = windowPass_++;
    // The pass counter restarts each game step, so a window's passes take the cycle in order. With
    // answerPads_ {A, B}, passes 0, 1 and 2 press A, B and A.
    KitTestSetPad(answerPads_.empty()
                      ? RoomHarness::AnswerPad(answer_, pass)
                      : answerPads_[static_cast<std::size_t>(pass) % answerPads_.size()]);
    ++windowPasses_;
    return;
  }
  GameStep();
}

void StoryDriver::KeepHeroSafe() {
  // The stats stay as the game made them, so that a save keeps them.
  Player& p = *player_;
  p.hp = p.maxHp;
  p.stun = 0;
  // Setting the mark both keeps the hero unhurt and lets OnPump tell a window pass from the next
  // step.
  p.invincible = kStepMark;
}

void StoryDriver::GameStep() {
  windowPass_ = 0;
  KeepHeroSafe();
  // frames_ counts steps begun, so the run fails on step frameCap + 1. The report lists the room,
  // story step, spawns, kills and every living enemy slot, to show what held the story up.
  if (frames_++ >= frameCap_) {
    std::ostringstream s;
    s << "\"" << milestones_[next_].name << "\" not reached within " << frameCap_
      << " steps (room " << player_->roomId << ", story step "
      << player_->flags[Player::storyStep] << ", spawns " << CurrentRoom->spawnCount << ", kills "
      << CurrentRoom->killCount << ")";
    const int slots = std::min<int>(CurrentRoom->enemySlotCount,
                                    static_cast<int>(CurrentRoom->enemies.size()));
    for (int i = 0; i < slots; ++i) {
      const Enemy* e = CurrentRoom->enemies[i];
      if (e != nullptr && e->alive != 0)
        s << "\n  slot " << i << ": at (" << e->x << ", " << e->y << ") hp " << e->hp
          << " state " << e->state << " invincible " << e->invincible;
    }
    ADD_FAILURE() << s.str();
    failed_ = quitting_ = true;
    KitTestRequestQuit();
    return;
  }
  // A milestone reached hands the same step on to the next one, so that it
  // sees the room as the reached one left it.
  int pad = 0;
  while (next_ < milestones_.size() && milestones_[next_].step(*this, pad)) {
    ++next_;
    // Restarting upPhase_ makes the next milestone's first PressUpAt send no key, so its Up is a
    // fresh press.
    upPhase_ = 0;
  }
  KitTestSetPad(pad);
  // All milestones are reached: no further steps are driven, and the kit is asked to quit.
  if (next_ >= milestones_.size()) {
    quitting_ = true;
    KitTestRequestQuit();
  }
}

void StoryDriver::StandAt(int x, int y) {
  Player& p = *player_;
  p.x = x;
  p.y = y;
  p.speedY = 0;
  p.state = STATE_GROUND;
}

void StoryDriver::PressUpAt(int x, int y, int& pad) {
  StandAt(x, y);
  // The pad alternates across calls: the first call gives no key, the second Up, the third none
  // again. The game thus sees a new Up press every other step rather than a held key.
  pad = upPhase_ % 2 == 1 ? KIT_PAD_UP : 0;
  ++upPhase_;
}

void StoryDriver::PressUpAtDoor(int exit, int& pad) {
  const RoomExit& e = CurrentRoom->exits[exit];
  CheckOnFoot(foot::DoorUsable(CurrentRoom->tiles, e.x, e.y), "door " + std::to_string(exit), e.x,
              e.y);
  PressUpAt(e.x, e.y, pad);
}

void StoryDriver::CheckOnFoot(bool usable, const std::string& what, int x, int y) {
  if (usable) return;
  std::ostringstream s;
  s << "room " << player_->roomId << ": " << what << " at (" << x << ", " << y << ")";
  // offFoot_ holds each message already reported, so a spot retried every step fails the test once
  // rather than once per step.
  if (offFoot_.insert(s.str()).second)
    ADD_FAILURE() << s.str() << " cannot be reached on foot";
}

const std::vector<StoryDriver::Edge>& StoryDriver::BuiltEdges(int roomId) {
  auto found = builtEdges_.find(roomId);
  if (found != builtEdges_.end()) return found->second;
  // operator[] inserts the empty list before the lookup, so a room missing from the table is
  // cached too and acts as a dead end in the search. The room built below is only read for its
  // exits and is freed on return.
  std::vector<Edge>& edges = builtEdges_[roomId];
  const RoomTableEntry* entry = FindRoomEntry(roomId);
  if (entry == nullptr) return edges;
  std::unique_ptr<Room> room(entry->build());
  for (int i = 0; i < room->LiveExitCount(); ++i) {
    const RoomExit& e = room->exits[i];
    if (Walkable(*room, e)) edges.push_back({i, e.destRoom});
  }
  return edges;
}

std::vector<StoryDriver::Edge> StoryDriver::LiveEdges() const {
  std::vector<Edge> edges;
  const Room& r = *CurrentRoom;
  // Reads the running room, so exits the story has opened or closed count as they stand now.
  for (int i = 0; i < r.LiveExitCount(); ++i) {
    const RoomExit& e = r.exits[i];
    if (Walkable(r, e)) edges.push_back({i, e.destRoom});
  }
  return edges;
}

int StoryDriver::NextExitTowards(int roomId) {
  const int from = player_->roomId;
  // Breadth first from the current room; each room remembers the exit of
  // the current room its way starts with.
  std::map<int, int> firstExit;
  std::deque<int> queue;
  // The starting room is marked -1 so it is never queued again. Each neighbour records the exit
  // leading to it; rooms found later inherit the first exit of the room they were reached from.
  // Example: exit 2 of the current room leads to room 4, which leads to room 9; then firstExit[4]
  // = firstExit[9] = 2, so GoTo(9) presses Up at exit 2.
  firstExit[from] = -1;
  for (const Edge& e : LiveEdges()) {
    if (firstExit.count(e.dest) != 0) continue;
    firstExit[e.dest] = e.exit;
    queue.push_back(e.dest);
  }
  while (!queue.empty()) {
    const int at = queue.front();
    queue.pop_front();
    // The target is tested when taken from the queue, which gives the fewest doors. The starting
    // room is never queued, so asking for it yields -1; GoTo checks that case before calling.
    if (at == roomId) return firstExit[at];
    for (const Edge& e : BuiltEdges(at)) {
      if (firstExit.count(e.dest) != 0) continue;
      firstExit[e.dest] = firstExit[at];
      queue.push_back(e.dest);
    }
  }
  return -1;
}
