/*
 * Runs the three forms of a god boss, each stepping a numbered state machine once per frame from
 * Think. The first and last forms idle or drift in state 1 and then jump to an attack state picked
 * by KitRandom. Each attack state counts frame, spawns shots at set frames and returns to state 0,
 * which re-arms the idle. The second form stays in state 0 and fires aimed shots, plus a turning
 * spiral below half its hit points. The last form keeps its phase in exp, takes its barrier
 * element from its hit points each frame, and Draw reads that element back to tint the figure and
 * show a turning ring.
 */
#include "enemies/HorigodBosses.h"

#include <cmath>

#include "core/DrawHelpers.h"
#include "core/Player.h"
#include "core/AttackMedia.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"

namespace {

constexpr int kHorigodSheet = 642;   // horigod.png
constexpr int kHorigod2Sheet = 652;  // horigod2.png
constexpr int kHorigod3Sheet = 662;  // horigod3.png
// The first-sheet cell drawn as the turning ring of the last form.
constexpr int kRingCell = 5;

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kHorigod = {kHorigodSheet, 0, 100000, 800, 0, 100, 200, 1, 1, 200};
constexpr EnemyFigures kHorigod2 = {kHorigod2Sheet, 0, 100000, 900, 0, 200, 200, 1, 1, 200};
constexpr EnemyFigures kHorigod3 = {kHorigod3Sheet, 0, 199999, 900, 0, 200, 200, 1, 1, 200};

// The base rule leaves the body box as it was while dying: still live.
constexpr DeathForm kDeathCell2 = {SND_NOCHI00, 0, DEATH_ONE_CELL, 2, 0, 28};
constexpr DeathForm kDeathCell0 = {SND_NOCHI00, 0, DEATH_ONE_CELL, 0, 0, 28};

constexpr double kPi = ENEMY_PI;
// The entrance state, entered on every respawn of the first and last forms.
constexpr int kEntrance = 7;
constexpr int kBodyInvincibility = 30;

// The respawn of the first and last forms.
void ResetKeepingShots(Enemy& e) {
  e.hp = e.maxHp;
  e.x = 0;
  e.y = 0;
  e.facing = 0;
  e.step = 0;
  // The entrance is set before speedY, aiVarA and aiVarB are cleared.
  EndState(e, kEntrance);
  e.speedY = 10;
  e.invincible = 0;
  e.stun = 0;
  e.aiVarA = 0;
  e.aiVarB = 0;
  // When the figure has a body box and at least one attack record, the body hit is set again with
  // this form's attack, and the first record takes the form's element.
  if (e.hasBodyHit == 1 && e.attackCount > 0) {
    e.SetBodyHit(e.attack, kBodyInvincibility);
    e.attacks[0].element = e.element;
  }
}

// The holy ball images of the first form (states 6 and 7).
int HolyBallCell(int c) {
  // c = 20 gives cell 5, c = 52 gives cell 4, and c = 55 or more goes back to cell 3.
  if (c < 7) return 3;
  if (c < 14) return 4;
  if (c < 30) return 5;
  if (c < 50) return 6;
  if (c < 55) return 4;
  return 3;
}

// Keeps five images, one every third frame, in the afterimage trail.
void TrailRecord(Enemy& e, int frame) {
  e.trail.Record(3, frame, 5, e.x, e.y, e.image, e.facing);
}

// Barrier element and ring tint by (HP / 20000) mod 4.
struct Barrier {
  int element;
  int r, g, b;
};
// Indexed by BarrierFor. Draw searches the table by element to tint the figure.
constexpr Barrier kBarriers[4] = {
    {4, 100, 100, 255},    // water hits only
    {5, 100, 255, 100},    // wind hits only
    {-4, 255, 100, 100},   // fire hits only
    {-5, 200, 200, 100},   // earth hits only
};

// Drift steps of the last form: the multiplier's roll, then the sign's.
int DriftStep() {
  // The result is (s - 0.5) * (2m + 2), truncated: s = 0 and m = 0 give -1, and s = 1 and m = 1
  // give 2.
  const int m = KitRandom(1);
  const int s = KitRandom(1);
  return static_cast<int>((s - 0.5) * (2 * m + 2));
}

}  // namespace

// ---- first form ----

HorigodBoss::HorigodBoss() { SetUpWithoutDrops(*this, kHorigod); }

