#include "core/SoundBank.h"
#include "enemies/MiniGameObjects.h"

#include "core/Player.h"
#include "core/Room.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"

namespace {

constexpr int kFreezeSheet = 175;    // efect53.png
constexpr int kNochiSheet = 323;     // nochi01.png
constexpr int kDartSheet = 373;      // hari2.png
constexpr int kTreasureSheet = 1068; // treasure.png

constexpr int SND_ITM00 = SND_MONEY;  // itm00.wav
constexpr int SND_FREEZE = 51;

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kTreasure = {kTreasureSheet, 0, 9999, 150, 0, 50, 50, 0, 0, 1};
constexpr EnemyFigures kDart = {kDartSheet, 0, 9999, 150, 0, 50, 50, 0, 0, 1};
constexpr EnemyFigures kFreeze = {kFreezeSheet, 0, 9999, 150, 0, 50, 50, 0, 0, 1};
constexpr EnemyFigures kTarget = {kNochiSheet, 0, 10000000, 3, 2, 50, 50, 0, 1, 100};

constexpr int kFreezeStun = 30;

// The strict overlap of the two boxes, the player's box made `inset`
// pixels smaller on every side.
bool Touches(const Enemy& e, const Player& p, int inset) {
  return p.x + inset < e.x + e.width && e.x < p.x + p.width - inset &&
         p.y + inset < e.y + e.height && e.y < p.y + p.height - inset;
}

constexpr int kFullTouch = 0;
constexpr int kShrunkTouch = 10;

// What every money-game object does first. Returns false when it is gone.
bool MoneyObjectAlive(Enemy& e) {
  e.invincible = 1;  // never hit by player attacks
  if (e.hp < 1) {
    e.state = STATE_DEATH;
    e.alive = 0;
    return false;
  }
  return true;
}

// Treasures and darts: straight across, through walls, until they touch
// the player or leave the room.
void Cross(Enemy& e, Player& player, int inset, int sound, int points, int sheet) {
  if (Touches(e, player, inset)) {
    SoundBank::PlayEffect(sound);
    if (CurrentRoom != nullptr) CurrentRoom->AddKillCount(points);
    e.hp = 0;
  }
  e.x += Ahead(e, 6);
  const int roomWidth = CurrentRoom != nullptr ? CurrentRoom->tiles.width : 0;
  if (e.x < 1 || e.x + e.width >= roomWidth) e.hp = 0;
  e.image = SheetCell(sheet, 0);
}

// They keep their height: the gravity step that follows moves them by 0.
void HoldHeight(Enemy& e) { e.speedY = 1; }

}  // namespace

TreasureEnemy::TreasureEnemy() { SetUpWithoutDrops(*this, kTreasure); }

void TreasureEnemy::Think(Player& player) {
  if (!MoneyObjectAlive(*this)) return;
  Cross(*this, player, kFullTouch, SND_ITM00, 1, kTreasureSheet);
  HoldHeight(*this);
}

HariDartEnemy::HariDartEnemy() { SetUpWithoutDrops(*this, kDart); }

void HariDartEnemy::Think(Player& player) {
  if (!MoneyObjectAlive(*this)) return;
  Cross(*this, player, kShrunkTouch, SND_ERROR, -1, kDartSheet);
  HoldHeight(*this);
}

FreezeEnemy::FreezeEnemy() { SetUpWithoutDrops(*this, kFreeze); }

void FreezeEnemy::Think(Player& player) {
  if (!MoneyObjectAlive(*this)) return;
  ++frame;
  if (Touches(*this, player, kShrunkTouch)) {
    SoundBank::PlayEffect(SND_FREEZE);
    player.stun = kFreezeStun;
    hp = 0;
  }
  if (frame == 60) frame = 0;
  y += 4;  // through the tiles
  const int roomHeight = CurrentRoom != nullptr ? CurrentRoom->tiles.height : 0;
  if (y > roomHeight) hp = 0;
  image = SheetCell(kFreezeSheet, (frame / 5) % 2);
  HoldHeight(*this);
}

// ---- HitAwayNochiEnemy -----------------------------------------------------

