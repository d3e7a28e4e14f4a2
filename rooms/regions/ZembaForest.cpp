#include "rooms/regions/ZembaForest.h"

#include "core/Player.h"
#include "kit/kit.h"

namespace {

constexpr int kGodStepDream = 5;
constexpr int kDropY = 100;

// Slime quest steps (forestQuestStep).
constexpr int kQuestRequest = 0;
constexpr int kQuestHunt = 1;
constexpr int kQuestReveal = 2;
constexpr int kQuestBoss = 3;
constexpr int kQuestEpilogue = 4;
constexpr int kQuestDone = 5;

}  // namespace

// ---- Room 11

ZembaForest1Room::ZembaForest1Room() {
  Members(savePoint, welcomeSign, tutorialTalk, practiceShop, practiceInn);
  Setup();
}

void ZembaForest1Room::Setup() {
  Title("Zembaの森１");
  Music(0);
  Exits({{950, 350, 0, 600, 12}});

  welcomeSign.Init(100, 350, 0, "ようこそ！", "Ruvakの国へ！", "(＾ω’)", "");
  welcomeSign.AddPage("ここにはたくさんの", "夢や希望やカオスが・・・！", "", "");
  tutorialTalk.Init(20000, 20000, 0, "Ruvakの国へようこそ！", "カンバンや人は↑キーで調べよう！",
                    "調べなければイベントが始まらない", "こともあるよ！(文字送りは↓キー)");
  tutorialTalk.AddPage("敵に攻撃するのはＺキーだ！", "Ｘキーでジャンプができるぞ！",
                       "Ａキーはメニューを開いたり", "キャンセルしたりできる！");
  // The four rows sell the same herb.
  practiceShop.Init(200, 350, 0, "練習店", 1, 80, 1, 80, 1, 80, 1, 80);
  practiceInn.Init(300, 350, 0, "練習亭", 10);
  savePoint.Init(400, 350);

  ObjectSlot(0, welcomeSign);
  ObjectSlot(1, practiceShop);
  ObjectSlot(2, practiceInn);
  ObjectSlot(3, savePoint);

  Background(1);
  SetEnemySlotCount(0);
  Tiles(11);
}

void ZembaForest1Room::Event(Player& player) {
  int& tutorial = player.flags[Player::tutorialStep];
  if (tutorial == 0) {
    // The key tutorial, once per game; the frame is not marked busy.
    tutorialTalk.Action(player);
    tutorial = 1;
  }
  if (player.flags[Player::godStep] == kGodStepDream) {
    // The forest has fallen silent and the save point is gone.
    KitStopMusic();
    ClearObjectSlot(3);
  }
}

// ---- Room 12

ZembaForest2Room::ZembaForest2Room() {
  Members(requestTalk, hurryTalk, revengeTalk, dreamTalk);
  Pools(walkers);
  Setup();
}

void ZembaForest2Room::Setup() {
  Title("Zembaの森２");
  Music(0);
  Exits({{0, 600, 950, 350, 11}, {950, 250, 0, 600, 13}, {1000, 1000, 0, 0, 15}});

  requestTalk.Init(150, 600, 1, "やあボクはニャホル！", "さっき巨大なスライムに襲われて",
                   "死ぬとこだったよ！", "礼ははずむから退治してきてくれよ！");
  hurryTalk.Init(150, 600, 1, "ねえ、はやくしてくれないかな！", "遅いんだよね！", "", "");
  revengeTalk.Init(150, 600, 1, "ありがとう！", "…といいたいところだが",
                   "オレはあのスライムの兄だったんだ！", "よくも弟を！殺す！");
  dreamTalk.Init(150, 600, 1, "なんか、兄ちゃんと協力して", "Ruvakでもいじめたい気分だぜ！",
                 "でも君は強そうだからやめよう！", "");
  talkInUse = &requestTalk;

  Background(1);
  Slots(5, walkers);
  Tiles(12);
}

void ZembaForest2Room::Event(Player& player) {
  if (player.flags[Player::godStep] == kGodStepDream) {
    talkInUse = &dreamTalk;
    if (talkInUse->Update(player) == OBJECT_WINDOW) busy = 1;
    return;
  }

  int& quest = player.flags[Player::forestQuestStep];
  const int q = quest;
  if (q == kQuestRequest) talkInUse = &requestTalk;
  if (q == kQuestHunt) talkInUse = &hurryTalk;
  if (q == kQuestReveal) talkInUse = &revengeTalk;
  if (q >= kQuestBoss) return;

  if (talkInUse->Update(player) != OBJECT_WINDOW) return;
  if (q == kQuestRequest) {
    quest = kQuestHunt;
    talkInUse = &hurryTalk;
    busy = 1;
  } else if (q == kQuestHunt) {
    busy = 1;
  } else if (q == kQuestReveal) {
    // The villager attacks: on to the boss room.
    quest = kQuestBoss;
    Warp(2);
    busy = 1;
  }
}

