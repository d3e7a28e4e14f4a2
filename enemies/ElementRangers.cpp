#include "core/SoundBank.h"
#include "enemies/ElementRangers.h"

#include <cstdlib>

#include "core/AttackMedia.h"
#include "core/DrawHelpers.h"
#include "core/Player.h"
#include "core/Room.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"

namespace {

constexpr int kFireSheet = 722;    // hirenger.png
constexpr int kEarthSheet = 726;   // tsuchirenger.png
constexpr int kWaterSheet = 730;   // mizurenger.png
constexpr int kWindSheet = 734;    // kazerenger.png

constexpr int SND_REN_FIRE = 75;
constexpr int SND_REN_EARTH = 76;
constexpr int SND_REN_WATER = 77;
constexpr int SND_REN_WIND = 78;

// Barriers: 4 lets only water through, -4 fire, 5 wind, -5 earth.
// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kFire = {kFireSheet, 4, 40000, 550, 0, 50, 50, 0, 0, 200};
constexpr EnemyFigures kWind = {kWindSheet, -5, 50000, 700, 0, 50, 100, 0, 0, 200};
constexpr EnemyFigures kWater = {kWaterSheet, -4, 60000, 700, 0, 100, 50, 0, 0, 200};
constexpr EnemyFigures kEarth = {kEarthSheet, 5, 70000, 500, 0, 100, 100, 0, 0, 200};

constexpr int STATE_CLIMB = 2;
constexpr int STATE_DESCEND = 3;
constexpr int STATE_ATTACK = 4;
constexpr int STATE_APPROACH = 5;

constexpr int kDescentLimit = 700;   // a descent with no ledge on its route ends here
constexpr int kLastOneStanding = 3;  // the room's kill count with three rangers down

int RoomKillCount() { return CurrentRoom != nullptr ? CurrentRoom->GetKillCount() : 0; }

DeathForm RangerDeath() { return {SND_NOCHI00, 0, DEATH_ONE_CELL, 3, 0, 28}; }

// ±v: v pixels in the direction faced.
int WalkAhead(Enemy& e, int v) { return e.Move(Ahead(e, v), 0); }

// No tile under the leading bottom corner.
bool NoTileAhead(const Enemy& e) {
  if (CurrentRoom == nullptr) return true;
  return CurrentRoom->tiles.TileAt(e.x + e.width * e.facing, e.y + e.height) == TILE_EMPTY;
}

// How a ranger walks off its floor on the way down.
enum LeaveFloor {
  LEAVE_AT_LEDGE,     // a hop of 5 where the ledge test finds no tile
  LEAVE_WIND,         // also a blocked walk flips it and ends the walk
  LEAVE_WHEN_FALLING  // walks until it is no longer on the ground
};

struct Route {
  int sheet;
  int walk;
  int drift;
  bool faceOutward;  // fire and earth: face outward at the start and show walk cells
  LeaveFloor leave;
};

constexpr Route kFireRoute = {kFireSheet, 5, 3, true, LEAVE_AT_LEDGE};
constexpr Route kWindRoute = {kWindSheet, 8, 8, false, LEAVE_WIND};
constexpr Route kEarthRoute = {kEarthSheet, 1, 3, true, LEAVE_WHEN_FALLING};

void StartRouteState(Enemy& e, const Route& r) {
  if (e.frame != 0) return;
  e.roll = 0;
  if (r.faceOutward) e.facing = e.x >= 500 ? 1 : 0;
}

void CountRouteFrame(Enemy& e, const Route& r) {
  ++e.frame;
  if (r.faceOutward) e.image = SheetCell(r.sheet, (e.frame / 15) % 2);
}

// Climb: walk to the end of the floor, jump back toward the middle with a
// dash at the top. Returns true on the frame it stands again.
bool Climb(Enemy& e, const Route& r, bool mayWalk) {
  StartRouteState(e, r);
  CountRouteFrame(e, r);
  if (e.roll == 0) {
    if (!mayWalk) return false;
    const int blocked = WalkAhead(e, r.walk);
    if (blocked == 1 || NoTileAhead(e)) {
      e.facing = 1 - e.facing;
      e.speedY = 20;
      e.roll = 1;
    }
    return false;
  }
  if (e.speedY > -5 && e.speedY < 5 && e.landed == 0) {
    WalkAhead(e, 13);
    e.trail.Record(2, e.frame, e.roll / 2, e.x, e.y, e.image, e.facing);
    if (e.roll < 3) ++e.roll;
    return false;
  }
  if (e.landed == 0) {
    WalkAhead(e, 2);
    return false;
  }
  return true;
}

// Descent: walk off the floor and drift down. Returns true on landing; a
// descent that never finds its way down goes back to state 1 at 700.
bool Descend(Enemy& e, const Route& r, bool mayWalk) {
  StartRouteState(e, r);
  CountRouteFrame(e, r);
  if (e.roll == 0) {
    if (mayWalk) {
      const int blocked = WalkAhead(e, r.walk);
      switch (r.leave) {
        case LEAVE_AT_LEDGE:
          if (NoTileAhead(e)) {
            e.speedY = 5;
            e.roll = 1;
          }
          break;
        case LEAVE_WIND:
          if (blocked == 1) {
            e.facing = 1 - e.facing;
            e.roll = 1;
          }
          if (NoTileAhead(e)) {
            e.speedY = 5;
            e.roll = 1;
          }
          break;
        case LEAVE_WHEN_FALLING:
          if (e.landed == 0) e.roll = 1;
          break;
      }
    }
  } else if (e.landed == 0) {
    WalkAhead(e, r.drift);
  } else {
    return true;
  }
  if (e.frame >= kDescentLimit) {
    EndState(e, STATE_GROUND);
  }
  return false;
}

void BackToChoosing(Enemy& e) {
  EndState(e, STATE_GROUND);
  e.roll = 0;
}

void DrawBodyFacing(Enemy& e) {
  if (FigureShownWhileInvincible(e.invincible)) e.DrawFigure();
}

}  // namespace

