/*
 * Runs the creation god's three forms, one room each, joined by warps armed on a kill. Room 179
 * greets the hero once at godStep 0 and, in the first story, seals the juice items into a player
 * flag. Room 181, on the last fall, gives them back, moves godStep to 2 and warps to the choice
 * room, or in the second story opens the castle and warps to room 190.
 */
#include "rooms/endgame/CreationGod.h"

#include "core/Player.h"
#include "core/SoundBank.h"
#include "kit/kit.h"

namespace {

constexpr int kOutside = 20000;   // the narrator and the warps, out of reach
constexpr int kNarratorKind = 11;

constexpr int kGodStepNone = 0;
constexpr int kGodStepGreeted = 1;
constexpr int kGodStepDefeated = 2;

// Counts cap at 7, so this takes every one held.
constexpr int kTakeAllJuice = -7;

}  // namespace

// ---- Room 179

ZembaLegend1Room::ZembaLegend1Room() {
  Members(narrator);
  Pools(god);
  Setup();
}

void ZembaLegend1Room::Setup() {
  Title("Zemba伝説");
  Music(2);
  Exits({});
  narrator.Init(kOutside, kOutside, kNarratorKind, "私は創造神Zemba。", "", "", "");
  narrator.AddPage("ここは神の領域だ。", "人間ふぜいが足を踏み入れて良い場所ではない。",
                   "早々に立ち去るがよい。", "");
  Background(10);
  Slots(1, god);
  Tiles(179);
}

void ZembaLegend1Room::Event(Player& player) {
  int& step = player.flags[Player::godStep];
  if (step == kGodStepNone) {
    if (SecondStory(player)) {
      narrator.Init(kOutside, kOutside, kNarratorKind, "誰だキサマラは！", "", "", "");
      narrator.AddPage("キサマラごときが神Ruvakを倒すだと？", "笑わせるな。",
                       "さっさとここから立ち去れ！", "");
    }
    // Set before the seal check, so the greeting and the seal happen only on a visit that finds
    // godStep at 0.
    step = kGodStepGreeted;
    // Item counts are shared by both stories; only the first story seals.
    if (player.GetItemCount(kJuiceItem) >= 1 && player.flags[Player::storyMode] == 0) {
      narrator.AddPage("神である私の前に", "神の汁を持ち込むとは何事だ！", "フウイン！", "");
      narrator.AddPage("神の汁を一時的に封印された", "", "", "");
      // The count is saved before AddItem takes the items away, and room 181 gives back exactly
      // this many: with 3 held, 3 is saved here and 3 returned there.
      player.flags[Player::sealedJuiceCount] = player.GetItemCount(kJuiceItem);
      player.AddItem(kJuiceItem, kTakeAllJuice);
    } else {
      // Cleared so that a count left from an earlier pass is not given back in room 181.
      player.flags[Player::sealedJuiceCount] = 0;
    }
    narrator.Action(player);
  }
  // Armed by the kill, not by the greeting; the hero arrives in room 180 at x 450, y 0.
  if (killCount >= 1) {
    busy = 1;
    SetUpWarp(0, {kOutside, kOutside, 450, 0, 180});
  }
}

// ---- Room 180

ZembaLegend2Room::ZembaLegend2Room() {
  Pools(god);
  Setup();
}

void ZembaLegend2Room::Setup() {
  Title("Zemba伝説");
  Music(2);
  Exits({});
  Background(10);
  Slots(1, god);
  Tiles(180);
}

void ZembaLegend2Room::Spawn() {
  // Only the first placement: once the form is out, spawnCount is no longer 0 and no second form
  // appears.
  if (spawnCount == 0) Place(god, 300, 375, 1);
}

void ZembaLegend2Room::Event(Player&) {
  if (killCount < 1) return;
  busy = 1;
  SetUpWarp(0, {kOutside, kOutside, 450, 100, 181});
}

// ---- Room 181

ZembaLegend3Room::ZembaLegend3Room() {
  Members(narrator);
  Pools(god);
  Setup();
}

void ZembaLegend3Room::Setup() {
  Title("Zemba伝説");
  Music(12);
  Exits({});
  narrator.Init(kOutside, kOutside, kNarratorKind, "グハァッ・・・", "神であるこの私が敗れるとは・・",
                "", "");
  Background(10);
  Slots(1, god);
  Tiles(181);
}

void ZembaLegend3Room::Spawn() {
  if (spawnCount == 0) PlaceFacingRandom(god, 1, 150);
}

// Acts in the frame after the fall; the warp goes at the start of the next.
void ZembaLegend3Room::Event(Player& player) {
  if (killCount != 1) return;
  if (SecondStory(player))
    narrator.Init(kOutside, kOutside, kNarratorKind, "グハァッ・・・",
                  "キサマラならば神Ruvakを倒せるやもしれぬ・・", "先に進むが良い", "");
  KitStopMusic();
  // Returns what room 179 sealed, then zeroes the flag so that a further pass through this event
  // adds nothing more.
  player.AddItem(ZembaLegend1Room::kJuiceItem, player.flags[Player::sealedJuiceCount]);
  player.flags[Player::sealedJuiceCount] = 0;
  KitPlaySound(SoundBank[SND_FANFARE], KIT_PLAY_WAIT, 1);
  int& step = player.flags[Player::godStep];
  // Only a greeted player (1) is moved to 2, the value the choice room 182 waits for before it
  // speaks.
  if (step == kGodStepGreeted) step = kGodStepDefeated;
  narrator.Action(player);
  busy = 1;
  if (SecondStory(player)) {
    player.flags[Player::castleDoorOpen] = 1;
    SetUpWarp(0, {kOutside, kOutside, 300, 450, 190});
  } else {
    SetUpWarp(0, {kOutside, kOutside, 300, 450, 182});
  }
}
