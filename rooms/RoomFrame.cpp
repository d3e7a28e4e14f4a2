/*
 * Implements the setup steps and event helpers that room classes built on RoomFrame call from
 * their constructor, Setup and event code, each a thin layer over Room's exits, object slots,
 * enemy slots and spawn calls. Most event helpers share one pattern: an int flag passed by
 * reference is compared with an expected value, the step runs only while it matches, and the flag
 * then moves on so the step happens once. Several of them set busy when a window, narration or
 * fanfare takes the frame. Wave placement keeps its progress in wave_ and wavePlaced_ between
 * frames, so PlaceWaves must be called every frame until a wave is fully placed.
 */
#include "rooms/RoomFrame.h"

#include <algorithm>

#include "core/DrawHelpers.h"
#include "core/ImageBank.h"
#include "core/Player.h"
#include "core/RoomObject.h"
#include "core/SoundBank.h"
#include "kit/kit.h"
#include "rooms/RoomLayout.h"

namespace {
constexpr int kBackgroundCount = 10;

bool IsObjectSlot(int slot) { return slot >= 0 && slot < ROOM_OBJECT_COUNT; }
bool IsExit(int exit) { return exit >= 0 && exit < ROOM_EXIT_MAX; }
}  // namespace

// KitRandom(n) yields 0..n, so this is 0 (left) or 1 (right).
int RoomFrame::RandomFacing() { return KitRandom(1); }

// A null title is stored as an empty name instead of being read.
void RoomFrame::Title(const char* text) { name = text != nullptr ? text : ""; }

void RoomFrame::Music(int number) { bgm = number; }

void RoomFrame::Exits(std::initializer_list<ExitSpec> list) {
  // The count is set from the full list length before any exit is set up; entries past
  // ROOM_EXIT_MAX are dropped by the bound check below, so the loop never writes outside exits.
  SetExitCount(static_cast<int>(list.size()));
  int k = 0;
  for (const ExitSpec& e : list) {
    if (!IsExit(k)) break;
    exits[k++].Init(e.x, e.y, e.destX, e.destY, e.destRoom);
  }
}

void RoomFrame::ObjectSlot(int slot, RoomObject& object) {
  if (IsObjectSlot(slot)) objects[slot] = &object;
}

void RoomFrame::Background(int n) {
  // Out-of-range numbers fall back to the first background; n = 3 picks ImageBank[IMG_BACKGROUND +
  // 2].
  if (n < 1 || n > kBackgroundCount) n = 1;
  background = ImageBank[IMG_BACKGROUND + n - 1];
}

void RoomFrame::SlotsFrom(int count, Enemy* pool) {
  SetEnemySlotCount(count);
  FillSlotsFrom(pool);
}

int RoomFrame::SpawnAcrossFrom(Enemy* pool, int xRange, int y) {
  return SpawnAtRandomX(pool, 0, xRange, y);
}

void RoomFrame::Tiles(int roomId) { LoadLayout(tiles, roomId); }

void RoomFrame::Tiles(const char* grid) { LoadGrid(tiles, grid); }

bool RoomFrame::SecondStory(const Player& player) {
  return player.flags[Player::storyMode] == 1;
}

int RoomFrame::Drive(RoomObject& object, Player& player) {
  // Only the two window results mark the frame busy; any other result leaves busy as the frame
  // already had it.
  const int result = object.Update(player);
  if (result == OBJECT_WINDOW || result == OBJECT_ANSWER_NO) busy = 1;
  return result;
}

void RoomFrame::Narrate(RoomObject& sign, Player& player) {
  sign.Action(player);
  busy = 1;
}

int RoomFrame::NarrateOnce(RoomObject& sign, Player& player, int& flag, int from, int to) {
  // Once flag has moved to `to`, later calls return 0 here, so the narration happens once per flag
  // change.
  if (flag != from) return 0;
  Narrate(sign, player);
  flag = to;
  return 1;
}

int RoomFrame::BossFightFrom(Enemy* pool, int x, int y, int facing, int& flag, int fightValue,
                             int kills) {
  if (flag != fightValue) return 0;
  // The spawn is tried only while nothing has been spawned this visit; an attempt that finds every
  // slot busy changes nothing, so the next frame tries again.
  if (spawnCount == 0) SpawnEnemy(pool, x, y, facing == kFacingRandom ? RandomFacing() : facing);
  // The flag advances only in the frame killCount equals kills, for example kills = 1 right after
  // the boss dies; from then on the first check returns 0.
  if (killCount != kills) return 0;
  flag = fightValue + 1;
  return 1;
}

void RoomFrame::Fanfare() {
  KitStopMusic();
  KitPlaySound(SoundBank[SND_FANFARE], KIT_PLAY_WAIT, 1);
}

void RoomFrame::Warp(int exit, int kind) {
  if (IsExit(exit)) exits[exit].kind = kind;
}

