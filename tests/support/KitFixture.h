// Helpers for tests that run the kit headless.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Headless kit started for the lifetime of the object: KitTestSetHeadless,
// KitTestReset, a window title unique to the running test, KitInit; the
// destructor ends the kit and resets it again.
class KitSession {
 public:
  KitSession();
  ~KitSession();
  KitSession(const KitSession&) = delete;
  KitSession& operator=(const KitSession&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

// Starts the headless kit from a reset, drawing to the back buffer with
// instant flips; false when KitInit failed (the caller ends the kit).
bool StartDrawingKit();

// GoogleTest fixture owning a KitSession.
class KitTestBase : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// A fresh directory under the system temp dir, removed with its contents.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Writes bytes to a file below the directory, creating folders on the way.
  void Write(const std::string& relative, const std::string& bytes) const;

 private:
  std::string path_;
};

// Encodes 0xAARRGGBB pixels as an RGBA PNG.
std::string EncodeTestPng(int width, int height, const std::vector<std::uint32_t>& argb);
// A 16-bit mono PCM WAV of the given number of samples (a quiet square wave).
std::string EncodeTestWav(int samples, int rate = 22050);

// Runs fn with the working directory set to dir, then restores it.
class ScopedCurrentDir {
 public:
  explicit ScopedCurrentDir(const std::string& dir);
  ~ScopedCurrentDir();

 private:
  std::string old_;
};
