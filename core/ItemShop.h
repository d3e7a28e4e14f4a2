// The item shop: four wares for money, and buying back what the player
// holds.
#pragma once

#include "core/RoomObject.h"
#include "core/WindowScreen.h"

constexpr int SHOP_WARE_COUNT = 4;
constexpr int SHOP_MENU = 0;
constexpr int SHOP_BUYING = 1;
constexpr int SHOP_SELLING = 2;
constexpr int SHOP_LEAVING = 4;
constexpr int ITEM_STACK_MAX = 7;
// Item ids 0..49 and the closing "もどる".
constexpr int SELL_LIST_MAX = 51;

// Money paid for one piece of an item; 0 when it cannot be sold.
int GetSellPrice(int itemId);

class ItemShop : public RoomObject {
 public:
  int state = SHOP_MENU;
  char name[WINDOW_NAME_SIZE] = {};
  int wares[SHOP_WARE_COUNT] = {};
  int prices[SHOP_WARE_COUNT] = {};
  char wareDescriptions[SHOP_WARE_COUNT][WINDOW_LINE_SIZE] = {};
  char wareNames[SHOP_WARE_COUNT][WINDOW_LINE_SIZE] = {};

  void Init(int x, int y, int kind, const char* name, int ware0, int price0, int ware1,
            int price1, int ware2, int price2, int ware3, int price3);

  void Action(Player& player) override;
  int Update(Player& player) override { return UpdateOnUpKey(player); }

  void DrawSellEntry(int i, int count, const char* text);

 private:
  struct SellEntry {
    int id;  // -1: the closing entry
    char name[WINDOW_LINE_SIZE];
    char description[WINDOW_LINE_SIZE];
  };

  // One pass of the menu or the buy list; false once the window is to be
  // left at once (Escape or a quit request).
  bool MenuPass(Player& player, const ScreenCapture& capture, int& c);
  bool BuyPass(Player& player, const ScreenCapture& capture, int& c);
  // The whole sell list; false when the window is to be left at once.
  bool Sell(Player& player, const ScreenCapture& capture, int& c);
  static int BuildSellList(const Player& player, SellEntry* list);
  bool CanBuy(const Player& player, int k) const;
  void DrawHeader(const Player& player, const ScreenCapture& capture, bool clear) const;
};
