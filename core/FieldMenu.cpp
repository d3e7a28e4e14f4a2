// The field menu: a modal menu over a darkened capture of the screen with
// the item window, the skill window, closing and ending the game; and the
// status bar drawn along the bottom of every frame.
#include "core/FieldMenu.h"

#include <cstring>

#include "core/DrawHelpers.h"
#include "core/ImageBank.h"
#include "core/ItemCatalog.h"
#include "core/PadInput.h"
#include "core/Player.h"
#include "core/Room.h"
#include "core/SoundBank.h"
#include "core/WinMain.h"
#include "kit/kit.h"

FieldMenuState FieldMenu;

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kDigitsSmall = 313;  // num3.png
constexpr int kDigitsLevel = 303;  // num2.png
constexpr int kStatusLeft = 26;
constexpr int kStatusRight = 27;

// The texts are fixed buffers of CATALOG_TEXT_SIZE filled by the catalog lookups; only the skill
// window uses command.
struct Entry {
  int id = 0;
  char name[CATALOG_TEXT_SIZE] = {};
  char description[CATALOG_TEXT_SIZE] = {};
  char command[CATALOG_TEXT_SIZE] = {};
};

struct List {
  Entry entries[FIELD_MENU_LIST_MAX];
  int count = 0;
};

unsigned int White() { return KitColor(255, 255, 255); }

// Pointer to ten consecutive handles starting at slot, read as a digit set.
const int* Digits(int slot) { return &ImageBank.handles[slot]; }

// A menu loop ends early on a quit request or Escape; the main loop then
// ends the program.
bool QuitRequested() { return KitProcessMessages() != 0 || KitKeyDown(KIT_KEY_ESCAPE) != 0; }

// In these four rooms A plays the error sound and the menu does not open.
bool RefusesMenu(int roomId) {
  return roomId == 187 || roomId == 188 || roomId == 209 || roomId == 210;
}

void BuildItemList(const Player& player, List& list) {
  list.count = 0;
  // Item ids in ascending order, only those with a positive count, stopping at the list cap.
  for (int id = 0; id < PLAYER_ITEM_SLOTS && list.count < FIELD_MENU_LIST_MAX; ++id) {
    if (player.GetItemCount(id) <= 0) continue;
    Entry& e = list.entries[list.count++];
    e = Entry{};
    e.id = id;
    GetItemInfo(id, e.name, e.description);
  }
}

// Arrow moves of the two-column lists: right/down +1/+2 while below the
// count, left/up -1/-2 while not below 0; all four tested in one pass.
void MoveListCursor(int& cursor, int count) {
  // Presses in one frame combine: right and down together move 3 when the count allows. With count
  // 5, down from 2 gives 4, and down again is refused since 6 is not below 5.
  if (PadInput.pressed[PAD_RIGHT] && cursor + 1 < count) { cursor += 1; SoundBank::PlayEffect(SND_CURSOR); }
  if (PadInput.pressed[PAD_DOWN] && cursor + 2 < count) { cursor += 2; SoundBank::PlayEffect(SND_CURSOR); }
  if (PadInput.pressed[PAD_LEFT] && cursor - 1 >= 0) { cursor -= 1; SoundBank::PlayEffect(SND_CURSOR); }
  if (PadInput.pressed[PAD_UP] && cursor - 2 >= 0) { cursor -= 2; SoundBank::PlayEffect(SND_CURSOR); }
}

void DrawListCursor(int cursor) {
  // Cursor 3 is drawn at (400, 26), 30 px left of and 3 px above entry 3's text at (430, 29).
  KitDrawImage(200 + 200 * (cursor % 2), 12 + 14 * (cursor / 2), ImageBank[IMG_CURSOR], 1);
}

// Moves the entry at `from` to `to` (to < from), shifting the ones between down.
void MoveEntryUp(int* ids, int from, int to) {
  const int moved = ids[from];
  // With ids [a, b, c, d], from 3 and to 1, the result is [a, d, b, c].
  for (int i = from; i > to; --i) ids[i] = ids[i - 1];
  ids[to] = moved;
}

int PositionOf(const int* ids, int count, int id) {
  for (int i = 0; i < count; ++i)
    if (ids[i] == id) return i;
  return 0;  // absent reads as 0, as the reordering expects
}

}  // namespace

