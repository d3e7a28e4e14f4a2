#pragma once

// The program's entry: settings, kit start-up, banks, title screen and game
// loop. Returns 0 on a normal end, -1 when the kit cannot start.

class Player;
struct Settings;

int WinMain();

// The 13-pixel text font of the item and skill lists (kit font handle).
extern int FontHandle;

// Title screen results.
constexpr int TITLE_NEW_GAME = 0;
constexpr int TITLE_CONTINUE = 1;
constexpr int TITLE_QUIT = -1;   // Escape or a quit request: the kit has ended

// How a game ended.
constexpr int GAME_BACK_TO_TITLE = 0;  // the player died
constexpr int GAME_QUIT = 1;           // quit request, Escape or the menu's end choice

// Start-up after the settings were read: the music volume, kit set-up and
// start, archives, banks and fonts (defined with the title screen, which
// shares the banks). Returns -1 when the kit cannot start.
int StartUp(const Settings& settings);

// Runs the title screen at the pace of KitFlip. Returns TITLE_NEW_GAME or
// TITLE_CONTINUE, or TITLE_QUIT after ending the kit.
int RunTitleScreen();

// Runs one game with the given player (already loaded on continue) until the
// player's death (GAME_BACK_TO_TITLE) or the program's end (GAME_QUIT, the kit
// has ended). Builds and destroys the room manager.
int RunGame(Player& player, int frameSkip);
