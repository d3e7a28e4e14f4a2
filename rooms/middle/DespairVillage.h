// The despair village (room 84), hub of the middle story. A guide at the
// east end reacts to the story step: it opens the way into the hideout, the
// temple rematches and the secret passage, and at last shows what it is and
// warps the player away. From step 24 on the villagers are gone, a second
// shop stands in the village and a door at the foot of the cross leads on.
// In the first story two items unlock a ghost's talk with a sealed question
// and a shop for the destruction-sword skill.
#pragma once

#include "core/Inn.h"
#include "core/ItemShop.h"
#include "core/QuestionSign.h"
#include "core/SavePoint.h"
#include "core/SkillShop.h"
#include "core/TalkSign.h"
#include "rooms/RoomFrame.h"

class DespairVillageRoom : public RoomFrame {
 public:
  static constexpr int kMemoryItem = 35;
  static constexpr int kSwordItem = 36;
  static constexpr int kCrossColumn = 6;
  static constexpr int kCrossRow = 6;

  TalkSign villagerTalk1;
  TalkSign villagerTalk2;
  TalkSign villagerTalk3;
  TalkSign guideTalk0;
  TalkSign guideTalk1;
  TalkSign guideTalk5;
  TalkSign guideTalk9;
  TalkSign guideTalk12;
  TalkSign clearedTalk;
  TalkSign memoryTalk;
  QuestionSign sealQuestion;
  ItemShop sorrowShop;
  ItemShop mightyShop;
  Inn graveInn;
  SavePoint savePoint;
  SkillShop skillShop;
  SkillShop swordSkillShop;

  DespairVillageRoom();
  void Setup() override;
  void Event(Player& player) override;
  void DrawOverlay() override;

 private:
  // Shows one member: active and driven; its Update's result.
  int Show(RoomObject& object, Player& player);
  // Hides the guides before `shown` in the order the story meets them.
  void HideGuidesBefore(const TalkSign* shown);
  // The guide of a step: the earlier ones hidden, this one shown.
  int ShowGuide(TalkSign& guide, Player& player);
  // From step 24 on: the cross door opens and the village changes.
  void OpenGarden();
};
