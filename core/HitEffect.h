// A hit spark or a floating damage number; 30 per room.
#pragma once

constexpr int HIT_EFFECT_COUNT = 30;
constexpr int HIT_EFFECT_ENEMY_NUMBER = 100;
constexpr int HIT_EFFECT_PLAYER_NUMBER = 101;

class HitEffect {
 public:
  int frame = 0;
  int element = 0;
  int x = 0;
  int y = 0;
  int mode = 0;
  int value = 0;
  int kind = 0;       // 0 free
  int image = 0;

  void Step();
  void Draw();
};
