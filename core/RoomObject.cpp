#include "core/RoomObject.h"

void RoomObject::Action(Player&) {}
int RoomObject::Update(Player&) { return OBJECT_NOTHING; }
void RoomObject::Draw() {}
void RoomObject::Place(int, int, int, int) {}
int RoomObject::Move(int dx, int dy) { x += dx; y += dy; return 0; }
int RoomObject::Fall() { return 0; }
int RoomObject::Touches(const Player&) const { return 0; }
int RoomObject::UpdateOnUpKey(Player&) { return OBJECT_NOTHING; }
void DroppedItem::Action(Player&) {}
int DroppedItem::Update(Player&) { return OBJECT_NOTHING; }
void DroppedItem::Draw() {}
void DroppedItem::Place(int, int, int, int) {}
