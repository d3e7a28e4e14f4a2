#include "core/FieldMenu.h"

FieldMenuState FieldMenu;

int FieldMenuState::Update(Player&, Room&) { wasOpen = 0; return 0; }
void FieldMenuState::DrawStatusBar(Player&, Room&) {}
