// The hero and the whole state of a game: stats, items, stars, flags, room.
#pragma once

#include "core/Actor.h"

constexpr int STYLE_NORMAL = 0;
constexpr int STYLE_FIRE = 1;
constexpr int STYLE_EARTH = 2;
constexpr int STYLE_WATER = 3;
constexpr int STYLE_WIND = 4;
constexpr int FORM_NOCHI = 5;
constexpr int FORM_BOMMER = 13;

constexpr int PLAYER_ATTACK_SLOTS = 200;
constexpr int PLAYER_FLAG_COUNT = 300;
constexpr int PLAYER_ITEM_SLOTS = 50;
constexpr int STATE_DEAD = 40;    // after the death animation: back to the title

class Player : public Actor {
 public:
  // Named slots of `flags` (indices). Ranges start at the named index.
  static constexpr int forestQuestStep = 0;
  static constexpr int templeBossStep = 1;   // 1..4: fire, earth, water, wind temple
  static constexpr int storyStep = 5;
  static constexpr int storyCleared = 6;
  static constexpr int trialStep = 7;        // 7..10: fire, water, earth, wind trial
  static constexpr int arenaWon = 11;
  static constexpr int challenge1Won = 12;
  static constexpr int challenge2Won = 13;
  static constexpr int godStep = 14;
  static constexpr int sealedJuiceCount = 15;
  static constexpr int savedGauge = 16;
  static constexpr int huntRecord = 17;
  static constexpr int moneyRecord = 18;
  static constexpr int hitAwayRecord = 19;
  static constexpr int castleDoorOpen = 20;
  static constexpr int castleStep = 21;
  static constexpr int tutorialStep = 22;
  static constexpr int secondStoryIntro = 23;
  static constexpr int extrasUnlocked = 24;
  static constexpr int survivalRecord = 25;
  static constexpr int otherStoryStats = 30;  // 30..40
  static constexpr int storyMode = 48;        // 0 first story, 1 second story
  static constexpr int storySwitchState = 49;
  static constexpr int otherStoryFlags = 50;  // 50..79
  static constexpr int otherStoryGauge = 157;

  int actionParam = 0;
  int style = 0;
  int mp = 0;
  int maxMp = 0;
  int level = 0;
  int nextLevelExp = 0;
  int regenTimer = 0;
  int items[PLAYER_ITEM_SLOTS] = {};
  int stars = 0;
  int actionSlot = 0;
  int superTimer = 0;
  double flightAngle = 0;
  int roomId = 0;
  int gauge = 0;
  int flags[PLAYER_FLAG_COUNT] = {};
  int guarding = 0;

  // Attack slots that the water style and the companion forms keep between
  // updates, each in its own field (-1: none), looked up through KeptSlot.
  // Working values only: not saved.
  int keptSlot = -1;           // aura, ring, beam, light burst, swing wave, target mark
  int burstSlot = -1;          // the steered water burst; the bubble flight's burst
  int orbSlots[2] = {-1, -1};  // the bubble flight's two orbs
  int spearSlot = -1;          // the mari's spear thrown in the air

  Player();
  ~Player() override;

  void Update() override;
  void Reset() override;
  void Draw() override;

  void Tick();
  void StopAction();
  int GetStyle() const { return style; }
  void SetStyle(int style);
  void HealWithEffect(int amount);
  void GainMpWithEffect(int amount);
  int GetNextLevelExp() const { return nextLevelExp; }
  int GetSuperTimer() const { return superTimer; }
  int GetGauge() const { return gauge; }
  int GetLevel() const { return level; }
  int GetRoomId() const { return roomId; }
  int GetMp() const { return mp; }
  int GetMaxMp() const { return maxMp; }
  int GetStars() const { return stars; }
  int GetItemCount(int id) const;
  void AddGauge(int n);
  void AddAttack(int n);
  void SetRoomId(int id) { roomId = id; }
  void AddExp(int n);
  void AddMoney(int n);
  void AddMp(int n);
  void AddMaxMp(int n);
  void AddMaxHp(int n);
  void AddStars(int n);
  int AddItem(int id, int n);

  void CheckLevelUp();
  void Die();
  void ChangeStyle();
  void ChangeForm();

  // Save file: 1474 bytes at `path` (the game uses "save.dat").
  int LoadSave(const char* path = "save.dat");
  int WriteSave(const char* path = "save.dat");   // copies the gauge into flag 16
  void SwitchStory();

  // Kept attack slots (see the handler table in Player.cpp): place or clear
  // the record only while `slot` still holds an attack of `type`.
  // PlaceKeptAttack returns 1 when it placed the record, else 0.
  int PlaceKeptAttack(int slot, int type, int x, int y);
  void ClearKeptAttack(int slot, int type);

  // Action handlers, one per style column and action state, run by Update.
  void NormalAir();
  void NormalGround();
  void NormalAirAttack();
  void NormalGroundAttack();
  void NormalDash();
  void NormalDashJump();
  void NormalDarkBurst();
  void NormalDarkFlame();
  void NormalUltimate();
  void NormalAttackChoice(int recoveryState);

  void FireAir();
  void FireGround();
  void FireAirAttack();
  void FireGroundAttack();
  void FireDash();
  void FireDashJump();
  void FireStance();
  void FireBreath();
  void FirePillar();
  void FireUltimate();
  void FireBackstep();

  void EarthAir();
  void EarthGround();
  void EarthAirAttack();
  void EarthGroundAttack();
  void EarthDash();
  void EarthDashJump();
  void EarthStance();
  void EarthRootSpike();
  void EarthUltimate();

  void WaterAir();
  void WaterGround();
  void WaterBallAttack();
  void WaterCast();
  void WaterDash();
  void WaterDashJump();
  void WaterStance();
  void WaterHealSpell();
  void WaterIcicles();
  void WaterOverdrive();

  void WindAir();
  void WindGround();
  void WindAirAttack();
  void WindGroundAttack();
  void WindDash();
  void WindDashJump();
  void WindStance();
  void WindAirRide();
  void WindSpeedStar();

  void FormAir();
  void FormGround();
  void FormAirAttack();
  void FormGroundAttack();
  void FormDash();
  void FormDashJump();
  void FormSpecial();
  void FormFlameWave();
  void FormNochiCall();

 private:
  void RunFollowUps();
  void ThrowStoneChips(double centreX, double y);
  void FollowCamera() const;
};
