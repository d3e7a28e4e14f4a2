/*
 * Runs the hero's four dark element doubles through one state machine per frame. DoubleThink first
 * hands dying to the death sequence, then the walk, dash, retreat, jump and dash-jump states to
 * RunDoubleSharedState, then the air and decide states, and only then the element's own move
 * (states 5, 7, 8 and, for wind, 11). Decide sets e.state from the double's RollRow table, using
 * the distance band and a fresh roll. Each move returns to DOUBLE_DECIDE through EndMove or
 * EndState, except the earth root spike, which drops into DOUBLE_AIR. The reset, band, roll,
 * trail, drawing and shared-state helpers sit outside the anonymous namespace because the header
 * declares them.
 */
#include "core/SoundBank.h"
#include "enemies/HeroDoubles.h"

#include <cstdlib>

#include "core/DrawHelpers.h"
#include "core/ImageBank.h"
#include "core/Player.h"
#include "core/AttackMedia.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"

namespace {

constexpr int kFireSheet = 806;
constexpr int kFireSheet2 = 812;
constexpr int kEarthSheet = 821;
constexpr int kEarthSheet2 = 827;
constexpr int kWaterSheet = 836;
constexpr int kWaterSheet2 = 842;
constexpr int kWindSheet = 851;
constexpr int kWindSheet2 = 857;
constexpr int kSheetCells = 6;
constexpr int kSomersaultCells = 9;

constexpr int kJumpSound = SND_VOICE + 2;   // ruvak02.wav
constexpr int kDashSound = SND_VOICE + 3;   // ruvak03.wav
constexpr int kCastSound = SND_VOICE + 8;   // ruvak08.wav
constexpr int kFreezeSound = 51;            // e_freeze.wav
constexpr int kAirRideSound = 55;           // e_airr.wav

constexpr int kTrailAlpha = 110;
constexpr int kDarkBrightness = 100;

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kRuvak1 = {kFireSheet, -1, 12000, 122, 400, 50, 50, 0, 0, 200};
constexpr EnemyFigures kRuvak2 = {kEarthSheet, -2, 12000, 122, 400, 50, 50, 0, 0, 200};
constexpr EnemyFigures kRuvak3 = {kWaterSheet, 1, 12000, 122, 400, 50, 50, 0, 0, 200};
constexpr EnemyFigures kRuvak4 = {kWindSheet, 2, 12000, 122, 400, 50, 50, 0, 0, 200};

// Silent: cell 0 of the first sheet until the counter reaches 28.
constexpr DeathForm kSilentDeath = {-1, 0, DEATH_ONE_CELL, 0, 0, 28};

// Shorthand for INT_MAX, which each row below uses as its last limit so that PickByRoll always
// stops inside the row.
constexpr int I = INT_MAX;

// Decision tables, one row per band: far, mid, near, close.
constexpr RollRow kFireDecision[4] = {
    {{15, 30, 45, I}, {5, 1, 8, 3}},
    {{25, 50, 65, 75, I}, {3, 5, 8, 1, 6}},
    {{20, 50, I}, {8, 6, 4}},
    {{25, 50, I}, {4, 5, 6}},
};
// Rows are indexed by DistanceBandOf and read by PickByRoll. In the far row a roll of 20 is not
// below 15 but is below 30, giving state 1 (walk), and 50 falls through to the INT_MAX slot,
// giving 6 (jump). In the near row, 55 gives 6 here but 4 in the fire table, whose middle limit is
// 50.
constexpr RollRow kEarthDecision[4] = {
    {{15, 30, 45, I}, {5, 1, 8, 6}},
    {{25, 50, 65, 75, I}, {3, 5, 8, 1, 6}},
    {{20, 60, I}, {8, 6, 4}},
    {{25, 50, I}, {4, 5, 6}},
};
constexpr RollRow kWaterDecision[4] = {
    {{15, 30, 45, I}, {5, 1, 7, 3}},
    {{25, 50, 65, 75, I}, {3, 5, 7, 1, 6}},
    {{20, 50, I}, {7, 6, 4}},
    {{25, 50, I}, {4, 5, 6}},
};
constexpr RollRow kWindDecision[4] = {
    {{15, 30, 45, I}, {5, 1, 8, 6}},
    {{25, 50, 55, 75, I}, {3, 5, 8, 7, 6}},
    {{20, 40, 60, I}, {5, 6, 7, 4}},
    {{25, 50, I}, {4, 5, 6}},
};

// Indexes kDoubles and picks the move function in DoubleThink, so its order must match the rows of
// kDoubles.
enum DoubleKind { FIRE, EARTH, WATER, WIND };

struct DoubleRow {
  DoubleLook look;
  const RollRow* decision;
};

// The DoubleLook fields are sheet, sheet2, dashSpeed, dashCell, jumpSpeed and windSomersault. Wind
// alone dashes at 12, shows first-sheet cell 4 while dashing, jumps forward at 11 and uses the
// slower somersault; the others use 7, second-sheet cell 0, 7 and 0.
const DoubleRow kDoubles[4] = {
    {{{kFireSheet, kSheetCells}, {kFireSheet2, kSomersaultCells}, 7, -1, 7, 0}, kFireDecision},
    {{{kEarthSheet, kSheetCells}, {kEarthSheet2, kSomersaultCells}, 7, -1, 7, 0}, kEarthDecision},
    {{{kWaterSheet, kSheetCells}, {kWaterSheet2, kSomersaultCells}, 7, -1, 7, 0}, kWaterDecision},
    {{{kWindSheet, kSheetCells}, {kWindSheet2, kSomersaultCells}, 12, 4, 11, 1}, kWindDecision},
};

// facing 0 gives -1 and anything else gives +1. The offset sums below of the form x - a + facing *
// (width + 2a) also assume facing is only 0 or 1.
int Forward(const Enemy& e) { return e.facing == 0 ? -1 : 1; }

void Show(Enemy& e, SheetSpan sheet, int cell) { e.image = SheetCell(sheet.first, cell); }

void Decide(Enemy& e, const Player& player, const DoubleRow& row) {
  FacePlayerStrict(e, player);
  const int d = std::abs(e.x - player.x);
  const int r = KitRandom(100);
  e.roll = r;
  Show(e, row.look.sheet, 0);
  e.state = PickByRoll(row.decision[DistanceBandOf(d)], r);
}

// At the top of a jump the double may start a move in the air.
void AirChoice(Enemy& e, DoubleKind kind) {
  // Called only at the top of a jump, when speedY reaches 0. Fire and water start state 5 on a
  // roll of 0. Earth and wind take state 7 on 0 to 2, and on 3 earth takes 5 while wind takes 8;
  // any other roll leaves the double falling in DOUBLE_AIR.
  int next = -1;
  if (kind == FIRE || kind == WATER) {
    const int r = KitRandom(2);
    e.roll = r;
    if (r == 0) next = 5;
  } else {
    const int r = KitRandom(5);
    e.roll = r;
    if (r <= 2) next = 7;
    else if (r == 3) next = kind == EARTH ? 5 : 8;
  }
  if (next >= 0) {
    EndState(e, next);
  }
}

// Drifts 4 pixels forward each frame in the air cell. This function never leaves DOUBLE_AIR
// itself.
void Airborne(Enemy& e, DoubleKind kind) {
  e.Move(4 * Forward(e), 0);
  Show(e, kDoubles[kind].look.sheet, 3);
  ++e.frame;
  if (e.speedY == 0) AirChoice(e, kind);
}

// Sets the state directly and clears only frame, so values a move kept in step or aiVarB must be
// cleared by the caller.
void EndMove(Enemy& e, SheetSpan sheet) {
  e.frame = 0;
  Show(e, sheet, 0);
  e.state = DOUBLE_DECIDE;
}

// Fire: slash (or the pillar at a higher target), pillar, breath.
void FireMove(Enemy& e, const Player& player) {
  const SheetSpan sheet = kDoubles[FIRE].look.sheet;
  const SheetSpan sheet2 = kDoubles[FIRE].look.sheet2;
  // With x = 400 and width 50, facing 0 gives 300 (100 left of the body) and facing 1 gives 450
  // (the right edge).
  const int pillarX = e.x - 100 + e.facing * (e.width + 100);
  switch (e.state) {
    case 5:
      ++e.frame;
      Show(e, sheet, 3 + e.frame / 17);
      // frame is raised before this test, so 1 is the first pass. A player higher on screen
      // (smaller y) switches to the pillar before the slash spawns.
      if (e.frame == 1) {
        if (player.y < e.y) {
          EndState(e, 7);
          return;
        }
        e.SpawnAttack(3 * e.attack / 2, e.x, e.y, e.facing, ATTACK_FIRE_SLASH);
      }
      // Cells 3 to 5 show for 17 frames each. At frame 51 cell 6 is set but at once replaced by
      // cell 0.
      if (e.frame >= 51) EndMove(e, sheet);
      break;
    case 7:
      // The pillar index is kept in aiVarB so that it can follow the lunge. Its power is 8 *
      // attack, which is 976 for attack 122.
      if (e.frame == 0)
        e.aiVarB = e.SpawnAttack(8 * e.attack, pillarX, e.y - 200, e.facing, ATTACK_FLAME_PILLAR);
      Show(e, sheet, 3);
      ++e.frame;
      // Frames 1 to 9 give a 90-pixel lunge, and the pillar is moved to the same offset each
      // frame.
      if (e.frame >= 1 && e.frame <= 9) e.Move(10 * Forward(e), 0);
      if (e.frame > 50) EndMove(e, sheet);
      MoveKeptShot(e, e.aiVarB, e.x - 100 + e.facing * (e.width + 100), e.y - 200);
      break;
    case 8: {
      const int f = ++e.frame;
      if (f <= 60) Show(e, sheet, 4);
      // A full pool at frame 60 is tried again on the next frames.
      if (f == 60 || (f > 60 && f < 210 && e.aiVarB == -1))
        e.aiVarB = e.SpawnAttack(e.attack, e.x, e.y, e.facing, ATTACK_FIRE_BREATH);
      // f = 61 shows second-sheet cell 3, 70 shows 4, and 80 to 89 show 5.
      if (f >= 61 && f <= 89) Show(e, sheet2, 3 + (f - 60) / 10);
      if (f >= 90 && f <= 209) {
        Show(e, sheet, 5);
        // Over frames 90 to 209 the double climbs and drifts 2 pixels per frame, 240 each way if
        // unblocked. The breath is held at x - 170 facing left or x + 40 facing right.
        e.Move(2 * Forward(e), -2);
        MoveKeptShot(e, e.aiVarB, e.x - 170 + e.facing * 210, e.y - 65);
      }
      if (f >= 210) {
        EndMove(e, sheet);
        // Cleared after EndMove, so the -1 retry test cannot fire on the next breath.
        e.aiVarB = 0;
      }
      break;
    }
    default:
      break;
  }
}

// Earth: clod, earth wave, root spike hovering over the ground.
void EarthMove(Enemy& e, const Player& player) {
  const SheetSpan sheet = kDoubles[EARTH].look.sheet;
  switch (e.state) {
    case 5:
    case 8:
      if (e.frame == 0) {
        if (e.state == 5)
          e.SpawnAttack(3 * e.attack, e.x, e.y, e.facing, ATTACK_CLOD);
        else
          e.SpawnAttack(static_cast<int>(2.3 * e.attack), e.x, e.y, e.facing, ATTACK_EARTH_WAVE);
      }
      // Cells 3, 4 and 5 for ten frames each. Frame 30 briefly sets cell 6 before EndMove, so the
      // move lasts 31 frames. The wave power truncates: 2.3 * 122 gives 280.
      Show(e, sheet, 3 + e.frame / 10);
      if (e.frame >= 30)
        EndMove(e, sheet);
      else
        ++e.frame;
      break;
    case 7: {
      // step holds the root spike's index for the length of the move.
      if (e.frame == 0)
        e.step = e.SpawnAttack(3 * e.attack, e.x, e.y + e.height, e.facing, ATTACK_ROOT_SPIKE);
      // Steps 4 toward the player's x and stays still when the two are equal.
      if (e.x < player.x) {
        e.facing = 1;
        e.Move(4, 0);
      } else if (e.x > player.x) {
        e.facing = 0;
        e.Move(-4, 0);
      }
      Show(e, sheet, 3 + e.frame / 21);
      if (e.frame < 50) {
        // Probe for ground 250, 200, 150 and 100 below; hang where found.
        static const int kProbeHeights[4] = {250, 200, 150, 100};
        for (int h : kProbeHeights) {
          // height is changed on purpose so that each probe tests a shorter reach below the body,
          // longest first. Each probe that finds nothing takes one off y before the next probe.
          e.height = h;
          if (e.Move(0, 1) == 1) {
            e.speedY = 1;
            break;
          }
          e.y -= 1;
        }
        MoveKeptShot(e, e.step, e.x, e.y + 50);
        // Restored to the figure's height of 50; otherwise Move and the body box would keep the
        // last probe height.
        e.height = kRuvak2.height;
      }
      // Ends in DOUBLE_AIR rather than DOUBLE_DECIDE, so the double falls through Airborne and may
      // take AirChoice again at the top.
      if (e.frame >= 63) {
        e.frame = 0;
        e.step = 0;
        Show(e, sheet, 0);
        e.state = DOUBLE_AIR;
      } else {
        ++e.frame;
      }
      break;
    }
    default:
      break;
  }
}

// Up to firstSheetUpTo it cycles first-sheet cells 3 to 5 every 10 frames (f = 25 gives 5). After
// that it cycles second-sheet cells 1 to 5 every 2 frames (f = 81 gives 1).
void CastImage(Enemy& e, int f, int firstSheetUpTo) {
  if (f <= firstSheetUpTo)
    Show(e, kDoubles[WATER].look.sheet, 3 + (f / 10) % 3);
  else
    Show(e, kDoubles[WATER].look.sheet2, 1 + (f / 2) % 5);
}

// Water: cast with a steered burst, icicles.
void WaterMove(Enemy& e, const Player& player) {
  const SheetSpan sheet = kDoubles[WATER].look.sheet;
  const int cx = e.x + e.width / 2;
  const int cy = e.y + e.height / 2;
  const int f = e.frame;
  switch (e.state) {
    case 5:
      if (f == 0) {
        // The aura index is kept in step and held on the body centre until frame 80. Its power is
        // 0.
        e.step = e.SpawnAttack(0, cx, cy, 1, ATTACK_WATER_AURA);
        SoundBank::PlayEffect(kCastSound);
      }
      if (f < 80) MoveKeptShot(e, e.step, cx, cy);
      CastImage(e, f, 80);
      if (f == 80) {
        // Facing right with width 50, the burst starts at x + 200, and facing left at x - 250. Its
        // power truncates: 1.3 * 122 gives 158.
        e.aiVarB = e.SpawnAttack(static_cast<int>(1.3 * e.attack),
                                 e.x - 250 + e.facing * (e.width + 400), e.y - 30, e.facing,
                                 ATTACK_WATER_BURST);
        Show(e, sheet, 0);
      }
      if (f > 80) {
        // For frames 81 to 229 the burst is steered 2 pixels per axis per frame toward the
        // player's x and y, for as long as KeptShot finds it.
        if (AttackObject* burst = KeptShot(e, e.aiVarB)) {
          if (player.y < burst->y) burst->y -= 2;
          else if (player.y > burst->y) burst->y += 2;
          if (player.x < burst->x) burst->x -= 2;
          else if (player.x > burst->x) burst->x += 2;
        }
      }
      // f was read before this increment, so every test above saw the frame as it was before this
      // pass.
      if (++e.frame >= 230) EndMove(e, sheet);
      break;
    case 7:
      if (f == 0) {
        e.SpawnAttack(0, cx, cy, 1, ATTACK_WATER_AURA);
        SoundBank::PlayEffect(kCastSound);
      }
      // The first sheet shows until frame 60, then the second sheet until the icicles at 80.
      CastImage(e, f, 60);
      if (f == 80) {
        SoundBank::PlayEffect(kFreezeSound);
        const int power = 6 * e.attack;
        // Three mirrored pairs of icicles at 6 * attack (732) each: one pair spawned at the right,
        // one at the body's top and bottom, and one at the left. The member of each pair placed
        // higher gets the negative angle.
        e.SpawnAttack(power, e.x + e.width, cy - 100, -ENEMY_PI / 4, ATTACK_ICICLE);
        e.SpawnAttack(power, e.x + e.width, cy, ENEMY_PI / 4, ATTACK_ICICLE);
        e.SpawnAttack(power, e.x - 25, e.y - 100, -ENEMY_PI / 2, ATTACK_ICICLE);
        e.SpawnAttack(power, e.x - 25, e.y + e.height, ENEMY_PI / 2, ATTACK_ICICLE);
        e.SpawnAttack(power, e.x - 100, cy - 100, -3 * ENEMY_PI / 4, ATTACK_ICICLE);
        e.SpawnAttack(power, e.x - 100, cy, 3 * ENEMY_PI / 4, ATTACK_ICICLE);
        Show(e, sheet, 0);
      }
      if (++e.frame >= 150) EndMove(e, sheet);
      break;
    default:
      break;  // state 8: never chosen for this double
  }
}

// Wind: thrust, whirlwind, air ride, recovery.
void WindMove(Enemy& e) {
  const SheetSpan sheet = kDoubles[WIND].look.sheet;
  switch (e.state) {
    case 5:
      // Thrusts on the first frame of the state and goes straight to recovery. 4 * 122 / 3 gives
      // 162.
      e.SpawnAttack(4 * e.attack / 3, e.x, e.y, e.facing, ATTACK_WIND_THRUST);
      EndState(e, 11);
      break;
    case 7:
      ++e.frame;
      Show(e, sheet, 3);
      // facing flips at frames 4, 8, 12, 16 and 20, five times in all. The whirlwind therefore
      // goes out the opposite way from where the spin began, at x - 130 or x + width + 130.
      if (e.frame % 4 == 0) e.facing = Turned(e.facing);
      if (e.frame >= 20) {
        e.SpawnAttack(3 * e.attack, e.x - 130 + e.facing * (e.width + 260), e.y + 5, e.facing,
                      ATTACK_WHIRLWIND);
        EndState(e, 11);
      }
      break;
    case 8: {
      const int f = e.frame;
      if (f == 30) {
        SoundBank::PlayEffect(kAirRideSound);
        e.step = e.SpawnAttack(static_cast<int>(2.3 * e.attack), e.x - 75, e.y - 50, e.facing,
                               ATTACK_AIR_BLAST);
      }
      // Before frame 30 the double flickers between cells 3 and 4 every two frames. From 30 it
      // shows cell 3, and cell 4 from 41.
      if (f < 30)
        Show(e, sheet, (f / 2) % 2 == 0 ? 3 : 4);
      else
        Show(e, sheet, 3 + f / 41);
      ++e.frame;
      // After the increment, frames 31 to 62 each carry the double 15 pixels forward (480 if
      // unblocked), and the blast stays 75 left of and 50 above it.
      if (e.frame > 30) {
        MoveKeptShot(e, e.step, e.x - 75, e.y - 50);
        e.Move(15 * Forward(e), 0);
      }
      // speedY is held at 1 until frame 55, and trail images are recorded over the same frames.
      if (e.frame < 55) {
        e.speedY = 1;
        RecordShownTrail(e, 3, e.frame, 5);
      }
      if (e.frame >= 62) {
        EndMove(e, sheet);
        e.step = 0;
      }
      break;
    }
    case 11:
      // The recovery cell comes from step as the previous state left it. The recovery lasts 21
      // frames.
      Show(e, sheet, e.step / 10);
      if (e.frame >= 20) {
        EndState(e, DOUBLE_DECIDE);
      } else {
        ++e.frame;
      }
      break;
    default:
      break;
  }
}

void DoubleThink(Enemy& e, Player& player, DoubleKind kind) {
  const DoubleRow& row = kDoubles[kind];
  // Death comes first, then the shared states. Only the states neither of these handled reach the
  // air, decide and element moves below.
  if (RunDeathIfDying(e, row.look.sheet.first, kSilentDeath)) return;
  if (RunDoubleSharedState(e, row.look)) return;
  switch (e.state) {
    case DOUBLE_AIR:
      Airborne(e, kind);
      return;
    case DOUBLE_DECIDE:
      // The wind double decides only on the ground; in the air it waits.
      if (kind == WIND && e.landed != 1) return;
      Decide(e, player, row);
      return;
    default:
      break;
  }
  switch (kind) {
    case FIRE: FireMove(e, player); break;
    case EARTH: EarthMove(e, player); break;
    case WATER: WaterMove(e, player); break;
    case WIND: WindMove(e); break;
  }
}

}  // namespace

