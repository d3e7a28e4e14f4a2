// Cost of one game frame on the software framebuffer, and of presenting it.
#include "kit/KitPlatform.h"
#include "kit/kit.h"
#include "kit/kit_test.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

// A 64x64 sprite: transparent corners, a soft half-alpha rim, opaque body.
int MakeSprite() {
  int img = KitCreateImage(64, 64);
  KitSetDrawTarget(img);
  KitSetBlendMode(KIT_BLEND_ALPHA, 128);
  KitDrawCircle(32, 32, 31, KitColor(200, 80, 40), 1);
  KitSetBlendMode(KIT_BLEND_NONE, 0);
  KitDrawCircle(32, 32, 27, KitColor(240, 200, 120), 1);
  KitSetDrawTarget(KIT_TARGET_BACK);
  return img;
}

int MakeTile(int shade) {
  int img = KitCreateImage(50, 50);
  KitSetDrawTarget(img);
  KitDrawRect(0, 0, 50, 50, KitColor(shade, shade / 2, 40), 1);
  KitDrawRect(0, 0, 50, 50, KitColor(255, 255, 255), 0);
  KitSetDrawTarget(KIT_TARGET_BACK);
  return img;
}

// Arg 0: tiles of a scrolled room; arg 1: all 300 tiles on screen.
void BM_FrameDraw(benchmark::State& state) {
  const bool allOnScreen = state.range(0) != 0;
  KitTestSetHeadless(true);
  KitTestReset();
  KitSetWindowTitle("ruvak-bench-frame");
  if (KitInit() != 0) {
    state.SkipWithError("KitInit failed");
    return;
  }
  KitTestSetFlipInterval(0);
  std::vector<int> sprites, tiles;
  for (int i = 0; i < 4; ++i) sprites.push_back(MakeSprite());
  for (int i = 0; i < 8; ++i) tiles.push_back(MakeTile(60 + 20 * i));
  for (auto _ : state) {
    KitClearScreen();
    if (allOnScreen) {
      // Worst case: 300 tiles stacked on the screen (2.4 screens of overdraw).
      for (int i = 0; i < 300; ++i)
        KitDrawImage((i % 13) * 50, ((i / 13) % 10) * 50, tiles[i % tiles.size()], 1);
    } else {
      // A room of 25x12 tiles scrolled by a camera: the kit clips the rest.
      for (int i = 0; i < 300; ++i)
        KitDrawImage((i % 25) * 50 - 317, (i / 25) * 50 - 71, tiles[i % tiles.size()], 1);
    }
    for (int i = 0; i < 60; ++i) {
      int x = (i * 97) % 600 - 10, y = (i * 53) % 440 - 10;
      int img = sprites[i % sprites.size()];
      if (i % 3 == 0) KitSetBlendMode(KIT_BLEND_ALPHA, 190);
      if (i % 2)
        KitDrawImageMirrored(x, y, img, 1);
      else
        KitDrawImage(x, y, img, 1);
      KitSetBlendMode(KIT_BLEND_NONE, 0);
    }
    for (int i = 0; i < 10; ++i)
      KitDrawTextFormat(20, 20 + i * 20, KitColor(255, 255, 255), "HP %d/%d  MS %d", 100 + i, 300, 42);
    KitFlip();
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
  KitEnd();
  KitTestReset();
}
BENCHMARK(BM_FrameDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Upload of the framebuffer to the streaming texture and present, through
// SDL's dummy video driver (software renderer), without pacing.
void BM_PresentUpload(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto platform = kit::CreateSdlPlatform();
  kit::WindowOptions options;
  options.windowed = true;
  options.titleUtf8 = "bench";
  if (!platform->Open(options)) {
    state.SkipWithError("no SDL video driver");
    return;
  }
  std::vector<std::uint32_t> frame(640 * 480);
  for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
  for (auto _ : state) {
    platform->Present(frame.data(), false);
    platform->PumpEvents();
  }
  platform->Close();
}
BENCHMARK(BM_PresentUpload)->Unit(benchmark::kMicrosecond);

}  // namespace
