/*
 * Builds the nine wind rooms from fixed data: each constructor registers its members or pools and
 * calls Setup once, and Setup sets the title, music, exits, object slots, background, slot count,
 * placed enemies and tile map in one pass. Exit entries pair up across rooms: room 67's {950, 500,
 * 0, 600, 68} lands on room 68's {0, 600, 950, 500, 67}, which leads back. Only room 67 has an
 * Event, the memory-key question. Only the three road rooms spawn while the room runs; the temple
 * halls keep what Setup places.
 */
#include "rooms/regions/WindMountain.h"

#include "core/Player.h"

namespace {
constexpr int kMountainMusic = 3;
constexpr int kTempleMusic = 8;
constexpr int kMountainBackground = 7;
constexpr int kChestBackground = 3;
constexpr int kSpawnXMax = 900;
// Room widths for TrapRow, which places a trap every 50 pixels while x + 50 still fits: 1000 gives
// 20 traps at x 0 to 950, and 2000 gives 40 at x 0 to 1950.
constexpr int kSquareRoom = 1000;
constexpr int kLongRoom = 2000;
// Floor heights for TrapRow: the square halls line y 900 and the long halls y 400.
constexpr int kSquareFloorY = 900;
constexpr int kLongFloorY = 400;
}  // namespace

// ---- Room 67: road 1 and the third memory key.

WindMountain2Room::WindMountain2Room() {
  // memoryQuestion and memoryTalk never get an object slot; only viewSign holds slot 0, and the
  // other two act through Event.
  Members(memoryQuestion, viewSign, memoryTalk);
  Pools(fliers);
  Setup();
}

void WindMountain2Room::Setup() {
  Title("風の山2:道1");
  Music(kMountainMusic);
  Exits({{0, 600, 950, 50, 66}, {950, 500, 0, 600, 68}});
  memoryQuestion.Init(500, 600, 0,
                      "風の山は見晴らしがよく", "すばらしいところ！", "　",
                      "ある男の記憶２を使いますか？",
                      "家に帰った男を待っていたのは妻の置手紙であった。",
                      "男の側にいると危険なので、", "妻は子供を連れて実家に帰ったのだった。", "",
                      "そ、そうか・・・。", "", "", "");
  // Shares its position and first two lines with memoryQuestion.
  viewSign.Init(500, 600, 0, "風の山は見晴らしがよく", "すばらしいところ！", "", "");
  // The text reaches the player only through Narrate in Event.
  memoryTalk.Init(60000, 60000, 0, "そしてまもなくニンゲンの追っ手がやってきた。",
                  "戦争が始まったら、強大な敵になるであろう", "男の噂を聞きつけ、暗殺しに来たのだ。",
                  "");
  ObjectSlot(0, viewSign);
  Background(kMountainBackground);
  Slots(3, fliers);
  Tiles(67);
}

void WindMountain2Room::Event(Player& player) {
  // Any other result from the question leaves the room unchanged this frame.
  if (AskMemoryKey(memoryQuestion, player, kMemoryKeyItem) != OBJECT_WINDOW) return;
  // The memory goes on before the warp; the key is kept.
  Narrate(memoryTalk, player);
  SetUpWarp(1, {20000, 20000, 500, 600, kMemoryRoom});
}

void WindMountain2Room::Spawn() { SpawnWhileBelow(3, fliers, kSpawnXMax, 300); }

// ---- Room 68: road 2.

WindMountain3Room::WindMountain3Room() {
  Pools(shooters);
  Setup();
}

void WindMountain3Room::Setup() {
  Title("風の山3:道2");
  Music(kMountainMusic);
  Exits({{0, 600, 950, 500, 67}, {0, 150, 0, 800, 69}});
  Background(kMountainBackground);
  Slots(3, shooters);
  Tiles(68);
}

void WindMountain3Room::Spawn() { SpawnWhileBelow(7, shooters, kSpawnXMax, 300); }

// ---- Room 69: the road over the trap floor (it keeps room 68's title).

WindMountain4Room::WindMountain4Room() {
  Pools(shooters, fliers, traps);
  Setup();
}

void WindMountain4Room::Setup() {
  Title("風の山3:道2");
  Music(kMountainMusic);
  Exits({{0, 800, 0, 150, 68}, {0, 150, 0, 800, 70}});
  Background(kMountainBackground);
  Slots(25, shooters);
  TrapRow(traps, kSquareFloorY, kSquareRoom);
  Tiles(69);
}

// Two attempts in one frame: the traps count, so one flier and four
// shooters fill the five slots the floor leaves.
void WindMountain4Room::Spawn() {
  SpawnWhileBelow(22, fliers, kSpawnXMax, 100);
  SpawnWhileBelow(25, shooters, kSpawnXMax, 300);
}

// ---- Room 70: the temple's first hall.

WindTemple1Room::WindTemple1Room() {
  Pools(traps);
  Members(savePoint);
  Setup();
}

