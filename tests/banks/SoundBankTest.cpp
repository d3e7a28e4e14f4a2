/*
 * Checks SoundBank loading, volume and music control against the headless kit's sound log.
 * SoundBankWithData writes a Sound folder once per suite holding every effect plus bgm3.mp3 and
 * bgm15.mp3, and starts a fresh kit in it for each test; tests compare the handles in SoundBank
 * slots and the exact lines KitTestSoundLog records. SoundBankFailures builds its own folder with
 * a single file, so most loads fail.
 */
#include <set>

#include "tests/banks/BankFixture.h"

namespace {

// Slots no file maps to; they must stay exactly 0, while failed loads only need to be at most 0.
std::set<int> EmptySoundSlots() {
  std::set<int> s{5, 6, 10, 11, 12, 22, 23};
  for (int i = 37; i <= 43; ++i) s.insert(i);
  for (int i = 82; i <= 93; ++i) s.insert(i);
  return s;
}

class SoundBankWithData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = new DataDir;
    std::string error;
    // The effects are all generated; of the music only what the tests play.
    std::vector<AssetFile> files;
    for (const std::string& name : SoundFileNames()) {
      // rfind with position 0 is a prefix test: every name not starting with "bgm" is kept, plus
      // the two tracks the music test plays. Only the names matter here; they become the filter
      // passed to MakeSoundFiles.
      if (name.rfind("bgm", 0) != 0 || name == "bgm3.mp3" || name == "bgm15.mp3") files.push_back({name, {}});
    }
    AssetFilter only;
    for (const AssetFile& f : files) only.push_back(f.name);
    ASSERT_TRUE(WriteLooseFolder(data_->Path() + "/Sound", MakeSoundFiles(only), &error)) << error;
  }
  static void TearDownTestSuite() {
    delete data_;
    data_ = nullptr;
  }
  void SetUp() override { kit_ = std::make_unique<KitInDir>(data_->Path()); }
  void TearDown() override { kit_.reset(); }

  static std::vector<std::string> Log() { return KitTestSoundLog(); }

  static DataDir* data_;
  std::unique_ptr<KitInDir> kit_;
};

DataDir* SoundBankWithData::data_ = nullptr;

TEST_F(SoundBankWithData, LoadsEveryFileIntoItsSlot) {
  SoundBank::Load();
  std::set<int> empty = EmptySoundSlots();
  std::set<int> handles;
  for (int slot = 0; slot < SOUND_BANK_SLOTS; ++slot) {
    if (empty.count(slot)) {
      EXPECT_EQ(SoundBank[slot], 0) << slot;
    } else {
      EXPECT_GT(SoundBank[slot], 0) << slot;
      handles.insert(SoundBank[slot]);
    }
  }
  // 80 distinct values means no two filled slots share a handle.
  EXPECT_EQ(handles.size(), 80u) << "every file has a handle of its own";

  std::size_t count = 0;
  const SoundFile* files = SoundBank::Files(&count);
  // The file table has one entry per filled slot, matching the 80 handles.
  ASSERT_EQ(count, 80u);
  auto slotOf = [&](const char* name) {
    for (std::size_t i = 0; i < count; ++i)
      if (std::string(files[i].file) == name) return files[i].slot;
    return -1;
  };
  EXPECT_EQ(slotOf("e_cutin.wav"), 58);
  EXPECT_EQ(slotOf("e_clash.wav"), 79);
  EXPECT_EQ(slotOf("ruvak09.wav"), SND_VOICE + 9);
  EXPECT_EQ(slotOf("fanfa.mp3"), SND_FANFARE);
  EXPECT_EQ(slotOf("recovor.wav"), SND_RECOVER);
}

TEST_F(SoundBankWithData, VolumeCoversTheFilledSlotsAndTheFanfareWaits) {
  SoundBank::Load();
  KitTestClearSoundLog();
  // Volume 0 logs one "soundvol" line per filled slot, the first for SND_INN and the last for
  // SND_RECOVER.
  SoundBank::SetVolume(0);
  std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 80u);
  EXPECT_EQ(log.front(), "soundvol " + std::to_string(SoundBank[SND_INN]) + " 0");
  EXPECT_EQ(log.back(), "soundvol " + std::to_string(SoundBank[SND_RECOVER]) + " 0");

  KitTestClearSoundLog();
  // The expected lines record KIT_PLAY_WAIT as 0 and KIT_PLAY_BACK as 1 after the handle.
  KitPlaySound(SoundBank[SND_FANFARE], KIT_PLAY_WAIT, 1);
  KitPlaySound(SoundBank[SND_CURSOR], KIT_PLAY_BACK, 1);
  EXPECT_EQ(Log(), (std::vector<std::string>{"sound " + std::to_string(SoundBank[SND_FANFARE]) + " 0",
                                             "sound " + std::to_string(SoundBank[SND_CURSOR]) + " 1"}));
}

// No Load is needed: PlayBgm works from file names. Each call logs "stopmusic" first; a missing
// track (16, 17) or -1 skips the "music" line but still logs the volume, read from BgmVolume at
// the moment of the call.
TEST_F(SoundBankWithData, MusicStartsStopsAndTakesTheMusicVolume) {
  KitTestClearSoundLog();
  BgmVolume = 200;
  SoundBank::PlayBgm(3);
  SoundBank::PlayBgm(3);  // the same number restarts it
  SoundBank::PlayBgm(16);
  BgmVolume = 0;
  SoundBank::PlayBgm(-1);
  SoundBank::PlayBgm(15);
  SoundBank::PlayBgm(17);
  const std::vector<std::string> expected = {
      "stopmusic", "music Sound\\bgm3.mp3 3",  "musicvol 200",
      "stopmusic", "music Sound\\bgm3.mp3 3",  "musicvol 200",
      "stopmusic", "musicvol 200",
      "stopmusic", "musicvol 0",
      "stopmusic", "music Sound\\bgm15.mp3 3", "musicvol 0",
      "stopmusic", "musicvol 0"};
  EXPECT_EQ(Log(), expected);
}

TEST(SoundBankFailures, MissingSoundsLeaveFailedSlotsAndNothingBreaks) {
  DataDir data;
  std::string error;
  ASSERT_TRUE(WriteLooseFolder(data.Path() + "/Sound", MakeSoundFiles({"enter.wav"}), &error)) << error;
  KitInDir kit(data.Path());
  SoundBank::Load();
  EXPECT_GT(SoundBank[SND_ENTER], 0);
  EXPECT_LE(SoundBank[SND_CANCEL], 0);
  EXPECT_LE(SoundBank[SND_FANFARE], 0);
  // Slot 5 has no file, so it is exactly 0; the failed cancel and fanfare loads only need to be at
  // most 0.
  EXPECT_EQ(SoundBank[5], 0);
  SoundBank::SetVolume(128);
  KitPlaySound(SoundBank[SND_CANCEL], KIT_PLAY_BACK, 1);
  SoundBank::PlayBgm(4);  // no such file: silence until the next start
  // KitInDir set BgmVolume to 255; the missing track still logs that volume but starts no music.
  EXPECT_EQ(KitTestSoundLog().back(), "musicvol 255");
  EXPECT_EQ(KitIsMusicPlaying(), 0);
}

}  // namespace
