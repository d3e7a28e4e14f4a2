// Memory, Shift-JIS lead bytes, random numbers.
#include "kit/KitInternal.h"
#include "kit/kit.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>

#include "kit/kit_test.h"

namespace {
// Holds a fixed seed until KitInit (windowed) or KitTestReset reseeds it.
std::mt19937 g_rng(5489u);
std::function<int(int)> g_randomHook;
}

// A size of 0 is raised to 1, so a zero-byte request is not passed to malloc as 0.
void* KitAlloc(std::size_t size) { return std::malloc(size ? size : 1); }
void KitFree(void* block) { std::free(block); }

// CP932 lead bytes: 0x81-0x9F and 0xE0-0xFC.
int KitIsLeadByte(unsigned char b) {
  return ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) ? 1 : 0;
}

int KitRandom(int n) {
  // A hook's answer is clamped to 0 through max(n, 0), so it cannot leave the range the engine's
  // own draw uses.
  if (g_randomHook) return std::clamp(g_randomHook(n), 0, std::max(n, 0));
  if (n <= 0) return 0;
  // The range includes n. Example: n = 3 gives 0, 1, 2 or 3.
  std::uniform_int_distribution<int> d(0, n);
  return d(g_rng);
}

void KitSeedRandom(std::uint32_t seed) { g_rng.seed(seed); }

void KitTestSetRandomHook(std::function<int(int n)> hook) { g_randomHook = std::move(hook); }
