// Wholesale changes of the player: level-up, death, and the style and form
// pickers.
#include "core/Camera.h"
#include "core/ImageBank.h"
#include "core/PadInput.h"
#include "core/Player.h"
#include "core/PlayerFormParts.h"
#include "core/Room.h"
#include "core/ScreenZoom.h"
#include "core/SoundBank.h"
#include "kit/kit.h"


namespace {

// Gains of one level rise, by the level before it.
struct LevelBracket {
  int lastLevel;     // bracket covers levels up to this one
  int attack;
  // The HP gain of a rise is hpTimesL × level + hpPlus; expTimesL and expPlus add to the next
  // threshold the same way.
  int hpTimesL, hpPlus;
  int mp;
  int expTimesL, expPlus;
};

// The first bracket whose lastLevel is at least the current level applies. Level 10 falls in the
// third: attack +4, HP +32, MP +3, next threshold +535.
constexpr LevelBracket kBrackets[] = {
    {4, 3, 1, 9, 2, 10, 50},      {9, 4, 2, 10, 3, 30, 130},   {14, 4, 2, 12, 3, 35, 185},
    {29, 4, 2, 14, 3, 45, 245},   {39, 4, 2, 16, 4, 50, 350},  {49, 4, 2, 18, 8, 55, 455},
    {59, 4, 2, 20, 10, 65, 565},  {98, 4, 2, 20, 10, 45, 245},
};

constexpr int kMaxLevel = 99;
// Die switches to STATE_DEAD after this many updates.
constexpr int kDeathLength = 160;

// Style picker: the four hero styles, the skill that opens each, the
// direction that picks it, the icon position and the icon slots.
struct StyleChoice {
  int style;
  int skill;
  int pad;
  int iconX, iconY;
  int icon, returnIcon;
};

// A choice is offered only while flags[skill] is 1. returnIcon marks the current style, since
// picking it again goes back to STYLE_NORMAL.
constexpr StyleChoice kStyleChoices[4] = {
    {STYLE_FIRE, 82, PAD_UP, 280, 0, IMG_CHANGE + 0, IMG_CHANGE + 4},
    {STYLE_EARTH, 94, PAD_LEFT, 0, 200, IMG_CHANGE + 1, IMG_CHANGE + 5},
    {STYLE_WATER, 86, PAD_DOWN, 280, 400, IMG_CHANGE + 2, IMG_CHANGE + 6},
    {STYLE_WIND, 90, PAD_RIGHT, 560, 200, IMG_CHANGE + 3, IMG_CHANGE + 7},
};

// Companion forms 5..13: the flag that marks each as joined (nochi is always
// there), the picture shown in the picker, and how it enters on a cycle.
struct FormInfo {
  int joinFlag;
  int picture;
  int state, frame, sound;   // sound -1: none
};

// Indexed by form - FORM_NOCHI; nochi's -1 is never read because joined() answers for nochi before
// looking at the flag.
constexpr FormInfo kForms[9] = {
    {-1, form::kNochiSheet, 3, 0, -1},                 // 5 nochi
    {123, form::kPhoenixSheet, 3, 0, -1},              // 6 phoenix
    {127, form::kWormSheet, 2, 10, form::kSndWorm},    // 7 mimizu
    {131, form::kCrabSheet, 3, 0, -1},                 // 8 mekani
    {135, form::kWiwiSheet, 2, 0, -1},                 // 9 wiwi
    {139, 449, 3, 0, -1},                              // 10 upepe (upepe01.png)
    {142, form::kErereSheet, 2, 30, form::kSndErere},  // 11 erere
    {146, form::kMariSheet, 2, 10, form::kSndMari},    // 12 mari
    {150, form::kBommerSheet, 2, 0, -1},               // 13 bommer
};

constexpr int FORM_UPEPE = form::kUpepe;
constexpr int FORM_ERERE = form::kErere;
// With none of this item held, ChangeForm cycles forms directly instead of opening the picker.
constexpr int kChangeSupporter = 29;

struct ZoomFrame {
  int left, top, right, bottom;
};

// Screen margins around the player's box, relative to the camera: x 400, CameraX 100 and width 40
// give left 300 and right 300.
ZoomFrame PlayerZoom(const Player& p) {
  const int b = p.x - CameraX;
  const int f = p.y - CameraY;
  return {b, f, 640 - b - p.width, 480 - f - p.height};
}

// Draws and flips by itself through levels 0 to 4, so the game is held for five frames.
void ZoomIn(int capture, const ZoomFrame& z) {
  for (int i = 0; i <= 4; ++i) {
    DrawZoomedCapture(capture, i, z.left, z.top, z.right, z.bottom);
    KitFlip();
  }
}

void ZoomOut(int capture, const ZoomFrame& z, bool flash) {
  for (int i = 5; i >= 1; --i) {
    DrawZoomedCapture(capture, i, z.left, z.top, z.right, z.bottom);
    // The grey flash on levels 4 and 2 marks an accepted change.
    if (flash && (i == 4 || i == 2)) KitDrawRect(0, 0, 640, 480, KitColor(150, 150, 150), 1);
    KitFlip();
  }
}

bool QuitRequested() { return KitProcessMessages() != 0 || KitKeyDown(KIT_KEY_ESCAPE) != 0; }

}  // namespace

