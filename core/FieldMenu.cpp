#include "core/FieldMenu.h"

FieldMenu Menu;

int FieldMenu::Update(Player&, Room&) { wasOpen = 0; return 0; }
void FieldMenu::DrawStatusBar(Player&, Room&) {}
