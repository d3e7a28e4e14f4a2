// The four element towns (rooms 21, 34, 50 and 66): signs and townspeople,
// an item shop, an inn, a save point, a skill shop and the villager who
// trades three souls of the town's element for its style skill. The fire
// town also narrates the story switch and the second story's opening.
#pragma once

#include "core/Inn.h"
#include "core/ItemShop.h"
#include "core/QuestionSign.h"
#include "core/SavePoint.h"
#include "core/SkillShop.h"
#include "core/TalkSign.h"
#include "rooms/RoomFrame.h"

struct TownSignData {
  int x;
  int y;
  int kind;
  int pageCount;
  const char* pages[2][4];
};

struct TownStock {
  int ids[4];
  int prices[4];
};

// What sets one town apart from the others.
struct TownData {
  int villagerX;
  int villagerY;
  int soulItem;
  int skillFlag;
  const char* requestLine;
  const char* questionLine;
  const char* yesPage[4];
  int signCount;
  const TownSignData* signs;
  const char* shopName;
  int shopX;
  int shopY;
  TownStock firstWares;
  TownStock secondWares;
  const char* innName;
  int innX;
  int innY;
  int innPrice;
  int saveX;
  int saveY;
  const char* skillShopName;
  int skillShopX;
  int skillShopY;
  TownStock firstSkills;
  TownStock secondSkills;
};

extern const TownData FireTownData;
extern const TownData EarthTownData;
extern const TownData WaterTownData;
extern const TownData WindTownData;

// The family: the villager's two signs come first in every town; the town
// class declares the rest and hands them over before its Setup.
class ElementTownRoom : public RoomFrame {
 public:
  static constexpr int kMusic = 7;

  QuestionSign soulGiftQuestion;
  TalkSign soulRequestTalk;

  void DrawOverlay() override { DrawOverlayTown(); }

 protected:
  explicit ElementTownRoom(const TownData& data) : data_(data) {}

  // The town's own members after the villager, in declaration order.
  void Attach(TalkSign* signs, ItemShop& itemShop, Inn& inn, SavePoint& savePoint,
              SkillShop& skillShop);
  // Every member object set up (first-story stock), villager hidden, object
  // slots aimed.
  void SetUpTownObjects();
  // The family's event: the second-story stock, then the soul gift.
  void TownEvent(Player& player);

  const TownData& data_;

 private:
  TalkSign* signs_ = nullptr;
  ItemShop* itemShop_ = nullptr;
  Inn* inn_ = nullptr;
  SavePoint* savePoint_ = nullptr;
  SkillShop* skillShop_ = nullptr;
};

class FireValley1Room : public ElementTownRoom {
 public:
  TalkSign clearTalk;
  TalkSign secondStoryTalk;
  TalkSign townSigns[6];
  ItemShop itemShop;
  Inn inn;
  SavePoint savePoint;
  SkillShop skillShop;
  FireValley1Room();
  void Setup() override;
  void Event(Player& player) override;
};

class EarthValley1Room : public ElementTownRoom {
 public:
  TalkSign townSigns[6];
  ItemShop itemShop;
  Inn inn;
  SavePoint savePoint;
  SkillShop skillShop;
  EarthValley1Room();
  void Setup() override;
  void Event(Player& player) override { TownEvent(player); }
};

class WaterVillage1Room : public ElementTownRoom {
 public:
  TalkSign townSigns[6];
  ItemShop itemShop;
  Inn inn;
  SavePoint savePoint;
  SkillShop skillShop;
  WaterVillage1Room();
  void Setup() override;
  void Event(Player& player) override { TownEvent(player); }
};

class WindMountain1Room : public ElementTownRoom {
 public:
  TalkSign townSigns[7];
  ItemShop itemShop;
  Inn inn;
  SavePoint savePoint;
  SkillShop skillShop;
  WindMountain1Room();
  void Setup() override;
  void Event(Player& player) override { TownEvent(player); }
};
