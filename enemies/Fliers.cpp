/*
 * Gives each gravity-free foe its per-frame behaviour. Each family (fish, eyes, diving and darting
 * birds, hoverers) has one think routine, which the thin Think override of each class calls with
 * its own sheet or a row of constants. The routines keep their cycles in the inherited frame and
 * step counters. The fish and birds also keep velocities in aiVarA and aiVarB. The fish, eyes and
 * birds return at once while dying; the hoverers switch into a death state and run it in their
 * switch. Each constructor sets figures, then drops, then calls Reset.
 */
#include "enemies/Fliers.h"

#include <cmath>
#include <cstdlib>

#include "core/Player.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"

namespace {

constexpr int kPongyo1Sheet = 524;
constexpr int kPongyo2Sheet = 527;
constexpr int kSuguriSheet = 584;
constexpr int kTorisu1Sheet = 530;
constexpr int kTorisu2Sheet = 533;
constexpr int kTorisu3Sheet = 536;
constexpr int kTorisu4Sheet = 539;
constexpr int kTaroSheet = 374;
constexpr int kTaro2Sheet = 378;
constexpr int kJiroSheet = 382;
constexpr int kJiro2Sheet = 386;

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kPongyo1 = {kPongyo1Sheet, 1, 300, 30, 13, 100, 50, 1, 1, 1};
constexpr EnemyFigures kPongyo2 = {kPongyo2Sheet, 1, 15000, 250, 150, 100, 50, 1, 1, 100};
constexpr EnemyFigures kSuguri = {kSuguriSheet, 0, 1000, 130, 30, 100, 100, 1, 1, 1};
constexpr EnemyFigures kSuguri2 = {kSuguriSheet, 0, 2000, 130, 40, 100, 100, 1, 1, 1};
constexpr EnemyFigures kTorisu1 = {kTorisu1Sheet, 0, 50, 6, 5, 50, 50, 1, 1, 1};
constexpr EnemyFigures kTorisu2 = {kTorisu2Sheet, 0, 300, 35, 13, 50, 50, 1, 1, 1};
constexpr EnemyFigures kTorisu3 = {kTorisu3Sheet, 0, 2500, 200, 38, 50, 50, 1, 1, 1};
constexpr EnemyFigures kTorisu4 = {kTorisu4Sheet, 0, 10000, 200, 100, 50, 50, 1, 1, 1};
constexpr EnemyFigures kTaro = {kTaroSheet, -1, 120, 20, 6, 100, 100, 1, 0, 10};
constexpr EnemyFigures kTaro2 = {kTaro2Sheet, -1, 5000, 250, 50, 100, 100, 1, 0, 100};
constexpr EnemyFigures kJiro = {kJiroSheet, 2, 500, 50, 14, 100, 100, 1, 0, 10};
constexpr EnemyFigures kJiro2 = {kJiro2Sheet, 2, 3000, 100, 60, 100, 100, 1, 0, 10};

// Fish and birds blink their last cell; the eyes close; the hoverers fade.
constexpr DeathForm kBlinkDeath = {SND_NOCHI00, 1, DEATH_BLINK, 2, 0, 30};
constexpr DeathForm kEyeDeath = {SND_NOCHI00, 1, DEATH_COUNTING, 2, 15, 30};
constexpr DeathForm kHoverDeath = {SND_NOCHI00, 0, DEATH_COUNTING, 0, 10, 28};

// ---- Fish ----

// Swims 60 frames (stopping at walls without turning), floats 60, then
// faces a random way.
void FishThink(Enemy& e, int sheet, bool drifts) {
  // While dying, the whole swim cycle is skipped.
  if (RunDeathIfDying(e, sheet, kBlinkDeath)) return;
  // frame runs from 1 to 120. Frames 1 to 60 swim 6 pixels a frame; frames 61 to 119 hold still,
  // and the picture freezes because step only advances while swimming.
  ++e.frame;
  e.image = SheetCell(sheet, e.step / 10);
  if (e.frame <= 60) {
    e.Move(Ahead(e, 6), 0);
    // The drifting fish also moves vertically by aiVarB, which is rolled at each turn as 3 -
    // KitRandom(6). A roll of 0 gives 3, moving down since y grows downward; a roll of 6 gives -3,
    // moving up.
    if (drifts) e.Move(0, e.aiVarB);
    ++e.step;
    // step wraps at 20, so step / 10 picks cell 0 or 1.
    if (e.step >= 20) e.step = 0;
  }
  // Frame 120 restarts the cycle and rerolls the facing. Pongyo2 also fires its pair and rolls a
  // new drift here.
  if (e.frame == 120) {
    e.frame = 0;
    if (drifts) WaterShotPair(e);
    e.facing = KitRandom(1);
    if (drifts) e.aiVarB = 3 - KitRandom(6);
  }
}

// ---- Eyes ----

void SuguriThink(Enemy& e, const Player& player) {
  if (RunDeathIfDying(e, kSuguriSheet, kEyeDeath)) return;
  ++e.frame;
  e.image = SheetCell(kSuguriSheet, 0);
  // Frames 1 to 40 swim 6 pixels ahead. The step counter advances, but the picture stays on cell
  // 0.
  if (e.frame <= 40) {
    e.Move(Ahead(e, 6), 0);
    ++e.step;
    if (e.step >= 20) e.step = 0;
  } else if (e.frame <= 80) {
    // Evens its bottom with the player's.
    const int playerBottom = player.y + player.height;
    // Bottoms are compared rather than tops, so foes of different heights meet on the same floor
    // line. The eye moves one pixel a frame from frame 41 to frame 80.
    const int bottom = e.y + e.height;
    if (playerBottom < bottom)
      e.Move(0, -1);
    else if (playerBottom > bottom)
      e.Move(0, 1);
  }
  // Frame 80 ends both the vertical matching and the cycle.
  if (e.frame == 80) {
    e.frame = 0;
    e.facing = KitRandom(1);
  }
}

// Homes on the player's centre straight through tiles.
void Suguri2Think(Enemy& e, const Player& player) {
  if (RunDeathIfDying(e, kSuguriSheet, kEyeDeath)) return;
  ++e.frame;
  // step wraps at 10, so step / 5 switches between cells 0 and 1 every 5 frames.
  e.image = SheetCell(kSuguriSheet, e.step / 5);
  ++e.step;
  if (e.step >= 10) e.step = 0;
  const int px = player.x + player.width / 2;
  const int py = player.y + player.height / 2;
  // x and y are written directly instead of through Move, which is why the eye passes through
  // tiles. It moves 2 pixels a frame sideways and 1 vertically, and stops on any axis where the
  // centres already match.
  if (px < e.x + e.width / 2) e.x -= 2;
  if (px > e.x + e.width / 2) e.x += 2;
  if (py < e.y + e.height / 2) e.y -= 1;
  if (py > e.y + e.height / 2) e.y += 1;
}

// ---- Birds ----

// Velocity of `speed` along the aim between top-left corners.
void AimFlight(Enemy& e, const Player& player, int speed) {
  const double a = AimAt(e, player);
  // The casts truncate toward zero. At speed 3 and a 45 degree aim, cos and sin both give about
  // 2.12, so the velocity is (2, 2). Aims close to vertical give aiVarA 0.
  e.aiVarA = static_cast<int>(std::cos(a) * speed);
  e.aiVarB = static_cast<int>(std::sin(a) * speed);
  e.frame = 0;
  // Only a positive x velocity gives facing 1, so a straight vertical aim faces 0. Zeroing frame
  // restarts the caller's cycle on the next frame.
  e.facing = e.aiVarA > 0 ? 1 : 0;
}

// Per-species diving numbers: the speed of the aimed flight and the pixels climbed per frame in
// the rising phase.
struct DiverRow {
  int sheet;
  int speed;
  int rise;
};

constexpr DiverRow kTorisu1Row = {kTorisu1Sheet, 3, 1};
constexpr DiverRow kTorisu2Row = {kTorisu2Sheet, 6, 2};

// 60 frames along the aim, 30 climbing; the aim comes at the top.
void DiverThink(Enemy& e, const Player& player, const DiverRow& row) {
  if (RunDeathIfDying(e, row.sheet, kBlinkDeath)) return;
  ++e.frame;
  e.image = SheetCell(row.sheet, e.step / 10);
  // Frames 1 to 60 fly the aimed velocity as two separate moves, first x, then y.
  if (e.frame <= 60) {
    ++e.step;
    if (e.step >= 20) e.step = 0;
    e.Move(e.aiVarA, 0);
    e.Move(0, e.aiVarB);
  } else if (e.frame <= 90) {
    // At frame 90 the new aim is taken and frame is reset, and the climb still runs that frame.
    // Torisu2 rises 2 pixels a frame, so it climbs 60 pixels over the 30 frames.
    if (e.frame == 90) AimFlight(e, player, row.speed);
    e.Move(0, -row.rise);
  }
}

constexpr int kDartSpeed = 11;

// 30 frames of dart with afterimages, 30 of slow upward drift.
void DarterThink(Enemy& e, const Player& player, int sheet) {
  if (RunDeathIfDying(e, sheet, kBlinkDeath)) return;
  ++e.frame;
  e.image = SheetCell(sheet, e.step / 10);
  if (e.frame <= 30) {
    // The step wraps like the other birds' so the picture stays on the
    // bird's own two flying cells.
    ++e.step;
    if (e.step >= 20) e.step = 0;
    e.Move(e.aiVarA, 0);
    e.Move(0, e.aiVarB);
    // Afterimages are recorded only during the dart.
    e.trail.Record(3, e.frame, 5, e.x, e.y, e.image, e.facing);
  } else if (e.frame <= 60) {
    // Frame 31 rolls a slow drift. aiVarA is KitRandom(4) - 2, and aiVarB is -1 - KitRandom(3),
    // which is always upward; rolls of 0 for both give (-2, -1).
    if (e.frame == 31) {
      e.aiVarA = KitRandom(4) - 2;
      e.aiVarB = -1 - KitRandom(3);
    }
    // At frame 60 the dart aim replaces the drift velocity before the move below, so that frame
    // already moves along the new aim at speed 11.
    if (e.frame == 60) AimFlight(e, player, kDartSpeed);
    e.Move(e.aiVarA, e.aiVarB);
  }
}

// ---- Hoverers ----

constexpr int kStrikeState = 2;
constexpr int kHoverDriftState = 3;
constexpr int kStrikeFrames = 50;
constexpr int kHoverDriftFrames = 29;
constexpr int kNear = 150;

enum Hoverer { HOVER_TARO, HOVER_TARO2, HOVER_JIRO, HOVER_JIRO2 };

struct HoverRow {
  Hoverer kind;
  int sheet;
};

constexpr HoverRow kTaroRow = {HOVER_TARO, kTaroSheet};
constexpr HoverRow kTaro2Row = {HOVER_TARO2, kTaro2Sheet};
constexpr HoverRow kJiroRow = {HOVER_JIRO, kJiroSheet};
constexpr HoverRow kJiro2Row = {HOVER_JIRO2, kJiro2Sheet};

// Fires the species' attack at the end of a shiver. `near` only compares the horizontal distance
// between top-left corners, which must be under 150 pixels. The angle π/2 points straight down.
void Strike(Enemy& e, const Player& player, Hoverer kind) {
  const bool near = std::abs(e.x - player.x) < kNear;
  const double p = ENEMY_PI;
  switch (kind) {
    case HOVER_TARO:
      if (near) e.SpawnAttack(e.attack, e.x, e.y, p / 2, ATTACK_FIREBALL);
      break;
    case HOVER_TARO2:
      ShotFan(e, e.attack, e.x + e.width / 2, e.y + e.height / 2, 0.0, 8, 4, ATTACK_FIRE_PELLET);
      if (near)
        e.SpawnAttack(static_cast<int>(e.attack * 1.5), e.x, e.y, p / 2, ATTACK_FIREBALL);
      break;
    case HOVER_JIRO:
      if (near) e.SpawnAttack(e.attack, e.x, e.y, p / 2, ATTACK_TORNADO);
      break;
    case HOVER_JIRO2:
      // π/4 and 3π/4 send the two wind shots down to the right and down to the left, with no range
      // check.
      e.SpawnAttack(e.attack, e.x, e.y, p / 4, ATTACK_WIND_SHOT);
      e.SpawnAttack(e.attack, e.x, e.y, 3 * p / 4, ATTACK_WIND_SHOT);
      if (near) e.SpawnAttack(2 * e.attack, e.x, e.y, p / 2, ATTACK_TORNADO);
      break;
  }
}

void HoverThink(Enemy& e, const Player& player, const HoverRow& row) {
  // Death is entered before the switch, so a killed hoverer starts its death sequence in the same
  // frame.
  EnterDeathIfKilled(e);
  switch (e.state) {
    case 0: {
      // Each idle frame rolls again. Under 150 strikes, 150 to 299 drifts, and anything higher
      // stays idle for another frame. The roll is kept in roll.
      const int q = KitRandom(1000);
      e.roll = q;
      if (q < 150) {
        EndState(e, kStrikeState);
      } else if (q < 300) {
        EndState(e, kHoverDriftState);
      }
      break;
    }
    case kStrikeState:
      FacePlayer(e, player);
      // Even frames add 3 and odd frames take 3 away, before frame is counted, so the height nets
      // to zero every two frames.
      e.y += e.frame % 2 == 0 ? 3 : -3;  // a shiver in place
      ++e.frame;
      // frame / 15 walks the picture index from 0 up to 3 across the 50 frames.
      e.image = SheetCell(row.sheet, e.frame / 15);
      if (e.frame == kStrikeFrames) {
        Strike(e, player, row.kind);
        EndState(e, 0);
      }
      break;
    case kHoverDriftState:
      // Drifts 2 pixels a frame along its facing for 29 frames. The facing is not updated here, so
      // it keeps the way it last faced the player.
      e.Move(Ahead(e, 2), 0);
      // Keeps about 200 pixels above the player, through any tile.
      if (row.kind == HOVER_JIRO2) e.y += player.y < e.y + 200 ? -1 : 1;
      ++e.frame;
      e.image = SheetCell(row.sheet, e.frame / 15);
      if (e.frame == kHoverDriftFrames) {
        EndState(e, 0);
      }
      break;
    case STATE_DEATH:
      RunDeathSequence(e, row.sheet, kHoverDeath);
      break;
    default:
      break;
  }
}

}  // namespace

