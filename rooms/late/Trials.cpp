/*
 * Implements the element trial rooms and their shared events. ClearingEvent and BossRoomEvent read
 * one step flag per trial, move it on when the visit's kill count reaches a target, and from that
 * step on remake the forward door each frame; ExaminerEvent walks the same flag through the duel,
 * the fanfare and the pass. Each room's Setup fills in title, music, background, slots and tiles,
 * while Spawn or PlaceBosses places the enemies that Event's kill target is counted against, so a
 * room's placements and its target must agree. Examiner rooms are data: one row per trial, fed to
 * the shared template.
 */
#include "rooms/late/Trials.h"

#include "core/RoomObject.h"

namespace {

// Every boss room shares this music and the hall background; each examiner room takes its
// element's music and background from its row instead.
constexpr int kTrialMusicBoss = 2;
constexpr int kHallBackground = 3;
// Every pass door lands at this y in the hub; the row's hubX picks the spot, e.g. 50 for fire and
// earth, 950 for water.
constexpr int kHubArrivalY = 1100;
constexpr int kDoubleFacing = 0;

constexpr int kFireMusic = 4;
constexpr int kFireBackground = 2;
constexpr int kWaterMusic = 6;
constexpr int kWaterBackground = 6;
constexpr int kEarthMusic = 5;
constexpr int kEarthBackground = 5;

// Facing arguments for Place in the boss rooms, which fix it where the clearing rooms face at
// random.
constexpr int kRight = 1;
constexpr int kLeft = 0;

}  // namespace

// ---- Shared trial events

void TrialRoom::ClearingEvent(Player& player, int stepFlag, int n, int kills,
                              const ExitSpec& forward) {
  int& step = player.flags[stepFlag];
  if (step == n - 1) {
    // Equality means the step moves only in the frame the count lands on the target, and a revisit
    // at step n or later skips this; e.g. fire room 1 targets 6 kills, one soul and five hoverers.
    if (killCount == kills) step = n;
  } else if (step >= n) {
    OpenExits(n == 1 ? 0 : 1, {forward});
  }
}

void TrialRoom::BossRoomEvent(Player& player, int stepFlag, int kills, const ExitSpec& back,
                              const ExitSpec& forward) {
  int& step = player.flags[stepFlag];
  if (step == kBossBeaten - 1) {
    // Once the step passes 3 this branch no longer runs, so a won boss room is met empty on later
    // visits.
    if (spawnCount == 0) PlaceBosses();
    if (killCount == kills) step = kBossBeaten;
  } else if (step >= kBossBeaten) {
    // Setup leaves every boss room doorless, so no way out exists until the kill target is met.
    OpenExits(0, {back, forward});
  }
}

void TrialExaminerRoom::SetUpExaminer(const ExaminerRow& row) {
  Title(row.title);
  Music(row.music);
  Exits({});   // the only door is made at the pass
  challengeSign.Init(kSignX, kSignY, kExaminerKind, "エレレレ「よくここまで来ることができたな。」", "",
                     "", "");
  challengeSign.active = 0;
  // The second page holds the row's announcement and change call; with the praise line these are
  // all the words that differ between elements.
  challengeSign.AddPage(row.announce, row.changeCall, "", "");
  partingSign.Init(kSignX, kSignY, kExaminerKind, "合格だ！", row.praise, "", "");
  partingSign.active = 0;
  Background(row.background);
}

