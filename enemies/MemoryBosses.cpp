/*
 * Runs the per-frame behaviour of a soul and four bosses, each as a switch on its state field
 * inside Think. Every Think first calls EnterDeathIfKilled and, once the state is STATE_DEATH,
 * hands each frame to RunDeathSequence with its own sheet and death form. Timing rests on the
 * shared frame counter: most states pre-increment it into a local c and compare c with fixed frame
 * numbers. roll keeps the last random draw, or a value a state needs later. Attacks are built from
 * SpawnAttack calls and a few file-local helpers, and the two Reset overrides clear fields a state
 * may leave changed at death.
 */
#include "core/SoundBank.h"
#include "enemies/MemoryBosses.h"

#include <cmath>

#include "core/Player.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"

namespace {

constexpr int kMemorykanriSheet = 710;  // memorykanri.png
constexpr int kNochi10Sheet = 714;      // nochi10.png
constexpr int kMadSheet = 718;          // mad.png
constexpr int kMasterSheet = 743;       // master.png
constexpr int kSoulSheet = 746;         // soul.png

constexpr int SND_UPEPE = 66;
constexpr int SND_CLASH = 79;
constexpr int SND_FWAVE = 49;

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kSoul = {kSoulSheet, 0, 3000, 300, 50, 50, 50, 0, 0, 10};
// By the field order above, the keeper has no gravity, a body box and 200 attack slots. The giant
// nochi keeps gravity and has a body box. Mad and the master both float.
constexpr EnemyFigures kMemorykanri = {kMemorykanriSheet, 0, 150000, 1000, 0, 100, 100, 1, 1, 200};
constexpr EnemyFigures kNochi10 = {kNochi10Sheet, ELEMENT_DARK, 150000, 1000, 0, 200, 200, 0, 1, 100};
constexpr EnemyFigures kMad = {kMadSheet, ELEMENT_DARK, 200000, 1500, 0, 200, 200, 1, 1, 200};
// The master's body box exists only while it charges.
constexpr EnemyFigures kMaster = {kMasterSheet, 0, 500000, 1500, 1000, 200, 200, 1, 0, 200};

// The bosses here keep their body box live while they fade; only the giant
// nochi switches it off, as the big nochis do.
constexpr DeathForm kSoulDeath = {SND_NOCHI00, 0, DEATH_ONE_CELL, 2, 0, 28};
constexpr DeathForm kCountingDeath = {SND_NOCHI00, 0, DEATH_COUNTING, 0, 10, 28};
constexpr DeathForm kMasterDeath = {SND_NOCHI00, 0, DEATH_ONE_CELL, 0, 0, 28};

}  // namespace

// ---- SoulEnemy -------------------------------------------------------------

namespace {
// Each section below numbers its own states from small integers, so the same value means a
// different state in each Think.
constexpr int SOUL_RISE = 2;
constexpr int SOUL_WALK = 3;
}  // namespace

SoulEnemy::SoulEnemy() {
  SetFigures(*this, kSoul);
  SetDrops(100, 32, 1, 7000, 0, 100 + KitRandom(200), 0, 0, 0);
  // Within the constructor this call resolves to SoulEnemy::Reset, so noGravity is cleared here
  // too.
  Reset();
}

// A soul killed while rising would otherwise come back without gravity
// and drift in the air for good.
void SoulEnemy::Reset() {
  noGravity = 0;
  Enemy::Reset();
}

