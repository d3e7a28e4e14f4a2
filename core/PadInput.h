#pragma once

// The game's view of the keyboard and the first game controller: held and
// just-pressed flags of nine inputs and a matcher of short direction
// sequences (double taps, three-press patterns). One global object, updated
// once per game step and once per pass of every blocking window loop.

constexpr int PAD_LEFT = 0;
constexpr int PAD_RIGHT = 1;
constexpr int PAD_DOWN = 2;
constexpr int PAD_UP = 3;
constexpr int PAD_Z = 4;
constexpr int PAD_X = 5;
constexpr int PAD_C = 6;
constexpr int PAD_A = 7;
constexpr int PAD_EXTRA = 8;  // tracked, read by nothing
constexpr int PAD_INPUT_COUNT = 9;

// Direction commands, the indices PadInput::command reports.
constexpr int CMD_RIGHT_RIGHT = 0;
constexpr int CMD_LEFT_LEFT = 1;
constexpr int CMD_DOWN_DOWN = 2;
constexpr int CMD_UP_UP = 3;
constexpr int CMD_DOWN_UP_DOWN = 4;
constexpr int CMD_DOWN_DOWN_DOWN = 5;
constexpr int CMD_LEFT_RIGHT_LEFT = 6;
constexpr int CMD_RIGHT_LEFT_RIGHT = 7;

constexpr int PAD_HISTORY_LENGTH = 5;
constexpr int PAD_COMMAND_ROWS = 10;

class PadInput {
 public:
  PadInput();

  void Update();           // reads the kit once and updates every field
  void TrackDirections();  // history and command part of Update
  int MatchCommand();      // the command the history ends with, or -1
  void Clear();            // forgets held/pressed flags and the history

  int held[PAD_INPUT_COUNT];
  int pressed[PAD_INPUT_COUNT];
  int command;             // command completed in this update, -1 for none
  int raw;
  int prevDirections;
  int directions;
  int now;
  int lastPushTime;        // 0 while the history is empty
  int prevRaw;
  int history[PAD_HISTORY_LENGTH];  // oldest first
  int commands[PAD_COMMAND_ROWS][PAD_HISTORY_LENGTH];
};

// A second name of the class, for code that builds its own instance: the
// global object below hides the class name in ordinary lookup.
using PadInputState = PadInput;

// The one object the whole game reads (PadInput.pressed[PAD_Z], ...).
extern PadInputState PadInput;
