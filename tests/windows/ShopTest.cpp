/*
 * Tests the item shop's buy and sell lists, the sell price table, the inn and the skill shop,
 * using scripted pad input and the fixture's sound, pass and timing logs. The item shop is set up
 * with items 0, 1, 5 and 29 at 10, 50, 200 and 100; the skill shop with flags 100, 101, 102 and
 * 100 again at 3, 2, 50 and 1 stars. Cursor colours are sampled at fixed screen points to show
 * which row is selected.
 */
#include "core/Inn.h"
#include "core/ItemShop.h"
#include "core/SkillShop.h"
#include "WindowFixture.h"

namespace {

class ItemShopTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Item and price pairs follow the name: item 0 at 10, item 1 at 50, item 5 at 200 and item 29
    // at 100.
    shop_.Init(100, 200, 0, "SHOP", 0, 10, 1, 50, 5, 200, 29, 100);
  }
  ItemShop shop_;
};

TEST_F(ItemShopTest, BuyingWithExactlyThePriceLeavesNoMoney) {
  player_.money = 50;
  // Z opens the buy list, Down selects item 1, Z buys it, the first A leaves the list and the
  // second leaves the shop.
  Script({Z, 0, DOWN, 0, Z, 0, A, 0, A});
  shop_.Action(player_);
  EXPECT_EQ(player_.money, 0);
  EXPECT_EQ(player_.items[1], 1);
  EXPECT_EQ(Sounds(), (std::vector<int>{SND_ENTER, SND_CURSOR, SND_MONEY, SND_CANCEL, SND_CANCEL}));
  EXPECT_EQ(shop_.state, SHOP_MENU);
  EXPECT_EQ(ElapsedUs(), 500000);
}

TEST_F(ItemShopTest, TheSeventhPieceIsRefused) {
  player_.money = 1000;
  player_.items[0] = 6;
  // The first Z enters the buy list and the second buys item 0, raising it from 6 to 7; the third
  // is refused with an error.
  Script({Z, 0, Z, 0, Z, 0, A, 0, A});
  shop_.Action(player_);
  EXPECT_EQ(player_.items[0], 7);
  EXPECT_EQ(player_.money, 990);
  EXPECT_EQ(SoundCount(SND_MONEY), 1);
  EXPECT_EQ(SoundCount(SND_ERROR), 1);
}

TEST_F(ItemShopTest, TooLittleMoneyIsRefused) {
  player_.money = 199;
  Script({Z, 0, DOWN, 0, DOWN, 0, Z, 0, A, 0, A});
  shop_.Action(player_);
  EXPECT_EQ(player_.money, 199);
  EXPECT_EQ(player_.items[5], 0);
  EXPECT_EQ(SoundCount(SND_ERROR), 1);
}

TEST_F(ItemShopTest, BackRowReturnsToTheMenuAndTheCursorStopsThere) {
  // The buy list has four items and a back row; the fifth Down stops on the back row without a
  // sound, and Z there returns to the menu.
  Script({Z, 0, DOWN, 0, DOWN, 0, DOWN, 0, DOWN, 0, DOWN, 0, Z, 0, A});
  shop_.Action(player_);
  EXPECT_EQ(Sounds(), (std::vector<int>{SND_ENTER, SND_CURSOR, SND_CURSOR, SND_CURSOR, SND_CURSOR,
                                        SND_CANCEL, SND_CANCEL}));
}

TEST_F(ItemShopTest, SellingTheLastPieceMovesTheCursorToBack) {
  player_.money = 50;
  player_.items[1] = 1;
  player_.items[5] = 1;
  std::uint32_t cursorOnSell = 0, cursorOnBuy = 0;
  onPass_ = [&](int pass) {
    if (pass == 9) {
      cursorOnSell = FrontPixel(62, 142);
      cursorOnBuy = FrontPixel(62, 112);
    }
  };
  // Down picks Sell and Right moves from item 1 to item 5, which sells for 300, taking 50 to 350.
  // The list then holds item 1 and the back row.
  Script({DOWN, 0, Z, RIGHT, 0, Z, 0, Z, 0, A});
  shop_.Action(player_);
  EXPECT_EQ(player_.items[5], 0);
  EXPECT_EQ(player_.items[1], 1);
  EXPECT_EQ(player_.money, 350);
  // After the sale the cursor stood on "もどる": Z left the list and the
  // menu came back with its cursor on "売る".
  EXPECT_EQ(cursorOnSell, kCursorColour);
  EXPECT_NE(cursorOnBuy, kCursorColour);
  EXPECT_EQ(SoundCount(SND_MONEY), 1);
  EXPECT_EQ(SoundCount(SND_CANCEL), 2);
}

