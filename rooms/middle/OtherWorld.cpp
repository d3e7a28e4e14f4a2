/*
 * Builds the other world's rooms, from the dimension warp (99) through the line roads, the cliff
 * town, the sunny streets and the Water Soul to the new town (108). Talks with several pages are
 * kept as Page arrays and fed to a TalkSign by InitPages, which puts the first page through Init
 * and the rest through AddPages. The Water Soul's Event moves the story step on after its kill and
 * then opens the door to the new town. The new town's Event rebuilds its state from storyStep,
 * storyCleared and storyMode on each call, choosing which hero talk shows and which doors open.
 */
#include "rooms/middle/OtherWorld.h"

#include <iterator>

#include "core/Player.h"

namespace {

constexpr int kStorySecond = 1;
constexpr int kRoadMusic = 10;
constexpr int kTownMusic = 7;
constexpr int kLineBackground = 1;
constexpr int kSunnyBackground = 9;
constexpr int kVillagerKind = 10;
constexpr int kHeroKind = 11;
constexpr int kHeroX = 900;
constexpr int kHeroY = 800;
constexpr int kWifeX = 800;
constexpr int kWifeY = 800;

constexpr int kLineRoadTotal = 15;

using Page = const char* const[4];

// Adds each page in the half-open range [first, last); an empty range adds nothing.
void AddPages(TalkSign& sign, const Page* first, const Page* last) {
  for (const Page* p = first; p != last; ++p) sign.AddPage((*p)[0], (*p)[1], (*p)[2], (*p)[3]);
}

// N is taken from the array, so N pages make one Init call and N - 1 AddPage calls; kGreeting's
// single page adds none.
template <std::size_t N>
void InitPages(TalkSign& sign, int x, int y, int kind, const Page (&pages)[N]) {
  sign.Init(x, y, kind, pages[0][0], pages[0][1], pages[0][2], pages[0][3]);
  AddPages(sign, std::begin(pages) + 1, std::end(pages));
}

const Page kGreeting[] = {{"コンバンハ！", "･････コンニチハ？", "", ""}};

// The legendary hero's meeting talk in the first story.
const Page kHeroFirstMeeting[] = {
    {"おお、君もRuvakか！", "･･･ということは君も向こうの世界から", "飛ばされてきたのかい？", ""},
    {"", "Ruvakは今までの出来事を説明した", "", ""},
    {"そうか･･･。そんなことが･･･。", "私の名はエレレレ。", "戦争でゴロゾと共に戦っていた者だ。", ""},
    {"戦争で無駄な戦いに嫌気がさした私は", "互いの王に和平協定を結ばせることに成功した。",
     "しかしそれがゴロゾの怒りを買い、", "私はこの世界に飛ばされてしまったというわけだ。"},
    {"君にはゴロゾを止める力がある。", "この世界のどこかにある次元の歪みを探し出し、",
     "元の世界に戻るのだ！", ""},
    {"私はこの世界で家庭を持ってしまったから", "一緒にはいけないよ！さようなら！", "", ""},
};

// The second story's first two pages and the two in which the hero joins;
// the pages between are the first story's.
const Page kHeroSecondOpening[] = {
    {"おお、君たちは誰だい？", "", "", ""},
    {"", "ノチは今までの出来事を説明した", "", ""},
};
const Page kHeroJoins[] = {
    {"え？来いって？", "仕方ないなあ！", "", ""},
    {"伝説の勇者　エレレレが仲間になった！！", "", "", ""},
};

}  // namespace

// ---- Room 99: the dimension warp.

DimensionWarpRoom::DimensionWarpRoom() {
  Members(faceSign, savePoint, inn);
  Setup();
}

void DimensionWarpRoom::Setup() {
  Title("次元の歪み");
  Music(kRoadMusic);
  // Each spec reads: door x and y here, arrival x and y, target room. The door at (0, 350) leads
  // to line road 1 (room 100).
  Exits({{0, 350, 950, 350, 100}});
  faceSign.Init(150, 400, 0, "", "m(~o~m)～～(m~o~)m ", "", "");
  savePoint.Init(300, 0);
  inn.Init(650, 600, 0, "穴", 70);
  ObjectSlot(0, faceSign);
  ObjectSlot(1, savePoint);
  ObjectSlot(2, inn);
  Background(kLineBackground);
  SetEnemySlotCount(0);
  Tiles(99);
}

