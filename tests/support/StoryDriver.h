// Plays the real game loop (RunGame) from a test, as a list of milestones
// instead of frame counts: go to a room over its doors, press Up at a sign
// or save point, end a fight, wait for the story to move on, check what the
// player has become. A hook on the kit's message pump plays the hero: in the
// game's steps it stands the hero at the next door and presses Up, or lays
// the player's attack records over the room's enemies; in the passes of a
// window (talk, question, save, staff roll) it feeds the answer cycle of the
// room harness. The hero is kept alive and unhurt throughout. Each run has a
// frame cap: a milestone not reached within it fails the test.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Player.h"
#include "core/Room.h"
#include "core/RoomObject.h"
#include "tests/support/RoomHarness.h"

class StoryDriver {
 public:
  using Test = std::function<bool(StoryDriver&)>;
  using Act = std::function<void(StoryDriver&)>;
  // Finds an object of the room the hero is in (nullptr: not there).
  using Where = std::function<const RoomObject*(Room&)>;

  // Common tests: a player flag at a value; the hero in a room.
  static Test FlagIs(int index, int value) {
    return [index, value](StoryDriver& d) { return d.Flag(index) == value; };
  }
  static Test InRoom(int roomId) {
    return [roomId](StoryDriver& d) { return d.RoomId() == roomId; };
  }

  // A member object of a room class, for TalkTo.
  template <class R, class O>
  static Where Of(O R::*member) {
    return [member](Room& r) -> const RoomObject* { return &(static_cast<R&>(r).*member); };
  }

  struct Result {
    int reached = 0;         // milestones reached
    int frames = 0;          // game steps played
    int game = -1;           // RunGame's result
    bool done = false;       // every milestone reached within the cap
    std::string stuckAt;     // the milestone that was not reached
  };

  // ---- Milestones, played in the order they are added.
  // Goes to a room by the fewest doors that can be walked to: the doors of
  // the room the hero is in as they stand now, those of the other rooms as
  // the rooms are built.
  StoryDriver& GoTo(int roomId);
  // Up at a spot until a window has run there.
  StoryDriver& TalkAt(int x, int y);
  // Up at the room object of a slot until a window has run there.
  StoryDriver& UseObject(int slot);
  // Goes to a room and presses Up at one of its objects until a window has
  // run there.
  StoryDriver& TalkTo(int roomId, const std::string& who, Where where);
  // Strikes every enemy of the room until `until` holds (no `until`: until
  // the program ends).
  StoryDriver& Fight(const std::string& what, Test until);
  // Strikes every enemy and walks onto every drop lying in the room until
  // `until` holds.
  StoryDriver& Loot(const std::string& what, Test until);
  // Plays on (no keys, windows answered) until `until` holds.
  StoryDriver& WaitFor(const std::string& what, Test until);
  // Runs once, in a game step: checks (EXPECT_...) or changes to the state.
  StoryDriver& Then(const std::string& what, Act act);
  // The game ends the program by itself (an ending that closes it): the
  // last milestone, reached when RunGame returns with the kit shut down;
  // the milestone before it, whose play ends the program, counts as reached
  // then too (give it no `until`).
  StoryDriver& ProgramEnds();
  // How the following windows are answered: yes or no, or a cycle of pads
  // of one's own (one per pass of a window).
  StoryDriver& Answer(RoomHarness::Answer answer);
  StoryDriver& AnswerWith(std::vector<int> pads);

  // Plays the milestones through RunGame with `player` (as built for a new
  // game or loaded from the save file); the kit is started if it is not
  // running. Fails the test and ends the game when `frameCap` game steps
  // have not reached them all. Every door, sign and save point it uses must
  // be usable on foot (tests/support/FootReach.h), or the test fails.
  Result Run(Player& player, int frameCap);

  // ---- What the milestones read.
  Player& player() { return *player_; }
  Room& room() { return *CurrentRoom; }
  int RoomId() const { return player_->roomId; }
  int Flag(int index) const { return player_->flags[index]; }
  int windowPasses() const { return windowPasses_; }
  int frames() const { return frames_; }

 private:
  struct Milestone {
    std::string name;
    // Called once per game step with the step's pad to set; true when reached.
    std::function<bool(StoryDriver&, int& pad)> step;
    bool endsProgram = false;
  };
  struct Edge {
    int exit;
    int dest;
  };

  StoryDriver& Add(std::string name, std::function<bool(StoryDriver&, int&)> step);
  void OnPump();
  void GameStep();
  void KeepHeroSafe();
  // Lays the player's attack records over the room's living enemies.
  void StrikeAll();
  void StandAt(int x, int y);
  // Stands at (x, y), with Up freshly pressed every other step.
  void PressUpAt(int x, int y, int& pad);
  // Up at a door of the current room.
  void PressUpAtDoor(int exit, int& pad);
  // Fails the test once for a spot the hero could not stand on.
  void CheckOnFoot(bool usable, const std::string& what, int x, int y);
  // The exits of a room as the room is built (cached).
  const std::vector<Edge>& BuiltEdges(int roomId);
  std::vector<Edge> LiveEdges() const;
  // The exit of the current room that starts the shortest way to a room,
  // or -1.
  int NextExitTowards(int roomId);

  std::vector<Milestone> milestones_;
  std::map<int, std::vector<Edge>> builtEdges_;
  std::set<std::string> offFoot_;
  Player* player_ = nullptr;
  RoomHarness::Answer answer_ = RoomHarness::kAnswerYes;
  std::vector<int> answerPads_;   // when not empty, instead of answer_
  std::size_t next_ = 0;
  int frames_ = 0;
  int frameCap_ = 0;
  int pumps_ = 0;
  int windowPass_ = 0;      // passes of windows since the last game step
  int windowPasses_ = 0;    // passes of windows in the whole run
  int upPhase_ = 0;
  bool failed_ = false;
  bool quitting_ = false;
};
