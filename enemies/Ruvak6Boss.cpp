/*
 * Runs the Ruvak boss as a per-frame state machine on state, with frame and step as counters. The
 * choose state faces the player and picks the next move by horizontal distance through Choose;
 * most moves count frame up and go back to choosing. HP sets three tiers: above 300000 a single
 * dark shot, at or below it two-way or fanned shots, and under 100000 every choice becomes the
 * endless barrage. Dashes and dash jumps write the trail through Record.
 */
#include "core/SoundBank.h"
#include "enemies/Ruvak6Boss.h"

#include <cstdlib>

#include "core/Player.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"

namespace {

constexpr int kSheet1 = 882;  // ruvak61.png
constexpr int kSheet2 = 889;  // ruvak62.png

constexpr int kSndJump = SND_VOICE + 2;   // ruvak02.wav
constexpr int kSndDash = SND_VOICE + 3;   // ruvak03.wav
constexpr int kSndOrbs = SND_VOICE + 8;   // ruvak08.wav
constexpr int kSndShot = 63;              // e_shot.wav
constexpr int kSndErere = 69;             // e_erere.wav
constexpr int kSndBorn = 73;              // e_born.wav

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kFigures = {kSheet1, -6, 400000, 500, 0, 50, 50, 0, 0, 200};

constexpr DeathForm kDeath = {-1, 0, DEATH_ONE_CELL, 0, 0, 28};

constexpr double kPi = ENEMY_PI;

enum : int {
  kAir = 0,
  kWalk = 1,
  kChoose = 2,
  kDash = 3,
  kTurnDash = 4,
  kShoot = 5,
  kJump = 6,
  kBarrage = 7,
  kOrbs = 8,
  kDashJump = 9,
  kWaveRain = 11,
};

constexpr int kBarrageHp = 100000;
constexpr int kSpreadHp = 300000;

// Distance bands of the choice: the roll's n, then (upper end, state) rows.
struct ChoiceRow {
  int upTo;
  int state;
};
// Bands are tried in order and the first whose minDistance is below d is used; its roll is matched
// against the rows in order and the first upTo not below it wins. With d 200 the 300 band is
// skipped for the 150 band, where a roll of 30 passes 24 and stops at 49, giving kShoot.
struct ChoiceBand {
  int minDistance;  // the band holds for d above this
  int n;
  ChoiceRow rows[6];
};
constexpr ChoiceBand kBands[4] = {
    {300, 100, {{14, kShoot}, {29, kWalk}, {44, kOrbs}, {59, kWaveRain}, {100, kDash}, {100, kDash}}},
    {150, 100,
     {{24, kDash}, {49, kShoot}, {64, kOrbs}, {74, kWalk}, {89, kWaveRain}, {100, kJump}}},
    {75, 100,
     {{19, kShoot}, {39, kJump}, {44, kOrbs}, {100, kTurnDash}, {100, kTurnDash}, {100, kTurnDash}}},
    {-1, 80,
     {{24, kTurnDash}, {34, kWaveRain}, {59, kShoot}, {80, kJump}, {80, kJump}, {80, kJump}}},
};

int Choose(int d) {
  for (const ChoiceBand& band : kBands) {
    if (d <= band.minDistance) continue;
    const int r = KitRandom(band.n);
    for (const ChoiceRow& row : band.rows)
      if (r <= row.upTo) return row.state;
    return band.rows[5].state;
  }
  return kWalk;
}

void StepAhead(Enemy& e, int n) { e.Move(Ahead(e, n), 0); }

void Record(Enemy& e, int frame) { e.trail.Record(5, frame, 2, e.x, e.y, e.image, e.facing); }

// The mid-air dark shot: one ahead above 300000 HP, else a spread.
void Shoot(Enemy& e) {
  SoundBank::PlayEffect(kSndShot);
  const bool ball = KitRandom(10) > 5;
  const int type = ball ? ATTACK_DARK_BALL : ATTACK_DARK_NEEDLE;
  const int sx = ball ? e.x - 25 : e.x + 10;
  const int sy = ball ? e.y - 25 : e.y + 10;
  const bool ground = e.landed == 1;
  if (e.hp > kSpreadHp) {
    // On the ground the single shot goes straight ahead, 0 facing right and π facing left; in the
    // air it goes at π/4 facing right and 3π/4 facing left.
    const double a = ground ? kPi - e.facing * kPi : 2.356194490125 - e.facing * 1.57079632675;
    e.SpawnAttack(e.attack, sx, sy, a, type);
  } else if (ground) {
    e.SpawnAttack(e.attack, sx, sy, 0, type);
    e.SpawnAttack(e.attack, sx, sy, kPi, type);
  } else {
    ShotFan(e, e.attack, sx, sy, 0.0, 8, 4, type);
  }
}

}  // namespace

Ruvak6Boss::Ruvak6Boss() { SetUpWithoutDrops(*this, kFigures); }