void SoulEnemy::Think(Player& player) {
  EnterDeathIfKilled(*this);
  // Shots are re-aimed only while the soul has HP left.
  if (hp >= 1) ReaimTriggeredShots(*this, player);
  switch (state) {
    case STATE_AIRBORNE:
      Move(Ahead(*this, 2), 0);
      image = SheetCell(kSoulSheet, 0);
      break;
    case STATE_GROUND: {
      const int r = KitRandom(1000);
      // r below 20 starts a rise and 20 to 69 a walk. Any other roll leaves the soul standing, and
      // it rolls again next frame.
      roll = r;
      if (r < 20)
        EndState(*this, SOUL_RISE);
      else if (r < 70)
        EndState(*this, SOUL_WALK);
      break;
    }
    case SOUL_RISE: {
      // Gravity stays off for the whole rise so Move(0, -2) can lift it. If nothing blocks it, 50
      // frames lift it 100 pixels.
      noGravity = 1;
      Move(0, -2);
      const int c = ++frame;
      // Three cells, five frames each: c = 14 gives cell 2.
      image = SheetCell(kSoulSheet, (c / 5) % 3);
      if (c == 50) {
        facing = KitRandom(1);
        noGravity = 0;
        // The shot starts 30 pixels left of the body for facing 0. For facing 1 it starts at x +
        // 50, the right edge of the 50-wide body.
        SpawnAttack(attack, x - 30 + (width + 30) * facing, y, AimCentreAt(*this, player),
                    ATTACK_SPIRIT_SHOT);
        EndState(*this, STATE_GROUND);
      }
      break;
    }
    case SOUL_WALK: {
      // Facing 0 walks left 3 per frame and facing 1 right 3, so 29 frames cover up to 87 pixels.
      Move(facing * 6 - 3, 0);
      const int c = ++frame;
      image = SheetCell(kSoulSheet, (c / 5) % 2);
      if (c == 29) state = STATE_GROUND;
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, kSoulSheet, kSoulDeath);
      break;
    default:
      break;
  }
}

// ---- MemorykanriBoss -------------------------------------------------------

namespace {
constexpr int KANRI_FAN = 2;
constexpr int KANRI_WALK = 3;
}  // namespace

MemorykanriBoss::MemorykanriBoss() { SetUpWithoutDrops(*this, kMemorykanri); }

void MemorykanriBoss::Think(Player& player) {
  EnterDeathIfKilled(*this);
  if (hp >= 1) ReaimTriggeredShots(*this, player);
  switch (state) {
    case STATE_AIRBORNE:  // the entrance
      ++frame;
      image = SheetCell(kMemorykanriSheet, 0);
      // 180 frames of entrance, then a fan before any random choice is made.
      if (frame == 180) EndState(*this, KANRI_FAN);
      break;
    case STATE_GROUND: {
      image = SheetCell(kMemorykanriSheet, 0);
      const int r = KitRandom(1000);
      roll = r;
      // r below 100 fans and 100 to 399 walks. The rest stands and rolls again next frame.
      if (r < 100)
        EndState(*this, KANRI_FAN);
      else if (r < 400)
        EndState(*this, KANRI_WALK);
      break;
    }
    case KANRI_FAN: {
      const int c = ++frame;
      image = SheetCell(kMemorykanriSheet, (c / 15) % 4);
      // The single fan at c = 60 hits at ten times the attack, 10000 with these figures. The state
      // then lasts until c = 700.
      if (c == 60) ShotFan(*this, 10 * attack, x + 40, y, ENEMY_PI, 16, 16, ATTACK_SPIRIT_SHOT);
      if (c == 700) state = STATE_GROUND;
      break;
    }
    case KANRI_WALK: {
      // When Move returns 1 the keeper turns round, so it paces between obstacles.
      if (Move(facing * 4 - 2, 0) == 1) facing = 1 - facing;
      const int c = ++frame;
      image = SheetCell(kMemorykanriSheet, 0);
      // Volleys fire at c = 20, 40, ..., 120, six in all. Each has two pellets beside the body and
      // six wind shots from its middle. The one at 120 fires before the state ends.
      if (c % 20 == 0) {
        SpawnAttack(attack, x - 60, y, ENEMY_PI / 2, ATTACK_EARTH_PELLET);
        SpawnAttack(attack, x + width + 40, y, ENEMY_PI / 2, ATTACK_EARTH_PELLET);
        static const double kWindAngles[6] = {0,
                                              ENEMY_PI,
                                              -ENEMY_PI / 6,
                                              3.665191429083334,
                                              4.188790204666667,
                                              -ENEMY_PI / 3};
        for (double angle : kWindAngles)
          SpawnAttack(attack, x + width / 2 - 15, y, angle, ATTACK_WIND_SHOT);
      }
      if (c == 120) state = STATE_GROUND;
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, kMemorykanriSheet, kCountingDeath);
      break;
    default:
      break;
  }
}

