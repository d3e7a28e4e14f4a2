// Archive key string, key derivation, scrambling and the compressed-block
// decoder. The packer (ArchiveWriter) and the reader share this file, so the
// per-position key transformation, the filler byte and the fallback key live
// here and nowhere else.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int ARCHIVE_KEY_SIZE = 12;
constexpr int ARCHIVE_KEY_STRING_MAX = 12;        // characters kept of a key string

// Key bytes used where no key string is given, and the single byte of the
// fallback key tried when the derived key does not unscramble the magic.
constexpr std::uint8_t ARCHIVE_KEY_FILLER = 0xA7;
constexpr std::uint8_t ARCHIVE_FALLBACK_KEY_BYTE = 0x3C;

struct ArchiveKey {
  std::uint8_t bytes[ARCHIVE_KEY_SIZE];
};

struct ArchiveKeyStringState {
  int isSet;                                      // 0: archives open with the filler key
  char text[ARCHIVE_KEY_STRING_MAX + 1];
};
extern ArchiveKeyStringState ArchiveKeyString;

// nullptr clears the key string; longer texts keep their first 12 characters.
// An empty text counts as no key string.
int ArchiveStoreKeyString(const char* text);

// nullptr (or "") gives the filler key.
void ArchiveMakeKey(const char* keyString, ArchiveKey* out);
void ArchiveMakeFallbackKey(ArchiveKey* out);

// XORs the buffer with the key by absolute file offset; its own inverse.
void ArchiveXor(std::size_t count, void* buffer, std::uint64_t offset, const ArchiveKey& key);

// Compressed block head: decompressed size, block size (head included), escape byte.
constexpr std::size_t ARCHIVE_BLOCK_HEAD = 9;
constexpr std::size_t ARCHIVE_MAX_MATCH = 8195;
constexpr std::size_t ARCHIVE_MAX_DISTANCE = 1u << 24;
// Longest output one byte of token stream can give (a 4-byte back reference of 8195).
constexpr std::uint64_t ARCHIVE_MAX_EXPANSION = 2049;

// Decodes a compressed block. blockBytes is how many bytes of block are
// readable, outputBytes the room in output. With output nullptr only the
// head is read. Returns the decompressed size, or -1 when the block is
// corrupt: a head that disagrees with the buffers, a token past the block,
// output beyond or short of the head's size, a distance before the start,
// or a distance field of size 3.
std::int64_t ArchiveDecompress(const void* block, std::size_t blockBytes, void* output,
                               std::size_t outputBytes);

// Little-endian loads and stores of the archive structures.
inline std::uint16_t ArchiveLe16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::uint32_t ArchiveLe32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline std::uint64_t ArchiveLe64(const std::uint8_t* p) {
  return static_cast<std::uint64_t>(ArchiveLe32(p)) |
         (static_cast<std::uint64_t>(ArchiveLe32(p + 4)) << 32);
}
