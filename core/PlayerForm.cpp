// The companion forms' everyday states (one handler column for forms 5 to
// 13): movement, the Z attacks of each form, jumps, the recoveries and the
// commands that open the specials (those run in PlayerFormSpecials.cpp).
#include <cmath>

#include "core/SoundBank.h"
#include "core/PlayerFormParts.h"
#include "core/PlayerHandlers.h"

using namespace form;
using namespace handlers;

namespace {

constexpr double kPi = 3.1415926535;
constexpr double kHalfPi = 1.57079632675;

// Skills.
constexpr int kSkillNochiRain = 121;
constexpr int kSkillClayDoll = 122;
constexpr int kSkillEmberFan = 124;
constexpr int kSkillSlowFall = 125;
constexpr int kSkillJet = 126;
constexpr int kSkillGiantShot = 128;
constexpr int kSkillBurrow = 129;
constexpr int kSkillHoming = 130;
constexpr int kSkillWaterDrops = 132;
constexpr int kSkillDrain = 133;
constexpr int kSkillBubbles = 134;
constexpr int kSkillTornado = 136;
constexpr int kSkillFlash = 137;
constexpr int kSkillDoubleJump = 138;
constexpr int kSkillStrongThrust = 141;
constexpr int kSkillLightOrb = 143;
constexpr int kSkillLaser = 144;
constexpr int kSkillPlanet = 145;
constexpr int kSkillCrest = 147;
constexpr int kSkillTrap = 148;
constexpr int kSkillDeathSlash = 149;
constexpr int kSkillHealBomb = 151;
constexpr int kSkillGuard = 152;
constexpr int kSkillNochiCall = 153;

// Attack voices, played on the first update of states 2 and 3.
int Voice(int style) {
  switch (style) {
    case kNochi: return kSndNochi;
    case kPhoenix: return kSndPhoenix;
    case kWorm: return kSndWorm;
    case kCrab: return kSndCrab;
    case kWiwi: return kSndWiwi;
    case kUpepe: return kSndUpepe;
    case kErere: return kSndErere;
    case kMari: return kSndMari;
    default: return kSndBommer;
  }
}

// Forms that jump higher (ground 19, from the dash 21; the others 17, 18).
bool HighJumper(int style) { return style == kPhoenix || style == kWiwi || style == kMari; }
int GroundJumpSpeed(const Player& p) { return HighJumper(p.style) ? 19 : 17; }
int DashJumpSpeed(const Player& p) { return HighJumper(p.style) ? 21 : 18; }

// Walk on the ground and drift in the air, by form; drag-free where the
// form's table says so.
bool WalkOrDrift(Player& p) {
  switch (p.style) {
    case kCrab: return Drift(p, 4, true);
    case kWiwi: return Drift(p, 6, true);
    case kMari: return Drift(p, 6, false);
    default: return Drift(p, 4, false);
  }
}

// Dash speed by form: 7 for most forms, 9 for the wiwi and the mari; the crab, wiwi and mari move
// drag-free.
void DashMove(Player& p) {
  switch (p.style) {
    case kCrab: MoveAhead(p, 7, true); break;
    case kWiwi: case kMari: MoveAhead(p, 9, true); break;
    default: MoveAhead(p, 7); break;
  }
}

// Left held moves left, else right held moves right; facing follows.
void Steer(Player& p, int speed, bool dragFree) {
  // Left wins when both are held. Facing is 0 for left and 1 for right, which the spawn offsets
  // below rely on.
  if (PadInput.held[PAD_LEFT]) {
    p.facing = 0;
    MoveBy(p, -speed, dragFree);
  } else if (PadInput.held[PAD_RIGHT]) {
    p.facing = 1;
    MoveBy(p, speed, dragFree);
  }
}

// Air control after a dash jump: the crab and most forms coast, and the mari and phoenix steer.
// The wiwi steers only while it holds the wind seal and otherwise coasts faster than the rest.
void DashJumpMove(Player& p) {
  switch (p.style) {
    case kCrab: Coast(p, 7, 3, true); break;
    case kWiwi:
      if (Held(p, kItemWindSeal)) {
        Steer(p, 9, false);
      } else {
        Coast(p, 9, 5, false);
      }
      break;
    case kMari: Steer(p, 9, false); break;
    case kPhoenix: Steer(p, 7, false); break;
    default: Coast(p, 7, 3, false); break;
  }
}

// ---- images -------------------------------------------------------------

int WormWalkCell(int step) {
  // Cells 0,1,2,1 give a back-and-forth walk cycle that changes every 3 steps. The extra +4 and %4
  // keep the index in range even if step is negative.
  static constexpr int kCells[4] = {0, 1, 2, 1};
  return kCells[((step / 3) % 4 + 4) % 4];
}

int AirImage(const Player& p) {
  // Rising means speedY is above zero, so a falling or standing form shows the second cell of its
  // pair.
  const bool rising = p.speedY > 0;
  switch (p.style) {
    case kUpepe: case kMari: return Sheet(p) + (rising ? 0 : 2);
    case kErere: return kErereSheet + (rising ? 3 : 0);
    case kBommer: return kBommerSheet + 3;
    default: return Sheet(p) + (rising ? 0 : 1);
  }
}

int WalkImage(const Player& p) {
  switch (p.style) {
    case kWorm: case kMari: case kBommer: return Sheet(p) + WormWalkCell(p.step);
    case kUpepe: return kUpepeSheet + (p.guarding ? 8 : WormWalkCell(p.step));
    // The erere cycles through four cells in order, each held for 3 steps; the default case uses
    // two cells.
    case kErere: return kErereSheet + ((p.step / 3) % 4 + 4) % 4;
    default: return Sheet(p) + ((p.step / 3) % 2 + 2) % 2;
  }
}

int RecoveryImage(const Player& p) {
  const int f = p.frame;
  switch (p.style) {
    case kWorm: return kWormSheet + 3 + (f / 4) % 2;
    case kCrab: return kCrabSheet + (f / 3) % 2;
    // An actionSlot of 2 (set by the light orb) holds one cell; otherwise the erere cycles cells 3
    // to 5, each held for 17 frames.
    case kErere: return kErereSheet + (p.actionSlot == 2 ? 6 : 3 + (f / 17) % 3);
    case kBommer: return kBommerSheet + (f % 10 < 5 ? 4 : 5);
    case kMari: {
      const int sheet = Sheet(p);
      const bool awake = MariAwake(p);
      // The trap recovery steps through cells by frame. In the air it moves faster (5-frame steps,
      // then cell 12 when awake or 11 otherwise); on the ground it uses 10-frame steps and ends on
      // cell 12 or 5.
      if (p.actionSlot == kMariTrap) {
        if (p.state == 2) {
          if (f < 5) return sheet + 7;
          if (f < 10) return sheet + 8;
          if (f < 15) return sheet + 10;
          return sheet + (awake ? 12 : 11);
        }
        if (f < 10) return sheet + 7;
        if (f < 20) return sheet + 8;
        return sheet + (awake ? 12 : 5);
      }
      if (f < 14) return sheet + 4;
      // An air spear stores its up flag in step (1 means up). A ground spear is marked up by
      // actionSlot == kMariUpSpear.
      const bool up = p.state == 2 ? p.step == 1 : p.actionSlot == kMariUpSpear;
      return sheet + (up ? 9 : 5);
    }
    default: return Sheet(p) + (f / 2) % 2;
  }
}

int DashImage(const Player& p) {
  switch (p.style) {
    case kUpepe: return kUpepeSheet + 2;
    case kErere: return kErereDashSheet;
    case kMari: return Sheet(p) + 3;
    case kBommer: return kBommerSheet;
    default: return Sheet(p) + (p.frame / 2) % 2;
  }
}

int DashJumpImage(const Player& p) {
  switch (p.style) {
    case kUpepe: return kUpepeSheet + 3 + (p.frame / 3) % 4;
    case kErere: return kErereDashSheet + 1 + p.frame % 8;
    case kMari: return Sheet(p) + 3;
    case kBommer: return kBommerSheet + 3;
    default: return Sheet(p) + (p.frame / 3) % 2;
  }
}

// ---- Z attacks ------------------------------------------------------------

int CountInPool(const Player& p, int type) {
  int n = 0;
  // Counts every pool entry of the given type, including ones spawned earlier, so it caps how many
  // are alive at once.
  for (int i = 0; i < p.attackCount; ++i) n += p.attacks[i].type == type;
  return n;
}

// Three-way fan of embers; the middle one (item 21 only) comes first.
void EmberFan(Player& p, double middle, double left, double right) {
  // The embers start 10 pixels inside the form's corner. The two side embers always spawn, each at
  // 1.1 times the attack.
  const int ex = p.x + 10;
  const int ey = p.y + 10;
  if (Held(p, kItemPhoenixSeal)) {
    p.SpawnAttack(static_cast<int>(2.3 * p.attack), ex, ey, middle, ATTACK_EMBER);
  }
  const int pair = static_cast<int>(1.1 * p.attack);
  p.SpawnAttack(pair, ex, ey, left, ATTACK_EMBER);
  p.SpawnAttack(pair, ex, ey, right, ATTACK_EMBER);
}

void NochiAttack(Player& p) {
  const int a = p.attack;
  // Each condition short-circuits: when Pay fails, the next branch is tried, so too little MP
  // falls through to the plain shot, which costs nothing.
  if (PadInput.held[PAD_DOWN] && p.flags[kSkillNochiRain] == 1 && Pay(p, 2)) {
    // Eight directions, a quarter of kPi apart, so the rain covers all around the form.
    static constexpr double kDirs[8] = {3.1415926535, 0.785398163375, 1.57079632675,
                                        2.356194490125, 0, 3.926990816875, 4.71238898025,
                                        5.4977871436250005};
    for (double d : kDirs) {
      p.SpawnAttack(static_cast<int>(1.3 * a), p.x + 10, p.y + 10, d, ATTACK_JUICE_SHOT);
    }
  } else if (PadInput.held[PAD_UP] && p.flags[kSkillClayDoll] == 1 && Pay(p, 4)) {
    p.SpawnAttack(3 * a, p.x, p.y, p.facing, ATTACK_CLAY_DOLL);
  } else {
    // kPi - facing * kPi gives 0 when facing right (1) and kPi when facing left (0).
    p.SpawnAttack(a, p.x + 10, p.y + 10, kPi - p.facing * kPi, ATTACK_JUICE_SHOT);
  }
}

void PhoenixAttack(Player& p) {
  const bool down = PadInput.held[PAD_DOWN] != 0;
  const bool up = PadInput.held[PAD_UP] != 0;
  // Down takes priority over up when both are held. Left, then right, then neither picks the row
  // of the fan table.
  if ((down || up) && p.flags[kSkillEmberFan] == 1 && Pay(p, 1)) {
    struct Fan { double middle, left, right; };
    static constexpr Fan kDown[3] = {{2.356194490125, 2.0943951023333334, 2.6179938779166667},
                                     {0.785398163375, 0.5235987755833333, 1.0471975511666667},
                                     {1.57079632675, 1.3089969389583334, 1.832595714541667}};
    static constexpr Fan kUp[3] = {{3.926990816875, 3.665191429083334, 4.188790204666667},
                                   {5.4977871436250005, 5.235987755833333, 5.759586531416667},
                                   {4.71238898025, 4.450589592458333, 4.974188368041667}};
    const int k = PadInput.held[PAD_LEFT] ? 0 : (PadInput.held[PAD_RIGHT] ? 1 : 2);
    const Fan& f = down ? kDown[k] : kUp[k];
    EmberFan(p, f.middle, f.left, f.right);
    return;
  }
  const double ahead = kPi - p.facing * kPi;
  // Without the skill, the fan points ahead with its side embers offset by kPi/12 on either side.
  EmberFan(p, ahead, ahead - 0.26179938779166667, ahead + 0.26179938779166667);
}

// No frame reset is needed because FormAttack has already set frame to 0 before calling the form's
// attack.
void OpenSpecial(Player& p, int special) {
  p.state = 6;
  p.actionSlot = special;
}

void WormAttack(Player& p) {
  // Each worm attack is paid here and then run as a special in state 6. If even the 1-MP shot
  // can't be paid, the form stays in the recovery FormAttack entered.
  if (PadInput.held[PAD_UP] && p.flags[kSkillGiantShot] == 1 && Pay(p, 5)) {
    OpenSpecial(p, kWormGiantShot);
  } else if (PadInput.held[PAD_DOWN] && p.flags[kSkillHoming] == 1 && Pay(p, 10)) {
    OpenSpecial(p, kWormHoming);
  } else if (Pay(p, 1)) {
    OpenSpecial(p, kWormShot);
  }
}

void CrabAttack(Player& p) {
  const int a = p.attack;
  if (PadInput.held[PAD_DOWN] && p.flags[kSkillDrain] == 1 && Pay(p, 8)) {
    OpenSpecial(p, kCrabDrain);
  } else if (PadInput.held[PAD_UP] && p.flags[kSkillWaterDrops] == 1 && Pay(p, 6)) {
    const int power = static_cast<int>(3.5 * a);
    static constexpr double kLeft[3] = {4.188790204666667, 3.926990816875, 3.665191429083334};
    static constexpr double kRight[3] = {5.235987755833333, 5.4977871436250005,
                                         5.759586531416667};
    for (double d : kLeft) p.SpawnAttack(power, p.x - 10, p.y - 10, d, ATTACK_WATER_DROP);
    for (double d : kRight) p.SpawnAttack(power, p.x + 30, p.y - 10, d, ATTACK_WATER_DROP);
  } else {
    // The default attack cuts both sides at once: direction 1.0 at the right edge (x + width) and
    // 0.0 forty pixels to the left.
    p.SpawnAttack(a, p.x + p.width, p.y, 1.0, ATTACK_WATER_SLASH);
    p.SpawnAttack(a, p.x - 40, p.y, 0.0, ATTACK_WATER_SLASH);
  }
}

void WiwiAttack(Player& p) {
  const int a = p.attack;
  if (PadInput.held[PAD_UP] && p.flags[kSkillTornado] == 1 && Pay(p, 6)) {
    // With facing 1 the tornado spawns at x + 200, and with facing 0 at x - 250.
    p.SpawnAttack(static_cast<int>(1.3 * a), p.x + p.facing * 450 - 250, p.y - 25, p.facing,
                  ATTACK_TORNADO_2);
  } else if (PadInput.held[PAD_DOWN] && p.flags[kSkillFlash] == 1 && Pay(p, 7)) {
    OpenSpecial(p, kWiwiFlash);
  } else if (Pay(p, 3)) {
    p.SpawnAttack(static_cast<int>(2.5 * a), p.x, p.y, p.facing, ATTACK_WIND_BALL);
  }
}

void UpepeAttack(Player& p) {
  // Guarding blocks the thrust before any MP is taken.
  if (p.guarding) return;
  if (!Pay(p, 3)) return;
  const int power = (p.flags[kSkillStrongThrust] == 1 ? 3 : 2) * p.attack;
  // facing * (width + 100) - 100 gives x + width when facing right and x - 100 when facing left.
  p.SpawnAttack(power, p.x + p.facing * (p.width + 100) - 100, p.y, p.facing, ATTACK_WIDE_THRUST);
}

void ErereAttack(Player& p) {
  const int a = p.attack;
  if (PadInput.held[PAD_UP] && p.flags[kSkillLightOrb] == 1 && Pay(p, 20)) {
    p.SpawnAttack(12 * a, p.x + p.facing * 400 - 200, p.y - 300, 1.0, ATTACK_LIGHT_ORB);
    // actionSlot 1 or 2 records which attack was thrown, so RecoveryImage can pick the recovery
    // cells.
    p.actionSlot = 2;
  } else if (Pay(p, 15)) {
    static constexpr int kRing[8][2] = {{50, 0},  {34, 34},   {0, 50},  {-34, 34},
                                        {-50, 0}, {-34, -34}, {0, -50}, {34, -34}};
    for (const auto& o : kRing) {
      p.SpawnAttack(7 * a, p.x + o[0], p.y + o[1], kPi - p.facing * kPi, ATTACK_LIGHT_PELLET);
    }
    p.actionSlot = 1;
  }
}

void MariAttack(Player& p) {
  const bool awake = MariAwake(p);
  const bool inAir = p.state == 2;
  // Awake, every mari cost doubles: the trap costs 90 instead of 30 and a spear 30 instead of 15.
  // The trap only marks actionSlot here.
  if (PadInput.held[PAD_DOWN] && p.flags[kSkillTrap] == 1 && Pay(p, awake ? 90 : 30)) {
    p.actionSlot = kMariTrap;   // the recovery throws it
    return;
  }
  const bool up = PadInput.held[PAD_UP] != 0;
  if (!Pay(p, awake ? 30 : 15)) return;
  // Holding up adds 0.5 to the facing passed as the direction.
  const int slot = p.SpawnAttack((awake ? 24 : 12) * p.attack, p.x + p.facing * p.width, p.y - 25,
                                 p.facing + (up ? 0.5 : 0.0), ATTACK_SWING);
  // Only the air spear keeps its slot, because FormAirAttack moves it with the form on each
  // update.
  if (inAir) {
    p.spearSlot = slot;
    p.actionSlot = kMariAirSpear;
    p.step = up ? 1 : 0;
  } else if (up) {
    p.actionSlot = kMariUpSpear;
  }
}

void BommerAttack(Player& p) {
  // With down held, the skill and enough MP, this branch always returns, so no plain bomb is
  // thrown even while a heal bomb is already out.
  if (PadInput.held[PAD_DOWN] && p.flags[kSkillHealBomb] == 1 && CanPay(p, 20)) {
    // One heal bomb at a time; while one is out nothing is thrown.
    if (CountInPool(p, ATTACK_HEAL_BOMB) == 0) {
      Pay(p, 20);
      // The heal bomb's power is maxHp / 20 in integer division, so a maxHp of 390 gives 19.
      p.SpawnAttack(p.maxHp / 20, p.x, p.y, kHalfPi, ATTACK_HEAL_BOMB);
    }
    return;
  }
  // Plain bombs are capped by the number already in the pool: 3, or 5 with the bomb pack.
  const int limit = Held(p, kItemBombPack) ? 5 : 3;
  if (CanPay(p, 10) && CountInPool(p, ATTACK_BOMB) < limit) {
    Pay(p, 10);
    p.SpawnAttack(15 * p.attack, p.x, p.y, kHalfPi, ATTACK_BOMB);
  }
}

// Z held in states 0, 1, 4 and 5: the recovery is entered (with its voice)
// even when nothing can be paid for; some forms go on to a special.
void FormAttack(Player& p, int recovery) {
  // The state and frame are set before the form's attack runs, so attacks that call OpenSpecial
  // override state with 6 while keeping frame 0.
  p.state = recovery;
  p.frame = 0;
  switch (p.style) {
    case kNochi: NochiAttack(p); break;
    case kPhoenix: PhoenixAttack(p); break;
    case kWorm: WormAttack(p); break;
    case kCrab: CrabAttack(p); break;
    case kWiwi: WiwiAttack(p); break;
    case kUpepe: UpepeAttack(p); break;
    case kErere: ErereAttack(p); break;
    case kMari: MariAttack(p); break;
    case kBommer: BommerAttack(p); break;
    default: break;
  }
}

// ---- X in the air and commands -------------------------------------------

void PhoenixSlowFall(Player& p) {
  // speedY below zero is falling. Holding X clamps it to -1 on every update, which keeps the fall
  // slow.
  if (p.style == kPhoenix && p.flags[kSkillSlowFall] == 1 && PadInput.held[PAD_X] &&
      p.speedY < 0) {
    p.speedY = -1;
  }
}

void AirX(Player& p) {
  PhoenixSlowFall(p);
  // Needs more than the cost: 8 MP for a cost of 7.
  if (p.style == kWiwi && PadInput.pressed[PAD_X] && p.speedY < 0 &&
      p.flags[kSkillDoubleJump] == 1 && p.actionSlot == 0 && p.mp > Cost(p, 7)) {
    p.mp -= Cost(p, 7);
    SoundBank::PlayEffect(kSndJump);
    p.SpawnAttack(static_cast<int>(1.3 * p.attack), p.x - 25, p.y + p.height, p.facing,
                  ATTACK_GUST);
    p.actionSlot = 1;
    // The form returns to state 0 even from a dash jump, giving it the plain air handler with
    // speedY 19.
    p.state = 0;
    p.speedY = 19;
  }
}

enum class Place { kGround, kAir, kDash, kDashJump };

// The command of this update, where the form stands. Returns whether one
// was taken.
bool Commands(Player& p, Place where) {
  const int cmd = PadInput.command;
  const bool ground = where == Place::kGround;
  // Free means no special or attack mark is held in actionSlot.
  const bool free = p.actionSlot == 0;
  const bool awake = MariAwake(p);
  // Each open sets the state, the special and frame 0 together and reports the command as taken.
  auto open = [&p](int state, int special) {
    p.state = state;
    p.actionSlot = special;
    p.frame = 0;
    return true;
  };
  switch (cmd) {
    case CMD_RIGHT_RIGHT:
    case CMD_LEFT_LEFT:
      // A double tap only starts a dash from the ground; elsewhere it is not taken.
      if (!ground) return false;
      p.state = 4;
      p.frame = 0;
      return true;
    case CMD_UP_UP:
      // The phoenix jet pays its MP here; the other commands only check the MP with CanPay and
      // leave the payment to the state they open.
      if (p.style == kPhoenix && free && p.flags[kSkillJet] == 1 && Pay(p, 8)) {
        p.step = 0;
        return open(7, 1);
      }
      if (p.style == kCrab && free && p.flags[kSkillBubbles] == 1 && CanPay(p, 8)) {
        return open(6, kCrabBubbles);
      }
      if (p.style == kMari && ground && free && Held(p, kItemPowerSeal)) {
        return open(6, kMariAwakening);
      }
      return false;
    case CMD_DOWN_DOWN:
      if (p.style == kNochi && ground && free && p.flags[kSkillNochiCall] == 1 && CanPay(p, 7)) {
        return open(8, 0);
      }
      if (p.style == kMari && free && p.flags[kSkillCrest] == 1 && CanPay(p, awake ? 100 : 50)) {
        return open(6, kMariCrest);
      }
      if (p.style == kErere && ground && free && p.flags[kSkillLaser] == 1 && CanPay(p, 50)) {
        return open(6, kErereLaser);
      }
      // The burrow is also allowed from a dash, and it does not require actionSlot to be free.
      if (p.style == kWorm && (ground || where == Place::kDash) && p.flags[kSkillBurrow] == 1 &&
          Pay(p, 2)) {
        return open(6, kWormBurrow);
      }
      return false;
    case CMD_DOWN_UP_DOWN:
      // The finishers need the ground, a free actionSlot and a full gauge before the form is even
      // checked.
      if (!ground || !free || p.gauge != kGaugeFull) return false;
      if (p.style == kMari && p.flags[kSkillDeathSlash] == 1 && CanPay(p, awake ? 300 : 150)) {
        return open(6, kMariDeathSlash);
      }
      if (p.style == kErere && p.flags[kSkillPlanet] == 1 && CanPay(p, 150)) {
        return open(6, kErereShiningPlanet);
      }
      return false;
    default:
      return false;
  }
}

// The mari's trap, thrown from a recovery.
void ThrowTrap(Player& p, bool inAir) {
  const int f = p.facing;
  // Asleep, the mari throws two shurikens whose direction formulas depend on facing. For example,
  // on the ground the first one gets 2.827 - 2.513 = 0.314 facing right, or 2.827 facing left.
  if (!MariAwake(p)) {
    const int power = 5 * p.attack;
    const int tx = p.x + f * p.width - 15;
    if (inAir) {
      p.SpawnAttack(power, tx, p.y, 2.2252947962291665 - f * 1.3089969389583334, ATTACK_SHURIKEN);
      p.SpawnAttack(power, tx, p.y, 1.9634954084375 - f * 0.785398163375, ATTACK_SHURIKEN);
    } else {
      p.SpawnAttack(power, tx, p.y, 2.82743338815 - f * 2.5132741228, ATTACK_SHURIKEN);
      p.SpawnAttack(power, tx, p.y, 2.5132741228 - f * 1.8849555921, ATTACK_SHURIKEN);
    }
    return;
  }
  const int power = 25 * p.attack;
  if (inAir) {
    static constexpr double kDirs[6] = {3.926990816875, 4.188790204666667, 4.450589592458333,
                                        4.974188368041667, 5.235987755833333,
                                        5.4977871436250005};
    for (int k = 0; k < 6; ++k) {
      // Even k spawns at x - 30 and odd k at x + 50, so the six shurikens alternate sides.
      p.SpawnAttack(power, k % 2 == 0 ? p.x - 30 : p.x + 50, p.y, kDirs[k], ATTACK_SHURIKEN_LONG);
    }
  } else {
    p.SpawnAttack(power, p.x - 30, p.y, 4.71238898025, ATTACK_SHURIKEN_LONG);
    p.SpawnAttack(power, p.x + 50, p.y, 4.71238898025, ATTACK_SHURIKEN_LONG);
  }
}

}  // namespace

