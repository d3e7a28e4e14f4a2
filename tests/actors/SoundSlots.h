// Fake sound handles in the sound bank so that plays can be read back from
// the kit's sound log (kept apart from the room header, which repeats one of
// the bank's constants).
#pragma once

constexpr int kFakeSoundBase = 5000;

void FillSoundBankWithFakeHandles();
void EmptySoundBank();
