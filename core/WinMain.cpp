#include "core/WinMain.h"

int WinMain() { return 0; }