void WindTemple1Room::Setup() {
  Title("風の神殿1");
  Music(kTempleMusic);
  Exits({{0, 800, 0, 150, 69}, {950, 50, 0, 750, 71}});
  savePoint.Init(150, 800);
  ObjectSlot(0, savePoint);
  Background(kMountainBackground);
  // TrapRow puts 20 traps on the floor and the four Place calls add four more, 24 against the 25
  // slots.
  Slots(25, traps);
  TrapRow(traps, kSquareFloorY, kSquareRoom);
  Place(traps, 200, 300, 1);
  Place(traps, 250, 50, 1);
  Place(traps, 550, 50, 1);
  Place(traps, 750, 50, 1);
  Tiles(70);
}

// ---- Room 71: walking traps.

WindTemple2Room::WindTemple2Room() {
  Pools(traps, patrols);
  Setup();
}

void WindTemple2Room::Setup() {
  Title("風の神殿2");
  Music(kTempleMusic);
  Exits({{0, 750, 950, 50, 70}, {650, 100, 0, 300, 72}});
  Background(kMountainBackground);
  // The four patrols come from their own pool, apart from the 20 floor traps.
  Slots(25, traps);
  TrapRow(traps, kSquareFloorY, kSquareRoom);
  Place(patrols, 300, 750, 1);
  Place(patrols, 750, 750, 0);
  Place(patrols, 200, 300, 1);
  Place(patrols, 650, 300, 1);
  Tiles(71);
}

// ---- Room 72: the long hall with a save point.

WindTemple3Room::WindTemple3Room() {
  Members(savePoint);
  Pools(traps, patrols, shooters);
  Setup();
}

void WindTemple3Room::Setup() {
  Title("風の神殿3");
  Music(kTempleMusic);
  Exits({{0, 300, 650, 100, 71}, {1950, 250, 0, 300, 73}});
  savePoint.Init(1600, 150);
  ObjectSlot(0, savePoint);
  Background(kMountainBackground);
  // The 2000-wide floor takes 40 traps; with the nine patrols and two shooters placed below, 51
  // enemies sit under the 60 slots.
  Slots(60, traps);
  TrapRow(traps, kLongFloorY, kLongRoom);
  Place(shooters, 650, 100, 0);
  Place(shooters, 700, 100, 0);
  for (int x : {1400, 1350, 1300, 1250}) Place(patrols, x, 300, 0);
  for (int x : {800, 850, 900, 950}) Place(patrols, x, 300, 1);
  Place(patrols, 1750, 250, 1);
  Tiles(72);
}

// ---- Room 73: the long hall with the chest.

WindTemple4Room::WindTemple4Room() {
  Pools(traps, patrols, shooters);
  Members(treasureChest);
  Setup();
}

void WindTemple4Room::Setup() {
  Title("風の神殿4");
  Music(kTempleMusic);
  Exits({{0, 300, 1950, 250, 72}, {1950, 300, 100, 150, 74}});
  // Place here is TreasureChest's own method, given the item and flag constants, not the pool
  // Place used for enemies.
  treasureChest.Place(150, 0, kChestItem, kChestFlag);
  ObjectSlot(0, treasureChest);
  Background(kChestBackground);
  // Forty floor traps, three patrols and two shooters: 45 placed against 60 slots.
  Slots(60, traps);
  TrapRow(traps, kLongFloorY, kLongRoom);
  Place(patrols, 1650, 300, 1);
  Place(patrols, 1500, 150, 1);
  Place(patrols, 300, 300, 1);
  Place(shooters, 650, 100, 0);
  Place(shooters, 700, 100, 0);
  Tiles(73);
}

// ---- Room 74: a running trap and a save point.

WindTemple5Room::WindTemple5Room() {
  // The patrol and runner pools hold one each, matching the single Place call for each below.
  Pools(traps, patrol, runner);
  Members(savePoint);
  Setup();
}

void WindTemple5Room::Setup() {
  Title("風の神殿5");
  Music(kTempleMusic);
  Exits({{100, 150, 1950, 250, 73}, {200, 50, 850, 750, 75}});
  savePoint.Init(400, 600);
  ObjectSlot(0, savePoint);
  Background(kMountainBackground);
  Slots(25, traps);
  TrapRow(traps, kSquareFloorY, kSquareRoom);
  Place(runner, 150, 50, 0);
  Place(patrol, 550, 350, 0);
  Place(traps, 300, 50, 0);
  Place(traps, 350, 50, 0);
  Tiles(74);
}

// ---- Room 75: the last hall before the boss.

WindTemple6Room::WindTemple6Room() {
  Members(savePoint);
  Pools(traps);
  Setup();
}

void WindTemple6Room::Setup() {
  Title("風の神殿6");
  Music(kTempleMusic);
  Exits({{850, 750, 200, 50, 74}, {50, 550, 0, 300, 76}});
  savePoint.Init(550, 150);
  ObjectSlot(0, savePoint);
  Background(kMountainBackground);
  // 26 slots for 24 traps: 20 from TrapRow and the four Place calls below.
  Slots(26, traps);
  TrapRow(traps, kSquareFloorY, kSquareRoom);
  Place(traps, 250, 200, 0);
  Place(traps, 250, 350, 0);
  Place(traps, 200, 600, 0);
  Place(traps, 200, 500, 0);
  Tiles(75);
}
