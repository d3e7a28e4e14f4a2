// The memory rooms played headless: the pool's souls, the keeper's key, the
// three flashback fights with their memories and warps back, and the king
// with his two rewards and his gauge.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kit/kit_test.h"
#include "rooms/late/MemoryRooms.h"
#include "rooms/middle/DespairVillage.h"
#include "rooms/regions/FireValley.h"
#include "rooms/regions/WaterVillage.h"
#include "rooms/regions/WindMountain.h"
#include "tests/support/RoomRun.h"

namespace {

class MemoryRooms : public RoomRun {
 protected:
  int Items(int id) { return player().GetItemCount(id); }
  int Fanfares() { return Sounds(SND_FANFARE); }
  bool StopBeforeFanfare() {
    const int stop = LogIndex("stopmusic");
    const int fanfare = LogIndex("sound " + std::to_string(kSoundBase + SND_FANFARE) + " " +
                                 std::to_string(KIT_PLAY_WAIT));
    return stop >= 0 && fanfare > stop;
  }
};

// ---- Room 211

TEST_F(MemoryRooms, PoolHoldsTenSoulsAtOnceAndTwentyAVisit) {
  Toughen(player());
  Enter(211);
  StandAt(800, 2050);
  h.Step(30);
  EXPECT_EQ(h.SpawnCount(), 10);   // one a step, then the room is full
  EXPECT_EQ(h.LiveEnemies(), 10);
  for (int s = 0; s < 10; ++s) {
    ASSERT_NE(h.SlotEnemy(s), nullptr);
    EXPECT_EQ(h.SlotEnemy(s)->x >= 0 && h.SlotEnemy(s)->x <= 950, true);
  }

  // A freed slot fills again on the next step, one soul a step, until
  // twenty were placed.
  h.FreeSlot(3);
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 11);
  h.Step(5);
  EXPECT_EQ(h.SpawnCount(), 11);
  for (int s = 0; s < 10; ++s) h.FreeSlot(s);
  for (int step = 1; step <= 9; ++step) {
    h.Step(1);
    EXPECT_EQ(h.SpawnCount(), 11 + step);
  }
  for (int s = 0; s < 10; ++s) h.FreeSlot(s);
  h.Step(10);
  EXPECT_EQ(h.SpawnCount(), 20);
  EXPECT_EQ(h.LiveEnemies(), 0);

  // The next visit starts the count again.
  Enter(211);
  h.Step(1);
  EXPECT_EQ(h.SpawnCount(), 1);
}

// ---- Room 212

struct KeeperCase {
  int story;
  int keysHeld;
  bool drops;
};

TEST_F(MemoryRooms, KeeperDropsTheKeyOnlyToAFirstStoryPlayerWithoutIt) {
  const KeeperCase cases[] = {{0, 0, true}, {0, 1, false}, {1, 0, false}, {1, 1, false}};
  for (const KeeperCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "story " << c.story << ", keys " << c.keysHeld);
    Toughen(player());
    Flag(Player::storyMode) = c.story;
    player().AddItem(32, -7);
    player().AddItem(32, c.keysHeld);
    auto& room = static_cast<MemoryKeeperRoom&>(Enter(212));
    StandAt(100, 400);
    h.Step(1);
    ASSERT_EQ(h.SlotEnemy(0), &room.keeper[0]);
    EXPECT_EQ(room.keeper[0].x, 450);
    EXPECT_EQ(room.keeper[0].y, 400);
    EXPECT_EQ(room.keeper[0].facing, 0);
    const std::vector<int> rows(room.keeper[0].drops, room.keeper[0].drops + 9);
    const std::vector<int> keyRow = {10000, 33, 1, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(rows, c.drops ? keyRow : std::vector<int>(9, 0));

    // The roll: every value gives the key but exactly 10000.
    if (c.drops) {
      int kind = 0;
      int value = 0;
      KitTestSetRandomHook([](int) { return 9999; });
      EXPECT_EQ(room.keeper[0].RollDrop(&kind, &value), 1);
      EXPECT_EQ(kind, 33);
      EXPECT_EQ(value, 1);
      KitTestSetRandomHook([](int) { return 10000; });
      EXPECT_EQ(room.keeper[0].RollDrop(&kind, &value), 0);
      KitTestSetRandomHook(nullptr);
    }

    // The win: the key lies where the keeper fell and is picked up.
    ASSERT_GT(Strike(0), 0);
    const DroppedItem* key = nullptr;
    for (const DroppedItem& d : room.drops)
      if (d.active == 1) key = &d;
    ASSERT_EQ(key != nullptr, c.drops);
    if (key != nullptr) {
      EXPECT_EQ(key->kind, 33);
      for (int i = 0; i < 60 && Items(32) == 0; ++i) {
        StandAt(key->x, key->y);
        h.Step(1);
      }
      EXPECT_EQ(Items(32), 1);
    }
    EXPECT_EQ(h.Exit(0).kind, EXIT_DOOR);   // no event beyond the drop
  }
}

