// The hub's gates: each question answers exactly on its condition, and its
// yes does what the gate table says (style flags, the trial's step, money
// taken, the warp's target). The gate tile to the sealed land, the castle
// door and the rematch and robot lines follow the player's flags, items and
// story frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rooms/late/HeavenHub.h"
#include "tests/support/RoomRun.h"

namespace {

// The story flag: 0 is the first story and 1 the second, as FirstStory and SecondStory set it.
constexpr int kStory = Player::storyMode;
// A GateCase room of kNoWarp means the yes must leave the run going and the warp exit not set to
// EXIT_WARP.
constexpr int kNoWarp = -1;

// One row of the gate table. given adjusts a player already reset to defaults, question is
// resolved against the built hub, and then checks the player once the answer has run.
struct GateCase {
  const char* name;
  std::function<void(Player&)> given;
  QuestionSign HeavenRoom::*question;   // where Up is pressed: a question's spot
  bool window;                          // a window opened there
  int room;                             // the warp's target, kNoWarp when none
  // x and y are the warp's destination, compared with destX and destY; rows with kNoWarp leave
  // them 0 and they go unchecked.
  int x;
  int y;
  std::function<void(const Player&)> then;
};

void FirstStory(Player& p) { p.flags[kStory] = 0; }
void SecondStory(Player& p) { p.flags[kStory] = 1; }
// Every style flag is 1, each trial step is 8 and the style is 2, so EnteredTrial can see exactly
// one style flag kept, one step reset and the style back to 0.
void AllStyles(Player& p) {
  for (int f : HeavenRoom::kStyleFlags) p.flags[f] = 1;
  for (int e = 0; e < 4; ++e) p.flags[Player::trialStep + e] = 8;
  p.SetStyle(2);
}
// Step 8 on all four trials counts as passed. The "one trial short" row lowers the wind step to 7
// and gets no warp even with the arena won.
void AllTrialsPassed(Player& p) {
  for (int e = 0; e < 4; ++e) p.flags[Player::trialStep + e] = 8;
}
// Sets the balance to exactly n by adding the difference. From 9000 with n 5000 this adds -4000.
void Money(Player& p, int n) { p.AddMoney(n - p.GetMoney()); }

// A trial's yes: its own style flag kept, the other three cleared, its step
// back to 0, the others untouched, the normal style.
std::function<void(const Player&)> EnteredTrial(int element) {
  // The element is captured by value because the checker runs long after EnteredTrial returns. The
  // table uses 0 for fire, 1 for water, 2 for earth and 3 for wind.
  return [element](const Player& p) {
    for (int e = 0; e < 4; ++e) {
      EXPECT_EQ(p.flags[HeavenRoom::kStyleFlags[e]], e == element ? 1 : 0) << "style " << e;
      EXPECT_EQ(p.flags[Player::trialStep + e], e == element ? 0 : 8) << "trial " << e;
    }
    EXPECT_EQ(p.GetStyle(), 0);
  };
}
std::function<void(const Player&)> MoneyLeft(int n) {
  return [n](const Player& p) { EXPECT_EQ(p.GetMoney(), n); };
}
// The after-check for rows whose window and warp are all there is to test.
void Nothing(const Player&) {}

// The fire and water trial spots serve twice. In the first story they warp to the trials and take
// no money. In the second they are the hunt (5000) and the money game (3000): 4999 or 2999 still
// opens a window but neither warps nor charges, and 8000 loses only 3000, leaving 5000.
const std::vector<GateCase> kGates = {
    {"legend arena, extras unlocked", [](Player& p) { p.flags[Player::extrasUnlocked] = 1; },
     &HeavenRoom::legendArenaQuestion, true, 209, 50, 50, Nothing},
    {"legend arena, second story", [](Player& p) { SecondStory(p); p.flags[Player::extrasUnlocked] = 1; },
     &HeavenRoom::legendArenaQuestion, true, 209, 50, 50, Nothing},
    {"legend arena, locked", FirstStory, &HeavenRoom::legendArenaQuestion, false, kNoWarp, 0, 0, Nothing},
    {"survival, extras unlocked", [](Player& p) { p.flags[Player::extrasUnlocked] = 1; },
     &HeavenRoom::survivalQuestion, true, 210, 550, 50, Nothing},
    {"survival, locked", FirstStory, &HeavenRoom::survivalQuestion, false, kNoWarp, 0, 0, Nothing},
    {"way back", FirstStory, &HeavenRoom::wayBackQuestion, true, 108, 900, 800, Nothing},
    {"way back, second story", SecondStory, &HeavenRoom::wayBackQuestion, true, 108, 900, 800, Nothing},
    {"fire trial", AllStyles, &HeavenRoom::fireTrialQuestion, true, 143, 0, 0, EnteredTrial(0)},
    {"water trial", AllStyles, &HeavenRoom::waterTrialQuestion, true, 148, 0, 0, EnteredTrial(1)},
    {"earth trial", AllStyles, &HeavenRoom::earthTrialQuestion, true, 153, 0, 0, EnteredTrial(2)},
    {"wind trial", AllStyles, &HeavenRoom::windTrialQuestion, true, 158, 0, 0, EnteredTrial(3)},
    {"fire trial spot with money, first story",
     [](Player& p) { Money(p, 10000); }, &HeavenRoom::fireTrialQuestion, true, 143, 0, 0, MoneyLeft(10000)},
    {"wind trial spot, second story", SecondStory, &HeavenRoom::windTrialQuestion, false, kNoWarp, 0, 0,
     Nothing},
    {"earth trial spot, second story", SecondStory, &HeavenRoom::earthTrialQuestion, false, kNoWarp, 0, 0,
     Nothing},
    {"arena", FirstStory, &HeavenRoom::arenaQuestion, true, 163, 0, 0, Nothing},
    {"arena, second story", SecondStory, &HeavenRoom::arenaQuestion, true, 163, 0, 0, Nothing},
    {"first bout, all passed and arena won",
     [](Player& p) { AllTrialsPassed(p); p.flags[Player::arenaWon] = 1; }, &HeavenRoom::challenge1Question,
     true, 169, 0, 0, Nothing},
    {"first bout, arena not won", AllTrialsPassed, &HeavenRoom::challenge1Question, true, kNoWarp, 0, 0,
     Nothing},
    {"first bout, one trial short",
     [](Player& p) { AllTrialsPassed(p); p.flags[Player::trialStep + 3] = 7; p.flags[Player::arenaWon] = 1; },
     &HeavenRoom::challenge1Question, true, kNoWarp, 0, 0, Nothing},
    {"first bout, second story", SecondStory, &HeavenRoom::challenge1Question, true, 169, 0, 0, Nothing},
    {"second bout, first won", [](Player& p) { p.flags[Player::challenge1Won] = 1; },
     &HeavenRoom::challenge2Question, true, 170, 0, 400, Nothing},
    {"second bout, first not won", FirstStory, &HeavenRoom::challenge2Question, true, kNoWarp, 0, 0, Nothing},
    {"second bout, second story", SecondStory, &HeavenRoom::challenge2Question, true, 170, 0, 400, Nothing},
    {"hunt, 5000", [](Player& p) { SecondStory(p); Money(p, 5000); }, &HeavenRoom::fireTrialQuestion, true,
     187, 0, 0, MoneyLeft(0)},
    {"hunt, 4999", [](Player& p) { SecondStory(p); Money(p, 4999); }, &HeavenRoom::fireTrialQuestion, true,
     kNoWarp, 0, 0, MoneyLeft(4999)},
    {"money game, 3000", [](Player& p) { SecondStory(p); Money(p, 3000); }, &HeavenRoom::waterTrialQuestion,
     true, 188, 500, 600, MoneyLeft(0)},
    {"money game, 2999", [](Player& p) { SecondStory(p); Money(p, 2999); }, &HeavenRoom::waterTrialQuestion,
     true, kNoWarp, 0, 0, MoneyLeft(2999)},
    {"money game, 8000: only its own price", [](Player& p) { SecondStory(p); Money(p, 8000); },
     &HeavenRoom::waterTrialQuestion, true, 188, 500, 600, MoneyLeft(5000)},
};

class HubGate : public RoomRun {
 protected:
  // Valid only after the hub has been entered; the cast assumes the current room is the hub.
  HeavenRoom& Hub() { return static_cast<HeavenRoom&>(h.room()); }
  // Enters the hub, lets the event set up the frame, and presses Up at a
  // spot (the player arriving there on foot is shown elsewhere).
  void PressUpAtSpot(int x, int y) {
    h.Step(1);
    StandAt(x, y);
    PressUp();
  }
};

TEST_F(HubGate, EachGateOpensOnItsConditionAndItsYesDoesWhatTheTableSays) {
  for (const GateCase& c : kGates) {
    SCOPED_TRACE(c.name);
    // Copying a fresh Player's flags wipes whatever earlier rows set. Items, money and style are
    // cleared by hand, so each row starts from the same player before given runs.
    Player fresh;
    player().flags[kStory] = 0;
    std::copy(std::begin(fresh.flags), std::end(fresh.flags), std::begin(player().flags));
    for (int& n : player().items) n = 0;
    Money(player(), 0);
    player().SetStyle(0);
    c.given(player());
    // Toughen comes after given, so the prepared flags and money are set before the player is
    // hardened.
    Toughen(player());

    Enter(HeavenRoom::kRoomId);
    // One frame lets the hub's event activate and position the questions for this player's flags
    // before Up is pressed.
    h.Step(1);
    const QuestionSign& spot = Hub().*c.question;
    // The count is taken before the press, so only a window opened by this press counts.
    const int windows = h.windowsOpened();
    StandAt(spot.x, spot.y);
    PressUp();
    EXPECT_EQ(h.windowsOpened() > windows, c.window);
    if (c.window) {
      EXPECT_EQ(h.room().busy, 1);
    }
    // A yes that warps shows up a frame later, so the run is stepped once more if it has not
    // already stopped.
    if (h.stop() == RoomHarness::kRan) h.Step(1);
    if (c.room == kNoWarp) {
      EXPECT_EQ(h.stop(), RoomHarness::kRan);
      EXPECT_NE(h.Exit(HeavenRoom::kWarpExit).kind, EXIT_WARP);
    } else {
      ASSERT_EQ(h.stop(), RoomHarness::kExitTaken);
      EXPECT_EQ(h.exitTaken(), HeavenRoom::kWarpExit);
      const RoomExit& e = h.Exit(HeavenRoom::kWarpExit);
      // The warp exit's own position is always expected at (20000, 20000); only its destination
      // changes from row to row.
      EXPECT_EQ(std::vector<int>({e.kind, e.x, e.y, e.destRoom, e.destX, e.destY}),
                std::vector<int>({EXIT_WARP, 20000, 20000, c.room, c.x, c.y}));
    }
    c.then(player());
  }
}

TEST_F(HubGate, ANoAnswerMarksTheFrameBusyAndChangesNothingElse) {
  AllStyles(player());
  Money(player(), 9000);
  // Every question asked from here on is answered no.
  h.SetAnswer(RoomHarness::kAnswerNo);
  for (auto question : {&HeavenRoom::fireTrialQuestion, &HeavenRoom::wayBackQuestion,
                        &HeavenRoom::arenaQuestion}) {
    Enter(HeavenRoom::kRoomId);
    h.Step(1);
    const QuestionSign& q = Hub().*question;
    StandAt(q.x, q.y);
    PressUp();
    EXPECT_EQ(h.room().busy, 1);
    h.Step(2);
    EXPECT_EQ(h.stop(), RoomHarness::kRan);
    // Exit 1, the upper door to 171, stays a door; a no does not turn it into the warp.
    EXPECT_EQ(h.Exit(1).kind, EXIT_DOOR);
    EXPECT_EQ(h.Exit(1).destRoom, 171);
  }
  // With no answered, the flags, trial steps, style and money are all exactly as AllStyles and
  // Money(9000) left them.
  for (int e = 0; e < 4; ++e) EXPECT_EQ(player().flags[HeavenRoom::kStyleFlags[e]], 1);
  for (int e = 0; e < 4; ++e) EXPECT_EQ(player().flags[Player::trialStep + e], 8);
  EXPECT_EQ(player().GetStyle(), 2);
  EXPECT_EQ(player().GetMoney(), 9000);
}

TEST_F(HubGate, TheGateTileOpensOnlyWithBothProofsAndClosesWhenEitherGoes) {
  Enter(HeavenRoom::kRoomId);
  struct Step {
    int king;
    int demon;
    int tile;
  };
  // Each step gives the king's and the demon's proof counts and the expected gate tile (1 a wall,
  // 0 open). The toggling shows the tile is checked every frame rather than latched, and {3, 2}
  // shows that counts above 1 also open it.
  for (const Step s : {Step{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 0}, {0, 1, 1}, {1, 1, 0}, {1, 0, 1},
                       {3, 2, 0}}) {
    // The items change while the player stays in the room; only a frame step follows.
    player().items[HeavenRoom::kKingProof] = s.king;
    player().items[HeavenRoom::kDemonProof] = s.demon;
    h.Step(1);
    EXPECT_EQ(h.Tile(HeavenRoom::kGateColumn, HeavenRoom::kGateRow), s.tile)
        << s.king << " " << s.demon;
  }
}

TEST_F(HubGate, WithBothProofsTheUpperDoorIsReachedOnFoot) {
  player().items[HeavenRoom::kKingProof] = 1;
  player().items[HeavenRoom::kDemonProof] = 1;
  Toughen(player());
  Enter(HeavenRoom::kRoomId);
  h.Step(1);
  // Standing on the ledge left of the gate, walking right into the alcove.
  StandAt(350, 100);
  // Thirty frames of holding right from x 350 should end within the alcove around the door at 450.
  h.Step(30, KIT_PAD_RIGHT);
  EXPECT_GE(player().x, 420);
  EXPECT_LE(player().x, 480);
  // The door is taken from wherever the walk stopped, at the alcove's height.
  EXPECT_EQ(TakeDoor(player().x, 100), 171);

  // Without the demon's proof the wall holds.
  player().items[HeavenRoom::kDemonProof] = 0;
  Enter(HeavenRoom::kRoomId);
  h.Step(1);
  StandAt(350, 100);
  h.Step(30, KIT_PAD_RIGHT);
  // Without the demon's proof the gate tile stays solid and the walk ends short of 400.
  EXPECT_LT(player().x, 400);
}

TEST_F(HubGate, TheCastleDoorStandsOnTheAlcovesRoofOnlyWhileItsFlagIsSet) {
  Enter(HeavenRoom::kRoomId);
  // Without the castle flag the hub keeps its three exits.
  h.Step(2);
  EXPECT_EQ(h.room().exitCount, 3);
  Flag(Player::castleDoorOpen) = 1;
  Enter(HeavenRoom::kRoomId);
  h.Step(1);
  // Setting the flag and re-entering adds a fourth exit at (450, 0), leading to room 190 and
  // landing the player at y 450.
  ASSERT_EQ(h.room().exitCount, 4);
  const RoomExit& door = h.Exit(3);
  EXPECT_EQ(std::vector<int>({door.active, door.kind, door.x, door.y, door.destRoom, door.destX, door.destY}),
            std::vector<int>({1, EXIT_DOOR, 450, 0, 190, 0, 450}));
  EXPECT_EQ(TakeDoor(450, 0), 190);
  EXPECT_EQ(player().y, 450);
}

// Converting to std::string makes EXPECT_EQ compare the text rather than pointers.
std::string Line(const TextPage& page, int i) { return page[i]; }

TEST_F(HubGate, TheBoutQuestionsSpeakRematchLinesThenRobotLines) {
  auto first = [&] { return Line(Hub().challenge1Question.question, 0); };
  auto second = [&] { return Line(Hub().challenge2Question.question, 0); };
  Flag(Player::challenge1Won) = 0;
  Enter(HeavenRoom::kRoomId);
  h.Step(1);
  // Before the first bout is won and without the trials, the refusal sign stands in the first
  // bout's place and its question stays inactive.
  EXPECT_EQ(Hub().challenge1RefusalSign.active, 1);
  EXPECT_EQ(Hub().challenge1Question.active, 0);
  EXPECT_EQ(first(), "来たか･･･");

  // A bout won once: its question comes back with the rematch line.
  AllTrialsPassed(player());
  Flag(Player::arenaWon) = 1;
  Flag(Player::challenge1Won) = 1;
  Flag(Player::challenge2Won) = 1;
  Enter(HeavenRoom::kRoomId);
  h.Step(1);
  EXPECT_EQ(first(), "君か。");
  EXPECT_EQ(second(), "再戦ＤＡ！");
  EXPECT_EQ(Line(Hub().challenge2Question.yesPages[0], 0), "バラバラにしてあげるＹＯ！");
  EXPECT_EQ(Hub().challenge1Question.active, 1);
  EXPECT_EQ(Hub().challenge1RefusalSign.active, 0);

  // The second story's robots replace both, whatever the flags.
  Flag(kStory) = 1;
  Enter(HeavenRoom::kRoomId);
  h.Step(1);
  EXPECT_EQ(first(), "グギギ・・");
  EXPECT_EQ(second(), "ワタシハマリロボ！");
  // In the second story the fire and water arrows' second line names the hunt and the money game,
  // the games that take those trial spots.
  EXPECT_EQ(Line(Hub().fireArrowSign.pages[0], 1), "ノチ狩りゲーム");
  EXPECT_EQ(Line(Hub().waterArrowSign.pages[0], 1), "金集めゲーム");
}

// Re-entering a passed trial loses its legend shop and, in the first story,
// the first bout, until it is passed again.
TEST_F(HubGate, ShopSlotsFollowTheTrialsAndTheStory) {
  AllTrialsPassed(player());
  Flag(Player::arenaWon) = 1;
  Enter(HeavenRoom::kRoomId);
  h.Step(1);
  // With every trial passed and the arena won, slot 6 holds the extreme shop and slots 13 to 16
  // the four legend shops.
  EXPECT_EQ(h.Object(6), &Hub().extremeSkillShop);
  EXPECT_EQ(h.Object(13), &Hub().legendFireSkillShop);
  EXPECT_EQ(h.Object(14), &Hub().legendWaterSkillShop);
  EXPECT_EQ(h.Object(15), &Hub().legendEarthSkillShop);
  EXPECT_EQ(h.Object(16), &Hub().legendWindSkillShop);
  EXPECT_EQ(Hub().challenge1Question.active, 1);

  // Answering yes at the earth trial warps to 153 and resets only the earth step to 0.
  const QuestionSign& earth = Hub().earthTrialQuestion;
  StandAt(earth.x, earth.y);
  PressUp();
  h.Step(1);
  EXPECT_EQ(Through(), 153);
  EXPECT_EQ(Flag(Player::trialStep + 2), 0);
  Enter(HeavenRoom::kRoomId);
  h.Step(1);
  // Back in the hub, slot 15 (the earth legend shop) is empty while the water one keeps slot 14,
  // and the first bout falls back to its refusal sign.
  EXPECT_EQ(h.ObjectSlotIsMember(15), 0);
  EXPECT_EQ(h.Object(14), &Hub().legendWaterSkillShop);
  EXPECT_EQ(Hub().challenge1Question.active, 0);
  EXPECT_EQ(Hub().challenge1RefusalSign.active, 1);

  // The second story: the companions' and the steel, seal, power and
  // ultimate shops; the wind and earth arrows leave.
  Flag(kStory) = 1;
  Enter(HeavenRoom::kRoomId);
  h.Step(1);
  // In the second story the seal, power, steel, ultimate and companion shops take these slots.
  const std::vector<std::pair<int, const RoomObject*>> slots = {
      {1, &Hub().sealShop},          {2, &Hub().powerSkillShop},    {6, &Hub().steelSkillShop},
      {12, &Hub().ultimateSkillShop}, {13, &Hub().phoenixSkillShop}, {14, &Hub().natureSkillShop},
      {15, &Hub().deepSeaSkillShop}, {16, &Hub().windGodSkillShop}};
  for (const auto& [slot, object] : slots) EXPECT_EQ(h.Object(slot), object) << "slot " << slot;
  // Slots 8 and 9, the wind and earth arrows in the first story, are left empty.
  EXPECT_EQ(h.ObjectSlotIsMember(8), 0);
  EXPECT_EQ(h.ObjectSlotIsMember(9), 0);
  EXPECT_EQ(Hub().windTrialQuestion.active, 0);
  EXPECT_EQ(Hub().earthTrialQuestion.active, 0);
}

}  // namespace
