/*
 * Runs the gravity-bound walkers: robots that pace and slash both ways, runners that turn or jump
 * at walls and gaps, hoppers that leap toward the player, and line walkers that crouch and leap.
 * Each family is a switch over the inherited state. kRestState and kActionState are reused with a
 * different meaning in each family. Each routine checks for death before its switch, so the death
 * branch runs in the same frame, and the ground states keep their KitRandom roll in roll.
 */
#include "core/SoundBank.h"
#include "enemies/GroundWalkers.h"

#include "core/Player.h"
#include "core/TileMap.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"

namespace {

constexpr int kMekani1Sheet = 433;
constexpr int kMekani2Sheet = 439;
constexpr int kTintara1Sheet = 394;
constexpr int kTintara2Sheet = 397;
constexpr int kTintara3Sheet = 400;
constexpr int kHono1Sheet = 445;
constexpr int kHono2Sheet = 447;
constexpr int kLinekunSheet = 570;
constexpr int kBlinekunSheet = 573;

constexpr int kMekaniSound = 65;  // e_mekani.wav

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kMekani1 = {kMekani1Sheet, 1, 200, 23, 11, 50, 50, 0, 1, 10};
constexpr EnemyFigures kMekani2 = {kMekani2Sheet, 1, 1500, 100, 30, 50, 50, 0, 1, 10};
constexpr EnemyFigures kTintara1 = {kTintara1Sheet, 0, 200, 15, 9, 50, 100, 0, 1, 1};
constexpr EnemyFigures kTintara2 = {kTintara2Sheet, 0, 300, 20, 14, 50, 100, 0, 1, 1};
constexpr EnemyFigures kTintara3 = {kTintara3Sheet, 0, 2500, 150, 45, 50, 100, 0, 1, 1};
constexpr EnemyFigures kHono1 = {kHono1Sheet, -1, 120, 10, 10, 100, 100, 0, 1, 1};
constexpr EnemyFigures kHono2 = {kHono2Sheet, -1, 3000, 300, 40, 100, 100, 0, 1, 1};
constexpr EnemyFigures kLinekun = {kLinekunSheet, 0, 700, 80, 22, 50, 50, 0, 1, 1};
constexpr EnemyFigures kBlinekun = {kBlinekunSheet, 0, 20000, 200, 200, 200, 200, 0, 1, 15};

// Robots and runners blink their last cell; hoppers and lines flicker.
constexpr DeathForm kBlinkDeath = {SND_NOCHI00, 1, DEATH_BLINK, 2, 0, 30};
constexpr DeathForm kFlickerDeath = {SND_NOCHI00, 1, DEATH_ALTERNATE, 0, 0, 28};

constexpr int kRestState = 2;    // Mekani rest, Tintara pause, walks
constexpr int kActionState = 3;  // Hono hop, line crouch

// The robots turn at water too: ground ahead must be solid.
void MekaniThink(Enemy& e, int sheet) {
  EnterDeathIfKilled(e);
  switch (e.state) {
    case STATE_AIRBORNE:
      e.image = SheetCell(sheet, 0);
      break;
    case STATE_GROUND: {
      e.image = SheetCell(sheet, e.step / 10);
      const int r = KitRandom(500);
      e.roll = r;
      // Only rolls above 490 slash. Two water slashes go out, rightward from the right edge and
      // leftward from 40 pixels left of the box. Then a rest begins with frame zeroed, so the rest
      // plays its sound.
      if (r > 490) {
        e.frame = 0;
        e.SpawnAttack(e.attack, e.x + e.width, e.y, 1, ATTACK_WATER_SLASH);
        e.SpawnAttack(e.attack, e.x - 40, e.y, 0, ATTACK_WATER_SLASH);
        e.state = kRestState;
        break;
      }
      // Walks one pixel a frame. The tile ahead is read after the move, and a blocked move, an
      // empty tile or water turns it.
      const int dir = Ahead(e, 1);
      const int blocked = e.Move(dir, 0);
      const int ahead = TileAhead(e, dir);
      if (blocked == 1 || ahead == TILE_EMPTY || ahead == TILE_WATER) e.facing = Turned(e.facing);
      ++e.step;
      if (e.step >= 20) e.step = 0;
      break;
    }
    case kRestState:
      if (e.frame == 0) SoundBank::PlayEffect(kMekaniSound);
      e.image = SheetCell(sheet, 0);
      ++e.frame;
      // After 40 frames the rest ends in the airborne state rather than the ground state.
      if (e.frame >= 40) {
        EndState(e, STATE_AIRBORNE);
      }
      break;
    case STATE_DEATH:
      RunDeathSequence(e, sheet, kBlinkDeath);
      break;
    default:
      break;
  }
}

// Runners move right while facing 0.
int RunnerDir(const Enemy& e) { return e.facing == 0 ? 1 : -1; }
// Gives the opposite facing.
int RunnerTurned(const Enemy& e) { return e.facing == 0 ? 1 : 0; }

void RunnerAnimate(Enemy& e, int sheet) {
  e.image = SheetCell(sheet, e.step / 10);
  ++e.step;
  if (e.step >= 20) e.step = 0;
}

// Uses step as a 60-frame timer. It is the same counter the run animation wraps, so callers zero
// it before entering the pause.
void RunnerPause(Enemy& e) {
  ++e.step;
  if (e.step >= 60) {
    e.step = 0;
    e.state = STATE_GROUND;
  }
}

// The runners that jump: up a wall with 4 chances in 11, over a gap with 5.
void JumpingRunnerThink(Enemy& e, int sheet) {
  EnterDeathIfKilled(e);
  switch (e.state) {
    case STATE_AIRBORNE:
      e.image = SheetCell(sheet, 0);
      // Keeps moving 2 pixels a frame in its run direction while in the air, so a jump also
      // carries it forward.
      e.Move(2 * RunnerDir(e), 0);
      break;
    case STATE_GROUND: {
      const int dir = RunnerDir(e);
      const int turned = RunnerTurned(e);
      // Runs 7 pixels a frame. When blocked, a roll of 7 or more jumps with upward speed 18, and
      // anything lower turns back and pauses.
      if (e.Move(7 * dir, 0) == 1) {
        e.step = 0;
        const int r = KitRandom(10);
        e.roll = r;
        if (r > 6) {
          e.speedY = 18;
        } else {
          e.facing = turned;
          e.state = kRestState;
        }
      }
      // A gap ahead rolls again: 4 or less jumps with speed 12, and anything higher turns and
      // pauses. The wall check and the gap check can both fire in one frame, each on its own roll.
      if (!GroundAhead(e, dir)) {
        const int r = KitRandom(10);
        e.roll = r;
        if (r <= 4) {
          e.speedY = 12;
        } else {
          e.facing = turned;
          e.step = 0;
          e.state = kRestState;
        }
      }
      // Animates on every ground frame, including the one that starts a pause, so that pause
      // begins with step already at 1.
      RunnerAnimate(e, sheet);
      break;
    }
    case kRestState:
      RunnerPause(e);
      break;
    case STATE_DEATH:
      RunDeathSequence(e, sheet, kBlinkDeath);
      break;
    default:
      break;
  }
}

void HonoThink(Enemy& e, const Player& player, int sheet) {
  EnterDeathIfKilled(e);
  // forward comes from the facing as it was before this frame's switch.
  const int forward = Ahead(e, 1);
  switch (e.state) {
    case STATE_AIRBORNE:
      e.Move(4 * forward, 0);
      e.image = SheetCell(sheet, 0);
      break;
    case STATE_GROUND: {
      const int r = KitRandom(1000);
      e.roll = r;
      // Out of 1000, under 30 walks and 30 to 99 hops; the rest waits another frame.
      if (r < 30) {
        EndState(e, kRestState);
      } else if (r < 100) {
        EndState(e, kActionState);
      }
      break;
    }
    case kRestState:  // walk 39 frames, pushing on when blocked
      ++e.frame;
      e.Move(2 * forward, 0);
      // (frame % 20) / 10 switches cells every 10 frames.
      e.image = SheetCell(sheet, (e.frame % 20) / 10);
      if (e.frame >= 39) {
        EndState(e, STATE_GROUND);
      }
      break;
    case kActionState:  // hop toward the player
      // A one-frame state: it sets the leap, faces the player and switches to airborne. From the
      // next frame the airborne moves of 4 pixels carry it toward the player.
      e.speedY = 23;
      e.state = STATE_AIRBORNE;
      FacePlayer(e, player);
      e.image = SheetCell(sheet, 1);
      break;
    case STATE_DEATH:
      RunDeathSequence(e, sheet, kFlickerDeath);
      break;
    default:
      break;
  }
}

struct LineRow {
  int sheet;
  int walkBelow;    // q below this: walk
  int crouchBelow;  // q below this: crouch
  bool big;         // turns at walls and drops pellets at the top of a jump
};

constexpr LineRow kLinekunRow = {kLinekunSheet, 10, 100, false};
constexpr LineRow kBlinekunRow = {kBlinekunSheet, 60, 160, true};

void LineThink(Enemy& e, const Player& player, const LineRow& row) {
  EnterDeathIfKilled(e);
  const int forward = Ahead(e, 1);
  switch (e.state) {
    case STATE_AIRBORNE:
      ++e.frame;
      if (e.frame >= 60) e.frame = 0;
      // frame loops from 0 to 59 in the air, and (frame % 30) / 10 gives cells 0 to 2.
      e.image = SheetCell(row.sheet, (e.frame % 30) / 10);
      e.Move(5 * forward, 0);
      // Only the big one drops pellets, straight down from its bottom middle, on every airborne
      // frame where speedY is 0.
      if (row.big && e.speedY == 0)
        e.SpawnAttack(e.attack, e.x + e.width / 2 - 15, e.y + e.height, ENEMY_PI / 2,
                      ATTACK_EARTH_PELLET);
      break;
    case STATE_GROUND: {
      const int q = KitRandom(1000);
      e.roll = q;
      // Linekun walks under 10 and crouches from 10 to 99 of the 1000 roll. Blinekun walks under
      // 60 and crouches from 60 to 159.
      if (q < row.walkBelow) {
        EndState(e, kRestState);
      } else if (q < row.crouchBelow) {
        EndState(e, kActionState);
      }
      break;
    }
    case kRestState:  // walk 60 frames
      ++e.frame;
      // Walks one pixel a frame. Only the big one turns when a move returns 1; the small one stays
      // pressed against the wall.
      if (e.Move(forward, 0) == 1 && row.big) e.facing = Turned(e.facing);
      e.image = SheetCell(row.sheet, (e.frame % 30) / 10);
      if (e.frame >= 60) {
        EndState(e, STATE_GROUND);
      }
      break;
    case kActionState:  // crouch 41 frames, then leap
      e.image = SheetCell(row.sheet, 1);
      ++e.frame;
      // Leaps on frame 41 with upward speed 25. LeaningTurn runs after the state change.
      if (e.frame > 40) {
        e.speedY = 25;
        EndState(e, STATE_AIRBORNE);
        LeaningTurn(e, player);
      }
      break;
    case STATE_DEATH:
      RunDeathSequence(e, row.sheet, kFlickerDeath);
      break;
    default:
      break;
  }
}

}  // namespace

