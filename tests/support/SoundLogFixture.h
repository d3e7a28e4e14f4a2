// A headless kit drawing to the back buffer with instant flips, and sound
// handles numbered kSoundBase + slot so the sound log tells which effect
// played. The image and sound banks and the pad are put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/ImageBank.h"
#include "core/PadInput.h"
#include "core/SoundBank.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tests/support/KitFixture.h"

class SoundLogFixture : public testing::Test {
 protected:
  static constexpr int kSoundBase = 5000;

  void SetUp() override {
    ASSERT_TRUE(StartDrawingKit());
    savedImages_ = ImageBank;
    savedSounds_ = SoundBank;
    for (int i = 0; i < SOUND_BANK_SLOTS; ++i) SoundBank[i] = kSoundBase + i;
    PadInput = PadInputState();
    KitTestClearSoundLog();
  }

  void TearDown() override {
    KitTestOnProcessMessages(nullptr);
    KitTestOnFlip(nullptr);
    KitTestSetPad(0);
    KitTestSetKey(KIT_KEY_ESCAPE, false);
    ImageBank = savedImages_;
    SoundBank = savedSounds_;
    PadInput = PadInputState();
    KitEnd();
    KitTestReset();
  }

  // How often the effect in `slot` played.
  static int SoundCount(int slot) {
    const std::string entry = "sound " + std::to_string(kSoundBase + slot) + " 1";
    const auto& log = KitTestSoundLog();
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
  }

  // A w x h image filled with one colour.
  static int SolidImage(int w, int h, int r, int g, int b) {
    const int image = KitCreateImage(w, h);
    KitSetDrawTarget(image);
    KitDrawRect(0, 0, w, h, KitColor(r, g, b), 1);
    KitSetDrawTarget(KIT_TARGET_BACK);
    return image;
  }

 private:
  class ImageBank savedImages_;
  class SoundBank savedSounds_;
};
