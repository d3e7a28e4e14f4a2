/*
 * Drives nine castle enemies, each a state machine stepped once per Think call. Every Think first
 * lets EnterDeathIfKilled switch to STATE_DEATH, then runs the current state. Each class numbers
 * its own states from 2, alongside the shared STATE_AIRBORNE, STATE_GROUND and STATE_DEATH. Each
 * state counts its ticks in frame or step before it hands on through EndState. Shared helpers give
 * the walkers their airborne carry, the leap that ends a ground attack and the four-way dark shot.
 * The general slots aiVarA and aiVarB carry state that differs by class: a spin clock, a vertical
 * direction or a return heading.
 */
#include "core/SoundBank.h"
#include "enemies/CastleEnemies.h"

#include <cmath>

#include "core/AttackMedia.h"
#include "core/DrawHelpers.h"
#include "core/Player.h"
#include "core/Room.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"

namespace {

constexpr int kRmentaiSheet = 545;   // rmentai.png
constexpr int kMeka1Sheet = 547;     // meka1.png
constexpr int kSuguriSheet = 584;    // suguri.png (cells 1 to 3 used)
constexpr int kLinekun2Sheet = 1079; // linekun2.png
constexpr int kMajin1Sheet = 1082;   // majin1.png
constexpr int kMajin2Sheet = 1085;   // majin2.png
constexpr int kMajin3Sheet = 1090;   // majin3.png
constexpr int kNomiSheet = 1095;     // nomi.png
constexpr int kDeathSheet = 1098;    // death.png

constexpr int SND_VOICE9 = SND_VOICE + 9;  // ruvak09.wav
constexpr int SND_SYURI = 44;
constexpr int SND_LASER = 52;

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kMeka1 = {kMeka1Sheet, 0, 5000, 300, 30, 50, 100, 0, 1, 10};
constexpr EnemyFigures kRmentai = {kRmentaiSheet, 0, 10000, 200, 150, 100, 100, 0, 0, 200};
constexpr EnemyFigures kLinekun2 = {kLinekun2Sheet, 0, 5000, 300, 80, 50, 50, 0, 1, 1};
constexpr EnemyFigures kMajin1 = {kMajin1Sheet, ELEMENT_DARK, 20000, 400, 500, 150, 150, 0, 1, 50};
constexpr EnemyFigures kMajin2 = {kMajin2Sheet, ELEMENT_DARK, 40000, 500, 800, 150, 150, 1, 1, 50};
constexpr EnemyFigures kMajin3 = {kMajin3Sheet, ELEMENT_DARK, 40000, 700, 1000, 100, 100, 1, 1, 50};
constexpr EnemyFigures kSuguri3 = {kSuguriSheet, ELEMENT_DARK, 15000, 500, 300, 100, 100, 1, 1, 1};
constexpr EnemyFigures kNomi = {kNomiSheet, 0, 200000, 500, 1000, 2, 2, 0, 1, 50};
constexpr EnemyFigures kDeath = {kDeathSheet, ELEMENT_DARK, 444444, 800, 4444, 200, 200, 1, 1, 50};

constexpr DeathForm kMeka1Death = {SND_NOCHI00, 1, DEATH_BLINK, 2, 0, 30};
constexpr DeathForm kRmentaiDeath = {SND_NOCHI00, 0, DEATH_ONE_CELL, 1, 0, 28};
constexpr DeathForm kFlickerDeath = {SND_NOCHI00, 1, DEATH_ALTERNATE, 0, 0, 28};
constexpr DeathForm kSuguriDeath = {SND_NOCHI00, 1, DEATH_COUNTING, 2, 15, 30};

// π as these classes take it.
constexpr double kQuarter = 1.57079631025;
constexpr double kHalf = 3.1415926205;
constexpr double kThreeQuarters = 4.71238893075;

// In the air (also a leap): walk cells, the counter wraps at 60, and the
// figure carries on 5 pixels a frame without turning.
void AirborneCarry(Enemy& e, int sheet, int cycle) {
  // With cycle 30, a c of 1 to 60 shows cells 0, 1, 2, 0, 1, ..., changing every 10 frames; cycle
  // 20 alternates cells 0 and 1.
  const int c = ++e.frame;
  e.image = SheetCell(sheet, (c % cycle) / 10);
  if (e.frame == 60) e.frame = 0;
  e.Move(Ahead(e, 5), 0);
}

// A ball at the centre aim angle and needles at three right angles from it.
void DarkCross(Enemy& e, const Player& player) {
  // The ball and the needles share one spawn point, 50 less than the centre on both axes, so all
  // four leave from the same place at right angles around the aim.
  const int sx = CentreX(e) - 50;
  const int sy = CentreY(e) - 50;
  const double aim = AimCentreAt(e, player);
  e.SpawnAttack(e.attack, sx, sy, aim, ATTACK_DARK_BALL);
  for (double turn : {kQuarter, kHalf, kThreeQuarters})
    e.SpawnAttack(e.attack, sx, sy, aim + turn, ATTACK_DARK_NEEDLE);
}

// The end of a leap-up state: a leap of 25, the leaning turn, airborne.
void Leap(Enemy& e, const Player& player) {
  // Used after ground attacks; the floating classes end theirs with LeaningTurn alone and give no
  // upward speed.
  e.speedY = 25;
  LeaningTurn(e, player);
  EndState(e, STATE_AIRBORNE);
}

}  // namespace

