// The three mini-games: the timer from the first frame to the end, the
// gauge held empty and given back, the score of each game, the best score
// and the prize at the end, and the warp back to the heaven hub.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kit/kit_test.h"
#include "rooms/endgame/MiniGames.h"
#include "tests/support/EnemyFixture.h"
#include "tests/rooms_extras/HubWarp.h"
#include "tests/support/RoomRun.h"

namespace {

int RecordFlag(int roomId) {
  switch (roomId) {
    case 187: return Player::huntRecord;
    case 188: return Player::moneyRecord;
    default: return Player::hitAwayRecord;
  }
}

class MiniGame : public RoomRun {
 protected:
  MiniGameRoom& Start(int roomId) {
    Toughen(player());
    auto& room = static_cast<MiniGameRoom&>(Enter(roomId));
    // Where the hub puts the player, or inside the pen for the target game.
    if (roomId == 187) StandAt(0, 0);
    if (roomId == 188) StandAt(500, 700);
    if (roomId == 189) StandAt(100, 900);
    return room;
  }

  // Plays on from a started game with `score` points and one step left:
  // the end comes in the second frame. The exit is taken in the third.
  void EndWithScore(MiniGameRoom& room, int score) {
    room.gameTimer = 1;
    room.killCount = score;
    h.Step(2);
    EXPECT_EQ(room.gameTimer, 0);
  }