// Sends the double back to the origin with counters, stun and invincibility cleared, hit points
// full and the given start state.
void DuellistReset(Enemy& e, int startState) {
  e.x = 0;
  e.y = 0;
  e.facing = 0;
  e.step = 0;
  e.frame = 0;
  e.speedY = 0;
  e.invincible = 0;
  e.stun = 0;
  e.hp = e.maxHp;
  e.state = startState;
}

// The bounds are exclusive above: d = 300 gives BAND_MID, d = 150 gives BAND_NEAR, and d = 75
// gives BAND_CLOSE.
int DistanceBandOf(int d) {
  if (d > 300) return BAND_FAR;
  if (d > 150) return BAND_MID;
  if (d > 75) return BAND_NEAR;
  return BAND_CLOSE;
}

// A row needs INT_MAX among its first eight limits; any roll below it returns inside the loop.
// Slots after the terminator are zero-initialised, so the states[7] fallback is reached only for r
// == INT_MAX.
int PickByRoll(const RollRow& row, int r) {
  for (int i = 0; i < 8; ++i) {
    if (r < row.limits[i]) return row.states[i];
    if (row.limits[i] == INT_MAX) break;
  }
  return row.states[7];
}

namespace {

}  // namespace

void RecordShownTrail(Enemy& e, int interval, int frame, int maxCount) {
  e.trail.Record(interval, frame, maxCount, e.x, e.y, e.image, e.facing);
}

