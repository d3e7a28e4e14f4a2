/*
 * Room keeps every enemy a room class registers in one storage list, and its enemy slots point
 * into that list, so spawning reuses dead enemies instead of allocating. Update runs the room's
 * Spawn and then its Event hooks, ticks each live slot with its attacks and the damage checks in
 * both directions, steps the hit effects, then updates every room object. Collected objects queue
 * a pickup notice, and an object that ran a window marks the room busy for that frame. Draw paints
 * everything behind the player, and DrawFront paints water and hit effects over it.
 */
#include "core/Room.h"

#include <algorithm>
#include <cstdint>

#include "core/ItemCatalog.h"
#include "core/Player.h"
#include "enemies/Enemy.h"
#include "kit/kit.h"

// Replaced by ChangeRoom and deleted by ~RoomManager; it is nullptr while the next room is being
// built.
Room* CurrentRoom = nullptr;

namespace {

constexpr int kNoticeX = 490;
constexpr int kNoticeY = 200;
constexpr int kNoticeLineHeight = 20;
constexpr int kNoticeFadeFrom = 60;   // drawn opaque for ages 0..60
constexpr int kNoticeLifetime = 120;  // drawn frames until the notice is freed
constexpr int kNoticeTextBuffer = 64;
// Only an enemy whose squared centre distance is below this counts, which is about 2236 pixels.
constexpr std::int64_t kNearestEnemyLimit = 5000000;

// Any nonzero alive counts here, while FindNearestEnemy accepts only alive == 1.
bool IsLive(const Enemy* e) { return e != nullptr && e->alive != 0; }

// The first free hit-effect record, or nullptr when all 30 are in use.
HitEffect* FreeEffect(HitEffect* effects) {
  // With a null array no record is found, so the Add* helpers do nothing.
  if (effects == nullptr) return nullptr;
  for (int i = 0; i < HIT_EFFECT_COUNT; ++i)
    if (effects[i].kind == 0) return &effects[i];
  return nullptr;
}

}  // namespace

Room::Room() {
  // Each object entry starts as the drop record of the same index, so Update and Draw reach the
  // drops through objects.
  for (int i = 0; i < ROOM_OBJECT_COUNT; ++i) objects[i] = &drops[i];
  for (RoomExit& exit : exits) exit.Clear();
}

Room::~Room() = default;

void Room::Event(Player&) {}
void Room::DrawOverlay() {}
void Room::Spawn() {}
void Room::Setup() {}

void Room::AddKillCount(int n) {
  killCount += n;
  // A negative n may lower the count, but never below 0.
  if (killCount < 0) killCount = 0;
}

void Room::SetEnemySlotCount(int n) {
  enemySlotCount = n < 0 ? 0 : n;
  // resize keeps the existing slots, fills new ones with nullptr and cuts the tail when shrinking.
  enemies.resize(enemySlotCount, nullptr);
}

// For example, 25 gives 20 and -3 gives 0.
void Room::SetExitCount(int n) { exitCount = std::clamp(n, 0, ROOM_EXIT_MAX); }

int Room::LiveExitCount() const { return std::clamp(exitCount, 0, ROOM_EXIT_MAX); }

// Linear search by pointer identity, because a pool is named by the address of its first enemy.
int Room::StorageIndex(const Enemy* pool) const {
  if (pool == nullptr) return -1;
  for (std::size_t i = 0; i < storage_.size(); ++i)
    if (storage_[i] == pool) return static_cast<int>(i);
  return -1;
}

void Room::FillSlotsFrom(Enemy* pool) {
  const int first = StorageIndex(pool);
  if (first < 0) return;
  // For example, with first 10, storage size 12 and 4 slots, slots 0 and 1 get storage 10 and 11,
  // and the loop stops at k = 12.
  for (int i = 0; i < enemySlotCount; ++i) {
    const std::size_t k = static_cast<std::size_t>(first) + i;
    if (k >= storage_.size()) break;  // the rest stay empty
    enemies[i] = storage_[k];
  }
}

