// The real program played headless the way a player does: the title screen,
// a new game or a continued one, walking, jumping, slashing, being hit,
// dying and coming back to the title, and quitting with Escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/PadInput.h"
#include "core/Player.h"
#include "core/Room.h"
#include "core/RoomManager.h"
#include "core/WinMain.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tests/game/GameRunFixture.h"

namespace {

constexpr int kStepGuard = 3000;  // a run that gets this far has lost its way

// Drives the title screen from the flips it draws: the pad bits for each
// pass after the first (one entry per flip), and the first frame's hash.
struct TitleScript {
  std::vector<int> pads;
  int flips = 0;
  std::uint64_t firstHash = 0;

  void OnTitleFlip() {
    if (flips == 0) firstHash = KitTestFrameHash();
    KitTestSetPad(flips < static_cast<int>(pads.size()) ? pads[flips] : 0);
    ++flips;
  }
};

const std::vector<int> kNewGamePads = {KIT_PAD_1};  // Z on the top row
const std::vector<int> kContinuePads = {KIT_PAD_DOWN, 0, KIT_PAD_1};

// The start room as the game builds it: walking right scrolls the camera,
// the room is drawn, and Escape ends the program with 0.
TEST_F(GameRun, NewGameWalksThroughTheStartRoomAndEscapeQuits) {
  TitleScript title{kNewGamePads};
  bool inGame = false;
  bool quitting = false;
  int gameFlips = 0;
  std::string roomName;
  std::uint64_t gameHash = 0;
  const std::string titlePng = dir_.File("title.png");
  const std::string gamePng = dir_.File("game.png");

  const int result = RunWinMain([&](int) {
    if (CurrentRoom == nullptr) {
      if (title.flips == 0) {
        EXPECT_TRUE(KitTestSavePng(titlePng.c_str()));
      }
      if (!inGame) title.OnTitleFlip();
      return;
    }
    if (!inGame) {  // the room's first picture, drawn as it is built
      inGame = true;
      roomName = CurrentRoom->name;
      KitTestSetPad(KIT_PAD_RIGHT);
      return;
    }
    ++gameFlips;
    if (!quitting && CameraX >= 40) {
      gameHash = KitTestFrameHash();
      EXPECT_TRUE(KitTestSavePng(gamePng.c_str()));
      KitTestSetKey(KIT_KEY_ESCAPE, true);
      quitting = true;
    }
    if (gameFlips > kStepGuard) KitTestRequestQuit();
  });

  EXPECT_EQ(result, 0);
  EXPECT_EQ(KitIsRunning(), 0);
  EXPECT_EQ(title.flips, 1);
  EXPECT_FALSE(roomName.empty());  // room 11, whatever class builds it
  ASSERT_TRUE(quitting) << "the camera never followed the player right";
  EXPECT_LT(gameFlips, kStepGuard);

  // The captured frame shows the room: not black, not the title.
  EXPECT_NE(gameHash, title.firstHash);
  const PngPixels game = ReadPng(gamePng);
  const PngPixels shown = ReadPng(titlePng);
  ASSERT_EQ(game.width, 640);
  ASSERT_EQ(game.height, 480);
  ASSERT_EQ(shown.rgb.size(), game.rgb.size());
  const auto lit = std::count_if(game.rgb.begin(), game.rgb.end(),
                                 [](std::uint32_t p) { return p != 0; });
  EXPECT_GT(lit, 640 * 480 / 10);
  EXPECT_NE(game.rgb, shown.rgb);
}

// The field menu's last row ends the program: A opens it, Down to the end
// row, Z; WinMain returns 0 with the kit ended and no Escape pressed.
TEST_F(GameRun, TheMenusEndChoiceQuitsTheProgram) {
  TitleScript title{kNewGamePads};
  int gameFlips = 0;
  const int result = RunWinMain([&](int) {
    if (CurrentRoom == nullptr) {
      if (gameFlips == 0) title.OnTitleFlip();
      return;
    }
    ++gameFlips;
    int pad = 0;
    if (gameFlips == 2) pad = KIT_PAD_4;  // A: the menu darkens the screen over 30 flips
    if (gameFlips >= 40 && gameFlips < 50 && gameFlips % 2 == 0) pad = KIT_PAD_DOWN;
    if (gameFlips == 50) pad = KIT_PAD_1;
    KitTestSetPad(pad);
  });

  EXPECT_EQ(result, 0);
  EXPECT_EQ(KitIsRunning(), 0);
  EXPECT_EQ(gameFlips, 50);  // the pass that read Z ended it, without a flip
}

// One whole life in a room of the test's own: land, walk right, jump, slash,
// take a hit from the striker's body, die to a second one, see the title
// again and quit there.
TEST_F(GameRun, NewGameToDeathAndBackToTheTitle) {
  UsePlaytestRoom(11);
  enum Phase { kFall, kWalk, kJump, kSlash, kHurt, kRecover, kKill, kDying };
  Phase phase = kFall;
  int phaseSteps = 0;
  int landY = 0, walkFromX = 0, walkedToX = 0, jumpTopY = 0;
  int walkCameraX = 0;
  bool slashSeen = false, slashStateSeen = false, dyingSeen = false;
  int hpAfterHit = 0, invincibleAfterHit = 0;

  auto next = [&](Phase p, int pad) {
    phase = p;
    phaseSteps = 0;
    KitTestSetPad(pad);
  };
  int games = 0;
  std::vector<SeenPlayer> secondGame;
  link_.onStep = [&](Player& p) {
    if (games == 2) {  // the second game: look at its start and quit
      secondGame.push_back(link_.seen.back());
      KitTestSetKey(KIT_KEY_ESCAPE, true);
      return;
    }
    ++phaseSteps;
    switch (phase) {
      case kFall:
        if (p.state == STATE_GROUND) {
          landY = p.y;
          walkFromX = p.x;
          next(kWalk, KIT_PAD_RIGHT);
        }
        break;
      case kWalk:
        if (phaseSteps == 101) {  // 100 updates with Right held
          walkedToX = p.x;
          walkCameraX = CameraX;
          jumpTopY = p.y;
          next(kJump, KIT_PAD_2);
        }
        break;
      case kJump:
        if (phaseSteps == 2) KitTestSetPad(0);
        jumpTopY = std::min(jumpTopY, p.y);
        if (phaseSteps > 2 && p.state == STATE_GROUND) next(kSlash, KIT_PAD_1);
        break;
      case kSlash:
        if (phaseSteps == 2) KitTestSetPad(0);
        slashSeen = slashSeen || link_.seen.back().slashes > 0;
        slashStateSeen = slashStateSeen || p.state == 3;
        if (phaseSteps > 2 && p.state == STATE_GROUND) {
          link_.strikePower = 20;
          next(kHurt, 0);
        }
        break;
      case kHurt:
        if (p.hp < p.maxHp) {
          hpAfterHit = p.hp;
          invincibleAfterHit = p.invincible;
          link_.strikePower = 0;
          next(kRecover, 0);
        }
        break;
      case kRecover:
        if (p.invincible == 0) {
          link_.strikePower = 1000;
          next(kKill, 0);
        }
        break;
      case kKill:
        if (p.hp == 0) {
          link_.strikePower = 0;
          next(kDying, 0);
        }
        break;
      case kDying:
        dyingSeen = dyingSeen || p.state == STATE_DYING;
        break;
    }
    if (link_.seen.size() > kStepGuard) KitTestRequestQuit();
  };

  TitleScript title{kNewGamePads};
  bool inGame = false;
  int titleFlipsAfterDeath = 0;
  std::uint64_t titleHashAfterDeath = 0;
  const int result = RunWinMain([&](int) {
    if (CurrentRoom != nullptr) {
      if (!inGame) KitTestSetPad(0);  // the room's first picture: let go of Z
      if (!inGame) ++games;
      inGame = true;
      return;
    }
    inGame = false;
    if (games == 0) {
      title.OnTitleFlip();
    } else if (++titleFlipsAfterDeath == 1) {
      titleHashAfterDeath = KitTestFrameHash();
      KitTestSetPad(KIT_PAD_1);  // and a new game again
    }
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(KitIsRunning(), 0);
  ASSERT_FALSE(link_.seen.empty());
  EXPECT_EQ(link_.seen.front().x, 0);     // the new game's place
  EXPECT_EQ(link_.seen.front().y, 250);
  EXPECT_EQ(link_.seen.front().hp, 100);
  EXPECT_EQ(landY, PlaytestRoom::kFloorTop - 50);
  EXPECT_EQ(walkedToX - walkFromX, 400);  // 4 pixels an update
  EXPECT_GT(walkCameraX, 0);
  EXPECT_LT(jumpTopY, landY - 100);
  EXPECT_TRUE(slashSeen);
  EXPECT_TRUE(slashStateSeen);
  EXPECT_GE(hpAfterHit, 70);              // 20 + KitRandom(10)
  EXPECT_LE(hpAfterHit, 80);
  EXPECT_EQ(invincibleAfterHit, 29);   // 30 given, one update gone
  EXPECT_TRUE(dyingSeen);
  EXPECT_EQ(phase, kDying);
  // The death took its 160 updates, then the title came back as it began.
  const auto dying = std::count_if(link_.seen.begin(), link_.seen.end(),
                                   [](const SeenPlayer& s) { return s.state == STATE_DYING; });
  EXPECT_EQ(dying, 160);
  EXPECT_EQ(titleFlipsAfterDeath, 1);
  EXPECT_EQ(titleHashAfterDeath, title.firstHash);

  // A new game after the death starts afresh, its music too.
  EXPECT_EQ(games, 2);
  ASSERT_EQ(secondGame.size(), 1u);
  EXPECT_EQ(secondGame[0].x, 0);
  EXPECT_EQ(secondGame[0].y, 250);
  EXPECT_EQ(secondGame[0].hp, 100);
  EXPECT_EQ(secondGame[0].state, STATE_AIRBORNE);
  std::vector<std::string> music;
  for (const std::string& line : KitTestSoundLog())
    if (line.rfind("music ", 0) == 0 || line == "stopmusic") music.push_back(line);
  ASSERT_GE(music.size(), 3u);
  EXPECT_EQ(music.back().rfind("music ", 0), 0u);
  EXPECT_EQ(std::count_if(music.begin(), music.end(),
                          [](const std::string& l) { return l.rfind("music ", 0) == 0; }),
            2);
}

// Continue on the title loads save.dat: the game starts in the saved room,
// at the saved place, with the saved stats.
TEST_F(GameRun, ContinueStartsInTheSavedRoomWithTheSavedValues) {
  UsePlaytestRoom(21);
  {
    Player saved;
    saved.SetRoomId(21);
    saved.x = 620;
    saved.y = 300;
    saved.maxHp = 180;
    saved.hp = 95;
    saved.mp = 12;
    saved.level = 7;
    saved.money = 4321;
    ASSERT_EQ(saved.WriteSave("save.dat"), 0);
  }
  int roomId = 0;
  std::string roomName;
  link_.onStep = [&](Player& p) {
    roomId = p.GetRoomId();
    roomName = CurrentRoom->name;
    KitTestSetKey(KIT_KEY_ESCAPE, true);
  };
  TitleScript title{kContinuePads};
  const int result = RunWinMain([&](int) {
    if (CurrentRoom == nullptr) title.OnTitleFlip();
  });

  EXPECT_EQ(result, 0);
  ASSERT_EQ(link_.seen.size(), 1u);
  const SeenPlayer& s = link_.seen.front();
  EXPECT_EQ(roomId, 21);
  EXPECT_EQ(roomName, "playtest");
  EXPECT_EQ(s.x, 620);
  EXPECT_EQ(s.y, 300);
  EXPECT_EQ(s.maxHp, 180);
  EXPECT_EQ(s.hp, 95);
  EXPECT_EQ(s.mp, 12);
  EXPECT_EQ(s.level, 7);
  EXPECT_EQ(s.money, 4321);
}

// A damaged save refused on continue: the starting values in room 11.
TEST_F(GameRun, ContinueWithADamagedSaveStartsFromTheBeginning) {
  UsePlaytestRoom(11);
  dir_.Write("save.dat", std::string(1474, '\x7f'));
  link_.onStep = [](Player&) { KitTestSetKey(KIT_KEY_ESCAPE, true); };
  TitleScript title{kContinuePads};
  const int result = RunWinMain([&](int) {
    if (CurrentRoom == nullptr) title.OnTitleFlip();
  });

  EXPECT_EQ(result, 0);
  ASSERT_EQ(link_.seen.size(), 1u);
  const SeenPlayer& s = link_.seen.front();
  EXPECT_EQ(s.x, 0);
  EXPECT_EQ(s.y, 250);
  EXPECT_EQ(s.hp, 100);
  EXPECT_EQ(s.level, 1);
}

}  // namespace
