/*
 * Behaviour pieces for enemy Think routines: setup from a figures table, the frame-driven death
 * sequence, walking with wall and ledge turns, facing and aiming, angle wrapping and pellet
 * homing, and guarded access to attack slots kept by index. A Think is expected to run the death
 * test before it dispatches on state. RunDeathSequence then advances frame by one per call and
 * clears alive at the form's end frame. Most helpers read and write Actor fields directly, and
 * only SetFigures and Reset go through Enemy.
 */
#include "core/SoundBank.h"
#include "enemies/EnemyIdioms.h"

#include <cmath>

#include "core/ImageBank.h"
#include "core/Room.h"
#include "enemies/Enemy.h"
#include "kit/kit.h"

// For example, first slot 502 and cell 2 give slot 504.
int SheetCell(int firstSlot, int cell) {
  const int slot = firstSlot + cell;
  if (slot < 0 || slot >= IMAGE_BANK_SLOTS) return IMG_BLANK;
  return slot;
}

int BlankImage() { return IMG_BLANK; }

// Only maxHp is set here; hp is copied from it by Reset, so every constructor must call Reset
// after this.
void SetFigures(Enemy& e, const EnemyFigures& f) {
  e.exp = f.exp;
  e.maxHp = f.hp;
  e.width = f.width;
  e.height = f.height;
  e.attack = f.attack;
  e.element = f.element;
  e.noGravity = f.noGravity;
  e.hasBodyHit = f.bodyHit;
  e.SetAttackPoolSize(f.attackSlots);
  e.image = SheetCell(f.sheet, 0);
}

void EndState(Actor& a, int next) {
  a.state = next;
  a.frame = 0;
}

int Ahead(const Actor& a, int v) { return a.facing == 1 ? v : -v; }
int Turned(int facing) { return facing == 1 ? 0 : 1; }

int CentreX(const Actor& a) { return a.x + a.width / 2; }
int CentreY(const Actor& a) { return a.y + a.height / 2; }
int CentreDx(const Actor& from, const Actor& to) { return CentreX(to) - CentreX(from); }
int CentreDy(const Actor& from, const Actor& to) { return CentreY(to) - CentreY(from); }

void Show(Actor& a, int sheet, int cell) { a.image = SheetCell(sheet, cell); }

void SetUpWithoutDrops(Enemy& e, const EnemyFigures& figures) {
  SetFigures(e, figures);
  e.SetDrops(0, 0, 0, 0, 0, 0, 0, 0, 0);
  e.Reset();
}

int EnterDeathIfKilled(Enemy& e) {
  // A living enemy, or one already in state 10, returns 0 without touching state or frame, so the
  // sequence is not restarted each frame.
  if (e.hp > 0 || e.state == STATE_DEATH) return 0;
  e.state = STATE_DEATH;
  e.frame = 0;
  return 1;
}

// Worked through DEATH_FORM_WALKER (cell 2, end 30): frames 0–4 show cell 2, 5–9 cell 3 and 10–14
// cell 4. After that, odd frames are blank and even ones show cell 4. At frame 30 no cell is set
// and alive is cleared.
void RunDeathSequence(Enemy& e, int firstSlot, const DeathForm& form) {
  const int f = e.frame;
  if (f == 0) {
    SoundBank::PlayEffect(form.sound);
    // The box has to be switched off here, because Enemy::Tick stops refreshing it once hp is 0
    // but never clears live itself.
    if (form.bodyOff && e.hasBodyHit == 1 && e.attackCount > 0) e.attacks[0].live = 0;
  }
  // Past the last frame the enemy is gone, so no cell is chosen for it.
  if (f >= 0 && f < form.end) {
    switch (form.images) {
      case DEATH_WALKER:
        if (f < 15)
          e.image = SheetCell(firstSlot, form.cell + f / 5);
        else
          e.image = f % 2 ? BlankImage() : SheetCell(firstSlot, form.cell + 2);
        break;
      case DEATH_BIG_NOCHI:
        if (f < 15)
          e.image = SheetCell(firstSlot, form.cell);
        else
          e.image = f % 2 ? BlankImage() : SheetCell(firstSlot, form.cell + 1);
        break;
      case DEATH_ONE_CELL:
        e.image = SheetCell(firstSlot, form.cell);
        break;
      case DEATH_EVEN_CELL:
        if (f % 2 == 0) e.image = SheetCell(firstSlot, form.cell);
        break;
      case DEATH_COUNTING:
        // A divisor of 0 keeps the first cell. With cell 0 and divisor 10, frames 0–9 show cell 0,
        // 10–19 cell 1, and so on.
        e.image = SheetCell(firstSlot, form.cell + (form.divisor > 0 ? f / form.divisor : 0));
        break;
      case DEATH_BLINK:
        e.image = f % 2 ? BlankImage() : SheetCell(firstSlot, form.cell);
        break;
      case DEATH_ALTERNATE:
        e.image = SheetCell(firstSlot, form.cell + f % 2);
        break;
    }
  }
  if (f == form.end) e.alive = 0;
  // The frame still advances past the end when the sequence is called again.
  e.frame = f + 1;
}

