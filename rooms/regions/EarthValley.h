// The earth valley (rooms 35 to 39): worm tunnels and tintara nests down to
// the temple entrance; and the earth temple's first five rooms (40 to 44),
// placed enemies all the way to the door of the boss room.
#pragma once

#include "core/SavePoint.h"
#include "core/TalkSign.h"
#include "enemies/GroundWalkers.h"
#include "enemies/MentaiMimizu.h"
#include "enemies/NochiEnemies.h"
#include "rooms/RoomFrame.h"

class EarthValley2Room : public RoomFrame {
 public:
  Mimizu1Enemy worm[1];
  Nochi5Enemy walkers[4];
  EarthValley2Room();
  void Setup() override;
};

class EarthValley3Room : public RoomFrame {
 public:
  Mimizu1Enemy worms[4];
  Mimizu2Enemy bigWorms[4];
  EarthValley3Room();
  void Setup() override;
};

class EarthValley4Room : public RoomFrame {
 public:
  Tintara1Enemy runners[5];
  EarthValley4Room();
  void Setup() override;
};

// The second nest: ten runners dropped in, five at most at once.
class EarthValley5Room : public RoomFrame {
 public:
  Tintara1Enemy runners[5];
  EarthValley5Room();
  void Setup() override;
  void Spawn() override;
};

// The temple entrance: ten walkers dropped in before the sign.
class EarthValley6Room : public RoomFrame {
 public:
  TalkSign templeSign;
  Nochi1Enemy walkers[5];
  EarthValley6Room();
  void Setup() override;
  void Spawn() override;
};

class EarthTemple1Room : public RoomFrame {
 public:
  TalkSign exitSign;
  Tintara1Enemy runners[8];
  EarthTemple1Room();
  void Setup() override;
};

class EarthTemple2Room : public RoomFrame {
 public:
  Nochi5Enemy walkers[8];
  Mimizu2Enemy bigWorms[8];
  Mentai1Enemy mentai[8];
  EarthTemple2Room();
  void Setup() override;
};

class EarthTemple3Room : public RoomFrame {
 public:
  Nochi5Enemy walkers[8];
  Mimizu1Enemy worms[8];
  Mentai1Enemy mentai[8];
  EarthTemple3Room();
  void Setup() override;
};

// The save point before the boss.
class EarthTemple4Room : public RoomFrame {
 public:
  Nochi5Enemy walkers[15];
  Nochi1Enemy smallWalkers[15];
  Mimizu2Enemy bigWorms[15];
  Mimizu1Enemy worms[15];
  Tintara1Enemy runners[15];
  Mentai1Enemy mentai[15];
  SavePoint savePoint;
  EarthTemple4Room();
  void Setup() override;
};

class EarthTemple5Room : public RoomFrame {
 public:
  Mimizu2Enemy bigWorms[15];
  Mimizu1Enemy worms[15];
  Tintara1Enemy runners[15];
  EarthTemple5Room();
  void Setup() override;
};
