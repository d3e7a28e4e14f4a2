// The player fixture with a started headless kit (so cut-ins run and can be
// counted by their flips) and fake sound handles (so plays can be read back
// from the kit's sound log).
#pragma once

#include <string>

#include "core/SoundBank.h"
#include "tests/player/PlayerFixture.h"

class FormsFixture : public PlayerFixture {
 protected:
  static constexpr int kFakeSound = 7000;
  static constexpr int kCutInFlips = 5 + 69 + 5;

  void SetUp() override {
    PlayerFixture::SetUp();
    KitTestSetFlipInterval(0);
    ASSERT_EQ(KitInit(), 0);
    for (int i = 0; i < SOUND_BANK_SLOTS; ++i) SoundBank[i] = kFakeSound + i;
    KitTestClearSoundLog();
    StandAt(300);
    Step();   // settle on the floor
  }

  void TearDown() override {
    for (int i = 0; i < SOUND_BANK_SLOTS; ++i) SoundBank[i] = 0;
    KitEnd();
    PlayerFixture::TearDown();
  }

  // How many times sound slot `slot` was played since the log was cleared.
  static int Plays(int slot) {
    const std::string want = "sound " + std::to_string(kFakeSound + slot) + " ";
    int n = 0;
    for (const std::string& line : KitTestSoundLog()) n += line.rfind(want, 0) == 0;
    return n;
  }

  // Fills every free attack slot with a record that never expires.
  void FillPool() {
    for (AttackObject& a : player.attacks) {
      if (a.type == 0) a.type = ATTACK_BODY_BOX;
    }
  }

  // Occupies the first `n` slots so that the next spawn lands in slot n.
  void Occupy(int n) {
    for (int i = 0; i < n; ++i) player.attacks[i].type = ATTACK_BODY_BOX;
  }

  void ClearPool() {
    for (AttackObject& a : player.attacks) a.Clear();
  }

  // Puts the player high in the air, falling.
  void Airborne() {
    player.y = 100;
    player.state = STATE_AIRBORNE;
    player.speedY = -2;
    player.landed = 0;
  }

  // Steps with `held` until the state leaves `state` (at most `limit`);
  // returns the number of steps taken.
  int RunWhile(int state, std::initializer_list<int> held = {}, int limit = 2000) {
    int n = 0;
    while (player.state == state && n < limit) {
      Step(held);
      ++n;
    }
    return n;
  }
};
