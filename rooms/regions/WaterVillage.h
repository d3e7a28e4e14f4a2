// The water region past the water town (rooms 51 to 59): underwater roads
// of crabs and fish, the reflection room where wrong answers lead (and the
// second memory key), three quiz rooms answered by choosing a shaft, and
// the temple room before the boss.
#pragma once

#include "core/QuestionSign.h"
#include "core/SavePoint.h"
#include "core/TalkSign.h"
#include "enemies/Fliers.h"
#include "enemies/GroundWalkers.h"
#include "enemies/NochiEnemies.h"
#include "enemies/SpikeTraps.h"
#include "rooms/RoomFrame.h"

class WaterVillage2Room : public RoomFrame {
 public:
  Mekani1Enemy crabs[6];
  WaterVillage2Room();
  void Setup() override;
  void Spawn() override;
};

class WaterVillage3Room : public RoomFrame {
 public:
  Mekani1Enemy crabs[6];
  WaterVillage3Room();
  void Setup() override;
  void Spawn() override;
};

// A school of eight fish, placed once; nothing follows them.
class WaterVillage4Room : public RoomFrame {
 public:
  Pongyo1Enemy fish[8];
  WaterVillage4Room();
  void Setup() override;
};

class WaterVillage5Room : public RoomFrame {
 public:
  Pongyo1Enemy fish[12];
  Mekani1Enemy crabs[12];
  WaterVillage5Room();
  void Setup() override;
  void Spawn() override;
};

// The reflection room: with the key in the first story the question
// stands in for the plain sign at the same spot.
class WaterVillage6Room : public RoomFrame {
 public:
  static constexpr int kMemoryKeyItem = 33;
  static constexpr int kMemoryRoom = 214;

  TalkSign reflectionSign;
  QuestionSign memoryKeyQuestion;
  Nochi7Enemy walker[1];
  WaterVillage6Room();
  void Setup() override;
  void Event(Player& player) override;
  void DrawOverlay() override;
};

// What sets one quiz room apart: its question and answers, and where the
// spike and the two doors stand at the foot of the shafts.
struct WaterQuizData {
  const char* title;
  ExitSpec exits[3];
  int spikeX;
  const char* question[4];
  const char* answers[3][2];
};

// A question on a sign and three answers on a shelf, a shaft beside each;
// no code judges the answer: the shaft chosen leads on, back or onto the
// spike.
class WaterQuizRoom : public RoomFrame {
 public:
  TalkSign questionSign;
  TalkSign answerSign1;
  TalkSign answerSign2;
  TalkSign answerSign3;
  HariEnemy spike[3];
  void Setup() override;

 protected:
  WaterQuizRoom(const WaterQuizData& data, int roomId);

 private:
  const WaterQuizData& data_;
  int roomId_;
};

class WaterTemple1Room : public WaterQuizRoom {
 public:
  WaterTemple1Room();
};

class WaterTemple2Room : public WaterQuizRoom {
 public:
  WaterTemple2Room();
};

class WaterTemple3Room : public WaterQuizRoom {
 public:
  WaterTemple3Room();
};

class WaterTemple4Room : public RoomFrame {
 public:
  TalkSign exitSign;
  SavePoint savePoint;
  Pongyo1Enemy fish[12];
  Mekani1Enemy crabs[12];
  WaterTemple4Room();
  void Setup() override;
  void Spawn() override;
};