void RoomFrame::SetUpWarp(int exit, const ExitSpec& spec, int kind) {
  if (!IsExit(exit)) return;
  // The count only grows: warping exit 3 in a room with 2 exits raises exitCount to 4 and leaves
  // exit 2 as it was, while a larger count is kept.
  if (exitCount < exit + 1) SetExitCount(exit + 1);
  exits[exit].Init(spec.x, spec.y, spec.destX, spec.destY, spec.destRoom);
  exits[exit].kind = kind;
}

void RoomFrame::OpenExits(int first, std::initializer_list<ExitSpec> list) {
  if (!IsExit(first)) return;
  // exitCount is overwritten, so it can shrink as well as grow; first = 2 with three entries gives
  // 5 and sets up exits 2, 3 and 4.
  SetExitCount(first + static_cast<int>(list.size()));
  int k = first;
  for (const ExitSpec& e : list) {
    if (!IsExit(k)) break;
    exits[k++].Init(e.x, e.y, e.destX, e.destY, e.destRoom);
  }
}

void RoomFrame::ClearObjectSlot(int slot) {
  if (IsObjectSlot(slot)) objects[slot] = &drops[slot];
}

int RoomFrame::FanfareStep(int& flag, int value) {
  if (flag != value) return 0;
  Fanfare();
  flag = value + 1;
  busy = 1;
  return 1;
}

void RoomFrame::ObjectSlotBesideDrops(RoomObject& object) {
  // This first pass keeps the call idempotent, so a room that calls it every frame never gives the
  // object a second slot.
  for (RoomObject* held : objects)
    if (held == &object) return;
  for (int i = 0; i < ROOM_OBJECT_COUNT; ++i) {
    // A slot qualifies only while it still points at its own drop and that drop is inactive. Slots
    // aimed at another object or holding a live drop are skipped, and when none qualifies the
    // object gets no slot.
    if (objects[i] != &drops[i] || drops[i].active != 0) continue;
    objects[i] = &object;
    return;
  }
}

int RoomFrame::SpawnWhileBelowFrom(int total, Enemy* pool, int xMax, int y) {
  // One attempt per call; the caller repeats it in later frames until spawnCount reaches total.
  if (spawnCount >= total) return 0;
  return SpawnAtRandomX(pool, 0, xMax, y);
}

int RoomFrame::PlaceRest(int size, int& placed, const std::function<int(int)>& place) {
  // placed belongs to the caller and survives between frames, so the failed index is retried next
  // time: with size 4 and two free slots, the first call leaves placed at 2 and returns 0.
  while (placed < size) {
    if (place(placed) == 0) return 0;
    ++placed;
  }
  return 1;
}

int RoomFrame::AskMemoryKey(RoomObject& question, Player& player, int keyItem) {
  // The key item is only counted, never reduced, and story mode must be 0.
  if (player.GetItemCount(keyItem) <= 0 || player.flags[Player::storyMode] != 0) return 0;
  // Slot 0 is pointed back at its drop first, so the plain sign no longer occupies it while the
  // question is driven.
  ClearObjectSlot(0);
  return Drive(question, player);
}

void RoomFrame::SetUpExit(int exit, const ExitSpec& spec) {
  // exitCount is left unchanged here, unlike in SetUpWarp.
  if (IsExit(exit)) exits[exit].Init(spec.x, spec.y, spec.destX, spec.destY, spec.destRoom);
}

int RoomFrame::PlaceWaves(const FightWave* waves, int count, Enemy* const* pools) {
  // A new wave is chosen only when none is in progress or the current one is fully placed, and
  // only once every spawned enemy is dead. The due wave is the first whose start equals
  // spawnCount: with waves starting at 0 and 3, each of size 3, wave 0 starts at once and wave 1
  // starts once all three are killed.
  if (wave_ < 0 || wavePlaced_ >= waves[wave_].size) {
    if (killCount != spawnCount) return 0;
    int due = -1;
    for (int w = 0; w < count && due < 0; ++w)
      if (waves[w].start == spawnCount) due = w;
    if (due < 0) return 0;
    wave_ = due;
    wavePlaced_ = 0;
  }
  const FightWave& wave = waves[wave_];
  // Placement resumes at wavePlaced_, so fighters that found no slot are placed in later frames;
  // each fighter's pool index selects its pool from pools.
  PlaceRest(std::min(wave.size, FightWave::kMaxSize), wavePlaced_, [&](int i) {
    const FightWave::Fighter& f = wave.fighters[i];
    return SpawnEnemy(pools[f.pool], f.x, f.y, f.facing);
  });
  // 1 means a wave is active, not that it is fully placed.
  return 1;
}

void RoomFrame::DrawScoreLine(int x, const char* label, int value) {
  constexpr int kScoreDigits = IMG_DIGITS + 30;   // the "num" set
  KitDrawTextFormat(x, 40, KitColor(250, 250, 250), label);
  DrawNumberAlpha(x + 60, 30, 26, &ImageBank[kScoreDigits], value, 210);
}
