/*
 * Steps hit effects one frame at a time and checks how long each kind lives, which image slot the
 * first step picks and how damage numbers move. Lifetime counts Step calls until kind drops to 0,
 * capped at 1000 so an effect that never ends fails its length check instead of hanging.
 */
#include <gtest/gtest.h>

#include "core/HitEffect.h"
#include "core/ImageBank.h"

namespace {

// Updates the effect until it frees itself; returns how many it took.
int Lifetime(HitEffect& e) {
  int n = 0;
  while (e.kind != 0 && n < 1000) {
    e.Step();
    ++n;
  }
  return n;
}

// The first Step is done by hand to read the first image slot, so the total length is 1 +
// Lifetime. Elements of kind 5 outside the listed ones get the same 16 steps and slot 247 as
// element 0.
TEST(HitEffectTest, SparkLengthsAndPictures) {
  struct Case { int kind, element, length, firstSlot; };
  const Case cases[] = {
      {1, 0, 15, 244}, {11, -1, 15, 244}, {23, 2, 15, 244},
      {5, 0, 16, 247},  {5, -1, 15, 251}, {5, -2, 15, 253}, {5, 1, 15, 255},
      {5, 2, 15, 257},  {5, 3, 15, 259},  {5, 6, 15, 259},  {5, -6, 15, 261},
      {5, 10, 30, 125},
      {5, 4, 16, 247},  {5, -5, 16, 247}, {5, 77, 16, 247},   // unlisted elements end too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " / " << c.element);
    HitEffect e;
    e.kind = c.kind;
    e.element = c.element;
    e.Step();
    EXPECT_EQ(e.image, c.firstSlot);   // a bank slot, looked up when drawn
    EXPECT_EQ(1 + Lifetime(e), c.length);
    EXPECT_EQ(e.frame, 0);
  }
}

// Mode 0 numbers end 15 above their start after 30 steps and mode 1 numbers stay put. Mode -1
// numbers first reach -9, then end 20 below their start. Every mode ends with mode and kind at 0.
TEST(HitEffectTest, NumbersMoveByMode) {
  struct Case { int mode, endY; };
  for (Case c : {Case{0, -15}, Case{1, 0}, Case{-1, 20}}) {
    SCOPED_TRACE(c.mode);
    HitEffect e;
    e.kind = HIT_EFFECT_ENEMY_NUMBER;
    e.mode = c.mode;
    e.value = 12;
    e.y = 0;
    if (c.mode == -1) {
      e.Step();
      EXPECT_EQ(e.y, -9);   // jumps 10 up, then sinks
      EXPECT_EQ(1 + Lifetime(e), 30);
    } else {
      EXPECT_EQ(Lifetime(e), 30);
    }
    EXPECT_EQ(e.y, c.endY);
    EXPECT_EQ(e.mode, 0);
    EXPECT_EQ(e.kind, 0);
  }
}

}  // namespace