void HorigodBoss::Reset() { ResetKeepingShots(*this); }

void HorigodBoss::Think(Player& player) {
  // Runs before the switch, so a kill is caught on the same frame whatever the state.
  EnterDeathIfKilled(*this);
  const int sheet = kHorigodSheet;
  switch (state) {
    case 0:
      image = SheetCell(sheet, 0);
      state = 1;
      break;
    case 1:
      ++frame;
      facing = 1;
      // step cycles 0 to 39, switching between cells 0 and 1 every 20 frames. After 100 idle
      // frames frame and step are cleared and an attack state is rolled.
      image = SheetCell(sheet, step / 20);
      if (++step > 39) step = 0;
      if (frame > 100) {
        step = 0;
        frame = 0;
        state = 2 + KitRandom(4);
      }
      break;
    case 2: {
      image = SheetCell(sheet, 2);
      const int c = ++frame;
      // The flare is placed under the player's x, 400 below the boss.
      if (c == 10) SpawnAttack(attack, player.x, y + 400, 0, ATTACK_HOLY_FLARE);
      if (c == 31) state = 0;
      break;
    }
    case 3: {
      const int c = ++frame;
      if (c < 5) {
        image = SheetCell(sheet, 7);
      } else if (c < 10) {
        image = SheetCell(sheet, 8);
      } else if (c < 15) {
        image = SheetCell(sheet, 9);
      } else if (c < 60) {
        // If no Move is blocked, 45 steps of 11 carry the boss 495 out and 20 steps of 25 bring it
        // 500 back. The trail's frame count starts from 0 at c = 15.
        TrailRecord(*this, c - 15);
        Move(11, 0);
        image = SheetCell(sheet, 9);
      } else if (c < 80) {
        image = SheetCell(sheet, 9);
      } else if (c < 100) {
        Move(-25, 0);
        image = SheetCell(sheet, 8);
      } else if (c < 105) {
        image = SheetCell(sheet, 7);
      } else {
        EndState(*this, 0);
      }
      break;
    }
    case 4: {
      const int c = ++frame;
      if (c < 30) {
        TrailRecord(*this, c);
        Move(0, -2);
        image = SheetCell(sheet, c < 10 ? 7 : c < 20 ? 8 : 9);
      } else if (c < 90) {
        TrailRecord(*this, c - 15);
        Move(11, 0);
        image = SheetCell(sheet, 9);
      } else if (c < 110) {
        image = SheetCell(sheet, 9);
      } else if (c < 160) {
        // The rise, lunge and return happen in turn. The descent at 5 and then 20 per frame is
        // longer than the 58-pixel climb, so the return relies on blocked moves to stop at the
        // ground.
        Move(0, 5);
        Move(-25, 0);
        image = SheetCell(sheet, 8);
      } else if (c < 165) {
        Move(0, 20);
        image = SheetCell(sheet, 7);
      } else {
        EndState(*this, 0);
      }
      break;
    }
    case 5: {
      image = SheetCell(sheet, 2);
      const int c = ++frame;
      // Volleys come every 4 frames from 4 to 96, 24 volleys of four shots. Each shot is pulled
      // back on both axes by its own rolls.
      if (c % 4 == 0 && c < 100) {
        struct Volley {
          int dx, dy;  // from (x, y), with the box's width and height below
          int addWidth, addHeight;
          double angle;
        };
        static constexpr Volley kShots[4] = {
            {20, -10, 1, 0, 0},
            {20, 5, 0, 0, kPi / 8},
            {20, 5, 1, 1, 0},
            {20, 25, 0, 1, -kPi / 8},
        };
        for (const Volley& v : kShots) {
          const int ry = KitRandom(40);
          const int rx = KitRandom(40);
          SpawnAttack(attack, x + v.addWidth * width + v.dx - rx, y + v.addHeight * height + v.dy - ry,
                      v.angle, ATTACK_LIGHT_SHOT);
        }
      }
      if (c > 140) state = 0;
      break;
    }
    case 6: {
      const int c = ++frame;
      image = SheetCell(sheet, HolyBallCell(c));
      // Spawned at the right edge, 30 above mid-height, at angle 0.
      if (c == 30) SpawnAttack(attack, x + width, y + height / 2 - 30, 0, ATTACK_HOLY_BALL);
      if (c >= 60) state = 0;
      break;
    }
    case kEntrance: {
      const int c = ++frame;
      image = SheetCell(sheet, HolyBallCell(c));
      if (c == 40) {
        PlayCutIn(8);
        // a takes 9 values and b takes 9, so 81 spikes at 10 * attack are laid out to the right of
        // the body.
        for (int a = 250; a <= 650; a += 50)
          for (int b = -200; b <= 200; b += 50)
            SpawnAttack(10 * attack, x + a, y + b, 0, ATTACK_WATER_SPIKE);
      }
      if (c >= 60) state = 0;
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, sheet, kDeathCell2);
      break;
    default:
      break;
  }
}

