// A room step and a full frame of a 60 x 60 tile room with every hit effect
// and room object in use. Goals: step under 50 us, frame under 1 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/DrawHelpers.h"
#include "core/ImageBank.h"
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
  void Draw() override { DrawImageAtCamera(x, y, ImageBank[IMG_DOOR], 1); }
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
      crates[i].x = 1200 + 25 * i;
      crates[i].y = 2500;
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

// An opaque picture of one colour, in place of the game's files.
int SolidImage(int width, int height, unsigned int colour) {
  const int image = KitCreateImage(width, height);
  KitSetDrawTarget(image);
  KitDrawRect(0, 0, width, height, colour, 1);
  KitSetDrawTarget(KIT_TARGET_BACK);
  return image;
}

struct BenchKit {
  explicit BenchKit(bool pictures = true) {
    KitTestSetHeadless(true);
    KitTestReset();
    KitTestSetFlipInterval(0);
    KitInit();
    KitSetDrawTarget(KIT_TARGET_BACK);
    for (int& handle : ImageBank.handles) handle = 0;
    if (!pictures) return;
    ImageBank[IMG_BACKGROUND] = SolidImage(640, 480, KitColor(40, 60, 90));
    ImageBank[IMG_DOOR] = SolidImage(50, 100, KitColor(120, 80, 40));
    for (int kind = 1; kind <= 8; ++kind) {
      const int base = 892 + 16 * kind;
      const bool quarters = kind == 2 || kind == 3 || kind == 6 || kind == 8;
      for (int q = 0; q < 16; ++q)
        ImageBank[base + q] = SolidImage(quarters ? 25 : 50, quarters ? 25 : 50,
                                         KitColor(20 * kind, 10 * q, 100));
    }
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

// state.range(0): 1 with pictures (the kit's pixel work included), 0 with
// empty slots (the room's own walk over tiles, doors, objects and effects).
void BM_RoomFrame(benchmark::State& state) {
  BenchKit kit(state.range(0) != 0);
  Player player;
  player.x = 1500;
  player.y = 2600;
  BenchRoom room;
  room.background = ImageBank[IMG_BACKGROUND];
  room.SetExitCount(4);
  for (int i = 0; i < 4; ++i) room.exits[i].Init(1200 + 100 * i, 2600, 0, 0, 11);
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
BENCHMARK(BM_RoomFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
