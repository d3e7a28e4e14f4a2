/*
 * Sets up the five rooms of the wind trial. Each Setup fills in title, music, exits, background,
 * slot count and tiles, and each Event passes the wind step, the room's step number and a kill
 * target to the shared trial helpers. Only room 159 keeps state, wave_ and placed_, so that Spawn
 * can finish a wave over several frames before DueWave opens the next.
 */
#include "rooms/endgame/WindTrial.h"

namespace {

constexpr int kWindMusic = 8;
constexpr int kWindBackground = 7;
constexpr int kBossMusic = 2;
constexpr int kHallBackground = 3;

}  // namespace

// ---- Room 158

WindTrial1Room::WindTrial1Room() {
  Pools(souls);
  Setup();
}

void WindTrial1Room::Setup() {
  Title("風の試練１");
  Music(kWindMusic);
  Exits({});
  Background(kWindBackground);
  Slots(6, souls);
  Tiles(158);
}

void WindTrial1Room::Event(Player& player) {
  // This is step 1 with one kill needed; room 159 passes kKills in the same place.
  ClearingEvent(player, kWindStep, 1, 1, {1950, 400, 0, 400, 159});
}

// ---- Room 159

WindTrial2Room::WindTrial2Room() {
  Pools(birds1, birds2, birds3, birds4);
  Setup();
}

void WindTrial2Room::Setup() {
  Title("風の試練2");
  Music(kWindMusic);
  Exits({{0, 400, 1950, 400, 158}});
  Background(kWindBackground);
  Slots(10, birds1);
  Tiles(159);
}

int WindTrial2Room::DueWave() const {
  if (killCount != spawnCount) return -1;
  for (int w = 0; w < kWaveCount; ++w)
    if (spawnCount == w * kWaveSize) return w;
  return -1;
}

void WindTrial2Room::PlaceWave() {
  Enemy* const pools[kWaveCount] = {&birds1[0], &birds2[0], &birds3[0], &birds4[0]};
  constexpr int kXs[kWaveSize] = {250, 350, 450, 550, 650};
  const bool last = wave_ == kWaveCount - 1;
  // placed_ persists across frames, so an unfinished wave resumes at the bird it stopped on, and
  // that index also picks its x.
  PlaceRest(last ? 1 : kWaveSize, placed_, [&](int i) {
    const int facing = RandomFacing();
    return SpawnEnemy(pools[wave_], last ? 450 : kXs[i], 0, facing);
  });
}

void WindTrial2Room::Spawn() {
  const int size = wave_ == kWaveCount - 1 ? 1 : kWaveSize;
  // An unfinished wave is finished before any new one starts; wave_ starts at -1, so the first
  // frame goes to DueWave.
  if (wave_ >= 0 && placed_ < size) {
    PlaceWave();
    return;
  }
  const int due = DueWave();
  if (due < 0) return;
  wave_ = due;
  placed_ = 0;
  PlaceWave();
}

void WindTrial2Room::Event(Player& player) {
  ClearingEvent(player, kWindStep, 2, kKills, {950, 400, 0, 400, 160});
}

// ---- Room 160

WindTrial3Room::WindTrial3Room() {
  Pools(crawlers);
  Setup();
}

void WindTrial3Room::Setup() {
  Title("風の試練3");
  Music(kWindMusic);
  Exits({{0, 400, 950, 400, 159}});
  Background(kWindBackground);
  Slots(5, crawlers);
  Tiles(160);
}

void WindTrial3Room::Spawn() {
  if (spawnCount < 1) PlaceFacingRandom(crawlers, 500, 400);
}

void WindTrial3Room::Event(Player& player) {
  ClearingEvent(player, kWindStep, 3, 1, {950, 400, 50, 850, 161});
}

// ---- Room 161

WindTrial4Room::WindTrial4Room() {
  Pools(whirlwinds);
  Setup();
}

void WindTrial4Room::Setup() {
  Title("風の試練4");
  Music(kBossMusic);
  Exits({});
  Background(kHallBackground);
  Slots(2, whirlwinds);
  Tiles(161);
}

void WindTrial4Room::PlaceBosses() { Place(whirlwinds, 600, 500, 0); }

void WindTrial4Room::Event(Player& player) {
  BossRoomEvent(player, kWindStep, 1, {50, 850, 950, 400, 160}, {600, 850, 50, 850, 162});
}

// ---- Room 162

const ExaminerRow WindTrial5Room::kRow = {
    162, "風の試練5", kWindMusic, kWindBackground, kWindStep, 50,
    "お前が風の力にふさわしいか、試させてもらおう。", "ウィンドチェンジ",
    "お前こそ真の風の勇者だ。"};
