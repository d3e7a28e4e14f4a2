/*
 * Builds the four element towns from one shared routine, driven by one TownData record per town.
 * Each town's constructor registers the villager's two signs, then Attach stores pointers to the
 * town's own signs, shops, inn and save point and registers them. Setup then calls
 * SetUpTownObjects to initialise them from the record and aim the object slots. Every frame, Event
 * runs TownEvent, which puts in the second-story stock when that story is on and then chooses
 * which of the villager's two signs is shown. Attach must run before SetUpTownObjects or
 * TownEvent, since both use the stored pointers, which start null.
 */
#include "rooms/regions/ElementTowns.h"

#include "core/Player.h"

namespace {

constexpr int kVillagerKind = 1;
// The number of souls needed, which is also the number taken on a yes. With 5 souls the trade
// leaves 2; with 2 souls the request talk is shown instead of the question.
constexpr int kSoulsAsked = 3;
// The storyMode value that switches both shops to their second stock and, in the fire town, lets
// the second story's opening run.
constexpr int kStorySecond = 1;

// These second lines are shared by every town; the first lines come from each TownData.
const char* const kRequestLine2 = "そうすればいいスキルをあげるよ。";
const char* const kQuestionLine2 = "ナイスなスキルをキミに進呈！";
const char* const kNoAnswer = "キサマ！";

// Each entry holds a position, a kind, a page count and two pages of four lines; with a page count
// of 1 the second page is never read.
const TownSignData kFireSigns[6] = {
    {900, 350, 0, 1, {{"←", "炎の神殿", "→", "土の谷"}}},
    {500, 350, 2, 1,
     {{"神殿にいくと不思議な力を得るらしいアルよ。", "世界に４つ神殿はあるけど",
       "炎→土→水→風の順に簡単らしいアルよ。", ""}}},
    {700, 200, 2, 2,
     {{"ならば燃やせ燃やせ♪", "炎のRuvakよ♪", "こんな悲しい世界♪", ""},
      {"…この地方に伝わる", "有名な歌の一節じゃよ…", "", ""}}},
    {950, 100, 2, 1,
     {{"Ｃキーはチェンジボタンじゃ。", "神殿で属性を手に入れたら",
       "Ｃキーを押したまま、属性に対応する", "十字キーを押せば変身できるそうな。"}}},
    {850, 100, 2, 1,
     {{"ミミズは弾を発射してくるけど大丈夫！", "飛び道具を使うザコは",
       "本体に攻撃判定がない奴が多いんだ！", "くっ付いてボコボコにしちゃおう！"}}},
    {100, 350, 0, 1, {{"←", "風の山", "", ""}}},
};

const TownSignData kEarthSigns[6] = {
    {100, 350, 0, 1, {{"←炎の谷", "", "", ""}}},
    {500, 650, 4, 1, {{"土ウマー", "", "", ""}}},
    {700, 650, 4, 1, {{"土の力は", "なんというか", "とんこつに似ている", ""}}},
    {750, 300, 4, 1, {{"土の試練は", "深くミミズの巣を潜っていく", "耐久勝負なんだ！", ""}}},
    {850, 600, 4, 1,
     {{"技の上攻撃と下攻撃は", "通常攻撃より威力も", "ちょっと強いらしい！", "まあ素敵！"}}},
    {900, 350, 0, 1, {{"水の都→", "↓土の神殿", "", ""}}},
};

const TownSignData kWaterSigns[6] = {
    {100, 550, 0, 1, {{"←", "土の谷", "", ""}}},
    {250, 400, 5, 1,
     {{"水のRuvak・・・", "水の中でスイスイ動ける・・・", "バブルは十字キーで操作できる・・・",
       "ジャンプで操作キャンセル・・・"}}},
    {350, 150, 5, 2,
     {{"水の試練は", "水中を潜っていくらしい！", "動きにくい!", ""},
      {"さらに知恵も試されるらしい！", "なんのために！", "", ""}}},
    {450, 850, 5, 1,
     {{"属性を持つ敵は反対属性の攻撃に弱いデフ。", "逆にプレイヤーキャラには弱点属性はないから",
       "できるだけ敵と反対の属性の", "キャラで戦うと良いデフ。"}}},
    {100, 50, 5, 1,
     {{"昔、Ruvakの王がいた。", "その名は「エレレレ」。", "彼の力は強大で",
       "みんな彼を恐れていたよ。"}}},
    {900, 550, 0, 1, {{"風の山→", "↓水の神殿", "", ""}}},
};

// The wind town is the only one with seven signs, so its room declares townSigns[7] and the
// seventh sign goes to object slot 10.
const TownSignData kWindSigns[7] = {
    {100, 600, 0, 1, {{"←", "水の里", "", ""}}},
    {0, 300, 6, 1,
     {{"風の神殿の守護者は", "声の高さによって", "攻撃の高さが変わるらしい！", "ドンガラ！"}}},
    {100, 350, 6, 1, {{"風の試練は", "正確にジャンプして", "進むことが大事じゃ", ""}}},
    {500, 800, 6, 1, {{"針は魔界の物質…", "刺さったら死は免れん・・・", "", ""}}},
    {800, 800, 6, 1, {{"アイムファイン", "センキュー", "", ""}}},
    {850, 650, 0, 1, {{"→", "炎の谷", "", ""}}},
    {850, 50, 0, 1, {{"→", "風の神殿", "", ""}}},
};

// Two pages at most can be set, since the table holds two. A pageCount of 2 adds page 1, a
// pageCount of 1 adds nothing, and any larger count still stops at 2.
void InitSign(TalkSign& sign, const TownSignData& d) {
  sign.Init(d.x, d.y, d.kind, d.pages[0][0], d.pages[0][1], d.pages[0][2], d.pages[0][3]);
  for (int p = 1; p < d.pageCount && p < 2; ++p)
    sign.AddPage(d.pages[p][0], d.pages[p][1], d.pages[p][2], d.pages[p][3]);
}

// TownStock pairs ids and prices by index. The fire town's first wares, ids {1,1,2,2} with prices
// {80,80,200,200}, give item 1 at 80 twice and item 2 at 200 twice.
void InitShop(ItemShop& shop, const TownData& d, const TownStock& s) {
  shop.Init(d.shopX, d.shopY, 0, d.shopName, s.ids[0], s.prices[0], s.ids[1], s.prices[1],
            s.ids[2], s.prices[2], s.ids[3], s.prices[3]);
}

void InitSkillShop(SkillShop& shop, const TownData& d, const TownStock& s) {
  shop.Init(d.skillShopX, d.skillShopY, 0, d.skillShopName, s.ids[0], s.prices[0], s.ids[1],
            s.prices[1], s.ids[2], s.prices[2], s.ids[3], s.prices[3]);
}

}  // namespace

