// Path mapping onto archives, the cache, and the streams the kit's loaders
// read through.
#include <cstring>

#include "kit/kit_test.h"
#include "tests/archive/ArchiveTestUtil.h"

using namespace archive_test;

namespace {

const std::vector<ArchiveWriterEntry>& GameFiles() {
  static const std::vector<ArchiveWriterEntry> files = {
      {"title.png", TextData(10000, 21), true},
      {"door.png", RandomData(3000, 22), true},
      {"stored.bin", TextData(100, 23), false},
      {"packed.bin", TextData(100, 23), true},
      {"sub\\deep.png", TextData(700, 24), true},
  };
  return files;
}

// <tmp>/Game with Image.qel (the game's layout) as the current directory.
class ArchiveStream : public ArchiveStateTest {
 protected:
  // The archive is written first, then the current directory is overridden to the game folder and
  // extension, key and switch are set, so relative paths such as Image\title.png map into
  // Image.qel.
  void SetUp() override {
    ArchiveStateTest::SetUp();
    game_ = dir_ / "Game";
    std::filesystem::create_directories(game_);
    ASSERT_TRUE(WriteArchive(game_ + "/Image.qel", GameFiles(), Options()));
    ArchiveSetCurrentDirOverride(game_.c_str());
    SetArchiveExtension("qel");
    SetArchiveKeyString(kKey);
    SetUseArchive(1);
  }
  // Mapped paths come back upper-cased, so expected archive paths are built from the upper-cased
  // game folder.
  std::string UpperGame() const { return Upper(game_); }

  TempDir dir_;
  std::string game_;
};

// Reads in 333-byte pieces until a read returns 0, so longer entries go through many reads at odd
// positions.
Bytes ReadAll(KitFile h) {
  Bytes out;
  std::uint8_t buf[333];
  while (std::size_t n = StreamRead(buf, 1, sizeof buf, h)) out.insert(out.end(), buf, buf + n);
  return out;
}

}  // namespace

TEST_F(ArchiveStream, FullPaths) {
  char out[ARCHIVE_PATH_MAX];
  // Relative paths resolve against /game; the result is upper-cased with / as separator, "." and
  // ".." removed, doubled separators merged, and ".." at the root staying at the root.
  ArchiveSetCurrentDirOverride("/game");
  const struct {
    const char* path;
    const char* full;
  } cases[] = {
      {"Image\\title.png", "/GAME/IMAGE/TITLE.PNG"},
      {"/game/Image/../Image/title.png", "/GAME/IMAGE/TITLE.PNG"},
      {"\\game\\image\\..", "/GAME"},
      {"..\\..\\..\\x", "/X"},
      {".\\a\\\\b\\.", "/GAME/A/B"},
      {"/", "/"},
      {"\x95\x5C" "a\\b", "/GAME/\x95\x5C" "A/B"},      // the trail byte 0x5C is no separator
  };
  for (const auto& c : cases) {
    ASSERT_EQ(MakeFullPath(out, c.path), 0) << c.path;
    EXPECT_STREQ(out, c.full) << c.path;
  }
  // A null path yields the current directory itself.
  ASSERT_EQ(MakeFullPath(out, nullptr), 0);
  EXPECT_STREQ(out, "/GAME");
  // A 300-character name is refused with -1 rather than cut short.
  EXPECT_EQ(MakeFullPath(out, std::string(300, 'a').c_str()), -1);
}

