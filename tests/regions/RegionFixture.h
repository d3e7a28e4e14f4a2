// Shared pieces of the region enemy tests: ticks without attack steps (so
// every shot made stays in the pool to be counted), shot listings and a
// factory helper for tables of classes.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "enemies/EnemyIdioms.h"
#include "tests/support/EnemyFixture.h"

namespace regions {

constexpr double kPi = 3.1415926535;
constexpr double kAngleTolerance = 1e-9;

class RegionFixture : public EnemyFixture {
 protected:
  // Enemy ticks only: think and gravity, no attack steps, no damage.
  void Tick(Enemy& e, int n = 1) {
    for (int i = 0; i < n; ++i) e.Tick(player);
  }

  // Clears every record but a body box.
  static void ClearShots(Enemy& e) {
    for (AttackObject& shot : e.attacks)
      if (shot.type != ATTACK_BODY_BOX) shot.Clear();
  }

  static int AllShots(const Actor& a) {
    int n = 0;
    for (const AttackObject& shot : a.attacks)
      n += shot.type != 0 && shot.type != ATTACK_BODY_BOX ? 1 : 0;
    return n;
  }

  // Puts the player's top-left corner at (x, y).
  void PlacePlayerAt(int x, int y) {
    player.x = x;
    player.y = y;
  }
};

}  // namespace regions
