// Image and sound slots as the actors and attacks use them: fields hold bank
// slot numbers; the handle is looked up only when drawing or playing.
#pragma once

#include "core/ImageBank.h"
#include "core/SoundBank.h"

// Image slots named by the actor and attack code.
constexpr int SLOT_BLANK = IMG_BLANK;             // 1 x 1 image that shows nothing
constexpr int SLOT_DIGITS_BLUE = IMG_DIGITS;      // bnum.png, heal numbers
constexpr int SLOT_DIGITS_GREEN = IMG_DIGITS + 10;  // gnum.png, magic-point numbers
constexpr int SLOT_LEVEL_UP = 35;                 // a cut-out of the status-bar sheet

// Sound slots: voice n is SND_VOICE + n; the effect sounds in the bank's order.
constexpr int SOUND_VOICE = SND_VOICE;
constexpr int SOUND_SYURI = SND_EFFECT + 0;
constexpr int SOUND_SWING = SND_EFFECT + 1;
constexpr int SOUND_WIND = SND_EFFECT + 2;
constexpr int SOUND_BOM = SND_EFFECT + 3;
constexpr int SOUND_EWAVE = SND_EFFECT + 4;
constexpr int SOUND_FWAVE = SND_EFFECT + 5;
constexpr int SOUND_BALL = SND_EFFECT + 6;
constexpr int SOUND_LASER = SND_EFFECT + 8;
constexpr int SOUND_NEKKO = SND_EFFECT + 10;
constexpr int SOUND_AIRR = SND_EFFECT + 11;
constexpr int SOUND_TUMUJI = SND_EFFECT + 12;
constexpr int SOUND_LEAVA = SND_EFFECT + 13;
constexpr int SOUND_BOM2 = SND_EFFECT + 17;
constexpr int SOUND_BOMTIME = SND_EFFECT + 18;
constexpr int SOUND_SHOT = SND_EFFECT + 19;
constexpr int SOUND_TARGET = SND_EFFECT + 20;
constexpr int SOUND_FINALBOM = SND_EFFECT + 36;
constexpr int SOUND_SOAD = SND_EFFECT + 37;
constexpr int SOUND_RECOVER = SND_RECOVER;

// The image handle of a bank slot; 0 (no image) for slot 0 and for a slot
// outside the bank.
int SlotImage(int slot);
// The ten handles of a digit set starting at `slot`.
const int* SlotDigits(int slot);