// The fields follow TownData order: villager position, soul item, skill flag, request and question
// lines, yes page, signs, item shop with its first- and second-story wares, inn with its price,
// save point, then skill shop with its first- and second-story skills.
const TownData FireTownData = {
    800, 200, 15, 105,
    "「炎の魂」を３つ持ってきなさい！", "「炎の魂」を３つくれるなら",
    {"ＯＫ！", "炎Ruvak専用スキル「バックキャンセル」", "をあげよう！",
     "攻撃技発動中↓でキャンセルできるぞ！"},
    6, kFireSigns,
    "バーニン店", 200, 300,
    {{1, 1, 2, 2}, {80, 80, 200, 200}},
    {{1, 1, 2, 21}, {80, 80, 200, 20000}},
    "ゆらゆら亭", 300, 300, 20,
    350, 350,
    "技SHOP：オブファイア", 650, 350,
    {{80, 80, 80, 80}, {1, 1, 1, 1}},
    {{121, 121, 121, 121}, {3, 3, 3, 3}},
};

// The earth town's second-story seal is the water god's, as in the water town.
const TownData EarthTownData = {
    400, 400, 16, 107,
    "「土の魂」を３つ持ってきなさい！", "「土の魂」を３つくれるなら",
    {"ＯＫ！", "土Ruvak専用スキル「石つぶて」をあげよう！", "石つぶてによる追加攻撃が発動するぞ！",
     "さようなら！"},
    6, kEarthSigns,
    "土の不思議店", 200, 550,
    {{1, 1, 9, 2}, {80, 80, 250, 200}},
    {{1, 9, 2, 23}, {80, 250, 200, 20000}},
    "土の安らぎ亭", 100, 550, 30,
    300, 550,
    "技SHOP：ジアース", 800, 350,
    {{80, 80, 81, 83}, {1, 1, 1, 4}},
    {{121, 121, 125, 125}, {3, 3, 3, 3}},
};

const TownData WaterTownData = {
    200, 550, 17, 106,
    "「水の魂」を３つ持ってきなさい！", "「水の魂」を３つくれるなら",
    {"ＯＫ！", "水Ruvak専用スキル「スペルダンス」をあげよう！", "詠唱中移動が可能になるぞ！",
     "さようなら！"},
    6, kWaterSigns,
    "SHOP:H2O", 200, 150,
    {{1, 9, 2, 2}, {80, 250, 200, 200}},
    {{1, 9, 2, 23}, {80, 250, 200, 20000}},
    "水の窒息亭", 800, 250, 40,
    600, 250,
    "技SHOP：深海", 750, 550,
    {{80, 80, 81, 95}, {1, 1, 1, 4}},
    {{125, 125, 122, 122}, {3, 3, 3, 3}},
};