int RunDeathIfDying(Enemy& e, int firstSlot, const DeathForm& form) {
  EnterDeathIfKilled(e);
  if (e.state != STATE_DEATH) return 0;
  RunDeathSequence(e, firstSlot, form);
  return 1;
}

void WaterShotPair(Enemy& e) {
  const int sx = e.x + e.width / 2 - 15;
  e.SpawnAttack(e.attack, sx, e.y, 5 * ENEMY_PI / 4, ATTACK_WATER_SHOT);
  e.SpawnAttack(e.attack, sx, e.y, 7 * ENEMY_PI / 4, ATTACK_WATER_SHOT);
}

void HopTowardPlayer(Actor& a, const Actor& player, int sheet) {
  a.speedY = 10;
  a.state = STATE_AIRBORNE;
  FacePlayer(a, player);
  a.image = SheetCell(sheet, 0);
}

void ShotFan(Actor& a, int power, int x, int y, double first, int count, int divisor, int type) {
  // For example, first 0, count 3 and divisor 4 give angles 0, π/4 and π/2.
  for (int k = 0; k < count; ++k) a.SpawnAttack(power, x, y, first + k * ENEMY_PI / divisor, type);
}

int TileAhead(const Actor& a, int dir) {
  // With no room the answer is TILE_EMPTY, so a ledge-aware walker sees no ground ahead and turns.
  if (CurrentRoom == nullptr) return TILE_EMPTY;
  // The foot point is the bottom corner on the side it is heading, at y + height, the row just
  // under the box.
  const int footX = dir > 0 ? a.x + a.width : a.x;
  return CurrentRoom->tiles.TileAt(footX, a.y + a.height);
}

int GroundAhead(const Actor& a, int dir) { return TileAhead(a, dir) != TILE_EMPTY ? 1 : 0; }

void WalkAndTurn(Actor& a, int n, bool ledges) {
  if (a.facing == 1) {
    if (a.Move(n, 0) == 1 || (ledges && !GroundAhead(a, +1))) a.facing = 0;
  }
  if (a.facing == 0) {
    if (a.Move(-n, 0) == 1 || (ledges && !GroundAhead(a, -1))) a.facing = 1;
  }
}

// Unlike WalkAndTurn, only one branch runs, so a blocked walker does not step back in the same
// frame.
int WalkOneWay(Actor& a, int n, bool ledges, int rightFacing) {
  const int leftFacing = rightFacing == 1 ? 0 : 1;
  if (a.facing == rightFacing) {
    if (a.Move(n, 0) == 1 || (ledges && !GroundAhead(a, +1))) {
      a.facing = leftFacing;
      return 1;
    }
  } else {
    if (a.Move(-n, 0) == 1 || (ledges && !GroundAhead(a, -1))) {
      a.facing = rightFacing;
      return 1;
    }
  }
  return 0;
}

void FacePlayer(Actor& a, const Actor& player) { a.facing = player.x >= a.x ? 1 : 0; }

