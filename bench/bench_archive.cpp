// Archive decoder throughput beside zlib's inflate on the same data, and
// unscrambling throughput.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "archive/ArchiveKey.h"
#include "archive/ArchiveWriter.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Raw RGBA sprite sheets as the image bank holds them once decoded: large
// transparent areas, flat-coloured shapes with outlines, repeated tiles,
// gradients with dithering noise.
Bytes ImageLike(std::size_t size) {
  // Fixed seed, so every run benchmarks the same bytes.
  std::mt19937 rng(7);
  const int width = 512;
  Bytes out;
  out.reserve(size);
  Bytes tile(64 * 4);
  // Tile bytes have their low nibble cleared, which gives fewer distinct values.
  for (auto& b : tile) b = static_cast<std::uint8_t>(rng() & 0xF0);
  for (int y = 0; out.size() < size; ++y) {
    for (int x = 0; x < width && out.size() < size; ++x) {
      std::uint8_t px[4];
      // 128×96 blocks cycle through the four kinds along diagonals.
      const int region = ((x / 128) + (y / 96)) % 4;
      if (region == 0) {
        std::memset(px, 0, 4);                                     // transparent
      } else if (region == 1) {
        std::memcpy(px, &tile[(x % 64) * 4], 4);                   // repeated tile row
        px[3] = 255;
      } else if (region == 2) {
        const bool edge = (x % 32) == 0 || (y % 24) == 0;
        px[0] = edge ? 0 : 200;
        px[1] = edge ? 0 : 120;
        px[2] = edge ? 0 : 40;
        px[3] = 255;                                               // flat shape with outline
      } else {
        // Noise of 0..4 keeps gradient pixels from repeating exactly.
        const int n = static_cast<int>(rng() % 5);
        px[0] = static_cast<std::uint8_t>(x / 2 + n);
        px[1] = static_cast<std::uint8_t>(y + n);
        px[2] = static_cast<std::uint8_t>((x + y) / 3);
        px[3] = 255;                                               // dithered gradient
      }
      out.insert(out.end(), px, px + 4);
    }
  }
  // Trims the last pixel's overshoot when size is not a multiple of 4.
  out.resize(size);
  return out;
}

Bytes TextLike(std::size_t size) {
  static const char* words[] = {"the ", "wind ", "temple ", "Ruvak ", "sword ", "of ", "nochi ",
                                "shop ", "inn ", "and ", "boss ", "water ", "earth ", "fire ",
                                "\n", "HP ", "MS ", "save ", "point ", "legend ", "arena ",
                                "gold ", "skill ", "star ", "a ", "is ", "to ", "in "};
  std::mt19937 rng(11);
  // Geometric picks favour the first words, giving a skewed word frequency; the modulo folds rare
  // large draws back into range.
  std::geometric_distribution<int> pick(0.12);
  Bytes out;
  while (out.size() < size) {
    const char* w = words[pick(rng) % 28];
    out.insert(out.end(), w, w + std::strlen(w));
  }
  out.resize(size);
  return out;
}

const Bytes& Data(int which) {
  // Each 4 MiB set is built once, on first use, and shared by every benchmark.
  static const Bytes image = ImageLike(4 << 20);
  static const Bytes text = TextLike(4 << 20);
  return which == 0 ? image : text;
}

void BM_ArchiveDecompress(benchmark::State& state) {
  const Bytes& data = Data(static_cast<int>(state.range(0)));
  // Compression happens outside the timed loop; only decoding is measured.
  const Bytes block = ArchiveCompress(data.data(), data.size());
  Bytes out(data.size());
  for (auto _ : state) {
    std::int64_t n = ArchiveDecompress(block.data(), block.size(), out.data(), out.size());
    benchmark::DoNotOptimize(n);
    benchmark::ClobberMemory();
  }
  // out holds the last iteration's output, so one comparison checks the whole round trip.
  if (out != data) state.SkipWithError("round trip failed");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
  // Compressed size over original size; lower is better.
  state.counters["ratio"] = static_cast<double>(block.size()) / data.size();
  state.SetLabel(state.range(0) == 0 ? "image-like" : "text");
}

void BM_ZlibInflate(benchmark::State& state) {
  const Bytes& data = Data(static_cast<int>(state.range(0)));
  uLongf packedSize = compressBound(data.size());
  Bytes packed(packedSize);
  // zlib level 6, its usual default, as the point of comparison.
  compress2(packed.data(), &packedSize, data.data(), data.size(), 6);
  Bytes out(data.size());
  for (auto _ : state) {
    uLongf n = out.size();
    int r = uncompress(out.data(), &n, packed.data(), packedSize);
    benchmark::DoNotOptimize(r);
    benchmark::ClobberMemory();
  }
  if (out != data) state.SkipWithError("round trip failed");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
  state.counters["ratio"] = static_cast<double>(packedSize) / data.size();
  state.SetLabel(state.range(0) == 0 ? "image-like" : "text");
}

void BM_ArchiveCompress(benchmark::State& state) {
  const Bytes& data = Data(static_cast<int>(state.range(0)));
  // DoNotOptimize keeps the returned vector from being optimised away.
  for (auto _ : state) benchmark::DoNotOptimize(ArchiveCompress(data.data(), data.size()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
  state.SetLabel(state.range(0) == 0 ? "image-like" : "text");
}

void BM_ArchiveUnscramble(benchmark::State& state) {
  // Each iteration unscrambles in place, so the contents flip between two states; only the
  // throughput matters.
  Bytes buffer(static_cast<std::size_t>(state.range(0)), 0x5A);
  ArchiveKey key;
  ArchiveMakeKey("benchmark key", &key);
  std::uint64_t offset = 5;                      // an odd phase, as a read at any offset has
  for (auto _ : state) {
    ArchiveXor(buffer.size(), buffer.data(), offset, key);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
}

}  // namespace

BENCHMARK(BM_ArchiveDecompress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibInflate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveCompress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// 64 KiB and 16 MiB buffers.
BENCHMARK(BM_ArchiveUnscramble)->Arg(64 << 10)->Arg(16 << 20)->Unit(benchmark::kMicrosecond);
