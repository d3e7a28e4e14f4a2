/*
 * Tests the save point's window and the treasure chest by feeding scripted pad input through the
 * window fixture, then checking files, logged sounds, flip and pass counts, and player state.
 * SetUp makes a temporary directory current, so whether save.dat exists there shows whether a save
 * happened. OpenSecondStory fills the other-story flags so the save window gains a third,
 * story-switch row. One test runs the whole game loop with a room whose event opens the window, to
 * inspect each frame around the story switch. TreasureChestTest sets a standing player inside the
 * chest with Up pressed.
 */
#include <filesystem>
#include <memory>

#include "core/Room.h"
#include "core/RoomFactory.h"
#include "core/RoomManager.h"
#include "core/SaveFile.h"
#include "core/SavePoint.h"
#include "core/TreasureChest.h"
#include "core/WinMain.h"
#include "tests/support/KitFixture.h"
#include "WindowFixture.h"

namespace {

class SavePointTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The directory change is made after the base setup and undone in TearDown before the base
    // teardown, so it covers only the test body.
    cwd_ = std::make_unique<ScopedCurrentDir>(dir_.path());
    point_.Init(100, 200);
  }
  void TearDown() override {
    cwd_.reset();
    WindowTest::TearDown();
  }
  // Only a regular file counts, so the directory planted by the failed-save test reads as not
  // saved.
  bool Saved() const { return std::filesystem::is_regular_file(dir_.File("save.dat")); }

  // The other story: room 22 at (300, 100).
  void OpenSecondStory() {
    player_.flags[Player::storySwitchState] = STORY_SWITCH_OPEN;
    // These eleven values are copied from otherStoryStats onward; the switch test expects room 22
    // at (300, 100), which are entries 8 to 10 here.
    const int other[11] = {120, 120, 40, 40, 3, 0, 80, 12, 22, 300, 100};
    for (int i = 0; i < 11; ++i) player_.flags[Player::otherStoryStats + i] = other[i];
  }

  TempDir dir_;
  std::unique_ptr<ScopedCurrentDir> cwd_;
  SavePoint point_;
};

TEST_F(SavePointTest, YesWritesTheSave) {
  Script({Z});
  point_.Action(player_);
  EXPECT_TRUE(Saved());
  EXPECT_EQ(std::filesystem::file_size(dir_.File("save.dat")), static_cast<std::uintmax_t>(SAVE_FILE_SIZE));
  EXPECT_EQ(Sounds(), std::vector<int>{SND_ENTER});
  EXPECT_EQ(Flips(), 0);
  // Closing costs a pause of 500000 us even though no frame is flipped.
  EXPECT_EQ(ElapsedUs(), 500000);
}

TEST_F(SavePointTest, TwoRowsIgnoreAAndNoSavesNothing) {
  // With two rows, A does nothing and makes no sound, and both Downs sound although the second
  // cannot move the cursor; Z on the second row cancels.
  Script({A, 0, DOWN, 0, DOWN, 0, Z});
  point_.Action(player_);
  EXPECT_FALSE(Saved());
  EXPECT_EQ(Sounds(), (std::vector<int>{SND_CURSOR, SND_CURSOR, SND_CANCEL}));
}

TEST_F(SavePointTest, UnlockedButNotIntroducedShowsNoWindow) {
  // Unlocked but not opened: no window is drawn and no pass is read, yet the closing pause still
  // runs.
  player_.flags[Player::storySwitchState] = STORY_SWITCH_UNLOCKED;
  Script({Z});
  point_.Action(player_);
  EXPECT_EQ(Passes(), 0);
  EXPECT_EQ(Flips(), 0);
  EXPECT_FALSE(Saved());
  EXPECT_EQ(ElapsedUs(), 500000);
}

TEST_F(SavePointTest, ThreeRowsCloseWithAAndClampTheCursor) {
  OpenSecondStory();
  Script({A});
  point_.Action(player_);
  EXPECT_EQ(Sounds(), std::vector<int>{SND_CANCEL});

  KitTestClearSoundLog();
  // Three rows: Down moves 0 to 1 to 2, the third Down stays at 2 but still sounds, and Up returns
  // to row 1, where Z cancels without saving.
  Script({DOWN, 0, DOWN, 0, DOWN, 0, UP, 0, Z});
  point_.Action(player_);
  EXPECT_EQ(Sounds(), (std::vector<int>{SND_CURSOR, SND_CURSOR, SND_CURSOR, SND_CURSOR, SND_CANCEL}));
  EXPECT_FALSE(Saved());
  EXPECT_EQ(player_.flags[Player::storyMode], 0);
}