// ---- fire ----------------------------------------------------------------

HirengerBoss::HirengerBoss() { SetUpWithoutDrops(*this, kFire); }

void HirengerBoss::DrawRanger(Enemy& e) {
  e.trail.Draw(110);
  e.DrawAttacks();
  DrawBodyFacing(e);
}

void HirengerBoss::Draw() { DrawRanger(*this); }

void HirengerBoss::Think(Player& player) {
  EnterDeathIfKilled(*this);
  switch (state) {
    case STATE_AIRBORNE:
      image = SheetCell(kFireSheet, 0);
      break;
    case STATE_GROUND: {
      image = SheetCell(kFireSheet, 0);
      if (landed != 1) break;
      FacePlayer(*this, player);
      const int d = player.y - y;
      if (d > 100)
        state = STATE_DESCEND;
      else if (d < -100 && y > 300)
        state = STATE_CLIMB;
      else
        state = STATE_ATTACK;
      frame = 0;
      break;
    }
    case STATE_CLIMB:
      if (Climb(*this, kFireRoute, true)) BackToChoosing(*this);
      break;
    case STATE_DESCEND:
      if (Descend(*this, kFireRoute, true)) BackToChoosing(*this);
      break;
    case STATE_ATTACK: {
      // Flame charge: hover, then run ahead with a slash held in front; the
      // slash's slot is kept in roll.
      if (frame == 0) {
        SoundBank::PlayEffect(SND_REN_FIRE);
        roll = 0;
        image = SheetCell(kFireSheet, 2);
      }
      const int c = ++frame;
      speedY = 1;
      if (c < 20) {
        image = SheetCell(kFireSheet, 2);
      } else if (c < 60) {
        if (RoomKillCount() == kLastOneStanding) WalkAhead(*this, 8);
        if (c == 20) roll = SpawnAttack(attack, x - 40, y - 15, facing, ATTACK_FIRE_SLASH);
        WalkAhead(*this, 8);
        MoveKeptShot(*this, roll, x - 40, y - 15);
        trail.Record(3, c, (c - 21) / 3, x, y, image, facing);
      }
      // Whatever the slot holds by now is cleared: the slash is over.
      if (c == 60) ClearKeptShot(*this, roll);
      if (c == 120) {
        EndState(*this, STATE_GROUND);
      }
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, kFireSheet, RangerDeath());
      break;
    default:
      break;
  }
}

// ---- wind ----------------------------------------------------------------

KazerengerBoss::KazerengerBoss() { SetUpWithoutDrops(*this, kWind); }

