// The whirlwind's leap, hang, cross and fall, its spin and drawing; the fire
// creature's aim, corner bounce, attack choice, fan and curtain gaps; the
// living wall's attacks by side and its barrage while dying.
#include <gtest/gtest.h>

#include <set>

#include "core/ImageBank.h"
#include "core/Camera.h"
#include "enemies/WhirlwindBatWall.h"
#include "kit/kit.h"
#include "tests/regions/RegionFixture.h"

namespace regions {
namespace {

// These sheet numbers are for CellOf. The two voices are SND_VOICE + 8 and + 9, counted with
// SoundCount.
constexpr int kSenpuuSheet = 640;
constexpr int kWallkunSheet = 590;
constexpr int kVoice08 = SND_VOICE + 8;
constexpr int kVoice09 = SND_VOICE + 9;

class LoneBosses : public RegionFixture {};

// ---- Whirlwind ----

TEST_F(LoneBosses, SenpuuLeapsStraightUpAtAWallHangsFiresAndFallsBack) {
  SenpuuBoss e;
  // Against the right edge with the player to the left, it faces 0 and leaps straight up.
  SpawnOnFloor(e, 850, 1);  // right side at the room's edge
  PlacePlayerAt(200, 450);
  Tick(e);
  ASSERT_EQ(e.state, STATE_AIRBORNE);
  EXPECT_EQ(e.facing, 0);
  int hang = 0;
  int crossTick = -1;
  int topY = e.y;
  // The loop counts airborne ticks with speedY 0 as the hang and keeps the highest point reached.
  // The 200-tick cap ends a fall that never lands.
  for (int t = 0; t < 200 && e.state == STATE_AIRBORNE; ++t) {
    Tick(e);
    ASSERT_EQ(e.x, 850);  // never sideways in the air
    topY = std::min(topY, e.y);
    if (e.speedY == 0 && e.state == STATE_AIRBORNE) ++hang;
    if (crossTick < 0 && AllShots(e) > 0) crossTick = t;
  }
  // Spawned on the floor at y kFloorTop - 150, it rises 190 pixels and lands back at that same y.
  EXPECT_EQ(hang, 30);
  EXPECT_EQ(topY, kFloorTop - 150 - 190);  // 19 + 18 + ... + 1
  EXPECT_EQ(e.state, STATE_GROUND);
  EXPECT_EQ(e.y, kFloorTop - 150);
  const auto cross = Shots(e, ATTACK_WIND_SHOT);
  ASSERT_EQ(cross.size(), 5u);

  // Fired at the top, facing left: m = (x - 30, y + 90).
  const int mx = 850 - 30;
  const int my = topY + 90;
  const int want[5][2] = {{mx - 30, my}, {mx, my - 30}, {mx, my}, {mx, my + 30}, {mx + 30, my}};
  const double aim = std::atan2((450 + 25) - (topY + 75.0), (200 + 25) - (850 + 75.0));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(cross[i]->x, want[i][0]) << i;
    EXPECT_EQ(cross[i]->y, want[i][1]) << i;
    EXPECT_NEAR(cross[i]->direction, aim, kAngleTolerance) << i;
  }
  // After landing it runs the other way, 5 pixels per tick.
  Tick(e);
  EXPECT_EQ(e.x, 845);  // runs the other way
}

TEST_F(LoneBosses, SenpuuOffALedgeFallsWithoutHanging) {
  room->ClearAll();
  // Columns 0 to 7 of the floor row end at x 399, and row 11 from column 8 is the lower floor.
  room->FillRow(kFloorRow, 0, 7, 1);   // platform up to x 399
  room->FillRow(11, 8, 19, 1);         // lower floor beyond
  SenpuuBoss e;
  SpawnOnFloor(e, 240, 1);
  int ticks = 0;
  while (e.state == STATE_GROUND && ticks++ < 100) Tick(e);
  ASSERT_EQ(e.state, STATE_AIRBORNE);
  ticks = 0;
  while (e.state == STATE_AIRBORNE && ticks++ < 100) {
    Tick(e);
    // Running off the ledge, it falls with no tick of zero vertical speed, and so it fires no
    // cross.
    EXPECT_NE(e.speedY == 0 && e.state == STATE_AIRBORNE, true);
  }
  EXPECT_EQ(e.state, STATE_GROUND);
  EXPECT_EQ(AllShots(e), 0);
}

TEST_F(LoneBosses, FreshSenpuuHangsAtTheTopOfItsSpawnHopAndFires) {
  SenpuuBoss e;
  // Spawned in the air at y 300, it hangs at the top of its hop and fires its cross without moving
  // sideways.
  Spawn(e, 400, 300, 1);
  int ticks = 0;
  while (e.state == STATE_AIRBORNE && ticks++ < 200) Tick(e);
  EXPECT_EQ(CountShots(e, ATTACK_WIND_SHOT), 5);
  EXPECT_EQ(e.x, 400);
}

TEST_F(LoneBosses, SenpuuSpinsOnlyWhileItThinksAndWhileItDies) {
  SenpuuBoss e;
  SpawnOnFloor(e, 400, 1);
  // aiVarB is the spin counter. It runs from 0 to 100 and wraps to 0: 99 becomes 100, then 0.
  e.aiVarB = 99;
  Tick(e);
  EXPECT_EQ(e.aiVarB, 100);
  Tick(e);
  EXPECT_EQ(e.aiVarB, 0);  // 101 values
  e.stun = 3;
  // With stun set, two ticks leave the counter at 0.
  Tick(e, 2);
  EXPECT_EQ(e.aiVarB, 0);
  e.hp = 0;  // dying: it thinks even while stunned
  // One stun tick is still left, yet with hp 0 it advances to 1 and enters STATE_DEATH.
  Tick(e);
  EXPECT_EQ(e.aiVarB, 1);
  EXPECT_EQ(e.state, STATE_DEATH);
}

TEST_F(LoneBosses, SenpuuBodyStaysLiveWhileItDies) {
  SenpuuBoss e;
  SpawnOnFloor(e, 400, 1);
  Tick(e);
  e.hp = 0;
  PlacePlayerOn(e);
  Run();
  EXPECT_EQ(e.state, STATE_DEATH);
  // Unlike the charger, its body attack stays live while it dies and hurts the player standing on
  // it.
  EXPECT_EQ(e.attacks[0].live, 1);
  EXPECT_LT(player.hp, 100000);
  // The timing matches the charger: alive after 28 Runs, showing cell 1, gone on the 29th.
  Run(27);
  EXPECT_EQ(CellOf(e, kSenpuuSheet), 1);
  EXPECT_EQ(e.alive, 1);
  Run();
  EXPECT_EQ(e.alive, 0);
}

TEST_F(LoneBosses, SenpuuDrawsRotatedAboutItsCentreAndBlinks) {
  CameraX = 0;
  CameraY = 0;
  const unsigned int red = KitColor(255, 0, 0);
  const unsigned int blue = KitColor(0, 0, 255);
  // This is a 150 by 150 picture, red on its left half and blue on its right. Drawn at (100, 100)
  // with the camera at 0, it covers x and y 100..249, and the samples sit 35 and 115 pixels into
  // it.
  const int picture = KitCreateImage(150, 150);
  KitSetDrawTarget(picture);
  KitDrawRect(0, 0, 75, 150, red, 1);
  KitDrawRect(75, 0, 150, 150, blue, 1);
  KitSetDrawTarget(KIT_TARGET_BACK);
  SenpuuBoss e;
  e.x = 100;
  e.y = 100;
  constexpr int kSlot = 500;  // figures hold bank slots, drawn through the bank
  ImageBank[kSlot] = picture;
  e.image = kSlot;
  // The checks read red from bits 16..23 and blue from bits 0..7 of the pixel value.
  auto reddish = [](std::uint32_t p) { return ((p >> 16) & 0xff) > 200 && (p & 0xff) < 60; };
  auto bluish = [](std::uint32_t p) { return (p & 0xff) > 200 && ((p >> 16) & 0xff) < 60; };

  e.facing = 0;  // never mirrored
  // With no rotation, the left sample is red and the right one blue.
  e.aiVarB = 0;
  KitClearScreen();
  e.Draw();
  EXPECT_TRUE(reddish(KitTestPixel(135, 135)));
  EXPECT_TRUE(bluish(KitTestPixel(215, 135)));

  e.aiVarB = 25;  // a quarter turn: both upper corners show one colour
  KitClearScreen();
  e.Draw();
  EXPECT_EQ(reddish(KitTestPixel(135, 135)), reddish(KitTestPixel(215, 135)));
  // The upper and lower samples now differ, so the colour halves split top from bottom.
  EXPECT_NE(reddish(KitTestPixel(135, 135)), reddish(KitTestPixel(135, 215)));

  // With invincible 2 the draw leaves nothing at the sample, and the pixel stays 0.
  e.invincible = 2;
  KitClearScreen();
  e.Draw();
  EXPECT_EQ(KitTestPixel(135, 135), 0u);
}

// ---- Fire creature ----

TEST_F(LoneBosses, BackfAimSpreadsAQuarterTurnEitherWayAndTruncates) {
  struct Case {
    // aiVarA and aiVarB are the x and y steps. Rolls 0 and 100 give the two ends of the
    // quarter-turn spread around the line to the player. 4·sin(π/4) is about 2.83, which truncates
    // to 2 on each axis.
    int roll;
    int vx, vy;
  };
  // Player straight to the right: angles -pi/4 and +pi/4 give 2.83 -> 2.
  const Case cases[] = {{0, 2, -2}, {100, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    ForgetEnemies();
    BackfBoss e;
    Spawn(e, 100, 100, 1);
    PlacePlayerAt(900, 100);
    random.Script({c.roll});
    Tick(e);
    EXPECT_EQ(e.aiVarA, c.vx);
    EXPECT_EQ(e.aiVarB, c.vy);
    // The first Tick also moves it into state 1 and sets the fire element.
    EXPECT_EQ(e.state, 1);
    EXPECT_EQ(e.element, ELEMENT_FIRE);
    e.alive = 0;
  }
}

TEST_F(LoneBosses, BackfBouncesOffACornerOnBothAxes) {
  BackfBoss e;
  Spawn(e, 399, 199, 1);  // right edge 999, bottom 499: the floor below
  // In state 1 the boss drifts by aiVarA and aiVarB each tick.
  e.state = 1;
  e.aiVarA = 3;
  e.aiVarB = 3;
  // Both steps of 3 would cross the corner. The tick moves each axis one pixel to (400, 200), then
  // negates both steps.
  Tick(e);
  EXPECT_EQ(e.aiVarA, -3);
  EXPECT_EQ(e.aiVarB, -3);
  Tick(e);  // each axis had moved one pixel before it was blocked
  EXPECT_EQ(e.x, 400 - 3);
  EXPECT_EQ(e.y, 200 - 3);
}

TEST_F(LoneBosses, BackfDriftsOneHundredEightyOneFramesThenChoosesAnAttack) {
  struct Case {
    int roll;
    int state;
  };
  // After 180 drifting ticks, the 181st roll picks: 0..4 gives state 2, 5..6 state 3, 7..8 state 4
  // and 9..10 state 5.
  const Case cases[] = {{0, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}, {8, 4}, {9, 5}, {10, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    ForgetEnemies();
    BackfBoss e;
    Spawn(e, 200, 100, 1);
    e.state = 1;
    Tick(e, 180);
    EXPECT_EQ(e.state, 1);
    random.Script({c.roll});
    Tick(e);
    EXPECT_EQ(e.state, c.state);
    // The chosen attack starts with frame and step both 0.
    EXPECT_EQ(e.frame, 0);
    EXPECT_EQ(e.step, 0);
    e.alive = 0;
  }
}

TEST_F(LoneBosses, BackfFireFanAndTwinWaves) {
  BackfBoss e;
  Spawn(e, 200, 100, 1);
  e.state = 2;
  // Clearing the queue leaves the first 30 ticks without scripted rolls, and they fire nothing.
  random.Clear();
  Tick(e, 30);
  EXPECT_EQ(AllShots(e), 0);
  std::vector<int> rolls;
  // Rolls 0, 9, ..., 99 are each used for one pellet, in firing order.
  for (int i = 0; i < 12; ++i) rolls.push_back(i * 9);
  for (int r : rolls) random.Push(r);
  Tick(e);
  const auto fan = Shots(e, ATTACK_FIRE_PELLET);
  ASSERT_EQ(fan.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(fan[i]->x, 200 + 50 * i);
    EXPECT_EQ(fan[i]->y, 100);
    // Each roll adds π/200 to π/4, so rolls 0..99 spread the fan from π/4 to nearly 3π/4. The
    // pellets stand 50 pixels apart from the boss's x.
    EXPECT_NEAR(fan[i]->direction, rolls[i] * 0.0157079632675 + 0.785398163375, kAngleTolerance);
  }
  // The fan ends the attack at once and plays voice 9 once.
  EXPECT_EQ(e.state, 0);
  EXPECT_EQ(SoundCount(kVoice09), 1);
  ClearShots(e);

  e.state = 3;
  Tick(e, 31);
  // On the 31st tick of state 3 it fires two waves. One starts at the boss's x, the other 540
  // pixels to its right, and they run in opposite directions. Here direction is a side flag, so it
  // is compared as an exact value.
  const auto waves = Shots(e, ATTACK_FIRE_WAVE);
  ASSERT_EQ(waves.size(), 2u);
  EXPECT_EQ(waves[0]->x, 200);
  EXPECT_EQ(waves[0]->direction, 1);
  EXPECT_EQ(waves[1]->x, 200 + 540);
  EXPECT_EQ(waves[1]->direction, 0);
  EXPECT_EQ(e.state, 0);
}

TEST_F(LoneBosses, FirstCurtainGapNeverTouchesColumnsZeroOneOrFourteen) {
  // The first curtain comes on the 30th tick of state 4. Roll h removes columns h + 2 to h + 4 of
  // 15 columns, each 40 pixels wide. So h = 0 leaves 2, 3, 4 empty and h = 9 leaves 11, 12, 13
  // empty.
  for (int h = 0; h <= 9; ++h) {
    SCOPED_TRACE(h);
    ForgetEnemies();
    BackfBoss e;
    Spawn(e, 0, 100, 1);
    e.state = 4;
    Tick(e, 29);
    random.Script({h});
    Tick(e);
    std::set<int> columns;
    for (const AttackObject* p : Shots(e, ATTACK_FIRE_PELLET)) {
      EXPECT_NEAR(p->direction, kPi / 2, kAngleTolerance);
      // Spawned at x 0, a pellet's column is its x divided by 40.
      columns.insert(static_cast<int>(p->x) / 40);
    }
    std::set<int> want;
    for (int j = 0; j < 15; ++j)
      if (j < h + 2 || j > h + 4) want.insert(j);
    EXPECT_EQ(columns, want);
    EXPECT_TRUE(columns.count(0) && columns.count(1) && columns.count(14));
    e.alive = 0;
  }
}

TEST_F(LoneBosses, LaterCurtainsMayOpenAtAnEdgeAndTheLastEndsTheAttack) {
  BackfBoss e;
  Spawn(e, 0, 100, 1);
  e.state = 4;
  // The fallback roll 5 feeds every roll not scripted, including the first curtain's.
  random.SetFallback(5);
  Tick(e, 89);
  ClearShots(e);
  const struct {
    int frame;
    int h;
    int pellets;
  } curtains[] = {{90, 0, 13}, {150, 14, 13}, {210, 7, 12}};
  int frame = 89;
  for (const auto& c : curtains) {
    // It ticks to one frame before each curtain, then scripts that curtain's roll, so the roll is
    // used on that exact frame.
    Tick(e, c.frame - 1 - frame);
    random.Script({c.h});
    Tick(e);
    frame = c.frame;
    EXPECT_EQ(CountShots(e, ATTACK_FIRE_PELLET), c.pellets) << c.frame;
    ClearShots(e);
  }
  // The third of these curtains ends the attack.
  EXPECT_EQ(e.state, 0);
}

TEST_F(LoneBosses, BackfWaveRunAlternatesSides) {
  BackfBoss e;
  Spawn(e, 200, 100, 1);
  e.state = 5;
  std::vector<std::pair<int, int>> fired;  // frame, direction
  // A frame is recorded whenever the wave count grows, together with the newest wave's side.
  for (int f = 1; f <= 151; ++f) {
    const int before = CountShots(e, ATTACK_FIRE_WAVE);
    Tick(e);
    if (CountShots(e, ATTACK_FIRE_WAVE) > before) {
      const auto waves = Shots(e, ATTACK_FIRE_WAVE);
      fired.emplace_back(f, static_cast<int>(waves.back()->direction));
    }
  }
  // Waves come 40 frames apart except the last, 41 frames later. Their sides alternate and the run
  // ends in state 0.
  const std::vector<std::pair<int, int>> want = {{30, 1}, {70, 0}, {110, 1}, {151, 0}};
  EXPECT_EQ(fired, want);
  EXPECT_EQ(e.state, 0);
}

// ---- Living wall ----

TEST_F(LoneBosses, WallkunFiresToTheSideItFaces) {
  struct Case {
    int facing;
    double a1, a2, rock;
  };
  // The facing-left angles mirror the facing-right ones about the vertical.
  const Case cases[] = {{0, 3 * kPi / 4, 5 * kPi / 6, kPi}, {1, kPi / 4, kPi / 6, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facing);
    ForgetEnemies();
    WallkunBoss e;
    Spawn(e, 500, 100, c.facing);
    e.state = 3;
    // Each case starts in state 3 with step 100, past the barrage.
    e.step = 100;  // no side barrage in the way
    Tick(e, 50);
    const auto pellets = Shots(e, ATTACK_EARTH_PELLET);
    ASSERT_EQ(pellets.size(), 4u);  // frames 40 and 50
    EXPECT_NEAR(pellets[0]->direction, c.a1, kAngleTolerance);
    EXPECT_NEAR(pellets[1]->direction, c.a2, kAngleTolerance);
    // The pellets start 200 pixels below the boss's y.
    EXPECT_EQ(pellets[0]->y, 300);
    const auto rocks = Shots(e, ATTACK_EARTH_ROCK);
    ASSERT_EQ(rocks.size(), 1u);
    EXPECT_NEAR(rocks[0]->direction, c.rock, kAngleTolerance);
    // The rock goes straight to the faced side, with twice the boss's attack as its power.
    EXPECT_EQ(rocks[0]->power, 2 * e.attack);
    EXPECT_EQ(e.facing, c.facing);
    e.alive = 0;
  }
}

TEST_F(LoneBosses, WallkunAttacksAndItsSideBarrage) {
  WallkunBoss e;
  Spawn(e, 500, 100, 0);
  // The first Tick leaves state 0 for the wait, and the scripted roll 0 is used when the wait
  // ends.
  Tick(e);  // state 0 -> wait
  random.Script({0});
  Tick(e, 180);
  EXPECT_EQ(e.state, 1);
  Tick(e);
  EXPECT_EQ(e.state, 2);
  // The attack restarts the side barrage, which has already taken one step.
  EXPECT_EQ(e.step, 1);  // the barrage restarted with the attack
  ClearShots(e);
  Tick(e);
  EXPECT_EQ(SoundCount(kVoice08), 1);
  EXPECT_EQ(CellOf(e, kWallkunSheet), 1);
  Tick(e, 8);  // step 10
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET), 2);
  const auto side = Shots(e, ATTACK_EARTH_PELLET);
  // Each barrage step fires a pair, one at y 200 and one at y 170, with the first aimed at 3π/4.
  EXPECT_EQ(side[0]->y, 200);
  EXPECT_EQ(side[1]->y, 170);
  EXPECT_NEAR(side[0]->direction, 3 * kPi / 4, kAngleTolerance);
  Tick(e, 25);
  // Up to frame 34 no slow pellets exist.
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET_SLOW), 0);
  Tick(e);  // frame 35: the homing pair
  EXPECT_EQ(SoundCount(kVoice09), 1);
  const auto pair = Shots(e, ATTACK_EARTH_PELLET_SLOW);
  ASSERT_EQ(pair.size(), 2u);
  EXPECT_EQ(pair[0]->y, 150);
  EXPECT_NEAR(pair[0]->direction, kPi / 2, kAngleTolerance);
  // The homping pair starts 50 pixels below the boss, one shot at π/2 and one at 3π/2.
  EXPECT_NEAR(pair[1]->direction, 3 * kPi / 2, kAngleTolerance);
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET), 2 * 3);  // steps 10, 20, 30
  Tick(e, 30);
  // The barrage fires at steps 10 through 50, five pairs, and then stops.
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET), 2 * 5);  // none after step 50
}

