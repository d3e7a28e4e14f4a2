/*
 * Checks that ParseSettings reads screen, volumes, frame skip and archive key from text, using a
 * table of edge cases. It then checks LoadSettings on a missing file and on a file larger than its
 * read buffer. Keys match case-sensitively at the start of a piece, and a later line overrides an
 * earlier one. Numbers saturate at the int range, and volumes clamp to 0..255. Lines longer than
 * 99 bytes are read in 99-byte pieces, so a key or number can be split across a piece boundary.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Settings.h"

namespace {

// The values a case expects for each Settings field.
struct Expect {
  int screen, soundVolume, bgmVolume, frameSkip;
  const char* archiveKey;
};

struct SettingsCase {
  const char* name;
  std::string text;
  Expect expect;
};

// Lets gtest print a failing parameter as its case name instead of the raw struct.
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

class SettingsTable : public testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsTable, Parses) {
  const SettingsCase& c = GetParam();
  const Settings s = ParseSettings(c.text);
  EXPECT_EQ(s.screen, c.expect.screen);
  EXPECT_EQ(s.soundVolume, c.expect.soundVolume);
  EXPECT_EQ(s.bgmVolume, c.expect.bgmVolume);
  EXPECT_EQ(s.frameSkip, c.expect.frameSkip);
  EXPECT_EQ(s.archiveKey, c.expect.archiveKey);
}

// The literal is split after each "\0" so the following digit is not read as part of an octal
// escape. At the first NUL the line ends, so Screen gets no number and BGMVol reads 1 rather than
// 123.
constexpr char kNulText[] = "Screen:\0" "1\nBGMVol:1\0" "23\n";
// Exactly 99 bytes: the 8 of "Screen:1" plus 91 blanks.
const std::string kLong99 = "Screen:1" + std::string(99 - 8, ' ');

INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsTable,
    testing::Values(
        SettingsCase{"empty", "", {0, 255, 255, 1, "quorvexbandilm"}},
        SettingsCase{"all keys", "Screen:1\nSoundVol:10\nBGMVol:20\nFrameSkip:0\nArchiveKey:abc\n",
                     {1, 10, 20, 0, "abc"}},
        SettingsCase{"later line wins", "Screen:1\nScreen:0\n", {0, 255, 255, 1, "quorvexbandilm"}},
        SettingsCase{"frame skip 5 kept as given", "FrameSkip:5", {0, 255, 255, 5, "quorvexbandilm"}},
        SettingsCase{"key without number keeps value", "SoundVol:\nBGMVol:x\nFrameSkip:-\n",
                     {0, 255, 255, 1, "quorvexbandilm"}},
        SettingsCase{"key without number keeps earlier line", "SoundVol:7\nSoundVol:\n",
                     {0, 7, 255, 1, "quorvexbandilm"}},
        SettingsCase{"blanks and sign before number", "Screen: \t+1\nFrameSkip:  -3 trailing",
                     {1, 255, 255, -3, "quorvexbandilm"}},
        SettingsCase{"number ends at first non-digit", "Screen:1abc\nBGMVol:12.9\n",
                     {1, 255, 12, 1, "quorvexbandilm"}},
        SettingsCase{"case and leading blanks do not match", "screen:1\n Screen:1\nSCREEN:1\n",
                     {0, 255, 255, 1, "quorvexbandilm"}},
        SettingsCase{"no blank before the colon", "Screen :1\nSoundVol=3\n",
                     {0, 255, 255, 1, "quorvexbandilm"}},
        SettingsCase{"huge numbers saturate", "Screen:99999999999999999999\nFrameSkip:-99999999999999999999\n",
                     {INT_MAX, 255, 255, INT_MIN, "quorvexbandilm"}},
        SettingsCase{"4294967296 does not wrap to 0", "FrameSkip:4294967296",
                     {0, 255, 255, INT_MAX, "quorvexbandilm"}},
        SettingsCase{"volumes clamp to 0..255", "SoundVol:-5\nBGMVol:256\n",
                     {0, 0, 255, 1, "quorvexbandilm"}},
        SettingsCase{"huge volumes clamp", "SoundVol:99999999999999\nBGMVol:-99999999999999\n",
                     {0, 255, 0, 1, "quorvexbandilm"}},
        SettingsCase{"CRLF line ends", "Screen:1\r\nSoundVol:3\r\n", {1, 3, 255, 1, "quorvexbandilm"}},
        SettingsCase{"last line without line end", "BGMVol:9", {0, 255, 9, 1, "quorvexbandilm"}},
        SettingsCase{"archive key with blanks and trailing text", "ArchiveKey:  key1 key2\n",
                     {0, 255, 255, 1, "key1"}},
        SettingsCase{"archive key empty keeps default", "ArchiveKey:\nArchiveKey:   \n",
                     {0, 255, 255, 1, "quorvexbandilm"}},
        // A line of 99 bytes plus its line end is read as two pieces: the 99
        // bytes, then "\n" alone; a key after the 99th byte starts a piece.
        SettingsCase{"99 bytes then key in next piece", std::string(99, 'x') + "Screen:1\n",
                     {1, 255, 255, 1, "quorvexbandilm"}},
        SettingsCase{"98 bytes then key is inside the piece", std::string(98, 'x') + "Screen:1\n",
                     {0, 255, 255, 1, "quorvexbandilm"}},
        SettingsCase{"number split at the 99th byte", "Screen:" + std::string(91, ' ') + "12\n",
                     {1, 255, 255, 1, "quorvexbandilm"}},
        SettingsCase{"key at the piece end with number in next piece",
                     "Screen:" + std::string(92, ' ') + "1\n", {0, 255, 255, 1, "quorvexbandilm"}},
        SettingsCase{"99-byte line read whole", kLong99 + "\n", {1, 255, 255, 1, "quorvexbandilm"}},
        SettingsCase{"NUL ends the line", std::string(kNulText, sizeof kNulText - 1),
                     {0, 255, 1, 1, "quorvexbandilm"}}));

// The first line is 87 x's plus its newline. The second line's first 99 bytes are 9 for the key,
// 87 blanks and "123".
TEST(Settings, NumberSplitAcrossPiecesUsesOnlyTheFirstPart) {
  // "SoundVol:12345" with the 99-byte boundary after "123": the first piece
  // reads 123 and the rest ("45") matches no key.
  const std::string text = std::string(99 - 12, 'x') + "\n" + "SoundVol:" + std::string(87, ' ') +
                           "123" + "45\n";
  EXPECT_EQ(ParseSettings(text).soundVolume, 123);
}

TEST(Settings, MissingFileGivesDefaults) {
  const Settings s = LoadSettings("/nonexistent/dir/setting.txt");
  EXPECT_EQ(s.screen, 0);
  EXPECT_EQ(s.soundVolume, 255);
  EXPECT_EQ(s.bgmVolume, 255);
  EXPECT_EQ(s.frameSkip, 1);
  EXPECT_EQ(s.archiveKey, kDefaultArchiveKey);
}

// Builds text with CRLF lines and a long run of y's, then checks that the file loader gives the
// same values as parsing the same text.
TEST(Settings, LoaderMatchesParserAcrossReadChunks) {
  // Longer than the loader's read buffer, with CRLF pairs split across reads.
  std::string text;
  for (int i = 0; i < 400; ++i) text += "junk line " + std::to_string(i) + "\r\n";
  text += "Screen:1\r\nSoundVol:40\r\n" + std::string(250, 'y') + "BGMVol:8\r\nFrameSkip:0";
  // The gtest random seed goes into the file name, so runs with different seeds write different
  // files.
  const auto path = std::filesystem::temp_directory_path() /
                    ("ruvak_settings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                     ".txt");
  {
    std::ofstream out(path, std::ios::binary);
    out << text;
  }
  const Settings fromFile = LoadSettings(path.c_str());
  const Settings fromText = ParseSettings(text);
  // The file is deleted before the checks run.
  std::filesystem::remove(path);
  EXPECT_EQ(fromFile.screen, 1);
  EXPECT_EQ(fromFile.soundVolume, 40);
  EXPECT_EQ(fromFile.frameSkip, 0);
  EXPECT_EQ(fromFile.bgmVolume, fromText.bgmVolume);
  EXPECT_EQ(fromFile.screen, fromText.screen);
  EXPECT_EQ(fromFile.soundVolume, fromText.soundVolume);
  EXPECT_EQ(fromFile.frameSkip, fromText.frameSkip);
}

}  // namespace
