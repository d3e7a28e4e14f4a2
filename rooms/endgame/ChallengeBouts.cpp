/*
 * Runs two challenge rooms of back-to-back opponents: each kill hands the next opponent the fallen
 * one's spot, with its own music, until the last kill plays the fanfare, sets a won flag, shows
 * the narrator sign and sets a forced exit back to room 142. Room 169 takes its order from
 * kLegend1Stages over five opponents; room 170 has two and also gives an item.
 */
#include "rooms/endgame/ChallengeBouts.h"

#include <iterator>

#include "core/Player.h"
#include "core/SoundBank.h"
#include "enemies/Enemy.h"
#include "kit/kit.h"

namespace {

constexpr int kOutside = 20000;   // the forced exit's door, out of reach
constexpr int kSignSpot = 2000;
constexpr int kNarratorKind = 11;
constexpr int kBoutMusic = 6;
constexpr int kLastBackground = 10;
constexpr ExitSpec kBackToHub = {kOutside, kOutside, 50, 1100, 142};

// The doubles' and the rival's drops elsewhere are not given here.
void ClearDrops(Enemy& e) { e.SetDrops(0, 0, 0, 0, 0, 0, 0, 0, 0); }

// Room 169's line after the first double: pool, music it brings.
struct Stage {
  int pool;
  int music;
};
// Pools in member order: 0 Ruvak4, 1 Ruvak3, 2 Ruvak1, 3 Ruvak2, 4 Ruvak5.
constexpr Stage kLegend1Stages[] = {{3, 5}, {2, 4}, {0, 8}, {4, 12}};
constexpr int kLegend1Opponents = 5;

}  // namespace

void ChallengeBoutRoom::SetUpBout() {
  Title("Ruvakの伝説");
  Music(kBoutMusic);
  SetExitCount(0);   // no way out but the win
  Background(2);
  SlotsFrom(1, Pool(0));
}

// Spawns the next opponent where the enemy in slot 0, the one just beaten, stands; returns 0 when
// no enemy is left to take the spot from.
int ChallengeBoutRoom::HandOver(Enemy* next) {
  const Enemy* beaten = enemies.empty() ? nullptr : enemies[0];
  if (beaten == nullptr) return 0;
  return SpawnEnemy(next, beaten->x, beaten->y, 0);
}

void ChallengeBoutRoom::Win(Player& player, int flag, TalkSign& sign) {
  Fanfare();
  player.flags[flag] = 1;
  sign.Action(player);
}

// ---- Room 169

RuvakLegend1Room::RuvakLegend1Room() {
  Pools(fourth, third, first, second, light);
  Members(victorySign);
  Setup();
}

void RuvakLegend1Room::Setup() {
  SetUpBout();
  victorySign.Init(kSignSpot, kSignSpot, kNarratorKind, "まいった！", "", "", "");
  for (Enemy* e : {static_cast<Enemy*>(&fourth[0]), static_cast<Enemy*>(&third[0]),
                   static_cast<Enemy*>(&first[0]), static_cast<Enemy*>(&second[0])})
    ClearDrops(*e);
  Tiles(169);
}

void RuvakLegend1Room::Event(Player& player) {
  if (killCount == 0) {
    if (spawnCount == 0) Place(third, 200, 0, 0);
    return;
  }
  if (killCount == kLegend1Opponents) {
    Win(player, Player::challenge1Won, victorySign);
    busy = 1;
    SetUpWarp(0, kBackToHub);
    return;
  }
  // A stage starts only once every spawned opponent is dead and killCount is 1 to 4: after the
  // first kill, stage 0 brings pool 3 (Ruvak2) with music 5.
  if (killCount != spawnCount || killCount > static_cast<int>(std::size(kLegend1Stages))) return;
  const Stage& stage = kLegend1Stages[killCount - 1];
  if (HandOver(Pool(stage.pool)) == 0) return;
  SoundBank::PlayBgm(stage.music);
  // At killCount 4, the last opponent, pool 4, brings background 10.
  if (killCount == kLegend1Opponents - 1) Background(kLastBackground);
  KitPlaySound(SoundBank[SND_CHANGE], KIT_PLAY_BACK, 1);
  busy = 1;
}

// ---- Room 170

RuvakLegend2Room::RuvakLegend2Room() {
  Pools(rival, trueRival);
  Members(victorySign);
  Setup();
}

void RuvakLegend2Room::Setup() {
  SetUpBout();
  victorySign.Init(kSignSpot, kSignSpot, kNarratorKind, "グ･･･", "私が負けるとは…。", "", "");
  victorySign.AddPage("「鬼神の証」", "を手に入れた！", "", "");
  ClearDrops(rival[0]);
  Tiles(170);
}

void RuvakLegend2Room::Event(Player& player) {
  if (killCount == 0) {
    if (spawnCount == 0) Place(rival, 200, 400, 0);
  } else if (killCount == 1 && spawnCount == 1) {
    if (HandOver(&trueRival[0]) == 0) return;
    SoundBank::PlayBgm(12);
    Background(kLastBackground);
    busy = 1;
  } else if (killCount == 2) {
    Win(player, Player::challenge2Won, victorySign);
    player.AddItem(kProofItem, 1);
    busy = 1;
    SetUpWarp(0, kBackToHub);
  }
}