// ---- Meka1Enemy ------------------------------------------------------------

namespace {
constexpr int MEKA_LOOK = 2;

// A gap or water under the foot ahead turns it.
bool GapOrWater(int tile) { return tile == TILE_EMPTY || tile == TILE_WATER; }
}  // namespace

Meka1Enemy::Meka1Enemy() {
  SetFigures(*this, kMeka1);
  SetDrops(150, 10, 1, 7000, 0, 80 + KitRandom(50), 0, 0, 0);
  Reset();
}

void Meka1Enemy::Think(Player& player) {
  EnterDeathIfKilled(*this);
  switch (state) {
    case STATE_AIRBORNE:
      image = SheetCell(kMeka1Sheet, 0);
      break;
    case STATE_GROUND: {
      image = SheetCell(kMeka1Sheet, step / 10);
      const int r = KitRandom(500);
      roll = r;
      // Only rolls above 490 pause, so the walk stutters now and then without ever turning on its
      // own.
      if (r > 490) break;  // a pause: neither counter moves
      if (facing == 1) {
        // It turns back when Move reports 1 or when TileAhead on that side gives a gap or water,
        // so it patrols a ledge instead of walking off it.
        if (Move(4, 0) == 1 || GapOrWater(TileAhead(*this, +1))) facing = 0;
      } else {
        if (Move(-4, 0) == 1 || GapOrWater(TileAhead(*this, -1))) facing = 1;
      }
      ++step;
      ++frame;
      // Paused ticks are not counted, so a patrol lasts 61 moving ticks before the look; step
      // wraps at 20, so step / 10 gives walking cells 0 and 1.
      if (frame > 60) EndState(*this, MEKA_LOOK);
      if (step == 20) step = 0;
      break;
    }
    case MEKA_LOOK: {
      const int c = ++frame;
      FacePlayer(*this, player);
      image = SheetCell(kMeka1Sheet, 0);
      // After 30 ticks of facing the player it returns to STATE_AIRBORNE, whose case only sets the
      // standing picture.
      if (c == 30) EndState(*this, STATE_AIRBORNE);
      break;
    }
    case STATE_DEATH: {
      // The first frame keeps the picture it had.
      const int before = image;
      const bool first = frame == 0;
      RunDeathSequence(*this, kMeka1Sheet, kMeka1Death);
      if (first) image = before;
      break;
    }
    default:
      break;
  }
}

// ---- RmentaiEnemy ----------------------------------------------------------

