#include "core/HitEffect.h"

void HitEffect::Step() {}
void HitEffect::Draw() {}
