/*
 * Sets or clears every sound bank slot; filled slot i holds kFakeSoundBase + i.
 */
#include "tests/actors/SoundSlots.h"

#include "core/SoundBank.h"

void FillSoundBankWithFakeHandles() {
  for (int i = 0; i < SOUND_BANK_SLOTS; ++i) SoundBank[i] = kFakeSoundBase + i;
}

void EmptySoundBank() {
  for (int i = 0; i < SOUND_BANK_SLOTS; ++i) SoundBank[i] = 0;
}
