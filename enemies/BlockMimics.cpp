/*
 * Runs two mimics that sit still as room tiles until the player lines up with them, then leap and
 * hop after the player. Both share MimicThink, one state machine that goes from the waiting
 * disguise through a leap into repeated hops; its flags choose the wake test and whether the
 * landing volley fires. ResetMimic returns either kind to the disguise and clears the volley latch
 * in aiVarB. The second mimic also draws its body itself from four sheet cells.
 */
#include "enemies/BlockMimics.h"

#include "core/AttackMedia.h"
#include "core/DrawHelpers.h"
#include "core/Player.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"

namespace {

constexpr int kMimicSheet = 1004;   // map06.png
constexpr int kMimic2Sheet = 940;   // map02.png, 4 x 4 quarter tiles

constexpr int STATE_WAITING = 2;
constexpr int STATE_LEAPT = 3;

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kMimic = {kMimicSheet, 0, 2000, 150, 30, 50, 50, 0, 1, 1};
constexpr EnemyFigures kMimic2 = {kMimic2Sheet, ELEMENT_EARTH, 3000, 200, 40, 50, 50, 0, 1, 5};

constexpr DeathForm kMimicDeath = {SND_NOCHI00, 1, DEATH_ONE_CELL, 0, 0, 28};

constexpr double kVolleyAngles[4] = {ENEMY_PI / 2, ENEMY_PI, 3 * ENEMY_PI / 2, 2 * ENEMY_PI};

// True when the mimic's x lies strictly within 75 pixels either side of the player's x.
bool CloseAcross(const Enemy& e, const Player& p) { return p.x - 75 < e.x && e.x < p.x + 75; }

// The shared states after the disguise; `volley` is the second mimic's
// landing volley.
void MimicThink(Enemy& e, Player& player, int sheet, bool wakesBelow, bool volley) {
  EnterDeathIfKilled(e);
  e.image = SheetCell(sheet, 0);
  switch (e.state) {
    case STATE_WAITING: {
      // `above` needs the mimic's y to exceed the player's by less than 250; `near` accepts a gap
      // under 250 either way.
      const bool above = player.y < e.y && e.y < player.y + 250;
      const bool near = player.y - 250 < e.y && e.y < player.y + 250;
      if (CloseAcross(e, player) && (wakesBelow ? near : above)) {
        e.speedY = 25;
        EndState(e, STATE_LEAPT);
      }
      break;
    }
    case STATE_LEAPT:
      ++e.frame;
      // aiVarB latches so the volley fires once per life, on the first tick with landed at 1;
      // ResetMimic clears it again.
      if (volley && e.landed == 1 && e.aiVarB == 0) {
        e.aiVarB = 1;
        // With width 50, facing 0 gives a spawn x of x - 30 and facing 1 gives x + 50.
        const int sx = e.x + (e.width + 30) * e.facing - 30;
        for (double angle : kVolleyAngles)
          e.SpawnAttack(e.attack, sx, e.y, angle, ATTACK_EARTH_PELLET);
      }
      if (e.frame > 120) {
        EndState(e, STATE_GROUND);
      }
      break;
    case STATE_GROUND:
      // Each entry to STATE_GROUND starts another hop of 7, against the leap of 25, turns to the
      // player and goes straight back to STATE_AIRBORNE.
      e.speedY = 7;
      e.state = STATE_AIRBORNE;
      FacePlayerStrict(e, player);
      break;
    case STATE_AIRBORNE:
      ++e.frame;
      if (e.frame >= 60) e.frame = 0;
      e.Move(Ahead(e, 3), 0);
      break;
    case STATE_DEATH:
      RunDeathSequence(e, sheet, kMimicDeath);
      break;
    default:
      break;
  }
}

}  // namespace

void BlockMimicEnemy::ResetMimic(Enemy& e) {
  e.x = 0;
  e.y = 0;
  e.facing = KitRandom(1);
  e.hp = e.maxHp;
  e.step = 0;
  e.frame = 0;
  e.speedY = 0;
  e.invincible = 0;
  e.stun = 0;
  e.aiVarB = 0;
  e.state = STATE_WAITING;
  // Only a mimic with a body box gets the contact hit, and its first slot takes the mimic's
  // element, which is earth for the second mimic.
  if (e.hasBodyHit == 1) {
    e.SetBodyHit(e.attack, 30);
    if (e.attackCount > 0) e.attacks[0].element = e.element;
  }
}

BlockMimicEnemy::BlockMimicEnemy() {
  SetFigures(*this, kMimic);
  SetDrops(7000, 0, 30 + KitRandom(90), 0, 0, 0, 0, 0, 0);
  Reset();
}

void BlockMimicEnemy::Reset() { ResetMimic(*this); }

void BlockMimicEnemy::Think(Player& player) { MimicThink(*this, player, kMimicSheet, false, false); }

BlockMimic2Enemy::BlockMimic2Enemy() {
  SetFigures(*this, kMimic2);
  SetDrops(7000, 0, 30 + KitRandom(90), 0, 0, 0, 0, 0, 0);
  Reset();
}

void BlockMimic2Enemy::Reset() { BlockMimicEnemy::ResetMimic(*this); }

void BlockMimic2Enemy::Think(Player& player) {
  MimicThink(*this, player, kMimic2Sheet, true, true);
}

// Put together from the four corner quarters, never mirrored; the trail and
// the shots come after the body.
void BlockMimic2Enemy::Draw() {
  // Cells 0, 3, 12 and 15 are the corners of the 4 x 4 grid, placed 25 pixels apart to fill the 50
  // x 50 body.
  if (FigureShownWhileInvincible(invincible)) {
    DrawImageAtCamera(x, y, SlotImage(SheetCell(kMimic2Sheet, 0)), 1);
    DrawImageAtCamera(x + 25, y, SlotImage(SheetCell(kMimic2Sheet, 3)), 1);
    DrawImageAtCamera(x, y + 25, SlotImage(SheetCell(kMimic2Sheet, 12)), 1);
    DrawImageAtCamera(x + 25, y + 25, SlotImage(SheetCell(kMimic2Sheet, 15)), 1);
  }
  trail.Draw(110);
  DrawAttacks();
}