int FieldMenuState::Update(Player& player, Room& room) {
  // wasOpen becomes 1 only when the menu was shown and closed; the return value is 1 only for
  // ending the game.
  wasOpen = 0;
  if (!PadInput.pressed[PAD_A]) return 0;
  if (RefusesMenu(player.GetRoomId())) {
    SoundBank::PlayEffect(SND_ERROR);
    return 0;
  }

  // This capture of the front buffer is the frozen backdrop of every window until the menu closes.
  const int capture = KitCreateImage(kScreenWidth, kScreenHeight);
  KitSetDrawTarget(KIT_TARGET_FRONT);
  KitCopyScreenToImage(0, 0, kScreenWidth, kScreenHeight, capture);
  KitSetDrawTarget(KIT_TARGET_BACK);

  // Subtracts a grey rising from 0 to 87 in steps of 3; DrawBackdrop then subtracts 90 on every
  // frame.
  for (int v = 0; v < 90; v += 3) {  // 30 frames of darkening
    KitDrawImage(0, 0, capture, 1);
    KitSetBlendMode(KIT_BLEND_SUB, 255);
    KitDrawRect(0, 0, kScreenWidth, kScreenHeight, KitColor(v, v, v), 1);
    KitSetBlendMode(KIT_BLEND_NONE, 255);
    KitFlip();
  }
  PadInput.Update();

  static const char* const kHelp[4][2] = {
      {"持っているアイテムをつかったり", "おもむろに食べたりする"},
      {"会得した技のリストを閲覧します", ""},
      {"メニューを閉じます", ""},
      {"現実に帰ります", ""},
  };
  int row = 0;
  bool close = false;
  // One row move or action per frame: up, down, Z and A are tested as an else-if chain, so up wins
  // over the rest. The item and skill windows block inside this loop and return to it.
  while (!close) {
    if (QuitRequested()) break;
    PadInput.Update();
    DrawBackdrop(capture);
    DrawStatusBar(player, room);
    // Cursor rows at y 50, 100, 150 and 200 match the menu texts drawn in DrawBackdrop.
    KitDrawImage(15, 50 * (row + 1), ImageBank[IMG_CURSOR], 1);
    DrawHelp(kHelp[row][0], kHelp[row][1]);

    if (PadInput.pressed[PAD_UP]) {
      if (row > 0) { row -= 1; SoundBank::PlayEffect(SND_CURSOR); }
    } else if (PadInput.pressed[PAD_DOWN]) {
      if (row < 3) { row += 1; SoundBank::PlayEffect(SND_CURSOR); }
    } else if (PadInput.pressed[PAD_Z]) {
      if (row == 0) {
        SoundBank::PlayEffect(SND_ENTER);
        ItemList(player, room, capture);
      } else if (row == 1) {
        SoundBank::PlayEffect(SND_ENTER);
        SkillList(player, room, capture);
      } else if (row == 2) {
        SoundBank::PlayEffect(SND_CANCEL);
        close = true;
      } else {
        // End of the game: no sound, no pause, wasOpen stays 0. The capture
        // is freed all the same; the program ends right after.
        KitDeleteImage(capture);
        return 1;
      }
    } else if (PadInput.pressed[PAD_A]) {
      SoundBank::PlayEffect(SND_CANCEL);
      close = true;
    }
    KitFlip();
  }

  // A quit request also ends up here, with the normal close, the half-second wait and wasOpen set.
  KitDeleteImage(capture);
  KitSetDrawTarget(KIT_TARGET_BACK);
  wasOpen = 1;
  KitWaitMilliseconds(500);
  PadInput.Update();
  return 0;
}

void FieldMenuState::DrawBackdrop(int capture) {
  KitDrawImage(0, 0, capture, 1);
  KitSetBlendMode(KIT_BLEND_SUB, 255);
  KitDrawRect(0, 0, kScreenWidth, kScreenHeight, KitColor(90, 90, 90), 1);
  KitSetBlendMode(KIT_BLEND_NONE, 255);
  const unsigned int green = KitColor(0, 150, 0);
  // Three translucent green windows: the menu column, the help box across the bottom, and the list
  // area to the right.
  DrawWindowBox(10, 10, 200, 300, green, 190);
  DrawWindowBox(10, 300, 630, 400, green, 190);
  DrawWindowBox(200, 10, 630, 300, green, 190);
  KitDrawImage(0, 0, ImageBank[kStatusLeft], 1);
  KitDrawImage(560, 428, ImageBank[kStatusRight], 1);
  KitDrawTextFormat(60, 50, White(), "アイテム");
  KitDrawTextFormat(60, 100, White(), "所持スキル");
  KitDrawTextFormat(60, 150, White(), "メニュー閉じる");
  KitDrawTextFormat(60, 200, White(), "ゲーム終了");
}

void FieldMenuState::DrawListEntry(int index, int count, const char* text) {
  const int x = 230 + 200 * (index % 2);
  const int y = 15 + 14 * (index / 2);
  KitDrawTextFormatWithFont(x, y, White(), FontHandle, "%s", text);
  // Only counts above 0 are drawn, 120 px right of the name; the skill window passes 0.
  if (count > 0) KitDrawTextFormatWithFont(x + 120, y, White(), FontHandle, ":%d", count);
}

