// The spawn rules and overlays that many room classes share. A rule decides
// from the spawn count whether and from which pool to spawn, draws the
// facing and then x, and makes one spawn attempt: when every slot is busy
// the attempt changes nothing and the same spawn comes up next frame.
#include "core/Room.h"

#include "core/RoomObject.h"
#include "kit/kit.h"

namespace {

constexpr int kDropY = 100;
constexpr int kPassageY = 150;
constexpr int kPassageTotal = 16;
// Pool of each pair of spawns along a passage: second, first, third, first...
constexpr int kPassageBandPool[kPassageTotal / 2] = {1, 0, 2, 0, 1, 0, 2, 0};

}  // namespace

Enemy* Room::Pool(int k) const {
  if (poolStarts_.empty()) return k == 0 && !storage_.empty() ? storage_[0] : nullptr;
  if (k < 0 || k >= static_cast<int>(poolStarts_.size())) return nullptr;
  const std::size_t first = static_cast<std::size_t>(poolStarts_[k]);
  return first < storage_.size() ? storage_[first] : nullptr;
}

RoomObject* Room::MemberObject(int k) const {
  if (k < 0 || k >= static_cast<int>(members_.size())) return nullptr;
  return members_[k];
}

void Room::SpawnUpToFifteen() {
  if (spawnCount >= 15) return;
  const int facing = KitRandom(1);
  SpawnEnemy(Pool(0), KitRandom(900), kDropY, facing);
}

void Room::SpawnFifteenThenSix() {
  if (spawnCount >= 21) return;
  Enemy* pool = Pool(spawnCount < 15 ? 0 : 1);
  const int facing = KitRandom(1);
  SpawnEnemy(pool, KitRandom(900), kDropY, facing);
}

void Room::SpawnFifteenThenSixNarrow() {
  if (spawnCount >= 21) return;
  Enemy* pool = Pool(spawnCount < 15 ? 0 : 1);
  const int facing = KitRandom(1);
  SpawnEnemy(pool, KitRandom(850), kDropY, facing);
}

void Room::SpawnUpToSlotCount() {
  if (spawnCount >= enemySlotCount) return;
  const int facing = KitRandom(1);
  SpawnEnemy(Pool(0), 300 + KitRandom(600), kDropY, facing);
}

void Room::SpawnPassageBands() {
  SpawnInBands(kPassageBandPool, kPassageTotal / 2, 1900, kPassageY);
}

void Room::SpawnUpToFifteenCentred() {
  if (spawnCount >= 15) return;
  const int facing = KitRandom(1);
  SpawnEnemy(Pool(0), 150 + KitRandom(700), 0, facing);
}

void Room::SpawnOnceAtRight() {
  if (spawnCount >= 1) return;
  const int facing = KitRandom(1);
  SpawnEnemy(Pool(0), 950, kPassageY, facing);
}

void Room::SpawnInBands(const int* bandPools, int bandCount, int xRange, int y) {
  if (spawnCount < 0 || spawnCount >= 2 * bandCount) return;
  Enemy* pool = Pool(bandPools[spawnCount / 2]);
  const int facing = KitRandom(1);
  SpawnEnemy(pool, KitRandom(xRange), y, facing);
}

// The first member object (a question or reward sign that Room::objects
// does not hold) is drawn while it is shown.
void Room::DrawOverlayQuestion() {
  RoomObject* sign = MemberObject(0);
  if (sign != nullptr && sign->active == 1) sign->Draw();
}

// Boss rooms declare the boss pool first and the reward talk right after.
void Room::DrawOverlayBossTalk() {
  RoomObject* talk = MemberObject(0);
  if (talk != nullptr && talk->active == 1) talk->Draw();
}
