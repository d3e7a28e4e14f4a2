// Blocks that pose as a tile of the room until the player comes close, then
// leap up and hop after the player.
#pragma once

#include "enemies/Enemy.h"

// Looks like a map06 tile; wakes when the player is above it.
class BlockMimicEnemy : public Enemy {
 public:
  BlockMimicEnemy();
  void Reset() override;
  void Think(Player& player) override;

  // The respawn of both mimics: waiting in disguise, other slots kept.
  static void ResetMimic(Enemy& e);
};

// Four corner pieces of map02; wakes at any height and fires a volley of
// four pellets on its first landing.
class BlockMimic2Enemy : public Enemy {
 public:
  BlockMimic2Enemy();
  void Reset() override;
  void Draw() override;
  void Think(Player& player) override;
};
