/*
 * Builds the heaven hub from constant tables, then rewires it every frame from the player's state.
 * Setup walks the talk, question, item-shop and skill-shop tables, initializing each resident
 * through a pointer to its HeavenRoom member and placing the rows that have a slot into
 * Room::objects. Questions and slot -1 signs get no slot and answer only when Event drives them.
 * Event opens the extras and the castle exit, swaps texts and slots for the second story, and asks
 * each warp question. It also fills shop slots 13 to 16, opens or refuses the two bouts, and sets
 * the gate tile from the proofs. Every accepted question rewrites exit 1 through SetUpWarp, and
 * DrawOverlay draws the question windows.
 */
#include "rooms/late/HeavenHub.h"

#include "core/Player.h"

namespace {

constexpr int kMusic = 7;
constexpr int kBackground = 7;
constexpr int kHidden = 20000;   // where a warp exit stands: out of reach

// ---- Resident data, as Setup builds it.

struct HubTalk {
  // The HeavenRoom field this row initializes, so one loop can fill many differently named signs.
  TalkSign HeavenRoom::*member;
  int x;
  int y;
  int kind;
  const char* lines[4];
  int slot;     // Room::objects slot, -1: driven by the event
  // Copied to the sign's active field after Init; the refusal rows start at 0 and AskBout rewrites
  // them every frame.
  int active;
};

struct HubQuestion {
  QuestionSign HeavenRoom::*member;
  int x;
  int y;
  int kind;
  const char* question[4];
  const char* yes[4];
  const char* no[4];
  // Copied to active; the two extras and the two bout questions start at 0, and Event raises them
  // when their conditions hold.
  int active;
};

struct HubItemShop {
  ItemShop HeavenRoom::*member;
  int x;
  int y;
  const char* name;
  int wares[4][2];   // item id, price
  int slot;          // -1: placed by the event
};

struct HubSkillShop {
  SkillShop HeavenRoom::*member;
  int x;
  int y;
  const char* name;
  int rows[4][2];    // skill id, stars
};

// Slots used here are 0 to 2, 8 to 12 and 17 to 19. The item shops take 3 and 7, the inn 4, the
// save point 5, Event's skill shop 6 and the trial shops 13 to 16. The second story reuses 1, 2,
// 12 and 6 and clears 8 and 9.
const HubTalk kTalks[] = {
    {&HeavenRoom::welcomeSign, 200, 1800, 0,
     {"天国へようこそ！", "ここには腕に覚えのある強者達が", "集まってくるんだ。", "気をつけるんだよ。"}, 0, 1},
    {&HeavenRoom::arenaHopefulSign, 150, 1450, 6,
     {"クソッ！", "次こそは闘技場を制覇してやる！", "", ""}, 1, 1},
    {&HeavenRoom::trialRumourSign, 800, 1450, 8,
     {"4つの試練のどれかを突破するたびに", "伝説の技の道場が開くらしいぜ。", "", "まあ、お前には無理だろうけどな！"}, 2,
     1},
    {&HeavenRoom::windArrowSign, 100, 950, 0, {"←", "風の試練", "", ""}, 8, 1},
    {&HeavenRoom::earthArrowSign, 850, 950, 0, {"→", "土の試練", "", ""}, 9, 1},
    {&HeavenRoom::fireArrowSign, 100, 1100, 0, {"←", "炎の試練", "", ""}, 10, 1},
    {&HeavenRoom::waterArrowSign, 850, 1100, 0, {"→", "水の試練", "", ""}, 11, 1},
    {&HeavenRoom::trialRuleSign, 450, 1150, 5, {"各試練では", "使用できる能力を制限されるらしい", "", ""}, 12, 1},
    {&HeavenRoom::finisherTipSign, 450, 850, 2,
     {"秘奥義は", "「怒ゲージ」がＭＡＸにならないと使えないよ。", "", ""}, 17, 1},
    {&HeavenRoom::doorSign, 350, 100, 0, {"「王の証」「鬼神の証」揃いし時", "扉は開かれん", "", ""}, 18, 1},
    {&HeavenRoom::kingNochiSign, 150, 800, 4,
     {"下の洞窟にはキングノチがいるらしい。", "いつか倒して", "あいつの王冠をいただくんだ！", ""}, 19, 1},
    {&HeavenRoom::challenge1RefusalSign, 200, 500, 11,
     {"来たか･･･", "最強のRuvakを決めるために一戦交えようじゃないか！", "･･･と思ったが、4つの試練と闘技場を",
      "制覇してから来たまえ。"},
     -1, 0},
    {&HeavenRoom::challenge2RefusalSign, 650, 500, 13,
     {"ほひひ", "エレレレを倒す位の実力者じゃないと", "相手する気にならないＮＥ！", ""}, -1, 0},
    {&HeavenRoom::huntNoMoneySign, 0, 1100, 1,
     {"君たちに試練は必要ないみたいだね！", "変わりに「ノチ狩り」5000金でやらないか", "・・・って金ないじゃん！", ""},
     -1, 1},
    {&HeavenRoom::moneyGameNoMoneySign, 950, 1100, 1,
     {"君たちに試練は必要ないみたいだね！", "変わりに「金集め」ゲーム", "3000金でやらないか",
      "…ってお金ないじゃん！"},
     -1, 1},
};

// The four trial questions differ only in their first line.
constexpr HubQuestion TrialQuestion(QuestionSign HeavenRoom::*member, int x, int y,
                                    const char* first) {
  return {member, x, y, 1, {first, "クリアするまで帰れないぞ？", "", ""}, {"幸運を祈る。", "", "", ""},
          {"それがよい。", "", "", ""}, 1};
}

// No row gets an object slot, so each question answers only through Drive in Event. The hunt and
// money-game rows share the fire and water trial spots, 0,1100 and 950,1100.
const HubQuestion kQuestions[] = {
    {&HeavenRoom::legendArenaQuestion, 0, 100, 0,
     {"クリア後オマケ１「伝説の闘技場」", "メニュー禁止", "Ruvakorノチ編それぞれに特典があります", "やるかい？"},
     {"健闘を祈る！", "", "", ""}, {"そうだよね！", "", "", ""}, 0},
    {&HeavenRoom::survivalQuestion, 100, 100, 0,
     {"クリア後オマケ「サバイバル」", "（メニュー禁止）", "敵を倒して目指せハイスコア！", "ＭＳが尽きないように注意しよう！"},
     {"健闘を祈る！", "死んだら記録がのこらないから", "死ぬ前に左の人に話しかけて脱出しよう！",
      "50、70、100にそれぞれ景品があるよ！"},
     {"ですよねー。", "", "", ""}, 0},
    {&HeavenRoom::wayBackQuestion, 950, 1800, 1, {"下界に帰る？", "", "", ""}, {"ＯＫ！", "", "", ""},
     {"キシャー", "", "", ""}, 1},
    TrialQuestion(&HeavenRoom::fireTrialQuestion, 0, 1100, "炎の試練を受けるか・・？"),
    TrialQuestion(&HeavenRoom::waterTrialQuestion, 950, 1100, "水の試練を受けるか・・？"),
    TrialQuestion(&HeavenRoom::windTrialQuestion, 0, 950, "風の試練を受けるか・・？"),
    TrialQuestion(&HeavenRoom::earthTrialQuestion, 950, 950, "土の試練を受けるか・・？"),
    {&HeavenRoom::huntQuestion, 0, 1100, 1,
     {"君たちに試練は必要ないみたいだね！", "変わりに「ノチ狩り」5000円でやらないか", "", ""},
     {"グッドラック！", "", "ノチを500匹狩ると商品が出るよ！", ""}, {"チキンが！", "", "", ""}, 1},
    {&HeavenRoom::moneyGameQuestion, 950, 1100, 1,
     {"君たちに試練は必要ないみたいだね！", "変わりに「金集め」3000金でやらないか", "袋：スコアプラス　針：スコアマイナス",
      "氷：硬直"},
     {"グッドラック！", "", "", ""}, {"チキンが！", "", "", ""}, 1},
    {&HeavenRoom::arenaQuestion, 350, 650, 1, {"闘技場やるかい？", "死んでも責任とらないよ", "", ""},
     {"フヒヒヒ・・・。", "", "", ""}, {"チキンが！", "", "", ""}, 1},
    {&HeavenRoom::challenge2Question, 650, 500, 13, {"エレレレを倒したか･･･。", "じゃあ闘いますか！", "", ""},
     {"殺しちゃうかもしれＮＡＩ！", "", "", ""}, {"キキキ。", "", "", ""}, 0},
    {&HeavenRoom::challenge1Question, 200, 500, 11,
     {"来たか･･･", "最強のRuvakを決めるために一戦交えようじゃないか！", "", ""}, {"いざ！", "", "", ""},
     {"そう・・・。", "", "", ""}, 0},
};

// The first story's rematch lines and the second story's robots.
const HubQuestion kRematch1 = {&HeavenRoom::challenge1Question, 200, 500, 11,
                               {"君か。", "今度は負けんよ！", "再びツノを交えようじゃないか！", ""},
                               {"いざ！", "", "", ""}, {"そう・・・。", "", "", ""}, 1};
const HubQuestion kRematch2 = {&HeavenRoom::challenge2Question, 650, 500, 13,
                               {"再戦ＤＡ！", "", "", ""}, {"バラバラにしてあげるＹＯ！", "", "", ""},
                               {"キキキ。", "", "", ""}, 1};
// The robots replace both bout questions in the second story, where Event reloads them on every
// frame.
const HubQuestion kRobot1 = {&HeavenRoom::challenge1Question, 200, 500, 11,
                             {"グギギ・・", "ワタシはエレレレロボ！", "ショウブダ！", ""}, {"グゴー！", "", "", ""},
                             {"ソウ・・・。", "", "", ""}, 1};
const HubQuestion kRobot2 = {&HeavenRoom::challenge2Question, 650, 500, 13,
                             {"ワタシハマリロボ！", "ショウブＤＡ！", "", ""}, {"コロスコロス！", "", "", ""},
                             {"キキキ。", "", "", ""}, 1};
// These rows reuse the fire and water arrow members. InitTalk changes only the text and the active
// flag, so the arrows keep slots 10 and 11 from Setup and, in the second story, point to the paid
// games.
const HubTalk kHuntArrow = {&HeavenRoom::fireArrowSign, 100, 1100, 0, {"←", "ノチ狩りゲーム", "", ""}, 10, 1};
const HubTalk kMoneyGameArrow = {&HeavenRoom::waterArrowSign, 850, 1100, 0, {"→", "金集めゲーム", "", ""}, 11,
                                 1};

// The first item shop goes to slot 3 and the second to slot 7. The seal shop is slotted only by
// SecondStoryEvent, into slot 1.
const HubItemShop kItemShops[] = {
    {&HeavenRoom::itemShop1, 550, 1600, "アイテム天国1", {{1, 80}, {1, 80}, {9, 250}, {2, 200}}, 3},
    {&HeavenRoom::itemShop2, 350, 1600, "アイテム天国2", {{11, 3000}, {12, 3000}, {7, 150000}, {10, 300000}}, 7},
    {&HeavenRoom::sealShop, 450, 1550, "印章店", {{21, 10000}, {22, 10000}, {23, 10000}, {24, 10000}}, -1},
};

// None of these is slotted in Setup. Event puts the extreme or steel shop in slot 6, the legend or
// companion four in 13 to 16, and, in the second story, the power and ultimate shops in 2 and 12.
// Pairs at one spot, such as extreme and steel at 650,1800, are told apart by which one the slot
// holds.
const HubSkillShop kSkillShops[] = {
    {&HeavenRoom::extremeSkillShop, 650, 1800, "技SHOP：極", {{83, 4}, {87, 4}, {95, 4}, {88, 6}}},
    {&HeavenRoom::legendFireSkillShop, 300, 1300, "技SHOP：伝説の炎", {{83, 4}, {84, 4}, {85, 15}, {85, 15}}},
    {&HeavenRoom::legendWaterSkillShop, 400, 1300, "技SHOP：伝説の水", {{87, 4}, {88, 4}, {89, 15}, {89, 15}}},
    {&HeavenRoom::legendEarthSkillShop, 500, 1300, "技SHOP：伝説の土", {{95, 4}, {96, 4}, {97, 15}, {97, 15}}},
    {&HeavenRoom::legendWindSkillShop, 600, 1300, "技SHOP：伝説の風", {{91, 4}, {92, 4}, {93, 15}, {93, 15}}},
    {&HeavenRoom::steelSkillShop, 650, 1800, "技SHOP：鋼", {{121, 2}, {122, 3}, {140, 5}, {141, 5}}},
    {&HeavenRoom::powerSkillShop, 750, 1800, "技SHOP：力", {{143, 10}, {144, 10}, {147, 10}, {148, 10}}},
    {&HeavenRoom::ultimateSkillShop, 850, 1800, "技SHOP：究極", {{145, 15}, {145, 15}, {149, 15}, {149, 15}}},
    {&HeavenRoom::phoenixSkillShop, 300, 1300, "技SHOP：鳳凰", {{124, 4}, {125, 3}, {126, 8}, {126, 8}}},
    {&HeavenRoom::natureSkillShop, 400, 1300, "技SHOP：大自然", {{128, 6}, {129, 3}, {130, 8}, {130, 8}}},
    {&HeavenRoom::deepSeaSkillShop, 500, 1300, "技SHOP：深海", {{132, 4}, {133, 6}, {134, 8}, {134, 8}}},
    {&HeavenRoom::windGodSkillShop, 600, 1300, "技SHOP：風神", {{136, 5}, {137, 7}, {138, 6}, {138, 6}}},
};

// ---- Gates.

struct TrialGate {
  QuestionSign HeavenRoom::*question;
  int element;   // 0 fire, 1 water, 2 earth, 3 wind: the order of the trial steps
  // Destination room of the trial's warp; the arrival point is always 0,0.
  int room;
};

// In the order they are asked.
constexpr TrialGate kTrialGates[] = {
    {&HeavenRoom::fireTrialQuestion, 0, 143},
    {&HeavenRoom::waterTrialQuestion, 1, 148},
    {&HeavenRoom::windTrialQuestion, 3, 158},
    {&HeavenRoom::earthTrialQuestion, 2, 153},
};

// Slots 13 to 16 by element: the legend shops of the first story, the
// companion shops of the second.
constexpr SkillShop HeavenRoom::*kLegendShops[4] = {
    &HeavenRoom::legendFireSkillShop, &HeavenRoom::legendWaterSkillShop,
    &HeavenRoom::legendEarthSkillShop, &HeavenRoom::legendWindSkillShop};
// Indexed by element, so slot 13 + e takes index e: fire 13, water 14, earth 15, wind 16 (phoenix,
// nature, deep sea and wind god in the second story).
constexpr SkillShop HeavenRoom::*kCompanionShops[4] = {
    &HeavenRoom::phoenixSkillShop, &HeavenRoom::natureSkillShop, &HeavenRoom::deepSeaSkillShop,
    &HeavenRoom::windGodSkillShop};
constexpr int kFirstShopSlot = 13;

// Each spec stands its exit at kHidden, kHidden, followed by the arrival x, y and room; for
// example, kSurvival lands at 550,50 in room 210.
constexpr ExitSpec kLegendArena = {kHidden, kHidden, 50, 50, 209};
constexpr ExitSpec kSurvival = {kHidden, kHidden, 550, 50, 210};
constexpr ExitSpec kWayBack = {kHidden, kHidden, 900, 800, 108};
constexpr ExitSpec kArena = {kHidden, kHidden, 0, 0, 163};
constexpr ExitSpec kChallenge1 = {kHidden, kHidden, 0, 0, 169};
constexpr ExitSpec kChallenge2 = {kHidden, kHidden, 0, 400, 170};
constexpr ExitSpec kHunt = {kHidden, kHidden, 0, 0, 187};
constexpr ExitSpec kMoneyGame = {kHidden, kHidden, 500, 600, 188};
// The only spec here with a reachable spot: standing at 450,0 leads to 0,450 in room 190.
constexpr ExitSpec kCastleDoor = {450, 0, 0, 450, 190};
// Room 189 (hit and away) is reached from nowhere: no gate of the hub leads
// to it.

void InitTalk(HeavenRoom& room, const HubTalk& t) {
  TalkSign& sign = room.*t.member;
  sign.Init(t.x, t.y, t.kind, t.lines[0], t.lines[1], t.lines[2], t.lines[3]);
  // Set after Init, so the table alone decides active whatever Init leaves there.
  sign.active = t.active;
}

void InitQuestion(HeavenRoom& room, const HubQuestion& q) {
  QuestionSign& sign = room.*q.member;
  sign.Init(q.x, q.y, q.kind, q.question[0], q.question[1], q.question[2], q.question[3], q.yes[0],
            q.yes[1], q.yes[2], q.yes[3], q.no[0], q.no[1], q.no[2], q.no[3]);
  sign.active = q.active;
}

}  // namespace

