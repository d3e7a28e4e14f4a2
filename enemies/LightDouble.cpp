/*
 * Drives a boss double whose shared duellist states come from RunDoubleSharedState, leaving this
 * file the entrance, the airborne drift, the decision and four moves. Decide faces the player and
 * then either enters the final phase below two fifths of max HP or picks a move from kDecision by
 * distance band. The burst, beam and orbs each end through EndMove back to the decision, and each
 * grows with lost HP through the three band tests. The final phase has no exit of its own: a kept
 * ball follows the kBallLegs path and restarts it each cycle.
 */
#include "core/SoundBank.h"
#include "enemies/LightDouble.h"

#include <cstdlib>

#include "core/Player.h"
#include "enemies/EnemyIdioms.h"
#include "enemies/HeroDoubles.h"
#include "kit/kit.h"

namespace {

constexpr int kSheet = 866;   // ruvak51.png, seven cells
constexpr int kSheet2 = 873;  // ruvak52.png, the dash and the somersault

constexpr int kCastSound = SND_VOICE + 8;  // ruvak08.wav
constexpr int kShotSound = 63;             // e_shot.wav
constexpr int kBurstSound = 69;            // e_erere.wav
constexpr int kBeamSound = 99;             // bmimi02.wav

constexpr int kEntranceCutIn = 13;
constexpr int kFinalCutIn = 4;

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kRuvak5 = {kSheet, 3, 50000, 500, 100, 50, 50, 0, 0, 200};
constexpr DeathForm kSilentDeath = {-1, 0, DEATH_ONE_CELL, 0, 0, 28};

const DoubleLook kLook = {{kSheet, 7}, {kSheet2, 9}, 7, -1, 7, 0};

constexpr int kStateBurst = 5;
constexpr int kStateFinal = 7;
constexpr int kStateBeam = 8;
constexpr int kStateOrbs = 11;
constexpr int kStateEntrance = 12;

// The last bound of each row below, above any roll.
constexpr int I = INT_MAX;
// far, mid, near; the close band rolls KitRandom(80).
constexpr RollRow kDecision[4] = {
    {{15, 30, 45, 60, I}, {5, 1, 8, 11, 3}},
    {{25, 50, 65, 75, 90, I}, {3, 5, 8, 1, 11, 6}},
    {{20, 40, 45, I}, {5, 6, 8, 4}},
    {{25, 35, 60, I}, {4, 11, 5, 6}},
};

// The eight points at distance 50 around a centre.
constexpr int kRing[8][2] = {{50, 0}, {34, 34}, {0, 50}, {-34, 34},
                             {-50, 0}, {-34, -34}, {0, -50}, {34, -34}};

// With maxHp 50000, high means above 40000, low means 30000 and below, and final means below
// 20000. Between high and low, patterns gain extra shots; at low they are replaced by others.
bool HighBand(const Enemy& e) { return e.hp > 4 * e.maxHp / 5; }
bool LowBand(const Enemy& e) { return e.hp <= 3 * e.maxHp / 5; }
bool FinalBand(const Enemy& e) { return e.hp < 2 * e.maxHp / 5; }

void Show(Enemy& e, int cell) { e.image = SheetCell(kSheet, cell); }

void EndMove(Enemy& e) {
  Show(e, 0);
  EndState(e, DOUBLE_DECIDE);
}

void Shot(Enemy& e, int x, int y, double angle) {
  e.SpawnAttack(e.attack, x, y, angle, ATTACK_LIGHT_SHOT);
}

// Below two fifths of max HP the final phase is taken regardless of distance. Otherwise the roll
// for the distance band picks the state, and the roll is kept in roll.
void Decide(Enemy& e, const Player& player) {
  FacePlayerStrict(e, player);
  Show(e, 0);
  if (FinalBand(e)) {
    e.state = kStateFinal;
    return;
  }
  const int d = std::abs(e.x - player.x);
  const int band = DistanceBandOf(d);
  const int r = KitRandom(band == BAND_CLOSE ? 80 : 100);
  e.roll = r;
  e.state = PickByRoll(kDecision[band], r);
}

// The burst of frame 30, by roll, band and footing.
void FireBurst(Enemy& e, int r) {
  const int f = e.facing;
  const int x = e.x;
  const int y = e.y;
  const bool standing = e.landed == 1;
  const bool high = HighBand(e);
  const bool low = LowBand(e);
  // Rolls of 6 and up fire a straight volley: standing, forward is 0 or π by facing; in the air it
  // is π/4 or 3π/4. At low HP the volley is the eight-point ring, with every shot parallel.
  if (r >= 6) {
    const double forward = standing ? ENEMY_PI - f * ENEMY_PI : 3 * ENEMY_PI / 4 - f * ENEMY_PI / 2;
    if (low) {
      for (const auto& p : kRing) Shot(e, x + p[0], y + p[1], forward);
    } else if (standing) {
      if (!high) Shot(e, x, y - 50, forward);
      Shot(e, x, y - 20, forward);
      Shot(e, x, y + 10, forward);
      Shot(e, x, y + 40, forward);
    } else {
      Shot(e, x - 20, y, forward);
      Shot(e, x + 10, y, forward);
      Shot(e, x + 40, y, forward);
      if (!high) {
        Shot(e, x + 10, y - 30, forward);
        Shot(e, x + 10, y + 30, forward);
      }
    }
    return;
  }
  // For lower rolls at low HP, eight shots leave one point 45 degrees apart. Otherwise a three-way
  // fan spreads around level forward, adding π/2 and 3π/2 below the high band.
  if (low) {
    for (int k = 0; k < 8; ++k) Shot(e, x, y, k * ENEMY_PI / 4);
    return;
  }
  const double g = ENEMY_PI - f * ENEMY_PI;
  Shot(e, x, y, g - ENEMY_PI / 4);
  Shot(e, x, y, g);
  Shot(e, x, y, g + ENEMY_PI / 4);
  if (!high) {
    Shot(e, x, y, ENEMY_PI / 2);
    Shot(e, x, y, 3 * ENEMY_PI / 2);
  }
}

// Alternates cells 4 and 5 every two frames, fires once at frame 30 and ends at 60.
void LightBurst(Enemy& e) {
  if (e.frame == 0) SoundBank::PlayEffect(kBurstSound);
  if (e.landed == 0) e.speedY = 1;  // hangs in the air while it shoots
  ++e.frame;
  Show(e, 4 + (e.frame % 4) / 2);
  if (e.frame == 30) {
    SoundBank::PlayEffect(kShotSound);
    const int r = KitRandom(10);
    e.roll = r;
    FireBurst(e, r);
  }
  if (e.frame >= 60) EndMove(e);
}

// The aura does no damage and its slot is kept in step, so it follows the centre until frame 70.
// Starting at frame 0, 10 or 20, the charge lasts 70, 60 or 50 frames. The half-strength beam
// spawns at the body's left or right edge by facing. The move ends at 130 and clears step.
void LightBeam(Enemy& e) {
  const int cx = e.x + e.width / 2;
  const int cy = e.y + e.height / 2;
  if (e.frame == 0) {
    e.step = e.SpawnAttack(0, cx, cy, 1, ATTACK_LIGHT_AURA);
    SoundBank::PlayEffect(kCastSound);
    // Hurt, it charges faster; strict tests, unlike the bands.
    if (e.hp < 3 * e.maxHp / 5)
      e.frame = 20;
    else if (e.hp < 4 * e.maxHp / 5)
      e.frame = 10;
  }
  if (e.frame < 70) {
    MoveKeptShot(e, e.step, cx, cy);
  }
  ++e.frame;
  Show(e, 5);
  if (e.frame == 70) {
    SoundBank::PlayEffect(kBeamSound);
    e.SpawnAttack(e.attack / 2, e.x + e.facing * e.width, e.y, e.facing, ATTACK_LIGHT_BEAM);
  }
  if (e.frame >= 130) {
    EndMove(e);
    e.step = 0;
  }
}

void DropOrb(Enemy& e, int x) {
  SoundBank::PlayEffect(kShotSound);
  e.SpawnAttack(static_cast<int>(1.3 * e.attack), x, e.y - 300, 1, ATTACK_LIGHT_ORB);
}

// Hovers and drops an orb at the player's current x on frames 20, 40 and 60. Skipping to 60 after
// the first orb in the high band, or after the second outside the low band, gives one, two or
// three orbs; the move ends at 80.
void LightOrbs(Enemy& e, const Player& player) {
  e.speedY = 1;
  ++e.frame;
  Show(e, 6);
  if (e.frame == 20) {
    DropOrb(e, player.x);
    if (HighBand(e)) e.frame = 60;
  } else if (e.frame == 40) {
    DropOrb(e, player.x);
    if (!LowBand(e)) e.frame = 60;
  } else if (e.frame == 60) {
    DropOrb(e, player.x);
  }
  if (e.frame >= 80) EndMove(e);
}

// The ball's path in the final phase: from D to D, its move per frame and
// the shots it sprays (a random shot every n frames, a ring every n frames).
struct BallLeg {
  int from;
  int to;
  int dx;
  int dy;
  int randomEvery;
  int ringEvery;
};

constexpr BallLeg kBallLegs[] = {
    {21, 339, 0, 0, 4, 0},       {340, 399, -5, 0, 5, 0},     {400, 424, 0, 10, 0, 0},
    {425, 459, 0, 0, 0, 0},      {460, 509, 10, 0, 0, 0},     {510, 539, 0, 0, 0, 0},
    {540, 589, -10, 0, 0, 0},    {590, 609, 0, 0, 0, 0},      {610, 659, 10, 0, 0, 0},
    {660, 684, 0, -10, 0, 0},    {685, 709, 0, 0, 0, 0},      {710, 809, -5, 0, 0, 30},
    {810, 829, 0, 0, 0, 0},      {830, 929, 5, 0, 0, 30},     {930, 959, 0, 0, 0, 0},
    {960, 1059, -5, 0, 4, 0},    {1060, 1159, 5, 0, 4, 0},    {1160, 1259, -5, 0, 5, 0},
    {1260, 1359, 5, 0, 4, 0},    {1360, 1459, -5, 0, 4, 0},   {1460, 1509, 5, 0, 4, 0},
};

constexpr int kCycleEnd = 1510;
constexpr int kCycleRestart = 20;

void SteerBall(Enemy& e, int d) {
  AttackObject* ball = KeptShot(e, e.aiVarB);
  if (ball == nullptr) return;  // no slot was free for it
  // Frame 21 places the ball 300 px right of and above the double before the leg's move, both at
  // the start and after each restart.
  if (d == 21) ball->SetPosition(e.x + 300, e.y - 300);
  for (const BallLeg& leg : kBallLegs) {
    if (d < leg.from || d > leg.to) continue;
    ball->x += leg.dx;
    ball->y += leg.dy;
    const int cx = static_cast<int>(ball->x + ball->width / 2);
    const int cy = static_cast<int>(ball->y + ball->height / 2);
    if (leg.randomEvery > 0 && d % leg.randomEvery == 0) {
      const int r = KitRandom(100);
      // r·2π/100 spreads the random shots over the full turn in 100 steps.
      Shot(e, cx, cy, r * 2 * 0.031415926535);
    }
    if (leg.ringEvery > 0 && d % leg.ringEvery == 0) {
      for (const auto& p : kRing) Shot(e, cx + p[0], cy + p[1], ENEMY_PI / 2);
    }
    // The first frame of each ring leg adds a three-shot column 40 px to one side of the ball.
    if (d == 710 || d == 830) {
      const int k = d == 710 ? 40 : -40;
      Shot(e, cx + k, cy, ENEMY_PI / 2);
      Shot(e, cx + k, cy - 30, ENEMY_PI / 2);
      Shot(e, cx + k, cy - 60, ENEMY_PI / 2);
    }
    break;
  }
}

// Frames 1..19 dash 50 px a frame to the left with a trail, 950 px in all. Frame 20 turns right,
// plays the cut-in and spawns the ball at double attack, its slot kept in aiVarB. At 1510 the
// frame goes back to 20 and the increment makes it 21, so the path restarts with no new ball or
// cut-in. After frame 960 of each cycle, an orb falls every 45 frames at a random offset of up to
// 300 px either side of the player.
void FinalPhase(Enemy& e, const Player& player) {
  const int d = e.frame;
  if (d > 960 && d % 45 == 0) DropOrb(e, player.x - 300 + KitRandom(600));
  if (d >= 1 && d <= 19) {
    RecordShownTrail(e, 5, d, 2);
    e.Move(-50, 0);
  } else if (d == 20) {
    e.facing = 1;
    e.PlayCutIn(kFinalCutIn);
    e.aiVarB = e.SpawnAttack(2 * e.attack, e.x + 300, e.y - 300, 1, ATTACK_LIGHT_BURST);
  } else if (d >= 21) {
    SteerBall(e, d);
    if (d == kCycleEnd) e.frame = kCycleRestart;
  }
  Show(e, 3);
  ++e.frame;
}

}  // namespace