Pongyo1Enemy::Pongyo1Enemy() {
  SetFigures(*this, kPongyo1);
  // The KitRandom term in the drops is rolled once per construction, so each foe carries its own
  // value. Reset runs after the figures and drops are set.
  SetDrops(150, 2, 1, 7000, 0, 1 + KitRandom(33), 0, 0, 0);
  Reset();
}
void Pongyo1Enemy::Think(Player&) { FishThink(*this, kPongyo1Sheet, false); }

Pongyo2Enemy::Pongyo2Enemy() {
  SetFigures(*this, kPongyo2);
  SetDrops(150, 2, 1, 7000, 0, 1 + KitRandom(33), 0, 0, 0);
  Reset();
}
void Pongyo2Enemy::Think(Player&) { FishThink(*this, kPongyo2Sheet, true); }

SuguriEnemy::SuguriEnemy() {
  SetFigures(*this, kSuguri);
  SetDrops(150, 2, 1, 7000, 0, 90 + KitRandom(33), 0, 0, 0);
  Reset();
}
void SuguriEnemy::Think(Player& player) { SuguriThink(*this, player); }

Suguri2Enemy::Suguri2Enemy() {
  SetFigures(*this, kSuguri2);
  SetDrops(150, 2, 1, 7000, 0, 100 + KitRandom(33), 0, 0, 0);
  Reset();
}
void Suguri2Enemy::Think(Player& player) { Suguri2Think(*this, player); }

