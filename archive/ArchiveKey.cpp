/*
 * Holds the process-wide key string, derives the 12-byte key from a key string, applies that key
 * by XOR at absolute file offsets, and decodes compressed blocks. ArchiveStoreKeyString only
 * records text; deriving a key is a separate call, ArchiveMakeKey, which takes the string as an
 * argument. ArchiveXor is its own inverse, so one call both scrambles and unscrambles.
 * ArchiveDecompress does not use the key; callers unscramble a block before passing it in.
 */
#include "archive/ArchiveKey.h"

#include <cstring>

ArchiveKeyStringState ArchiveKeyString = {0, {0}};

int ArchiveStoreKeyString(const char* text) {
  // Clearing first means a null or empty text leaves isSet at 0, and a shorter text leaves no tail
  // of an older one.
  std::memset(&ArchiveKeyString, 0, sizeof ArchiveKeyString);
  if (text == nullptr || text[0] == '\0') return 0;
  std::size_t n = std::strlen(text);
  // The array holds 12 characters plus a terminator, so a text cut to 12 stays terminated by a
  // zero from the memset.
  if (n > ARCHIVE_KEY_STRING_MAX) n = ARCHIVE_KEY_STRING_MAX;
  std::memcpy(ArchiveKeyString.text, text, n);
  ArchiveKeyString.isSet = 1;
  return 0;
}

namespace {

std::uint8_t Rotl(std::uint8_t v, int n) {
  return static_cast<std::uint8_t>((v << n) | (v >> (8 - n)));
}
std::uint8_t SwapNibbles(std::uint8_t v) { return static_cast<std::uint8_t>((v << 4) | (v >> 4)); }
std::uint8_t Not(std::uint8_t v) { return static_cast<std::uint8_t>(~v); }

// One fixed transformation per key position, so that a key string of plain
// letters does not show through in a run of zero bytes.
std::uint8_t TransformKeyByte(int position, std::uint8_t b) {
  switch (position) {
    case 0: return Not(b) ^ 0x5A;
    case 1: return Rotl(SwapNibbles(b), 1);
    case 2: return Rotl(b ^ 0xC3, 3);
    case 3: return SwapNibbles(Not(b)) ^ 0x17;
    case 4: return Rotl(b, 5) ^ 0x8E;
    case 5: return Not(Rotl(b ^ 0x29, 2));
    case 6: return SwapNibbles(b) ^ 0xB4;
    case 7: return Rotl(Not(b), 7) ^ 0x63;
    case 8: return Rotl(SwapNibbles(b ^ 0xD1), 6);
    case 9: return Not(SwapNibbles(Rotl(b, 4) ^ 0x3B)) ^ 0x0F;
    case 10: return Rotl(b ^ 0x72, 1) ^ 0xE9;
    default: return Not(Rotl(SwapNibbles(b), 3) ^ 0x46);
  }
}

}  // namespace

// Position i takes the string's character at i modulo its length, so "abc" feeds a, b, c, a, b, c
// and so on into positions 0 to 11. Each byte then goes through its own position's transformation.
// With no string, every position starts from the filler byte.
void ArchiveMakeKey(const char* keyString, ArchiveKey* out) {
  std::size_t len = keyString != nullptr ? std::strlen(keyString) : 0;
  for (int i = 0; i < ARCHIVE_KEY_SIZE; ++i) {
    std::uint8_t raw = len > 0 ? static_cast<std::uint8_t>(keyString[i % len]) : ARCHIVE_KEY_FILLER;
    out->bytes[i] = TransformKeyByte(i, raw);
  }
}

void ArchiveMakeFallbackKey(ArchiveKey* out) {
  std::memset(out->bytes, ARCHIVE_FALLBACK_KEY_BYTE, sizeof out->bytes);
}

void ArchiveXor(std::size_t count, void* buffer, std::uint64_t offset, const ArchiveKey& key) {
  // The key repeats every 12 bytes; 48 bytes is a whole number of both key
  // periods and 8-byte words, so one pattern per phase serves the whole buffer.
  alignas(16) std::uint8_t pattern[48];
  // Offset 26 gives phase 2, so buffer byte 0 pairs with key byte 2, byte 1 with key byte 3, and
  // byte 10 wraps to key byte 0.
  unsigned phase = static_cast<unsigned>(offset % ARCHIVE_KEY_SIZE);
  for (int i = 0; i < 48; ++i) pattern[i] = key.bytes[(phase + i) % ARCHIVE_KEY_SIZE];
  std::uint64_t w[6];
  std::memcpy(w, pattern, sizeof w);

  auto* p = static_cast<std::uint8_t*>(buffer);
  // Each pass moves the absolute offset on by 48, a multiple of 12, so the phase and the six words
  // stay correct for the next pass.
  while (count >= 48) {
    for (int j = 0; j < 6; ++j) {
      std::uint64_t v;
      std::memcpy(&v, p + 8 * j, 8);
      v ^= w[j];
      std::memcpy(p + 8 * j, &v, 8);
    }
    p += 48;
    count -= 48;
  }
  // The tail is under 48 bytes and starts at the same phase, so it indexes the pattern directly.
  for (std::size_t i = 0; i < count; ++i) p[i] ^= pattern[i];
}

