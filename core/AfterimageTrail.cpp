#include "core/AfterimageTrail.h"

#include "core/AttackMedia.h"
#include "core/DrawHelpers.h"
#include "kit/kit.h"

void AfterimageTrail::Record(int interval, int frame, int maxCount, int nx, int ny, int nimage,
                             int nfacing) {
  // An interval below 1 has no entries to space out; record nothing.
  if (interval < 1) {
    count = 0;
    return;
  }
  if (frame % interval == 0) {
    for (int i = kMaxEntries - 1; i > 0; --i) {
      x[i] = x[i - 1];
      y[i] = y[i - 1];
      facing[i] = facing[i - 1];
      image[i] = image[i - 1];
    }
    x[0] = nx;
    y[0] = ny;
    facing[0] = nfacing;
    image[0] = nimage;
  }
  int n = frame / interval;
  if (n > maxCount) n = maxCount;
  // The trail holds ten entries, whatever a caller asks for.
  if (n > kMaxEntries) n = kMaxEntries;
  if (n < 0) n = 0;
  count = n;
}

void AfterimageTrail::Draw(int alpha) {
  if (count < 1) return;
  KitSetDrawBrightness(100, 100, 255);
  for (int i = 0; i < count && i < kMaxEntries; ++i) {
    DrawImageFacingAlphaAtCamera(x[i], y[i], facing[i] == 1 ? 1 : 0, SlotImage(image[i]), alpha);
  }
  KitSetDrawBrightness(255, 255, 255);
}