Mekani1Enemy::Mekani1Enemy() {
  SetFigures(*this, kMekani1);
  // The KitRandom term in the drops is rolled once for each foe, at construction.
  SetDrops(150, 5, 1, 7000, 0, 15 + KitRandom(50), 0, 0, 0);
  Reset();
}
void Mekani1Enemy::Think(Player&) { MekaniThink(*this, kMekani1Sheet); }

Mekani2Enemy::Mekani2Enemy() {
  SetFigures(*this, kMekani2);
  SetDrops(150, 5, 1, 7000, 0, 20 + KitRandom(80), 0, 0, 0);
  Reset();
}
void Mekani2Enemy::Think(Player&) { MekaniThink(*this, kMekani2Sheet); }

Tintara1Enemy::Tintara1Enemy() {
  SetFigures(*this, kTintara1);
  SetDrops(7000, 0, 40 + KitRandom(20), 0, 0, 0, 0, 0, 0);
  Reset();
}

// The runner that turns back. Its body is switched on again every frame
// but the one it starts dying on, so it goes on hurting while it fades.
void Tintara1Enemy::Think(Player&) {
  const int entered = EnterDeathIfKilled(*this);
  // Slot 0 is re-enabled only when at least one slot exists and the attacks vector is not empty.
  // It is moved to the foe's top-left corner each frame.
  if (!entered && attackCount > 0 && !attacks.empty()) {
    attacks[0].live = 1;
    attacks[0].x = x;
    attacks[0].y = y;
  }
  switch (state) {
    case STATE_AIRBORNE:
      image = SheetCell(kTintara1Sheet, 0);
      break;
    case STATE_GROUND: {
      const int dir = RunnerDir(*this);
      // Unlike the jumping runners, it never jumps: any wall or gap turns it and starts the
      // 60-frame pause.
      if (Move(7 * dir, 0) == 1 || !GroundAhead(*this, dir)) {
        facing = RunnerTurned(*this);
        step = 0;
        state = kRestState;
      }
      RunnerAnimate(*this, kTintara1Sheet);
      break;
    }
    case kRestState:
      RunnerPause(*this);
      break;
    case STATE_DEATH:
      RunDeathSequence(*this, kTintara1Sheet, kBlinkDeath);
      break;
    default:
      break;
  }
}

