#include "core/FrameTimer.h"

#include "kit/kit.h"

void FrameTimer::Start() {
  carry_ = 0;
  last_ = KitMicroseconds(0);
}

bool FrameTimer::ShouldSkip(double elapsed, const FrameSkipVetoes& v) {
  // Equal to a step is not late.
  return elapsed > kStepMicroseconds && !v.menuWasOpen && !v.roomChanged && !v.roomBusy &&
         !v.firstFrame && v.frameSkip != 0;
}

std::int64_t FrameTimer::CarryAfterSkip(double elapsed) {
  return static_cast<std::int64_t>(elapsed - kStepMicroseconds);
}

int FrameTimer::WaitBeforeDraw(double elapsed) {
  const double ms = (kStepMicroseconds - elapsed) * 0.001;
  return ms < 1.0 ? 0 : static_cast<int>(ms);
}

bool FrameTimer::EndStep(const FrameSkipVetoes& vetoes) {
  const std::int64_t reading = KitMicroseconds(0);
  const double elapsed = static_cast<double>(carry_ + (reading - last_));
  last_ = KitMicroseconds(0);
  if (ShouldSkip(elapsed, vetoes)) {
    // No limit on consecutive skips: the logic keeps 70 steps a second.
    carry_ = CarryAfterSkip(elapsed);
    return false;
  }
  // Lateness of a step that may not be skipped is dropped, not caught up.
  const int wait = WaitBeforeDraw(elapsed);
  if (wait > 0) KitWaitMilliseconds(wait);
  last_ = KitMicroseconds(0);
  carry_ = 0;
  return true;
}
