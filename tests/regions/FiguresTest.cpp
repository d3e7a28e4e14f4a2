// Every class's figures, pool size, drops and first picture against its
// class table row, with the money roll scripted so its range shows.
#include <gtest/gtest.h>

#include "enemies/ElementSouls.h"
#include "enemies/FireEarthTempleBosses.h"
#include "enemies/Fliers.h"
#include "enemies/FootShooters.h"
#include "enemies/MentaiMimizu.h"
#include "enemies/Tribe.h"
#include "enemies/WhirlwindBatWall.h"
#include "enemies/WindWaterTempleBosses.h"
#include "tests/regions/RegionFixture.h"

namespace regions {
namespace {

// One row per enemy class. Make builds it, sheet is the picture sheet whose cell 0 it must show
// first, and body and slots are the expected hasBodyHit and attackCount.
struct Row {
  const char* name;
  Factory make;
  int sheet, element, hp, attack, exp, width, height, noGravity, body, slots;
  int itemLimit, item;                      // item row, item -1 for none
  int moneyLimit, moneyBase, moneyRange;    // money row, range -1 for a fixed amount
  bool moneyFirst;                          // the money row comes before the item row
};

// Upepe3 and Upepe4 have a moneyLimit of 0 and so no money row; rows whose item is −1 have no item
// row.
const Row kRows[] = {
    {"EarthSoul", Make<EarthSoulBoss>(), 554, -2, 13000, 150, 140, 300, 200, 0, 1, 30, 10000, 16, 5000, 30, 300, true},
    {"FlameSoul", Make<FlameSoulBoss>(), 550, -1, 7000, 100, 100, 300, 200, 0, 1, 30, 10000, 15, 5000, 30, 300, true},
    {"WaterSoul", Make<WaterSoulBoss>(), 552, 1, 10000, 100, 120, 300, 200, 0, 1, 30, 10000, 17, 5000, 30, 300, true},
    {"WindSoul", Make<WindSoulBoss>(), 556, 2, 16000, 170, 100, 300, 200, 0, 1, 30, 10000, 18, 5000, 30, 300, true},
    {"Mentai1", Make<Mentai1Enemy>(), 390, -2, 500, 15, 10, 100, 100, 0, 0, 200, 0, -1, 7000, 30, 100, false},
    {"Mentai2", Make<Mentai2Enemy>(), 392, -2, 2000, 100, 50, 100, 100, 0, 0, 200, 0, -1, 7000, 30, 100, false},
    {"Mimizu1", Make<Mimizu1Enemy>(), 403, -2, 60, 5, 6, 100, 50, 0, 0, 10, 150, 3, 7000, 1, 39, false},
    {"Mimizu2", Make<Mimizu2Enemy>(), 411, -2, 140, 10, 8, 100, 50, 0, 0, 10, 150, 3, 7000, 20, 39, false},
    {"Mimizu3", Make<Mimizu3Enemy>(), 419, -2, 1000, 150, 35, 100, 50, 0, 0, 10, 150, 3, 7000, 100, 100, false},
    {"Porima", Make<PorimaBoss>(), 505, 2, 3, 5000, 500, 200, 200, 0, 0, 200, 0, -1, 10000, 1000, -1, false},
    {"Porima2", Make<Porima2Boss>(), 519, 2, 3, 5000, 500, 200, 200, 0, 0, 200, 0, -1, 10000, 1000, -1, false},
    {"Wotama", Make<WotamaBoss>(), 507, 1, 15000, 70, 500, 200, 200, 1, 1, 1, 0, -1, 10000, 1000, -1, false},
    {"Wotama2", Make<Wotama2Boss>(), 521, 1, 20000, 80, 700, 200, 200, 1, 1, 200, 0, -1, 10000, 1000, -1, false},
    {"Feni", Make<FeniBoss>(), 502, -1, 1400, 10, 100, 200, 200, 1, 0, 200, 0, -1, 10000, 1000, -1, false},
    {"Feni2", Make<Feni2Boss>(), 516, -1, 14000, 30, 500, 200, 200, 1, 0, 200, 0, -1, 10000, 1000, -1, false},
    {"Bmimizu", Make<BmimizuBoss>(), 496, -2, 8000, 30, 300, 200, 300, 1, 0, 200, 0, -1, 10000, 2000, -1, false},
    {"Bmimizu2", Make<Bmimizu2Boss>(), 510, -2, 20000, 60, 600, 200, 300, 1, 0, 200, 0, -1, 10000, 2000, -1, false},
    {"Senpuu", Make<SenpuuBoss>(), 640, 2, 20000, 300, 100, 150, 150, 0, 1, 200, 0, -1, 10000, 1000, -1, false},
    {"Backf", Make<BackfBoss>(), 576, -1, 23000, 130, 1000, 600, 300, 1, 0, 200, 0, -1, 10000, 2000, -1, false},
    {"Wallkun", Make<WallkunBoss>(), 590, -2, 32000, 150, 1000, 50, 400, 1, 0, 200, 0, -1, 10000, 2000, -1, false},
    {"Pongyo1", Make<Pongyo1Enemy>(), 524, 1, 300, 30, 13, 100, 50, 1, 1, 1, 150, 1, 7000, 1, 33, false},
    {"Pongyo2", Make<Pongyo2Enemy>(), 527, 1, 15000, 250, 150, 100, 50, 1, 1, 100, 150, 1, 7000, 1, 33, false},
    {"Suguri", Make<SuguriEnemy>(), 584, 0, 1000, 130, 30, 100, 100, 1, 1, 1, 150, 1, 7000, 90, 33, false},
    {"Suguri2", Make<Suguri2Enemy>(), 584, 0, 2000, 130, 40, 100, 100, 1, 1, 1, 150, 1, 7000, 100, 33, false},
    {"Torisu1", Make<Torisu1Enemy>(), 530, 0, 50, 6, 5, 50, 50, 1, 1, 1, 150, 6, 7000, 1, 13, false},
    {"Torisu2", Make<Torisu2Enemy>(), 533, 0, 300, 35, 13, 50, 50, 1, 1, 1, 150, 6, 7000, 20, 60, false},
    {"Torisu3", Make<Torisu3Enemy>(), 536, 0, 2500, 200, 38, 50, 50, 1, 1, 1, 150, 6, 7000, 70, 100, false},
    {"Torisu4", Make<Torisu4Enemy>(), 539, 0, 10000, 200, 100, 50, 50, 1, 1, 1, 150, 6, 7000, 70, 100, false},
    {"Taro", Make<TaroEnemy>(), 374, -1, 120, 20, 6, 100, 100, 1, 0, 10, 200, 2, 7000, 10, 20, false},
    {"Taro2", Make<Taro2Enemy>(), 378, -1, 5000, 250, 50, 100, 100, 1, 0, 100, 200, 2, 7000, 10, 20, false},
    {"Jiro", Make<JiroEnemy>(), 382, 2, 500, 50, 14, 100, 100, 1, 0, 10, 200, 2, 7000, 10, 70, false},
    {"Jiro2", Make<Jiro2Enemy>(), 386, 2, 3000, 100, 60, 100, 100, 1, 0, 10, 200, 2, 7000, 10, 70, false},
    {"Bellavi", Make<BellaviEnemy>(), 588, 0, 1000, 140, 30, 100, 100, 0, 0, 60, 0, -1, 7000, 90, 39, false},
    {"Wiwi1", Make<Wiwi1Enemy>(), 490, 2, 300, 40, 11, 50, 50, 0, 0, 10, 100, 5, 7000, 1, 39, false},
    {"Wiwi2", Make<Wiwi2Enemy>(), 493, 2, 15000, 250, 80, 50, 50, 0, 0, 10, 100, 5, 7000, 150, 39, false},
    {"Upepe1", Make<Upepe1Enemy>(), 449, 0, 500, 40, 18, 50, 50, 0, 1, 1, 0, -1, 7000, 30, 90, false},
    {"Upepe2", Make<Upepe2Enemy>(), 457, 0, 500, 40, 18, 50, 50, 0, 0, 30, 0, -1, 7000, 30, 90, false},
    {"Upepe3", Make<Upepe3Boss>(), 465, 0, 6000, 50, 50, 50, 50, 0, 0, 100, 10000, 7, 0, 0, -1, false},
    {"Upepe4", Make<Upepe4Boss>(), 473, 0, 10000, 50, 50, 50, 50, 0, 0, 100, 10000, 7, 0, 0, -1, false},
    {"Upepe5", Make<Upepe5Enemy>(), 482, 1, 10000, 150, 100, 50, 50, 0, 0, 100, 0, -1, 10000, 300, 50, false},
};

class Figures : public RegionFixture {};

// The fallback roll is 7 for each class, so a rolled money amount lands at moneyBase + 7.
TEST_F(Figures, EveryClassMatchesItsTableRow) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    // Clear drops the previous class's call log and script, so Calls shows only this constructor's
    // rolls.
    random.Clear();
    random.SetFallback(7);
    auto e = r.make();
    EXPECT_EQ(e->element, r.element);
    EXPECT_EQ(e->maxHp, r.hp);
    EXPECT_EQ(e->hp, r.hp);
    EXPECT_EQ(e->attack, r.attack);
    EXPECT_EQ(e->exp, r.exp);
    EXPECT_EQ(e->width, r.width);
    EXPECT_EQ(e->height, r.height);
    EXPECT_EQ(e->noGravity, r.noGravity);
    EXPECT_EQ(e->hasBodyHit, r.body);
    EXPECT_EQ(e->attackCount, r.slots);
    // CellOf with the row's sheet must give cell 0.
    EXPECT_EQ(CellOf(*e, r.sheet), 0);
    EXPECT_EQ(e->state, 0);
    // Classes with a body hit put a body box in slot 0, carrying the class's attack and element.
    if (r.body) {
      EXPECT_EQ(e->attacks[0].type, ATTACK_BODY_BOX);
      EXPECT_EQ(e->attacks[0].power, r.attack);
      EXPECT_EQ(e->attacks[0].element, r.element);
    }