namespace {
constexpr int RMENTAI_REST = 2;
constexpr double kSpinStep = 0.06283185307;  // one turn per 100 clock steps
constexpr double kFiringPoints[4] = {0.785398163375, 2.356194490125, 3.926990816875,
                                     5.4977871436250005};
}  // namespace

RmentaiEnemy::RmentaiEnemy() {
  SetFigures(*this, kRmentai);
  SetDrops(7000, 0, 150 + KitRandom(100), 0, 0, 0, 0, 0, 0);
  Reset();
}

void RmentaiEnemy::Think(Player&) {
  EnterDeathIfKilled(*this);
  // The spin clock runs on through the death.
  if (aiVarB < 100)
    ++aiVarB;
  else
    aiVarB = 0;
  // aiVarB counts 0 to 100 and wraps, so aiVarB * kSpinStep sweeps one full turn; at 100 and at 0
  // the angle is the same.
  switch (state) {
    case STATE_AIRBORNE:
      image = SheetCell(kRmentaiSheet, 0);
      break;
    case STATE_GROUND:
      image = SheetCell(kRmentaiSheet, 0);
      // Fires at step 0, 15, 30, 45 and 60, which makes five rings of four pellets in 70 ticks,
      // then rests 90 ticks. Each pellet starts 70 pixels out from the centre and flies outward
      // along its own angle, so the rings twist with the clock.
      if (step % 15 == 0) {
        for (double phi : kFiringPoints) {
          const double theta = aiVarB * kSpinStep + phi;
          const int sx = static_cast<int>(x + width / 2 + 70 * std::cos(theta));
          const int sy = static_cast<int>(y + height / 2 + 70 * std::sin(theta));
          SpawnAttack(attack, sx, sy, theta, ATTACK_PELLET);
        }
      }
      ++step;
      if (step == 70) {
        step = 0;
        state = RMENTAI_REST;
      }
      break;
    case RMENTAI_REST:
      image = SheetCell(kRmentaiSheet, 0);
      ++step;
      if (step == 90) {
        step = 0;
        state = STATE_GROUND;
      }
      break;
    case STATE_DEATH:
      RunDeathSequence(*this, kRmentaiSheet, kRmentaiDeath);
      break;
    default:
      break;
  }
}

// Turned about its centre in step with the firing points.
void RmentaiEnemy::Draw() {
  // Uses the same aiVarB * kSpinStep angle as the pellets, so the picture turns with its firing
  // points.
  if (FigureShownWhileInvincible(invincible))
    DrawRotatedAlphaAtCamera(x + width / 2, y + height / 2, 1.0, aiVarB * kSpinStep,
                             SlotImage(image), 250);
  trail.Draw(110);
  DrawAttacks();
}

// ---- Linekun2Enemy ---------------------------------------------------------

namespace {
constexpr int LINE_CREEP = 2;
constexpr int LINE_CROUCH = 3;
}  // namespace

Linekun2Enemy::Linekun2Enemy() {
  SetFigures(*this, kLinekun2);
  SetDrops(400, 3, 0, 7000, 0, 200 + KitRandom(100), 0, 0, 0);
  Reset();
}

void Linekun2Enemy::Think(Player& player) {
  EnterDeathIfKilled(*this);
  switch (state) {
    case STATE_AIRBORNE:
      AirborneCarry(*this, kLinekun2Sheet, 30);
      break;
    case STATE_GROUND: {
      // Per tick on the ground, rolls below 10 creep, rolls of 10 to 99 crouch and leap, and the
      // rest stay for another roll, so it mostly stands still.
      const int r = KitRandom(1000);
      roll = r;
      if (r < 10)
        EndState(*this, LINE_CREEP);
      else if (r < 100)
        EndState(*this, LINE_CROUCH);
      break;
    }
    case LINE_CREEP: {
      // facing * 2 - 1 gives +1 for facing 1 and -1 for facing 0.
      Move(facing * 2 - 1, 0);
      const int c = ++frame;
      image = SheetCell(kLinekun2Sheet, (c % 30) / 10);
      if (c == 60) EndState(*this, STATE_GROUND);
      break;
    }
    case LINE_CROUCH: {
      const int c = ++frame;
      image = SheetCell(kLinekun2Sheet, 1);
      // Leaps on tick 41 of the crouch.
      if (c > 40) Leap(*this, player);
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, kLinekun2Sheet, kFlickerDeath);
      break;
    default:
      break;
  }
}

