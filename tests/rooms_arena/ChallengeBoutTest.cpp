// The two challenge bouts played headless: every opponent struck down
// through the damage rules, its death sequence run to its end, the next one
// stepping in where it ended with its music (and, for the last, the dark
// background); then the fanfare, the bout's flag, the talk and the warp back
// to the hub. Nothing dropped on the way.
#include <string>
#include <vector>

#include "rooms/endgame/ChallengeBouts.h"
#include "tests/support/RoomRun.h"

namespace {

struct Stage {
  int entry;        // storage entry of the opponent
  int music;        // the music it brings (-1: the room's own)
  int background;   // N of backN while it fights
};

struct BoutCase {
  int room;
  int arriveY;
  std::vector<Stage> stages;
  int firstX, firstY;
  bool changeSound;   // SND_CHANGE at each hand-over
  int flag;
  int pages;
};

void PrintTo(const BoutCase& c, std::ostream* os) { *os << "room " << c.room; }

const BoutCase kBouts[] = {
    // Pools in member order: Ruvak4, Ruvak3, Ruvak1, Ruvak2, Ruvak5.
    {169, 0, {{1, -1, 2}, {3, 5, 2}, {2, 4, 2}, {0, 8, 2}, {4, 12, 10}}, 200, 0, true,
     Player::challenge1Won, 1},
    {170, 400, {{0, -1, 2}, {1, 12, 10}}, 200, 400, false, Player::challenge2Won, 2},
};

std::string Music(int n) {
  return "music Sound\\bgm" + std::to_string(n) + ".mp3 " + std::to_string(KIT_PLAY_LOOP);
}

class ChallengeBout : public RoomRun, public testing::WithParamInterface<BoutCase> {
 protected:
  void SetUp() override {
    RoomRun::SetUp();
    Toughen(player());
  }

  Room& EnterBout() {
    Room& room = Enter(GetParam().room);
    player().x = 0;
    player().y = GetParam().arriveY;
    return room;
  }

  // No drop lies in the room.
  void ExpectNothingDropped() {
    for (int i = 0; i < ROOM_OBJECT_COUNT; ++i) EXPECT_EQ(h.room().drops[i].active, 0) << i;
  }

  // The beaten opponent's death sequence runs to its end, the slot held and
  // nobody placed meanwhile. Its last spot.
  std::vector<int> WaitOutDeath() {
    Enemy* beaten = h.SlotEnemy(0);
    const int placed = h.SpawnCount();
    for (int f = 0; f < 600 && beaten->alive != 0; ++f) {
      h.Step(1);
      EXPECT_EQ(h.stop(), RoomHarness::kRan);
      EXPECT_EQ(h.SpawnCount(), placed);
      EXPECT_EQ(h.SlotEnemy(0), beaten);
    }
    EXPECT_EQ(beaten->alive, 0);
    return {beaten->x, beaten->y};
  }
};

TEST_P(ChallengeBout, WonFromTheFirstOpponentToTheHub) {
  const BoutCase& c = GetParam();
  BackgroundMarks marks;
  Room& room = EnterBout();
  EXPECT_EQ(room.exitCount, 0);
  // No opponent of the bouts drops anything.
  for (const Enemy* e : room.Storage())
    for (int v : e->drops) EXPECT_EQ(v, 0);

  // The first opponent in the first update, with the room's music.
  h.Step(1);
  ASSERT_EQ(h.SpawnCount(), 1);
  EXPECT_EQ(h.SlotEntry(0), c.stages[0].entry);
  const int money = player().money;

  for (std::size_t k = 0; k < c.stages.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "opponent " << k + 1);
    const Stage& s = c.stages[k];
    EXPECT_EQ(h.SlotEntry(0), s.entry);
    EXPECT_EQ(h.SlotAlive(0), 1);
    EXPECT_EQ(room.background, BackgroundMarks::kBase + s.background);
    EXPECT_EQ(room.bgm, 6);
    ASSERT_GT(Strike(0), 0);
    ExpectNothingDropped();
    if (k + 1 == c.stages.size()) break;

    const std::vector<int> spot = WaitOutDeath();
    ASSERT_FALSE(HasFatalFailure());
    // The next one steps in at the start of the very next frame, where the
    // beaten one ended, facing left: the event, as the frame runs it.
    KitTestClearSoundLog();
    room.busy = 0;
    room.Event(player());
    ASSERT_EQ(h.SpawnCount(), static_cast<int>(k) + 2);
    const Stage& next = c.stages[k + 1];
    EXPECT_EQ(h.SlotEntry(0), next.entry);
    const Enemy* e = h.SlotEnemy(0);
    EXPECT_EQ((std::vector<int>{e->x, e->y, e->facing}), (std::vector<int>{spot[0], spot[1], 0}));
    EXPECT_EQ(LogCount(Music(next.music)), 1);
    EXPECT_EQ(LogCount("sound " + std::to_string(kSoundBase + SND_CHANGE) + " " +
                       std::to_string(KIT_PLAY_BACK)),
              c.changeSound ? 1 : 0);
    EXPECT_EQ(Sounds(SND_CHANGE), c.changeSound ? 1 : 0);
    EXPECT_EQ(room.busy, 1);
    // Tried once: the following frames place nobody else.
    h.Step(2);
    EXPECT_EQ(h.SpawnCount(), static_cast<int>(k) + 2);
  }

