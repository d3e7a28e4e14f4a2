// The stand-in data maker: exact picture sizes, sound formats, determinism,
// the command line, and the packed archives loading into the banks.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "archive/ArchiveCache.h"
#include "archive/ArchiveStream.h"
#include "core/ImageBank.h"
#include "core/SoundBank.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tools/AssetMaker.h"

namespace {

namespace fs = std::filesystem;

class TempDir {
 public:
  // A failed mkdtemp leaves the path empty and is recorded as a test failure instead of aborting
  // the test.
  TempDir() {
    char tmpl[] = "/tmp/ruvak_assets_XXXXXX";
    if (mkdtemp(tmpl)) path_ = tmpl;
    EXPECT_FALSE(path_.empty()) << "cannot make a temporary directory";
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Big-endian, as PNG stores integers. The first byte is widened to uint32 before the shift by 24,
// so it never lands in an int's sign bit.
std::uint32_t Be32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return (std::uint32_t{d[at]} << 24) | (d[at + 1] << 16) | (d[at + 2] << 8) | d[at + 3];
}
// Little-endian, as WAV headers store integers; the top byte is widened before its shift for the
// same reason.
std::uint32_t Le32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (std::uint32_t{d[at + 3]} << 24);
}
int Le16(const std::vector<std::uint8_t>& d, std::size_t at) { return d[at] | (d[at + 1] << 8); }

struct PngHeader {
  int width = -1, height = -1, colourType = -1;
};

// The file must hold the 8-byte signature with the IHDR chunk type at offset 12. Width is read at
// 16, height at 20 and colour type at 25. Anything shorter than 33 bytes or not matching returns
// all -1, which the caller's width > 0 check reports.
PngHeader ReadPngHeader(const std::vector<std::uint8_t>& d) {
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (d.size() < 33 || std::memcmp(d.data(), kSignature, 8) != 0 || std::memcmp(&d[12], "IHDR", 4) != 0)
    return {};
  return PngHeader{static_cast<int>(Be32(d, 16)), static_cast<int>(Be32(d, 20)), d[25]};
}

TEST(AssetMaker, EveryPictureHasItsExactSizeAndGrid) {
  std::vector<AssetFile> files = MakeImageFiles();
  std::size_t count = 0;
  const ImageSheet* sheets = ImageBank::Sheets(&count);
  ASSERT_EQ(files.size(), count);
  std::map<std::string, PngHeader> headers;
  for (const AssetFile& f : files) headers[f.name] = ReadPngHeader(f.data);
  // Keying by name means a duplicated file name shrinks the map below the sheet count.
  ASSERT_EQ(headers.size(), count) << "file names are unique";

  for (std::size_t i = 0; i < count; ++i) {
    const ImageSheet& s = sheets[i];
    const PngHeader& h = headers[s.file];
    ASSERT_GT(h.width, 0) << s.file << " is not a PNG";
    std::string name = s.file;
    // A sheet with cells must measure exactly across × cellWidth by down × cellHeight; for
    // example, 4 cells of 50 across give 200. The title and pictures named back... must be 640×480
    // with colour type 2. Any other single picture must be at least 50×50.
    if (s.count > 0) {
      EXPECT_EQ(h.width, s.across * s.cellWidth) << name;
      EXPECT_EQ(h.height, s.down * s.cellHeight) << name;
    } else if (name == "title.png" || name.rfind("back", 0) == 0) {
      EXPECT_EQ(h.width, 640) << name;
      EXPECT_EQ(h.height, 480) << name;
      EXPECT_EQ(h.colourType, 2) << name << " is opaque RGB";
    } else {
      EXPECT_GE(h.width, 50) << name;
      EXPECT_GE(h.height, 50) << name;
    }
  }
  // Sprites carry transparency; the status sheet holds every cut-out.
  EXPECT_EQ(headers["ruvak01.png"].colourType, 6);
  // Colour type 6 is RGB with an alpha channel. Each cut-out rectangle must lie inside the status
  // sheet.
  EXPECT_EQ(headers["efect01.png"].colourType, 6);
  std::size_t cuts = 0;
  const ImageCutOut* cut = ImageBank::CutOuts(&cuts);
  for (std::size_t i = 0; i < cuts; ++i) {
    EXPECT_LE(cut[i].x + cut[i].width, headers["stetus.png"].width);
    EXPECT_LE(cut[i].y + cut[i].height, headers["stetus.png"].height);
  }
}

TEST(AssetMaker, SoundsAreShortWavesAndTheMusicIsMp3) {
  std::vector<AssetFile> files = MakeSoundFiles();
  std::size_t count = 0;
  const SoundFile* table = SoundBank::Files(&count);
  // Besides the bank's table there are BGM_COUNT music files, named bgm0.mp3 upward.
  ASSERT_EQ(files.size(), count + BGM_COUNT);
  std::map<std::string, const AssetFile*> byName;
  for (const AssetFile& f : files) byName[f.name] = &f;
  for (std::size_t i = 0; i < count; ++i) ASSERT_TRUE(byName.count(table[i].file)) << table[i].file;
  for (int n = 0; n < BGM_COUNT; ++n) ASSERT_TRUE(byName.count("bgm" + std::to_string(n) + ".mp3"));

  std::map<std::vector<std::uint8_t>, std::string> seen;
  for (const AssetFile& f : files) {
    const std::vector<std::uint8_t>& d = f.data;
    ASSERT_GT(d.size(), 44u) << f.name;
    // Keying by contents makes any two files with identical bytes fail, naming both.
    EXPECT_TRUE(seen.emplace(d, f.name).second) << f.name << " sounds like " << seen[d];
    // The fixed 44-byte header is checked field by field. The data size at 40 plus 44 must equal
    // the file size. At 16-bit mono each sample takes 2 bytes, so bytes / 2 below 22050 keeps a
    // sound under one second.
    if (f.name.size() > 4 && f.name.substr(f.name.size() - 4) == ".wav") {
      EXPECT_EQ(std::memcmp(d.data(), "RIFF", 4), 0) << f.name;
      EXPECT_EQ(std::memcmp(&d[8], "WAVEfmt ", 8), 0) << f.name;
      EXPECT_EQ(Le16(d, 20), 1) << f.name;       // PCM
      EXPECT_EQ(Le16(d, 22), 1) << f.name;       // mono
      EXPECT_EQ(Le32(d, 24), 22050u) << f.name;
      EXPECT_EQ(Le16(d, 34), 16) << f.name;
      std::uint32_t bytes = Le32(d, 40);
      EXPECT_EQ(bytes + 44, d.size()) << f.name;
      EXPECT_LT(bytes / 2, 22050u) << f.name << " is longer than a second";
    } else {
      // MPEG frame sync, and the Info tag that tells decoders the exact length.
      EXPECT_EQ(d[0], 0xFF) << f.name;
      EXPECT_EQ(d[1] & 0xE0, 0xE0) << f.name;
      // The Info tag is searched for only in the first 200 bytes, or fewer in a shorter file.
      std::string head(d.begin(), d.begin() + std::min<std::size_t>(d.size(), 200));
      EXPECT_NE(head.find("Info"), std::string::npos) << f.name;
      EXPECT_GT(d.size(), 10000u) << f.name << " should last a few seconds";
    }
  }
}

TEST(AssetMaker, OutputIsDeterministic) {
  // Each maker, called twice with the same name filter, must give the same files in the same order
  // with identical bytes.
  AssetFilter some = {"title.png", "ruvak02.png", "map01.png"};
  std::vector<AssetFile> a = MakeImageFiles(some), b = MakeImageFiles(some);
  ASSERT_EQ(a.size(), 3u);
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].data, b[i].data) << a[i].name;
  AssetFilter sounds = {"e_ball.wav", "bgm7.mp3", "fanfa.mp3"};
  std::vector<AssetFile> c = MakeSoundFiles(sounds), d = MakeSoundFiles(sounds);
  ASSERT_EQ(c.size(), 3u);
  for (std::size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i].data, d[i].data) << c[i].name;
}

