// The hero's dark doubles of the four element trials, and the pieces they
// share with the light double and the rival: the duellist's respawn, the
// decision by distance and roll, the darkened drawing and the walk, dash,
// retreat, jump and dash-jump states.
#pragma once

#include <climits>

#include "enemies/Enemy.h"

// Respawn of the duellists: place, counters and timers cleared, no spawn
// hop, hit points full, the given start state. The attack records, aiVarA
// and aiVarB are kept: shots in flight come back with the figure.
void DuellistReset(Enemy& e, int startState);

// Horizontal distance bands of the duellists' decisions.
enum DistanceBand { BAND_FAR = 0, BAND_MID = 1, BAND_NEAR = 2, BAND_CLOSE = 3 };
// above 300, 151 to 300, 76 to 150, 0 to 75
int DistanceBandOf(int d);

// One row of a decision table: the first i with r < limits[i] gives
// states[i]; the last limit is INT_MAX.
struct RollRow {
  int limits[8];
  int states[8];
};
int PickByRoll(const RollRow& row, int r);

// A run of cells of one sheet, by its first bank slot.
struct SheetSpan {
  int first;
  int cells;
};

// Records the picture shown now (a bank slot) into the afterimage trail.
void RecordShownTrail(Enemy& e, int interval, int frame, int maxCount);

// The darkened drawing of the element doubles: trail in its own colours,
// then figure and attacks at brightness 100.
void DrawDarkDouble(Enemy& e);

// How a double shows its shared moves.
struct DoubleLook {
  SheetSpan sheet;    // cells 0-2 walking, 3 in the air, ...
  SheetSpan sheet2;   // second cell 0 dashing, 1-8 the somersault
  int dashSpeed;      // state 3
  int dashCell;       // -1: second cell 0; else this cell of the first sheet
  int jumpSpeed;      // state 9
  int windSomersault; // 1: the wind double's slower somersault and longer trail
};

// States 1 (walk), 3 (dash), 4 (retreat), 6 (jump) and 9 (dash jump).
// Returns 1 when the state was one of them.
int RunDoubleSharedState(Enemy& e, const DoubleLook& look);

// State numbers shared by the doubles.
constexpr int DOUBLE_AIR = 0;
constexpr int DOUBLE_WALK = 1;
constexpr int DOUBLE_DECIDE = 2;
constexpr int DOUBLE_DASH = 3;
constexpr int DOUBLE_RETREAT = 4;
constexpr int DOUBLE_JUMP = 6;
constexpr int DOUBLE_DASH_JUMP = 9;

class Ruvak1Boss : public Enemy {
 public:
  Ruvak1Boss();
  void Reset() override;
  void Draw() override;
  void Think(Player& player) override;
};

class Ruvak2Boss : public Enemy {
 public:
  Ruvak2Boss();
  void Reset() override;
  void Draw() override;
  void Think(Player& player) override;
};

class Ruvak3Boss : public Enemy {
 public:
  Ruvak3Boss();
  void Reset() override;
  void Draw() override;
  void Think(Player& player) override;
};

class Ruvak4Boss : public Enemy {
 public:
  Ruvak4Boss();
  void Reset() override;
  void Draw() override;
  void Think(Player& player) override;
};
