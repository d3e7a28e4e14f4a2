/*
 * Sets up the four rooms of the Upepe village and runs the fights in two of them. The village room
 * only places its residents. The rangers' room and the master's room each wait for a set kill
 * count, then play the fanfare, teach a skill once behind its player flag, narrate, and warp
 * through exit 0 back to the village. The fragile room places four chests and, while nothing has
 * been spawned, its traps.
 */
#include "rooms/late/HiddenVillage.h"

#include "core/Player.h"

namespace {

constexpr int kOutside = 20000;        // the fights' warp back, out of reach
constexpr int kNarratorSpot = 2000;    // narrators stand where no one goes
constexpr int kVillageBackground = 3;

}  // namespace

// ---- Room 217

UpepeHiddenRoom::UpepeHiddenRoom() {
  Members(villageItemShop, warningSign, villageSkillShop, villageSavePoint, villageInn);
  Setup();
}

void UpepeHiddenRoom::Setup() {
  Title("ウペペ族隠し部屋");
  Music(3);
  Exits({{900, 400, 900, 200, 90},
         {50, 400, 650, 400, 218},
         {50, 850, 650, 400, 219},
         {750, 550, 900, 400, 220}});
  villageSavePoint.Init(500, 400);
  warningSign.Init(850, 400, 0, "立ち入り禁止！", "爆弾とかで壊さないように！", "", "");
  villageInn.Init(600, 400, 0, "良心", 1);
  villageItemShop.Init(700, 400, 0, "ウペペ工場", 11, 2500, 11, 2500, 12, 2500, 12, 2500);
  villageSkillShop.Init(800, 850, 0, "技SHOP：真髄", 153, 7, 153, 7, 140, 5, 141, 5);
  ObjectSlot(0, villageSavePoint);
  ObjectSlot(1, warningSign);
  ObjectSlot(2, villageInn);
  ObjectSlot(3, villageItemShop);
  ObjectSlot(4, villageSkillShop);
  Background(kVillageBackground);
  SetEnemySlotCount(0);
  Tiles(217);
}

// ---- Room 218

NatureFourJuniorRoom::NatureFourJuniorRoom() {
  Members(rangerSign);
  Pools(fire, water, wind, earth);
  Setup();
}

void NatureFourJuniorRoom::Setup() {
  Title("ネイチャー４二世");
  Music(2);
  // Exit 0 stands out of reach and lands the player at 50,400 in room 217, the spot of that room's
  // exit into this one.
  Exits({{kOutside, kOutside, 50, 400, 217}});
  rangerSign.Init(kNarratorSpot, kNarratorSpot, 0, "「グハッ」", "「ゲフッ」", "「ウギャー」",
                  "「ボヘェ」");
  Background(kVillageBackground);
  Slots(4, fire);
  // Each spawn takes its pool's first object.
  fire[0].SetStats(100000, 550);
  water[0].SetStats(100000, 700);
  earth[0].SetStats(80000, 500);
  wind[0].SetStats(80000, 700);
  Tiles(218);
}

// All four must be down: a kill count of exactly four.
void NatureFourJuniorRoom::Event(Player& player) {
  if (killCount != 4) return;
  Fanfare();
  int& learned = player.flags[kHealBombSkill];
  // The skill flag limits the extra page and the teaching to the first win; a later win only
  // narrates.
  if (learned == 0) {
    rangerSign.AddPage("ボマーはヒールボムを会得した。", "", "", "");
    learned = 1;
  }
  Narrate(rangerSign, player);
  Warp(0);
}

// ---- Room 219

MasterUpepeRoom::MasterUpepeRoom() {
  Members(greetingSign, defeatSign);
  Pools(master);
  Setup();
}

void MasterUpepeRoom::Setup() {
  Title("マスター・ウペペ");
  Music(2);
  Exits({{kOutside, kOutside, 50, 850, 217}});
  greetingSign.Init(kNarratorSpot, kNarratorSpot, 0, "ワシはウペペ道の師範、",
                    "マスター・ウペペじゃ！", "", "");
  greetingSign.AddPage("格の違いを見せてやろう。", "人間だけでかかってきなさい！", "", "");
  greetingSign.AddPage("でもマリは怖いから禁止ね！", "", "", "");
  defeatSign.Init(kNarratorSpot, kNarratorSpot, 0, "ワシの負けジャァー", "", "", "");
  Background(kVillageBackground);
  Slots(1, master);
  Tiles(219);
}

void MasterUpepeRoom::SetCompanions(Player& player, int joined) {
  for (int flag : kLockedCompanions) player.flags[flag] = joined;
}

void MasterUpepeRoom::Event(Player& player) {
  // The companions are locked before the greeting is narrated, so the whole fight runs in form 10
  // with flags 123 to 146 at 0 until the kill.
  if (spawnCount == 0) {
    Place(master, 400, 400, 1);
    SetCompanions(player, 0);
    Narrate(greetingSign, player);
    player.SetStyle(kUpepeForm);
  }
  if (killCount != 1) return;
  // Every companion is back, also one that had not joined before.
  SetCompanions(player, 1);
  Fanfare();
  // As in the rangers' room, the flag limits the two extra pages to the first win.
  int& learned = player.flags[kGuardSkill];
  if (learned == 0) {
    defeatSign.AddPage("ウペペ族の使命は守ることじゃ。", "お主にこの奥義を授けよう。", "", "");
    defeatSign.AddPage("ウペペ族はウペペのマモリを習得した！", "", "", "");
    learned = 1;
  }
  Narrate(defeatSign, player);
  Warp(0);
}

// ---- Room 220

FragileRoom::FragileRoom() {
  Members(chest1, chest2, chest3, chest4);
  Pools(spikes, runners);
  Setup();
}

void FragileRoom::Setup() {
  Title("もろい部屋");
  Music(3);
  Exits({{900, 400, 750, 550, 217}});
  chest1.Place(600, 50, 7, 218);
  chest2.Place(250, 150, 7, 219);
  chest3.Place(750, 600, 7, 220);
  chest4.Place(900, 600, 38, 221);
  ObjectSlot(0, chest1);
  ObjectSlot(1, chest2);
  ObjectSlot(2, chest3);
  ObjectSlot(3, chest4);
  Background(kVillageBackground);
  // Every trap here hits for 20000 (its power becomes its touch damage).
  for (int i = 0; i < 10; ++i) {
    spikes[i].SetStats(100000, 20000);
    runners[i].SetStats(100000, 20000);
  }
  Slots(10, spikes);
  Tiles(220);
}

void FragileRoom::Spawn() {
  // Traps are placed only while spawnCount is 0, so any trap removed during a visit is not placed
  // again.
  if (spawnCount != 0) return;
  static constexpr int kSpikes[][2] = {{300, 100}, {250, 100}, {200, 100}, {50, 850},
                                        {100, 850}, {150, 850}, {200, 850}};
  // Seven spikes along rows y 100 and y 850, then three runners at x 600, 650 and 700, y 650.
  for (const auto& spot : kSpikes) Place(spikes, spot[0], spot[1], 1);
  for (int x : {600, 650, 700}) Place(runners, x, 650, 1);
}
