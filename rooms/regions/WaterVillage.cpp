/*
 * Builds the water rooms 51 to 59. Each constructor registers its members and pools and then runs
 * Setup, which sets the title, music, exits, background, enemy slots, placed enemies and tiles.
 * The Spawn overrides feed crabs through SpawnWhileBelow up to a total that counts the placed
 * fish. The three quiz rooms share one WaterQuizRoom, which reads a WaterQuizData constant. The
 * reflection room's Event offers the memory key and sets up a warp to the memory room.
 */
#include "rooms/regions/WaterVillage.h"

#include "core/Player.h"

namespace {
constexpr int kVillageMusic = 3;
constexpr int kReflectionMusic = 1;
constexpr int kTempleMusic = 6;
constexpr int kVillageBackground = 6;
constexpr int kTempleBackground = 3;
// This is the x limit passed to every SpawnWhileBelow call for crabs here.
constexpr int kCrabXMax = 900;

// A placement point used by the fish school table.
struct Spot {
  int x;
  int y;
};

// The school of fish: room 53 places all eight, room 54 the first six.
constexpr Spot kSchool[] = {{500, 500}, {600, 550}, {400, 600}, {500, 450},
                            {500, 330}, {500, 420}, {500, 140}, {500, 280}};
}  // namespace

// ---- Room 51: underwater road 1.

WaterVillage2Room::WaterVillage2Room() {
  Pools(crabs);
  Setup();
}

void WaterVillage2Room::Setup() {
  Title("水の里2　水中1");
  Music(kVillageMusic);
  Exits({{0, 600, 100, 850, 50}, {950, 600, 0, 600, 52}});
  Background(kVillageBackground);
  Slots(5, crabs);
  Tiles(51);
}

// No enemies are placed here, so the total of five is five crabs.
void WaterVillage2Room::Spawn() { SpawnWhileBelow(5, crabs, kCrabXMax, 100); }

// ---- Room 52: underwater road 2.

WaterVillage3Room::WaterVillage3Room() {
  Pools(crabs);
  Setup();
}

void WaterVillage3Room::Setup() {
  Title("水の里3　水中2");
  Music(kVillageMusic);
  Exits({{0, 600, 950, 600, 51}, {0, 350, 0, 600, 53}});
  Background(kVillageBackground);
  Slots(5, crabs);
  Tiles(52);
}

// A total of eight crabs, against five slots.
void WaterVillage3Room::Spawn() { SpawnWhileBelow(8, crabs, kCrabXMax, 100); }

// ---- Room 53: the school of fish.

WaterVillage4Room::WaterVillage4Room() {
  Pools(fish);
  Setup();
}

void WaterVillage4Room::Setup() {
  Title("水の里4　ポンプ魚の群れ");
  Music(kVillageMusic);
  Exits({{0, 600, 0, 350, 52}, {0, 400, 0, 600, 54}});
  Background(kVillageBackground);
  Slots(8, fish);
  // All eight spots fill the room's eight fish slots.
  for (const Spot& spot : kSchool) PlaceFacingRandom(fish, spot.x, spot.y);
  Tiles(53);
}

// ---- Room 54: fish first, then crabs into the slots they leave.

WaterVillage5Room::WaterVillage5Room() {
  Pools(fish, crabs);
  Setup();
}

void WaterVillage5Room::Setup() {
  Title("水の里5　水の仲間たち");
  Music(kVillageMusic);
  Exits({{0, 600, 0, 400, 53}, {0, 400, 0, 50, 55}, {950, 750, 0, 100, 56}});
  Background(kVillageBackground);
  Slots(12, fish);
  // The school's first six spots fill half of the twelve slots.
  for (int i = 0; i < 6; ++i) PlaceFacingRandom(fish, kSchool[i].x, kSchool[i].y);
  Tiles(54);
}

// The six fish count: eight crabs follow.
void WaterVillage5Room::Spawn() { SpawnWhileBelow(14, crabs, kCrabXMax, 0); }

// ---- Room 55: the reflection room.

WaterVillage6Room::WaterVillage6Room() {
  // Both signs are members, but only reflectionSign gets an object slot. The question is drawn by
  // DrawOverlay.
  Members(reflectionSign, memoryKeyQuestion);
  Pools(walker);
  Setup();
}

void WaterVillage6Room::Setup() {
  Title("水の里6　反省部屋");
  Music(kReflectionMusic);
  Exits({{0, 50, 0, 400, 54}, {950, 600, 50, 650, 50}});
  // The plain sign and the question both stand at (500, 600).
  reflectionSign.Init(500, 600, 0, "道を間違えた者よ", "反省せよ", "", "");
  memoryKeyQuestion.Init(500, 600, 0,
                         "道を間違えた者よ", "　反省せよ", "　", "ある男の記憶１を使いますか？",
                         "反省した男は、家に帰ることにした。",
                         "しかし、そんな彼を背後から襲う者がいた。", "筋肉の魔人マッドである。", "",
                         "そ、そうか・・・。", "", "", "");
  ObjectSlot(0, reflectionSign);
  Background(kVillageBackground);
  Slots(1, walker);
  PlaceFacingRandom(walker, 800, 100);
  Tiles(55);
}

// The warp's source point, (20000, 20000), is out of walking reach. The player arrives in room 214
// at (500, 600), the same spot as the signs.
void WaterVillage6Room::Event(Player& player) {
  // The key is kept: every yes leads to the memory room again.
  if (AskMemoryKey(memoryKeyQuestion, player, kMemoryKeyItem) == OBJECT_WINDOW)
    SetUpWarp(1, {20000, 20000, 500, 600, kMemoryRoom});
}

