// The hidden village played headless: bombs breaking the village's blocks
// (a real bomb through the room's step, then bursts laid at measured spots),
// the rangers' successors, the master of the tribe, and the fragile room's
// spikes and chests.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/AttackObject.h"
#include "core/TileMap.h"
#include "rooms/late/HiddenVillage.h"
#include "tests/support/RoomRun.h"

namespace {

using Cell = std::pair<int, int>;   // column, row

class HiddenVillage : public RoomRun {
 protected:
  static constexpr int kClash = 79;

  // The room's whole grid, column by column.
  std::vector<int> Grid() {
    const TileMap& map = h.room().tiles;
    std::vector<int> cells;
    for (int c = 0; c < map.width / TILE_SIZE; ++c)
      for (int r = 0; r < map.height / TILE_SIZE; ++r) cells.push_back(map.cells[c][r]);
    return cells;
  }
  // The cells whose kind differs between two grids.
  std::vector<Cell> Changed(const std::vector<int>& before, const std::vector<int>& after) {
    const int rows = h.room().tiles.height / TILE_SIZE;
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
      if (before[i] != after[i])
        cells.emplace_back(static_cast<int>(i) / rows, static_cast<int>(i) % rows);
    return cells;
  }
  void LayBomb(int index, double cx, double cy, int trigger = 1, int type = ATTACK_BOMB) {
    ::LayBomb(player(), index, cx, cy, trigger, type);
  }
  void ClearAttacks() {
    for (AttackObject& a : player().attacks) a.Clear();
  }
};

// The arrival pocket of room 217 is shut off by the kind-1 column 16; a
// bomb thrown there bursts, breaks the column's foot and lets the player
// walk into the village. Nothing breaks in any other step of the bomb.
TEST_F(HiddenVillage, ABombOpensTheColumnIntoTheVillage) {
  Toughen(player());
  Flag(Player::storyMode) = 1;
  Enter(217);
  StandAt(900, 400);
  h.Step(1);
  // Walking left is stopped by the column.
  h.Step(60, KIT_PAD_LEFT);
  EXPECT_GE(player().x, 850 - 1);
  ASSERT_EQ(h.Tile(16, 8), 1);

  const std::vector<int> whole = Grid();
  ASSERT_GE(player().SpawnAttack(15 * player().attack, 850, 400, 1.5707963267948966, ATTACK_BOMB),
            0);
  int burstFrame = -1;
  double cx = 0, cy = 0;
  for (int f = 0; f < 600 && burstFrame < 0; ++f) {
    h.Step(1);
    ASSERT_EQ(Grid(), whole) << "frame " << f;
    for (const AttackObject& a : player().attacks)
      if (a.type == ATTACK_BOMB && a.trigger == 1) {
        burstFrame = f;
        cx = a.x + a.width * 0.5;
        cy = a.y + a.height * 0.5;
      }
  }
  ASSERT_GE(burstFrame, 0);
  EXPECT_EQ(Sounds(kClash), 0);
  h.Step(1);   // the event sees the burst
  const std::vector<Cell> broken = Changed(whole, Grid());
  EXPECT_EQ(Sounds(kClash), static_cast<int>(broken.size()));
  EXPECT_FALSE(broken.empty());
  // Exactly the kind-1 cells in reach, and every one of them, went.
  const int rows = h.room().tiles.height / TILE_SIZE;
  for (int c = 0; c < 20; ++c) {
    for (int r = 0; r < rows; ++r) {
      const double dx = c * 50 + 25 - cx;
      const double dy = r * 50 + 25 - cy;
      const bool inReach = whole[c * rows + r] == 1 && dx * dx + dy * dy < 11000;
      EXPECT_EQ(h.Tile(c, r), inReach ? 0 : whole[c * rows + r]) << c << ", " << r;
    }
  }
  EXPECT_EQ(h.Tile(16, 8), 0);
  h.Step(30);
  EXPECT_EQ(Sounds(kClash), static_cast<int>(broken.size()));

  // Through the hole and into the village.
  h.Step(60, KIT_PAD_LEFT);
  EXPECT_LT(player().x, 800);

  // The next visit finds the column whole again.
  Enter(217);
  EXPECT_EQ(Grid(), whole);
}

struct BurstCase {
  int room;
  double cx, cy;
  std::vector<Cell> broken;   // the kind-1 cells that break, nothing else changes
};

// Column 16 of room 217 (centres x 825, y 25 + 50r) and the blocks around
// chest 1 of room 220. Straight beside a centre, 104 pixels break and 105
// do not; on the diagonal, 74 and 74 break (10952) and 75 and 75 do not
// (11250).
const BurstCase kBursts[] = {
    {217, 825 - 104, 275, {{16, 5}}},
    {217, 825 - 105, 275, {}},
    {217, 825 - 74, 275 - 74, {{16, 3}, {16, 4}, {16, 5}}},
    {217, 825 - 75, 275 - 75, {{16, 3}, {16, 4}}},
    // On the floor of the pocket: the kind-6 floor and walls stay.
    {217, 825, 475, {{16, 7}, {16, 8}}},
    {220, 625, 75, {{10, 1}, {11, 1}, {11, 2}, {12, 1}, {12, 2}, {13, 1}, {13, 2}, {14, 1}}},
};

TEST_F(HiddenVillage, ABurstBreaksExactlyTheKindOneCellsInReach) {
  for (const BurstCase& c : kBursts) {
    SCOPED_TRACE(::testing::Message() << "room " << c.room << " burst at " << c.cx << ", " << c.cy);
    Room& room = Enter(c.room);
    const std::vector<int> whole = Grid();
    ClearAttacks();
    LayBomb(0, c.cx, c.cy);
    room.Event(player());
    EXPECT_EQ(Changed(whole, Grid()), c.broken);
    for (const Cell& cell : c.broken) EXPECT_EQ(whole[cell.first * 20 + cell.second], 1);
    EXPECT_EQ(Sounds(kClash), static_cast<int>(c.broken.size()));
  }
}

// A bomb that is not bursting, or a burst of another attack, breaks nothing;
// two bursts in one step break around each, a shared cell once.
TEST_F(HiddenVillage, OnlyBurstingBombsBreak) {
  Room& room = Enter(217);
  const std::vector<int> whole = Grid();
  ClearAttacks();
  LayBomb(0, 825, 275, 0);
  LayBomb(1, 825, 275, 1, ATTACK_HEAL_BOMB);
  room.Event(player());
  EXPECT_EQ(Grid(), whole);
  EXPECT_EQ(Sounds(kClash), 0);

  ClearAttacks();
  LayBomb(0, 825, 125);   // rows 1 to 4
  LayBomb(1, 825, 225);   // rows 2 to 6
  room.Event(player());
  EXPECT_EQ(Changed(whole, Grid()),
            (std::vector<Cell>{{16, 1}, {16, 2}, {16, 3}, {16, 4}, {16, 5}, {16, 6}}));
  EXPECT_EQ(Sounds(kClash), 6);
}

// The village's residents in their object slots, with their wares.
TEST_F(HiddenVillage, VillageResidentsHoldTheirWares) {
  auto& room = static_cast<UpepeHiddenRoom&>(Enter(217));
  EXPECT_EQ(h.Object(0), &room.villageSavePoint);
  EXPECT_EQ(h.Object(1), &room.warningSign);
  EXPECT_EQ(h.Object(2), &room.villageInn);
  EXPECT_EQ(h.Object(3), &room.villageItemShop);
  EXPECT_EQ(h.Object(4), &room.villageSkillShop);
  EXPECT_EQ(room.warningSign.pageCount, 1);
  EXPECT_STREQ(room.warningSign.pages[0][0], "立ち入り禁止！");
  EXPECT_STREQ(room.warningSign.pages[0][1], "爆弾とかで壊さないように！");
  EXPECT_STREQ(room.villageInn.name, "良心");
  EXPECT_EQ(room.villageInn.price, 1);
  EXPECT_STREQ(room.villageItemShop.name, "ウペペ工場");
  EXPECT_EQ(std::vector<int>(room.villageItemShop.wares, room.villageItemShop.wares + 4),
            (std::vector<int>{11, 11, 12, 12}));
  EXPECT_EQ(std::vector<int>(room.villageItemShop.prices, room.villageItemShop.prices + 4),
            (std::vector<int>(4, 2500)));
  EXPECT_STREQ(room.villageSkillShop.name, "技SHOP：真髄");
  EXPECT_EQ(std::vector<int>(room.villageSkillShop.skills, room.villageSkillShop.skills + 4),
            (std::vector<int>{153, 153, 140, 141}));
  EXPECT_EQ(std::vector<int>(room.villageSkillShop.costs, room.villageSkillShop.costs + 4),
            (std::vector<int>{7, 7, 5, 5}));
}

// ---- Room 218

TEST_F(HiddenVillage, SuccessorsTeachTheHealBombOnce) {
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(::testing::Message() << "visit " << visit);
    Toughen(player());
    if (visit == 0) Flag(151) = 0;
    auto& room = static_cast<NatureFourJuniorRoom&>(Enter(218));
    // The spawn takes each pool's first object, with the room's stats.
    EXPECT_EQ((std::vector<int>{room.fire[0].maxHp, room.fire[0].attack, room.water[0].maxHp,
                                room.water[0].attack, room.earth[0].maxHp, room.earth[0].attack,
                                room.wind[0].maxHp, room.wind[0].attack}),
              (std::vector<int>{100000, 550, 100000, 700, 80000, 500, 80000, 700}));
    h.Step(1);
    const Enemy* order[] = {&room.earth[0], &room.water[0], &room.fire[0], &room.wind[0]};
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(h.SlotEnemy(s), order[s]) << "slot " << s;
      EXPECT_EQ(order[s]->facing, 1);
    }
    for (int s = 0; s < 4; ++s) {
      // Each ranger's barrier lets one element through: worn down first.
      h.SlotEnemy(s)->hp = 1;
      ASSERT_GT(Strike(s), 0) << "slot " << s;
      if (s < 3) {
        h.Step(1);
        EXPECT_EQ(h.Exit(0).kind, EXIT_DOOR);
      }
    }
    KitTestClearSoundLog();
    h.Step(1);
    EXPECT_EQ(Sounds(SND_FANFARE), 1);
    EXPECT_EQ(Flag(151), 1);
    EXPECT_EQ(room.rangerSign.pageCount, visit == 0 ? 2 : 1);
    EXPECT_EQ(PagesShown(), visit == 0 ? 2 : 1);
    EXPECT_EQ(h.Exit(0).kind, EXIT_WARP);
    h.Step(1);
    ASSERT_EQ(Through(), 217);
    EXPECT_EQ(player().x, 50);
    EXPECT_EQ(player().y, 400);
  }
}

