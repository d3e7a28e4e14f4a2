/*
 * Freezes the last flipped frame into an image by reading the front buffer, then redraws it
 * stretched around a figure; a capture must exist before any zoomed drawing.
 */
#include "core/ScreenZoom.h"

#include "kit/kit.h"

int CaptureShownScreenImage() {
  const int capture = KitCreateImage(640, 480);
  KitSetDrawTarget(KIT_TARGET_FRONT);
  KitCopyScreenToImage(0, 0, 640, 480, capture);
  KitSetDrawTarget(KIT_TARGET_BACK);
  return capture;
}

void DrawZoomedCapture(int capture, int k, int left, int top, int right, int bottom) {
  const double s = 0.3 * k;
  KitDrawImageStretched(static_cast<int>(-s * left), static_cast<int>(-s * top),
                        static_cast<int>(640 + s * right), static_cast<int>(480 + s * bottom),
                        capture, 0);
}
