#include "core/AttackMedia.h"

#include "kit/kit.h"

int SlotImage(int slot) {
  if (slot < 0 || slot >= IMAGE_BANK_SLOTS) return 0;
  return ImageBank[slot];
}

const int* SlotDigits(int slot) {
  if (slot < 0 || slot + 10 > IMAGE_BANK_SLOTS) {
    static const int kNone[10] = {};
    return kNone;
  }
  return &ImageBank[slot];
}

void PlaySlotSound(int slot) {
  if (slot < 0 || slot >= SOUND_BANK_SLOTS) return;
  KitPlaySound(SoundBank[slot], 1, 1);
}