HeavenRoom::HeavenRoom() {
  Members(legendArenaQuestion, survivalQuestion, welcomeSign, arenaHopefulSign, trialRumourSign,
          windArrowSign, earthArrowSign, fireArrowSign, waterArrowSign, trialRuleSign,
          finisherTipSign, doorSign, kingNochiSign, wayBackQuestion, fireTrialQuestion,
          waterTrialQuestion, windTrialQuestion, earthTrialQuestion, huntQuestion,
          moneyGameQuestion, huntNoMoneySign, moneyGameNoMoneySign, arenaQuestion,
          challenge2RefusalSign, challenge1RefusalSign, challenge2Question, challenge1Question,
          itemShop1, itemShop2, sealShop, heavenInn, heavenSavePoint, extremeSkillShop,
          legendFireSkillShop, legendWaterSkillShop, legendEarthSkillShop, legendWindSkillShop,
          steelSkillShop, powerSkillShop, ultimateSkillShop, phoenixSkillShop, natureSkillShop,
          deepSeaSkillShop, windGodSkillShop);
  Setup();
}

void HeavenRoom::Setup() {
  Title("天国");
  Music(kMusic);
  // Exit 0 leads to room 141 and exit 2 to room 211. Exit 1, at 450,100 to room 171, is also
  // kWarpExit, which SetUpWarp overwrites when a question is accepted.
  Exits({{0, 1800, 950, 50, 141}, {450, 100, 950, 800, 171}, {950, 50, 0, 2650, 211}});
  for (const HubTalk& t : kTalks) {
    InitTalk(*this, t);
    // Slot -1 rows (the refusal and no-money signs) stay out of Room::objects; Event drives them
    // directly.
    if (t.slot >= 0) ObjectSlot(t.slot, this->*t.member);
  }
  for (const HubQuestion& q : kQuestions) InitQuestion(*this, q);
  for (const HubItemShop& s : kItemShops) {
    ItemShop& shop = this->*s.member;
    shop.Init(s.x, s.y, 0, s.name, s.wares[0][0], s.wares[0][1], s.wares[1][0], s.wares[1][1],
              s.wares[2][0], s.wares[2][1], s.wares[3][0], s.wares[3][1]);
    if (s.slot >= 0) ObjectSlot(s.slot, shop);
  }
  for (const HubSkillShop& s : kSkillShops)
    (this->*s.member)
        .Init(s.x, s.y, 0, s.name, s.rows[0][0], s.rows[0][1], s.rows[1][0], s.rows[1][1],
              s.rows[2][0], s.rows[2][1], s.rows[3][0], s.rows[3][1]);
  heavenInn.Init(400, 1800, 0, "安楽亭", 300);
  heavenSavePoint.Init(500, 1800);
  ObjectSlot(4, heavenInn);
  ObjectSlot(5, heavenSavePoint);
  Background(kBackground);
  SetEnemySlotCount(0);
  Tiles(kRoomId);
}