void FieldMenuState::DrawHelp(const char* line1, const char* line2) {
  KitDrawTextFormat(70, 320, White(), "%s", line1);
  KitDrawTextFormat(70, 360, White(), "%s", line2);
}

void FieldMenuState::ItemList(Player& player, Room& room, int capture) {
  List list;
  BuildItemList(player, list);
  // With no items the window never opens, and Z gives only the enter sound.
  if (list.count == 0) return;

  int cursor = 0;
  while (!PadInput.pressed[PAD_A]) {  // A pressed with the opening Z skips the window
    if (QuitRequested()) break;
    PadInput.Update();
    // With the last item used up the window stays open and empty: Z then
    // has nothing under the cursor and uses nothing.
    if (PadInput.pressed[PAD_Z] && list.count > 0) {
      // The list is rebuilt after each use because a used-up item drops out. With three items, the
      // cursor on the last and that one used up, the cursor clamps from 2 to 1.
      UseItem(list.entries[cursor].id, player);
      BuildItemList(player, list);
      if (cursor >= list.count && cursor > 0) cursor = list.count > 0 ? list.count - 1 : 0;
    }
    MoveListCursor(cursor, list.count);

    KitClearScreen();
    DrawBackdrop(capture);
    for (int i = 0; i < list.count; ++i)
      DrawListEntry(i, player.GetItemCount(list.entries[i].id), list.entries[i].name);
    DrawHelp(list.count > 0 ? list.entries[cursor].description : "", "");
    DrawListCursor(cursor);
    DrawStatusBar(player, room);
    KitFlip();
  }
  PadInput.Update();
}

int FieldMenuState::BuildSkillList(const Player& player, int ids[FIELD_MENU_LIST_MAX]) {
  int count = 0;
  auto add = [&](int id) {
    // Only learned skills are listed, capped at the list size.
    if (player.flags[id] != 0 && count < FIELD_MENU_LIST_MAX) ids[count++] = id;
  };
  // First story: flags 80 to 113. Second story: 120 to 153 and 190 to 199, skipping 154 to 189.
  if (player.flags[Player::storyMode] != 1) {
    for (int id = 80; id <= 113; ++id) add(id);
    return count;
  }
  for (int id = 120; id <= 199; ++id)
    if (id < 154 || id > 189) add(id);
  // Each companion's late skill goes next to its other skills.
  const int moves[2][2] = {{152, 142}, {153, 123}};
  for (const auto& m : moves) {
    const int from = PositionOf(ids, count, m[0]);
    const int to = PositionOf(ids, count, m[1]);
    // MoveEntryUp puts 152 where 142 was and shifts 142 and the rest down one, so 152 comes just
    // before 142; likewise 153 comes before 123. An unlearned skill on either side leaves the
    // order alone.
    if (from != 0 && to != 0 && to < from) MoveEntryUp(ids, from, to);
  }
  return count;
}

void FieldMenuState::SkillList(Player& player, Room& room, int capture) {
  int ids[FIELD_MENU_LIST_MAX];
  const int count = BuildSkillList(player, ids);
  // With no skills the window does not open.
  if (count == 0) return;
  List list;
  list.count = count;
  for (int i = 0; i < count; ++i) {
    Entry& e = list.entries[i];
    e.id = ids[i];
    GetSkillInfo(ids[i], e.name, e.description, e.command);
  }

  int cursor = 0;
  while (!PadInput.pressed[PAD_A]) {
    if (QuitRequested()) break;
    PadInput.Update();
    MoveListCursor(cursor, list.count);
    DrawBackdrop(capture);
    for (int i = 0; i < list.count; ++i) DrawListEntry(i, 0, list.entries[i].name);
    // The help shows the command on the first line and the description under it. The entries are
    // looked up once and do not change while the window is open.
    DrawHelp(list.entries[cursor].command, list.entries[cursor].description);
    DrawListCursor(cursor);
    DrawStatusBar(player, room);
    KitFlip();
  }
  PadInput.Update();
}

void FieldMenuState::UseItem(int id, Player& player) {
  // Each listed id applies its effect, then plays SND_USE_ITEM and removes one. Percentages are
  // integer-truncated, so 5% of 350 max HP heals 17.
  switch (id) {
    case 0: player.Heal(10); break;
    case 1: player.Heal(50); break;
    case 2: player.AddMp(30); break;
    case 3:
      player.AddMp(player.maxMp * 5 / 100);
      player.Heal(player.maxHp * 5 / 100);
      break;
    case 4: player.AddMp(50); break;
    case 5: player.Heal(300); break;
    case 6: player.Heal(30); break;
    case 7: player.AddAttack(2); break;
    case 8: player.AddStars(1); break;
    case 9: player.Heal(100); break;
    case 10:
      player.Heal(9999);
      player.AddMp(9999);
      break;
    case 11: player.Heal(player.maxHp * 15 / 100); break;
    case 12: player.AddMp(player.maxMp * 15 / 100); break;
    case 13: player.AddMaxHp(50); break;
    case 14: player.AddMaxMp(20); break;
    case 28:
      player.AddMp(player.maxMp * 10 / 100);
      player.Heal(player.maxHp * 10 / 100);
      break;
    case 31: player.AddGauge(40); break;
    default:
      SoundBank::PlayEffect(SND_ERROR);  // no effect: refused and kept
      return;
  }
  SoundBank::PlayEffect(SND_USE_ITEM);
  player.AddItem(id, -1);
}

