#include "rooms/endgame/LegendArena.h"

#include "core/Player.h"

namespace {

constexpr int kHubRoom = 142;
constexpr int kOutside = 2000;
constexpr int kWarpSpot = 20000;
constexpr int kNarratorKind = 11;

struct BossStats {
  int hp;
  int power;
};

// Villain, double, rival; first story, then second.
constexpr BossStats kStats[2][3] = {
    {{40000, 600}, {30000, 600}, {40000, 600}},
    {{100000, 800}, {100000, 800}, {100000, 800}},
};

}  // namespace

LegendArenaRoom::LegendArenaRoom() {
  Pools(rival, lightDouble, villain);
  Members(victorySign);
  Setup();
}

void LegendArenaRoom::Setup() {
  Title("伝説の闘技場");
  Music(9);
  SetExitCount(0);
  victorySign.Init(kOutside, kOutside, kNarratorKind, "撃破！！", "", "", "");
  Background(10);
  Slots(1, villain);
  Tiles(209);
}

void LegendArenaRoom::SetStatsByStory(const Player& player) {
  const BossStats* stats = kStats[SecondStory(player) ? 1 : 0];
  villain[0].SetStats(stats[0].hp, stats[0].power);
  lightDouble[0].SetStats(stats[1].hp, stats[1].power);
  rival[0].SetStats(stats[2].hp, stats[2].power);
}

void LegendArenaRoom::Event(Player& player) {
  // The stage is the pair (kills, spawns). Each next boss waits in its slot
  // until the beaten one's death has ended: the placement is tried again
  // every frame.
  if (killCount == 0 && spawnCount == 0) {
    Place(villain, 200, 50, 0);
    SetStatsByStory(player);
  } else if (killCount == 1 && spawnCount == 1) {
    Place(lightDouble, 600, 50, 0);
  } else if (killCount == 2 && spawnCount == 2) {
    Place(rival, 600, 50, 0);
  } else if (killCount == 3 && exitCount == 0) {
    Win(player);
  }
}

void LegendArenaRoom::Win(Player& player) {
  Fanfare();
  if (SecondStory(player)) {
    victorySign.AddPage("「力の印章」", "を手に入れた！", "", "");
    player.AddItem(26, 1);
  } else {
    victorySign.AddPage("闇のRuvak技セットを", "手に入れた！", "", "");
    for (int skill = 109; skill <= 112; ++skill) player.flags[skill] = 1;
  }
  Narrate(victorySign, player);
  SetUpWarp(0, {kWarpSpot, kWarpSpot, 0, 100, kHubRoom});
}
