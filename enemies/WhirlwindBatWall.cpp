/*
 * Drives three lone bosses, each with its own state machine over the shared Enemy fields. The
 * whirlwind walks until Move returns 1, then turns and leaps; at the top of the rise it hangs and
 * fires a cross of wind shots, while aiVarB turns its drawn spin. The fire creature alternates a
 * 181-tick drift, on a heading near the player's, with one of four fire attacks picked by
 * KitRandom(10); each attack ends back in state 0. The living wall waits, then picks one of three
 * attacks, and on every tick also fires a side barrage timed by its step counter.
 */
#include "core/SoundBank.h"
#include "enemies/WhirlwindBatWall.h"

#include <cmath>

#include "core/DrawHelpers.h"
#include "core/Player.h"
#include "core/AttackMedia.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"

namespace {

constexpr int kSenpuuSheet = 640;
constexpr int kBackfSheet = 576;
constexpr int kWallkunSheet = 590;

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kSenpuu = {kSenpuuSheet, 2, 20000, 300, 100, 150, 150, 0, 1, 200};
// Its element is set after the reset (it has no body to carry it).
constexpr EnemyFigures kBackf = {kBackfSheet, 0, 23000, 130, 1000, 600, 300, 1, 0, 200};
constexpr EnemyFigures kWallkun = {kWallkunSheet, -2, 32000, 150, 1000, 50, 400, 1, 0, 200};

// One cell throughout; the whirlwind's body keeps hurting while it dies.
constexpr DeathForm kSenpuuDeath = {SND_NOCHI00, 0, DEATH_ONE_CELL, 1, 0, 28};
constexpr DeathForm kBackfDeath = {SND_NOCHI00, 0, DEATH_ONE_CELL, 2, 0, 28};
constexpr DeathForm kWallkunDeath = {SND_NOCHI00, 0, DEATH_ONE_CELL, 1, 0, 28};

constexpr int kVoice08 = SND_VOICE + 8;  // ruvak08.wav
constexpr int kVoice09 = SND_VOICE + 9;  // ruvak09.wav
constexpr int kFeni01 = SND_BOSS + 1;    // feni01.wav

constexpr int kTrailAlpha = 110;
constexpr int kSpinAlpha = 250;
constexpr double kSpinStep = 0.06283185307;  // one turn in 100 counts

// ---- Whirlwind ----

constexpr int kHangFrames = 30;

// All five shots share one angle, aimed from its centre at the player, so the plus shape with 30
// px arms flies as one. The muzzle sits just past its right edge when facing 1, or 30 px left of
// its left edge otherwise, 90 px below its top.
void WindCross(Enemy& e, const Player& player) {
  const double angle = AimCentreAt(e, player);
  const int mx = e.facing == 1 ? e.x + e.width : e.x - 30;
  const int my = e.y + 90;
  const int offsets[5][2] = {{-30, 0}, {0, -30}, {0, 0}, {0, 30}, {30, 0}};
  for (const auto& o : offsets)
    e.SpawnAttack(e.attack, mx + o[0], my + o[1], angle, ATTACK_WIND_SHOT);
}

// ---- Fire creature ----

constexpr int kDriftState = 1;
constexpr int kFanState = 2;
constexpr int kWavesState = 3;
constexpr int kCurtainState = 4;
constexpr int kWaveRunState = 5;
constexpr double kSpreadUnit = 0.0157079632675;  // pi / 200
constexpr double kEighthTurn = 0.785398163375;   // pi / 4

void EndAttack(Enemy& e) { EndState(e, 0); }

// The left wave starts at its left edge with angle argument 1; the right wave starts 60 px in from
// its right edge with 0.
void FireWave(Enemy& e, bool fromLeft) {
  if (fromLeft)
    e.SpawnAttack(e.attack, e.x, e.y, 1, ATTACK_FIRE_WAVE);
  else
    e.SpawnAttack(e.attack, e.x + e.width - 60, e.y, 0, ATTACK_FIRE_WAVE);
}

// Fifteen columns straight down with a gap of three (shorter at an edge).
void FireCurtain(Enemy& e, int gapCentre) {
  // Columns sit width / 15 apart, 40 px for this 600 px body. gapCentre 5 skips columns 4 to 6 and
  // leaves 12 pellets; gapCentre 0 skips only columns 0 and 1.
  SoundBank::PlayEffect(kVoice09);
  for (int j = 0; j < 15; ++j) {
    if (j >= gapCentre - 1 && j <= gapCentre + 1) continue;
    e.SpawnAttack(e.attack, e.x + e.width * j / 15, e.y, ENEMY_PI / 2, ATTACK_FIRE_PELLET);
  }
}

// Each attack plays its voice once for every moment it fires.
void BackfAttack(Enemy& e) {
  e.image = SheetCell(kBackfSheet, 0);
  ++e.frame;
  const int f = e.frame;
  switch (e.state) {
    case kFanState:
      // frame counts up from the 0 the drift leaves, so the fan fires on the attack's 31st tick.
      // Each of its 12 pellets gets its own random angle of π/4 + k·π/200.
      if (f > 30) {
        SoundBank::PlayEffect(kVoice09);
        for (int i = 0; i < 12; ++i) {
          const double angle = KitRandom(100) * kSpreadUnit + kEighthTurn;
          e.SpawnAttack(e.attack, e.x + e.width * i / 12, e.y, angle, ATTACK_FIRE_PELLET);
        }
        EndAttack(e);
      }
      break;
    case kWavesState:
      if (f > 30) {
        SoundBank::PlayEffect(kVoice09);
        FireWave(e, true);
        FireWave(e, false);
        EndAttack(e);
      }
      break;
    case kCurtainState:
      // The first gap is h+2..h+4 for h in 0..9: never columns 0, 1 or 14.
      if (f == 30) FireCurtain(e, KitRandom(9) + 3);
      // The later gaps come from KitRandom(14) and may sit at an edge. The last curtain and the
      // end share frame 210.
      if (f == 90 || f == 150 || f == 210) FireCurtain(e, KitRandom(14));
      if (f == 210) EndAttack(e);
      break;
    case kWaveRunState:
      // Waves go left at 30, right at 70 and left at 110; on the first frame past 150 a right wave
      // fires and the attack ends.
      if (f == 30 || f == 70 || f == 110 || f > 150) SoundBank::PlayEffect(kVoice09);
      if (f == 30 || f == 110) FireWave(e, true);
      if (f == 70) FireWave(e, false);
      if (f > 150) {
        FireWave(e, false);
        EndAttack(e);
      }
      break;
    default:
      break;
  }
}

// ---- Living wall ----

constexpr int kWaitState = 1;
constexpr int kPairState = 2;
constexpr int kVolleyState = 3;
constexpr int kRockFallState = 4;

}  // namespace