TEST_F(ItemShopTest, AnItemWithoutSellPriceIsRefused) {
  // Item 29 has sell price 0, so selling it is refused and the money stays at 5.
  player_.items[29] = 1;
  player_.money = 5;
  Script({DOWN, 0, Z, 0, Z, 0, A, 0, A});
  shop_.Action(player_);
  EXPECT_EQ(player_.items[29], 1);
  EXPECT_EQ(player_.money, 5);
  EXPECT_EQ(SoundCount(SND_ERROR), 1);
}

TEST_F(ItemShopTest, AnEmptySellListHoldsOnlyBack) {
  std::uint32_t cursorOnSell = 0;
  onPass_ = [&](int pass) {
    // Pass 6 is the blank pass after Z left the sell list, so the menu cursor is back on Sell.
    if (pass == 6) cursorOnSell = FrontPixel(62, 142);
  };
  Script({DOWN, 0, Z, 0, Z, 0, A});
  shop_.Action(player_);
  EXPECT_EQ(cursorOnSell, kCursorColour);
  EXPECT_EQ(Sounds(), (std::vector<int>{SND_CURSOR, SND_ENTER, SND_CANCEL, SND_CANCEL}));
}

TEST_F(ItemShopTest, RightAndDownInOnePassBothMove) {
  for (int id = 0; id < 8; ++id) player_.items[id] = 1;  // 9 entries with "もどる"
  // The sell list has three columns, so Right adds 1 and Down adds 3 in the same pass: entry 0
  // becomes entry 4, item 4, which sells for 100 on top of the starting 50.
  Script({DOWN, 0, Z, 0, RIGHT | DOWN, 0, Z, 0, A, 0, A});
  shop_.Action(player_);
  for (int id = 0; id < 8; ++id) EXPECT_EQ(player_.items[id], id == 4 ? 0 : 1) << id;
  EXPECT_EQ(player_.money, 50 + 100);
}

TEST_F(ItemShopTest, AFullInventoryFitsTheSellList) {
  for (int id = 0; id < PLAYER_ITEM_SLOTS; ++id) player_.items[id] = 7;
  // Down to the last row, then right to the end: "もどる" is entry 50.
  std::vector<int> script = {DOWN, 0, Z};
  // Sixteen Downs reach row 16, whose first entry is 48; two Rights reach 49 and then the back
  // entry at 50.
  for (int i = 0; i < 16; ++i) script.insert(script.end(), {0, DOWN});
  script.insert(script.end(), {0, RIGHT, 0, RIGHT, 0, RIGHT, 0, Z, 0, A});
  Script(script);
  shop_.Action(player_);
  for (int id = 0; id < PLAYER_ITEM_SLOTS; ++id) EXPECT_EQ(player_.items[id], 7);
  EXPECT_EQ(SoundCount(SND_CURSOR), 1 + 16 + 2);  // the third Right finds no room
}

TEST_F(ItemShopTest, EscapeLeavesAtOnce) {
  // Escape leaves without the closing pause or a cancel sound and leaves the shop state at the
  // menu.
  Script({Z, 0, 0}, 0, 3);
  shop_.Action(player_);
  EXPECT_EQ(ElapsedUs(), 0);
  EXPECT_EQ(shop_.state, SHOP_MENU);
  EXPECT_EQ(SoundCount(SND_CANCEL), 0);
}

