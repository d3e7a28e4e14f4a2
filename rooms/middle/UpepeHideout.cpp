/*
 * Builds the Upepe hideout rooms, the two secret passages and the tribe battle. Each constructor
 * registers its enemy pools and object members, then calls Setup, which sets the title, music,
 * exits, objects, background, enemy slots and tiles for the room. The boss rooms' Event switches
 * on the player's story step each frame and moves it forward: fight, fanfare, a talk window, then
 * a warp back to the village. The battle room spawns a wave only once every spawned enemy is dead;
 * a wave left partly spawned is finished in later frames through wave_ and spawned_.
 */
#include "rooms/middle/UpepeHideout.h"

#include <algorithm>

#include "core/Player.h"
#include "core/RoomObject.h"
#include "kit/kit.h"

namespace {

constexpr int kHideoutMusic = 3;
constexpr int kBattleMusic = 2;
constexpr int kInnerBackground = 3;
constexpr int kOuterBackground = 8;

constexpr int kVillage = 84;
// Used as the exit rectangle's position for the warp, so the village exit is reached through Warp
// rather than by walking.
constexpr int kHiddenX = 2000;
constexpr int kHiddenY = 2000;
// The hidden exit of rooms 91 and 94: a warp to the despair village.
constexpr ExitSpec kWarpToVillage = {kHiddenX, kHiddenY, 950, 350, kVillage};
// Index of kWarpToVillage, the only exit that rooms 91 and 94 list in Setup.
constexpr int kVillageExit = 0;

constexpr int kTalkKind = 8;

// ---- Story steps of the hideout and the battle.
constexpr int kChiefFight = 1;
// Steps 2 to 5 are handled in room 91 and steps 6 to 10 in room 94.
constexpr int kChieftainFight = 2;
constexpr int kChieftainFanfare = 3;
constexpr int kChieftainTalk = 4;
constexpr int kChieftainGone = 5;
constexpr int kBattle = 6;
constexpr int kBattleFanfare = 7;
constexpr int kBattleTalk = 8;
constexpr int kBattleWon = 9;
constexpr int kBattleCrossroads = 10;

// Room 85: twelve birds in pairs, small ones first.
constexpr int kEntranceBirds = 12;

}  // namespace

// ---- Room 85: the entrance.

UpepeHideoutEntranceRoom::UpepeHideoutEntranceRoom() {
  // Members and pools are registered before Setup runs, because Setup places and slots them.
  Members(treasureChest);
  Pools(bigBirds, birds);
  Setup();
}

void UpepeHideoutEntranceRoom::Setup() {
  Title("ウペペ族アジト入り口");
  Music(kHideoutMusic);
  Exits({{0, 500, 950, 350, kVillage}, {900, 450, 0, 400, 86}, {900, 100, 0, 300, 88}});
  treasureChest.Place(0, 100, kChestItem, kChestFlag);
  ObjectSlot(0, treasureChest);
  Background(kOuterBackground);
  Slots(4, birds);
  Tiles(85);
}

// Facing and x are drawn every frame, spawn or not.
void UpepeHideoutEntranceRoom::Spawn() {
  const int facing = RandomFacing();
  const int x = KitRandom(850);
  // Only the first twelve spawn counts spawn anything. Counts 0 and 1 use the small birds, 2 and 3
  // the big ones, then 4 and 5 the small ones again, and so on in pairs.
  if (spawnCount < 0 || spawnCount >= kEntranceBirds) return;
  // The cast gives both branches of the conditional the same Enemy* type, since the two pools hold
  // different enemy classes.
  Enemy* pool = (spawnCount / 2) % 2 == 0 ? static_cast<Enemy*>(&birds[0]) : &bigBirds[0];
  SpawnEnemy(pool, x, 200, facing);
}

// ---- Room 86: the bird garden.

UpepeHideout1Room::UpepeHideout1Room() {
  Members(treasureChest);
  Pools(birds);
  Setup();
}