int RunCommand(const std::string& command) {
  // std::system returns a wait status; the exit code is taken from it, and a command that did not
  // exit normally becomes -1.
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AssetMaker, CommandLine) {
  TempDir dir;
  // No arguments and an unknown option must both exit with 2; stderr is dropped to keep the test
  // output quiet.
  EXPECT_EQ(RunCommand(std::string(RUVAK_ASSETS_EXE) + " 2>/dev/null"), 2);
  EXPECT_EQ(RunCommand(std::string(RUVAK_ASSETS_EXE) + " --bogus " + dir.Path() + " 2>/dev/null"), 2);

  // By default only the two packed archives are written and no loose Image directory; --loose
  // writes every named file into Image/ and Sound/ and no archive.
  ASSERT_EQ(RunCommand(std::string(RUVAK_ASSETS_EXE) + " " + dir.Path() + "/packed"), 0);
  EXPECT_GT(fs::file_size(dir.Path() + "/packed/Image.qel"), 100000u);
  EXPECT_GT(fs::file_size(dir.Path() + "/packed/Sound.qel"), 100000u);
  EXPECT_FALSE(fs::exists(dir.Path() + "/packed/Image"));

  ASSERT_EQ(RunCommand(std::string(RUVAK_ASSETS_EXE) + " --loose " + dir.Path() + "/loose"), 0);
  for (const std::string& name : ImageFileNames())
    EXPECT_TRUE(fs::exists(dir.Path() + "/loose/Image/" + name)) << name;
  for (const std::string& name : SoundFileNames())
    EXPECT_TRUE(fs::exists(dir.Path() + "/loose/Sound/" + name)) << name;
  EXPECT_FALSE(fs::exists(dir.Path() + "/loose/Image.qel"));
}

