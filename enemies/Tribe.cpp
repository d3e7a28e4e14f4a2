/*
 * Runs the five tribe warriors through one shared state machine, with a TribeRow choosing each
 * kind's sheet, leap speed and air attack. In state 2 a warrior faces toward or away from the
 * player, then takes off (state 3), runs on the ground, or charges (state 4). Running and charging
 * hand back to state 2 or 3 when their step count runs out. TribeThink never leaves the airborne
 * state itself; while airborne the warrior moves 4 px ahead, spins through cells 3 to 6 and fires
 * at the speedY values AirShots checks.
 */
#include "core/SoundBank.h"
#include "enemies/Tribe.h"

#include "core/Player.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"

namespace {

constexpr int kUpepe1Sheet = 449;
constexpr int kUpepe2Sheet = 457;
constexpr int kUpepe3Sheet = 465;
constexpr int kUpepe4Sheet = 473;
constexpr int kUpepe5Sheet = 482;

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kUpepe1 = {kUpepe1Sheet, 0, 500, 40, 18, 50, 50, 0, 1, 1};
constexpr EnemyFigures kUpepe2 = {kUpepe2Sheet, 0, 500, 40, 18, 50, 50, 0, 0, 30};
constexpr EnemyFigures kUpepe3 = {kUpepe3Sheet, 0, 6000, 50, 50, 50, 50, 0, 0, 100};
constexpr EnemyFigures kUpepe4 = {kUpepe4Sheet, 0, 10000, 50, 50, 50, 50, 0, 0, 100};
constexpr EnemyFigures kUpepe5 = {kUpepe5Sheet, 1, 10000, 150, 100, 50, 50, 0, 0, 100};

// Cell 7; the charger's body stops hurting at the first frame.
constexpr DeathForm kTribeDeath = {SND_NOCHI00, 1, DEATH_ONE_CELL, 7, 0, 28};

constexpr int kUpepeSound = 66;  // e_upepe.wav

constexpr int kDecideState = 2;
constexpr int kTakeOffState = 3;
constexpr int kChargeState = 4;

enum Warrior { WARRIOR_CHARGER, WARRIOR_SHOOTER, WARRIOR_CHIEF, WARRIOR_TRIBE_CHIEF,
               WARRIOR_STRONG };

// leapSpeed becomes speedY at takeoff: 20 for the two lesser warriors, 30 for the rest.
struct TribeRow {
  Warrior warrior;
  int sheet;
  int leapSpeed;
};

constexpr TribeRow kUpepe1Row = {WARRIOR_CHARGER, kUpepe1Sheet, 20};
constexpr TribeRow kUpepe2Row = {WARRIOR_SHOOTER, kUpepe2Sheet, 20};
constexpr TribeRow kUpepe3Row = {WARRIOR_CHIEF, kUpepe3Sheet, 30};
constexpr TribeRow kUpepe4Row = {WARRIOR_TRIBE_CHIEF, kUpepe4Sheet, 30};
constexpr TribeRow kUpepe5Row = {WARRIOR_STRONG, kUpepe5Sheet, 30};

// The counter stays in 0..19, so this gives cells 3 to 6: counter 12 gives 3 + 2 = cell 5.
int SpinCell(int counter) { return 3 + counter / 5; }

void EightWay(Enemy& e, int cx, int cy) {
  SoundBank::PlayEffect(kUpepeSound);
  ShotFan(e, e.attack, cx, cy, 0.0, 8, 4, ATTACK_WIND_SHOT);
}

// Shots by the vertical speed the last gravity step left.
void AirShots(Enemy& e, const Player& player, Warrior warrior) {
  const int cx = e.x + e.width / 2;
  const int cy = e.y + e.height / 2;
  const int v = e.speedY;
  // The charger never fires. The shooter fires at up to three speeds per leap, each shot diagonal
  // toward the player's side.
  switch (warrior) {
    case WARRIOR_CHARGER:
      break;
    case WARRIOR_SHOOTER:
      if (v == 5 || v == 0 || v == -5) {
        SoundBank::PlayEffect(kUpepeSound);
        const double angle = e.x < player.x ? ENEMY_PI / 4 : 3 * ENEMY_PI / 4;
        e.SpawnAttack(e.attack, cx, cy, angle, ATTACK_WIND_SHOT);
      }
      break;
    case WARRIOR_CHIEF:
      if (v == 0) EightWay(e, cx, cy);
      break;
    case WARRIOR_TRIBE_CHIEF:
      if (v == 0 || v == -5 || v == -10) EightWay(e, cx, cy);
      break;
    case WARRIOR_STRONG:
      if (v == 0) ShotFan(e, e.attack, cx, cy, 0.0, 4, 2, ATTACK_WATER_SHOT);
      break;
  }
}

// What state 2 does at a distance: a leap toward or away, a run away or a
// charge away.
enum Choice { LEAP_TOWARD, LEAP_AWAY, RUN_AWAY, CHARGE_AWAY };

// d = x - player.x, positive with the player on the left.
Choice Decide(int d, Warrior warrior) {
  // The distance a falls in bands. Within 150 or beyond 400 it leaps toward; from 251 to 400 it
  // leaps away; only 151 to 250 depends on the kind. For d = -200 the shooter runs away, either
  // chief charges away, and the strong warrior falls to default and leaps away.
  const int a = d < 0 ? -d : d;
  if (a <= 150 || a > 400) return LEAP_TOWARD;
  if (a > 250) return LEAP_AWAY;
  switch (warrior) {
    case WARRIOR_SHOOTER:
      return RUN_AWAY;
    case WARRIOR_CHIEF:
    case WARRIOR_TRIBE_CHIEF:
      return CHARGE_AWAY;
    default:
      return LEAP_AWAY;
  }
}

// Zeroing frame makes the next airborne spin start at cell 3. The first three cellSteps-long
// stretches show cells 0, 1 and 2, then cell 1 holds: with cellSteps 10, step 25 shows cell 2 and
// step 35 cell 1. A wall leap leaves step as it was.
void GroundRun(Enemy& e, int sheet, int speed, int cellSteps, bool leapsOffWalls, int steps) {
  e.frame = 0;
  const int s = e.step;
  e.image = SheetCell(sheet, s < 3 * cellSteps ? s / cellSteps : 1);
  if (e.Move(Ahead(e, speed), 0) == 1 && leapsOffWalls) {
    e.facing = Turned(e.facing);
    e.state = kTakeOffState;
  }
  ++e.step;
  if (e.step > steps) {
    e.step = 0;
    e.state = kDecideState;
  }
}

// For steps 0 to 119 it runs 8 px a tick and drops a pellet at 3π/2 at steps 0, 15, ..., 105,
// eight in all. From step 120 to 180 it stands still.
void Charge(Enemy& e) {
  e.frame = 0;
  if (e.step < 120) {
    if (e.step % 15 == 0)
      e.SpawnAttack(e.attack, e.x + e.width / 2, e.y, 3 * ENEMY_PI / 2, ATTACK_EARTH_PELLET);
    if (e.Move(Ahead(e, 8), 0) == 1) e.facing = Turned(e.facing);
  }
  ++e.step;
  if (e.step > 180) {
    e.step = 0;
    e.state = KitRandom(1) == 1 ? kTakeOffState : kDecideState;
  }
}

void TribeThink(Enemy& e, const Player& player, const TribeRow& row) {
  EnterDeathIfKilled(e);
  switch (e.state) {
    case STATE_AIRBORNE:
      e.Move(Ahead(e, 4), 0);
      e.image = SheetCell(row.sheet, SpinCell(e.frame));
      ++e.frame;
      // Wrapping at 20 keeps SpinCell's counter in 0..19.
      if (e.frame == 20) e.frame = 0;
      AirShots(e, player, row.warrior);
      break;
    case STATE_GROUND:
      if (row.warrior == WARRIOR_CHARGER)
        GroundRun(e, row.sheet, 3, 10, false, 40);  // into walls without reacting
      else
        GroundRun(e, row.sheet, 4, 5, true, 20);
      break;
    case kDecideState: {
      e.image = SheetCell(row.sheet, 0);
      const int d = e.x - player.x;
      // toward is 1 when the player's x is greater (d < 0), 0 otherwise.
      const int toward = d >= 0 ? 0 : 1;
      const int away = 1 - toward;
      if (row.warrior == WARRIOR_CHARGER) {
        // The charger skips Decide. Within 150 px it leaps toward the player; otherwise it runs
        // toward it for 41 ticks.
        const bool near = d >= -150 && d <= 150;
        e.facing = toward;
        e.state = near ? kTakeOffState : STATE_GROUND;
        break;
      }
      switch (Decide(d, row.warrior)) {
        case LEAP_TOWARD:
          e.facing = toward;
          e.state = kTakeOffState;
          break;
        case LEAP_AWAY:
          e.facing = away;
          e.state = kTakeOffState;
          break;
        case RUN_AWAY:
          e.facing = away;
          e.state = STATE_GROUND;
          break;
        case CHARGE_AWAY:
          e.facing = away;
          e.state = kChargeState;
          break;
      }
      break;
    }
    case kTakeOffState:
      e.state = STATE_AIRBORNE;
      e.image = SheetCell(row.sheet, 1);
      e.speedY = row.leapSpeed;
      break;
    case kChargeState:
      // The cell comes from step before Charge increments it.
      e.image = SheetCell(row.sheet, SpinCell(e.step % 20));
      Charge(e);
      break;
    case STATE_DEATH:
      RunDeathSequence(e, row.sheet, kTribeDeath);
      break;
    default:
      break;
  }
}

}  // namespace

