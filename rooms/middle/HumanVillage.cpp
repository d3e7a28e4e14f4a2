/*
 * Builds the rooms from the back road through the human village to Gorozo's first world and the
 * rift beyond, with each Event reading storyStep to move the story on. The Flame Soul's kill takes
 * step 10 to 11, the king's talk takes 11 to 12, and Gorozo's room walks 13 through 15 before
 * warping the player out. File-local tables hold skill stocks, talk pages and villager data. Stock
 * and SetUpHiddenSign turn these tables into Init and AddPage calls, and StockByStory restocks a
 * shop on each Event call in the second story.
 */
#include "rooms/middle/HumanVillage.h"

#include "core/Player.h"
#include "core/RoomObject.h"

namespace {

constexpr int kRoadMusic = 3;
constexpr int kVillageMusic = 7;
constexpr int kGorozoMusic = 9;
constexpr int kRoadBackground = 8;
constexpr int kVillageBackground = 4;
constexpr int kGorozoBackground = 3;
constexpr int kSecondStory = 1;

// Main story steps read and set here.
constexpr int kStepFlameSoul = 10;
constexpr int kStepKing = 11;
constexpr int kStepGorozo = 12;
constexpr int kStepFanfare = 13;
constexpr int kStepLastWords = 14;
constexpr int kStepOtherWorld = 15;
constexpr int kStepFrightenedLast = 23;
constexpr int kStepRuins = 24;

// ---- Room 95: the pool of each pair of spawns (birds 0, walkers 1,
// nochi6 2, nochi7 3).
constexpr int kBackRoadPool[8] = {1, 2, 0, 3, 1, 2, 0, 3};

// ---- Rooms 97 and 136: skill stock, set again every frame in the second
// story.
struct SkillStock {
  int x;
  int y;
  const char* name;
  int skills[4];
  int costs[4];
};

// Skills and costs pair up by index: in kVillageSkills, skill 83 costs 4 and skill 88 costs 6.
const SkillStock kVillageSkills = {500, 600, "技SHOP：ヴィクトリー", {83, 87, 95, 88}, {4, 4, 4, 6}};
const SkillStock kVillageSkillsSecond = {
    500, 600, "技SHOP：ヴィクトリー", {140, 141, 136, 136}, {5, 5, 5, 5}};
const SkillStock kDeadEndSkills = {600, 450, "技SHOP：一匹狼", {104, 96, 92, 88}, {1, 7, 9, 6}};
const SkillStock kDeadEndSkillsSecond = {
    600, 450, "技SHOP：一匹狼", {143, 144, 147, 148}, {10, 10, 10, 10}};

// Unpacks a stock into Init's argument order: the position, a 0, the name, then four skill and
// cost pairs interleaved.
void Stock(SkillShop& shop, const SkillStock& s) {
  shop.Init(s.x, s.y, 0, s.name, s.skills[0], s.costs[0], s.skills[1], s.costs[1], s.skills[2],
            s.costs[2], s.skills[3], s.costs[3]);
}

// Only the second story restocks. In any other mode the shop keeps what Setup gave it; for
// example, room 136 keeps kDeadEndSkills.
void StockByStory(SkillShop& shop, const Player& player, const SkillStock& second) {
  if (player.flags[Player::storyMode] == kSecondStory) Stock(shop, second);
}

// ---- Room 97's texts.
constexpr int kStorySignX = 200;
constexpr int kStorySignY = 100;
constexpr int kLivingKind = 9;
constexpr int kRuinedKind = 12;

struct Page {
  const char* l1;
  const char* l2;
  const char* l3;
  const char* l4;
};

const Page kKingPages[] = {
    {"いかにも私はニンゲンの王だが", "何の用かね？", "", ""},
    {"なに！？我々が村を破壊しただと！？", "戦争は終わったんだ、", "そんな事するわけが無いだろう。",
     "･･･まさかお前がウペペ族を･･･。"},
    {"", "今までの出来事を話した。", "", ""},
    {"･･･なるほど。お前は騙されたな。", "そしてお前を騙した人物は恐らくゴロゾだ。", "", ""},
    {"ニンゲンと精霊の戦争は", "お互いの王が和平協定を結ぶことにより終結した。",
     "しかし、精霊のゴロゾだけは", "戦争の終結を認めなかったという･･･。"},
    {"ゴロゾは強力な魔力を持っており非常に危険だった。", "ウペペ族はその魔力を抑えるため、",
     "毎日封印の儀式を行っていたのだ。", ""},
    {"そこでゴロゾは力を持った君を利用することで", "ウペペ族を始末することにしたのだろう。",
     "ウペペ族酋長がやられた今、封印は解け、", "ゴロゾは元の力を取り戻しつつある･･･。"},
    {"ゴロゾの魔力が完全に復活したら、", "もう、この世界でヤツを止められる者はいない。",
     "どうかその前にヤツを止めるのだ！", ""},
};

const Page kSurvivorPages[] = {
    {"ゴロゾがやってきて", "みんなコロサレタ･･･", "", ""},
    {"ゴロゾは十字架の下にイル･･･", "もう誰もヤツを止めることはデキナイ･･･", "", ""},
};

struct VillagerData {
  int x;
  int y;
  int kind;
  Page page;
};

// Row i and row i + 4 share a spot, so at step 24 Event can swap slot i to the ruined villager
// without moving anything.
const VillagerData kVillagerData[HumanVillageRoom::kVillagers] = {
    {100, 450, kLivingKind, {"ニンゲンムラへようこそ！", "", "", ""}},
    {250, 350, kLivingKind,
     {"我らの誇りであるウペペ族酋長が", "何者かにやられたらしい。", "なんてこったい！", ""}},
    {700, 100, kLivingKind, {"空はあんなにも青いのに。", "塩は白い", "", ""}},
    {550, 350, kLivingKind, {"昔、ゴロゾ、エレレレ、マリという", "３人の強者がいたらしい。", "", ""}},
    {100, 450, kRuinedKind, {"ニンゲンムラは滅びました！", "さようなら！", "", ""}},
    {250, 350, kRuinedKind, {"げふ", "ソバメシ", "", ""}},
    {700, 100, kRuinedKind, {"アイスクリーム食べたい", "", "", ""}},
    {550, 350, kRuinedKind, {"こんなときにマリがいたら･･･", "", "", ""}},
};

// A sign of several pages, hidden until the event shows it.
template <std::size_t N>
void SetUpHiddenSign(TalkSign& sign, int kind, const Page (&pages)[N]) {
  // Page 0 goes to Init and pages 1 to N - 1 go to AddPage. For example, kKingPages' eight entries
  // make one Init call and seven AddPage calls, while a one-page array skips the loop.
  sign.Init(kStorySignX, kStorySignY, kind, pages[0].l1, pages[0].l2, pages[0].l3, pages[0].l4);
  for (std::size_t p = 1; p < N; ++p) sign.AddPage(pages[p].l1, pages[p].l2, pages[p].l3, pages[p].l4);
  sign.active = 0;
}

}  // namespace