TEST_F(ArchiveStream, MapsAndReusesTheCachedArchive) {
  int index = -1;
  char archivePath[ARCHIVE_PATH_MAX], inner[ARCHIVE_PATH_MAX];
  // The first folder below the current directory names the archive, and the rest of the path,
  // upper-cased, becomes the entry name.
  ASSERT_EQ(MapPathToArchive("Image\\title.png", &index, archivePath, inner), 0);
  EXPECT_EQ(std::string(archivePath), UpperGame() + "/IMAGE.qel");
  EXPECT_STREQ(inner, "TITLE.PNG");
  // The first lookup searches once and takes one reference on the cache slot.
  EXPECT_EQ(ArchivePrefixCache.searches, 1);
  EXPECT_EQ(ArchiveCacheReferences(index), 1);

  int again = -1;
  // Another path in the same folder hits the prefix cache: same slot, no new search, one more
  // reference.
  ASSERT_EQ(MapPathToArchive("Image\\door.png", &again, nullptr, inner), 0);
  EXPECT_EQ(again, index);
  EXPECT_STREQ(inner, "DOOR.PNG");
  EXPECT_EQ(ArchivePrefixCache.searches, 1);        // no new search
  EXPECT_EQ(ArchiveCacheReferences(index), 2);

  // An absolute path with ".." normalizes to the same archive, the inner name keeps / between
  // folders, and still only one archive is cached.
  ASSERT_EQ(MapPathToArchive((game_ + "/Image/../Image/sub/deep.png").c_str(), &again, nullptr, inner), 0);
  EXPECT_STREQ(inner, "SUB/DEEP.PNG");
  EXPECT_EQ(ArchiveCache.used, 1);

  // There is no Other.qel, so mapping fails.
  EXPECT_EQ(MapPathToArchive("Other\\x.png", &again, nullptr, nullptr), -1);
  EXPECT_EQ(MapPathToArchive("/title.png", &again, nullptr, nullptr), -1);   // file in the root
  EXPECT_EQ(MapPathToArchive("title.png", &again, nullptr, nullptr), -1);    // the folder itself
}

TEST_F(ArchiveStream, DefaultExtensionAndLetterCaseOfTheArchiveFile) {
  ASSERT_TRUE(WriteArchive(game_ + "/SOUND.qar", {{"a.wav", ToBytes("wave"), true}}, Options()));
  // With no extension set, the file written as SOUND.qar is found, and the reported path is
  // upper-cased in full, extension included.
  SetArchiveExtension(nullptr);
  int index = -1;
  char archivePath[ARCHIVE_PATH_MAX];
  ASSERT_EQ(MapPathToArchive("sound\\A.WAV", &index, archivePath, nullptr), 0);
  EXPECT_EQ(std::string(archivePath), UpperGame() + "/SOUND.QAR");
  // An over-long extension still returns 0 but leaves the length at 0, which selects the default.
  EXPECT_EQ(SetArchiveExtension(std::string(64, 'x').c_str()), 0);   // too long: default again
  EXPECT_EQ(ArchiveExtension.length, 0);
}

TEST_F(ArchiveStream, AnArchiveThatFailsToOpenIsNoArchive) {
  // Broken.qel exists but cannot be opened as an archive, so its folder does not map and counts as
  // an ordinary directory.
  WriteFile(game_ + "/Broken.qel", ToBytes("not an archive at all"));
  WriteFile(game_ + "/Broken/loose.txt", ToBytes("loose"));
  int index = -1;
  EXPECT_EQ(MapPathToArchive("Broken\\loose.txt", &index, nullptr, nullptr), -1);
  // The loose file is opened by the kit relative to the process's own directory.
  KitFile h = StreamOpen((game_ + "/Broken/loose.txt").c_str(), 0, 1, 0);
  ASSERT_NE(h, 0u);
  EXPECT_EQ(ReadAll(h), ToBytes("loose"));
  StreamClose(h);
}

TEST_F(ArchiveStream, StreamsReadEntriesAndKeepTheArchiveCached) {
  for (const auto& f : GameFiles()) {
    KitFile h = StreamOpen(("Image\\" + f.path).c_str(), 0, 1, 0);
    // Streams opened from an archive carry 0xF in the top four bits of the handle.
    ASSERT_EQ(h & 0xF0000000u, 0xF0000000u) << f.path;
    EXPECT_EQ(ReadAll(h), f.data) << f.path;
    EXPECT_EQ(StreamClose(h), 0);
  }
  ASSERT_EQ(ArchiveCache.used, 1);
  const int index = ArchivePrefixCache.index;
  // Closing every stream drops the references to zero but leaves the archive open in the cache, so
  // the next open reuses it.
  EXPECT_EQ(ArchiveCacheReferences(index), 0);       // still open, no references
  EXPECT_TRUE(ArchiveIsOpen(ArchiveCacheGet(index)));
  KitFile h = StreamOpen("Image\\title.png", 0, 1, 0);
  EXPECT_NE(h, 0u);
  EXPECT_EQ(ArchiveCacheReferences(index), 1);
  StreamClose(h);
  // Flushing closes the unreferenced archive and frees its slot.
  ArchiveCacheFlush();
  EXPECT_EQ(ArchiveCache.used, 0);
}

