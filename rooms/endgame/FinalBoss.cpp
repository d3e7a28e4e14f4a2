#include "rooms/endgame/FinalBoss.h"

#include "core/ImageBank.h"
#include "core/SoundBank.h"
#include "kit/kit.h"

namespace {

constexpr int kOutside = 20000;   // narrators and hidden warps stand here
constexpr int kGodKind = 11;
constexpr int kBackground = 10;
constexpr int kBackgroundCount = 10;

// castleStep values.
constexpr int kGodAwaits = 4;
constexpr int kGodSpoke = 5;
constexpr int kEvilGodSpoke = 6;

}  // namespace

// ---- Room 207: the divine god.

DivineRuvakRoom::DivineRuvakRoom() {
  Members(godSign);
  Pools(god);
  Setup();
}

void DivineRuvakRoom::Setup() {
  Title("神のRuvak");
  Music(9);
  Exits({});
  godSign.Init(kOutside, kOutside, kGodKind, "我が名はRuvak。", "", "", "");
  godSign.AddPage("闘いは公平でなければならぬ。", "お前の力を元に戻してやろう。", "", "");
  godSign.AddPage("さあ、お前の力を見せてみよ！", "", "", "");
  Background(kBackground);
  Slots(1, god);
  Tiles(207);
}

void DivineRuvakRoom::Event(Player& player) {
  int& step = player.flags[Player::castleStep];
  if (step == kGodAwaits) {
    step = kGodSpoke;
    int& sealed = player.flags[Player::sealedJuiceCount];
    if (player.GetItemCount(kSealedItem) > 0) {
      godSign.AddPage("む、それは神の汁･･･", "神の前でそれを使おうとは", "傲慢にもほどがある！",
                      "フウイン！");
      godSign.AddPage("神の汁を一時的に封印された", "", "", "");
      sealed = player.GetItemCount(kSealedItem);
      player.AddItem(kSealedItem, -7);
    } else {
      sealed = 0;
    }
    godSign.Action(player);
    player.HealWithEffect(9999);
    player.GainMpWithEffect(999);
  }
  // The killing blow throws the player on at once, before the death
  // animation has run.
  if (killCount >= 1) {
    busy = 1;
    SetUpWarp(0, {kOutside, kOutside, 300, 450, 208});
  }
}

// ---- Room 208: the evil god.

EvilGodChaos2Room::EvilGodChaos2Room() {
  Members(staffRoll, revealSign, defeatSign);
  Pools(body, rightHand, leftHand);
  Setup();
}

void EvilGodChaos2Room::Setup() {
  Title("邪神ケイオス");
  Music(12);
  Exits({});
  staffRoll.SetEpilogue(EPILOGUE_PEACE);
  revealSign.Init(kOutside, kOutside, kGodKind, "邪神ケイオスが現れた！", "", "", "");
  revealSign.AddPage("神の闘争心を取り込み、", "我は完全なる神となった！",
                     "全てを無に還してくれよう！", "");
  defeatSign.Init(kOutside, kOutside, kGodKind, "ギャー", "", "", "");
  defeatSign.AddPage("邪神は滅びた！", "", "", "");
  Background(kBackground);
  // The slots are aimed at the right hands; the spawns put the body in the first.
  Slots(3, rightHand);
  Tiles(208);
}

void EvilGodChaos2Room::Spawn() {
  if (spawnCount != 0) return;
  Place(body, 200, 200, 1);
  Place(rightHand, 0, 200, 1);
  Place(leftHand, 500, 200, 1);
}

void EvilGodChaos2Room::Event(Player& player) {
  const Enemy* const chaos = enemies.empty() ? nullptr : enemies[0];
  // The last phase sweeps across x 300 on every pass; each unstunned pass
  // flashes a new background.
  if (chaos != nullptr && chaos->state == kLastPhase && chaos->x == kFlashX && chaos->stun == 0)
    background = ImageBank[IMG_BACKGROUND + KitRandom(kBackgroundCount - 1)];

  int& step = player.flags[Player::castleStep];
  if (step == kGodSpoke) {
    step = kEvilGodSpoke;
    revealSign.Action(player);
  }
  if (chaos == nullptr || spawnCount == 0 || chaos->alive != 0) return;

  // The win: the hands need not be dead.
  defeatSign.Action(player);
  busy = 1;
  SoundBank::PlayBgm(kEndingMusic);
  staffRoll.Update(player);
  int& sealed = player.flags[Player::sealedJuiceCount];
  player.AddItem(kSealedItem, sealed);
  sealed = 0;
  step = kGodAwaits;
  player.flags[Player::extrasUnlocked] = 1;
  player.flags[kOtherStoryExtras] = 1;
  SetUpWarp(0, {0, 450, 450, 0, 142});
}