// Maps state numbers 0 to 8 to their handlers; FormAttack, Commands and the handlers switch
// between these numbers by writing state.
void RegisterFormHandlers(PlayerHandlerColumn& c) {
  c.state[0] = &Player::FormAir;
  c.state[1] = &Player::FormGround;
  c.state[2] = &Player::FormAirAttack;
  c.state[3] = &Player::FormGroundAttack;
  c.state[4] = &Player::FormDash;
  c.state[5] = &Player::FormDashJump;
  c.state[6] = &Player::FormSpecial;
  c.state[7] = &Player::FormFlameWave;
  c.state[8] = &Player::FormNochiCall;
}

void Player::FormAir() {
  WalkOrDrift(*this);
  if (PadInput.held[PAD_Z]) {
    FormAttack(*this, 2);
  } else {
    AirX(*this);
    Commands(*this, Place::kAir);
  }
  image = AirImage(*this);
}

void Player::FormGround() {
  // Each ground update clears the spear, trap and special marks, which re-arms the wiwi's double
  // jump.
  actionSlot = 0;
  if (style == kUpepe && flags[kSkillGuard] == 1 && PadInput.held[PAD_DOWN]) {
    guarding = 1;
  } else if (WalkOrDrift(*this)) {
    ++step;
  }
  if (PadInput.held[PAD_Z]) {
    FormAttack(*this, 3);
  } else if (PadInput.held[PAD_X]) {
    Jump(*this, kSndJump, GroundJumpSpeed(*this));
  } else if (PadInput.pressed[PAD_C]) {
    ChangeForm();
  } else {
    Commands(*this, Place::kGround);
  }
  // step wraps to 0 after 11, keeping the walk cycles in range.
  if (step > 11) step = 0;
  image = WalkImage(*this);
}

