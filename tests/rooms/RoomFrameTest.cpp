// The shared overlays, the frame's setup and event helpers, and the
// harness's handling of windows, long modal loops and a kit shut down.
#include <gtest/gtest.h>

#include <vector>

#include "core/ImageBank.h"
#include "core/SoundBank.h"
#include "kit/kit_test.h"
#include "tests/rooms/RoomTestRooms.h"
#include "tests/support/RoomHarness.h"

namespace {

// The question overlay's users keep their sign out of Room::objects.
class QuestionRoom : public RoomFrame {
 public:
  // Both members are registered, but the question overlay draws only sign. other is asserted never
  // drawn.
  CountingObject sign;
  CountingObject other;
  QuestionRoom() {
    Members(sign, other);
    Setup();
  }
  // The two-row map has an open top row and a solid bottom row.
  void Setup() override { Tiles("00\n11\n"); }
  void DrawOverlay() override { DrawOverlayQuestion(); }
};

// Boss rooms: the boss pool first, the reward talk right after.
class BossTalkRoom : public RoomFrame {
 public:
  // The boss pool is registered before rewardTalk, and the boss talk overlay draws the member
  // declared right after that pool.
  StillEnemy boss[1];
  CountingObject rewardTalk;
  BossTalkRoom() {
    Pools(boss);
    Members(rewardTalk);
    Setup();
  }
  void Setup() override {
    Slots(1, boss);
    Tiles("00\n11\n");
  }
  void DrawOverlay() override { DrawOverlayBossTalk(); }
};

// Duel rooms: the opponent's pool, then the challenge and parting signs.
class DuelRoom : public RoomFrame {
 public:
  // Each Draw appends the sign's id to the shared vector, so the test sees which signs drew and in
  // what order. order must point somewhere before the room draws.
  struct OrderedSign : CountingObject {
    std::vector<int>* order = nullptr;
    int id = 0;
    void Draw() override {
      CountingObject::Draw();
      order->push_back(id);
    }
  };
  // The duel pool holds two entries, but Setup gives it one slot.
  StillEnemy rival[2];
  OrderedSign challengeSign;
  OrderedSign partingSign;
  CountingObject stranger;
  std::vector<int> order;
  DuelRoom() {
    Pools(rival);
    Members(challengeSign, partingSign, stranger);
    challengeSign.order = partingSign.order = &order;
    challengeSign.id = 1;
    partingSign.id = 2;
    Setup();
  }
  void Setup() override {
    Slots(1, rival);
    Tiles("00\n11\n");
  }
  void DrawOverlay() override { DrawOverlayDuel(); }
};

}  // namespace

TEST(RoomOverlays, DuelDrawsExactlyTheActiveSignsChallengeFirst) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  auto* room = new DuelRoom();
  h.Adopt(room);
  struct Row {
    int challenge, parting;
    std::vector<int> drawn;
  };
  const Row rows[] = {
      {0, 0, {}}, {1, 0, {1}}, {0, 1, {2}}, {1, 1, {1, 2}}, {2, -1, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.challenge << "," << r.parting);
    room->order.clear();
    room->challengeSign.active = r.challenge;
    room->partingSign.active = r.parting;
    // stranger is the third member and active, and the duel overlay must still skip it.
    room->stranger.active = 1;
    room->stranger.draws = 0;
    room->Draw();
    EXPECT_EQ(room->order, r.drawn);
    EXPECT_EQ(room->stranger.draws, 0);   // not a duel sign
  }
  // A room without its two signs draws what it has and nothing else.
  class OneSign : public RoomFrame {
   public:
    CountingObject sign;
    OneSign() { Members(sign); }
    void DrawOverlay() override { DrawOverlayDuel(); }
  };
  auto* lone = new OneSign();
  h.Adopt(lone);
  lone->sign.active = 1;
  lone->Draw();
  EXPECT_EQ(lone->sign.draws, 1);
}

TEST(RoomOverlays, DrawTheMemberOnlyWhileItsActiveFlagIsOne) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  auto* question = new QuestionRoom();
  h.Adopt(question);
  // Only an active value of exactly 1 draws. 0, 2 and -1 do not.
  const int activeValues[] = {0, 1, 2, -1};
  const int draws[] = {0, 1, 0, 0};
  for (int i = 0; i < 4; ++i) {
    question->sign.active = activeValues[i];
    question->sign.draws = 0;
    question->Draw();
    EXPECT_EQ(question->sign.draws, draws[i]) << "active " << activeValues[i];
  }
  EXPECT_EQ(question->other.draws, 0);

  auto* boss = new BossTalkRoom();
  h.Adopt(boss);
  // Active 0 hides the talk, and setting it to 1 draws it on the next Draw.
  boss->rewardTalk.active = 0;   // hidden until the boss is beaten
  boss->Draw();
  EXPECT_EQ(boss->rewardTalk.draws, 0);
  boss->rewardTalk.active = 1;
  boss->Draw();
  EXPECT_EQ(boss->rewardTalk.draws, 1);
}

