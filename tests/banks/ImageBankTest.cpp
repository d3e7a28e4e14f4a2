/*
 * Checks that ImageBank::Load fills image slots from a generated Image folder: which slots hold an
 * image, which sheet regions land in which slots, and how missing, truncated or non-picture files
 * leave their slots empty. FullImageBank writes the folder once per suite, then for each test
 * starts a fresh headless kit inside it through KitInDir and reloads the bank, so every test sees
 * a new kit over the same files. Expected pixels come from loading whole sheets with KitLoadImage
 * and cutting them with Region, so the checks never rely on the generated picture content itself.
 */
#include <set>

#include "tests/banks/BankFixture.h"

namespace {

// Every slot that no file fills; everything else must hold an image.
std::set<int> EmptySlots() {
  std::set<int> s;
  auto range = [&](int a, int b) {
    for (int i = a; i <= b; ++i) s.insert(i);
  };
  // Single slots and inclusive ranges that no file fills; any slot not listed here must hold an
  // image after a full load.
  for (int i : {19, 20, 38, 39, 121, 162, 177, 179, 180, 183, 186, 195, 214, 217, 364, 900, 901,
                904, 907, 1088, 1089, 1093, 1094, 1097})
    s.insert(i);
  range(109, 111), range(132, 134), range(146, 148), range(436, 438), range(442, 444);
  range(566, 569), range(604, 607), range(621, 639), range(654, 661), range(669, 671);
  range(704, 709), range(771, 776), range(909, 923), range(957, 971), range(974, 987);
  range(1005, 1019), range(1036, 1067);
  return s;
}

// A handle above zero counts as filled; zero and negative values, as left by failed loads, count
// as empty.
bool Filled(int slot) { return ImageBank[slot] > 0; }

class FullImageBank : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A static heap object so the written folder outlives every test of the suite; deleting it in
    // TearDownTestSuite removes the directory.
    data_ = new DataDir;
    std::string error;
    ASSERT_TRUE(WriteLooseFolder(data_->Path() + "/Image", MakeImageFiles(), &error)) << error;
  }
  static void TearDownTestSuite() {
    delete data_;
    data_ = nullptr;
  }
  void SetUp() override {
    // KitInDir changes into the data directory before KitInit, so relative paths such as
    // "Image\\..." resolve there; resetting kit_ in TearDown ends the kit and returns to the old
    // directory.
    kit_ = std::make_unique<KitInDir>(data_->Path());
    ImageBank::Load();
  }
  void TearDown() override { kit_.reset(); }

  static Pixels Sheet(const char* file) {
    // Loads the sheet straight through the kit, apart from the bank, to give the reference pixels.
    return PixelsOf(KitLoadImage((std::string("Image\\") + file).c_str(), 0));
  }

  static DataDir* data_;
  std::unique_ptr<KitInDir> kit_;
};

DataDir* FullImageBank::data_ = nullptr;

TEST_F(FullImageBank, FillsExactlyTheSlotsOfTheTable) {
  std::set<int> empty = EmptySlots();
  for (int slot = 0; slot < IMAGE_BANK_SLOTS; ++slot) {
    EXPECT_EQ(Filled(slot), empty.count(slot) == 0) << "slot " << slot;
  }
}

TEST_F(FullImageBank, SheetCellsLandInConsecutiveSlotsRowByRow) {
  Pixels bommer = Sheet("bommer.png");
  ASSERT_EQ(bommer.w, 300);
  // The sheet is 300 wide, so one row holds six 50-pixel cells: slot 698 is the cell at x 0 and
  // slot 703 (698 + 5) the cell at x 250.
  EXPECT_EQ(PixelsOf(ImageBank[698]), Region(bommer, 0, 0, 50, 50));
  EXPECT_EQ(PixelsOf(ImageBank[703]), Region(bommer, 250, 0, 50, 50));

  // Five cells of a 3x3 grid: the first row, then two of the second.
  Pixels nochi = Sheet("nochi01.png");
  EXPECT_EQ(PixelsOf(ImageBank[325]), Region(nochi, 100, 0, 50, 50));
  EXPECT_EQ(PixelsOf(ImageBank[326]), Region(nochi, 0, 50, 50, 50));
  EXPECT_EQ(PixelsOf(ImageBank[327]), Region(nochi, 50, 50, 50, 50));
  EXPECT_EQ(PixelsOf(ImageBank[328]), Region(Sheet("nochi02.png"), 0, 0, 50, 50));

  // A sheet cut top to bottom and the tile sheets.
  Pixels souls = Sheet("flamesoul.png");
  EXPECT_EQ(PixelsOf(ImageBank[551]), Region(souls, 0, 200, 300, 200));
  Pixels water = Sheet("map04.png");
  EXPECT_EQ(PixelsOf(ImageBank[973]), Region(water, 50, 0, 50, 50));
  Pixels grass = Sheet("map01.png");
  EXPECT_EQ(PixelsOf(ImageBank[892 + 16 * 2 + 13]), Region(grass, 25, 75, 25, 25));
  EXPECT_EQ(PixelsOf(ImageBank[908]).w, 50);
  EXPECT_EQ(PixelsOf(ImageBank[1068 + 3]), Sheet("back3.png"));
}