// ---- Room 95: the back road.

BackRoadRoom::BackRoadRoom() {
  // This order matches the pool indices listed for kBackRoadPool.
  Pools(birds, walkers, nochi6, nochi7);
  Setup();
}

void BackRoadRoom::Setup() {
  Title("裏道");
  Music(kRoadMusic);
  Exits({{0, 400, 600, 400, 94}, {1950, 400, 0, 400, 96}});
  Background(kRoadBackground);
  Slots(7, birds);
  Tiles(95);
}

void BackRoadRoom::Spawn() { SpawnPassagePairs(kBackRoadPool); }

// ---- Room 96: the Flame Soul.

FlameSoulRoom::FlameSoulRoom() {
  Pools(boss);
  Setup();
}

void FlameSoulRoom::Setup() {
  Title("フレイムソウル");
  Music(kRoadMusic);
  Exits({{0, 400, 1950, 400, 95}});
  Background(kRoadBackground);
  Slots(4, boss);
  Tiles(96);
}

void FlameSoulRoom::Event(Player& player) {
  int& step = player.flags[Player::storyStep];
  // One step per frame: the door comes the frame after the kill.
  if (step == kStepFlameSoul) {
    // The kill count must be exactly 1 for step 10 to move on.
    if (killCount == 1) step = kStepKing;
  } else if (step >= kStepKing) {
    // From step 11 on, the east door to the village (room 97) is opened on each call, so later
    // visits find it open too.
    OpenExits(1, {{1950, 400, 0, 350, 97}});
  }
}

// ---- Room 97: the human village.

HumanVillageRoom::HumanVillageRoom() {
  Members(kingTalk, frightenedTalk, survivorTalk);
  for (TalkSign& v : villagers) AddMemberObject(&v);
  Members(itemShop, inn, savePoint, skillShop);
  Setup();
}

void HumanVillageRoom::Setup() {
  Title("ニンゲンムラ");
  Music(kVillageMusic);
  Exits({{0, 350, 1950, 400, 96}});

  SetUpHiddenSign(kingTalk, kLivingKind, kKingPages);
  const Page frightened[] = {{"ゴロゾこわぁぃ", "", "", ""}};
  SetUpHiddenSign(frightenedTalk, kLivingKind, frightened);
  SetUpHiddenSign(survivorTalk, kRuinedKind, kSurvivorPages);
  for (int i = 0; i < kVillagers; ++i) {
    const VillagerData& v = kVillagerData[i];
    villagers[i].Init(v.x, v.y, v.kind, v.page.l1, v.page.l2, v.page.l3, v.page.l4);
  }
  // The first ware is listed twice.
  itemShop.Init(400, 600, 0, "コンビニ", 1, 80, 1, 80, 9, 250, 2, 200);
  inn.Init(300, 550, 0, "ロイヤル亭", 100);
  savePoint.Init(600, 550);
  Stock(skillShop, kVillageSkills);

  // Only the four living villagers take slots 0 to 3 here; the ruined ones wait in the array.
  for (int i = 0; i < kLivingVillagers; ++i) ObjectSlot(i, villagers[i]);
  ObjectSlot(4, itemShop);
  ObjectSlot(5, inn);
  ObjectSlot(6, savePoint);
  ObjectSlot(7, skillShop);

  Background(kVillageBackground);
  Tiles(97);
}

