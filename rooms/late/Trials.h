// The element trials: five rooms each, entered from the heaven hub's gates.
// A trial's whole progress is one player flag, its step: 1 to 3 as the
// clearing rooms are emptied, 4 when the boss room is won, 5 to 8 through
// the examiner's duel. Kills move the step; the step opens each forward
// door, made again in every frame. No trial room holds a save point and a
// trial cannot be left before its pass.
#pragma once

#include <cstddef>

#include "core/Player.h"
#include "core/TalkSign.h"
#include "enemies/BlockMimics.h"
#include "enemies/ElementSouls.h"
#include "enemies/Fliers.h"
#include "enemies/GroundWalkers.h"
#include "enemies/HeroDoubles.h"
#include "enemies/Tribe.h"
#include "enemies/WhirlwindBatWall.h"
#include "rooms/RoomFrame.h"

class TrialRoom : public RoomFrame {
 public:
  static constexpr int kFireStep = Player::trialStep;
  static constexpr int kWaterStep = Player::trialStep + 1;
  static constexpr int kEarthStep = Player::trialStep + 2;
  static constexpr int kWindStep = Player::trialStep + 3;

  static constexpr int kBossBeaten = 4;
  static constexpr int kDuel = 5;
  static constexpr int kDuelWon = 6;
  static constexpr int kFanfarePlayed = 7;
  static constexpr int kPassed = 8;

 protected:
  // Clearing room n (1 to 3): at step n - 1 the step becomes n when the
  // kill count is `kills`; from step n on the forward door stands (exit 0
  // in room 1, exit 1 after the back door in rooms 2 and 3).
  void ClearingEvent(Player& player, int stepFlag, int n, int kills, const ExitSpec& forward);
  // Boss room: at step 3 PlaceBosses once per visit and step 4 when the
  // kill count is `kills`; from step 4 on both doors stand.
  void BossRoomEvent(Player& player, int stepFlag, int kills, const ExitSpec& back,
                     const ExitSpec& forward);
  virtual void PlaceBosses() {}
};

// What the four examiner rooms differ in.
struct ExaminerRow {
  int roomId;
  const char* title;
  int music;
  int background;
  int stepFlag;
  int hubX;            // the pass door arrives at (hubX, 1100) in the hub
  const char* announce;
  const char* changeCall;
  const char* praise;
};

// Room 5 of a trial: the examiner talks, its place is taken by a dark
// double, and the win plays the fanfare and the pass talk, teaches all four
// element styles and opens the door to the hub. The signs stay out of
// Room::objects: the event drives them and the overlay draws them.
class TrialExaminerRoom : public TrialRoom {
 public:
  static constexpr int kSignX = 450;
  static constexpr int kSignY = 850;
  static constexpr int kExaminerKind = 11;
  static constexpr int kHubRoom = 142;
  static constexpr int kLearnedFlags[4] = {82, 86, 90, 94};   // fire, water, wind, earth

  TalkSign challengeSign;
  TalkSign partingSign;

  void DrawOverlay() override { DrawOverlayDuel(); }

 protected:
  TrialExaminerRoom() { Members(challengeSign, partingSign); }
  // Title, music, no door, both signs set up and hidden, background.
  void SetUpExaminer(const ExaminerRow& row);
  void ExaminerEvent(Player& player, const ExaminerRow& row, Enemy* doublePool);
};

// An examiner room with its dark doubles' pool; the row says the rest.
template <class Double, std::size_t N>
class TrialExaminerWith : public TrialExaminerRoom {
 public:
  Double doubles[N];

  void Setup() override {
    SetUpExaminer(row_);
    Slots(1, doubles);
    Tiles(row_.roomId);
  }
  void Event(Player& player) override { ExaminerEvent(player, row_, &doubles[0]); }

 protected:
  explicit TrialExaminerWith(const ExaminerRow& row) : row_(row) {
    Pools(doubles);
    Setup();
  }

 private:
  const ExaminerRow& row_;
};

// ---- Fire trial (step flag 7)

class FireTrial1Room : public TrialRoom {
 public:
  FlameSoulBoss souls[10];
  TaroEnemy hoverers[10];
  FireTrial1Room();
  void Setup() override;
  void Spawn() override;
  void Event(Player& player) override;
};

class FireTrial2Room : public TrialRoom {
 public:
  BlinekunEnemy blinkers[10];
  FireTrial2Room();
  void Setup() override;
  void Spawn() override;
  void Event(Player& player) override;
};

class FireTrial3Room : public TrialRoom {
 public:
  Taro2Enemy hoverers[10];
  Hono2Enemy hoppers[10];
  FireTrial3Room();
  void Setup() override;
  void Spawn() override;
  void Event(Player& player) override;
};

class FireTrial4Room : public TrialRoom {
 public:
  BackfBoss bosses[10];
  FireTrial4Room();
  void Setup() override;
  void Event(Player& player) override;

 protected:
  void PlaceBosses() override;
};

class FireTrial5Room : public TrialExaminerWith<Ruvak1Boss, 10> {
 public:
  static const ExaminerRow kRow;
  FireTrial5Room() : TrialExaminerWith(kRow) {}
};

// ---- Water trial (step flag 8)

class WaterTrial1Room : public TrialRoom {
 public:
  WaterSoulBoss souls[10];
  WaterTrial1Room();
  void Setup() override;
  void Spawn() override { SpawnOnceAtRight(); }
  void Event(Player& player) override;
};

class WaterTrial2Room : public TrialRoom {
 public:
  Mekani2Enemy walkers[20];
  WaterTrial2Room();
  void Setup() override;
  void Spawn() override;
  void Event(Player& player) override;
};

class WaterTrial3Room : public TrialRoom {
 public:
  Upepe5Enemy tribesmen[5];
  WaterTrial3Room();
  void Setup() override;
  void Spawn() override;
  void Event(Player& player) override;
};

class WaterTrial4Room : public TrialRoom {
 public:
  Pongyo1Enemy fish[17];
  Pongyo2Enemy bigFish[17];
  WaterTrial4Room();
  void Setup() override;
  void Event(Player& player) override;

 protected:
  void PlaceBosses() override;
};

class WaterTrial5Room : public TrialExaminerWith<Ruvak3Boss, 2> {
 public:
  static const ExaminerRow kRow;
  WaterTrial5Room() : TrialExaminerWith(kRow) {}
};

// ---- Earth trial (step flag 9)

class EarthTrial1Room : public TrialRoom {
 public:
  EarthSoulBoss souls[10];
  EarthTrial1Room();
  void Setup() override;
  void Spawn() override { SpawnOnceAtRight(); }
  void Event(Player& player) override;
};

// The ten mimics are placed inside solid tiles on purpose.
class EarthTrial2Room : public TrialRoom {
 public:
  BlockMimic2Enemy mimics[20];
  EarthTrial2Room();
  void Setup() override;
  void Spawn() override;
  void Event(Player& player) override;
};

class EarthTrial3Room : public TrialRoom {
 public:
  Tintara3Enemy walkers[10];
  EarthTrial3Room();
  void Setup() override;
  void Spawn() override;
  void Event(Player& player) override;
};

class EarthTrial4Room : public TrialRoom {
 public:
  WallkunBoss walls[10];
  EarthTrial4Room();
  void Setup() override;
  void Event(Player& player) override;

 protected:
  void PlaceBosses() override;
};

class EarthTrial5Room : public TrialExaminerWith<Ruvak2Boss, 10> {
 public:
  static const ExaminerRow kRow;
  EarthTrial5Room() : TrialExaminerWith(kRow) {}
};