TEST_F(FullImageBank, CutInIndicesShowTheirPortraits) {
  Pixels cutin = Sheet("cutin.png");
  ASSERT_EQ(cutin.h, 1500);
  // Maps each of the 22 cut-in indices to a 150-pixel row of the 1500-high sheet; indices 5 to 7
  // all show row 5, so several slots carry the same portrait.
  const int portrait[22] = {0, 1, 2, 3, 4, 5, 5, 5, 6, 6, 6, 6, 6, 4, 7, 8, 9, 9, 9, 9, 9, 9};
  for (int i = 0; i < 22; ++i) {
    EXPECT_EQ(PixelsOf(ImageBank[IMG_CUTIN + i]), Region(cutin, 0, 150 * portrait[i], 450, 150))
        << "cut-in index " << i;
  }
  EXPECT_EQ(PixelsOf(ImageBank[755]), PixelsOf(ImageBank[754]));
}

TEST_F(FullImageBank, StatusCutOutsAndBlank) {
  Pixels status = Sheet("stetus.png");
  ASSERT_EQ(PixelsOf(ImageBank[IMG_STATUS]), status);
  struct Cut { int slot, x, y, w, h; };
  // Each entry is a rectangle of the status sheet copied into its own slot; slot 36 is also the
  // cursor.
  const Cut cuts[] = {{26, 0, 0, 80, 54},    {27, 80, 0, 80, 54},  {28, 160, 0, 43, 34},
                      {29, 203, 0, 26, 16},  {30, 203, 19, 26, 15}, {31, 233, 0, 37, 19},
                      {32, 160, 34, 112, 20}, {33, 233, 19, 13, 15}, {34, 252, 20, 33, 14},
                      {35, 286, 0, 73, 34},  {36, 273, 34, 28, 19}, {37, 310, 36, 20, 17}};
  for (const Cut& c : cuts) {
    EXPECT_EQ(PixelsOf(ImageBank[c.slot]), Region(status, c.x, c.y, c.w, c.h)) << "slot " << c.slot;
  }
  EXPECT_EQ(IMG_CURSOR, 36);

  Pixels blank = PixelsOf(ImageBank[IMG_BLANK]);
  ASSERT_EQ(blank.w, 1);
  ASSERT_EQ(blank.h, 1);
  // The top byte of the pixel is taken as alpha, so zero there means nothing shows.
  EXPECT_EQ(blank.px[0] >> 24, 0u) << "the blank image must be fully transparent";
  KitSetDrawTarget(KIT_TARGET_BACK);
  KitClearScreen();
  // Drawing the blank over a cleared back buffer must leave the pixel at 0.
  KitDrawImage(10, 10, ImageBank[IMG_BLANK], 1);
  EXPECT_EQ(KitTestPixel(10, 10), 0u);
}

// Files that are missing or broken leave their slots empty; the rest loads.
TEST(ImageBankFailures, MissingAndBrokenFilesLeaveEmptySlots) {
  DataDir data;
  std::vector<AssetFile> files = MakeImageFiles();
  std::vector<AssetFile> kept;
  // Four files are dropped entirely, door.png is cut to a third of its bytes and messe.png becomes
  // 40 bytes of 0x5A, so three kinds of failure are covered in one load.
  for (AssetFile& f : files) {
    if (f.name == "back3.png" || f.name == "bommer.png" || f.name == "stetus.png" ||
        f.name == "cutin.png")
      continue;
    if (f.name == "door.png") f.data.resize(f.data.size() / 3);  // truncated
    if (f.name == "messe.png") f.data.assign(40, 0x5A);            // not a picture
    kept.push_back(std::move(f));
  }
  std::string error;
  ASSERT_TRUE(WriteLooseFolder(data.Path() + "/Image", kept, &error)) << error;
  KitInDir kit(data.Path());
  ImageBank::Load();

  auto empty = [](int slot) { return ImageBank[slot] <= 0; };
  // Slot 1071 is 1068 + 3, the back3.png slot; slots 698 to 703 are the bommer cells and 25 to 37
  // the status cut-outs.
  EXPECT_TRUE(empty(1071));
  EXPECT_TRUE(empty(24));
  for (int s = 1; s <= 18; ++s) EXPECT_TRUE(empty(s)) << s;
  for (int s = 698; s <= 703; ++s) EXPECT_TRUE(empty(s)) << s;
  for (int s = 25; s <= 37; ++s) EXPECT_TRUE(empty(s)) << s;
  for (int s = 749; s <= 770; ++s) EXPECT_TRUE(empty(s)) << s;
  // Everything else still loads, and drawing an empty slot draws nothing.
  EXPECT_GT(ImageBank[IMG_TITLE], 0);
  EXPECT_GT(ImageBank[1070], 0);
  EXPECT_GT(ImageBank[IMG_BLANK], 0);
  EXPECT_GT(ImageBank[714], 0);
  KitSetDrawTarget(KIT_TARGET_BACK);
  KitClearScreen();
  // The empty slot and the cursor, whose sheet is missing, are drawn over a cleared buffer; the
  // checked pixel must stay 0.
  KitDrawImage(0, 0, ImageBank[1071], 0);
  KitDrawImage(0, 0, ImageBank[IMG_CURSOR], 1);
  EXPECT_EQ(KitTestPixel(5, 5), 0u);
}

TEST(ImageBankFailures, NoDataAtAllLeavesEveryFileSlotEmpty) {
  DataDir data;
  KitInDir kit(data.Path());
  ImageBank::Load();
  // With no Image folder at all, only IMG_BLANK gets a handle, so the blank image is made without
  // any file.
  for (int slot = 0; slot < IMAGE_BANK_SLOTS; ++slot) {
    if (slot != IMG_BLANK) {
      EXPECT_LE(ImageBank[slot], 0) << slot;
    }
  }
  EXPECT_GT(ImageBank[IMG_BLANK], 0);
}

}  // namespace
