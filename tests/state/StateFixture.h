// Headless kit with recognisable sound handles and a visible image for the
// drop and cursor slots, so tests can read sounds from the log and drawing
// from the back buffer.
#pragma once

#include "tests/support/SoundLogFixture.h"

class StateFixture : public SoundLogFixture {
 protected:
  void SetUp() override {
    SoundLogFixture::SetUp();
    if (HasFatalFailure()) return;
    square_ = SolidImage(20, 20, 255, 255, 255);
    ImageBank[IMG_DROP] = square_;
    ImageBank[IMG_DROP + 1] = square_;
  }

  int square_ = 0;
};
