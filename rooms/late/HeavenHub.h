// The hub in heaven (room 142), from which every late-game branch starts:
// the trials, the arena, the bouts, the memory rooms, the sealed land, the
// castle, the second story's mini-games and the post-clear extras. Setup
// builds the residents; the Event decides every frame, from the player's
// flags, items, money and story, which of them answer and where they lead.
#pragma once

#include "core/Inn.h"
#include "core/ItemShop.h"
#include "core/QuestionSign.h"
#include "core/SavePoint.h"
#include "core/SkillShop.h"
#include "core/TalkSign.h"
#include "rooms/RoomFrame.h"

class HeavenRoom : public RoomFrame {
 public:
  static constexpr int kRoomId = 142;
  // The proofs that open the gate tile to the sealed land.
  static constexpr int kKingProof = 19;
  static constexpr int kDemonProof = 20;
  static constexpr int kGateColumn = 8;
  static constexpr int kGateRow = 2;
  // Style skill flags, in trial order: fire, water, earth, wind.
  static constexpr int kStyleFlags[4] = {82, 86, 94, 90};
  static constexpr int kHuntPrice = 5000;
  static constexpr int kMoneyGamePrice = 3000;
  static constexpr int kTrialPassed = 8;
  // Exit 1 doubles as the warp of every accepted question.
  static constexpr int kWarpExit = 1;
  static constexpr int kCastleExit = 3;

  QuestionSign legendArenaQuestion;
  QuestionSign survivalQuestion;
  TalkSign welcomeSign;
  TalkSign arenaHopefulSign;
  TalkSign trialRumourSign;
  TalkSign windArrowSign;
  TalkSign earthArrowSign;
  TalkSign fireArrowSign;
  TalkSign waterArrowSign;
  TalkSign trialRuleSign;
  TalkSign finisherTipSign;
  TalkSign doorSign;
  TalkSign kingNochiSign;
  QuestionSign wayBackQuestion;
  QuestionSign fireTrialQuestion;
  QuestionSign waterTrialQuestion;
  QuestionSign windTrialQuestion;
  QuestionSign earthTrialQuestion;
  QuestionSign huntQuestion;
  QuestionSign moneyGameQuestion;
  TalkSign huntNoMoneySign;
  TalkSign moneyGameNoMoneySign;
  QuestionSign arenaQuestion;
  TalkSign challenge2RefusalSign;
  TalkSign challenge1RefusalSign;
  QuestionSign challenge2Question;
  QuestionSign challenge1Question;
  ItemShop itemShop1;
  ItemShop itemShop2;
  ItemShop sealShop;
  Inn heavenInn;
  SavePoint heavenSavePoint;
  SkillShop extremeSkillShop;
  SkillShop legendFireSkillShop;
  SkillShop legendWaterSkillShop;
  SkillShop legendEarthSkillShop;
  SkillShop legendWindSkillShop;
  SkillShop steelSkillShop;
  SkillShop powerSkillShop;
  SkillShop ultimateSkillShop;
  SkillShop phoenixSkillShop;
  SkillShop natureSkillShop;
  SkillShop deepSeaSkillShop;
  SkillShop windGodSkillShop;

  HeavenRoom();
  void Setup() override;
  void Event(Player& player) override;
  void DrawOverlay() override;

 private:
  // Asks a question; on yes, exit 1 becomes a warp to the spot. The
  // question's result.
  int AskWarp(QuestionSign& question, Player& player, const ExitSpec& target);
  void AskTrials(Player& player);
  void AskBout(bool open, QuestionSign& question, TalkSign& refusal, Player& player,
               const ExitSpec& target);
  void AskPaidGame(QuestionSign& question, TalkSign& noMoney, int price, Player& player,
                   const ExitSpec& target);
  void SecondStoryEvent(Player& player);
};
