/*
 * Runs the despair village hub: each Event call reads the player's story flags and decides which
 * guide talk is shown, which exits exist and how the village looks. Setup builds every member
 * once, with the guides, memory talk and sword shop hidden. Event reveals talks through Show,
 * which sets an object active and drives it, and through ShowGuide, which first hides the guides
 * that come earlier in the story. These talks sit outside the object slots, so DrawOverlay draws
 * whichever of them are active.
 */
#include "rooms/middle/DespairVillage.h"

#include "core/Player.h"

namespace {

constexpr int kVillageMusic = 7;
constexpr int kVillageBackground = 8;
constexpr int kSecondStory = 1;
constexpr int kRematchOpen = 4;
constexpr int kGuideKind = 14;
constexpr int kVillagerKind = 7;
constexpr int kClearedKind = 3;
constexpr int kGuideX = 900;
constexpr int kGuideY = 350;

// Each spec reads: door x and y in this room, arrival x and y, then the target room. For example,
// kBack's door at (0, 350) lands at (1950, 400) in room 83, where highlands 3's own door leads
// back here.
const ExitSpec kBack = {0, 350, 1950, 400, 83};
const ExitSpec kHideout = {950, 350, 0, 500, 85};
const ExitSpec kPassage = {850, 350, 0, 400, 92};
// Hidden: only ever taken as the warp into the first Gorozo fight.
const ExitSpec kGorozoWarp = {3000, 3000, 100, 700, 98};
const ExitSpec kGardenDoor = {300, 300, 0, 400, 125};
// Hidden: only ever taken as the warp after the sealed question.
const ExitSpec kSealWarp = {20000, 20000, 500, 300, 216};

// Indexes into the exit table. Index 0 is kBack, so the story's doors fill 1 to 3, and
// kExitHideout's slot is also reused for the seal warp.
constexpr int kExitHideout = 1;
constexpr int kExitPassage = 2;
constexpr int kExitExtra = 3;

}  // namespace

DespairVillageRoom::DespairVillageRoom() {
  Members(villagerTalk1, villagerTalk2, villagerTalk3, guideTalk0, guideTalk1, guideTalk5,
          guideTalk9, guideTalk12, clearedTalk, memoryTalk, sealQuestion, sorrowShop, mightyShop,
          graveInn, savePoint, skillShop, swordSkillShop);
  Setup();
}