// ---- Majin1Enemy -----------------------------------------------------------

namespace {
constexpr int MAJIN_WALK = 2;
constexpr int MAJIN_NEEDLES = 3;
constexpr double kMajin1Needles[4] = {0.5235987700833333, kQuarter, 2.6179938504166667,
                                      kThreeQuarters};
}  // namespace

Majin1Enemy::Majin1Enemy() {
  SetFigures(*this, kMajin1);
  SetDrops(400, 29, 0, 7000, 0, 666, 0, 0, 0);
  Reset();
}

void Majin1Enemy::Think(Player& player) {
  EnterDeathIfKilled(*this);
  switch (state) {
    case STATE_AIRBORNE:
      AirborneCarry(*this, kMajin1Sheet, 30);
      break;
    case STATE_GROUND: {
      const int r = KitRandom(1000);
      roll = r;
      // Each tick on the ground leaves it: rolls below 400 walk and the rest fire needles. A walk
      // also always ends in needles.
      EndState(*this, r < 400 ? MAJIN_WALK : MAJIN_NEEDLES);
      break;
    }
    case MAJIN_WALK: {
      // facing * 4 - 2 moves it 2 pixels a tick either way.
      Move(facing * 4 - 2, 0);
      const int c = ++frame;
      image = SheetCell(kMajin1Sheet, (c % 30) / 10);
      if (c == 60) EndState(*this, MAJIN_NEEDLES);
      break;
    }
    case MAJIN_NEEDLES: {
      // Fires once, on the state's first tick, before frame counts up; the needles go at four
      // fixed angles from 10 less than the centre on both axes.
      if (frame == 0) {
        for (double angle : kMajin1Needles)
          SpawnAttack(attack, CentreX(*this) - 10, CentreY(*this) - 10, angle, ATTACK_DARK_NEEDLE);
      }
      const int c = ++frame;
      image = SheetCell(kMajin1Sheet, 1);
      if (c > 50) Leap(*this, player);
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, kMajin1Sheet, kFlickerDeath);
      break;
    default:
      break;
  }
}

// ---- Majin2Enemy -----------------------------------------------------------

namespace {
constexpr int MAJIN2_CHOOSE = 2;
constexpr int MAJIN2_CROSS = 3;
}  // namespace

Majin2Enemy::Majin2Enemy() {
  SetFigures(*this, kMajin2);
  SetDrops(400, 29, 0, 7000, 0, 1111, 0, 0, 0);
  Reset();
}

void Majin2Enemy::Think(Player& player) {
  EnterDeathIfKilled(*this);
  switch (state) {
    case STATE_AIRBORNE: {
      // Its figures have no gravity, so each tick it drifts 5 pixels ahead and 3 pixels on y, +3
      // when aiVarB is 1 and -3 otherwise, for 60 ticks before choosing again.
      const int c = ++frame;
      image = SheetCell(kMajin2Sheet, (c % 30) / 10);
      if (c == 60) EndState(*this, MAJIN2_CHOOSE);
      Move(Ahead(*this, 5), 0);
      Move(0, aiVarB == 1 ? 3 : -3);
      break;
    }
    case MAJIN2_CHOOSE: {
      // Each choice gets a fresh vertical direction and facing; rolls of 400 or more cross-fire
      // and the rest drift again.
      aiVarB = KitRandom(1);
      facing = KitRandom(1);
      const int r = KitRandom(1000);
      roll = r;
      EndState(*this, r >= 400 ? MAJIN2_CROSS : STATE_AIRBORNE);
      break;
    }
    case MAJIN2_CROSS: {
      if (frame == 0) DarkCross(*this, player);
      const int c = ++frame;
      image = SheetCell(kMajin2Sheet, 1);
      if (c > 50) {
        // No Leap here: it turns and drifts on without upward speed.
        LeaningTurn(*this, player);
        EndState(*this, STATE_AIRBORNE);
      }
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, kMajin2Sheet, kFlickerDeath);
      break;
    default:
      break;
  }
}

