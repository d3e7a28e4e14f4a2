// A room full of pooled enemies stepping and respawning: the enemy side of a
// busy room (think, gravity, body boxes, shots, death and respawn).
// Goal: a step of 40 enemies under 200 us (a small part of the 14 ms step),
// with nothing allocated.
#include <benchmark/benchmark.h>

#include "core/ImageBank.h"
#include "core/Player.h"
#include "core/Room.h"
#include "enemies/GroundWalkers.h"
#include "enemies/NochiEnemies.h"
#include "enemies/SpikeTraps.h"
#include "kit/kit.h"
#include "kit/kit_test.h"

namespace {

class EnemyBenchRoom : public Room {
 public:
  Nochi1Enemy walkers[10];
  Nochi4Boss bigs[4];
  Mekani1Enemy robots[8];
  Tintara2Enemy runners[6];
  BlinekunEnemy lines[4];
  HariPatrolEnemy spikes[8];

  EnemyBenchRoom() {
    tiles.width = 3000;
    tiles.height = 1000;
    for (int c = 0; c < 60; ++c) tiles.SetCell(c, 19, 1);
    for (int c = 0; c < 60; c += 7) tiles.SetCell(c, 18, 1);
    AddPool(walkers);
    AddPool(bigs);
    AddPool(robots);
    AddPool(runners);
    AddPool(lines);
    AddPool(spikes);
    SetEnemySlotCount(40);
  }

  // Keeps every pool full: dead enemies come back at once.
  void Spawn() override {
    int x = 60;
    for (Enemy* pool : {static_cast<Enemy*>(walkers), static_cast<Enemy*>(bigs),
                        static_cast<Enemy*>(robots), static_cast<Enemy*>(runners),
                        static_cast<Enemy*>(lines), static_cast<Enemy*>(spikes)}) {
      while (SpawnEnemy(pool, x % 2800, 300, x % 2)) x += 67;
    }
  }
};

void BM_EnemyRoomStep(benchmark::State& state) {
  KitTestSetHeadless(true);
  KitTestReset();
  KitInit();
  Player player;
  player.x = 1500;
  player.y = 850;
  auto* room = new EnemyBenchRoom();
  CurrentRoom = room;
  int frame = 0;
  for (auto _ : state) {
    // Now and then a hit kills whatever stands in the middle of the room.
    if (++frame % 50 == 0) {
      AttackObject& a = player.attacks[0];
      a.type = ATTACK_SLASH;
      a.live = 1;
      a.x = 1000;
      a.y = 0;
      a.width = 1000;
      a.height = 1000;
      a.power = 100000;
    } else {
      player.attacks[0].Clear();
    }
    player.hp = player.maxHp;
    player.invincible = 0;
    room->Update(player);
    benchmark::ClobberMemory();
  }
  CurrentRoom = nullptr;
  delete room;
  KitEnd();
}
BENCHMARK(BM_EnemyRoomStep)->Unit(benchmark::kMicrosecond);

}  // namespace
