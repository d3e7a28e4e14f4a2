// The last positions of a figure, drawn tinted behind it.
#pragma once

class AfterimageTrail {
 public:
  static constexpr int kMaxEntries = 10;
  int count = 0;                  // entries shown, 0..10; entry 0 is the newest
  int x[kMaxEntries] = {};
  int y[kMaxEntries] = {};
  int facing[kMaxEntries] = {};
  int image[kMaxEntries] = {};

  AfterimageTrail() = default;
  void Reset() { count = 0; }
  void Record(int interval, int frame, int maxCount, int x, int y, int image, int facing);
  void Draw(int alpha);
};
