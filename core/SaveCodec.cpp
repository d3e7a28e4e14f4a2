// save.dat as bytes: encoding, decoding, checks and the safe replace. Kept
// apart from the player so the loader can be fuzzed on its own.
#include "core/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "core/Player.h"

namespace {

// DecodeSave compares these bytes first and rejects any file that differs before reading a field.
const unsigned char kSignature[SAVE_SIGNATURE_SIZE] = {'r', 'u', 'v', 'a', 'k',
                                                       'o', 'm', 'i', 'n', 0};

// Little-endian, whatever the host order: -2 is stored as FE FF FF FF.
void PutInt(unsigned char* p, std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  p[0] = static_cast<unsigned char>(u);
  p[1] = static_cast<unsigned char>(u >> 8);
  p[2] = static_cast<unsigned char>(u >> 16);
  p[3] = static_cast<unsigned char>(u >> 24);
}

std::uint32_t GetWord(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::int32_t GetInt(const unsigned char* p) { return static_cast<std::int32_t>(GetWord(p)); }

// One step of the check chain: for a fixed state it is one-to-one in the
// value, and for a fixed value one-to-one in the state, so changing any one
// stored field always changes the word.
std::uint32_t Mix(std::uint32_t h, std::int32_t v) {
  h ^= static_cast<std::uint32_t>(v);
  h *= 0x01000193u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h;
}

// Inclusive bounds, compared in 64 bits so that comparisons against int32 values cannot overflow.
bool InRange(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; }

// Positions are room pixels (rooms are at most 3000 wide); anything far
// beyond is damage, and would overflow the camera arithmetic.
constexpr std::int32_t kPositionLimit = 1000000;

bool StatsInRange(std::int32_t maxHp, std::int32_t hp, std::int32_t maxMp, std::int32_t mp,
                  std::int32_t level, std::int32_t exp, std::int32_t nextLevelExp,
                  std::int32_t attack, std::int32_t roomId, std::int32_t x, std::int32_t y) {
  // hp must be at least 1 and at most maxHp, while mp may be 0; nextLevelExp only has to be
  // positive.
  return InRange(maxHp, 1, 9999) && InRange(hp, 1, maxHp) && InRange(maxMp, 1, 999) &&
         InRange(mp, 0, maxMp) && InRange(level, 1, 99) && InRange(exp, 0, 999999) &&
         nextLevelExp > 0 && InRange(attack, 0, 999) && IsKnownRoomId(roomId) &&
         InRange(x, -kPositionLimit, kPositionLimit) && InRange(y, -kPositionLimit, kPositionLimit);
}

bool WriteAll(int fd, const unsigned char* p, std::size_t n) {
  // write may accept fewer bytes than asked, so the loop resumes. EINTR retries, and a zero-byte
  // write counts as failure instead of looping forever.
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (w == 0) return false;
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

void SyncDirectoryOf(const std::string& path) {
  std::string dir = ".";
  std::size_t slash = path.find_last_of('/');
  // "save.dat" gives ".", "/save.dat" gives "/", and "a/b/save.dat" gives "a/b".
  if (slash != std::string::npos) dir = slash == 0 ? "/" : path.substr(0, slash);
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename itself has already happened
  ::close(fd);
}

}  // namespace

// The same id set as IsRoomIdInTable in RoomFactory.h.
bool IsKnownRoomId(int id) { return (id >= 11 && id <= 15) || (id >= 21 && id <= 220); }

// Three chained words: the first covers stats 0..6, the second starts from the first and covers
// stats 7..11, and the third covers flags, items, stars and the second. A change to any of those
// stats therefore also changes the third word.
void ComputeSaveCheckWords(const SaveRecord& record, std::uint32_t words[3]) {
  const auto stats = StatFields(record);
  std::uint32_t h = 0x811C9DC5u;
  for (int i = 0; i < 7; ++i) h = Mix(h, *stats[i]);  // maxHp .. nextLevelExp
  words[0] = h;
  h = Mix(0x5BD1E995u, static_cast<std::int32_t>(words[0]));
  for (int i = 7; i < 12; ++i) h = Mix(h, *stats[i]);  // money .. y
  words[1] = h;
  h = 0x27D4EB2Fu;
  for (int i = 0; i < SAVE_FLAG_COUNT; ++i) h = Mix(h, record.flags[i]);
  for (int i = 0; i < SAVE_ITEM_COUNT; ++i) h = Mix(h, record.items[i]);
  h = Mix(h, record.stars);
  h = Mix(h, static_cast<std::int32_t>(words[1]));
  words[2] = h;
}

void EncodeSave(const SaveRecord& record, unsigned char out[SAVE_FILE_SIZE]) {
  std::memcpy(out, kSignature, SAVE_SIGNATURE_SIZE);
  const auto stats = StatFields(record);
  for (int i = 0; i < SAVE_STAT_COUNT; ++i) PutInt(out + SAVE_SIGNATURE_SIZE + 4 * i, *stats[i]);
  for (int i = 0; i < SAVE_FLAG_COUNT; ++i) PutInt(out + SAVE_FLAGS_OFFSET + 4 * i, record.flags[i]);
  for (int i = 0; i < SAVE_ITEM_COUNT; ++i) PutInt(out + SAVE_ITEMS_OFFSET + 4 * i, record.items[i]);
  std::uint32_t words[3];
  ComputeSaveCheckWords(record, words);
  for (int i = 0; i < 3; ++i)
    PutInt(out + SAVE_CHECK_OFFSET + 4 * i, static_cast<std::int32_t>(words[i]));
}

// Decodes into a local record: *out changes only when the signature and all three words match.
// Bytes past SAVE_FILE_SIZE are ignored, and value ranges are left to SaveRecordInRange.
bool DecodeSave(const unsigned char* data, std::size_t size, SaveRecord* out) {
  if (data == nullptr || out == nullptr || size < static_cast<std::size_t>(SAVE_FILE_SIZE))
    return false;
  if (std::memcmp(data, kSignature, SAVE_SIGNATURE_SIZE) != 0) return false;
  SaveRecord r;
  const auto stats = StatFields(r);
  for (int i = 0; i < SAVE_STAT_COUNT; ++i) *stats[i] = GetInt(data + SAVE_SIGNATURE_SIZE + 4 * i);
  for (int i = 0; i < SAVE_FLAG_COUNT; ++i) r.flags[i] = GetInt(data + SAVE_FLAGS_OFFSET + 4 * i);
  for (int i = 0; i < SAVE_ITEM_COUNT; ++i) r.items[i] = GetInt(data + SAVE_ITEMS_OFFSET + 4 * i);
  std::uint32_t words[3];
  ComputeSaveCheckWords(r, words);
  for (int i = 0; i < 3; ++i)
    if (GetWord(data + SAVE_CHECK_OFFSET + 4 * i) != words[i]) return false;
  *out = r;
  return true;
}

bool SaveRecordInRange(const SaveRecord& r) {
  if (!StatsInRange(r.maxHp, r.hp, r.maxMp, r.mp, r.level, r.exp, r.nextLevelExp, r.attack,
                    r.roomId, r.x, r.y))
    return false;
  if (!InRange(r.money, 0, 9999999) || !InRange(r.stars, 0, 99)) return false;
  // Each item count must be 0..7.
  for (int count : r.items)
    if (!InRange(count, 0, 7)) return false;
  const std::int32_t* f = r.flags;
  if (!InRange(f[Player::storyMode], 0, 1)) return false;
  if (!InRange(f[Player::savedGauge], 0, 200) || !InRange(f[Player::otherStoryGauge], 0, 200))
    return false;
  // The other story's stats: flag 30 at 0 or below means it has no player yet.
  const int o = Player::otherStoryStats;
  // f[o] is the other story's maxHp; its eleven fields follow the same order as StatsInRange.
  if (f[o] > 0 && !StatsInRange(f[o], f[o + 1], f[o + 2], f[o + 3], f[o + 4], f[o + 5],
                                f[o + 6], f[o + 7], f[o + 8], f[o + 9], f[o + 10]))
    return false;
  return true;
}

// Returns 0 on success and 1 on failure. The data goes to path.tmp, is synced and closed, then
// renamed over the target, so a failure leaves the old file untouched and removes the temp file.
// O_NOFOLLOW refuses a symlink at the temp path.
int ReplaceFileContents(const char* path, const void* data, std::size_t size) {
  if (path == nullptr || path[0] == '\0') return 1;
  const std::string target = path;
  const std::string temp = target + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return 1;
  bool ok = WriteAll(fd, static_cast<const unsigned char*>(data), size);
  ok = ok && ::fsync(fd) == 0;
  // close runs even after a failed write, and its result still counts.
  ok = (::close(fd) == 0) && ok;
  ok = ok && std::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return 1;
  }
  // Success is reported whatever the directory sync does.
  SyncDirectoryOf(target);
  return 0;
}