// ---- Rooms 100 to 102: the line roads.

LineRoad1Room::LineRoad1Room() {
  Pools(walkers);
  Setup();
}

void LineRoad1Room::Setup() {
  Title("線ロード1");
  Music(kRoadMusic);
  // The line roads run leftward: the door at x 0 leads on and the one at x 950 leads back, each
  // arriving at the matching door of the other room. For example, this (0, 350) door lands at
  // (950, 350) in room 101, where that room's back door stands.
  Exits({{950, 350, 0, 350, 99}, {0, 350, 950, 350, 101}});
  Background(kLineBackground);
  Slots(4, walkers);
  Tiles(100);
}

LineRoad2Room::LineRoad2Room() {
  Pools(walkers);
  Setup();
}

void LineRoad2Room::Setup() {
  Title("線ロード2");
  Music(kRoadMusic);
  Exits({{950, 350, 0, 350, 100}, {0, 350, 950, 600, 102}});
  Background(kLineBackground);
  Slots(4, walkers);
  Tiles(101);
}

// The centred rule of the other roads, dropped in lower down.
void LineRoad2Room::Spawn() { SpawnCentredWhileBelow(kLineRoadTotal, &walkers[0], 200); }

LineRoad3Room::LineRoad3Room() {
  Pools(walkers);
  Members(treasureChest);
  Setup();
}

void LineRoad3Room::Setup() {
  Title("線ロード3");
  Music(kRoadMusic);
  Exits({{950, 600, 0, 350, 101}, {0, 50, 950, 150, 103}});
  treasureChest.Place(950, 150, kChestItem, kChestFlag);
  ObjectSlot(0, treasureChest);
  Background(kLineBackground);
  Slots(4, walkers);
  Tiles(102);
}

// ---- Room 103: the cliff town.

CliffTownRoom::CliffTownRoom() {
  Members(townSigns[0], townSigns[1], townSigns[2], itemShop, inn, savePoint, skillShop);
  Setup();
}

void CliffTownRoom::Setup() {
  Title("崖町");
  Music(kTownMusic);
  // Both doors are on the east side: (950, 150) leads back to line road 3, and (950, 800) leads to
  // sunny street 1 (room 104).
  Exits({{950, 150, 0, 50, 102}, {950, 800, 0, 50, 104}});
  townSigns[0].Init(250, 150, kVillagerKind, "あれ", "君も違う世界から来たとか言うわけ？", "", "");
  InitPages(townSigns[1], 350, 150, kVillagerKind, kGreeting);
  townSigns[2].Init(450, 300, kVillagerKind, "メメタァ", "", "", "");
  itemShop.Init(650, 600, 0, "崖屋", 9, 250, 2, 200, 11, 3000, 12, 3000);
  skillShop.Init(750, 600, 0, "技SHOP：馬鹿力", 83, 4, 87, 4, 95, 4, 84, 9);
  inn.Init(800, 800, 0, "墨亭", 120);
  savePoint.Init(900, 800);
  // The signs fill slots 0 to 2, and the shops, inn and save point fill 3 to 6.
  for (int i = 0; i < 3; ++i) ObjectSlot(i, townSigns[i]);
  ObjectSlot(3, itemShop);
  ObjectSlot(4, inn);
  ObjectSlot(5, savePoint);
  ObjectSlot(6, skillShop);
  Background(kSunnyBackground);
  SetEnemySlotCount(0);
  Tiles(103);
}

// The second story's stock, set again every frame (skill 137 in two rows).
void CliffTownRoom::Event(Player& player) {
  if (player.flags[Player::storyMode] != kStorySecond) return;
  skillShop.Init(750, 600, 0, "技SHOP：馬鹿力", 137, 7, 137, 7, 129, 3, 133, 6);
}

// ---- Rooms 104 to 106: the sunny streets.

SunnyStreet1Room::SunnyStreet1Room() {
  Pools(fliers);
  Setup();
}