// ---- Nochi10Boss -----------------------------------------------------------

namespace {
constexpr int N10_DASH = 2;
constexpr int N10_HOPS = 3;
constexpr int kBigJump = 35;
}  // namespace

Nochi10Boss::Nochi10Boss() { SetUpWithoutDrops(*this, kNochi10); }

void Nochi10Boss::Think(Player& player) {
  EnterDeathIfKilled(*this);
  switch (state) {
    case STATE_AIRBORNE:
      // step runs 0 to 9 while airborne and is cleared on the ground if it reached 10.
      ++step;
      if (step > 9) step = 0;
      // Drifts 13 per frame in the facing direction for the whole jump.
      Move(Ahead(*this, 13), 0);
      image = SheetCell(kNochi10Sheet, 0);
      // The first frame after a big jump: a curtain of falling pellets.
      if (speedY == kBigJump - 1) {
        // Nine pellets 120 apart at half attack (500). They run from 495 left of the centre to 465
        // right of it, 200 above the top edge.
        for (int k = 0; k < 9; ++k)
          SpawnAttack(attack / 2, x + width / 2 - 495 + 120 * k, y - 200, ENEMY_PI / 2,
                      ATTACK_PELLET);
      }
      break;
    case STATE_GROUND: {
      // Out of 100, below 20 dashes and 20 to 39 hops. Every other roll jumps at once with speedY
      // = kBigJump.
      const int r = KitRandom(100);
      roll = r;
      if (r < 20) {
        EndState(*this, N10_DASH);
      } else if (r < 40) {
        EndState(*this, N10_HOPS);
      } else {
        FacePlayer(*this, player);
        SoundBank::PlayEffect(SND_NOCHI01);
        speedY = kBigJump;
      }
      if (step == 10) step = 0;
      break;
    }
    case N10_DASH: {
      const int c = ++frame;
      // The dash runs in bands of c. 1 to 39 winds up facing the player, 40 to 299 runs 14 per
      // frame, 300 to 319 stands, 320 to 499 fires lasers, 500 to 529 stands, and 530 ends it.
      if (c < 40) {
        trail.Record(3, c, 1, x, y, image, facing);
        image = SheetCell(kNochi10Sheet, 1);
        FacePlayer(*this, player);
      } else if (c < 300) {
        image = SheetCell(kNochi10Sheet, 1);
        trail.Record(3, c, 5, x, y, image, facing);
        // Meeting something turns it round and sets frame to 300. The next frame then falls in the
        // standing band, so the run ends early.
        if (Move(Ahead(*this, 14), 0) == 1) {
          facing = 1 - facing;
          frame = 300;
        }
      } else if (c < 320) {
        image = SheetCell(kNochi10Sheet, 0);
      } else if (c < 500) {
        image = SheetCell(kNochi10Sheet, (c / 20) % 2);
        // Lasers alternate heights every 40 frames: at y for c = 320, 400 and 480, and at y + 100
        // for c = 360 and 440. Each hits at three times the attack.
        if (c % 80 == 0) SpawnAttack(3 * attack, x, y, facing, ATTACK_WIND_LASER);
        if (c % 80 == 40) SpawnAttack(3 * attack, x, y + 100, facing, ATTACK_WIND_LASER);
      } else if (c < 530) {
        image = SheetCell(kNochi10Sheet, 0);
      } else {
        EndState(*this, STATE_GROUND);
      }
      break;
    }
    case N10_HOPS: {
      const int c = ++frame;
      if (c < 40) {
        image = SheetCell(kNochi10Sheet, 0);
        FacePlayer(*this, player);
      } else if (c < 300) {
        // Hops start at c = 60, 90, ..., 270, eight in all, each with speedY = 10.
        if (c % 30 == 0) {
          SoundBank::PlayEffect(SND_NOCHI01);
          speedY = 10;
        }
        // Water shots fire only while airborne with zero vertical speed.
        if (landed == 0 && speedY == 0) WaterShotPair(*this);
        image = SheetCell(kNochi10Sheet, (c / 10) % 2);
      } else if (c < 360) {
        image = SheetCell(kNochi10Sheet, 0);
      } else {
        EndState(*this, STATE_GROUND);
      }
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, kNochi10Sheet, DEATH_FORM_BIG_NOCHI);
      break;
    default:
      break;
  }
}