int Room::SpawnEnemy(Enemy* pool, int x, int y, int facing) {
  return SpawnEnemyInSlots(enemies, pool, x, y, facing, enemySlotCount);
}

int Room::SpawnEnemyInSlots(std::vector<Enemy*>& slots, Enemy* pool, int x, int y, int facing,
                            int count) {
  const int first = StorageIndex(pool);
  if (first < 0) return 0;
  // Candidates are storage first..first+count-1, capped at the storage end: first 5, count 3 and
  // size 20 give 5, 6 and 7.
  const int slotCount = std::min<int>(std::max(count, 0), static_cast<int>(slots.size()));
  const int reachEnd =
      static_cast<int>(std::min<std::size_t>(storage_.size(), static_cast<std::size_t>(first) +
                                                                  static_cast<std::size_t>(
                                                                      std::max(count, 0))));
  // The first slot without a live enemy takes the first dead candidate. The call returns 1 after
  // one spawn, and 0 when no slot or candidate qualifies.
  for (int s = 0; s < slotCount; ++s) {
    if (IsLive(slots[s])) continue;
    for (int k = first; k < reachEnd; ++k) {
      Enemy* e = storage_[k];
      if (e->alive != 0) continue;
      bool heldElsewhere = false;
      // A dead enemy's pointer can still sit in another slot, so this keeps two slots from sharing
      // one enemy.
      for (int other = 0; other < static_cast<int>(slots.size()); ++other)
        if (other != s && slots[other] == e) {
          heldElsewhere = true;
          break;
        }
      if (heldElsewhere) continue;
      slots[s] = e;
      // Reset runs first, so x, y, facing and alive come from this call.
      e->Reset();
      e->x = x;
      e->y = y;
      e->facing = facing;
      e->alive = 1;
      ++spawnCount;
      return 1;
    }
  }
  return 0;
}

void Room::Update(Player& player) {
  // Busy is rebuilt each frame: only an object returning OBJECT_WINDOW sets it again.
  busy = 0;
  Spawn();
  Event(player);

  // The event may change the slot count, so the bound is read every turn.
  for (int i = 0; i < enemySlotCount && i < static_cast<int>(enemies.size()); ++i) {
    Enemy* e = enemies[i];
    if (!IsLive(e)) continue;
    e->Tick(player);
    // A stunned enemy's attacks are frozen, but the damage checks below still run.
    if (e->stun <= 0) {
      for (AttackObject& attack : e->attacks)
        if (attack.type != 0) attack.Step();
    }
    DamageEnemy(player, *e, effects);
    DamagePlayer(*e, player, effects);
  }

  // Kind 0 marks a free record for FreeEffect, so only used records step.
  for (HitEffect& effect : effects)
    if (effect.kind > 0) effect.Step();

  for (RoomObject* object : objects) {
    if (object == nullptr || !object->active) continue;
    const int result = object->Update(player);
    if (result == OBJECT_COLLECTED) {
      // For a dropped item, kind 0 is money and kind n is item n - 1, matching the notice
      // encoding.
      QueuePickupNotice(object->kind, object->amount);
    } else if (result == OBJECT_WINDOW) {
      busy = 1;
    }
  }
}

void Room::QueuePickupNotice(int kind, int amount) {
  // When all ten notices are in use, the new one is dropped.
  for (PickupNotice& notice : notices) {
    if (notice.kind != -1) continue;
    notice.kind = kind;
    notice.amount = amount;
    notice.age = 0;
    return;
  }
}

int Room::PickupNoticeAlpha(int age) {
  // Fades from 251 at age 61 to 19 at age 119; the notice is freed at 120 before it would be drawn
  // again.
  return age > kNoticeFadeFrom ? 495 - 4 * age : 255;
}

void Room::Draw() {
  // Back to front: background, tiles, exits, enemies, objects, the room's overlay and the notices.
  KitDrawImage(0, 0, background, 0);
  tiles.Draw();
  const int liveExits = LiveExitCount();
  for (int i = 0; i < liveExits; ++i) exits[i].Draw();
  for (int i = 0; i < enemySlotCount && i < static_cast<int>(enemies.size()); ++i)
    if (IsLive(enemies[i])) enemies[i]->Draw();
  for (RoomObject* object : objects)
    if (object != nullptr && object->active) object->Draw();
  DrawOverlay();
  for (int i = 0; i < PICKUP_NOTICE_COUNT; ++i)
    if (notices[i].kind != -1) DrawPickupNotice(i);
}