// The packed archives, read the way the program reads them, fill every slot.
TEST(AssetMaker, PackedArchivesLoadIntoTheBanks) {
  TempDir dir;
  std::string error;
  ASSERT_TRUE(WritePackedArchive(dir.Path() + "/Image.qel", MakeImageFiles(), &error)) << error;
  ASSERT_TRUE(WritePackedArchive(dir.Path() + "/Sound.qel", MakeSoundFiles(), &error)) << error;

  char old[4096];
  ASSERT_NE(getcwd(old, sizeof old), nullptr);
  // The archives are written into the temporary directory and the loads run from there; the old
  // working directory is restored at the end.
  ASSERT_EQ(chdir(dir.Path().c_str()), 0);
  KitTestSetHeadless(true);
  KitTestReset();
  ASSERT_EQ(KitInit(), 0);
  SetUseArchive(1);
  SetArchiveExtension("qel");
  SetArchiveKeyString(kGameArchiveKey);
  SetStreamFunctionSet(nullptr);
  // Zeroing every handle first means each later > 0 check shows that the load itself filled that
  // slot.
  std::fill(std::begin(ImageBank.handles), std::end(ImageBank.handles), 0);
  std::fill(std::begin(SoundBank.handles), std::end(SoundBank.handles), 0);

  ImageBank::Load();
  SoundBank::Load();

  std::size_t count = 0;
  const ImageSheet* sheets = ImageBank::Sheets(&count);
  for (std::size_t i = 0; i < count; ++i) {
    // A sheet with count 0 still fills its one slot, hence max(1, count).
    for (int k = 0; k < std::max(1, sheets[i].count); ++k) {
      int slot = sheets[i].slot + k;
      EXPECT_GT(ImageBank[slot], 0) << sheets[i].file << " slot " << slot;
    }
  }
  for (int slot = 25; slot <= 37; ++slot) EXPECT_GT(ImageBank[slot], 0) << slot;
  for (int slot = 749; slot <= 770; ++slot) EXPECT_GT(ImageBank[slot], 0) << slot;
  int w = 0, h = 0;
  KitGetImageSize(ImageBank[IMG_TITLE], &w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);

  const SoundFile* sounds = SoundBank::Files(&count);
  for (std::size_t i = 0; i < count; ++i) EXPECT_GT(SoundBank[sounds[i].slot], 0) << sounds[i].file;
  EXPECT_EQ(KitPlayMusic("Sound\\bgm15.mp3", KIT_PLAY_LOOP), 0) << "music reads through the archive";
  // A track with no file in the archive must fail with -1.
  EXPECT_EQ(KitPlayMusic("Sound\\bgm16.mp3", KIT_PLAY_LOOP), -1);

  // The kit is ended, archive use turned off, the stream set cleared and the archive cache
  // flushed, so no archive state carries over into later tests.
  KitEnd();
  SetUseArchive(0);
  SetStreamFunctionSet(nullptr);
  ArchiveCacheFlush();
  KitTestReset();
  ASSERT_EQ(chdir(old), 0);
}

}  // namespace
