/*
 * Checks the binary save format together with Player's WriteSave, LoadSave and SwitchStory. Each
 * test gets a fresh temporary directory. Helpers encode SaveRecords with EncodeSave and write raw
 * byte vectors, so a test can build a file the game could have written, damage it, or fill it with
 * out-of-range values. Loading is all or nothing: a refused file returns 1 and leaves the player
 * at the starting values checked by ExpectStartingValues, never a mix. Writing goes through a
 * temporary file beside the save, and the failure tests rely on that to show the old save
 * survives.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/Player.h"
#include "core/SaveFile.h"

namespace {

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so the template must be a writable array, and
    // its new contents become the directory name.
    char tmpl[] = "/tmp/ruvak_save_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    path = dir + "/save.dat";
  }
  // Removes the directory and everything left in it, including any .tmp entries the write tests
  // create.
  void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

  std::vector<unsigned char> ReadFile(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
  }
  void WriteFile(const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static std::vector<unsigned char> Encode(const SaveRecord& r) {
    std::vector<unsigned char> bytes(SAVE_FILE_SIZE);
    EncodeSave(r, bytes.data());
    return bytes;
  }
  // A record the game could have written.
  static SaveRecord GoodRecord() {
    SaveRecord r;
    r.maxHp = 420; r.hp = 300; r.maxMp = 90; r.mp = 12; r.level = 17; r.exp = 5000;
    r.nextLevelExp = 5300; r.money = 12345; r.attack = 77; r.roomId = 120; r.x = 1450;
    r.y = -20; r.stars = 9;
    // storyStep, savedGauge and flag 250 get nonzero values, so the damage cases change a record
    // with real content. On load, the gauge of 150 is restored into gauge.
    r.flags[Player::storyStep] = 7;
    r.flags[Player::savedGauge] = 150;
    r.flags[250] = 1;
    r.items[39] = 7;
    return r;
  }
  // Starting values from a refused or missing file are not a fresh Player's: money is 500 here,
  // while a default Player holds 50, as the offset test shows.
  static void ExpectStartingValues(const Player& p) {
    EXPECT_EQ(p.maxHp, 100); EXPECT_EQ(p.hp, 100); EXPECT_EQ(p.maxMp, 30); EXPECT_EQ(p.mp, 30);
    EXPECT_EQ(p.exp, 0); EXPECT_EQ(p.x, 0); EXPECT_EQ(p.y, 250); EXPECT_EQ(p.stars, 0);
    EXPECT_EQ(p.gauge, 0); EXPECT_EQ(p.nextLevelExp, 50); EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.attack, 10); EXPECT_EQ(p.money, 500); EXPECT_EQ(p.roomId, 11);
    for (int f : p.flags) EXPECT_EQ(f, 0);
    for (int n : p.items) EXPECT_EQ(n, 0);
  }

  std::string dir;
  std::string path;
};

// Fills every stored field with values near their limits. Flags get (i * 37) % 11, so 0..10, and
// items get i % 8, so 0..7.
void FillPlayer(Player& p) {
  p.maxHp = 9999; p.hp = 1; p.maxMp = 999; p.mp = 998; p.level = 99; p.exp = 999999;
  p.nextLevelExp = 123456; p.money = 9999999; p.attack = 999; p.roomId = 220; p.x = -300;
  p.y = 2950; p.stars = 99; p.gauge = 200;
  for (int i = 0; i < PLAYER_FLAG_COUNT; ++i) p.flags[i] = (i * 37) % 11;
  p.flags[Player::storyMode] = 1;
  p.flags[Player::otherStoryStats] = 0;  // no second player yet
  p.flags[Player::otherStoryGauge] = 3;
  for (int i = 0; i < PLAYER_ITEM_SLOTS; ++i) p.items[i] = i % 8;
}

TEST_F(SaveFileTest, RoundTripKeepsEveryField) {
  Player a;
  FillPlayer(a);
  // Style comes back derived from storyMode on load, so 3 is not expected back.
  a.style = 3;
  ASSERT_EQ(a.WriteSave(path.c_str()), 0);
  EXPECT_EQ(a.flags[Player::savedGauge], 200);  // the gauge went into flag 16
  EXPECT_EQ(ReadFile(path).size(), static_cast<size_t>(SAVE_FILE_SIZE));

  Player b;
  ASSERT_EQ(b.LoadSave(path.c_str()), 0);
  EXPECT_EQ(b.maxHp, a.maxHp); EXPECT_EQ(b.hp, a.hp); EXPECT_EQ(b.maxMp, a.maxMp);
  EXPECT_EQ(b.mp, a.mp); EXPECT_EQ(b.level, a.level); EXPECT_EQ(b.exp, a.exp);
  EXPECT_EQ(b.nextLevelExp, a.nextLevelExp); EXPECT_EQ(b.money, a.money);
  EXPECT_EQ(b.attack, a.attack); EXPECT_EQ(b.roomId, a.roomId); EXPECT_EQ(b.x, a.x);
  EXPECT_EQ(b.y, a.y); EXPECT_EQ(b.stars, a.stars); EXPECT_EQ(b.gauge, 200);
  for (int i = 0; i < PLAYER_FLAG_COUNT; ++i) EXPECT_EQ(b.flags[i], a.flags[i]) << i;
  for (int i = 0; i < PLAYER_ITEM_SLOTS; ++i) EXPECT_EQ(b.items[i], a.items[i]) << i;
  EXPECT_EQ(b.style, FORM_NOCHI);  // second story comes back in the first form

  // A first-story player saved in the fire style continues in the plain style.
  a.flags[Player::storyMode] = 0;
  a.style = STYLE_FIRE;
  ASSERT_EQ(a.WriteSave(path.c_str()), 0);
  ASSERT_EQ(b.LoadSave(path.c_str()), 0);
  EXPECT_EQ(b.style, STYLE_NORMAL);
}

TEST_F(SaveFileTest, FieldsSitAtTheirOffsetsInLittleEndian) {
  Player a;
  a.maxHp = 0x0102; a.hp = 0x0101; a.roomId = 0xC8; a.x = -5;
  a.gauge = 0xAB; a.items[39] = 7; a.flags[299] = 0x7F000001;
  ASSERT_EQ(a.WriteSave(path.c_str()), 0);
  auto b = ReadFile(path);
  // The layout is 10 signature bytes, then 13 four-byte stats ending at 62, then 300 flag words
  // ending at 1262, then item words and trailing check bytes up to 1474.
  ASSERT_EQ(b.size(), 1474u);
  auto at = [&](int off) { return std::vector<unsigned char>(b.begin() + off, b.begin() + off + 4); };
  using V = std::vector<unsigned char>;
  EXPECT_EQ(V(b.begin(), b.begin() + 10), (V{'r', 'u', 'v', 'a', 'k', 'o', 'm', 'i', 'n', 0}));
  EXPECT_EQ(at(10), (V{0x02, 0x01, 0, 0}));              // maxHp
  // A default Player holds 50 money, which is stored even though this test never set it.
  EXPECT_EQ(at(38), (V{50, 0, 0, 0}));                   // money
  EXPECT_EQ(at(46), (V{0xC8, 0, 0, 0}));                 // roomId
  EXPECT_EQ(at(50), (V{0xFB, 0xFF, 0xFF, 0xFF}));        // x = -5
  EXPECT_EQ(at(58), (V{0, 0, 0, 0}));                    // stars
  EXPECT_EQ(at(62 + 4 * 16), (V{0xAB, 0, 0, 0}));        // flag 16 holds the gauge
  EXPECT_EQ(at(62 + 4 * 299), (V{0x01, 0, 0, 0x7F}));    // last flag
  EXPECT_EQ(at(1262 + 4 * 39), (V{7, 0, 0, 0}));         // item 39
}

TEST_F(SaveFileTest, MissingFileGivesStartingValues) {
  Player p;
  p.style = 2;
  p.facing = 0;
  EXPECT_EQ(p.LoadSave(path.c_str()), 1);
  ExpectStartingValues(p);
  EXPECT_EQ(p.style, 2);  // only stored fields are reset
  EXPECT_EQ(p.facing, 0);
}

TEST_F(SaveFileTest, DamagedFilesAreRefusedWhole) {
  const auto good = Encode(GoodRecord());
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  std::vector<Case> cases;
  // Every truncation and every single flipped bit must be refused, whichever region it hits:
  // signature, stats, flags, items, or the check bytes after 1461.
  cases.push_back({"empty", {}});
  cases.push_back({"signature only", std::vector<unsigned char>(good.begin(), good.begin() + 10)});
  cases.push_back({"one byte short", std::vector<unsigned char>(good.begin(), good.end() - 1)});
  cases.push_back({"half", std::vector<unsigned char>(good.begin(), good.begin() + 700)});
  for (int off : {0, 8, 9, 10, 27, 46, 59, 62, 62 + 4 * 16, 700, 1261, 1262, 1400, 1461, 1462,
                  1467, 1473}) {
    auto b = good;
    b[off] ^= 0x01;
    cases.push_back({"one byte changed", b});
  }
  for (const Case& c : cases) {
    WriteFile(c.bytes);
    Player p;
    EXPECT_EQ(p.LoadSave(path.c_str()), 1) << c.what << " size " << c.bytes.size();
    ExpectStartingValues(p);
  }
}

TEST_F(SaveFileTest, TrailingBytesAreIgnored) {
  // Only the first SAVE_FILE_SIZE bytes matter, so 1 or 100 extra 0xEE bytes still load
  // GoodRecord.
  for (size_t extra : {1u, 100u}) {
    auto b = Encode(GoodRecord());
    b.resize(b.size() + extra, 0xEE);
    WriteFile(b);
    Player p;
    EXPECT_EQ(p.LoadSave(path.c_str()), 0);
    EXPECT_EQ(p.roomId, 120);
    EXPECT_EQ(p.gauge, 150);
    EXPECT_EQ(p.items[39], 7);
  }
}

TEST_F(SaveFileTest, ImpossibleValuesAreRefusedEvenWithRightCheckWords) {
  using Edit = void (*)(SaveRecord&);
  struct Case {
    const char* what;
    Edit edit;
    int result;
  };
  // Encode writes matching check words for whatever record it gets, so only the range checks can
  // refuse these files. Rooms 11..15 and 21..220 load, while 10, 16, 20 and 221 are refused.
  const Case cases[] = {
      {"as written", [](SaveRecord&) {}, 0},
      {"room 10", [](SaveRecord& r) { r.roomId = 10; }, 1},
      {"room 16", [](SaveRecord& r) { r.roomId = 16; }, 1},
      {"room 20", [](SaveRecord& r) { r.roomId = 20; }, 1},
      {"room 221", [](SaveRecord& r) { r.roomId = 221; }, 1},
      {"room 11", [](SaveRecord& r) { r.roomId = 11; }, 0},
      {"room 15", [](SaveRecord& r) { r.roomId = 15; }, 0},
      {"room 21", [](SaveRecord& r) { r.roomId = 21; }, 0},
      {"room 220", [](SaveRecord& r) { r.roomId = 220; }, 0},
      {"maxHp 0", [](SaveRecord& r) { r.maxHp = 0; r.hp = 0; }, 1},
      {"maxHp 10000", [](SaveRecord& r) { r.maxHp = 10000; }, 1},
      {"hp above max", [](SaveRecord& r) { r.hp = r.maxHp + 1; }, 1},
      {"hp negative", [](SaveRecord& r) { r.hp = -1; }, 1},
      {"mp above max", [](SaveRecord& r) { r.mp = r.maxMp + 1; }, 1},
      {"maxMp 1000", [](SaveRecord& r) { r.maxMp = 1000; }, 1},
      {"level 0", [](SaveRecord& r) { r.level = 0; }, 1},
      {"level 100", [](SaveRecord& r) { r.level = 100; }, 1},
      {"exp negative", [](SaveRecord& r) { r.exp = -1; }, 1},
      {"nextLevelExp 0", [](SaveRecord& r) { r.nextLevelExp = 0; }, 1},
      {"money negative", [](SaveRecord& r) { r.money = -1; }, 1},
      {"money 10000000", [](SaveRecord& r) { r.money = 10000000; }, 1},
      {"attack 1000", [](SaveRecord& r) { r.attack = 1000; }, 1},
      {"x INT_MIN", [](SaveRecord& r) { r.x = -2147483647 - 1; }, 1},
      {"y huge", [](SaveRecord& r) { r.y = 2000000000; }, 1},
      {"stars 100", [](SaveRecord& r) { r.stars = 100; }, 1},
      {"stars -1", [](SaveRecord& r) { r.stars = -1; }, 1},
      {"item 8", [](SaveRecord& r) { r.items[3] = 8; }, 1},
      {"item -1", [](SaveRecord& r) { r.items[49] = -1; }, 1},
      {"story mode 2", [](SaveRecord& r) { r.flags[Player::storyMode] = 2; }, 1},
      {"gauge 201", [](SaveRecord& r) { r.flags[Player::savedGauge] = 201; }, 1},
      {"other gauge -1", [](SaveRecord& r) { r.flags[Player::otherStoryGauge] = -1; }, 1},
      {"other story prepared",
       [](SaveRecord& r) {
         // The 11 words hold the other story's stats in stored order, without money and stars.
         // Index 8 is its room, here 21, a room the loader accepts.
         const int v[11] = {100, 100, 30, 30, 1, 0, 50, 10, 21, 0, 0};
         for (int i = 0; i < 11; ++i) r.flags[Player::otherStoryStats + i] = v[i];
       },
       0},
      {"other story in room 0",
       [](SaveRecord& r) {
         // The same stats with room 0, which is outside the accepted rooms, so the whole file is
         // refused.
         const int v[11] = {100, 100, 30, 30, 1, 0, 50, 10, 0, 0, 0};
         for (int i = 0; i < 11; ++i) r.flags[Player::otherStoryStats + i] = v[i];
       },
       1},
      {"chest flags are free", [](SaveRecord& r) { r.flags[299] = -12345; }, 0},
  };
  for (const Case& c : cases) {
    SaveRecord r = GoodRecord();
    c.edit(r);
    WriteFile(Encode(r));
    Player p;
    EXPECT_EQ(p.LoadSave(path.c_str()), c.result) << c.what;
    if (c.result == 1) ExpectStartingValues(p);
  }
}

// Many damaged and random files: the loader never crashes, and a refused
// file leaves nothing of itself in the player.
TEST_F(SaveFileTest, CorruptAndRandomFilesNeverCrash) {
  // A fixed seed keeps the 600 rounds identical from run to run.
  std::mt19937 rng(12345);
  const auto good = Encode(GoodRecord());
  int loaded = 0;
  for (int round = 0; round < 600; ++round) {
    std::vector<unsigned char> b;
    switch (round % 4) {
      case 0:  // random bytes of random length
        b.resize(rng() % 3000);
        for (auto& c : b) c = static_cast<unsigned char>(rng());
        break;
      case 1:  // truncated
        b.assign(good.begin(), good.begin() + static_cast<long>(rng() % good.size()));
        break;
      case 2: {  // a few flipped bits
        b = good;
        int flips = 1 + static_cast<int>(rng() % 4);
        for (int i = 0; i < flips; ++i) b[rng() % b.size()] ^= static_cast<unsigned char>(1u << (rng() % 8));
        break;
      }
      default: {  // the right signature and check words over random values
        SaveRecord r;
        // Treats the stat fields as consecutive int32 words starting at maxHp, so SAVE_STAT_COUNT
        // values in -500..1499 fill them in order.
        std::int32_t* words = &r.maxHp;
        for (int i = 0; i < SAVE_STAT_COUNT; ++i) words[i] = static_cast<std::int32_t>(rng() % 2000) - 500;
        for (int& f : r.flags) f = static_cast<int>(rng() % 3);
        for (int& n : r.items) n = static_cast<int>(rng() % 9);
        b = Encode(r);
        break;
      }
    }
    WriteFile(b);
    Player p;
    int result = p.LoadSave(path.c_str());
    if (result == 0) {
      ++loaded;
      EXPECT_TRUE(IsKnownRoomId(p.roomId));
      EXPECT_GE(p.hp, 1);
      EXPECT_LE(p.hp, p.maxHp);
      for (int n : p.items) EXPECT_TRUE(n >= 0 && n <= 7);
    } else {
      ASSERT_EQ(result, 1);
      EXPECT_EQ(p.money, 500);
      EXPECT_EQ(p.roomId, 11);
    }
  }
  // The bound of 150 is the number of rounds with round % 4 == 3, the only rounds encoded with
  // matching check words.
  EXPECT_LE(loaded, 150);
}

TEST_F(SaveFileTest, FailedWriteLeavesTheOldSaveWhole) {
  Player a;
  ASSERT_EQ(a.WriteSave(path.c_str()), 0);
  const auto before = ReadFile(path);

  // The temporary file cannot be created: its name is taken by a directory.
  ASSERT_EQ(mkdir((path + ".tmp").c_str(), 0755), 0);
  a.gauge = 77;
  a.money = 4321;
  // The save file is then compared byte for byte with the copy taken before this failed write.
  EXPECT_EQ(a.WriteSave(path.c_str()), 1);
  EXPECT_EQ(ReadFile(path), before);
  EXPECT_EQ(a.flags[Player::savedGauge], 0);  // nothing changed on failure
  rmdir((path + ".tmp").c_str());

  // A directory that does not exist.
  EXPECT_EQ(a.WriteSave((dir + "/missing/save.dat").c_str()), 1);

  // A short write (file size limit, as a full disk would): old save intact,
  // no temporary left behind, failure reported.
  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignoring the signal
  // makes the write fail with an error instead, which WriteSave can report.
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // 600 bytes is less than the 1474-byte save, so the temporary file cannot be written in full.
  small.rlim_cur = 600;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  int result = a.WriteSave(path.c_str());
  // The limit and the handler are restored before any expectation runs, so later writes in this
  // process are not cut short.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(ReadFile(path), before);
  EXPECT_NE(access((path + ".tmp").c_str(), F_OK), 0);

  // A crash mid-write leaves only a partial temporary beside the save: the
  // loader never reads it, and the next save writes over it.
  {
    std::ofstream partial(path + ".tmp", std::ios::binary | std::ios::trunc);
    partial.write("ruvakomin", 9);
  }
  Player c;
  // LoadSave reads only the save path itself, so the partial .tmp has no effect and the earlier
  // save with money 50 loads.
  EXPECT_EQ(c.LoadSave(path.c_str()), 0);
  EXPECT_EQ(c.money, 50);
  EXPECT_EQ(ReadFile(path), before);

  // And the old save still loads.
  Player b;
  EXPECT_EQ(b.LoadSave(path.c_str()), 0);
  EXPECT_EQ(b.money, 50);

  // A later successful save replaces it whole.
  ASSERT_EQ(a.WriteSave(path.c_str()), 0);
  EXPECT_EQ(b.LoadSave(path.c_str()), 0);
  EXPECT_EQ(b.money, 4321);
  EXPECT_EQ(b.gauge, 77);
  EXPECT_NE(access((path + ".tmp").c_str(), F_OK), 0);
}

TEST(SwitchStory, ExchangesStoriesAndTwiceRestores) {
  Player p;
  FillPlayer(p);
  p.flags[Player::storyMode] = 0;
  // The distinct values 1000..1010 make each exchanged slot easy to identify: maxHp takes 1000, hp
  // takes 1001 and y takes 1010.
  for (int i = 0; i < 11; ++i) p.flags[Player::otherStoryStats + i] = 1000 + i;
  p.gauge = 120;
  p.flags[Player::otherStoryGauge] = 40;
  p.superTimer = 500;
  Player before;
  FillPlayer(before);
  // before receives p's flags as they stand before switching. After two switches, every flag,
  // including the swapped 5 and 55, can then be compared with its original.
  std::memcpy(before.flags, p.flags, sizeof p.flags);

  p.SwitchStory();
  EXPECT_EQ(p.maxHp, 1000); EXPECT_EQ(p.hp, 1001); EXPECT_EQ(p.y, 1010);
  EXPECT_EQ(p.flags[Player::otherStoryStats], 9999);   // old maxHp
  EXPECT_EQ(p.flags[Player::otherStoryStats + 10], 2950);
  EXPECT_EQ(p.gauge, 40);
  EXPECT_EQ(p.flags[Player::otherStoryGauge], 120);
  // superTimer is cleared rather than exchanged, so it is still 0 after the second switch.
  EXPECT_EQ(p.superTimer, 0);
  EXPECT_EQ(p.flags[5], before.flags[55]);
  EXPECT_EQ(p.flags[55], before.flags[5]);
  EXPECT_EQ(p.flags[Player::storyMode], 1);
  EXPECT_EQ(p.style, FORM_NOCHI);
  EXPECT_EQ(p.money, 9999999);  // shared
  EXPECT_EQ(p.stars, 99);

  p.SwitchStory();
  EXPECT_EQ(p.flags[Player::storyMode], 0);
  EXPECT_EQ(p.style, STYLE_NORMAL);
  EXPECT_EQ(p.maxHp, 9999); EXPECT_EQ(p.hp, 1); EXPECT_EQ(p.roomId, 220); EXPECT_EQ(p.x, -300);
  EXPECT_EQ(p.gauge, 120);
  EXPECT_EQ(p.superTimer, 0);
  for (int i = 0; i < PLAYER_FLAG_COUNT; ++i) EXPECT_EQ(p.flags[i], before.flags[i]) << i;
}

}  // namespace