void FacePlayerStrict(Actor& a, const Actor& player) { a.facing = a.x < player.x ? 1 : 0; }

void FacePlayerByCentre(Actor& a, const Actor& player) {
  a.facing = CentreX(a) < CentreX(player) ? 1 : 0;
}

double AimAngle(double fromX, double fromY, double toX, double toY) {
  return std::atan2(toY - fromY, toX - fromX);
}

double AimAt(const Actor& from, const Actor& to) { return AimAngle(from.x, from.y, to.x, to.y); }

double AimCentreAt(const Actor& from, const Actor& to) {
  return AimAngle(from.x + from.width / 2, from.y + from.height / 2, to.x + to.width / 2,
                  to.y + to.height / 2);
}

double WrapAngle(double angle) {
  // A broken direction would never come into range; leave it as it is.
  if (!std::isfinite(angle)) return angle;
  // Whole turns at once for far-off values, then the turn-by-turn rule.
  if (std::fabs(angle) > 1000 * ENEMY_TWO_PI) angle = std::fmod(angle, ENEMY_TWO_PI);
  while (angle < 0) angle += ENEMY_TWO_PI;
  while (angle >= ENEMY_TWO_PI) angle -= ENEMY_TWO_PI;
  return angle;
}

void SteerSlowPellets(Actor& owner, const Actor& player) {
  const double px = player.x + player.width / 2;
  const double py = player.y + player.height / 2;
  for (AttackObject& shot : owner.attacks) {
    if (shot.type != ATTACK_EARTH_PELLET_SLOW) continue;
    // Both angles are brought into [0, 2π), so d lies in (−2π, 2π). A d in (−π, 0) or above π
    // means decreasing is the shorter way. For example, direction 0.1 and target 6.0 give d = 5.9,
    // so the pellet turns down to 0.09, crossing 0 rather than going the long way round.
    const double direction = WrapAngle(shot.direction);
    double target = std::atan2(py - (shot.y + shot.height / 2), px - (shot.x + shot.width / 2));
    if (target < 0) target += ENEMY_TWO_PI;
    const double d = target - direction;
    if ((d > -ENEMY_PI && d < 0) || d > ENEMY_PI)
      shot.direction = direction - 0.01;
    else
      shot.direction = direction + 0.01;
  }
}

void LeaningTurn(Actor& a, const Actor& player) {
  // On either side the enemy turns toward the player when r is 21 or more and away when r is 20 or
  // less.
  const int r = KitRandom(50);
  a.roll = r;
  if (player.x < a.x)
    a.facing = r < 21 ? 1 : 0;
  else
    a.facing = r > 20 ? 1 : 0;
}

AttackObject* KeptShot(Actor& owner, int slot) {
  // The index is checked against both the active count and the real vector size.
  if (slot < 0 || slot >= owner.attackCount || slot >= static_cast<int>(owner.attacks.size()))
    return nullptr;
  return &owner.attacks[slot];
}

AttackObject* KeptShot(Actor& owner, int slot, int type) {
  AttackObject* shot = KeptShot(owner, slot);
  return shot != nullptr && shot->type == type ? shot : nullptr;
}

void MoveKeptShot(Actor& owner, int slot, int x, int y) {
  if (AttackObject* shot = KeptShot(owner, slot)) shot->SetPosition(x, y);
}

void ClearKeptShot(Actor& owner, int& slot) {
  if (AttackObject* shot = KeptShot(owner, slot)) shot->Clear();
  // The index is set to −1 even when no record was found, so a later call does nothing.
  slot = -1;
}

void ReaimTriggeredShots(Actor& owner, const Actor& player) {
  const double px = player.x + player.width / 2;
  const double py = player.y + player.height / 2;
  for (AttackObject& shot : owner.attacks) {
    // Records of type 0 or with no trigger are left on their course.
    if (shot.type == 0 || shot.trigger == 0) continue;
    shot.SetDirection(std::atan2(py - (shot.y + 10), px - (shot.x + 10)));
  }
}
