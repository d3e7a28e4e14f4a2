/*
 * Drives the hero on each game step. Tick counts down invincibility and stun, then Update picks an
 * action handler from a table indexed by style and state, runs the follow-up effects of earth and
 * companion attacks, steps every live attack and moves the camera. Draw layers the style effects,
 * the afterimage trail, the figure and the attacks, in that order. The stat adders clamp each
 * value to its own range. The kept-slot helpers touch a record only while it still holds the
 * expected attack type.
 */
#include "core/Player.h"

#include <cmath>
#include <cstdlib>

#include "core/AttackMedia.h"
#include "core/DrawHelpers.h"
#include "core/ImageBank.h"
#include "core/PadInput.h"
#include "core/PlayerHandlers.h"
#include "core/PlayerSlots.h"
#include "core/Room.h"
#include "kit/kit.h"

namespace {

constexpr double kTwoPi = 6.283185307;
constexpr double kPi = 3.1415926535;

// The x offsets of the five stone chips from the centre of the attack that
// throws them (their angles are shared with the worm's burrow).
constexpr int kChipOffsetX[5] = {-30, -30, -15, 0, 0};

constexpr int kSkillStoneChips = 107;
constexpr int kRegenPeriod = 100;
constexpr int kWaterGlowSlot = IMG_EFFECT + 44;   // 84 efect18.png

struct HandlerTable {
  PlayerHandlerColumn column[PLAYER_HANDLER_COLUMNS];
  HandlerTable() {
    RegisterNormalHandlers(column[STYLE_NORMAL]);
    RegisterFireHandlers(column[STYLE_FIRE]);
    RegisterEarthHandlers(column[STYLE_EARTH]);
    RegisterWaterHandlers(column[STYLE_WATER]);
    RegisterWindHandlers(column[STYLE_WIND]);
    RegisterFormHandlers(column[PLAYER_FORM_COLUMN]);
  }
};

}  // namespace

// Handler table. Styles 0 to 4 have a column each; every companion form
// (5 to 13) shares the last column and its handlers look at the form.
//
// Kept-slot policy: a handler that remembers an attack slot (in Actor::step,
// Player::actionSlot or Player::actionParam) may find it freed and reused by
// another attack by the time it looks again. Before moving, steering or
// clearing the record it goes through Actor::KeptSlot(slot, type) (or
// PlaceKeptAttack / ClearKeptAttack below), which refuses -1, an index
// outside the pool and a record of any other type.
PlayerHandler FindPlayerHandler(int style, int state) {
  // Built once, on the first call, by the six registration functions.
  static const HandlerTable table;
  if (style < 0 || state < 0 || state >= PLAYER_HANDLER_STATES) return nullptr;
  // Styles 0..4 read their own column. Any style from 5 up, including values past FORM_BOMMER,
  // reads the form column; for example, style 9 reads column PLAYER_FORM_COLUMN.
  const int column = style < PLAYER_FORM_COLUMN ? style : PLAYER_FORM_COLUMN;
  return table.column[column].state[state];
}

Player::Player() { Reset(); }
Player::~Player() = default;

void Player::Reset() {
  style = 0; facing = 1; step = 0; state = 0; frame = 0;
  SetAttackPoolSize(PLAYER_ATTACK_SLOTS);
  for (AttackObject& a : attacks) a.Clear();
  flightAngle = 0; hp = maxHp = 100; speedY = 0; invincible = 0; actionParam = 0; exp = 0;
  x = 0; y = 250; stars = 0; regenTimer = 0; superTimer = 0; gauge = 0; mp = maxMp = 30;
  width = height = 50; nextLevelExp = 50; level = 1; attack = 10; money = 50;
  for (int& f : flags) f = 0;
  roomId = 11;
  for (int& i : items) i = 0;
}

void Player::Tick() {
  if (invincible > 0) --invincible;
  if (stun > 0) --stun;
  // A stunned living player hangs where it is.
  if (stun > 0 && hp > 0) return;
  Update();
  ApplyGravity();
}

void Player::Update() {
  guarding = 0;
  trail.Reset();

  // Death is a chain: hp at or below 0 switches to STATE_DYING with frame 0, and Die then runs on
  // every later update while dying.
  if (state == STATE_DYING) {
    Die();
  } else if (state == STATE_DEAD) {
    // The game is over; nothing restarts the death.
  } else if (hp <= 0) {
    frame = 0;
    state = STATE_DYING;
  } else {
    if (regenTimer > 0) {
      // Heals maxHp / 100 whenever the countdown is a multiple of 100. A timer of 300 heals at
      // 300, 200 and 100, three times in all; with maxHp below 100, each heal is 0.
      if (regenTimer % kRegenPeriod == 0) HealWithEffect(maxHp / 100);
      --regenTimer;
    }
    if (superTimer > 0 && style == STYLE_WATER) {
      // The trail frame counts up from 0 as superTimer counts down from 3600.
      trail.Record(3, 3600 - superTimer, 5, x, y, image, facing);
      if (superTimer % 60 == 0) HealWithEffect(maxHp / 100);
      --superTimer;
    }
    // Only the top is capped here; AddGauge also keeps the gauge from going below 0.
    if (gauge >= 200) gauge = 200;
    RunFollowUps();
    // Runs after the follow-ups and only while alive; a null handler leaves the state as it is.
    if (PlayerHandler handler = FindPlayerHandler(style, state)) (this->*handler)();
  }

  // Attacks are stepped in every branch, so they keep moving while the player is dying or dead.
  for (AttackObject& a : attacks) {
    if (a.type != 0) a.Step();
  }
  FollowCamera();
}

