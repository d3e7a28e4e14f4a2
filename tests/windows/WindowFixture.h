// Headless kit for the window tests: numbered sound handles so the sound
// log tells which effect played, a visible cursor picture, and a pad script
// played one entry per pass of whatever window loop is running (a pass is
// one KitProcessMessages call).
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Player.h"
#include "tests/support/SoundLogFixture.h"

constexpr int Z = KIT_PAD_1;
constexpr int A = KIT_PAD_4;
constexpr int UP = KIT_PAD_UP;
constexpr int DOWN = KIT_PAD_DOWN;
constexpr int LEFT = KIT_PAD_LEFT;
constexpr int RIGHT = KIT_PAD_RIGHT;

class WindowTest : public SoundLogFixture {
 protected:
  static constexpr unsigned kCursorColour = 0xFF00FF;

  void SetUp() override {
    SoundLogFixture::SetUp();
    if (HasFatalFailure()) return;
    ImageBank[IMG_CURSOR] = SolidImage(10, 10, 255, 0, 255);
    player_.state = STATE_GROUND;
  }

  // Pass k (1-based) sees pads[k - 1], then nothing. Escape goes down at
  // pass `escapeAt`, a quit request comes at pass `quitAt` (0: never). A
  // window still open after `limit` passes fails the test and is closed.
  void Script(std::vector<int> pads, int quitAt = 0, int escapeAt = 0, int limit = 400) {
    pads_ = std::move(pads);
    passes_ = 0;
    KitTestSetPad(0);
    KitTestOnProcessMessages([this, quitAt, escapeAt, limit](int) {
      const int pass = ++passes_;
      if (onPass_) onPass_(pass);
      if (escapeAt != 0 && pass == escapeAt) KitTestSetKey(KIT_KEY_ESCAPE, true);
      if (quitAt != 0 && pass == quitAt) KitTestRequestQuit();
      KitTestSetPad(pass - 1 < static_cast<int>(pads_.size()) ? pads_[pass - 1] : 0);
      if (pass == limit) {
        ADD_FAILURE() << "window still open after " << limit << " passes";
        KitTestRequestQuit();
      }
    });
    startFlips_ = KitTestFlipCount();
    startUs_ = KitMicroseconds(0);
  }

  int Passes() const { return passes_; }
  int Flips() const { return KitTestFlipCount() - startFlips_; }
  std::int64_t ElapsedUs() const { return KitMicroseconds(0) - startUs_; }

  // Effects in the order they played, as slots.
  static std::vector<int> Sounds() {
    std::vector<int> out;
    for (const std::string& e : KitTestSoundLog()) {
      int handle = 0, type = 0;
      if (std::sscanf(e.c_str(), "sound %d %d", &handle, &type) == 2) out.push_back(handle - kSoundBase);
    }
    return out;
  }

  static std::uint32_t FrontPixel(int x, int y) { return KitTestFrontBuffer()[y * 640 + x] & 0xFFFFFF; }

  Player player_;
  std::function<void(int)> onPass_;

 private:
  std::vector<int> pads_;
  int passes_ = 0;
  int startFlips_ = 0;
  std::int64_t startUs_ = 0;
};
