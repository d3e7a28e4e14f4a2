#include "core/AttackMedia.h"

#include "kit/kit.h"

int SlotImage(int slot) {
  // Slot 0 is the title picture, never a figure's: a field still at 0 (a
  // figure not yet animated) shows nothing, like the kit's handle 0.
  if (slot <= 0 || slot >= IMAGE_BANK_SLOTS) return 0;
  return ImageBank[slot];
}

const int* SlotDigits(int slot) {
  if (slot < 0 || slot + 10 > IMAGE_BANK_SLOTS) {
    static const int kNone[10] = {};
    return kNone;
  }
  return &ImageBank[slot];
}

