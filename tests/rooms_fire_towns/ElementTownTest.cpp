// The element towns: the soul gift, the shops, inn and save point through
// their windows, the second story's stock and the fire town's narrations.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/ItemShop.h"
#include "core/SkillShop.h"
#include "rooms/regions/ElementTowns.h"
#include "tests/support/RoomRun.h"

namespace {

// One element town: its room id, the item index of its soul, the flag index of the skill the souls
// buy, and where the soul-gift villager stands.
struct TownCase {
  int id;
  int soul;
  int skill;
  int villagerX;
  int villagerY;
};

const TownCase kTowns[] = {
    {21, 15, 105, 800, 200},
    {34, 16, 107, 400, 400},
    {50, 17, 106, 200, 550},
    {66, 18, 108, 300, 250},
};

class TownTest : public testing::Test {
 protected:
  // The harness must come up before any room can be built.
  void SetUp() override { ASSERT_TRUE(h.ok()); }
  // Builds the room and runs 60 frames so objects that settle onto the ground stand where later
  // presses expect them.
  ElementTownRoom& Enter(int id) {
    auto& town = dynamic_cast<ElementTownRoom&>(h.Build(id));
    h.Step(60);   // shops and the save point settle on the ground
    return town;
  }
  // One harness serves the whole test, and player items and flags carry across Build calls, which
  // is why the loops reset them.
  RoomHarness h;
};

// Holding three or more souls shows the villager's question. Yes takes exactly three and sets the
// skill flag.
TEST_F(TownTest, SoulGiftTradesThreeSoulsForTheSkill) {
  for (const TownCase& t : kTowns) {
    SCOPED_TRACE(t.id);
    // 3 is the fewest that shows the question. 7 shows the surplus is kept, since 7 - 3 = 4 souls
    // are left.
    for (int held : {3, 7}) {
      h.player().items[t.soul] = held;
      // Cleared every round because the previous round set it and the harness carries flags over.
      h.Flag(t.skill) = 0;
      ElementTownRoom& town = Enter(t.id);
      EXPECT_EQ(town.soulGiftQuestion.x, t.villagerX);
      EXPECT_EQ(town.soulGiftQuestion.y, t.villagerY);
      EXPECT_EQ(town.soulGiftQuestion.active, 1);
      EXPECT_EQ(town.soulRequestTalk.active, 0);

      h.SetAnswer(RoomHarness::kAnswerYes);
      PressUpAt(h, town.soulGiftQuestion);
      // The answered window leaves the room busy right after the press.
      EXPECT_EQ(town.busy, 1);
      EXPECT_EQ(h.player().items[t.soul], held - 3);
      EXPECT_EQ(h.Flag(t.skill), 1);
      // Gone for good, souls left or not.
      h.Step(1);
      EXPECT_EQ(town.soulGiftQuestion.active, 0);
      EXPECT_EQ(town.soulRequestTalk.active, 0);
      // Pressing where the question stood opens no window once it is inactive, and takes no more
      // souls.
      const int windows = h.windowsOpened();
      PressUpAt(h, town.soulGiftQuestion);
      EXPECT_EQ(h.windowsOpened(), windows);
      EXPECT_EQ(h.player().items[t.soul], held - 3);
    }
  }
}

// kTowns[1] is the earth town, room 34. After No the question is back the next frame, and a later
// Yes takes all three souls.
TEST_F(TownTest, NoTakesNothingAndTheQuestionComesAgain) {
  const TownCase& t = kTowns[1];
  h.player().items[t.soul] = 3;
  ElementTownRoom& town = Enter(t.id);
  h.SetAnswer(RoomHarness::kAnswerNo);
  PressUpAt(h, town.soulGiftQuestion);
  EXPECT_EQ(town.busy, 1);
  EXPECT_EQ(h.player().items[t.soul], 3);
  EXPECT_EQ(h.Flag(t.skill), 0);
  h.Step(1);
  EXPECT_EQ(town.soulGiftQuestion.active, 1);
  h.SetAnswer(RoomHarness::kAnswerYes);
  PressUpAt(h, town.soulGiftQuestion);
  EXPECT_EQ(h.player().items[t.soul], 0);
  EXPECT_EQ(h.Flag(t.skill), 1);
}

// With two souls the villager shows the request talk instead, a single window that changes
// nothing. With the skill flag already set, neither object is shown, even with five souls.
TEST_F(TownTest, FewSoulsShowTheRequestAndALearnedSkillShowsNoVillager) {
  for (const TownCase& t : kTowns) {
    SCOPED_TRACE(t.id);
    h.player().items[t.soul] = 2;
    h.Flag(t.skill) = 0;
    ElementTownRoom& town = Enter(t.id);
    EXPECT_EQ(town.soulGiftQuestion.active, 0);
    EXPECT_EQ(town.soulRequestTalk.active, 1);
    const int windows = h.windowsOpened();
    PressUpAt(h, town.soulRequestTalk);
    EXPECT_EQ(h.windowsOpened(), windows + 1);
    EXPECT_EQ(town.busy, 1);
    EXPECT_EQ(h.player().items[t.soul], 2);

    // Learned elsewhere: no villager, and the souls stay.
    h.player().items[t.soul] = 5;
    h.Flag(t.skill) = 1;
    ElementTownRoom& later = Enter(t.id);
    EXPECT_EQ(later.soulGiftQuestion.active, 0);
    EXPECT_EQ(later.soulRequestTalk.active, 0);
    // Pressing at the question's spot must take nothing while the question is inactive.
    PressUpAt(h, later.soulGiftQuestion);
    EXPECT_EQ(h.player().items[t.soul], 5);
    // Undoes this round's changes to the player before the next town.
    h.Flag(t.skill) = 0;
    h.player().items[t.soul] = 0;
  }
}

// An object that counts its draws.
class DrawCounter : public RoomObject {
 public:
  // Counts how often the overlay called Draw on this object.
  int draws = 0;
  void Draw() override { ++draws; }
};

// A two-row room whose first two members stand in for the villager's question and request, with a
// third member the overlay must leave alone.
class OverlayRoom : public RoomFrame {
 public:
  DrawCounter question, request, other;
  OverlayRoom() {
    // This order makes question member 0 and request member 1, the positions the real towns are
    // checked to use above.
    Members(question, request, other);
    Setup();
  }
  void Setup() override { Tiles("00\n11\n"); }
  void DrawOverlay() override { DrawOverlayTown(); }
};

TEST_F(TownTest, TheOverlayDrawsTheVillagerSignsWhileShown) {
  // In every town the villager's question and request are the first members.
  for (const TownCase& t : kTowns) {
    auto& town = dynamic_cast<ElementTownRoom&>(h.Build(t.id));
    EXPECT_EQ(town.MemberObject(0), &town.soulGiftQuestion);
    EXPECT_EQ(town.MemberObject(1), &town.soulRequestTalk);
  }
  auto* room = new OverlayRoom();
  h.Adopt(room);
  // The pairs cover each one alone, both and neither. The 2 and -1 pair shows that only the value
  // 1 counts as shown.
  const int actives[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, -1}};
  for (const auto& a : actives) {
    room->question.active = a[0];
    room->request.active = a[1];
    room->other.active = 1;
    // Only these two counts are reset each round. other's count keeps adding up, so the single
    // check after the loop covers all five rounds.
    room->question.draws = room->request.draws = 0;
    room->DrawOverlay();
    EXPECT_EQ(room->question.draws, a[0] == 1 ? 1 : 0);
    EXPECT_EQ(room->request.draws, a[1] == 1 ? 1 : 0);
  }
  EXPECT_EQ(room->other.draws, 0);
}