void DespairVillageRoom::Setup() {
  Title("絶望村");
  Music(kVillageMusic);
  // Exits 1 and 2 are counted but stay closed until the story opens them.
  Exits({kBack});
  SetExitCount(3);

  villagerTalk1.Init(150, 400, kVillagerKind, "ニンゲンが攻めてきて・・・",
                     "みんなコロサレタ・・・・", "", "");
  villagerTalk2.Init(500, 400, kVillagerKind, "コンニチハ！・・・", "・・・・ブヒヒ", "", "");
  villagerTalk3.Init(400, 350, kVillagerKind, "ラヴィィ", "", "フヒブヒ", "");

  guideTalk0.Init(kGuideX, kGuideY, kGuideKind, "ニンゲンがせめてきて", "村が滅ぼされた！",
                  "奴らを野放しにすると", "世界中の生き物が殺される！");
  // Every guide starts hidden. Only Show in Event makes one active, and HideGuidesBefore hides the
  // earlier ones again as the step moves on.
  guideTalk0.active = 0;
  guideTalk0.AddPage("ヤツラが何者かは分からんが", "ヤツラのアジトはこの先にある", "タノンダヨ！",
                     "");
  guideTalk1.Init(kGuideX, kGuideY, kGuideKind, "早くイキナサイ！", "", "", "");
  guideTalk1.active = 0;
  guideTalk5.Init(kGuideX, kGuideY, kGuideKind, "酋長はこの先に逃げていったぞ",
                  "殺せ　希望とは一枚のパイ", "", "");
  guideTalk5.AddPage("ところで４つの神殿の守護者が", "復活したらしい。",
                     "そいつらを再び倒して経験を積むのも", "また一興");
  guideTalk5.active = 0;
  guideTalk9.Init(kGuideX, kGuideY, kGuideKind, "でかした！", "次はニンゲンの王じゃ！",
                  "ヤツを倒せばこの戦いは終わる！", "");
  guideTalk9.AddPage("王はニンゲン町にいる・・・。", "ニンゲン町は",
                     "ウペペ族達が逃げた先にあるぞ。", "");
  guideTalk9.active = 0;
  guideTalk12.Init(kGuideX, kGuideY, kGuideKind, "お前か。", "ニンゲンの王を倒したか？", "", "");
  guideTalk12.AddPage("･･･戦争は終わっただと！？", "馬鹿ゲタコトヲ・・・。", "･･･", "");
  guideTalk12.AddPage("･･･マアヨイ。", "確かにこの村を滅ぼしたのは私だ",
                      "ニンゲンの仕業に見せかけてな", "");
  guideTalk12.AddPage("お前がウペペ族を葬ってくれたおかげで", "もうすぐ力が完璧に復活する。", "",
                      "");
  guideTalk12.AddPage("そうなったらこの世界は私のものだ！", "･･･というわけで貴様は用済みだ！",
                      "キエナサイ！", "");
  guideTalk12.active = 0;
  clearedTalk.Init(kGuideX, kGuideY, kClearedKind, "なんか", "エレレレっていうRuvakがキミのことを",
                   "呼んでたよ", "");
  clearedTalk.active = 0;

  sorrowShop.Init(550, 600, 0, "悲しみ屋", 1, 80, 1, 80, 9, 250, 2, 200);
  mightyShop.Init(500, 400, 0, "マイティショップ", 11, 3000, 12, 3000, 11, 3000, 12, 3000);
  skillShop.Init(650, 600, 0, "技SHOP：涙", 83, 4, 87, 4, 95, 4, 88, 6);
  swordSkillShop.Init(200, 100, 0, "技SHOP：涙", 113, 30, 113, 30, 113, 30, 113, 30);
  swordSkillShop.active = 0;

  // An invisible spot on top of the cross: neither a slot nor the overlay
  // holds it.
  sealQuestion.Init(300, 0, 0, "神を上回る強大な力が封印されている", "", "ある男の記憶を使って",
                    "封印を解きますか？", "…", "", "", "", "それがよい。", "", "", "");
  memoryTalk.Init(400, 100, kVillagerKind, "私はあの男を追い詰めたんだ・・・。",
                  "しかし・・・殺されてしまった・・。", "", "");
  memoryTalk.AddPage("奴はマナを身にまとうことができる・・・。",
                     "炎のマナを身にまとったら攻撃力が格段にあがった…。",
                     "水のマナを身にまとった時は攻撃が通じなくなった…。",
                     "しかし俺は反対属性をぶつける事によって打ち消した…。");
  memoryTalk.AddPage("しかし・・・", "奴は土壇場でとんでもない技を出しやがった・・・。",
                     "気づいた時には俺は死んでいた・・・。", "");
  memoryTalk.AddPage("あの技は絶対避けれん・・・。",
                     "無敵でもない限りあの技を攻略するのは不可能だ・・・。",
                     "奴を倒せる者はこの世にいない・・。", "");
  memoryTalk.active = 0;
  graveInn.Init(750, 600, 0, "墓場亭", 70);
  savePoint.Init(850, 600);

  // Slots 0 to 2 hold the villagers that step 24 clears; slot 7 stays empty until mightyShop takes
  // it then.
  ObjectSlot(0, villagerTalk1);
  ObjectSlot(1, villagerTalk2);
  ObjectSlot(2, villagerTalk3);
  ObjectSlot(3, sorrowShop);
  ObjectSlot(4, graveInn);
  ObjectSlot(5, savePoint);
  ObjectSlot(6, skillShop);
  SetEnemySlotCount(0);
  Background(kVillageBackground);
  Tiles(84);
}

// Setting active first matters: DrawOverlay draws only members whose active is 1.
int DespairVillageRoom::Show(RoomObject& object, Player& player) {
  object.active = 1;
  return Drive(object, player);
}

// Walks the guides in story order and hides each one until it meets shown, leaving shown and the
// later ones alone. For example, &guideTalk9 hides 0, 1 and 5 and leaves 12 as it is, while
// nullptr matches none and so hides all five.
void DespairVillageRoom::HideGuidesBefore(const TalkSign* shown) {
  TalkSign* const guides[] = {&guideTalk0, &guideTalk1, &guideTalk5, &guideTalk9, &guideTalk12};
  for (TalkSign* guide : guides) {
    if (guide == shown) return;
    guide->active = 0;
  }
}

int DespairVillageRoom::ShowGuide(TalkSign& guide, Player& player) {
  HideGuidesBefore(&guide);
  return Show(guide, player);
}

// Raises the exit count to 4 and fills all three story doors, the third being the garden door to
// room 125. Every guide is hidden, since none speaks from step 24 on.
void DespairVillageRoom::OpenGarden() {
  SetExitCount(4);
  SetUpExit(kExitHideout, kHideout);
  SetUpExit(kExitPassage, kPassage);
  SetUpExit(kExitExtra, kGardenDoor);
  HideGuidesBefore(nullptr);
}