TEST_F(ArchiveStream, EndMarkAndSeekClamping) {
  // The stored and the compressed copy of the same 100 bytes must behave the same way.
  for (const char* path : {"Image\\stored.bin", "Image\\packed.bin"}) {
    SCOPED_TRACE(path);
    KitFile h = StreamOpen(path, 0, 1, 0);
    ASSERT_NE(h, 0u);
    std::uint8_t buf[100];
    EXPECT_EQ(StreamSeek(h, 90, 0), 0);
    // Only 10 bytes remain after position 90, so the read returns 10.
    EXPECT_EQ(StreamRead(buf, 1, 100, h), 10u);
    EXPECT_EQ(std::memcmp(buf, GameFiles()[2].data.data() + 90, 10), 0);
    EXPECT_EQ(StreamEof(h), 0);                      // stopping at the end sets nothing
    EXPECT_EQ(StreamRead(buf, 1, 100, h), 0u);
    EXPECT_EQ(StreamEof(h), -1);
    // A seek before the start clamps to 0 and clears the end mark.
    EXPECT_EQ(StreamSeek(h, -5, 0), 0);
    EXPECT_EQ(StreamEof(h), 0);
    EXPECT_EQ(StreamTell(h), 0);
    // Origin 2 is the end; seeking 10 past it clamps to the size, 100.
    EXPECT_EQ(StreamSeek(h, 10, 2), 0);
    EXPECT_EQ(StreamTell(h), 100);
    EXPECT_EQ(StreamSeek(h, -30, 1), 0);
    EXPECT_EQ(StreamTell(h), 70);
    // From 70 there are 30 bytes: 4 whole 7-byte elements, 28 bytes, are counted, yet the position
    // moves on to 100.
    EXPECT_EQ(StreamRead(buf, 7, 10, h), 4u);        // whole elements of 30 bytes left
    EXPECT_EQ(StreamTell(h), 100);
    // Adding INT64_MAX to 100 would overflow; the position instead stays clamped at the end.
    EXPECT_EQ(StreamSeek(h, INT64_MAX, 1), 0);
    EXPECT_EQ(StreamTell(h), 100);
    EXPECT_EQ(StreamIdle(h), 1);
    StreamClose(h);
  }
}

TEST_F(ArchiveStream, EmptyCompressedEntry) {
  ArchiveWriterOptions o = Options();
  // keepCompressed keeps the entry compressed even though it is empty, as the check below
  // confirms.
  o.keepCompressed = true;
  ASSERT_TRUE(WriteArchive(game_ + "/Zero.qel", {{"z.bin", {}, true}}, o));
  KitFile h = StreamOpen("Zero\\z.bin", 0, 1, 0);
  ASSERT_NE(h, 0u);
  // The low bits of the handle index the slot table.
  StreamSlot* slot = StreamSlots.slots[h & STREAM_INDEX_MASK];
  EXPECT_TRUE(ArchiveEntryIsCompressed(slot->stream.archive, slot->stream.entry));
  std::uint8_t b;
  // Reading the empty entry returns 0 and sets the end mark at once.
  EXPECT_EQ(StreamRead(&b, 1, 1, h), 0u);
  EXPECT_EQ(StreamEof(h), -1);
  StreamClose(h);
}

TEST_F(ArchiveStream, TwoStreamsOfOneArchiveReadAlternately) {
  // Both entries are stored uncompressed in one archive, so two streams read the same archive file
  // at different positions.
  ASSERT_TRUE(WriteArchive(game_ + "/Two.qel",
                           {{"one.bin", RandomData(50000, 31), false}, {"two.bin", RandomData(40000, 32), false}},
                           Options()));
  KitFile a = StreamOpen("Two\\one.bin", 0, 1, 0);
  KitFile b = StreamOpen("Two\\two.bin", 0, 1, 0);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  Bytes ra, rb;
  std::uint8_t buf[1001];
  // Different piece sizes keep the two positions apart; the loop stops only when both streams
  // return 0.
  for (;;) {
    std::size_t na = StreamRead(buf, 1, 997, a);
    ra.insert(ra.end(), buf, buf + na);
    std::size_t nb = StreamRead(buf, 1, 1001, b);
    rb.insert(rb.end(), buf, buf + nb);
    if (na == 0 && nb == 0) break;
  }
  EXPECT_EQ(ra, RandomData(50000, 31));
  EXPECT_EQ(rb, RandomData(40000, 32));
  StreamClose(a);
  StreamClose(b);
}

