// The spawn rules of the line roads and the sunny streets under scripted
// random numbers: which enemy each request brings, where, facing which way,
// how many at once and how many in all.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "enemies/Fliers.h"
#include "enemies/GroundWalkers.h"
#include "tests/support/EnemyFixture.h"
#include "tests/support/RoomRun.h"

namespace {

enum Kind { kLine, kSuguri, kSuguri2, kOther };

Kind KindOf(const Enemy* e) {
  if (dynamic_cast<const Linekun1Enemy*>(e) != nullptr) return kLine;
  if (dynamic_cast<const SuguriEnemy*>(e) != nullptr) return kSuguri;
  if (dynamic_cast<const Suguri2Enemy*>(e) != nullptr) return kSuguri2;
  return kOther;
}

struct Request {
  Kind kind;
  int y;
};

struct SpawnCase {
  int id;
  std::vector<Request> firstFrame;   // one placement per request, in order
  int slots;
  std::map<Kind, int> total;
};

const SpawnCase kCases[] = {
    {100, {{kLine, 0}}, 4, {{kLine, 15}}},
    {101, {{kLine, 200}}, 4, {{kLine, 15}}},
    {102, {{kLine, 0}}, 4, {{kLine, 15}}},
    {104, {{kSuguri, 400}}, 3, {{kSuguri, 6}}},
    {105, {{kSuguri, 400}, {kLine, 400}, {kSuguri, 0}, {kLine, 0}}, 5, {{kSuguri, 4}, {kLine, 4}}},
    {106, {{kSuguri, 400}, {kSuguri2, 400}, {kLine, 0}}, 5,
     {{kSuguri, 1}, {kSuguri2, 1}, {kLine, 5}}},
};

// KitRandom(700) answers for the requests of a frame: both ends and between.
constexpr int kRawX[] = {700, 0, 350, 123};

class OtherWorldSpawn : public RoomRun {
 protected:
  Room& Build(int id) {
    Room& room = Enter(id);
    random.Install();
    random.Clear();
    return room;
  }
  void FreeAll() {
    for (int s = 0; s < h.SlotCount(); ++s) h.FreeSlot(s);
  }
  ScriptedRandom random;
};

TEST_F(OtherWorldSpawn, EachRequestDrawsFacingThenXAndPlacesItsEnemy) {
  for (const SpawnCase& c : kCases) {
    SCOPED_TRACE(c.id);
    Room& room = Build(c.id);
    std::vector<int> expectedCalls;
    for (std::size_t i = 0; i < c.firstFrame.size(); ++i) {
      random.Push(static_cast<int>(i % 2));          // facing
      random.Push(kRawX[i]);                           // x - 150
      expectedCalls.insert(expectedCalls.end(), {1, 700});
    }
    room.Spawn();
    EXPECT_EQ(random.Calls(), expectedCalls);
    ASSERT_EQ(h.SpawnCount(), static_cast<int>(c.firstFrame.size()));
    for (std::size_t i = 0; i < c.firstFrame.size(); ++i) {
      SCOPED_TRACE(i);
      const Enemy* e = h.SlotEnemy(static_cast<int>(i));
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->alive, 1);
      EXPECT_EQ(KindOf(e), c.firstFrame[i].kind);
      EXPECT_EQ(e->x, 150 + kRawX[i]);
      EXPECT_EQ(e->y, c.firstFrame[i].y);
      EXPECT_EQ(e->facing, static_cast<int>(i % 2));
    }
  }
}

TEST_F(OtherWorldSpawn, NoMoreAliveThanSlotsAndAFixedTotalPerVisit) {
  for (const SpawnCase& c : kCases) {
    SCOPED_TRACE(c.id);
    Room& room = Build(c.id);
    for (int f = 0; f < 10; ++f) room.Spawn();
    EXPECT_EQ(h.LiveEnemies(), c.slots);
    EXPECT_EQ(h.SpawnCount(), c.slots);

    // Killed enemies are replaced until the total, then never again.
    std::map<Kind, int> total;
    for (int s = 0; s < h.SlotCount(); ++s) ++total[KindOf(h.SlotEnemy(s))];
    for (int f = 0; f < 40; ++f) {
      FreeAll();
      room.Spawn();
      for (int s = 0; s < h.SlotCount(); ++s)
        if (h.SlotAlive(s)) ++total[KindOf(h.SlotEnemy(s))];
    }
    EXPECT_EQ(total, c.total);
    FreeAll();
    room.Spawn();
    EXPECT_EQ(h.LiveEnemies(), 0);

    // A new visit starts from nothing.
    Build(c.id).Spawn();
    EXPECT_EQ(h.SpawnCount(), static_cast<int>(c.firstFrame.size()));
  }
}

TEST_F(OtherWorldSpawn, TheFifthSunnyStreetTwoSpotIsAFlierAtTheTopAndFullRoomsStillDraw) {
  Room& room = Build(105);
  room.Spawn();
  ASSERT_EQ(h.SpawnCount(), 4);
  random.Clear();
  room.Spawn();
  EXPECT_EQ(h.SpawnCount(), 5);
  EXPECT_EQ(KindOf(h.SlotEnemy(4)), kSuguri);
  EXPECT_EQ(h.SlotEnemy(4)->y, 0);
  // The third request placed it; the fourth drew its numbers and found the
  // room full.
  EXPECT_EQ(random.Calls(), (std::vector<int>{1, 700, 1, 700}));
  random.Clear();
  room.Spawn();
  EXPECT_EQ(h.SpawnCount(), 5);
  EXPECT_EQ(random.Calls(), (std::vector<int>{1, 700, 1, 700}));

  // Room 106: one line walker a frame after the first three.
  Room& street = Build(106);
  street.Spawn();
  EXPECT_EQ(h.SpawnCount(), 3);
  street.Spawn();
  EXPECT_EQ(h.SpawnCount(), 4);
  EXPECT_EQ(KindOf(h.SlotEnemy(3)), kLine);
  EXPECT_EQ(h.SlotEnemy(3)->y, 0);
}

TEST_F(OtherWorldSpawn, PlayedFramesKeepTheRoadsWithinTheirSlots) {
  Toughen(player());
  for (const SpawnCase& c : kCases) {
    SCOPED_TRACE(c.id);
    Enter(c.id);
    StandAt(500, 0);
    int maxLive = 0;
    for (int f = 0; f < 150; ++f) {
      ASSERT_EQ(h.Step(1), 1) << "frame " << f;
      maxLive = std::max(maxLive, h.LiveEnemies());
      if (f % 9 == 8)
        for (int s = 0; s < h.SlotCount(); ++s) h.FreeSlot(s);
    }
    EXPECT_EQ(maxLive, c.slots);
    int total = 0;
    for (const auto& [kind, n] : c.total) total += n;
    EXPECT_EQ(h.SpawnCount(), total);
  }
}

}  // namespace