// ---- second form ----

Horigod2Boss::Horigod2Boss() { SetUpWithoutDrops(*this, kHorigod2); }

void Horigod2Boss::Think(Player& player) {
  if (RunDeathIfDying(*this, kHorigod2Sheet, kDeathCell0)) return;
  // Outside the death sequence only state 0 runs. Any other state leaves this form idle.
  if (state != 0) return;
  // step is 0 only before the first frame, so this cut-in plays once.
  if (step == 0) PlayCutIn(9);
  ++step;
  // step counts 1 to 19. When it reaches 20 it becomes 1 and the image is not changed on that
  // frame.
  if (step >= 20)
    step = 1;
  else
    image = SheetCell(kHorigod2Sheet, step <= 10 ? 0 : 1);
  // frame runs 1 to 800 and then 0. Each volley's base angle grows with frame, so the arms turn.
  if (++frame > 800) frame = 0;
  const int sx = x + width / 2 - 20;
  const int sy = y + height / 2 - 20;
  // The three-armed spiral turns once in 800 frames, below half HP only.
  if (hp < maxHp / 2 && frame % 10 == 0) {
    const double base = frame * 0.00785398163375;
    SpawnAttack(attack, sx, sy, base, ATTACK_FIRE_PELLET);
    SpawnAttack(attack, sx, sy, base + 2.0943951023333334, ATTACK_FIRE_PELLET);
    SpawnAttack(attack, sx, sy, base + 4.188790204666667, ATTACK_FIRE_PELLET);
  }
  // Of the values step takes, only 10 passes this test, so an aimed shot comes every 19 frames.
  if (step % 10 == 0) {
    const int dx = (player.x + player.width / 2) - (x + width / 2);
    const int dy = (player.y + player.height / 2) - (y + height / 2);
    // The angle runs from the shot's origin toward the player's centre, with 20 taken off the
    // horizontal offset.
    SpawnAttack(attack, sx, sy, std::atan2(dy, dx - 20), ATTACK_GOD_SHOT);
  }
}

// ---- last form ----

int Horigod3Boss::BarrierFor(int h) {
  // 199999 / 20000 = 9, band 1, element 5. 150000 gives band 3, element -5. Negative hit points
  // give a negative remainder, which is moved into 0 to 3.
  int band = (h / 20000) % 4;
  if (band < 0) band += 4;
  return kBarriers[band].element;
}

Horigod3Boss::Horigod3Boss() { SetUpWithoutDrops(*this, kHorigod3); }

void Horigod3Boss::Reset() { ResetKeepingShots(*this); }