// Stock rows of a shop as (id, price) pairs.
std::vector<int> Stock(const int* ids, const int* prices) {
  // Interleaves four rows as id, price, id, price; both arrays must hold at least four entries.
  std::vector<int> out;
  for (int k = 0; k < 4; ++k) {
    out.push_back(ids[k]);
    out.push_back(prices[k]);
  }
  return out;
}

// Building always lays out the first story's stock. Only in the second story does each frame
// overwrite it with the second stock.
TEST_F(TownTest, EachStoryHasItsStockAndTheSecondIsSetEveryFrame) {
  struct StockCase {
    int id;
    std::vector<int> items1, items2, skills1, skills2;
  } cases[] = {
      {21, {1, 80, 1, 80, 2, 200, 2, 200}, {1, 80, 1, 80, 2, 200, 21, 20000},
       {80, 1, 80, 1, 80, 1, 80, 1}, {121, 3, 121, 3, 121, 3, 121, 3}},
      {34, {1, 80, 1, 80, 9, 250, 2, 200}, {1, 80, 9, 250, 2, 200, 23, 20000},
       {80, 1, 80, 1, 81, 1, 83, 4}, {121, 3, 121, 3, 125, 3, 125, 3}},
      {50, {1, 80, 9, 250, 2, 200, 2, 200}, {1, 80, 9, 250, 2, 200, 23, 20000},
       {80, 1, 80, 1, 81, 1, 95, 4}, {125, 3, 125, 3, 122, 3, 122, 3}},
      {66, {1, 80, 1, 80, 9, 250, 2, 200}, {1, 80, 9, 250, 2, 200, 24, 20000},
       {80, 1, 87, 4, 83, 4, 95, 4}, {128, 6, 128, 6, 122, 3, 122, 3}},
  };
  for (const StockCase& c : cases) {
    SCOPED_TRACE(c.id);
    for (int mode : {0, 1}) {
      h.Flag(Player::storyMode) = mode;
      h.Build(c.id);
      // In each of these towns, object 6 is the item shop and object 9 the skill shop.
      auto* shop = dynamic_cast<ItemShop*>(h.Object(6));
      auto* skills = dynamic_cast<SkillShop*>(h.Object(9));
      ASSERT_NE(shop, nullptr);
      ASSERT_NE(skills, nullptr);
      // Setup always lays out the first story's stock.
      EXPECT_EQ(Stock(shop->wares, shop->prices), c.items1);
      EXPECT_EQ(Stock(skills->skills, skills->costs), c.skills1);
      // The first frame is when the second story's stock appears.
      h.Step(1);
      EXPECT_EQ(Stock(shop->wares, shop->prices), mode == 1 ? c.items2 : c.items1);
      EXPECT_EQ(Stock(skills->skills, skills->costs), mode == 1 ? c.skills2 : c.skills1);
      // Whatever happened to it, the second stock is back the next frame.
      shop->wares[3] = 0;
      skills->skills[0] = 80;
      h.Step(1);
      if (mode == 1) {
        EXPECT_EQ(Stock(shop->wares, shop->prices), c.items2);
        EXPECT_EQ(Stock(skills->skills, skills->costs), c.skills2);
      }
    }
  }
  h.Flag(Player::storyMode) = 0;
}