void TrialExaminerRoom::ExaminerEvent(Player& player, const ExaminerRow& row, Enemy* doublePool) {
  int& step = player.flags[row.stepFlag];
  // Room 5 is entered at step 4, after its boss room; the challenge talk is driven every frame
  // until Update reports OBJECT_WINDOW.
  if (step == kBossBeaten) {
    challengeSign.active = 1;
    if (challengeSign.Update(player) == OBJECT_WINDOW) {
      step = kDuel;
      challengeSign.active = 0;
      busy = 1;
    }
  }

  if (step == kDuel) {
    // The double takes the examiner's place in the frame the talk ends.
    if (spawnCount == 0) {
      SpawnEnemy(doublePool, kSignX, kSignY, kDoubleFacing);
      return;
    }
    // One kill of the double ends the duel and hands on to the fanfare branch in the next frame.
    if (killCount == 1) step = kDuelWon;
  } else if (step == kDuelWon) {
    FanfareStep(step, kDuelWon);
  } else if (step == kFanfarePlayed) {
    Narrate(partingSign, player);
    // Passing any one trial sets all four learned flags, whichever element the row belongs to.
    for (int flag : kLearnedFlags) player.flags[flag] = 1;
    step = kPassed;
    // Step 8 is set before the door is made, and no branch matches step 8, so this branch runs in
    // one frame only.
    OpenExits(0, {{600, 850, row.hubX, kHubArrivalY, kHubRoom}});
  }
}

// ---- Room 143

FireTrial1Room::FireTrial1Room() {
  Pools(souls, hoverers);
  Setup();
}

void FireTrial1Room::Setup() {
  Title("火の試練１");
  Music(kFireMusic);
  Exits({});
  Background(kFireBackground);
  Slots(6, souls);
  Tiles(143);
}

void FireTrial1Room::Spawn() {
  // The flame soul alone makes spawnCount 1; the hoverer test then passes once, since the five
  // placements take the count to 6.
  if (spawnCount < 1) {
    PlaceFacingRandom(souls, 950, 150);
  } else if (spawnCount <= 4) {
    // One test, five placements: all hoverers come in the same frame.
    for (int x : {500, 800, 1100, 1300, 1600}) PlaceFacingRandom(hoverers, x, 150);
  }
}

void FireTrial1Room::Event(Player& player) {
  ClearingEvent(player, kFireStep, 1, 6, {1950, 400, 0, 400, 144});
}

// ---- Room 144

FireTrial2Room::FireTrial2Room() {
  Pools(blinkers);
  Setup();
}

void FireTrial2Room::Setup() {
  Title("火の試練2");
  Music(kFireMusic);
  Exits({{0, 400, 1950, 400, 143}});
  Background(kFireBackground);
  Slots(6, blinkers);
  Tiles(144);
}

void FireTrial2Room::Spawn() {
  // Both blinkers arrive in the first frame, matching the two-kill target in Event.
  if (spawnCount != 0) return;
  PlaceFacingRandom(blinkers, 250, 150);
  PlaceFacingRandom(blinkers, 450, 150);
}

void FireTrial2Room::Event(Player& player) {
  ClearingEvent(player, kFireStep, 2, 2, {950, 400, 0, 400, 145});
}

// ---- Room 145

FireTrial3Room::FireTrial3Room() {
  Pools(hoverers, hoppers);
  Setup();
}

void FireTrial3Room::Setup() {
  Title("火の試練3");
  Music(kFireMusic);
  Exits({{0, 400, 950, 400, 144}});
  Background(kFireBackground);
  Slots(5, hoverers);
  Tiles(145);
}

void FireTrial3Room::Spawn() {
  if (spawnCount == 0) {
    PlaceFacingRandom(hoverers, 250, 150);
    PlaceFacingRandom(hoverers, 350, 150);
  } else if (killCount == 2 && spawnCount == 2) {
    PlaceFacingRandom(hoverers, 250, 150);
    PlaceFacingRandom(hoppers, 450, 0);
    PlaceFacingRandom(hoppers, 550, 0);
  }
}

void FireTrial3Room::Event(Player& player) {
  ClearingEvent(player, kFireStep, 3, 5, {950, 400, 50, 850, 146});
}

// ---- Room 146

FireTrial4Room::FireTrial4Room() {
  Pools(bosses);
  Setup();
}

