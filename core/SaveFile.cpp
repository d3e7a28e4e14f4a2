// save.dat: reading, writing and the exchange of the two stories' state.
#include "core/SaveFile.h"

#include <cstdio>
#include <utility>

#include "core/Player.h"

// Copies the thirteen stats, the flags and the items into a record, puts the live gauge into the
// record's savedGauge flag slot, and writes the encoded image. It returns 0 on success and 1 on a
// failed write.
int Player::WriteSave(const char* path) {
  SaveRecord r;
  const auto from = StatFields(*this);
  const auto to = StatFields(r);
  for (int i = 0; i < SAVE_STAT_COUNT; ++i) *to[i] = *from[i];
  for (int i = 0; i < SAVE_FLAG_COUNT; ++i) r.flags[i] = flags[i];
  for (int i = 0; i < SAVE_ITEM_COUNT; ++i) r.items[i] = items[i];
  r.flags[savedGauge] = gauge;
  unsigned char image[SAVE_FILE_SIZE];
  EncodeSave(r, image);
  if (ReplaceFileContents(path, image, sizeof image) != 0) return 1;
  // The player's own saved-gauge flag changes only after the file is in place, so a failed write
  // leaves the player untouched.
  flags[savedGauge] = gauge;
  return 0;
}

int Player::LoadSave(const char* path) {
  // One byte more than a record tells nothing new (trailing bytes are
  // ignored), so read just the record.
  unsigned char image[SAVE_FILE_SIZE];
  std::size_t got = 0;
  if (std::FILE* f = std::fopen(path, "rb")) {
    got = std::fread(image, 1, sizeof image, f);
    std::fclose(f);
  }
  SaveRecord r;
  // A record is used only when exactly SAVE_FILE_SIZE bytes were read, it decodes, and every value
  // is in range. A missing or short file leaves got below the size.
  if (got == sizeof image && DecodeSave(image, got, &r) && SaveRecordInRange(r)) {
    const auto from = StatFields(r);
    const auto to = StatFields(*this);
    for (int i = 0; i < SAVE_STAT_COUNT; ++i) *to[i] = *from[i];
    for (int i = 0; i < SAVE_FLAG_COUNT; ++i) flags[i] = r.flags[i];
    for (int i = 0; i < SAVE_ITEM_COUNT; ++i) items[i] = r.items[i];
    gauge = flags[savedGauge];
    // The style is not stored; it follows the storyMode flag.
    style = flags[storyMode] != 0 ? FORM_NOCHI : STYLE_NORMAL;
    return 0;
  }
  // Missing, foreign, altered or impossible: the fixed starting values.
  maxHp = 100; hp = 100; maxMp = 30; mp = 30; exp = 0; x = 0; y = 250; stars = 0; gauge = 0;
  nextLevelExp = 50; level = 1; attack = 10; money = 500; roomId = 11;
  for (int& f : flags) f = 0;
  for (int& n : items) n = 0;
  return 1;
}

void Player::SwitchStory() {
  int* stats[11] = {&maxHp, &hp, &maxMp, &mp, &level, &exp, &nextLevelExp, &attack, &roomId, &x, &y};
  // Each story's eleven stats wait in the flags while the other story plays. Swapping means a
  // second switch restores both, and money and stars stay shared.
  for (int i = 0; i < 11; ++i) std::swap(*stats[i], flags[otherStoryStats + i]);
  std::swap(gauge, flags[otherStoryGauge]);
  superTimer = 0;
  for (int i = 0; i < 30; ++i) std::swap(flags[i], flags[otherStoryFlags + i]);
  if (flags[storyMode] == 0) {
    flags[storyMode] = 1;
    style = FORM_NOCHI;
  } else {
    flags[storyMode] = 0;
    style = STYLE_NORMAL;
  }
}
