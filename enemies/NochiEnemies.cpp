/*
 * Builds every nochi from two tables: EnemyFigures rows give each kind its stats and sheet, and
 * movement rows feed two shared per-frame routines, WalkerThink for pacing walkers and
 * BigNochiThink for the big ones that walk, stand or jump at random. Each constructor sets
 * figures, then drops, then calls Reset, and each Think only forwards to its routine with its row.
 * The king nochi has its own Think with a private dash state that reuses the frame counter and
 * writes a trail. Every routine runs the kill check first and then dispatches on the enemy's
 * state.
 */
#include "core/SoundBank.h"
#include "enemies/NochiEnemies.h"

#include "core/Player.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"

namespace {

// Sheets (first ImageBank slot).
constexpr int kNochi1Sheet = 323;
constexpr int kNochi2Sheet = 328;
constexpr int kNochi3Sheet = 333;
constexpr int kNochi4Sheet = 337;
constexpr int kNochi5Sheet = 341;
constexpr int kNochi6Sheet = 346;
constexpr int kNochi7Sheet = 351;
constexpr int kNochi8Sheet = 355;
constexpr int kNochi9Sheet = 360;
constexpr int kChaosSheet = 365;

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kNochi1 = {kNochi1Sheet, 0, 10, 3, 2, 50, 50, 0, 1, 1};
constexpr EnemyFigures kNochi2 = {kNochi2Sheet, 0, 20, 4, 3, 50, 50, 0, 1, 1};
constexpr EnemyFigures kNochi5 = {kNochi5Sheet, 0, 60, 6, 4, 50, 50, 0, 1, 1};
constexpr EnemyFigures kNochi6 = {kNochi6Sheet, 0, 90, 30, 5, 50, 50, 0, 1, 1};
constexpr EnemyFigures kNochi8 = {kNochi8Sheet, 0, 1300, 120, 33, 50, 50, 0, 1, 1};
constexpr EnemyFigures kChaos = {kChaosSheet, -6, 10, 3, 2, 50, 50, 0, 1, 1};
constexpr EnemyFigures kNochi3 = {kNochi3Sheet, 0, 250, 10, 30, 200, 200, 0, 1, 1};
constexpr EnemyFigures kNochi4 = {kNochi4Sheet, 0, 600, 13, 300, 200, 200, 0, 1, 1};
constexpr EnemyFigures kNochi7 = {kNochi7Sheet, 0, 1000, 70, 50, 200, 200, 0, 1, 1};
constexpr EnemyFigures kNochi9 = {kNochi9Sheet, 0, 44444, 444, 200, 200, 200, 0, 1, 1};

// Walkers: n pixels per frame, ledge turns, d frames per walk cell.
struct WalkerRow {
  int sheet;
  int speed;
  bool ledges;
  int cellFrames;
};

constexpr WalkerRow kNochi1Walk = {kNochi1Sheet, 1, false, 10};
constexpr WalkerRow kNochi2Walk = {kNochi2Sheet, 2, false, 5};
constexpr WalkerRow kNochi5Walk = {kNochi5Sheet, 1, true, 10};
constexpr WalkerRow kNochi6Walk = {kNochi6Sheet, 4, true, 10};
constexpr WalkerRow kNochi8Walk = {kNochi8Sheet, 4, true, 10};
constexpr WalkerRow kChaosWalk = {kChaosSheet, 1, false, 10};

void WalkerThink(Enemy& e, const WalkerRow& row) {
  // The kill check runs before the switch, so whatever state it leaves is the one dispatched in
  // this same call.
  EnterDeathIfKilled(e);
  switch (e.state) {
    case STATE_AIRBORNE:
      e.image = SheetCell(row.sheet, 0);
      break;
    case STATE_GROUND:
      WalkAndTurn(e, row.speed, row.ledges);
      // step runs from 0 to 2*cellFrames-1 and picks cell step/cellFrames: for kNochi2Walk
      // (cellFrames 5), steps 0–4 show cell 0, steps 5–9 cell 1, and step 10 wraps to 0.
      e.image = SheetCell(row.sheet, e.step / row.cellFrames);
      ++e.step;
      if (e.step >= 2 * row.cellFrames) e.step = 0;
      break;
    case STATE_DEATH:
      RunDeathSequence(e, row.sheet, DEATH_FORM_WALKER);
      break;
    default:
      break;
  }
}

// Big nochis: a in the air, w walking, jump from roll J at speed V.
struct BigNochiRow {
  int sheet;
  int airSpeed;
  int walkSpeed;
  int jumpFrom;
  int jumpSpeed;
};

constexpr BigNochiRow kNochi3Jump = {kNochi3Sheet, 4, 2, 95, 25};
constexpr BigNochiRow kNochi4Jump = {kNochi4Sheet, 8, 2, 98, 20};
constexpr BigNochiRow kNochi7Jump = {kNochi7Sheet, 8, 4, 95, 18};

void BigNochiThink(Enemy& e, const BigNochiRow& row) {
  EnterDeathIfKilled(e);
  // A fresh roll is drawn every frame and kept in roll. On the ground it splits three ways: below
  // 60 walk, below jumpFrom stand on the current cell, otherwise jump with speedY set to
  // jumpSpeed. For Nochi3 (jumpFrom 95), rolls 60–94 stand and 95 upward jump.
  const int r = KitRandom(100);
  e.roll = r;
  switch (e.state) {
    case STATE_AIRBORNE:
      // In the air it keeps drifting airSpeed pixels per frame toward its facing side, rightward
      // when facing is nonzero.
      e.Move(e.facing != 0 ? row.airSpeed : -row.airSpeed, 0);
      e.image = SheetCell(row.sheet, 0);
      break;
    case STATE_GROUND:
      if (r < 60) {
        WalkAndTurn(e, row.walkSpeed, false);
        e.image = SheetCell(row.sheet, e.step / 5);
        ++e.step;
      } else if (r < row.jumpFrom) {
        e.image = SheetCell(row.sheet, e.step / 5);
      } else {
        SoundBank::PlayEffect(SND_NOCHI01);
        e.speedY = row.jumpSpeed;
      }
      // step only advances while walking; wrapping at 10 keeps step/5 on cells 0 and 1.
      if (e.step >= 10) e.step = 0;
      break;
    case STATE_DEATH:
      RunDeathSequence(e, row.sheet, DEATH_FORM_BIG_NOCHI);
      break;
    default:
      break;
  }
}

// A state number private to the king nochi's own switch; kDashLength is the frame count at which
// the dash hands back to the ground state.
constexpr int kDashState = 2;
constexpr int kDashLength = 100;

}  // namespace

