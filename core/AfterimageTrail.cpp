#include "core/AfterimageTrail.h"

void AfterimageTrail::Record(int, int, int, int, int, int, int) {}
void AfterimageTrail::Draw(int) {}