void Player::CheckLevelUp() {
  // At most one level per call, even when exp passes several thresholds; level 99 never rises.
  if (level < kMaxLevel && exp >= nextLevelExp) {
    const int l = level;
    const LevelBracket* b = &kBrackets[0];
    for (const LevelBracket& candidate : kBrackets) {
      b = &candidate;
      if (l <= candidate.lastLevel) break;
    }
    SoundBank::PlayEffect(SND_LEVEL_UP);
    const int hpGain = b->hpTimesL * l + b->hpPlus;
    attack += b->attack;
    maxHp += hpGain;
    hp += hpGain;
    maxMp += b->mp;
    mp += b->mp;
    stars += 1;
    nextLevelExp += b->expTimesL * l + b->expPlus;
    level += 1;
    SpawnAttack(0, x, y, 0, ATTACK_LEVEL_UP_MARK);
  }
  // The caps run on every call, whether or not a level was gained.
  if (maxHp > 9999) maxHp = 9999;
  if (hp > 9999) hp = 9999;
  if (maxMp > 999) maxMp = 999;
  if (mp > 999) mp = 999;
  if (stars > 99) stars = 99;
  if (attack > 999) attack = 999;
}

void Player::Die() {
  invincible = 1;
  KitStopMusic();
  // Called once per update: the music stops each time, the sound and blank image come on frame 0,
  // and 20 sparks spawn on frames 0 to 95.
  if (frame == 0) {
    SoundBank::PlayEffect(SND_DEATH);
    image = IMG_BLANK;
  }
  if (frame % 5 == 0 && frame < 100) {
    SpawnAttack(0, x + width / 2, y + height / 2, KitRandom(30) * 0.209439510233,
                ATTACK_DEATH_SPARK);
  }
  ++frame;
  if (frame >= kDeathLength) state = STATE_DEAD;
}

void Player::ChangeStyle() {
  const int capture = CaptureShownScreenImage();
  const ZoomFrame zoom = PlayerZoom(*this);
  ZoomIn(capture, zoom);

  int chosen = style;
  int blink = 0;
  // The picker runs its own loop while C is held; releasing C, or a quit request, without a pick
  // keeps the style.
  while (PadInput.held[PAD_C]) {
    if (QuitRequested()) break;
    PadInput.Update();
    DrawZoomedCapture(capture, 5, zoom.left, zoom.top, zoom.right, zoom.bottom);
    bool picked = false;
    for (const StyleChoice& c : kStyleChoices) {
      if (flags[c.skill] != 1) continue;
      const bool current = style == c.style;
      // Choices are checked in table order and the first pressed one wins; pressing the current
      // style's arrow returns to STYLE_NORMAL.
      if (PadInput.pressed[c.pad]) {
        chosen = current ? STYLE_NORMAL : c.style;
        picked = true;
        break;
      }
      // blink cycles 0 to 39, so the icons show on half of the passes.
      if (blink < 20) {
        KitDrawImage(c.iconX, c.iconY, ImageBank[current ? c.returnIcon : c.icon], 1);
      }
    }
    if (picked) break;
    KitFlip();
    blink = (blink + 1) % 40;
  }

  const bool changed = chosen != style;
  style = chosen;
  if (changed) {
    superTimer = 0;
    SoundBank::PlayEffect(SND_CHANGE);
  }
  ZoomOut(capture, zoom, changed);
  if (CurrentRoom != nullptr) CurrentRoom->SetBusy();
  KitDeleteImage(capture);
}