TEST_F(TownTest, BuyingFromTheShopsThroughTheirWindows) {
  // First story: a herb from the fire town's first row.
  h.player().money = 1000;
  auto& fire = static_cast<FireValley1Room&>(Enter(21));
  // Each key is followed by 0 (no key) so the next one counts as a new press. Z, Z, A, A buys the
  // first row, item 1 at 80, leaving 1000 - 80 = 920.
  h.SetWindowScript({Z, 0, Z, 0, A, 0, A});
  PressUpAt(h, fire.itemShop);
  EXPECT_EQ(fire.busy, 1);
  EXPECT_EQ(h.player().items[1], 1);
  EXPECT_EQ(h.player().money, 920);

  // Second story: the earth town's fourth row is the water god's seal.
  h.Flag(Player::storyMode) = 1;
  h.player().money = 20000;
  auto& earth = static_cast<EarthValley1Room&>(Enter(34));
  // Three DOWN presses reach the fourth row, item 23 at 20000 in the earth town's second stock,
  // which spends all 20000.
  h.SetWindowScript({Z, 0, DOWN, 0, DOWN, 0, DOWN, 0, Z, 0, A, 0, A});
  PressUpAt(h, earth.itemShop);
  EXPECT_EQ(h.player().items[23], 1);
  EXPECT_EQ(h.player().money, 0);

  // A skill from the second story's skill shop: both rows of it grey after.
  h.player().stars = 6;
  auto& wind = static_cast<WindMountain1Room&>(Enter(66));
  // One DOWN selects the wind town's second row, skill 128 for 6 stars, so 6 stars drop to 0.
  h.SetWindowScript({Z, 0, DOWN, 0, Z, 0, A});
  PressUpAt(h, wind.skillShop);
  EXPECT_EQ(h.Flag(128), 1);
  EXPECT_EQ(h.player().stars, 0);
  h.Flag(Player::storyMode) = 0;
}