void FieldMenuState::DrawStatusBar(Player& player, Room& room) {
  // Counts from 0 to 60 and wraps, one step per call; the gauges below flash from it.
  blink = blink >= 60 ? 0 : blink + 1;

  const unsigned int rim = KitColor(0, 0, 150);
  KitSetBlendMode(KIT_BLEND_ALPHA, 190);
  KitDrawRect(5, 405, 635, 477, KitColor(100, 100, 255), 1);
  KitDrawRect(6, 406, 634, 476, rim, 0);
  KitDrawRect(5, 405, 635, 477, rim, 0);
  KitDrawRect(5, 435, 635, 477, rim, 0);
  KitSetBlendMode(KIT_BLEND_NONE, 255);

  KitDrawImage(0, 400, ImageBank[kStatusLeft], 1);
  KitDrawImage(560, 428, ImageBank[kStatusRight], 1);
  KitDrawTextFormat(55, 415, White(), "%s", room.name != nullptr ? room.name : "");

  KitDrawImage(480, 410, ImageBank[IMG_DROP], 1);
  DrawNumber(510, 410, 10, Digits(kDigitsSmall), player.GetMoney());

  const int* f = player.flags;
  if (f[85] == 1 || f[89] == 1 || f[93] == 1 || f[97] == 1) {  // a finishing skill is learned
    KitDrawRect(300, 410, 360, 429, KitColor(0, 0, 0), 1);
    // While the water style's super timer runs, the box shows that timer against 1200, switching
    // between blue and white every two calls. Otherwise it shows the gauge out of 200, flashing
    // white every three calls once it reaches 200.
    if (player.GetStyle() == STYLE_WATER && player.GetSuperTimer() > 0) {
      const unsigned int colour = (blink / 2) % 2 == 0 ? KitColor(0, 0, 150) : White();
      DrawGauge(301, 411, 59, 18, player.GetSuperTimer(), 1200, colour);
    } else {
      const bool flash = player.GetGauge() >= 200 && (blink / 3) % 2 == 1;
      DrawGauge(301, 411, 59, 18, player.GetGauge(), 200,
                flash ? White() : KitColor(255, 255, 100));
    }
  }

  KitDrawImage(380, 410, ImageBank[37], 1);
  DrawNumber(410, 410, 10, Digits(kDigitsSmall), player.GetStars());

  KitDrawImage(35, 435, ImageBank[28], 1);
  DrawNumber(85, 435, 20, Digits(kDigitsLevel), player.GetLevel());

  KitDrawImage(150, 435, ImageBank[29], 1);
  // The current value is right-aligned to end at x 220, the separator image sits at 220, and the
  // maximum starts at 235; MP and experience follow the same pattern.
  DrawNumberRight(220, 435, 10, Digits(kDigitsSmall), player.hp);
  KitDrawImage(220, 435, ImageBank[33], 1);
  DrawNumber(235, 435, 10, Digits(kDigitsSmall), player.maxHp);
  KitDrawImage(155, 455, ImageBank[32], 1);
  // The bar is 111 px: 150 of 300 HP draws 55 px.
  DrawGauge(156, 456, 111, 19, player.hp, player.maxHp, KitColor(255, 100, 100));

  KitDrawImage(290, 435, ImageBank[30], 1);
  DrawNumberRight(360, 435, 10, Digits(kDigitsSmall), player.GetMp());
  KitDrawImage(360, 435, ImageBank[33], 1);
  DrawNumber(375, 435, 10, Digits(kDigitsSmall), player.GetMaxMp());
  KitDrawImage(290, 455, ImageBank[32], 1);
  DrawGauge(291, 456, 111, 19, player.GetMp(), player.GetMaxMp(), KitColor(100, 255, 100));

  KitDrawImage(430, 435, ImageBank[31], 1);
  DrawNumberRight(530, 435, 10, Digits(kDigitsSmall), player.GetExp());
  KitDrawImage(530, 435, ImageBank[33], 1);
  DrawNumber(545, 435, 10, Digits(kDigitsSmall), player.GetNextLevelExp());

  KitDrawImage(430, 455, ImageBank[34], 1);
  DrawNumberRight(530, 455, 10, Digits(kDigitsSmall), player.GetAttack());
}