Tintara2Enemy::Tintara2Enemy() {
  SetFigures(*this, kTintara2);
  SetDrops(7000, 0, 40 + KitRandom(30), 0, 0, 0, 0, 0, 0);
  Reset();
}
void Tintara2Enemy::Think(Player&) { JumpingRunnerThink(*this, kTintara2Sheet); }

Tintara3Enemy::Tintara3Enemy() {
  SetFigures(*this, kTintara3);
  SetDrops(7000, 0, 40 + KitRandom(150), 0, 0, 0, 0, 0, 0);
  Reset();
}
void Tintara3Enemy::Think(Player&) { JumpingRunnerThink(*this, kTintara3Sheet); }

Hono1Enemy::Hono1Enemy() {
  SetFigures(*this, kHono1);
  SetDrops(400, 3, 1, 7000, 0, 1 + KitRandom(50), 0, 0, 0);
  Reset();
}
void Hono1Enemy::Think(Player& player) { HonoThink(*this, player, kHono1Sheet); }

Hono2Enemy::Hono2Enemy() {
  SetFigures(*this, kHono2);
  SetDrops(400, 3, 1, 7000, 0, 1 + KitRandom(50), 0, 0, 0);
  Reset();
}
void Hono2Enemy::Think(Player& player) { HonoThink(*this, player, kHono2Sheet); }

Linekun1Enemy::Linekun1Enemy() {
  SetFigures(*this, kLinekun);
  SetDrops(400, 3, 1, 7000, 0, 1 + KitRandom(100), 0, 0, 0);
  Reset();
}
void Linekun1Enemy::Think(Player& player) { LineThink(*this, player, kLinekunRow); }

BlinekunEnemy::BlinekunEnemy() {
  SetFigures(*this, kBlinekun);
  SetDrops(10000, 0, 100 + KitRandom(111), 0, 0, 0, 0, 0, 0);
  Reset();
}
void BlinekunEnemy::Think(Player& player) { LineThink(*this, player, kBlinekunRow); }