void SunnyStreet1Room::Setup() {
  Title("サンサン通り1");
  Music(kRoadMusic);
  // The sunny streets run the other way: the door at x 950 leads on and the one at (0, 50) leads
  // back.
  Exits({{950, 600, 0, 50, 105}, {0, 50, 950, 800, 103}});
  Background(kSunnyBackground);
  Slots(3, fliers);
  Tiles(104);
}

void SunnyStreet1Room::Spawn() { SpawnCentredWhileBelow(6, &fliers[0], 400); }

SunnyStreet2Room::SunnyStreet2Room() {
  Pools(fliers, walkers);
  Setup();
}

void SunnyStreet2Room::Setup() {
  Title("サンサン通り2");
  Music(kRoadMusic);
  Exits({{950, 600, 0, 50, 106}, {0, 50, 950, 600, 104}});
  Background(kSunnyBackground);
  Slots(5, fliers);
  Tiles(105);
}

void SunnyStreet2Room::Spawn() {
  SpawnCentredWhileBelow(2, &fliers[0], 400);
  SpawnCentredWhileBelow(4, &walkers[0], 400);
  SpawnCentredWhileBelow(6, &fliers[0], 0);
  SpawnCentredWhileBelow(8, &walkers[0], 0);
}

SunnyStreet3Room::SunnyStreet3Room() {
  Pools(fliers, bigFliers, walkers);
  Setup();
}

void SunnyStreet3Room::Setup() {
  Title("サンサン通り3");
  Music(kRoadMusic);
  Exits({{950, 600, 0, 400, 107}, {0, 50, 950, 600, 105}});
  Background(kSunnyBackground);
  Slots(5, fliers);
  Tiles(106);
}

void SunnyStreet3Room::Spawn() {
  SpawnCentredWhileBelow(1, &fliers[0], 400);
  SpawnCentredWhileBelow(2, &bigFliers[0], 400);
  SpawnCentredWhileBelow(7, &walkers[0], 0);
}

// ---- Room 107: the Water Soul.

WaterSoulRoom::WaterSoulRoom() {
  Pools(bossPool);
  Setup();
}

void WaterSoulRoom::Setup() {
  Title("ウォーターソウル");
  Music(kRoadMusic);
  Exits({{0, 400, 950, 600, 106}});
  // The door on to the new town is counted from the start; the event sets
  // it up once the boss has been beaten.
  SetExitCount(2);
  Background(kSunnyBackground);
  Slots(4, bossPool);
  Tiles(107);
}

// At kFightStep the method returns after at most moving the step on, so the door opens on the next
// call rather than on the kill's own; killCount must be exactly 1.
void WaterSoulRoom::Event(Player& player) {
  int& step = player.flags[Player::storyStep];
  if (step == kFightStep) {
    if (killCount == 1) step = kBeatenStep;
    return;
  }
  // From kBeatenStep on, the door at (1950, 400) to room 108 is opened on each call, so later
  // visits find it open.
  if (step >= kBeatenStep) OpenExits(1, {{1950, 400, 0, 750, 108}});
}

// ---- Room 108: the new town.

NewTownRoom::NewTownRoom() {
  Members(townSigns[0], townSigns[1], wifeTalk, wifeMessageTalk, heroTalk, heroLaterTalk, itemShop,
          inn, savePoint, skillShop);
  Setup();
}