const TownData WindTownData = {
    300, 250, 18, 108,
    "「風の魂」を３つ持ってきなさい！", "「風の魂」を３つくれるなら",
    {"ＯＫ！", "風Ruvak専用スキル「スプラッシュ」をあげよう！", "攻撃の範囲が広くなるぞ！",
     "さようなら！"},
    7, kWindSigns,
    "SHOP:風塵", 200, 700,
    {{1, 1, 9, 2}, {80, 80, 250, 200}},
    {{1, 9, 2, 24}, {80, 250, 200, 20000}},
    "風の青春亭", 250, 500, 60,
    350, 500,
    "技SHOP：スカイハイ", 550, 400,
    {{80, 87, 83, 95}, {1, 4, 4, 4}},
    {{128, 128, 122, 122}, {6, 6, 3, 3}},
};

// ---- The family.

void Room::DrawOverlayTown() { DrawShownMembers(2); }

// Members are registered in call order. The constructor adds the villager's signs and any extra
// signs first; then this adds signCount signs and the four town objects. The signs array must hold
// at least signCount entries.
void ElementTownRoom::Attach(TalkSign* signs, ItemShop& itemShop, Inn& inn, SavePoint& savePoint,
                             SkillShop& skillShop) {
  signs_ = signs;
  itemShop_ = &itemShop;
  inn_ = &inn;
  savePoint_ = &savePoint;
  skillShop_ = &skillShop;
  for (int i = 0; i < data_.signCount; ++i) AddMemberObject(&signs[i]);
  Members(itemShop, inn, savePoint, skillShop);
}

void ElementTownRoom::SetUpTownObjects() {
  const TownData& d = data_;
  soulGiftQuestion.Init(d.villagerX, d.villagerY, kVillagerKind, d.questionLine, kQuestionLine2,
                        "", "", d.yesPage[0], d.yesPage[1], d.yesPage[2], d.yesPage[3],
                        kNoAnswer, "", "", "");
  // Both villager signs start hidden; TownEvent decides which one, if either, to show.
  soulGiftQuestion.active = 0;
  soulRequestTalk.Init(d.villagerX, d.villagerY, kVillagerKind, d.requestLine, kRequestLine2, "",
                       "");
  soulRequestTalk.active = 0;
  for (int i = 0; i < d.signCount; ++i) InitSign(signs_[i], d.signs[i]);
  // The shops start with the first-story stock. In the second story, TownEvent overwrites it every
  // frame.
  InitShop(*itemShop_, d, d.firstWares);
  inn_->Init(d.innX, d.innY, 0, d.innName, d.innPrice);
  savePoint_->Init(d.saveX, d.saveY);
  InitSkillShop(*skillShop_, d, d.firstSkills);

  // Slots 0 to 5 take six signs whatever signCount is, so every town table needs at least six.
  // Slots 6 to 9 hold the item shop, inn, save point and skill shop in that fixed order.
  for (int i = 0; i < 6; ++i) ObjectSlot(i, signs_[i]);
  ObjectSlot(6, *itemShop_);
  ObjectSlot(7, *inn_);
  ObjectSlot(8, *savePoint_);
  ObjectSlot(9, *skillShop_);
  if (d.signCount > 6) ObjectSlot(10, signs_[6]);
}

// The stock swap comes before the early return, so it keeps running after the skill has been
// learned.
void ElementTownRoom::TownEvent(Player& player) {
  const TownData& d = data_;
  // The second story's stock, set again every frame: the shops keep
  // nothing else between their windows.
  if (player.flags[Player::storyMode] == kStorySecond) {
    InitSkillShop(*skillShop_, d, d.secondSkills);
    InitShop(*itemShop_, d, d.secondWares);
  }

  // The villager is gone for good once the skill is learned, however it was.
  if (player.flags[d.skillFlag] != 0) {
    soulGiftQuestion.active = 0;
    soulRequestTalk.active = 0;
    return;
  }
  // With three or more souls, the question replaces the request. When Drive returns OBJECT_WINDOW,
  // AddItem with a negative count takes the three souls and the skill flag is set, so from the
  // next frame on the function returns at the flag check. With fewer than three souls, only the
  // request talk is shown.
  if (player.GetItemCount(d.soulItem) >= kSoulsAsked) {
    soulGiftQuestion.active = 1;
    soulRequestTalk.active = 0;
    if (Drive(soulGiftQuestion, player) == OBJECT_WINDOW) {
      player.AddItem(d.soulItem, -kSoulsAsked);
      player.flags[d.skillFlag] = 1;
      soulGiftQuestion.active = 0;
    }
    return;
  }
  soulGiftQuestion.active = 0;
  soulRequestTalk.active = 1;
  Drive(soulRequestTalk, player);
}

