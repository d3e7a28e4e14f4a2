// The archive format through our writer and the reader: round trips over the
// versions, name lookup, the fallback key, memory images, finds, and a table
// of damaged archives that must each fail cleanly.
#include <cstring>
#include <functional>

#include "tests/archive/ArchiveTestUtil.h"

using namespace archive_test;

namespace {

// Seven entries that span the writer's cases: large text, random bytes, an empty file, nested
// paths with mixed separators and case, an entry marked not to compress, and a name with several
// dots.
std::vector<ArchiveWriterEntry> SampleFiles() {
  Bytes escapes(3000);
  // Bytes whose index is not a multiple of 3 are 0, and the rest take the index's low byte, giving
  // long runs of zeros between values.
  for (std::size_t i = 0; i < escapes.size(); ++i) escapes[i] = static_cast<std::uint8_t>(i % 3 ? 0 : i);
  return {
      {"title.png", TextData(40000, 3), true},
      {"noise.bin", RandomData(9000), true},
      {"empty.txt", {}, true},
      {"Sub\\Deeper/leaf.wav", TextData(300000, 4), true},
      {"sub\\plain.dat", TextData(5000, 5), false},
      {"sub\\escapes.bin", escapes, true},
      {"Mixed.Case.Name.TXT", ToBytes("letters"), true},
  };
}

// Clears the Archive on construction and closes it on destruction only if it is open. An ASSERT
// that returns early still releases it, and a refused open is never closed.
struct Opened {
  Archive archive;
  Opened() { ArchiveClear(&archive); }
  ~Opened() {
    if (ArchiveIsOpen(&archive)) ArchiveClose(&archive);
  }
};

// Plain (unscrambled) view of an archive our writer built, for damaging it.
struct Plain {
  Bytes bytes;
  ArchiveKey key;
  // Unscrambles with the key built from kKey, starting at offset 0. Scrambled repeats the same
  // call on a copy, which turns the edited bytes back into an image the reader can open.
  explicit Plain(Bytes scrambled) : bytes(std::move(scrambled)) {
    ArchiveMakeKey(kKey, &key);
    ArchiveXor(bytes.size(), bytes.data(), 0, key);
  }
  // Header words as these tests use them: 4 is the length of the table block, 8 the start of the
  // data area, 12 the table offset, and 16 and 20 the file and directory tables relative to that
  // offset.
  std::uint32_t U32(std::size_t at) const { return ArchiveLe32(bytes.data() + at); }
  void Set32(std::size_t at, std::uint32_t v) { std::memcpy(bytes.data() + at, &v, 4); }
  std::uint32_t TableOffset() const { return U32(12); }
  std::size_t FileTable() const { return TableOffset() + U32(16); }
  std::size_t DirTable() const { return TableOffset() + U32(20); }
  // Entries are 44 bytes in archives built with Options(); version 1 entries are 40.
  std::size_t Entry(int i) const { return FileTable() + 44 * i; }
  std::size_t DataArea() const { return U32(8); }
  Bytes Scrambled() const {
    Bytes b = bytes;
    ArchiveXor(b.size(), b.data(), 0, key);
    return b;
  }
};

}  // namespace

class ArchiveFormat : public ArchiveStateTest {};

