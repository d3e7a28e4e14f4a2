/*
 * Enemy test support: ScriptedRandom answers KitRandom through the kit's test hook, EnemyTestRoom
 * is a Room with one floor row, and EnemyFixture wraps both around a headless KitSession. SetUp
 * starts the session before it installs the hook, fills both banks with fake handles and makes the
 * test room current. TearDown undoes these steps in reverse. The helpers spawn enemies through the
 * room, place the player, and read results from attack records, the kit's sound log and the room's
 * effects.
 */
#include "tests/support/EnemyFixture.h"

#include <string>

#include "core/ImageBank.h"
#include "core/SoundBank.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tests/support/PlayerSlash.h"

void ScriptedRandom::Install() {
  // The hook captures this, so the object must outlive it, which is why the destructor uninstalls
  // it. Every n is recorded, including calls that get the fallback.
  KitTestSetRandomHook([this](int n) {
    calls_.push_back(n);
    if (script_.empty()) return fallback_;
    const int v = script_.front();
    script_.pop_front();
    return v;
  });
}

void ScriptedRandom::Uninstall() { KitTestSetRandomHook(nullptr); }

void ScriptedRandom::Script(std::initializer_list<int> values) {
  script_.assign(values.begin(), values.end());
}

void ScriptedRandom::Clear() {
  script_.clear();
  calls_.clear();
}

EnemyTestRoom::EnemyTestRoom(int width, int height, int floorRow) {
  tiles.width = width;
  tiles.height = height;
  // The floor covers every whole 50-pixel column, so a width of 1000 gives columns 0 to 19.
  FillRow(floorRow, 0, width / 50 - 1, 1);
}

void EnemyTestRoom::FillRow(int row, int fromColumn, int toColumn, int kind) {
  for (int c = fromColumn; c <= toColumn; ++c) tiles.SetCell(c, row, kind);
}

void EnemyTestRoom::ClearAll() {
  for (auto& column : tiles.cells)
    for (int& cell : column) cell = 0;
}

void EnemyFixture::SetUp() {
  kit = std::make_unique<KitSession>();
  ASSERT_TRUE(kit->ok());
  random.Clear();
  // The hook is installed only after the session starts, because the session's KitTestReset would
  // drop a hook set earlier.
  random.Install();
  // Slot s holds kImageBase + s, so slot 3 reads 100003 and a figure's image or a logged sound
  // names its slot.
  for (int s = 0; s < IMAGE_BANK_SLOTS; ++s) ImageBank[s] = kImageBase + s;
  for (int s = 0; s < SOUND_BANK_SLOTS; ++s) SoundBank[s] = kSoundBase + s;
  room = std::make_unique<EnemyTestRoom>(kRoomWidth, kRoomHeight, kFloorRow);
  CurrentRoom = room.get();
  player.hp = player.maxHp = 100000;
  MovePlayerAway();
  KitTestClearSoundLog();
}

void EnemyFixture::TearDown() {
  random.Uninstall();
  CurrentRoom = nullptr;
  room.reset();
  for (int s = 0; s < IMAGE_BANK_SLOTS; ++s) ImageBank[s] = 0;
  for (int s = 0; s < SOUND_BANK_SLOTS; ++s) SoundBank[s] = 0;
  kit.reset();
}

void EnemyFixture::Spawn(Enemy& e, int x, int y, int facing) {
  room->AddPoolEnemy(&e);
  room->SetEnemySlotCount(room->enemySlotCount + 1);
  // A failed assertion here returns only from Spawn, and the test itself goes on.
  ASSERT_EQ(room->SpawnEnemy(&e, x, y, facing), 1);
}

void EnemyFixture::SpawnOnFloor(Enemy& e, int x, int facing) {
  Spawn(e, x, kFloorTop - e.height, facing);
  // This overrides the position and state that SpawnEnemy set: an enemy of height 40 ends up at y
  // 460, state ground, speedY 0.
  StandOn(e, x, kFloorTop);
}

void EnemyFixture::StandOn(Enemy& e, int x, int groundTop) {
  e.x = x;
  e.y = groundTop - e.height;
  e.state = STATE_GROUND;
  e.speedY = 0;
}

void EnemyFixture::Run(int steps) {
  for (int i = 0; i < steps; ++i) room->Update(player);
}

void EnemyFixture::MovePlayerAway() {
  player.x = 0;
  player.y = -5000;
  player.invincible = 0;
  player.stun = 0;
}

void EnemyFixture::PlacePlayerOn(const Actor& figure) {
  // Centres the player's box on the figure's box: a figure at x 100 with width 60 and a player of
  // width 50 give x 105.
  player.x = figure.x + figure.width / 2 - player.width / 2;
  player.y = figure.y + figure.height / 2 - player.height / 2;
}

AttackObject& EnemyFixture::AimPlayerAttackAt(const Enemy& e, int power, int stun,
                                               int invincible) {
  AttackObject& a = AimSlash(player, e, power);
  a.stunGiven = stun;
  a.invincibleGiven = invincible;
  return a;
}

int EnemyFixture::CellOf(const Actor& a, int sheet) {
  if (a.image == IMG_BLANK) return -1;
  const int cell = a.image - sheet;
  // An image of sheet + 4 gives 4, while sheet + 10 or anything below the sheet gives -2.
  return cell >= 0 && cell < 10 ? cell : -2;
}

int EnemyFixture::CountShots(const Actor& a, int type) {
  int n = 0;
  for (const AttackObject& shot : a.attacks) n += shot.type == type ? 1 : 0;
  return n;
}

int EnemyFixture::SoundCount(int slot) {
  // Entries must match exactly: slot 3 looks for "sound 50003 1".
  const std::string line = "sound " + std::to_string(kSoundBase + slot) + " 1";
  int n = 0;
  for (const std::string& entry : KitTestSoundLog()) n += entry == line ? 1 : 0;
  return n;
}

int EnemyFixture::EnemyNumbers() const {
  int n = 0;
  for (const HitEffect& effect : room->effects) n += effect.kind == 100 ? 1 : 0;
  return n;
}

void EnemyFixture::PutSolidPicture(int slot, unsigned int colour) {
  const int picture = KitCreateImage(50, 50);
  KitSetDrawTarget(picture);
  KitDrawRect(0, 0, 50, 50, colour, 1);
  // The real handle replaces the slot's fake one until TearDown zeroes the bank.
  KitSetDrawTarget(KIT_TARGET_BACK);
  ImageBank[slot] = picture;
}
