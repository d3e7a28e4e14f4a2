/*
 * Sets up the fire valley's roads and temple halls, rooms 22 to 32 apart from the town. Each
 * constructor registers its enemy pools and member objects, then calls Setup. Setup sets the
 * title, music, exits, background, enemy slot count, any placed enemies and the tile map. The
 * rooms that override Spawn drop more enemies through a spawnCount check or SpawnWhileBelow. Room
 * 26 also has an Event that sets up a warp to the memory room from the key question.
 */
#include "rooms/regions/FireValley.h"

#include "core/Player.h"
#include "kit/kit.h"

namespace {
// The valley rooms 22 to 28 use the valley values, and the temple rooms 29 to 32 use the temple
// values.
constexpr int kValleyMusic = 3;
constexpr int kTempleMusic = 4;
constexpr int kValleyBackground = 2;
constexpr int kTempleBackground = 3;
}  // namespace

// ---- Room 22: road 1.

FireValley2Room::FireValley2Room() {
  Pools(walkers);
  Setup();
}

void FireValley2Room::Setup() {
  Title("炎の谷2：道1");
  Music(kValleyMusic);
  // Exit entries mirror each other: this exit at (0,600) leads to room 21 with 800,350, and the
  // town's exit at (800,350) leads here with 0,600.
  Exits({{0, 600, 800, 350, 21}, {900, 600, 0, 600, 23}});
  Background(kValleyBackground);
  Slots(3, walkers);
  Tiles(22);
}

// ---- Room 23: road 2.

FireValley3Room::FireValley3Room() {
  Pools(walkers);
  Setup();
}

void FireValley3Room::Setup() {
  Title("炎の谷3：道2");
  Music(kValleyMusic);
  Exits({{0, 600, 900, 600, 22}, {900, 600, 0, 600, 24}});
  Background(kValleyBackground);
  Slots(3, walkers);
  Tiles(23);
}

// ---- Room 24: road 3, placements only.

FireValley4Room::FireValley4Room() {
  Pools(walkers, worm);
  Setup();
}

void FireValley4Room::Setup() {
  Title("炎の谷4：道3");
  Music(kValleyMusic);
  Exits({{0, 600, 900, 600, 23}, {900, 600, 0, 600, 25}});
  Background(kValleyBackground);
  Slots(5, walkers);
  PlaceFacingRandom(walkers, 300, 600);
  PlaceFacingRandom(walkers, 400, 600);
  PlaceFacingRandom(walkers, 500, 600);
  PlaceFacingRandom(walkers, 550, 600);
  // The worm's scan starts at the storage's last entry: the fifth walker
  // is never placed.
  PlaceFacingRandom(worm, 750, 800);
  Tiles(24);
}

// ---- Room 25: the climbing course.

FireValley5Room::FireValley5Room() {
  Pools(walkers);
  Setup();
}

void FireValley5Room::Setup() {
  Title("炎の谷5：アスレチック");
  Music(kValleyMusic);
  Exits({{0, 600, 900, 600, 24}, {900, 250, 0, 600, 26}});
  Background(kValleyBackground);
  Slots(5, walkers);
  Tiles(25);
}

// ---- Room 26: the hill of the first memory key.

FireValley6Room::FireValley6Room() {
  Members(memoryKeyQuestion, memorySign);
  Setup();
}

void FireValley6Room::Setup() {
  Title("炎の谷6：あの日の丘");
  Music(kValleyMusic);
  Exits({{0, 600, 900, 250, 25}, {900, 600, 0, 600, 27}});
  // The sign and the question sit at the same point, (600,600). Only the sign takes an object
  // slot; the question is reached through AskMemoryKey in Event.
  memorySign.Init(600, 600, 0, "ある日", "ここで", "ある男が", "");
  memoryKeyQuestion.Init(600, 600, 0,
                         "「ある日", "　ここで", "　ある男が」", "ある男の記憶の鍵を使いますか？",
                         "ニンゲンと精霊の戦争が始まる前、ある男がいた。",
                         "彼は恐ろしく強大な力を持っていたが、戦いを好まず",
                         "ひっそりと暮らしていたため、名前が知れ渡ることはなかった。",
                         "しかし、彼の強さを感じ取ったノチの戦士が襲ってきた。",
                         "そ、そうか・・・。", "", "", "");
  ObjectSlot(0, memorySign);
  Background(kValleyBackground);
  SetEnemySlotCount(0);
  Tiles(26);
}

// When AskMemoryKey returns OBJECT_WINDOW, warp 1 is set up with kMemoryRoom as its last value,
// the room number, just as in the exits' entries.
void FireValley6Room::Event(Player& player) {
  // The key is kept: every yes leads to the memory room again.
  if (AskMemoryKey(memoryKeyQuestion, player, kMemoryKeyItem) == OBJECT_WINDOW)
    SetUpWarp(1, {20000, 20000, 50, 50, kMemoryRoom});
}

// ---- Room 27: the volley course.

FireValley7Room::FireValley7Room() {
  Pools(worms, walkers);
  Setup();
}

