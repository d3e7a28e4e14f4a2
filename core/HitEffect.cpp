// Hit sparks and floating damage numbers.
#include "core/HitEffect.h"

#include "core/AttackMedia.h"
#include "core/DrawHelpers.h"
#include "core/ImageBank.h"
#include "core/SoundBank.h"
#include "kit/kit.h"

namespace {

// Both number kinds live exactly 30 frames.
constexpr int kNumberLength = 30;
constexpr int kEnemyDigits = 293;    // num.png
constexpr int kPlayerDigits = 283;   // rnum.png
constexpr int kSwingType = 30;       // its hits show no spark picture

// A spark moves through its cells in one of two ways. With divisor 5 over 15 frames, a slash shows
// cells 0, 1, 2 (slots 244..246). A pulsing spark swaps between its first two cells every three
// frames: 0,0,0,1,1,1,...
struct SparkLook {
  int sound;       // -1: silent
  int firstSlot;
  int length;
  int divisor;     // picture = firstSlot + frame / divisor, or
  bool pulsing;    // firstSlot + (frame mod 6) / 3
};

bool IsSlash(int kind) { return kind == 1 || kind == 11 || kind == 12 || kind == 23; }

SparkLook LookOf(int kind, int element) {
  // Slash kinds are checked before the element, so they keep the same look whatever their element.
  if (IsSlash(kind)) return {14, 244, 15, 5, false};
  switch (element) {
    case -1: return {16, 251, 15, 3, true};
    case -2: return {18, 253, 15, 3, true};
    case 1: return {17, 255, 15, 3, true};
    case 2: return {19, 257, 15, 3, true};
    case 3:
    case 6: return {20, 259, 15, 3, true};
    case -6: return {21, 261, 15, 3, true};
    // Element 10 shows slots 125..129 for six frames each, 30 frames in all, and passes -1 as its
    // sound.
    case 10: return {-1, 125, 30, 6, false};
    default: return {15, 247, 16, 4, false};   // no element (and anything unknown)
  }
}

bool IsNumber(int kind) {
  return kind == HIT_EFFECT_ENEMY_NUMBER || kind == HIT_EFFECT_PLAYER_NUMBER;
}

// Frame 14 gives 196; from frame 15 on, alpha holds at 210.
int FadeInAlpha(int frame) { return frame < 15 ? 14 * frame : 210; }

}  // namespace

void HitEffect::Step() {
  if (kind == 0) return;
  if (IsNumber(kind)) {
    // Mode 0 rises one pixel a frame for 15 frames. Mode -1 jumps 10 up on its first frame, then
    // sinks one a frame. Other modes do not move here.
    if (mode == 0) {
      if (frame < 15) y -= 1;
    } else if (mode == -1) {
      if (frame == 0) y -= 10;
      y += 1;
    }
    ++frame;
    if (frame >= kNumberLength) {
      frame = 0;
      kind = 0;
      mode = 0;
    }
    return;
  }

  const SparkLook look = LookOf(kind, element);
  // The sound plays only on a spark's first frame.
  if (frame == 0) SoundBank::PlayEffect(look.sound);
  const int cell = look.pulsing ? (frame % 6) / 3 : frame / look.divisor;
  image = look.firstSlot + cell;
  ++frame;
  if (frame >= look.length) {
    frame = 0;
    kind = 0;
  }
}

void HitEffect::Draw() {
  if (kind == 0) return;
  if (kind == HIT_EFFECT_ENEMY_NUMBER) {
    // A value below 1 draws nothing, but the number still runs its 30 frames in Step.
    if (value < 1) return;
    const int* digits = &ImageBank[kEnemyDigits];
    if (mode == 1) {
      if (frame < 15) {
        const int dy = KitRandom(20) - 10;
        const int dx = KitRandom(12) - 6;
        DrawNumberAlphaAtCamera(x + dx, y + dy, 26, digits, value, 14 * frame);
      } else {
        DrawNumberAlphaAtCamera(x, y, 26, digits, value, 210);
      }
    } else if (mode == -1) {
      // Fades 3 a frame, from 210 down to 123 at frame 29.
      DrawNumberAlphaAtCamera(x, y, 26, digits, value, 210 - 3 * frame);
    } else {
      DrawNumberAlphaAtCamera(x, y, 26, digits, value, FadeInAlpha(frame));
    }
    return;
  }
  if (kind == HIT_EFFECT_PLAYER_NUMBER) {
    if (value >= 1) {
      DrawNumberAlphaAtCamera(x, y, 26, &ImageBank[kPlayerDigits], value, FadeInAlpha(frame));
    }
    KitSetDrawBrightness(255, 255, 255);
    return;
  }
  // Kind 30 still counts its frames and plays its sound in Step; only the picture is left out. The
  // picture's scale grows by a tenth each frame.
  if (kind != kSwingType) DrawRotatedAlphaAtCamera(x, y, 1 + 0.1 * frame, 0, SlotImage(image), 150);
}
