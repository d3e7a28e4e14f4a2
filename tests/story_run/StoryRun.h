// The fixture of the story runs: the headless kit started in a directory of
// its own (the save file is written there), with instant flips.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/Player.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tests/support/KitFixture.h"
#include "tests/support/StoryDriver.h"

// Where one run of the story starts: the state a run before it leaves.
struct Chapter {
  const char* name;
  int room, x, y;
  std::vector<std::pair<int, int>> flags;   // (index, value); the rest 0
};

inline const Chapter kAfterForest = {
    "the fire town after the forest", 21, 100, 100,
    {{Player::tutorialStep, 2}, {Player::forestQuestStep, 5}}};

// A player as a continued game at the chapter's start.
inline void Start(Player& p, const Chapter& c) {
  p.Reset();
  for (const auto& [index, value] : c.flags) p.flags[index] = value;
  p.SetRoomId(c.room);
  p.x = c.x;
  p.y = c.y;
}

// The story flags of a chapter's start are what the run left.
inline void ExpectChapter(const Player& p, const Chapter& c) {
  for (const auto& [index, value] : c.flags)
    EXPECT_EQ(p.flags[index], value) << c.name << ": flag " << index;
}

class StoryRun : public ::testing::Test {
 protected:
  void SetUp() override {
    cwd_ = std::make_unique<ScopedCurrentDir>(dir_.path());
    kit_ = std::make_unique<KitSession>();
    ASSERT_TRUE(kit_->ok());
  }
  void TearDown() override {
    kit_.reset();
    cwd_.reset();
  }

  TempDir dir_;

 private:
  std::unique_ptr<ScopedCurrentDir> cwd_;
  std::unique_ptr<KitSession> kit_;
};
