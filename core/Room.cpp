#include "core/Room.h"

#include "enemies/Enemy.h"

Room* CurrentRoom = nullptr;

Room::Room() {
  for (int i = 0; i < ROOM_OBJECT_COUNT; ++i) objects[i] = &drops[i];
}
Room::~Room() = default;
void Room::Event(Player&) {}
void Room::DrawOverlay() {}
void Room::Spawn() {}
void Room::Setup() {}
void Room::AddKillCount(int n) { killCount += n; if (killCount < 0) killCount = 0; }
void Room::SetEnemySlotCount(int n) {
  enemySlotCount = n < 0 ? 0 : n;
  enemies.resize(enemySlotCount, nullptr);
}
void Room::SetExitCount(int n) { exitCount = n < 0 ? 0 : (n > ROOM_EXIT_MAX ? ROOM_EXIT_MAX : n); }
void Room::FillSlotsFrom(Enemy*) {}
int Room::SpawnEnemy(Enemy*, int, int, int) { return 0; }
int Room::SpawnEnemyInSlots(std::vector<Enemy*>&, Enemy*, int, int, int, int) { return 0; }
void Room::Update(Player&) { busy = 0; }
void Room::Draw() {}
void Room::DrawFront() {}
void Room::DrawPickupNotice(int) {}
void Room::QueuePickupNotice(int, int) {}
void Room::AddHitSpark(HitEffect*, int, int, int, int) {}
void Room::AddPlayerDamageNumber(HitEffect*, int, int, int, int) {}
void Room::AddEnemyDamageNumber(HitEffect*, int, int, int, int, int) {}
int Room::FindNearestEnemy(int, int, int*, int*) const { return -1; }