// ---- Rooms 213 to 215

struct FlashbackCase {
  int room;
  int item;
  const char* line;
  std::vector<std::pair<int, int>> spots;   // slot order
  int backRoom, backX, backY;
};

const FlashbackCase kFlashbacks[] = {
    {213, 33, "ある男の記憶１を手に入れた。", {{100, 400}}, 26, 600, 600},
    {214, 34, "ある男の記憶２を手に入れた。", {{200, 300}}, 55, 500, 600},
    // Earth, water, fire, wind.
    {215, 35, "ある男の記憶３を手に入れた。", {{400, 400}, {400, 250}, {0, 600}, {500, 250}}, 67,
     600, 600},
};

class Flashback : public MemoryRooms, public testing::WithParamInterface<FlashbackCase> {};

// Wins the fight: every boss struck down; the kills are seen the next step.
// Before the last, the room neither plays the fanfare nor warps. Each boss
// is worn down first (the rangers' barriers let one element through).
void WinFight(RoomHarness& h, int bosses, const std::function<int(int)>& strike) {
  for (int s = 0; s < bosses; ++s) {
    h.SlotEnemy(s)->hp = 1;
    ASSERT_GT(strike(s), 0) << "slot " << s;
    if (s + 1 < bosses) {
      h.Step(1);
      EXPECT_EQ(h.Exit(0).kind, EXIT_DOOR) << "after " << s + 1 << " kills";
    }
  }
  EXPECT_EQ(h.KillCount(), bosses);
}

TEST_P(Flashback, FirstWinGivesTheMemoryAndWarpsBack) {
  const FlashbackCase& c = GetParam();
  Toughen(player());
  player().AddItem(c.item, -7);
  auto& room = static_cast<FlashbackRoom&>(Enter(c.room));
  // The room's first step places the bosses; read them before anyone moves.
  room.Spawn();
  const int bosses = static_cast<int>(c.spots.size());
  ASSERT_EQ(h.SpawnCount(), bosses);
  for (int s = 0; s < bosses; ++s) {
    ASSERT_NE(h.SlotEnemy(s), nullptr);
    EXPECT_EQ(h.SlotEnemy(s)->x, c.spots[s].first) << "slot " << s;
    EXPECT_EQ(h.SlotEnemy(s)->y, c.spots[s].second) << "slot " << s;
    EXPECT_EQ(h.SlotEnemy(s)->facing, 1);
  }
  h.Step(3);
  EXPECT_EQ(h.SpawnCount(), bosses);

  KitTestClearSoundLog();
  WinFight(h, bosses, [this](int s) { return Strike(s); });
  EXPECT_EQ(Fanfares(), 0);
  EXPECT_EQ(h.Exit(0).kind, EXIT_DOOR);
  h.Step(1);
  EXPECT_EQ(Fanfares(), 1);
  EXPECT_TRUE(StopBeforeFanfare());
  EXPECT_EQ(Items(c.item), 1);
  EXPECT_EQ(room.memorySign.pageCount, 3);
  EXPECT_STREQ(room.memorySign.pages[2][0], c.line);
  EXPECT_EQ(PagesShown(), 3);
  EXPECT_EQ(room.busy, 1);
  EXPECT_EQ(h.Exit(0).kind, EXIT_WARP);

  // The warp is taken at the next step: back where the question stood.
  h.Step(1);
  ASSERT_EQ(Through(), c.backRoom);
  EXPECT_EQ(player().x, c.backX);
  EXPECT_EQ(player().y, c.backY);
}