Nochi1Enemy::Nochi1Enemy() {
  SetFigures(*this, kNochi1);
  // The sixth drop value is rolled once per instance inside the constructor, so two walkers of one
  // kind can differ.
  SetDrops(300, 1, 1, 7000, 0, 1 + KitRandom(9), 0, 0, 0);
  Reset();
}
void Nochi1Enemy::Think(Player&) { WalkerThink(*this, kNochi1Walk); }

Nochi2Enemy::Nochi2Enemy() {
  SetFigures(*this, kNochi2);
  SetDrops(200, 3, 10, 7000, 0, 1 + KitRandom(19), 0, 0, 0);
  Reset();
}
void Nochi2Enemy::Think(Player&) { WalkerThink(*this, kNochi2Walk); }

Nochi5Enemy::Nochi5Enemy() {
  SetFigures(*this, kNochi5);
  SetDrops(300, 1, 1, 7000, 0, 1 + KitRandom(20), 0, 0, 0);
  Reset();
}
void Nochi5Enemy::Think(Player&) { WalkerThink(*this, kNochi5Walk); }

Nochi6Enemy::Nochi6Enemy() {
  SetFigures(*this, kNochi6);
  SetDrops(300, 1, 1, 7000, 0, 1 + KitRandom(33), 0, 0, 0);
  Reset();
}
void Nochi6Enemy::Think(Player&) { WalkerThink(*this, kNochi6Walk); }

Nochi8Enemy::Nochi8Enemy() {
  SetFigures(*this, kNochi8);
  SetDrops(300, 1, 1, 7000, 0, 1 + KitRandom(83), 0, 0, 0);
  Reset();
}
void Nochi8Enemy::Think(Player&) { WalkerThink(*this, kNochi8Walk); }

ChaosBoss::ChaosBoss() { SetUpWithoutDrops(*this, kChaos); }
void ChaosBoss::Think(Player&) { WalkerThink(*this, kChaosWalk); }

Nochi3Boss::Nochi3Boss() {
  SetFigures(*this, kNochi3);
  SetDrops(10000, 0, 100, 0, 0, 0, 0, 0, 0);
  Reset();
}
void Nochi3Boss::Think(Player&) { BigNochiThink(*this, kNochi3Jump); }

Nochi4Boss::Nochi4Boss() {
  SetFigures(*this, kNochi4);
  SetDrops(10000, 0, 300, 0, 0, 0, 0, 0, 0);
  Reset();
}
void Nochi4Boss::Think(Player&) { BigNochiThink(*this, kNochi4Jump); }

Nochi7Enemy::Nochi7Enemy() {
  SetFigures(*this, kNochi7);
  SetDrops(10000, 0, 100, 0, 0, 0, 0, 0, 0);
  Reset();
}
void Nochi7Enemy::Think(Player&) { BigNochiThink(*this, kNochi7Jump); }

Nochi9Boss::Nochi9Boss() {
  SetFigures(*this, kNochi9);
  SetDrops(10000, 20, 1, 0, 0, 0, 0, 0, 0);
  Reset();
}

// The king nochi never walks: landed, it either jumps or dashes at the
// player (turn to it 40 frames, run 40, turn again 20).
void Nochi9Boss::Think(Player& player) {
  EnterDeathIfKilled(*this);
  const int r = KitRandom(100);
  roll = r;
  switch (state) {
    case STATE_AIRBORNE:
      ++step;
      if (step >= 10) step = 0;
      Move(facing != 0 ? 8 : -8, 0);
      image = SheetCell(kNochi9Sheet, 0);
      break;
    case STATE_GROUND:
      // Rolls below 40 start a dash; every other landed frame jumps with speedY 22.
      if (r < 40) {
        EndState(*this, kDashState);
      } else {
        SoundBank::PlayEffect(SND_NOCHI01);
        speedY = 22;
      }
      if (step >= 10) step = 0;
      break;
    case kDashState: {
      // frame is pre-incremented, so a dash covers frames 1–99 and the switch back to the ground
      // state happens when it reaches 100.
      const int f = ++frame;
      if (f < 40) {
        FacePlayer(*this, player);
      } else if (f < 80) {
        WalkAndTurn(*this, 14, false);
      } else if (f < kDashLength) {
        FacePlayer(*this, player);
      } else {
        EndState(*this, STATE_GROUND);
      }
      image = SheetCell(kNochi9Sheet, 1);
      // Every dash frame, the last included, records position and shown cell into the trail, keyed
      // by the frame count.
      trail.Record(3, f, 5, x, y, image, facing);
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, kNochi9Sheet, DEATH_FORM_BIG_NOCHI);
      break;
    default:
      break;
  }
}