Ruvak5Boss::Ruvak5Boss() { SetUpWithoutDrops(*this, kRuvak5); }

void Ruvak5Boss::Reset() { DuellistReset(*this, kStateEntrance); }

void Ruvak5Boss::Think(Player& player) {
  // A true result from either helper ends this frame's thinking.
  if (RunDeathIfDying(*this, kSheet, kSilentDeath)) return;
  if (RunDoubleSharedState(*this, kLook)) return;
  switch (state) {
    case DOUBLE_AIR:
      // Drifts 4 px a frame by facing. Once speedY reads 0, a coin roll starts the burst; on the
      // other outcome this state carries on and rolls again next frame.
      Move(facing == 0 ? -4 : 4, 0);
      Show(*this, 3);
      ++frame;
      if (speedY == 0) {
        const int r = KitRandom(2);
        roll = r;
        if (r == 0) {
          EndState(*this, kStateBurst);
        }
      }
      break;
    case kStateEntrance:
      // Plays the entrance cut-in once and hands over to the shared retreat.
      PlayCutIn(kEntranceCutIn);
      state = DOUBLE_RETREAT;
      break;
    case DOUBLE_DECIDE:
      Decide(*this, player);
      break;
    case kStateBurst:
      LightBurst(*this);
      break;
    case kStateBeam:
      LightBeam(*this);
      break;
    case kStateOrbs:
      LightOrbs(*this, player);
      break;
    case kStateFinal:
      FinalPhase(*this, player);
      break;
    default:
      break;
  }
}