// Drawn on the plain sign's spot whatever the player holds.
void WaterVillage6Room::DrawOverlay() {
  // Drawn only while the question is active.
  if (memoryKeyQuestion.active == 1) memoryKeyQuestion.Draw();
}

// ---- Rooms 56 to 58: the quiz rooms.

namespace {

// The first two exits of every quiz room: back to the road, and the shaft
// of "分かりません！" back to the reflection room.
constexpr ExitSpec kQuizEntrance = {0, 100, 950, 750, 54};
// This exit leads from the shaft foot at x 550, beside the middle answer at x 500, to room 55 at
// (0, 50).
constexpr ExitSpec kQuizGiveUp = {550, 850, 0, 50, 55};
// All four signs stand on this height.
constexpr int kShelfY = 150;
// The spike and every shaft exit sit at this height.
constexpr int kShaftFootY = 850;

// Answers stand at x 200, 500 and 800. Here the spike at 250 sits under the first answer, and the
// exit at 850 under the third leads on to room 57.
const WaterQuizData kQuiz1 = {
    "水の神殿1　問1",
    {kQuizEntrance, kQuizGiveUp, {850, 850, 0, 100, 57}},
    250,
    {"昔いたRuvakの王の名前は？", "", "", ""},
    {{"エレレレレ", ""}, {"分かりません！", "さようなら！"}, {"エレレレ", ""}},
};

const WaterQuizData kQuiz2 = {
    "水の神殿2　問2",
    {kQuizEntrance, kQuizGiveUp, {850, 850, 0, 100, 58}},
    250,
    {"炎の谷に伝わる歌", "「ならば燃やせ燃やせ♪", "炎のRuvakよ♪」", "の続きは？"},
    {{"こんな悲しい夢を", ""}, {"分かりません！", "さようなら！"}, {"こんな悲しい世界", ""}},
};

// This room reverses quiz 1's order: the exit at 250 leads on to room 59, and the spike stands at
// 850.
const WaterQuizData kQuiz3 = {
    "水の神殿3　問3",
    {kQuizEntrance, kQuizGiveUp, {250, 850, 950, 850, 59}},
    850,
    {"ミミズ村にある", "宿屋の名前は？", "", ""},
    {{"土の安らぎ亭", ""}, {"分かりません！", "帰ります＞＜"}, {"墓場亭", ""}},
};

}  // namespace

void WaterQuizRoom::Setup() {
  Title(data_.title);
  Music(kTempleMusic);
  // The three exits are copied from the quiz data in order: entrance, give up, then the way on.
  Exits({data_.exits[0], data_.exits[1], data_.exits[2]});
  const char* const* q = data_.question;
  questionSign.Init(100, kShelfY, 0, q[0], q[1], q[2], q[3]);
  TalkSign* answers[3] = {&answerSign1, &answerSign2, &answerSign3};
  const int answerX[3] = {200, 500, 800};
  for (int i = 0; i < 3; ++i)
    answers[i]->Init(answerX[i], kShelfY, 0, data_.answers[i][0], data_.answers[i][1], "", "");
  ObjectSlot(0, questionSign);
  ObjectSlot(1, answerSign1);
  ObjectSlot(2, answerSign2);
  ObjectSlot(3, answerSign3);
  Background(kTempleBackground);
  Slots(3, spike);
  Place(spike, data_.spikeX, kShaftFootY, 1);
  Tiles(roomId_);
}

// data_ is a reference, so the data must outlive the room. kQuiz1 to kQuiz3 are namespace-scope
// constants, so they do.
WaterQuizRoom::WaterQuizRoom(const WaterQuizData& data, int roomId)
    : data_(data), roomId_(roomId) {
  Members(questionSign, answerSign1, answerSign2, answerSign3);
  Pools(spike);
  Setup();
}

// The room id also picks the tile set in Setup.
WaterTemple1Room::WaterTemple1Room() : WaterQuizRoom(kQuiz1, 56) {}
WaterTemple2Room::WaterTemple2Room() : WaterQuizRoom(kQuiz2, 57) {}
WaterTemple3Room::WaterTemple3Room() : WaterQuizRoom(kQuiz3, 58) {}

// ---- Room 59: the save point before the boss.

WaterTemple4Room::WaterTemple4Room() {
  Members(exitSign, savePoint);
  Pools(fish, crabs);
  Setup();
}

void WaterTemple4Room::Setup() {
  Title("水の神殿4");
  Music(kTempleMusic);
  // The third exit, at (950, 500), is beside the sign at (850, 500) and leads to room 55 at (0,
  // 50).
  Exits({{950, 850, 250, 850, 58}, {950, 350, 200, 600, 60}, {950, 500, 0, 50, 55}});
  exitSign.Init(850, 500, 0, "出口", "", "", "");
  savePoint.Init(850, 850);
  ObjectSlot(0, savePoint);
  ObjectSlot(1, exitSign);
  Background(kTempleBackground);
  // Six of the ten slots are taken by the placed fish below.
  Slots(10, fish);
  PlaceFacingRandom(fish, 600, 100);
  PlaceFacingRandom(fish, 600, 200);
  PlaceFacingRandom(fish, 600, 400);
  PlaceFacingRandom(fish, 300, 150);
  PlaceFacingRandom(fish, 300, 250);
  PlaceFacingRandom(fish, 300, 450);
  Tiles(59);
}

// The six fish count: six crabs follow.
void WaterTemple4Room::Spawn() { SpawnWhileBelow(12, crabs, kCrabXMax, 0); }
