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

using FlagValues = std::vector<std::pair<int, int>>;   // (index or item id, value)

// Where one run of the story starts: the state a run before it leaves.
struct Chapter {
  const char* name;
  int room, x, y;
  FlagValues flags;        // the rest 0
  FlagValues items = {};   // (item id, count); the rest 0
};

// `base` with the values of `more` written over it.
inline FlagValues With(FlagValues base, const FlagValues& more) {
  for (const auto& [index, value] : more) {
    bool found = false;
    for (auto& [i, v] : base)
      if (i == index) {
        v = value;
        found = true;
      }
    if (!found) base.emplace_back(index, value);
  }
  return base;
}

constexpr int kFireStyle = 82, kWaterStyle = 86, kWindStyle = 90, kEarthStyle = 94;

inline const Chapter kAfterForest = {
    "the fire town after the forest", 21, 100, 100,
    {{Player::tutorialStep, 2}, {Player::forestQuestStep, 5}}};

// Each guardian beaten once: its style learned.
inline const Chapter kAfterTemples = {
    "the wind town after the four temples", 66, 950, 50,
    With(kAfterForest.flags, {{Player::templeBossStep + 0, 3},
                              {Player::templeBossStep + 1, 3},
                              {Player::templeBossStep + 2, 3},
                              {Player::templeBossStep + 3, 3},
                              {kFireStyle, 1},
                              {kWaterStyle, 1},
                              {kWindStyle, 1},
                              {kEarthStyle, 1}})};

// The despair village's guide has sent the hero after the human king; the
// guardians are back for rematches.
inline const Chapter kAfterHideout = {
    "the despair village after the hideout", 84, 950, 350,
    With(kAfterTemples.flags, {{Player::templeBossStep + 0, 4},
                               {Player::templeBossStep + 1, 4},
                               {Player::templeBossStep + 2, 4},
                               {Player::templeBossStep + 3, 4},
                               {Player::storyStep, 10}})};

// The hero of the other world has pointed at the backfire castle.
inline const Chapter kAtNewTown = {"the new town of the other world", 108, 900, 800,
                                   With(kAfterHideout.flags, {{Player::storyStep, 17}})};

// Through the seasons and back: the garden door of the village is open.
inline const Chapter kAfterSeasons = {"the way to the garden", 124, 0, 800,
                                      With(kAtNewTown.flags, {{Player::storyStep, 24}})};

// The villain has fallen: the first story is closed, back in the village.
inline const Chapter kAfterFirstStory = {
    "the despair village after the villain's fall", 84, 950, 350,
    With(kAfterSeasons.flags, {{Player::storyStep, 28}, {Player::storyCleared, 1}})};

// At the heaven hub with the arena won and the King Nochi's proof.
inline const Chapter kAtHub = {"the heaven hub after the arena", 142, 0, 0,
                               With(kAfterFirstStory.flags, {{Player::arenaWon, 1}}),
                               {{19, 1}}};

// Every trial passed (their examiners teach all four styles again).
inline const Chapter kAfterTrials = {"the heaven hub after the trials", 142, 0, 0,
                                     With(kAtHub.flags, {{Player::trialStep + 0, 8},
                                                         {Player::trialStep + 1, 8},
                                                         {Player::trialStep + 2, 8},
                                                         {Player::trialStep + 3, 8}}),
                                     kAtHub.items};

// Both bouts won: both proofs open the hub's upper door to the sealed land.
inline const Chapter kAfterBouts = {
    "the heaven hub after the bouts", 142, 0, 0,
    With(kAfterTrials.flags, {{Player::challenge1Won, 1}, {Player::challenge2Won, 1}}),
    With(kAfterTrials.items, {{20, 1}})};

// The creation god beaten in the first story: its speech given in the
// choice room, before its three doors.
inline const Chapter kAtGodsChoice = {"the god's choice room", 182, 300, 450,
                                      With(kAfterBouts.flags, {{Player::godStep, 0}}),
                                      kAfterBouts.items};

// The truth scene has shown who steered the hero and sent him to the start
// forest, with the way to the dream ending open.
inline const Chapter kAfterTruth = {"the start forest after the truth scene", 11, 0, 0,
                                    With(kAtGodsChoice.flags, {{Player::godStep, 5}}),
                                    kAtGodsChoice.items};

// The emperor ending has played and sent the hero to the fire town: the
// second story's player written into the inactive story's slots (flags 30
// to 40: its stats, room 21 at (0, 0)), the story switch unlocked and the
// second story's first skill granted.
inline const Chapter kAfterEmperorEnding = {
    "the fire town after the emperor ending", 21, 0, 0,
    With(kAtGodsChoice.flags, {{Player::otherStoryStats + 0, 100},
                             {Player::otherStoryStats + 1, 100},
                             {Player::otherStoryStats + 2, 30},
                             {Player::otherStoryStats + 3, 30},
                             {Player::otherStoryStats + 4, 1},
                             {Player::otherStoryStats + 6, 50},
                             {Player::otherStoryStats + 7, 10},
                             {Player::otherStoryStats + 8, 21},
                             {Player::storySwitchState, 1},
                             {120, 1}}),
    kAtGodsChoice.items};

// The second story at the end of the sealed land, before the creation god.
inline const Chapter kSecondStoryAtSealedLand = {
    "the sealed land's last room in the second story", 178, 950, 800,
    {{Player::tutorialStep, 2}, {Player::storyMode, 1}}};

// The second story at the castle: the creation god's forced exit leaves the
// hero on the castle's first floor with the castle door open.
inline const Chapter kSecondStoryAtCastle = {
    "the castle's first floor in the second story", 190, 0, 450,
    With(kSecondStoryAtSealedLand.flags, {{Player::castleDoorOpen, 1}})};

// A player as a continued game at the chapter's start.
inline void Start(Player& p, const Chapter& c) {
  p.Reset();
  for (const auto& [index, value] : c.flags) p.flags[index] = value;
  for (const auto& [id, count] : c.items) p.AddItem(id, count);
  p.SetRoomId(c.room);
  p.x = c.x;
  p.y = c.y;
  // As the save file's reader: the second story plays in a companion form.
  if (p.flags[Player::storyMode] != 0) p.style = FORM_NOCHI;
}

// The room and story flags of a chapter's start are what the run before
// it left.
inline void ExpectChapter(const Player& p, const Chapter& c, bool checkRoom = true) {
  if (checkRoom) EXPECT_EQ(p.roomId, c.room) << c.name;
  for (const auto& [index, value] : c.flags)
    EXPECT_EQ(p.flags[index], value) << c.name << ": flag " << index;
  for (const auto& [id, count] : c.items)
    EXPECT_EQ(p.GetItemCount(id), count) << c.name << ": item " << id;
}

// A driver whose first milestone checks that a continued game resumed in
// `room` with `flags` as they were saved.
inline StoryDriver Resumed(int room, const FlagValues& flags) {
  StoryDriver d;
  d.Then("resumed where it saved", [room, flags](StoryDriver& d) {
    EXPECT_EQ(d.RoomId(), room);
    for (const auto& [index, value] : flags) EXPECT_EQ(d.Flag(index), value) << "flag " << index;
  });
  return d;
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
