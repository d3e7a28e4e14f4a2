#pragma once

// Fixed-step timing of the game loop: one logic step every 1/70 s. A late
// step may skip its drawing and carry its lateness into the next one;
// otherwise the loop waits out the rest of the step in whole milliseconds.

#include <cstdint>

constexpr double kStepMicroseconds = 1000000.0 / 70.0;  // 14285.714285714286

// What may veto skipping the drawing of a step.
struct FrameSkipVetoes {
  int frameSkip = 1;         // the FrameSkip setting; 0 turns skipping off
  bool firstFrame = false;   // the first step of a game is always drawn
  bool roomChanged = false;  // a room switch happened in this step
  bool menuWasOpen = false;  // the field menu was open in this step
  bool roomBusy = false;     // a window, cut-in or picker ran in this step
};

class FrameTimer {
 public:
  // Starts measuring at the kit's clock (game start).
  void Start();

  // Ends a step. Returns false when the drawing of this step is skipped (the
  // lateness carried on), true when it is to be drawn: the rest of the step
  // has then been waited out and the measurement restarted.
  bool EndStep(const FrameSkipVetoes& vetoes);

  // The pure rules, for the loop above and for tests.
  static bool ShouldSkip(double elapsed, const FrameSkipVetoes& vetoes);
  static std::int64_t CarryAfterSkip(double elapsed);
  static int WaitBeforeDraw(double elapsed);

  std::int64_t carry() const { return carry_; }
  std::int64_t lastReading() const { return last_; }

 private:
  std::int64_t last_ = 0;
  std::int64_t carry_ = 0;
};
