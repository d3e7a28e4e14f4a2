/*
 * Defines the four temple boss rooms. Each is a const TempleBossRow plus two SignText, fed to the
 * shared SetUpTempleRoom and RunTempleBossEvent. Each constructor registers its pools and then
 * runs Setup. Each Event only forwards the room's row and its boss and rematch pools. The stepFlag
 * offsets 0 to 3 from Player::templeBossStep give every temple a step of its own.
 */
#include "rooms/regions/TempleBossRooms.h"

#include "core/Player.h"

namespace {

// ---- Room 33, fire temple.
const TempleBossRow kFireRow = {
    Player::templeBossStep + 0, 550, 200, TempleBossRoom::kFacingRandom, 400, 700,
    82, 123, "フェニックスjrが仲間になった！", 100, 190, nullptr,
};
// In the second story the first page is replaced by the companion line when the fight is won.
const SignText kFireFirstWin = {
    {"おめでとう！", "これであなたは炎のRuvakの力を得た", nullptr, nullptr},
    {"炎のRuvakに変身することにより", "ＭＳを消費して強力な攻撃を", "放つことができるぞ！", nullptr},
};
const SignText kFireRematch = {
    {"おめでとう！", "特殊能力「HPリカバー」を手に入れた！", nullptr, nullptr},
    {"敵を倒すとＨＰが回復するぞ！", nullptr, nullptr, nullptr},
};

// ---- Room 45, earth temple.
const TempleBossRow kEarthRow = {
    Player::templeBossStep + 1, 200, 450, 1, 350, 700,
    94, 127, "ミミズjrが仲間になった！", 101, 191, nullptr,
};
const SignText kEarthFirstWin = {
    {"おめでとう！", "これであなたは土のRuvakの力を得た", nullptr, nullptr},
    {"土のRuvakに変身することにより", "ＭＳを消費して射程が長い", "攻撃を放つことができるぞ！", nullptr},
};
const SignText kEarthRematch = {
    {"おめでとう！", "特殊能力「アーマー」", "を手に入れた！", nullptr},
    {"敵に攻撃されたときの", "ダメージ量が軽減されるぞ！", nullptr, nullptr},
};

// ---- Room 60, water temple.
const TempleBossRow kWaterRow = {
    Player::templeBossStep + 2, 950, 450, 1, 350, 800,
    86, 131, "目カニが仲間になった！", 102, 192, nullptr,
};
const SignText kWaterFirstWin = {
    {"おめでとう！", "これであなたは水のRuvakの力を得た", nullptr, nullptr},
    {"水のRuvakに変身することにより", "ＭＳを消費して特殊な術を", "放つことができるぞ！", nullptr},
};
const SignText kWaterRematch = {
    {"おめでとう！", "特殊能力「MSリカバー」を会得した", nullptr, nullptr},
    {"敵を倒すと", "ＭＳが回復するぞ！", nullptr, nullptr},
};

// ---- Room 76, wind temple.
const SignText kWindRematchSecondStory = {
    {"おめでとう！", "あなたはスキル「マナカット」", "を会得した！", nullptr},
    {"すべての技の消費マナが", "１少なくなるぞ！", nullptr, nullptr},
};
// This row is the only one that points to rematch text for the second story. That object is
// declared above, because the row takes its address. Facing is fixed at 0, and both spawn and sign
// stand at x 2800.
const TempleBossRow kWindRow = {
    Player::templeBossStep + 3, 2800, 100, 0, 2800, 300,
    90, 135, "ウィウィが仲間になった！", 103, 193, &kWindRematchSecondStory,
};
// Unlike the other first-win texts, the second page has two lines, not three.
const SignText kWindFirstWin = {
    {"おめでとう！", "これであなたは風のRuvakの力を得た", nullptr, nullptr},
    {"風のRuvakに変身することにより", "とても素早く動くことができるぞ！", nullptr, nullptr},
};
const SignText kWindRematch = {
    {"おめでとう！", "あなたはスキル「ロングレンジ」", "を会得した！", nullptr},
    {"通常Ruvakと風Ruvakのリーチが", "長くなるぞ！", nullptr, nullptr},
};

// The sixty spikes line this height.
constexpr int kSpikeY = 400;
// Spike i stands at x = i * 50, so the row runs from 0 to 2950.
constexpr int kSpikeSpacing = 50;

}  // namespace

// ---- Room 33.
FireTemple5Room::FireTemple5Room() {
  // Pools comes before Setup, which hands bossPool to Slots.
  Pools(bossPool, rematchBossPool);
  Setup();
}

void FireTemple5Room::Setup() {
  // Room 21 at (100, 100) is where Warp(kTownExit) lands.
  SetUpTempleRoom("炎の神殿5:フェニックスの間", 21, 100, 100, kFireRow, kFireFirstWin,
                  kFireRematch);
  Background(3);
  // One slot matches the single boss whose kill the event waits for.
  Slots(1, bossPool);
  Tiles(33);
}

void FireTemple5Room::Event(Player& player) {
  RunTempleBossEvent(player, kFireRow, bossPool, rematchBossPool);
}

// ---- Room 45.
EarthTemple6Room::EarthTemple6Room() {
  Pools(bossPool, rematchBossPool);
  Setup();
}

void EarthTemple6Room::Setup() {
  // The earth exit returns to room 34 at (200, 750).
  SetUpTempleRoom("土の神殿6:ビッグミミズの間", 34, 200, 750, kEarthRow, kEarthFirstWin,
                  kEarthRematch);
  Background(3);
  Slots(1, bossPool);
  Tiles(45);
}

void EarthTemple6Room::Event(Player& player) {
  RunTempleBossEvent(player, kEarthRow, bossPool, rematchBossPool);
}

// ---- Room 60.
WaterTemple5Room::WaterTemple5Room() {
  Pools(bossPool, rematchBossPool);
  Setup();
}

void WaterTemple5Room::Setup() {
  // The water exit returns to room 50 at (50, 650).
  SetUpTempleRoom("水の神殿５　ウォー玉の間", 50, 50, 650, kWaterRow, kWaterFirstWin,
                  kWaterRematch);
  Background(3);
  Slots(1, bossPool);
  Tiles(60);
}

void WaterTemple5Room::Event(Player& player) {
  RunTempleBossEvent(player, kWaterRow, bossPool, rematchBossPool);
}

// ---- Room 76.
WindTemple7Room::WindTemple7Room() {
  // The wind room has a third pool, for its spikes.
  Pools(spikePool, bossPool, rematchBossPool);
  Setup();
}

void WindTemple7Room::Setup() {
  // The wind exit returns to room 66 at (950, 50).
  SetUpTempleRoom("風の神殿7", 66, 950, 50, kWindRow, kWindFirstWin, kWindRematch);
  Background(7);
  Slots(kSpikeCount, spikePool);
  // Place's last argument is 1 for every spike.
  for (int i = 0; i < kSpikesPlaced; ++i) Place(spikePool, i * kSpikeSpacing, kSpikeY, 1);
  Tiles(76);
}

// The spikes play no part in the event. It sees only the boss and rematch pools.
void WindTemple7Room::Event(Player& player) {
  RunTempleBossEvent(player, kWindRow, bossPool, rematchBossPool);
}