TEST_F(TownTest, RestingAndSavingThroughTheirWindows) {
  const struct {
    int id;
    int price;
  } inns[] = {{21, 20}, {34, 30}, {50, 40}, {66, 60}};
  // Each town's inn price applies to 100 money and 1 hp. One Z rests, costing the price and
  // filling hp to the maximum.
  for (const auto& c : inns) {
    SCOPED_TRACE(c.id);
    Player& p = h.player();
    p.money = 100;
    p.hp = 1;
    Room& room = Enter(c.id);
    // Object 7 is the inn and object 8 the save point in every town.
    Inn* inn = dynamic_cast<Inn*>(h.Object(7));
    ASSERT_NE(inn, nullptr);
    h.SetWindowScript({Z});
    PressUpAt(h, *inn);
    EXPECT_EQ(room.busy, 1);
    EXPECT_EQ(p.money, 100 - c.price);
    EXPECT_EQ(p.hp, p.maxHp);

    // The file is removed first, so finding it afterwards proves this save wrote it.
    std::filesystem::remove("save.dat");
    SavePoint* save = dynamic_cast<SavePoint*>(h.Object(8));
    ASSERT_NE(save, nullptr);
    h.SetWindowScript({Z});
    PressUpAt(h, *save);
    EXPECT_TRUE(std::filesystem::exists("save.dat"));
  }
}

class FireTownNarrationTest : public TownTest {};

// In the fire town the first frame turns the unlocked story switch to open with one window, and
// later frames open none.
TEST_F(FireTownNarrationTest, TheStorySwitchIsIntroducedOnTheFirstFrame) {
  h.Flag(Player::storySwitchState) = STORY_SWITCH_UNLOCKED;
  Room& town = h.Build(21);
  h.Step(1);
  EXPECT_EQ(h.windowsOpened(), 1);
  EXPECT_EQ(town.busy, 1);
  EXPECT_EQ(h.Flag(Player::storySwitchState), STORY_SWITCH_OPEN);
  EXPECT_EQ(h.Flag(Player::secondStoryIntro), 0);   // first story: no intro
  h.Step(3);
  EXPECT_EQ(h.windowsOpened(), 1);

  // Now the save point offers its window again.
  std::filesystem::remove("save.dat");
  auto& fire = static_cast<FireValley1Room&>(town);
  // Sixty frames let the save point settle before the press.
  h.Step(60);
  h.SetWindowScript({Z});
  PressUpAt(h, fire.savePoint);
  EXPECT_TRUE(std::filesystem::exists("save.dat"));
}

// In the second story the congratulation and the intro share one window in the first frame.
// secondStoryIntro then keeps both from coming back when the room is built again.
TEST_F(FireTownNarrationTest, BothNarrationsOpenInOneFrameInTheSecondStory) {
  h.Flag(Player::storySwitchState) = STORY_SWITCH_UNLOCKED;
  h.Flag(Player::storyMode) = 1;
  auto& town = static_cast<FireValley1Room&>(h.Build(21));
  // Count the pages shown: three of the congratulation, two of the intro.
  EXPECT_EQ(town.clearTalk.pageCount, 3);
  EXPECT_EQ(town.secondStoryTalk.pageCount, 2);
  h.Step(1);
  EXPECT_EQ(h.windowsOpened(), 1);
  EXPECT_EQ(h.Flag(Player::storySwitchState), STORY_SWITCH_OPEN);
  EXPECT_EQ(h.Flag(Player::secondStoryIntro), 1);
  // Once per second story.
  h.Build(21);
  h.Step(2);
  EXPECT_EQ(h.windowsOpened(), 1);
}

// Rooms 34, 50 and 66 open no window and leave both flags as they were, even in the second story.
TEST_F(FireTownNarrationTest, OtherTownsLeaveTheFlagsAlone) {
  h.Flag(Player::storySwitchState) = STORY_SWITCH_UNLOCKED;
  h.Flag(Player::storyMode) = 1;
  for (int id : {34, 50, 66}) {
    h.Build(id);
    h.Step(2);
  }
  EXPECT_EQ(h.windowsOpened(), 0);
  EXPECT_EQ(h.Flag(Player::storySwitchState), STORY_SWITCH_UNLOCKED);
  EXPECT_EQ(h.Flag(Player::secondStoryIntro), 0);
}

}  // namespace