void Room::DrawFront() {
  tiles.DrawWater();
  // Runs after the player is drawn (see DrawRoomOnce), so water and effects cover the player.
  for (HitEffect& effect : effects) effect.Draw();
}

void Room::DrawPickupNotice(int i) {
  if (i < 0 || i >= PICKUP_NOTICE_COUNT) return;
  PickupNotice& notice = notices[i];
  if (notice.kind == -1) return;
  // Blending is switched on only past age 60 and reset after each notice, so it cannot leak to the
  // next draw.
  if (notice.age > kNoticeFadeFrom) KitSetBlendMode(KIT_BLEND_ALPHA, PickupNoticeAlpha(notice.age));
  const int y = kNoticeY + kNoticeLineHeight * i;
  const unsigned int white = KitColor(255, 255, 255);
  if (notice.kind == 0) {
    KitDrawTextFormat(kNoticeX, y, white, "%d金ゲット", notice.amount);
  } else {
    char name[kNoticeTextBuffer] = "";
    char description[kNoticeTextBuffer] = "";
    // A notice kind n > 0 names catalogue item n - 1.
    GetItemInfo(notice.kind > 0 ? notice.kind - 1 : -1, name, description);
    KitDrawTextFormat(kNoticeX, y, white, "%sゲット", name);
  }
  KitSetBlendMode(KIT_BLEND_NONE, 0);
  // Age advances per Draw call, not per Update.
  ++notice.age;
  if (notice.age >= kNoticeLifetime) notice.kind = -1;
}

void Room::AddHitSpark(HitEffect* effects, int x, int y, int kind, int element) {
  HitEffect* e = FreeEffect(effects);
  if (e == nullptr) return;
  e->kind = kind;
  e->x = x;
  e->y = y;
  e->element = element;
}

void Room::AddPlayerDamageNumber(HitEffect* effects, int x, int y, int value, int style) {
  HitEffect* e = FreeEffect(effects);
  if (e == nullptr) return;
  // Damage numbers use kinds 100 + style, while sparks take the caller's kind directly.
  e->kind = 100 + style;
  e->x = x;
  e->y = y;
  e->value = value;
}

void Room::AddEnemyDamageNumber(HitEffect* effects, int x, int y, int value, int style,
                                int mode) {
  HitEffect* e = FreeEffect(effects);
  if (e == nullptr) return;
  e->kind = 100 + style;
  e->x = x;
  e->y = y;
  e->value = value;
  e->mode = mode;
}

// Returns the slot of the nearest enemy that is live and not invincible, measured from its box
// centre, or -1. cx and cy are written only when a closer one is found, and ties keep the lower
// slot. For example, an enemy at (90, 80) of size 20×40 has centre (100, 100).
int Room::FindNearestEnemy(int x, int y, int* cx, int* cy) const {
  // Squared distances in 64 bits: an enemy far outside the room (hidden
  // placements) must not wrap round into a near one.
  std::int64_t best = kNearestEnemyLimit;
  int result = -1;
  for (int i = 0; i < enemySlotCount && i < static_cast<int>(enemies.size()); ++i) {
    const Enemy* e = enemies[i];
    if (e == nullptr || e->alive != 1) continue;
    if (e->invincible == 1) continue;
    const int centreX = e->x + e->width / 2;
    const int centreY = e->y + e->height / 2;
    const std::int64_t dx = static_cast<std::int64_t>(centreX) - x;
    const std::int64_t dy = static_cast<std::int64_t>(centreY) - y;
    const std::int64_t d = dx * dx + dy * dy;
    if (d < best) {
      best = d;
      result = i;
      if (cx != nullptr) *cx = centreX;
      if (cy != nullptr) *cy = centreY;
    }
  }
  return result;
}
