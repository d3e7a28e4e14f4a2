// The castle played headless from its first floor with castleStep 0: down
// through the basements to Nomi, back up through the opened gate, up the
// floors to Death, on to the divine god and the evil god, through the
// peace ending's roll to the heaven hub; castleStep, the extras flags of
// both stories and the full restores held are checked at every step.
#include <string>

#include "rooms/endgame/Castle.h"
#include "rooms/endgame/FinalBoss.h"
#include "tests/support/RoomRun.h"

namespace {

constexpr int kJuice = 10;

class CastleClimb : public RoomRun {
 protected:
  void SetUp() override {
    RoomRun::SetUp();
    Toughen(player());
    h.SetWindowPassLimit(1000000);   // the staff roll runs to its end
  }
  int Step() { return Flag(Player::castleStep); }
  // castleStep, the extras of this story and of the other, the full
  // restores held and the count sealed away.
  std::vector<int> State() {
    return {Flag(Player::castleStep), Flag(Player::extrasUnlocked),
            Flag(EvilGodChaos2Room::kOtherStoryExtras), player().GetItemCount(kJuice),
            Flag(Player::sealedJuiceCount)};
  }
  // Walks through doors, room by room.
  void Doors(std::initializer_list<std::pair<std::pair<int, int>, int>> doors) {
    for (const auto& [spot, room] : doors) {
      SCOPED_TRACE(testing::Message() << "door to " << room);
      ASSERT_EQ(TakeDoor(spot.first, spot.second), room);
      h.Step(1);
    }
  }
  static bool MusicPlayed(int number) {
    const std::string prefix = "music Sound\\bgm" + std::to_string(number) + ".mp3";
    for (const std::string& line : KitTestSoundLog())
      if (line.rfind(prefix, 0) == 0) return true;
    return false;
  }
};

TEST_F(CastleClimb, FromTheFirstFloorToThePeaceEnding) {
  player().AddItem(kJuice, 3);
  Flag(Player::castleStep) = 0;

  // ---- The first floor: the gate is shut.
  Enter(190);
  h.Step(1);
  EXPECT_EQ(h.Tile(18, 8), 1);
  EXPECT_EQ(h.Tile(19, 8), 1);
  EXPECT_EQ((State()), (std::vector<int>{0, 0, 0, 3, 0}));

  // ---- Down the basements to Nomi.
  Doors({{{50, 800}, 191}, {{200, 750}, 192}, {{950, 750}, 193}, {{950, 750}, 194},
         {{950, 750}, 195}, {{950, 750}, 196}});
  EXPECT_EQ(player().x, 0);
  EXPECT_EQ(player().y, 450);
  auto& nomiRoom = static_cast<VersusNomiRoom&>(h.room());
  ASSERT_EQ(h.SlotEnemy(0), &nomiRoom.nomi[0]);
  EXPECT_EQ(nomiRoom.exitCount, 0);
  h.Step(3);
  EXPECT_EQ(h.SpawnCount(), 1);

  // Killed; the fanfare in the next frame, the door in the one after.
  ASSERT_GT(Strike(0), 0);
  EXPECT_EQ(Step(), 0);
  KitTestClearSoundLog();
  h.Step(1);
  EXPECT_EQ(Step(), 1);
  EXPECT_EQ(Sounds(SND_FANFARE), 1);
  EXPECT_EQ(LogIndex("stopmusic"), 0);
  EXPECT_EQ(nomiRoom.busy, 1);
  EXPECT_EQ(nomiRoom.exitCount, 0);
  h.Step(1);
  ASSERT_EQ(nomiRoom.exitCount, 1);
  EXPECT_EQ(Sounds(SND_FANFARE), 1);
  EXPECT_EQ((State()), (std::vector<int>{1, 0, 0, 3, 0}));

  // ---- Back up to the first floor, whose gate stands open.
  Doors({{{0, 450}, 195}, {{0, 200}, 194}, {{0, 200}, 193}, {{0, 200}, 192}, {{0, 200}, 191},
         {{0, 200}, 190}});
  EXPECT_EQ(player().x, 50);
  EXPECT_EQ(player().y, 800);
  EXPECT_EQ(h.Tile(18, 8), 0);
  EXPECT_EQ(h.Tile(19, 8), 0);

  // ---- Up the floors to Death.
  Doors({{{0, 200}, 197}, {{0, 200}, 198}, {{0, 200}, 199}, {{700, 750}, 200}, {{700, 200}, 202},
         {{950, 300}, 203}});
  auto& deathRoom = static_cast<RuvakCastle7Room&>(h.room());
  ASSERT_EQ(h.SlotEnemy(0), &deathRoom.death[0]);
  EXPECT_EQ((State()), (std::vector<int>{2, 0, 0, 3, 0}));
  EXPECT_EQ(deathRoom.exitCount, 0);
  ASSERT_GT(Strike(0), 0);
  EXPECT_EQ(Step(), 2);
  h.Step(1);
  EXPECT_EQ(Step(), 3);
  KitTestClearSoundLog();
  h.Step(1);
  EXPECT_EQ(Step(), 4);
  EXPECT_EQ(Sounds(SND_FANFARE), 1);
  EXPECT_EQ(deathRoom.busy, 1);
  EXPECT_EQ(deathRoom.exitCount, 0);
  h.Step(1);
  ASSERT_EQ(deathRoom.exitCount, 2);
  EXPECT_EQ((State()), (std::vector<int>{4, 0, 0, 3, 0}));

  // ---- The floors above Death, to the divine god.
  Doors({{{950, 450}, 204}, {{0, 200}, 205}, {{0, 200}, 206}});
  EXPECT_EQ(player().y, 1800);
  player().hp = 1;
  player().mp = 0;
  const int pages = PagesShown();
  ASSERT_EQ(TakeDoor(950, 50), 207);
  EXPECT_EQ(player().x, 500);
  EXPECT_EQ(player().y, 450);

  // The god's talk with the sealing, the full heal, the god at the left edge.
  auto& godRoom = static_cast<DivineRuvakRoom&>(h.room());
  h.Step(1);
  EXPECT_EQ(PagesShown() - pages, 5);
  EXPECT_EQ((State()), (std::vector<int>{5, 0, 0, 0, 3}));
  EXPECT_EQ(player().hp, player().maxHp);
  EXPECT_EQ(player().mp, player().maxMp);
  ASSERT_EQ(h.SlotEnemy(0), &godRoom.god[0]);
  EXPECT_EQ(godRoom.exitCount, 0);
  ASSERT_GT(Strike(0), 0);
  h.Step(1);
  EXPECT_EQ(godRoom.busy, 1);
  ASSERT_EQ(godRoom.exitCount, 1);
  EXPECT_EQ(h.Exit(0).kind, EXIT_WARP);
  EXPECT_EQ(h.SlotAlive(0), 1);   // thrown on before the death animation ends
  h.Step(1);
  ASSERT_EQ(Through(), 208);
  EXPECT_EQ(player().x, 300);
  EXPECT_EQ(player().y, 450);

  // ---- The evil god: body, right hand and left hand; its talk.
  auto& chaosRoom = static_cast<EvilGodChaos2Room&>(h.room());
  h.Step(1);
  EXPECT_EQ(PagesShown(), 2);
  EXPECT_EQ((State()), (std::vector<int>{6, 0, 0, 0, 3}));
  ASSERT_EQ(h.SlotEnemy(0), &chaosRoom.body[0]);
  ASSERT_EQ(h.SlotEnemy(1), &chaosRoom.rightHand[0]);
  ASSERT_EQ(h.SlotEnemy(2), &chaosRoom.leftHand[0]);
  h.Step(2);
  EXPECT_EQ(PagesShown(), 2);

  // The body's fall: the win waits for the end of its death animation,
  // with both hands still alive.
  ASSERT_GT(Strike(0, 400), 0);
  EXPECT_EQ(chaosRoom.exitCount, 0);
  int frames = 0;
  while (chaosRoom.body[0].alive != 0 && frames < 100) {
    EXPECT_EQ(chaosRoom.exitCount, 0);
    EXPECT_EQ(chaosRoom.staffRoll.frame, 0);
    h.Step(1);
    ++frames;
  }
  ASSERT_EQ(chaosRoom.body[0].alive, 0);
  EXPECT_EQ(chaosRoom.exitCount, 0);
  EXPECT_EQ(h.SlotAlive(1) + h.SlotAlive(2), 2);
  KitTestClearSoundLog();
  h.Step(1);
  EXPECT_EQ(PagesShown(), 2);   // the death cry and the last line
  EXPECT_TRUE(MusicPlayed(13));
  EXPECT_GT(chaosRoom.staffRoll.frame, 0);
  StaffRoll peace;
  peace.SetEpilogue(EPILOGUE_PEACE);
  ASSERT_EQ(chaosRoom.staffRoll.lineCount, peace.lineCount);
  for (int i = 0; i < peace.lineCount; ++i) EXPECT_STREQ(chaosRoom.staffRoll.lines[i], peace.lines[i]);
  EXPECT_EQ(chaosRoom.busy, 1);
  EXPECT_EQ((State()), (std::vector<int>{4, 1, 1, 3, 0}));
  ASSERT_EQ(chaosRoom.exitCount, 1);
  EXPECT_EQ(h.Exit(0).kind, EXIT_WARP);

  // ---- The heaven hub.
  h.Step(1);
  ASSERT_EQ(Through(), 142);
  EXPECT_EQ(player().x, 450);
  EXPECT_EQ(player().y, 0);
  EXPECT_EQ((State()), (std::vector<int>{4, 1, 1, 3, 0}));
}

}  // namespace
