/*
 * Runs the final boss's body and its two hands, each advanced once a frame through Think. The
 * body's state 0 bobs and, at frame 30, either drops dark waves or hands off to the sweeping
 * states 2 and 3 or the orb-and-needle state 4; each of those rises 50 pixels and returns to 0.
 * Below 300000 HP, state 0 hands off instead to a bouncing last phase that never returns. The HP
 * thresholds are read again inside states and in Draw, so waves widen and the figure tints red as
 * HP falls. Both hands share one bob-and-fire loop, HandThink, which calls a per-hand lambda at
 * frame 30.
 */
#include "core/SoundBank.h"
#include "enemies/DruvakBosses.h"

#include <cmath>

#include "core/DrawHelpers.h"
#include "core/Player.h"
#include "core/AttackMedia.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"

namespace {

constexpr int kDruvakSheet = 898;   // druvak.png
constexpr int kDruvakRSheet = 902;  // druvak_r.png
constexpr int kDruvakLSheet = 905;  // druvak_l.png
constexpr int kExplosionSheet = 125;  // efect35.png

constexpr int kSndBom2 = 61;  // e_bom2.wav
constexpr int kSndBorn = 73;  // e_born.wav

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kDruvak = {kDruvakSheet, -6, 800000, 1000, 1000, 200, 200, 1, 0, 200};
constexpr EnemyFigures kDruvakL = {kDruvakLSheet, -6, 200000, 800, 1000, 100, 100, 1, 0, 50};
constexpr EnemyFigures kDruvakR = {kDruvakRSheet, -6, 200000, 800, 1000, 100, 100, 1, 0, 50};

// State 0 tests this only at its frame 30, so HP lost during another state takes effect once that
// state has returned to 0.
constexpr int kLastPhaseHp = 300000;
// Below this HP, state 0 drops four waves instead of two, states 2 and 3 drop two per step instead
// of one, state 4 fires needles, and Draw tints the body red.
constexpr int kWideWavesHp = 500000;
constexpr int kLastPhase = 5;
constexpr int kDeathEnd = 48;        // 28 blinking frames, then the explosion
constexpr int kExplosionStart = 28;

// Waves hit 30% harder than the body, truncated: attack 1000 gives 1300.
int WavePower(const Enemy& e) { return static_cast<int>(e.attack * 1.3); }

void DropWave(Enemy& e, int x, int y) { e.SpawnAttack(WavePower(e), x, y, 1, ATTACK_DARK_WAVE); }

// The hands' death: slot 0's shot stops, the cells blink, gone at 28.
void HandDeath(Enemy& e, int sheet) {
  const int f = e.frame;
  if (f == 0) {
    SoundBank::PlayEffect(SND_NOCHI00);
    if (e.attackCount > 0) e.attacks[0].live = 0;
  }
  if (f < 28) e.image = SheetCell(sheet, f % 2);
  if (f == 28) e.alive = 0;
  e.frame = f + 1;
}

// The hands bob 50 pixels down and back and fire at frame 30.
template <typename Fire>
void HandThink(Enemy& e, int sheet, int cycle, Fire fire) {
  EnterDeathIfKilled(e);
  if (e.state == STATE_DEATH) {
    HandDeath(e, sheet);
    return;
  }
  // The hands use only state 0 and death; any other state leaves them frozen.
  if (e.state != 0) return;
  const int c = ++e.frame;
  e.image = SheetCell(sheet, (c % 20) / 10);
  // Frames 10-19 sink 5 a frame and 40-49 rise by the same 50, so the hand fires at 30 from the
  // bottom of the dip and is back at its start height by frame 50.
  if (c >= 10 && c < 20) e.Move(0, 5);
  if (c >= 40 && c < 50) e.Move(0, -5);
  if (c == 30) {
    e.image = SheetCell(sheet, 0);
    fire();
  }
  // With cycles of 200 and 210, two hands started together fire together again only every 4200
  // frames.
  if (e.frame >= cycle) e.frame = 0;
}

}  // namespace

// ---- the body ----

DruvakBoss::DruvakBoss() { SetUpWithoutDrops(*this, kDruvak); }