// ---- Majin3Enemy -----------------------------------------------------------

namespace {
constexpr int MAJIN3_FADE_OUT = 2;
constexpr int MAJIN3_HIDDEN = 3;
constexpr int MAJIN3_FADE_IN = 4;
constexpr double kFifth = 0.6283185241;
constexpr double kReturnAngleStep = 0.0062831852410000005;

void Fading(Enemy& e, int c) {
  // Blinks in 5-tick halves: a c of 1 to 4 shows cell 2, 5 to 9 is blank, 10 to 14 shows cell 2
  // again, and so on.
  e.image = (c / 5) % 2 == 0 ? SheetCell(kMajin3Sheet, 2) : BlankImage();
}
}  // namespace

Majin3Enemy::Majin3Enemy() {
  SetFigures(*this, kMajin3);
  SetDrops(400, 29, 0, 7000, 0, 1444, 0, 0, 0);
  Reset();
}

void Majin3Enemy::Think(Player& player) {
  EnterDeathIfKilled(*this);
  switch (state) {
    case STATE_AIRBORNE: {
      const int c = ++frame;
      image = SheetCell(kMajin3Sheet, (c % 20) / 10);
      // Fires once, at tick 30 of its 60 airborne ticks: a ball along the heading stored at its
      // return, and needles at one and two kFifth to either side of it.
      if (c == 30) {
        // Toward where the player's centre was when it returned; to the
        // right before its first return.
        const double aim = std::atan2(aiVarB, aiVarA);
        const int sx = CentreX(*this) - 50;
        const int sy = CentreY(*this) - 50;
        SpawnAttack(attack, sx, sy, aim, ATTACK_DARK_BALL);
        for (double turn : {-kFifth, -2 * kFifth, kFifth, 2 * kFifth})
          SpawnAttack(attack, sx, sy, aim + turn, ATTACK_DARK_NEEDLE);
      }
      if (c == 60) EndState(*this, MAJIN3_FADE_OUT);
      break;
    }
    case MAJIN3_FADE_OUT: {
      const int c = ++frame;
      Fading(*this, c);
      // The fade out lasts 61 ticks and the fade in lasts 41.
      if (c > 60) EndState(*this, MAJIN3_HIDDEN);
      break;
    }
    case MAJIN3_HIDDEN: {
      const int c = ++frame;
      invincible = 1;  // no attack can hit it; its body box still hurts
      image = BlankImage();
      // At tick 30 a roll picks an angle a from 0 up to about 3.14, which is 500 *
      // kReturnAngleStep, and aiVarA and aiVarB keep cos a and sin a scaled by 10000. Its centre
      // is placed 200 pixels (0.02 * 10000) from the player's centre, against that heading. For r
      // = 0 it appears 200 less in x, and the later shot at atan2(0, 10000) = 0 points back at
      // where the player's centre was.
      if (c == 30) {
        const int r = KitRandom(500);
        const double a = r * kReturnAngleStep;
        aiVarA = static_cast<int>(std::cos(a) * 10000);
        aiVarB = static_cast<int>(std::sin(a) * 10000);
        x = static_cast<int>(player.x + player.width / 2 - 0.02 * aiVarA - width / 2);
        y = static_cast<int>(player.y + player.height / 2 - 0.02 * aiVarB - height / 2);
        EndState(*this, MAJIN3_FADE_IN);
      }
      break;
    }
    case MAJIN3_FADE_IN: {
      const int c = ++frame;
      Fading(*this, c);
      if (c > 40) EndState(*this, STATE_AIRBORNE);
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, kMajin3Sheet, kFlickerDeath);
      break;
    default:
      break;
  }
}

// ---- Suguri3Enemy ----------------------------------------------------------

