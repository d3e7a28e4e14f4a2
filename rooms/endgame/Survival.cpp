/*
 * Runs the survival arena. Each frame, Event checks whether every placed opponent has been beaten;
 * if so, PlaceNext draws a random number and asks Choose for the next pool and spot, based on the
 * kill count. Choose is a pure lookup by bands of k, so it can be checked apart from the room. The
 * quit question is driven every frame, and its answer leads to Quit, which updates the stored
 * record, gives the highest milestone prize and sets the warp to the hub. DrawOverlay shows the
 * live score beside recordAtStart.
 */
#include "rooms/endgame/Survival.h"

#include "core/Player.h"
#include "kit/kit.h"

namespace {

constexpr int kHubRoom = 142;
constexpr int kOutside = 20000;
constexpr int kNarratorKind = 11;
constexpr int kQuitKind = 2;

}  // namespace

// Each band of k maps to pools by r. For k = 7 and r = 43, r % 3 is 1, which gives a Mekani2 at
// (0, 100). For k = 12 and r = 43, r is odd, which gives a Mimizu3 at x 0.
SurvivalRoom::Opponent SurvivalRoom::Choose(int k, int r) {
  const bool even = r % 2 == 0;
  if (k <= 4) return even ? Opponent{kTaro2, 200, 500} : Opponent{kHono2, 0, 500};
  if (k == 5) return {kFeni2First, 200, 400};
  if (k <= 9) {
    switch (r % 3) {
      case 0: return {kPongyo2, 200, 700};
      case 1: return {kMekani2, 0, 100};
      default: return {kMekani2, 400, 100};
    }
  }
  if (k == 10) return {kWotama2First, 0, 400};
  if (k <= 14) return {kMimizu3, even ? 300 : 0, 700};
  if (k == 15) return {kBmimizu2First, 400, 600};
  if (k <= 19) return even ? Opponent{kWiwi2, 300, 700} : Opponent{kJiro2, 0, 500};
  if (k == 20) return {kSenpuu, 0, 700};
  if (k <= 30) {
    // One of each nochi along the floor, then the two bosses at the left.
    static constexpr Opponent kNochiRow[] = {
        {kNochi1, 0, 400},   {kNochi2, 100, 400}, {kNochi3, 200, 400}, {kNochi4, 300, 400},
        {kNochi5, 400, 400}, {kNochi6, 300, 400}, {kNochi7, 200, 400}, {kNochi8, 100, 400},
        {kOrbund, 0, 400},   {kNochi9, 0, 400},
    };
    // Here k runs 21 to 30, so the index is 0 to 9; for example, k = 29 gives index 8, the Orbund.
    return kNochiRow[k - 21];
  }
  if (k <= 39) {
    static constexpr int kFighters[] = {kDandy, kVeska, kTrell};
    return {kFighters[r % 3], 0, 400};
  }
  if (k == 40) return {kBommer, 0, 400};
  if (k <= 49) {
    static constexpr int kLines[] = {kLinekun2, kBlinekun, kSuguri3};
    return {kLines[r % 3], 0, 400};
  }
  if (k == 50) return {kMajin3, 0, 700};
  if (k <= 59) {
    static constexpr int kDoubles[] = {kRuvak4, kRuvak3, kRuvak2, kRuvak1};
    return {kDoubles[r % 4], 0, 400};
  }
  if (k == 60) return {kRuvak5, 0, 700};
  if (k <= 64) {
    static constexpr int kDemons[] = {kMajin1, kMajin2, kMajin3};
    return {kDemons[r % 3], 200, 500};
  }
  if (k == 65) return {kDragon, 0, 400};
  if (k <= 68) return {kNochi1, even ? 0 : 500, 400};
  if (k == 69) return {kMari2, 0, 700};
  // This is tested before the open-ended switch, so only exactly 100 brings the Chaos.
  if (k == 100) return {kChaos, 400, 200};
  // 70 to 99 and past 100, without end.
  switch (r % 3) {
    case 0: return {kFeni2Second, 200, 400};
    case 1: return {kWotama2Second, 0, 400};
    default: return {kBmimizu2Second, 400, 600};
  }
}

