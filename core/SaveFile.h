// The save record: 1474 bytes of little-endian 32-bit integers behind a
// ten-byte signature, closed by three check words.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr int SAVE_FILE_SIZE = 1474;
constexpr int SAVE_SIGNATURE_SIZE = 10;
constexpr int SAVE_STAT_COUNT = 13;
constexpr int SAVE_FLAGS_OFFSET = 62;
constexpr int SAVE_ITEMS_OFFSET = 1262;
constexpr int SAVE_CHECK_OFFSET = 1462;

constexpr int SAVE_FLAG_COUNT = 300;
constexpr int SAVE_ITEM_COUNT = 50;

// The stored fields, in file order.
struct SaveRecord {
  std::int32_t maxHp = 0;
  std::int32_t hp = 0;
  std::int32_t maxMp = 0;
  std::int32_t mp = 0;
  std::int32_t level = 0;
  std::int32_t exp = 0;
  std::int32_t nextLevelExp = 0;
  std::int32_t money = 0;
  std::int32_t attack = 0;
  std::int32_t roomId = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t stars = 0;
  std::int32_t flags[SAVE_FLAG_COUNT] = {};
  std::int32_t items[SAVE_ITEM_COUNT] = {};
};

// The thirteen stats in file order, of a record or of the player.
template <class R>
auto StatFields(R& r) {
  return std::array{&r.maxHp, &r.hp,     &r.maxMp,  &r.mp, &r.level, &r.exp, &r.nextLevelExp,
                    &r.money, &r.attack, &r.roomId, &r.x,  &r.y,     &r.stars};
}

// Room ids that exist: 11..15 and 21..220.
bool IsKnownRoomId(int id);

void ComputeSaveCheckWords(const SaveRecord& record, std::uint32_t words[3]);
// Writes the whole file image, check words included.
void EncodeSave(const SaveRecord& record, unsigned char out[SAVE_FILE_SIZE]);
// Parses a file image: false when it is shorter than a record, the signature
// differs or a check word does not match. Bytes past the record are ignored.
bool DecodeSave(const unsigned char* data, std::size_t size, SaveRecord* out);
// Values the game itself can never produce: such a record is refused whole.
bool SaveRecordInRange(const SaveRecord& record);

// Replaces `path` with `size` bytes through a temporary file beside it that
// is flushed to disk before the rename. 0 on success; on any failure the old
// file is left untouched, the temporary is removed and 1 is returned.
int ReplaceFileContents(const char* path, const void* data, std::size_t size);