Upepe1Enemy::Upepe1Enemy() {
  SetFigures(*this, kUpepe1);
  // The third drop value is drawn once per construction.
  SetDrops(7000, 0, 30 + KitRandom(90), 0, 0, 0, 0, 0, 0);
  Reset();
}
void Upepe1Enemy::Think(Player& player) { TribeThink(*this, player, kUpepe1Row); }

Upepe2Enemy::Upepe2Enemy() {
  SetFigures(*this, kUpepe2);
  SetDrops(7000, 0, 30 + KitRandom(90), 0, 0, 0, 0, 0, 0);
  Reset();
}
void Upepe2Enemy::Think(Player& player) { TribeThink(*this, player, kUpepe2Row); }

Upepe3Boss::Upepe3Boss() {
  SetFigures(*this, kUpepe3);
  SetDrops(10000, 8, 1, 0, 0, 0, 0, 0, 0);
  Reset();
}
void Upepe3Boss::Think(Player& player) { TribeThink(*this, player, kUpepe3Row); }

Upepe4Boss::Upepe4Boss() {
  SetFigures(*this, kUpepe4);
  SetDrops(10000, 8, 1, 0, 0, 0, 0, 0, 0);
  Reset();
}
void Upepe4Boss::Think(Player& player) { TribeThink(*this, player, kUpepe4Row); }

Upepe5Enemy::Upepe5Enemy() {
  SetFigures(*this, kUpepe5);
  SetDrops(10000, 0, 300 + KitRandom(50), 0, 0, 0, 0, 0, 0);
  Reset();
}
void Upepe5Enemy::Think(Player& player) { TribeThink(*this, player, kUpepe5Row); }
