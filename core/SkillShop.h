// The skill shop: four skills for skill stars; a learned skill is the
// player's flag of its id.
#pragma once

#include "core/RoomObject.h"
#include "core/WindowScreen.h"

constexpr int SKILL_WARE_COUNT = 4;

class SkillShop : public RoomObject {
 public:
  char name[WINDOW_NAME_SIZE] = {};
  int skills[SKILL_WARE_COUNT] = {};
  int costs[SKILL_WARE_COUNT] = {};
  char skillNames[SKILL_WARE_COUNT][WINDOW_LINE_SIZE] = {};
  char skillDescriptions[SKILL_WARE_COUNT][WINDOW_LINE_SIZE] = {};
  char skillCommands[SKILL_WARE_COUNT][WINDOW_LINE_SIZE] = {};

  void Init(int x, int y, int kind, const char* name, int skill0, int cost0, int skill1,
            int cost1, int skill2, int cost2, int skill3, int cost3);

  void Action(Player& player) override;
  int Update(Player& player) override { return UpdateOnUpKey(player); }

 private:
  bool CanBuy(const Player& player, int k) const;
};
