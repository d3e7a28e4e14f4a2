/*
 * Drives four element soul bosses through one shared loop, SoulThink; the bosses differ only in
 * their figures, their drop item and a SoulRow of sheet, air speed and leap speed. A soul runs
 * along the floor, turning at walls, and sometimes crouches for 100 frames. It then faces the
 * player, leaps, and keeps running ahead in the air while its element's AirAction fires. The
 * counter step is shared by the run cycle, the crouch timer and the water soul's air shots; the
 * ground and crouch states set it to 0 before handing over.
 */
#include "core/SoundBank.h"
#include "enemies/ElementSouls.h"

#include "core/Player.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"

namespace {

constexpr int kFlameSheet = 550;
constexpr int kWaterSheet = 552;
constexpr int kEarthSheet = 554;
constexpr int kWindSheet = 556;

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kEarth = {kEarthSheet, -2, 13000, 150, 140, 300, 200, 0, 1, 30};
constexpr EnemyFigures kFlame = {kFlameSheet, -1, 7000, 100, 100, 300, 200, 0, 1, 30};
constexpr EnemyFigures kWater = {kWaterSheet, 1, 10000, 100, 120, 300, 200, 0, 1, 30};
constexpr EnemyFigures kWind = {kWindSheet, 2, 16000, 170, 100, 300, 200, 0, 1, 30};

constexpr DeathForm kSoulDeath = {SND_NOCHI00, 1, DEATH_ONE_CELL, 1, 0, 28};

constexpr int kCrouchState = 2;
constexpr int kCrouchFrames = 100;
constexpr int kRunSpeed = 6;
constexpr int kEarthWaveVoice = SND_VOICE + 7;  // ruvak07.wav

enum Soul { SOUL_EARTH, SOUL_FLAME, SOUL_WATER, SOUL_WIND };

struct SoulRow {
  Soul soul;
  int sheet;
  int airSpeed;
  int leapSpeed;
};

// Earth drifts slower in the air (5) and leaps lower (25) than the other three.
constexpr SoulRow kEarthRow = {SOUL_EARTH, kEarthSheet, 5, 25};
constexpr SoulRow kFlameRow = {SOUL_FLAME, kFlameSheet, 9, 30};
constexpr SoulRow kWaterRow = {SOUL_WATER, kWaterSheet, 9, 30};
constexpr SoulRow kWindRow = {SOUL_WIND, kWindSheet, 9, 30};

// Money first (rolls below 5000), the soul's item after (below 10000).
void SoulDrops(Enemy& e, int item) {
  // The dropped item id is one above the argument: the earth soul passes 16 and drops item 17. The
  // money is 30 plus KitRandom(300).
  e.SetDrops(5000, 0, 30 + KitRandom(300), 10000, item + 1, 1, 0, 0, 0);
}

void WindShot(Enemy& e, const Player& player) {
  // The muzzle is just past the right edge when facing 1; otherwise it is 30 pixels left of x.
  const int muzzleX = e.facing == 1 ? e.x + e.width : e.x - 30;
  e.SpawnAttack(e.attack, muzzleX, e.y, AimAt(e, player), ATTACK_WIND_SHOT);
}

void AirAction(Enemy& e, const Player& player, Soul soul) {
  switch (soul) {
    case SOUL_EARTH:
      // Zeroing frame on every airborne frame arms the earth soul's landing waves.
      e.frame = 0;  // the next frame on the ground is a landing
      break;
    case SOUL_FLAME:
      // Fires only on frames whose vertical speed is exactly 15 or 0: three fireballs 50 pixels
      // apart, at angle π/2.
      if (e.speedY == 15 || e.speedY == 0) {
        for (int i = 0; i < 3; ++i)
          e.SpawnAttack(e.attack, e.x + 50 * i, e.y, ENEMY_PI / 2, ATTACK_FIREBALL);
      }
      break;
    case SOUL_WATER:
      // step counts on from wherever it was left, and every 20th frame fires two water shots, at
      // 5π/4 and 3π/2, from the top centre.
      ++e.step;
      if (e.step == 20) {
        e.step = 0;
        const int sx = e.x + e.width / 2 - 15;
        e.SpawnAttack(e.attack, sx, e.y, 5 * ENEMY_PI / 4, ATTACK_WATER_SHOT);
        e.SpawnAttack(e.attack, sx, e.y, 3 * ENEMY_PI / 2, ATTACK_WATER_SHOT);
      }
      break;
    case SOUL_WIND:
      // Fires on every vertical speed divisible by 5, including 0 and negative speeds.
      if (e.speedY % 5 == 0) WindShot(e, player);
      break;
  }
}

void SoulThink(Enemy& e, Player& player, const SoulRow& row) {
  // With a body hit, slot 0 is moved to the soul's position before this frame's movement.
  if (e.hasBodyHit == 1 && e.attackCount > 0) {
    e.attacks[0].x = e.x;
    e.attacks[0].y = e.y;
  }
  EnterDeathIfKilled(e);
  switch (e.state) {
    case STATE_AIRBORNE:
      e.Move(Ahead(e, row.airSpeed), 0);
      e.image = SheetCell(row.sheet, 0);
      AirAction(e, player, row.soul);
      break;
    case STATE_GROUND:
      if (row.soul == SOUL_EARTH) {
        // frame 0 means the soul has just landed. It plays the voice and sends earth waves both
        // ways, and setting frame to 1 makes them fire once per landing.
        if (e.frame == 0) {
          SoundBank::PlayEffect(kEarthWaveVoice);
          const int sx = e.x + e.width / 2;
          e.SpawnAttack(e.attack, sx, e.y, 0, ATTACK_EARTH_WAVE);
          e.SpawnAttack(e.attack, sx, e.y, 1, ATTACK_EARTH_WAVE);
          e.frame = 1;
        }
      } else {
        e.frame = 0;
      }
      // Cell 0 for steps 0-4 and cell 1 for steps 5-9 of each 10-step run cycle.
      e.image = SheetCell(row.sheet, e.step < 5 ? 0 : 1);
      // One direction per frame: a wall turns the soul for the next frame.
      if (e.facing == 0) {
        if (e.Move(-kRunSpeed, 0) == 1) e.facing = 1;
      } else if (e.facing == 1) {
        if (e.Move(kRunSpeed, 0) == 1) e.facing = 0;
      }
      ++e.step;
      // Every 10 running frames the cycle restarts, with a chance to crouch.
      if (e.step == 10) {
        if (row.soul == SOUL_WIND) {
          const int r = KitRandom(8);
          if (r == 7 || r == 8) WindShot(e, player);
        }
        e.step = 0;
        if (KitRandom(8) == 8) e.state = kCrouchState;
      }
      break;
    case kCrouchState:
      e.image = SheetCell(row.sheet, 1);
      ++e.step;
      if (e.step == kCrouchFrames) {
        // The soul faces the player only at take-off, so it leaps toward where the player stands
        // at that moment.
        FacePlayer(e, player);
        e.speedY = row.leapSpeed;
        e.state = STATE_AIRBORNE;
        e.step = 0;
      }
      break;
    case STATE_DEATH:
      RunDeathSequence(e, row.sheet, kSoulDeath);
      break;
    default:
      break;
  }
}

}  // namespace

EarthSoulBoss::EarthSoulBoss() {
  SetFigures(*this, kEarth);
  SoulDrops(*this, 16);
  Reset();
}
void EarthSoulBoss::Think(Player& player) { SoulThink(*this, player, kEarthRow); }

FlameSoulBoss::FlameSoulBoss() {
  SetFigures(*this, kFlame);
  SoulDrops(*this, 15);
  Reset();
}
void FlameSoulBoss::Think(Player& player) { SoulThink(*this, player, kFlameRow); }

WaterSoulBoss::WaterSoulBoss() {
  SetFigures(*this, kWater);
  SoulDrops(*this, 17);
  Reset();
}
void WaterSoulBoss::Think(Player& player) { SoulThink(*this, player, kWaterRow); }

WindSoulBoss::WindSoulBoss() {
  SetFigures(*this, kWind);
  SoulDrops(*this, 18);
  Reset();
}
void WindSoulBoss::Think(Player& player) { SoulThink(*this, player, kWindRow); }