// Each version and code page pair is written to disk and also built in memory, both are opened,
// and every sample is read back from each. Only version 4 keeps its code page, with charSet 1 for
// 932 and 2 for 949.
TEST_F(ArchiveFormat, RoundTripEveryVersionInFileAndMemoryMode) {
  const auto files = SampleFiles();
  const struct {
    int version, codePage;
  } kinds[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 932}, {4, 949}};
  TempDir dir;
  for (const auto& kind : kinds) {
    SCOPED_TRACE("version " + std::to_string(kind.version) + " cp " + std::to_string(kind.codePage));
    const std::string path = dir / ("v" + std::to_string(kind.version) + ".qel");
    std::string error;
    ASSERT_TRUE(WriteArchive(path, files, Options(kind.version, kind.codePage), &error)) << error;
    // Writing must not leave the temporary file named with the process id behind.
    ASSERT_FALSE(std::filesystem::exists(path + ".tmp" + std::to_string(getpid())));
    Bytes image = BuildArchive(files, Options(kind.version, kind.codePage));
    // Copy used to check that closing the memory archive hands the caller's bytes back unchanged.
    const Bytes original = image;

    Opened file, memory;
    ASSERT_EQ(ArchiveOpenFile(&file.archive, path.c_str(), kKey), 0);
    ASSERT_EQ(ArchiveOpenImage(&memory.archive, image.data(), image.size(), kKey), 0);
    EXPECT_EQ(file.archive.header.version, kind.version);
    EXPECT_EQ(file.archive.header.codePage, kind.version == 4 ? static_cast<std::uint32_t>(kind.codePage) : 0u);
    EXPECT_EQ(file.archive.charSet, kind.version == 4 ? (kind.codePage == 949 ? 2 : 1) : 0);
    for (const auto& f : files) {
      SCOPED_TRACE(f.path);
      for (Archive* a : {&file.archive, &memory.archive}) {
        Bytes got;
        ASSERT_TRUE(ReadEntry(a, f.path.c_str(), &got));
        EXPECT_EQ(got, f.data);
      }
      auto entry = ArchiveFindEntry(f.path.c_str(), &file.archive);
      ASSERT_TRUE(entry.has_value());
      // Compression is expected only when it is requested, from version 2 on, and when it can pay.
      // noise.bin is random, and entries of 16 bytes or fewer stay stored.
      const bool pays = f.compress && f.path != "noise.bin" && f.data.size() > 16;
      EXPECT_EQ(ArchiveEntryIsCompressed(&file.archive, *entry), kind.version >= 2 && pays);
    }
    ArchiveClose(&memory.archive);
    EXPECT_EQ(image, original);                       // the caller's image is scrambled back
  }
}

// In version 1 the file table is 2 × 40 bytes and the root record after it 16. In version 2 the
// word at offset 40 of an entry is ARCHIVE_NONE only for the stored entry.
TEST_F(ArchiveFormat, VersionOneHasFortyByteEntriesAndVersionTwoReadsStoredEntries) {
  const std::vector<ArchiveWriterEntry> files = {{"a.txt", TextData(4000), true},
                                                 {"b.txt", TextData(4000, 9), false}};
  Plain v1(BuildArchive(files, Options(1)));
  EXPECT_EQ(v1.U32(20) - v1.U32(16), 2u * 40);      // two 40-byte entries
  EXPECT_EQ(v1.U32(4) - v1.U32(20), 16u);           // then the root record
  Plain v2(BuildArchive(files, Options(2)));
  EXPECT_NE(v2.U32(v2.Entry(0) + 40), ARCHIVE_NONE);
  EXPECT_EQ(v2.U32(v2.Entry(1) + 40), ARCHIVE_NONE);
}

// Lookup ignores letter case and one leading separator of either kind, while a find reports the
// name with the case it was packed with.
TEST_F(ArchiveFormat, NamesMatchWithoutLetterCaseAndKeepTheirPackedCase) {
  Bytes image = BuildArchive({{"Title.Png", ToBytes("T"), true}, {"a\\b", ToBytes("B"), true}}, Options());
  Opened o;
  ASSERT_EQ(ArchiveOpenImage(&o.archive, image.data(), image.size(), kKey), 0);
  for (const char* name : {"title.png", "TITLE.PNG", "Title.Png", "\\title.png", "/TITLE.png"})
    EXPECT_TRUE(ArchiveFindEntry(name, &o.archive).has_value()) << name;
  KitFindData fd;
  ArchiveFind find;
  ASSERT_EQ(ArchiveFindFirst(&o.archive, "TITLE.*", &find, &fd), 0);
  EXPECT_STREQ(fd.name, "Title.Png");

  const char* missing[] = {"a\\b\\c.png",   // a holds a file b, no directory b
                           "..\\title.png", "a", "a\\", "title.png\\", "nope.png", "a\\..\\title.png", ""};
  for (const char* name : missing) EXPECT_FALSE(ArchiveFindEntry(name, &o.archive).has_value()) << name;
  // a\B finds the file b because case is ignored in the last part too, while a\b\c.png above fails
  // because b is no directory.
  EXPECT_TRUE(ArchiveFindEntry("a\\B", &o.archive).has_value());
  EXPECT_EQ(o.archive.currentDir, 0u);             // lookups leave the current directory alone
}