// ---- MadBoss ---------------------------------------------------------------

namespace {

constexpr int MAD_RAIN = 2;
constexpr int MAD_BURST = 3;
constexpr int MAD_STAR = 4;
constexpr int MAD_TRIPLE = 5;

enum DripFormation { DRIPS_SYMMETRIC = 0, DRIPS_RIGHTWARD = 1, DRIPS_LEFTWARD = 2 };

// Seven rows from y + 50 down; each drip's direction is how far it spreads
// sideways before it falls.
void SpawnDrips(Enemy& e, DripFormation formation) {
  // Every drip hits at three times the attack, and rows 2 and 3 start 20 further out. Rightward
  // row 1 spawns at cx, y + 70 with directions 500 and 450. Leftward row 1 spawns at cx - 20 with
  // -500 and -450. Row 6 of either sends one drip with direction 0.
  const int power = 3 * e.attack;
  const int cx = e.x + e.width / 2;
  for (int row = 0; row < 7; ++row) {
    const int y = e.y + 50 + 20 * row;
    const bool shifted = row == 2 || row == 3;  // the rows at y + 90 and y + 110
    switch (formation) {
      case DRIPS_SYMMETRIC: {
        // Spreads shrink by 50 a row, so rows 5 and 6 of the symmetric formation drop both drips
        // of the pair with spread 0.
        static const int kSpread[7] = {250, 200, 150, 100, 50, 0, 0};
        const int s = kSpread[row];
        e.SpawnAttack(power, cx + (shifted ? -40 : -20), y, -s, ATTACK_DRIP);
        e.SpawnAttack(power, cx + (shifted ? 20 : 0), y, s, ATTACK_DRIP);
        break;
      }
      case DRIPS_RIGHTWARD:
      case DRIPS_LEFTWARD: {
        const int sign = formation == DRIPS_RIGHTWARD ? 1 : -1;
        // Rightward drips start right of the centre (0 or 20), leftward ones left of it (-20 or
        // -40).
        const int dx = formation == DRIPS_RIGHTWARD ? (shifted ? 20 : 0) : (shifted ? -40 : -20);
        if (row == 6) {
          e.SpawnAttack(power, cx + dx, y, 0, ATTACK_DRIP);
        } else {
          // Two drips a row, 50 apart in spread, from 600 and 550 in row 0 down to 100 and 50 in
          // row 5.
          e.SpawnAttack(power, cx + dx, y, sign * (600 - 100 * row), ATTACK_DRIP);
          e.SpawnAttack(power, cx + dx, y, sign * (550 - 100 * row), ATTACK_DRIP);
        }
        break;
      }
    }
  }
}

void StartRain(Enemy& e, DripFormation formation) {
  SoundBank::PlayEffect(SND_INN);
  SpawnDrips(e, formation);
}

}  // namespace

MadBoss::MadBoss() { SetUpWithoutDrops(*this, kMad); }

