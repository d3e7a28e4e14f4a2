// Sound slots, skill flags and numbers that several of the player's
// handlers share (the hero's styles and the companion forms). A number used
// by one style alone stays in that style's file.
#pragma once

#include "core/SoundBank.h"

namespace handlers {

// The hero's voices.
constexpr int kSndStep = SND_VOICE + 0;   // ruvak00.wav, first step of a walk
constexpr int kSndJump = SND_VOICE + 2;   // ruvak02.wav
constexpr int kSndDash = SND_VOICE + 3;   // ruvak03.wav
constexpr int kSndCast = SND_VOICE + 8;   // ruvak08.wav

// Effects.
constexpr int kSndFreeze = SND_EFFECT + 7;     // 51 e_freeze.wav
constexpr int kSndHighJump = SND_EFFECT + 9;   // 53 e_jump.wav
constexpr int kSndShot = SND_EFFECT + 19;      // 63 e_shot.wav

// Skills read by more than one style.
constexpr int kSkillLongReach = 103;
constexpr int kSkillHighJump = 104;

// A full special gauge: every finisher needs exactly this.
constexpr int kGaugeFull = 200;

// The fan of five stone chips, opening upward.
constexpr double kStoneChipAngles[5] = {3.5342917351875, 4.3196898985625, 4.71238898025,
                                        5.1050880619375, 5.8904862253125};

}  // namespace handlers
