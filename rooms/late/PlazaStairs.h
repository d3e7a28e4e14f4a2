// The plaza (room 131), where the rival Mari duels the hero on story step
// 24, and the Gorozo stairs (room 132), a long climb with an inn at its foot.
#pragma once

#include "core/Inn.h"
#include "core/TalkSign.h"
#include "enemies/MentaiMimizu.h"
#include "enemies/NochiEnemies.h"
#include "enemies/RivalMari.h"
#include "rooms/RoomFrame.h"

// The duel runs on Player::storyStep: 24 talk, 25 duel, 26 fanfare,
// 27 parting words, 28 and on the exits stand.
class PlazaRoom : public RoomFrame {
 public:
  static constexpr int kMariJoinedFlag = 146;

  Mari1Boss rival[10];
  TalkSign challengeSign;
  TalkSign partingSign;

  PlazaRoom();
  void Setup() override;
  void Event(Player& player) override;
  void DrawOverlay() override { DrawOverlayDuel(); }
};

// Up to 30 enemies a visit: the two placed worms, then walkers dropped
// onto the stairs one per frame while a slot is free.
class GorozoStairsRoom : public RoomFrame {
 public:
  static constexpr int kSpawnLimit = 30;

  Nochi8Enemy walkers[15];
  Mimizu3Enemy worms[15];
  Inn inn;

  GorozoStairsRoom();
  void Setup() override;
  void Spawn() override;
};
