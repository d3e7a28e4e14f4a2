#include "rooms/late/MemoryRooms.h"

#include "core/DrawHelpers.h"
#include "core/ImageBank.h"
#include "core/Player.h"
#include "core/SoundBank.h"
#include "kit/kit.h"

namespace {

// The flashbacks' and the legend's only exit: a warp out of reach.
constexpr int kOutside = 20000;
// Narrators stand where the player never goes.
constexpr int kNarratorSpot = 2000;
constexpr int kSkyKind = 5;

constexpr int kGaugeFrameSlot = 32;   // the status bar's bar frame

}  // namespace

// ---- Room 211

MemoryPoolRoom::MemoryPoolRoom() {
  Members(skySign);
  Pools(souls);
  Setup();
}

void MemoryPoolRoom::Setup() {
  Title("記憶の溜まり場");
  Music(0);
  Exits({{0, 2650, 950, 50, 142}, {450, 150, 100, 400, 212}});
  skySign.Init(800, 2050, kSkyKind, "この空の上には何があるのかしら", "", "", "");
  ObjectSlot(0, skySign);
  Background(7);
  Slots(10, souls);
  Tiles(211);
}

// Twenty souls a visit, ten at most at once: a full room places nothing
// and tries again next step.
void MemoryPoolRoom::Spawn() { SpawnWhileBelow(20, souls, 950, 1500); }

// ---- Room 212

MemoryKeeperRoom::MemoryKeeperRoom() {
  Pools(keeper);
  Setup();
}

void MemoryKeeperRoom::Setup() {
  Title("記憶の管理人");
  Music(BGM_SILENCE);
  Exits({{100, 400, 450, 150, 211}});
  Background(10);
  Slots(1, keeper);
  Tiles(212);
}

void MemoryKeeperRoom::Spawn() {
  if (spawnCount == 0) Place(keeper, 450, 400, 0);
}

// The key drops only for a first-story player who lacks it; otherwise the
// keeper keeps his constructed drops, which are none.
void MemoryKeeperRoom::Event(Player& player) {
  if (player.GetItemCount(kKeyItem) == 0 && player.flags[Player::storyMode] == 0)
    keeper[0].SetDrops(10000, kKeyItem + 1, 1, 0, 0, 0, 0, 0, 0);
}

// ---- Flashbacks (213 to 215)

void FlashbackRoom::SetUpNarrator(const char* cry1, const char* cry2, const char* cry3,
                                  const char* cry4) {
  memorySign.Init(kNarratorSpot, kNarratorSpot, 0, cry1, cry2, cry3, cry4);
}

void FlashbackRoom::Win(Player& player, const Reward& reward) {
  if (killCount != reward.kills) return;
  Fanfare();
  // A memory already held is not given twice; the win still shows the
  // cry and the narration and warps back.
  if (player.GetItemCount(reward.item) == 0) {
    memorySign.AddPage(reward.line, "", "", "");
    player.AddItem(reward.item, 1);
  }
  Narrate(memorySign, player);
  Warp(0);
}

Memory1Room::Memory1Room() {
  Members(memorySign);
  Pools(boss);
  Setup();
}

void Memory1Room::Setup() {
  Title("記憶１：襲撃！ノチ戦士");
  Music(14);
  Exits({{kOutside, kOutside, 600, 600, 26}});
  SetUpNarrator("モギャー", "", "", "");
  memorySign.AddPage("再び殺しを重ねた男は", "反省の部屋へと歩いていった・・・", "", "");
  Background(2);
  Slots(1, boss);
  Tiles(213);
}

void Memory1Room::Spawn() {
  if (spawnCount == 0) Place(boss, 100, 400, 1);
}

void Memory1Room::Event(Player& player) {
  Win(player, {1, 33, "ある男の記憶１を手に入れた。"});
}

Memory2Room::Memory2Room() {
  Members(memorySign);
  Pools(boss);
  Setup();
}