void Player::FormAirAttack() {
  if (frame == 0) SoundBank::PlayEffect(Voice(style));
  Drift(*this, 4);
  // Jumping is still possible from an air recovery once the form has landed.
  if (PadInput.held[PAD_X] && landed == 1) {
    SoundBank::PlayEffect(kSndJump);
    speedY = GroundJumpSpeed(*this);
  }
  ++frame;
  PhoenixSlowFall(*this);
  if (style == kMari && actionSlot == kMariAirSpear) {
    // KeptSlot checks that the stored slot still holds a swing. A negative result means it is
    // gone, and then the spear is left alone.
    const int spear = KeptSlot(spearSlot, ATTACK_SWING);
    if (spear >= 0) {
      attacks[spear].SetDirection(facing);
      attacks[spear].SetPosition(facing == 1 ? x + width : x, y - 25);
    }
  }
  image = RecoveryImage(*this);
  // The air trap is thrown once, on the update where frame reaches 8, before the end check.
  if (style == kMari && actionSlot == kMariTrap && frame == 8) {
    ThrowTrap(*this, true);
    return;
  }
  // The recovery ends on the update where frame reaches last. With the default of 16, that is the
  // 16th update.
  int last = 16;
  if (style == kWorm || style == kMari) last = 30;
  if (style == kWiwi) last = 23;
  if (style == kErere) last = 48;
  if (frame >= last) {
    frame = 0;
    state = 0;
  }
}

