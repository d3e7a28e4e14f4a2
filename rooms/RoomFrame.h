// The frame every room class is written in. A room class derives from
// RoomFrame, declares its member objects and enemy pools, registers them in
// its constructor and calls its Setup:
//
//   class FireValley2Room : public RoomFrame {
//    public:
//     Mimizu1Enemy worms[5];
//     Nochi2Enemy walkers[10];
//     FireValley2Room() { Pools(worms, walkers); Setup(); }
//     void Setup() override {
//       Title("炎の谷2");
//       Music(3);
//       Exits({{0, 850, 950, 850, 21}, {950, 850, 0, 850, 23}});
//       Background(2);
//       Slots(10, walkers);
//       PlaceFacingRandom(worms, 850, 100);
//       Tiles(22);
//     }
//     void Spawn() override { SpawnUpToFifteen(); }
//   };
//
// Setup steps run in the order they are written: title, music, exits,
// objects and object slots, background, slot count and slot list,
// placements, tiles last. The event helpers below are the recurring steps
// of room events.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>

#include "core/Room.h"
#include "core/RoomExit.h"

class Enemy;
class Player;
class RoomObject;

struct ExitSpec {
  int x;
  int y;
  int destX;
  int destY;
  int destRoom;
};

class RoomFrame : public Room {
 public:
  // The facing of a placement or spawn drawn at random: 0 left, 1 right.
  static int RandomFacing();
  // A facing drawn at random at the moment of the spawn.
  static constexpr int kFacingRandom = -1;

 protected:
  // ---- Construction: members in declaration order.
  template <class... P>
  void Pools(P&... pools) {
    (AddPool(pools), ...);
  }
  template <class... O>
  void Members(O&... objects) {
    (AddMemberObject(&objects), ...);
  }

  // ---- Setup.
  void Title(const char* text);
  void Music(int number);
  // exitCount becomes the list's length; exit k is set up from entry k.
  void Exits(std::initializer_list<ExitSpec> list);
  // Room::objects[slot] is aimed at a member object.
  void ObjectSlot(int slot, RoomObject& object);
  // backN, N from 1 to 10.
  void Background(int n);
  // `count` slots, slot i aimed at the i-th enemy from `pool`'s first.
  template <class E, std::size_t N>
  void Slots(int count, E (&pool)[N]) {
    SlotsFrom(count, &pool[0]);
  }
  void SlotsFrom(int count, Enemy* pool);
  template <class E, std::size_t N>
  int Place(E (&pool)[N], int x, int y, int facing) {
    return SpawnEnemy(&pool[0], x, y, facing);
  }
  // The facing is drawn before the placement is made.
  template <class E, std::size_t N>
  int PlaceFacingRandom(E (&pool)[N], int x, int y) {
    const int facing = RandomFacing();
    return SpawnEnemy(&pool[0], x, y, facing);
  }
  // A spawn rule's one attempt: the facing drawn, then x from 0 to xRange.
  template <class E, std::size_t N>
  int SpawnAcross(E (&pool)[N], int xRange, int y) {
    return SpawnAcrossFrom(&pool[0], xRange, y);
  }
  int SpawnAcrossFrom(Enemy* pool, int xRange, int y);
  // The room's grid from the layout table, or a grid written inline.
  void Tiles(int roomId);
  void Tiles(const char* grid);

  // ---- Event idioms.
  // Story variant: the second story shows other texts and rewards.
  static bool SecondStory(const Player& player);
  // A member object the room drives itself: its Update's result; a window
  // (2 or 3) marks the frame busy.
  int Drive(RoomObject& object, Player& player);
  // A narrator's pages shown at once, no key needed to open them; the frame
  // is marked busy. A room whose narrator leaves busy alone (the forest's
  // tutorial tips) calls the sign's Action itself.
  void Narrate(RoomObject& sign, Player& player);
  // Narrates once: while `flag` is `from`, speak and set it to `to`.
  int NarrateOnce(RoomObject& sign, Player& player, int& flag, int from, int to);
  // Boss fight: while `flag` is `fightValue`, the boss is spawned once per
  // visit; when the kill count reaches `kills` the flag takes the next
  // value. 1 in the frame the flag advanced. A facing of kFacingRandom is
  // drawn at the spawn.
  template <class E, std::size_t N>
  int BossFight(E (&pool)[N], int x, int y, int facing, int& flag, int fightValue, int kills) {
    return BossFightFrom(&pool[0], x, y, facing, flag, fightValue, kills);
  }
  int BossFightFrom(Enemy* pool, int x, int y, int facing, int& flag, int fightValue, int kills);
  // Stops the music and plays the fanfare to its end.
  void Fanfare();
  // The exit becomes a warp, taken at the start of the next frame.
  void Warp(int exit, int kind = EXIT_WARP);
  // Sets up an exit beyond the count and makes it a warp at once.
  void SetUpWarp(int exit, const ExitSpec& spec, int kind = EXIT_WARP);
  // exitCount := first + list length; the listed exits are set up from
  // `first` on (every frame while the flag holds: Init is idempotent).
  void OpenExits(int first, std::initializer_list<ExitSpec> list);
  // Room::objects[slot] back at its built-in drop object.
  void ClearObjectSlot(int slot);
  // Fanfare step: while `flag` is `value`, the fanfare plays, the flag takes
  // the next value and the frame is marked busy. 1 when it played.
  int FanfareStep(int& flag, int value);
  // Aims the first object slot whose built-in drop lies unused at `object`,
  // once: a slot already holding it stays. A drop still lying in the room
  // (a boss's money) keeps its slot, so it can still be picked up.
  void ObjectSlotBesideDrops(RoomObject& object);

  // ---- Own spawn rules.
  // One attempt while the spawn count is below `total`: facing, then x from
  // 0 to `xMax`, at height y.
  template <class E, std::size_t N>
  int SpawnWhileBelow(int total, E (&pool)[N], int xMax, int y) {
    return SpawnWhileBelowFrom(total, &pool[0], xMax, y);
  }
  int SpawnWhileBelowFrom(int total, Enemy* pool, int xMax, int y);

  // A wave meant for one frame comes up short while dying enemies still
  // hold their slots: `place(i)` places the wave's i-th enemy (1 when it
  // found a slot), from `placed` on, until one finds none; the rest is
  // tried again in the following frames. 1 once the whole wave is placed.
  int PlaceRest(int size, int& placed, const std::function<int(int)>& place);

  // ---- Memory keys.
  // In the first story, with the key held, the question in slot 0's place:
  // the plain sign leaves the slot and the question is driven. The driven
  // result, or 0 when no question can be asked. The key is never used up.
  int AskMemoryKey(RoomObject& question, Player& player, int keyItem);
  // Sets up one exit below the count, which stays as it is (an exit that
  // Setup counted but left closed, opened by the event).
  void SetUpExit(int exit, const ExitSpec& spec);

  // ---- Score overlays.
  // A white label at screen (x, 40) and a number in the "num" digits at
  // (x + 60, 30): the mini-games' and survival's score lines.
  static void DrawScoreLine(int x, const char* label, int value);
};
