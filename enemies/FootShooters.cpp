/*
 * Runs the two ground shooters. Bellavi loops between a 100-frame wait and a fire phase: seven
 * earth pellets spread along its facing at frame 39, then an aimed wind shot at frame 90. The wind
 * crawlers share one routine. On the ground they roll each frame to aim, creep or hop, and the aim
 * counter also runs on plain ground frames, so a shot comes every 39 counted frames. WiwiRow
 * thresholds and the balls flag set the two crawlers apart.
 */
#include "enemies/FootShooters.h"

#include "core/Player.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"

namespace {

constexpr int kBellaviSheet = 588;
constexpr int kWiwi1Sheet = 490;
constexpr int kWiwi2Sheet = 493;

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kBellavi = {kBellaviSheet, 0, 1000, 140, 30, 100, 100, 0, 0, 60};
constexpr EnemyFigures kWiwi1 = {kWiwi1Sheet, 2, 300, 40, 11, 50, 50, 0, 0, 10};
constexpr EnemyFigures kWiwi2 = {kWiwi2Sheet, 2, 15000, 250, 80, 50, 50, 0, 0, 10};

constexpr DeathForm kBellaviDeath = {SND_NOCHI00, 0, DEATH_ALTERNATE, 0, 0, 28};
constexpr DeathForm kWiwiDeath = {SND_NOCHI00, 0, DEATH_ONE_CELL, 2, 0, 28};

constexpr int kWaitState = 1;
constexpr int kFireState = 2;
constexpr int kBurstPellets = 7;

constexpr int kAimState = 2;
constexpr int kCreepState = 3;
constexpr int kHopState = 4;
constexpr int kAimFrames = 39;
constexpr int kCreepFrames = 29;

struct WiwiRow {
  int sheet;
  int aimBelow;    // q below this: aim
  int creepBelow;  // q below this: creep
  int hopBelow;    // q below this: hop
  bool balls;      // mostly wind balls instead of aimed shots
};

// Out of the 1000 roll, Wiwi1 aims under 15, creeps from 15 to 49 and hops from 50 to 69. Wiwi2
// acts on anything under 160, so it changes state far more often.
constexpr WiwiRow kWiwi1Row = {kWiwi1Sheet, 15, 50, 70, false};
constexpr WiwiRow kWiwi2Row = {kWiwi2Sheet, 75, 120, 160, true};

void WiwiShot(Enemy& e, const Player& player, const WiwiRow& row) {
  // The muzzle is just past the facing edge. With width 50, facing 1 fires from x + 50 and facing
  // 0 fires from x - 30.
  const int mx = e.x + (e.width + 30) * e.facing - 30;
  if (row.balls && KitRandom(5) != 0) {
    // Flies to its facing side, not along the aim.
    e.SpawnAttack(static_cast<int>(e.attack * 1.3), mx, e.y, e.facing, ATTACK_WIND_BALL);
    return;
  }
  // This is the only shot Wiwi1 fires, since its balls flag is false; it aims centre to centre.
  e.SpawnAttack(e.attack, mx, e.y, AimCentreAt(e, player), ATTACK_WIND_SHOT);
}

// Run by states 1 and 2: a shot every 39 frames.
void WiwiAim(Enemy& e, const Player& player, const WiwiRow& row) {
  FacePlayer(e, player);
  ++e.frame;
  e.image = SheetCell(row.sheet, 0);
  // On frame 39 the state drops back to ground and the shot fires.
  if (e.frame == kAimFrames) {
    EndState(e, STATE_GROUND);
    WiwiShot(e, player, row);
  }
}

void WiwiThink(Enemy& e, const Player& player, const WiwiRow& row) {
  EnterDeathIfKilled(e);
  const int forward = Ahead(e, 2);
  switch (e.state) {
    case STATE_AIRBORNE:
      e.Move(forward, 0);
      e.image = SheetCell(row.sheet, 0);
      break;
    case STATE_GROUND: {
      const int q = KitRandom(1000);
      e.roll = q;
      if (q < row.aimBelow) {
        EndState(e, kAimState);
      } else if (q < row.creepBelow) {
        EndState(e, kCreepState);
      } else if (q < row.hopBelow) {
        EndState(e, kHopState);
      }
      // The aim counter runs on every ground frame, including the frame that picks another state.
      WiwiAim(e, player, row);
      break;
    }
    case kAimState:
      WiwiAim(e, player, row);
      break;
    case kCreepState:
      e.Move(forward, 0);
      ++e.frame;
      // (frame / 5) % 2 switches cells every 5 frames during the 29-frame creep.
      e.image = SheetCell(row.sheet, (e.frame / 5) % 2);
      if (e.frame == kCreepFrames) {
        EndState(e, STATE_GROUND);
      }
      break;
    case kHopState:
      HopTowardPlayer(e, player, row.sheet);
      break;
    case STATE_DEATH:
      RunDeathSequence(e, row.sheet, kWiwiDeath);
      break;
    default:
      break;
  }
}

}  // namespace

BellaviEnemy::BellaviEnemy() {
  SetFigures(*this, kBellavi);
  // The KitRandom term in the drops is rolled once for each Bellavi.
  SetDrops(7000, 0, 90 + KitRandom(39), 0, 0, 0, 0, 0, 0);
  Reset();
}

// It never turns: the bursts go the way the room set it facing.
void BellaviEnemy::Think(Player& player) {
  EnterDeathIfKilled(*this);
  switch (state) {
    case STATE_AIRBORNE:
      image = SheetCell(kBellaviSheet, 0);
      break;
    case kWaitState:
      ++frame;
      image = SheetCell(kBellaviSheet, 0);
      if (frame == 100) {
        EndState(*this, kFireState);
      }
      break;
    case kFireState:
      ++frame;
      image = SheetCell(kBellaviSheet, 1);
      // On frame 39 each pellet takes two rolls, used as percentages of height (r1) and width
      // (r2). With the 100 by 100 box, pellets start up to 70 pixels right of and below the
      // top-left corner.
      if (frame == 39) {
        const double ahead = facing == 1 ? 0 : ENEMY_PI;
        for (int i = 0; i < kBurstPellets; ++i) {
          const int r1 = KitRandom(70);
          const int r2 = KitRandom(70);
          SpawnAttack(attack, x + r2 * width / 100, y + r1 * height / 100, ahead,
                      ATTACK_EARTH_PELLET);
        }
      }
      // Frame 90 sets frame and state by hand, going back to the wait. The aimed wind shot is the
      // only attack here that follows the player.
      if (frame == 90) {
        frame = 0;
        SpawnAttack(attack, x, y, AimAt(*this, player), ATTACK_WIND_SHOT);
        state = kWaitState;
      }
      break;
    case STATE_DEATH:
      RunDeathSequence(*this, kBellaviSheet, kBellaviDeath);
      break;
    default:
      break;
  }
}

Wiwi1Enemy::Wiwi1Enemy() {
  SetFigures(*this, kWiwi1);
  SetDrops(100, 6, 1, 7000, 0, 1 + KitRandom(39), 0, 0, 0);
  Reset();
}
void Wiwi1Enemy::Think(Player& player) { WiwiThink(*this, player, kWiwi1Row); }

Wiwi2Enemy::Wiwi2Enemy() {
  SetFigures(*this, kWiwi2);
  SetDrops(100, 6, 1, 7000, 0, 150 + KitRandom(39), 0, 0, 0);
  Reset();
}
void Wiwi2Enemy::Think(Player& player) { WiwiThink(*this, player, kWiwi2Row); }
