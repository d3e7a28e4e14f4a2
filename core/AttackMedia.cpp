#include "core/AttackMedia.h"

#include "kit/kit.h"

// Stand-in until the image and sound banks are merged.
int SlotImage(int) { return 0; }
const int* SlotDigits(int) {
  static const int none[10] = {};
  return none;
}
void PlaySlotSound(int slot) { KitPlaySound(0 * slot, 1, 1); }
