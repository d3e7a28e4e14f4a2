#include "core/AttackObject.h"

AttackObject::AttackObject() = default;
void AttackObject::Clear() {
  frame = 0; direction = 0; element = 0; x = y = 0; live = 0; width = height = 0;
  stunGiven = invincibleGiven = power = type = image = trigger = 0;
}
void AttackObject::SetPosition(int nx, int ny) { x = nx; y = ny; }
int AttackObject::Move(int dx, int dy, int) { x += dx; y += dy; return 0; }
void AttackObject::Step() {}
void AttackObject::Draw() {}