  // One frame in which the player's attack lands on the enemy of slot 0.
  void HitSlotZero() {
    Enemy* e = h.SlotEnemy(0);
    ASSERT_NE(e, nullptr);
    AimSlash(player(), *e, 100);
    h.Step(1);
    player().attacks[0].Clear();
  }
};

// ---- The shared frame

class MiniGameFrame : public MiniGame, public testing::WithParamInterface<int> {};

TEST_P(MiniGameFrame, RecordAndGaugeAreZeroUntilTheFirstEvent) {
  Flag(RecordFlag(GetParam())) = 45;
  player().gauge = 90;
  auto& room = static_cast<MiniGameRoom&>(Enter(GetParam()));
  // The overlay may be drawn before any Update ran.
  EXPECT_EQ(room.gameTimer, -1);
  EXPECT_EQ(room.recordAtStart, 0);
  EXPECT_EQ(room.gaugeAtStart, 0);
  room.Draw();
  h.Step(1);
  EXPECT_EQ(room.gameTimer, 3600);
  EXPECT_EQ(room.recordAtStart, 45);
  EXPECT_EQ(room.gaugeAtStart, 90);
}

TEST_P(MiniGameFrame, TimerRunsOutThenGaugeComesBackAndTheHubFollows) {
  const int roomId = GetParam();
  player().gauge = 120;
  MiniGameRoom& room = Start(roomId);
  h.Step(1);
  EXPECT_EQ(room.gameTimer, 3600);
  EXPECT_EQ(player().GetGauge(), 120);   // the start frame leaves it
  h.Step(1);
  EXPECT_EQ(room.gameTimer, 3599);
  EXPECT_EQ(player().GetGauge(), 0);
  // Gauge won in one frame is gone in the next.
  player().AddGauge(50);
  h.Step(1);
  EXPECT_EQ(player().GetGauge(), 0);
  EXPECT_EQ(room.exitCount, 0);

  // 3601 frames after the first, the end; the exit is taken in the next.
  h.SetDrawEvery(600);
  EXPECT_EQ(h.Step(3597), 3597);
  EXPECT_EQ(room.gameTimer, 1);
  EXPECT_EQ(room.exitCount, 0);
  player().invincible = 100;   // no hit may add to the gauge given back
  EXPECT_EQ(h.Step(1), 1);
  EXPECT_EQ(room.gameTimer, 0);
  EXPECT_EQ(room.exitCount, 0);
  EXPECT_EQ(h.Step(1), 1);
  EXPECT_EQ(player().GetGauge(), 120);
  ExpectWarpToHub(h, roomId == 188 ? 950 : 50, 1100);
}

INSTANTIATE_TEST_SUITE_P(Rooms, MiniGameFrame, testing::Values(187, 188, 189));

// ---- The end: best score and prize

struct EndCase {
  int room;
  int score;
  int record;                   // best score before
  int recordAfter;
  std::vector<std::string> pages;   // first lines after "終了！"
  std::map<int, int> items;     // item id -> count given
  int money;
};

void PrintTo(const EndCase& c, std::ostream* os) {
  *os << "room " << c.room << " score " << c.score << " record " << c.record;
}

class MiniGameEnd : public MiniGame, public testing::WithParamInterface<EndCase> {};

TEST_P(MiniGameEnd, RecordAndPrizeByScore) {
  const EndCase& c = GetParam();
  Flag(RecordFlag(c.room)) = c.record;
  const int money = player().GetMoney();
  MiniGameRoom& room = Start(c.room);
  h.Step(1);
  EndWithScore(room, c.score);
  EXPECT_EQ(Flag(RecordFlag(c.room)), c.recordAfter);
  ASSERT_EQ(room.resultSign.pageCount, 1 + static_cast<int>(c.pages.size()));
  EXPECT_STREQ(room.resultSign.pages[0][0], "終了！");
  for (std::size_t i = 0; i < c.pages.size(); ++i)
    EXPECT_STREQ(room.resultSign.pages[i + 1][0], c.pages[i].c_str()) << "page " << i + 1;
  EXPECT_EQ(PagesShown(), room.resultSign.pageCount);
  for (int id = 1; id < 40; ++id) {
    const auto it = c.items.find(id);
    EXPECT_EQ(player().GetItemCount(id), it == c.items.end() ? 0 : it->second) << "item " << id;
  }
  EXPECT_EQ(player().GetMoney() - money, c.money);
}

const char* const kBest = "ハイスコア更新！";

INSTANTIATE_TEST_SUITE_P(
    Scores, MiniGameEnd,
    testing::Values(
        // The hunt: the row of the final score, 399 the participation prize.
        EndCase{187, 399, 0, 399, {kBest, "参加賞"}, {{9, 1}}, 0},
        EndCase{187, 400, 400, 400, {"400達成！"}, {{11, 1}, {12, 1}}, 0},
        EndCase{187, 500, 600, 600, {"500達成！景品"}, {{8, 1}, {11, 1}, {12, 1}}, 0},
        EndCase{187, 600, 599, 600, {kBest, "600達成！景品"}, {{8, 2}, {11, 1}, {12, 1}}, 0},
        // Money: 60 a point plus the bonuses; 0 still shows the page.
        EndCase{188, 0, 0, 0, {"0×60=0"}, {}, 0},
        EndCase{188, 10, 3, 10, {kBest, "10×60=600"}, {}, 600},
        EndCase{188, 55, 55, 55, {"55×60=3300"}, {}, 3300 + 2000 + 1000},
        EndCase{188, 66, 0, 66, {kBest, "66×60=3960"}, {}, 3960 + 4000 + 1000},
        EndCase{188, 67, 0, 67, {kBest, "67×60=4020"}, {}, 4020 + 4000},
        // Unreachable in play (67 at most), kept as written.
        EndCase{188, 77, 0, 77, {kBest, "77×60=4620"}, {}, 4620 + 6000 + 1000},
        // Hit and away: a prize from 500 only.
        EndCase{189, 499, 499, 499, {}, {}, 0},
        EndCase{189, 500, 10, 500, {kBest, "500達成！"}, {{8, 1}}, 0}));

TEST_F(MiniGame, MoneyPrizePageSpellsOutTheBonuses) {
  MiniGameRoom& room = Start(188);
  h.Step(1);
  EndWithScore(room, 66);
  const auto& page = room.resultSign.pages[2];
  EXPECT_STREQ(page[0], "66×60=3960");
  EXPECT_STREQ(page[1], "60overボーナス：4000");
  EXPECT_STREQ(page[2], "ゾロ目ボーナス：1000");
  EXPECT_STREQ(page[3], "合計賞金：8960");
}

TEST_F(MiniGame, EndPaysOnceEvenIfTheWarpWaits) {
  MiniGameRoom& room = Start(189);
  h.Step(1);
  EndWithScore(room, 600);
  EXPECT_EQ(player().GetItemCount(8), 1);
  // The warp stays armed; a further Event in the room gives nothing more.
  room.Event(player());
  EXPECT_EQ(player().GetItemCount(8), 1);
  EXPECT_EQ(room.resultSign.pageCount, 3);
}

// ---- Room 187: kills are the score; the mix by spawn count

TEST_F(MiniGame, HuntScoresKillsAndFillsFiftySlots) {
  Start(187);
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 2);   // one of each of the first two pools
  h.Step(30);
  EXPECT_EQ(h.LiveEnemies(), 50);
  int slot = 0;
  while (h.SlotAlive(slot) == 0) ++slot;
  ASSERT_GT(Strike(slot), 0);
  // Nochis standing together fall to one blow: each one killed scores.
  int dead = 0;
  for (Enemy* e : h.room().Storage()) dead += e->hp <= 0;
  EXPECT_GE(dead, 1);
  EXPECT_EQ(h.KillCount(), dead);
}

TEST_F(MiniGame, HuntMixMovesToStrongerNochisWithTheSpawnCount) {
  struct MixCase {
    int spawnsBefore;
    std::vector<int> pools;   // pools that place one, in order
  };
  const std::vector<MixCase> cases = {
      {0, {0, 1}},      {50, {0, 1, 2}},  {99, {0, 1, 2}}, {100, {1, 2}},
      {151, {1, 2, 3}}, {349, {2, 3}},    {401, {3, 4}},   {449, {3, 4}}, {450, {4}},
  };
  for (const MixCase& c : cases) {
    SCOPED_TRACE(c.spawnsBefore);
    auto& room = static_cast<NochiHuntRoom&>(Start(187));
    room.spawnCount = c.spawnsBefore;
    h.Step(1);
    EXPECT_EQ(room.spawnCount, c.spawnsBefore + static_cast<int>(c.pools.size()));
    for (std::size_t i = 0; i < c.pools.size(); ++i) {
      const int entry = h.SlotEntry(static_cast<int>(i));
      EXPECT_EQ(entry / 50, c.pools[i]) << "slot " << i;
    }
  }
}