void MadBoss::Think(Player& player) {
  EnterDeathIfKilled(*this);
  switch (state) {
    case STATE_AIRBORNE:  // the entrance
      ++frame;
      image = SheetCell(kMadSheet, 0);
      if (frame == 180) EndState(*this, MAD_RAIN);
      break;
    case STATE_GROUND: {
      image = SheetCell(kMadSheet, 0);
      const int r = KitRandom(1000);
      roll = r;
      // frame is cleared here so that each chosen state counts c from 1.
      frame = 0;
      // r below 250 rains: a single rain at 100000 HP or more, the triple rain below that. 250 to
      // 499 bursts and the rest stars.
      if (r < 250)
        state = hp >= 100000 ? MAD_RAIN : MAD_TRIPLE;
      else if (r < 500)
        state = MAD_BURST;
      else
        state = MAD_STAR;
      break;
    }
    case MAD_RAIN: {
      // roll: 0 symmetric, 1 rightward, 2 leftward (the player is left of it).
      if (frame == 0) {
        // facing becomes 1 only for the rightward rain. A draw of 1 turns into leftward whenever
        // the player is to the left.
        int r = KitRandom(1);
        if (r == 1 && player.x < x) r = 2;
        roll = r;
        facing = r == 1 ? 1 : 0;
      }
      const int c = ++frame;
      const int cell = (c / 15) % 2;
      // The symmetric rain alternates cells 0 and 2, a sided rain cells 0 and 1, every 15 frames.
      image = SheetCell(kMadSheet, roll == 0 ? cell * 2 : cell);
      // roll is clamped to 0..2 before the cast, so any other value falls back to the symmetric
      // formation.
      if (c == 60) StartRain(*this, static_cast<DripFormation>(roll >= 0 && roll <= 2 ? roll : 0));
      if (c == 250) state = STATE_GROUND;
      break;
    }
    case MAD_BURST: {
      const int c = ++frame;
      image = SheetCell(kMadSheet, 3);
      // The burst fires once at c = 20, and the state ends at c = 100.
      if (c == 20) {
        SoundBank::PlayEffect(SND_FWAVE);
        const double aim = AimCentreAt(*this, player);
        for (int i = 0; i < 30; ++i) {
          const int r = KitRandom(100);
          const int j1 = KitRandom(60);
          const int j2 = KitRandom(60);
          // Each pellet starts within a 60-pixel square around the centre. Its angle is the aim
          // minus 0.196... plus r times 0.0039...: r = 0 gives the lowest shift and r = 50 no
          // shift.
          SpawnAttack(attack, CentreX(*this) - 40 + j1, CentreY(*this) - 40 + j2,
                      aim + r * 0.003926990816875 - 0.19634954084375, ATTACK_EARTH_PELLET_FAST);
        }
      }
      if (c == 100) state = STATE_GROUND;
      break;
    }
    case MAD_STAR: {
      image = SheetCell(kMadSheet, 0);
      // It faces the player on the first frame only, then paces 5 per frame, turning whenever Move
      // returns 1.
      if (frame == 0) FacePlayer(*this, player);
      if (Move(facing * 10 - 5, 0) == 1) facing = 1 - facing;
      const int c = ++frame;
      if (c == 30) {
        const double aim = AimCentreAt(*this, player);
        // Five pellets at c = 30: the first straight at the player, each next one 1.2566370614
        // further round.
        for (int k = 0; k < 5; ++k)
          SpawnAttack(attack, CentreX(*this) - 10, CentreY(*this) - 10, aim + k * 1.2566370614,
                      ATTACK_EARTH_PELLET_FAST);
      }
      if (c == 60) state = STATE_GROUND;
      break;
    }
    case MAD_TRIPLE: {
      const int c = ++frame;
      const int cell = (c / 15) % 2;
      // Bands: 1 to 39 faces right, 40 to 79 left, 80 to 149 shows cells 0 and 2, then cell 0.
      // Rains fire at 40, 80 and 150, and the state ends at 250.
      if (c < 40) {
        image = SheetCell(kMadSheet, cell);
        facing = 1;
      } else if (c < 80) {
        image = SheetCell(kMadSheet, cell);
        facing = 0;
      } else if (c < 150) {
        image = SheetCell(kMadSheet, cell * 2);
      } else {
        image = SheetCell(kMadSheet, 0);
      }
      if (c == 40) StartRain(*this, DRIPS_RIGHTWARD);
      if (c == 80) StartRain(*this, DRIPS_LEFTWARD);
      if (c == 150) StartRain(*this, DRIPS_SYMMETRIC);
      if (c == 250) state = STATE_GROUND;
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, kMadSheet, kCountingDeath);
      break;
    default:
      break;
  }
}

