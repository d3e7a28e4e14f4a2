// The fire valley (rooms 22 to 28) and the fire temple's first four rooms
// (29 to 32): roads with walkers and worms, the hill of the first memory
// key, the temple entrance with its chest, and the temple rooms.
#pragma once

#include "core/QuestionSign.h"
#include "core/SavePoint.h"
#include "core/TalkSign.h"
#include "core/TreasureChest.h"
#include "enemies/Fliers.h"
#include "enemies/GroundWalkers.h"
#include "enemies/MentaiMimizu.h"
#include "enemies/NochiEnemies.h"
#include "rooms/RoomFrame.h"

class FireValley2Room : public RoomFrame {
 public:
  Nochi1Enemy walkers[5];
  FireValley2Room();
  void Setup() override;
  void Spawn() override { SpawnUpToFifteen(); }
};

class FireValley3Room : public RoomFrame {
 public:
  Nochi1Enemy walkers[5];
  FireValley3Room();
  void Setup() override;
  void Spawn() override { SpawnUpToFifteen(); }
};

class FireValley4Room : public RoomFrame {
 public:
  Nochi1Enemy walkers[5];
  Mimizu1Enemy worm[1];
  FireValley4Room();
  void Setup() override;
};

class FireValley5Room : public RoomFrame {
 public:
  Nochi5Enemy walkers[5];
  FireValley5Room();
  void Setup() override;
  void Spawn() override { SpawnUpToFifteen(); }
};

// The hill of the first memory key: with the key in the first story the
// question sign stands in for the plain sign at the same spot.
class FireValley6Room : public RoomFrame {
 public:
  static constexpr int kMemoryKeyItem = 32;
  static constexpr int kMemoryRoom = 213;

  QuestionSign memoryKeyQuestion;
  TalkSign memorySign;
  FireValley6Room();
  void Setup() override;
  void Event(Player& player) override;
  void DrawOverlay() override { DrawOverlayQuestion(); }
};

// The volley course: five worms on the ledges, walkers dropped in after.
class FireValley7Room : public RoomFrame {
 public:
  Mimizu1Enemy worms[5];
  Nochi2Enemy walkers[10];
  FireValley7Room();
  void Setup() override;
  void Spawn() override;
};

class FireValley8Room : public RoomFrame {
 public:
  static constexpr int kChestFlag = 200;

  TreasureChest treasureChest;
  TalkSign templeSign;
  FireValley8Room();
  void Setup() override;
};

class FireTemple1Room : public RoomFrame {
 public:
  Hono1Enemy hoppers[2];
  FireTemple1Room();
  void Setup() override;
  void Spawn() override;
};

class FireTemple2Room : public RoomFrame {
 public:
  TaroEnemy hoverers[2];
  TalkSign taroSign;
  FireTemple2Room();
  void Setup() override;
  void Spawn() override;
};

class FireTemple3Room : public RoomFrame {
 public:
  SavePoint savePoint;
  TaroEnemy hoverers[3];
  Mimizu1Enemy worms[3];
  Nochi5Enemy walkers[10];
  FireTemple3Room();
  void Setup() override;
};

class FireTemple4Room : public RoomFrame {
 public:
  TaroEnemy hoverers[2];
  Hono1Enemy hoppers[4];
  FireTemple4Room();
  void Setup() override;
};
