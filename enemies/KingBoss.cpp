/*
 * Runs the king as a frame-counted state machine. State 1 rolls a number and looks up the next
 * move in a table keyed by HP band and by whether the player stands higher. Each move counts frame
 * up, spawns its attacks at fixed frames and hands back to state 1 or to the pause. HP that falls
 * to the hold is pinned there, which makes the next choice the last phase; that phase ends by
 * setting HP to 1, after which only walking is chosen. The money field doubles as the shield
 * counter, read by Think, OnHit and Draw alike.
 */
#include "core/SoundBank.h"
#include "enemies/KingBoss.h"

#include <cmath>
#include <cstdlib>

#include "core/DrawHelpers.h"
#include "core/Player.h"
#include "core/AttackMedia.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"

namespace {

// Cell 0 shows in the pause, choice and shield states, cells 2 and 3 alternate during attacks, and
// cell 4 holds through the last phase.
constexpr int kSheet = 738;        // king.png
constexpr int kWingSlot = 235;     // wing.png
constexpr int kIceSlot = 175;      // efect53.png
constexpr int kFlameSlot = 251;    // hit03.png

constexpr int kSndFwave = 49;    // e_fwave.wav
constexpr int kSndBall = 50;     // e_ball.wav
constexpr int kSndTumuji = 56;   // e_tumuji.wav
constexpr int kSndIssen = 68;    // e_issen.wav
constexpr int kSndStep = 74;     // e_kingasi.wav
constexpr int kSndClash = 79;    // e_clash.wav
constexpr int kSndJudge = 99;    // bmimi02.wav

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kFigures = {kSheet, -6, 400000, 1000, 0, 100, 100, 0, 0, 200};
constexpr DeathForm kDeath = {SND_NOCHI00, 0, DEATH_COUNTING, 0, 10, 28};

constexpr double kPi = ENEMY_PI;

// With no shield up, attack equals kNormalAttack and element equals kDark, the values kFigures
// starts with. ChooseFor tests exactly these two, so figures that differ from them would make
// every shield row walk instead.
constexpr int kNormalAttack = 1000;
constexpr int kFlameAttack = 2000;
constexpr int kDark = -6;
constexpr int kIce = -4;

enum : int {
  kPause = 0,
  kChoose = 1,
  kFireFan = 2,
  kMarch = 3,
  kWalk = 4,
  kBursts = 5,
  kEarthCross = 6,
  kJudgement = 7,
  kCyclone = 8,
  kIceShield = 9,
  kFlameShield = 11,
  kLifeFall = 12,
  kLastPhase = 13,
  kDashCross = 14,
  // Not a state: a marker that ChooseFor turns into one of the two shield states.
  kShield = -1,  // the shield column of the choice table
};

// The choice table: rows of (highest roll, state), by HP band and whether
// the player stands above the king.
struct ChoiceRow {
  int upTo;
  int state;
};
struct ChoiceBand {
  int aboveHp;  // the band holds for HP above this
  bool above;
  ChoiceRow rows[10];
};
// Bands are scanned in order and the first whose aboveHp is below the current HP, on the matching
// side, wins: HP 250000 skips both 300000 bands. From above, rolls up to 299 are bursts and
// 300..349 earth cross; from below, bursts stop at 249 and earth cross covers 250..349. Shields
// get no rows above 300000 HP, 30 or 40 rolls in the middle band and 100 in the last.
constexpr ChoiceBand kBands[6] = {
    {300000, true,
     {{99, kFireFan}, {199, kMarch}, {299, kBursts}, {349, kEarthCross}, {399, kDashCross},
      {419, kJudgement}, {439, kCyclone}, {459, kLifeFall}, {1000, kWalk}, {1000, kWalk}}},
    {300000, false,
     {{99, kFireFan}, {199, kMarch}, {249, kBursts}, {349, kEarthCross}, {399, kDashCross},
      {419, kJudgement}, {439, kCyclone}, {459, kLifeFall}, {1000, kWalk}, {1000, kWalk}}},
    {200000, true,
     {{99, kFireFan}, {199, kMarch}, {299, kBursts}, {349, kEarthCross}, {399, kDashCross},
      {419, kJudgement}, {439, kCyclone}, {459, kLifeFall}, {489, kShield}, {1000, kWalk}}},
    {200000, false,
     {{99, kFireFan}, {199, kMarch}, {249, kBursts}, {349, kEarthCross}, {399, kDashCross},
      {419, kJudgement}, {439, kCyclone}, {459, kLifeFall}, {499, kShield}, {1000, kWalk}}},
    {100000, true,
     {{99, kFireFan}, {199, kMarch}, {299, kBursts}, {349, kEarthCross}, {399, kDashCross},
      {429, kJudgement}, {459, kCyclone}, {489, kLifeFall}, {589, kShield}, {1000, kWalk}}},
    {100000, false,
     {{99, kFireFan}, {199, kMarch}, {249, kBursts}, {349, kEarthCross}, {399, kDashCross},
      {429, kJudgement}, {459, kCyclone}, {489, kLifeFall}, {589, kShield}, {1000, kWalk}}},
};

int CellAlternating(int c, int period) { return 2 + (c / period) % 2; }

// Hovering: a vertical speed of 1 holds the king against gravity.
void Hover(Enemy& e) { e.speedY = 1; }

// Moves a kept water burst; a burst the pool had no room for stays unknown.
void MoveBurst(Enemy& e, int slot, int dx, int dy) {
  if (AttackObject* burst = KeptShot(e, slot))
    burst->SetPosition(static_cast<int>(burst->x + dx), static_cast<int>(burst->y + dy));
}

// Fires water pellets at angle π/2 from a kept burst: one from the point (35, 35) inside it, or
// with ring set four from points 30 px above, below, left and right of it. A burst with no kept
// shot fires nothing.
void PelletsFromBurst(Enemy& e, int slot, bool ring) {
  const AttackObject* burst = KeptShot(e, slot);
  if (burst == nullptr) return;
  const int bx = static_cast<int>(burst->x);
  const int by = static_cast<int>(burst->y);
  if (!ring) {
    e.SpawnAttack(e.attack, bx + 35, by + 35, kPi / 2, ATTACK_WATER_PELLET);
    return;
  }
  static constexpr int kRing[4][2] = {{35, 65}, {35, 5}, {5, 35}, {65, 35}};
  for (const auto& o : kRing) e.SpawnAttack(e.attack, bx + o[0], by + o[1], kPi / 2, ATTACK_WATER_PELLET);
}

// Draws a shield as up to nine translucent pieces around the 100 by 100 body. The centre piece
// always shows, four inner corner pieces show while worn is under 6666, and four outer pieces
// while it is under 3333. A shield worn by 5000 shows five pieces; one worn by 7000 shows only the
// centre.
void DrawShieldPieces(int x, int y, int image, int worn) {
  static constexpr int kOuter[4][2] = {{25, -25}, {-25, 25}, {75, 25}, {25, 75}};
  static constexpr int kInner[4][2] = {{0, 0}, {50, 0}, {0, 50}, {50, 50}};
  if (worn < 3333)
    for (const auto& p : kOuter) DrawImageFacingAlphaAtCamera(x + p[0], y + p[1], 1, SlotImage(image), 150);
  if (worn < 6666)
    for (const auto& p : kInner) DrawImageFacingAlphaAtCamera(x + p[0], y + p[1], 1, SlotImage(image), 150);
  DrawImageFacingAlphaAtCamera(x + 25, y + 25, 1, SlotImage(image), 150);
}

}  // namespace

