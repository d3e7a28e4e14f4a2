/*
 * Phoenix and giant-worm temple bosses, two variants of each, each built from a figures row and a
 * small row of variant tweaks passed to one shared Think. Each Think runs the death test, then
 * dispatches on state. Every state routine counts its own frames and calls EndState to pass to the
 * next state, so one routine runs per frame. The phoenix keeps the perch to return to in aiVarA,
 * and the worm uses aiVarA as its sweep step and steers its slow pellets every frame, whatever its
 * state. Constructors set the figures, a single drop row, then Reset.
 */
#include "core/SoundBank.h"
#include "enemies/FireEarthTempleBosses.h"

#include "core/Player.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"

namespace {

constexpr int kFeniSheet = 502;
constexpr int kFeni2Sheet = 516;
constexpr int kBmimizuSheet = 496;
constexpr int kBmimizu2Sheet = 510;

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kFeni = {kFeniSheet, -1, 1400, 10, 100, 200, 200, 1, 0, 200};
constexpr EnemyFigures kFeni2 = {kFeni2Sheet, -1, 14000, 30, 500, 200, 200, 1, 0, 200};
constexpr EnemyFigures kBmimizu = {kBmimizuSheet, -2, 8000, 30, 300, 200, 300, 1, 0, 200};
constexpr EnemyFigures kBmimizu2 = {kBmimizu2Sheet, -2, 20000, 60, 600, 200, 300, 1, 0, 200};

// No body box to switch off. Cells 0, 1 and 2 are shown for ten frames each, and the boss is gone
// at frame 28.
constexpr DeathForm kFadingDeath = {SND_NOCHI00, 0, DEATH_COUNTING, 0, 10, 28};

constexpr int kFeni00 = SND_BOSS + 0;
constexpr int kFeni01 = SND_BOSS + 1;
constexpr int kFeni02 = SND_BOSS + 2;
constexpr int kBmimi00 = SND_BOSS + 3;
constexpr int kBmimi01 = SND_BOSS + 4;
constexpr int kBmimi02 = SND_BOSS + 5;

// The shake of some attacks: +3 on even counters, -3 on odd ones.
void Jitter(Enemy& e) { e.y += 3 - 6 * (e.frame % 2); }

// ---- Phoenix ----

constexpr int kSpreadState = 7;
constexpr int kRingState = 8;
constexpr int kStrafeState = 9;

// Per-frame movement (dx, dy), the flight's length in frames, and the perch state it lands on.
struct Flight {
  int dx, dy;
  int frames;
  int perch;
};

// Flights 3 to 6.
constexpr Flight kFlights[4] = {
    {10, -5, 20, 0}, {-10, -5, 20, 0}, {-20, 10, 10, 1}, {20, 10, 10, 2}};

// For example, perch 0 rolls state 5 and flies (−20, 10) for 10 frames, landing on perch 1 at
// (−200, +100). Flight 3, (10, −5) for 20 frames, brings it back, so perches 1 and 2 always mirror
// perch 0.
struct PerchChoice {
  int below;  // roll below this...
  int state;  // ...goes here
};

// Rolls of 0..1000 by perch; anything past the last row stays.
constexpr PerchChoice kPerch0[5] = {{150, 5}, {300, 6}, {400, 7}, {450, 8}, {550, 9}};
// A roll past the last row leaves the state unchanged, so the boss rolls again next frame.
constexpr PerchChoice kPerch1[3] = {{150, 3}, {250, 7}, {300, 8}};
constexpr PerchChoice kPerch2[3] = {{150, 4}, {250, 7}, {300, 8}};

struct FeniRow {
  int sheet;
  int ringPower;  // multiple of attack
  bool second;    // the rematch's strafe
};

// The ring's power is this multiple of attack: 2 × 10 for the first phoenix and 1 × 30 for the
// rematch.
constexpr FeniRow kFeniRow = {kFeniSheet, 2, false};
constexpr FeniRow kFeni2Row = {kFeni2Sheet, 1, true};

void Perch(Enemy& e) {
  const int r = KitRandom(1000);
  e.roll = r;
  const PerchChoice* rows = kPerch0;
  int count = 5;
  if (e.state == 1) {
    rows = kPerch1;
    count = 3;
  } else if (e.state == 2) {
    rows = kPerch2;
    count = 3;
  }
  for (int i = 0; i < count; ++i) {
    if (r < rows[i].below) {
      // Only attack states record the perch; flights land on their own perch, so aiVarA is left
      // alone for them.
      if (rows[i].state >= kSpreadState) e.aiVarA = e.state;  // the perch to return to
      EndState(e, rows[i].state);
      return;
    }
  }
}

void Fly(Enemy& e, const Flight& flight, int sheet) {
  e.Move(flight.dx, flight.dy);
  ++e.frame;
  // Cells 0 and 1 alternate every three frames.
  e.image = SheetCell(sheet, (e.frame % 6) / 3);
  if (e.frame == flight.frames) EndState(e, flight.perch);
}

void FireSpread(Enemy& e) {
  Jitter(e);
  ++e.frame;
  const int f = e.frame;
  if (f == 5) SoundBank::PlayEffect(kFeni01);
  // One pair per five frames at 30 to 50 makes five pairs. In y-down room space, π/4 goes
  // down-right from the right of centre and 3π/4 down-left from the left.
  if (f >= 30 && f <= 50 && f % 5 == 0) {
    e.SpawnAttack(e.attack, CentreX(e) + 15, CentreY(e), ENEMY_PI / 4, ATTACK_FIRE_SHOT);
    e.SpawnAttack(e.attack, CentreX(e) - 15, CentreY(e), 3 * ENEMY_PI / 4, ATTACK_FIRE_SHOT);
  }
  if (f == 50) EndState(e, e.aiVarA);
}

void RingBurst(Enemy& e, const Player& player, int power) {
  ++e.frame;
  const int f = e.frame;
  if (f == 5) SoundBank::PlayEffect(kFeni02);
  if (f == 20) {
    const int cx = CentreX(e);
    const int cy = CentreY(e);
    // The aim runs from the centre to the player's top-left, and all eight pellets share it, so
    // the ring travels as one shape.
    const double angle = AimAngle(cx, cy, player.x, player.y);
    const int points[8][2] = {{cx - 15, cy - 15}, {cx, cy - 30}, {cx + 15, cy + 15},
                              {cx + 30, cy},      {cx + 15, cy - 15}, {cx, cy + 30},
                              {cx - 15, cy + 15}, {cx - 30, cy}};
    for (const auto& p : points) e.SpawnAttack(power, p[0], p[1], angle, ATTACK_EARTH_PELLET);
  }
  if (f == 30) EndState(e, e.aiVarA);
}

void StrafeShots(Enemy& e, int f, bool second) {
  const int cx = CentreX(e);
  const int cy = CentreY(e);
  const double down = ENEMY_PI / 2;
  if (!second) {
    // The first phoenix drops three shots straight down every third frame from 63 until the strafe
    // ends at 330.
    if (f % 3 == 0 && f > 60) {
      e.SpawnAttack(e.attack, cx, cy, down, ATTACK_FIRE_SHOT);
      e.SpawnAttack(e.attack, cx - 50, cy - 10, down, ATTACK_FIRE_SHOT);
      e.SpawnAttack(e.attack, cx + 50, cy - 10, down, ATTACK_FIRE_SHOT);
    }
    return;
  }
  // The rematch fires every eighth frame from 88 to 328: seven shots from each wing, fanning
  // outward in 0.2-radian steps, with one crossing back inward.
  if (f % 8 == 0 && f > 80 && f < 330) {
    const double left[7] = {down, down + 0.2, down + 0.4, down + 0.6, down + 0.8, down + 1.0,
                            down - 0.8};
    const double right[7] = {down, down - 0.2, down - 0.4, down - 0.6, down - 0.8, down - 1.0,
                             down + 0.8};
    for (double a : left) e.SpawnAttack(e.attack, cx - 100, cy, a, ATTACK_FIRE_SHOT);
    for (double a : right) e.SpawnAttack(e.attack, cx + 100, cy, a, ATTACK_FIRE_SHOT);
  }
}

// Out and back along the perch line: the run ends where it started.
void Strafe(Enemy& e, bool second) {
  const int f = e.frame;
  const int end = second ? 390 : 330;
  if (f >= end) {
    EndState(e, e.aiVarA);
    return;
  }
  if (f == 0) SoundBank::PlayEffect(kFeni00);
  // The x moves sum to zero: −120, +240, −240, +240, −120. After frame 300 the boss holds still;
  // the rematch keeps firing to 328 and leaves at 390.
  if ((f >= 60 && f < 90) || (f >= 150 && f < 210) || (f >= 270 && f < 300))
    e.x -= 4;
  else if ((f >= 90 && f < 150) || (f >= 210 && f < 270))
    e.x += 4;
  StrafeShots(e, f, second);
  // The frame advances at the end, so the first call sees frame 0 and plays the sound.
  e.frame = f + 1;
}

void FeniThink(Enemy& e, const Player& player, const FeniRow& row) {
  // The return value is not needed, because a dying boss falls into the STATE_DEATH case below.
  EnterDeathIfKilled(e);
  switch (e.state) {
    case 0:
    case 1:
    case 2:
      Perch(e);
      break;
    case 3:
    case 4:
    case 5:
    case 6:
      Fly(e, kFlights[e.state - 3], row.sheet);
      break;
    case kSpreadState:
      e.image = SheetCell(row.sheet, 2);
      FireSpread(e);
      break;
    case kRingState:
      e.image = SheetCell(row.sheet, 2);
      RingBurst(e, player, row.ringPower * e.attack);
      break;
    case kStrafeState:
      e.image = SheetCell(row.sheet, 2);
      Strafe(e, row.second);
      break;
    case STATE_DEATH:
      RunDeathSequence(e, row.sheet, kFadingDeath);
      break;
    default:
      break;
  }
}

// ---- Giant worm ----

constexpr int kSinkState = 1;
constexpr int kUndergroundState = 2;
constexpr int kRiseState = 3;
constexpr int kSpitState = 4;
constexpr int kThrowState = 5;
constexpr int kSweepState = 6;
constexpr int kRainState = 7;
constexpr int kTeleport = 400;

struct WormRow {
  int sheet;
  bool second;
};

constexpr WormRow kBmimizuRow = {kBmimizuSheet, false};
constexpr WormRow kBmimizu2Row = {kBmimizu2Sheet, true};

// With rolls of 0–999: 15% sink, 15% spit, 15% throw, 10% sweep and 5% rain. Otherwise it stays in
// state 0 and rolls again next frame.
void Choose(Enemy& e) {
  const int r = KitRandom(1000);
  e.roll = r;
  if (r < 150)
    EndState(e, kSinkState);
  else if (r < 300)
    EndState(e, kSpitState);
  else if (r < 450)
    EndState(e, kThrowState);
  else if (r < 550)
    EndState(e, kSweepState);
  else if (r < 600)
    EndState(e, kRainState);
}

void Sink(Enemy& e, int sheet) {
  ++e.frame;
  // Frames 1–9 show cell 1, 10–19 cell 2, 20–29 cell 3 and 30–39 cell 4. Rise plays the same cells
  // in reverse.
  if (e.frame < 40) e.image = SheetCell(sheet, 1 + e.frame / 10);
  if (e.frame == 40) EndState(e, kUndergroundState);
}

// Unhittable and unseen; every 30 frames it rises here or moves 400
// pixels (without tile collision: it may end up in a wall or off the room).
void Underground(Enemy& e) {
  ++e.frame;
  // Tick counts invincible down before Think runs, so setting it each frame keeps the worm
  // unhittable only while it stays in this state.
  e.invincible = 1;
  e.image = BlankImage();
  if (e.frame == 30) {
    // A roll of 0 rises; any other roll teleports toward the facing, flips it, and restarts the
    // 30-frame wait.
    const int r = KitRandom(3);
    if (r == 0) {
      EndState(e, kRiseState);
    } else {
      if (e.facing == 1) {
        e.x += kTeleport;
        e.facing = 0;
      } else {
        e.x -= kTeleport;
        e.facing = 1;
      }
      e.frame = 0;
    }
  }
}

void Rise(Enemy& e, int sheet) {
  ++e.frame;
  if (e.frame < 40) e.image = SheetCell(sheet, 4 - e.frame / 10);
  if (e.frame == 40) EndState(e, 0);
}

void Spit(Enemy& e, const WormRow& row) {
  Jitter(e);
  ++e.frame;
  e.image = SheetCell(row.sheet, 0);
  const int f = e.frame;
  if (f == 5) SoundBank::PlayEffect(kFeni01);
  if (f >= 30 && f <= 50 && f % 5 == 0) {
    // Facing 1 fires right (angle 0) from x + 170; facing 0 fires left (angle π) from x.
    const int sx = e.x + 170 * e.facing;
    const double dir = ENEMY_PI - ENEMY_PI * e.facing;
    if (!row.second) {
      e.SpawnAttack(e.attack, sx, e.y + 15, dir, ATTACK_EARTH_PELLET_SLOW);
      e.SpawnAttack(e.attack, sx, e.y + 15, dir, ATTACK_EARTH_PELLET_SLOW);
    } else {
      // The rematch adds a third pellet, giving rows at y + 15, 30 and 45.
      for (int dy = 15; dy <= 45; dy += 15)
        e.SpawnAttack(e.attack, sx, e.y + dy, dir, ATTACK_EARTH_PELLET_SLOW);
    }
  }
  if (f == 100) EndState(e, 0);
}

void Throw(Enemy& e, const Player& player, const WormRow& row) {
  ++e.frame;
  e.image = SheetCell(row.sheet, 2);
  const int f = e.frame;
  if (f == 5) SoundBank::PlayEffect(kBmimi00);
  // Three rocks of double power, at frames 20, 40 and 60. The first worm aims from the spawn point
  // at the player's top-left; the rematch aims from an offset point at the player's centre.
  if (f == 20 || f == 40 || f == 60) {
    const int sx = e.x + 120 * e.facing;
    const int sy = e.y + e.height / 2 - 15;
    double angle;
    if (!row.second)
      angle = AimAngle(sx, sy, player.x, player.y);
    else
      angle = AimAngle(sx + 40, e.y + 55, player.x + player.width / 2,
                       player.y + player.height / 2);
    e.SpawnAttack(2 * e.attack, sx, sy, angle, ATTACK_EARTH_ROCK);
  }
  if (f == (row.second ? 80 : 90)) EndState(e, 0);
}

// Thirteen rocks in five 45-degree steps from ahead, through down, to behind.
void Sweep(Enemy& e, const WormRow& row) {
  Jitter(e);
  ++e.frame;
  e.image = SheetCell(row.sheet, 5);
  const int f = e.frame;
  if (f == 5) {
    // aiVarA counts the sweep's 45-degree steps from 0.
    e.aiVarA = 0;
    SoundBank::PlayEffect(kBmimi01);
  }
  // Each 30-frame window fires at phases 0, 10 and 15, and the step advances after phase 15. Steps
  // 0–3 each get three rocks and frame 150 adds one at step 4 (angle π, straight behind), which
  // makes thirteen.
  if (f >= 30 && f <= 150) {
    const int phase = f % 30;
    if (phase == 0 || phase == 10 || phase == 15) {
      SoundBank::PlayEffect(kBmimi00);
      const double turn = e.aiVarA * ENEMY_PI / 4;
      if (e.facing == 1)
        e.SpawnAttack(e.attack, e.x + 120, e.y + 15, turn, ATTACK_EARTH_ROCK);
      else
        e.SpawnAttack(e.attack, e.x, e.y + 15, ENEMY_PI - turn, ATTACK_EARTH_ROCK);
      if (phase == 15) ++e.aiVarA;
    }
  }
  if (row.second && f == 160) {
    // Odd k gives eight pellets at π/8, 3π/8 … 15π/8, all in one frame.
    for (int k = 1; k <= 15; k += 2)
      e.SpawnAttack(e.attack, e.x + 120 * e.facing, e.y + 15, k * ENEMY_PI / 8,
                    ATTACK_EARTH_PELLET);
  }
  // The rematch leaves at frame 201 and the first worm at 200.
  if (row.second ? f > 200 : f == 200) EndState(e, 0);
}

void Rain(Enemy& e, const WormRow& row) {
  Jitter(e);
  ++e.frame;
  e.image = SheetCell(row.sheet, 5);
  const int f = e.frame;
  if (f == 5) SoundBank::PlayEffect(kBmimi02);
  const int sx = e.x + 170 * e.facing;
  const int sy = e.y + 15;
  const int rocksFrom = row.second ? 150 : 210;
  const int rocksTo = row.second ? 499 : 699;
  if (f >= rocksFrom && f <= rocksTo && f % 5 == 0) {
    SoundBank::PlayEffect(kBmimi00);
    // The roll scaled by 2π/1000 gives an angle from 0 to about π, so rocks spread across the
    // lower half turn.
    e.SpawnAttack(e.attack, sx, sy, KitRandom(500) * 0.006283185307, ATTACK_EARTH_ROCK);
  }
  // The rematch then fires pellets every tenth frame from 500 to 590, up-right (−π/4) when facing
  // 1 and up-left (−3π/4) when facing 0.
  if (row.second && f >= 500 && f <= 599 && f % 10 == 0)
    e.SpawnAttack(e.attack, sx, sy, e.facing * ENEMY_PI / 2 - 3 * ENEMY_PI / 4,
                  ATTACK_EARTH_PELLET);
  // The rematch ends at 601, the first worm at 800.
  if (row.second ? f > 600 : f == 800) EndState(e, 0);
}

void BmimizuThink(Enemy& e, Player& player, const WormRow& row) {
  EnterDeathIfKilled(e);
  // Steering runs before the dispatch, so pellets already in flight keep homing while the worm
  // sinks, rises or dies.
  SteerSlowPellets(e, player);
  switch (e.state) {
    case 0:
      Choose(e);
      break;
    case kSinkState:
      Sink(e, row.sheet);
      break;
    case kUndergroundState:
      Underground(e);
      break;
    case kRiseState:
      Rise(e, row.sheet);
      break;
    case kSpitState:
      Spit(e, row);
      break;
    case kThrowState:
      Throw(e, player, row);
      break;
    case kSweepState:
      Sweep(e, row);
      break;
    case kRainState:
      Rain(e, row);
      break;
    case STATE_DEATH:
      RunDeathSequence(e, row.sheet, kFadingDeath);
      break;
    default:
      break;
  }
}

}  // namespace