// ---- Room 21: the fire town.

FireValley1Room::FireValley1Room() : ElementTownRoom(FireTownData) {
  // The fire town registers its two narration signs after the villager's signs and before the
  // town's own objects; Attach follows so the town's objects come after them.
  Members(soulGiftQuestion, soulRequestTalk, clearTalk, secondStoryTalk);
  Attach(townSigns, itemShop, inn, savePoint, skillShop);
  Setup();
}

void FireValley1Room::Setup() {
  Title("炎の谷１：ファイアー町");
  Music(kMusic);
  Exits({{0, 350, 950, 800, 80}, {800, 350, 0, 600, 22}, {950, 350, 0, 600, 77}});
  SetUpTownObjects();
  // Neither narration gets an object slot; Event hands them to NarrateOnce.
  clearTalk.Init(20000, 20000, 0, "クリアおめでとう！", "", "", "");
  clearTalk.AddPage("クリア後のおまけとして", "Ruvakが神になった後の話を", "遊べるぞ！", "");
  clearTalk.AddPage("セーブポイントで", "話を切り替えることができるぞ！", "（お金、アイテム、☆",
                    "は共用です）");
  secondStoryTalk.Init(20000, 20000, 0, "神のRuvakに支配された世界を救うため",
                       "一匹のノチが立ち上がった。", "", "");
  secondStoryTalk.AddPage("まずは４つの神殿を巡って力をつけ、", "仲間を増やそう！", "", "");
  Background(2);
  // Towns have no enemy slots.
  SetEnemySlotCount(0);
  Tiles(21);
}

// Narration runs first and TownEvent last, so the villager and shop logic still runs in any frame
// that narrates.
void FireValley1Room::Event(Player& player) {
  int* flags = player.flags;
  // The emperor ending sends the player here: saving comes back with the
  // story switch.
  NarrateOnce(clearTalk, player, flags[Player::storySwitchState], STORY_SWITCH_UNLOCKED,
              STORY_SWITCH_OPEN);
  // Only in story mode 1 does the opening get passed to NarrateOnce, with secondStoryIntro and the
  // states 0 and 1, in the same way the clear message passes storySwitchState with its two states.
  if (flags[Player::storyMode] == kStorySecond)
    NarrateOnce(secondStoryTalk, player, flags[Player::secondStoryIntro], 0, 1);
  TownEvent(player);
}

// ---- Room 34: the earth town.

EarthValley1Room::EarthValley1Room() : ElementTownRoom(EarthTownData) {
  Members(soulGiftQuestion, soulRequestTalk);
  Attach(townSigns, itemShop, inn, savePoint, skillShop);
  Setup();
}

void EarthValley1Room::Setup() {
  Title("土の谷1　ミミズ村");
  Music(kMusic);
  // Exits mirror each other across rooms: this one at (200,750) leads to room 35 with 0,600, and
  // room 35's exit at (0,600) leads back here with 200,750.
  Exits({{200, 750, 0, 600, 35}, {0, 350, 900, 600, 79}, {950, 350, 0, 600, 46}});
  SetUpTownObjects();
  Background(4);
  SetEnemySlotCount(0);
  Tiles(34);
}

// ---- Room 50: the water town.

WaterVillage1Room::WaterVillage1Room() : ElementTownRoom(WaterTownData) {
  Members(soulGiftQuestion, soulRequestTalk);
  Attach(townSigns, itemShop, inn, savePoint, skillShop);
  Setup();
}

void WaterVillage1Room::Setup() {
  Title("水の里1　プルプル街");
  Music(kMusic);
  Exits({{0, 550, 950, 400, 49},
         {100, 850, 0, 600, 51},
         {50, 650, 950, 600, 55},
         {950, 550, 0, 600, 61}});
  SetUpTownObjects();
  Background(4);
  SetEnemySlotCount(0);
  Tiles(50);
}

// ---- Room 66: the wind town.

WindMountain1Room::WindMountain1Room() : ElementTownRoom(WindTownData) {
  Members(soulGiftQuestion, soulRequestTalk);
  Attach(townSigns, itemShop, inn, savePoint, skillShop);
  Setup();
}

void WindMountain1Room::Setup() {
  Title("風の山1　モンスーン町");
  Music(kMusic);
  Exits({{0, 600, 950, 200, 65}, {950, 50, 0, 600, 67}, {950, 650, 0, 0, 80}});
  SetUpTownObjects();
  Background(7);
  SetEnemySlotCount(0);
  Tiles(66);
}
