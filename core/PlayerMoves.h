// Small moves the player's handlers share: walking, drifting, jumps, the
// dash count, the finisher stance and the paid window of a special. Each
// does one piece of an update exactly as every style that uses it does it;
// the varying values (speeds, sheets, costs) come in as arguments.
#pragma once

#include "core/PadInput.h"
#include "core/Player.h"
#include "core/PlayerSlots.h"

namespace handlers {


inline int Held(int pad) { return PadInput.held[pad]; }
inline int Pressed(int pad) { return PadInput.pressed[pad]; }

// ---- moving ---------------------------------------------------------------

// One horizontal move; drag-free moves ignore the water's extra cost.
void MoveBy(Player& p, int dx, bool dragFree = false);

// `speed` px in the facing direction (a negative speed moves backward).
void MoveAhead(Player& p, int speed, bool dragFree = false);

// Right held, else left held: face that way and move. Returns whether it
// moved.
bool Drift(Player& p, int speed, bool dragFree = false);

// A walking step on the ground: the drift, with the footstep on step 0 and
// step + 1.
void Walk(Player& p, int speed, bool dragFree = false);

// On in the facing direction, only `slow` px while the opposite is held;
// the facing stays.
void Coast(Player& p, int speed, int slow, bool dragFree = false);

// Right held moves right, then left held moves left, each turning the
// player (both held: there and back, facing left).
void Sway(Player& p, int speed);

// The arrow against the facing held out of a dash: back to the ground
// state (1), frame 0. Returns whether it turned.
bool TurnBack(Player& p);

// The walk cell of `sheet`: step past 11 goes back to 0, then cell step / 3.
void WalkCell(Player& p, int sheet);

// ---- jumps and the dash ---------------------------------------------------

// A jump from the ground: the sound, speedY, step 0, state 0 (the frame
// stays).
void Jump(Player& p, int sound, int speed);

// X held on the ground: with skill 104 and up held the high jump at
// `highSpeed`, else the jump at `speed`. Up held with the skill but no X
// makes no jump at all. Returns whether it jumped.
bool GroundJump(Player& p, int speed, int highSpeed);

// X out of a dash: the jump sound, speedY, step 0, state 5, frame 0.
void DashJump(Player& p, int speed);

// The first part of a dash jump: the jump sound on frame 0, frame + 1,
// spin cell 1 + (frame mod 8) of `sheet` and the trail (interval 5, at
// most 2 entries).
void DashJumpSpin(Player& p, int sheet);

// The dash's sound on frame 0 and its count: frame + 1 below 16; at 16
// frame 0 and state 0 (the rest of the update still runs).
void DashCount(Player& p);

// C just pressed: the style picker; else a double tap sideways: the dash.
// Returns whether either was taken.
bool StyleChangeOrDash(Player& p);

// ---- recoveries, stances and specials -------------------------------------

// Opens the stance (state 6) for the variant kept in actionParam.
void OpenStance(Player& p, int variant);

// An air recovery: drift, frame + 1, pose cell 3 + frame / cellFrames of
// `sheet`; when frame reaches `length`, the standing cell and state 0.
void AirRecovery(Player& p, int speed, int sheet, int cellFrames, int length);

// Starts a finisher paid with `cost` MP: MP - cost, gauge 0, state `next`.
// Returns false (nothing spent) with too little MP.
bool PayFinisher(Player& p, int cost, int next);

// The paid window of a special: frame + 1; below 15, Z just pressed with
// `cost` MP pays it (a finisher also empties the gauge) and jumps to frame
// 20; at 15 the window closes unpaid with step, frame and state 0. Returns
// false when it closed.
bool SpecialWindow(Player& p, int cost, bool finisher);

// One update of a finisher stance (state 6): frame + 1; an arrow or X just
// pressed leaves it; Z just pressed runs `onZ`, which picks the next state,
// and resets the frame; otherwise left or right walks 4 px without a
// footstep. Past frame 15 it closes by itself. The image is the walk cell
// of `walkSheet` before the step wraps, so step 12 shows cell 4 once.
template <class OnZ>
void RunStance(Player& p, int walkSheet, OnZ onZ) {
  ++p.frame;
  if (Pressed(PAD_LEFT) || Pressed(PAD_RIGHT) || Pressed(PAD_UP) || Pressed(PAD_DOWN) ||
      Pressed(PAD_X)) {
    p.state = 0;
    p.frame = 0;
  } else if (Pressed(PAD_Z)) {
    onZ();
    p.frame = 0;
  } else if (Held(PAD_RIGHT) || Held(PAD_LEFT)) {
    p.facing = Held(PAD_RIGHT) ? 1 : 0;
    p.Move(p.facing == 1 ? 4 : -4, 0);
    ++p.step;
  }
  if (p.frame > 15) {
    p.frame = 0;
    p.state = 0;
  }
  p.image = walkSheet + p.step / 3;
  if (p.step > 11) p.step = 0;
}

}  // namespace handlers
