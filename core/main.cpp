/*
 * Hands control to WinMain and returns its result as the process exit code.
 */
#include "core/WinMain.h"

int main() { return WinMain(); }