void FireValley7Room::Setup() {
  Title("炎の谷7：一斉射撃");
  Music(kValleyMusic);
  Exits({{0, 600, 900, 600, 26}, {200, 50, 0, 600, 28}});
  Background(kValleyBackground);
  Slots(10, walkers);
  PlaceFacingRandom(worms, 850, 100);
  PlaceFacingRandom(worms, 850, 250);
  PlaceFacingRandom(worms, 850, 450);
  PlaceFacingRandom(worms, 600, 100);
  PlaceFacingRandom(worms, 600, 250);
  Tiles(27);
}

// The placed worms count toward the fifteen: ten walkers follow them.
void FireValley7Room::Spawn() { SpawnWhileBelow(15, walkers, 900, 550); }

// ---- Room 28: the temple entrance.

FireValley8Room::FireValley8Room() {
  Members(treasureChest, templeSign);
  Setup();
}

void FireValley8Room::Setup() {
  Title("炎の谷8：神殿入り口");
  Music(kValleyMusic);
  Exits({{0, 600, 200, 50, 27}, {900, 150, 0, 600, 29}});
  // The chest gets kChestFlag with its place and takes object slot 1, after the sign in slot 0.
  treasureChest.Place(950, 0, 7, kChestFlag);
  templeSign.Init(300, 600, 0, "この先", "炎の神殿", "", "");
  ObjectSlot(0, templeSign);
  ObjectSlot(1, treasureChest);
  Background(kValleyBackground);
  SetEnemySlotCount(0);
  Tiles(28);
}

// ---- Room 29: the temple's first hall.

FireTemple1Room::FireTemple1Room() {
  Pools(hoppers);
  Setup();
}

void FireTemple1Room::Setup() {
  Title("炎の神殿１");
  Music(kTempleMusic);
  Exits({{0, 600, 900, 150, 28}, {900, 600, 0, 600, 30}});
  Background(kTempleBackground);
  Slots(2, hoppers);
  Tiles(29);
}

// Both hoppers drop at the same point, (900,300); the limit of 2 matches Slots(2) above.
void FireTemple1Room::Spawn() { SpawnWhileBelow(2, hoppers, 900, 300); }

// ---- Room 30: two hoverers and a warning.

FireTemple2Room::FireTemple2Room() {
  Pools(hoverers);
  Members(taroSign);
  Setup();
}

void FireTemple2Room::Setup() {
  Title("炎の神殿2");
  Music(kTempleMusic);
  Exits({{0, 600, 900, 600, 29}, {900, 600, 950, 850, 31}});
  taroSign.Init(100, 600, 0, "空を飛んでいるタロは", "痙攣してるときに近づくな！",
                "痛い目にあうぞ！", "");
  ObjectSlot(0, taroSign);
  Background(kTempleBackground);
  Slots(2, hoverers);
  Tiles(30);
}

void FireTemple2Room::Spawn() {
  // Two hoverers in all, each dropped at (450,350) with its own random facing; once spawnCount
  // reaches 2, no more are dropped.
  if (spawnCount >= 2) return;
  SpawnEnemy(&hoverers[0], 450, 350, RandomFacing());
}

// ---- Room 31: the save point and three pools at once.

FireTemple3Room::FireTemple3Room() {
  Members(savePoint);
  Pools(hoverers, worms, walkers);
  Setup();
}

void FireTemple3Room::Setup() {
  Title("炎の神殿3");
  Music(kTempleMusic);
  // The first exit at (950,850) is where room 30's exit lands. Room 32's exit back lands at 0,100,
  // where this room's second exit sits.
  Exits({{950, 850, 900, 600, 30}, {0, 100, 0, 600, 32}});
  savePoint.Init(100, 100);
  ObjectSlot(0, savePoint);
  Background(kTempleBackground);
  // Ten slots for ten placements: three hoverers, three worms and four walkers fill every slot.
  Slots(10, walkers);
  PlaceFacingRandom(hoverers, 100, 0);
  PlaceFacingRandom(hoverers, 400, 0);
  PlaceFacingRandom(hoverers, 700, 0);
  PlaceFacingRandom(worms, 300, 300);
  PlaceFacingRandom(worms, 500, 300);
  PlaceFacingRandom(worms, 700, 300);
  PlaceFacingRandom(walkers, 200, 550);
  PlaceFacingRandom(walkers, 300, 550);
  PlaceFacingRandom(walkers, 400, 550);
  PlaceFacingRandom(walkers, 500, 550);
  Tiles(31);
}

// ---- Room 32: the last hall before the phoenix.

FireTemple4Room::FireTemple4Room() {
  Pools(hoverers, hoppers);
  Setup();
}

void FireTemple4Room::Setup() {
  Title("炎の神殿4");
  Music(kTempleMusic);
  Exits({{0, 600, 0, 100, 31}, {900, 600, 300, 600, 33}});
  Background(kTempleBackground);
  // Four slots and four placements: two hoppers at y 0 and two hoverers at y 350.
  Slots(4, hoppers);
  PlaceFacingRandom(hoppers, 400, 0);
  PlaceFacingRandom(hoppers, 500, 0);
  PlaceFacingRandom(hoverers, 400, 350);
  PlaceFacingRandom(hoverers, 500, 350);
  Tiles(32);
}
