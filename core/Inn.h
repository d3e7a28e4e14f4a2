// The inn: a night's rest for money restores hit points and magic points.
#pragma once

#include "core/RoomObject.h"
#include "core/WindowScreen.h"

class Inn : public RoomObject {
 public:
  char name[WINDOW_NAME_SIZE] = {};
  int price = 0;

  void Init(int x, int y, int kind, const char* name, int price);

  void Action(Player& player) override;
  int Update(Player& player) override { return UpdateOnUpKey(player); }
};