namespace {

constexpr int kCycle = 3600;
constexpr int kStandAtWall = 20;
constexpr int kHangFrames = 20;

constexpr double kLeftUp[3] = {3.1415926205, 3.7699111446, 4.3982296687};
constexpr double kRightUp[3] = {5.0265481928, 5.6548667169, 0};
constexpr double kLowerFan[5] = {0, 0.785398155125, 1.57079631025, 2.356194465375, 3.1415926205};
constexpr double kDown = 1.57079631025;

void Volley(Enemy& e, const double* angles, int count) {
  const int px = e.x + e.width / 2 - 15;
  const int py = e.y + e.height / 2 - 15;
  for (int i = 0; i < count; ++i) e.SpawnAttack(e.attack, px, py, angles[i], ATTACK_EARTH_PELLET);
}

void WindShot(Enemy& e, double angle) {
  e.SpawnAttack(e.attack, e.x + e.width / 2 - 15, e.y + e.height / 2 - 15, angle,
                ATTACK_WIND_SHOT);
}

// t from 2401 to 3000: to a wall and back, three pellets away from each
// wall, then a stand of 20 frames.
void WallBursts(Enemy& e) {
  if (e.aiVarA > 0) {
    --e.aiVarA;
    return;
  }
  if (e.facing == 1 && e.Move(5, 0) == 1) {
    Volley(e, kLeftUp, 3);
    e.facing = 0;
    e.aiVarA = kStandAtWall;
  }
  if (e.facing == 0 && e.Move(-5, 0) == 1) {
    Volley(e, kRightUp, 3);
    e.facing = 1;
    e.aiVarA = kStandAtWall;
  }
}

// t from 1801 to 2400: jumps, a fan of pellets at the top, a hang of 20.
void Hops(Enemy& e) {
  if (e.landed == 1) {
    e.speedY = 24;
    return;
  }
  if (e.aiVarA == 0 && e.facing == 1 && e.Move(5, 0) == 1) e.facing = 0;
  if (e.aiVarA == 0 && e.facing == 0 && e.Move(-5, 0) == 1) e.facing = 1;
  if (e.speedY != 0) return;
  if (e.aiVarA == 0) Volley(e, kLowerFan, 5);
  if (e.aiVarA < kHangFrames) {
    ++e.aiVarA;
    e.speedY = 1;
  } else {
    e.aiVarA = 0;  // and it falls
  }
}

// t of 1800 or less: up to the top of a jump, then hovering there with a
// wind shot every 60 frames and pellets every 120, stronger as t runs out.
void HoverVolleys(Enemy& e, const Player& player, int t) {
  if (e.landed == 1) {
    e.speedY = 24;
    return;
  }
  WalkAndTurn(e, 4, false);
  if (e.speedY != 0) return;
  e.speedY = 1;
  if (e.aiVarA % 60 == 0) {
    const bool pellets = e.aiVarA == 0;
    if (t > 1400) {
      WindShot(e, kDown);
    } else if (t > 1000) {
      WindShot(e, kDown);
      if (pellets) {
        static const double kPair[2] = {0.785398155125, 2.356194465375};
        Volley(e, kPair, 2);
      }
    } else if (t > 500) {
      WindShot(e, kDown);
      if (pellets) {
        static const double kFour[4] = {0, 3.1415926205, 2.356194465375, 3.1415926205};
        Volley(e, kFour, 4);
      }
    } else {
      const double aim = AimCentreAt(e, player);
      WindShot(e, aim);
      if (pellets) {
        const double kAimed[5] = {aim, aim, aim, aim, aim};
        Volley(e, kAimed, 5);
      }
    }
  }
  ++e.aiVarA;
  if (e.aiVarA == 120) e.aiVarA = 0;
}

}  // namespace

HitAwayNochiEnemy::HitAwayNochiEnemy() {
  SetFigures(*this, kTarget);
  SetDrops(300, 1, 1, 7000, 0, 1 + KitRandom(9), 0, 0, 0);
  Reset();
}

// The base tick with the clock step after the timers and before the think.
void HitAwayNochiEnemy::Tick(Player& player) {
  trail.Reset();
  if (invincible > 0) --invincible;
  if (stun > 0) --stun;
  if (aiVarB > 0)
    --aiVarB;
  else
    aiVarB = kCycle;
  if (stun <= 0 || hp <= 0) {
    Think(player);
    if (noGravity != 1) ApplyGravity();
  }
  if (hasBodyHit == 1 && hp > 0 && attackCount > 0) {
    attacks[0].live = 1;
    attacks[0].x = x;
    attacks[0].y = y;
  }
}

void HitAwayNochiEnemy::Think(Player& player) {
  EnterDeathIfKilled(*this);
  // One point per frame in which it lost HP, however many hits that held.
  if (hp < maxHp && CurrentRoom != nullptr) CurrentRoom->AddKillCount(1);
  hp = maxHp;
  if (state == STATE_DEATH) {
    RunDeathSequence(*this, kNochiSheet, DEATH_FORM_WALKER);
    return;
  }
  const int t = aiVarB;
  if (t > 3300)
    WalkAndTurn(*this, 1, false);
  else if (t > 3000)
    WalkAndTurn(*this, 3, false);
  else if (t > 2400)
    WallBursts(*this);
  else if (t > 1800)
    Hops(*this);
  else
    HoverVolleys(*this, player, t);
  image = SheetCell(kNochiSheet, step / 10);
  ++step;
  if (step == 20) step = 0;
}
