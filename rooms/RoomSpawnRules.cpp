// The spawn rules and overlays that many room classes share. A rule decides
// from the spawn count whether and from which pool to spawn, draws the
// facing and then x, and makes one spawn attempt: when every slot is busy
// the attempt changes nothing and the same spawn comes up next frame.
#include "core/Room.h"

#include <algorithm>
#include <functional>

#include "core/AttackObject.h"
#include "core/Player.h"
#include "core/RoomObject.h"
#include "core/SoundBank.h"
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

int Room::SpawnAtRandomX(Enemy* pool, int xFirst, int xRange, int y) {
  const int facing = KitRandom(1);
  const int x = xFirst + KitRandom(xRange);
  return SpawnEnemy(pool, x, y, facing);
}

void Room::SpawnUpToFifteen() {
  if (spawnCount >= 15) return;
  SpawnAtRandomX(Pool(0), 0, 900, kDropY);
}

void Room::SpawnFifteenThenSix() {
  if (spawnCount >= 21) return;
  Enemy* pool = Pool(spawnCount < 15 ? 0 : 1);
  SpawnAtRandomX(pool, 0, 900, kDropY);
}

void Room::SpawnFifteenThenSixNarrow() {
  if (spawnCount >= 21) return;
  Enemy* pool = Pool(spawnCount < 15 ? 0 : 1);
  SpawnAtRandomX(pool, 0, 850, kDropY);
}

void Room::SpawnUpToSlotCount() {
  if (spawnCount >= enemySlotCount) return;
  SpawnAtRandomX(Pool(0), 300, 600, kDropY);
}

void Room::SpawnPassageBands() { SpawnPassagePairs(kPassageBandPool); }

void Room::SpawnPassagePairs(const int (&pairPools)[kPassageTotal / 2]) {
  SpawnInBands(pairPools, kPassageTotal / 2, 1900, kPassageY);
}

void Room::SpawnUpToFifteenCentred() { SpawnCentredWhileBelow(15, Pool(0), 0); }

void Room::SpawnOnceAtRight() {
  if (spawnCount >= 1) return;
  const int facing = KitRandom(1);
  SpawnEnemy(Pool(0), 950, kPassageY, facing);
}

void Room::SpawnInBands(const int* bandPools, int bandCount, int xRange, int y) {
  if (spawnCount < 0 || spawnCount >= 2 * bandCount) return;
  Enemy* pool = Pool(bandPools[spawnCount / 2]);
  SpawnAtRandomX(pool, 0, xRange, y);
}

void Room::SpawnOpponentOnce() {
  if (spawnCount != 0) return;
  SpawnEnemy(Pool(0), 600, 0, 0);
}

void Room::SpawnOnceAtLeft() {
  if (spawnCount != 0) return;
  SpawnEnemy(Pool(0), 0, 300, 1);
}

// The list is placed in one frame; the rooms have a slot for every entry.
// Should no placement succeed, the count stays 0 and the next frame tries
// the whole list again.
void Room::SpawnNineAndOne() { SpawnNineAndOneEndingAt(500); }

void Room::SpawnNineAndOneEndingAt(int lastY) {
  if (spawnCount != 0) return;
  for (int y : {150, 450, 700}) {
    for (int k = 0; k < 3; ++k) {
      SpawnAtRandomX(Pool(0), 250, 500, y);
    }
  }
  const int facing = KitRandom(1);
  SpawnEnemy(Pool(1), 500, lastY, facing);
}

void Room::SpawnFixedTen() {
  if (spawnCount != 0) return;
  struct Spot {
    int pool, x, y;
  };
  static constexpr Spot kSpots[] = {
      {0, 800, 300}, {1, 250, 400}, {1, 450, 400}, {1, 650, 400}, {1, 850, 400},
      {1, 950, 400}, {1, 250, 0},   {1, 350, 0},   {1, 550, 0},   {1, 650, 0},
  };
  for (const Spot& s : kSpots) {
    const int facing = KitRandom(1);
    SpawnEnemy(Pool(s.pool), s.x, s.y, facing);
  }
}

// A bomb's record carries trigger 1 only in the step it bursts, and the
// event runs before the player's attacks step, so each burst is seen once.
void Room::EventBreakBlocks(Player& player) {
  constexpr double kReachSquared = 11000.0;
  for (int i = 0; i < player.attackCount && i < static_cast<int>(player.attacks.size()); ++i) {
    const AttackObject& a = player.attacks[i];
    if (a.type != ATTACK_BOMB || a.trigger != 1) continue;
    const double cx = a.x + a.width * 0.5;
    const double cy = a.y + a.height * 0.5;
    for (int c = 0; c * TILE_SIZE < tiles.width && c < TILE_MAX_CELLS; ++c) {
      for (int r = 0; r * TILE_SIZE < tiles.height && r < TILE_MAX_CELLS; ++r) {
        if (tiles.cells[c][r] != 1) continue;
        const double dx = c * TILE_SIZE + 25 - cx;
        const double dy = r * TILE_SIZE + 25 - cy;
        if (dx * dx + dy * dy >= kReachSquared) continue;
        SoundBank::PlayEffect(79);
        tiles.cells[c][r] = TILE_EMPTY;
      }
    }
  }
}

// The first member object (a question or reward sign that Room::objects
// does not hold) is drawn while it is shown.
void Room::DrawOverlayQuestion() { DrawShownMembers(1); }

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

// Duel rooms register challengeSign and partingSign as their first two
// members; the event shows and hides them.
void Room::DrawOverlayDuel() { DrawShownMembers(2); }

void Room::DrawShownMembers(int count) {
  for (int k = 0; k < count; ++k) {
    RoomObject* sign = MemberObject(k);
    if (sign != nullptr && sign->active == 1) sign->Draw();
  }
}

void Room::SpawnCentredWhileBelow(int limit, Enemy* pool, int y) {
  if (spawnCount >= limit) return;
  SpawnAtRandomX(pool, 150, 700, y);
}

void Room::SpawnFourRangers() {
  if (spawnCount != 0) return;
  SpawnEnemy(Pool(3), 400, 400, 1);
  SpawnEnemy(Pool(1), 400, 250, 1);
  SpawnEnemy(Pool(0), 0, 600, 1);
  SpawnEnemy(Pool(2), 500, 250, 1);
}
