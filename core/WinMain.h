#pragma once

// The program's entry: settings, kit start-up, banks, title screen and game
// loop. Returns 0 on a normal end, -1 when the kit cannot start.
int WinMain();