void UpepeHideout1Room::Setup() {
  Title("ウペペ族アジト1 鳥園");
  Music(kHideoutMusic);
  Exits({{0, 400, 900, 450, 85}, {50, 850, 50, 400, 87}});
  // Ten slots, one for each of the ten PlaceFacingRandom calls below.
  SetEnemySlotCount(10);
  treasureChest.Place(50, 200, kChestItem, kChestFlag);
  ObjectSlot(0, treasureChest);
  Background(kInnerBackground);
  FillSlotsFrom(&birds[0]);
  // The second and the fifth bird start at the same spot.
  PlaceFacingRandom(birds, 250, 300);
  PlaceFacingRandom(birds, 350, 300);
  PlaceFacingRandom(birds, 650, 300);
  PlaceFacingRandom(birds, 600, 50);
  PlaceFacingRandom(birds, 350, 300);
  PlaceFacingRandom(birds, 300, 50);
  PlaceFacingRandom(birds, 50, 50);
  PlaceFacingRandom(birds, 300, 700);
  PlaceFacingRandom(birds, 500, 700);
  PlaceFacingRandom(birds, 750, 700);
  Tiles(86);
}

// ---- Room 87: a hall.

UpepeHideout2Room::UpepeHideout2Room() {
  Pools(spearmen, archers);
  Setup();
}

void UpepeHideout2Room::Setup() {
  Title("ウペペ族アジト2");
  Music(kHideoutMusic);
  Exits({{50, 400, 50, 850, 86}, {50, 850, 50, 1850, 88}});
  Background(kInnerBackground);
  Slots(10, spearmen);
  PlaceFacingRandom(spearmen, 600, 400);
  PlaceFacingRandom(archers, 300, 850);
  Tiles(87);
}

// ---- Room 88: the tower.

UpepeHideout3Room::UpepeHideout3Room() {
  Pools(spearmen, archers, walkers);
  Members(savePoint);
  Setup();
}

void UpepeHideout3Room::Setup() {
  Title("ウペペ族アジト3 ウペペタワー");
  Music(kHideoutMusic);
  Exits({{50, 1850, 50, 850, 87}, {0, 300, 900, 100, 85}, {550, 100, 50, 400, 89}});
  savePoint.Init(450, 100);
  ObjectSlot(0, savePoint);
  Background(kInnerBackground);
  Slots(10, spearmen);
  PlaceFacingRandom(walkers, 150, 1850);
  PlaceFacingRandom(walkers, 200, 1600);
  PlaceFacingRandom(walkers, 150, 1350);
  PlaceFacingRandom(walkers, 200, 1000);
  PlaceFacingRandom(spearmen, 150, 950);
  PlaceFacingRandom(walkers, 300, 600);
  PlaceFacingRandom(walkers, 200, 600);
  PlaceFacingRandom(spearmen, 200, 300);
  PlaceFacingRandom(walkers, 200, 100);
  PlaceFacingRandom(archers, 200, 350);
  Tiles(88);
}

// ---- Room 89: the warrior chief.

UpepeHideout4Room::UpepeHideout4Room() {
  Pools(chief);
  Setup();
}

void UpepeHideout4Room::Setup() {
  Title("ウペペ族アジト4 戦士長の部屋");
  Music(kHideoutMusic);
  Exits({{50, 400, 550, 100, 88}});
  Background(kInnerBackground);
  Slots(1, chief);
  Tiles(89);
}

void UpepeHideout4Room::Event(Player& player) {
  int& step = player.flags[Player::storyStep];
  if (step == kChiefFight) {
    // Runs only while the step is exactly 1; the door below does not open until BossFight has
    // moved the step on.
    BossFight(chief, 600, 400, kFacingRandom, step, kChiefFight, 1);
  } else if (step > kChiefFight) {
    // The door to room 90 becomes exit 1, after the single door back to room 88.
    OpenExits(1, {{650, 400, 0, 400, 90}});
  }
}

// ---- Rooms 90, 92, 93: the passages.

void UpepePassageRoom::StartPassage(const char* title, const ExitSpec& west,
                                    const ExitSpec& east) {
  Title(title);
  Music(kHideoutMusic);
  Exits({west, east});
}

// Called after each room's own objects, so background, slots and tiles are always set last.
void UpepePassageRoom::FinishPassage(int roomId) {
  Background(kOuterBackground);
  Slots(7, birds);
  Tiles(roomId);
}