TEST_P(Flashback, WinWithTheMemoryHeldGivesNothing) {
  const FlashbackCase& c = GetParam();
  Toughen(player());
  player().AddItem(c.item, -7);
  player().AddItem(c.item, 1);
  auto& room = static_cast<FlashbackRoom&>(Enter(c.room));
  h.Step(1);
  WinFight(h, static_cast<int>(c.spots.size()), [this](int s) { return Strike(s); });
  h.Step(1);
  EXPECT_EQ(Fanfares(), 1);
  EXPECT_EQ(Items(c.item), 1);
  EXPECT_EQ(room.memorySign.pageCount, 2);   // the cry and the narration
  EXPECT_EQ(PagesShown(), 2);
  EXPECT_EQ(h.Exit(0).kind, EXIT_WARP);
  h.Step(1);
  EXPECT_EQ(Through(), c.backRoom);
}

INSTANTIATE_TEST_SUITE_P(Memories, Flashback, testing::ValuesIn(kFlashbacks),
                         [](const testing::TestParamInfo<FlashbackCase>& info) {
                           return "Room" + std::to_string(info.param.room);
                         });

// ---- Room 216

class Legend : public MemoryRooms {
 protected:
  UnknownRuvakLegendRoom& EnterAndMeet() {
    Toughen(player());
    auto& room = static_cast<UnknownRuvakLegendRoom&>(Enter(216));
    h.Step(1);
    return room;
  }
  // The king's last phase ends with 1 hit point: the next hit kills.
  void Defeat(UnknownRuvakLegendRoom& room) {
    room.king[0].hp = 1;
    ASSERT_GT(Strike(0), 0);
    KitTestClearSoundLog();
    h.Step(1);
  }
};

TEST_F(Legend, TheKingGreetsThenFightsToHisMusic) {
  auto& room = EnterAndMeet();
  EXPECT_EQ(PagesShown(), 3);
  EXPECT_EQ(room.busy, 1);
  ASSERT_EQ(h.SlotEnemy(0), &room.king[0]);
  EXPECT_EQ(room.king[0].x, 50);
  EXPECT_EQ(room.king[0].y, 300);
  EXPECT_EQ(room.king[0].facing, 1);
  EXPECT_EQ(room.bgm, 15);
  EXPECT_EQ(LogCount("music Sound\\bgm15.mp3 " + std::to_string(KIT_PLAY_LOOP)), 1);
  h.Step(5);
  EXPECT_EQ(PagesShown(), 3);
  EXPECT_EQ(h.SpawnCount(), 1);
  EXPECT_EQ(LogCount("music Sound\\bgm15.mp3 " + std::to_string(KIT_PLAY_LOOP)), 1);
}

TEST_F(Legend, FirstWinGivesTheSwordRightThenJewels) {
  player().AddItem(36, -7);
  player().AddItem(39, -7);
  auto& room = EnterAndMeet();
  Defeat(room);
  EXPECT_EQ(Fanfares(), 1);
  EXPECT_TRUE(StopBeforeFanfare());
  EXPECT_EQ(Items(36), 1);
  EXPECT_EQ(Items(39), 0);
  EXPECT_EQ(room.defeatSign.pageCount, 7);
  EXPECT_STREQ(room.defeatSign.pages[0][0], "ぐふっ・・・・");
  EXPECT_STREQ(room.defeatSign.pages[4][0], "破壊剣の資格を手に入れた！");
  EXPECT_EQ(PagesShown(), 7);
  EXPECT_EQ(h.Exit(0).kind, EXIT_WARP);
  h.Step(1);
  ASSERT_EQ(Through(), 84);
  EXPECT_EQ(player().x, 300);
  EXPECT_EQ(player().y, 0);

  // Every later win: one jewel more, up to seven, the sword kept.
  for (int win = 1; win <= 7; ++win) {
    SCOPED_TRACE(::testing::Message() << "later win " << win);
    auto& again = EnterAndMeet();
    Defeat(again);
    EXPECT_EQ(again.defeatSign.pageCount, 2);
    EXPECT_STREQ(again.defeatSign.pages[1][0], "Ruvakの宝石を手に入れた！");
    EXPECT_EQ(PagesShown(), 2);
    EXPECT_EQ(Items(36), 1);
    EXPECT_EQ(Items(39), std::min(win, 7));
    EXPECT_EQ(h.Exit(0).kind, EXIT_WARP);
  }
}

