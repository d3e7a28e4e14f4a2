// Behaviour pieces shared by the enemy classes: the death sequence and its
// forms, walking and turning, ledges, facing and aiming, the homing steer of
// slow pellets, the leaning turn and the guard for kept shot slots.
#pragma once

#include "core/Actor.h"
#include "core/SoundBank.h"

class Enemy;

// State 10 of every enemy: its death sequence, never hit by attacks.
constexpr int STATE_DEATH = STATE_UNHITTABLE;

// The death and walk sounds of the enemy sheets.
constexpr int SND_NOCHI00 = SND_ENEMY_DEATH;      // the common death sound
constexpr int SND_NOCHI01 = SND_ENEMY_DEATH + 1;  // big nochi jump
constexpr int SND_NOCHI02 = SND_ENEMY_DEATH + 2;  // big nochi death

constexpr double ENEMY_PI = 3.1415926535;
constexpr double ENEMY_TWO_PI = 6.283185307;

// A class's figures, as its class table gives them.
struct EnemyFigures {
  int sheet;       // first ImageBank slot of its sprite sheet
  int element;
  int hp;
  int attack;
  int exp;
  int width;
  int height;
  int noGravity;
  int bodyHit;
  int attackSlots;
};

// Constructor steps before the drops: the figures, the attack pool and a
// valid first picture (cell 0), so nothing draws an unset image.
void SetFigures(Enemy& e, const EnemyFigures& figures);

// The whole constructor of a class that drops nothing: the figures, no
// drops, then its respawn.
void SetUpWithoutDrops(Enemy& e, const EnemyFigures& figures);


// Bank slot of cell `cell` of the sheet whose first bank slot is `firstSlot`
// (figures hold slots, as the actors do; the blank slot when out of the bank).
int SheetCell(int firstSlot, int cell);
int BlankImage();

// The death test every Think begins with: a figure with no hit points left
// that is not yet dying enters state 10 at frame 0. Returns 1 when it
// entered the sequence in this call.
int EnterDeathIfKilled(Enemy& e);

// How a class shows its death (state 10).
enum DeathImages {
  DEATH_WALKER,          // f < 15: cell + f / 5; then blank on odd f, cell + 2 on even f
  DEATH_BIG_NOCHI,       // f < 15: cell; then blank on odd f, cell + 1 on even f
  DEATH_ONE_CELL,        // cell throughout
  DEATH_EVEN_CELL,       // cell set on even f, kept on odd f
  DEATH_COUNTING,        // cell + f / divisor
  DEATH_BLINK,           // cell on even f, blank on odd f
  DEATH_ALTERNATE,       // cell + f mod 2
};

struct DeathForm {
  int sound;        // SoundBank slot, -1 for none
  int bodyOff;      // 1: the body box stops hurting at the first frame
  DeathImages images;
  int cell;         // first death cell of the class's sheet
  int divisor;      // DEATH_COUNTING only
  int end;          // the enemy leaves the room at this frame
};

constexpr DeathForm DEATH_FORM_WALKER = {SND_NOCHI00, 1, DEATH_WALKER, 2, 0, 30};
constexpr DeathForm DEATH_FORM_BIG_NOCHI = {SND_NOCHI02, 1, DEATH_BIG_NOCHI, 2, 0, 30};

// One frame of state 10 for an enemy whose sheet starts at `firstSlot`.
void RunDeathSequence(Enemy& e, int firstSlot, const DeathForm& form);

// The death test and, for a dying figure, its frame of state 10: returns 1
// when the rest of the frame's behaviour is to be skipped.
int RunDeathIfDying(Enemy& e, int firstSlot, const DeathForm& form);

// Two water shots from above the centre, down-left and down-right
// (5π/4 and 7π/4).
void WaterShotPair(Enemy& e);

// `count` shots of `type` from (x, y), the k-th at first + kπ/divisor.
void ShotFan(Actor& a, int power, int x, int y, double first, int count, int divisor, int type);

// Tile under the foot ahead: (x + width, y + height) when dir > 0, else
// (x, y + height), on the current room's tile map; 0 when there is no room.
int TileAhead(const Actor& a, int dir);
// Ground ahead: anything but an empty tile; water counts as ground.
int GroundAhead(const Actor& a, int dir);

// Walk and turn with both branches in one frame: facing right moves right
// and turns when blocked; then facing left (also right after that turn)
// moves left and turns when blocked, so a walker that meets a wall steps
// back in the same frame. With `ledges`, no ground ahead turns it too.
void WalkAndTurn(Actor& a, int n, bool ledges);

// Walk of only the branch of the facing held at the start of the frame; a
// turn takes effect from the next frame. `rightFacing` is the facing that
// moves right (1 for most classes). Returns 1 when it turned.
int WalkOneWay(Actor& a, int n, bool ledges, int rightFacing = 1);

// Leaves the current state: the next one starts at frame 0.
void EndState(Actor& a, int next);

// v toward the facing: +v when facing 1, -v otherwise.
int Ahead(const Actor& a, int v);
// The other facing: 0 for 1, 1 for anything else.
int Turned(int facing);

// Box centres (integer halves), and the centre difference from one box
// to another.
int CentreX(const Actor& a);
int CentreY(const Actor& a);
int CentreDx(const Actor& from, const Actor& to);
int CentreDy(const Actor& from, const Actor& to);

// Shows cell `cell` of the sheet whose first bank slot is `sheet`.
void Show(Actor& a, int sheet, int cell);

// facing = 1 when player.x >= x (left edges compared).
void FacePlayer(Actor& a, const Actor& player);
// A hop of the foot shooters: speed 10 up, airborne, facing the player,
// showing cell 0 of the sheet.
void HopTowardPlayer(Actor& a, const Actor& player, int sheet);
// The strict form of the hero doubles: facing = 1 when x < player.x.
void FacePlayerStrict(Actor& a, const Actor& player);

// facing = 1 when the box centre lies left of the player's centre.
void FacePlayerByCentre(Actor& a, const Actor& player);

// Angle from (fromX, fromY) to (toX, toY) in room space (y down).
double AimAngle(double fromX, double fromY, double toX, double toY);
// Aim between the top-left corners of the two boxes.
double AimAt(const Actor& from, const Actor& to);
// Aim between the box centres (integer halves).
double AimCentreAt(const Actor& from, const Actor& to);

// Brings an angle into [0, 2π) by whole turns of 6.283185307.
double WrapAngle(double angle);
// Turns every ATTACK_EARTH_PELLET_SLOW of the pool 0.01 radian toward the
// player's centre by the shorter way.
void SteerSlowPellets(Actor& owner, const Actor& player);

// r = KitRandom(50): the enemy faces the player with 30 chances in 51.
// The roll is kept in `roll`.
void LeaningTurn(Actor& a, const Actor& player);

// The record a kept slot index stands for, or nullptr when the index is -1
// (the pool was full when the shot was made) or otherwise out of the pool.
// With a type, the record must also still be of that type.
AttackObject* KeptShot(Actor& owner, int slot);
AttackObject* KeptShot(Actor& owner, int slot, int type);
// Moves the kept record (when there is one) to (x, y).
void MoveKeptShot(Actor& owner, int slot, int x, int y);
// Clears the kept record (when there is one) and forgets the index.
void ClearKeptShot(Actor& owner, int& slot);
// Turns every record of the pool whose trigger is set toward the player's
// centre, aiming from the record's position plus 10 on both axes.
void ReaimTriggeredShots(Actor& owner, const Actor& player);
