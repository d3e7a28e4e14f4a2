// The Upepe hideout (rooms 85 to 91), the secret passage (92, 93) and the
// decisive battle against the tribe (94). The boss rooms run one step of
// their story sequence per frame, chosen by the story step at the start of
// the frame; their talk signs stay out of Room::objects.
#pragma once

#include "core/SavePoint.h"
#include "core/TalkSign.h"
#include "core/TreasureChest.h"
#include "enemies/Fliers.h"
#include "enemies/NochiEnemies.h"
#include "enemies/Tribe.h"
#include "rooms/RoomFrame.h"

class Player;

class UpepeHideoutEntranceRoom : public RoomFrame {
 public:
  static constexpr int kChestFlag = 203;
  static constexpr int kChestItem = 10;

  TreasureChest treasureChest;
  Torisu2Enemy bigBirds[5];
  Torisu1Enemy birds[5];
  UpepeHideoutEntranceRoom();
  void Setup() override;
  void Spawn() override;
};

// The bird garden: ten birds from the first frame and no more.
class UpepeHideout1Room : public RoomFrame {
 public:
  static constexpr int kChestFlag = 202;
  static constexpr int kChestItem = 8;

  TreasureChest treasureChest;
  Torisu2Enemy birds[10];
  UpepeHideout1Room();
  void Setup() override;
};

class UpepeHideout2Room : public RoomFrame {
 public:
  Upepe1Enemy spearmen[10];
  Upepe2Enemy archers[10];
  UpepeHideout2Room();
  void Setup() override;
};

// The tower. Its last placement starts inside the solid row 7 and its
// embedded enemies escape by their spawn hop: kept as placed.
class UpepeHideout3Room : public RoomFrame {
 public:
  Upepe1Enemy spearmen[10];
  Upepe2Enemy archers[10];
  Nochi6Enemy walkers[10];
  SavePoint savePoint;
  UpepeHideout3Room();
  void Setup() override;
};

// The warrior chief: beating him takes the story from 1 to 2 and opens the
// door on to the passage.
class UpepeHideout4Room : public RoomFrame {
 public:
  Upepe3Boss chief[1];
  UpepeHideout4Room();
  void Setup() override;
  void Event(Player& player) override;
};

// The three pools of a passage and its spawn bands (rooms 90, 92, 93).
class UpepePassageRoom : public RoomFrame {
 public:
  Torisu2Enemy birds[10];
  Upepe1Enemy spearmen[10];
  Upepe2Enemy archers[10];
  void Spawn() override { SpawnPassageBands(); }

 protected:
  UpepePassageRoom() { Pools(birds, spearmen, archers); }
  // Title, music 3, the two doors, background 8; the slots and the tiles
  // come last through FinishPassage.
  void StartPassage(const char* title, const ExitSpec& west, const ExitSpec& east);
  void FinishPassage(int roomId);
};

// The passage with a save point; in the second story a holder of the
// Upepe eye finds a door on top of the pillar to the hidden village.
class UpepeHideout5Room : public UpepePassageRoom {
 public:
  static constexpr int kEyeItem = 37;
  static constexpr int kHiddenVillage = 217;

  SavePoint savePoint;
  UpepeHideout5Room();
  void Setup() override;
  void Event(Player& player) override;
};

// The chieftain: his defeat, the fanfare, his retreat and the warp back to
// the despair village (story 2 to 5).
class UpepeHideout6Room : public RoomFrame {
 public:
  Upepe4Boss chieftain[1];
  TalkSign retreatTalk;   // right after the boss: the overlay draws it
  UpepeHideout6Room();
  void Setup() override;
  void Event(Player& player) override;
  void DrawOverlay() override { DrawOverlayBossTalk(); }
};

class UpepePassage1Room : public UpepePassageRoom {
 public:
  UpepePassage1Room();
  void Setup() override;
};

class UpepePassage2Room : public UpepePassageRoom {
 public:
  UpepePassage2Room();
  void Setup() override;
};

// The decisive battle (story 6 to 9): nine waves, the fanfare, the
// chieftain's defeat (he joins in the second story) and the warp back; from
// story 10 a crossroads with a save point. A wave only partly spawned gets
// its rest in the next frames (PlaceWaves).
class UpepeBattleRoom : public RoomFrame {
 public:
  static constexpr int kWaveCount = 9;
  static constexpr int kTotalKills = 26;
  static constexpr int kUpepeJoinedFlag = 139;
  // Pools: 0 spearmen, 1 archers, 2 chiefs, 3 chieftains.
  static const FightWave kWaves[kWaveCount];

  Upepe1Enemy spearmen[10];
  Upepe2Enemy archers[10];
  Upepe3Boss chiefs[10];
  Upepe4Boss chieftains[10];
  TalkSign defeatTalk;
  SavePoint savePoint;
  UpepeBattleRoom();
  void Setup() override;
  void Event(Player& player) override;
  void DrawOverlay() override;
};
