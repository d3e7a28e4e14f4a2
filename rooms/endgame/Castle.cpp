/*
 * Builds the castle's floors on one shared setup: each room readies its objects, then CastleSetup
 * applies title, music, doors, background, enemy slots and grid, and SpawnList places a floor's
 * enemies only while nothing has been placed this visit. The two boss rooms drive
 * Player::castleStep from their Event instead: Nomi's room holds it at 0 until its kill reaches
 * FanfareStep, and Death's room walks it from 1 to 2 to 3 and on through FanfareStep. Room 190
 * reads the same step for its gate, and each boss room's doors wait on the step.
 */
#include "rooms/endgame/Castle.h"

#include "core/Player.h"

namespace {

constexpr int kCastleMusic = 2;
constexpr int kBossMusic = 9;
constexpr int kCastleBackground = 10;
constexpr int kFloorSlots = 10;

// castleStep values.
constexpr int kBeforeNomi = 0;
constexpr int kClimbing = 1;
constexpr int kDeathFight = 2;
constexpr int kDeathFallen = 3;
constexpr int kDeathBeaten = 4;

}  // namespace

void CastleRoom::CastleSetup(const char* title, int music, int roomId,
                             std::initializer_list<ExitSpec> exits, int slots) {
  Title(title);
  Music(music);
  Exits(exits);
  Background(kCastleBackground);
  SetEnemySlotCount(slots);
  // Pool(0) is null in rooms with no pools, such as 1F and 5F, which also ask for 0 slots; then no
  // slot is filled.
  if (Enemy* first = Pool(0)) FillSlotsFrom(first);
  Tiles(roomId);
}

void CastleRoom::SpawnList(std::initializer_list<CastleSpot> list) {
  // Any spawn earlier this visit skips the whole list, so killed enemies are not replaced.
  if (spawnCount != 0) return;
  for (const CastleSpot& s : list) {
    // Drawn for each entry, so enemies of one list can face different ways; the pool number counts
    // the room's Pools order, e.g. B1's {1, 150, 500} is a turret.
    const int facing = RandomFacing();
    SpawnEnemy(Pool(s.pool), s.x, s.y, facing);
  }
}

// ---- Room 190: the first floor.

RuvakCastle1Room::RuvakCastle1Room() {
  Members(savePoint);
  Setup();
}

void RuvakCastle1Room::Setup() {
  savePoint.Init(500, 500);
  ObjectSlot(0, savePoint);
  CastleSetup("Ruvak城1F", kCastleMusic, 190,
              {{0, 450, 450, 0, 142}, {50, 800, 0, 200, 191}, {0, 200, 950, 750, 197}}, 0);
}

// Runs before the first frame is shown, so the gate is open from the start.
void RuvakCastle1Room::Event(Player& player) {
  // Step 0 leaves the gate standing; from step 1 on, each call clears cells (18, 8) and (19, 8).
  if (player.flags[Player::castleStep] <= kBeforeNomi) return;
  tiles.SetCell(18, 8, 0);
  tiles.SetCell(19, 8, 0);
}

// ---- Rooms 191 to 195: the basements.

RuvakCastleB1Room::RuvakCastleB1Room() {
  Pools(walkers, turrets);
  Members(treasureChest);
  Setup();
}

void RuvakCastleB1Room::Setup() {
  treasureChest.Place(0, 750, kChestItem, kChestFlag);
  ObjectSlot(0, treasureChest);
  CastleSetup("Ruvak城B1F", kCastleMusic, 191, {{0, 200, 50, 800, 190}, {200, 750, 0, 200, 192}},
              kFloorSlots);
}

void RuvakCastleB1Room::Spawn() {
  SpawnList({{0, 300, 0},
             {0, 400, 0},
             {0, 500, 0},
             {0, 250, 400},
             {0, 500, 400},
             {0, 950, 400},
             {0, 800, 0},
             {0, 700, 0},
             {1, 150, 500},
             {0, 700, 700}});
}