// ---- MasterBoss ------------------------------------------------------------

namespace {

constexpr int MASTER_DRIFT = 1;
constexpr int MASTER_VOLLEY = 2;
constexpr int MASTER_CHARGE = 3;
constexpr int MASTER_RECOVER = 4;
constexpr int kChargeElement = -4;    // only fire gets through the barrier
constexpr int kChargeEndsAfter = 50000;  // HP lost during one charge

struct Offset {
  int dx, dy;
};

constexpr Offset kWindShotFormation[8] = {{-45, -15}, {15, -15}, {-15, -45}, {-15, 15},
                                          {-45, -45}, {-45, 15}, {15, -45},  {15, 15}};
constexpr Offset kPelletFormation[8] = {{-65, -15}, {35, -15}, {-15, -65}, {-15, 35},
                                        {-45, -45}, {-45, 15}, {15, -45},  {15, 15}};
// An arrowhead; the last point repeats the eighth.
constexpr Offset kNeedleFormation[13] = {{-15, -75}, {-35, -45}, {5, -45},  {-55, -15}, {25, -15},
                                         {-75, 15},  {45, 15},   {-95, 45}, {65, 45},   {25, 45},
                                         {-15, 45},  {-55, 45},  {-95, 45}};

template <std::size_t N>
void Formation(Enemy& e, const Offset (&points)[N], int power, double angle, int type) {
  // Points are offsets from the centre of the body box. Every shot in one formation shares the
  // same power, angle and type.
  const int cx = e.x + e.width / 2;
  const int cy = e.y + e.height / 2;
  for (const Offset& p : points) e.SpawnAttack(power, cx + p.dx, cy + p.dy, angle, type);
}

// 2 * r - 1 turns a 0 into -1 and a 1 into +1.
int TwoWay() { return 2 * KitRandom(1) - 1; }

void AnimateUpepe(Enemy& e, int c) {
  // The sound plays at c = 5, 15, 25, ... and the image alternates cells 0 and 2 every five
  // frames.
  if (c % 10 == 5) SoundBank::PlayEffect(SND_UPEPE);
  e.image = SheetCell(kMasterSheet, ((c / 5) % 2) * 2);
}

}  // namespace

MasterBoss::MasterBoss() { SetUpWithoutDrops(*this, kMaster); }

// A master killed during its charge would otherwise come back behind the
// barrier with a body box.
void MasterBoss::Reset() {
  element = 0;
  hasBodyHit = 0;
  Enemy::Reset();
}