TEST(RoomOverlays, RoomWithoutMembersDrawsNothing) {
  // Both overlays run on a room with no members, and Draw must still return. MemberObject(0) is
  // then null.
  class Bare : public RoomFrame {
   public:
    void DrawOverlay() override {
      DrawOverlayQuestion();
      DrawOverlayBossTalk();
    }
  };
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  Bare* room = new Bare();
  h.Adopt(room);
  room->Draw();
  EXPECT_EQ(room->MemberObject(0), nullptr);
}

TEST(RoomFrame, SetupHelpersFillTheRoom) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  // ImageBank is shared state, so these entries are reset at the end. The room takes its
  // background from IMG_BACKGROUND, 501, not from the next slot.
  ImageBank[IMG_BACKGROUND] = 501;
  ImageBank[IMG_BACKGROUND + 1] = 502;
  auto* room = new FrameTestRoom(nullptr, 4);
  h.Adopt(room);
  EXPECT_STREQ(room->name, "test");
  EXPECT_EQ(room->bgm, 0);
  EXPECT_EQ(room->background, 501);
  EXPECT_EQ(room->exitCount, 1);
  EXPECT_EQ(room->exits[0].active, 1);
  EXPECT_EQ(room->exits[0].destRoom, 21);
  EXPECT_EQ(room->tiles.width, 500);
  EXPECT_EQ(room->tiles.height, 500);
  EXPECT_EQ(h.Tile(3, 9), 1);
  ASSERT_EQ(room->enemySlotCount, 4);
  // Each of the four enemy slots holds its own index.
  for (int s = 0; s < 4; ++s) EXPECT_EQ(h.SlotEntry(s), s);
  EXPECT_EQ(room->Pool(1), &room->second[0]);
  EXPECT_EQ(room->Pool(2), &room->third[0]);
  // Only pools 1 and 2 exist here, so Pool(3) is null.
  EXPECT_EQ(room->Pool(3), nullptr);
  ImageBank[IMG_BACKGROUND] = 0;
  ImageBank[IMG_BACKGROUND + 1] = 0;
}

TEST(RoomFrame, WarpsAreTakenNextFrameOnlyBelowTheExitCount) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  // The player stands far from the door, so no exit is entered by touch.
  h.player().x = 800;   // far from the door
  h.player().y = 400;

  // A warp on an exit at the count is never taken.
  auto* room = new FrameTestRoom(nullptr);
  h.Adopt(room);
  // With exitCount 1, exit index 1 is not below the count. Step runs all 5 frames, and exitTaken
  // stays -1.
  room->event = [](FrameTestRoom& r, Player&) { r.Warp(1); };
  EXPECT_EQ(h.Step(5), 5);
  EXPECT_EQ(h.exitTaken(), -1);

  // A hidden exit set up beyond the count and made a warp: taken next frame.
  room = new FrameTestRoom(nullptr);
  h.Adopt(room);
  // SetUpWarp(2) raises the count to 3 and marks exit 2 EXIT_WARP. The warp is taken on the next
  // frame, so Step stops after 1 frame with kExitTaken.
  room->event = [](FrameTestRoom& r, Player&) { r.SetUpWarp(2, {20000, 20000, 0, 250, 11}); };
  EXPECT_EQ(h.Step(5), 1);
  EXPECT_EQ(h.stop(), RoomHarness::kExitTaken);
  EXPECT_EQ(h.exitTaken(), 2);
  EXPECT_EQ(room->exitCount, 3);
  EXPECT_EQ(room->exits[2].kind, EXIT_WARP);
  EXPECT_EQ(room->exits[1].active, 0);   // never set up: no door

  // Opened exits: the count and the doors, again every frame.
  room = new FrameTestRoom(nullptr);
  h.Adopt(room);
  room->event = [](FrameTestRoom& r, Player&) {
    // OpenExits(1, ...) fills indices 1 and 2 as active doors and sets the count to 3. The event
    // runs every frame, and the result is the same each time.
    r.OpenExits(1, {{300, 400, 0, 0, 22}, {400, 400, 0, 0, 23}});
  };
  h.Step(3);
  EXPECT_EQ(room->exitCount, 3);
  EXPECT_EQ(room->exits[2].destRoom, 23);
  EXPECT_EQ(room->exits[2].active, 1);
  EXPECT_EQ(room->exits[2].kind, EXIT_DOOR);
}

