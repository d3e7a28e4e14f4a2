/*
 * Runs the arena's match rooms from one table: each room finds its ArenaMatch row by id, Setup
 * takes title, music, background and grid from that row, and one kill sets a forced exit to the
 * row's next room. The final room adds a narrator sign, the fanfare and the won flag.
 */
#include "rooms/endgame/Arena.h"

#include <iterator>

#include "core/Player.h"

namespace {

constexpr int kOutside = 20000;   // the forced exits' door, out of reach
constexpr int kNarratorKind = 11;

const ArenaMatch kMatches[] = {
    {163, "一回戦：VSTrell", 1, 1, 164, 0, 0},
    {164, "ニ回戦：VSOrbund", 1, 1, 165, 0, 0},
    {165, "三回戦：VSVeska", 1, 1, 166, 0, 0},
    {166, "四回戦：VSダンディ", 1, 1, 167, 0, 0},
    {167, "四回戦：VSドラゴン", 1, 2, 168, 0, 0},
    {168, "五回戦：VSボマー", 2, 1, 142, 50, 1100},
};

}  // namespace

const ArenaMatch* FindArenaMatch(int roomId) {
  for (const ArenaMatch& m : kMatches)
    if (m.room == roomId) return &m;
  return nullptr;
}

ArenaMatchRoom::ArenaMatchRoom(int roomId) : match(*FindArenaMatch(roomId)) {}

void ArenaMatchRoom::Setup() {
  Title(match.title);
  Music(match.music);
  SetExitCount(0);   // no way out but the win
  Background(match.background);
  SlotsFrom(1, Pool(0));
  Tiles(match.room);
}

void ArenaMatchRoom::Event(Player&) {
  if (killCount == 1) WarpOnward();
}

void ArenaMatchRoom::SpawnOpponentAt(int x) {
  if (spawnCount == 0) SpawnEnemy(Pool(0), x, 0, 0);
}

void ArenaMatchRoom::WarpOnward() {
  // Both door coordinates are kOutside, so the player never walks into it; the warp lands at the
  // row's next spot, e.g. the bomber row sends the player to (50, 1100) in room 142.
  SetUpWarp(0, {kOutside, kOutside, match.nextX, match.nextY, match.nextRoom});
}

// ---- Room 168

ArenaBomberRoom::ArenaBomberRoom() : ArenaMatchRoom(168) {
  Members(victorySign);
  Pools(opponent);
  Setup();
}

void ArenaBomberRoom::Setup() {
  ArenaMatchRoom::Setup();
  victorySign.Init(2000, 2000, kNarratorKind, "闘技場制覇！", "", "", "");
}

void ArenaBomberRoom::Event(Player& player) {
  if (killCount != 1) return;
  int& bomberJoined = player.flags[kBomberJoinedFlag];
  // The sign's second line is set only on the first second-story win; flag 150 then stops it from
  // being set again.
  if (SecondStory(player) && bomberJoined == 0) {
    victorySign.Init(2000, 2000, kNarratorKind, "闘技場制覇！", "ボマーを手に入れた！", "", "");
    bomberJoined = 1;
  }
  Fanfare();
  player.flags[Player::arenaWon] = 1;
  Narrate(victorySign, player);
  WarpOnward();
}
