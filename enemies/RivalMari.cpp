/*
 * Runs the two forms of Mari as per-frame state machines over MariState. Each Think lets the death
 * sequence take over first, then tries the states both forms share, then the decide state, and
 * only then the form's own moves. Decide faces the player and matches a roll against a per-form
 * table chosen by distance band; most moves count e.frame up and call EndMove to return to
 * deciding. aiVarA and aiVarB are reused per move: the remembered player position for charges, the
 * kept shot for the blade wave, and the bounce velocity in the final phase.
 */
#include "enemies/RivalMari.h"

#include <cstdlib>

#include "core/Player.h"
#include "enemies/EnemyIdioms.h"
#include "enemies/HeroDoubles.h"
#include "kit/kit.h"

namespace {

constexpr int kMari1Sheet = 592;  // mari01.png
constexpr int kMari2Sheet = 608;  // mari02.png
constexpr int kSheetCells = 16;

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kMari1 = {kMari1Sheet, 0, 30000, 122, 1111, 50, 50, 0, 0, 200};
constexpr EnemyFigures kMari2 = {kMari2Sheet, 0, 120000, 500, 2222, 50, 50, 0, 0, 200};
constexpr DeathForm kMariDeath = {SND_NOCHI00, 0, DEATH_ONE_CELL, 0, 0, 28};

constexpr int kWaveCutIn = 6;
constexpr int kGreatSwingCutIn = 5;
constexpr int kFinalCutIn = 7;

enum MariState {
  MARI_AIR = 0,
  MARI_WALK = 1,
  MARI_DECIDE = 2,
  MARI_DASH = 3,
  MARI_BACK_JUMP = 4,
  MARI_MOVE_5 = 5,
  MARI_HIGH_JUMP = 6,
  MARI_MOVE_7 = 7,
  MARI_LEAP = 8,
  MARI_STAR_THROW = 9,
  MARI_CHARGE = 11,
  MARI_GREAT_SWINGS = 12,
  MARI_UPWARD_STARS = 13,
  MARI_BLADE_WAVE = 14,
  MARI_FINAL = 15,
};

constexpr int I = INT_MAX;
// far, mid, near, close
constexpr RollRow kMari1Decision[4] = {
    {{15, 30, 45, I}, {7, 1, 9, 3}},
    {{15, 40, 55, 70, 80, I}, {3, 7, 8, 6, 9, 5}},
    {{21, I}, {6, 8}},
    {{26, I}, {7, 4}},
};
constexpr RollRow kMari2Decision[4] = {
    {{15, 20, 35, 50, I}, {11, 12, 1, 9, 3}},
    {{15, 40, 55, 70, 80, 85, I}, {3, 7, 8, 6, 11, 12, 5}},
    {{15, 25, 50, 55, I}, {8, 13, 6, 14, 4}},
    {{20, 40, 50, 55, I}, {4, 5, 13, 14, 6}},
};

int Forward(const Enemy& e) { return Ahead(e, 1); }

void Trail(Enemy& e, int counter) { RecordShownTrail(e, 3, counter, 5); }

void EndMove(Enemy& e) { EndState(e, MARI_DECIDE); }

// direction is not an angle: it is the facing value, 0 or 1, plus 0.5 when the player's y is
// smaller than Mari's. The swing spawns one width to the right of x when facing is 1, at x itself
// when facing is 0.
void Swing(Enemy& e, const Player& player) {
  const double direction = e.facing + (player.y < e.y ? 0.5 : 0.0);
  e.SpawnAttack(e.attack, e.x + e.width * e.facing, e.y - 25, direction, ATTACK_SWING);
}

void FaceStrict(Enemy& e, const Player& player) { FacePlayerStrict(e, player); }

// The states both fights share. Returns 1 when the state was one of them.
int SharedState(Enemy& e, const Player& player, int sheet) {
  const int forward = Forward(e);
  switch (e.state) {
    case MARI_AIR:
      e.Move(4 * forward, 0);
      Show(e, sheet, 3);
      ++e.frame;
      // A star at each passing of the speeds 5, 0 and -5.
      if (e.speedY == 0 || e.speedY == 5 || e.speedY == -5) {
        e.SpawnAttack(e.attack, e.x + e.width / 2, e.y + e.height / 2,
                      e.x < player.x ? ENEMY_PI / 4 : 3 * ENEMY_PI / 4, ATTACK_SHURIKEN);
      }
      return 1;
    case MARI_WALK: {
      e.frame = 0;
      const int s = e.step;
      Show(e, sheet, s < 8 ? 0 : s < 16 ? 1 : s < 24 ? 2 : 1);
      if (e.Move(forward, 0) == 1) {
        e.facing = Turned(e.facing);
        e.state = MARI_DASH;
      }
      if (++e.step > 30) {
        e.step = 0;
        e.state = MARI_DECIDE;
      }
      return 1;
    }
    case MARI_DASH:
      Show(e, sheet, 3);
      if (e.Move(8 * forward, 0) == 1) e.facing = Turned(e.facing);
      Trail(e, e.frame + 1);
      if (++e.frame > 30) EndMove(e);
      return 1;
    case MARI_BACK_JUMP:
      // speedY is set only on the first frame. The move is backward, and a blocked move switches
      // to a dash with facing unchanged, so Mari then runs forward, away from what stopped her.
      if (e.frame == 0) e.speedY = 12;
      Show(e, sheet, 6);
      if (e.Move(-8 * forward, 0) == 1) e.state = MARI_DASH;
      Trail(e, e.frame + 1);
      if (++e.frame > 30) EndMove(e);
      return 1;
    case MARI_HIGH_JUMP:
      e.speedY = 20;
      e.state = MARI_AIR;
      Show(e, sheet, 3);
      return 1;
    case MARI_STAR_THROW:
      if (e.frame < 30) {
        Show(e, sheet, 4);
        e.Move(forward, 0);
      } else {
        Show(e, sheet, 5);
      }
      if (++e.frame == 30) {
        e.SpawnAttack(e.attack, e.x + e.width * e.facing, e.y, e.facing == 1 ? 0.0 : ENEMY_PI,
                      ATTACK_SHURIKEN);
      }
      if (e.frame > 60) EndMove(e);
      return 1;
    default:
      return 0;
  }
}

void Decide(Enemy& e, const Player& player, int sheet, const RollRow table[4]) {
  FaceStrict(e, player);
  Show(e, sheet, 0);
  const int r = KitRandom(100);
  e.roll = r;
  e.state = PickByRoll(table[DistanceBandOf(std::abs(e.x - player.x))], r);
}

// Leap, hover and a grid of shots from the forward lower corner: the point
// itself and `rings` rings of eight around it.
void LeapAndRain(Enemy& e, int sheet, int type, int rings) {
  const int back = -Forward(e);
  if (e.frame == 0) e.speedY = 20;
  // Timeline by frame after increment: 1–19 rise and drift backward, 20–59 hover with speedY held
  // at 1, 60–79 drift backward again, EndMove at 80; every shot fires together at frame 40.
  const int f = ++e.frame;
  if (f <= 19) {
    e.Move(back, 0);
    Show(e, sheet, 6);
  } else if (f <= 39) {
    e.speedY = 1;
    Show(e, sheet, 10);
  } else if (f <= 59) {
    e.speedY = 1;
    Show(e, sheet, 11);
    if (f == 40) {
      const int px = e.x + e.width * e.facing;
      const int py = e.y + e.height;
      const double angle = e.facing == 1 ? ENEMY_PI / 4 : 3 * ENEMY_PI / 4;
      e.SpawnAttack(e.attack, px, py, angle, type);
      // Ring k puts four diagonal points at 15k and four axis points at 30k; with k=2 that is
      // (±30,±30), (±60,0) and (0,±60). Mari1's four rings fire 33 shots in all, Mari2's two rings
      // 17, all at one angle.
      for (int k = 1; k <= rings; ++k) {
        const int o = 15 * k;
        const int a = 30 * k;
        const int points[8][2] = {{-o, -o}, {o, o}, {-o, o}, {o, -o},
                                  {-a, 0},  {0, -a}, {a, 0}, {0, a}};
        for (const auto& p : points) e.SpawnAttack(e.attack, px + p[0], py + p[1], angle, type);
      }
    }
  } else {
    e.Move(back, 0);
    Show(e, sheet, 6);
  }
  if (f >= 80) EndMove(e);
}

void Mari1Move(Enemy& e, const Player& player) {
  const int sheet = kMari1Sheet;
  switch (e.state) {
    case MARI_MOVE_5:  // single swing
      if (e.frame < 30) {
        Show(e, sheet, 4);
        e.Move(Forward(e), 0);
      } else {
        Show(e, sheet, 5);
      }
      if (++e.frame == 30) Swing(e, player);
      if (e.frame > 60) EndMove(e);
      break;
    case MARI_MOVE_7: {  // double swing
      const int f = e.frame;
      // Cells are picked from the frame before increment, hits from n after it: swings at 30 and
      // 90, a fresh facing at 60, a 4-pixel lunge over 61–89, and the end after 140.
      Show(e, sheet, f < 30 ? 4 : f < 60 ? 5 : f < 75 ? 7 : f < 90 ? 8 : 5);
      const int n = ++e.frame;
      if (n == 30 || n == 90) Swing(e, player);
      if (n == 60) FaceStrict(e, player);
      if (n >= 61 && n <= 89) e.Move(4 * Forward(e), 0);
      if (n > 140) EndMove(e);
      break;
    }
    case MARI_LEAP:
      LeapAndRain(e, sheet, ATTACK_FIRE_SHOT, 4);
      break;
    default:
      break;
  }
}

void Remember(Enemy& e, const Player& player) {
  e.aiVarA = player.x;
  e.aiVarB = player.y;
  // Facing turns toward the stored x, not the live player, so a later Charge closes on where the
  // player was.
  e.facing = e.x < e.aiVarA ? 1 : 0;
}

// The 25-pixel charge at the remembered x; close to it the counter jumps.
void Charge(Enemy& e, int sheet, int jumpTo) {
  e.Move(25 * Forward(e), 0);
  Show(e, sheet, 4);
  // Setting frame to jumpTo pushes the caller past its charge window, ending the charge early; in
  // MARI_CHARGE a catch at frame 30 jumps to 50, and the swing still comes at 85.
  if (std::abs(e.x - e.aiVarA) < 50) e.frame = jumpTo;
}

void Volley(Enemy& e, const Player& player) {
  // The ball fan always fires, starting at 0 or π/4 by this coin. Under a seventh of max HP four
  // pellets go at right angles around the aim; under a quarter only, a single pellet straight at
  // the player.
  const int q = KitRandom(1);
  e.roll = q;
  const double a = AimAt(e, player);
  if (e.hp < e.maxHp / 7) {
    for (double turn : {0.0, ENEMY_PI / 2, ENEMY_PI, -ENEMY_PI / 2})
      e.SpawnAttack(e.attack, e.x, e.y, a + turn, ATTACK_PELLET);
  } else if (e.hp < e.maxHp / 4) {
    e.SpawnAttack(e.attack, e.x, e.y, a, ATTACK_PELLET);
  }
  const double first = q == 1 ? ENEMY_PI / 4 : 0.0;
  ShotFan(e, e.attack, e.x, e.y, first, 4, 2, ATTACK_BALL_SHOT);
}

void FinalPhase(Enemy& e, const Player& player) {
  const int sheet = kMari2Sheet;
  Trail(e, e.frame);
  const int f = ++e.frame;
  // speedY is held at 1 every frame. Frames 1–24 rise 2 pixels each, 48 in all; 25 plays the
  // cut-in and sets velocity (3,-3); 26–64 pose; 65 volleys; from 66 she bounces. Nothing here
  // calls EndMove, so the phase lasts until death.
  e.speedY = 1;
  if (f <= 24) {
    e.Move(0, -2);
  } else if (f == 25) {
    e.PlayCutIn(kFinalCutIn);
    e.aiVarA = 3;
    e.aiVarB = -3;
  } else if (f <= 64) {
    Show(e, sheet, 12);
  } else if (f == 65) {
    Volley(e, player);
  } else {
    // m scales the bounce with damage: 3, 4 under a quarter, 6 under a seventh. With aiVarA 3 and
    // m 4 she moves 12 pixels a frame; a blocked move flips the sign and rerolls the size to 2 or
    // 3. Facing follows the horizontal sign.
    const int m = e.hp < e.maxHp / 7 ? 6 : e.hp < e.maxHp / 4 ? 4 : 3;
    e.facing = e.aiVarA >= 0 ? 1 : 0;
    Show(e, sheet, 3);
    const int q = KitRandom(1);
    e.roll = q;
    const int bounce = q == 1 ? 3 : 2;
    // Every wall hit restarts the pause, so another volley follows.
    if (e.Move(e.aiVarA * m, 0) == 1) {
      e.frame = 26;
      e.aiVarA = e.aiVarA >= 0 ? -bounce : bounce;
    }
    if (e.Move(0, e.aiVarB * m) == 1) {
      e.frame = 26;
      e.aiVarB = e.aiVarB >= 0 ? -bounce : bounce;
    }
  }
}

void Mari2Move(Enemy& e, const Player& player) {
  const int sheet = kMari2Sheet;
  const int forward = Forward(e);
  switch (e.state) {
    case MARI_MOVE_5:  // star fan upward
      Show(e, sheet, 12);
      if (++e.frame == 30) {
        for (double angle : {5 * ENEMY_PI / 4, 11 * ENEMY_PI / 8, 13 * ENEMY_PI / 8, 7 * ENEMY_PI / 4})
          e.SpawnAttack(e.attack, e.x, e.y, angle, ATTACK_SHURIKEN_LONG);
      }
      if (e.frame > 80) EndMove(e);
      break;
    case MARI_MOVE_7: {  // blade combo
      const int f = e.frame;
      Show(e, sheet,
           f < 30 ? 4 : f < 50 ? 5 : f < 60 ? 7 : f < 80 ? 8 : f < 100 ? 5 : f < 110 ? 7
           : f < 130 ? 8 : 5);
      const int n = ++e.frame;
      // Swings come at 30, 80 and 130 and re-facing at 50 and 150. If the roll at 100 is 0, frame
      // becomes 150 and the next n is 151, so the second lunge, the swing at 130 and the re-face
      // at 150 are passed over and the move ends at 161.
      if (n == 30 || n == 80 || n == 130) Swing(e, player);
      if (n == 50 || n == 150) FaceStrict(e, player);
      if ((n >= 61 && n <= 79) || (n >= 111 && n <= 129)) e.Move(6 * forward, 0);
      if (n == 100) {
        FaceStrict(e, player);
        const int q = KitRandom(1);
        e.roll = q;
        if (q == 0) e.frame = 150;  // the third step is skipped
      }
      if (e.frame > 160) EndMove(e);
      break;
    }
    case MARI_LEAP:
      LeapAndRain(e, sheet, ATTACK_SHURIKEN_LONG, 2);
      break;
    case MARI_CHARGE: {
      // Frame 0 remembers the target and hops with speedY 8; the charge runs over 16–49, then cell
      // 5 is held and the wide swing comes at 85 with 1.6 times attack, truncated (500 gives 800).
      // The move ends after 105.
      if (e.frame == 0) {
        Remember(e, player);
        e.speedY = 8;
      }
      const int n = ++e.frame;
      if (n >= 16 && n <= 49) Charge(e, sheet, 50);
      if (n >= 50) Show(e, sheet, 5);
      if (n == 85)
        e.SpawnAttack(static_cast<int>(e.attack * 1.6), e.x - 125, e.y - 125, e.facing,
                      ATTACK_WIDE_SWING);
      if (e.frame > 105) EndMove(e);
      break;
    }
    case MARI_GREAT_SWINGS: {
      if (e.frame == 0) e.speedY = 8;
      // Three remember–charge–swing rounds: 20, 21–59, 85; then 105, 106–144, 170; then 190,
      // 191–229, 255. The first huge swing is 4 times attack, the later two 5 times (500 gives
      // 2000, 2500, 2500); the move ends at 280.
      const int n = ++e.frame;
      if (n == 20) {
        Remember(e, player);
        e.PlayCutIn(kGreatSwingCutIn);
      } else if (n == 105 || n == 190) {
        Remember(e, player);
      }
      if (n >= 21 && n <= 59) Charge(e, sheet, 60);
      if (n >= 106 && n <= 144) Charge(e, sheet, 145);
      if (n >= 191 && n <= 229) Charge(e, sheet, 230);
      if (n == 85 || n == 170 || n == 255) {
        const int power = (n == 85 ? 4 : 5) * e.attack;
        e.SpawnAttack(power, e.x - 250, e.y - 250, e.facing, ATTACK_HUGE_SWING);
      }
      if (n >= 280) EndMove(e);
      break;
    }
    case MARI_UPWARD_STARS: {
      if (e.frame == 0) e.speedY = 20;
      const int f = ++e.frame;
      if (f <= 19) {
        Show(e, sheet, 6);
      } else if (f <= 59) {
        e.speedY = 1;
        Show(e, sheet, 12);
        if (f == 40) {
          static const int kStars[6][2] = {{-110, 0}, {-90, -20}, {-70, -40},
                                           {90, -40}, {110, -20}, {130, 0}};
          for (const auto& p : kStars)
            e.SpawnAttack(e.attack, e.x + p[0], e.y + p[1], 3 * ENEMY_PI / 2,
                          ATTACK_SHURIKEN_LONG);
        }
      } else {
        e.Move(-forward, 0);
        Show(e, sheet, 6);
      }
      if (f >= 80) EndMove(e);
      break;
    }
    case MARI_BLADE_WAVE: {
      const int f = e.frame;
      Trail(e, f);
      // The bounce test uses the frame before increment, so a grounded Mari jumps at frames 0, 80,
      // 160 and so on.
      if (e.landed == 1 && f % 80 == 0) e.speedY = 25;  // a bounce
      const int n = ++e.frame;
      if (n == 25) {
        e.PlayCutIn(kWaveCutIn);
        // SpawnAttack's result is kept in aiVarA so the wave follows Mari through frame 359 and is
        // cleared at 360; after that the move waits for the first landing before deciding again.
        e.aiVarA = e.SpawnAttack(2 * e.attack, e.x - 125, e.y - 125, e.facing, ATTACK_SWING_WAVE);
      }
      if (n >= 26 && n <= 359) {
        MoveKeptShot(e, e.aiVarA, e.x - 125, e.y - 125);
        if (e.landed == 0 && e.Move(9 * Forward(e), 0) == 1) e.facing = Turned(e.facing);
        Show(e, sheet, 4);
      }
      if (n == 360) ClearKeptShot(e, e.aiVarA);
      if (n > 360 && e.landed == 1) EndMove(e);
      break;
    }
    case MARI_FINAL:
      FinalPhase(e, player);
      break;
    default:
      break;
  }
}

}  // namespace