// ChangeDir's third argument chooses what a failed path does: 1 restores the starting directory
// and 0 leaves the walk where it stopped. So b\nope from a ends in a the first time and in b the
// second.
TEST_F(ArchiveFormat, DirectoryWalk) {
  Bytes image = BuildArchive({{"a\\b\\c.txt", ToBytes("C"), true}, {"a\\x.txt", ToBytes("X"), true}}, Options());
  Opened o;
  Archive* a = &o.archive;
  ASSERT_EQ(ArchiveOpenImage(a, image.data(), image.size(), kKey), 0);
  EXPECT_EQ(ArchiveChangeDir(a, "..", 1, nullptr), -1);            // no parent at the root
  ASSERT_EQ(ArchiveChangeDir(a, "A\\b", 1, nullptr), 0);
  // Directory b's id, saved to check where the non-restoring failure leaves the walk.
  const std::uint32_t b = a->currentDir;
  EXPECT_TRUE(ArchiveFindEntry("c.txt", a).has_value());
  EXPECT_EQ(ArchiveChangeDir(a, "..", 1, nullptr), 0);
  EXPECT_TRUE(ArchiveFindEntry("x.txt", a).has_value());
  EXPECT_EQ(ArchiveChangeDir(a, ".", 1, nullptr), 0);
  EXPECT_EQ(ArchiveChangeDir(a, "b\\nope", 1, nullptr), -1);       // restored
  EXPECT_TRUE(ArchiveFindEntry("x.txt", a).has_value());
  EXPECT_EQ(ArchiveChangeDir(a, "b\\nope", 0, nullptr), -1);       // stays in b
  EXPECT_EQ(a->currentDir, b);
  EXPECT_EQ(ArchiveChangeDir(a, "\\", 1, nullptr), 0);
  EXPECT_EQ(a->currentDir, 0u);
  EXPECT_EQ(ArchiveChangeDir(a, "a\\", 1, nullptr), 0);            // separator then the end
}

TEST_F(ArchiveFormat, CodePage949TakesEveryHighByteAsALeadByte) {
  // 0xB0 0x61: a double-byte character in code page 949, two single bytes in Shift-JIS.
  const std::string name = "\xB0" "a.txt";
  // Under 949 the byte after the lead belongs to the character and keeps its case, so the
  // uppercase A no longer matches. Under 932 it stays a single letter and case folding applies.
  for (int codePage : {949, 932}) {
    Bytes image = BuildArchive({{name, ToBytes("K"), true}}, Options(4, codePage));
    Opened o;
    ASSERT_EQ(ArchiveOpenImage(&o.archive, image.data(), image.size(), kKey), 0);
    EXPECT_TRUE(ArchiveFindEntry("\xB0" "a.TXT", &o.archive).has_value()) << codePage;
    EXPECT_EQ(ArchiveFindEntry("\xB0" "A.TXT", &o.archive).has_value(), codePage == 932);
  }
  // A trail byte 0x5C is no separator.
  Bytes image = BuildArchive({{"\x95\x5C.txt", ToBytes("S"), true}}, Options(4, 932));
  Opened o;
  ASSERT_EQ(ArchiveOpenImage(&o.archive, image.data(), image.size(), kKey), 0);
  EXPECT_TRUE(ArchiveFindEntry("\x95\x5C.TXT", &o.archive).has_value());
}

// The plain bytes are rescrambled with the fallback key. Opening with kKey still works in file and
// memory mode, and the file archive records the fallback key, compared over its 12 bytes.
TEST_F(ArchiveFormat, FallbackKeyOpensAndReadsEverything) {
  const auto files = SampleFiles();
  Plain p(BuildArchive(files, Options()));
  ArchiveKey fallback;
  ArchiveMakeFallbackKey(&fallback);
  Bytes image = p.bytes;
  ArchiveXor(image.size(), image.data(), 0, fallback);
  TempDir dir;
  WriteFile(dir / "f.qel", image);

  Opened file, memory;
  ASSERT_EQ(ArchiveOpenFile(&file.archive, (dir / "f.qel").c_str(), kKey), 0);
  ASSERT_EQ(ArchiveOpenImage(&memory.archive, image.data(), image.size(), kKey), 0);
  EXPECT_EQ(std::memcmp(file.archive.key.bytes, fallback.bytes, 12), 0);
  for (const auto& f : files) {
    Bytes got;
    ASSERT_TRUE(ReadEntry(&file.archive, f.path.c_str(), &got));
    EXPECT_EQ(got, f.data);
    ASSERT_TRUE(ReadEntry(&memory.archive, f.path.c_str(), &got));
    EXPECT_EQ(got, f.data);
  }
  // Neither key: no archive.
  Bytes wrongKey = BuildArchive(files, [] {
    ArchiveWriterOptions o = Options();
    o.keyString = "another key";
    return o;
  }());
  Opened none;
  EXPECT_EQ(ArchiveOpenImage(&none.archive, wrongKey.data(), wrongKey.size(), kKey), -1);
}