void Ruvak6Boss::Think(Player& player) {
  EnterDeathIfKilled(*this);
  switch (state) {
    case kAir:
      StepAhead(*this, 4);
      image = SheetCell(kSheet1, 3);
      ++frame;
      // At the top of a jump, one chance in three to shoot from the air.
      if (speedY == 0 && KitRandom(2) == 0) {
        EndState(*this, kShoot);
      }
      break;
    case kWalk:
      frame = 0;
      image = SheetCell(kSheet1, step < 8 ? 0 : step < 16 ? 1 : step < 24 ? 2 : 1);
      if (Move(Ahead(*this, 1), 0) == 1) {
        facing = 1 - facing;
        state = kChoose;
      }
      if (++step > 30) {
        step = 0;
        state = kChoose;
      }
      break;
    case kChoose:
      FacePlayerStrict(*this, player);
      image = SheetCell(kSheet1, 0);
      // Below 100000 HP it never chooses again.
      state = hp < kBarrageHp ? kBarrage : Choose(std::abs(x - player.x));
      break;
    case kDash:
      // At frame 16 the counter resets and a 0 from KitRandom(3) turns the dash into a dash jump
      // with speedY 18; the 7-pixel step and trail record still run on that frame, with frame
      // already 0.
      if (frame == 0) SoundBank::PlayEffect(kSndDash);
      if (frame < 16) {
        ++frame;
      } else {
        frame = 0;
        if (KitRandom(3) == 0) {
          speedY = 18;
          state = kDashJump;
        } else {
          state = kChoose;
        }
      }
      StepAhead(*this, 7);
      image = SheetCell(kSheet2, 0);
      Record(*this, frame);
      break;
    case kTurnDash:
      facing = 1 - facing;
      state = kDash;
      break;
    case kShoot: {
      if (frame == 0) SoundBank::PlayEffect(kSndErere);
      if (landed != 1) speedY = 1;  // hangs in the air
      if (step > 11) step = 0;
      const int c = ++frame;
      // Cells run 4, 5, 5, 4 as c goes 1 to 4, changing pose every two frames; the shot fires at
      // 30 and the move ends at 60.
      image = SheetCell(kSheet1, 4 + (c % 4) / 2);
      if (c == 30) Shoot(*this);
      if (c == 60) {
        image = SheetCell(kSheet1, 0);
        EndState(*this, kChoose);
      }
      break;
    }
    case kJump:
      SoundBank::PlayEffect(kSndJump);
      speedY = 17;
      step = 0;
      state = kAir;
      break;
    case kBarrage: {
      // Frames 1–19 slide 50 pixels left each with a trail; 20 plays the cut-in and faces right.
      // Balls spawn every 5 frames in the first half of each 100-frame cycle, from 25 to 565, each
      // cycle 50 pixels further left (c=125 spawns at x-75). Frames 570–718 are quiet, then the
      // counter drops to 21, so the bursts repeat but the slide and cut-in do not.
      const int c = ++frame;
      if (c < 20) {
        Record(*this, c);
        Move(-50, 0);
      } else if (c == 20) {
        facing = 1;
        PlayCutIn(14);
      } else if (c % 5 == 0 && c < 620 && (c - 20) % 100 < 50) {
        // (c / 600) whole turns: every ball flies to the right.
        SpawnAttack(attack, x - 50 * ((c - 20) / 100) - 25, y - 105, (c / 600) * 6.283185307,
                    ATTACK_DARK_BALL);
      }
      if (frame >= 719) frame = 21;
      break;
    }
    case kOrbs: {
      if (frame == 0) SoundBank::PlayEffect(kSndOrbs);
      const int c = ++frame;
      image = SheetCell(kSheet1, 5);
      if (c == 40) {
        SoundBank::PlayEffect(kSndBorn);
        // Both orbs appear at the player's height with double attack, one 160 pixels left of the
        // player and one width+100 to the right; at 70 both counters reset and choosing resumes.
        SpawnAttack(2 * attack, player.x - 160, player.y, 0, ATTACK_DARK_ORB);
        SpawnAttack(2 * attack, player.x + width + 100, player.y, 1, ATTACK_DARK_ORB);
      }
      if (c == 70) {
        image = SheetCell(kSheet1, 0);
        frame = 0;
        step = 0;
        state = kChoose;
      }
      break;
    }
    case kDashJump: {
      if (frame == 0) SoundBank::PlayEffect(kSndJump);
      const int c = ++frame;
      image = SheetCell(kSheet2, 1 + c % 8);
      Record(*this, c);
      StepAhead(*this, 7);
      if (landed == 1) {
        EndState(*this, kChoose);
      }
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, kSheet1, kDeath);
      break;
    case kWaveRain: {
      speedY = 1;
      const int c = ++frame;
      image = SheetCell(kSheet1, 6);
      // Waves fall in pairs every 20 frames up to 100, k from 1 to 5, at x ∓ 150(k−1) and 300
      // above: k=1 puts both at x, k=3 at x−300 and x+300. Power is 1.3 times attack, truncated
      // (500 gives 650).
      if (c % 20 == 0 && c <= 100) {
        const int k = c / 20;
        const int power = static_cast<int>(attack * 1.3);
        SpawnAttack(power, x - 150 * k + 150, y - 300, 1, ATTACK_DARK_WAVE);
        SpawnAttack(power, x + 150 * k - 150, y - 300, 1, ATTACK_DARK_WAVE);
      }
      if (c == 120) {
        image = SheetCell(kSheet1, 0);
        EndState(*this, kChoose);
      }
      break;
    }
    default:
      break;
  }
}
