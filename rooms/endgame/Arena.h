// The arena: six match rooms (163 to 168), one opponent each. Beating the
// opponent warps the player at once into the next match; the sixth win
// plays the fanfare, marks the arena won and sends the player back to the
// heaven hub. Nothing carries over but the player: the progress of a run
// is the room the player stands in.
#pragma once

#include "core/TalkSign.h"
#include "enemies/ArenaFighters.h"
#include "rooms/RoomFrame.h"

// One match: the row of the room's id in the arena table.
struct ArenaMatch {
  int room;
  const char* title;
  int music;
  int background;   // N of backN
  int nextRoom;     // where the win warps to, at (nextX, nextY)
  int nextX;
  int nextY;
};

// The match of an arena room id, or nullptr.
const ArenaMatch* FindArenaMatch(int roomId);

class ArenaMatchRoom : public RoomFrame {
 public:
  void Setup() override;
  void Spawn() override { SpawnOpponentOnce(); }
  void Event(Player& player) override;

 protected:
  explicit ArenaMatchRoom(int roomId);
  // The opponent of the rooms whose opponent stands near the left edge.
  void SpawnOpponentAt(int x);
  // The forced exit to the match's next room, taken next frame.
  void WarpOnward();

  const ArenaMatch& match;
};

class ArenaTrellRoom : public ArenaMatchRoom {
 public:
  TrellBoss opponent[1];
  ArenaTrellRoom() : ArenaMatchRoom(163) { Pools(opponent); Setup(); }
};

class ArenaOrbundRoom : public ArenaMatchRoom {
 public:
  OrbundBoss opponent[1];
  ArenaOrbundRoom() : ArenaMatchRoom(164) { Pools(opponent); Setup(); }
};

class ArenaVeskaRoom : public ArenaMatchRoom {
 public:
  VeskaBoss opponent[1];
  ArenaVeskaRoom() : ArenaMatchRoom(165) { Pools(opponent); Setup(); }
};

class ArenaDandyRoom : public ArenaMatchRoom {
 public:
  DandyBoss opponent[1];
  ArenaDandyRoom() : ArenaMatchRoom(166) { Pools(opponent); Setup(); }
};

class ArenaDragonRoom : public ArenaMatchRoom {
 public:
  DragonBoss opponent[1];
  ArenaDragonRoom() : ArenaMatchRoom(167) { Pools(opponent); Setup(); }
  void Spawn() override { SpawnOpponentAt(kOpponentX); }

  // The dragon is wide: it fits only from the left part of the floor.
  static constexpr int kOpponentX = 200;
};

// The final. Flag 150 is the bomber companion's joined flag.
class ArenaBomberRoom : public ArenaMatchRoom {
 public:
  static constexpr int kBomberJoinedFlag = 150;
  static constexpr int kOpponentX = 200;

  TalkSign victorySign;   // narrator: shown only through its window
  BommerBoss opponent[1];

  ArenaBomberRoom();
  void Setup() override;
  void Spawn() override { SpawnOpponentAt(kOpponentX); }
  void Event(Player& player) override;
};
