// Signposts, villagers and narrators: pages of four lines, one page per
// fresh press of Down.
#pragma once

#include "core/RoomObject.h"
#include "core/WindowScreen.h"

constexpr int TALK_PAGE_MAX = 15;
constexpr int TALK_KIND_COUNT = 15;

// ImageBank slot of each sprite kind of talk and question signs.
extern const int SignKindImageSlots[TALK_KIND_COUNT];

class TalkSign : public RoomObject {
 public:
  int pageCount = 0;
  TextPage pages[TALK_PAGE_MAX] = {};

  void Init(int x, int y, int kind, const char* l1, const char* l2, const char* l3,
            const char* l4);
  // A sign holds 15 pages; further pages are dropped.
  void AddPage(const char* l1, const char* l2, const char* l3, const char* l4);
  void SetImageByKind();

  void Action(Player& player) override;
  int Update(Player& player) override;
};
