// Every room id built and played with seeded random pad input: windows are
// answered, exits rebuild the room, a dead player starts again. No crash,
// hang or sanitizer report. RUVAK_SOAK_SEED replays a failing seed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "core/RoomFactory.h"
#include "kit/kit.h"
#include "tests/support/RoomHarness.h"

namespace {

constexpr int kStepsPerRoom = 2500;
// Rooms whose every visit ends at once (an ending's roll, a warp) would
// otherwise be built a thousand times over.
constexpr int kVisitsPerRoom = 40;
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

// The ids are played in ranges, one test each, so CTest runs them side by
// side; every range prints its seed and RUVAK_SOAK_SEED replays any of them.
struct IdRange {
  int first;
  int last;
};

const IdRange kRanges[] = {
    {11, 25},   {26, 35},   {36, 45},   {46, 55},   {56, 65},   {66, 75},   {76, 85},
    {86, 95},   {96, 105},  {106, 115}, {116, 125}, {126, 135}, {136, 145}, {146, 155},
    {156, 165}, {166, 175}, {176, 180}, {181, 185}, {186, 195}, {196, 205}, {206, 212},
    {213, 220},
};

class RoomSoak : public ::testing::TestWithParam<IdRange> {};

TEST(RoomSoakRanges, CoverEveryRoomIdOnce) {
  int covered = 0;
  int next = FIRST_ROOM_ID;
  for (const IdRange& r : kRanges) {
    EXPECT_EQ(r.first, next);
    next = r.last + 1;
    for (int id = r.first; id <= r.last; ++id) covered += IsRoomIdInTable(id) ? 1 : 0;
  }
  EXPECT_EQ(next, LAST_ROOM_ID + 1);
  EXPECT_EQ(covered, ROOM_ID_COUNT);
}

TEST_P(RoomSoak, EveryRoomIdPlaysWithRandomInput) {
  const IdRange range = GetParam();
  const std::uint32_t seed = SoakSeed();
  std::printf("room soak seed %u (RUVAK_SOAK_SEED=%u replays it)\n", seed, seed);
  SCOPED_TRACE(::testing::Message() << "RUVAK_SOAK_SEED=" << seed);
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  h.SetDrawEvery(kDrawEvery);
  h.SetWindowPassLimit(60);
  RandomPad pad(seed);
  for (int id = range.first; id <= range.last; ++id) {
    if (!IsRoomIdInTable(id)) continue;
    SCOPED_TRACE(::testing::Message() << "room " << id);
    h.player().Reset();
    h.player().flags[Player::storyStep] = pad.Pick(0, 30);
    h.player().flags[Player::storyMode] = pad.Pick(0, 1);
    h.SetAnswer(pad.Pick(0, 1) ? RoomHarness::kAnswerYes : RoomHarness::kAnswerNo);
    h.Build(id);
    int steps = 0;
    int visits = 1;
    while (steps < kStepsPerRoom && visits < kVisitsPerRoom) {
      steps += h.StepWith(kStepsPerRoom - steps, [&](int) { return pad.Next(); }) + 1;
      if (h.stop() == RoomHarness::kRan) continue;
      // A new visit: after an exit, a death or an ending.
      if (h.stop() == RoomHarness::kPlayerDied) h.player().Reset();
      h.Build(id);
      ++visits;
      ASSERT_EQ(KitIsRunning(), 1);
    }
    ASSERT_FALSE(HasFatalFailure());
  }
}

INSTANTIATE_TEST_SUITE_P(Ids, RoomSoak, ::testing::ValuesIn(kRanges),
                         [](const ::testing::TestParamInfo<IdRange>& info) {
                           return std::to_string(info.param.first) + "_" +
                                  std::to_string(info.param.last);
                         });
