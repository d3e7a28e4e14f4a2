#include "core/Actor.h"

void Actor::PlayCutIn(int) {}
