/*
 * Runs a shopkeeper's blocking window. A three-row menu leads either to a buy list of four wares
 * or to a grid of the player's own items to sell. Each pass reads the pad, acts on it, then
 * redraws over a screen capture. Action owns the outer loop and dispatches on state: MenuPass and
 * BuyPass each handle one pass and return to it, while Sell keeps its own loop until the player
 * backs out. The cursor c is passed between screens by reference, so each screen sets it for the
 * next one on exit. Escape or a quit request returns false from any pass, which ends Action at
 * once.
 */
#include "core/SoundBank.h"
#include "core/ItemShop.h"

#include "core/ItemCatalog.h"
#include "core/Player.h"
#include "core/ShopWindow.h"
#include "core/WinMain.h"

namespace {

constexpr int kShopImageSlot = IMG_NPC + 3;
// Last menu row index: 0 buy, 1 sell, 2 leave.
constexpr int kMenuLast = 2;
// Cursor value of the row after the last ware; it is drawn at y 160 + 30 * 4 = 280, where "戻る" is
// written.
constexpr int kBuyBack = SHOP_WARE_COUNT;  // the "戻る" row of the buy list
constexpr int kSellColumns = 3;

// Sell price of each item id 0..39; ids past the table sell for nothing.
constexpr int kSellPrices[] = {
    5,     40,    100,   100,   100,   300,   10,    500,   500,   100,    // 0..9
    1,     1000,  1000,  500,   500,   300,   300,   300,   300,   500,    // 10..19
    500,   5000,  5000,  5000,  5000,  0,     10000, 10000, 1000,  0,      // 20..29
    50000, 500,   0,     0,     0,     0,     0,     0,     0,     20000,  // 30..39
};

}  // namespace

int GetSellPrice(int itemId) {
  // The table has 40 entries, while the player holds item ids 0..49.
  constexpr int count = static_cast<int>(sizeof kSellPrices / sizeof kSellPrices[0]);
  return itemId >= 0 && itemId < count ? kSellPrices[itemId] : 0;
}

void ItemShop::Init(int nx, int ny, int nkind, const char* nname, int ware0, int price0,
                    int ware1, int price1, int ware2, int price2, int ware3, int price3) {
  PlaceShopKeeper(*this, nx, ny, nkind, kShopImageSlot);
  state = SHOP_MENU;
  const int given[SHOP_WARE_COUNT][2] = {
      {ware0, price0}, {ware1, price1}, {ware2, price2}, {ware3, price3}};
  for (int k = 0; k < SHOP_WARE_COUNT; ++k) {
    wares[k] = given[k][0];
    prices[k] = given[k][1];
    // Both texts are cleared first because, for an id outside 0..39, GetItemInfo only empties the
    // name and leaves the description as it was.
    wareNames[k][0] = '\0';
    wareDescriptions[k][0] = '\0';
    GetItemInfo(wares[k], wareNames[k], wareDescriptions[k]);
  }
  CopyWindowText(name, nname, WINDOW_NAME_SIZE);
}

bool ItemShop::CanBuy(const Player& player, int k) const {
  const int id = wares[k];
  // k must be a ware index 0..3. A ware can be bought only if its id is an item the player can
  // hold, its price is non-negative and no higher than the money, and fewer than ITEM_STACK_MAX
  // (7) are held; for example, a price of 100 with 99 money is refused.
  return id >= 0 && id < PLAYER_ITEM_SLOTS && prices[k] >= 0 && prices[k] <= player.GetMoney() &&
         player.GetItemCount(id) < ITEM_STACK_MAX;
}

void ItemShop::DrawHeader(const Player& player, const ScreenCapture& capture, bool clear) const {
  if (clear) KitClearScreen();
  capture.Draw(1);
  DrawShopTitle(name, "所持金:", player.GetMoney());
}

void ItemShop::Action(Player& player) {
  ScreenCapture capture;
  int c = 0;
  // Every visit starts at the menu, whatever state an earlier visit left behind.
  state = SHOP_MENU;
  if (WindowQuitRequested()) return;
  for (;;) {
    bool goOn = true;
    switch (state) {
      case SHOP_LEAVING:
        // SHOP_LEAVING is reached only from the menu's A or "やめる", and it is the one exit that
        // pauses.
        KitWaitMilliseconds(SHOP_CLOSE_PAUSE_MS);
        state = SHOP_MENU;
        PadInput.Update();  // the closing press is not news to the game
        return;
      case SHOP_SELLING:
        goOn = Sell(player, capture, c);
        break;
      case SHOP_BUYING:
        goOn = BuyPass(player, capture, c);
        break;
      default:
        state = SHOP_MENU;
        // Any other state value is forced back to the menu before the pass.
        goOn = MenuPass(player, capture, c);
        break;
    }
    if (!goOn) {
      // Escape or a quit request: out at once, without the pause.
      state = SHOP_MENU;
      return;
    }
  }
}