// The three story signs share one spot, and DrawOverlay draws any sign left active, so each branch
// sets the others' active flag to 0 itself. Below step 11 no branch runs, and the signs keep
// Setup's hidden state.
void HumanVillageRoom::Event(Player& player) {
  StockByStory(skillShop, player, kVillageSkillsSecond);
  int& step = player.flags[Player::storyStep];
  if (step == kStepKing) {
    kingTalk.active = 1;
    // The step moves to 12 only once the king's talk returns OBJECT_WINDOW.
    if (Drive(kingTalk, player) == OBJECT_WINDOW) step = kStepGorozo;
  } else if (step >= kStepGorozo && step <= kStepFrightenedLast) {
    kingTalk.active = 0;
    frightenedTalk.active = 1;
    Drive(frightenedTalk, player);
  } else if (step >= kStepRuins) {
    kingTalk.active = 0;
    frightenedTalk.active = 0;
    survivorTalk.active = 1;
    Drive(survivorTalk, player);
    // Swaps slots 0 to 3 to villagers 4 to 7 on each call, with kLivingVillagers doubling as the
    // offset into the ruined half. Then it opens the rift door to room 124.
    for (int i = 0; i < kLivingVillagers; ++i) ObjectSlot(i, villagers[kLivingVillagers + i]);
    OpenExits(1, {{950, 350, 0, 800, 124}});
  }
}

void HumanVillageRoom::DrawOverlay() {
  for (TalkSign* sign : {&kingTalk, &frightenedTalk, &survivorTalk})
    if (sign->active == 1) sign->Draw();
}

// ---- Room 98: Gorozo's world.

GorozoWorld1Room::GorozoWorld1Room() {
  Pools(gorozo);
  Members(lastWordsTalk);
  Setup();
}

void GorozoWorld1Room::Setup() {
  Title("ゴロゾの世界");
  Music(kGorozoMusic);
  // The single door lies at (2000, 2000) and leads to room 99. Event reaches it through Warp with
  // kOtherWorldExit, index 0.
  Exits({{2000, 2000, 950, 350, 99}});
  lastWordsTalk.Init(400, 850, 14, "グ･･･グハァ！", "貴様を甘く見ていたようだ･･･。",
                     "別の世界に吹き飛べ！", "私のジャマはさせん！");
  lastWordsTalk.active = 0;
  Background(kGorozoBackground);
  Slots(1, gorozo);
  Tiles(98);
}

void GorozoWorld1Room::Event(Player& player) {
  int& step = player.flags[Player::storyStep];
  // Each case handles one story step. The fanfare case runs only once, because it moves the step
  // to 14 in the same call and shows the last words.
  switch (step) {
    case kStepGorozo:
      BossFight(gorozo, 100, 50, 1, step, kStepGorozo, 1);
      break;
    case kStepFanfare:
      Fanfare();
      step = kStepLastWords;
      lastWordsTalk.active = 1;
      busy = 1;
      break;
    case kStepLastWords:
      // No busy mark: the warp next frame switches rooms, a frame always drawn.
      if (lastWordsTalk.Update(player) != OBJECT_WINDOW) break;
      // Step 15 is written after the warp, and case 15 warps again, so any later Event at step 15
      // sends the player straight on to room 99.
      Warp(kOtherWorldExit);
      step = kStepOtherWorld;
      break;
    case kStepOtherWorld:
      Warp(kOtherWorldExit);
      break;
    default:
      break;
  }
}

// ---- Room 124: the second dimension gap.

DimensionGap2Room::DimensionGap2Room() { Setup(); }

void DimensionGap2Room::Setup() {
  Title("次元の狭間");
  Music(kRoadMusic);
  // Doors: back to the village (97), one to room 123 that lands at the same point, and on to the
  // Wind Soul (135).
  Exits({{0, 800, 950, 350, 97}, {500, 800, 500, 800, 123}, {950, 800, 0, 400, 135}});
  Background(kRoadBackground);
  Tiles(124);
}

// ---- Room 135: the Wind Soul.

WindSoulRoom::WindSoulRoom() {
  Pools(boss);
  Setup();
}

void WindSoulRoom::Setup() {
  Title("ウインドソウル");
  Music(kRoadMusic);
  Exits({{0, 400, 950, 800, 124}, {1950, 400, 0, 450, 136}});
  Background(kRoadBackground);
  Slots(4, boss);
  Tiles(135);
}

// ---- Room 136: the dead end.

DeadEndRoom::DeadEndRoom() {
  Members(skillShop);
  Setup();
}

void DeadEndRoom::Setup() {
  Title("行き止まり");
  Music(kRoadMusic);
  Exits({{0, 450, 1950, 400, 135}});
  Stock(skillShop, kDeadEndSkills);
  ObjectSlot(0, skillShop);
  Background(kRoadBackground);
  Tiles(136);
}

void DeadEndRoom::Event(Player& player) { StockByStory(skillShop, player, kDeadEndSkillsSecond); }