UpepeHideout5Room::UpepeHideout5Room() {
  Members(savePoint);
  Setup();
}

void UpepeHideout5Room::Setup() {
  StartPassage("ウペペ族アジト5 通路", {0, 400, 650, 400, 89}, {1950, 400, 50, 350, 91});
  savePoint.Init(1850, 400);
  ObjectSlot(0, savePoint);
  FinishPassage(90);
}

void UpepeHideout5Room::Event(Player& player) {
  // The pillar door becomes exit 2, after the west and east doors that StartPassage set.
  if (player.GetItemCount(kEyeItem) >= 1 && SecondStory(player))
    OpenExits(2, {{900, 200, 900, 400, kHiddenVillage}});
}

UpepePassage1Room::UpepePassage1Room() { Setup(); }

void UpepePassage1Room::Setup() {
  StartPassage("ウペペの抜け道1", {0, 400, 850, 350, kVillage}, {1950, 400, 0, 400, 93});
  FinishPassage(92);
}

UpepePassage2Room::UpepePassage2Room() { Setup(); }

void UpepePassage2Room::Setup() {
  StartPassage("ウペペの抜け道2", {0, 400, 1950, 400, 92}, {1950, 400, 50, 400, 94});
  FinishPassage(93);
}

// ---- Room 91: the chieftain.

UpepeHideout6Room::UpepeHideout6Room() {
  Pools(chieftain);
  Members(retreatTalk);
  Setup();
}

void UpepeHideout6Room::Setup() {
  Title("ウペペ族アジト6 酋長の部屋");
  Music(kBattleMusic);
  Exits({kWarpToVillage});
  retreatTalk.Init(400, 400, kTalkKind, "ワタシがナニをシタってイウンダァァア", "とりあえず退却だ！",
                   nullptr, nullptr);
  // Hidden until the fanfare step turns it on.
  retreatTalk.active = 0;
  Background(kInnerBackground);
  Slots(1, chieftain);
  Tiles(91);
}

void UpepeHideout6Room::Event(Player& player) {
  int& step = player.flags[Player::storyStep];
  // At step 1 this falls through to the default case and does nothing, so the room stays quiet
  // until room 89's fight is won.
  switch (step) {
    case kChieftainFight:
      BossFight(chieftain, 600, 400, kFacingRandom, step, kChieftainFight, 1);
      break;
    case kChieftainFanfare:
      Fanfare();
      // The step moves to 4 in the same frame as the fanfare, so the fanfare plays only once.
      step = kChieftainTalk;
      retreatTalk.active = 1;
      busy = 1;
      break;
    case kChieftainTalk:
      // Not Drive: this window leaves busy alone; the warp next frame
      // switches rooms, and that frame is always drawn.
      if (retreatTalk.Update(player) != OBJECT_WINDOW) break;
      Warp(kVillageExit);
      step = kChieftainGone;
      break;
    default:
      // On any later visit the room sends the player straight back to the village.
      if (step >= kChieftainGone) Warp(kVillageExit);
      break;
  }
}

// ---- Room 94: the decisive battle.

// Pools: 0 spearmen, 1 archers, 2 chiefs, 3 chieftains; facing 1 right.
const UpepeWave UpepeBattleRoom::kWaves[kWaveCount] = {
    {0, 2, {{0, 100, 1}, {0, 550, 0}}},
    {2, 2, {{1, 100, 1}, {1, 550, 0}}},
    {4, 2, {{0, 100, 1}, {1, 550, 0}}},
    {6, 3, {{1, 100, 1}, {0, 300, 0}, {1, 550, 0}}},
    {9, 3, {{0, 100, 1}, {1, 300, 0}, {0, 550, 0}}},
    {12, 3, {{0, 100, 1}, {2, 300, 0}, {1, 550, 0}}},
    {15, 4, {{0, 100, 1}, {0, 250, 1}, {0, 400, 0}, {0, 550, 0}}},
    {19, 4, {{1, 100, 1}, {1, 250, 1}, {1, 400, 0}, {1, 550, 0}}},
    {23, 3, {{1, 100, 1}, {3, 250, 1}, {0, 550, 0}}},
};

