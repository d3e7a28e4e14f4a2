// The boss rooms of the fire, earth, water and wind temples.
#pragma once

#include "enemies/FireEarthTempleBosses.h"
#include "enemies/SpikeTraps.h"
#include "enemies/WindWaterTempleBosses.h"
#include "rooms/regions/TempleBossRoom.h"

// Room 33: the phoenix, which faces a random way at each spawn.
class FireTemple5Room : public TempleBossRoom {
 public:
  FeniBoss bossPool[1];
  Feni2Boss rematchBossPool[1];

  FireTemple5Room();
  void Setup() override;
  void Event(Player& player) override;
};

// Room 45: the big worm.
class EarthTemple6Room : public TempleBossRoom {
 public:
  BmimizuBoss bossPool[1];
  Bmimizu2Boss rematchBossPool[1];

  EarthTemple6Room();
  void Setup() override;
  void Event(Player& player) override;
};

// Room 60: the water ball.
class WaterTemple5Room : public TempleBossRoom {
 public:
  WotamaBoss bossPool[1];
  Wotama2Boss rematchBossPool[1];

  WaterTemple5Room();
  void Setup() override;
  void Event(Player& player) override;
};

// Room 76: the laser boss over a row of spikes; the boss takes the one slot
// the spikes leave free.
class WindTemple7Room : public TempleBossRoom {
 public:
  static constexpr int kSpikeCount = 61;
  static constexpr int kSpikesPlaced = 60;

  HariEnemy spikePool[kSpikeCount];
  PorimaBoss bossPool[1];
  Porima2Boss rematchBossPool[1];

  WindTemple7Room();
  void Setup() override;
  void Event(Player& player) override;
};
