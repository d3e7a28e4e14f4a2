/*
 * Signs that show pages of four text lines. Init places a 50-pixel sign with its kind's picture
 * and its first page, and AddPage appends further pages. Update opens the window when the player
 * touches the sign, presses Up and stands on the ground, then reports OBJECT_WINDOW. Action draws
 * each page over a frozen copy of the screen and moves to the next page on a fresh press of Down.
 */
#include "core/TalkSign.h"

#include "core/ImageBank.h"
#include "core/PadInput.h"
#include "core/Player.h"
#include "core/SoundBank.h"

// Indexed by kind; SetImageByKind ignores a kind outside 0..14, and the sign keeps whatever image
// it had.
const int SignKindImageSlots[TALK_KIND_COUNT] = {1, 2, 5, 7, 8, 10, 11, 12, 473, 13, 14, 15, 16, 17, 18};

namespace {
constexpr int kSignSize = 50;
}

void TalkSign::Init(int nx, int ny, int nkind, const char* l1, const char* l2, const char* l3,
                    const char* l4) {
  x = nx;
  y = ny;
  width = kSignSize;
  height = kSignSize;
  kind = nkind;
  SetImageByKind();
  active = 1;
  CopyPage(pages[0], l1, l2, l3, l4);
  pageCount = 1;
}

void TalkSign::AddPage(const char* l1, const char* l2, const char* l3, const char* l4) {
  if (pageCount < 0 || pageCount >= TALK_PAGE_MAX) return;
  CopyPage(pages[pageCount], l1, l2, l3, l4);
  ++pageCount;
}

void TalkSign::SetImageByKind() {
  if (kind >= 0 && kind < TALK_KIND_COUNT) image = ImageBank[SignKindImageSlots[kind]];
}

void TalkSign::Action(Player&) {
  ScreenCapture capture;
  // pageCount is public, so it is capped at TALK_PAGE_MAX before it indexes `pages`.
  const int count = pageCount < TALK_PAGE_MAX ? pageCount : TALK_PAGE_MAX;
  for (int p = 0; p < count; ++p) {
    PadInput.Update();
    // A Down press already waiting passes the page over unseen.
    if (!PadInput.pressed[PAD_DOWN]) {
      ShowUntilDown([&] {
        KitClearScreen();
        capture.Draw(0);
        DrawTextPage(pages[p]);
      });
    }
    // The cursor sound plays once per page, also for a skipped page or after a quit request ended
    // ShowUntilDown.
    SoundBank::PlayEffect(SND_CURSOR);
  }
  // Redraws the captured room picture and shows it, so the last page does not stay on screen after
  // the window closes.
  capture.Draw(1);
  KitFlip();
}

int TalkSign::Update(Player& player) {
  if (Touches(player) && PadInput.pressed[PAD_UP] && player.state == STATE_GROUND) {
    Action(player);
    return OBJECT_WINDOW;
  }
  return OBJECT_NOTHING;
}
