#pragma once

// The settings file setting.txt: read once at start-up, never written.
// Lines "Screen:%d", "SoundVol:%d", "BGMVol:%d", "FrameSkip:%d" and
// "ArchiveKey:%s"; every line is tried against every key and a later line
// overrides an earlier one. A missing file keeps every default.

#include <string>
#include <string_view>

constexpr const char* kDefaultArchiveKey = "quorvexbandilm";

struct Settings {
  int screen = 0;          // 1: windowed, anything else: full screen
  int soundVolume = 255;   // 0..255, applied to every loaded sound
  int bgmVolume = 255;     // 0..255, applied after every music start
  int frameSkip = 1;       // 0: every step is drawn
  std::string archiveKey = kDefaultArchiveKey;  // key string of the resource archives
};

// Parses the contents of a settings file, exactly as the loader reads it from
// disk (pieces of at most 99 bytes, "\r\n" read as one line end).
Settings ParseSettings(std::string_view text);

// Reads the file at path; a file that cannot be opened gives the defaults.
Settings LoadSettings(const char* path);

// The part of the parser the tests poke at: one line (or line piece) applied
// to the settings. Returns true when a key matched and stored a value.
bool ApplySettingsLine(std::string_view line, Settings* settings);