FeniBoss::FeniBoss() {
  SetFigures(*this, kFeni);
  // A single drop row with limit 10000, kind 0 and value 1000; the other two rows have limit 0 and
  // never match.
  SetDrops(10000, 0, 1000, 0, 0, 0, 0, 0, 0);
  Reset();
}
void FeniBoss::Think(Player& player) { FeniThink(*this, player, kFeniRow); }

Feni2Boss::Feni2Boss() {
  SetFigures(*this, kFeni2);
  SetDrops(10000, 0, 1000, 0, 0, 0, 0, 0, 0);
  Reset();
}
void Feni2Boss::Think(Player& player) { FeniThink(*this, player, kFeni2Row); }

BmimizuBoss::BmimizuBoss() {
  SetFigures(*this, kBmimizu);
  // Same single row as the phoenix, worth 2000.
  SetDrops(10000, 0, 2000, 0, 0, 0, 0, 0, 0);
  Reset();
}
void BmimizuBoss::Think(Player& player) { BmimizuThink(*this, player, kBmimizuRow); }

Bmimizu2Boss::Bmimizu2Boss() {
  SetFigures(*this, kBmimizu2);
  SetDrops(10000, 0, 2000, 0, 0, 0, 0, 0, 0);
  Reset();
}
void Bmimizu2Boss::Think(Player& player) { BmimizuThink(*this, player, kBmimizu2Row); }
