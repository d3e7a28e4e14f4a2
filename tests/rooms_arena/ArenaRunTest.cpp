// The six arena matches played headless: each opponent placed in the first
// update, struck down through the damage rules, the forced exit into the
// next match; the final's fanfare, message, arena flag and bomber, and the
// warp back to the hub; in both stories, first win and again.
#include <string>
#include <vector>

#include "rooms/endgame/Arena.h"
#include "tests/support/RoomRun.h"

namespace {

constexpr int kBomberJoined = ArenaBomberRoom::kBomberJoinedFlag;

struct Match {
  int room;
  int opponentX;
};
constexpr Match kMatches[] = {{163, 600}, {164, 600}, {165, 600},
                              {166, 600}, {167, 200}, {168, 200}};

struct ArenaCase {
  int storyMode;
  int arenaWonBefore;
  int bomberBefore;
  bool bomberJoins;   // the message's second line, and flag 150 set by this win
};

void PrintTo(const ArenaCase& c, std::ostream* os) {
  *os << "story " << c.storyMode << ", won " << c.arenaWonBefore << ", bomber "
      << c.bomberBefore;
}

class ArenaRun : public RoomRun, public testing::WithParamInterface<ArenaCase> {
 protected:
  void SetUp() override {
    RoomRun::SetUp();
    Toughen(player());
    Flag(Player::storyMode) = GetParam().storyMode;
    Flag(Player::arenaWon) = GetParam().arenaWonBefore;
    Flag(kBomberJoined) = GetParam().bomberBefore;
  }

  // One match from the first update to the warp taken; the next room's id.
  int FightMatch(const Match& m) {
    SCOPED_TRACE(testing::Message() << "room " << m.room);
    EXPECT_EQ(h.room().exitCount, 0);
    h.Step(1);
    EXPECT_EQ(h.SpawnCount(), 1);
    const Enemy* opponent = h.SlotEnemy(0);
    EXPECT_NE(opponent, nullptr);
    if (opponent == nullptr) return -1;
    EXPECT_EQ(opponent->alive, 1);
    EXPECT_EQ(h.SlotEntry(0), 0);
    EXPECT_EQ(opponent->facing, 0);
    // Placed at the room's spot (it may have taken its first step).
    EXPECT_GE(opponent->x, m.opponentX - 20);
    EXPECT_LE(opponent->x, m.opponentX + 20);
    // The wide dragon fits inside the room from its spot.
    if (m.room == 167) {
      EXPECT_LE(opponent->x + opponent->width, 650);
    }

    const int kills = Strike(0);
    EXPECT_GT(kills, 0);
    if (kills <= 0) return -1;
    EXPECT_EQ(h.room().exitCount, 0);   // the kill is seen next frame
    const bool final = m.room == 168;
    if (final) {
      EXPECT_EQ(Flag(Player::arenaWon), GetParam().arenaWonBefore);
    }
    h.Step(1);
    EXPECT_EQ(h.stop(), RoomHarness::kRan);
    EXPECT_EQ(h.room().exitCount, 1);
    const RoomExit& e = h.Exit(0);
    EXPECT_EQ(e.kind, EXIT_WARP);
    EXPECT_EQ(Sounds(SND_FANFARE), final ? 1 : 0);
    EXPECT_EQ((std::vector<int>{e.x, e.y}), (std::vector<int>{20000, 20000}));
    if (final) {
      EXPECT_EQ(h.room().busy, 1);
      EXPECT_EQ(Flag(Player::arenaWon), 1);
    }
    // Only one opponent a visit: nothing comes after the kill.
    EXPECT_EQ(h.SpawnCount(), 1);
    h.Step(1);
    return Through();
  }
};

TEST_P(ArenaRun, SixMatchesThenBackToTheHub) {
  const ArenaCase& c = GetParam();

  Enter(163);
  player().x = player().y = 0;
  for (const Match& m : kMatches) {
    ASSERT_EQ(player().GetRoomId(), m.room);
    ASSERT_EQ((std::vector<int>{player().x, player().y}), (std::vector<int>{0, 0}));
    if (m.room < 168) {
      EXPECT_EQ(Flag(Player::arenaWon), c.arenaWonBefore);
    }
    const int money = player().money;
    KitTestClearSoundLog();
    const int next = FightMatch(m);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(next, m.room == 168 ? 142 : m.room + 1);
    // The arena gives no money of its own, and drops nothing.
    EXPECT_EQ(player().money, money);
  }
  EXPECT_EQ(player().GetRoomId(), 142);
  EXPECT_EQ((std::vector<int>{player().x, player().y}), (std::vector<int>{50, 1100}));
  EXPECT_EQ(Flag(Player::arenaWon), 1);
  EXPECT_EQ(Flag(kBomberJoined), c.bomberJoins ? 1 : c.bomberBefore);
}

// The final's win sequence in its order, and the message by story.
TEST_P(ArenaRun, TheFinalsMessage) {
  const ArenaCase& c = GetParam();
  auto& room = static_cast<ArenaBomberRoom&>(Enter(168));
  h.Step(1);
  ASSERT_GT(Strike(0), 0);
  KitTestClearSoundLog();
  h.Step(1);
  EXPECT_EQ(Sounds(SND_FANFARE), 1);
  const int stop = LogIndex("stopmusic");
  ASSERT_GE(stop, 0);
  EXPECT_LT(stop, LogIndex("sound " + std::to_string(kSoundBase + SND_FANFARE) + " " +
                           std::to_string(KIT_PLAY_WAIT)));
  EXPECT_EQ(PagesShown(), 1);
  ASSERT_EQ(room.victorySign.pageCount, 1);
  EXPECT_STREQ(room.victorySign.pages[0][0], "闘技場制覇！");
  EXPECT_STREQ(room.victorySign.pages[0][1], c.bomberJoins ? "ボマーを手に入れた！" : "");
  EXPECT_EQ(Flag(kBomberJoined), c.bomberJoins ? 1 : c.bomberBefore);
  EXPECT_EQ(Flag(Player::arenaWon), 1);
  // The narrator stays out of the room's objects: never drawn, never reached.
  for (int i = 0; i < ROOM_OBJECT_COUNT; ++i) EXPECT_NE(h.Object(i), &room.victorySign);
  h.Step(1);
  EXPECT_EQ(h.stop(), RoomHarness::kExitTaken);
  EXPECT_EQ(h.Exit(h.exitTaken()).destRoom, 142);
}

INSTANTIATE_TEST_SUITE_P(
    Stories, ArenaRun,
    testing::Values(ArenaCase{0, 0, 0, false},   // first story: flag 150 never touched
                    ArenaCase{0, 1, 1, false},   // ... whatever its value; won again
                    ArenaCase{1, 0, 0, true},    // second story, first win: the bomber joins
                    ArenaCase{1, 1, 1, false})); // second story, won again: one line

// Dying in a match ends the run: no arena flag changes, no exit opens.
TEST_F(RoomRun, DyingInAMatchChangesNoArenaFlag) {
  Flag(Player::storyMode) = 1;
  Enter(168);
  player().x = 200;
  player().y = 400;
  player().hp = 1;
  h.Step(3000);
  ASSERT_EQ(h.stop(), RoomHarness::kPlayerDied);
  EXPECT_EQ(Flag(Player::arenaWon), 0);
  EXPECT_EQ(Flag(kBomberJoined), 0);
  EXPECT_EQ(h.room().exitCount, 0);
}

}  // namespace