// ---- Room 219

TEST_F(HiddenVillage, MasterIsFoughtAsUpepeAloneAndTeachesTheGuard) {
  const int companions[] = {123, 127, 131, 135, 142, 146};
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(::testing::Message() << "visit " << visit);
    Toughen(player());
    for (int f : companions) Flag(f) = 1;
    Flag(131) = 0;     // the robot had never joined
    Flag(139) = 1;     // the Upepe form stays
    Flag(150) = 1;     // and so does the bomber
    player().SetStyle(STYLE_FIRE);
    auto& room = static_cast<MasterUpepeRoom&>(Enter(219));
    EXPECT_EQ(h.SpawnCount(), 0);
    h.Step(1);
    ASSERT_EQ(h.SlotEnemy(0), &room.master[0]);
    EXPECT_EQ(room.master[0].facing, 1);
    for (int f : companions) EXPECT_EQ(Flag(f), 0) << "flag " << f;
    EXPECT_EQ(Flag(139), 1);
    EXPECT_EQ(Flag(150), 1);
    EXPECT_EQ(PagesShown(), 3);
    EXPECT_STREQ(room.greetingSign.pages[2][0], "でもマリは怖いから禁止ね！");
    EXPECT_EQ(player().style, MasterUpepeRoom::kUpepeForm);
    h.Step(3);
    EXPECT_EQ(PagesShown(), 3);

    ASSERT_GT(Strike(0), 0);
    KitTestClearSoundLog();
    h.Step(1);
    for (int f : companions) EXPECT_EQ(Flag(f), 1) << "flag " << f;
    EXPECT_EQ(Sounds(SND_FANFARE), 1);
    EXPECT_EQ(Flag(152), 1);
    EXPECT_EQ(room.defeatSign.pageCount, visit == 0 ? 3 : 1);
    EXPECT_STREQ(room.defeatSign.pages[0][0], "ワシの負けジャァー");
    EXPECT_EQ(PagesShown(), visit == 0 ? 3 : 1);
    EXPECT_EQ(player().style, MasterUpepeRoom::kUpepeForm);
    h.Step(1);
    ASSERT_EQ(Through(), 217);
    EXPECT_EQ(player().x, 50);
    EXPECT_EQ(player().y, 850);
  }
}

