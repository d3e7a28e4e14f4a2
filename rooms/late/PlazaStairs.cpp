/*
 * Builds rooms 131 and 132; each constructor registers its pools and members and then runs Setup.
 * The plaza's Event moves Player::storyStep through the talk, the rival's duel, the fanfare and
 * the parting words, and from step 28 on it remakes both exits every frame. The stairs keep no
 * story state and only top up walkers.
 */
#include "rooms/late/PlazaStairs.h"

#include "core/Player.h"
#include "kit/kit.h"

namespace {

constexpr int kStepTalk = 24;
constexpr int kStepDuel = 25;
constexpr int kStepFanfare = 26;
constexpr int kStepParting = 27;
constexpr int kStepOpen = 28;

constexpr int kSignX = 300;
constexpr int kSignY = 450;
constexpr int kMariKind = 13;

}  // namespace

// ---- Room 131

PlazaRoom::PlazaRoom() {
  Pools(rival);
  Members(challengeSign, partingSign);
  Setup();
}

void PlazaRoom::Setup() {
  Title("広場");
  Music(1);
  Exits({});   // the exits stand only once the duel is over

  challengeSign.Init(kSignX, kSignY, kMariKind, "私はマリ。", "ゴロゾを潰しに来たんだけど、",
                     "退屈しのぎにね。", "");
  challengeSign.active = 0;
  challengeSign.AddPage("あんた、なかなか強そうじゃない。", "ゴロゾの前に", "遊んでやるよ！", "");
  partingSign.Init(kSignX, kSignY, kMariKind, "あんた、強いね・・・。", "ゴロゾはあんたに任せるよ。",
                   "", "");
  partingSign.active = 0;

  Background(1);
  Slots(1, rival);
  Tiles(131);
}

void PlazaRoom::Event(Player& player) {
  int& step = player.flags[Player::storyStep];
  if (step == kStepTalk) {
    challengeSign.active = 1;
    if (challengeSign.Update(player) == OBJECT_WINDOW) {
      step = kStepDuel;
      challengeSign.active = 0;
      busy = 1;
    }
  }

  if (step == kStepDuel) {
    // The rival comes out in the frame the talk ends.
    if (spawnCount == 0) {
      Place(rival, kSignX, kSignY, 0);
      return;
    }
    // The rival is the plaza's only pool, so its first kill ends the duel.
    if (killCount == 1) step = kStepFanfare;
  } else if (step == kStepFanfare) {
    // Steps 26 and 27 each last a single frame, since the else-if chain takes one branch per call.
    Fanfare();
    step = kStepParting;
    busy = 1;
  } else if (step == kStepParting) {
    // In story mode 1 the parting page is rebuilt with the joining lines and the join flag is set;
    // other modes keep the lines from Setup.
    if (player.flags[Player::storyMode] == 1) {
      partingSign.Init(kSignX, kSignY, kMariKind, "中々やるようだね。",
                       "神を倒すの、あたしも手伝ってあげるよ。", "", "");
      player.flags[kMariJoinedFlag] = 1;
    }
    partingSign.Action(player);
    step = kStepOpen;
    busy = 1;
    partingSign.active = 0;
  } else if (step >= kStepOpen) {
    OpenExits(0, {{0, 450, 50, 200, 130}, {600, 450, 0, 750, 132}});
  }
}

// ---- Room 132

GorozoStairsRoom::GorozoStairsRoom() {
  Pools(walkers, worms);
  Members(inn);
  Setup();
}

void GorozoStairsRoom::Setup() {
  Title("ゴロゾへの階段");
  Music(11);
  Exits({{0, 750, 600, 450, 131}, {1950, 350, 500, 500, 133}});
  inn.Init(100, 750, 0, "ボッタクリ亭", 1500);
  ObjectSlot(0, inn);
  Background(3);
  Slots(15, walkers);
  PlaceFacingRandom(worms, 600, 300);
  PlaceFacingRandom(worms, 1100, 300);
  Tiles(132);
}

void GorozoStairsRoom::Spawn() {
  // The two worms placed in Setup count toward the limit, so at most 28 walkers drop in.
  if (spawnCount >= kSpawnLimit) return;
  SpawnAtRandomX(&walkers[0], 250, 1500, 100);
}