TEST(RoomFrame, BossFightSpawnsOncePerVisitAndAdvancesOnTheExactKill) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  auto* room = new FrameTestRoom(nullptr, 2);
  h.Adopt(room);
  // Flag returns a reference, so writing flag sets the player's flag directly.
  int& flag = h.Flag(Player::templeBossStep);
  flag = 1;
  int advanced = 0;
  room->event = [&](FrameTestRoom& r, Player&) {
    // BossFight returns 1 on the frame it advances the flag, and advanced sums those returns.
    advanced += r.BossFight(r.second, 700, 100, 0, flag, 1, 1);
  };
  h.Step(3);
  EXPECT_EQ(h.SpawnCount(), 1);
  EXPECT_EQ(flag, 1);
  // Once the boss's slot is freed, the boss is not spawned again on this visit.
  h.FreeSlot(0);   // killed and gone: not spawned again
  h.Step(3);
  EXPECT_EQ(h.SpawnCount(), 1);
  room->killCount = 1;
  // When killCount equals 1, flag moves from 1 to 2 and BossFight reports the advance once.
  h.Step(1);
  EXPECT_EQ(flag, 2);
  EXPECT_EQ(advanced, 1);
  room->killCount = 2;   // past the value: the test is for equality
  h.Step(2);
  EXPECT_EQ(flag, 2);
}

TEST(RoomFrame, NarratorSpeaksOnceFromTheFirstFrame) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  auto* room = new FrameTestRoom(nullptr);
  CountingObject narrator;
  h.Adopt(room);
  int& flag = h.Flag(Player::tutorialStep);
  // NarrateOnce runs the narrator only while flag is 0, then sets it to 1. busy is 1 only on that
  // frame.
  room->event = [&](FrameTestRoom& r, Player& p) { r.NarrateOnce(narrator, p, flag, 0, 1); };
  h.Step(1);
  EXPECT_EQ(narrator.actions, 1);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(room->busy, 1);
  h.Step(3);
  EXPECT_EQ(narrator.actions, 1);
  EXPECT_EQ(room->busy, 0);
}

TEST(RoomFrame, DrivenObjectsMarkWindowFramesBusyAndSlotsSwap) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  auto* room = new FrameTestRoom(nullptr);
  CountingObject sign;
  h.Adopt(room);
  int result = -1;
  room->event = [&](FrameTestRoom& r, Player& p) { result = r.Drive(sign, p); };
  // Drive returns the object's result, and any result except OBJECT_NOTHING marks the frame busy.
  for (int answer : {OBJECT_NOTHING, OBJECT_WINDOW, OBJECT_ANSWER_NO}) {
    sign.result = answer;
    h.Step(1);
    EXPECT_EQ(result, answer);
    EXPECT_EQ(room->busy, answer == OBJECT_NOTHING ? 0 : 1);
  }

  room->event = nullptr;
  CountingObject shop;
  shop.active = 1;
  // Slot 7 makes shop a member that is updated each Step. Clearing the slot stops the updates.
  room->ObjectSlot(7, shop);
  EXPECT_EQ(h.ObjectSlotIsMember(7), 1);
  h.Step(1);
  EXPECT_EQ(shop.updates, 1);
  room->ClearObjectSlot(7);
  EXPECT_EQ(h.ObjectSlotIsMember(7), 0);
  h.Step(1);
  EXPECT_EQ(shop.updates, 1);
  // Slot 20 and slot -1 are out of range, and both calls are ignored.
  room->ObjectSlot(20, shop);   // no such slot: ignored
  room->ClearObjectSlot(-1);
}

TEST(RoomFrame, FanfareStopsTheMusicAndWaitsForTheSound) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  // The log shows a stopmusic entry, then the fanfare sound with bank value 4242 and argument 0.
  // The bank entry is reset after the check.
  SoundBank[SND_FANFARE] = 4242;
  auto* room = new FrameTestRoom(nullptr);
  h.Adopt(room);
  KitTestClearSoundLog();
  room->Fanfare();
  const auto& log = KitTestSoundLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "stopmusic");
  EXPECT_EQ(log[1], "sound 4242 0");
  SoundBank[SND_FANFARE] = 0;
}