void NewTownRoom::Setup() {
  Title("ニュータウン");
  Music(kTownMusic);
  Exits({{0, 750, 1950, 400, 107}});
  townSigns[0].Init(250, 750, kVillagerKind, "ねむねむ", "", "", "");
  InitPages(townSigns[1], 350, 750, kVillagerKind, kGreeting);
  wifeTalk.Init(kWifeX, kWifeY, kVillagerKind, "エレレレの妻です。", "", "", "");
  wifeMessageTalk.Init(kWifeX, kWifeY, kVillagerKind, "夫からの伝言です",
                       "「お主が真の強者ならついて来い」", "とのことです", "");
  itemShop.Init(300, 500, 0, "ニューショップ", 9, 250, 2, 200, 1, 100, 12, 3000);
  skillShop.Init(400, 500, 0, "技SHOP：スピ道場", 83, 4, 87, 4, 91, 7, 84, 9);
  // heroTalk starts hidden with the first story's six pages; in the second story Event rebuilds
  // it.
  InitPages(heroTalk, kHeroX, kHeroY, kHeroKind, kHeroFirstMeeting);
  heroTalk.active = 0;
  heroLaterTalk.Init(kHeroX, kHeroY, kHeroKind, "ニンゲンの軍にも我々以上に強大な力をもった戦士がいた。",
                     "ヤツはどこにいるのだろう･･･？", "確かマリとかいう名前だったな。", "");
  heroLaterTalk.active = 0;
  inn.Init(500, 500, 0, "葵亭", 140);
  savePoint.Init(600, 500);
  ObjectSlot(0, townSigns[0]);
  ObjectSlot(1, townSigns[1]);
  // Slot 2 holds the wife's talk until the cleared branch puts wifeMessageTalk there.
  ObjectSlot(2, wifeTalk);
  ObjectSlot(3, itemShop);
  ObjectSlot(4, inn);
  ObjectSlot(5, savePoint);
  ObjectSlot(6, skillShop);
  Background(kSunnyBackground);
  SetEnemySlotCount(0);
  Tiles(108);
}

// Everything is decided afresh each frame from the flags, so a reload shows
// the town as the story stands.
void NewTownRoom::Event(Player& player) {
  int* flags = player.flags;
  const int step = flags[Player::storyStep];
  const int cleared = flags[Player::storyCleared];
  const bool second = flags[Player::storyMode] == kStorySecond;
  // The castle and heaven branches share this one spec, and both open it as exit 1.
  const ExitSpec castleDoor = {950, 400, 0, 350, 109};

  if (second) skillShop.Init(400, 500, 0, "技SHOP：スピ道場", 126, 8, 134, 8, 130, 8, 138, 6);

  // The meeting branch returns whatever the talk says, so none of the later branches run in the
  // same call.
  if (step == kMeetingStep) {
    if (second) {
      // The second story's talk is its 2 opening pages, then the first story's pages 2 to 5, then
      // the 2 joining pages: 8 pages in all, against the first story's 6.
      InitPages(heroTalk, kHeroX, kHeroY, kHeroKind, kHeroSecondOpening);
      AddPages(heroTalk, std::begin(kHeroFirstMeeting) + 2, std::end(kHeroFirstMeeting));
      AddPages(heroTalk, std::begin(kHeroJoins), std::end(kHeroJoins));
    }
    heroTalk.active = 1;
    // On OBJECT_WINDOW the second story records the hero joining, busy is set, and the step jumps
    // to kCastleStep. The castle door then waits for the next call.
    if (Drive(heroTalk, player) == OBJECT_WINDOW) {
      if (second) flags[kErereJoinedFlag] = 1;
      busy = 1;
      flags[Player::storyStep] = kCastleStep;
    }
    return;
  }

  // cleared must be 0 here. Once storyCleared is 1 this branch no longer returns early, and the
  // heaven branch below can run.
  if (step >= kCastleStep && cleared == 0) {
    OpenExits(1, {castleDoor});
    heroTalk.active = 0;
    if (second) {
      // He travels with the player as a form.
      heroLaterTalk.active = 0;
    } else {
      heroLaterTalk.active = 1;
      Drive(heroLaterTalk, player);
    }
    return;
  }

  // Needs storyCleared to be exactly 1. In the second story the wife's message is re-initialised
  // with other text before slot 2 swaps wifeTalk for it.
  if (step >= kHeavenStep && cleared == 1) {
    if (second) wifeMessageTalk.Init(kWifeX, kWifeY, kVillagerKind, "シュビビビ！", "", "", "");
    // The way to the heaven cave opens where the hero used to stand.
    OpenExits(1, {castleDoor, {kHeroX, kHeroY, 50, 400, 137}});
    heroTalk.active = 0;
    ObjectSlot(2, wifeMessageTalk);
    heroLaterTalk.active = 0;
  }
}

// The hero's two talks have no object slot, so this draws whichever of them is active.
void NewTownRoom::DrawOverlay() {
  if (heroTalk.active == 1) heroTalk.Draw();
  if (heroLaterTalk.active == 1) heroLaterTalk.Draw();
}