// The yellow bar: the king's hit points above 100000 against his maximum
// less 100000, drawn from x 11 over at most 389 pixels.
TEST_F(Legend, GaugeShowsTheKingsHitPointsAboveTheHold) {
  auto& room = static_cast<UnknownRuvakLegendRoom&>(Enter(216));
  const unsigned int yellow = KitColor(255, 255, 100);
  const int saved = ImageBank[32];
  ImageBank[32] = 0;   // only the bar is read back
  struct Case {
    int hp;
    int lastYellow;   // -1: no bar
  };
  KingBoss& king = room.king[0];
  const int full = king.maxHp;   // before the king is placed: his built hit points
  ASSERT_EQ(full, 400000);
  for (const Case c : {Case{full, 390}, Case{250000, 200}, Case{100000, -1},
                       Case{1, -1}}) {
    SCOPED_TRACE(::testing::Message() << "hp " << c.hp);
    king.hp = c.hp;
    KitClearScreen();
    room.DrawOverlay();
    if (c.lastYellow < 0) {
      EXPECT_NE(KitTestPixel(11, 20), yellow);
    } else {
      EXPECT_EQ(KitTestPixel(11, 20), yellow);
      EXPECT_EQ(KitTestPixel(c.lastYellow, 20), yellow);
      EXPECT_NE(KitTestPixel(c.lastYellow + 12, 20), yellow);
    }
    EXPECT_NE(KitTestPixel(15, 35), yellow);   // the bar is 19 pixels high
  }
  ImageBank[32] = saved;
}

// The whole chain as a first-story player walks it: the keeper's key from
// the pool, then each memory's question leads into its fight and the win
// back out with the next memory, until the king gives the sword.
TEST_F(MemoryRooms, TheChainFromThePoolToTheKing) {
  Toughen(player());
  Flag(Player::storyMode) = 0;
  for (int item : {32, 33, 34, 35, 36, 39}) player().AddItem(item, -7);

  Enter(211);
  ASSERT_EQ(TakeDoor(450, 150), 212);
  h.Step(1);
  h.SlotEnemy(0)->hp = 1;
  ASSERT_GT(Strike(0), 0);
  for (int i = 0; i < 60 && Items(32) == 0; ++i) {
    for (const DroppedItem& d : h.room().drops)
      if (d.active == 1) StandAt(d.x, d.y);
    h.Step(1);
  }
  ASSERT_EQ(Items(32), 1);
  ASSERT_EQ(TakeDoor(100, 400), 211);

  struct Link {
    int entry;
    int memoryRoom;
    int reward;
    RoomObject& (*question)(Room&);
  };
  const Link links[] = {
      {26, 213, 33, [](Room& r) -> RoomObject& {
         return static_cast<FireValley6Room&>(r).memoryKeyQuestion;
       }},
      {55, 214, 34, [](Room& r) -> RoomObject& {
         return static_cast<WaterVillage6Room&>(r).memoryKeyQuestion;
       }},
      {67, 215, 35, [](Room& r) -> RoomObject& {
         return static_cast<WindMountain2Room&>(r).memoryQuestion;
       }},
      {84, 216, 36, [](Room& r) -> RoomObject& {
         return static_cast<DespairVillageRoom&>(r).sealQuestion;
       }},
  };
  for (const Link& link : links) {
    SCOPED_TRACE(::testing::Message() << "from room " << link.entry);
    Room& entry = Enter(link.entry);
    h.SetAnswer(RoomHarness::kAnswerYes);
    PressUpAt(h, link.question(entry));
    h.Step(5);
    ASSERT_EQ(Through(), link.memoryRoom);
    h.Step(1);
    for (int s = 0; s < h.SlotCount(); ++s) {
      if (h.SlotAlive(s) == 0) continue;
      h.SlotEnemy(s)->hp = 1;
      ASSERT_GT(Strike(s), 0) << "slot " << s;
    }
    h.Step(2);
    ASSERT_EQ(Through(), link.entry);
    EXPECT_EQ(Items(link.reward), 1);
  }
  EXPECT_EQ(Items(39), 0);
}

}  // namespace
