// The player's action handler table: one column per hero style and one for
// all companion forms, one row per action state. Each style fills its own
// column from its own file through its Register function; an empty entry
// runs nothing.
#pragma once

#include "core/Player.h"

using PlayerHandler = void (Player::*)();

constexpr int PLAYER_HANDLER_STATES = 11;   // action states 0..10
constexpr int PLAYER_HANDLER_COLUMNS = 6;   // styles 0..4, then the forms
constexpr int PLAYER_FORM_COLUMN = 5;

struct PlayerHandlerColumn {
  PlayerHandler state[PLAYER_HANDLER_STATES] = {};
};

void RegisterNormalHandlers(PlayerHandlerColumn& column);
void RegisterFireHandlers(PlayerHandlerColumn& column);
void RegisterEarthHandlers(PlayerHandlerColumn& column);
void RegisterWaterHandlers(PlayerHandlerColumn& column);
void RegisterWindHandlers(PlayerHandlerColumn& column);
void RegisterFormHandlers(PlayerHandlerColumn& column);

// The handler for a style (0..13) and action state, or nullptr.
PlayerHandler FindPlayerHandler(int style, int state);
