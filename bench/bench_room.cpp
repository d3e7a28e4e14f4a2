// A room step and a full frame of a 60 x 60 tile room with every hit effect
// and room object in use. Goals: step under 50 us, frame under 1 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/DrawHelpers.h"
#include "core/Player.h"
#include "core/Room.h"
#include "core/RoomManager.h"
#include "kit/kit.h"
#include "kit/kit_test.h"

namespace {

// A falling crate: the object work of a typical room object.
class BenchObject : public RoomObject {
 public:
  int Update(Player&) override {
    Fall();
    return OBJECT_NOTHING;
  }
  void Draw() override { DrawImageAtCamera(x, y, image, 1); }
};

class BenchRoom : public Room {
 public:
  BenchObject crates[ROOM_OBJECT_COUNT];

  BenchRoom() { Setup(); }

  void Setup() override {
    name = "bench";
    bgm = BGM_SILENCE;
    // Ground, walls, platforms of every edged kind and a pool of water.
    static std::vector<int> table(60 * 60, 0);
    for (int c = 0; c < 60; ++c)
      for (int r = 0; r < 60; ++r) {
        int kind = 0;
        if (r >= 55 || c == 0 || c == 59) kind = 1;
        else if (r % 6 == 0 && c % 10 < 6) kind = 2 + (c / 10) % 3 * 3;  // 2, 5, 8
        else if (r >= 50 && c >= 20 && c < 40) kind = 5;
        else if (r % 9 == 4 && c % 7 < 3) kind = 3;
        table[c * 60 + r] = kind;
      }
    tiles.Load60(3000, 3000, table.data());
    for (int i = 0; i < ROOM_OBJECT_COUNT; ++i) {
      crates[i].x = 100 + 120 * i;
      crates[i].y = 100;
      crates[i].width = crates[i].height = 50;
      crates[i].active = 1;
      objects[i] = &crates[i];
    }
  }

  void RefillEffects() {
    for (int i = 0; i < HIT_EFFECT_COUNT; ++i)
      if (effects[i].kind == 0) {
        if (i % 2) AddHitSpark(effects, 400 + 10 * i, 300, ATTACK_SLASH, ELEMENT_FIRE);
        else AddEnemyDamageNumber(effects, 400 + 10 * i, 300, 123, 0, 1);
      }
  }
};

struct BenchKit {
  BenchKit() {
    KitTestSetHeadless(true);
    KitTestReset();
    KitTestSetFlipInterval(0);
    KitInit();
  }
  ~BenchKit() { KitEnd(); }
};

void BM_RoomStep(benchmark::State& state) {
  BenchKit kit;
  Player player;
  player.x = 1500;
  player.y = 2600;
  BenchRoom room;
  for (auto _ : state) {
    room.RefillEffects();
    room.Update(player);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RoomStep)->Unit(benchmark::kMicrosecond);

void BM_RoomFrame(benchmark::State& state) {
  BenchKit kit;
  Player player;
  player.x = 1500;
  player.y = 2600;
  BenchRoom room;
  CurrentRoom = &room;
  PlaceCamera(player);
  CurrentRoom = nullptr;
  room.RefillEffects();
  for (auto _ : state) {
    room.RefillEffects();
    KitClearScreen();
    room.Draw();
    player.Draw();
    room.DrawFront();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RoomFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
