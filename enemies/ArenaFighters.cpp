/*
 * Six arena bosses built from the shared enemy idioms. Each constructor sets a boss's figures
 * without item drops. Think runs once per frame as a state machine on `state`, with `frame` and
 * `step` as counters and `roll` keeping the latest random draw. Each Think first calls
 * EnterDeathIfKilled so a killed boss moves to STATE_DEATH, which plays its death sequence.
 * Switches between states mostly go through EndState. State 0 of Orbund, Dandy and the dragon only
 * shows the first cell, and nothing in their Think leaves it.
 */
#include "core/SoundBank.h"
#include "enemies/ArenaFighters.h"

#include "core/Player.h"
#include "core/TileMap.h"
#include "enemies/EnemyIdioms.h"
#include "enemies/HeroDoubles.h"
#include "kit/kit.h"

namespace {

constexpr int kTrellSheet = 672;   // trell.png, 8 cells
constexpr int kOrbundSheet = 680;  // orbund.png, 5 cells
constexpr int kVeskaSheet = 685;   // veska.png, 8 cells
constexpr int kDandySheet = 693;   // dandy.png, 3 cells
constexpr int kDragonSheet = 696;  // dragon.png, 2 cells
constexpr int kBommerSheet = 698;  // bommer.png, 6 cells

constexpr int kWarpSound = 60;             // e_warp.wav
constexpr int kRunSound = SND_VOICE + 8;   // ruvak08.wav

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kTrell = {kTrellSheet, 0, 10000, 300, 50, 50, 50, 0, 1, 1};
// Fields follow the order listed above: Orbund has 15000 hp, 500 attack and a 50 by 50 body.
constexpr EnemyFigures kOrbund = {kOrbundSheet, 0, 15000, 500, 100, 50, 50, 0, 1, 1};
constexpr EnemyFigures kVeska = {kVeskaSheet, -2, 20000, 400, 50, 100, 50, 0, 0, 100};
constexpr EnemyFigures kDandy = {kDandySheet, 0, 20000, 450, 9, 50, 100, 0, 1, 100};
constexpr EnemyFigures kDragon = {kDragonSheet, 0, 35000, 500, 200, 400, 250, 0, 1, 200};
constexpr EnemyFigures kBommer = {kBommerSheet, 0, 44444, 800, 300, 50, 50, 0, 0, 100};

constexpr DeathForm kTrellDeath = {SND_NOCHI00, 1, DEATH_ONE_CELL, 7, 0, 28};
constexpr DeathForm kVeskaDeath = {SND_NOCHI00, 0, DEATH_COUNTING, 4, 7, 28};
constexpr DeathForm kDandyDeath = {SND_NOCHI00, 1, DEATH_BLINK, 2, 0, 30};
constexpr DeathForm kDragonDeath = {SND_NOCHI00, 1, DEATH_BLINK, 0, 0, 30};
constexpr DeathForm kBommerDeath = {SND_NOCHI00, 0, DEATH_ONE_CELL, 4, 0, 28};

// The signed direction of travel, used as the multiplier for every forward move below.
int Forward(const Enemy& e) { return Ahead(e, 1); }

// One horizontal move; a blocked move flips the facing for the next frame.
void MoveTurning(Enemy& e, int dx, int dy = 0) {
  if (e.Move(dx, dy) == 1) e.facing = Turned(e.facing);
}

void Trail(Enemy& e, int counter, int maxCount) { RecordShownTrail(e, 3, counter, maxCount); }

// Maps a counter to the spin cells: 0..4 gives 3, 5..9 gives 4, 10..14 gives 5, and 15 or more
// gives 6; with a counter wrapping at 20 the four cells turn every 5 passes.
int SpinCell(int f) { return f < 5 ? 3 : f < 10 ? 4 : f < 15 ? 5 : 6; }

// Facing 0 walks right for Dandy: +1 when facing 0, -1 when facing 1.
int DandyDir(const Enemy& e) { return e.facing == 0 ? 1 : -1; }

// Four long stars, both ways from (x, y) and (x, y + 30).
void BommerStars(Enemy& e) {
  e.SpawnAttack(e.attack, e.x, e.y, 0.0, ATTACK_SHURIKEN_LONG);
  e.SpawnAttack(e.attack, e.x, e.y, ENEMY_PI, ATTACK_SHURIKEN_LONG);
  e.SpawnAttack(e.attack, e.x, e.y + 30, 0.0, ATTACK_SHURIKEN_LONG);
  e.SpawnAttack(e.attack, e.x, e.y + 30, ENEMY_PI, ATTACK_SHURIKEN_LONG);
}

// Bombs hit for twice the boss's attack.
void Bomb(Enemy& e, double angle) { e.SpawnAttack(2 * e.attack, e.x, e.y, angle, ATTACK_BOMB); }

}  // namespace

