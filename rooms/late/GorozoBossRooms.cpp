/*
 * Runs the villain's fight over two rooms, driven by the story step flag. In room 133 the first
 * form is placed; after its kill the second is narrated and placed, and after that kill the
 * true-form page is shown and the player warps to room 134. There the true form is placed, and its
 * kill leads to the closing fanfare, death cry, staff roll, warp out and the story-cleared flag.
 */
#include "rooms/late/GorozoBossRooms.h"

#include "core/Player.h"

namespace {

constexpr int kStepFirstForm = 28;
constexpr int kStepSecondTalk = 29;
constexpr int kStepSecondForm = 30;
constexpr int kStepTrueTalk = 31;
constexpr int kStepTrueForm = 32;
constexpr int kStepClose = 33;

constexpr int kOutside = 2000;   // the warps' door, out of the player's reach
constexpr int kVillainKind = 3;

}  // namespace

// ---- Room 133

GorozoWorld2Room::GorozoWorld2Room() {
  Pools(firstForm, secondForm);
  Members(firstFormSign, secondFormSign, trueFormSign);
  Setup();
}

void GorozoWorld2Room::Setup() {
  Title("ゴロゾの世界");
  Music(9);
  Exits({{kOutside, kOutside, 500, 850, 134}});

  firstFormSign.Init(kOutside, kOutside, kVillainKind, "来たか･･･", "", "", "");
  firstFormSign.AddPage("ようやく私の魔力が戻ったのだ。", "Ruvak、貴様はここで殺してやる！", "",
                        "");
  firstFormSign.AddPage("そして私は", "新世界の神になる！", "", "");
  // Each sign waits at kOutside, inactive, and is shown only by Narrate or Action below.
  firstFormSign.active = 0;
  secondFormSign.Init(kOutside, kOutside, kVillainKind, "そろそろ本気でいくぞ！", "", "", "");
  secondFormSign.active = 0;
  trueFormSign.Init(kOutside, kOutside, kVillainKind, "グ･･･", "", "", "");
  trueFormSign.AddPage("こうなっては仕方あるまい･･･", "真の姿で相手をしてやろう！", "", "");
  trueFormSign.active = 0;

  Background(3);
  Slots(2, firstForm);
  Tiles(133);
}

void GorozoWorld2Room::Event(Player& player) {
  int& step = player.flags[Player::storyStep];
  switch (step) {
    case kStepFirstForm:
      // On arrival: the first form, then his greeting.
      if (spawnCount == 0) {
        Place(firstForm, 100, 50, 1);
        Narrate(firstFormSign, player);
      }
      if (killCount == 1) step = kStepSecondTalk;
      break;
    case kStepSecondTalk:
      // The first form's death may still be playing in its slot.
      Narrate(secondFormSign, player);
      // The step moves on in the same frame, so this case's talk and placement run only once.
      step = kStepSecondForm;
      Place(secondForm, 100, 50, 1);
      break;
    case kStepSecondForm:
      // The target is two because the count includes the first form.
      if (killCount == 2) step = kStepTrueTalk;
      break;
    case kStepTrueTalk:
      trueFormSign.Action(player);
      Warp(0);
      step = kStepTrueForm;
      break;
    case kStepTrueForm:
      // Coming back to this room at this step sends the player straight on through exit 0.
      Warp(0);
      break;
    default:
      break;
  }
}

// ---- Room 134

TrueGorozoWorldRoom::TrueGorozoWorldRoom() {
  Members(staffRoll);
  Pools(trueForm);
  Members(deathSign);
  Setup();
}

void TrueGorozoWorldRoom::Setup() {
  Title("真・ゴロゾの世界");
  Music(12);
  Exits({{kOutside, kOutside, 950, 350, 84}});
  deathSign.Init(kOutside, kOutside, kVillainKind, "グァアアアアア！", "この私が、人間ごときに･･･",
                 "", "");
  Background(3);
  Slots(1, trueForm);
  Tiles(134);
}

void TrueGorozoWorldRoom::Event(Player& player) {
  int& step = player.flags[Player::storyStep];
  if (step == kStepTrueForm) {
    if (spawnCount == 0) Place(trueForm, 200, 50, 1);
    // Only this step's branch places the boss, so the close runs in the frame after the kill has
    // moved the step on.
    if (killCount == 1) step = kStepClose;
  } else if (step == kStepClose) {
    Fanfare();
    Narrate(deathSign, player);
    if (player.flags[Player::storyMode] != 1) staffRoll.Update(player);
    Warp(0);
    step = kStepFirstForm;
    player.flags[Player::storyCleared] = 1;
  }
}
