/*
 * Drives two earth families through shared free functions that take each type's sheet and shot
 * style. The mentai blobs run MentaiThink and MentaiVolley; the mimizu worms run WormThink,
 * WormAim and WormShoot. Each Think override only forwards to one of these. The mentai alternate a
 * shooting and a resting phase counted on step. The worms roll on the ground for aiming, crawling
 * or hopping, and count frame within each state.
 */
#include "enemies/MentaiMimizu.h"

#include "core/Player.h"
#include "enemies/EnemyIdioms.h"
#include "kit/kit.h"

namespace {

constexpr int kMentai1Sheet = 390;
constexpr int kMentai2Sheet = 392;
constexpr int kMimizu1Sheet = 403;
constexpr int kMimizu2Sheet = 411;
constexpr int kMimizu3Sheet = 419;

// sheet, element, hp, attack, exp, width, height, no gravity, body box, slots
constexpr EnemyFigures kMentai1 = {kMentai1Sheet, -2, 500, 15, 10, 100, 100, 0, 0, 200};
constexpr EnemyFigures kMentai2 = {kMentai2Sheet, -2, 2000, 100, 50, 100, 100, 0, 0, 200};
constexpr EnemyFigures kMimizu1 = {kMimizu1Sheet, -2, 60, 5, 6, 100, 50, 0, 0, 10};
constexpr EnemyFigures kMimizu2 = {kMimizu2Sheet, -2, 140, 10, 8, 100, 50, 0, 0, 10};
constexpr EnemyFigures kMimizu3 = {kMimizu3Sheet, -2, 1000, 150, 35, 100, 50, 0, 0, 10};

constexpr DeathForm kMentaiDeath = {SND_NOCHI00, 0, DEATH_EVEN_CELL, 1, 0, 28};
constexpr DeathForm kWormDeath = {SND_NOCHI00, 0, DEATH_COUNTING, 4, 7, 28};

// Mentai: 70 frames of shooting (a volley every 10), 90 of rest.
constexpr int kShootState = 1;
constexpr int kRestState = 2;
constexpr int kShootFrames = 70;
constexpr int kRestFrames = 90;

struct Shot {
  int dx, dy;  // start point, from the top-left corner
  double angle;
};

// Four-way fires diagonally from the four corners. Eight-way moves those corners 30 further out on
// the left and top, and adds one shot from the middle of each side along that side's axis.
void MentaiVolley(Enemy& e, bool eightWay) {
  const int w = e.width;
  const int h = e.height;
  const double p = ENEMY_PI;
  if (!eightWay) {
    const Shot shots[4] = {
        {0, 0, -3 * p / 4}, {w, 0, -p / 4}, {w, h, p / 4}, {0, h, 3 * p / 4}};
    for (const Shot& s : shots)
      e.SpawnAttack(e.attack, e.x + s.dx, e.y + s.dy, s.angle, ATTACK_EARTH_PELLET_FAST);
    return;
  }
  const Shot shots[8] = {
      {-30, -30, -3 * p / 4},         {w, -30, -p / 4},
      {w, h, p / 4},                  {-30, h, 3 * p / 4},
      {w, h / 2 - 15, 0},             {w / 2 - 15, h, p / 2},
      {-30, h / 2 - 15, p},           {w / 2 - 15, -30, 3 * p / 2},
  };
  for (const Shot& s : shots)
    e.SpawnAttack(e.attack, e.x + s.dx, e.y + s.dy, s.angle, ATTACK_EARTH_PELLET_FAST);
}

// In the airborne state only the image is set, so the blob neither moves nor shoots until its
// state changes.
void MentaiThink(Enemy& e, int sheet, bool eightWay) {
  EnterDeathIfKilled(e);
  switch (e.state) {
    case STATE_AIRBORNE:
      e.image = SheetCell(sheet, 0);
      break;
    case kShootState:
      e.image = SheetCell(sheet, 0);
      // Volleys fire when step is 0, 10, ..., 60, seven per 70-frame shooting phase. The 90-frame
      // rest that follows makes a 160-frame cycle.
      if (e.step % 10 == 0) MentaiVolley(e, eightWay);
      ++e.step;
      if (e.step == kShootFrames) {
        e.step = 0;
        e.state = kRestState;
      }
      break;
    case kRestState:
      e.image = SheetCell(sheet, 0);
      ++e.step;
      if (e.step == kRestFrames) {
        e.step = 0;
        e.state = kShootState;
      }
      break;
    case STATE_DEATH:
      RunDeathSequence(e, sheet, kMentaiDeath);
      break;
    default:
      break;
  }
}

// Worms.
constexpr int kAimState = 2;
constexpr int kCrawlState = 3;
constexpr int kHopState = 4;
constexpr int kAimFrames = 39;
constexpr int kCrawlFrames = 29;

enum WormShot { WORM_PELLET, WORM_SLOW, WORM_PLUS };

void WormShoot(Enemy& e, const Player& player, WormShot kind) {
  // The mouth is 30 left of the body for facing 0. For facing 1 it is at x + 100, the right edge
  // of these 100-wide worms.
  const int mx = e.x - 30 + e.facing * (e.width + 30);
  const int my = e.y;
  const double angle = AimAt(e, player);
  switch (kind) {
    case WORM_PELLET:
      e.SpawnAttack(e.attack, mx, my, angle, ATTACK_EARTH_PELLET);
      break;
    case WORM_SLOW:
      e.SpawnAttack(e.attack, mx, my, angle, ATTACK_EARTH_PELLET_SLOW);
      break;
    case WORM_PLUS: {
      // A plus of five slow pellets, the centre and one 20 pixels off on each side, all at the
      // same angle.
      const int offsets[5][2] = {{0, 0}, {-20, 0}, {20, 0}, {0, -20}, {0, 20}};
      for (const auto& o : offsets)
        e.SpawnAttack(e.attack, mx + o[0], my + o[1], angle, ATTACK_EARTH_PELLET_SLOW);
      break;
    }
  }
}

// The aim of state 2, also run by state 1 every frame.
void WormAim(Enemy& e, const Player& player, int sheet, WormShot kind) {
  FacePlayer(e, player);
  ++e.frame;
  // Cell 3 for aim frames 1 to 19, cell 4 after. At frame 39 it fires once and returns to the
  // ground.
  e.image = SheetCell(sheet, e.frame < 20 ? 3 : 4);
  if (e.frame == kAimFrames) {
    e.frame = 0;
    WormShoot(e, player, kind);
    e.state = STATE_GROUND;
  }
}

void WormThink(Enemy& e, Player& player, int sheet, WormShot kind) {
  EnterDeathIfKilled(e);
  // Slow pellets are steered every frame, but only for the two kinds that fire them.
  if (kind != WORM_PELLET) SteerSlowPellets(e, player);
  const int forward = Ahead(e, 2);
  switch (e.state) {
    case STATE_AIRBORNE:
      e.Move(forward, 0);
      e.image = SheetCell(sheet, 0);
      break;
    case STATE_GROUND: {
      // Out of 1000, below 15 aims, 15 to 49 crawls and 50 to 69 hops. Other rolls stay on the
      // ground.
      const int r = KitRandom(1000);
      e.roll = r;
      if (r < 15) {
        EndState(e, kAimState);
      } else if (r < 50) {
        EndState(e, kCrawlState);
      } else if (r < 70) {
        EndState(e, kHopState);
      }
      // WormAim runs on every ground frame whatever the roll. The worm keeps facing the player,
      // and its frame count still climbs toward a shot at 39.
      WormAim(e, player, sheet, kind);
      break;
    }
    case kAimState:
      WormAim(e, player, sheet, kind);
      break;
    case kCrawlState:
      e.Move(forward, 0);  // pushes on against a wall without turning
      ++e.frame;
      // Frames 1 to 29 give cells 0, 1 and 2: frames 1 to 9 show cell 0, then ten frames each.
      e.image = SheetCell(sheet, e.frame / 10);
      if (e.frame == kCrawlFrames) {
        EndState(e, STATE_GROUND);
      }
      break;
    case kHopState:
      HopTowardPlayer(e, player, sheet);
      break;
    case STATE_DEATH:
      RunDeathSequence(e, sheet, kWormDeath);
      break;
    default:
      break;
  }
}

}  // namespace