SenpuuBoss::SenpuuBoss() {
  SetFigures(*this, kSenpuu);
  SetDrops(10000, 0, 1000, 0, 0, 0, 0, 0, 0);
  Reset();
}

void SenpuuBoss::Think(Player& player) {
  // The spin turns only while it thinks: it stops while stunned.
  ++aiVarB;
  // Wrapping after 100 keeps aiVarB in 0..100, so Draw's angle covers one turn.
  if (aiVarB > 100) aiVarB = 0;
  EnterDeathIfKilled(*this);
  switch (state) {
    case STATE_GROUND:
      image = SheetCell(kSenpuuSheet, 0);
      // 10 * facing - 5 gives +5 px for facing 1 and -5 px for facing 0. When Move returns 1 it
      // turns, takes a rising speedY of 20 and goes airborne.
      if (Move(10 * facing - 5, 0) == 1) {
        facing = 1 - facing;
        speedY = 20;
        EndState(*this, STATE_AIRBORNE);
      }
      break;
    case STATE_AIRBORNE:
      // At the top of a rise it holds itself up for 30 frames, then fires.
      if (speedY == 0) {
        ++frame;
        speedY = 1;
        if (frame == kHangFrames) {
          WindCross(*this, player);
          speedY = 0;
        }
      }
      break;
    case STATE_DEATH:
      RunDeathSequence(*this, kSenpuuSheet, kSenpuuDeath);
      break;
    default:
      break;
  }
}

void SenpuuBoss::Draw() {
  // The rotated figure is centred on its box at scale 1 and alpha 250, and drawn only when
  // FigureShownWhileInvincible allows. The trail and its attacks are drawn every time.
  if (FigureShownWhileInvincible(invincible))
    DrawRotatedAlphaAtCamera(x + width / 2, y + height / 2, 1, aiVarB * kSpinStep, SlotImage(image),
                             kSpinAlpha);
  trail.Draw(kTrailAlpha);
  DrawAttacks();
}

BackfBoss::BackfBoss() {
  SetFigures(*this, kBackf);
  SetDrops(10000, 0, 2000, 0, 0, 0, 0, 0, 0);
  Reset();
  element = ELEMENT_FIRE;
}