    // The money amount is the only constructor roll.
    if (r.moneyRange >= 0) {
      // Calls records each roll's argument, so the single call must have been made with
      // moneyRange.
      ASSERT_EQ(random.Calls().size(), 1u);
      EXPECT_EQ(random.Calls()[0], r.moneyRange);
    } else {
      EXPECT_TRUE(random.Calls().empty());
    }
    // For example, Mimizu1 rolls with 39 and gets 1 + 7 = 8, while Porima's range of −1 means a
    // fixed 1000.
    const int money = r.moneyRange >= 0 ? r.moneyBase + 7 : r.moneyBase;
    // drops is read as three rows of three ints (limit, kind, value); rows that are not filled
    // here must stay zero.
    int rows[3][2] = {};  // limit, kind
    int values[3] = {};
    int n = 0;
    auto addItem = [&] {
      if (r.item < 0) return;
      rows[n][0] = r.itemLimit;
      // Item kinds are stored as item + 1, which keeps kind 0 for money.
      rows[n][1] = r.item + 1;
      values[n++] = -1;  // not used by the drop
    };
    auto addMoney = [&] {
      if (r.moneyLimit == 0) return;
      rows[n][0] = r.moneyLimit;
      rows[n][1] = 0;
      values[n++] = money;
    };
    // Only the four soul bosses put the money row first.
    if (r.moneyFirst) {
      addMoney();
      addItem();
    } else {
      addItem();
      addMoney();
    }
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(e->drops[i * 3], rows[i][0]) << "row " << i;
      EXPECT_EQ(e->drops[i * 3 + 1], rows[i][1]) << "row " << i;
      // Item rows are marked −1 so that their value is not compared.
      if (values[i] >= 0) {
        EXPECT_EQ(e->drops[i * 3 + 2], values[i]) << "row " << i;
      }
    }
  }
}

TEST_F(Figures, SoulsPayMoneyBelow5000AndTheirItemUpTo9999) {
  // With a fallback of 0, the constructor's money roll gives 30 + 0 = 30.
  random.SetFallback(0);
  EarthSoulBoss e;
  int kind = -1, value = -1;
  // RollDrop walks the rows by limit: 4999 is under the money limit of 5000, 5000 reaches the item
  // row that runs to 10000, and 10000 misses both, so the call returns 0.
  random.Script({4999});
  EXPECT_EQ(e.RollDrop(&kind, &value), 1);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(value, 30);
  random.Script({5000});
  EXPECT_EQ(e.RollDrop(&kind, &value), 1);
  EXPECT_EQ(kind, 17);  // item 16
  random.Script({10000});
  EXPECT_EQ(e.RollDrop(&kind, &value), 0);
}

}  // namespace
}  // namespace regions