int HeavenRoom::AskWarp(QuestionSign& question, Player& player, const ExitSpec& target) {
  // Only OBJECT_WINDOW arms the warp; any other result leaves exit 1 alone and is returned
  // unchanged.
  const int result = Drive(question, player);
  if (result == OBJECT_WINDOW) SetUpWarp(kWarpExit, target);
  return result;
}

// An open bout asks its question; a closed one shows its refusal instead.
void HeavenRoom::AskBout(bool open, QuestionSign& question, TalkSign& refusal, Player& player,
                         const ExitSpec& target) {
  // Both are rewritten from open on every frame, so exactly one of the pair is active and drawn by
  // DrawOverlay.
  refusal.active = open ? 0 : 1;
  question.active = open ? 1 : 0;
  if (open) {
    AskWarp(question, player, target);
  } else {
    Drive(refusal, player);
  }
}

// A paid game asks while the money reaches its price (read afresh, after
// any game paid for this frame) and takes it on yes; otherwise its
// no-money sign answers.
void HeavenRoom::AskPaidGame(QuestionSign& question, TalkSign& noMoney, int price, Player& player,
                             const ExitSpec& target) {
  // Example: with 6000 money and the hunt accepted, 1000 remains, so the money game in the same
  // frame finds 1000 < 3000 and shows its no-money sign.
  if (player.GetMoney() < price) {
    Drive(noMoney, player);
  } else if (Drive(question, player) == OBJECT_WINDOW) {
    // The price is paid only on acceptance, before the warp is armed.
    player.AddMoney(-price);
    SetUpWarp(kWarpExit, target);
  }
}