// With a last argument of 1, ArchiveOpenFileToMemory loads the whole file, and ArchivePollLoad
// reporting 1 shows the image exists. GetEntryLocation's offset then indexes that image directly,
// as the stored plain.dat shows: its bytes sit there verbatim.
TEST_F(ArchiveFormat, FileToMemoryAndEntryLocation) {
  TempDir dir;
  const auto files = SampleFiles();
  ASSERT_TRUE(WriteArchive(dir / "m.qel", files, Options()));
  Opened o;
  ASSERT_EQ(ArchiveOpenFileToMemory(&o.archive, (dir / "m.qel").c_str(), kKey, 1), 0);
  EXPECT_EQ(ArchivePollLoad(&o.archive), 1);
  ASSERT_NE(ArchiveGetImage(&o.archive), nullptr);
  Bytes got;
  ASSERT_TRUE(ReadEntry(&o.archive, "sub\\deeper\\LEAF.WAV", &got));
  EXPECT_EQ(got, files[3].data);
  std::uint64_t offset = 0, size = 0;
  ASSERT_EQ(ArchiveGetEntryLocation(&o.archive, "sub\\plain.dat", &offset, &size), 0);
  EXPECT_EQ(size, files[4].data.size());
  EXPECT_EQ(std::memcmp(static_cast<std::uint8_t*>(ArchiveGetImage(&o.archive)) + offset,
                        files[4].data.data(), size), 0);
  Opened f;
  ASSERT_EQ(ArchiveOpenFile(&f.archive, (dir / "m.qel").c_str(), kKey), 0);
  // A plain file open keeps no image.
  EXPECT_EQ(ArchiveGetImage(&f.archive), nullptr);
  EXPECT_EQ(ArchiveOpenFile(&f.archive, (dir / "m.qel").c_str(), kKey), -1);   // already open
}