void Memory2Room::Setup() {
  Title("記憶２：反省せよ、魔人マッド");
  Music(14);
  Exits({{kOutside, kOutside, 500, 600, 55}});
  SetUpNarrator("ブシュギャー", "", "", "");
  memorySign.AddPage("反省を終えた男は", "山奥で待つ妻と息子のもとへ",
                     "帰っていった・・・", "");
  Background(6);
  Slots(1, boss);
  Tiles(214);
}

void Memory2Room::Spawn() {
  if (spawnCount == 0) Place(boss, 200, 300, 1);
}

void Memory2Room::Event(Player& player) {
  Win(player, {1, 34, "ある男の記憶２を手に入れた。"});
}

Memory3Room::Memory3Room() {
  Members(memorySign);
  Pools(fire, water, wind, earth);
  Setup();
}

void Memory3Room::Setup() {
  Title("記憶３：襲撃！ネイチャー４");
  Music(14);
  Exits({{kOutside, kOutside, 600, 600, 67}});
  SetUpNarrator("「グハッ」", "「ゲフッ」", "「ウギャー」", "「ボヘェ」");
  memorySign.AddPage("４人を倒した男は", "自らを十字架に封印した・・・", "", "");
  Background(7);
  Slots(4, fire);
  Tiles(215);
}

// All four must be down: a kill count of exactly four.
void Memory3Room::Event(Player& player) {
  Win(player, {4, 35, "ある男の記憶３を手に入れた。"});
}

// ---- Room 216

UnknownRuvakLegendRoom::UnknownRuvakLegendRoom() {
  Members(defeatSign, greetingSign);
  Pools(king);
  Setup();
}

void UnknownRuvakLegendRoom::Setup() {
  Title("知られざるRuvakの伝説");
  Music(BGM_SILENCE);
  Exits({{kOutside, kOutside, 300, 0, 84}});
  defeatSign.Init(kNarratorSpot, kNarratorSpot, 0, "ぐふっ・・・・", "腕を上げたな・・・", "", "");
  greetingSign.Init(kNarratorSpot, kNarratorSpot, 0, "私はかつてRuvakと呼ばれた者だ", "", "",
                    "");
  greetingSign.AddPage("私の記憶をたどってここまで来たか・・・", "", "", "");
  greetingSign.AddPage("私の安息を妨げる者は許さん！", "", "", "");
  Background(10);
  Slots(1, king);
  Tiles(216);
}

void UnknownRuvakLegendRoom::Event(Player& player) {
  // The visit opens in silence; the king's music starts with the fight.
  if (spawnCount == 0) {
    greetingSign.Action(player);
    Place(king, 50, 300, 1);
    busy = 1;
    bgm = kFightMusic;
    SoundBank::PlayBgm(kFightMusic);
  }
  if (killCount != 1) return;
  Fanfare();
  if (player.GetItemCount(kSwordItem) == 0) {
    defeatSign.AddPage("よくぞここまで来た、我が息子よ", "", "", "");
    defeatSign.AddPage("お前に破壊剣を授けよう", "その力を何のために使うかはお前が選ぶのだ", "",
                       "");
    defeatSign.AddPage("資格を持つ者は技SHOPで破壊剣を買えるだろう", "", "", "");
    defeatSign.AddPage("破壊剣の資格を手に入れた！", "", "", "");
    defeatSign.AddPage("これで安心して逝ける・・・", "楽しい戦いだったぞ", "", "");
    defeatSign.AddPage("先に眠るとしよう・・・", "", "", "");
    player.AddItem(kSwordItem, 1);
  } else {
    defeatSign.AddPage("Ruvakの宝石を手に入れた！", "", "", "");
    player.AddItem(kJewelItem, 1);
  }
  Narrate(defeatSign, player);
  Warp(0);
}

// The yellow bar shows the king's hit points above his hold as a share of
// the rest of his maximum; it is empty through his last phase.
void UnknownRuvakLegendRoom::DrawOverlay() {
  KitDrawImageStretched(10, 10, 400, 30, ImageBank[kGaugeFrameSlot], 1);
  const KingBoss& k = king[0];
  DrawGauge(11, 11, 389, 19, k.hp - KingBoss::kHoldHp, k.maxHp - KingBoss::kHoldHp,
            KitColor(255, 255, 100));
}
