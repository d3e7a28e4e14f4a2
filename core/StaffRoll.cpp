/*
 * Plays the end-of-game credits. The constructor fills `lines` with the default epilogue and fills
 * the staff pages from `kStaffPages`, each with a background picture. SetEpilogue may then swap
 * the lines for another ending's text. Update first scrolls the epilogue upward over black, then
 * shows each staff page in turn. `frame` is the one counter all of these share: PlayEpilogue and
 * PlayPage each reset it to 0 before their loop. Every loop pumps the kit's messages and stops
 * early on a quit request, and Update returns 0 either way.
 */
#include "core/StaffRoll.h"

#include <cstring>

#include "core/ImageBank.h"
#include "core/WindowScreen.h"
#include "kit/kit.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kLineSpacing = 60;
// The scroll lasts kLineSpacing * count + 580 passes: the 11 default lines give 660 + 580 = 1240
// passes, and by then the last line (starting at y 480 + 600) has reached y -160.
constexpr int kEpilogueTail = 580;  // passes after the last line enters
// A page lasts 180 passes: it slides in during passes 0..19, holds during 20..159 and slides out
// from pass 160 on.
constexpr int kPagePasses = 180;
constexpr int kSlidePasses = 20;
constexpr int kSlideOutFrom = 160;

const char* const kEpilogue[] = {
    "ゴロゾの黒い野望は打ち砕かれ", "世界に平和が訪れた", "",
    "ニンゲンも精霊も",             "もう二度と戦争はするまいと", "心に決めるのでした",
    "",                             "そしてRuvakは",             "修行の旅を続けるのであった",
    "僕たちの青春はこれからだ！",   "完",
};

const char* const kEmperorEpilogue[] = {
    "こうして", "Ruvakは世界の神となった", "", "そして邪悪な欲望に突き動かされ", "",
    "地上の生き物を虐殺し続けるのだった",
};

const char* const kDreamEpilogue[] = {
    "Ruvakが目覚めると",
    "そこは自分の家でした。",
    "「すごく強くなった夢を見た気がするなぁ」",
    "",
    "Ruvakが見たものは、夢だったのでしょうか？",
    "それとも・・・・",
    "",
    "いずれにしろ",
    "Ruvakは自分の意思で生きていくことでしょう",
    "彼の心に、もうカオスは無いのだから・・・",
    "",
    "Congratulations!!",
};

const char* const kPeaceEpilogue[] = {
    "こうして世界に平和が訪れた", "", "Ruvakは森に帰った", "", "", "", "完", "", "", "", "",
    "これでRuvakの伝説はお終いです", "Thank you for playing！",
};

struct StaffPage {
  const char* title;
  const char* name;
};

// Our own credits: the team and the player, no person's name.
const StaffPage kStaffPages[] = {
    {"Director", "Ruvak開発チーム"}, {"STORY", "Ruvak開発チーム"},
    {"PROGRAM", "Ruvak開発チーム"},  {"GRAPHIC", "Ruvak開発チーム"},
    {"MUSIC", "Ruvak開発チーム"},    {"SPECIAL THANKS", "遊んでくれたあなた"},
};

// Element count of a string table at compile time, as an int for loop bounds and lineCount.
template <std::size_t N>
constexpr int Count(const char* const (&)[N]) {
  return static_cast<int>(N);
}

// Left edge that centres `text` on x = centre, measured with the given font handle, so it matches
// what KitDrawTextWithFont draws.
int CenteredX(int centre, const char* text, int font) {
  return centre - KitTextWidthWithFont(text, static_cast<int>(std::strlen(text)), font) / 2;
}

}  // namespace

// Only row 0 of each page's names is filled; the other rows keep the empty text of the member
// initialisers and draw nothing visible.
StaffRoll::StaffRoll() {
  for (int i = 0; i < Count(kEpilogue); ++i)
    CopyWindowText(lines[i], kEpilogue[i], STAFF_LINE_SIZE);
  lineCount = Count(kEpilogue);
  // pageCount is 6, taken from the table, well under STAFF_PAGE_MAX.
  pageCount = static_cast<int>(sizeof kStaffPages / sizeof kStaffPages[0]);
  for (int i = 0; i < pageCount; ++i) {
    CopyWindowText(pageTitles[i], kStaffPages[i].title, STAFF_TEXT_SIZE);
    CopyWindowText(pageNames[i][0], kStaffPages[i].name, STAFF_TEXT_SIZE);
    // Page i uses ImageBank slot IMG_BACKGROUND + i, so the six pages need six consecutive
    // background slots.
    pageBackgrounds[i] = ImageBank[IMG_BACKGROUND + i];
  }
  frame = 0;
}

// An unknown type returns early and keeps the current lines. A shorter epilogue leaves old text in
// the slots past `count`, but lineCount hides it.
void StaffRoll::SetEpilogue(int type) {
  const char* const* text = nullptr;
  int count = 0;
  switch (type) {
    case EPILOGUE_EMPEROR:
      text = kEmperorEpilogue;
      count = Count(kEmperorEpilogue);
      break;
    case EPILOGUE_DREAM:
      text = kDreamEpilogue;
      count = Count(kDreamEpilogue);
      break;
    case EPILOGUE_PEACE:
      text = kPeaceEpilogue;
      count = Count(kPeaceEpilogue);
      break;
    default:
      return;
  }
  for (int i = 0; i < count; ++i) CopyWindowText(lines[i], text[i], STAFF_LINE_SIZE);
  lineCount = count;
}