// Finds list the '.' pseudo-entry first, plus '..' below the root, then the matching entries, and
// directories report size 0. Matching ignores case, so *.png also returns b.PNG.
TEST_F(ArchiveFormat, FindsWalkPseudoEntriesThenMatches) {
  Bytes image = BuildArchive({{"a.png", ToBytes("1"), true},
                              {"b.PNG", ToBytes("22"), true},
                              {"readme.txt", ToBytes("333"), true},
                              {"sub\\c.png", ToBytes("4444"), true}},
                             Options());
  Opened o;
  ASSERT_EQ(ArchiveOpenImage(&o.archive, image.data(), image.size(), kKey), 0);
  // Joins name, a '/' for directories, and size into one string per result; returns an empty list
  // when FindFirst fails.
  auto names = [&](const char* pattern) {
    std::vector<std::string> out;
    ArchiveFind find;
    KitFindData fd;
    if (ArchiveFindFirst(&o.archive, pattern, &find, &fd) != 0) return out;
    do out.push_back(std::string(fd.name) + (fd.isDirectory ? "/" : "") + std::to_string(fd.size));
    while (ArchiveFindNextMatch(&find, &fd) == 0);
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(names("*.png"), (V{"a.png1", "b.PNG2"}));
  EXPECT_EQ(names("*"), (V{"./0", "a.png1", "b.PNG2", "readme.txt3", "sub/0"}));
  EXPECT_EQ(names("SUB\\*"), (V{"./0", "../0", "c.png4"}));
  EXPECT_EQ(names("?.*"), (V{"a.png1", "b.PNG2"}));
  EXPECT_TRUE(names("nothing\\*").empty());
  EXPECT_TRUE(names("*.wav").empty());
  ArchiveFind find;
  KitFindData fd;
  ASSERT_EQ(ArchiveFindFirst(&o.archive, "a.png", &find, &fd), 0);
  EXPECT_EQ(fd.written.year, 2024);
}

// MatchWildcard returns 0 on a match and -1 otherwise. The last three cases keep a two-byte
// character whole, so '?' and '*' never split it.
TEST(ArchiveWildcard, MatchRules) {
  const struct {
    const char* name;
    const char* pattern;
    int result;
  } cases[] = {
      {"ABC.PNG", "*.PNG", 0},     {"ABC.PNG", "A?C.*", 0},    {"ABC.PNG", "*.TXT", -1},
      {"A.B.C", "*.C", -1},        // '*' stops at the first '.', no backtracking
      {"AB", "**B", 0},            {"", "*", 0},               {"ABC", "AB", -1},
      {"AB", "ABC", -1},           {"ABC", "*", 0},            {"ABC", "*?C", -1},  // '*' before '?' takes nothing
      {"\x95\x5C" "A", "\x95\x5C?", 0},                         {"\x95\x5D" "A", "\x95\x5C?", -1},
      {"X\x95\x5C", "*\x95\x5C", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchWildcard(c.name, c.pattern), c.result) << c.name << " " << c.pattern;
}

// Each damage either fails the open of the archive or the open of the file,
// in file mode and in memory mode, never more.
TEST_F(ArchiveFormat, DamagedArchivesFailCleanly) {
  const std::vector<ArchiveWriterEntry> files = {
      {"a.txt", TextData(3000, 11), true},          // entry 0, compressed
      {"s.bin", RandomData(500), false},            // entry 1, stored
      {"sub\\b.txt", TextData(2000, 12), true},     // entry 2 (directory), then entry 3
  };
  const Plain good(BuildArchive(files, Options()));
  // Entry 2 must be the directory sub, or the offsets below would damage the wrong records.
  ASSERT_EQ(good.U32(good.Entry(2) + 4), ARCHIVE_ATTR_DIRECTORY);
  // Offset 32 of a directory entry holds its record's offset inside the directory table, and
  // offset 32 of a file entry holds its block's offset inside the data area.
  const std::uint32_t subRecord = good.U32(good.Entry(2) + 32);
  const std::size_t blockA = good.DataArea() + good.U32(good.Entry(0) + 32);
  // Byte 8 of a.txt's block. The last two cases place it at byte 9 and follow it with values
  // passed through code(), which skips over escA itself.
  const std::uint8_t escA = good.bytes[blockA + 8];
  auto code = [&](unsigned c) { return static_cast<std::uint8_t>(c >= escA ? c + 1 : c); };

  // kArchive means the open itself must fail. kFileA means the archive opens but a.txt cannot be
  // read, while sub\b.txt still reads.
  enum Fails { kArchive, kFileA };
  struct Case {
    const char* what;
    Fails fails;
    std::function<void(Plain&)> damage;
  };
  const Case cases[] = {
      {"cut to 4 bytes", kArchive, [](Plain& p) { p.bytes.erase(p.bytes.begin() + 4, p.bytes.end()); }},
      {"cut inside the header", kArchive, [](Plain& p) { p.bytes.erase(p.bytes.begin() + 20, p.bytes.end()); }},
      {"cut inside the table", kArchive, [](Plain& p) { p.bytes.erase(p.bytes.end() - 10, p.bytes.end()); }},
      {"bad magic", kArchive, [](Plain& p) { p.bytes[1] = 'X'; }},
      {"version 5", kArchive, [](Plain& p) { p.bytes[2] = 5; }},
      {"table past the end", kArchive, [](Plain& p) { p.Set32(12, p.U32(12) + 1); }},
      {"table size past the end", kArchive, [](Plain& p) { p.Set32(4, 0xFFFFFFF0u); }},
      {"data area past the end", kArchive, [](Plain& p) { p.Set32(8, 0x7FFFFFFF); }},
      {"file table past the block", kArchive, [](Plain& p) { p.Set32(16, p.U32(4) + 1); }},
      {"directory table past the block", kArchive, [](Plain& p) { p.Set32(20, p.U32(4) - 8); }},
      {"root entry count huge", kArchive, [](Plain& p) { p.Set32(p.DirTable() + 8, 0x10000000); }},
      {"root entries past the block", kArchive, [](Plain& p) { p.Set32(p.DirTable() + 12, p.U32(4)); }},
      {"root parent not none", kArchive, [](Plain& p) { p.Set32(p.DirTable() + 4, 0); }},
      {"name offset past the block", kArchive, [](Plain& p) { p.Set32(p.Entry(1), p.U32(4) - 2); }},
      {"name length past the block", kArchive,
       [](Plain& p) { p.bytes[p.TableOffset() + p.U32(p.Entry(1))] = 0xFF; p.bytes[p.TableOffset() + p.U32(p.Entry(1)) + 1] = 0xFF; }},
      {"name length 0", kArchive, [](Plain& p) { p.Set32(p.TableOffset() + p.U32(p.Entry(1)), 0); }},
      {"directory record past the table", kArchive, [](Plain& p) { p.Set32(p.Entry(2) + 32, 0x7FFFFFF0); }},
      {"directory cycle to the root", kArchive, [](Plain& p) { p.Set32(p.Entry(2) + 32, 0); }},
      {"parent link wrong", kArchive, [&](Plain& p) { p.Set32(p.DirTable() + subRecord + 4, subRecord); }},
      {"self-containing directory", kArchive,
       [&](Plain& p) {
         // sub lists itself: its one entry is its own directory entry.
         p.Set32(p.DirTable() + subRecord + 12, p.U32(p.DirTable() + 12) + 2 * 44);
         p.Set32(p.DirTable() + subRecord + 4, subRecord);
       }},
      {"stored data past the end", kFileA, [](Plain& p) { p.Set32(p.Entry(0) + 40, ARCHIVE_NONE); p.Set32(p.Entry(0) + 36, 0x7FFFFFFF); }},
      {"block past the end", kFileA, [](Plain& p) { p.Set32(p.Entry(0) + 32, 0x7FFFFFF0); }},
      {"block shorter than its head", kFileA, [](Plain& p) { p.Set32(p.Entry(0) + 40, 5); }},
      {"head size disagrees with the entry", kFileA, [](Plain& p) { p.Set32(p.Entry(0) + 36, 2999); }},
      {"head block size disagrees", kFileA, [&](Plain& p) { p.Set32(blockA + 4, p.U32(blockA + 4) - 1); }},
      {"size no block can reach", kFileA,
       [&](Plain& p) { p.Set32(p.Entry(0) + 36, 0xFFFFFFF0u); p.Set32(blockA, 0xFFFFFFF0u); }},
      {"distance before the start", kFileA,
       [&](Plain& p) { p.bytes[blockA + 9] = escA; p.bytes[blockA + 10] = code(0x00); p.bytes[blockA + 11] = 0x40; }},
      {"distance size 3", kFileA,
       [&](Plain& p) { p.bytes[blockA + 9] = escA; p.bytes[blockA + 10] = code(0x03); }},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a copy of the intact archive, so damage from one case never carries
    // into the next.
    Plain p = good;
    c.damage(p);
    const Bytes scrambled = p.Scrambled();
    WriteFile(dir / "bad.qel", scrambled);
    // A separate copy, so the bytes after a memory open can be compared with what was written.
    Bytes image = scrambled;

    Opened file, memory;
    const int fileOpen = ArchiveOpenFile(&file.archive, (dir / "bad.qel").c_str(), kKey);
    const int memoryOpen = ArchiveOpenImage(&memory.archive, image.data(), image.size(), kKey);
    if (c.fails == kArchive) {
      EXPECT_EQ(fileOpen, -1);
      EXPECT_EQ(memoryOpen, -1);
      EXPECT_FALSE(ArchiveIsOpen(&file.archive));
      EXPECT_EQ(image, scrambled);                 // a refused image is left as it was
      continue;
    }
    ASSERT_EQ(fileOpen, 0);
    ASSERT_EQ(memoryOpen, 0);
    for (Archive* a : {&file.archive, &memory.archive}) {
      Bytes got;
      EXPECT_FALSE(ReadEntry(a, "a.txt", &got));
      ASSERT_TRUE(ReadEntry(a, "sub\\b.txt", &got));   // the rest still reads
      EXPECT_EQ(got, files[2].data);
    }
  }
}
