// The spawn rules and overlays that many room classes share. A rule decides
// from the spawn count whether and from which pool to spawn, draws the
// facing and then x, and makes one spawn attempt: when every slot is busy
// the attempt changes nothing and the same spawn comes up next frame.
#include "core/Room.h"

#include <algorithm>
#include <functional>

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
  if (spawnCount < 0 || spawnCount >= kPassageTotal) return;
  Enemy* pool = Pool(kPassageBandPool[spawnCount / 2]);
  const int facing = KitRandom(1);
  SpawnEnemy(pool, KitRandom(1900), kPassageY, facing);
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

// The first member object (a question or reward sign that Room::objects
// does not hold) is drawn while it is shown.
void Room::DrawOverlayQuestion() {
  RoomObject* sign = MemberObject(0);
  if (sign != nullptr && sign->active == 1) sign->Draw();
}

// Boss rooms declare the reward talk right after the boss pool. Members lie
// in declaration order, so it is the registered member object nearest past
// the pool's last enemy, whatever order the room registered its members in;
// none when another pool comes between.
RoomObject* Room::MemberAfterPool(int k) const {
  const Enemy* first = Pool(k);
  if (first == nullptr) return nullptr;
  const Enemy* next = Pool(k + 1);
  const auto end = std::find(storage_.begin(), storage_.end(), next);
  if (end == storage_.begin()) return nullptr;
  const Enemy* last = *(end - 1);
  const std::less<const void*> before;
  RoomObject* found = nullptr;
  for (RoomObject* m : members_)
    if (before(last, m) && (found == nullptr || before(m, found))) found = m;
  if (found == nullptr) return nullptr;
  for (int p = 0; Pool(p) != nullptr; ++p)
    if (before(last, Pool(p)) && before(Pool(p), found)) return nullptr;
  return found;
}

void Room::DrawOverlayBossTalk() {
  RoomObject* talk = MemberAfterPool(0);
  if (talk != nullptr && talk->active == 1) talk->Draw();
}
