// The archive cache lives as long as the kit: ending the kit closes every
// archive the loads opened, and a second start in the same process reads
// the same data again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "archive/ArchiveCache.h"
#include "archive/ArchiveStream.h"
#include "core/ImageBank.h"
#include "core/SoundBank.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tools/AssetMaker.h"

namespace {

namespace fs = std::filesystem;

// Open file descriptors of this process whose target ends in ".qel".
int OpenArchiveDescriptors() {
  int n = 0;
  std::error_code ec;
  for (const auto& fd : fs::directory_iterator("/proc/self/fd", ec)) {
    const fs::path target = fs::read_symlink(fd.path(), ec);
    if (!ec && target.extension() == ".qel") ++n;
  }
  return n;
}

struct Loaded {
  std::vector<std::vector<std::uint32_t>> pictures;
  int sounds = 0;
};

// Starts the kit with archive use on, loads both banks and ends the kit.
Loaded StartLoadEnd() {
  Loaded out;
  EXPECT_EQ(KitInit(), 0);
  SetUseArchive(1);
  SetArchiveExtension("qel");
  SetArchiveKeyString(kGameArchiveKey);
  std::fill(std::begin(ImageBank.handles), std::end(ImageBank.handles), 0);
  std::fill(std::begin(SoundBank.handles), std::end(SoundBank.handles), 0);
  ImageBank::Load();
  SoundBank::Load();
  EXPECT_GT(ArchiveCache.used, 0) << "the loads went through the archives";
  for (int slot : {IMG_TITLE, IMG_BACKGROUND, IMG_BACKGROUND + 9}) {
    std::vector<std::uint32_t> px;
    int w = 0, h = 0;
    EXPECT_TRUE(KitTestImagePixels(ImageBank[slot], &px, &w, &h)) << slot;
    out.pictures.push_back(px);
  }
  std::size_t count = 0;
  const SoundFile* files = SoundBank::Files(&count);
  for (std::size_t i = 0; i < count; ++i) out.sounds += SoundBank[files[i].slot] > 0 ? 1 : 0;
  KitEnd();
  return out;
}

TEST(ArchiveKitLife, EndingTheKitClosesTheArchivesAndAStartReadsThemAgain) {
  char tmpl[] = "/tmp/ruvak_archive_life_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  std::string error;
  ASSERT_TRUE(WritePackedArchive(dir + "/Image.qel", MakeImageFiles(), &error)) << error;
  ASSERT_TRUE(WritePackedArchive(dir + "/Sound.qel", MakeSoundFiles(), &error)) << error;
  char old[4096];
  ASSERT_NE(getcwd(old, sizeof old), nullptr);
  ASSERT_EQ(chdir(dir.c_str()), 0);
  KitTestSetHeadless(true);
  KitTestReset();

  const Loaded first = StartLoadEnd();
  EXPECT_EQ(ArchiveCache.used, 0);
  EXPECT_EQ(OpenArchiveDescriptors(), 0);

  const Loaded second = StartLoadEnd();
  EXPECT_EQ(ArchiveCache.used, 0);
  EXPECT_EQ(OpenArchiveDescriptors(), 0);
  EXPECT_EQ(second.pictures, first.pictures);
  EXPECT_FALSE(first.pictures.front().empty());
  EXPECT_EQ(second.sounds, first.sounds);
  std::size_t count = 0;
  SoundBank::Files(&count);
  EXPECT_EQ(first.sounds, static_cast<int>(count));

  SetUseArchive(0);
  KitTestReset();
  ASSERT_EQ(chdir(old), 0);
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
