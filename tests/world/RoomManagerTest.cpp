// Exit tests, the room switch, camera placement, music and the factory.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "core/PadInput.h"
#include "core/RoomFactory.h"
#include "core/RoomManager.h"
#include "tests/world/WorldTestSupport.h"

namespace {

// Rooms the tests build in place of ids 21 and 22.
int g_built = 0;
// The sizes and music numbers that SizedRoom reads in Setup. Index 0 is room A, built for id 21,
// and index 1 is room B, for id 22. SetUp resets them, so a test can change one before a switch
// and the next build of that room picks it up.
int g_width[2] = {1000, 1000};
int g_height[2] = {1000, 1000};
int g_bgm[2] = {3, 3};

class SizedRoom : public Room {
 public:
  // The constructor runs Setup itself, so a room returned by BuildA or BuildB already has its
  // name, music and size.
  explicit SizedRoom(int which) : which_(which) { Setup(); }
  void Setup() override {
    name = which_ == 0 ? "A" : "B";
    bgm = g_bgm[which_];
    tiles.Load60(g_width[which_], g_height[which_], nullptr);
  }

 private:
  int which_;
};

// Both builders count every build in g_built. A test can therefore tell whether a switch built a
// room, and how many rooms it built.
Room* BuildA() {
  ++g_built;
  return new SizedRoom(0);
}
Room* BuildB() {
  ++g_built;
  return new SizedRoom(1);
}

class RoomSwitch : public ::testing::Test {
 protected:
  // SetUp puts the two test builders in place of ids 21 and 22 and keeps the builders they
  // replaced. It resets every global the rooms read and starts the player in room 21 at (100,
  // 400).
  void SetUp() override {
    saved_[0] = OverrideRoomBuilder(21, BuildA);
    saved_[1] = OverrideRoomBuilder(22, BuildB);
    g_built = 0;
    g_width[0] = g_width[1] = 1000;
    g_height[0] = g_height[1] = 1000;
    g_bgm[0] = g_bgm[1] = 3;
    CameraX = CameraY = 0;
    PadInput.Clear();
    player.roomId = 21;
    player.x = 100;
    player.y = 400;
  }
  // TearDown puts the saved builders back so other tests build the real rooms 21 and 22.
  void TearDown() override {
    OverrideRoomBuilder(21, saved_[0]);
    OverrideRoomBuilder(22, saved_[1]);
    PadInput.Clear();
  }
  // This counts sound-log entries that begin with "music ". rfind with position 0 can only match
  // at the start, so it works as a prefix test.
  int MusicStarts() const {
    const auto& log = KitTestSoundLog();
    return static_cast<int>(std::count_if(log.begin(), log.end(), [](const std::string& s) {
      return s.rfind("music ", 0) == 0;
    }));
  }
  // StandAtDoor sets up exactly the case a door accepts: the player on the door's position,
  // standing, with Up held and just pressed.
  void StandAtDoor(const RoomExit& door) {
    player.x = door.x;
    player.y = door.y;
    player.state = STATE_GROUND;
    PadInput.pressed[PAD_UP] = 1;
    PadInput.held[PAD_UP] = 1;
  }