// Trell: walks, decides, winds up, then a spinning jump, a jump roll or a
// ground roll; it hurts only by touch.
TrellBoss::TrellBoss() { SetUpWithoutDrops(*this, kTrell); }

void TrellBoss::Think(Player& player) {
  // Runs before the switch, so a killed boss plays its death in this same pass.
  EnterDeathIfKilled(*this);
  const int fwd = Forward(*this);
  switch (state) {
    case 0:
      Move(4 * fwd, 0);
      Show(*this, kTrellSheet, SpinCell(frame));
      if (++frame >= 20) frame = 0;
      break;
    case 1:
      frame = 0;
      // Walk cells: step 0..9 shows 0, 10..19 shows 1, 20..29 shows 2 and 30..40 shows 1; after 41
      // passes the boss decides again.
      Show(*this, kTrellSheet, step < 10 ? 0 : step < 20 ? 1 : step < 30 ? 2 : 1);
      MoveTurning(*this, 3 * fwd);
      if (++step > 40) {
        step = 0;
        state = 2;
      }
      break;
    case 2: {
      // A draw below 30 walks, 60 to 99 winds up, and anything between repeats the decision next
      // frame.
      const int r = KitRandom(100);
      roll = r;
      FacePlayer(*this, player);
      if (r < 30) state = 1;
      else if (r >= 60) state = 3;  // 30 to 59: roll again next frame
      frame = 0;
      Show(*this, kTrellSheet, 0);
      break;
    }
    case 3:
      Show(*this, kTrellSheet, 1);
      if (++frame >= 20) {
        // A result of 0 jumps straight up with speedY 20 into state 0, 1 starts the ground roll,
        // and any other value jumps into the jump roll.
        const int q = KitRandom(2);
        roll = q;
        if (q == 0) {
          speedY = 20;
          state = 0;
        } else if (q == 1) {
          state = 5;
        } else {
          speedY = 20;
          state = 4;
        }
        frame = 0;
      }
      break;
    case 4:
      // The jump roll moves 10 pixels a pass without turning and ends when the boss lands.
      Move(10 * fwd, 0);
      Trail(*this, frame, 5);
      Show(*this, kTrellSheet, SpinCell(frame));
      ++frame;
      step = (step + 1) % 20;
      if (landed == 1) {
        EndState(*this, 2);
      }
      break;
    case 5:
      // The ground roll turns at walls and lasts 60 passes.
      MoveTurning(*this, 10 * fwd);
      step = (step + 1) % 20;
      Trail(*this, frame, 5);
      Show(*this, kTrellSheet, SpinCell(step));
      if (++frame >= 60) {
        EndState(*this, 2);
      }
      break;
    case STATE_DEATH:
      RunDeathSequence(*this, kTrellSheet, kTrellDeath);
      break;
    default:
      break;
  }
}

// Orbund: runs wall to wall, and from a wall sometimes takes off on a long
// rising air dash.
OrbundBoss::OrbundBoss() { SetUpWithoutDrops(*this, kOrbund); }