SurvivalRoom::SurvivalRoom() {
  // The order here matches PoolId, which Choose's results index through Pool, so a pool that is
  // added or moved must change both.
  Pools(taro2, hono2, feni2First, mekani2, pongyo2, wotama2First, mimizu3, bmimizu2First, jiro2,
        wiwi2, senpuu, dandy, veska, trell, bommer, nochi1, nochi2, nochi3, nochi4, nochi5, nochi6,
        nochi7, nochi8, orbund, nochi9, linekun2, suguri3, blinekun, ruvak4, ruvak3, ruvak2, ruvak1,
        ruvak5, majin1, majin2, majin3, dragon, feni2Second, wotama2Second, bmimizu2Second, mari2,
        chaos);
  Members(quitQuestion, newRecordSign, prize50Sign, prize70Sign, prize100Sign);
  Setup();
}

void SurvivalRoom::Setup() {
  Title("サバイバル");
  Music(1);
  SetExitCount(0);
  quitQuestion.Init(0, 850, kQuitKind, "ここでやめるかい？", "", "", "", "ＯＫ！", "", "", "",
                    "がんばって！", "", "", "");
  newRecordSign.Init(kOutside, kOutside, kNarratorKind, "ハイスコア更新！", "", "", "");
  prize50Sign.Init(kOutside, kOutside, kNarratorKind, "50突破！", "チカラーメンを進呈！", "", "");
  prize70Sign.Init(kOutside, kOutside, kNarratorKind, "70突破！", "カオスの印章を進呈！", "", "");
  prize100Sign.Init(kOutside, kOutside, kNarratorKind, "100突破！", "おみそれしました！",
                    "証明書を進呈します。", "");
  Background(10);
  Slots(1, feni2First);
  // Three bosses, each held twice, fight with the room's own stats.
  feni2First[0].SetStats(20000, 300);
  wotama2First[0].SetStats(40000, 300);
  bmimizu2First[0].SetStats(40000, 300);
  feni2Second[0].SetStats(40000, 400);
  wotama2Second[0].SetStats(50000, 400);
  bmimizu2Second[0].SetStats(50000, 400);
  Tiles(210);
}

void SurvivalRoom::PlaceNext(const Player& player) {
  // Drawn in every frame this runs: the opponent is chosen in the frame in
  // which the beaten one's slot is free again.
  const int r = KitRandom(100);
  // The record is taken only before the first placement, so the overlay keeps showing the record
  // from before this run even after Quit raises it.
  if (spawnCount == 0) recordAtStart = player.flags[Player::survivalRecord];
  const Opponent next = Choose(killCount, r);
  SpawnEnemy(Pool(next.pool), next.x, next.y, 0);
}

void SurvivalRoom::Event(Player& player) {
  // Equal counts mean nothing is alive. If the slot is still held and nothing gets placed, the
  // counts stay equal and the choice is retried in the next frame.
  if (spawnCount == killCount) PlaceNext(player);
  const int answer = Drive(quitQuestion, player);
  if (answer == OBJECT_WINDOW && exitCount == 0) Quit(player);
}

void SurvivalRoom::Quit(Player& player) {
  int& record = player.flags[Player::survivalRecord];
  // The test is strictly greater, so tying the record shows no sign.
  if (killCount > record) {
    newRecordSign.Action(player);
    record = killCount;
  }
  // The highest milestone reached only.
  if (killCount >= 100) {
    prize100Sign.Action(player);
    player.AddItem(30, 1);
  } else if (killCount >= 70) {
    prize70Sign.Action(player);
    player.AddItem(27, 1);
  } else if (killCount >= 50) {
    prize50Sign.Action(player);
    player.AddItem(7, 1);
  }
  busy = 1;
  // Sets exit 0 to lead to the hub room.
  SetUpWarp(0, {kOutside, kOutside, 100, 100, kHubRoom});
}

void SurvivalRoom::DrawOverlay() {
  DrawOverlayQuestion();   // the quit question, the first member
  DrawScoreLine(220, "スコア", killCount);
  DrawScoreLine(420, "記録", recordAtStart);
}