Suguri3Enemy::Suguri3Enemy() {
  SetFigures(*this, kSuguri3);
  // Cell 1 is the picture it shows outside death; the airborne state sets it again each tick.
  image = SheetCell(kSuguriSheet, 1);
  SetDrops(150, 12, 1, 7000, 0, 400 + KitRandom(33), 0, 0, 0);
  Reset();
}

void Suguri3Enemy::Think(Player& player) {
  EnterDeathIfKilled(*this);
  switch (state) {
    case STATE_AIRBORNE: {
      // The only states it acts on are STATE_AIRBORNE and STATE_DEATH. Its figures have no
      // gravity, and it edits x and y directly, 2 pixels across and 1 vertically per tick.
      image = SheetCell(kSuguriSheet, 1);
      // Straight toward the player's centre, through anything.
      const int px = CentreX(player);
      const int py = CentreY(player);
      if (px < CentreX(*this)) x -= 2;
      if (CentreX(*this) < px) x += 2;
      if (py < CentreY(*this)) y -= 1;
      if (CentreY(*this) < py) y += 1;
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, kSuguriSheet, kSuguriDeath);
      break;
    default:
      break;
  }
}

// ---- NomiBoss --------------------------------------------------------------

namespace {
constexpr int NOMI_WALK = 2;
constexpr int NOMI_SHOT = 3;
}  // namespace

NomiBoss::NomiBoss() {
  SetFigures(*this, kNomi);
  SetDrops(10000, 29, 0, 0, 0, 0, 0, 0, 0);
  Reset();
}

void NomiBoss::Think(Player& player) {
  EnterDeathIfKilled(*this);
  switch (state) {
    case STATE_AIRBORNE:
      AirborneCarry(*this, kNomiSheet, 20);
      break;
    case STATE_GROUND: {
      const int r = KitRandom(1000);
      roll = r;
      EndState(*this, r < 400 ? NOMI_WALK : NOMI_SHOT);
      break;
    }
    case NOMI_WALK: {
      Move(facing * 4 - 2, 0);
      const int c = ++frame;
      image = SheetCell(kNomiSheet, (c % 20) / 10);
      if (c == 60) EndState(*this, NOMI_SHOT);
      break;
    }
    case NOMI_SHOT: {
      if (frame == 0) {
        // Once per shot state: rolls below 20 fire one wind shot at the player, rolls of 20 to 29
        // fire a ring of twelve earth pellets with 12 * 0.5236 ≈ 6.28 radians around, and the rest
        // fire nothing but still leap after 51 ticks.
        const int r = KitRandom(100);
        roll = r;
        if (r < 20) {
          // Its own half sizes (1 pixel) added to the player's corner.
          const double aim =
              std::atan2(player.y + height / 2 - y, player.x + width / 2 - x);
          // Both attacks start 14 less than its corner on each axis; with a 2 x 2 body that corner
          // is nearly its centre.
          SpawnAttack(attack, x - 14, y - 14, aim, ATTACK_WIND_SHOT);
        } else if (r < 30) {
          for (int k = 0; k < 12; ++k)
            SpawnAttack(attack, x - 14, y - 14, k * 0.5235987700833333, ATTACK_EARTH_PELLET);
        }
      }
      const int c = ++frame;
      image = SheetCell(kNomiSheet, 1);
      if (c > 50) Leap(*this, player);
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, kNomiSheet, kFlickerDeath);
      break;
    default:
      break;
  }
}

// ---- DeathBoss -------------------------------------------------------------

namespace {
constexpr int DEATH_CHOOSE = 2;
constexpr int DEATH_CROSS = 3;
constexpr int DEATH_SPIRAL = 4;
constexpr int DEATH_CHASE = 5;
constexpr int DEATH_RECOIL = 6;
constexpr double kSpiralTurn = 0.7539822289200001;

void EndAttack(Enemy& e, const Player& player) {
  LeaningTurn(e, player);
  EndState(e, STATE_AIRBORNE);
}
}  // namespace