  HeadlessKit kit;
  Player player;
  RoomBuilder saved_[2] = {};
};

TEST_F(RoomSwitch, TheFirstRoomIsBuiltShownAndItsMusicStarted) {
  KitTestClearSoundLog();
  const int flips = KitTestFlipCount();
  // Building the manager builds the player's room, shows it with one flip and starts its music.
  // RoomChanged reports 1 for that first step and goes back to 0 after an Update that switches
  // nothing.
  RoomManager manager(player);
  ASSERT_NE(CurrentRoom, nullptr);
  EXPECT_STREQ(CurrentRoom->name, "A");
  EXPECT_EQ(manager.RoomChanged(), 1);
  EXPECT_EQ(KitTestFlipCount(), flips + 1);
  EXPECT_EQ(MusicStarts(), 1);
  manager.Update(player);
  EXPECT_EQ(manager.RoomChanged(), 0);
}

TEST_F(RoomSwitch, ADoorMovesThePlayerAndBuildsTheTarget) {
  RoomManager manager(player);
  CurrentRoom->SetExitCount(1);
  CurrentRoom->exits[0].Init(300, 400, 650, 250, 22);
  StandAtDoor(CurrentRoom->exits[0]);
  // An offset of 19 is the last one in reach, so the door is taken from its very edge.
  player.x += 19;
  // The slash is turned into a fireball. After the switch every attack record has type 0, so no
  // attack carries over into the new room.
  player.SpawnAttack(10, 0, 0, 0, ATTACK_SLASH);
  for (AttackObject& a : player.attacks) a.type = ATTACK_FIREBALL;

  const int flips = KitTestFlipCount();
  manager.Update(player);

  EXPECT_EQ(manager.RoomChanged(), 1);
  EXPECT_STREQ(CurrentRoom->name, "B");
  EXPECT_EQ(player.x, 650);
  EXPECT_EQ(player.y, 250);
  EXPECT_EQ(player.roomId, 22);
  EXPECT_EQ(player.state, STATE_AIRBORNE);
  for (const AttackObject& a : player.attacks) EXPECT_EQ(a.type, 0);
  EXPECT_EQ(KitTestFlipCount(), flips + 30);  // the fade; the new room is not shown
}

TEST_F(RoomSwitch, WithoutUpOrOffTheDoorNothingHappens) {
  RoomManager manager(player);
  CurrentRoom->SetExitCount(1);
  CurrentRoom->exits[0].Init(300, 400, 0, 0, 22);
  StandAtDoor(CurrentRoom->exits[0]);
  // An offset of 20 is out of reach. g_built stays at 1, the room the manager built at start, so
  // no target room was built.
  player.x += 20;
  manager.Update(player);
  EXPECT_EQ(manager.RoomChanged(), 0);
  EXPECT_STREQ(CurrentRoom->name, "A");
  EXPECT_EQ(g_built, 1);
}

// Exit 0 is an inactive door and is refused even with the player standing on it. Exit 1 is an
// inactive warp far from the player, and it is still taken while the player is airborne.
TEST_F(RoomSwitch, AnInactiveWarpIsTakenAnywhereAnInactiveDoorNever) {
  RoomManager manager(player);
  CurrentRoom->SetExitCount(2);
  CurrentRoom->exits[0].Init(300, 400, 0, 0, 21);
  CurrentRoom->exits[0].active = 0;
  StandAtDoor(CurrentRoom->exits[0]);
  manager.Update(player);
  EXPECT_EQ(manager.RoomChanged(), 0);

  CurrentRoom->exits[1].Init(20000, 20000, 70, 80, 22);
  CurrentRoom->exits[1].active = 0;
  CurrentRoom->exits[1].kind = EXIT_WARP;
  player.state = STATE_AIRBORNE;
  manager.Update(player);
  EXPECT_EQ(manager.RoomChanged(), 1);
  EXPECT_STREQ(CurrentRoom->name, "B");
  EXPECT_EQ(player.x, 70);
}

// Exit 0 keeps a new room's default, an inactive door. Exits 1 and 2 are both warps that would
// fire. Exit 1 wins, and g_built of 1 shows that exit 2 never built its room.
TEST_F(RoomSwitch, TheLowestExitWinsAndOnlyOneIsTakenPerStep) {
  RoomManager manager(player);
  CurrentRoom->SetExitCount(3);
  CurrentRoom->exits[1].Init(0, 0, 11, 12, 22);
  CurrentRoom->exits[1].kind = EXIT_WARP_NO_FADE;
  CurrentRoom->exits[2].Init(0, 0, 99, 99, 21);
  CurrentRoom->exits[2].kind = EXIT_WARP;
  g_built = 0;
  manager.Update(player);
  EXPECT_EQ(g_built, 1);
  EXPECT_STREQ(CurrentRoom->name, "B");
  EXPECT_EQ(player.x, 11);
}

TEST_F(RoomSwitch, AWarpBeyondTheExitCountIsNeverTaken) {
  RoomManager manager(player);
  CurrentRoom->SetExitCount(1);
  // Exit 1 lies past the count of 1 and is ignored. Raising exitCount to 1000 brings it into
  // range, because the count the manager uses is bounded rather than refused.
  CurrentRoom->exits[1].Init(0, 0, 0, 0, 22);
  CurrentRoom->exits[1].kind = EXIT_WARP;
  manager.Update(player);
  EXPECT_EQ(manager.RoomChanged(), 0);
  CurrentRoom->exitCount = 1000;  // a runaway event: bounded to 20 exits
  manager.Update(player);
  EXPECT_EQ(manager.RoomChanged(), 1);
}

TEST_F(RoomSwitch, TheNoFadeWarpFlipsNothing) {
  RoomManager manager(player);
  CurrentRoom->SetExitCount(1);
  // A warp of kind EXIT_WARP_NO_FADE switches rooms with zero flips, unlike the 30 flips of a
  // fading exit.
  CurrentRoom->exits[0].Init(20000, 20000, 5, 6, 22);
  CurrentRoom->exits[0].kind = EXIT_WARP_NO_FADE;
  const int flips = KitTestFlipCount();
  manager.Update(player);
  EXPECT_EQ(manager.RoomChanged(), 1);
  EXPECT_EQ(KitTestFlipCount(), flips);
}

TEST_F(RoomSwitch, MusicRestartsOnlyWhenItsNumberChanges) {
  RoomManager manager(player);
  // warpTo turns the current room's only exit into a no-fade warp at (0, 0), so the next Update
  // always switches. The old room is replaced on each call, so its exit has to be set again every
  // time.
  auto warpTo = [&](int room) {
    CurrentRoom->SetExitCount(1);
    CurrentRoom->exits[0].Init(0, 0, 100, 100, room);
    CurrentRoom->exits[0].kind = EXIT_WARP_NO_FADE;
    manager.Update(player);
  };
  KitTestClearSoundLog();
  warpTo(22);  // 3 -> 3
  EXPECT_EQ(MusicStarts(), 0);
  EXPECT_TRUE(KitTestSoundLog().empty());

  // Room A is built anew by the next switch, so it reads this changed music number.
  g_bgm[0] = BGM_SILENCE;
  warpTo(21);  // 3 -> silence: stopped, nothing started
  EXPECT_EQ(MusicStarts(), 0);
  EXPECT_NE(std::find(KitTestSoundLog().begin(), KitTestSoundLog().end(), "stopmusic"),
            KitTestSoundLog().end());

  KitTestClearSoundLog();
  g_bgm[1] = 7;
  warpTo(22);  // silence -> 7
  EXPECT_EQ(MusicStarts(), 1);
}

// --- Camera placement.

struct CameraCase {
  // Each case gives the camera's start position, the player's position, the room's size, and the
  // camera position expected after PlaceCamera.
  int startX, startY, playerX, playerY, width, height, expectX, expectY;
};

TEST_F(RoomSwitch, CameraPlacementAndClamping) {
  // The expected values fit a dead zone from 200 to 440 pixels across and 200 to 280 down, and an
  // upper cap of the room size minus 640 by 480. In the fourth case the player at x 1500 is past
  // 440, so the camera moves to 1500 − 440 = 1060; y 400 gives 400 − 280 = 120. In the first case
  // the cap of 1000 − 640 = 360 wins over 950 − 440 = 510. The minimum of zero comes first and the
  // cap last, so small rooms go negative.
  const CameraCase cases[] = {
      {0, 0, 950, 900, 1000, 1000, 360, 520},      // capped by the room's size
      {0, 0, 300, 250, 2000, 2000, 0, 0},          // inside the dead zone
      {1000, 1000, 1100, 1100, 3000, 3000, 900, 900},  // left and top of the zone
      {0, 0, 1500, 400, 3000, 3000, 1060, 120},
      {500, 500, 100, 100, 3000, 3000, 0, 0},      // never negative...
      {0, 0, 300, 300, 500, 400, -140, -80},       // ...except in small rooms
      {0, 0, 0, 0, 0, 0, -640, -480},              // an empty map
  };
  for (const CameraCase& c : cases) {
    Room room;
    room.tiles.Load60(c.width, c.height, nullptr);
    // The room is local to the loop. CurrentRoom is restored before the checks so it never points
    // at a room that is destroyed when the iteration ends.
    Room* saved = CurrentRoom;
    CurrentRoom = &room;
    CameraX = c.startX;
    CameraY = c.startY;
    player.x = c.playerX;
    player.y = c.playerY;
    PlaceCamera(player);
    CurrentRoom = saved;
    EXPECT_EQ(CameraX, c.expectX) << c.playerX << "," << c.playerY;
    EXPECT_EQ(CameraY, c.expectY) << c.playerX << "," << c.playerY;
  }
}

// A switch into a 1000 by 1000 room with the player landing at (950, 900) gives the same capped
// camera as the first placement case.
TEST_F(RoomSwitch, TheSwitchPlacesTheCameraInTheNewRoom) {
  RoomManager manager(player);
  g_width[1] = 1000;
  g_height[1] = 1000;
  CurrentRoom->SetExitCount(1);
  CurrentRoom->exits[0].Init(0, 0, 950, 900, 22);
  CurrentRoom->exits[0].kind = EXIT_WARP;
  CameraX = CameraY = 0;
  manager.Update(player);
  EXPECT_EQ(CameraX, 360);
  EXPECT_EQ(CameraY, 520);
}

// --- The factory.

TEST(RoomFactory, KnowsEveryRoomIdOnce) {
  // Ids 11 to 15 and 21 to 220 must be known, and their number must match ROOM_ID_COUNT. Ids just
  // outside both ranges, including 16 to 20, must give an empty name. Each known name must be
  // longer than four characters and end in "Room".
  int known = 0;
  for (int id = -5; id <= 230; ++id) {
    const bool expected = (id >= 11 && id <= 15) || (id >= 21 && id <= 220);
    EXPECT_EQ(IsRoomIdInTable(id), expected ? 1 : 0) << id;
    if (!expected) {
      EXPECT_STREQ(RoomClassName(id), "") << id;
      continue;
    }
    ++known;
    const std::string name = RoomClassName(id);
    EXPECT_GT(name.size(), 4u) << id;
    EXPECT_EQ(name.substr(name.size() - 4), "Room") << id;
  }
  EXPECT_EQ(known, ROOM_ID_COUNT);
  EXPECT_STREQ(RoomClassName(11), "ZembaForest1Room");
  EXPECT_STREQ(RoomClassName(76), "WindTemple7Room");
  EXPECT_STREQ(RoomClassName(136), "DeadEndRoom");
  EXPECT_STREQ(RoomClassName(185), "HiddenZembaForestRoom");
  EXPECT_STREQ(RoomClassName(210), "SurvivalRoom");
  EXPECT_STREQ(RoomClassName(220), "FragileRoom");
}

// A switch to every room id builds, steps and draws; bad ids fall back to
// room 11.
TEST(RoomFactory, ASwitchToEveryIdAndBadIdsBuildsStepsAndDraws) {
  HeadlessKit kit;
  Player player;
  RoomManager manager(player);
  // Zero, negative, gap, past-the-end and extreme ids, then every known id.
  std::vector<int> ids = {0, -1, 16, 20, 221, 100000, INT_MIN, INT_MAX};
  for (int id = 11; id <= 220; ++id)
    if (IsRoomIdInTable(id)) ids.push_back(id);
  // Rooms that speak unasked (room 11's key tutorial on a new game) wait in
  // their page window for Down: it is pressed at every other pass.
  int passes = 0;
  KitTestOnProcessMessages([&passes](int) { KitTestSetPad(++passes % 2 != 0 ? KIT_PAD_DOWN : 0); });
  for (int id : ids) {
    ASSERT_NE(CurrentRoom, nullptr);
    CurrentRoom->SetExitCount(1);
    CurrentRoom->exits[0].Init(0, 0, 100, 100, id);
    // Ids whose remainder by 50 is 1, such as 51 and 101, take the fading warp. All other ids take
    // the no-fade warp.
    CurrentRoom->exits[0].kind = id % 50 == 1 ? EXIT_WARP : EXIT_WARP_NO_FADE;  // a few fades
    manager.Update(player);
    ASSERT_EQ(manager.RoomChanged(), 1) << id;
    ASSERT_NE(CurrentRoom, nullptr) << id;
    // Any id not in the table lands in room 11, and player.roomId is set to 11 as well.
    const int expectId = IsRoomIdInTable(id) ? id : 11;
    EXPECT_EQ(player.roomId, expectId);
    EXPECT_STRNE(CurrentRoom->name, "") << id;
    if (expectId == 11) {
      EXPECT_STREQ(CurrentRoom->name, "Zembaの森１") << id;
    }
    EXPECT_GT(CurrentRoom->tiles.width, 0) << id;
    EXPECT_GT(CurrentRoom->tiles.height, 0) << id;
    EXPECT_LE(CurrentRoom->LiveExitCount(), ROOM_EXIT_MAX) << id;
    // Three update steps and every draw layer run in each room, so a room that builds but fails
    // when it runs also breaks this test.
    for (int step = 0; step < 3; ++step) CurrentRoom->Update(player);
    CurrentRoom->Draw();
    player.Draw();
    CurrentRoom->DrawFront();
  }
  // The callback is removed so later tests do not get Down pressed on every other pass.
  KitTestOnProcessMessages(nullptr);
}

TEST_F(RoomSwitch, ABadTargetIdLandsInRoomElevenAndFixesTheRoomId) {
  RoomManager manager(player);
  CurrentRoom->SetExitCount(1);
  // Id 17 lies in the gap between 15 and 21.
  CurrentRoom->exits[0].Init(0, 0, 5, 6, 17);
  CurrentRoom->exits[0].kind = EXIT_WARP_NO_FADE;
  manager.Update(player);
  EXPECT_EQ(manager.RoomChanged(), 1);
  EXPECT_EQ(player.roomId, 11);
  EXPECT_STREQ(CurrentRoom->name, "Zembaの森１");
}

TEST_F(RoomSwitch, ADamagedSavesRoomIdStartsInRoomEleven) {
  // The manager corrects a negative room id to 11 before building, so start-up never fails on a
  // damaged save.
  player.roomId = -42;
  RoomManager manager(player);
  EXPECT_EQ(player.roomId, 11);
  ASSERT_NE(CurrentRoom, nullptr);
}

}  // namespace