TEST_F(ArchiveStream, FiveHundredAndThirteenthOpenFails) {
  std::vector<KitFile> handles;
  // Fills every stream slot with the same entry, and each open takes another reference on the one
  // cached archive.
  for (int i = 0; i < STREAM_SLOTS; ++i) {
    KitFile h = StreamOpen("Image\\stored.bin", 0, 1, 0);
    ASSERT_NE(h, 0u) << i;
    handles.push_back(h);
  }
  // One open past STREAM_SLOTS fails with handle 0.
  EXPECT_EQ(StreamOpen("Image\\stored.bin", 0, 1, 0), 0u);
  EXPECT_EQ(ArchiveCacheReferences(ArchivePrefixCache.index), STREAM_SLOTS);
  EXPECT_EQ(StreamClose(handles[7]), 0);
  // The freed slot is taken again, and the new handle equals the old one.
  KitFile h = StreamOpen("Image\\door.png", 0, 1, 0);
  EXPECT_EQ(h, handles[7]);                          // the lowest free slot
  handles[7] = h;
  for (KitFile x : handles) EXPECT_EQ(StreamClose(x), 0);
  // Each close frees its slot and gives back its reference.
  EXPECT_EQ(StreamSlots.open, 0);
  EXPECT_EQ(ArchiveCacheReferences(ArchivePrefixCache.index), 0);
}

TEST_F(ArchiveStream, MissingEntryShadowsTheLooseFile) {
  WriteFile(game_ + "/Image/missing.png", ToBytes("loose"));
  WriteFile(game_ + "/Other/x.txt", ToBytes("plain"));
  // Image.qel exists but holds no missing.png, so the open fails even though a loose file of that
  // name is on disk.
  EXPECT_EQ(StreamOpen("Image\\missing.png", 0, 1, 0), 0u);
  // The absolute form of the path is handled the same way.
  EXPECT_EQ(StreamOpen((game_ + "/Image/missing.png").c_str(), 0, 1, 0), 0u);
  EXPECT_EQ(StreamOpen("Image\\sub", 0, 1, 0), 0u);  // a directory is no file
  // Each failed open gives back the reference it took on the archive.
  EXPECT_EQ(ArchiveCacheReferences(ArchivePrefixCache.index), 0);   // the reference came back
  // Other has no archive, so its files open as plain files, kind 0.
  KitFile h = StreamOpen((game_ + "/Other/x.txt").c_str(), 0, 1, 0);
  ASSERT_NE(h, 0u);
  EXPECT_EQ(StreamSlots.slots[h & STREAM_INDEX_MASK]->kind, 0);
  EXPECT_EQ(ReadAll(h), ToBytes("plain"));
  EXPECT_EQ(StreamEof(h), -1);
  EXPECT_EQ(StreamClose(h), 0);

  PlainFileFirst = 1;                                 // the loose file first, then the archive
  h = StreamOpen((game_ + "/Image/missing.png").c_str(), 0, 1, 0);
  ASSERT_NE(h, 0u);
  EXPECT_EQ(ReadAll(h), ToBytes("loose"));
  StreamClose(h);
  // An entry with no loose copy still opens from the archive, kind 1.
  h = StreamOpen("Image\\title.png", 0, 1, 0);
  ASSERT_NE(h, 0u);
  EXPECT_EQ(StreamSlots.slots[h & STREAM_INDEX_MASK]->kind, 1);
  StreamClose(h);
}

TEST_F(ArchiveStream, HandlesAreRangeChecked) {
  KitFile good = StreamOpen("Image\\title.png", 0, 1, 0);
  ASSERT_NE(good, 0u);
  std::uint8_t buf[4];
  // Each value is rejected: 0, small values without the 0xF tag, tagged values for slot 511 and
  // for indices beyond it, and the live slot under a different tag.
  for (KitFile bad : {0u, 1u, 5u, 0xF0000000u | 511u, 0xF0000000u | 512u, 0xF0000000u | 0x0FFFFFFFu,
                      0xE0000000u | (good & STREAM_INDEX_MASK), good ^ 0x10000000u}) {
    EXPECT_EQ(ArchiveFsClose(bad), -1) << bad;
    EXPECT_EQ(ArchiveFsTell(bad), -1);
    EXPECT_EQ(ArchiveFsSeek(bad, 0, 0), -1);
    // Read reports 0 elements where the other calls return -1.
    EXPECT_EQ(ArchiveFsRead(buf, 1, 4, bad), 0u);
    EXPECT_EQ(ArchiveFsEof(bad), -1);
    EXPECT_EQ(ArchiveFsIdle(bad), -1);
  }
  EXPECT_EQ(ArchiveFsClose(good), 0);
  // After the first close the handle is stale and is rejected.
  EXPECT_EQ(ArchiveFsClose(good), -1);               // closed twice
  // Find handles are checked too: -1, 0 and values that no find returned are refused.
  for (std::intptr_t bad : {std::intptr_t{-1}, std::intptr_t{0}, std::intptr_t{0x70000000} | 3, std::intptr_t{123456}}) {
    KitFindData fd;
    EXPECT_EQ(ArchiveFsFindNext(bad, &fd), -1);
    EXPECT_EQ(ArchiveFsFindClose(bad), -1);
  }
}

