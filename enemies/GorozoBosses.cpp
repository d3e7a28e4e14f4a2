/*
 * Drives the three forms of one boss through a shared cycle. State 0 aims a drift, and state 1
 * drifts for 181 frames, bouncing off walls. A table then picks an attack state with KitRandom(4),
 * and each attack returns to state 0 through EndAttack. The first two forms draw states 2 to 6
 * from one table; the true form's table holds only 3, 4 and 5. Think checks death first and then
 * dispatches by state, and the true form widens its height to 600 only while its own Think runs.
 */
#include "core/SoundBank.h"
#include "enemies/GorozoBosses.h"

#include <cmath>

#include "core/Player.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"

namespace {

constexpr int kGorozo1Sheet = 558;  // gorozo01.png
constexpr int kGorozo2Sheet = 561;  // gorozo02.png
constexpr int kGorozo3Sheet = 564;  // gorozo03.png

constexpr int kSndVoice8 = SND_VOICE + 8;  // ruvak08.wav
constexpr int kSndVoice9 = SND_VOICE + 9;  // ruvak09.wav
constexpr int kSndFreeze = 51;             // e_freeze.wav

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kGorozo1 = {kGorozo1Sheet, 0, 20000, 130, 1000, 100, 100, 1, 0, 200};
constexpr EnemyFigures kGorozo2 = {kGorozo2Sheet, 0, 35000, 220, 500, 100, 100, 1, 0, 200};
constexpr EnemyFigures kGorozo3 = {kGorozo3Sheet, 0, 40000, 200, 0, 600, 600, 1, 0, 200};

constexpr DeathForm kDeath12 = {SND_NOCHI00, 0, DEATH_ONE_CELL, 2, 0, 28};
constexpr DeathForm kDeath3 = {SND_NOCHI00, 0, DEATH_ONE_CELL, 1, 0, 28};

constexpr double kPi = ENEMY_PI;

constexpr int kAim = 0;
constexpr int kDrift = 1;
constexpr int kDriftFrames = 180;

// Attack state chosen by KitRandom(4), per form.
constexpr int kChoice12[5] = {2, 3, 4, 5, 6};
// Repeats weight the pick. For the true form, indexes 0 and 1 give 5, 3 and 4 give 4, and only 2
// gives 3.
constexpr int kChoice3[5] = {5, 5, 3, 4, 4};

void EndAttack(Enemy& e) { EndState(e, kAim); }

// A full-circle angle from KitRandom(300).
double RandomCircleAngle() { return KitRandom(300) * ENEMY_TWO_PI / 300; }

// States 0 and 1: aim a drift of up to 4 pixels per axis (spread ±π/4
// around the aim), drift 181 frames bouncing off walls, then choose.
void DriftAndChoose(Enemy& e, const Player& player, int sheet, const int (&choice)[5]) {
  // State 0 lasts one frame: it sets the drift velocity and moves on to state 1.
  if (e.state == kAim) {
    const int r = KitRandom(100);
    // The roll covers a π/2 spread in hundredths. r = 0 gives aim - π/4, r = 50 gives the aim
    // itself and r = 100 gives aim + π/4. At aim 0 and r = 50 the drift is (4, 0).
    const double angle = AimAt(e, player) + r * kPi / 200 - kPi / 4;
    e.aiVarA = static_cast<int>(std::cos(angle) * 4);
    e.aiVarB = static_cast<int>(std::sin(angle) * 4);
    e.image = SheetCell(sheet, 0);
    e.state = kDrift;
    return;
  }
  ++e.frame;
  e.image = SheetCell(sheet, e.step / 20);
  // A Move result of 1 reverses that axis, so each axis moves and bounces on its own.
  if (e.Move(e.aiVarA, 0) == 1) e.aiVarA = -e.aiVarA;
  if (e.Move(0, e.aiVarB) == 1) e.aiVarB = -e.aiVarB;
  // step wraps after 39, so step / 20 gives cells 0 and 1.
  if (++e.step > 39) e.step = 0;
  // The frame count passes 180 after 181 frames. Both counters are zeroed before the attack state
  // is set, so the attack counts from 0.
  if (e.frame > kDriftFrames) {
    e.step = 0;
    e.frame = 0;
    e.state = choice[KitRandom(4)];
  }
}

// Six icicles around the boss, at twice its power.
void IcicleBurst(Enemy& e) {
  // The icicles have twice the power, so the first form's 130 gives 260. Negative angles point up.
  // The side pairs start 120 pixels above and 20 below the middle, and the left pair starts 100
  // pixels left of the box.
  const int p = 2 * e.attack;
  const int midY = e.y + e.height / 2;
  e.SpawnAttack(p, e.x + e.width, midY - 120, -kPi / 4, ATTACK_ICICLE);
  e.SpawnAttack(p, e.x + e.width, midY + 20, kPi / 4, ATTACK_ICICLE);
  e.SpawnAttack(p, e.x - 100, midY - 120, -3 * kPi / 4, ATTACK_ICICLE);
  e.SpawnAttack(p, e.x - 100, midY + 20, 3 * kPi / 4, ATTACK_ICICLE);
  e.SpawnAttack(p, e.x + e.width / 2 - 50, e.y - 100, -kPi / 2, ATTACK_ICICLE);
  e.SpawnAttack(p, e.x + e.width / 2 - 50, e.y + e.height, kPi / 2, ATTACK_ICICLE);
}

// Fireball run: sideways at 7 a frame, a shot every 30 frames, 241 frames.
// The second form voices each shot and rolls fire waves both ways at 30 and
// 240 instead of dropping a fireball.
void FireballRun(Enemy& e, bool waves) {
  // 7 or -7 is picked on the first frame only, with KitRandom(1) choosing the side.
  if (e.frame == 0) e.aiVarA = 7 - 14 * KitRandom(1);
  ++e.frame;
  if (e.Move(e.aiVarA, 0) == 1) e.aiVarA = -e.aiVarA;
  // Shots fall on frames 30, 60 and so on up to 240, eight in all.
  if (e.frame % 30 == 0) {
    if (waves) SoundBank::PlayEffect(kSndVoice9);
    if (waves && (e.frame == 30 || e.frame == 240)) {
      // Directions 1 and 0 send the two waves to opposite sides.
      e.SpawnAttack(e.attack, e.x, e.y, 1, ATTACK_FIRE_WAVE);
      e.SpawnAttack(e.attack, e.x, e.y, 0, ATTACK_FIRE_WAVE);
    } else {
      e.SpawnAttack(e.attack, e.x, e.y, kPi / 2, ATTACK_FIREBALL);
    }
  }
  // The run ends on frame 241.
  if (e.frame > 240) EndAttack(e);
}

// Aimed wind shots every 10 frames, spread ±π/4, until the frame passes `last`.
void WindVolley(Enemy& e, const Player& player, int last) {
  ++e.frame;
  if (e.frame % 10 == 0) {
    SoundBank::PlayEffect(kSndVoice9);
    const double aim = AimAt(e, player);
    const int r = KitRandom(100);
    e.SpawnAttack(e.attack, e.x + (e.width + 30) * e.facing - 30, e.y,
                  aim + r * kPi / 200 - kPi / 4, ATTACK_WIND_SHOT);
  }
  // The first form, with last 100, fires 10 shots; the second, with 200, fires 20.
  if (e.frame > last) EndAttack(e);
}

// The laser dive into the lower left corner and the beams across.
void LaserDive(Enemy& e, bool third) {
  // The voice plays only on the first frame, before the count starts.
  if (e.frame == 0) SoundBank::PlayEffect(kSndVoice8);
  const int f = ++e.frame;
  const int power = 3 * e.attack;
  // Frames 61 to 99 make 39 moves of 80 left and 80 down. x and y move separately, so a wall stops
  // each axis on its own.
  if (f > 60 && f < 100) {
    e.Move(-80, 0);
    e.Move(0, 80);
  }
  // The beams have triple power: 220 becomes 660 for the second form.
  if (f == 110) e.SpawnAttack(power, e.x, e.y, 1, ATTACK_WIND_LASER);
  // The first form passes false. It moves back right on frames 171 to 199, fires the second beam
  // from its right edge at 210 and ends at 240.
  if (!third) {
    if (f > 170 && f < 200) e.Move(80, 0);
    if (f == 210) e.SpawnAttack(power, e.x + e.width, e.y, 0, ATTACK_WIND_LASER);
    if (f == 240) EndAttack(e);
    return;
  }
  // With true, which the second form passes, it moves right 100 a frame from 131 to 149 and beams
  // at 150. It then moves back left from 211 to 229 and fires a voiced beam at 230, ending at 260.
  if (f > 130 && f < 150) e.Move(100, 0);
  if (f == 150) e.SpawnAttack(power, e.x + e.width, e.y, 0, ATTACK_WIND_LASER);
  if (f > 210 && f < 230) e.Move(-100, 0);
  if (f == 230) {
    SoundBank::PlayEffect(kSndVoice9);
    e.SpawnAttack(power, e.x, e.y, 1, ATTACK_WIND_LASER);
  }
  if (f == 260) EndAttack(e);
}

void Gorozo1Attack(Enemy& e, const Player& player) {
  e.image = SheetCell(kGorozo1Sheet, 2);
  switch (e.state) {
    case 2:
      // Counts 31 frames, then ends and bursts the icicles on that same frame.
      if (++e.frame > 30) {
        EndAttack(e);
        SoundBank::PlayEffect(kSndFreeze);
        IcicleBurst(e);
      }
      break;
    case 3:
      FireballRun(e, false);
      break;
    case 4:
      WindVolley(e, player, 100);
      break;
    case 5:
      ++e.frame;
      // Fires every fifth frame through frame 150, thirty pairs in all. Each pair is one pellet
      // from the top-right corner and one from the top-left, each at its own random angle.
      if (e.frame % 5 == 0) {
        SoundBank::PlayEffect(kSndVoice9);
        const double first = RandomCircleAngle();
        e.SpawnAttack(e.attack, e.x + e.width, e.y, first, ATTACK_EARTH_PELLET);
        const double second = RandomCircleAngle();
        e.SpawnAttack(e.attack, e.x, e.y, second, ATTACK_EARTH_PELLET);
      }
      if (e.frame > 150) EndAttack(e);
      break;
    case 6:
      LaserDive(e, false);
      break;
    default:
      break;
  }
}

// A pellet of the second form's storm: angle, then the y and x jitters.
void JitteredPellet(Enemy& e, int baseX) {
  const double angle = RandomCircleAngle();
  const int r1 = KitRandom(20);
  const int r2 = KitRandom(20);
  // Offsets are 10 minus a roll. A roll of 0 shifts the pellet 10 right or down, and a roll of 20
  // shifts it 10 left or up.
  e.SpawnAttack(e.attack, baseX - r2 + 10, e.y - r1 + 10, angle, ATTACK_EARTH_PELLET);
}

void Gorozo2Attack(Enemy& e, const Player& player) {
  e.image = SheetCell(kGorozo2Sheet, 2);
  switch (e.state) {
    case 2:
      ++e.frame;
      // The icicles burst at frame 30; the water fan follows at frame 61, when the attack ends.
      if (e.frame == 30) {
        SoundBank::PlayEffect(kSndVoice9);
        IcicleBurst(e);
      }
      if (e.frame > 60) {
        EndAttack(e);
        ShotFan(e, e.attack, e.x + e.width / 2 - 15, e.y, 0.0, 8, 4, ATTACK_WATER_SHOT);
      }
      break;
    case 3:
      FireballRun(e, true);
      break;
    case 4:
      WindVolley(e, player, 200);
      break;
    case 5:
      ++e.frame;
      // Fires every third frame, fifty pairs by frame 150.
      if (e.frame % 3 == 0) {
        SoundBank::PlayEffect(kSndVoice9);
        JitteredPellet(e, e.x + e.width);
        JitteredPellet(e, e.x);
      }
      if (e.frame > 150) EndAttack(e);
      break;
    case 6:
      LaserDive(e, true);
      break;
    default:
      break;
  }
}

void Gorozo3Attack(Enemy& e) {
  // The picture uses frame before it is counted, switching cells every 3 frames.
  e.image = SheetCell(kGorozo3Sheet, (e.frame / 3) % 2);
  const int c = ++e.frame;
  // All pellets of states 3 and 4 start 50 pixels right of and below the middle.
  const int px = e.x + e.width / 2 + 50;
  const int py = e.y + e.height / 2 + 50;
  switch (e.state) {
    case 3:
      if (c % 20 == 0) {
        SoundBank::PlayEffect(kSndVoice9);
        // Two mirrored streams. a starts near -π/2 (straight up) and grows by 0.04π every 20
        // frames, and π - a mirrors it across the vertical. At c = 20, a is -0.46π and its twin is
        // -0.54π; by c = 400, a reaches 0.3π.
        const double a = c * ENEMY_TWO_PI / 1000 - kPi / 2;
        e.SpawnAttack(e.attack, px, py, a, ATTACK_FIRE_PELLET);
        e.SpawnAttack(e.attack, px, py, kPi - a, ATTACK_FIRE_PELLET);
      }
      break;
    case 4:
      if (c % 20 == 0) {
        SoundBank::PlayEffect(kSndVoice9);
        for (int k = 0; k < 4; ++k)
          e.SpawnAttack(e.attack, px, py, c * kPi / 100 + 3 * k * kPi / 100, ATTACK_EARTH_PELLET);
      }
      break;
    case 5:
      if (c % 15 == 0) {
        SoundBank::PlayEffect(kSndVoice9);
        static constexpr int kTypes[4] = {ATTACK_EARTH_PELLET, ATTACK_WIND_SHOT,
                                          ATTACK_WATER_PELLET, ATTACK_FIRE_PELLET};
        // One pellet of each of the four kinds fires every 15 frames. Each has its own angle and a
        // jitter of up to 50 pixels each way around a point a quarter of the way down the box.
        for (int type : kTypes) {
          const double angle = RandomCircleAngle();
          const int r1 = KitRandom(100);
          const int r2 = KitRandom(100);
          e.SpawnAttack(e.attack, e.x + e.width / 2 - r2 + 50, e.y + e.height / 4 - r1 + 50, angle,
                        type);
        }
      }
      break;
    default:
      break;
  }
  // All three states end once the frame passes 400.
  if (e.frame > 400) EndAttack(e);
}

}  // namespace