void FireTrial4Room::Setup() {
  Title("火の試練4");
  Music(kTrialMusicBoss);
  Exits({});
  Background(kHallBackground);
  Slots(1, bosses);
  Tiles(146);
}

// The single boss starts at the left edge facing right.
void FireTrial4Room::PlaceBosses() { Place(bosses, 50, 400, kRight); }

void FireTrial4Room::Event(Player& player) {
  BossRoomEvent(player, kFireStep, 1, {50, 850, 950, 400, 145}, {600, 850, 50, 850, 147});
}

// ---- Room 147

const ExaminerRow FireTrial5Room::kRow = {
    147, "火の試練5", kFireMusic, kFireBackground, kFireStep, 50,
    "お前が炎の力にふさわしいか、試させてもらおう。", "フレイムチェンジ",
    "お前こそ真の炎の勇者だ。"};

// ---- Room 148

WaterTrial1Room::WaterTrial1Room() {
  Pools(souls);
  Setup();
}

void WaterTrial1Room::Setup() {
  Title("水の試練１");
  Music(kWaterMusic);
  Exits({});
  Background(kWaterBackground);
  Slots(6, souls);
  Tiles(148);
}

void WaterTrial1Room::Event(Player& player) {
  ClearingEvent(player, kWaterStep, 1, 1, {1950, 400, 0, 200, 149});
}

// ---- Room 149

WaterTrial2Room::WaterTrial2Room() {
  Pools(walkers);
  Setup();
}

void WaterTrial2Room::Setup() {
  Title("水の試練2");
  Music(kWaterMusic);
  Exits({{0, 200, 1950, 400, 148}});
  Background(kWaterBackground);
  Slots(17, walkers);
  Tiles(149);
}

void WaterTrial2Room::Spawn() {
  if (spawnCount != 0) return;
  // Two rows of five and a floor row of six give 16 walkers, the kill target in Event.
  for (int y : {200, 450})
    for (int x : {250, 350, 450, 550, 650}) PlaceFacingRandom(walkers, x, y);
  for (int x : {250, 350, 450, 550, 650, 750}) PlaceFacingRandom(walkers, x, 850);
}

void WaterTrial2Room::Event(Player& player) {
  ClearingEvent(player, kWaterStep, 2, 16, {900, 850, 0, 400, 150});
}

// ---- Room 150

WaterTrial3Room::WaterTrial3Room() {
  Pools(tribesmen);
  Setup();
}

void WaterTrial3Room::Setup() {
  Title("水の試練3");
  Music(kWaterMusic);
  Exits({{0, 400, 900, 850, 149}});
  Background(kWaterBackground);
  Slots(5, tribesmen);
  Tiles(150);
}

void WaterTrial3Room::Spawn() {
  // Two tribesmen in the first frame, for a two-kill target.
  if (spawnCount != 0) return;
  PlaceFacingRandom(tribesmen, 250, 150);
  PlaceFacingRandom(tribesmen, 350, 150);
}

void WaterTrial3Room::Event(Player& player) {
  ClearingEvent(player, kWaterStep, 3, 2, {500, 400, 50, 850, 151});
}

// ---- Room 151

WaterTrial4Room::WaterTrial4Room() {
  Pools(fish, bigFish);
  Setup();
}

void WaterTrial4Room::Setup() {
  Title("水の試練4");
  Music(kTrialMusicBoss);
  Exits({});
  Background(kHallBackground);
  Slots(16, fish);
  Tiles(151);
}

void WaterTrial4Room::PlaceBosses() {
  // Twelve fish in two rows, three more at y 800 and the big fish make 16 placements, the kill
  // target in Event.
  for (int y : {550, 700})
    for (int x : {50, 150, 250, 350, 450, 550}) Place(fish, x, y, kRight);
  for (int x : {250, 350, 450}) Place(fish, x, 800, kRight);
  Place(bigFish, 350, 650, kRight);
}

