/*
 * Tests each form's special moves by feeding held pads, a second pad list and commands through the
 * fixture's Step, then reading the player's state, mp, gauge, frame, kept slots and the attack
 * pool. State 6 is the special state throughout, and RunWhile's return value measures how many
 * more updates a move lasts. BeForm resets form, mp, gauge and pool before every scenario, so
 * looped cases start alike. Sound plays are read back by slot with Plays, and cut-ins are counted
 * by the kit's flips.
 */
#include "core/AttackMedia.h"
#include "tests/forms/FormsFixture.h"

namespace {

// Form numbers written into player.style; each scenario picks its form from these.
constexpr int kNochi = 5, kPhoenix = 6, kWorm = 7, kCrab = 8, kWiwi = 9, kErere = 11,
              kMari = 12;

// Fixture in which the specials are unlocked, so a test fails on behaviour rather than on a
// missing flag or item.
class FormSpecialsTest : public FormsFixture {
 protected:
  void SetUp() override {
    FormsFixture::SetUp();
    player.flags[Player::storyMode] = 1;
    // Sets all 34 flags from 120 to 153 inclusive.
    for (int f = 120; f <= 153; ++f) player.flags[f] = 1;
    // Item 26 is what lets the Mari awakening start; MariAwakeningToggles clears it to see the
    // command refused.
    player.items[26] = 1;
  }

  // Puts the player in `form`, standing at x 300 with mp 999, gauge 200, no awakening and action
  // slot 0, in an empty pool. The one Step settles the new form, so costs in every test read as
  // 999 minus the price.
  void BeForm(int form) {
    player.style = form;
    player.superTimer = 0;
    player.mp = player.maxMp = 999;
    player.gauge = 200;
    player.actionSlot = 0;
    ClearPool();
    StandAt(300);
    Step();
  }