void KazerengerBoss::Think(Player& player) {
  EnterDeathIfKilled(*this);
  if (state != STATE_DEATH) {
    trail.Record(3, frame, 3, x, y, image, facing);
    // The attack timer runs beside the states: tornados up and down when
    // the player passes under or over it.
    if (aiVarB == 0) {
      const int r = KitRandom(1000);
      image = SheetCell(kWindSheet, (frame / 5) % 2);
      if (std::abs(x - player.x) < 60 && landed == 1 && r < 50)
        aiVarB = RoomKillCount() == kLastOneStanding ? 120 : 130;
    } else {
      if (aiVarB == 120) SoundBank::PlayEffect(SND_REN_WIND);
      image = SheetCell(kWindSheet, 2);
      if (aiVarB == 100) {
        SpawnAttack(attack, x - 25, y, ENEMY_PI / 2, ATTACK_TORNADO);
        SpawnAttack(attack, x - 25, y, 3 * ENEMY_PI / 2, ATTACK_TORNADO);
        if (RoomKillCount() == kLastOneStanding) {
          for (int k : {1, 3, 5, 7}) SpawnAttack(attack, x + 10, y + 35, k * ENEMY_PI / 4, ATTACK_WIND_SHOT);
          aiVarB = 50;
        }
      }
      --aiVarB;
    }
  }
  const bool mayWalk = aiVarB == 0;
  switch (state) {
    case STATE_GROUND:
      EndState(*this, STATE_DESCEND);
      break;
    case STATE_CLIMB:
      if (Climb(*this, kWindRoute, mayWalk)) {
        frame = 0;
        roll = 0;
        state = y == 250 ? STATE_DESCEND : STATE_CLIMB;
      }
      break;
    case STATE_DESCEND:
      if (Descend(*this, kWindRoute, mayWalk)) {
        facing = 1 - facing;
        frame = 0;
        roll = 0;
        state = y == 550 ? STATE_CLIMB : STATE_DESCEND;
      }
      break;
    case STATE_DEATH:
      RunDeathSequence(*this, kWindSheet, RangerDeath());
      break;
    default:
      break;
  }
}

// ---- water ---------------------------------------------------------------

MizurengerBoss::MizurengerBoss() { SetUpWithoutDrops(*this, kWater); }

void MizurengerBoss::Think(Player& player) {
  EnterDeathIfKilled(*this);
  // None of its own shots sets a trigger, so this turns nothing as it is.
  if (state != STATE_DEATH) ReaimTriggeredShots(*this, player);
  switch (state) {
    case STATE_AIRBORNE:
      image = SheetCell(kWaterSheet, 0);
      break;
    case STATE_GROUND: {
      image = SheetCell(kWaterSheet, 0);
      if (landed != 1) break;
      const int r = KitRandom(1000);
      roll = r;
      const int d = std::abs(player.y - y);
      // Rolls below the first bound change floor, below the second pace.
      const int changeBelow = d < 150 ? 600 : d < 300 ? 400 : 50;
      const int paceBelow = d < 150 ? 800 : d < 300 ? 600 : 200;
      EndState(*this, r < changeBelow ? STATE_CLIMB : r < paceBelow ? STATE_DESCEND : STATE_ATTACK);
      break;
    }
    case STATE_CLIMB: {
      // Change floor: a hop, then a jump of one or two floors at once. The
      // floor number is kept in roll.
      if (frame == 0) {
        FacePlayer(*this, player);
        roll = y == 600 ? 2 : y == 450 ? 1 : 0;
      }
      const int c = ++frame;
      image = SheetCell(kWaterSheet, 2);
      if (c == 35) speedY = 10;
      if (c == 40) {
        const int n = roll;
        if (player.y > (n + 2) * 150) {
          if (n == 0)
            y += 150 + 150 * KitRandom(1);
          else
            y -= 150;
        } else {
          if (n == 2)
            y -= 150 + 150 * KitRandom(1);
          else
            y += 150;
        }
      }
      if (c == 60) {
        EndState(*this, STATE_GROUND);
      }
      break;
    }
    case STATE_DESCEND: {
      // Pace away from the player between x 300 and 600.
      image = SheetCell(kWaterSheet, (frame / 20) % 2);
      if (frame == 0) facing = player.x < x ? 1 : 0;
      const int c = ++frame;
      WalkAhead(*this, 2);
      if (x > 600) facing = 0;
      if (x < 300) facing = 1;
      if (c == 30) state = STATE_GROUND;
      break;
    }
    case STATE_ATTACK: {
      if (frame == 0) FacePlayer(*this, player);
      const int c = ++frame;
      if (c == 60) SoundBank::PlayEffect(SND_REN_WATER);
      image = SheetCell(kWaterSheet, 0);
      const double aim = AimCentreAt(*this, player);
      // The end tests are >= so that a kill count turning 3 in the middle
      // of an attack cannot leave the ranger in this state for good.
      if (RoomKillCount() == kLastOneStanding) {
        if (c >= 60 && c <= 100 && c % 10 == 0) {
          for (int k = 0; k < 5; ++k)
            SpawnAttack(attack, x + width / 2 - 15, y + height / 2 - 15, aim + k * 1.2566370614,
                        ATTACK_WATER_PELLET);
        }
        if (c >= 100) state = STATE_GROUND;
      } else {
        if (c == 100 || c == 110 || c == 120)
          SpawnAttack(0, x + width / 2 - 25, y + height / 2 - 25, aim, ATTACK_WATER_BIND);
        if (c >= 120) state = STATE_GROUND;
      }
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, kWaterSheet, RangerDeath());
      break;
    default:
      break;
  }
}

