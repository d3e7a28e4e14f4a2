// Image and sound slots as the actors and attacks use them: fields hold bank
// slot numbers; the handle is looked up only when drawing or playing.
#pragma once

#include "core/ImageBank.h"

// Image slots named by the actor and attack code.
constexpr int SLOT_BLANK = IMG_BLANK;             // 1 x 1 image that shows nothing
constexpr int SLOT_DIGITS_BLUE = IMG_DIGITS;      // bnum.png, heal numbers
constexpr int SLOT_DIGITS_GREEN = IMG_DIGITS + 10;  // gnum.png, magic-point numbers
constexpr int SLOT_LEVEL_UP = 35;                 // a cut-out of the status-bar sheet

// SoundBank slots: voice n is slot 24 + n; the effect sounds from slot 44 in
// the bank's order (the bank's header is kept out of here: it repeats a
// constant of the room header).
constexpr int SOUND_VOICE = 24;
constexpr int SOUND_SYURI = 44;
constexpr int SOUND_SWING = 45;
constexpr int SOUND_WIND = 46;
constexpr int SOUND_BOM = 47;
constexpr int SOUND_EWAVE = 48;
constexpr int SOUND_FWAVE = 49;
constexpr int SOUND_BALL = 50;
constexpr int SOUND_LASER = 52;
constexpr int SOUND_NEKKO = 54;
constexpr int SOUND_AIRR = 55;
constexpr int SOUND_TUMUJI = 56;
constexpr int SOUND_LEAVA = 57;
constexpr int SOUND_BOM2 = 61;
constexpr int SOUND_BOMTIME = 62;
constexpr int SOUND_SHOT = 63;
constexpr int SOUND_TARGET = 64;
constexpr int SOUND_FINALBOM = 80;
constexpr int SOUND_SOAD = 81;
constexpr int SOUND_RECOVER = 105;

// The image handle of a bank slot; 0 (no image) for a slot outside the bank.
int SlotImage(int slot);
// The ten handles of a digit set starting at `slot`.
const int* SlotDigits(int slot);
// Plays the sound of a bank slot in the background from its start.
void PlaySlotSound(int slot);