Mari1Boss::Mari1Boss() {
  SetFigures(*this, kMari1);
  SetDrops(7000, 0, 30 + KitRandom(90), 0, 0, 0, 0, 0, 0);
  Reset();
}

void Mari1Boss::Reset() { DuellistReset(*this, MARI_BACK_JUMP); }

void Mari1Boss::Think(Player& player) {
  if (RunDeathIfDying(*this, kMari1Sheet, kMariDeath)) return;
  if (SharedState(*this, player, kMari1Sheet)) return;
  if (state == MARI_DECIDE) {
    Decide(*this, player, kMari1Sheet, kMari1Decision);
    return;
  }
  Mari1Move(*this, player);
}

Mari2Boss::Mari2Boss() { SetUpWithoutDrops(*this, kMari2); }

void Mari2Boss::Reset() { DuellistReset(*this, MARI_BACK_JUMP); }

void Mari2Boss::Think(Player& player) {
  if (RunDeathIfDying(*this, kMari2Sheet, kMariDeath)) return;
  if (SharedState(*this, player, kMari2Sheet)) return;
  if (state == MARI_DECIDE) {
    // HP is tested only in the decide state, so a move already running finishes before the final
    // phase starts.
    if (hp < maxHp / 3) {
      // Below a third: the final phase, whatever the distance.
      FaceStrict(*this, player);
      Show(*this, kMari2Sheet, 0);
      state = MARI_FINAL;
      return;
    }
    Decide(*this, player, kMari2Sheet, kMari2Decision);
    return;
  }
  Mari2Move(*this, player);
}