DeathBoss::DeathBoss() {
  SetFigures(*this, kDeath);
  SetDrops(10000, 29, 0, 0, 0, 0, 0, 0, 0);
  Reset();
}

void DeathBoss::Think(Player& player) {
  EnterDeathIfKilled(*this);
  switch (state) {
    case STATE_AIRBORNE: {
      const int c = ++frame;
      image = SheetCell(kDeathSheet, (c % 30) / 10);
      if (c == 60) EndState(*this, DEATH_CHOOSE);
      // Drifts 2 pixels a tick on each axis and reverses an axis whenever Move on it reports 1,
      // bouncing for 60 ticks before choosing.
      if (Move(facing * 4 - 2, 0) == 1) facing = 1 - facing;
      if (Move(0, aiVarB * 4 - 2) == 1) aiVarB = 1 - aiVarB;
      break;
    }
    case DEATH_CHOOSE: {
      const int c = ++frame;
      // Hovers 61 ticks with its last picture, then picks a new direction: rolls under 400 cross,
      // 400 to 699 spiral, and the rest chase.
      if (c > 60) {
        aiVarB = KitRandom(1);
        facing = KitRandom(1);
        const int r = KitRandom(1000);
        roll = r;
        EndState(*this, r < 400 ? DEATH_CROSS : r < 700 ? DEATH_SPIRAL : DEATH_CHASE);
      }
      break;
    }
    case DEATH_CROSS: {
      if (frame == 0) {
        SoundBank::PlayEffect(SND_LASER);
        DarkCross(*this, player);
      }
      const int c = ++frame;
      image = SheetCell(kDeathSheet, 1);
      if (c > 50) EndAttack(*this, player);
      break;
    }
    case DEATH_SPIRAL: {
      const int f = frame;
      // Spawns on ticks 0, 3, ..., 48, which makes seventeen balls, each turned 3 * kSpiralTurn ≈
      // 2.26 radians from the last; the laser sound plays on ticks 0, 12, 24, 36 and 48.
      if (f < 50 && f % 3 == 0) {
        if (f % 12 == 0) SoundBank::PlayEffect(SND_LASER);
        SpawnAttack(attack, CentreX(*this) - 50, CentreY(*this) - 50, f * kSpiralTurn,
                    ATTACK_DARK_BALL);
      }
      const int c = ++frame;
      image = SheetCell(kDeathSheet, 1);
      if (c > 50) EndAttack(*this, player);
      break;
    }
    case DEATH_CHASE: {
      // Straight at the player on both axes, blind to walls.
      if (frame < 180) {
        FacePlayerByCentre(*this, player);
        // aiVarB becomes 1 while its bottom edge has a smaller y than the player's bottom, which
        // makes the vertical step +3, and -3 otherwise; SND_SYURI plays on ticks 0, 20, ..., 160.
        aiVarB = y + height < player.y + player.height ? 1 : 0;
        Move(facing * 6 - 3, 0);
        Move(0, aiVarB * 6 - 3);
        if (frame % 20 == 0) SoundBank::PlayEffect(SND_SYURI);
      }
      const int c = ++frame;
      // A chase runs 180 ticks and then always goes to recoil, and the recoil always ends in the
      // spiral.
      if (c > 180) EndState(*this, DEATH_RECOIL);
      image = SheetCell(kDeathSheet, 3);
      break;
    }
    case DEATH_RECOIL: {
      if (frame == 0) SoundBank::PlayEffect(SND_VOICE9);
      image = SheetCell(kDeathSheet, 3);
      // Backs off at 6 pixels a tick on both axes, against the facing and aiVarB that the chase
      // left, for 41 ticks, recording its trail as it goes; the voice plays on the first tick.
      Move(6 - 12 * facing, 0);
      Move(0, 6 - 12 * aiVarB);
      trail.Record(3, frame - 15, 5, x, y, image, facing);
      const int c = ++frame;
      if (c > 40) EndState(*this, DEATH_SPIRAL);
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, kDeathSheet, kFlickerDeath);
      break;
    default:
      break;
  }
}
