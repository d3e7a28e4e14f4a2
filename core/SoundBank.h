// The table of every sound effect, filled once at start-up, and the music
// starter. Effects are played in the background from their start
// (SoundBank::PlayEffect); only the fanfare is played waiting (type 0).
#pragma once

#include <cstddef>

constexpr int SOUND_BANK_SLOTS = 106;

constexpr int SND_INN = 0;
constexpr int SND_ENTER = 1;
constexpr int SND_CANCEL = 2;
constexpr int SND_ERROR = 3;
constexpr int SND_CURSOR = 4;
constexpr int SND_MONEY = 7;
constexpr int SND_ITEM = 8;
constexpr int SND_USE_ITEM = 9;
constexpr int SND_LEVEL_UP = 13;
constexpr int SND_HIT = 14;           // 14..21 hit sounds
constexpr int SND_VOICE = 24;         // voice n in 24 + n (0..9)
constexpr int SND_ENEMY_DEATH = 34;   // 34..36
constexpr int SND_EFFECT = 44;        // 44..81 the effect sounds
constexpr int SND_BOSS = 94;          // 94..101
constexpr int SND_FANFARE = 102;
constexpr int SND_DEATH = 103;
constexpr int SND_CHANGE = 104;
constexpr int SND_RECOVER = 105;

// Music numbers 0..15 play Sound\bgmN.mp3; any other number is silence.
constexpr int BGM_COUNT = 16;
constexpr int BGM_SILENCE = 16;

struct SoundFile {
  int slot;
  const char* file;
};

// The music volume 0..255, applied after every music start.
extern int BgmVolume;

// The global table. Indexed directly by slot (SoundBank[SND_ENTER]); the class
// name stays reachable as SoundBank::Load.
class SoundBank {
 public:
  // Loads the 80 sound files; a file that cannot be loaded leaves -1.
  static void Load();
  // Sets the effect volume (0..255) of every slot the loader fills.
  static void SetVolume(int volume);
  // Stops the music, starts music `number` looping when it is 0..15, then
  // applies BgmVolume. The same number again restarts it from the top.
  static void PlayBgm(int number);
  // Plays the effect of `slot` in the background from its start; a slot
  // outside the table plays nothing.
  static void PlayEffect(int slot);

  int& operator[](int slot) { return handles[slot]; }
  const int& operator[](int slot) const { return handles[slot]; }

  // The file table (also used by the stand-in data maker and the tests).
  static const SoundFile* Files(std::size_t* count);

  int handles[SOUND_BANK_SLOTS] = {};
};

extern class SoundBank SoundBank;