KingBoss::KingBoss() {
  // money is zeroed here and serves below as the shield wear counter rather than a reward.
  money = 0;
  SetUpWithoutDrops(*this, kFigures);
}

// Past the two HP checks, the first row of the matching band whose bound is at least r decides.
// Example: HP 250000, player below, r 495 passes the 459 row and stops at 499, a shield row. HP at
// or below the hold, other than the two checked values, matches no band and walks.
int KingBoss::ChooseFor(int r, bool playerAbove) const {
  if (hp == kHoldHp) return kLastPhase;
  if (hp == 1) return kWalk;
  for (const ChoiceBand& band : kBands) {
    if (hp <= band.aboveHp || band.above != playerAbove) continue;
    for (const ChoiceRow& row : band.rows) {
      if (r > row.upTo) continue;
      if (row.state != kShield) return row.state;
      // Only one shield at a time: with either up, the band walks.
      if (attack != kNormalAttack || element != kDark) return kWalk;
      // Odd rolls raise the ice shield and even ones the flame shield, so r 495 gives ice.
      return r % 2 == 1 ? kIceShield : kFlameShield;
    }
    // Reached only for a roll above every bound in the rows.
    return kWalk;
  }
  return kWalk;
}

void KingBoss::Think(Player& player) {
  // The HP hold: only a hit from above the hold, or the last phase, kills.
  if (hp < 1) {
    EnterDeathIfKilled(*this);
  } else if (hp <= kHoldHp && hp != 1) {
    hp = kHoldHp;
  }
  // Raising the ice shield stored the HP of that moment in money, so money minus hp is the damage
  // taken since. Example: a shield raised at 250000 breaks once HP reaches 240000.
  if (element == kIce && money - hp >= kShieldBreak) {
    element = kDark;
    money = 0;
    SoundBank::PlayEffect(kSndClash);
  }

  switch (state) {
    case kPause:
      ++frame;
      image = SheetCell(kSheet, 0);
      if (frame == 180) {
        EndState(*this, kFireFan);
      }
      break;
    case kChoose: {
      image = SheetCell(kSheet, 0);
      // Zeroing frame here lets states that end by setting kChoose directly start the next move at
      // frame 0. A smaller y means the player is higher.
      frame = 0;
      const int r = KitRandom(1000);
      roll = r;
      state = ChooseFor(r, player.y < y);
      break;
    }
    case kFireFan: {
      const int c = ++frame;
      image = SheetCell(kSheet, CellAlternating(c, 10));
      if (c == 20) {
        // Each pellet leaves at r/100 of the way across a spread of π/n centred on the aim. With n
        // 14 the fan is about 13 degrees wide above 300000 HP; with n 6, at 200000 and below, it
        // is 30 degrees. The spawn point gets random jitter on both axes.
        const int n = hp > 300000 ? 14 : hp > 200000 ? 10 : 6;
        SoundBank::PlayEffect(kSndFwave);
        const double a = AimCentreAt(*this, player);
        for (int i = 0; i < 40; ++i) {
          const int r = KitRandom(100);
          const int j1 = KitRandom(60);
          const int j2 = KitRandom(60);
          SpawnAttack(attack, x + width / 2 - 40 + j1, y + height / 2 - 40 + j2,
                      a + r * kPi / (100 * n) - kPi / (2 * n), ATTACK_FIRE_PELLET);
        }
      }
      if (c == 80) {
        EndState(*this, kChoose);
      }
      break;
    }
    case kMarch: {
      const int c = ++frame;
      if (c < 1000) {
        if (c % 8 == 0) SoundBank::PlayEffect(kSndStep);
        image = SheetCell(kSheet, (c / 10) % 2);
        // Walks at 6 px a frame until Move returns 1, then jumps frame to 1000. On the next frame,
        // 1001, the king turns and gets speedY 22.
        if (Move(facing * 12 - 6, 0) == 1) frame = 1000;
      } else if (c == 1001) {
        facing = 1 - facing;
        speedY = 22;
      }
      // Two 30-frame volleys, 1030..1059 and 1090..1119. Each frame hovers, slides 30 px and fires
      // two to four half-strength wind cutters depending on HP.
      if ((c >= 1030 && c < 1060) || (c >= 1090 && c < 1120)) {
        if (c == 1030 || c == 1090) SoundBank::PlayEffect(kSndIssen);
        const int p = attack / 2;
        SpawnAttack(p, x + 35, y + 35, facing, ATTACK_WIND_CUTTER);
        SpawnAttack(p, x + 35, y + 70, facing, ATTACK_WIND_CUTTER);
        if (hp <= 300000) SpawnAttack(p, x + 35, y + 105, facing, ATTACK_WIND_CUTTER);
        if (hp <= 200000) SpawnAttack(p, x + 35, y, facing, ATTACK_WIND_CUTTER);
        Hover(*this);
        Move(facing * 60 - 30, 0);
      }
      // The turn between the two volleys sends the second back the other way.
      if (c == 1060) facing = 1 - facing;
      if (c == 1150) {
        EndState(*this, kChoose);
      }
      break;
    }
    case kWalk: {
      // Reading frame before the increment puts the face-the-player and the first step sound on
      // frame 0. Speed rises from 5 to 7 as HP falls, and a Move result of 1 turns the king round.
      // After 30 frames it chooses again.
      const int f = frame;
      image = SheetCell(kSheet, (f / 10) % 2);
      if (f == 0) FacePlayer(*this, player);
      if (f % 15 == 0) SoundBank::PlayEffect(kSndStep);
      const int s = hp > 300000 ? 5 : hp > 200000 ? 6 : 7;
      if (Move(Ahead(*this, s), 0) == 1) facing = 1 - facing;
      if (++frame == 30) state = kChoose;
      break;
    }
    case kBursts: {
      const int c = ++frame;
      image = SheetCell(kSheet, CellAlternating(c, 10));
      // The four bursts' slots live in aiVarA, aiVarB, step and roll.
      if (c == 20) {
        aiVarA = SpawnAttack(attack, x, y, facing, ATTACK_WATER_BURST);
        aiVarB = SpawnAttack(attack, x, y, facing, ATTACK_WATER_BURST);
        step = SpawnAttack(attack, x, y, facing, ATTACK_WATER_BURST);
        roll = SpawnAttack(attack, x, y, facing, ATTACK_WATER_BURST);
      }
      // For 19 frames the first two bursts climb 10 px a frame and the other two 15 (190 and 285
      // px). From frame 50, aiVarA and step drift left and aiVarB and roll drift right, 10 px a
      // frame for 80 frames.
      if (c >= 21 && c < 40) {
        MoveBurst(*this, aiVarA, 0, -10);
        MoveBurst(*this, aiVarB, 0, -10);
        MoveBurst(*this, step, 0, -15);
        MoveBurst(*this, roll, 0, -15);
      }
      if (c >= 50 && c < 130) {
        MoveBurst(*this, aiVarA, -10, 0);
        MoveBurst(*this, step, -10, 0);
        MoveBurst(*this, aiVarB, 10, 0);
        MoveBurst(*this, roll, 10, 0);
        // Frames 60, 80, 100 and 120 fire. At 300000 HP and below, one pellet leaves each of the
        // first two bursts; at 200000 and below a ring is added, so five leave each burst.
        if (c % 20 == 0) {
          if (hp <= 300000) {
            PelletsFromBurst(*this, aiVarA, false);
            PelletsFromBurst(*this, aiVarB, false);
          }
          if (hp <= 200000) {
            PelletsFromBurst(*this, aiVarA, true);
            PelletsFromBurst(*this, aiVarB, true);
          }
        }
      }
      if (c == 130) {
        // Clearing the four slots also resets roll, which held a burst slot here rather than a
        // choice roll.
        aiVarA = aiVarB = step = roll = 0;
        EndState(*this, kChoose);
      }
      break;
    }
    case kEarthCross: {
      const int c = ++frame;
      image = SheetCell(kSheet, CellAlternating(c, 10));
      if (c == 20) SoundBank::PlayEffect(kSndFwave);
      // Two salvos five frames apart, at angles 3π/2, 0 and π. The 5π/4 and 7π/4 shots join at
      // 300000 HP and below, and rocks replace pellets at 200000 and below.
      if (c == 20 || c == 25) {
        const int type = hp > 200000 ? ATTACK_EARTH_PELLET : ATTACK_EARTH_ROCK;
        const int sx = x + width / 2 - 15;
        const int sy = y + height / 2 - 15;
        SpawnAttack(attack, sx, sy, 3 * kPi / 2, type);
        SpawnAttack(attack, sx, sy, 0, type);
        SpawnAttack(attack, sx, sy, kPi, type);
        if (hp <= 300000) {
          SpawnAttack(attack, sx, sy, 5 * kPi / 4, type);
          SpawnAttack(attack, sx, sy, 7 * kPi / 4, type);
        }
      }
      if (c == 90) state = kChoose;
      break;
    }
    case kJudgement:
    case kCyclone:
    case kLifeFall: {
      const int f = frame;
      const int c = ++frame;
      // The shared opening: run 70 frames, turn, cut-in at 80, rise.
      if (f == 0) facing = 1 - facing;
      if (c < 70) {
        image = SheetCell(kSheet, 0);
        Move(facing * 20 - 10, 0);
        trail.Record(2, c, 3, x, y, image, facing);
      } else if (c == 70) {
        facing = 1 - facing;
      } else if (c < 80) {
        image = SheetCell(kSheet, 0);
      } else if (c == 80) {
        image = SheetCell(kSheet, 0);
        PlayCutIn(state == kJudgement ? 16 : state == kCyclone ? 17 : 20);
      } else if (c < 100) {
        Hover(*this);
        Move(0, -15);
      } else if (state == kJudgement) {
        if (c < 130) {
          Hover(*this);
        } else if (c < 190) {
          if (c == 130) SoundBank::PlayEffect(kSndJudge);
          image = SheetCell(kSheet, CellAlternating(c, 5));
          Hover(*this);
          // Each frame from 130 to 189 fires five triple-strength bolts from points 75 px apart
          // along a diagonal. Facing picks both the side of the line and the bolt angle, π/4 or
          // 3π/4.
          for (int k = 75; k <= 375; k += 75) {
            if (facing == 1)
              SpawnAttack(3 * attack, x + width + k - 300, y + height - k, kPi / 4, ATTACK_LIGHT_BOLT);
            else
              SpawnAttack(3 * attack, x - k + 240, y + height - k, 3 * kPi / 4, ATTACK_LIGHT_BOLT);
          }
        } else if (c < 230) {
          Hover(*this);
        } else {
          state = kPause;
        }
      } else if (c < 130) {
        Move(facing * 20 - 10, 0);
        Hover(*this);
      } else if (state == kCyclone) {
        if (c < 490) {
          image = SheetCell(kSheet, CellAlternating(c, 5));
          Hover(*this);
          if (c % 15 == 0) {
            SoundBank::PlayEffect(kSndTumuji);
            // o grows with c to 300 at frame 300 and then shrinks as 620 − c, so at c 450 it is
            // 170. The two bolts spawn o px either side of the centre, and each aims at the player
            // from its own spawn point through atan2.
            const int o = c < 310 ? c : 620 - c;
            const int ex = x + width / 2 - 25;
            const int ey = y + height / 2 - 25;
            const int dx = CentreDx(*this, player);
            const int dy = CentreDy(*this, player);
            SpawnAttack(attack, ex + o, ey, std::atan2(dy, dx - o), ATTACK_WIND_BOLT);
            SpawnAttack(attack, ex - o, ey, std::atan2(dy, dx + o), ATTACK_WIND_BOLT);
          }
        } else if (c < 520) {
          Hover(*this);
        } else {
          state = kPause;
        }
      } else {
        // Bolts spawn on a row 800 px wide that starts 405 px left of the centre. The gap between
        // them shrinks from 10 to 7 to 5 frames as the move runs, with a sound every third bolt.
        // Frame 730 closes with ten bolts 80 px apart across the row.
        const int bx = x + width / 2 - 405;
        const int by = y + height / 2 - 5;
        if (c < 730) {
          image = SheetCell(kSheet, CellAlternating(c, 5));
          Hover(*this);
          const int every = c < 280 ? 10 : c < 430 ? 7 : 5;
          if (c % (3 * every) == 0) SoundBank::PlayEffect(kSndBall);
          if (c % every == 0) SpawnAttack(attack, bx + KitRandom(800), by, kPi / 2, ATTACK_EARTH_BOLT);
        } else if (c == 730) {
          for (int k = 0; k < 10; ++k) SpawnAttack(attack, bx + 80 * k, by, kPi / 2, ATTACK_EARTH_BOLT);
        } else if (c < 920) {
          Hover(*this);
        } else {
          state = kPause;
        }
      }
      break;
    }
    case kIceShield:
      if (frame == 0) {
        image = SheetCell(kSheet, 0);
        PlayCutIn(18);
        element = kIce;
        // The HP at raising becomes the baseline for the break check at the top of Think.
        money = hp;
      }
      if (++frame == 10) state = kChoose;
      break;
    case kFlameShield:
      if (frame == 0) {
        image = SheetCell(kSheet, 0);
        PlayCutIn(19);
        // money restarts at zero so that OnHit can sum water damage against kShieldBreak, and the
        // raised attack value is what marks this shield as up.
        money = 0;
        attack = kFlameAttack;
      }
      if (++frame == 10) state = kChoose;
      break;
    case kLastPhase: {
      // Moves to x 325 on entry and rises 1 px a frame for 299 frames. It drops a dia rain at 300
      // and a 50000-damage blast at 420, then hovers until 830. There HP becomes 1, which the hold
      // exempts, and the pause follows.
      invincible = 1;
      if (frame == 0) x = 325;
      const int c = ++frame;
      if (c < 300) {
        --y;
        Hover(*this);
        image = SheetCell(kSheet, 4);
      } else if (c == 300) {
        PlayCutIn(21);
        Hover(*this);
        SpawnAttack(attack, x + width / 2 - 75, y - 300, facing, ATTACK_DIA_RAIN);
      } else if (c < 420) {
        Hover(*this);
      } else if (c == 420) {
        SpawnAttack(50000, x + width / 2, y + 200, facing, ATTACK_DIA_BLAST);
        Hover(*this);
      } else if (c < 830) {
        Hover(*this);
        image = SheetCell(kSheet, 4);
      } else {
        hp = 1;
        EndState(*this, kPause);
      }
      break;
    }
    case kDashCross: {
      const int f = frame;
      // Remembers the player's x on entry, hops with speedY 8 and faces the player. From frame 16
      // it dashes 25 px a frame, and skips frame to 50 once x + 25 comes within 50 px of that x,
      // so the dash ends by frame 50 at the latest.
      if (f == 0) {
        aiVarA = player.x;
        speedY = 8;
        FacePlayerStrict(*this, player);
        SoundBank::PlayEffect(kSndStep);
      }
      if (f == 8) SoundBank::PlayEffect(kSndStep);
      if (f >= 16 && f < 50) {
        Move(facing * 50 - 25, 0);
        image = SheetCell(kSheet, 2);
        if (std::abs(x - aiVarA + 25) < 50) frame = 50;
      } else if (f >= 50) {
        image = SheetCell(kSheet, 3);
      }
      const int c = ++frame;
      // Six double-strength fireballs at frame 75: three at 3π/2, starting above or beside the
      // king, and three at π/2, starting below or beside it.
      if (c == 75) {
        const int p = 2 * attack;
        SpawnAttack(p, x - 50, y, 3 * kPi / 2, ATTACK_FIREBALL);
        SpawnAttack(p, x + 50, y, 3 * kPi / 2, ATTACK_FIREBALL);
        SpawnAttack(p, x, y - 15, 3 * kPi / 2, ATTACK_FIREBALL);
        SpawnAttack(p, x - 50, y, kPi / 2, ATTACK_FIREBALL);
        SpawnAttack(p, x + 50, y, kPi / 2, ATTACK_FIREBALL);
        SpawnAttack(p, x, y + 15, kPi / 2, ATTACK_FIREBALL);
      }
      if (c == 96) {
        aiVarA = 0;
        state = kPause;
      }
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, kSheet, kDeath);
      break;
    default:
      break;
  }
}