bool ItemShop::MenuPass(Player& player, const ScreenCapture& capture, int& c) {
  if (WindowEscapeHeld()) return false;
  PadInput.Update();
  // On the menu, A leaves the shop and Z acts on the row under the cursor.
  if (PadInput.pressed[PAD_A]) {
    state = SHOP_LEAVING;
    SoundBank::PlayEffect(SND_CANCEL);
    c = 0;
  } else if (PadInput.pressed[PAD_Z]) {
    if (c == 0) {
      SoundBank::PlayEffect(SND_ENTER);
      state = SHOP_BUYING;
    } else if (c == 1) {
      SoundBank::PlayEffect(SND_ENTER);
      // The sell screen uses its own cursor and sets c to 1 when it returns.
      c = 0;
      state = SHOP_SELLING;
    } else {
      state = SHOP_LEAVING;
      SoundBank::PlayEffect(SND_CANCEL);
      c = 0;
    }
  } else {
    StepShopCursor(c, kMenuLast);
  }
  if (state != SHOP_MENU) return true;  // the next screen draws itself

  DrawHeader(player, capture, true);
  DrawGreenBox(40, 90, 200, 210);
  DrawWindowText(90, 110, "買う");
  DrawWindowText(90, 140, "売る");
  DrawWindowText(90, 170, "やめる");
  // Rows are 30 px apart from y 110, matching the three texts above.
  DrawWindowCursor(60, 110 + 30 * c);
  KitFlip();
  return !WindowQuitRequested();
}

bool ItemShop::BuyPass(Player& player, const ScreenCapture& capture, int& c) {
  if (WindowEscapeHeld()) return false;
  PadInput.Update();
  if (PadInput.pressed[PAD_A]) {
    SoundBank::PlayEffect(SND_CANCEL);
    c = 0;
    state = SHOP_MENU;
  } else if (PadInput.pressed[PAD_Z]) {
    // Z on "戻る" does the same as A.
    if (c == kBuyBack) {
      SoundBank::PlayEffect(SND_CANCEL);
      c = 0;
      state = SHOP_MENU;
    } else if (!CanBuy(player, c)) {
      SoundBank::PlayEffect(SND_ERROR);
    } else {
      // CanBuy has just checked that the price is at most the money and that fewer than 7 are
      // held, so money cannot drop below 0 here.
      player.AddItem(wares[c], 1);
      player.AddMoney(-prices[c]);
      SoundBank::PlayEffect(SND_MONEY);
    }
  } else {
    StepShopCursor(c, kBuyBack);
  }
  if (state != SHOP_BUYING) return true;

  DrawHeader(player, capture, false);  // the capture covers the screen
  DrawGreenBox(40, 100, 600, 140);
  DrawGreenBox(40, 140, 600, 320);
  DrawGreenBox(40, 330, 600, 370);
  DrawWindowText(110, 110, "品物");
  DrawWindowText(310, 110, "値段");
  DrawWindowText(410, 110, "所持数");
  for (int k = 0; k < SHOP_WARE_COUNT; ++k) {
    const int y = 160 + 30 * k;
    // The colour is recomputed on every pass, so a ware greys out as soon as a purchase brings it
    // to 7 or leaves too little money.
    const unsigned int colour = CanBuy(player, k) ? WindowWhite() : WindowGrey();
    DrawWindowText(110, y, wareNames[k], colour);
    DrawWindowNumber(310, y, prices[k], colour);
    DrawWindowNumber(410, y, player.GetItemCount(wares[k]), colour);
  }
  // On the "戻る" row, the description box shows a farewell instead.
  DrawWindowText(110, 340, c < kBuyBack ? wareDescriptions[c] : "さようなら！");
  DrawWindowText(110, 280, "戻る");
  DrawWindowCursor(80, 160 + 30 * c);
  KitFlip();
  return !WindowQuitRequested();
}

