// Drawing and sounds through the headless kit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Actor.h"
#include "core/AfterimageTrail.h"
#include "core/Camera.h"
#include "core/ImageBank.h"
#include "core/AttackMedia.h"
#include "core/SoundBank.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tests/actors/RoomFixture.h"
#include "tests/support/KitFixture.h"

namespace {

constexpr int kSpareSlot = 900;  // a slot the bank never fills
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr int kFakeSoundBase = 5000;  // handles that the sound log shows

class ActorDrawTest : public RoomFixture {
 protected:
  KitSession kit;

  void SetUp() override {
    RoomFixture::SetUp();
    ASSERT_TRUE(kit.ok());
    KitSetDrawTarget(KIT_TARGET_BACK);
    KitClearScreen();
    CameraX = 0;
    CameraY = 0;
    const int image = KitCreateImage(10, 10);
    KitSetDrawTarget(image);
    KitDrawRect(0, 0, 10, 10, KitColor(255, 255, 255), 1);
    KitSetDrawTarget(KIT_TARGET_BACK);
    ImageBank[kSpareSlot] = image;
    for (int i = 0; i < SOUND_BANK_SLOTS; ++i) SoundBank[i] = kFakeSoundBase + i;
    KitTestClearSoundLog();
  }
  void TearDown() override {
    ImageBank[kSpareSlot] = 0;
    for (int i = 0; i < SOUND_BANK_SLOTS; ++i) SoundBank[i] = 0;
    RoomFixture::TearDown();
  }

  static int Plays(int slot) {
    const std::string line = "sound " + std::to_string(kFakeSoundBase + slot) + " 1";
    const auto& log = KitTestSoundLog();
    return static_cast<int>(std::count(log.begin(), log.end(), line));
  }
};

TEST_F(ActorDrawTest, BlinkingAndMirroredFigure) {
  Actor figure;
  figure.image = kSpareSlot;
  figure.x = 50;
  figure.y = 50;
  figure.width = 30;
  figure.height = 10;
  for (int inv = 0; inv < 6; ++inv) {
    KitClearScreen();
    figure.invincible = inv;
    figure.Draw();
    EXPECT_EQ(KitTestPixel(52, 52), (inv == 2 || inv == 3) ? 0u : kWhite) << inv;
  }
  KitClearScreen();
  figure.invincible = 0;
  figure.facing = 0;  // mirrored, right edge kept at x + width
  figure.Draw();
  EXPECT_EQ(KitTestPixel(52, 52), 0u);
  EXPECT_EQ(KitTestPixel(75, 52), kWhite);
}

// Slot 0 holds the title picture; a figure whose image is still 0 (as the
// player's is in the first frame of a game) must not paint the title.
TEST_F(ActorDrawTest, ImageSlotZeroDrawsNothing) {
  const int saved = ImageBank[IMG_TITLE];
  ImageBank[IMG_TITLE] = ImageBank[kSpareSlot];
  Actor figure;
  figure.image = 0;
  figure.x = 50;
  figure.y = 50;
  figure.Draw();
  EXPECT_EQ(KitTestPixel(52, 52), 0u);
  ImageBank[IMG_TITLE] = saved;
}

TEST_F(ActorDrawTest, TrailAskedForTwelveHoldsAndDrawsTen) {
  AfterimageTrail trail;
  for (int f = 0; f <= 20; ++f) trail.Record(1, f, 12, 10 * f, 100, kSpareSlot, 1);
  EXPECT_EQ(trail.count, 10);
  EXPECT_EQ(trail.x[0], 200);
  EXPECT_EQ(trail.x[9], 110);
  trail.Draw(255);
  const std::uint32_t tint = KitColor(100, 100, 255);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(KitTestPixel(200 - 10 * i + 5, 105), tint) << i;
  EXPECT_EQ(KitTestPixel(105, 105), 0u);  // the eleventh position is gone

  // Brightness is back to normal afterwards.
  KitClearScreen();
  KitDrawImage(0, 0, ImageBank[kSpareSlot], 1);
  EXPECT_EQ(KitTestPixel(5, 5), kWhite);
}

TEST_F(ActorDrawTest, AttackSounds) {
  LoadTiles(20, 20, {{12, 6, 1}});
  AttackObject star;
  star.type = ATTACK_SHURIKEN;
  star.x = 500;
  star.y = 280;
  for (int i = 0; i < 100 && star.type != 0; ++i) star.Step();
  EXPECT_EQ(Plays(SOUND_SHOT), 1);  // e_shot
  EXPECT_EQ(Plays(SOUND_SYURI), 1);       // e_syuri, once when it sticks

  AttackObject blast;
  blast.type = ATTACK_DIA_BLAST;
  while (blast.frame < 259 && blast.type != 0) blast.Step();
  EXPECT_EQ(Plays(SOUND_BOM2), 9);  // e_bom2 with each of the nine flashes
  EXPECT_EQ(Plays(SOUND_FINALBOM), 1);   // e_finalbom

  AttackObject burst;
  burst.type = ATTACK_WATER_BURST;
  for (int i = 0; i < 140; ++i) burst.Step();
  EXPECT_EQ(burst.type, 0);
  EXPECT_EQ(Plays(SOUND_VOICE + 9), 5);  // every 30 frames

  AttackObject number;
  number.type = ATTACK_HEAL_NUMBER;
  number.Step();
  EXPECT_EQ(Plays(SOUND_RECOVER), 1);
}

TEST_F(ActorDrawTest, BombTicksThreeTimes) {
  std::vector<Cell> floor;
  AddBlock(floor, 0, 10, 19, 10, 1);
  LoadTiles(20, 20, floor);
  AttackObject bomb;
  bomb.type = ATTACK_BOMB;
  bomb.x = 100;
  bomb.y = 400;
  while (bomb.type != 0) bomb.Step();
  EXPECT_EQ(Plays(SOUND_BALL), 1);   // e_ball
  EXPECT_EQ(Plays(SOUND_BOMTIME), 3);  // e_bomtime
  EXPECT_EQ(Plays(SOUND_BOM2), 1);  // e_bom2
}

}  // namespace
