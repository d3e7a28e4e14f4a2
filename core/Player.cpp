#include "core/Player.h"

Player::Player() { Reset(); }
Player::~Player() = default;
void Player::Update() {}
void Player::Reset() {
  style = 0; facing = 1; step = 0; state = 0; frame = 0;
  SetAttackPoolSize(PLAYER_ATTACK_SLOTS);
  flightAngle = 0; hp = maxHp = 100; speedY = 0; invincible = 0; actionParam = 0; exp = 0;
  x = 0; y = 250; stars = 0; regenTimer = 0; superTimer = 0; gauge = 0; mp = maxMp = 30;
  width = height = 50; nextLevelExp = 50; level = 1; attack = 10; money = 50;
  for (int& f : flags) f = 0;
  roomId = 11;
  for (int& i : items) i = 0;
}
void Player::Draw() {}
void Player::Tick() { Update(); }
void Player::StopAction() { state = 0; frame = 0; }
void Player::SetStyle(int s) { style = s; state = 0; frame = 0; superTimer = 0; }
void Player::HealWithEffect(int amount) { Heal(amount); }
void Player::GainMpWithEffect(int amount) { AddMp(amount); }
int Player::GetItemCount(int id) const { return id >= 0 && id < PLAYER_ITEM_SLOTS ? items[id] : 0; }
void Player::AddGauge(int n) { gauge += n; if (gauge < 0) gauge = 0; if (gauge > 200) gauge = 200; }
void Player::AddAttack(int n) { attack += n; if (attack >= 1000) attack = 999; }
void Player::AddExp(int n) { exp += n; if (exp > 999999) exp = 999999; }
void Player::AddMoney(int n) { money += n; if (money > 9999999) money = 9999999; }
void Player::AddMp(int n) { mp += n; if (mp > maxMp) mp = maxMp; }
void Player::AddMaxMp(int n) { maxMp += n; if (maxMp >= 1000) maxMp = 999; }
void Player::AddMaxHp(int n) { maxHp += n; if (maxHp > 9999) maxHp = 9999; }
void Player::AddStars(int n) { stars += n; if (stars >= 100) stars = 99; if (stars < 0) stars = 0; }
int Player::AddItem(int id, int n) {
  if (id < 0 || id >= PLAYER_ITEM_SLOTS) return id;
  items[id] += n; if (items[id] < 0) items[id] = 0; if (items[id] > 7) items[id] = 7;
  return id;
}
void Player::CheckLevelUp() {}
void Player::Die() {}
void Player::ChangeStyle() {}
void Player::ChangeForm() {}