void DrawDarkDouble(Enemy& e) {
  e.trail.Draw(kTrailAlpha);
  // The trail is drawn first, at alpha 110, with the normal brightness. Then brightness 100
  // darkens the figure and attacks alike.
  KitSetDrawBrightness(kDarkBrightness, kDarkBrightness, kDarkBrightness);
  if (FigureShownWhileInvincible(e.invincible)) e.DrawFigure();
  // Draws only records below both attackCount and the vector's size, and skips type 0.
  for (int i = 0; i < e.attackCount && i < static_cast<int>(e.attacks.size()); ++i) {
    if (e.attacks[i].type != 0) e.attacks[i].Draw();
  }
  // Restores full brightness so that later drawing is not darkened.
  KitSetDrawBrightness(255, 255, 255);
}

int RunDoubleSharedState(Enemy& e, const DoubleLook& look) {
  const int forward = Forward(e);
  switch (e.state) {
    case DOUBLE_WALK: {
      e.frame = 0;
      const int s = e.step;
      // step 0-7 shows cell 0, 8-15 cell 1, 16-23 cell 2, and 24-30 cell 1 again.
      Show(e, look.sheet, s < 8 ? 0 : s < 16 ? 1 : s < 24 ? 2 : 1);
      // A return of 1 from Move turns the double around and ends the walk. Otherwise the walk ends
      // after 31 frames, when step passes 30.
      if (e.Move(forward, 0) == 1) {
        e.facing = Turned(e.facing);
        EndState(e, DOUBLE_DECIDE);
      }
      if (++e.step > 30) {
        e.step = 0;
        e.state = DOUBLE_DECIDE;
      }
      return 1;
    }
    case DOUBLE_DASH:
      if (e.frame == 0) SoundBank::PlayEffect(kDashSound);
      e.Move(look.dashSpeed * forward, 0);
      if (look.dashCell < 0)
        Show(e, look.sheet2, 0);
      else
        Show(e, look.sheet, look.dashCell);
      RecordShownTrail(e, 5, e.frame, 2);
      // The dash lasts frames 0 to 16. On a roll of 0 it turns into a dash jump with speedY 18;
      // any other roll goes back to decide.
      if (e.frame >= 16) {
        e.frame = 0;
        const int r = KitRandom(3);
        e.roll = r;
        if (r == 0) {
          e.speedY = 18;
          e.state = DOUBLE_DASH_JUMP;
        } else {
          e.state = DOUBLE_DECIDE;
        }
      } else {
        ++e.frame;
      }
      return 1;
    // A retreat is a dash after turning away. DuellistReset starts here, so a respawned double
    // first dashes away.
    case DOUBLE_RETREAT:
      e.facing = Turned(e.facing);
      e.state = DOUBLE_DASH;
      return 1;
    case DOUBLE_JUMP:
      SoundBank::PlayEffect(kJumpSound);
      e.step = 0;
      e.speedY = 17;
      e.state = DOUBLE_AIR;
      return 1;
    case DOUBLE_DASH_JUMP:
      if (e.frame == 0) SoundBank::PlayEffect(kJumpSound);
      ++e.frame;
      if (look.windSomersault) {
        // Wind shows cell frame / 6 up to frame 53 (cells 0 to 8) and then holds cell 8. The
        // others loop cells 1 to 8.
        Show(e, look.sheet2, e.frame <= 53 ? (e.frame % 54) / 6 : 8);
        RecordShownTrail(e, 3, e.frame, 5);
      } else {
        Show(e, look.sheet2, 1 + e.frame % 8);
        RecordShownTrail(e, 5, e.frame, 2);
      }
      e.Move(look.jumpSpeed * forward, 0);
      // The dash jump ends only on landing, not on a frame count.
      if (e.landed == 1) {
        EndState(e, DOUBLE_DECIDE);
      }
      return 1;
    default:
      return 0;
  }
}

