#include "core/SkillShop.h"

#include "core/ImageBank.h"
#include "core/ItemCatalog.h"
#include "core/PadInput.h"
#include "core/Player.h"
#include "core/SoundBank.h"

namespace {
constexpr int kShopSize = 50;
constexpr int kShopImageSlot = 9;  // an IMG_NPC cell
constexpr int kClosePauseMs = 500;
constexpr int kBack = SKILL_WARE_COUNT;  // the "戻る" row

// A skill id names the player flag that marks it learned.
bool IsSkillFlag(int id) { return id >= 0 && id < PLAYER_FLAG_COUNT; }
}  // namespace

void SkillShop::Init(int nx, int ny, int nkind, const char* nname, int skill0, int cost0,
                     int skill1, int cost1, int skill2, int cost2, int skill3, int cost3) {
  x = nx;
  y = ny;
  width = kShopSize;
  height = kShopSize;
  kind = nkind;
  if (kind == 0) image = ImageBank[kShopImageSlot];
  active = 1;
  const int given[SKILL_WARE_COUNT][2] = {
      {skill0, cost0}, {skill1, cost1}, {skill2, cost2}, {skill3, cost3}};
  for (int k = 0; k < SKILL_WARE_COUNT; ++k) {
    skills[k] = given[k][0];
    costs[k] = given[k][1];
    skillNames[k][0] = '\0';
    skillDescriptions[k][0] = '\0';
    skillCommands[k][0] = '\0';
    GetSkillInfo(skills[k], skillNames[k], skillDescriptions[k], skillCommands[k]);
  }
  CopyWindowText(name, nname, WINDOW_NAME_SIZE);
}

bool SkillShop::CanBuy(const Player& player, int k) const {
  const int id = skills[k];
  return IsSkillFlag(id) && costs[k] >= 0 && costs[k] <= player.GetStars() &&
         player.flags[id] == 0;
}

void SkillShop::Action(Player& player) {
  ScreenCapture capture;
  int c = 0;
  if (!WindowQuitRequested()) {
    bool leave = false;
    while (!leave) {
      if (WindowEscapeHeld()) break;
      PadInput.Update();
      if (PadInput.pressed[PAD_Z]) {
        if (c == kBack) {
          PlayWindowSound(SND_CANCEL);
          leave = true;
        } else if (!CanBuy(player, c)) {
          PlayWindowSound(SND_ERROR);
        } else {
          player.flags[skills[c]] = 1;
          player.AddStars(-costs[c]);
          PlayWindowSound(SND_MONEY);
        }
      } else if (PadInput.pressed[PAD_A]) {
        PlayWindowSound(SND_CANCEL);
        leave = true;
      } else if (PadInput.pressed[PAD_DOWN]) {
        if (c < kBack) {
          ++c;
          PlayWindowSound(SND_CURSOR);
        }
      } else if (PadInput.pressed[PAD_UP]) {
        if (c > 0) {
          --c;
          PlayWindowSound(SND_CURSOR);
        }
      }
      if (leave) break;

      KitClearScreen();
      capture.Draw(1);
      DrawGreenBox(40, 40, 300, 80);
      DrawGreenBox(350, 40, 600, 80);
      DrawGreenBox(40, 100, 600, 140);
      DrawGreenBox(40, 140, 600, 310);
      DrawGreenBox(40, 320, 420, 360);
      DrawGreenBox(430, 320, 600, 360);
      DrawWindowText(60, 50, name);
      DrawWindowText(370, 50, "所持☆:");
      DrawWindowNumber(450, 50, player.GetStars());
      DrawWindowText(80, 110, "技名");
      DrawWindowText(280, 110, "必要☆");
      if (c < kBack) {
        DrawWindowText(50, 330, skillDescriptions[c]);
        DrawWindowText(440, 330, skillCommands[c]);
      } else {
        DrawWindowText(50, 330, "さようなら！");
      }
      for (int k = 0; k < SKILL_WARE_COUNT; ++k) {
        const int y = 160 + 30 * k;
        const unsigned int colour = CanBuy(player, k) ? WindowWhite() : WindowGrey();
        DrawWindowText(80, y, skillNames[k], colour);
        DrawWindowNumber(280, y, costs[k], colour);
      }
      DrawWindowText(80, 280, "戻る");
      DrawWindowCursor(50, 160 + 30 * c);
      KitFlip();
      if (WindowQuitRequested()) break;
    }
  }
  KitWaitMilliseconds(kClosePauseMs);
  PadInput.Update();  // the closing press is not news to the game
}
