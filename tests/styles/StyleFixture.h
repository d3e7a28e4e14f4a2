// The player fixture with the player standing in a given style, plus
// helpers to fill the attack pool and to find freshly spawned attacks.
#pragma once

#include <vector>

#include "tests/player/PlayerFixture.h"

class StyleFixture : public PlayerFixture {
 protected:
  void StartIn(int style, int atX = 300) {
    player.SetStyle(style);
    StandAt(atX);
    Step();   // settle on the floor
    ASSERT_EQ(player.state, STATE_GROUND);
  }

  // A style's stance (state 6) opens on its command only with a full gauge
  // and its skill flag; the last case leaves the stance open.
  void ExpectStanceGate(int style, int skillFlag, int command) {
    struct Case {
      int gauge;
      int flag;
      bool opens;
    };
    for (const Case& c : {Case{199, 1, false}, Case{200, 0, false}, Case{200, 1, true}}) {
      SCOPED_TRACE(testing::Message() << "gauge " << c.gauge << " flag " << c.flag);
      StartIn(style);
      player.gauge = c.gauge;
      player.flags[skillFlag] = c.flag;
      Step({}, {}, command);
      EXPECT_EQ(player.state, c.opens ? 6 : STATE_GROUND);
    }
  }

  // Steps with nothing held while the player is in `state`, at most `limit`
  // times; returns how many steps it took to leave it.
  int RunOut(int state, int limit = 1000) {
    int n = 0;
    while (player.state == state && n < limit) {
      Step();
      ++n;
    }
    return n;
  }

  // Every slot holds a record of `type`, far from the player, partway
  // through its life so that its step leaves it where it is.
  void FillPool(int type, int frame = 5) {
    for (int i = 0; i < player.attackCount; ++i) {
      AttackObject& a = player.attacks[i];
      a.Clear();
      a.type = type;
      a.frame = frame;
      a.x = 10 + i;
      a.y = 20;
    }
  }

  // Slots whose record of `type` was spawned in the last step (stepped once).
  std::vector<int> Fresh(int type) const {
    std::vector<int> slots;
    for (int i = 0; i < player.attackCount; ++i) {
      if (player.attacks[i].type == type && player.attacks[i].frame == 1) slots.push_back(i);
    }
    return slots;
  }
};