UpepeBattleRoom::UpepeBattleRoom() {
  Pools(spearmen, archers, chiefs, chieftains);
  Members(defeatTalk, savePoint);
  Setup();
}

void UpepeBattleRoom::Setup() {
  Title("決戦！ウペペ族");
  Music(kBattleMusic);
  Exits({kWarpToVillage});
  defeatTalk.Init(400, 400, kTalkKind, "ワタシがナニをシタってイウンダァァア", "グハァ！", nullptr,
                  nullptr);
  defeatTalk.active = 0;
  Background(kInnerBackground);
  Slots(10, spearmen);
  Tiles(94);
}

// Returns -1 while any spawned enemy is still alive. Once all are dead, it returns the wave whose
// start equals the spawn count. For example, after wave 0's two fighters die, both counts are 2
// and wave 1 (start 2) is due. The starts add up so that the last wave ends at 26, which matches
// kTotalKills.
int UpepeBattleRoom::DueWave() const {
  if (killCount != spawnCount) return -1;
  for (int w = 0; w < kWaveCount; ++w)
    if (kWaves[w].start == spawnCount) return w;
  return -1;
}

void UpepeBattleRoom::SpawnWave(const UpepeWave& wave) {
  Enemy* const pools[] = {&spearmen[0], &archers[0], &chiefs[0], &chieftains[0]};
  constexpr int kWaveY = 50;
  // The count is capped at the fighter array size. Every fighter enters at height 50.
  PlaceRest(std::min(wave.size, UpepeWave::kMaxSize), spawned_, [&](int i) {
    const UpepeWave::Fighter& f = wave.fighters[i];
    return SpawnEnemy(pools[f.pool], f.x, kWaveY, f.facing);
  });
}

void UpepeBattleRoom::Event(Player& player) {
  int& step = player.flags[Player::storyStep];
  switch (step) {
    case kBattle: {
      const int due = DueWave();
      // Finishing a wave that came up short takes priority over checking for the next one; wave_
      // is negative before the first wave.
      if (wave_ >= 0 && spawned_ < kWaves[wave_].size) {
        SpawnWave(kWaves[wave_]);
      } else if (due >= 0) {
        wave_ = due;
        spawned_ = 0;
        SpawnWave(kWaves[wave_]);
      } else if (killCount == kTotalKills) {
        step = kBattleFanfare;
      }
      break;
    }
    case kBattleFanfare:
      Fanfare();
      step = kBattleTalk;
      defeatTalk.active = 1;
      busy = 1;
      // In the second story the talk is set up again with the same first page, so the added page
      // about the chieftain joining becomes the second page.
      if (SecondStory(player)) {
        defeatTalk.Init(400, 400, kTalkKind, "ワタシがナニをシタってイウンダァァア", "グハァ！",
                        nullptr, nullptr);
        defeatTalk.AddPage("ウペペ族酋長が寝返って", "仲間になった！", nullptr, nullptr);
      }
      break;
    case kBattleTalk:
      // As in room 91, this window leaves busy alone.
      if (defeatTalk.Update(player) != OBJECT_WINDOW) break;
      // The warp, the step change to 9 and the join flag all happen in the frame the window
      // finishes.
      Warp(kVillageExit);
      step = kBattleWon;
      if (SecondStory(player)) player.flags[kUpepeJoinedFlag] = 1;
      break;
    case kBattleWon:
      // Step 9 sends any visit straight back to the village until the story reaches 10.
      Warp(kVillageExit);
      break;
    default:
      // From step 10 the room is the crossroads to rooms 93 and 95, and the save point takes
      // object slot 0.
      if (step < kBattleCrossroads) break;
      OpenExits(1, {{50, 400, 1950, 400, 93}, {600, 400, 0, 400, 95}});
      savePoint.Init(300, 400);
      ObjectSlot(0, savePoint);
      break;
  }
}

void UpepeBattleRoom::DrawOverlay() {
  // Drawn only while active, which means from the fanfare until the talk closes.
  if (defeatTalk.active == 1) defeatTalk.Draw();
}