void Player::ChangeForm() {
  auto joined = [this](int form) {
    return form == FORM_NOCHI ||
           (form > FORM_NOCHI && form <= FORM_BOMMER && flags[kForms[form - FORM_NOCHI].joinFlag] == 1);
  };
  // While the tribe chief has joined and the legendary hero has not, the
  // forms in between are skipped.
  const bool chiefOnly = joined(FORM_UPEPE) && !joined(FORM_ERERE);

  // Without the item, C steps to the next joined form above the current one, starting no lower
  // than FORM_NOCHI + 1, and enters with that form's state, frame and sound; for example, style 7
  // with only 9 joined above goes to 9.
  if (GetItemCount(kChangeSupporter) <= 0) {
    superTimer = 0;
    for (int i = (style + 1 > FORM_NOCHI + 1 ? style + 1 : FORM_NOCHI + 1); i <= FORM_BOMMER; ++i) {
      if (!joined(i)) continue;
      const FormInfo& f = kForms[i - FORM_NOCHI];
      style = i;
      state = f.state;
      frame = f.frame;
      if (f.sound >= 0) SoundBank::PlayEffect(f.sound);
      return;
    }
    // Past the last joined form it wraps: nochi only restarts its frame, chiefOnly goes to upepe,
    // and otherwise it goes back to nochi.
    if (style == FORM_NOCHI) {
      frame = 0;
    } else if (chiefOnly) {
      style = FORM_UPEPE;
      state = 3;
      frame = 0;
    } else {
      style = FORM_NOCHI;
      state = 3;
    }
    return;
  }

  const int capture = CaptureShownScreenImage();
  const ZoomFrame zoom = PlayerZoom(*this);
  ZoomIn(capture, zoom);
  // highest bounds the left/right wrap of the picker, which steps one form at a time between
  // FORM_NOCHI and highest.
  int highest = FORM_NOCHI;
  for (int i = FORM_NOCHI + 1; i <= FORM_BOMMER; ++i) {
    if (joined(i)) highest = i;
  }

  int selected = style;
  int blink = 0;
  while (PadInput.held[PAD_C]) {
    if (QuitRequested()) break;
    PadInput.Update();
    DrawZoomedCapture(capture, 5, zoom.left, zoom.top, zoom.right, zoom.bottom);
    // With only the chief joined, either arrow toggles between upepe and bommer.
    if (chiefOnly) {
      if (PadInput.pressed[PAD_LEFT] || PadInput.pressed[PAD_RIGHT]) {
        selected = selected == FORM_UPEPE ? FORM_BOMMER : FORM_UPEPE;
      }
    } else if (PadInput.pressed[PAD_LEFT]) {
      --selected;
      if (selected < FORM_NOCHI) selected = highest;
    } else if (PadInput.pressed[PAD_RIGHT]) {
      ++selected;
      if (selected > highest) selected = FORM_NOCHI;
    }
    if (blink < 20) {
      KitDrawImage(0, 200, ImageBank[IMG_CHANGE + 5], 1);
      KitDrawImage(560, 200, ImageBank[IMG_CHANGE + 7], 1);
    }
    // A hero style left in selected has no picture to show.
    if (selected >= FORM_NOCHI && selected <= FORM_BOMMER) {
      KitDrawImage(295, 200, ImageBank[kForms[selected - FORM_NOCHI].picture], 1);
    }
    KitFlip();
    blink = (blink + 1) % 40;
  }

  const bool changed = selected != style;
  style = selected;
  if (changed) {
    SoundBank::PlayEffect(SND_CHANGE);
    superTimer = 0;
  }
  ZoomOut(capture, zoom, changed);
  if (CurrentRoom != nullptr) CurrentRoom->SetBusy();
  KitDeleteImage(capture);
}