// ---- Room 220

TEST_F(HiddenVillage, FragileRoomSpikesHitFor20000) {
  auto& room = static_cast<FragileRoom&>(Enter(220));
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(room.spikes[i].attack, 20000);
    EXPECT_EQ(room.runners[i].attack, 20000);
  }
  room.Spawn();
  const std::vector<std::pair<int, int>> spots = {{300, 100}, {250, 100}, {200, 100}, {50, 850},
                                                  {100, 850}, {150, 850}, {200, 850}, {600, 650},
                                                  {650, 650}, {700, 650}};
  ASSERT_EQ(h.SpawnCount(), 10);
  for (int s = 0; s < 10; ++s) {
    const Enemy* e = h.SlotEnemy(s);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e, s < 7 ? static_cast<const Enemy*>(&room.spikes[s])
                       : static_cast<const Enemy*>(&room.runners[s - 7]));
    EXPECT_EQ(std::make_pair(e->x, e->y), spots[s]) << "slot " << s;
    EXPECT_EQ(e->facing, 1);
    ASSERT_GE(e->attackCount, 1);
    EXPECT_EQ(e->attacks[0].power, 20000) << "slot " << s;
  }
  h.Step(5);
  EXPECT_EQ(h.SpawnCount(), 10);
}

TEST_F(HiddenVillage, ChestsOpenOncePerGame) {
  struct ChestCase {
    int entry, item, flag;
  };
  const ChestCase chests[] = {{0, 7, 218}, {1, 7, 219}, {2, 7, 220}, {3, 38, 221}};
  Toughen(player());
  player().AddItem(7, -7);
  player().AddItem(38, -7);
  for (const ChestCase& c : chests) Flag(c.flag) = 0;
  Room& room = Enter(220);
  for (const ChestCase& c : chests) {
    SCOPED_TRACE(::testing::Message() << "chest " << c.entry);
    RoomObject& chest = *h.Object(c.entry);
    // The first two lie buried in blocks: a burst on them clears the way.
    if (h.Tile(chest.x / 50, chest.y / 50) == 1) {
      ClearAttacks();
      LayBomb(0, chest.x + 25, chest.y + 25);
      room.Event(player());
      ClearAttacks();
    }
    EXPECT_EQ(h.Tile(chest.x / 50, chest.y / 50), 0);
    const int before = player().GetItemCount(c.item);
    PressUpAt(h, chest);
    EXPECT_EQ(Flag(c.flag), 1);
    EXPECT_EQ(player().GetItemCount(c.item), before + 1);
  }
  // A new visit: every chest stays shut.
  Enter(220);
  h.Step(1);
  for (const ChestCase& c : chests) {
    EXPECT_EQ(h.Object(c.entry)->active, 0);
    PressUpAt(h, *h.Object(c.entry));
  }
  EXPECT_EQ(player().GetItemCount(7), 3);
  EXPECT_EQ(player().GetItemCount(38), 1);
}

}  // namespace