void Player::ThrowStoneChips(double centreX, double chipY) {
  for (int k = 0; k < 5; ++k) {
    SpawnAttack(attack, static_cast<int>(centreX + kChipOffsetX[k]), static_cast<int>(chipY),
                handlers::kStoneChipAngles[k], ATTACK_STONE_CHIP);
  }
}

void Player::RunFollowUps() {
  // The pool never grows while this runs, so the references stay valid.
  if (flags[kSkillStoneChips] == 1) {
    for (int i = 0; i < attackCount; ++i) {
      AttackObject& a = attacks[i];
      const bool landedThrow = a.type == ATTACK_CLOD || a.type == ATTACK_EARTH_WAVE ||
                               a.type == ATTACK_GREAT_EARTH_WAVE;
      if (landedThrow && a.trigger == 1) {
        a.trigger = 0;
        const double cx = a.x + a.width / 2;
        // Chips start from the clod's centre but from the waves' bottom edge, 30 px higher in both
        // cases.
        const double cy = a.type == ATTACK_CLOD ? a.y + a.height / 2 : a.y + a.height;
        ThrowStoneChips(cx, cy - 30);
      } else if (a.type == ATTACK_ROOT_SPIKE && a.trigger == 1) {
        a.trigger = 0;
        // Moves the player down by up to 250 px as a ground probe, throws the chips only if it
        // moved less than 200 px, then puts y back.
        const int savedY = y;
        Move(0, 250);
        if (y - savedY < 200) ThrowStoneChips(a.x + a.width / 2, y + height - 30);
        y = savedY;
      } else if (a.type == ATTACK_GREAT_EARTH_WAVE && a.trigger == 2) {
        a.trigger = 0;
        // Seven shards at angles k * π/8, from π/8 to 7π/8. Each is given triple attack and a
        // random offset around the wave's centre.
        for (int k = 1; k <= 7; ++k) {
          const int r1 = KitRandom(160);
          const int r2 = KitRandom(180);
          SpawnAttack(3 * attack, static_cast<int>(a.x + a.width / 2 - 15 + r2 - 90),
                      static_cast<int>(a.y + r1), k * 0.3926990816875, ATTACK_STONE_SHARD);
        }
      }
    }
  }

  if (style >= FORM_NOCHI) {
    for (int i = 0; i < attackCount; ++i) {
      AttackObject& a = attacks[i];
      if (a.type == ATTACK_HOMING_SHOT) {
        int ex = 0, ey = 0;
        // The shot keeps its course when there is no room or no enemy. The nearest enemy is looked
        // up from the player's position, not the shot's.
        if (CurrentRoom == nullptr || CurrentRoom->FindNearestEnemy(x, y, &ex, &ey) < 0) continue;
        // Brought into 0..2π so it compares with atan2's result, which is also shifted into 0..2π
        // below.
        double dir = a.direction;
        while (dir < 0) dir += kTwoPi;
        while (dir > kTwoPi) dir -= kTwoPi;
        double toward = std::atan2(ey - (a.y + a.height / 2), ex - (a.x + a.width / 2));
        if (toward < 0) toward += kTwoPi;
        const double d = toward - dir;
        // Turns 0.04 rad per update the shorter way. For dir 0.1 and toward 6.0, d is 5.9, which
        // is greater than π, so dir decreases through 0 instead of turning almost a full circle.
        if ((d > -kPi && d < 0) || d > kPi) {
          dir -= 0.04;
        } else {
          dir += 0.04;
        }
        a.direction = dir;
      } else if (a.type == ATTACK_HEAL_BOMB && a.trigger == 1) {
        const double dx = (x + width / 2) - (a.x + a.width / 2);
        const double dy = (y + height / 2) - (a.y + a.height / 2);
        // 11000 is the squared distance between the two centres, about 105 px.
        if (dx * dx + dy * dy <= 11000) HealWithEffect(a.power);
      }
    }
  }
}

