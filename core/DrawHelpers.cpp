/*
 * Implements the shared drawing helpers on top of the kit. The fades copy the front buffer once
 * into a temporary image, then redraw it at a stepped brightness with one flip per step, so each
 * call blocks for its whole fade and frees the image at the end. Numbers are drawn left to right
 * through powers of ten, or right-aligned by peeling off the last digit; digit d always uses
 * digits[d]. The camera forms only subtract CameraX and CameraY before passing on to the screen
 * forms or the kit.
 */
#include "core/DrawHelpers.h"

#include <cstdint>

#include "kit/kit.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kFadeStep = 8;
constexpr int kFadeFirst = 232;  // 232, 224, ..., 0: 30 frames

// Copies the picture being shown (the front buffer) into a new image.
int CaptureShownScreen() {
  const int capture = KitCreateImage(kScreenWidth, kScreenHeight);
  KitSetDrawTarget(KIT_TARGET_FRONT);
  KitCopyScreenToImage(0, 0, kScreenWidth, kScreenHeight, capture);
  // Back to the back buffer, where the fades and every other draw expect to work.
  KitSetDrawTarget(KIT_TARGET_BACK);
  return capture;
}

// One shown frame per call. It leaves the brightness set, so callers reset it afterwards.
void ShowAtBrightness(int capture, int n) {
  KitClearScreen();
  KitSetDrawBrightness(n, n, n);
  KitDrawImage(0, 0, capture, 1);
  KitFlip();
}

int DigitCount(int value) {
  int n = 1;
  // 0 counts as one digit; 12345 gives 5.
  for (int v = value; v >= 10; v /= 10) ++n;
  return n;
}

int Power10(int exponent) {
  int p = 1;
  while (exponent-- > 0) p *= 10;
  return p;
}

// Numbers are never negative in play; a negative one draws nothing rather
// than indexing outside the digit set.
template <typename DrawDigit>
void ForEachDigitFromLeft(int value, DrawDigit draw) {
  if (value < 0) return;
  const int n = DigitCount(value);
  // 305 gives n = 3 and the digits 305 / 100 % 10 = 3, 305 / 10 % 10 = 0 and 305 % 10 = 5. The
  // largest int has 10 digits, and Power10(9) still fits.
  for (int k = 0; k < n; ++k) draw(k, value / Power10(n - 1 - k) % 10);
}

}  // namespace

void FadeOutScreen() {
  const int capture = CaptureShownScreen();
  for (int n = kFadeFirst; n >= 0; n -= kFadeStep) ShowAtBrightness(capture, n);
  KitSetDrawBrightness(255, 255, 255);
  KitDeleteImage(capture);
}

void FadeOutAndIn() {
  const int capture = CaptureShownScreen();
  for (int n = kFadeFirst; n >= 0; n -= kFadeStep) ShowAtBrightness(capture, n);
  for (int n = 0; n <= kFadeFirst; n += kFadeStep) ShowAtBrightness(capture, n);
  KitSetDrawBrightness(254, 254, 254);
  KitDrawImage(0, 0, capture, 1);
  KitFlip();
  KitDeleteImage(capture);
}

void DrawImageFacingAlpha(int x, int y, int facing, int image, int alpha) {
  KitSetBlendMode(KIT_BLEND_ALPHA, alpha);
  if (facing == 1) {
    KitDrawImage(x, y, image, 1);
  } else {
    KitDrawImageMirrored(x, y, image, 1);
  }
  KitSetBlendMode(KIT_BLEND_NONE, 0);
}

void DrawNumber(int x, int y, int spacing, const int* digits, int value) {
  ForEachDigitFromLeft(value, [&](int k, int d) { KitDrawImage(x + k * spacing, y, digits[d], 1); });
}

void DrawNumberRight(int x, int y, int spacing, const int* digits, int value) {
  if (value < 0) return;
  int v = value;
  int place = 1;
  // The last digit ends at x: 305 with spacing 10 at x 220 puts 5 at 210, 0 at 200 and 3 at 190.
  // The do-while draws a lone 0 for zero.
  do {
    KitDrawImage(x - place * spacing, y, digits[v % 10], 1);
    v /= 10;
    ++place;
  } while (v > 0);
}

void DrawNumberAlpha(int x, int y, int spacing, const int* digits, int value, int alpha) {
  ForEachDigitFromLeft(value, [&](int k, int d) {
    KitSetBlendMode(KIT_BLEND_ALPHA, alpha);
    KitDrawImage(x + k * spacing, y, digits[d], 1);
    KitSetBlendMode(KIT_BLEND_NONE, 0);
  });
}

void DrawGauge(int x, int y, int width, int height, int value, int max, unsigned int colour) {
  // A max of 0 or less is never given; refuse it rather than divide by zero.
  if (value <= 0 || max <= 0) return;
  // The 64-bit product keeps width * value from overflowing. Width 111 with 150 of 300 gives 55, a
  // bar from x to x + 54.
  const std::int64_t length = static_cast<std::int64_t>(width) * value / max;
  KitDrawRect(x, y, static_cast<int>(x + length - 1), y + height - 1, colour, 1);
}

void DrawWindowBox(int x1, int y1, int x2, int y2, unsigned int colour, int alpha) {
  KitSetBlendMode(KIT_BLEND_ALPHA, alpha);
  // The fill stops 2 px short, and the two white outlines sit at offsets 1 and 2, so the box's
  // outer edge runs from x1 - 2 to x2.
  KitDrawRect(x1, y1, x2 - 2, y2 - 2, colour, 1);
  KitSetBlendMode(KIT_BLEND_NONE, 0);
  const unsigned int white = KitColor(255, 255, 255);
  KitDrawRect(x1 - 1, y1 - 1, x2 - 1, y2 - 1, white, 0);
  KitDrawRect(x1 - 2, y1 - 2, x2, y2, white, 0);
}

void DrawImageAtCamera(int x, int y, int image, int transparent) {
  KitDrawImage(x - CameraX, y - CameraY, image, transparent);
}

void DrawImageFacingAlphaAtCamera(int x, int y, int facing, int image, int alpha) {
  DrawImageFacingAlpha(x - CameraX, y - CameraY, facing, image, alpha);
}

void DrawImageMirroredAtCamera(int x, int y, int image, int width) {
  int w = 0;
  int h = 0;
  KitGetImageSize(image, &w, &h);
  // Places the image's right edge at x + width, so a mirrored image lines up with the right side
  // of the given box.
  KitDrawImageMirrored(x - CameraX + width - w, y - CameraY, image, 1);
}

void DrawRotatedAlphaAtCamera(int x, int y, double scale, double angle, int image, int alpha) {
  KitSetBlendMode(KIT_BLEND_ALPHA, alpha);
  KitDrawImageRotated(x - CameraX, y - CameraY, scale, angle, image, 1, 0);
  KitSetBlendMode(KIT_BLEND_NONE, 0);
}

void DrawQuadAtCamera(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image,
                      int transparent) {
  KitDrawImageQuad(x1 - CameraX, y1 - CameraY, x2 - CameraX, y2 - CameraY, x3 - CameraX,
                   y3 - CameraY, x4 - CameraX, y4 - CameraY, image, transparent);
}

void DrawNumberAlphaAtCamera(int x, int y, int spacing, const int* digits, int value, int alpha) {
  DrawNumberAlpha(x - CameraX, y - CameraY, spacing, digits, value, alpha);
}

void DrawCircleAtCamera(int x, int y, int radius, unsigned int colour, int filled) {
  KitDrawCircle(x - CameraX, y - CameraY, radius, colour, filled);
}