void OrbundBoss::Think(Player&) {
  EnterDeathIfKilled(*this);
  switch (state) {
    case 0:
      Show(*this, kOrbundSheet, 0);
      break;
    case 1: {
      int c = frame + 1;
      // Once past 180 the counter drops to 50, so it never comes back to the low values where the
      // trail is still filling.
      if (c > 180) c = 50;  // keeps the trail full
      frame = c;
      Trail(*this, c, 3);
      // Both ways in one frame: a right-wall turn runs on left at once.
      if (facing == 1 && Move(11, 0) == 1) {
        facing = 0;
        // The right wall starts the dash only when the draw equals 1; the left wall starts it when
        // its draw equals 0.
        const int q = KitRandom(1);
        roll = q;
        if (q == 1) {
          EndState(*this, 2);
        }
      }
      if (facing == 0 && Move(-11, 0) == 1) {
        facing = 1;
        const int q = KitRandom(3);
        roll = q;
        if (q == 0) {
          EndState(*this, 2);
        }
      }
      Show(*this, kOrbundSheet, step / 10);
      step = (step + 1) % 20;
      break;
    }
    case 2:
      ++frame;
      // Passes 20 to 169, 150 in all, each go 10 pixels forward and 1 up while speedY 1 holds the
      // boss; at 170 it runs again.
      if (frame >= 20 && frame <= 169) {
        speedY = 1;
        MoveTurning(*this, 10 * Forward(*this), -1);
      }
      Show(*this, kOrbundSheet, frame % 2);
      if (frame >= 170) {
        EndState(*this, 1);
      }
      break;
    case STATE_DEATH:
      RunDeathSequence(*this, kOrbundSheet, DEATH_FORM_WALKER);
      break;
    default:
      break;
  }
}

// Veska: stands and shoots earth pellets, walks, crouches and jumps to
// throw a rock from the top of its jump.
VeskaBoss::VeskaBoss() { SetUpWithoutDrops(*this, kVeska); }

namespace {

// Facing 0 gives x - 30; facing 1 gives x + width, so for Veska's 100-pixel body x + 100.
int VeskaMuzzleX(const Enemy& e) { return e.x + (e.width + 30) * e.facing - 30; }

void VeskaShootingCycle(Enemy& e, const Player& player) {
  FacePlayer(e, player);
  ++e.frame;
  // Cells change with the counter: 1..19 shows 3, 20..39 shows 4 and 40..50 shows 0.
  Show(e, kVeskaSheet, ((e.frame / 20) + 3) % 5);
  // Three volleys, at 40, 42 and 44, each aimed at the player and 45 degrees to either side: nine
  // pellets in all.
  if (e.frame == 40 || e.frame == 42 || e.frame == 44) {
    const double a = AimAt(e, player);
    for (double angle : {a, a - ENEMY_PI / 4, a + ENEMY_PI / 4})
      e.SpawnAttack(e.attack, VeskaMuzzleX(e), e.y, angle, ATTACK_EARTH_PELLET);
  }
  if (e.frame >= 50) {
    EndState(e, 1);
  }
}

}  // namespace

void VeskaBoss::Think(Player& player) {
  EnterDeathIfKilled(*this);
  switch (state) {
    case 0:
      if (speedY != 0) {
        Move(2 * Forward(*this), 0);
      } else {
        // After 20 passes at the top it throws a rock at double attack and sets speedY -1 to start
        // the fall.
        speedY = 1;  // hangs at the top of its jump
        if (++frame == 20) {
          SpawnAttack(2 * attack, VeskaMuzzleX(*this), y, AimAt(*this, player), ATTACK_EARTH_ROCK);
          frame = 0;
          speedY = -1;
        }
      }
      Show(*this, kVeskaSheet, 0);
      break;
    case 1: {
      // Out of 1000: below 15 shoots, 15 to 49 walks, 50 to 69 crouches, and the rest keeps
      // shooting.
      const int q = KitRandom(1000);
      roll = q;
      if (q < 15) {
        EndState(*this, 2);
      } else if (q < 50) {
        EndState(*this, 3);
      } else if (q < 70) {
        EndState(*this, 4);
      }
      VeskaShootingCycle(*this, player);  // runs whatever the roll chose
      break;
    }
    case 2:
      VeskaShootingCycle(*this, player);
      break;
    case 3:
      Move(2 * Forward(*this), 0);
      ++frame;
      Show(*this, kVeskaSheet, frame / 10);
      // The walk lasts 29 passes through cells 0, 1 and 2, then goes back to choosing.
      if (frame >= 29) {
        EndState(*this, 1);
      }
      break;
    case 4:
      // A 20-pass crouch, then a jump with speedY 20 into state 0, facing the player.
      if (++frame >= 20) {
        speedY = 20;
        state = 0;
        FacePlayer(*this, player);
        Show(*this, kVeskaSheet, 0);
        frame = 0;
      }
      break;
    case STATE_DEATH:
      RunDeathSequence(*this, kVeskaSheet, kVeskaDeath);
      break;
    default:
      break;
  }
}

