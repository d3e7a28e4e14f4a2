// The roll that closes every ending: an epilogue climbing over black, then
// staff pages sliding in over their backgrounds. Played modally by the
// ending room's event through Update.
#pragma once

#include "core/RoomObject.h"

constexpr int STAFF_LINE_MAX = 100;
constexpr int STAFF_LINE_SIZE = 60;
constexpr int STAFF_PAGE_MAX = 50;
constexpr int STAFF_NAME_ROWS = 5;
constexpr int STAFF_TEXT_SIZE = 30;

constexpr int EPILOGUE_EMPEROR = 0;
constexpr int EPILOGUE_DREAM = 1;
constexpr int EPILOGUE_PEACE = 2;

class StaffRoll : public RoomObject {
 public:
  char lines[STAFF_LINE_MAX][STAFF_LINE_SIZE] = {};
  char pageNames[STAFF_PAGE_MAX][STAFF_NAME_ROWS][STAFF_TEXT_SIZE] = {};
  int pageCount = 0;
  int pageBackgrounds[STAFF_PAGE_MAX] = {};
  char pageTitles[STAFF_PAGE_MAX][STAFF_TEXT_SIZE] = {};
  int lineCount = 0;
  int frame = 0;

  StaffRoll();

  void SetEpilogue(int type);
  // Plays the whole roll and returns 0 when it is over.
  int Update(Player& player) override;

 private:
  void PlayEpilogue();
  void PlayPage(int i, int titleFont, int nameFont);
};
