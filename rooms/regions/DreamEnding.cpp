#include "rooms/regions/DreamEnding.h"

#include "core/Player.h"
#include "core/SoundBank.h"
#include "kit/kit.h"

namespace {

constexpr int kGodStepDream = 5;
constexpr int kGodStepAwake = 6;
constexpr int kEndingMusic = 7;

}  // namespace

// ---- Room 185

HiddenZembaForestRoom::HiddenZembaForestRoom() {
  Members(villainTalk);
  Setup();
}

void HiddenZembaForestRoom::Setup() {
  Title("裏Zembaの森");
  Music(0);
  Exits({});   // no way out until the monologue has been read

  villainTalk.Init(500, 350, 3, "ククク・・・", "", "", "");
  villainTalk.AddPage("あとは、私が洗脳したニャホルが", "Ruvakに闘争心を植えつけることができれば",
                      "必ずや、神を超える存在になる・・・", "");
  villainTalk.AddPage("あの憎きZembaが", "ついに敗れる日が来るのだ！", "あひゃひゃひゃひゃ！", "");
  villainTalk.AddPage("あの時・・・", "神だった私は、人と精霊の間で戦争をおこして",
                      "遊んでいた・・・。", "");
  villainTalk.AddPage("しかしヤツが、Zembaが現れたのだ。", "ヤツの力は圧倒的だった。",
                      "私はなすすべもなく敗れ、", "神の座を奪われた・・・。");
  villainTalk.AddPage("しかし今度は奴が跪く番じゃ！ひゃひゃひゃひゃ！", "", "", "");
  villainTalk.AddPage("ひゃひゃ・・・ひゃ！？", "あれー？", "何でRuvakがこんなところにいるの！",
                      "結界を張っておいたはず・・・");
  villainTalk.AddPage("聞かれたからには生かしておけない！", "", "", "");

  Background(1);
  SetEnemySlotCount(0);
  Tiles(185);
}

void HiddenZembaForestRoom::Event(Player& player) {
  // Overheard to the end: the hero is taken to the god.
  if (villainTalk.Update(player) == OBJECT_WINDOW)
    SetUpWarp(0, {20000, 20000, 0, 0, 186});
}

void HiddenZembaForestRoom::DrawOverlay() { villainTalk.Draw(); }

// ---- Room 186

EvilGodChaos1Room::EvilGodChaos1Room() {
  Pools(chaos);
  Members(staffRoll, chaosTalk);
  Setup();
}

void EvilGodChaos1Room::Setup() {
  Title("邪神ケイオス");
  Music(9);
  Exits({});   // left only by the end of the program

  staffRoll.SetEpilogue(EPILOGUE_DREAM);
  chaosTalk.Init(500, 350, 3, "ギャピー！", "", "", "");
  chaosTalk.AddPage("この世にカオスがある限り", "私は再び蘇る！", "マギィィィ！", "");
  chaosTalk.AddPage("意識が薄れていく・・・", "", "", "");

  Background(1);
  Slots(1, chaos);
  Tiles(186);
}

void EvilGodChaos1Room::Spawn() {
  if (spawnCount != 0) return;
  const int facing = RandomFacing();
  SpawnEnemyInSlots(enemies, &chaos[0], 800, 100, facing, enemySlotCount);
}

void EvilGodChaos1Room::Event(Player& player) {
  if (killCount != 1 || player.flags[Player::godStep] != kGodStepDream) return;
  player.flags[Player::godStep] = kGodStepAwake;
  chaosTalk.Action(player);
  SoundBank::PlayBgm(kEndingMusic);
  staffRoll.Update(player);
  // The end of the program: the main loop stops at its next message check.
  // Nothing is saved.
  KitEnd();
}
