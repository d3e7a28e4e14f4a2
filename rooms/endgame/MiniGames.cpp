#include "rooms/endgame/MiniGames.h"

#include <cstdio>

#include "core/Player.h"
#include "kit/kit.h"

namespace {

constexpr int kHubRoom = 142;
constexpr int kOutside = 2000;       // the result sign, never reached
constexpr int kWarpSpot = 20000;     // the end's warp, never reached
constexpr int kNarratorKind = 11;
constexpr int kGaugeMax = 200;

}  // namespace

// ---- The shared frame

MiniGameRoom::MiniGameRoom(int recordFlag, int returnX, int returnY)
    : recordFlag_(recordFlag), returnX_(returnX), returnY_(returnY) {}

void MiniGameRoom::SetUpGame(const char* title, int backgroundNumber) {
  gameTimer = kNotStarted;
  Title(title);
  Music(0);
  SetExitCount(0);
  Background(backgroundNumber);
  resultSign.Init(kOutside, kOutside, kNarratorKind, "終了！", "", "", "");
}

void MiniGameRoom::GameFrame(Player& player) {
  if (gameTimer == kNotStarted) {
    gaugeAtStart = player.GetGauge();
    gameTimer = kGameSteps;
    recordAtStart = player.flags[recordFlag_];
    return;
  }
  if (gameTimer > 0) {
    // Gauge won by hits in a frame is taken away again in the next one.
    player.AddGauge(-kGaugeMax);
    --gameTimer;
    return;
  }
  // The end, once: the warp it arms is taken before the next Event, but a
  // frame in which no exit is taken must not pay the prize again.
  if (exitCount > 0) return;
  player.AddGauge(gaugeAtStart);
  int& record = player.flags[recordFlag_];
  if (record < killCount) {
    record = killCount;
    resultSign.AddPage("ハイスコア更新！", "", "", "");
  }
  Prize(player);
  Narrate(resultSign, player);
  SetUpWarp(0, {kWarpSpot, kWarpSpot, returnX_, returnY_, kHubRoom});
}

void MiniGameRoom::DrawOverlay() {
  DrawScoreLine(20, "TIME", gameTimer / 60);
  DrawScoreLine(220, "スコア", killCount);
  DrawScoreLine(420, "記録", recordAtStart);
}

// ---- Room 187, the Nochi hunt

NochiHuntRoom::NochiHuntRoom() : MiniGameRoom(Player::huntRecord, 50, 1100) {
  Pools(nochi1, nochi2, nochi5, nochi6, nochi8);
  Members(resultSign);
  Setup();
}

void NochiHuntRoom::Setup() {
  SetUpGame("ノチ狩り", 1);
  Slots(50, nochi1);
  Tiles(187);
}

void NochiHuntRoom::Spawn() {
  // Each step reads the spawn count afresh: the mix moves to the stronger
  // nochis as the spawns add up.
  const auto step = [this](Enemy* pool) {
    const int facing = RandomFacing();
    const int y = 500 * KitRandom(1);
    const int x = 50 + KitRandom(900);
    SpawnEnemy(pool, x, y, facing);
  };
  if (spawnCount < 100) step(&nochi1[0]);
  if (spawnCount < 250) step(&nochi2[0]);
  if (spawnCount > 50 && spawnCount < 350) step(&nochi5[0]);
  if (spawnCount > 150 && spawnCount < 450) step(&nochi6[0]);
  if (spawnCount > 400) step(&nochi8[0]);
}

void NochiHuntRoom::Event(Player& player) { GameFrame(player); }

void NochiHuntRoom::Prize(Player& player) {
  const int score = killCount;
  if (score >= 600) {
    resultSign.AddPage("600達成！景品", "「カオスのもと×２&", "キュアボトル&マナボトル」", "ゲット！");
    player.AddItem(8, 2);
    player.AddItem(11, 1);
    player.AddItem(12, 1);
  } else if (score >= 500) {
    resultSign.AddPage("500達成！景品", "「カオスのもと&", "キュアボトル&マナボトル」", "ゲット！");
    player.AddItem(8, 1);
    player.AddItem(11, 1);
    player.AddItem(12, 1);
  } else if (score >= 400) {
    resultSign.AddPage("400達成！", "景品「キュアボトル&マナボトル」", "ゲット！", "");
    player.AddItem(11, 1);
    player.AddItem(12, 1);
  } else {
    resultSign.AddPage("参加賞", "「傷薬」", "ゲット！", "");
    player.AddItem(9, 1);
  }
}