void KingBoss::OnHit() {
  // Only positive water damage taken while the flame shield is up counts. A total of 10000
  // restores the normal attack, which is what drops the shield.
  if (attack != kFlameAttack || lastHitDamage <= 0 || lastHitElement != ELEMENT_WATER) return;
  money += lastHitDamage;
  if (money >= kShieldBreak) {
    attack = kNormalAttack;
    money = 0;
    SoundBank::PlayEffect(kSndClash);
  }
}

void KingBoss::Draw() {
  // The trail and the attacks draw first, so the figure and the shield pieces draw over them. Only
  // the last phase adds two wings, one on each side and mirrored.
  trail.Draw(110);
  DrawAttacks();
  if (state == kLastPhase) {
    const int wing = SheetCell(kWingSlot, 0);
    DrawImageFacingAlphaAtCamera(x - 150, y - 30, 0, SlotImage(wing), 170);
    DrawImageFacingAlphaAtCamera(x + width - 50, y - 30, 1, SlotImage(wing), 170);
  }
  if (FigureShownWhileInvincible(invincible)) DrawFigure();
  if (element == kIce) DrawShieldPieces(x, y, SheetCell(kIceSlot, 0), money - hp);
  if (attack == kFlameAttack) DrawShieldPieces(x, y, SheetCell(kFlameSlot, 0), money);
}