void MasterBoss::Think(Player& player) {
  EnterDeathIfKilled(*this);
  switch (state) {
    case STATE_AIRBORNE:
      // A zero drift speed would never move or bounce, so a zero speed on either axis is set to
      // -1. Later entries keep speeds already set, such as the ±1 from recovery.
      if (aiVarA == 0) aiVarA = -1;
      if (aiVarB == 0) aiVarB = -1;
      image = SheetCell(kMasterSheet, 0);
      // STATE_AIRBORNE is a one-frame hand-off to drifting.
      state = MASTER_DRIFT;
      break;
    case MASTER_DRIFT:
      ++frame;
      image = SheetCell(kMasterSheet, 0);
      // Each axis reverses on its own when Move returns 1, so the master bounces about the room.
      if (Move(aiVarA, 0) == 1) aiVarA = -aiVarA;
      if (Move(0, aiVarB) == 1) aiVarB = -aiVarB;
      ++step;
      if (step == 40) step = 0;
      // After 101 frames of drifting it rolls out of 1000: below 900 a volley, otherwise a charge.
      if (frame > 100) {
        step = 0;
        frame = 0;
        const int r = KitRandom(1000);
        roll = r;
        state = r < 900 ? MASTER_VOLLEY : MASTER_CHARGE;
      }
      break;
    case MASTER_VOLLEY: {
      image = SheetCell(kMasterSheet, 1);
      const int c = ++frame;
      // The volley waits 30 frames and fires once on the 31st. It then hands back to
      // STATE_AIRBORNE, which resumes the drift at once.
      if (c > 30) {
        const int r = KitRandom(100);
        roll = r;
        EndState(*this, STATE_AIRBORNE);
        const double aim = AimCentreAt(*this, player);
        SoundBank::PlayEffect(SND_UPEPE);
        // Below 30 of 100 fires eight wind shots at half attack (750), and 30 to 59 eight pellets.
        // Any other roll fires the thirteen-point needle arrowhead.
        if (r < 30)
          Formation(*this, kWindShotFormation, static_cast<int>(attack * 0.5), aim, ATTACK_WIND_SHOT);
        else if (r < 60)
          Formation(*this, kPelletFormation, attack, aim, ATTACK_PELLET);
        else
          Formation(*this, kNeedleFormation, attack, aim, ATTACK_DARK_NEEDLE);
      }
      break;
    }
    case MASTER_CHARGE: {
      // roll holds the HP at the start of the charge.
      const int c = ++frame;
      // Frames 1 to 59 wind up, 60 raises the barrier, 61 aims, 62 to 69 wait and 70 to 119 fly.
      // At 120 frame drops back to 60, so the next frame is 61 again and the master re-aims and
      // repeats.
      if (c < 60) {
        AnimateUpepe(*this, c);
      } else if (c == 60) {
        // HP is recorded only at c = 60. The loop back from 120 resumes at 61, so this baseline
        // holds for the whole charge.
        roll = hp;
        image = SheetCell(kMasterSheet, 2);
        // The body box hits at one and a half times the attack, 2250 here. Slot 0 gets element 0
        // while the body itself takes kChargeElement.
        SetBodyHit(static_cast<int>(attack * 1.5), 60);
        if (attackCount > 0) attacks[0].element = 0;
        element = kChargeElement;
        hasBodyHit = 1;
      } else if (c == 61) {
        SoundBank::PlayEffect(SND_UPEPE);
        const double aim = AimCentreAt(*this, player);
        // The aim becomes a velocity truncated toward zero. An aim of 0.5 gives cos 0.88 and sin
        // 0.48, so (2, 1) per frame.
        aiVarA = static_cast<int>(std::cos(aim) * 3);
        aiVarB = static_cast<int>(std::sin(aim) * 3);
      }
      // Straight through the walls.
      if (c >= 70 && c < 120) {
        // x and y change directly, not through Move, so walls never stop or turn it.
        x += aiVarA;
        y += aiVarB;
      }
      if (c >= 120) frame = 60;
      // The test runs on every charge frame from 60 on. With roll = 120000, falling to 70000 HP or
      // less ends the charge, clears slot 0, and drops the barrier and body box.
      if (frame >= 60 && roll - hp >= kChargeEndsAfter) {
        EndState(*this, MASTER_RECOVER);
        if (attackCount > 0) attacks[0].Clear();
        element = 0;
        hasBodyHit = 0;
      }
      break;
    }
    case MASTER_RECOVER: {
      // The teleport happens when frame is 30 before the increment, on the 31st recovery frame.
      // The clash sound plays on the first.
      if (frame == 30) {
        x = 400;
        y = 400;
      }
      if (frame == 0) SoundBank::PlayEffect(SND_CLASH);
      const int c = ++frame;
      if (c < 60) {
        AnimateUpepe(*this, c);
      } else {
        // Recovery ends at c = 60 with fresh drift speeds of -1 or +1 on each axis.
        aiVarA = TwoWay();
        aiVarB = TwoWay();
        EndState(*this, STATE_AIRBORNE);
      }
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, kMasterSheet, kMasterDeath);
      break;
    default:
      break;
  }
}
