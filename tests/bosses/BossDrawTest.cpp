// The bosses' own drawing in each of its forms runs cleanly, also with
// pictures that did not load.
#include <gtest/gtest.h>

#include "enemies/DruvakBosses.h"
#include "enemies/HorigodBosses.h"
#include "enemies/KingBoss.h"
#include "tests/bosses/BossTestSupport.h"

namespace {

class BossDraw : public EnemyFixture {};

TEST_F(BossDraw, EveryFormDraws) {
  Horigod3Boss god;
  Spawn(god, 300, 100, 1);
  for (int element : {0, 4, 5, -4, -5}) {
    god.element = element;
    god.Draw();
  }

  DruvakBoss druvak;
  Spawn(druvak, 200, 200, 0);
  for (int hp : {800000, 499999, 299999}) {
    druvak.hp = hp;
    druvak.Draw();
  }

  KingBoss king;
  SpawnOnFloor(king, 400, 0);
  king.state = 13;
  king.Draw();
  king.state = 0;
  king.element = -4;
  king.money = king.hp + 5000;
  king.Draw();
  king.element = -6;
  king.attack = 2000;
  king.money = 4000;
  king.Draw();
}

}  // namespace
