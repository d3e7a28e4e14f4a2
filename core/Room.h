// Base of every room class: enemy slots, room objects and drops, hit
// effects, pickup notices, exits, tiles, name, music and background.
#pragma once

#include <vector>

#include "core/HitEffect.h"
#include "core/RoomExit.h"
#include "core/RoomObject.h"
#include "core/SoundBank.h"   // BGM_SILENCE
#include "core/TileMap.h"

class Enemy;
class Player;
class AttackObject;
class Actor;

constexpr int ROOM_OBJECT_COUNT = 20;
constexpr int PICKUP_NOTICE_COUNT = 10;

struct PickupNotice {
  int kind = -1;    // -1 free, 0 money, n > 0 one piece of item n - 1
  int amount = 0;
  int age = 0;
};

class Room {
 public:
  int busy = 0;
  PickupNotice notices[PICKUP_NOTICE_COUNT];
  std::vector<Enemy*> enemies;                  // the slots; nullptr = empty
  RoomObject* objects[ROOM_OBJECT_COUNT] = {};
  DroppedItem drops[ROOM_OBJECT_COUNT];
  HitEffect effects[HIT_EFFECT_COUNT];
  int killCount = 0;
  int spawnCount = 0;
  int background = 0;
  const char* name = "";
  int bgm = BGM_SILENCE;
  RoomExit exits[ROOM_EXIT_MAX];
  int exitCount = 0;
  int enemySlotCount = 0;
  TileMap tiles;

  Room();
  virtual ~Room();
  Room(const Room&) = delete;
  Room& operator=(const Room&) = delete;

  virtual void Event(Player& player);
  virtual void DrawOverlay();
  virtual void Spawn();
  virtual void Setup();

  int IsBusy() const { return busy; }
  void SetBusy() { busy = 1; }
  void AddKillCount(int n);
  int GetKillCount() const { return killCount; }
  void SetEnemySlotCount(int n);
  void SetExitCount(int n);                     // clamped to 0..20
  // exitCount as the loops use it: events write the field directly.
  int LiveExitCount() const;

  // Enemy storage: a room class registers its pools in declaration order;
  // a pool is named by its first enemy.
  template <class E, std::size_t N>
  void AddPool(E (&pool)[N]) {
    poolStarts_.push_back(static_cast<int>(storage_.size()));
    for (std::size_t i = 0; i < N; ++i) storage_.push_back(&pool[i]);
  }
  void AddPoolEnemy(Enemy* e) { storage_.push_back(e); }
  const std::vector<Enemy*>& Storage() const { return storage_; }
  // Point slot i at the i-th enemy counted from `pool` (every slot below n).
  void FillSlotsFrom(Enemy* pool);
  int SpawnEnemy(Enemy* pool, int x, int y, int facing);
  int SpawnEnemyInSlots(std::vector<Enemy*>& slots, Enemy* pool, int x, int y, int facing,
                        int count);

  // Room step and drawing.
  void Update(Player& player);
  void Draw();
  void DrawFront();
  void DrawPickupNotice(int i);
  void QueuePickupNotice(int kind, int amount);
  // Opacity of a notice drawn at `age` (255: drawn without blending).
  static int PickupNoticeAlpha(int age);
  static void AddHitSpark(HitEffect* effects, int x, int y, int kind, int element);
  static void AddPlayerDamageNumber(HitEffect* effects, int x, int y, int value, int style);
  static void AddEnemyDamageNumber(HitEffect* effects, int x, int y, int value, int style,
                                   int mode);
  int FindNearestEnemy(int x, int y, int* cx, int* cy) const;

  // Damage rules.
  static int AttackHitsBox(const AttackObject& attack, const Actor& figure);
  static int AttackHitsEllipse(const AttackObject& attack, const Actor& figure);
  int DamageEnemy(Player& player, Enemy& enemy, HitEffect* effects);
  int DamagePlayer(Enemy& enemy, Player& player, HitEffect* effects);

  // The k-th pool added (0 the first declared), named by its first enemy;
  // nullptr when the room has fewer pools.
  Enemy* Pool(int k) const;
  // Member objects in declaration order, for the shared overlays.
  void AddMemberObject(RoomObject* object) { members_.push_back(object); }
  RoomObject* MemberObject(int k) const;
  // The first `count` member objects, each while it is shown.
  void DrawShownMembers(int count);
  // The member object declared right after the k-th pool, or nullptr.
  RoomObject* MemberAfterPool(int k) const;

  // Shared spawn rules and overlays that room classes install as their
  // Spawn and DrawOverlay (rooms/RoomSpawnRules.cpp). One spawn attempt per
  // frame at most: a full room tries again next frame.
  // One spawn attempt of the shared rules: the facing is drawn first, then
  // x from xFirst to xFirst + xRange.
  int SpawnAtRandomX(Enemy* pool, int xFirst, int xRange, int y);
  void SpawnUpToFifteen();
  void SpawnFifteenThenSix();
  void SpawnFifteenThenSixNarrow();
  void SpawnUpToSlotCount();
  void SpawnPassageBands();
  // The passage rule with a room's own pool for each of its eight pairs.
  void SpawnPassagePairs(const int (&pairPools)[8]);
  void SpawnUpToFifteenCentred();
  void SpawnOnceAtRight();
  // One request: while the spawn count is below `limit`, one enemy of `pool`
  // at (150 + KitRandom(700), y). Rooms that make several requests a frame
  // call it once per request, each reading the count afresh.
  void SpawnCentredWhileBelow(int limit, Enemy* pool, int y);
  // Spawns come in pairs: spawn n from pool bandPools[n / 2], at
  // (KitRandom(xRange), y); nothing once every band is spent.
  void SpawnInBands(const int* bandPools, int bandCount, int xRange, int y);
  // The one opponent of an arena match at (600, 0), facing left.
  void SpawnOpponentOnce();
  // The boss of the first pool at (0, 300), facing right, once per visit.
  void SpawnOnceAtLeft();
  // Castle halls: nine of the first pool in three rows at random x, then
  // one of the second pool at (500, lastY); the whole list in the visit's
  // first frame.
  void SpawnNineAndOne();
  void SpawnNineAndOneEndingAt(int lastY);
  // Castle halls: one of the first pool, nine of the second at fixed spots.
  void SpawnFixedTen();
  // The four rangers, once per visit, all facing right: one each of the
  // earth, water, fire and wind pools (declared fire, water, wind, earth).
  void SpawnFourRangers();
  // The player's bursting bombs break the kind-1 tiles around them.
  void EventBreakBlocks(Player& player);
  void DrawOverlayQuestion();
  void DrawOverlayBossTalk();
  // The soul-gift villager of the element towns: the first two members
  // (question, then request), each while shown (rooms/regions/ElementTowns.cpp).
  void DrawOverlayTown();
  // Temple boss rooms: their two reward signs, first and second member.
  void DrawOverlayBossReward();
  // Duel rooms: the challenge sign, then the parting sign (first and second
  // member), each while shown (rooms/RoomSpawnRules.cpp).
  void DrawOverlayDuel();

 private:
  int StorageIndex(const Enemy* pool) const;   // -1 when not in the storage
  std::vector<Enemy*> storage_;
  std::vector<int> poolStarts_;        // storage index of each pool's first enemy
  std::vector<RoomObject*> members_;
};

extern Room* CurrentRoom;