// Dandy: walks and dashes turning at walls and ledges, stands to shoot,
// and warps across the room to the first wall.
DandyBoss::DandyBoss() { SetUpWithoutDrops(*this, kDandy); }

void DandyBoss::Think(Player&) {
  EnterDeathIfKilled(*this);
  switch (state) {
    case 0:
      Show(*this, kDandySheet, 0);
      break;
    case 1:
      // When WalkOneWay reports 1 the boss stops and stands to shoot.
      if (WalkOneWay(*this, 7, true, 0) == 1) {
        step = 0;
        state = 2;
      }
      Show(*this, kDandySheet, step / 10);
      step = (step + 1) % 20;
      break;
    case 2:
      Show(*this, kDandySheet, 0);
      // One draw at step 30: below 20 a rock at double attack, 20 to 39 a fireball, 40 to 69 three
      // wind shots stacked 30 pixels apart, 70 to 79 a dash, and 80 or more a warp.
      if (++step == 30) {
        const int r = KitRandom(100);
        roll = r;
        const double angle = facing * ENEMY_PI;
        // Facing 1 puts the muzzle at x + 80 for Dandy's 50-pixel width; facing 0 at x.
        const int muzzle = x + (width + 30) * facing;
        if (r < 20) {
          SpawnAttack(2 * attack, muzzle - 30, y, angle, ATTACK_EARTH_ROCK);
        } else if (r < 40) {
          // The 1.5 factor truncates: an attack of 450 gives 675.
          SpawnAttack(static_cast<int>(attack * 1.5), muzzle, y, angle, ATTACK_FIREBALL);
        } else if (r < 70) {
          SpawnAttack(attack, muzzle - 30, y - 60, angle, ATTACK_WIND_SHOT);
          SpawnAttack(attack, muzzle - 30, y - 90, angle, ATTACK_WIND_SHOT);
          SpawnAttack(attack, muzzle - 30, y - 120, angle, ATTACK_WIND_SHOT);
        } else {
          step = 0;
          state = r < 80 ? 3 : 4;
        }
      }
      // Reached only when the draw at 30 shot rather than starting a dash or a warp.
      if (step >= 60) {
        step = 0;
        state = 1;
      }
      break;
    case 3:
      ++step;
      if (WalkOneWay(*this, 10, true, 0) == 1) {
        step = 0;
        state = 2;
      }
      Show(*this, kDandySheet, (step / 10) % 2);
      Trail(*this, step, 3);
      break;
    case 4: {
      if (step == 0) SoundBank::PlayEffect(kWarpSound);
      ++step;
      invincible = 1;  // no hit lands while it warps
      const int dir = DandyDir(*this);
      // A move of 3000 pixels, a whole room, goes until blocked. The warp ends at a wall or where
      // there is no ground ahead, and the boss turns and stands there.
      if (Move(3000 * dir, 0) == 1 || !GroundAhead(*this, dir)) {
        facing = Turned(facing);
        state = 2;
        step = 0;
      }
      // The boss stays drawn blank for as long as the warp lasts.
      image = BlankImage();
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, kDandySheet, kDandyDeath);
      break;
    default:
      break;
  }
}

// The dragon: stands, then leaps, breathes fire, stomps or flies; never
// two breaths in a row.
DragonBoss::DragonBoss() { SetUpWithoutDrops(*this, kDragon); }