void BackfBoss::Think(Player& player) {
  EnterDeathIfKilled(*this);
  switch (state) {
    case 0: {
      // The heading is the aim at the player shifted by r·π/200 − π/4, so r = 50 heads straight at
      // the player. Truncating 4·cos and 4·sin gives whole speeds from −4 to 4: heading 0 gives
      // (4, 0) and heading π/4 gives (2, 2).
      const int r = KitRandom(100);
      const double angle = AimAt(*this, player) + r * kSpreadUnit - kEighthTurn;
      aiVarA = static_cast<int>(std::cos(angle) * 4);
      aiVarB = static_cast<int>(std::sin(angle) * 4);
      image = SheetCell(kBackfSheet, 0);
      state = kDriftState;
      break;
    }
    case kDriftState:
      ++frame;
      image = SheetCell(kBackfSheet, step / 5);
      // Each axis moves on its own, so a block negates only that component and the other keeps
      // going.
      if (Move(aiVarA, 0) == 1) aiVarA = -aiVarA;
      if (Move(0, aiVarB) == 1) aiVarB = -aiVarB;
      ++step;
      // step cycles 0..39 to show cells 0 to 7, five steps each; frame alone times the drift.
      if (step == 40) step = 0;
      if (frame > 180) {
        step = 0;
        frame = 0;
        const int r = KitRandom(10);
        if (r <= 4)
          state = kFanState;
        else if (r <= 6)
          state = kWavesState;
        else if (r <= 8)
          state = kCurtainState;
        else
          state = kWaveRunState;
      }
      break;
    case kFanState:
    case kWavesState:
    case kCurtainState:
    case kWaveRunState:
      BackfAttack(*this);
      break;
    case STATE_DEATH:
      RunDeathSequence(*this, kBackfSheet, kBackfDeath);
      break;
    default:
      break;
  }
}

WallkunBoss::WallkunBoss() {
  SetFigures(*this, kWallkun);
  SetDrops(10000, 0, 2000, 0, 0, 0, 0, 0, 0);
  Reset();
}

// Every shot goes to the side the room gave it; it never turns. An attack
// ends without clearing its frame count, so the next wait is cut short.
void WallkunBoss::Think(Player& player) {
  EnterDeathIfKilled(*this);
  // Called every tick before the switch, whatever the state.
  SteerSlowPellets(*this, player);
  const double p = ENEMY_PI;
  // This gives π for facing 0 and 0 for facing 1.
  const double side = p - facing * p;  // straight out to its side
  switch (state) {
    case 0:
      image = SheetCell(kWallkunSheet, 0);
      state = kWaitState;
      break;
    case kWaitState:
      ++frame;
      image = SheetCell(kWallkunSheet, 0);
      if (frame > 180) {
        step = 0;
        frame = 0;
        const int r = KitRandom(10);
        // Zeroing step here also restarts the side barrage with each attack.
        state = r <= 2 ? kPairState : r <= 5 ? kVolleyState : kRockFallState;
      }
      break;
    case kPairState:
    case kVolleyState:
    case kRockFallState: {
      image = SheetCell(kWallkunSheet, 1);
      // frame is 0 only on an attack's first tick, because the wait zeroes it before switching.
      if (frame == 0) SoundBank::PlayEffect(kVoice08);
      ++frame;
      const int f = frame;
      if (state == kPairState) {
        if (f == 35) {
          SoundBank::PlayEffect(kVoice09);
          SpawnAttack(attack, x, y + 50, p / 2, ATTACK_EARTH_PELLET_SLOW);
          SpawnAttack(attack, x, y + 50, 3 * p / 2, ATTACK_EARTH_PELLET_SLOW);
        }
        if (f > 180) state = 0;
      } else if (state == kVolleyState) {
        // Pairs fire at frames 40, 50, ..., 180, fifteen in all. Facing 0 aims them at 3π/4 and
        // 5π/6; facing 1 aims them at π/4 and π/6.
        if (f > 35 && f % 10 == 0) {
          SoundBank::PlayEffect(kVoice09);
          SpawnAttack(attack, x, y + 200, 3 * p / 4 - facing * p / 2, ATTACK_EARTH_PELLET);
          SpawnAttack(attack, x, y + 200, 5 * p / 6 - facing * 2 * p / 3, ATTACK_EARTH_PELLET);
        }
        // Rocks of double power go straight out at frames 50, 100 and 150.
        if (f > 35 && f % 50 == 0) {
          SoundBank::PlayEffect(kVoice09);
          SpawnAttack(2 * attack, x, y + 200, side, ATTACK_EARTH_ROCK);
        }
        if (f > 180) state = 0;
      } else {
        if (f > 35 && f % 50 == 0) {
          SoundBank::PlayEffect(kVoice09);
          // Six rocks fire at frames 50 to 300, each f px below its top, so they step down the 400
          // px wall.
          SpawnAttack(2 * attack, x, y + f, side, ATTACK_EARTH_ROCK);
        }
        if (f > 330) state = 0;
      }
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, kWallkunSheet, kWallkunDeath);
      break;
    default:
      break;
  }
  // The side barrage runs in every state, also while dying.
  ++step;
  // Steps 10 to 50 fire five pairs. step passes 200 back to 0, so unless an attack resets it, the
  // barrage repeats every 201 ticks.
  if (step < 60 && step % 10 == 0) {
    SoundBank::PlayEffect(kFeni01);
    const double angle = 3 * p / 4 - facing * p / 2;
    SpawnAttack(attack, x, y + 100, angle, ATTACK_EARTH_PELLET);
    SpawnAttack(attack, x, y + 70, angle, ATTACK_EARTH_PELLET);
  }
  if (step > 200) step = 0;
}
