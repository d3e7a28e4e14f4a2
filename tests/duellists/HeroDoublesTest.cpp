// The element doubles: decision bands and rolls, the spawn retreat dash,
// the fire double's pillar at a higher target, moves whose attack finds no
// free slot, the wind double's wait in the air and the respawn that keeps
// shots in flight.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/Camera.h"
#include "core/ImageBank.h"
#include "enemies/HeroDoubles.h"
#include "enemies/LightDouble.h"
#include "enemies/RivalMari.h"
#include "kit/kit.h"
#include "tests/duellists/DuellistSupport.h"

namespace {

using namespace duellist_test;

using HeroDoubles = DuellistFixture;

// Each case sets the player's offset from the double and scripts one roll out of 100, and pins
// both sides of each band edge. With roll 0, dx 75 gives state 4 but 76 gives 8. At dx 150, roll
// 19 gives 8 while 20 gives 6. Negative offsets pick the same states as positive ones, so the
// bands go by distance on either side.
TEST_F(HeroDoubles, FireDecisionBandsAndRolls) {
  struct Case {
    int dx;
    int roll;
    int state;
  };
  const Case cases[] = {
      {75, 0, 4},    {76, 0, 8},    {-75, 0, 4},   {-76, 0, 8},   {0, 24, 4},
      {0, 25, 5},    {0, 50, 6},    {150, 19, 8},  {150, 20, 6},  {150, 50, 4},
      {151, 0, 3},   {300, 74, 1},  {300, 75, 6},  {301, 14, 5},  {301, 29, 1},
      {301, 44, 8},  {-301, 100, 3},
  };
  Ruvak1Boss e;
  PlaceStanding(e, 400, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dx " << c.dx << " roll " << c.roll);
    // State and frame are set again on every pass because the previous case's decision changed the
    // state; frame 7 is a marker the decision must leave alone.
    e.state = 2;
    e.frame = 7;
    player.x = e.x + c.dx;
    player.y = e.y;
    // Cleared before scripting, so Calls() holds only this case's single request.
    random.Clear();
    random.Script({c.roll});
    e.Think(player);
    EXPECT_EQ(e.state, c.state);
    EXPECT_EQ(e.frame, 7);  // the decision leaves the counter alone
    EXPECT_EQ(e.facing, c.dx > 0 ? 1 : 0);  // level with the player: faces left
    // One decision asks for exactly one roll, of range 100.
    EXPECT_EQ(random.Calls(), std::vector<int>{100});
  }
}

// The same offsets and rolls give each element its own states. The earth double near the player
// switches from 6 to 4 between rolls 59 and 60. The wind double at dx 200 switches from 8 to 7
// between rolls 50 and 55.
TEST_F(HeroDoubles, EachElementHasItsOwnTable) {
  struct Case {
    const char* name;
    Factory make;
    int dx;
    int roll;
    int state;
  };
  const Case cases[] = {
      {"earth far", Make<Ruvak2Boss>(), 400, 50, 6},
      {"earth near", Make<Ruvak2Boss>(), 100, 59, 6},
      {"earth near", Make<Ruvak2Boss>(), 100, 60, 4},
      {"water far", Make<Ruvak3Boss>(), 400, 30, 7},
      {"water mid", Make<Ruvak3Boss>(), 200, 50, 7},
      {"water near", Make<Ruvak3Boss>(), 100, 0, 7},
      {"wind mid", Make<Ruvak4Boss>(), 200, 50, 8},
      {"wind mid", Make<Ruvak4Boss>(), 200, 55, 7},
      {"wind near", Make<Ruvak4Boss>(), 100, 0, 5},
      {"wind near", Make<Ruvak4Boss>(), 100, 40, 7},
      {"wind close", Make<Ruvak4Boss>(), 10, 60, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " roll " << c.roll);
    ForgetEnemies();
    // A new double of the case's kind is built on each pass from the Factory that Make<T>()
    // returned.
    auto e = c.make();
    PlaceStanding(*e, 400, 1);
    e->state = 2;
    player.x = e->x + c.dx;
    random.Script({c.roll});
    e->Think(player);
    EXPECT_EQ(e->state, c.state);
  }
}

// In the air, Think leaves state 2 and draws no roll. Once landed, the same call rolls 100, and
// with the player 500 ahead and roll 0 it goes to state 5.
TEST_F(HeroDoubles, WindDoubleDecidesOnlyOnTheGround) {
  Ruvak4Boss e;
  PlaceStanding(e, 400, 1);
  e.state = 2;
  e.landed = 0;
  e.Think(player);
  EXPECT_EQ(e.state, 2);
  EXPECT_TRUE(random.Calls().empty());
  e.landed = 1;
  random.Script({0});
  player.x = 900;
  e.Think(player);
  EXPECT_EQ(e.state, 5);
  EXPECT_EQ(random.Calls(), std::vector<int>{100});
}

// For both facings, the spawn state 4 turns the double around on its first run and then dashes 7
// pixels a frame the other way. After 16 more runs it stands at 400 ± 112, and the 17th brings it
// to 400 ± 119 and back to state 2.
TEST_F(HeroDoubles, SpawnTurnsAroundAndDashesSeventeenFrames) {
  for (int facing : {0, 1}) {
    SCOPED_TRACE(facing);
    ForgetEnemies();
    KitTestClearSoundLog();
    random.Clear();
    Ruvak1Boss e;
    PlaceStanding(e, 400, facing);
    EXPECT_EQ(e.state, 4);
    // A roll of 1 out of 3 keeps the dash from ending in the dash jump that a roll of 0 brings, as
    // the next test shows.
    random.Script({1});
    Run();
    EXPECT_EQ(e.facing, 1 - facing);
    EXPECT_EQ(e.state, 3);
    EXPECT_EQ(e.x, 400);
    // The double turns from facing to 1 - facing, so starting at facing 0 it dashes right, +7 a
    // frame.
    const int way = facing == 0 ? 7 : -7;
    Run(16);
    EXPECT_EQ(e.state, 3);
    EXPECT_EQ(e.x, 400 + 16 * way);
    Run();
    EXPECT_EQ(e.x, 400 + 17 * way);
    EXPECT_EQ(e.state, 2);
    EXPECT_EQ(random.Calls(), std::vector<int>{3});
    EXPECT_EQ(SoundCount(SND_VOICE + 3), 1);  // ruvak03.wav
    EXPECT_GT(e.trail.count, 0);
    e.alive = 0;
  }
}

// With roll 0, the turn and 17 dash frames (18 runs) end in state 9. The loop allows up to 200
// frames for it to come down at floor top minus 50 and return to state 2.
TEST_F(HeroDoubles, DashEndsInADashJumpOnARollOfZero) {
  Ruvak1Boss e;
  PlaceStanding(e, 300, 0);
  random.Script({0});
  Run(18);
  EXPECT_EQ(e.state, 9);
  int frames = 0;
  while (e.state == 9 && frames < 200) {
    Run();
    ++frames;
  }
  EXPECT_EQ(e.state, 2);
  EXPECT_EQ(e.y, kFloorTop - 50);
  EXPECT_GT(frames, 10);
  EXPECT_EQ(SoundCount(SND_VOICE + 2), 1);  // ruvak02.wav at take-off
}

// In state 5 at frame 0, a target one pixel higher switches the move to state 7 with no slash. The
// next tick spawns the pillar 50 ahead of the double, 200 above it, with power 8 * 122. The double
// then steps 10 pixels a tick nine times, from 400 to 490, and the pillar keeps 50 ahead.
TEST_F(HeroDoubles, FireDoubleAnswersAHigherTargetWithThePillar) {
  Ruvak1Boss e;
  PlaceStanding(e, 400, 1);
  e.state = 5;
  e.frame = 0;
  player.x = 600;
  player.y = e.y - 1;
  e.Tick(player);
  EXPECT_EQ(e.state, 7);
  EXPECT_EQ(e.frame, 0);
  EXPECT_EQ(CountShots(e, ATTACK_FIRE_SLASH), 0);

  e.Tick(player);  // the pillar, then the first 10-pixel lunge step
  ExpectShots(ShotsOf(e, ATTACK_FLAME_PILLAR), {{460, e.y - 200, 1}});
  // aiVarB holds the slot index of the pillar record.
  EXPECT_EQ(e.attacks[e.aiVarB].power, 8 * 122);
  Ticks(e, 8);
  EXPECT_EQ(e.x, 490);  // 90 pixels in all
  // After nine steps the lunge stops, so three more ticks leave x at 490.
  Ticks(e, 3);
  EXPECT_EQ(e.x, 490);
  ExpectShots(ShotsOf(e, ATTACK_FLAME_PILLAR), {{540, e.y - 200, 1}});  // goes with it
  // 1 + 1 + 8 + 3 + 38 = 51 ticks in state 7 in all, counting the switch.
  Ticks(e, 38);
  EXPECT_EQ(e.state, 7);
  e.Tick(player);  // 51 frames in all
  EXPECT_EQ(e.state, 2);

  // A level target gets the slash.
  e.state = 5;
  e.frame = 0;
  player.y = e.y;
  // A level target keeps state 5, and the slash appears at the double's x, now 490, level with its
  // y.
  e.Tick(player);
  EXPECT_EQ(e.state, 5);
  ASSERT_EQ(CountShots(e, ATTACK_FIRE_SLASH), 1);
  ExpectShots(ShotsOf(e, ATTACK_FIRE_SLASH), {{490, e.y, 1}});
}

// In state 8, after 58 ticks the pool is filled. Frame 60 finds no slot, stores -1 in aiVarB and
// moves no record. Freeing slot 10 lets frame 61 retry and take it. From frame 90 the double rises
// 2 right and 2 up per frame and carries the breath with it.
TEST_F(HeroDoubles, BreathRetriesAFullPoolAndThenGoesWithTheDouble) {
  Ruvak1Boss e;
  PlaceStanding(e, 400, 1);
  e.state = 8;
  e.frame = 0;
  Ticks(e, 58);
  FillPool(e);
  e.Tick(player);  // frame 59
  e.Tick(player);  // frame 60: no slot
  EXPECT_EQ(e.aiVarB, -1);
  ExpectPoolUntouched(e);
  e.attacks[10].Clear();
  e.Tick(player);  // frame 61: tried again
  EXPECT_EQ(e.aiVarB, 10);
  EXPECT_EQ(e.attacks[10].type, ATTACK_FIRE_BREATH);
  Ticks(e, 28);
  const int x = e.x;
  const int y = e.y;
  e.Think(player);  // frame 90: the first rising step carries the breath
  EXPECT_EQ(e.x, x + 2);
  EXPECT_EQ(e.y, y - 2);
  // The breath stays 40 to the right of the double (−170 + 210) and 65 above its y.
  EXPECT_EQ(e.attacks[10].x, e.x - 170 + 210);
  EXPECT_EQ(e.attacks[10].y, e.y - 65);
  Ticks(e, 120);
  EXPECT_EQ(e.state, 2);
  EXPECT_EQ(e.aiVarB, 0);
}

// Each move runs its full length on a full pool, with step, aiVarA and aiVarB holding stale slot
// numbers inside the pool's range. No record may change. The end state is checked for every case
// except Mari's blade wave, whose endState of -1 skips the check.
TEST_F(HeroDoubles, MovesWithNoFreeSlotGoOnAndMoveNoRecord) {
  struct Case {
    const char* name;
    Factory make;
    int state;
    int frames;
    int endState;
  };
  const Case cases[] = {
      {"fire pillar", Make<Ruvak1Boss>(), 7, 51, 2},
      {"fire breath", Make<Ruvak1Boss>(), 8, 210, 2},
      {"earth root spike", Make<Ruvak2Boss>(), 7, 64, 1},  // state 0, landed again
      {"water burst", Make<Ruvak3Boss>(), 5, 230, 2},
      {"wind air ride", Make<Ruvak4Boss>(), 8, 62, 2},
      {"mari blade wave", Make<Mari2Boss>(), 14, 361, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEnemies();
    auto e = c.make();
    PlaceStanding(*e, 400, 1);
    e->state = c.state;
    e->frame = 0;
    e->step = 3;    // stale but in-range kept slots
    e->aiVarA = 4;
    e->aiVarB = 5;
    player.x = 420;
    FillPool(*e);
    Ticks(*e, c.frames);
    ExpectPoolUntouched(*e);
    // An endState of -1 means only the pool is checked.
    if (c.endState >= 0) {
      EXPECT_EQ(e->state, c.endState);
    }
  }
}

// A slash is spawned first, so its slot is known. With hp 0 the double stays alive through 28
// ticks and is gone on the 29th, and sound 34 is never played. Spawning it again returns 1 and
// keeps the slash record and aiVarB. It restores hp 12000, state 4 and a speedY of 0, so no spawn
// hop follows.
TEST_F(HeroDoubles, RespawnKeepsShotsAndSkipsTheHop) {
  Ruvak1Boss e;
  PlaceStanding(e, 400, 1);
  const int slot = e.SpawnAttack(10, 123, 45, 1, ATTACK_FIRE_SLASH);
  e.aiVarB = 7;
  e.hp = 0;
  Ticks(e, 28);
  EXPECT_EQ(e.alive, 1);
  EXPECT_EQ(e.image, 806);
  e.Tick(player);
  EXPECT_EQ(e.alive, 0);
  EXPECT_EQ(SoundCount(34), 0);  // a silent death

  ASSERT_EQ(room->SpawnEnemy(&e, 300, 450, 1), 1);
  EXPECT_EQ(e.attacks[slot].type, ATTACK_FIRE_SLASH);
  EXPECT_EQ(e.attacks[slot].x, 123);
  EXPECT_EQ(e.attacks[slot].y, 45);
  EXPECT_EQ(e.aiVarB, 7);
  EXPECT_EQ(e.hp, 12000);
  EXPECT_EQ(e.state, 4);
  EXPECT_EQ(e.speedY, 0);
}

// A hit of 100000 in the middle of a move (state 5, frame 40) drops hp to 0 in one run. The next
// run switches to state 10 and counts exactly one kill.
TEST_F(HeroDoubles, DeathTurnsAnyStateIntoTheSilentSequence) {
  Ruvak3Boss e;
  PlaceStanding(e, 400, 1);
  e.state = 5;
  e.frame = 40;
  AimPlayerAttackAt(e, 100000);
  Run();
  EXPECT_EQ(e.hp, 0);
  Run();
  EXPECT_EQ(e.state, 10);
  EXPECT_EQ(Kills(), 1);
}

// Both doubles draw the same solid red picture. The fire double's pixel at (120, 120) shows a red
// channel near 100, while the light double shows the full 255.
TEST_F(HeroDoubles, ElementDoublesAreDrawnDarkenedAndTheLightDoubleIsNot) {
  CameraX = 0;
  CameraY = 0;
  const unsigned int red = KitColor(255, 0, 0);
  constexpr int kSlot = 500;
  PutSolidPicture(kSlot, red);
  Ruvak1Boss dark;
  Ruvak5Boss light;
  for (Enemy* e : {static_cast<Enemy*>(&dark), static_cast<Enemy*>(&light)}) {
    e->x = 100;
    e->y = 100;
    e->facing = 1;
    e->image = kSlot;
    KitClearScreen();
    e->Draw();
    // Masked to 24 bits; bits 16 to 23 are the red channel.
    const unsigned int shown = KitTestPixel(120, 120) & 0xFFFFFF;
    const int r = static_cast<int>((shown >> 16) & 0xFF);
    if (e == &dark)
      EXPECT_NEAR(r, 100, 2);
    else
      EXPECT_EQ(r, 255);
  }
  // The brightness is back to normal afterwards.
  KitClearScreen();
  // A plain rectangle drawn after the doubles must come out full red, so the darkening does not
  // outlast Draw.
  KitDrawRect(0, 0, 10, 10, red, 1);
  EXPECT_EQ(KitTestPixel(5, 5) & 0xFFFFFF, red);
}

// Twelve ticks after spawning, the retreat dash has left afterimages, and the first of them holds
// image 812.
TEST_F(HeroDoubles, DashAfterimagesHoldBankSlots) {
  Ruvak1Boss e;
  PlaceStanding(e, 300, 0);
  Ticks(e, 12);  // the retreat turn and 11 dash frames
  ASSERT_GT(e.trail.count, 0);
  EXPECT_EQ(e.trail.image[0], 812);  // second sheet, cell 0
}

}  // namespace
