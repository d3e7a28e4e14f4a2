#include "rooms/endgame/ChoiceEndings.h"

#include "core/Player.h"
#include "kit/kit.h"

namespace {

constexpr int kOutside = 20000;   // the narrator and the warps, out of reach
constexpr int kNarratorKind = 11;
constexpr int kDoorSignKind = 0;

constexpr int kGodStepNone = 0;
constexpr int kGodStepDefeated = 2;
constexpr int kGodStepTruth = 5;   // read by the start forest

}  // namespace

// ---- Room 182

GodsChoiceRoom::GodsChoiceRoom() {
  Members(narrator, emperorDoorSign, truthDoorSign, returnDoorSign, savePoint);
  Setup();
}

void GodsChoiceRoom::Setup() {
  Title("神の選択");
  Music(0);
  Exits({{100, 300, 300, 300, 183}, {300, 150, 300, 150, 184}, {500, 300, 450, 100, 142}});

  narrator.Init(kOutside, kOutside, kNarratorKind, "Zemba「…お前には３つの道がある。", "", "", "");
  narrator.AddPage("敗れた私に、もはや神を名乗る資格はない。", "私に代わって世界を支配したければ",
                   "左の扉に入るがよい。", "");
  narrator.AddPage("この戦いを無かったことにしたければ", "右の扉に入るがよい。", "", "");
  narrator.AddPage("そして・・・", "真実を知りたければ中央の扉に入るが良い。」", "", "");

  savePoint.Init(300, 450);
  emperorDoorSign.Init(150, 300, kDoorSignKind, "帝王の扉", "", "", "");
  truthDoorSign.Init(300, 300, kDoorSignKind, "真実の扉", "", "", "");
  returnDoorSign.Init(450, 300, kDoorSignKind, "帰還の扉", "", "", "");
  ObjectSlot(0, savePoint);
  ObjectSlot(1, emperorDoorSign);
  ObjectSlot(2, truthDoorSign);
  ObjectSlot(3, returnDoorSign);

  Background(10);
  SetEnemySlotCount(0);
  Tiles(182);
}

// Speaks once, on arrival from the god's fall; silent on any other visit.
void GodsChoiceRoom::Event(Player& player) {
  int& step = player.flags[Player::godStep];
  if (step != kGodStepDefeated) return;
  KitStopMusic();
  step = kGodStepNone;
  Narrate(narrator, player);
}

// ---- Room 183

EmperorEndRoom::EmperorEndRoom() {
  Members(staffRoll);
  Setup();
}

void EmperorEndRoom::Setup() {
  staffRoll.SetEpilogue(EPILOGUE_EMPEROR);
  Title("帝王END");
  Music(9);
  Exits({});
  Background(10);
  SetEnemySlotCount(0);
  Tiles(183);
}

// The second story's player is written once, while its saved maxHp is
// still empty; the values take effect at the save point's story switch.
void EmperorEndRoom::Event(Player& player) {
  int* const other = &player.flags[Player::otherStoryStats];
  if (other[0] <= 0) {
    other[0] = 100;   // maxHp
    other[1] = 100;   // hp
    player.flags[Player::storySwitchState] = 1;
    other[2] = 30;    // maxMp
    other[3] = 30;    // mp
    other[4] = 1;     // level
    other[5] = 0;     // exp
    other[6] = 50;    // nextLevelExp
    other[7] = 10;    // attack
    other[8] = 21;    // room: the fire town
    other[9] = 0;     // x
    other[10] = 0;    // y
    player.flags[kFirstSkillFlag] = 1;
  }
  staffRoll.Update(player);
  SetUpWarp(0, {kOutside, kOutside, 0, 0, 21});
}

// ---- Room 184

TruthRoom::TruthRoom() {
  Members(narrator);
  Setup();
}

void TruthRoom::Setup() {
  Title("真実");
  Music(0);
  Exits({});

  narrator.Init(kOutside, kOutside, kNarratorKind, "Zemba「そうか・・・。", "真実を知りたいか。", "",
                "");
  narrator.AddPage("お前は、自分の意志だけで", "ここまで来たわけではない。", "", "");
  narrator.AddPage("お前に闘争心を植えつけた", "黒幕がいるのだ。", "", "");
  narrator.AddPage("そやつはお前を", "４つの神殿へと導き、", "精霊の力を身につけさせた。", "");
  narrator.AddPage("そしてゴロゾを操り、", "お前と戦わせた。", "", "");
  narrator.AddPage("最後にはエレレレを操り、", "お前をここまで導いたのだ。", "", "");
  narrator.AddPage("すべては、強くなったお前に", "神である私を倒させるため・・・。", "", "");
  narrator.AddPage("そして、この世界を", "闇へと導くためだ。", "", "");
  narrator.AddPage("私に残された力で、", "お前を、すべてが始まった日の朝に", "戻してやろう・・・。",
                   "");

  Background(10);
  SetEnemySlotCount(0);
  Tiles(184);
}

// The centre door is reached after the choice room's speech, with godStep
// 0. With any other value the room says nothing and opens no way out; no
// path leads here that way, so it is left as it is.
void TruthRoom::Event(Player& player) {
  int& step = player.flags[Player::godStep];
  if (step != kGodStepNone) return;
  KitStopMusic();
  narrator.Action(player);
  step = kGodStepTruth;
  SetUpWarp(0, {kOutside, kOutside, 0, 0, 11});
}