void DragonBoss::Think(Player& player) {
  EnterDeathIfKilled(*this);
  const int fwd = Forward(*this);
  switch (state) {
    case 0:
      Show(*this, kDragonSheet, 0);
      break;
    case 1:
      Show(*this, kDragonSheet, 0);
      // Every 40 passes the boss faces the player and picks a move. A nonzero `step` records that
      // the last move was the breath, which leaves only the leap, stomp or flight.
      if (++frame >= 40) {
        frame = 0;
        FacePlayerByCentre(*this, player);
        const int r = KitRandom(100);
        roll = r;
        if (step == 0) {
          // 0..24 leaps, 25..49 breathes fire, 50..74 stomps and 75..99 flies.
          state = r < 25 ? 2 : r < 50 ? 3 : r < 75 ? 4 : 5;
        } else {
          step = 0;  // the last move was the breath
          state = r < 33 ? 2 : r < 66 ? 4 : 5;
        }
      }
      break;
    case 2:
      // The leap starts with speedY 30 on its first pass and carries the boss 8 pixels forward for
      // 60 passes.
      if (frame == 0) speedY = 30;
      ++frame;
      Move(8 * fwd, 0);
      Show(*this, kDragonSheet, 1);
      if (frame >= 60) {
        EndState(*this, 1);
      }
      break;
    case 3: {
      const int r1 = KitRandom(100);
      const int r2 = KitRandom(50);
      const int r3 = KitRandom(60);
      roll = r3;
      // The base angle is 3π/4 - π/16 facing 0 and π/4 - π/16 facing 1, and r1 widens it by steps
      // of π/800. One jittered pellet fires on each of 200 passes.
      const double base = 3 * ENEMY_PI / 4 - facing * ENEMY_PI / 2 - ENEMY_PI / 16;
      SpawnAttack(attack, x + (width - 30) * facing + r3 - 30, y + r2, base + r1 * ENEMY_PI / 800,
                  ATTACK_FIRE_PELLET);
      if (++frame >= 200) {
        step = 1;
        EndState(*this, 1);
      }
      break;
    }
    case 4:
      Show(*this, kDragonSheet, frame % 2);
      if (++frame == 30)
        SpawnAttack(attack, x + width / 2 - 50, y + height - 50, facing, ATTACK_CLOD);
      if (frame >= 60) {
        EndState(*this, 1);
      }
      break;
    case 5: {
      // The flight backs up and rises 5 pixels for passes 1..39. It then flies forward until pass
      // 300, turning at walls, backs down until 339 and ends at 340.
      speedY = 1;
      const int f = ++frame;
      if (f <= 39) {
        Move(-5 * fwd, 0);
        Move(0, -5);
      } else if (f <= 300) {
        MoveTurning(*this, 5 * fwd);
        if (f % 5 == 0) {
          const int r2 = KitRandom(60);
          const int r3 = KitRandom(60);
          roll = r3;
          // The shot angle steps π/8 every 5 passes, so the shots turn one full circle every 80
          // passes.
          SpawnAttack(attack, x + width / 2 + r3 - 30, y + height / 2 + r2 - 30,
                      (f / 5) * ENEMY_PI / 8, ATTACK_WIND_SHOT);
        }
      } else {
        Move(-5 * fwd, 0);
        Move(0, 5);
      }
      if (f >= 340) {
        EndState(*this, 1);
      }
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, kDragonSheet, kDragonDeath);
      break;
    default:
      break;
  }
}

// Bommer: hops with stars, leaps and hovers dropping bombs, makes bombing
// runs across the arena and throws star pairs.
BommerBoss::BommerBoss() { SetUpWithoutDrops(*this, kBommer); }

