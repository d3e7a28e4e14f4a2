// Pieces shared by the companion forms' everyday handlers and their
// specials: form numbers, sprite sheets, sounds, skills and the mana cut.
#pragma once

#include "core/Player.h"
#include "core/PlayerMoves.h"

namespace form {

constexpr int kNochi = 5;
constexpr int kPhoenix = 6;
constexpr int kWorm = 7;
constexpr int kCrab = 8;
constexpr int kWiwi = 9;
constexpr int kUpepe = 10;
constexpr int kErere = 11;
constexpr int kMari = 12;
constexpr int kBommer = 13;

// First ImageBank slot of each sheet.
constexpr int kNochiSheet = 323;     // nochi01.png
constexpr int kChaosSheet = 365;     // chaos.png, the nochi with item 27
constexpr int kPhoenixSheet = 542;   // torisu05.png
constexpr int kWormSheet = 427;      // mimizu04.png
constexpr int kCrabSheet = 433;      // mekani01.png
constexpr int kWiwiSheet = 490;      // wiwi01.png
constexpr int kUpepeSheet = 473;     // upepe04.png
constexpr int kErereSheet = 866;     // ruvak51.png
constexpr int kErereDashSheet = 873; // ruvak52.png
constexpr int kMariSheet = 592;      // mari01.png
constexpr int kMariAwakeSheet = 608; // mari02.png
constexpr int kBommerSheet = 698;    // bommer.png

// Sounds of the forms alone (the shared ones are in PlayerSlots.h). The
// voices are played with a form's attacks and when it joins by a cycle.
constexpr int kSndNochi = 35;                 // nochi01.wav
constexpr int kSndPhoenix = SND_BOSS + 1;     // 95 feni01.wav
constexpr int kSndWorm = SND_BOSS + 3;        // 97 bmimi00.wav
constexpr int kSndCrab = SND_EFFECT + 21;     // 65 e_mekani.wav
constexpr int kSndUpepe = SND_EFFECT + 22;    // 66 e_upepe.wav
constexpr int kSndWiwi = SND_EFFECT + 23;     // 67 e_wiwi.wav
constexpr int kSndIssen = SND_EFFECT + 24;    // 68 e_issen.wav
constexpr int kSndErere = SND_EFFECT + 25;    // 69 e_erere.wav
constexpr int kSndMari = SND_EFFECT + 26;     // 70 e_mari.wav
constexpr int kSndBommer = SND_EFFECT + 27;   // 71 e_bommer.wav
constexpr int kSndPorima = 99;                // porima1.wav

// Items.
constexpr int kItemPhoenixSeal = 21;
constexpr int kItemEarthSeal = 22;
constexpr int kItemWindSeal = 24;
constexpr int kItemLightSeal = 25;
constexpr int kItemPowerSeal = 26;
constexpr int kItemChaosSeal = 27;
constexpr int kItemBombPack = 38;

constexpr int kSkillManaCut = 193;

// Specials of state 6, by Player::actionSlot. The mari's spear and trap
// marks live in the same field during the attack recoveries.
constexpr int kWormShot = 0;
constexpr int kWormGiantShot = 1;
constexpr int kWormBurrow = 2;
constexpr int kWiwiFlash = 3;
constexpr int kWormHoming = 4;
constexpr int kCrabDrain = 6;
constexpr int kCrabBubbles = 7;
constexpr int kMariCrest = 8;
constexpr int kErereLaser = 9;
constexpr int kMariDeathSlash = 18;
constexpr int kErereShiningPlanet = 19;
constexpr int kMariAwakening = 28;

constexpr int kMariUpSpear = 1;   // ground spear thrown upward
constexpr int kMariTrap = 2;
// A spear thrown in the air: its slot is in Player::spearSlot, never here,
// so a slot number can never pass for the trap.
constexpr int kMariAirSpear = 3;

inline bool Held(const Player& p, int item) { return p.GetItemCount(item) > 0; }

// An MP cost after the mana cut (skill 193 lowers every cost by one).
inline int Cost(const Player& p, int cost) {
  if (p.flags[kSkillManaCut] == 1) cost -= 1;
  return cost < 0 ? 0 : cost;
}

// Pays the cost when the player has it.
inline bool Pay(Player& p, int cost) {
  const int c = Cost(p, cost);
  if (p.mp < c) return false;
  p.mp -= c;
  return true;
}

inline bool CanPay(const Player& p, int cost) { return p.mp >= Cost(p, cost); }

inline bool MariAwake(const Player& p) { return p.superTimer != 0; }

// The sheet the form is drawn with now.
inline int Sheet(const Player& p) {
  switch (p.style) {
    case kNochi: return Held(p, kItemChaosSeal) ? kChaosSheet : kNochiSheet;
    case kPhoenix: return kPhoenixSheet;
    case kWorm: return kWormSheet;
    case kCrab: return kCrabSheet;
    case kWiwi: return kWiwiSheet;
    case kUpepe: return kUpepeSheet;
    case kErere: return kErereSheet;
    case kMari: return MariAwake(p) ? kMariAwakeSheet : kMariSheet;
    default: return kBommerSheet;
  }
}

inline int CentreX(const Player& p) { return p.x + p.width / 2; }
inline int CentreY(const Player& p) { return p.y + p.height / 2; }

}  // namespace form
