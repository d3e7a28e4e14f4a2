/*
 * Asks a yes/no question when the player, standing on the ground, touches the sign and presses up.
 * The question is drawn over a capture of the screen. A yes shows the yes pages and a no shows the
 * single no page, each one waiting for down. Init fills the pages and the sign image, and Update
 * is the per-update check that runs Ask. Update returns OBJECT_WINDOW for a yes and
 * OBJECT_ANSWER_NO otherwise.
 */
#include "core/QuestionSign.h"

#include "core/ImageBank.h"
#include "core/PadInput.h"
#include "core/Player.h"
#include "core/SoundBank.h"
#include "core/TalkSign.h"

namespace {
constexpr int kSignSize = 50;
}

// Each page takes four lines. Only the first yes page is filled, so yesPageCount starts at 1.
void QuestionSign::Init(int nx, int ny, int nkind, const char* q1, const char* q2,
                        const char* q3, const char* q4, const char* y1, const char* y2,
                        const char* y3, const char* y4, const char* n1, const char* n2,
                        const char* n3, const char* n4) {
  x = nx;
  y = ny;
  width = kSignSize;
  height = kSignSize;
  kind = nkind;
  SetImageByKind();
  active = 1;
  CopyPage(question, q1, q2, q3, q4);
  CopyPage(yesPages[0], y1, y2, y3, y4);
  CopyPage(noPage, n1, n2, n3, n4);
  yesPageCount = 1;
}

void QuestionSign::SetImageByKind() {
  // A kind out of range leaves image as it was.
  if (kind >= 0 && kind < QUESTION_KIND_COUNT) image = ImageBank[SignKindImageSlots[kind]];
}

int QuestionSign::Ask(Player&) {
  ScreenCapture capture;
  int c = ANSWER_YES;
  // Leaving by a quit request or Escape is no answer at all: it must not
  // count as a yes the player never gave.
  bool answered = false;
  if (!WindowQuitRequested()) {
    for (;;) {
      if (WindowEscapeHeld()) break;
      PadInput.Update();
      // Z is read before the arrows, so the answer is the cursor position left by the previous
      // update.
      if (PadInput.pressed[PAD_Z]) {
        answered = true;
        break;
      }
      if (PadInput.pressed[PAD_DOWN]) {
        c = ANSWER_NO;
        SoundBank::PlayEffect(SND_CURSOR);
      } else if (PadInput.pressed[PAD_UP]) {
        c = ANSWER_YES;
        SoundBank::PlayEffect(SND_CURSOR);
      }
      KitClearScreen();
      capture.Draw(0);
      DrawBlueBox(400, 250, 520, 340);
      DrawBlueBox(40, 40, 600, 200);
      for (int i = 0; i < PAGE_LINE_COUNT; ++i) DrawWindowText(60, 50 + 40 * i, question[i]);
      DrawWindowText(570, 170, "↓");
      DrawWindowText(450, 260, "はい");
      DrawWindowText(450, 310, "いいえ");
      // The cursor row is 260 + 50·c, beside the yes text at 260 when c is 0 and the no text at
      // 310 when c is 1.
      DrawWindowCursor(410, 260 + 50 * c);
      KitFlip();
      if (WindowQuitRequested()) break;
    }
  }

  if (!answered) {
    c = ANSWER_NO;
  } else if (c == ANSWER_YES) {
    // The count is clamped so a larger yesPageCount never reads past yesPages.
    const int count = yesPageCount < QUESTION_YES_PAGE_MAX ? yesPageCount : QUESTION_YES_PAGE_MAX;
    for (int p = 0; p < count; ++p) {
      if (WindowEscapeHeld()) break;
      PadInput.Update();
      // A page is skipped when down is already pressed at this poll, yet the cursor sound still
      // plays.
      if (!PadInput.pressed[PAD_DOWN]) {
        ShowUntilDown([&] {
          capture.Draw(1);
          DrawTextPage(yesPages[p]);
        });
      }
      SoundBank::PlayEffect(SND_CURSOR);
    }
  } else {
    ShowUntilDown([&] {
      capture.Draw(1);
      DrawTextPage(noPage);
    });
    SoundBank::PlayEffect(SND_CURSOR);
  }

  capture.Draw(1);
  KitFlip();
  return c;
}

int QuestionSign::Update(Player& player) {
  if (Touches(player) && PadInput.pressed[PAD_UP] && player.state == STATE_GROUND)
    return Ask(player) == ANSWER_YES ? OBJECT_WINDOW : OBJECT_ANSWER_NO;
  return OBJECT_NOTHING;
}