void DruvakBoss::Think(Player& player) {
  EnterDeathIfKilled(*this);
  // step counts 0 to 100 and wraps on every Think, even while dying; Draw turns it into the last
  // phase's spin angle.
  if (++step > 100) step = 0;
  switch (state) {
    case 0: {
      const int c = ++frame;
      image = SheetCell(kDruvakSheet, (c % 20) / 10);
      if (c >= 10 && c < 20) Move(0, 5);
      // At frame 30 the body sits 50 pixels low, so every state chosen here must rise those 50
      // pixels before returning, as 2, 3 and 4 do.
      if (c == 30) {
        image = SheetCell(kDruvakSheet, 1);
        if (hp < kLastPhaseHp) {
          // Undoes the dip in one move, because the last phase has no rise of its own; the break
          // also skips the rise at 40-49.
          Move(0, -50);
          PlayCutIn(15);
          EndState(*this, kLastPhase);
          break;
        }
        const int r = KitRandom(100);
        if (r < 25) {
          DropWave(*this, x + 50, y - 300);
          DropWave(*this, x + 100, y - 300);
          if (hp < kWideWavesHp) {
            DropWave(*this, x, y - 300);
            DropWave(*this, x + 150, y - 300);
          }
        } else {
          // Rolls 25 to 49 pick state 2, 50 to 74 state 3, and 75 and up state 4.
          EndState(*this, r < 50 ? 2 : r < 75 ? 3 : 4);
        }
      }
      if (c >= 40 && c < 50) Move(0, -5);
      // In the waves branch the body idles from frame 50 to 205 before bobbing again.
      if (c == 205) frame = 0;
      break;
    }
    case 2:
    case 3: {
      const int f = frame;
      // Eight drops, at frames 0, 30, ..., 210, with k from 0 to 7.
      if (f < 240 && f % 30 == 0) {
        const int k = f / 30;
        const bool right = state == 2;
        if (hp < kWideWavesHp) {
          // State 2 sweeps rightward and state 3 leftward. Example at k = 2: state 2 drops at x -
          // 100 and x - 50, state 3 at x + 200 and x + 150.
          DropWave(*this, right ? x + (k - 3) * 100 : x + (4 - k) * 100, y - 200);
          DropWave(*this, right ? x + k * 100 - 250 : x - k * 100 + 350, y - 200);
        } else {
          // State 2 runs from x - 300 to x + 50 in 50-pixel steps; state 3 runs from x + 400 down
          // to x + 50.
          DropWave(*this, right ? x + (k - 6) * 50 : x + (8 - k) * 50, y - 200);
        }
      }
      if (f >= 240 && f < 250) Move(0, -5);
      // Frames 240-249 rise the 50 pixels, then the state idles until 260.
      if (++frame == 260) {
        EndState(*this, 0);
      }
      break;
    }
    case 4: {
      if (frame == 0) {
        needleBranch = hp < kWideWavesHp ? 1 : 0;
        SoundBank::PlayEffect(kSndBorn);
        // The orbs start 160 pixels left of the player and 100 pixels right of the player's right
        // edge, with directions 0 and 1.
        SpawnAttack(2 * attack, player.x - 160, player.y, 0, ATTACK_DARK_ORB);
        SpawnAttack(2 * attack, player.x + player.width + 100, player.y, 1, ATTACK_DARK_ORB);
      }
      const int c = ++frame;
      if (needleBranch == 1) {
        if (c == 30) {
          // The aim is stored once in aiVarA and aiVarB, so all four needles share one line even
          // if the player moves.
          aiVarA = CentreDx(*this, player);
          aiVarB = CentreDy(*this, player);
        }
        if (c == 30 || c == 40 || c == 50 || c == 60) {
          SpawnAttack(attack, x + width / 2 - 15, y + height / 2 - 15, std::atan2(aiVarB, aiVarA),
                      ATTACK_DARK_NEEDLE);
        }
        if (c >= 70 && c < 80) Move(0, -5);
        if (c == 80) {
          EndState(*this, 0);
        }
      } else {
        if (c >= 20 && c < 30) Move(0, -5);
        if (c == 100) {
          EndState(*this, 0);
        }
      }
      break;
    }
    case kLastPhase: {
      // facing 1 moves +5 and facing 0 moves -5; each blocked move reverses direction and fires
      // one shot of a random type at the player's centre.
      if (Move(facing * 10 - 5, 0) == 1) {
        facing = 1 - facing;
        aiVarA = CentreDx(*this, player);
        aiVarB = CentreDy(*this, player);
        static constexpr int kTypes[6] = {ATTACK_WATER_PELLET, ATTACK_FIRE_PELLET,
                                          ATTACK_EARTH_PELLET, ATTACK_WIND_SHOT,
                                          ATTACK_DARK_NEEDLE,  ATTACK_DARK_NEEDLE};
        const int type = kTypes[KitRandom(5)];
        SpawnAttack(attack, x + width / 2 - 50, y + height / 2 - 50, std::atan2(aiVarB, aiVarA),
                    type);
      }
      // frame runs 0 to 320, so fans go out at 0, 80, 160, 240 and 320, and again at 0 on the very
      // next frame. The start angle grows with frame, so each fan is turned from the last.
      if (frame % 80 == 0) {
        ShotFan(*this, attack, x + width / 2 - 15, y + height / 2 - 115,
                frame * 0.0016362461565104167, 12, 6, ATTACK_DARK_NEEDLE_2);
      }
      if (frame < 320)
        ++frame;
      else
        frame = 0;
      break;
    }
    case STATE_DEATH: {
      const int f = frame;
      if (f == 0) {
        SoundBank::PlayEffect(SND_NOCHI00);
        if (attackCount > 0) attacks[0].live = 0;
      }
      // Cells 0 and 1 blink through frame 27, then explosion cells (f - 28) / 4, from 0 to 4,
      // cover frames 28 to 47.
      if (f < kExplosionStart) {
        image = SheetCell(kDruvakSheet, f % 2);
      } else if (f < kDeathEnd) {
        if (f == kExplosionStart) SoundBank::PlayEffect(kSndBom2);
        image = SheetCell(kExplosionSheet, (f - kExplosionStart) / 4);
      }
      if (f == kDeathEnd) alive = 0;
      frame = f + 1;
      break;
    }
    default:
      break;
  }
}