void RuvakCastleB2Room::Setup() {
  CastleSetup("Ruvak城B2F", kCastleMusic, 192, {{0, 200, 200, 750, 191}, {950, 750, 0, 200, 193}},
              kFloorSlots);
}

void RuvakCastleB3Room::Setup() {
  CastleSetup("Ruvak城B3F", kCastleMusic, 193, {{0, 200, 950, 750, 192}, {950, 750, 0, 200, 194}},
              kFloorSlots);
}

RuvakCastleB4Room::RuvakCastleB4Room() {
  Pools(leapers, demons);
  Members(treasureChest);
  Setup();
}

void RuvakCastleB4Room::Setup() {
  treasureChest.Place(0, 400, kChestItem, kChestFlag);
  ObjectSlot(0, treasureChest);
  CastleSetup("Ruvak城B4F", kCastleMusic, 194, {{0, 200, 950, 750, 193}, {950, 750, 0, 200, 195}},
              kFloorSlots);
}

RuvakCastleB5Room::RuvakCastleB5Room() {
  Pools(demons);
  Setup();
}

void RuvakCastleB5Room::Setup() {
  CastleSetup("Ruvak城B5F", kCastleMusic, 195, {{0, 200, 950, 750, 194}, {950, 750, 0, 450, 196}},
              kFloorSlots);
}

void RuvakCastleB5Room::Spawn() { SpawnList({{0, 500, 650}, {0, 700, 650}}); }

// ---- Room 196: Nomi.

VersusNomiRoom::VersusNomiRoom() {
  Pools(nomi);
  Setup();
}

void VersusNomiRoom::Setup() { CastleSetup("ＶＳノミ", kBossMusic, 196, {}, 1); }

void VersusNomiRoom::Event(Player& player) {
  int& step = player.flags[Player::castleStep];
  // Until Nomi falls the room has no door, since Setup passed none. The first frame places Nomi at
  // (500, 500); after a kill the step goes by reference to FanfareStep, the only call here that
  // can move it past 0.
  if (step == kBeforeNomi) {
    if (spawnCount == 0) {
      Place(nomi, 500, 500, 1);
    } else if (killCount >= 1) {
      FanfareStep(step, kBeforeNomi);
    }
    return;
  }
  // Every frame: the way back to B5, where the player came in.
  if (step >= kClimbing) OpenExits(0, {{0, 450, 950, 750, 195}});
}

// ---- Rooms 197 to 202: the floors below Death.

void RuvakCastle2Room::Setup() {
  CastleSetup("Ruvak城2F", kCastleMusic, 197, {{950, 750, 0, 200, 190}, {0, 200, 950, 750, 198}},
              kFloorSlots);
}

RuvakCastle3Room::RuvakCastle3Room() {
  Pools(demons);
  Members(treasureChest);
  Setup();
}

void RuvakCastle3Room::Setup() {
  treasureChest.Place(0, 0, kChestItem, kChestFlag);
  ObjectSlot(0, treasureChest);
  CastleSetup("Ruvak城3F", kCastleMusic, 198, {{0, 200, 950, 750, 199}, {950, 750, 0, 200, 197}},
              kFloorSlots);
}

void RuvakCastle3Room::Spawn() { SpawnList({{0, 400, 0}, {0, 600, 0}}); }

RuvakCastle4Room::RuvakCastle4Room() {
  Pools(drifters, walkers);
  Setup();
}

void RuvakCastle4Room::Setup() {
  CastleSetup("Ruvak城4F", kCastleMusic, 199, {{700, 750, 500, 750, 200}, {950, 750, 0, 200, 198}},
              kFloorSlots);
}

// Both walkers start on the same spot.
void RuvakCastle4Room::Spawn() { SpawnList({{0, 250, 250}, {1, 250, 0}, {1, 250, 0}}); }

RuvakCastle5Room::RuvakCastle5Room() {
  Members(savePoint, inn);
  Setup();
}