Gorozo1Boss::Gorozo1Boss() { SetUpWithoutDrops(*this, kGorozo1); }

void Gorozo1Boss::Think(Player& player) {
  // Death is checked first, so a killed boss runs its death sequence the same frame. States 0 and
  // 1 drift, and every higher state is an attack.
  EnterDeathIfKilled(*this);
  if (state == STATE_DEATH)
    RunDeathSequence(*this, kGorozo1Sheet, kDeath12);
  else if (state <= kDrift)
    DriftAndChoose(*this, player, kGorozo1Sheet, kChoice12);
  else
    Gorozo1Attack(*this, player);
}

Gorozo2Boss::Gorozo2Boss() { SetUpWithoutDrops(*this, kGorozo2); }

void Gorozo2Boss::Think(Player& player) {
  EnterDeathIfKilled(*this);
  if (state == STATE_DEATH)
    RunDeathSequence(*this, kGorozo2Sheet, kDeath12);
  else if (state <= kDrift)
    DriftAndChoose(*this, player, kGorozo2Sheet, kChoice12);
  else
    Gorozo2Attack(*this, player);
}

Gorozo3Boss::Gorozo3Boss() {
  SetUpWithoutDrops(*this, kGorozo3);
  // The figure height is overridden right after set-up, so the first hit test already sees the
  // shorter box.
  height = kHitHeight;
}

void Gorozo3Boss::Think(Player& player) {
  EnterDeathIfKilled(*this);
  height = kFullHeight;
  if (state == STATE_DEATH)
    RunDeathSequence(*this, kGorozo3Sheet, kDeath3);
  else if (state <= kDrift)
    DriftAndChoose(*this, player, kGorozo3Sheet, kChoice3);
  else if (state >= 3 && state <= 5)
    Gorozo3Attack(*this);
  // Restored after every branch, with no early return, so no path through Think leaves the tall
  // box in place.
  height = kHitHeight;
}