TEST(RoomHarnessTest, AnswersQuestionsYesOrNo) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  for (auto answer : {RoomHarness::kAnswerYes, RoomHarness::kAnswerNo}) {
    auto* room = new FrameTestRoom(nullptr);
    AskingObject question;
    int result = -1;
    room->event = [&](FrameTestRoom& r, Player& p) { result = r.Drive(question, p); };
    h.Adopt(room);
    // The harness answers the question with the set answer. Yes yields OBJECT_WINDOW and no yields
    // OBJECT_ANSWER_NO, in under 10 passes and with no window closed by the limit.
    h.SetAnswer(answer);
    h.Step(1, KIT_PAD_UP);
    EXPECT_EQ(result, answer == RoomHarness::kAnswerYes ? OBJECT_WINDOW : OBJECT_ANSWER_NO);
    EXPECT_LT(question.passes, 10);
    EXPECT_EQ(h.windowsClosedByLimit(), 0);
  }
}

TEST(RoomHarnessTest, EndlessModalLoopsAreClosedAndTheKitGoesOn) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  // With the limit at 50, the harness makes KitProcessMessages return nonzero after 50 passes in
  // each frame. So 2 frames give 100 passes and 2 windows closed, and afterwards the kit is back
  // to returning 0 and running.
  h.SetWindowPassLimit(50);
  auto* room = new FrameTestRoom(nullptr);
  int passes = 0;
  room->event = [&](FrameTestRoom&, Player&) {
    while (KitProcessMessages() == 0) ++passes;   // a roll that never ends
  };
  h.Adopt(room);
  EXPECT_EQ(h.Step(2), 2);
  EXPECT_EQ(passes, 100);
  EXPECT_EQ(h.windowsClosedByLimit(), 2);
  EXPECT_EQ(KitProcessMessages(), 0);
  EXPECT_EQ(KitIsRunning(), 1);
}

TEST(RoomHarnessTest, RoomThatEndsTheKitStopsTheRun) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  auto* room = new FrameTestRoom(nullptr);
  // KitEnd inside the event stops Step after its first frame with kKitEnded. KitIsRunning then
  // reports 1 again.
  room->event = [](FrameTestRoom&, Player&) { KitEnd(); };
  h.Adopt(room);
  EXPECT_EQ(h.Step(10), 1);
  EXPECT_EQ(h.stop(), RoomHarness::kKitEnded);
  EXPECT_EQ(KitIsRunning(), 1);
}

namespace {

// A boss room that declares other members around the boss and registers
// them in an order of its own: the talk is found by where it is declared.
class BossTalkAmongOthersRoom : public RoomFrame {
 public:
  // The talk is lastWords, the member declared right after the boss pool, even though Members
  // lists afterGuards first. afterGuards follows the guards pool, and it is MemberAfterPool(1).
  CountingObject entrySign;
  StillEnemy boss[1];
  CountingObject lastWords;
  StillEnemy guards[2];
  CountingObject afterGuards;
  BossTalkAmongOthersRoom() {
    Members(afterGuards, entrySign, lastWords);
    Pools(boss, guards);
    Setup();
  }
  void Setup() override {
    Slots(1, boss);
    Tiles("00\n11\n");
  }
  void DrawOverlay() override { DrawOverlayBossTalk(); }
};

// Another pool comes between the boss and the first member after it.
class BossWithoutTalkRoom : public RoomFrame {
 public:
  // The guards pool is declared between the boss and afterGuards, so MemberAfterPool(0) is null
  // and the talk overlay draws nothing.
  StillEnemy boss[1];
  StillEnemy guards[2];
  CountingObject afterGuards;
  BossWithoutTalkRoom() {
    Members(afterGuards);
    Pools(boss, guards);
    Setup();
  }
  void Setup() override { Tiles("00\n11\n"); }
  void DrawOverlay() override { DrawOverlayBossTalk(); }
};

}  // namespace

TEST(RoomOverlays, BossTalkIsTheMemberDeclaredRightAfterTheBossPool) {
  RoomHarness h;
  ASSERT_TRUE(h.ok());
  auto* room = new BossTalkAmongOthersRoom();
  h.Adopt(room);
  EXPECT_EQ(room->MemberAfterPool(0), &room->lastWords);
  EXPECT_EQ(room->MemberAfterPool(1), &room->afterGuards);
  // All three members are active, yet only lastWords draws. Once it is made inactive, it stops
  // drawing too.
  room->entrySign.active = room->lastWords.active = room->afterGuards.active = 1;
  room->Draw();
  EXPECT_EQ(room->lastWords.draws, 1);
  EXPECT_EQ(room->entrySign.draws, 0);
  EXPECT_EQ(room->afterGuards.draws, 0);
  room->lastWords.active = 0;
  room->Draw();
  EXPECT_EQ(room->lastWords.draws, 1);

  auto* bare = new BossWithoutTalkRoom();
  h.Adopt(bare);
  bare->afterGuards.active = 1;
  bare->Draw();
  EXPECT_EQ(bare->MemberAfterPool(0), nullptr);
  EXPECT_EQ(bare->afterGuards.draws, 0);
}
