// A yes/no question followed by the answer pages of the choice; the room
// event that owns it acts on the answer.
#pragma once

#include "core/RoomObject.h"
#include "core/WindowScreen.h"

constexpr int QUESTION_YES_PAGE_MAX = 8;
constexpr int QUESTION_KIND_COUNT = 14;
constexpr int ANSWER_YES = 0;
constexpr int ANSWER_NO = 1;

class QuestionSign : public RoomObject {
 public:
  int yesPageCount = 0;
  TextPage question = {};
  TextPage noPage = {};
  TextPage yesPages[QUESTION_YES_PAGE_MAX] = {};

  void Init(int x, int y, int kind, const char* q1, const char* q2, const char* q3,
            const char* q4, const char* y1, const char* y2, const char* y3, const char* y4,
            const char* n1, const char* n2, const char* n3, const char* n4);
  void SetImageByKind();
  // Runs the question window: ANSWER_YES or ANSWER_NO. A window left by a
  // quit request or Escape answers no, with no answer page.
  int Ask(Player& player);

  int Update(Player& player) override;
};