// ---- Room 188: treasures, needles and ice

TEST_F(MiniGame, MoneyTableMakesSixtySevenTreasures) {
  int treasures = 0, needles = 0, ice = 0;
  for (int t = 3600; t >= -1; --t) {
    const int s = MoneyCollectionRoom::SpawnsAt(t);
    treasures += (s & MoneyCollectionRoom::kTreasure) != 0;
    needles += (s & MoneyCollectionRoom::kNeedle) != 0;
    ice += (s & MoneyCollectionRoom::kIce) != 0;
  }
  EXPECT_EQ(treasures, 67);
  EXPECT_EQ(needles, 44);
  EXPECT_EQ(ice, 21);
  // Band edges: a needle when t + 30 is a multiple.
  EXPECT_EQ(MoneyCollectionRoom::SpawnsAt(3600), MoneyCollectionRoom::kTreasure);
  EXPECT_EQ(MoneyCollectionRoom::SpawnsAt(3170), MoneyCollectionRoom::kNeedle);
  EXPECT_EQ(MoneyCollectionRoom::SpawnsAt(2340),
            MoneyCollectionRoom::kTreasure | MoneyCollectionRoom::kIce);
  EXPECT_EQ(MoneyCollectionRoom::SpawnsAt(150), 0);
}

TEST_F(MiniGame, MoneyRoomPlacesWhatItsTableSays) {
  ScriptedRandom random;
  random.Install();
  random.SetFallback(1);
  auto& room = static_cast<MoneyCollectionRoom&>(Start(188));
  h.Step(1);
  // The spawn sees the timer before the frame's decrease: t = 2340.
  room.gameTimer = 2340;
  h.Step(1);
  ASSERT_EQ(room.spawnCount, 2);
  const Enemy& treasure = *h.SlotEnemy(0);
  EXPECT_EQ(&treasure, &room.treasures[0]);
  EXPECT_EQ(treasure.facing, 0);
  EXPECT_EQ(treasure.y, 700);
  const Enemy& ice = *h.SlotEnemy(1);
  EXPECT_EQ(&ice, &room.ice[0]);
  EXPECT_EQ(ice.y, 4);   // placed at the top, fallen one step
  room.gameTimer = 3170;
  h.Step(1);
  ASSERT_EQ(room.spawnCount, 3);
  EXPECT_EQ(h.SlotEnemy(2), &room.needles[0]);
  EXPECT_EQ(room.needles[0].facing, 1);
}

TEST_F(MiniGame, MoneyTreasureScoresNeedleTakesIceStuns) {
  auto& room = static_cast<MoneyCollectionRoom&>(Start(188));
  h.Step(1);
  room.SpawnEnemy(&room.treasures[0], 500, 700, 0);
  h.Step(2);
  EXPECT_EQ(h.KillCount(), 1);
  EXPECT_EQ(Sounds(SND_MONEY), 1);
  room.SpawnEnemy(&room.needles[0], 500, 700, 1);
  h.Step(2);
  EXPECT_EQ(h.KillCount(), 0);
  // At 0 a needle leaves the score at 0.
  room.SpawnEnemy(&room.needles[0], 500, 700, 1);
  h.Step(2);
  EXPECT_EQ(h.KillCount(), 0);
  EXPECT_EQ(Sounds(SND_ERROR), 2);
  room.SpawnEnemy(&room.ice[0], 500, 700, 1);
  h.Step(1);
  EXPECT_GT(player().stun, 20);
}

// ---- Room 189: hits on the target score, hits taken cost 5

TEST_F(MiniGame, HitAwayScoresHitsAndLosesFivePerHitTaken) {
  auto& room = static_cast<HitAndAwayRoom&>(Start(189));
  h.Step(1);
  ASSERT_EQ(h.SlotEnemy(0), &room.target[0]);
  // Placed at (250, 850) inside the pen; it has moved one step since.
  EXPECT_NEAR(room.target[0].x, 250, 20);
  EXPECT_NEAR(room.target[0].y, 850, 20);
  HitSlotZero();
  // The point comes with the target's next step, once its stun is over.
  for (int i = 0; i < 60 && h.KillCount() == 0; ++i) h.Step(1);
  EXPECT_EQ(h.KillCount(), 1);
  EXPECT_EQ(room.target[0].alive, 1);
  EXPECT_EQ(room.target[0].hp, room.target[0].maxHp);

  // A hit taken at 3: floored at 0, and the hit points are full again.
  room.killCount = 3;
  player().hp = player().maxHp - 10;
  h.Step(1);
  EXPECT_EQ(h.KillCount(), 0);
  EXPECT_EQ(player().hp, player().maxHp);

  // Hit and hurt in one frame: the loss is floored before the point comes.
  room.killCount = 3;
  room.target[0].stun = 0;
  HitSlotZero();
  player().hp = player().maxHp - 10;
  room.target[0].stun = 0;
  h.Step(1);
  EXPECT_EQ(h.KillCount(), 1);
}

}  // namespace
