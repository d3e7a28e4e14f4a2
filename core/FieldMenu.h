// The field menu (opened with A) and the status bar.
#pragma once

class Player;
class Room;

class FieldMenu {
 public:
  int wasOpen = 0;
  int blink = 0;

  int Update(Player& player, Room& room);   // 1: the player chose to end the game
  int WasOpen() const { return wasOpen; }
  void DrawStatusBar(Player& player, Room& room);
};

// The global object hides the class name in ordinary lookup; the alias names
// the type for code that needs it.
using FieldMenuState = FieldMenu;
extern FieldMenuState FieldMenu;
