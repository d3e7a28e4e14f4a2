// The wind trial (step flag 10): a soul, four waves of birds, a crawler,
// the whirlwind and the wind examiner, on the pattern of the other trials.
#pragma once

#include "enemies/ElementSouls.h"
#include "enemies/Fliers.h"
#include "enemies/FootShooters.h"
#include "enemies/HeroDoubles.h"
#include "enemies/WhirlwindBatWall.h"
#include "rooms/late/Trials.h"

class WindTrial1Room : public TrialRoom {
 public:
  WindSoulBoss souls[10];
  WindTrial1Room();
  void Setup() override;
  void Spawn() override { SpawnOnceAtRight(); }
  void Event(Player& player) override;
};

// Four waves, each once every bird before it is beaten. Dying birds hold
// their slots for a while, so a quickly cleared wave can leave the next one
// short of slots: what did not fit comes in the following frames, or the
// kills would never reach the sixteen and the trial could not be left.
class WindTrial2Room : public TrialRoom {
 public:
  static constexpr int kWaveCount = 4;
  static constexpr int kWaveSize = 5;
  static constexpr int kKills = 16;

  Torisu1Enemy birds1[20];
  Torisu2Enemy birds2[20];
  Torisu3Enemy birds3[20];
  Torisu4Enemy birds4[20];
  WindTrial2Room();
  void Setup() override;
  void Spawn() override;
  void Event(Player& player) override;

 private:
  // The wave whose turn it is this frame, or -1.
  int DueWave() const;
  void PlaceWave();

  int wave_ = -1;    // the wave last started
  int placed_ = 0;   // its birds placed so far
};

class WindTrial3Room : public TrialRoom {
 public:
  Wiwi2Enemy crawlers[10];
  WindTrial3Room();
  void Setup() override;
  void Spawn() override;
  void Event(Player& player) override;
};

// The whirlwind is placed partly inside the wall on purpose.
class WindTrial4Room : public TrialRoom {
 public:
  SenpuuBoss whirlwinds[10];
  WindTrial4Room();
  void Setup() override;
  void Event(Player& player) override;

 protected:
  void PlaceBosses() override;
};

class WindTrial5Room : public TrialExaminerWith<Ruvak4Boss, 10> {
 public:
  static const ExaminerRow kRow;
  WindTrial5Room() : TrialExaminerWith(kRow) {}
};