void DespairVillageRoom::Event(Player& player) {
  int* flags = player.flags;
  int& step = flags[Player::storyStep];
  const bool firstStory = flags[Player::storyMode] == 0;

  // Both item checks run before the step branches, so the sword shop and the memory talk appear at
  // any step while the item is held in the first story.
  if (firstStory && player.GetItemCount(kSwordItem) >= 1) Show(swordSkillShop, player);
  if (firstStory && player.GetItemCount(kMemoryItem) >= 1) Show(memoryTalk, player);
  // The second story's stock, set again every frame.
  if (flags[Player::storyMode] == kSecondStory)
    skillShop.Init(650, 600, 0, "技SHOP：涙", 124, 4, 132, 4, 128, 6, 122, 3);

  // Step 0 advances only when the talk returns OBJECT_WINDOW. Until then the guide keeps being
  // driven and no story door is set up.
  if (step == 0) {
    if (Show(guideTalk0, player) == OBJECT_WINDOW) step = 1;
  } else if (step >= 1 && step <= 4) {
    SetUpExit(kExitHideout, kHideout);
    ShowGuide(guideTalk1, player);
  } else if (step == 5) {
    SetUpExit(kExitHideout, kHideout);
    if (ShowGuide(guideTalk5, player) == OBJECT_WINDOW) {
      step = 6;
      // Every temple guardian is back, whatever state it was in.
      for (int temple = 0; temple < 4; ++temple)
        flags[Player::templeBossStep + temple] = kRematchOpen;
    }
  } else if (step == 6) {
    SetUpExit(kExitHideout, kHideout);
    SetUpExit(kExitPassage, kPassage);
    ShowGuide(guideTalk5, player);
  } else if (step >= 9 && step <= 11) {
    // Steps 7 and 8 match no branch. In steps 9 to 11 the guide is shown on each call, but only
    // step 9 advances, to 10, and only once its talk returns OBJECT_WINDOW.
    SetUpExit(kExitHideout, kHideout);
    SetUpExit(kExitPassage, kPassage);
    if (ShowGuide(guideTalk9, player) == OBJECT_WINDOW && step == 9) step = 10;
  } else if (step == 12) {
    // Step 12 needs a fourth exit for the hidden Gorozo warp. When guideTalk12 returns
    // OBJECT_WINDOW the player is warped through it to room 98; this branch itself never changes
    // the step.
    SetExitCount(4);
    SetUpExit(kExitHideout, kHideout);
    SetUpExit(kExitPassage, kPassage);
    SetUpExit(kExitExtra, kGorozoWarp);
    if (ShowGuide(guideTalk12, player) == OBJECT_WINDOW) Warp(kExitExtra);
  } else if (step >= 24) {
    // Steps 13 to 23 match no branch. From step 24 on, the garden is opened again on each call.
    OpenGarden();
    // clearedTalk shows only when storyCleared is exactly 1. In the second story it is
    // re-initialised with other lines before Show activates it.
    if (flags[Player::storyCleared] == 1) {
      if (flags[Player::storyMode] == kSecondStory)
        clearedTalk.Init(kGuideX, kGuideY, kClearedKind, "エレレレの家の奥に", "いくがよい", "",
                         "");
      Show(clearedTalk, player);
    }
    // The villagers are gone; the second shop takes the middle one's place.
    ClearObjectSlot(0);
    ClearObjectSlot(1);
    ClearObjectSlot(2);
    ObjectSlot(7, mightyShop);
    tiles.SetCell(kCrossColumn, kCrossRow, 0);
  }

  // This check runs after the step branches. So when the seal question returns OBJECT_WINDOW, exit
  // 1 is overwritten with kSealWarp, replacing any hideout door set above, and the warp goes to
  // room 216. sealQuestion is driven without Show, so its active flag is not set here.
  if (firstStory && player.GetItemCount(kMemoryItem) >= 1) {
    if (Drive(sealQuestion, player) == OBJECT_WINDOW) {
      SetUpExit(kExitHideout, kSealWarp);
      Warp(kExitHideout);
    }
  }
}

// Lists only members held by no object slot. Each is drawn when its active is 1, so hiding one
// means setting active to 0.
void DespairVillageRoom::DrawOverlay() {
  RoomObject* const drawn[] = {&memoryTalk, &swordSkillShop, &guideTalk0,  &guideTalk1,
                               &guideTalk5, &guideTalk9,     &guideTalk12, &clearedTalk};
  for (RoomObject* object : drawn)
    if (object->active == 1) object->Draw();
}
