// Plain files: DOS paths, case-insensitive resolution, eof and seek, and the
// stream table that every data load goes through.
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tests/support/KitFixture.h"

#include <cstring>
#include <set>

namespace {

// Fixture that writes three files with mixed-case names into a temporary directory, so tests can
// look them up under other spellings and with backslashes.
class KitFiles : public KitTestBase {
 protected:
  void SetUp() override {
    KitTestBase::SetUp();
    // A 2x2 image in which only the first pixel is nonzero.
    dir_.Write("Image/Title.PNG", EncodeTestPng(2, 2, {0xFF010203u, 0, 0, 0}));
    // Ten plain bytes; the seek and eof test relies on the size 10 and on each digit matching its
    // own offset.
    dir_.Write("Sound/bgm3.mp3", "0123456789");
    dir_.Write("Sound/cursor.wav", EncodeTestWav(100));
  }
  TempDir dir_;
};

// Every spelling in the loop differs from the stored name only in letter case or separator, yet
// each one must open and then close cleanly.
TEST_F(KitFiles, BackslashPathsResolveWithoutRegardToCase) {
  ScopedCurrentDir cd(dir_.path());
  for (const char* p : {"Image\\Title.PNG", "image\\title.png", "IMAGE/TITLE.png", "Sound\\BGM3.MP3"}) {
    KitFile f = KitFileOpen(p, 0, 1, 0);
    EXPECT_NE(f, 0u) << p;
    EXPECT_NE(f & 0xF0000000u, 0xF0000000u);  // never looks like an archive stream
    EXPECT_EQ(KitFileClose(f), 0);
  }
  EXPECT_EQ(KitFileOpen("Image\\none.png", 0, 1, 0), 0u);
  EXPECT_EQ(KitFileOpen("Image", 0, 1, 0), 0u);  // a directory is not a file
  EXPECT_EQ(KitFileOpen("", 0, 1, 0), 0u);
  EXPECT_EQ(KitFileOpen(nullptr, 0, 1, 0), 0u);
  // The image loader goes through the same case-insensitive resolution as KitFileOpen.
  EXPECT_GT(KitLoadImage("image\\TITLE.png", 0), 0);
}

// Trace: a seek to 7 in a 10-byte file, then a read of 100, returns 3 bytes and leaves the
// position at 10. Seek whence 0, 1 and 2 count from the start, the current position and the end.
TEST_F(KitFiles, ReadEofSeekAndTell) {
  ScopedCurrentDir cd(dir_.path());
  KitFile f = KitFileOpen("Sound\\bgm3.mp3", 0, 1, 0);
  ASSERT_NE(f, 0u);
  EXPECT_EQ(KitFileSize(f), 10);
  EXPECT_EQ(KitFileIsIdle(f), 1);
  char buf[32] = {};
  EXPECT_EQ(KitFileSeek(f, 7, 0), 0);
  // Reading 100 at size - 3 gives 3; the end mark comes with the read that finds nothing.
  EXPECT_EQ(KitFileRead(buf, 1, 100, f), 3u);
  EXPECT_EQ(std::string(buf, 3), "789");
  EXPECT_EQ(KitFileTell(f), 10);
  EXPECT_EQ(KitFileEof(f), -1);
  // Whence 2 counts from the end, so 10 - 4 = 6, and the seek clears the end mark.
  EXPECT_EQ(KitFileSeek(f, -4, 2), 0);
  EXPECT_EQ(KitFileEof(f), 0);
  // Two elements of two bytes each, taken from offset 6, fill the request exactly, so no end mark
  // is set even at position 10.
  EXPECT_EQ(KitFileRead(buf, 2, 2, f), 2u);  // whole elements
  EXPECT_EQ(std::string(buf, 4), "6789");
  EXPECT_EQ(KitFileEof(f), 0);
  // Any read at position 10 returns 0 and sets the mark.
  EXPECT_EQ(KitFileRead(buf, 1, 1, f), 0u);
  EXPECT_EQ(KitFileEof(f), -1);
  // Whence 1 counts from the current position, so 10 - 2 = 8.
  EXPECT_EQ(KitFileSeek(f, -2, 1), 0);
  EXPECT_EQ(KitFileTell(f), 8);
  EXPECT_EQ(KitFileClose(f), 0);
  // A closed or unknown handle is refused.
  EXPECT_EQ(KitFileClose(f), -1);
  EXPECT_EQ(KitFileRead(buf, 1, 1, f), 0u);
  // The handle has the top bits that archive streams use but was never opened, so tell refuses it.
  EXPECT_EQ(KitFileTell(0xF0000001u), -1);
  EXPECT_EQ(KitFileEof(12345u), -1);
}

// Twenty opens of one file stay open together; a set size of 20 proves that no two handles collide
// and none is 0.
TEST_F(KitFiles, HandlesAreReusedAndDistinct) {
  ScopedCurrentDir cd(dir_.path());
  std::set<KitFile> open;
  for (int i = 0; i < 20; ++i) open.insert(KitFileOpen("Sound\\bgm3.mp3", 0, 1, 0));
  EXPECT_EQ(open.size(), 20u);
  EXPECT_EQ(open.count(0u), 0u);
  for (KitFile f : open) KitFileClose(f);
}

// "sound" resolves to the stored "Sound" directory, and KitGetCurrentDir reports the stored
// spelling.
TEST_F(KitFiles, CurrentDirectoryAndFinds) {
  ScopedCurrentDir cd(dir_.path());
  EXPECT_EQ(KitSetCurrentDir("sound"), 0);
  char buf[256];
  ASSERT_EQ(KitGetCurrentDir(buf), 0);
  EXPECT_NE(std::strstr(buf, "/Sound"), nullptr);
  EXPECT_EQ(KitSetCurrentDir(".."), 0);
  EXPECT_EQ(KitSetCurrentDir("nowhere"), -1);

  KitFindData d;
  // "*.MP3" matches bgm3.mp3 regardless of case; a return of -1 means nothing matched.
  std::intptr_t h = KitFindFirstFile("Sound\\*.MP3", &d);
  ASSERT_NE(h, -1);
  EXPECT_STREQ(d.name, "bgm3.mp3");
  EXPECT_EQ(d.size, 10u);
  EXPECT_EQ(d.isDirectory, 0);
  EXPECT_GE(d.written.year, 2000);
  // Only one mp3 exists, so the next find returns -1.
  EXPECT_EQ(KitFindNextFile(h, &d), -1);
  EXPECT_EQ(KitFindClose(h), 0);
  EXPECT_EQ(KitFindFirstFile("Sound\\*.ogg", &d), -1);

  KitDate date;
  // 2001-01-01 00:00:00 UTC as a FILETIME.
  ASSERT_EQ(KitFileTimeToLocalDate(126227808000000000ULL + 5 * 10000ULL, &date), 0);
  // Converting to local time may move the date back across the new year, depending on the zone's
  // offset.
  EXPECT_TRUE(date.year == 2001 || date.year == 2000);
  // FILETIME counts 100-nanosecond ticks, so 5 * 10000 ticks is 5 ms.
  EXPECT_EQ(date.milliseconds, 5);
}

// Forwards to the plain set and counts opens; can be told to fail.
int g_opens = 0;
// When true, CountingOpen still counts the call but returns 0, as if the file were missing.
bool g_failOpens = false;
// Has the same signature as the table's open slot, so it can replace that slot directly.
KitFile CountingOpen(const char* path, int cache, int reserved, int async) {
  ++g_opens;
  return g_failOpens ? 0 : KitFileOpen(path, cache, reserved, async);
}

TEST_F(KitFiles, LoadersReadThroughTheCurrentStreamTable) {
  ScopedCurrentDir cd(dir_.path());
  // Copies the plain table so that only open changes and every other slot stays the plain
  // function.
  KitStreamFunctions table = *KitPlainFileFunctions();
  table.open = CountingOpen;
  g_opens = 0;
  g_failOpens = false;
  ASSERT_EQ(KitSetStreamFunctions(&table), 0);
  EXPECT_EQ(KitGetStreamFunctions(), &table);
  EXPECT_GT(KitLoadImage("Image\\title.png", 0), 0);
  EXPECT_GT(KitLoadSound("Sound\\cursor.wav", 3, -1), 0);
  KitPlayMusic("Sound\\bgm3.mp3", 3);
  // One open each for the image, the sound and the music gives 3.
  EXPECT_EQ(g_opens, 3);

  // A table that finds nothing makes every load fail although the files exist.
  g_failOpens = true;
  EXPECT_EQ(KitLoadImage("Image\\title.png", 0), -1);
  int handles[1];
  EXPECT_EQ(KitLoadImageCells("Image\\title.png", 1, 1, 1, 1, 1, handles, 0), -1);
  EXPECT_EQ(KitLoadSound("Sound\\cursor.wav", 3, -1), -1);
  EXPECT_EQ(KitPlayMusic("Sound\\bgm3.mp3", 3), -1);

  // nullptr brings back the plain table.
  KitSetStreamFunctions(nullptr);
  EXPECT_EQ(KitGetStreamFunctions(), KitPlainFileFunctions());
  EXPECT_GT(KitLoadImage("Image\\title.png", 0), 0);
}

}  // namespace
