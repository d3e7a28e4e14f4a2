// The tribe: the decision table at its boundaries, shots per leap by speed,
// the charger against a wall, the chiefs' charge and the death form.
#include <gtest/gtest.h>

#include "enemies/Tribe.h"
#include "tests/regions/RegionFixture.h"

namespace regions {
namespace {

// CellOf reads which cell of a sheet the figure shows. 449 is the sheet checked for Upepe1Enemy
// and 457 the one checked for Upepe2Enemy.
constexpr int kUpepe1Sheet = 449;
constexpr int kUpepe2Sheet = 457;

class Tribe : public RegionFixture {
 protected:
  // Ticks from a take-off to the landing, counting shots of `type`.
  int ShotsPerLeap(Enemy& e, int type) {
    // State 3 is the state the decision table maps to a leap. The i > 0 guard lets the first Tick
    // turn it into STATE_AIRBORNE before the loop starts watching for the landing. The 300-tick
    // cap ends a leap that never lands, and the STATE_GROUND check then fails.
    e.state = 3;
    int n = 0;
    for (int i = 0; i < 300; ++i) {
      Tick(e);
      if (i > 0 && e.state != STATE_AIRBORNE) break;
    }
    // Shots are counted once, after the landing, so shots left over from an earlier call count
    // too. The shooter test clears them between leaps.
    n = CountShots(e, type);
    EXPECT_EQ(e.state, STATE_GROUND);
    return n;
  }
};

// The player stands at 500 - d, so d is the enemy's x minus the player's. The table is symmetric
// in d. Up to 150 away the enemy leaps toward the player. From 151 to 250 the pick depends on the
// kind. From 251 to 400 it leaps away. Beyond 400 it leaps toward again.
TEST_F(Tribe, DecisionTableAtItsBoundaries) {
  enum { TOWARD_LEAP, AWAY_LEAP, AWAY_RUN, AWAY_CHARGE };
  struct Case {
    int d;
    int shooter, chief, strong;
  };
  const Case cases[] = {
      {401, TOWARD_LEAP, TOWARD_LEAP, TOWARD_LEAP},  {400, AWAY_LEAP, AWAY_LEAP, AWAY_LEAP},
      {251, AWAY_LEAP, AWAY_LEAP, AWAY_LEAP},        {250, AWAY_RUN, AWAY_CHARGE, AWAY_LEAP},
      {151, AWAY_RUN, AWAY_CHARGE, AWAY_LEAP},       {150, TOWARD_LEAP, TOWARD_LEAP, TOWARD_LEAP},
      {0, TOWARD_LEAP, TOWARD_LEAP, TOWARD_LEAP},    {-1, TOWARD_LEAP, TOWARD_LEAP, TOWARD_LEAP},
      {-150, TOWARD_LEAP, TOWARD_LEAP, TOWARD_LEAP}, {-151, AWAY_RUN, AWAY_CHARGE, AWAY_LEAP},
      {-250, AWAY_RUN, AWAY_CHARGE, AWAY_LEAP},      {-251, AWAY_LEAP, AWAY_LEAP, AWAY_LEAP},
      {-400, AWAY_LEAP, AWAY_LEAP, AWAY_LEAP},       {-401, TOWARD_LEAP, TOWARD_LEAP, TOWARD_LEAP},
  };
  // choice is a pointer to a Case member, so each kind reads its own column. Both chiefs share the
  // chief column.
  struct Kind {
    const char* name;
    Factory make;
    int Case::*choice;
  };
  const Kind kinds[] = {{"Upepe2", Make<Upepe2Enemy>(), &Case::shooter},
                        {"Upepe3", Make<Upepe3Boss>(), &Case::chief},
                        {"Upepe4", Make<Upepe4Boss>(), &Case::chief},
                        {"Upepe5", Make<Upepe5Enemy>(), &Case::strong}};
  for (const Kind& k : kinds) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << k.name << " d " << c.d);
      ForgetEnemies();
      auto e = k.make();
      SpawnOnFloor(*e, 500, 1);
      // State 2 is the state in which a single Tick makes the choice checked below.
      e->state = 2;
      PlacePlayerAt(500 - c.d, 450);
      Tick(*e);
      // Facing 0 means toward a player at a smaller x, and d = 0 counts as that side. For example,
      // d = -1 puts the player at 501, so toward is 1.
      const int toward = c.d >= 0 ? 0 : 1;
      const int choice = c.*k.choice;
      // A run expects state 1, a charge state 4 and either leap state 3. Whether a leap goes
      // toward or away shows only in facing.
      const int wantState = choice == AWAY_RUN ? 1 : choice == AWAY_CHARGE ? 4 : 3;
      EXPECT_EQ(e->state, wantState);
      EXPECT_EQ(e->facing, choice == TOWARD_LEAP ? toward : 1 - toward);
      e->alive = 0;
    }
  }
}

