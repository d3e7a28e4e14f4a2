// The field menu (opened with A) and the status bar.
#pragma once

class Player;
class Room;

constexpr int FIELD_MENU_LIST_MAX = 50;

class FieldMenu {
 public:
  int wasOpen = 0;
  int blink = 0;

  int Update(Player& player, Room& room);   // 1: the player chose to end the game
  int WasOpen() const { return wasOpen; }
  void DrawStatusBar(Player& player, Room& room);

  // The menu's pieces, used inside it.
  void DrawBackdrop(int capture);
  void DrawListEntry(int index, int count, const char* text);
  void DrawHelp(const char* line1, const char* line2);
  void ItemList(Player& player, Room& room, int capture);
  void SkillList(Player& player, Room& room, int capture);
  void UseItem(int id, Player& player);
  // The learned skills in the order the skill window lists them.
  static int BuildSkillList(const Player& player, int ids[FIELD_MENU_LIST_MAX]);
};

// The global object hides the class name in ordinary lookup; the alias names
// the type for code that needs it.
using FieldMenuState = FieldMenu;
extern FieldMenuState FieldMenu;
