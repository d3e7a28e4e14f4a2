/*
 * Helpers shared by the player's action handlers. Each reads the pad through Held and Pressed and
 * writes Player fields directly: position through Move or MoveNoWaterDrag, facing, speedY, and the
 * state, frame and step counters that drive each handler's timeline. Walk builds on Drift, which
 * builds on MoveBy, and DashJump builds on Jump. SpecialWindow and PayFinisher are the only places
 * here that spend MP.
 */
#include "core/SoundBank.h"
#include "core/PlayerMoves.h"

#include "kit/kit.h"

namespace handlers {

void MoveBy(Player& p, int dx, bool dragFree) {
  if (dragFree) {
    p.MoveNoWaterDrag(dx, 0);
  } else {
    p.Move(dx, 0);
  }
}

void MoveAhead(Player& p, int speed, bool dragFree) {
  MoveBy(p, p.facing == 1 ? speed : -speed, dragFree);
}

bool Drift(Player& p, int speed, bool dragFree) {
  if (Held(PAD_RIGHT)) {
    p.facing = 1;
    MoveBy(p, speed, dragFree);
    return true;
  }
  if (Held(PAD_LEFT)) {
    p.facing = 0;
    MoveBy(p, -speed, dragFree);
    return true;
  }
  return false;
}

void Walk(Player& p, int speed, bool dragFree) {
  if (!Held(PAD_RIGHT) && !Held(PAD_LEFT)) return;
  // The footstep sounds only while step is 0, so it repeats whenever a caller such as WalkCell
  // wraps step back to 0.
  if (p.step == 0) SoundBank::PlayEffect(kSndStep);
  Drift(p, speed, dragFree);
  ++p.step;
}

void Coast(Player& p, int speed, int slow, bool dragFree) {
  if (p.facing == 1) {
    MoveBy(p, Held(PAD_LEFT) ? slow : speed, dragFree);
  } else {
    MoveBy(p, Held(PAD_RIGHT) ? -slow : -speed, dragFree);
  }
}

void Sway(Player& p, int speed) {
  if (Held(PAD_RIGHT)) {
    p.Move(speed, 0);
    p.facing = 1;
  }
  if (Held(PAD_LEFT)) {
    p.Move(-speed, 0);
    p.facing = 0;
  }
}

bool TurnBack(Player& p) {
  // True only when the held arrow is against the facing.
  if (!(Held(PAD_RIGHT) && p.facing == 0) && !(Held(PAD_LEFT) && p.facing == 1)) return false;
  p.state = 1;
  p.frame = 0;
  return true;
}

void WalkCell(Player& p, int sheet) {
  if (p.step > 11) p.step = 0;
  p.image = sheet + p.step / 3;
}

void Jump(Player& p, int sound, int speed) {
  SoundBank::PlayEffect(sound);
  p.speedY = speed;
  p.step = 0;
  p.state = 0;
}

bool GroundJump(Player& p, int speed, int highSpeed) {
  if (!Held(PAD_X)) return false;
  if (p.flags[kSkillHighJump] == 1 && Held(PAD_UP)) {
    Jump(p, kSndHighJump, highSpeed);
  } else {
    Jump(p, kSndJump, speed);
  }
  return true;
}

void DashJump(Player& p, int speed) {
  Jump(p, kSndJump, speed);
  p.state = 5;
  p.frame = 0;
}

void DashJumpSpin(Player& p, int sheet) {
  if (p.frame == 0) SoundBank::PlayEffect(kSndJump);
  ++p.frame;
  p.image = sheet + 1 + p.frame % 8;
  p.trail.Record(5, p.frame, 2, p.x, p.y, p.image, p.facing);
}

void DashCount(Player& p) {
  if (p.frame == 0) SoundBank::PlayEffect(kSndDash);
  // 16 increments, then the 17th update resets to state 0.
  if (p.frame < 16) {
    ++p.frame;
  } else {
    p.frame = 0;
    p.state = 0;
  }
}

bool StyleChangeOrDash(Player& p) {
  if (Pressed(PAD_C)) {
    p.ChangeStyle();
    return true;
  }
  if (PadInput.command == CMD_RIGHT_RIGHT || PadInput.command == CMD_LEFT_LEFT) {
    p.state = 4;
    p.frame = 0;
    return true;
  }
  return false;
}

void OpenStance(Player& p, int variant) {
  p.state = 6;
  p.actionParam = variant;
  p.frame = 0;
}

void AirRecovery(Player& p, int speed, int sheet, int cellFrames, int length) {
  Drift(p, speed);
  ++p.frame;
  p.image = sheet + 3 + p.frame / cellFrames;
  if (p.frame >= length) {
    p.frame = 0;
    p.state = 0;
    p.image = sheet;
  }
}

bool PayFinisher(Player& p, int cost, int next) {
  // With too little MP nothing changes, state included.
  if (p.mp < cost) return false;
  p.mp -= cost;
  p.gauge = 0;
  p.state = next;
  return true;
}

// Traced from frame 0: Z on update 3 with 60 MP at cost 50 leaves 10 MP and frame 20, so 15 is
// never reached. Past 15 it keeps returning true, and the caller must end the state.
bool SpecialWindow(Player& p, int cost, bool finisher) {
  ++p.frame;
  if (p.frame < 15) {
    if (Pressed(PAD_Z) && p.mp >= cost) {
      p.mp -= cost;
      if (finisher) p.gauge = 0;
      p.frame = 20;
    }
  } else if (p.frame == 15) {
    p.step = 0;
    p.frame = 0;
    p.state = 0;
    return false;
  }
  return true;
}

}  // namespace handlers
