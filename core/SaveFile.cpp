#include "core/Player.h"

int Player::LoadSave(const char*) { return -1; }
int Player::WriteSave(const char*) const { return -1; }