// ---- Room 188, money collecting

namespace {

// One band of the timer: every `treasure` steps a treasure, a needle when
// t + 30 is a multiple of `needle`, ice every `ice` steps (0: never).
struct MoneyBand {
  int low;
  int high;
  int treasure;
  int needle;
  int ice;
};

constexpr MoneyBand kMoneyBands[] = {
    {3401, 3600, 120, 0, 0}, {3201, 3400, 60, 0, 0},   {2901, 3200, 60, 100, 0},
    {2601, 2900, 50, 80, 0}, {2201, 2600, 60, 100, 180}, {1601, 2200, 60, 80, 160},
    {1201, 1600, 50, 70, 140}, {801, 1200, 50, 60, 100}, {401, 800, 40, 50, 80},
    {151, 400, 30, 50, 60},
};

bool Every(int value, int period) { return period > 0 && value % period == 0; }

}  // namespace

int MoneyCollectionRoom::SpawnsAt(int t) {
  for (const MoneyBand& band : kMoneyBands) {
    if (t < band.low || t > band.high) continue;
    return (Every(t, band.treasure) ? kTreasure : 0) | (Every(t + 30, band.needle) ? kNeedle : 0) |
           (Every(t, band.ice) ? kIce : 0);
  }
  return 0;
}

MoneyCollectionRoom::MoneyCollectionRoom() : MiniGameRoom(Player::moneyRecord, 950, 1100) {
  Pools(treasures, needles, ice);
  Members(resultSign);
  Setup();
}

void MoneyCollectionRoom::Setup() {
  SetUpGame("金集め", 1);
  Slots(50, treasures);
  Tiles(188);
}

void MoneyCollectionRoom::Spawn() {
  const int spawns = SpawnsAt(gameTimer);
  if (spawns & kTreasure) SpawnEnemy(&treasures[0], 950, 550 + 150 * KitRandom(1), 0);
  if (spawns & kNeedle) SpawnEnemy(&needles[0], 0, 550 + 150 * KitRandom(1), 1);
  if (spawns & kIce) SpawnEnemy(&ice[0], (7 + KitRandom(4)) * 50, 0, 1);
}

void MoneyCollectionRoom::Event(Player& player) { GameFrame(player); }

void MoneyCollectionRoom::Prize(Player& player) {
  const int score = killCount;
  int total = score * 60;
  char pay[WINDOW_LINE_SIZE];
  std::snprintf(pay, sizeof pay, "%d×60=%d", score, score * 60);
  const char* bonus = "";
  if (score >= 70) {
    bonus = "70overボーナス：6000";
    total += 6000;
  } else if (score >= 60) {
    bonus = "60overボーナス：4000";
    total += 4000;
  } else if (score >= 50) {
    bonus = "50overボーナス：2000";
    total += 2000;
  }
  const char* doublet = "";
  if (score >= 10 && score / 10 == score % 10) {
    doublet = "ゾロ目ボーナス：1000";
    total += 1000;
  }
  char sum[WINDOW_LINE_SIZE];
  std::snprintf(sum, sizeof sum, "合計賞金：%d", total);
  resultSign.AddPage(pay, bonus, doublet, sum);
  player.AddMoney(total);
}

// ---- Room 189, hit and away

HitAndAwayRoom::HitAndAwayRoom() : MiniGameRoom(Player::hitAwayRecord, 50, 1100) {
  Pools(target);
  Members(resultSign);
  Setup();
}

void HitAndAwayRoom::Setup() {
  SetUpGame("Hit&Away", 4);
  Slots(1, target);
  Tiles(189);
}

void HitAndAwayRoom::Spawn() {
  if (spawnCount < 1) SpawnEnemy(&target[0], 250, 850, RandomFacing());
}

void HitAndAwayRoom::Event(Player& player) {
  // A hit taken costs 5 points; the hit points are refilled every frame.
  if (player.hp < player.maxHp) AddKillCount(-5);
  player.hp = player.maxHp;
  GameFrame(player);
}

void HitAndAwayRoom::Prize(Player& player) {
  if (killCount < 500) return;
  resultSign.AddPage("500達成！", "景品「カオスのもと」ゲット！", "", "");
  player.AddItem(8, 1);
}
