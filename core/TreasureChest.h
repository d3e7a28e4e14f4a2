// A chest holding one item, taken once per game: a player flag remembers
// that it was opened.
#pragma once

#include "core/RoomObject.h"
#include "core/WindowScreen.h"

class TreasureChest : public RoomObject {
 public:
  int item = 0;
  int flagIndex = 0;
  char itemName[WINDOW_LINE_SIZE] = {};

  // x, y, item id, flag index. A flag index outside the player's flags
  // could not remember the opening: such a chest stays inactive.
  void Place(int x, int y, int item, int flagIndex) override;
  int Update(Player& player) override;
  void Action(Player& player) override;
};