TEST(SellPriceTest, Table) {
  const std::pair<int, int> cases[] = {
      {0, 5},     {1, 40},    {2, 100},  {9, 100},   {5, 300},   {18, 300},  {6, 10},
      {7, 500},   {31, 500},  {10, 1},   {28, 1000}, {21, 5000}, {24, 5000}, {26, 10000},
      {30, 50000}, {39, 20000}, {25, 0}, {29, 0},    {32, 0},    {38, 0},    {40, 0},
      {-1, 0},    {49, 0},
  };
  // Ids with no entry, such as -1 and 49, sell for 0.
  for (auto [id, price] : cases) EXPECT_EQ(GetSellPrice(id), price) << id;
}

class InnTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The inn charges 100 for a night.
    inn_.Init(100, 200, 0, "INN", 100);
    player_.hp = 1;
    player_.maxHp = 100;
    player_.mp = 0;
    player_.maxMp = 30;
  }
  Inn inn_;
};

TEST_F(InnTest, TooLittleMoneyRefusesAndStaysOpen) {
  player_.money = 99;
  Script({Z, 0, A});
  inn_.Action(player_);
  // A refused stay keeps the window open, so A is still needed to close it with a cancel.
  EXPECT_EQ(Sounds(), (std::vector<int>{SND_ERROR, SND_CANCEL}));
  EXPECT_EQ(player_.money, 99);
  EXPECT_EQ(player_.hp, 1);
  EXPECT_EQ(ElapsedUs(), 500000);
}

TEST_F(InnTest, ANightHealsFullyAfterTheFade) {
  player_.money = 100;
  Script({Z});
  inn_.Action(player_);
  EXPECT_EQ(player_.money, 0);
  EXPECT_EQ(player_.hp, 100);
  EXPECT_EQ(player_.mp, 30);
  EXPECT_EQ(Sounds(), std::vector<int>{SND_INN});
  EXPECT_EQ(Passes(), 1);
  EXPECT_GE(Flips(), 60);  // the night fade
}

TEST_F(InnTest, NoAndCursorSounds) {
  player_.money = 1000;
  // Up at the top row and Down at the bottom both sound although only the middle Down moves; Z on
  // the second row declines.
  Script({UP, 0, DOWN, 0, DOWN, 0, Z});
  inn_.Action(player_);
  EXPECT_EQ(Sounds(), (std::vector<int>{SND_CURSOR, SND_CURSOR, SND_CURSOR, SND_CANCEL}));
  EXPECT_EQ(player_.money, 1000);
}

class SkillShopTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Pairs of skill flag and star price follow the name; flag 100 appears twice, at 3 and at 1.
    shop_.Init(100, 200, 0, "SKILL", 100, 3, 101, 2, 102, 50, 100, 1);
  }
  SkillShop shop_;
};

TEST_F(SkillShopTest, LearnedSkillsAreRefusedAndNewOnesBought) {
  player_.flags[100] = 1;
  player_.stars = 10;
  // Row 0 is already learned, row 1 is bought for 2 stars, a second Z on row 1 is refused, row 2
  // at 50 is too dear, row 3 repeats flag 100, and A leaves.
  Script({Z, 0, DOWN, 0, Z, 0, Z, 0, DOWN, 0, Z, 0, DOWN, 0, Z, 0, A});
  shop_.Action(player_);
  EXPECT_EQ(player_.flags[101], 1);
  EXPECT_EQ(player_.flags[102], 0);
  EXPECT_EQ(player_.stars, 8);
  EXPECT_EQ(SoundCount(SND_MONEY), 1);
  // Learned (twice, also where a second row lists it) and too dear.
  EXPECT_EQ(SoundCount(SND_ERROR), 4);
  EXPECT_EQ(SoundCount(SND_CANCEL), 1);
}

TEST_F(SkillShopTest, BackRowLeavesAfterThePause) {
  // Four skill rows and a back row: the fifth Down is silent, and Z on the back row cancels and
  // pauses.
  Script({DOWN, 0, DOWN, 0, DOWN, 0, DOWN, 0, DOWN, 0, Z});
  shop_.Action(player_);
  EXPECT_EQ(Sounds(), (std::vector<int>{SND_CURSOR, SND_CURSOR, SND_CURSOR, SND_CURSOR, SND_CANCEL}));
  EXPECT_EQ(ElapsedUs(), 500000);
}

}  // namespace