void RuvakCastle5Room::Setup() {
  savePoint.Init(500, 200);
  ObjectSlot(0, savePoint);
  inn.Init(600, 200, 0, "真・ぼったくり亭", kInnPrice);
  ObjectSlot(1, inn);
  CastleSetup("Ruvak城5F", kCastleMusic, 200,
              {{500, 750, 700, 750, 199}, {150, 200, 950, 400, 201}, {700, 200, 0, 750, 202}}, 0);
}

SuicideSpotRoom::SuicideSpotRoom() {
  Pools(spikes);
  Members(lowerChest, upperChest);
  Setup();
}

void SuicideSpotRoom::Setup() {
  lowerChest.Place(0, 650, kLowerChestItem, kLowerChestFlag);
  ObjectSlot(0, lowerChest);
  upperChest.Place(0, 150, kUpperChestItem, kUpperChestFlag);
  ObjectSlot(1, upperChest);
  // Only 20 of the 50 spikes get slots, one for each spike Spawn places.
  CastleSetup("自殺スポット", kCastleMusic, 201, {{950, 400, 150, 200, 200}}, kSpikeCount);
}

// The spikes never die, so the list stands for the whole visit.
void SuicideSpotRoom::Spawn() {
  if (spawnCount != 0) return;
  // Twenty spikes 50 apart along y 800: x runs 0, 50, up to 950.
  for (int i = 0; i < kSpikeCount; ++i) Place(spikes, 50 * i, 800, 1);
}

RuvakCastle6Room::RuvakCastle6Room() {
  Pools(demons, drifters);
  Setup();
}

void RuvakCastle6Room::Setup() {
  CastleSetup("Ruvak城6F", kCastleMusic, 202, {{950, 300, 500, 700, 203}, {0, 750, 700, 200, 200}},
              kFloorSlots);
}

void RuvakCastle6Room::Spawn() { SpawnList({{0, 400, 200}, {1, 250, 250}}); }

// ---- Room 203: Death.

RuvakCastle7Room::RuvakCastle7Room() {
  Pools(death);
  Setup();
}

void RuvakCastle7Room::Setup() { CastleSetup("Ruvak城7F：デスの恐怖", kBossMusic, 203, {}, 1); }

// One step per frame: placed, killed, fanfare, then the doors.
void RuvakCastle7Room::Event(Player& player) {
  int& step = player.flags[Player::castleStep];
  // At step 1 Death is placed and the step becomes 2 in the same call, which then enters the fight
  // check below and returns.
  if (step == kClimbing) {
    PlaceFacingRandom(death, 400, 200);
    step = kDeathFight;
  }
  if (step == kDeathFight) {
    // One kill moves to 3; from the next call on, a true return from FanfareStep ends the call
    // before the doors.
    if (killCount == 1) step = kDeathFallen;
    return;
  }
  if (FanfareStep(step, kDeathFallen)) return;
  // From step 4 the doors open on each call: to 204 at (0, 750) and back to 202 at (950, 300).
  if (step >= kDeathBeaten)
    OpenExits(0, {{950, 450, 0, 750, 204}, {500, 700, 950, 300, 202}});
}

// ---- Rooms 204 to 206: the floors above Death.

void RuvakCastle8Room::Setup() {
  CastleSetup("Ruvak城8F", kCastleMusic, 204, {{0, 200, 0, 750, 205}, {0, 750, 950, 450, 203}},
              kFloorSlots);
}

void RuvakCastle9Room::Setup() {
  CastleSetup("Ruvak城9F", kCastleMusic, 205, {{0, 200, 0, 1800, 206}, {0, 750, 0, 200, 204}},
              kFloorSlots);
}

RuvakCastle10Room::RuvakCastle10Room() {
  Pools(faders);
  Members(savePoint);
  Setup();
}

void RuvakCastle10Room::Setup() {
  savePoint.Init(500, 1800);
  ObjectSlot(0, savePoint);
  // Two slots, one for each fader in Spawn.
  CastleSetup("Ruvak城10F", kCastleMusic, 206, {{0, 1800, 0, 200, 205}, {950, 50, 500, 450, 207}},
              2);
}

void RuvakCastle10Room::Spawn() { SpawnList({{0, 300, 850}, {0, 600, 700}}); }