  // Records of `type` that were placed on the last step (their step ran once).
  int NewThisStep(int type) const {
    // The comparison is a bool added as 0 or 1, so n is the count of records of `type` whose frame
    // is exactly 1.
    int n = 0;
    for (const AttackObject& a : player.attacks) n += a.type == type && a.frame == 1;
    return n;
  }
};

// Holding Z keeps the worm aiming in special slot 0: only a target mark exists, and its frame
// cycles. Releasing fires one pellet of power 17 along the aim.
TEST_F(FormSpecialsTest, WormAimsWhileZIsHeldAndFiresOnRelease) {
  BeForm(kWorm);
  Step({PAD_Z});
  ASSERT_EQ(player.state, 6);
  ASSERT_EQ(player.actionSlot, 0);
  // Together with the opening step, Z is held for 201 updates.
  for (int i = 0; i < 200; ++i) Step({PAD_Z});
  EXPECT_EQ(player.state, 6);
  EXPECT_EQ(CountAttacks(ATTACK_TARGET_MARK), 1);
  EXPECT_EQ(CountAttacks(ATTACK_EARTH_PELLET_2), 0);
  // The aim swings with a period of 120 updates (frames 1 to 120).
  EXPECT_EQ(player.frame, 200 - 120);
  // keptSlot is the pool index of the target mark, read before the release removes it.
  const int mark = player.keptSlot;
  ASSERT_GE(mark, 0);
  // The mark's direction is saved to compare with the shot's.
  const double aim = player.attacks[mark].direction;

  // No pad held: the release.
  Step();
  EXPECT_EQ(player.state, 3);   // on the ground: the ground recovery
  EXPECT_EQ(CountAttacks(ATTACK_TARGET_MARK), 0);
  ASSERT_EQ(CountAttacks(ATTACK_EARTH_PELLET_2), 1);
  for (const AttackObject& a : player.attacks) {
    if (a.type == ATTACK_EARTH_PELLET_2) {
      EXPECT_EQ(a.power, 17);
      // 0.0523598... is pi/60, three degrees a frame. At frame 80 that is 240°, minus 90° gives
      // 150°, and pi minus that is 30° (about 0.5236 rad).
      EXPECT_NEAR(a.direction, 3.1415926535 - (80 * 0.05235987755833333 - 1.57079632675), 1e-9);
    }
  }
  // The saved aim matches frame 79, one frame behind the shot, which is computed at frame 80.
  EXPECT_NEAR(aim, 3.1415926535 - (79 * 0.05235987755833333 - 1.57079632675), 1e-9);
}

// The seal (item 22) multiplies the shots of each worm attack. For example, the plain pellet goes
// from one shot to 3, and the homing shot from 6 to 10.
TEST_F(FormSpecialsTest, WormSealWidensTheShots) {
  struct Case {
    std::initializer_list<int> held;
    int seal, type, count;
  };
  const Case cases[] = {{{PAD_Z}, 1, ATTACK_EARTH_PELLET_2, 3},
                        {{PAD_Z, PAD_UP}, 0, ATTACK_EARTH_ROCK_2, 1},
                        {{PAD_Z, PAD_UP}, 1, ATTACK_EARTH_ROCK_2, 3},
                        {{PAD_Z, PAD_DOWN}, 0, ATTACK_HOMING_SHOT, 6},
                        {{PAD_Z, PAD_DOWN}, 1, ATTACK_HOMING_SHOT, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " seal " << c.seal);
    BeForm(kWorm);
    player.items[22] = c.seal;
    Step(c.held);
    ASSERT_EQ(player.state, 6);
    // Z is let go on the very next update, so each attack fires at once.
    Step();   // released at once
    EXPECT_EQ(CountAttacks(c.type), c.count);
  }
}

// Down-down costs 2 mp. The next update throws 5 stone chips. For 150 updates the worm is hidden
// (blank image), invincible and cannot move.
TEST_F(FormSpecialsTest, BurrowHidesAndProtects) {
  BeForm(kWorm);
  Step({}, {}, CMD_DOWN_DOWN);
  ASSERT_EQ(player.state, 6);
  EXPECT_EQ(player.mp, 997);
  Step();
  EXPECT_EQ(CountAttacks(ATTACK_STONE_CHIP), 5);
  for (int i = 0; i < 30; ++i) Step({PAD_RIGHT});
  // Thirty steps holding right leave x at its start.
  EXPECT_EQ(player.x, 300);
  EXPECT_EQ(player.image, SLOT_BLANK);
  EXPECT_EQ(player.invincible, 1);
  // The command step is excluded and 31 updates are already spent (1 + 30), so 150 - 31 = 119
  // remain.
  EXPECT_EQ(RunWhile(6), 150 - 31);
}

// The flash dash costs 8 mp and moves 30 a step. The second step is cut short by the wall, and a
// block sets frame to 20 and ends the dash, leaving 15 more updates.
TEST_F(FormSpecialsTest, WiwiFlashStopsAtAWall) {
  BeForm(kWiwi);
  player.x = 800;
  room->tiles.SetCell(18, 9, 1);   // a wall at x 900..949 beside the player
  Step({PAD_Z, PAD_DOWN});
  ASSERT_EQ(player.state, 6);
  EXPECT_EQ(player.mp, 992);
  Step();
  EXPECT_EQ(player.x, 830);
  Step();
  EXPECT_EQ(player.x, 850);   // blocked: the dash is over
  EXPECT_EQ(player.frame, 20);
  // One wind cutter per dash step.
  EXPECT_EQ(CountAttacks(ATTACK_WIND_CUTTER), 2);
  EXPECT_EQ(RunWhile(6), 15);
}

// mp is set to exactly 150, so the whole pool is spent and mp ends at 0. The command alone only
// opens stance slot 19. Z in Step's second list pays mp and the full gauge and plays a cut-in of
// kCutInFlips flips.
TEST_F(FormSpecialsTest, ShiningPlanetFiresNinetyFiveShotsAndFortySevenOrbs) {
  BeForm(kErere);
  player.mp = 150;
  Step({}, {}, CMD_DOWN_UP_DOWN);
  ASSERT_EQ(player.state, 6);
  ASSERT_EQ(player.actionSlot, 19);
  EXPECT_EQ(player.mp, 150);   // paid in the stance
  const int flips = KitTestFlipCount();
  Step({}, {PAD_Z});
  EXPECT_EQ(player.mp, 0);
  EXPECT_EQ(player.gauge, 0);
  EXPECT_EQ(KitTestFlipCount() - flips, kCutInFlips);
  int shots = 0, orbs = 0, updates = 0;
  bool alwaysInvincible = true;
  // The 1000 cap stops the loop should the state never change.
  while (player.state == 6 && updates < 1000) {
    // The gauge is refilled every update, so the check below shows that the move drains it each
    // update rather than once.
    player.gauge = 50;
    Step({PAD_UP});
    ++updates;
    shots += NewThisStep(ATTACK_LIGHT_SHOT);
    orbs += NewThisStep(ATTACK_LIGHT_ORB);
    if (player.state == 6 && player.invincible != 1) alwaysInvincible = false;
    if (player.state == 6) {
      EXPECT_EQ(player.gauge, 0);
    }
  }
  // 480 updates, frames 21 to 500. There is one light shot every few updates (95) and one orb with
  // a play of sound slot 63 on 47 of them.
  EXPECT_EQ(updates, 480);   // frames 21 to 500
  EXPECT_EQ(shots, 95);
  EXPECT_EQ(orbs, 47);
  EXPECT_EQ(Plays(63), 47);
  EXPECT_TRUE(alwaysInvincible);
  // No light burst is left in the pool after the move ends.
  EXPECT_EQ(CountAttacks(ATTACK_LIGHT_BURST), 0);
  EXPECT_LT(player.y, 300);   // it flew
}

// A stance with no Z press leaves state 6 after 15 updates and charges neither mp nor gauge.
TEST_F(FormSpecialsTest, StanceTimesOutUnpaid) {
  BeForm(kErere);
  Step({}, {}, CMD_DOWN_DOWN);
  ASSERT_EQ(player.actionSlot, 9);
  EXPECT_EQ(RunWhile(6), 15);
  EXPECT_EQ(player.mp, 999);
  EXPECT_EQ(player.gauge, 200);
}

// The laser costs 50 on the Z press and jumps frame to 40 with a light aura. Fifty updates later
// exactly one beam exists, held in keptSlot, and the move ends 60 updates after that.
TEST_F(FormSpecialsTest, ErereLaser) {
  BeForm(kErere);
  Step({}, {}, CMD_DOWN_DOWN);
  Step({}, {PAD_Z});
  EXPECT_EQ(player.mp, 949);
  EXPECT_EQ(player.frame, 40);
  EXPECT_EQ(CountAttacks(ATTACK_LIGHT_AURA), 1);
  for (int i = 0; i < 50; ++i) Step();
  ASSERT_EQ(CountAttacks(ATTACK_LIGHT_BEAM), 1);
  // keptSlot is checked first so that -1 is never used as an index; a missing slot reads as type 0
  // and fails.
  EXPECT_EQ(player.keptSlot >= 0 ? player.attacks[player.keptSlot].type : 0, ATTACK_LIGHT_BEAM);
  EXPECT_EQ(RunWhile(6), 60);
}

// Up-up awakens for free in 40 updates (superTimer 1), switches to the second image sheet and
// doubles costs. A second up-up turns it off, and without item 26 the command leaves the player on
// the ground.
TEST_F(FormSpecialsTest, MariAwakeningToggles) {
  BeForm(kMari);
  Step({}, {}, CMD_UP_UP);
  ASSERT_EQ(player.state, 6);
  EXPECT_EQ(RunWhile(6), 40);
  EXPECT_EQ(player.superTimer, 1);
  EXPECT_EQ(player.mp, 999);
  Step({PAD_RIGHT});
  EXPECT_GE(player.image, 608);   // the second sheet

  // Awakened costs are doubled: the spear takes 30.
  Step({PAD_Z});
  // 999 - 30: the spear costs 30 while awakened.
  EXPECT_EQ(player.mp, 969);
  // The spear's recovery must end before the next command can be issued.
  RunWhile(3);

  Step({}, {}, CMD_UP_UP);
  EXPECT_EQ(RunWhile(6), 40);
  EXPECT_EQ(player.superTimer, 0);

  player.items[26] = 0;
  Step({}, {}, CMD_UP_UP);
  EXPECT_EQ(player.state, STATE_GROUND);
}

// The crest (down-down, stance slot 8) costs 50 and, after 40 updates, has placed one fire shot
// and 32 embers. The death slash (down-up-down, slot 18) costs 150 plus the whole gauge and swings
// once.
TEST_F(FormSpecialsTest, MariCrestAndDeathSlash) {
  BeForm(kMari);
  Step({}, {}, CMD_DOWN_DOWN);
  ASSERT_EQ(player.actionSlot, 8);
  Step({}, {PAD_Z});
  EXPECT_EQ(player.mp, 949);
  for (int i = 0; i < 40; ++i) Step();
  EXPECT_EQ(CountAttacks(ATTACK_FIRE_SHOT), 1);
  EXPECT_EQ(CountAttacks(ATTACK_EMBER), 32);
  RunWhile(6);

  // A fresh BeForm restores mp 999 and gauge 200, so the second cost reads from the same start.
  BeForm(kMari);
  Step({}, {}, CMD_DOWN_UP_DOWN);
  ASSERT_EQ(player.actionSlot, 18);
  Step({}, {PAD_Z});
  EXPECT_EQ(player.mp, 849);
  EXPECT_EQ(player.gauge, 0);
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_EQ(CountAttacks(ATTACK_HUGE_SWING), 1);   // at frame 50
  EXPECT_EQ(RunWhile(6), 30);
}

// The phoenix jet (up-up in the air, state 7) costs 8, drops two flame waves and rises more than
// 200 pixels (y shrinks) in 29 further updates. The nochi summon (down-down, state 8) costs 7 when
// Z is pressed and lasts 50 updates.
TEST_F(FormSpecialsTest, PhoenixJetAndNochiSummon) {
  BeForm(kPhoenix);
  Airborne();   // an air command too; the waves fall and vanish on the floor
  Step({}, {}, CMD_UP_UP);
  ASSERT_EQ(player.state, 7);
  EXPECT_EQ(player.mp, 991);
  const int y = player.y;
  Step();
  EXPECT_EQ(CountAttacks(ATTACK_FLAME_WAVE), 2);
  EXPECT_EQ(RunWhile(7), 29);
  EXPECT_LT(player.y, y - 200);

  BeForm(kNochi);
  Step({}, {}, CMD_DOWN_DOWN);
  ASSERT_EQ(player.state, 8);
  Step({}, {PAD_Z});
  EXPECT_EQ(player.mp, 992);
  // Either summon kind may appear; the test only needs exactly one of them.
  EXPECT_EQ(CountAttacks(ATTACK_NOCHI_CALL) + CountAttacks(ATTACK_BIG_NOCHI_CALL), 1);
  EXPECT_EQ(RunWhile(8), 50);
}

// Bubble flight (up-up, stance slot 7) costs 9 on Z and keeps two water orbs in orbSlots. It lasts
// 150 updates and, as an air special, cannot be used again before landing.
TEST_F(FormSpecialsTest, CrabBubbleFlightCarriesItsOrbs) {
  BeForm(kCrab);
  Step({}, {}, CMD_UP_UP);
  ASSERT_EQ(player.actionSlot, 7);
  Step({}, {PAD_Z});
  EXPECT_EQ(player.mp, 991);
  ASSERT_GE(player.orbSlots[0], 0);
  ASSERT_GE(player.orbSlots[1], 0);
  for (int i = 0; i < 10; ++i) Step({PAD_UP});
  const AttackObject& orb = player.attacks[player.orbSlots[0]];
  const AttackObject& other = player.attacks[player.orbSlots[1]];
  EXPECT_EQ(orb.type, ATTACK_WATER_ORB);
  // Opposite points of one circle around (x + 10, y + 10).
  EXPECT_NEAR(orb.x + other.x, 2 * (player.x + 10), 2);
  EXPECT_NEAR(orb.y + other.y, 2 * (player.y + 10), 2);
  EXPECT_EQ(RunWhile(6), 150 - 10);
  EXPECT_NE(player.actionSlot, 0);   // no second air special before landing
}

// Every special run with a full attack pool: each comes to its end in its
// usual time, and nothing outside the pool (or any other record) is touched.
TEST_F(FormSpecialsTest, EverySpecialEndsWithAFullPool) {
  // command -1 means no command. stance means a Z press is needed after the start. superTimer 1
  // runs the awakened variant.
  struct Case {
    const char* name;
    int form;
    int command;
    std::initializer_list<int> held;
    bool stance;
    int superTimer;
  };
  const Case cases[] = {
      {"worm shot", kWorm, -1, {PAD_Z}, false, 0},
      {"giant shot", kWorm, -1, {PAD_Z, PAD_UP}, false, 0},
      {"homing", kWorm, -1, {PAD_Z, PAD_DOWN}, false, 0},
      {"burrow", kWorm, CMD_DOWN_DOWN, {}, false, 0},
      {"flash", kWiwi, -1, {PAD_Z, PAD_DOWN}, false, 0},
      {"drain", kCrab, -1, {PAD_Z, PAD_DOWN}, false, 0},
      {"bubbles", kCrab, CMD_UP_UP, {}, true, 0},
      {"crest", kMari, CMD_DOWN_DOWN, {}, true, 0},
      {"awake crest", kMari, CMD_DOWN_DOWN, {}, true, 1},
      {"death slash", kMari, CMD_DOWN_UP_DOWN, {}, true, 0},
      {"awake death slash", kMari, CMD_DOWN_UP_DOWN, {}, true, 1},
      {"awakening", kMari, CMD_UP_UP, {}, false, 0},
      {"laser", kErere, CMD_DOWN_DOWN, {}, true, 0},
      {"shining planet", kErere, CMD_DOWN_UP_DOWN, {}, true, 0},
      {"jet", kPhoenix, CMD_UP_UP, {}, false, 0},
      {"summon", kNochi, CMD_DOWN_DOWN, {}, true, 0},
      {"mari air spear", kMari, -1, {PAD_Z}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BeForm(c.form);
    player.superTimer = c.superTimer;
    // With every free slot filled, no spawn of the special can find room.
    FillPool();
    // The air spear needs the player airborne and high.
    if (c.form == kMari && c.command == -1) {
      Airborne();
      player.y = 0;
    }
    Step(c.held, {}, c.command);
    // A state of 2 or more means the special began.
    ASSERT_GE(player.state, 2);
    if (c.stance) Step({}, {PAD_Z});
    int n = 0;
    // The 2000 cap turns a hang into a failure reported below.
    while (player.state >= 2 && n < 2000) {
      Step();
      ++n;
    }
    EXPECT_LT(n, 2000) << "stuck in state " << player.state;
    // The awakening is the one free case.
    if (c.command != CMD_UP_UP || c.form != kMari) {
      EXPECT_LT(player.mp, 999);   // all but the awakening pay
    }
    // Every filler must still be a body box: no special wrote into or cleared a record that it did
    // not place.
    for (const AttackObject& a : player.attacks) ASSERT_EQ(a.type, ATTACK_BODY_BOX);
    // All kept-slot fields must be back at -1, so none still points at a filler.
    for (int slot : {player.keptSlot, player.burstSlot, player.orbSlots[0], player.orbSlots[1],
                     player.spearSlot}) {
      EXPECT_EQ(slot, -1);
    }
  }
}

// The light burst kept by the shining planet is replaced by a body box at x 5. The move's end must
// notice that the slot now holds another type and neither clear nor move it.
TEST_F(FormSpecialsTest, KeptSlotsTakenOverByOtherAttacksAreLeftAlone) {
  BeForm(kErere);
  Step({}, {}, CMD_DOWN_UP_DOWN);
  Step({}, {PAD_Z});
  const int burst = player.keptSlot;
  ASSERT_GE(burst, 0);
  ASSERT_EQ(player.attacks[burst].type, ATTACK_LIGHT_BURST);
  player.attacks[burst].Clear();
  player.attacks[burst].type = ATTACK_BODY_BOX;
  player.attacks[burst].x = 5;
  while (player.state == 6) Step({PAD_UP});
  EXPECT_EQ(player.attacks[burst].type, ATTACK_BODY_BOX);   // not cleared at the end
  EXPECT_DOUBLE_EQ(player.attacks[burst].x, 5);             // nor moved
}

}  // namespace
