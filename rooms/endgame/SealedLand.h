// The sealed land (rooms 171 to 178): eight fighting grounds between the
// heaven hub and the creation god. No events and no saved state: the fixed
// sets come on every entry; room 175 refills its fallen; room 178 holds the
// last save point before the god.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>

#include "core/SavePoint.h"
#include "enemies/CastleEnemies.h"
#include "enemies/Fliers.h"
#include "enemies/FootShooters.h"
#include "enemies/GroundWalkers.h"
#include "enemies/MentaiMimizu.h"
#include "enemies/NochiEnemies.h"
#include "enemies/Tribe.h"
#include "rooms/RoomFrame.h"

class SealedLandRoom : public RoomFrame {
 protected:
  // One placement per spot, each with its own random facing, in order.
  template <class E, std::size_t N>
  void PlaceAt(E (&pool)[N], std::initializer_list<std::pair<int, int>> spots) {
    for (const auto& [x, y] : spots) PlaceFacingRandom(pool, x, y);
  }
};

class SealedLand1Room : public SealedLandRoom {
 public:
  Tintara3Enemy tintaras[10];
  Mimizu3Enemy worms[10];
  SealedLand1Room();
  void Setup() override;
  void Spawn() override;
};

class SealedLand2Room : public SealedLandRoom {
 public:
  Wiwi2Enemy shooters[10];
  Hono2Enemy flames[10];
  SealedLand2Room();
  void Setup() override;
  void Spawn() override;
};

class SealedLand3Room : public SealedLandRoom {
 public:
  Wiwi2Enemy shooters[10];
  Torisu4Enemy birds[10];
  SealedLand3Room();
  void Setup() override;
  void Spawn() override;
};

class SealedLand4Room : public SealedLandRoom {
 public:
  Pongyo2Enemy fish[10];
  Taro2Enemy taros[10];
  SealedLand4Room();
  void Setup() override;
  void Spawn() override;
};

// A first set, then a walker for each one fallen until more than 30 were
// placed.
class SealedLand5Room : public SealedLandRoom {
 public:
  static constexpr int kRefillLimit = 30;

  Upepe5Enemy tribesmen[10];
  Nochi8Enemy walkers[10];
  SealedLand5Room();
  void Setup() override;
  void Spawn() override;

 private:
  void PlaceWalker(int y);
};

class SealedLand6Room : public SealedLandRoom {
 public:
  Taro2Enemy taros[10];
  SealedLand6Room();
  void Setup() override;
  void Spawn() override;
};

class SealedLand7Room : public SealedLandRoom {
 public:
  Meka1Enemy mekas[10];
  RmentaiEnemy mentai[10];
  SealedLand7Room();
  void Setup() override;
  void Spawn() override;
};

class SealedLand8Room : public SealedLandRoom {
 public:
  SavePoint savePoint;
  SealedLand8Room();
  void Setup() override;
};