TEST_F(LoneBosses, WallkunFallingRocksStepDownFiftyPixelsAtATime) {
  WallkunBoss e;
  Spawn(e, 500, 100, 1);
  e.state = 4;
  // Step 100 keeps the side barrage out of the count.
  e.step = 100;
  Tick(e, 331);
  const auto rocks = Shots(e, ATTACK_EARTH_ROCK);
  ASSERT_EQ(rocks.size(), 6u);
  // The six rocks start at 150, 200, ..., 400, 50 pixels lower each time. After 331 ticks the
  // attack is over.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(rocks[i]->y, 100 + 50 * (i + 1));
  EXPECT_EQ(e.state, 0);
}

// An attack ends without clearing its frame count, so after the first wait
// the next attack comes two frames after the last one ends.
TEST_F(LoneBosses, WallkunWaitIsCutShortAfterAnAttack) {
  WallkunBoss e;
  Spawn(e, 500, 100, 1);
  e.state = 2;
  // The fallback roll 4 feeds every choice after the first wait.
  random.SetFallback(4);  // volleys next
  Tick(e, 181);
  EXPECT_EQ(e.state, 0);
  Tick(e);
  EXPECT_EQ(e.state, 1);
  // The choice comes straight after the one-tick wait.
  Tick(e);
  EXPECT_EQ(e.state, 3);
}

TEST_F(LoneBosses, DyingWallkunKeepsFiringItsBarrageUntilItVanishes) {
  WallkunBoss e;
  Spawn(e, 500, 100, 0);
  e.state = 1;
  // It is dying from the start, with hp 0, state 1 and the barrage at step 0.
  e.step = 0;
  e.hp = 0;
  // SpawnAttack returns the index of the slot it filled, used below to watch that pellet.
  const int slot = e.SpawnAttack(10, 100, 100, 0, ATTACK_EARTH_PELLET_SLOW);
  const double before = e.attacks[slot].direction;
  Tick(e, 28);
  EXPECT_EQ(e.alive, 1);
  EXPECT_EQ(CountShots(e, ATTACK_EARTH_PELLET), 2 * 2);  // steps 10 and 20
  // While the boss dies, it still steers the slow pellet it made.
  EXPECT_NE(e.attacks[slot].direction, before);
  Tick(e);
  EXPECT_EQ(e.alive, 0);
  // It vanishes on the 29th tick, showing cell 1.
  EXPECT_EQ(CellOf(e, kWallkunSheet), 1);
}

}  // namespace
}  // namespace regions
