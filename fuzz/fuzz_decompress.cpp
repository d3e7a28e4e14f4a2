// Fuzzes the compressed-block decoder with arbitrary blocks, and the
// compressor with arbitrary data (it must round-trip exactly).
// Input: one mode byte, then the block (even mode) or the data (odd mode).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "archive/ArchiveKey.h"
#include "archive/ArchiveWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t mode = data[0];
  ++data;
  --size;
  if ((mode & 1) == 0) {
    // Exactly the block's bytes, so that reading past them is caught.
    std::vector<std::uint8_t> block(data, data + size);
    std::int64_t want = ArchiveDecompress(block.data(), block.size(), nullptr, 0);
    if (want < 0) return 0;
    std::size_t room = static_cast<std::size_t>(want);
    if (mode & 2) room = room / 2;                 // an output buffer too small
    if (room > (std::size_t{1} << 22)) return 0;
    // One spare byte keeps the pointer non-null: a null output only asks for the size.
    std::vector<std::uint8_t> out(room + 1);
    std::int64_t got = ArchiveDecompress(block.data(), block.size(), out.data(), room);
    if (got >= 0 && static_cast<std::size_t>(got) != room) std::abort();
    return 0;
  }
  std::vector<std::uint8_t> block = ArchiveCompress(data, size);
  std::vector<std::uint8_t> out(size + 1);
  if (ArchiveDecompress(block.data(), block.size(), out.data(), size) !=
      static_cast<std::int64_t>(size))
    std::abort();
  if (size > 0 && std::memcmp(out.data(), data, size) != 0) std::abort();
  return 0;
}
