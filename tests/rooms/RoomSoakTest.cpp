// Every room id built and played with seeded random pad input: windows are
// answered, exits rebuild the room, a dead player starts again. No crash,
// hang or sanitizer report. RUVAK_SOAK_SEED replays a failing seed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "core/RoomFactory.h"
#include "kit/kit.h"
#include "tests/support/RoomHarness.h"

namespace {

constexpr int kStepsPerRoom = 2500;
constexpr int kDrawEvery = 97;

std::uint32_t SoakSeed() {
  if (const char* s = std::getenv("RUVAK_SOAK_SEED")) return static_cast<std::uint32_t>(std::strtoul(s, nullptr, 10));
  return std::random_device{}();
}

// Held pads that change every few frames, so the hero walks, jumps, fights
// and opens doors and windows.
class RandomPad {
 public:
  explicit RandomPad(std::uint32_t seed) : rng_(seed) {}
  int Next() {
    if (hold_ <= 0) {
      hold_ = Pick(1, 25);
      pad_ = 0;
      const int dir = Pick(0, 5);
      if (dir == 1) pad_ |= KIT_PAD_LEFT;
      if (dir == 2) pad_ |= KIT_PAD_RIGHT;
      if (Pick(0, 6) == 0) pad_ |= KIT_PAD_UP;
      if (Pick(0, 8) == 0) pad_ |= KIT_PAD_DOWN;
      if (Pick(0, 2) == 0) pad_ |= KIT_PAD_1;
      if (Pick(0, 4) == 0) pad_ |= KIT_PAD_2;
      // No C: it opens the hero's style wheel, full-screen zooms of the
      // player's own that cost more than a room's whole visit.
    }
    --hold_;
    // Short taps now and then, for fresh presses.
    return Pick(0, 9) == 0 ? 0 : pad_;
  }
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

 private:
  std::mt19937 rng_;
  int hold_ = 0;
  int pad_ = 0;
};

}  // namespace

TEST(RoomSoak, EveryRoomIdPlaysWithRandomInput) {
  const std::uint32_t seed = SoakSeed();
  std::printf("room soak seed %u (RUVAK_SOAK_SEED=%u replays it)\n", seed, seed);
  SCOPED_TRACE(::testing::Message() << "RUVAK_SOAK_SEED=" << seed);
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  h.SetDrawEvery(kDrawEvery);
  h.SetWindowPassLimit(200);
  RandomPad pad(seed);
  int rooms = 0;
  for (int id = FIRST_ROOM_ID; id <= LAST_ROOM_ID; ++id) {
    if (!IsRoomIdInTable(id)) continue;
    SCOPED_TRACE(::testing::Message() << "room " << id);
    ++rooms;
    h.player().Reset();
    h.player().flags[Player::storyStep] = pad.Pick(0, 30);
    h.player().flags[Player::storyMode] = pad.Pick(0, 1);
    h.SetAnswer(pad.Pick(0, 1) ? RoomHarness::kAnswerYes : RoomHarness::kAnswerNo);
    h.Build(id);
    int steps = 0;
    while (steps < kStepsPerRoom) {
      steps += h.StepWith(kStepsPerRoom - steps, [&](int) { return pad.Next(); }) + 1;
      if (h.stop() == RoomHarness::kRan) continue;
      // A new visit: after an exit, a death or an ending.
      if (h.stop() == RoomHarness::kPlayerDied) h.player().Reset();
      h.Build(id);
      ASSERT_EQ(KitIsRunning(), 1);
    }
    ASSERT_FALSE(HasFatalFailure());
  }
  EXPECT_EQ(rooms, ROOM_ID_COUNT);
}