void DruvakBoss::Draw() {
  // Only the body blinks while invincible; the trail and attacks below are always drawn.
  if (FigureShownWhileInvincible(invincible)) {
    if (hp < kLastPhaseHp) {
      KitSetDrawBrightness(255, 100, 100);
      // Spins about its centre by step × 0.0628 radians, about 6.28 at step 100, at alpha 250.
      DrawRotatedAlphaAtCamera(x + width / 2, y + height / 2, 1, step * 0.06283185241, SlotImage(image), 250);
      KitSetDrawBrightness(255, 255, 255);
    } else {
      const bool tinted = hp < kWideWavesHp;
      if (tinted) KitSetDrawBrightness(255, 100, 100);
      DrawFigure();
      if (tinted) KitSetDrawBrightness(255, 255, 255);
    }
  }
  trail.Draw(110);
  DrawAttacks();
}

// ---- the hands ----

DruvakLBoss::DruvakLBoss() {
  SetFigures(*this, kDruvakL);
  SetDrops(100000, 29, 0, 0, 0, 0, 0, 0, 0);
  Reset();
}

// Eight needles 45 degrees apart, starting at the aim.
void DruvakLBoss::Think(Player& player) {
  HandThink(*this, kDruvakLSheet, 200, [&] {
    aiVarA = CentreDx(*this, player);
    aiVarB = CentreDy(*this, player);
    const double a = std::atan2(aiVarB, aiVarA);
    ShotFan(*this, attack, x + width / 2 - 15, y + height / 2 - 15, a, 8, 4, ATTACK_DARK_NEEDLE);
  });
}

DruvakRBoss::DruvakRBoss() {
  SetFigures(*this, kDruvakR);
  SetDrops(100000, 29, 0, 0, 0, 0, 0, 0, 0);
  Reset();
}

// One dark ball straight at the player's centre.
void DruvakRBoss::Think(Player& player) {
  HandThink(*this, kDruvakRSheet, 210, [&] {
    SpawnAttack(attack, x + width / 2 - 50, y + height / 2 - 50, AimCentreAt(*this, player),
                ATTACK_DARK_BALL);
  });
}