// Fills list with one entry for each item id the player holds at least one of, in id order, then
// adds the closing entry. The returned count includes that entry, so it is at most 50 + 1 =
// SELL_LIST_MAX.
int ItemShop::BuildSellList(const Player& player, SellEntry* list) {
  int n = 0;
  for (int id = 0; id < PLAYER_ITEM_SLOTS; ++id) {
    if (player.GetItemCount(id) < 1) continue;
    SellEntry& e = list[n++];
    e.id = id;
    e.name[0] = '\0';
    e.description[0] = '\0';
    GetItemInfo(id, e.name, e.description);
  }
  SellEntry& last = list[n++];
  last.id = -1;
  CopyWindowText(last.name, "もどる", WINDOW_LINE_SIZE);
  CopyWindowText(last.description, "もどります", WINDOW_LINE_SIZE);
  return n;
}

// Lays entries out in three columns at x 80 + 180 * col, with rows 15 px apart starting at y 85.
// For example, i 4 gives col 1, x 260 and y 100. A count of 0, as for the closing entry, draws no
// ":n".
void ItemShop::DrawSellEntry(int i, int count, const char* text) {
  const int col = i % kSellColumns;
  const int ex = 80 + 180 * col;
  const int ey = 5 * (i - col + 17);
  KitDrawTextFormatWithFont(ex, ey, WindowWhite(), FontHandle, "%s", text);
  if (count > 0) KitDrawTextFormatWithFont(ex + 120, ey, WindowWhite(), FontHandle, ":%d", count);
}

bool ItemShop::Sell(Player& player, const ScreenCapture& capture, int& c) {
  SellEntry list[SELL_LIST_MAX];
  // n always includes the closing entry, so it is at least 1 and index n - 1 is "もどる".
  int n = BuildSellList(player, list);
  int s = 0;
  for (;;) {
    if (WindowEscapeHeld()) return false;
    PadInput.Update();
    if (PadInput.pressed[PAD_A]) {
      SoundBank::PlayEffect(SND_CANCEL);
      break;
    }
    if (PadInput.pressed[PAD_Z]) {
      if (s == n - 1) {
        SoundBank::PlayEffect(SND_CANCEL);
        break;
      }
      const int id = list[s].id;
      // Ids with a table price of 0, such as 25 or 32..38, only play the error sound.
      const int price = GetSellPrice(id);
      if (price >= 1) {
        SoundBank::PlayEffect(SND_MONEY);
        player.AddItem(id, -1);
        player.AddMoney(price);
      } else {
        SoundBank::PlayEffect(SND_ERROR);
      }
      // The list is rebuilt after every Z, because selling the last piece of an item removes its
      // entry. If s now lies past the end, it is pulled back to the last index, the closing entry.
      n = BuildSellList(player, list);
      if (s >= n && s > 0) s = n - 1;
    }
    // Each direction is tested on its own: two can apply in one pass.
    if (PadInput.pressed[PAD_RIGHT] && s + 1 < n) {
      s += 1;
      SoundBank::PlayEffect(SND_CURSOR);
    }
    if (PadInput.pressed[PAD_DOWN] && s + 3 < n) {
      s += 3;
      SoundBank::PlayEffect(SND_CURSOR);
    }
    if (PadInput.pressed[PAD_LEFT] && s - 1 >= 0) {
      s -= 1;
      SoundBank::PlayEffect(SND_CURSOR);
    }
    if (PadInput.pressed[PAD_UP] && s - 3 >= 0) {
      s -= 3;
      SoundBank::PlayEffect(SND_CURSOR);
    }

    DrawHeader(player, capture, true);
    DrawGreenBox(40, 82, 600, 295);
    DrawGreenBox(40, 300, 600, 350);
    DrawGreenBox(40, 355, 600, 400);
    for (int j = 0; j < n; ++j)
      DrawSellEntry(j, list[j].id >= 0 ? player.GetItemCount(list[j].id) : 0, list[j].name);
    KitDrawTextFormat(70, 320, WindowWhite(), "売値：%d", GetSellPrice(list[s].id));
    DrawWindowText(70, 370, list[s].description);
    const int col = s % kSellColumns;
    // The cursor sits 5 px above its entry's text and 30 px to its left.
    DrawWindowCursor(50 + 180 * col, 5 * (s - col + 16));
    KitFlip();
    if (WindowQuitRequested()) return false;
  }
  c = 1;  // back on "売る"
  state = SHOP_MENU;
  PadInput.Update();
  return true;
}
