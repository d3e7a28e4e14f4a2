// Survival (room 210), opened after the final boss: one opponent at a time,
// each next one chosen by the score and a random number, climbing through
// bands of the whole game's enemies and bosses. The quit sign ends the run
// with the best score recorded and a prize for the highest milestone.
#pragma once

#include "core/QuestionSign.h"
#include "core/TalkSign.h"
#include "enemies/ArenaFighters.h"
#include "enemies/CastleEnemies.h"
#include "enemies/FireEarthTempleBosses.h"
#include "enemies/Fliers.h"
#include "enemies/FootShooters.h"
#include "enemies/GroundWalkers.h"
#include "enemies/HeroDoubles.h"
#include "enemies/LightDouble.h"
#include "enemies/MentaiMimizu.h"
#include "enemies/NochiEnemies.h"
#include "enemies/RivalMari.h"
#include "enemies/WhirlwindBatWall.h"
#include "enemies/WindWaterTempleBosses.h"
#include "rooms/RoomFrame.h"

class SurvivalRoom : public RoomFrame {
 public:
  // The pools in declaration order, as Room::Pool numbers them.
  enum PoolId {
    kTaro2, kHono2, kFeni2First, kMekani2, kPongyo2, kWotama2First, kMimizu3, kBmimizu2First,
    kJiro2, kWiwi2, kSenpuu, kDandy, kVeska, kTrell, kBommer, kNochi1, kNochi2, kNochi3, kNochi4,
    kNochi5, kNochi6, kNochi7, kNochi8, kOrbund, kNochi9, kLinekun2, kSuguri3, kBlinekun, kRuvak4,
    kRuvak3, kRuvak2, kRuvak1, kRuvak5, kMajin1, kMajin2, kMajin3, kDragon, kFeni2Second,
    kWotama2Second, kBmimizu2Second, kMari2, kChaos, kPoolCount
  };

  // The opponent after k beaten, for the random number r (0 to 100).
  struct Opponent {
    int pool;
    int x;
    int y;
  };
  static Opponent Choose(int k, int r);

  int recordAtStart = 0;
  Taro2Enemy taro2[1];
  Hono2Enemy hono2[1];
  Feni2Boss feni2First[1];
  Mekani2Enemy mekani2[1];
  Pongyo2Enemy pongyo2[1];
  Wotama2Boss wotama2First[1];
  Mimizu3Enemy mimizu3[1];
  Bmimizu2Boss bmimizu2First[1];
  Jiro2Enemy jiro2[1];
  Wiwi2Enemy wiwi2[1];
  SenpuuBoss senpuu[1];
  DandyBoss dandy[1];
  VeskaBoss veska[1];
  TrellBoss trell[1];
  BommerBoss bommer[1];
  Nochi1Enemy nochi1[1];
  Nochi2Enemy nochi2[1];
  Nochi3Boss nochi3[1];
  Nochi4Boss nochi4[1];
  Nochi5Enemy nochi5[1];
  Nochi6Enemy nochi6[1];
  Nochi7Enemy nochi7[1];
  Nochi8Enemy nochi8[1];
  OrbundBoss orbund[1];
  Nochi9Boss nochi9[1];
  Linekun2Enemy linekun2[1];
  Suguri3Enemy suguri3[1];
  BlinekunEnemy blinekun[1];
  Ruvak4Boss ruvak4[1];
  Ruvak3Boss ruvak3[1];
  Ruvak2Boss ruvak2[1];
  Ruvak1Boss ruvak1[1];
  Ruvak5Boss ruvak5[1];
  Majin1Enemy majin1[1];
  Majin2Enemy majin2[1];
  Majin3Enemy majin3[1];
  DragonBoss dragon[1];
  Feni2Boss feni2Second[1];
  Wotama2Boss wotama2Second[1];
  Bmimizu2Boss bmimizu2Second[1];
  Mari2Boss mari2[1];
  ChaosBoss chaos[1];
  QuestionSign quitQuestion;
  TalkSign newRecordSign;
  TalkSign prize50Sign;
  TalkSign prize70Sign;
  TalkSign prize100Sign;

  SurvivalRoom();
  void Setup() override;
  void Event(Player& player) override;
  void DrawOverlay() override;

 private:
  void PlaceNext(const Player& player);
  void Quit(Player& player);
};
