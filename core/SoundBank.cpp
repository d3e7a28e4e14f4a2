/*
 * Keeps one global table of effect handles indexed by slot and starts music. Load walks kFiles and
 * stores each handle at its slot. SetVolume walks the same list. PlayEffect reads the table, and
 * PlayBgm reads the shared BgmVolume. Slots absent from kFiles keep their zero-initialised handle.
 */
#include "core/SoundBank.h"

#include <cstdio>

#include "kit/kit.h"

// The object has the same name as the class and hides it, so the class keyword is needed here, and
// the static members reach the object as ::SoundBank.
class SoundBank SoundBank;
int BgmVolume = 255;

namespace {

const SoundFile kFiles[] = {
    {0, "inn.wav"},
    {1, "enter.wav"},
    {2, "cancel.wav"},
    {3, "error.wav"},
    {4, "cursor.wav"},
    {7, "itm00.wav"},
    {8, "itm01.wav"},
    {9, "itm02.wav"},
    {13, "lvup.wav"},
    {14, "hit_ruvak.wav"},
    {15, "hit_mu.wav"},
    {16, "hit_hi.wav"},
    {17, "hit_wo.wav"},
    {18, "hit_so.wav"},
    {19, "hit_wi.wav"},
    {20, "hit_li.wav"},
    {21, "hit_dark.wav"},
    {24, "ruvak00.wav"},
    {25, "ruvak01.wav"},
    {26, "ruvak02.wav"},
    {27, "ruvak03.wav"},
    {28, "ruvak04.wav"},
    {29, "ruvak05.wav"},
    {30, "ruvak06.wav"},
    {31, "ruvak07.wav"},
    {32, "ruvak08.wav"},
    {33, "ruvak09.wav"},
    {34, "nochi00.wav"},
    {35, "nochi01.wav"},
    {36, "nochi02.wav"},
    {44, "e_syuri.wav"},
    {45, "e_swing.wav"},
    {46, "e_wind.wav"},
    {47, "e_bom.wav"},
    {48, "e_ewave.wav"},
    {49, "e_fwave.wav"},
    {50, "e_ball.wav"},
    {51, "e_freeze.wav"},
    {52, "e_laser.wav"},
    {53, "e_jump.wav"},
    {54, "e_nekko.wav"},
    {55, "e_airr.wav"},
    {56, "e_tumuji.wav"},
    {57, "e_leava.wav"},
    {58, "e_cutin.wav"},
    {59, "e_waterg.wav"},
    {60, "e_warp.wav"},
    {61, "e_bom2.wav"},
    {62, "e_bomtime.wav"},
    {63, "e_shot.wav"},
    {64, "e_target.wav"},
    {65, "e_mekani.wav"},
    {66, "e_upepe.wav"},
    {67, "e_wiwi.wav"},
    {68, "e_issen.wav"},
    {69, "e_erere.wav"},
    {70, "e_mari.wav"},
    {71, "e_bommer.wav"},
    {72, "e_dark.wav"},
    {73, "e_born.wav"},
    {74, "e_kingasi.wav"},
    {75, "e_renhi.wav"},
    {76, "e_rentsuchi.wav"},
    {77, "e_renmizu.wav"},
    {78, "e_renkaze.wav"},
    {79, "e_clash.wav"},
    {80, "e_finalbom.wav"},
    {81, "e_soad.wav"},
    {94, "feni00.wav"},
    {95, "feni01.wav"},
    {96, "feni02.wav"},
    {97, "bmimi00.wav"},
    {98, "bmimi01.wav"},
    {99, "bmimi02.wav"},
    {100, "porima1.wav"},
    {101, "porima2.wav"},
    {102, "fanfa.mp3"},
    {103, "death.wav"},
    {104, "change.wav"},
    {105, "recovor.wav"},
};

}  // namespace

const SoundFile* SoundBank::Files(std::size_t* count) {
  *count = sizeof kFiles / sizeof kFiles[0];
  return kFiles;
}

void SoundBank::Load() {
  char path[64];
  for (const SoundFile& f : kFiles) {
    // snprintf cuts short any path too long for the 64-byte buffer.
    std::snprintf(path, sizeof path, "Sound\\%s", f.file);
    // Three play buffers, so up to three plays of one effect overlap.
    ::SoundBank.handles[f.slot] = KitLoadSound(path, 3, -1);
  }
}

void SoundBank::SetVolume(int volume) {
  for (const SoundFile& f : kFiles) KitSetSoundVolume(volume, ::SoundBank.handles[f.slot]);
}

void SoundBank::PlayEffect(int slot) {
  // The bounds check keeps a slot outside the table from indexing past handles.
  if (slot < 0 || slot >= SOUND_BANK_SLOTS) return;
  KitPlaySound(::SoundBank[slot], KIT_PLAY_BACK, 1);
}

void SoundBank::PlayBgm(int number) {
  // Music stops first, so a number outside 0..15, such as BGM_SILENCE, leaves silence.
  KitStopMusic();
  if (number >= 0 && number < BGM_COUNT) {
    char path[32];
    std::snprintf(path, sizeof path, "Sound\\bgm%d.mp3", number);
    KitPlayMusic(path, KIT_PLAY_LOOP);
  }
  // The volume is reapplied on every call, including the silent case.
  KitSetMusicVolume(BgmVolume);
}