Torisu1Enemy::Torisu1Enemy() {
  SetFigures(*this, kTorisu1);
  SetDrops(150, 7, 1, 7000, 0, 1 + KitRandom(13), 0, 0, 0);
  Reset();
}
void Torisu1Enemy::Think(Player& player) { DiverThink(*this, player, kTorisu1Row); }

Torisu2Enemy::Torisu2Enemy() {
  SetFigures(*this, kTorisu2);
  SetDrops(150, 7, 1, 7000, 0, 20 + KitRandom(60), 0, 0, 0);
  Reset();
}
void Torisu2Enemy::Think(Player& player) { DiverThink(*this, player, kTorisu2Row); }

Torisu3Enemy::Torisu3Enemy() {
  SetFigures(*this, kTorisu3);
  SetDrops(150, 7, 1, 7000, 0, 70 + KitRandom(100), 0, 0, 0);
  Reset();
}
void Torisu3Enemy::Think(Player& player) { DarterThink(*this, player, kTorisu3Sheet); }

Torisu4Enemy::Torisu4Enemy() {
  SetFigures(*this, kTorisu4);
  SetDrops(150, 7, 1, 7000, 0, 70 + KitRandom(100), 0, 0, 0);
  Reset();
}
void Torisu4Enemy::Think(Player& player) { DarterThink(*this, player, kTorisu4Sheet); }

TaroEnemy::TaroEnemy() {
  SetFigures(*this, kTaro);
  SetDrops(200, 3, 1, 7000, 0, 10 + KitRandom(20), 0, 0, 0);
  Reset();
}
void TaroEnemy::Think(Player& player) { HoverThink(*this, player, kTaroRow); }

Taro2Enemy::Taro2Enemy() {
  SetFigures(*this, kTaro2);
  SetDrops(200, 3, 1, 7000, 0, 10 + KitRandom(20), 0, 0, 0);
  Reset();
}
void Taro2Enemy::Think(Player& player) { HoverThink(*this, player, kTaro2Row); }

JiroEnemy::JiroEnemy() {
  SetFigures(*this, kJiro);
  SetDrops(200, 3, 1, 7000, 0, 10 + KitRandom(70), 0, 0, 0);
  Reset();
}
void JiroEnemy::Think(Player& player) { HoverThink(*this, player, kJiroRow); }

Jiro2Enemy::Jiro2Enemy() {
  SetFigures(*this, kJiro2);
  SetDrops(200, 3, 1, 7000, 0, 10 + KitRandom(70), 0, 0, 0);
  Reset();
}
void Jiro2Enemy::Think(Player& player) { HoverThink(*this, player, kJiro2Row); }