std::int64_t ArchiveDecompress(const void* blockIn, std::size_t blockBytes, void* outputIn,
                               std::size_t outputBytes) {
  const auto* block = static_cast<const std::uint8_t*>(blockIn);
  if (block == nullptr || blockBytes < ARCHIVE_BLOCK_HEAD) return -1;
  const std::uint32_t size = ArchiveLe32(block);
  const std::uint32_t blockSize = ArchiveLe32(block + 4);
  const std::uint8_t escape = block[8];
  if (blockSize < ARCHIVE_BLOCK_HEAD || blockSize > blockBytes) return -1;
  // With no output, only the size from the head is returned, after the block size has been checked
  // against blockBytes.
  if (outputIn == nullptr) return size;
  if (size > outputBytes) return -1;

  const std::uint8_t* ip = block + ARCHIVE_BLOCK_HEAD;
  const std::uint8_t* const iend = block + blockSize;
  auto* const out = static_cast<std::uint8_t*>(outputIn);
  std::uint8_t* op = out;
  std::uint8_t* const oend = out + size;

  // Bytes other than the escape are literals. The escape byte is followed by a code byte c.
  while (ip < iend) {
    // Literal run up to the next escape.
    const auto* esc = static_cast<const std::uint8_t*>(std::memchr(ip, escape, iend - ip));
    const std::uint8_t* runEnd = esc != nullptr ? esc : iend;
    std::size_t run = static_cast<std::size_t>(runEnd - ip);
    if (run > static_cast<std::size_t>(oend - op)) return -1;
    std::memcpy(op, ip, run);
    op += run;
    ip = runEnd;
    if (esc == nullptr) break;

    if (iend - ip < 2) return -1;
    unsigned c = ip[1];
    ip += 2;
    // An escape followed by the escape stands for one literal escape byte.
    if (c == escape) {
      if (op >= oend) return -1;
      *op++ = escape;
      continue;
    }
    // Codes above the escape are stored one higher, so no code equals the escape. The bits of c
    // then give the length, whether an extra length byte follows, and the size of the distance
    // field. For example, c 0x29 gives length 5+4 = 9 and a 2-byte distance; bytes 0x10 0x00 then
    // give distance 17.
    if (c > escape) --c;
    std::size_t length = c >> 3;
    if (c & 4) {
      if (ip >= iend) return -1;
      // Bit 2 of the code adds a byte holding length bits 5 to 12, so with the +4 below, lengths
      // run from 4 to 8195.
      length |= static_cast<std::size_t>(*ip++) << 5;
    }
    length += 4;
    const unsigned fieldSize = (c & 3) + 1;
    if (fieldSize == 4 || static_cast<std::size_t>(iend - ip) < fieldSize) return -1;
    std::size_t distance = ip[0];
    if (fieldSize >= 2) distance |= static_cast<std::size_t>(ip[1]) << 8;
    if (fieldSize == 3) distance |= static_cast<std::size_t>(ip[2]) << 16;
    ip += fieldSize;
    // The stored distance is one less than the real one, so 0 means the previous byte.
    distance += 1;
    if (distance > static_cast<std::size_t>(op - out)) return -1;
    if (length > static_cast<std::size_t>(oend - op)) return -1;

    const std::uint8_t* src = op - distance;
    // The wide copies may write up to 15 bytes past the match. They are used only when 16 bytes of
    // room remain, so the extra bytes stay inside the output and later tokens overwrite them.
    if (static_cast<std::size_t>(oend - op) >= length + 16) {
      // Room to overrun: copy in wide chunks. A chunk never reads bytes it
      // has not written yet because it is no wider than the distance.
      if (distance >= 16) {
        std::uint8_t* d = op;
        std::uint8_t* const e = op + length;
        do {
          std::uint8_t t[16];
          std::memcpy(t, src, 16);
          std::memcpy(d, t, 16);
          d += 16;
          src += 16;
        } while (d < e);
        op = e;
        continue;
      }
      if (distance >= 8) {
        std::uint8_t* d = op;
        std::uint8_t* const e = op + length;
        do {
          std::uint64_t t;
          std::memcpy(&t, src, 8);
          std::memcpy(d, &t, 8);
          d += 8;
          src += 8;
        } while (d < e);
        op = e;
        continue;
      }
    }
    // Distance 1 repeats the previous byte, so a fill does the whole run.
    if (distance == 1) {
      std::memset(op, op[-1], length);
      op += length;
      continue;
    }
    if (distance >= length) {
      std::memcpy(op, src, length);
      op += length;
      continue;
    }
    // Short distance: the last `distance` bytes repeat; copy them in
    // doubling chunks, each of which lies wholly before its destination.
    std::size_t left = length;
    // Distance 3 and length 10 copy 3, then 6, then 1 bytes. Each chunk reads bytes that were
    // already written and repeat with period 3.
    std::size_t chunk = distance;
    while (left > 0) {
      std::size_t n = chunk < left ? chunk : left;
      std::memcpy(op, op - chunk, n);
      op += n;
      left -= n;
      chunk *= 2;
    }
  }
  // A block that ends before filling exactly the head's size counts as corrupt.
  if (op != oend) return -1;
  return size;
}