// The four doubles: figures, the same three drop rows, the duellist reset.
Ruvak1Boss::Ruvak1Boss() {
  SetFigures(*this, kRuvak1);
  // All four doubles get the same three drop rows, and each constructor ends with Reset so that it
  // starts in DOUBLE_RETREAT.
  SetDrops(3333, 8, 1, 6666, 9, 1, 10000, 15, 1);
  Reset();
}
void Ruvak1Boss::Reset() { DuellistReset(*this, DOUBLE_RETREAT); }
void Ruvak1Boss::Draw() { DrawDarkDouble(*this); }
void Ruvak1Boss::Think(Player& player) { DoubleThink(*this, player, FIRE); }

Ruvak2Boss::Ruvak2Boss() {
  SetFigures(*this, kRuvak2);
  SetDrops(3333, 8, 1, 6666, 9, 1, 10000, 15, 1);
  Reset();
}
void Ruvak2Boss::Reset() { DuellistReset(*this, DOUBLE_RETREAT); }
void Ruvak2Boss::Draw() { DrawDarkDouble(*this); }
void Ruvak2Boss::Think(Player& player) { DoubleThink(*this, player, EARTH); }

Ruvak3Boss::Ruvak3Boss() {
  SetFigures(*this, kRuvak3);
  SetDrops(3333, 8, 1, 6666, 9, 1, 10000, 15, 1);
  Reset();
}
void Ruvak3Boss::Reset() { DuellistReset(*this, DOUBLE_RETREAT); }
void Ruvak3Boss::Draw() { DrawDarkDouble(*this); }
void Ruvak3Boss::Think(Player& player) { DoubleThink(*this, player, WATER); }

Ruvak4Boss::Ruvak4Boss() {
  SetFigures(*this, kRuvak4);
  SetDrops(3333, 8, 1, 6666, 9, 1, 10000, 15, 1);
  Reset();
}
void Ruvak4Boss::Reset() { DuellistReset(*this, DOUBLE_RETREAT); }
void Ruvak4Boss::Draw() { DrawDarkDouble(*this); }
void Ruvak4Boss::Think(Player& player) { DoubleThink(*this, player, WIND); }