void Player::FollowCamera() const {
  // Keeps the player 300 to 340 px from the camera's left edge and 150 to 330 px from its top. The
  // camera is then clamped to 0 and to the room size minus the 640x480 screen.
  if (x - CameraX > 340) {
    CameraX = x - 340;
  } else if (x - CameraX < 300) {
    CameraX = x - 300;
  }
  if (y - CameraY > 330) {
    CameraY = y - 330;
  } else if (y - CameraY < 150) {
    CameraY = y - 150;
  }
  if (CameraX < 0) CameraX = 0;
  if (CameraY < 0) CameraY = 0;
  if (CurrentRoom != nullptr) {
    if (CameraX > CurrentRoom->tiles.width - 640) CameraX = CurrentRoom->tiles.width - 640;
    if (CameraY > CurrentRoom->tiles.height - 480) CameraY = CurrentRoom->tiles.height - 480;
  }
}

void Player::Draw() {
  if (style == STYLE_NORMAL && state == 8) {
    DrawImageFacingAlphaAtCamera(x - 180, y - 70, 0, ImageBank[IMG_WING], 170);
    DrawImageFacingAlphaAtCamera(x + width - 20, y - 70, 1, ImageBank[IMG_WING], 170);
  }
  if (superTimer > 0 && style == STYLE_WATER) {
    // v falls from 255 to 0 and rises back over each 510 updates, pulsing the red and green. The
    // glow's angle makes a full turn every 100 updates.
    const int v = std::abs(255 - superTimer % 510);
    KitSetDrawBrightness(v, v, 255);
    DrawRotatedAlphaAtCamera(x + width / 2, y + height / 2, 1, superTimer * 0.06283185307,
                             ImageBank[kWaterGlowSlot], 100);
  }
  // Outside the super state, the trail is tinted blue and full brightness is restored right after
  // it.
  if (superTimer <= 0) KitSetDrawBrightness(100, 100, 255);
  trail.Draw(110);
  if (superTimer <= 0) KitSetDrawBrightness(255, 255, 255);

  if (FigureShownWhileInvincible(invincible)) DrawFigure();
  if (superTimer > 0 && flags[storyMode] == 0) KitSetDrawBrightness(255, 255, 255);

  // Attacks are drawn after the figure, so they appear over it.
  for (AttackObject& a : attacks) {
    if (a.type != 0) a.Draw();
  }
}

void Player::StopAction() {
  state = 0;
  frame = 0;
  // Clearing the held flags makes a key that is still held count as a new press on the next
  // PadInput.Update; the direction history is emptied as well.
  PadInput.Clear();
}

void Player::SetStyle(int s) {
  style = s;
  state = 0;
  frame = 0;
  // A style change also ends a running super state.
  superTimer = 0;
}

void Player::HealWithEffect(int amount) {
  SpawnAttack(amount, x, y + height, facing, ATTACK_HEAL_NUMBER);
  Heal(amount);
}

void Player::GainMpWithEffect(int amount) {
  // Placed 30 px lower than a heal number.
  SpawnAttack(amount, x, y + height + 30, facing, ATTACK_MP_NUMBER);
  AddMp(amount);
}

int Player::PlaceKeptAttack(int slot, int type, int px, int py) {
  // KeptSlot gives -1 for a slot that is -1, is outside the pool or now holds another type; then
  // nothing moves and 0 is returned.
  const int kept = KeptSlot(slot, type);
  if (kept < 0) return 0;
  attacks[kept].SetPosition(px, py);
  return 1;
}

void Player::ClearKeptAttack(int slot, int type) {
  const int kept = KeptSlot(slot, type);
  if (kept >= 0) attacks[kept].Clear();
}

int Player::GetItemCount(int id) const {
  return id >= 0 && id < PLAYER_ITEM_SLOTS ? items[id] : 0;
}

void Player::AddGauge(int n) {
  gauge += n;
  if (gauge < 0) gauge = 0;
  if (gauge > 200) gauge = 200;
}

void Player::AddAttack(int n) {
  attack += n;
  // Any value of 1000 or more becomes 999.
  if (attack >= 1000) attack = 999;
}

void Player::AddExp(int n) {
  exp += n;
  if (exp > 999999) exp = 999999;
}

void Player::AddMoney(int n) {
  money += n;
  if (money > 9999999) money = 9999999;
}

void Player::AddMp(int n) {
  // Only the top is clamped, to maxMp.
  mp += n;
  if (mp > maxMp) mp = maxMp;
}

void Player::AddMaxMp(int n) {
  maxMp += n;
  if (maxMp >= 1000) maxMp = 999;
}

void Player::AddMaxHp(int n) {
  maxHp += n;
  if (maxHp > 9999) maxHp = 9999;
}

void Player::AddStars(int n) {
  stars += n;
  // Kept within 0..99.
  if (stars >= 100) stars = 99;
  if (stars < 0) stars = 0;
}

// An id outside the item table changes nothing.
int Player::AddItem(int id, int n) {
  if (id < 0 || id >= PLAYER_ITEM_SLOTS) return id;
  items[id] += n;
  // Counts stay within 0..7, the same limit the shop checks as ITEM_STACK_MAX.
  if (items[id] < 0) items[id] = 0;
  if (items[id] > 7) items[id] = 7;
  return id;
}