TEST_F(SavePointTest, AFailedSaveIsShownUntilAcknowledged) {
  std::filesystem::create_directory(dir_.File("save.dat"));  // cannot be replaced
  std::uint32_t box = 0;
  // The save is attempted on pass 1; pass 3 lies between it and the acknowledging Z on pass 4, so
  // the message box is on screen then.
  onPass_ = [&](int pass) {
    if (pass == 3) box = FrontPixel(45, 105);
  };
  Script({Z, 0, 0, Z});
  point_.Action(player_);
  EXPECT_EQ(Passes(), 4);
  EXPECT_GE(Flips(), 2);
  EXPECT_NE(box, 0u);  // the message box over the black capture
  EXPECT_TRUE(std::filesystem::is_directory(dir_.File("save.dat")));
  EXPECT_EQ(Sounds(), std::vector<int>{SND_ENTER});
}

TEST_F(SavePointTest, StorySwitchFadesSwapsAndSetsAWarpWithoutFade) {
  OpenSecondStory();
  Room room;
  room.exitCount = 5;
  CurrentRoom = &room;
  // Two Downs reach the third row, and Z there picks the story switch.
  Script({DOWN, 0, DOWN, 0, Z});
  point_.Action(player_);
  CurrentRoom = nullptr;

  EXPECT_EQ(Flips(), 4 + 30);  // four window frames and the fade
  EXPECT_EQ(Sounds(), (std::vector<int>{SND_CURSOR, SND_CURSOR, SND_ENTER}));
  EXPECT_EQ(player_.flags[Player::storyMode], 1);
  EXPECT_EQ(player_.GetRoomId(), 22);
  EXPECT_EQ(player_.x, 300);
  EXPECT_EQ(player_.y, 100);
  // The room's five exits are replaced by one warp exit placed at (20000, 20000) and aimed at the
  // other story's room and position.
  EXPECT_EQ(room.exitCount, 1);
  const RoomExit& e = room.exits[0];
  EXPECT_EQ(e.active, 1);
  EXPECT_EQ(e.kind, EXIT_WARP_NO_FADE);
  EXPECT_EQ(e.x, 20000);
  EXPECT_EQ(e.y, 20000);
  EXPECT_EQ(e.destX, 300);
  EXPECT_EQ(e.destY, 100);
  EXPECT_EQ(e.destRoom, 22);
  EXPECT_FALSE(Saved());
}

// A room whose event runs its save point's window once.
class SaveRoom : public Room {
 public:
  // The room is created by the builder registered for room 21 rather than by the test, so the save
  // point is handed over through this static.
  static SavePoint* point;
  void Event(Player& player) override {
    // Only the first event opens the window; later steps in the same room run without it.
    if (!done_) {
      done_ = true;
      point->Action(player);
    }
  }

 private:
  bool done_ = false;
};
SavePoint* SaveRoom::point = nullptr;

// The alpha byte is masked off, so a pixel counts as black when its colour channels are zero,
// across the whole 640 by 480 front buffer.
bool AllBlack() {
  const std::uint32_t* front = KitTestFrontBuffer();
  for (int i = 0; i < 640 * 480; ++i)
    if ((front[i] & 0xFFFFFF) != 0) return false;
  return true;
}

TEST_F(SavePointTest, TheGameShowsABlankStepThenTheOtherRoomWithoutFade) {
  OpenSecondStory();
  player_.SetRoomId(21);
  SaveRoom::point = &point_;
  // The previous builder is kept so it can be restored once the game returns.
  const RoomBuilder old = OverrideRoomBuilder(21, BuildRoom<SaveRoom>);

  struct Frame {
    bool black;
    bool inSaveRoom;
  };
  std::vector<Frame> frames;
  Room* saveRoom = nullptr;
  KitTestOnFlip([&](int) {
    // Each flip records whether the frame is all black and whether the room captured on pass 1 is
    // still current.
    frames.push_back({AllBlack(), CurrentRoom != nullptr && CurrentRoom == saveRoom});
  });
  // Pass 1 is the game's first step; the window reads passes 2 to 6; the
  // step after it runs, then the game is closed.
  onPass_ = [&](int pass) {
    if (pass == 1) saveRoom = CurrentRoom;
  };
  Script({0, DOWN, 0, DOWN, 0, Z, 0}, 8);
  EXPECT_EQ(RunGame(player_, 0), GAME_QUIT);
  OverrideRoomBuilder(21, old);

  // start frame, 4 window frames, 30 fade frames, the blank step, the new room
  ASSERT_EQ(frames.size(), 1u + 4 + 30 + 1 + 1);
  // Index 35 follows the start frame, the 4 window frames and the 30 fade frames.
  const Frame blank = frames[35];
  EXPECT_TRUE(blank.black);
  EXPECT_TRUE(blank.inSaveRoom);
  const Frame next = frames[36];
  EXPECT_FALSE(next.inSaveRoom);
  EXPECT_FALSE(next.black);  // a normal step draws the room and the status bar
  EXPECT_EQ(player_.GetRoomId(), 22);
  EXPECT_EQ(player_.flags[Player::storyMode], 1);
}

class TreasureChestTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    CurrentRoom = nullptr;
    // The chest sits at (100, 200), holds item 3 and is tied to flag 150; the player at (110, 210)
    // stands inside it.
    chest_.Place(100, 200, 3, 150);
    player_.x = 110;
    player_.y = 210;
    PadInput.pressed[PAD_UP] = 1;
  }
  TreasureChest chest_;
};

TEST_F(TreasureChestTest, OpeningGivesTheItemOnce) {
  // Pass 1 shows the window with nothing pressed, and the fresh Down on pass 2 closes it.
  Script({0, DOWN});
  EXPECT_EQ(chest_.Update(player_), OBJECT_WINDOW);
  EXPECT_EQ(Passes(), 2);
  EXPECT_EQ(player_.flags[150], 1);
  EXPECT_EQ(player_.items[3], 1);
  EXPECT_EQ(chest_.active, 0);
  EXPECT_EQ(Sounds(), std::vector<int>{SND_CURSOR});
}

TEST_F(TreasureChestTest, AnOpenedChestVanishesOnItsFirstUpdate) {
  player_.flags[150] = 1;
  Script({0, DOWN});
  EXPECT_EQ(chest_.Update(player_), OBJECT_NOTHING);
  EXPECT_EQ(chest_.active, 0);
  EXPECT_EQ(Passes(), 0);
  EXPECT_EQ(player_.items[3], 0);
}

TEST_F(TreasureChestTest, AFullStackLeavesTheChestClosed) {
  // Seven is treated as a full stack: the window still opens, but nothing is given, the flag stays
  // clear and the chest stays active.
  player_.items[3] = 7;
  Script({0, DOWN});
  EXPECT_EQ(chest_.Update(player_), OBJECT_WINDOW);
  EXPECT_EQ(player_.flags[150], 0);
  EXPECT_EQ(player_.items[3], 7);
  EXPECT_EQ(chest_.active, 1);
  EXPECT_EQ(SoundCount(SND_CURSOR), 1);

  player_.items[3] = 6;  // one used
  PadInput = PadInputState();
  PadInput.pressed[PAD_UP] = 1;
  Script({0, DOWN});
  EXPECT_EQ(chest_.Update(player_), OBJECT_WINDOW);
  EXPECT_EQ(player_.items[3], 7);
  EXPECT_EQ(player_.flags[150], 1);
}

TEST_F(TreasureChestTest, DownAlreadyPressedOpensWithoutAFrame) {
  Script({});
  // A Down already held when the window opens closes it without any flip or pass, yet the item is
  // still given.
  KitTestSetPad(DOWN);
  chest_.Action(player_);
  EXPECT_EQ(Flips(), 0);
  EXPECT_EQ(Passes(), 0);
  EXPECT_EQ(player_.items[3], 1);
  EXPECT_EQ(SoundCount(SND_CURSOR), 1);
}

TEST_F(TreasureChestTest, OnlyAStandingPlayerOpensIt) {
  // Any state other than STATE_GROUND counts as not standing.
  player_.state = STATE_GROUND + 1;
  Script({0, DOWN});
  EXPECT_EQ(chest_.Update(player_), OBJECT_NOTHING);
  EXPECT_EQ(chest_.active, 1);
  EXPECT_EQ(Passes(), 0);
}

TEST_F(TreasureChestTest, AFlagOutsideThePlayersFlagsNeverOpens) {
  // Below zero, at the flag count and far beyond it, Place leaves the chest inactive, and neither
  // Update nor Action gives the item.
  for (int flag : {-1, PLAYER_FLAG_COUNT, 100000}) {
    TreasureChest c;
    c.Place(100, 200, 3, flag);
    EXPECT_EQ(c.active, 0) << flag;
    Script({0, DOWN});
    EXPECT_EQ(c.Update(player_), OBJECT_NOTHING);
    c.Action(player_);
    EXPECT_EQ(Passes(), 0);
    EXPECT_EQ(player_.items[3], 0);
  }
}

}  // namespace