// The charger has just two outcomes. Beyond 150 it runs (state 1), within 150 it leaps (state 3).
// It faces the player in both cases and still shows cell 0.
TEST_F(Tribe, ChargerRunsAtAFarPlayerAndLeapsAtANearOne) {
  const struct {
    int d;
    int state;
    int facing;
  } cases[] = {{151, 1, 0}, {150, 3, 0}, {0, 3, 0}, {-1, 3, 1}, {-150, 3, 1}, {-151, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    ForgetEnemies();
    Upepe1Enemy e;
    SpawnOnFloor(e, 500, 1);
    e.state = 2;
    PlacePlayerAt(500 - c.d, 450);
    Tick(e);
    EXPECT_EQ(e.state, c.state);
    EXPECT_EQ(e.facing, c.facing);
    EXPECT_EQ(CellOf(e, kUpepe1Sheet), 0);
    e.alive = 0;
  }
}

TEST_F(Tribe, ShotsPerLeap) {
  struct Case {
    const char* name;
    Factory make;
    int type;
    int shots;
    // The sound column counts plays of sound 66 in the log cleared before each kind.
    int sound;  // e_upepe.wav plays
  };
  const Case cases[] = {
      {"Upepe1", Make<Upepe1Enemy>(), ATTACK_WIND_SHOT, 0, 0},
      {"Upepe2", Make<Upepe2Enemy>(), ATTACK_WIND_SHOT, 3, 3},
      {"Upepe3", Make<Upepe3Boss>(), ATTACK_WIND_SHOT, 8, 1},
      {"Upepe4", Make<Upepe4Boss>(), ATTACK_WIND_SHOT, 24, 3},
      {"Upepe5", Make<Upepe5Enemy>(), ATTACK_WATER_SHOT, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetEnemies();
    KitTestClearSoundLog();
    auto e = c.make();
    SpawnOnFloor(*e, 500, 1);
    // The player stands well to the right, beyond the 400 band.
    PlacePlayerAt(900, 450);
    EXPECT_EQ(ShotsPerLeap(*e, c.type), c.shots);
    EXPECT_EQ(SoundCount(66), c.sound);
    e->alive = 0;
  }
}

TEST_F(Tribe, ShooterFiresDownTowardThePlayerAndOnlyTwiceOnAShortLeap) {
  Upepe2Enemy e;
  SpawnOnFloor(e, 500, 1);
  // With the player 400 to the left, every shot is expected at direction 3π/4.
  PlacePlayerAt(100, 450);
  EXPECT_EQ(ShotsPerLeap(e, ATTACK_WIND_SHOT), 3);
  for (const AttackObject* s : Shots(e, ATTACK_WIND_SHOT))
    EXPECT_NEAR(s->direction, 3 * kPi / 4, kAngleTolerance);
  // Clearing leaves only the short leap's shots for the second count.
  ClearShots(e);

  // A platform (top 300) just below the top of a leap taken 20 pixels above
  // the floor: the warrior lands on it at speed -4, before it can fire at -5.
  room->FillRow(6, 6, 19, 1);
  e.x = 200;
  e.y = 430;
  // Facing 1 sends the leap rightward onto the platform.
  e.facing = 1;
  EXPECT_EQ(ShotsPerLeap(e, ATTACK_WIND_SHOT), 2);
  // It ends standing on the platform's top, with its right edge reaching the platform.
  EXPECT_EQ(e.y + e.height, 300);
  EXPECT_GE(e.x + e.width, 300);
}

TEST_F(Tribe, ChargerRunningIntoAWallStaysThereUntilItsStepsAreOver) {
  // Tile column 12 is x 600..649, so the charger running right from 548 stops at 550 after two
  // pixels.
  room->SetTile(12, 9, 1);  // wall x 600..649
  Upepe1Enemy e;
  SpawnOnFloor(e, 548, 1);
  Tick(e, 10);
  EXPECT_EQ(e.x, 550);
  EXPECT_EQ(e.facing, 1);
  EXPECT_EQ(e.state, 1);
  // State 1 holds for 40 steps in all, even though the wall stops the movement.
  Tick(e, 30);
  EXPECT_EQ(e.state, 1);
  Tick(e);  // the 41st step
  EXPECT_EQ(e.state, 2);
  // It stays pinned at 550 when it changes to state 2.
  EXPECT_EQ(e.x, 550);
}

TEST_F(Tribe, OthersLeapOffAWall) {
  // This is the same wall beside the shooter. The first Tick turns it away and picks the leap, and
  // the second Tick takes off.
  room->SetTile(12, 9, 1);
  Upepe2Enemy e;
  SpawnOnFloor(e, 550, 1);
  Tick(e);
  EXPECT_EQ(e.facing, 0);
  EXPECT_EQ(e.state, 3);
  Tick(e);
  EXPECT_EQ(e.state, STATE_AIRBORNE);
  EXPECT_EQ(CellOf(e, kUpepe2Sheet), 1);
}

TEST_F(Tribe, ChiefsChargeFiringUpwardThenStandAndChoose) {
  Upepe3Boss e;
  SpawnOnFloor(e, 100, 1);
  // State 4 is the chiefs' charge, from x 100 facing right.
  e.state = 4;
  e.step = 0;
  Tick(e, 100);
  // 800 pixels in 100 ticks means 8 pixels per tick.
  EXPECT_EQ(e.x, 900);
  EXPECT_EQ(e.state, 4);
  Tick(e, 20);  // meets the room's edge at 950 and turns
  EXPECT_EQ(e.facing, 0);
  const auto pellets = Shots(e, ATTACK_EARTH_PELLET);
  // This is one pellet every 15 steps, and the first one points straight up at 3π/2.
  ASSERT_EQ(pellets.size(), 8u);  // steps 0, 15, ... 105
  EXPECT_NEAR(pellets[0]->direction, 3 * kPi / 2, kAngleTolerance);
  const int x = e.x;
  // For 60 ticks it stands still at the turn, still in state 4.
  Tick(e, 60);
  EXPECT_EQ(e.x, x);
  EXPECT_EQ(e.state, 4);
  // The scripted roll 1 is used by the next Tick's choice and picks the leap, state 3.
  random.Script({1});
  Tick(e);
  EXPECT_EQ(e.state, 3);
}

TEST_F(Tribe, DeathFormAndTheChargersBody) {
  Upepe1Enemy e;
  SpawnOnFloor(e, 400, 1);
  Tick(e);
  e.hp = 0;
  PlacePlayerOn(e);
  Run();
  // The charger's body attack is no longer live while it dies, so the player standing on it keeps
  // all 100000 hp.
  EXPECT_EQ(e.attacks[0].live, 0);
  EXPECT_EQ(player.hp, 100000);
  // It is still alive after 28 Runs, showing cell 7, and gone on the 29th.
  Run(27);
  EXPECT_EQ(CellOf(e, kUpepe1Sheet), 7);
  EXPECT_EQ(e.alive, 1);
  Run();
  EXPECT_EQ(e.alive, 0);
}

}  // namespace
}  // namespace regions