void BommerBoss::Think(Player& player) {
  EnterDeathIfKilled(*this);
  switch (state) {
    case 0:
      Move(2 * Forward(*this), 0);
      Show(*this, kBommerSheet, 3);
      // Four stars fire on every pass where speedY is 0, such as the top of the hop.
      if (speedY == 0) BommerStars(*this);
      frame = (frame + 1) % 20;
      break;
    case 1:
      frame = 0;
      Show(*this, kBommerSheet, step < 10 ? 0 : step < 20 ? 1 : step < 30 ? 2 : 1);
      MoveTurning(*this, 3 * Forward(*this));
      if (++step > 40) {
        step = 0;
        state = 2;
      }
      break;
    case 2: {
      // Below 20 hops with speedY 16, 20 to 29 walks, 30 to 59 repeats the decision, and 60 or
      // more winds up.
      const int r = KitRandom(100);
      roll = r;
      FacePlayer(*this, player);
      frame = 0;
      Show(*this, kBommerSheet, 0);
      if (r < 20) {
        speedY = 16;
        state = 0;
      } else if (r < 30) {
        state = 1;
      } else if (r >= 60) {
        state = 3;
      }
      break;
    }
    case 3:
      Show(*this, kBommerSheet, 1);
      if (++frame >= 20) {
        // The draw picks state 4 + q; 0 and 1 also start with a jump of speedY 20.
        const int q = KitRandom(3);
        roll = q;
        if (q == 0 || q == 1) speedY = 20;
        EndState(*this, 4 + q);
      }
      break;
    case 4:
      Move(10 * Forward(*this), 0);
      Trail(*this, frame, 5);
      Show(*this, kBommerSheet, 3);
      ++frame;
      // A bomb drops straight down (π/2) on each pass at the top of the jump, before landing.
      if (speedY == 0 && landed == 0) Bomb(*this, ENEMY_PI / 2);
      step = (step + 1) % 20;
      if (landed == 1) {
        EndState(*this, 2);
      }
      break;
    case 5:
      Trail(*this, frame, 5);
      Show(*this, kBommerSheet, 4 + (frame % 6) / 3);
      // At the top, on step 0, the boss throws two sideways bombs (q 2 or more) or one downward
      // bomb, plus four stars. speedY 1 then holds it for 40 passes, and landing sends it to walk.
      if (speedY == 0 && step < 40) {
        if (step == 0) {
          const int q = KitRandom(10);
          roll = q;
          if (q >= 2) {
            Bomb(*this, 0.0);
            Bomb(*this, ENEMY_PI);
          } else {
            Bomb(*this, ENEMY_PI / 2);
          }
          BommerStars(*this);
        }
        ++step;
        speedY = 1;  // a 40-frame hover
      }
      ++frame;
      if (landed == 1) {
        frame = 0;
        step = 0;
        state = 1;
      }
      break;
    case 6: {
      // The run turns away from the player with a sound. It dashes 40 pixels a pass for passes
      // 41..79, turns back at 90, and runs at 20 for 141..179, bombing at 141, 156 and 171. At 220
      // a draw below 6 ends the run; otherwise it turns and runs again for 231..264, bombing at
      // 235 and 251, and ends at 310.
      if (frame == 0) {
        facing = Turned(facing);
        SoundBank::PlayEffect(kRunSound);
      }
      Trail(*this, frame, 5);
      Show(*this, kBommerSheet, 2);
      const int f = ++frame;
      if (f > 40 && f < 80) Move(40 * Forward(*this), 0);
      if (f == 90) facing = Turned(facing);
      if (f > 140 && f < 180) {
        Move(20 * Forward(*this), 0);
        if (f % 15 == 6) Bomb(*this, ENEMY_PI / 2);
      }
      if (f == 220) {
        const int q = KitRandom(10);
        roll = q;
        if (q < 6) {
          EndState(*this, 0);
          // Leaves the switch at once, so the later checks of this pass do not move the boss
          // again.
          break;
        }
        facing = Turned(facing);
      }
      if (f > 230 && f < 265) {
        Move(20 * Forward(*this), 0);
        if (f % 16 == 11) Bomb(*this, ENEMY_PI / 2);
      }
      if (f >= 310) {
        EndState(*this, 0);
      }
      break;
    }
    case 7: {
      const int f = ++frame;
      // Cells 4 and 5 alternate every 3 passes; the star pair flies both ways at pass 40, and the
      // throw ends at 60.
      Show(*this, kBommerSheet, f % 6 < 3 ? 4 : 5);
      if (f == 40) {
        SpawnAttack(attack, x, y, 0.0, ATTACK_SHURIKEN_LONG);
        SpawnAttack(attack, x, y, ENEMY_PI, ATTACK_SHURIKEN_LONG);
      }
      if (f >= 60) {
        EndState(*this, 0);
      }
      break;
    }
    case STATE_DEATH:
      // No body box: the first frame stops whatever shot slot 0 holds.
      if (frame == 0 && attackCount > 0 && !attacks.empty()) attacks[0].live = 0;
      RunDeathSequence(*this, kBommerSheet, kBommerDeath);
      break;
    default:
      break;
  }
}