// The villager stays in sight after the quest, with the picture of the
// last sign in use, but no longer talks.
void ZembaForest2Room::DrawOverlay() { talkInUse->Draw(); }

void ZembaForest2Room::Spawn() {
  if (spawnCount >= 6) return;
  SpawnAtRandomX(&walkers[0], 0, 900, kDropY);
}

// ---- Room 13

ZembaForest3Room::ZembaForest3Room() {
  Members(dashTalk, itemTipSign);
  Pools(walkers, fastWalkers);
  Setup();
}

void ZembaForest3Room::Setup() {
  Title("Zembaの森３");
  Music(0);
  Exits({{0, 600, 950, 250, 12}, {900, 450, 0, 250, 11}, {650, 150, 50, 50, 14}});

  dashTalk.Init(20000, 20000, 0, "→→か←←でダッシュだ！", "ダッシュ中にジャンプすると",
                "普通のジャンプより高く飛べるぞ！", "");
  itemTipSign.Init(100, 600, 0, "たまにアイテムを落とす敵もいる。",
                   "アイテムはメニューから使用できるヨ。", "", "");
  ObjectSlot(0, itemTipSign);

  Background(1);
  Slots(5, walkers);
  Tiles(13);
}

void ZembaForest3Room::Event(Player& player) {
  int& tutorial = player.flags[Player::tutorialStep];
  if (tutorial == 1) {
    dashTalk.Action(player);
    tutorial = 2;
  }
  // The door that led back to room 11 now leads to the hidden forest.
  if (player.flags[Player::godStep] == kGodStepDream) exits[1].Init(900, 450, 0, 350, 185);
}

void ZembaForest3Room::Spawn() {
  // 15 slow walkers, then 6 fast ones.
  const int n = spawnCount;
  if (n >= 21) return;
  Enemy* pool = n < 15 ? static_cast<Enemy*>(&walkers[0]) : &fastWalkers[0];
  SpawnAtRandomX(pool, 0, 900, kDropY);
}

// ---- Room 14

AtomicNochiHillRoom::AtomicNochiHillRoom() {
  Pools(slime);
  Setup();
}

void AtomicNochiHillRoom::Setup() {
  Title("アトミックノチの丘");
  Music(0);
  // Door 0 stands in the air above the hill's floor.
  Exits({{50, 50, 650, 150, 13}, {950, 750, 0, 250, 11}});
  Background(1);
  Slots(1, slime);
  Tiles(14);
}

void AtomicNochiHillRoom::Event(Player& player) {
  int& quest = player.flags[Player::forestQuestStep];
  if (quest != kQuestHunt) return;
  // Spawned anew, at full health, on every visit until it is beaten.
  if (spawnCount == 0) {
    SpawnAtRandomX(&slime[0], 0, 900, kDropY);
  }
  if (killCount == 1) quest = kQuestReveal;
}

// ---- Room 15

BossNochiRoom::BossNochiRoom() {
  Members(epilogueTalk);
  Pools(boss);
  Setup();
}

void BossNochiRoom::Setup() {
  Title("対決！ボスノチ");
  Music(2);
  Exits({{2000, 2000, 100, 100, 21}});

  epilogueTalk.Init(100, 750, 3, "この事件は", "弟への愛と", "すれ違いが生んだ",
                    "とても悲しい事件でした");
  epilogueTalk.active = 0;   // shown once the boss is beaten
  epilogueTalk.AddPage("そして戦いに目覚めたRuvakは", "修行の旅へ旅立つのであった", "", "");
  epilogueTalk.AddPage("これでチュートリアルは終了だよ！", "大体のゲームの流れは分かったよね！？",
                       "", "それでは本編開始！");

  Background(1);
  Slots(1, boss);
  Tiles(15);
}

void BossNochiRoom::Event(Player& player) {
  int& quest = player.flags[Player::forestQuestStep];
  if (quest == kQuestBoss) {
    // No fanfare here: the music plays on.
    if (spawnCount == 0) {
      const int facing = RandomFacing();
      const int x = KitRandom(900);
      SpawnEnemy(&boss[0], x, kDropY, facing);
    } else if (killCount == 1) {
      quest = kQuestEpilogue;
      epilogueTalk.active = 1;
    }
  } else if (quest == kQuestEpilogue) {
    // Reading the three pages sends the hero on to the fire town.
    if (epilogueTalk.Update(player) == OBJECT_WINDOW) {
      quest = kQuestDone;
      Warp(0);
    }
  }
}
