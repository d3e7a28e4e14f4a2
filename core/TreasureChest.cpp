/*
 * A treasure chest that gives one item once per game. Place sets its size, looks up the item's
 * name and picture, and makes it active only when its flag index is usable. Update hides the chest
 * once the player's flag is set, and otherwise lets it fall and opens Action on Up while the
 * player is on the ground. Action shows the result message and, when the player can carry more,
 * sets the flag, adds the item and deactivates the chest.
 */
#include "core/TreasureChest.h"

#include <cstdio>

#include "core/ImageBank.h"
#include "core/ItemCatalog.h"
#include "core/PadInput.h"
#include "core/Player.h"
#include "core/SoundBank.h"

namespace {
constexpr int kChestSize = 50;
// Most of one item the player may hold; at 7 or more the chest cannot be taken.
constexpr int kStackMax = 7;

bool ValidFlag(int index) { return index >= 0 && index < PLAYER_FLAG_COUNT; }
}  // namespace

void TreasureChest::Place(int nx, int ny, int nitem, int nflag) {
  x = nx;
  y = ny;
  width = kChestSize;
  height = kChestSize;
  item = nitem;
  char description[WINDOW_LINE_SIZE] = {};
  itemName[0] = '\0';
  GetItemInfo(item, itemName, description);
  flagIndex = nflag;
  image = ImageBank[IMG_TREASURE];
  active = ValidFlag(flagIndex) ? 1 : 0;
}

int TreasureChest::Update(Player& player) {
  // Checked on every update, so a chest already taken stays hidden when its room is built again.
  if (!ValidFlag(flagIndex) || player.flags[flagIndex] != 0) {
    active = 0;
    return OBJECT_NOTHING;
  }
  Fall();
  if (Touches(player) && PadInput.pressed[PAD_UP] && player.state == STATE_GROUND) {
    Action(player);
    return OBJECT_WINDOW;
  }
  return OBJECT_NOTHING;
}

void TreasureChest::Action(Player& player) {
  if (!ValidFlag(flagIndex)) return;
  ScreenCapture capture;
  PadInput.Update();
  // Decided before the window opens: holding 7 of the item shows the "cannot carry" text and
  // leaves the chest untouched.
  const bool full = player.GetItemCount(item) >= kStackMax;
  // Room for an item name of up to 60 bytes plus the fixed message text; snprintf cuts anything
  // longer.
  char message[WINDOW_LINE_SIZE + 32];
  std::snprintf(message, sizeof message, full ? "%sはもう持てない。" : "%sを手に入れた！", itemName);
  if (!PadInput.pressed[PAD_DOWN]) {
    ShowUntilDown([&] {
      KitClearScreen();
      capture.Draw(1);
      DrawBlueBox(40, 40, 600, 200);
      DrawWindowText(60, 50, message);
      DrawWindowText(570, 170, "↓");
    });
  }
  SoundBank::PlayEffect(SND_CURSOR);
  // A full chest keeps its flag clear and stays active, so it can be opened again after using some
  // of the item.
  if (!full) {
    player.flags[flagIndex] = 1;
    player.AddItem(item, 1);
    active = 0;
  }
}
