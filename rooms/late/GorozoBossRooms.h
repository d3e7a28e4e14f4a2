// The villain Gorozo's rooms: his world (room 133), where his first two
// forms are fought, and his true world (134), whose fight closes the main
// story. Both run on Player::storyStep, 28 to 33, set back to 28 at the
// close so that the whole sequence can be fought again.
#pragma once

#include "core/StaffRoll.h"
#include "core/TalkSign.h"
#include "enemies/GorozoBosses.h"
#include "rooms/RoomFrame.h"

class GorozoWorld2Room : public RoomFrame {
 public:
  Gorozo1Boss firstForm[2];
  Gorozo2Boss secondForm[2];
  TalkSign firstFormSign;    // narrators: shown only through their windows
  TalkSign secondFormSign;
  TalkSign trueFormSign;

  GorozoWorld2Room();
  void Setup() override;
  void Event(Player& player) override;
};

// The close of the main story: fanfare, death cry, the staff roll in the
// first story only, then the warp to the despair village.
class TrueGorozoWorldRoom : public RoomFrame {
 public:
  StaffRoll staffRoll;   // left with the epilogue of the first story's close
  Gorozo3Boss trueForm[2];
  TalkSign deathSign;

  TrueGorozoWorldRoom();
  void Setup() override;
  void Event(Player& player) override;
};
