#include "core/PadInput.h"

#include <cstdint>

#include "kit/kit.h"

PadInputState PadInput;

namespace {

// Kit input bit of each input, in PAD_ index order.
constexpr int kInputBits[PAD_INPUT_COUNT] = {
    KIT_PAD_LEFT, KIT_PAD_RIGHT, KIT_PAD_DOWN, KIT_PAD_UP, KIT_PAD_1,
    KIT_PAD_2,    KIT_PAD_3,     KIT_PAD_4,    KIT_PAD_EXTRA,
};

constexpr int kDirectionMask = 15;

// Direction bits: 1 down, 2 left, 4 right, 8 up. Each row ends with -1; a
// row that begins with -1 ends the table.
constexpr int kCommandTable[PAD_COMMAND_ROWS][PAD_HISTORY_LENGTH] = {
    {4, 4, -1, 0, 0},   // CMD_RIGHT_RIGHT
    {2, 2, -1, 0, 0},   // CMD_LEFT_LEFT
    {1, 1, -1, 0, 0},   // CMD_DOWN_DOWN
    {8, 8, -1, 0, 0},   // CMD_UP_UP
    {1, 8, 1, -1, 0},   // CMD_DOWN_UP_DOWN
    {1, 1, 1, -1, 0},   // CMD_DOWN_DOWN_DOWN
    {2, 4, 2, -1, 0},   // CMD_LEFT_RIGHT_LEFT
    {4, 2, 4, -1, 0},   // CMD_RIGHT_LEFT_RIGHT
    {-1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
};

// Presses closer together than this form one (diagonal) history entry.
constexpr std::int64_t kMergeMs = 30;
// A command's presses must follow each other within this time.
constexpr std::int64_t kForgetMs = 300;

}  // namespace

PadInput::PadInput()
    : held{}, pressed{}, command(-1), raw(0), prevDirections(0), directions(0), now(0),
      lastPushTime(0), prevRaw(0), history{} {
  for (int r = 0; r < PAD_COMMAND_ROWS; ++r) {
    for (int i = 0; i < PAD_HISTORY_LENGTH; ++i) commands[r][i] = kCommandTable[r][i];
  }
}

void PadInput::Update() {
  raw = KitPadState(KIT_INPUT_KEY_PAD1);
  for (int i = 0; i < PAD_INPUT_COUNT; ++i) {
    if (raw & kInputBits[i]) {
      pressed[i] = held[i] == 0 ? 1 : 0;
      held[i] = 1;
    } else {
      pressed[i] = 0;
      held[i] = 0;
    }
  }
  TrackDirections();
}

void PadInput::TrackDirections() {
  command = -1;
  now = KitMilliseconds();
  directions = raw & kDirectionMask;
  prevDirections = prevRaw & kDirectionMask;
  // Clock differences in 64 bits: the millisecond clock may wrap.
  const std::int64_t sinceLastPush = static_cast<std::int64_t>(now) - lastPushTime;
  if (directions != prevDirections && directions != 0) {
    if (sinceLastPush >= kMergeMs) {
      for (int i = 0; i + 1 < PAD_HISTORY_LENGTH; ++i) history[i] = history[i + 1];
      history[PAD_HISTORY_LENGTH - 1] = directions;
      lastPushTime = now;
      command = MatchCommand();
    } else {
      history[PAD_HISTORY_LENGTH - 1] |= directions;
    }
  }
  if (lastPushTime != 0 && static_cast<std::int64_t>(now) - lastPushTime > kForgetMs) {
    for (int& entry : history) entry = 0;
    lastPushTime = 0;
  }
  prevRaw = raw;
}

int PadInput::MatchCommand() {
  if (commands[0][0] == -1) return -1;
  int best = -1;
  int bestLength = 0;
  for (int r = 0; r < PAD_COMMAND_ROWS && commands[r][0] != -1; ++r) {
    int k = 0;
    while (k < PAD_HISTORY_LENGTH && commands[r][k] != -1 &&
           commands[r][k] == history[PAD_HISTORY_LENGTH - 1 - k]) {
      ++k;
    }
    const bool matched = k < PAD_HISTORY_LENGTH && commands[r][k] == -1;
    if (matched && k > bestLength) {
      best = r;
      bestLength = k;
    }
  }
  return best;
}

void PadInput::Clear() {
  for (int i = 0; i < PAD_INPUT_COUNT; ++i) {
    held[i] = 0;
    pressed[i] = 0;
  }
  for (int& entry : history) entry = 0;
  lastPushTime = 0;
  command = -1;
}
