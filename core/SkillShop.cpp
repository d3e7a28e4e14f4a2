/*
 * Runs a shop where four skills are bought with stars. Init stores the skill and cost pairs and
 * looks up each skill's texts. Action hands RunShopWindow an input lambda and a draw lambda that
 * share the cursor c. CanBuy both gates a purchase and greys out the rows that cannot be bought.
 */
#include "core/SoundBank.h"
#include "core/SkillShop.h"

#include "core/ItemCatalog.h"
#include "core/Player.h"
#include "core/ShopWindow.h"

namespace {
constexpr int kShopImageSlot = IMG_NPC + 8;
// Cursor rows run 0..SKILL_WARE_COUNT, and the last of them is the back row.
constexpr int kBack = SKILL_WARE_COUNT;  // the "戻る" row

// A skill id names the player flag that marks it learned.
bool IsSkillFlag(int id) { return id >= 0 && id < PLAYER_FLAG_COUNT; }
}  // namespace

void SkillShop::Init(int nx, int ny, int nkind, const char* nname, int skill0, int cost0,
                     int skill1, int cost1, int skill2, int cost2, int skill3, int cost3) {
  PlaceShopKeeper(*this, nx, ny, nkind, kShopImageSlot);
  const int given[SKILL_WARE_COUNT][2] = {
      {skill0, cost0}, {skill1, cost1}, {skill2, cost2}, {skill3, cost3}};
  for (int k = 0; k < SKILL_WARE_COUNT; ++k) {
    skills[k] = given[k][0];
    costs[k] = given[k][1];
    // The three texts are emptied before the lookup so each one starts empty whatever GetSkillInfo
    // writes.
    skillNames[k][0] = '\0';
    skillDescriptions[k][0] = '\0';
    skillCommands[k][0] = '\0';
    GetSkillInfo(skills[k], skillNames[k], skillDescriptions[k], skillCommands[k]);
  }
  CopyWindowText(name, nname, WINDOW_NAME_SIZE);
}

bool SkillShop::CanBuy(const Player& player, int k) const {
  const int id = skills[k];
  // The id must index the flags, the cost must be non-negative and affordable, and the skill must
  // not be learned yet. For example, cost 3 against 2 stars is refused, so the row is grey and Z
  // plays the error sound.
  return IsSkillFlag(id) && costs[k] >= 0 && costs[k] <= player.GetStars() &&
         player.flags[id] == 0;
}

void SkillShop::Action(Player& player) {
  int c = 0;
  auto input = [&] {
    if (PadInput.pressed[PAD_Z]) {
      if (c == kBack) {
        SoundBank::PlayEffect(SND_CANCEL);
        return false;
      }
      if (!CanBuy(player, c)) {
        SoundBank::PlayEffect(SND_ERROR);
      } else {
        player.flags[skills[c]] = 1;
        player.AddStars(-costs[c]);
        SoundBank::PlayEffect(SND_MONEY);
      }
    } else if (PadInput.pressed[PAD_A]) {
      SoundBank::PlayEffect(SND_CANCEL);
      return false;
    } else {
      StepShopCursor(c, kBack);
    }
    return true;
  };
  auto draw = [&](const ScreenCapture& capture) {
    KitClearScreen();
    capture.Draw(1);
    DrawShopTitle(name, "所持☆:", player.GetStars());
    DrawGreenBox(40, 100, 600, 140);
    DrawGreenBox(40, 140, 600, 310);
    DrawGreenBox(40, 320, 420, 360);
    DrawGreenBox(430, 320, 600, 360);
    DrawWindowText(80, 110, "技名");
    DrawWindowText(280, 110, "必要☆");
    if (c < kBack) {
      DrawWindowText(50, 330, skillDescriptions[c]);
      DrawWindowText(440, 330, skillCommands[c]);
    } else {
      DrawWindowText(50, 330, "さようなら！");
    }
    for (int k = 0; k < SKILL_WARE_COUNT; ++k) {
      // Rows fall at 160, 190, 220 and 250, so the back row at 280 is the fifth cursor position,
      // matching 160 + 30 * kBack.
      const int y = 160 + 30 * k;
      const unsigned int colour = CanBuy(player, k) ? WindowWhite() : WindowGrey();
      DrawWindowText(80, y, skillNames[k], colour);
      DrawWindowNumber(280, y, costs[k], colour);
    }
    DrawWindowText(80, 280, "戻る");
    DrawWindowCursor(50, 160 + 30 * c);
  };
  RunShopWindow(input, draw);
}