TEST_F(ArchiveStream, FunctionSetsFollowTheSwitch) {
  // With the archive switched on, the active set is the archive set and counts as default.
  EXPECT_EQ(KitGetStreamFunctions()->open, &ArchiveFsOpen);
  EXPECT_EQ(IsDefaultStreamFunctionSet(), 1);
  // Switching off sets ArchiveOff and swaps in the kit's plain set, which also counts as default.
  SetUseArchive(0);
  EXPECT_EQ(ArchiveOff, 1);
  EXPECT_EQ(KitGetStreamFunctions()->open, KitPlainFileFunctions()->open);
  EXPECT_EQ(IsDefaultStreamFunctionSet(), 1);
  // Through the plain set the archive is an ordinary file.
  KitFile h = StreamOpen((game_ + "/Image.qel").c_str(), 0, 1, 0);
  ASSERT_NE(h, 0u);
  // A plain handle has 0 in the tag bits.
  EXPECT_EQ(h & 0xF0000000u, 0u);
  StreamClose(h);
  // With the switch off, archive paths no longer map.
  EXPECT_EQ(StreamOpen("Image\\title.png", 0, 1, 0), 0u);

  // Copies the archive set so single slots can be replaced.
  KitStreamFunctions custom = *ArchiveStreamFunctions();
  custom.idle = KitFileIsIdle;                        // the idle slot is not compared
  SetUseArchive(1);
  SetStreamFunctionSet(&custom);
  EXPECT_EQ(IsDefaultStreamFunctionSet(), 1);
  // Replacing read makes the set differ, so it is no longer default.
  custom.read = KitFileRead;
  SetStreamFunctionSet(&custom);
  EXPECT_EQ(IsDefaultStreamFunctionSet(), 0);
  // Null restores the default, which with the switch on is the archive set.
  SetStreamFunctionSet(nullptr);
  EXPECT_EQ(KitGetStreamFunctions()->read, &ArchiveFsRead);
}

TEST_F(ArchiveStream, DirectoryFindsThroughTheSet) {
  WriteFile(game_ + "/Loose/a.txt", ToBytes("a"));
  // Collects names through findFirst and findNext and closes only a search that was opened; -1
  // from findFirst means no match.
  auto names = [](const char* pattern) {
    std::vector<std::string> out;
    KitFindData fd;
    std::intptr_t f = KitGetStreamFunctions()->findFirst(pattern, &fd);
    if (f == -1) return out;
    do out.push_back(fd.name);
    while (KitGetStreamFunctions()->findNext(f, &fd) == 0);
    EXPECT_EQ(KitGetStreamFunctions()->findClose(f), 0);
    return out;
  };
  using V = std::vector<std::string>;
  // Names come in the order the entries were written and in their written case.
  EXPECT_EQ(names("Image\\*.png"), (V{"title.png", "door.png"}));
  // Listing an archive subfolder gives "." and ".." before its entries.
  EXPECT_EQ(names("Image\\sub\\*"), (V{".", "..", "deep.png"}));
  EXPECT_TRUE(names("Image\\*.wav").empty());
  // Closed searches hold no references on the archive.
  EXPECT_EQ(ArchiveCacheReferences(ArchivePrefixCache.index), 0);
  // A folder without an archive falls through to the plain file system.
  EXPECT_EQ(names((game_ + "/Loose/*.txt").c_str()), (V{"a.txt"}));
}