void Horigod3Boss::Think(Player& player) {
  const int sheet = kHorigod3Sheet;
  // Recomputed every frame before anything else, so the entrance state's element 0 lasts only for
  // that frame.
  element = BarrierFor(hp);

  // Phases only rise; the state is cut off and its counter carries over.
  if (hp < 120000 && exp == 0) {
    // exp holds the phase: 0 at start, 1 during the first change, 2 after it, 3 during the second
    // change, and 4 after it. The second test is in the else branch, so hit points falling below
    // both thresholds run the first change first.
    exp = 1;
    state = 11;
  } else if (hp < 60000 && exp == 2) {
    exp = 3;
    state = 12;
  }

  // step passes 0, 70, 140, 210 and 280 in each 301-step cycle, five light needles from the top
  // near the player's x.
  if (exp == 2 || exp == 4) {
    if (step % 70 == 0)
      SpawnAttack(attack / 2, player.x - 400 + KitRandom(800), 0, kPi / 2, ATTACK_LIGHT_NEEDLE);
  }
  // Four dark needles per cycle, at step 25, 95, 165 and 235. Each is a pair mirrored between x =
  // 0 and x = 620, with angles a and pi - a.
  if (exp == 4 && step % 70 == 25) {
    const double a = KitRandom(300) * 0.0052359877558333335;
    SpawnAttack(attack / 2, 0, 0, a, ATTACK_DARK_NEEDLE);
    SpawnAttack(attack / 2, 620, 0, kPi - a, ATTACK_DARK_NEEDLE);
  }

  // Runs after the phase checks and needles, so these still fire on the frame of the kill.
  EnterDeathIfKilled(*this);
  if (++step > 300) step = 0;

  switch (state) {
    case 0:
      // The drift steps are rolled once per idle, with aiVarB vertical and aiVarA horizontal.
      aiVarB = DriftStep();
      aiVarA = DriftStep();
      image = SheetCell(sheet, 0);
      state = 1;
      break;
    case 1: {
      ++frame;
      facing = x + width / 2 < player.x + player.width ? 1 : 0;
      image = SheetCell(sheet, (frame % 40) / 20);
      // A return of 1 from Move reverses that axis of the drift, so the boss bounces.
      if (Move(aiVarA, 0) == 1) aiVarA = -aiVarA;
      if (Move(0, aiVarB) == 1) aiVarB = -aiVarB;
      if (frame > 60) {
        frame = 0;
        static constexpr int kNext[7] = {2, 3, 4, 5, 6, 8, 9};
        // Seven follow-ups, and 7 (the entrance) is never among them.
        state = kNext[KitRandom(6)];
      }
      break;
    }
    case 2: {
      image = SheetCell(sheet, 2);
      const int c = ++frame;
      if (c == 10) SpawnAttack(attack, player.x, player.y + 300, 0, ATTACK_HOLY_FLARE);
      if (c == 31) state = 0;
      break;
    }
    case 3: {
      // The trail is recorded before the counter rises, so its frame count starts at 0 on the pass
      // where frame is 15.
      trail.Record(3, frame - 15, 5, x, y, image, facing);
      const int c = ++frame;
      if (c < 5) {
        image = SheetCell(sheet, 0);
        Move(0, -8);
      } else if (c < 30) {
        image = SheetCell(sheet, 1);
        Move(0, -8);
      } else if (c < 60) {
        image = SheetCell(sheet, 1);
      } else if (c == 60) {
        // Sets a speed of 13 toward the player, which the return at 120 to 139 reverses.
        const double a = AimCentreAt(*this, player);
        aiVarA = static_cast<int>(std::cos(a) * 13);
        aiVarB = static_cast<int>(std::sin(a) * 13);
      } else if (c < 100) {
        Move(aiVarA, 0);
        const int blocked = Move(0, aiVarB);
        image = SheetCell(sheet, 1);
        // A blocked dive skips to the hold at once. The return still takes the full 20 steps.
        if (blocked == 1) frame = 100;
      } else if (c < 120) {
        image = SheetCell(sheet, 1);
      } else if (c < 140) {
        Move(-aiVarA, 0);
        Move(0, -aiVarB);
        image = SheetCell(sheet, 1);
      } else if (c < 165) {
        image = SheetCell(sheet, 1);
      } else {
        state = 0;
      }
      break;
    }
    case 4: {
      image = SheetCell(sheet, 2);
      const int c = ++frame;
      // For 39 frames the boss rises 5 per frame and sways 5 sideways, changing direction every 3
      // frames.
      if (c < 40) {
        Move(0, -5);
        Move((c / 3) % 2 == 0 ? -5 : 5, 0);
      } else if (c < 80) {
        // Waves go left every tenth frame and right on the odd fifth frames between them, from 40
        // to 79.
        if (c % 10 == 0)
          SpawnAttack(attack, x - 50, y, 0, ATTACK_FIRE_WAVE);
        else if (c % 5 == 0)
          SpawnAttack(attack, x + width, y, 1, ATTACK_FIRE_WAVE);
      }
      if (c == 81) state = 0;
      break;
    }
    case 5: {
      image = SheetCell(sheet, 2);
      const int c = ++frame;
      if (c % 5 == 0 && c > 20 && c < 60) {
        const double base = c * 0.020943951023333334;
        ShotFan(*this, attack, x + width / 2 - 20, y + height / 2 - 20, base, 4, 2,
                ATTACK_LIGHT_SHOT);
      }
      if (c > 69) state = 0;
      break;
    }
    case 6: {
      const int c = ++frame;
      // c counts how many limits have been reached. c = 30 passes 7, 14 and 30, i = 3, cell 4, and
      // the shots spawn. From 60 i is 6 and the state ends.
      static constexpr int kLimits[6] = {7, 14, 30, 50, 55, 60};
      static constexpr int kCells[6] = {0, 2, 3, 4, 3, 2};
      int i = 0;
      while (i < 6 && c >= kLimits[i]) ++i;
      if (i < 6) image = SheetCell(sheet, kCells[i]);
      if (c == 30) {
        const double a = AimCentreAt(*this, player);
        const int sx = x + width - 50;
        const int sy = y + height / 2 - 50;
        SpawnAttack(attack, sx, sy, a, ATTACK_HOLY_BALL);
        SpawnAttack(attack, sx, sy, a + kPi / 6, ATTACK_LIGHT_SHOT);
        SpawnAttack(attack, sx, sy, a - kPi / 6, ATTACK_LIGHT_SHOT);
      }
      if (i == 6) state = 0;
      break;
    }
    case kEntrance: {
      image = SheetCell(sheet, 2);
      const int c = ++frame;
      // The element is cleared only here, so no barrier applies and Draw shows no ring until the
      // cut-in.
      if (c < 26) element = 0;
      if (c == 26) {
        PlayCutIn(10);
        state = 0;
      }
      break;
    }
    case 8: {
      static constexpr int kCells[4] = {2, 3, 4, 3};
      // The cell is picked from frame before the increment and changes every 5 frames.
      image = SheetCell(sheet, kCells[(frame / 5) % 4]);
      const int c = ++frame;
      if (c % 5 == 0 && c > 20 && c < 100) {
        const int r = KitRandom(100);
        const double a =
            (c - 20) * 0.03695991357058823 + kPi / 2 - kPi / 6 + r * 0.010471975511666667;
        SpawnAttack(attack, x + width / 2 - 30, y + 150, a, ATTACK_WATER_PELLET);
        SpawnAttack(attack, x + width / 2, y + 150, kPi - a, ATTACK_FIRE_PELLET);
      }
      if (c > 119) state = 0;
      break;
    }
    case 9: {
      // The raised cell 6 shows from frame 20 to 239. The climb of 19 frames at 12 and the drop of
      // 19 frames at 7 do not match if unblocked.
      image = SheetCell(sheet, frame < 20 || frame >= 240 ? 4 : 6);
      const int c = ++frame;
      if (c == 20)
        SpawnAttack(static_cast<int>(attack * 1.5), x, y - 140, facing, ATTACK_GALE_WALL);
      if (c > 20 && c < 40) Move(0, -12);
      if (c > 230 && c < 250) Move(0, 7);
      if (c > 270) state = 0;
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, sheet, kDeathCell2);
      break;
    case 11: {
      image = SheetCell(sheet, 2);
      // As in state 12, the counter carries over from the state that was cut off, so this may end
      // on its first frame.
      if (++frame > 19) {
        PlayCutIn(11);
        exp = 2;
        EndState(*this, 0);
      }
      break;
    }
    case 12: {
      image = SheetCell(sheet, 2);
      // A phase change keeps the counter of the state it cut off, which may
      // already be past 20: waiting for exactly 20 would never end.
      if (++frame >= 20) {
        PlayCutIn(12);
        exp = 4;
        EndState(*this, 0);
      }
      break;
    }
    default:
      break;
  }
}

void Horigod3Boss::Draw() {
  // Only the four barrier elements tint the figure. Any other nonzero element gets the ring at
  // normal brightness.
  const bool barrier = element == 4 || element == -4 || element == 5 || element == -5;
  if (barrier) {
    for (const Barrier& b : kBarriers)
      if (b.element == element) KitSetDrawBrightness(b.r, b.g, b.b);
  }
  // The ring turns with step and is drawn at alpha 170 on the body centre, before the brightness
  // reset, so it takes the barrier tint.
  if (element != 0) {
    DrawRotatedAlphaAtCamera(x + width / 2, y + height / 2, 1, step * 0.020943951023333334,
                             SlotImage(SheetCell(kHorigod3Sheet, kRingCell)), 170);
  }
  // Reset before the figure so that the figure and attacks draw untinted.
  KitSetDrawBrightness(255, 255, 255);
  if (FigureShownWhileInvincible(invincible)) DrawFigure();
  DrawAttacks();
}
