// Objects a room holds: signs, shops, inns, save points, chests, the staff
// roll and the dropped items of enemies. Plain members of their room.
#pragma once

class Player;

// Results of RoomObject::Update.
constexpr int OBJECT_NOTHING = 0;
constexpr int OBJECT_COLLECTED = 1;
constexpr int OBJECT_WINDOW = 2;      // a window ran (or a question was answered yes)
constexpr int OBJECT_ANSWER_NO = 3;

class RoomObject {
 public:
  int amount = 0;
  int kind = 0;
  int vy = 0;
  int height = 0;
  int width = 0;
  int image = 0;
  int x = 0;
  int y = 0;
  int active = 0;

  RoomObject() = default;
  virtual ~RoomObject() = default;
  RoomObject(const RoomObject&) = delete;
  RoomObject& operator=(const RoomObject&) = delete;

  virtual void Action(Player& player);
  virtual int Update(Player& player);
  virtual void Draw();
  virtual void Place(int a, int b, int c, int d);

  int Move(int dx, int dy);
  int Fall();
  int Touches(const Player& player) const;
  int UpdateOnUpKey(Player& player);
};

class DroppedItem : public RoomObject {
 public:
  int age = 0;

  void Action(Player& player) override;
  int Update(Player& player) override;
  void Draw() override;
  void Place(int x, int y, int kind, int amount) override;
};