// First story: a trial keeps its own style flag and clears the other three,
// and starts again from its first step.
void HeavenRoom::AskTrials(Player& player) {
  // The loop does not stop at an accepted gate, so the later questions are still driven in the
  // same frame.
  for (const TrialGate& gate : kTrialGates) {
    if (Drive(this->*gate.question, player) != OBJECT_WINDOW) continue;
    // Style 0 first, then the flags. For example, the earth gate (element 2) clears flags 82, 86
    // and 90 and keeps 94, its own.
    player.SetStyle(0);
    for (int e = 0; e < 4; ++e)
      if (e != gate.element) player.flags[kStyleFlags[e]] = 0;
    // This element's step becomes 0; both the allPassed check and the legend shop test in Event
    // need kTrialPassed (8) again.
    player.flags[Player::trialStep + gate.element] = 0;
    // Arrival at 0,0 in the gate's room, for example 153 for earth.
    SetUpWarp(kWarpExit, {kHidden, kHidden, 0, 0, gate.room});
  }
}

void HeavenRoom::Event(Player& player) {
  const int* flags = player.flags;
  const bool second = SecondStory(player);

  // Raised on every frame while the flag holds. Without it, both extras stay at their table value
  // of 0 and DrawOverlay skips them.
  if (flags[Player::extrasUnlocked] == 1) {
    legendArenaQuestion.active = 1;
    survivalQuestion.active = 1;
    AskWarp(legendArenaQuestion, player, kLegendArena);
    AskWarp(survivalQuestion, player, kSurvival);
  }

  // Opens the castle door as exit 3, after Setup's exits 0 to 2, and does so again on every frame
  // while the flag is 1.
  if (flags[Player::castleDoorOpen] == 1) OpenExits(kCastleExit, {kCastleDoor});

  if (!second) {
    // The bout question is active 0 only from Setup until AskBout opens it, so the swap happens on
    // the first frame after Setup that sees the win. InitQuestion then sets active to 1, and this
    // test fails afterwards while the bout stays open.
    if (flags[Player::challenge1Won] == 1 && challenge1Question.active == 0)
      InitQuestion(*this, kRematch1);
    if (flags[Player::challenge2Won] == 1 && challenge2Question.active == 0)
      InitQuestion(*this, kRematch2);
  } else {
    // Rewritten on every frame of the second story: the fire and water arrows point to the paid
    // games, the wind and earth arrows leave slots 8 and 9, and both bouts become robots.
    InitTalk(*this, kHuntArrow);
    InitTalk(*this, kMoneyGameArrow);
    ClearObjectSlot(8);
    ClearObjectSlot(9);
    InitQuestion(*this, kRobot1);
    InitQuestion(*this, kRobot2);
  }

  // Asked in this order; if two are accepted in one frame, the later SetUpWarp call leaves its
  // target in exit 1.
  AskWarp(wayBackQuestion, player, kWayBack);
  if (!second) AskTrials(player);
  AskWarp(arenaQuestion, player, kArena);

  // A trial gets its legend shop only once its step is 8; an unpassed trial leaves slot 13 + e
  // untouched. For example, passing water alone fills slot 14.
  for (int e = 0; e < 4; ++e) {
    if (second) {
      ObjectSlot(kFirstShopSlot + e, this->*kCompanionShops[e]);
    } else if (flags[Player::trialStep + e] == kTrialPassed) {
      ObjectSlot(kFirstShopSlot + e, this->*kLegendShops[e]);
    }
  }

  bool allPassed = true;
  // A single step below 8 makes allPassed false.
  for (int e = 0; e < 4; ++e) allPassed = allPassed && flags[Player::trialStep + e] == kTrialPassed;
  // Challenge 1 opens after all four trials and the arena, and challenge 2 after challenge 1 is
  // won; the second story opens both.
  AskBout((allPassed && flags[Player::arenaWon] == 1) || second, challenge1Question,
          challenge1RefusalSign, player, kChallenge1);
  AskBout(flags[Player::challenge1Won] == 1 || second, challenge2Question, challenge2RefusalSign,
          player, kChallenge2);

  const bool proofs = player.GetItemCount(kKingProof) > 0 && player.GetItemCount(kDemonProof) > 0;
  // Rewritten on every frame: 0 needs a count above zero of both proofs, and one missing proof
  // leaves 1.
  tiles.SetCell(kGateColumn, kGateRow, proofs ? 0 : 1);

  // Set before SecondStoryEvent, which replaces slot 6 with the steel shop in the same frame.
  ObjectSlot(6, extremeSkillShop);
  if (second) SecondStoryEvent(player);
}