void WaterTrial4Room::Event(Player& player) {
  BossRoomEvent(player, kWaterStep, 16, {50, 850, 500, 400, 150}, {600, 850, 50, 850, 152});
}

// ---- Room 152

const ExaminerRow WaterTrial5Room::kRow = {
    152, "水の試練5", kWaterMusic, kWaterBackground, kWaterStep, 950,
    "お前が水の力にふさわしいか、試させてもらおう。", "ウォーターチェンジ",
    "お前こそ真の水の勇者だ。"};

// ---- Room 153

EarthTrial1Room::EarthTrial1Room() {
  Pools(souls);
  Setup();
}

void EarthTrial1Room::Setup() {
  Title("土の試練１");
  Music(kEarthMusic);
  Exits({});
  Background(kEarthBackground);
  Slots(6, souls);
  Tiles(153);
}

void EarthTrial1Room::Event(Player& player) {
  ClearingEvent(player, kEarthStep, 1, 1, {1950, 400, 0, 400, 154});
}

// ---- Room 154

EarthTrial2Room::EarthTrial2Room() {
  Pools(mimics);
  Setup();
}

void EarthTrial2Room::Setup() {
  Title("土の試練2");
  Music(kEarthMusic);
  Exits({{0, 400, 1950, 400, 153}});
  Background(kEarthBackground);
  Slots(17, mimics);
  Tiles(154);
}

void EarthTrial2Room::Spawn() {
  if (spawnCount != 0) return;
  constexpr int kSpots[10][2] = {{350, 450}, {500, 450}, {650, 450}, {750, 450}, {250, 850},
                                 {700, 850}, {500, 850}, {750, 850}, {350, 700}, {150, 850}};
  // Ten spots, so ten kills clear the room.
  for (const auto& spot : kSpots) PlaceFacingRandom(mimics, spot[0], spot[1]);
}

void EarthTrial2Room::Event(Player& player) {
  ClearingEvent(player, kEarthStep, 2, 10, {50, 800, 0, 400, 155});
}

// ---- Room 155

EarthTrial3Room::EarthTrial3Room() {
  Pools(walkers);
  Setup();
}

void EarthTrial3Room::Setup() {
  Title("土の試練3");
  Music(kEarthMusic);
  Exits({{0, 400, 50, 800, 154}});
  Background(kEarthBackground);
  Slots(6, walkers);
  Tiles(155);
}

void EarthTrial3Room::Spawn() {
  if (spawnCount != 0) return;
  // Six walkers dropped from y 0 across the room, for a six-kill target.
  for (int x : {300, 400, 500, 600, 700, 800}) PlaceFacingRandom(walkers, x, 0);
}

void EarthTrial3Room::Event(Player& player) {
  ClearingEvent(player, kEarthStep, 3, 6, {950, 400, 50, 850, 156});
}

// ---- Room 156

EarthTrial4Room::EarthTrial4Room() {
  Pools(walls);
  Setup();
}

void EarthTrial4Room::Setup() {
  Title("土の試練4");
  Music(kTrialMusicBoss);
  Exits({});
  Background(kHallBackground);
  Slots(2, walls);
  Tiles(156);
}

// The two walls start at opposite sides facing inward, and both must fall.
void EarthTrial4Room::PlaceBosses() {
  Place(walls, 600, 500, kLeft);
  Place(walls, 50, 500, kRight);
}

void EarthTrial4Room::Event(Player& player) {
  BossRoomEvent(player, kEarthStep, 2, {50, 850, 950, 400, 155}, {600, 850, 50, 850, 157});
}

// ---- Room 157

const ExaminerRow EarthTrial5Room::kRow = {
    157, "土の試練5", kEarthMusic, kEarthBackground, kEarthStep, 50,
    "お前が土の力にふさわしいか、試させてもらおう。", "アースチェンジ",
    "お前こそ真の土の勇者だ。"};