void Player::FormGroundAttack() {
  if (frame == 0) SoundBank::PlayEffect(Voice(style));
  if (style == kErere) {
    // Only the erere with the light seal can move and jump during a ground recovery. The worm,
    // wiwi and mari stand still.
    if (Held(*this, kItemLightSeal)) {
      Drift(*this, 4, false);
      if (PadInput.held[PAD_X] && landed == 1) {
        SoundBank::PlayEffect(kSndJump);
        speedY = 17;
      }
    }
  } else if (style != kWorm && style != kWiwi && style != kMari) {
    if (Drift(*this, 4, false)) ++step;
  }
  if (step > 11) step = 0;
  image = RecoveryImage(*this);
  // The trap leaves on the update that starts at frame 19; the frame still
  // moves on so that it is thrown once.
  const bool trap = style == kMari && actionSlot == kMariTrap;
  if (trap && frame == 19) {
    ThrowTrap(*this, false);
    ++frame;
    return;
  }
  // The end check uses the frame from before the increment, so a last of 15 runs 16 updates
  // (frames 0 to 15). The trap's last of 44 leaves room for its throw at 19.
  int last = 15;
  if (style == kWorm || style == kMari) last = trap ? 44 : 29;
  if (style == kWiwi) last = 22;
  if (style == kErere) last = 47;
  const int started = frame;
  ++frame;
  if (started >= last) {
    frame = 0;
    state = 0;
  }
}

