/*
 * Runs the two porimas and the two wotamas through shared think functions, set by a row, a sheet
 * and a burst flag. A porima alternates a firing stretch, with up to row.lasers wind lasers 40
 * steps apart, and a wait, zeroing step at each switch. From the airborne state a wotama picks a
 * drift of −1, 0 or 1 on each axis, based on where the player's centre is, and moves 2 px a tick
 * on each moving axis for 181 ticks. It then rests and goes back to the airborne state; only the
 * second wotama fires an icicle burst as it leaves the rest.
 */
#include "core/SoundBank.h"
#include "enemies/WindWaterTempleBosses.h"

#include "core/Player.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"

namespace {

constexpr int kPorimaSheet = 505;
constexpr int kPorima2Sheet = 519;
constexpr int kWotamaSheet = 507;
constexpr int kWotama2Sheet = 521;

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kPorima = {kPorimaSheet, 2, 3, 5000, 500, 200, 200, 0, 0, 200};
constexpr EnemyFigures kPorima2 = {kPorima2Sheet, 2, 3, 5000, 500, 200, 200, 0, 0, 200};
constexpr EnemyFigures kWotama = {kWotamaSheet, 1, 15000, 70, 500, 200, 200, 1, 1, 1};
constexpr EnemyFigures kWotama2 = {kWotama2Sheet, 1, 20000, 80, 700, 200, 200, 1, 1, 200};

constexpr DeathForm kPorimaDeath = {SND_NOCHI00, 0, DEATH_EVEN_CELL, 0, 0, 28};
// The ball's body stays live while it dies: touching it still hurts.
constexpr DeathForm kWotamaDeath = {SND_NOCHI00, 0, DEATH_ONE_CELL, 2, 0, 28};

constexpr int kPorimaVoiceLow = SND_BOSS + 6;   // porima1.wav
constexpr int kPorimaVoiceHigh = SND_BOSS + 7;  // porima2.wav
constexpr int kBurstVoice = SND_VOICE + 9;      // ruvak09.wav

constexpr int kFireState = 1;
constexpr int kWaitState = 2;

struct PorimaRow {
  int sheet;
  int lasers;      // one every 40 steps from step 0
  int fireSteps;   // length of state 1
  int waitSteps;   // length of state 2
};

constexpr PorimaRow kPorimaRow = {kPorimaSheet, 1, 70, 120};
constexpr PorimaRow kPorima2Row = {kPorima2Sheet, 3, 200, 90};

// A coin toss picks the laser's height and its voice; the laser travels left.
void PorimaLaser(Enemy& e) {
  if (KitRandom(1) == 1) {
    SoundBank::PlayEffect(kPorimaVoiceLow);
    e.SpawnAttack(e.attack, e.x, e.y + 100, 0, ATTACK_WIND_LASER);
  } else {
    SoundBank::PlayEffect(kPorimaVoiceHigh);
    e.SpawnAttack(e.attack, e.x, e.y - 50, 0, ATTACK_WIND_LASER);
  }
}

void PorimaThink(Enemy& e, const PorimaRow& row) {
  EnterDeathIfKilled(e);
  switch (e.state) {
    // Shows only the idle cell; this function never leaves the airborne state.
    case STATE_AIRBORNE:
      e.image = SheetCell(row.sheet, 0);
      break;
    case kFireState:
      // Cells 0 and 1 alternate every six steps. Lasers fire at steps 0, 40 and 80 while step / 40
      // is below row.lasers: the first porima fires once in its 70 steps, the second three times
      // in its 200.
      e.image = SheetCell(row.sheet, (e.step / 6) % 2);
      if (e.step % 40 == 0 && e.step / 40 < row.lasers) PorimaLaser(e);
      ++e.step;
      // The == tests need step to start below fireSteps and waitSteps; each switch zeroes it,
      // which keeps that true.
      if (e.step == row.fireSteps) {
        e.step = 0;
        e.state = kWaitState;
      }
      break;
    case kWaitState:
      e.image = SheetCell(row.sheet, 0);
      ++e.step;
      if (e.step == row.waitSteps) {
        e.step = 0;
        e.state = kFireState;
      }
      break;
    case STATE_DEATH:
      RunDeathSequence(e, row.sheet, kPorimaDeath);
      break;
    default:
      break;
  }
}

constexpr int kDriftState = 1;
constexpr int kRestState = 2;

// Heads straight for a far player, only with rolls above 7 for a near one,
// and not at all within `still` pixels.
int DriftComponent(int delta, int roll, int still) {
  // delta is the ball's centre minus the player's, and a positive delta gives −1, toward smaller
  // coordinates. With still 50, a delta of 150 gives −1, 80 gives −1 only for a roll above 7, and
  // 30 gives 0.
  if (delta > 100) return -1;
  if (delta > still) return roll > 7 ? -1 : 0;
  if (delta < -100) return 1;
  if (delta < -still) return roll > 7 ? 1 : 0;
  return 0;
}

void IcicleBurst(Enemy& e) {
  SoundBank::PlayEffect(kBurstVoice);
  const double p = ENEMY_PI;
  const int cx = e.x + e.width / 2;
  const int cy = e.y + e.height / 2;
  struct Icicle {
    int x, y;
    double angle;
  };
  // Two diagonals leave past each side edge, one 120 px above the centre and one 20 px below it.
  // The last two fire at −π/2 and π/2 from 50 px left of the centre, just off its top and bottom.
  const Icicle icicles[6] = {
      {e.x + e.width, cy - 120, -p / 4},   {e.x + e.width, cy + 20, p / 4},
      {e.x - 100, cy - 120, -3 * p / 4},   {e.x - 100, cy + 20, 3 * p / 4},
      {cx - 50, e.y - 100, -p / 2},        {cx - 50, e.y + e.height, p / 2},
  };
  for (const Icicle& i : icicles) e.SpawnAttack(e.attack, i.x, i.y, i.angle, ATTACK_ICICLE);
}

void WotamaThink(Enemy& e, const Player& player, int sheet, bool bursts) {
  EnterDeathIfKilled(e);
  switch (e.state) {
    case STATE_AIRBORNE: {
      const int a = KitRandom(9);
      const int b = KitRandom(9);
      const int dx = (e.x + e.width / 2) - (player.x + player.width / 2);
      const int dy = (e.y + e.height / 2) - (player.y + player.height / 2);
      // The horizontal dead zone is 50 px and the vertical one 10 px, each with its own roll.
      e.aiVarA = DriftComponent(dx, a, 50);
      e.aiVarB = DriftComponent(dy, b, 10);
      e.image = SheetCell(sheet, 0);
      e.state = kDriftState;
      break;
    }
    case kDriftState:
      ++e.frame;
      // step cycles 0..39, showing cells 0 and 1 for 20 steps each.
      e.image = SheetCell(sheet, e.step / 20);
      // Straight through tiles and past the room's edges.
      e.x += 2 * e.aiVarA;
      e.y += 2 * e.aiVarB;
      ++e.step;
      if (e.step == 40) e.step = 0;
      if (e.frame > 180) {
        e.step = 0;
        EndState(e, kRestState);
      }
      break;
    case kRestState:
      e.image = SheetCell(sheet, 2);
      ++e.frame;
      if (e.frame > 30) {
        EndState(e, STATE_AIRBORNE);
        // The burst fires after EndState, on the tick the ball leaves its rest.
        if (bursts) IcicleBurst(e);
      }
      break;
    case STATE_DEATH:
      RunDeathSequence(e, sheet, kWotamaDeath);
      break;
    default:
      break;
  }
}

}  // namespace

PorimaBoss::PorimaBoss() {
  SetFigures(*this, kPorima);
  SetDrops(10000, 0, 1000, 0, 0, 0, 0, 0, 0);
  Reset();
}
void PorimaBoss::Think(Player&) { PorimaThink(*this, kPorimaRow); }

Porima2Boss::Porima2Boss() {
  SetFigures(*this, kPorima2);
  SetDrops(10000, 0, 1000, 0, 0, 0, 0, 0, 0);
  Reset();
}
void Porima2Boss::Think(Player&) { PorimaThink(*this, kPorima2Row); }

WotamaBoss::WotamaBoss() {
  SetFigures(*this, kWotama);
  SetDrops(10000, 0, 1000, 0, 0, 0, 0, 0, 0);
  Reset();
}
void WotamaBoss::Think(Player& player) { WotamaThink(*this, player, kWotamaSheet, false); }

Wotama2Boss::Wotama2Boss() {
  SetFigures(*this, kWotama2);
  SetDrops(10000, 0, 1000, 0, 0, 0, 0, 0, 0);
  Reset();
}
void Wotama2Boss::Think(Player& player) { WotamaThink(*this, player, kWotama2Sheet, true); }