// The companions' shops, and the two paid mini-games answering at the fire
// and water trial spots.
void HeavenRoom::SecondStoryEvent(Player& player) {
  ObjectSlot(6, steelSkillShop);
  ObjectSlot(1, sealShop);
  ObjectSlot(2, powerSkillShop);
  ObjectSlot(12, ultimateSkillShop);
  // Set to 0 so DrawOverlay skips them; Event already took their arrows out of slots 8 and 9.
  earthTrialQuestion.active = 0;
  windTrialQuestion.active = 0;

  AskPaidGame(huntQuestion, huntNoMoneySign, kHuntPrice, player, kHunt);
  AskPaidGame(moneyGameQuestion, moneyGameNoMoneySign, kMoneyGamePrice, player, kMoneyGame);
}

void HeavenRoom::DrawOverlay() {
  // These four are drawn on every frame; the signs in whileShown are drawn only at active 1, as
  // Event and AskBout set them.
  fireTrialQuestion.Draw();
  waterTrialQuestion.Draw();
  wayBackQuestion.Draw();
  RoomObject* const whileShown[] = {&windTrialQuestion,     &earthTrialQuestion,
                                    &challenge2RefusalSign, &challenge1RefusalSign,
                                    &challenge2Question,    &challenge1Question};
  for (RoomObject* sign : whileShown)
    if (sign->active == 1) sign->Draw();
  arenaQuestion.Draw();
  if (legendArenaQuestion.active == 1) legendArenaQuestion.Draw();
  if (survivalQuestion.active == 1) survivalQuestion.Draw();
}