Mentai1Enemy::Mentai1Enemy() {
  SetFigures(*this, kMentai1);
  SetDrops(7000, 0, 30 + KitRandom(100), 0, 0, 0, 0, 0, 0);
  Reset();
}
// Mentai1 fires the four-way volley and Mentai2 the eight-way. Neither Think uses the player.
void Mentai1Enemy::Think(Player&) { MentaiThink(*this, kMentai1Sheet, false); }

Mentai2Enemy::Mentai2Enemy() {
  SetFigures(*this, kMentai2);
  SetDrops(7000, 0, 30 + KitRandom(100), 0, 0, 0, 0, 0, 0);
  Reset();
}
void Mentai2Enemy::Think(Player&) { MentaiThink(*this, kMentai2Sheet, true); }

Mimizu1Enemy::Mimizu1Enemy() {
  SetFigures(*this, kMimizu1);
  SetDrops(150, 4, 1, 7000, 0, 1 + KitRandom(39), 0, 0, 0);
  Reset();
}
void Mimizu1Enemy::Think(Player& player) { WormThink(*this, player, kMimizu1Sheet, WORM_PELLET); }

Mimizu2Enemy::Mimizu2Enemy() {
  SetFigures(*this, kMimizu2);
  SetDrops(150, 4, 1, 7000, 0, 20 + KitRandom(39), 0, 0, 0);
  Reset();
}
void Mimizu2Enemy::Think(Player& player) { WormThink(*this, player, kMimizu2Sheet, WORM_SLOW); }

Mimizu3Enemy::Mimizu3Enemy() {
  SetFigures(*this, kMimizu3);
  SetDrops(150, 4, 1, 7000, 0, 100 + KitRandom(100), 0, 0, 0);
  Reset();
}
void Mimizu3Enemy::Think(Player& player) { WormThink(*this, player, kMimizu3Sheet, WORM_PLUS); }
