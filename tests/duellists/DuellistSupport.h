// Helpers of the duellist tests: the fixture that stands a duellist on the
// floor and ticks it alone, a full attack pool and a record of where every
// record stood, to show that a move with no free slot moves nothing.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/Actor.h"
#include "tests/support/EnemyFixture.h"

namespace duellist_test {

class DuellistFixture : public EnemyFixture {
 protected:
  // Spawned on the floor, keeping the start state of its reset.
  void PlaceStanding(Enemy& e, int x, int facing) {
    Spawn(e, x, kFloorTop - e.height, facing);
    e.speedY = 0;
    e.landed = 1;
  }
  void Ticks(Enemy& e, int n) {
    for (int i = 0; i < n; ++i) e.Tick(player);
  }
  // Ticks until the state changes; the number of ticks taken.
  int TicksWhileIn(Enemy& e, int state, int limit = 5000) {
    int n = 0;
    while (e.state == state && n < limit) {
      e.Tick(player);
      ++n;
    }
    return n;
  }
};

// Every slot taken by a still record at a known place.
inline void FillPool(Actor& a) {
  for (int i = 0; i < a.attackCount; ++i) {
    AttackObject& r = a.attacks[i];
    r.Clear();
    r.type = ATTACK_SLASH;
    r.live = 1;
    r.x = 5000 + i;
    r.y = 7000 + i;
  }
}

inline void ExpectPoolUntouched(const Actor& a) {
  for (int i = 0; i < a.attackCount; ++i) {
    const AttackObject& r = a.attacks[i];
    ASSERT_EQ(r.type, ATTACK_SLASH) << "slot " << i;
    ASSERT_EQ(r.x, 5000 + i) << "slot " << i;
    ASSERT_EQ(r.y, 7000 + i) << "slot " << i;
  }
}

struct Shot {
  int x;
  int y;
  double angle;
};

// The records of `type`, in slot order.
inline std::vector<Shot> ShotsOf(const Actor& a, int type) {
  std::vector<Shot> out;
  for (const AttackObject& r : a.attacks)
    if (r.type == type) out.push_back({static_cast<int>(r.x), static_cast<int>(r.y), r.direction});
  return out;
}

inline void ExpectShots(const std::vector<Shot>& got, const std::vector<Shot>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].x, want[i].x) << "shot " << i;
    EXPECT_EQ(got[i].y, want[i].y) << "shot " << i;
    EXPECT_NEAR(got[i].angle, want[i].angle, 1e-6) << "shot " << i;
  }
}

constexpr double kPi = 3.1415926535;
constexpr int kCutInSound = 58;  // e_cutin.wav: one per cut-in

}  // namespace duellist_test