int StaffRoll::Update(Player&) {
  PlayEpilogue();
  // Both fonts are made once for all pages and deleted after the last page, including when a page
  // loop stopped early on a quit request.
  const int titleFont = KitCreateFont(nullptr, 40, 3, -1, -1, -1, -1, -1, -1);
  const int nameFont = KitCreateFont(nullptr, 20, 2, -1, -1, -1, -1, -1, -1);
  // pageCount is public, so it is clamped into 0..STAFF_PAGE_MAX before it indexes the page
  // arrays.
  const int pages = pageCount < 0 ? 0 : pageCount < STAFF_PAGE_MAX ? pageCount : STAFF_PAGE_MAX;
  for (int i = 0; i < pages; ++i) PlayPage(i, titleFont, nameFont);
  KitDeleteFont(titleFont);
  KitDeleteFont(nameFont);
  return 0;
}

void StaffRoll::PlayEpilogue() {
  // Every roll starts at the bottom, also a second one.
  frame = 0;
  // The same clamp as for pages keeps `i` inside `lines`.
  const int count = lineCount < 0 ? 0 : lineCount < STAFF_LINE_MAX ? lineCount : STAFF_LINE_MAX;
  const int end = kLineSpacing * count + kEpilogueTail;
  const unsigned int white = KitColor(255, 255, 255);
  while (frame < end) {
    if (KitProcessMessages() != 0) return;
    KitDrawRect(0, 0, kScreenWidth, kScreenHeight, KitColor(0, 0, 0), 1);
    for (int i = 0; i < count; ++i) {
      // Lines fill their whole field only when they come from elsewhere;
      // never read past it.
      const int len = static_cast<int>(strnlen(lines[i], STAFF_LINE_SIZE));
      char text[STAFF_LINE_SIZE + 1];
      std::memcpy(text, lines[i], len);
      text[len] = '\0';
      const int w = KitTextWidth(text, len);
      KitDrawTextFormat(kScreenWidth / 2 - w / 2, kScreenHeight + kLineSpacing * i - frame, white,
                        "%s", text);
    }
    ++frame;
    KitFlip();
  }
}

void StaffRoll::PlayPage(int i, int titleFont, int nameFont) {
  frame = 0;
  // Even pages centre their text at x 170 and odd pages at x 470; the black box covers the other
  // side of the screen.
  const bool even = i % 2 == 0;
  const int centre = even ? 170 : 470;
  char title[STAFF_TEXT_SIZE + 1] = {};
  char names[STAFF_NAME_ROWS][STAFF_TEXT_SIZE + 1] = {};
  // The buffers are one byte longer than a field and start zeroed, so copying a whole field always
  // leaves a terminator.
  std::memcpy(title, pageTitles[i], STAFF_TEXT_SIZE);
  for (int j = 0; j < STAFF_NAME_ROWS; ++j) std::memcpy(names[j], pageNames[i][j], STAFF_TEXT_SIZE);
  const int tx = CenteredX(centre, title, titleFont);
  int nx[STAFF_NAME_ROWS];
  for (int j = 0; j < STAFF_NAME_ROWS; ++j) nx[j] = CenteredX(centre, names[j], nameFont);

  const unsigned int white = KitColor(255, 255, 255);
  const unsigned int black = KitColor(0, 0, 0);
  while (frame < kPagePasses && KitProcessMessages() == 0) {
    const int f = frame;
    int titleY, rowY, boxX1, boxX2;
    // Slide in: at f 0 the title is at y -50, the rows at 480 and an even page's box at 640. At f
    // 19 they are at 45, 176 and 412, next to the held values 50, 160 and 400.
    if (f < kSlidePasses) {
      titleY = 5 * f - 50;
      rowY = 16 * (30 - f);
      boxX1 = even ? 640 - 12 * f : 0;
      boxX2 = even ? 640 : 12 * f;
    } else if (f < kSlideOutFrom) {
      titleY = 50;
      rowY = 160;
      boxX1 = even ? 400 : 0;
      boxX2 = even ? 640 : 240;
    } else {
      titleY = 850 - 5 * f;
      rowY = 16 * (f - 150);
      boxX1 = even ? 12 * f - 1520 : 0;
      boxX2 = even ? 640 : 12 * (180 - f);
    }
    // The background fills the whole frame first, so nothing from the last pass stays on screen.
    KitDrawImage(0, 0, pageBackgrounds[i], 0);
    KitDrawTextWithFont(tx, titleY, title, white, titleFont);
    for (int j = 0; j < STAFF_NAME_ROWS; ++j)
      KitDrawTextWithFont(nx[j], rowY + 50 * j, names[j], white, nameFont);
    // The box is drawn last, so it hides any text that slides under it.
    KitDrawRect(boxX1, 0, boxX2, kScreenHeight, black, 1);
    ++frame;
    KitFlip();
  }
}
