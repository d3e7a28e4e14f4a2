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
  // The opponent at (x, 0), facing left, once a visit.
  void SpawnOpponentAt(int x);
  // The forced exit to the match's next room, taken next frame.
  void WarpOnward();

  const ArenaMatch& match;
};

// A match room whose only member is its opponent's pool of one.
template <class Opponent, int kRoom>
class ArenaOpponentRoom : public ArenaMatchRoom {
 public:
  Opponent opponent[1];
  ArenaOpponentRoom() : ArenaMatchRoom(kRoom) {
    Pools(opponent);
    Setup();
  }
};

class ArenaTrellRoom : public ArenaOpponentRoom<TrellBoss, 163> {};
class ArenaOrbundRoom : public ArenaOpponentRoom<OrbundBoss, 164> {};
class ArenaVeskaRoom : public ArenaOpponentRoom<VeskaBoss, 165> {};
class ArenaDandyRoom : public ArenaOpponentRoom<DandyBoss, 166> {};

class ArenaDragonRoom : public ArenaOpponentRoom<DragonBoss, 167> {
 public:
  // The dragon is wide: it fits only from the left part of the floor.
  static constexpr int kOpponentX = 200;
  void Spawn() override { SpawnOpponentAt(kOpponentX); }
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