TEST_F(ArchiveStream, MemoryModeThroughTheCache) {
  // Opened with the third argument 1, the archive is held in memory and an image pointer is
  // available.
  const int index = ArchiveCacheOpen(-1, (UpperGame() + "/IMAGE.qel").c_str(), 1, 0);
  ASSERT_GE(index, 0);
  ASSERT_NE(ArchiveGetImage(ArchiveCacheGet(index)), nullptr);
  // Opening the same path with its index returns that index and adds a reference, making two.
  EXPECT_EQ(ArchiveCacheOpen(index, (UpperGame() + "/IMAGE.qel").c_str(), 1, 0), index);
  EXPECT_EQ(ArchiveCacheReferences(index), 2);
  Bytes got;
  // Entry names passed to ReadEntry may use backslashes.
  ASSERT_TRUE(ReadEntry(ArchiveCacheGet(index), "sub\\deep.png", &got));
  EXPECT_EQ(got, GameFiles()[4].data);
  // A missing archive file fails with -1.
  EXPECT_EQ(ArchiveCacheOpen(-1, (UpperGame() + "/NONE.qel").c_str(), 0, 0), -1);
}

TEST_F(ArchiveStream, FullCacheClosesUnusedArchives) {
  // One small archive is written under ARCHIVE_CACHE_SLOTS names, and each open takes slot i in
  // order and keeps its reference.
  const Bytes bytes = BuildArchive({{"f", ToBytes("x"), true}}, Options());
  std::vector<int> indices;
  for (int i = 0; i < ARCHIVE_CACHE_SLOTS; ++i) {
    const std::string p = game_ + "/c" + std::to_string(i) + ".qel";
    WriteFile(p, bytes);
    int index = ArchiveCacheOpen(-1, p.c_str(), 0, 0);
    ASSERT_EQ(index, i);
    indices.push_back(index);
  }
  EXPECT_EQ(ArchiveCache.used, ARCHIVE_CACHE_SLOTS);
  const std::string image = game_ + "/Image.qel";
  // Every slot holds a reference, so nothing can be closed and the open fails.
  EXPECT_EQ(ArchiveCacheOpen(-1, image.c_str(), 0, 0), -1);       // all hold references
  ArchiveCacheRelease(indices[3]);
  // A second release on a slot already at 0 leaves it at 0.
  ArchiveCacheRelease(indices[3]);                                  // never below 0
  EXPECT_EQ(ArchiveCacheReferences(indices[3]), 0);
  // The only unreferenced archive is closed and slot 3 is reused, so the count of used slots stays
  // full.
  EXPECT_EQ(ArchiveCacheOpen(-1, image.c_str(), 0, 0), 3);          // slot 3 was closed for it
  EXPECT_EQ(ArchiveCache.used, ARCHIVE_CACHE_SLOTS);
}

// The kit's image loader reads through the archive set.
TEST_F(ArchiveStream, KitLoadsAnImageOutOfTheArchive) {
  // Starts the kit headless, with its log file off.
  KitTestSetHeadless(true);
  ASSERT_EQ(KitInit(), 0);
  KitEnableLogFile(0);
  const std::string png = dir_ / "shot.png";
  ASSERT_TRUE(KitTestSavePng(png.c_str()));
  Bytes bytes;
  {
    // Reads the saved PNG back byte for byte so it can be packed as an entry.
    std::FILE* f = std::fopen(png.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::uint8_t buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, f)) bytes.insert(bytes.end(), buf, buf + n);
    std::fclose(f);
  }
  ASSERT_TRUE(WriteArchive(game_ + "/Pics.qel", {{"shot.png", bytes, true}}, Options()));
  char before[4096];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  // The override is cleared below, so mapping uses the process's working directory, which must be
  // the game folder.
  ASSERT_EQ(ArchiveFsChangeDir(game_.c_str()), 0);
  ArchiveSetCurrentDirOverride(nullptr);              // the process's own directory now
  SetUseArchive(1);
  const int image = KitLoadImage("Pics\\shot.png", 0);
  const int missing = KitLoadImage("Pics\\none.png", 0);
  // The working directory is restored right after the loads, before the checks, so later tests do
  // not run inside the temporary folder.
  ASSERT_EQ(chdir(before), 0);
  int width = 0, height = 0;
  EXPECT_GE(image, 0);
  EXPECT_EQ(KitGetImageSize(image, &width, &height), 0);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  // A name with no entry in Pics.qel makes the loader return -1.
  EXPECT_EQ(missing, -1);
  KitEnd();
}
