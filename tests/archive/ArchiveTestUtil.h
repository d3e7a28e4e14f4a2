// Shared helpers of the archive tests: temporary folders, sample data and
// small archive builders.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "archive/Archive.h"
#include "archive/ArchiveWriter.h"

namespace archive_test {

inline constexpr const char* kKey = "quorvexbandilm";

using Bytes = std::vector<std::uint8_t>;

inline Bytes ToBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Words with repeats: compresses well, like the game's text-ish data.
inline Bytes TextData(std::size_t size, unsigned seed = 1) {
  static const char* words[] = {"sword ", "nochi ", "temple ", "of ", "the ", "wind ", "fire ",
                                "Ruvak ", "\n", "shop ", "inn ", "save ", "point ", "water ",
                                "earth ", "boss "};
  std::mt19937 rng(seed);
  Bytes out;
  while (out.size() < size) {
    const char* w = words[rng() % 16];
    out.insert(out.end(), w, w + std::char_traits<char>::length(w));
  }
  out.resize(size);
  return out;
}

inline Bytes RandomData(std::size_t size, unsigned seed = 2) {
  std::mt19937 rng(seed);
  Bytes out(size);
  for (auto& b : out) b = static_cast<std::uint8_t>(rng());
  return out;
}

class TempDir {
 public:
  TempDir() {
    char pattern[] = "/tmp/ruvak_archive_XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& rel) const { return path_ + "/" + rel; }

 private:
  std::string path_;
};

inline void WriteFile(const std::string& path, const Bytes& data) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  if (!data.empty()) std::fwrite(data.data(), 1, data.size(), f);
  std::fclose(f);
}

inline ArchiveWriterOptions Options(int version = 4, int codePage = 932) {
  ArchiveWriterOptions o;
  o.version = version;
  o.codePage = codePage;
  o.keyString = kKey;
  return o;
}

inline std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Reads a whole entry through an entry stream; false when it cannot be opened.
inline bool ReadEntry(Archive* a, const char* path, Bytes* out) {
  ArchiveEntryStream s;
  if (EntryStreamOpen(&s, a, path, 0) != 0) return false;
  out->clear();
  std::uint8_t buf[777];
  for (;;) {
    std::size_t n = EntryStreamRead(&s, buf, sizeof buf);
    if (n == 0) break;
    out->insert(out->end(), buf, buf + n);
  }
  EntryStreamClose(&s);
  return true;
}

// Every test starts and ends with the archive layer in its start-up state.
class ArchiveStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KitEnableLogFile(0);                       // the 513th open writes a log line
    ArchiveTestReset();
  }
  void TearDown() override {
    ArchiveTestReset();
    KitSetStreamFunctions(nullptr);
  }
};

}  // namespace archive_test