  // The win: the next frame, music stopped, fanfare, flag, talk, warp.
  EXPECT_EQ(Flag(c.flag), 0);
  KitTestClearSoundLog();
  h.Step(1);
  EXPECT_EQ(h.stop(), RoomHarness::kRan);
  EXPECT_EQ(Flag(c.flag), 1);
  EXPECT_EQ(Sounds(SND_FANFARE), 1);
  ASSERT_GE(LogIndex("stopmusic"), 0);
  EXPECT_LT(LogIndex("stopmusic"), LogIndex("sound " + std::to_string(kSoundBase + SND_FANFARE) +
                                            " " + std::to_string(KIT_PLAY_WAIT)));
  EXPECT_EQ(PagesShown(), c.pages);
  EXPECT_EQ(room.busy, 1);
  EXPECT_EQ(player().GetItemCount(RuvakLegend2Room::kProofItem), c.room == 170 ? 1 : 0);
  EXPECT_EQ(player().money, money);
  ASSERT_EQ(room.exitCount, 1);
  EXPECT_EQ(h.Exit(0).kind, EXIT_WARP);
  h.Step(1);
  EXPECT_EQ(Through(), 142);
  EXPECT_EQ((std::vector<int>{player().x, player().y}), (std::vector<int>{50, 1100}));
}

INSTANTIATE_TEST_SUITE_P(Bouts, ChallengeBout, testing::ValuesIn(kBouts));

// The narrators' words, and the proof given again on a later win: held 7
// times it stays 7, the talk shown all the same.
TEST_F(RoomRun, TheRivalsBoutWonWithTheProofAtItsLimit) {
  Toughen(player());
  player().AddItem(RuvakLegend2Room::kProofItem, 7);
  ASSERT_EQ(player().GetItemCount(RuvakLegend2Room::kProofItem), 7);
  auto& room = static_cast<RuvakLegend2Room&>(Enter(170));
  ASSERT_EQ(room.victorySign.pageCount, 2);
  EXPECT_STREQ(room.victorySign.pages[0][0], "グ･･･");
  EXPECT_STREQ(room.victorySign.pages[0][1], "私が負けるとは…。");
  EXPECT_STREQ(room.victorySign.pages[1][0], "「鬼神の証」");
  EXPECT_STREQ(room.victorySign.pages[1][1], "を手に入れた！");
  h.Step(1);
  ASSERT_GT(Strike(0), 0);
  for (int f = 0; f < 600 && h.SpawnCount() < 2; ++f) h.Step(1);
  ASSERT_EQ(h.SpawnCount(), 2);
  ASSERT_GT(Strike(0), 0);
  h.Step(1);
  EXPECT_EQ(PagesShown(), 2);
  EXPECT_EQ(Flag(Player::challenge2Won), 1);
  EXPECT_EQ(player().GetItemCount(RuvakLegend2Room::kProofItem), 7);
  EXPECT_EQ(room.exitCount, 1);

  auto& legend1 = static_cast<RuvakLegend1Room&>(Enter(169));
  ASSERT_EQ(legend1.victorySign.pageCount, 1);
  EXPECT_STREQ(legend1.victorySign.pages[0][0], "まいった！");
  for (int i = 0; i < ROOM_OBJECT_COUNT; ++i) EXPECT_NE(h.Object(i), &legend1.victorySign);
}

// The next opponent comes in the first frame after the death sequence
// ended; and each entry starts the bout from its first opponent.
TEST_F(RoomRun, HandOverTimingAndABoutLeftUnfinishedStartsAgain) {
  Toughen(player());
  Enter(169);
  h.Step(1);
  ASSERT_GT(Strike(0), 0);
  const Enemy* beaten = h.SlotEnemy(0);
  int frames = 0;
  while (frames < 600 && beaten->alive != 0) {
    h.Step(1);
    ++frames;
    EXPECT_EQ(h.SpawnCount(), 1);
  }
  EXPECT_GT(frames, 1);   // the death sequence takes its time
  h.Step(1);
  ASSERT_EQ(h.SpawnCount(), 2);
  EXPECT_EQ(h.SlotEntry(0), 3);   // Ruvak2
  Enter(169);
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 1);
  EXPECT_EQ(h.SlotEntry(0), 1);   // Ruvak3 again
  EXPECT_EQ(Flag(Player::challenge1Won), 0);
}

}  // namespace
