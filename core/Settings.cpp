#include "core/Settings.h"

#include <climits>
#include <cstdint>
#include <cstdio>

namespace {

// One line is read into a 100-byte buffer: a longer line arrives as several
// pieces of at most 99 bytes, each treated as a line of its own.
constexpr std::size_t kPieceBytes = 99;

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads a decimal integer the way "%d" does (leading white space, an optional
// sign, at least one digit). Values outside the int range saturate at
// INT_MIN/INT_MAX instead of overflowing.
bool ParseInt(std::string_view s, int* out) {
  std::size_t i = 0;
  while (i < s.size() && IsSpace(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
  std::int64_t magnitude = 0;
  constexpr std::int64_t kLimit = static_cast<std::int64_t>(INT_MAX) + 1;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    if (magnitude < kLimit) magnitude = magnitude * 10 + (s[i] - '0');
  }
  if (negative) {
    *out = magnitude >= kLimit ? INT_MIN : static_cast<int>(-magnitude);
  } else {
    *out = magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
  }
  return true;
}

// "%s": leading white space skipped, then a run of non-space characters.
bool ParseWord(std::string_view s, std::string* out) {
  std::size_t i = 0;
  while (i < s.size() && IsSpace(s[i])) ++i;
  std::size_t end = i;
  while (end < s.size() && !IsSpace(s[end])) ++end;
  if (end == i) return false;
  out->assign(s.substr(i, end - i));
  return true;
}

bool MatchInt(std::string_view line, std::string_view key, int* value) {
  if (line.substr(0, key.size()) != key) return false;
  return ParseInt(line.substr(key.size()), value);
}

int ClampVolume(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// Splits a byte stream into the pieces a text-mode line reader with a
// 100-byte buffer hands out.
class PieceReader {
 public:
  explicit PieceReader(Settings* settings) : settings_(settings) {}

  void Feed(std::string_view bytes) {
    for (char c : bytes) {
      if (pendingCr_) {
        pendingCr_ = false;
        if (c != '\n') Put('\r');
      }
      if (c == '\r') {
        pendingCr_ = true;
        continue;
      }
      Put(c);
    }
  }

  void Finish() {
    if (pendingCr_) Put('\r');
    pendingCr_ = false;
    if (length_ > 0) Flush();
  }

 private:
  void Put(char c) {
    piece_[length_++] = c;
    if (c == '\n' || length_ == kPieceBytes) Flush();
  }

  void Flush() {
    std::string_view line(piece_, length_);
    // The line is a C string to the matcher: an embedded NUL ends it.
    std::size_t nul = line.find('\0');
    if (nul != std::string_view::npos) line = line.substr(0, nul);
    ApplySettingsLine(line, settings_);
    length_ = 0;
  }

  Settings* settings_;
  char piece_[kPieceBytes];
  std::size_t length_ = 0;
  bool pendingCr_ = false;
};

}  // namespace

bool ApplySettingsLine(std::string_view line, Settings* settings) {
  bool matched = false;
  matched |= MatchInt(line, "Screen:", &settings->screen);
  int volume;
  if (MatchInt(line, "SoundVol:", &volume)) {
    settings->soundVolume = ClampVolume(volume);
    matched = true;
  }
  if (MatchInt(line, "BGMVol:", &volume)) {
    settings->bgmVolume = ClampVolume(volume);
    matched = true;
  }
  matched |= MatchInt(line, "FrameSkip:", &settings->frameSkip);
  constexpr std::string_view kKeyKey = "ArchiveKey:";
  if (line.substr(0, kKeyKey.size()) == kKeyKey &&
      ParseWord(line.substr(kKeyKey.size()), &settings->archiveKey)) {
    matched = true;
  }
  return matched;
}

Settings ParseSettings(std::string_view text) {
  Settings settings;
  PieceReader reader(&settings);
  reader.Feed(text);
  reader.Finish();
  return settings;
}

Settings LoadSettings(const char* path) {
  Settings settings;
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return settings;
  PieceReader reader(&settings);
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    reader.Feed(std::string_view(buffer, got));
  }
  reader.Finish();
  std::fclose(file);
  return settings;
}
