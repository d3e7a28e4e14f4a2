// Shared set-up of the bank tests: stand-in data written as loose folders
// into a temporary directory, which becomes the current directory while the
// headless kit loads from it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ImageBank.h"
#include "core/SoundBank.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tools/AssetMaker.h"

// A temporary data directory, removed at the end.
class DataDir {
 public:
  DataDir() {
    char tmpl[] = "/tmp/ruvak_banks_XXXXXX";
    if (mkdtemp(tmpl)) path_ = tmpl;
    EXPECT_FALSE(path_.empty()) << "cannot make a temporary directory";
  }
  ~DataDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Starts the headless kit in `dir` and resets both banks; ends it afterwards.
class KitInDir {
 public:
  explicit KitInDir(const std::string& dir) {
    char buffer[4096];
    old_ = getcwd(buffer, sizeof buffer) ? buffer : "/";
    EXPECT_EQ(chdir(dir.c_str()), 0);
    KitTestSetHeadless(true);
    KitTestReset();
    EXPECT_EQ(KitInit(), 0);
    std::fill(std::begin(ImageBank.handles), std::end(ImageBank.handles), 0);
    std::fill(std::begin(SoundBank.handles), std::end(SoundBank.handles), 0);
    BgmVolume = 255;
  }
  ~KitInDir() {
    KitEnd();
    KitTestReset();
    if (chdir(old_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << old_;
  }

 private:
  std::string old_;
};

// Pixels of a handle, or an empty vector when it holds no image.
struct Pixels {
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;
  bool operator==(const Pixels&) const = default;
};

inline Pixels PixelsOf(int handle) {
  Pixels p;
  if (!KitTestImagePixels(handle, &p.px, &p.w, &p.h)) return Pixels{};
  return p;
}

inline Pixels Region(const Pixels& sheet, int x, int y, int w, int h) {
  Pixels p{w, h, {}};
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx) p.px.push_back(sheet.px[(y + yy) * sheet.w + x + xx]);
  return p;
}