void Player::FormDash() {
  DashCount(*this);
  DashMove(*this);
  if (PadInput.held[PAD_Z]) {
    FormAttack(*this, 3);
  } else if (PadInput.held[PAD_X]) {
    // The dash jump uses the higher speeds: 21 for the high jumpers and 18 for the others.
    speedY = DashJumpSpeed(*this);
    step = 0;
    state = 5;
    frame = 0;
  } else if (Commands(*this, Place::kDash)) {
    frame = 0;
  } else {
    TurnBack(*this);
  }
  image = DashImage(*this);
  trail.Record(5, frame, 2, x, y, image, facing);
}

void Player::FormDashJump() {
  if (frame == 0) SoundBank::PlayEffect(kSndJump);
  // The trail is recorded with frame + 1, which matches the increment made on the next line.
  trail.Record(5, frame + 1, 2, x, y, image, facing);
  ++frame;
  DashJumpMove(*this);
  if (PadInput.held[PAD_Z]) {
    FormAttack(*this, 2);
  } else {
    AirX(*this);
    Commands(*this, Place::kDashJump);
  }
  image = DashJumpImage(*this);
  // Landing ends the jump or an air recovery begun on this update; a
  // special paid for on it runs on from the ground instead.
  if (landed == 1 && (state == 5 || state == 2)) {
    frame = 0;
    state = 1;
  }
}