// ---- earth ---------------------------------------------------------------

TsuchirengerBoss::TsuchirengerBoss() { SetUpWithoutDrops(*this, kEarth); }

void TsuchirengerBoss::Draw() { HirengerBoss::DrawRanger(*this); }

void TsuchirengerBoss::Think(Player& player) {
  EnterDeathIfKilled(*this);
  if (state != STATE_DEATH) {
    // The quake runs on its own timer beside the states.
    if (aiVarB == 0) {
      const int dx = (player.x + player.width / 2) - (x + width / 2);
      const int dy = (player.y + player.height / 2) - (y + height / 2);
      if (static_cast<long long>(dx) * dx + static_cast<long long>(dy) * dy <= 10000) {
        SoundBank::PlayEffect(SND_REN_EARTH);
        aiVarB = 120;
      } else if (frame % 120 == 10 && landed == 1 && RoomKillCount() == kLastOneStanding) {
        SpawnAttack(attack, x + width / 2, y + height - 30, 0, ATTACK_EARTH_WAVE);
        SpawnAttack(attack, x + width / 2, y + height - 30, 1, ATTACK_EARTH_WAVE);
      }
    }
    if (aiVarB > 0) {
      speedY = 1;
      image = SheetCell(kEarthSheet, 2);
      if (aiVarB == 120) SpawnAttack(6 * attack, x - 50, y - 50, 0, ATTACK_QUAKE);
      --aiVarB;
    }
  }
  const bool quaking = aiVarB > 0;
  switch (state) {
    case STATE_AIRBORNE:
      if (!quaking) image = SheetCell(kEarthSheet, 0);
      break;
    case STATE_GROUND: {
      if (!quaking) image = SheetCell(kEarthSheet, 0);
      if (landed != 1) break;
      const int r = KitRandom(1000);
      FacePlayer(*this, player);
      const int d = (player.y + player.height) - (y + height);
      if (d > 100)
        state = STATE_DESCEND;
      else if (d < -100 && y > 300)
        state = STATE_CLIMB;
      else
        state = r < 200 ? STATE_ATTACK : STATE_APPROACH;
      frame = 0;
      break;
    }
    case STATE_CLIMB:
      if (!quaking && Climb(*this, kEarthRoute, true)) BackToChoosing(*this);
      break;
    case STATE_DESCEND:
      if (!quaking && Descend(*this, kEarthRoute, true)) BackToChoosing(*this);
      break;
    case STATE_ATTACK: {
      if (quaking) break;
      image = SheetCell(kEarthSheet, 2);
      if (frame == 0) speedY = 15;
      const int c = ++frame;
      if (c == 30) {
        SpawnAttack(attack, x + width / 2, y + height - 30, 0, ATTACK_EARTH_WAVE);
        SpawnAttack(attack, x + width / 2, y + height - 30, 1, ATTACK_EARTH_WAVE);
      }
      if (c == 120) state = STATE_GROUND;
      break;
    }
    case STATE_APPROACH: {
      if (quaking) break;
      image = SheetCell(kEarthSheet, (frame / 15) % 2);
      if (frame == 0) FacePlayer(*this, player);
      const int c = ++frame;
      WalkAhead(*this, 1);
      if (c == 20) state = STATE_GROUND;
      break;
    }
    case STATE_DEATH:
      RunDeathSequence(*this, kEarthSheet, RangerDeath());
      break;
    default:
      break;
  }
}
