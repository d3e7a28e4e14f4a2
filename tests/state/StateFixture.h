// Headless kit with recognisable sound handles and a visible image for the
// drop and cursor slots, so tests can read sounds from the log and drawing
// from the back buffer.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/ImageBank.h"
#include "core/PadInput.h"
#include "core/SoundBank.h"
#include "kit/kit.h"
#include "kit/kit_test.h"

class StateFixture : public testing::Test {
 protected:
  static constexpr int kSoundBase = 5000;

  void SetUp() override {
    KitTestSetHeadless(true);
    KitTestReset();
    ASSERT_EQ(KitInit(), 0);
    KitSetDrawTarget(KIT_TARGET_BACK);
    KitTestSetFlipInterval(0);
    savedImages_ = ImageBank;
    savedSounds_ = SoundBank;
    for (int i = 0; i < SOUND_BANK_SLOTS; ++i) SoundBank[i] = kSoundBase + i;
    square_ = KitCreateImage(20, 20);
    KitSetDrawTarget(square_);
    KitDrawRect(0, 0, 20, 20, KitColor(255, 255, 255), 1);
    KitSetDrawTarget(KIT_TARGET_BACK);
    ImageBank[IMG_DROP] = square_;
    ImageBank[IMG_DROP + 1] = square_;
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

  static int SoundCount(int slot) {
    const std::string entry = "sound " + std::to_string(kSoundBase + slot) + " 1";
    const auto& log = KitTestSoundLog();
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
  }

  int square_ = 0;

 private:
  class ImageBank savedImages_;
  class SoundBank savedSounds_;
};
