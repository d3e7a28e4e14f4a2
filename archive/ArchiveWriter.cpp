/*
 * Packs a list of files into one archive in memory and can write it to disk. Each file's bytes go
 * through an LZ-style compressor that uses hash chains and a single escape byte. BuildArchive
 * turns the inner paths into a directory tree and numbers the tree breadth first. It then appends
 * the file data, compressing a file only where that pays, followed by a table block of names, file
 * entries and directory records. Last it fills the header and scrambles the whole buffer with the
 * key. WriteArchive calls BuildArchive and writes the result through a temporary file.
 */
#include "archive/ArchiveWriter.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <limits>

#include "archive/ArchiveFormat.h"
#include "archive/ArchiveKey.h"

// ---------------------------------------------------------------- compressor

namespace {

// At most 2^16 hash buckets.
constexpr int HASH_BITS_MAX = 16;
// Largest back-reference window, 1 MiB; smaller inputs get the smallest power of two that covers
// them.
constexpr std::size_t WINDOW_MAX = std::size_t{1} << 20;
// Each Find looks at no more than 64 earlier candidates.
constexpr int MAX_CHAIN = 64;
// A match this long ends both the chain search and lazy matching.
constexpr std::size_t NICE_LENGTH = 1024;

// A default Match has gain 0, which callers read as no usable match.
struct Match {
  std::size_t length = 0;
  std::size_t distance = 0;
  long gain = 0;
};

// Width of the stored distance - 1: one byte for distances 1..256, two up to 65536, three beyond;
// e.g. 300 gives 299, which takes 2 bytes.
std::size_t DistanceBytes(std::size_t distance) {
  return distance - 1 < 0x100 ? 1 : distance - 1 < 0x10000 ? 2 : 3;
}

// Bytes saved against sending the same bytes as literals.
long MatchGain(std::size_t length, std::size_t distance) {
  // Cost counts the escape byte and code byte (2), one extra length byte once length - 4 reaches
  // 32, and the distance field; e.g. length 10 at distance 300 costs 4 and gains 6, while length 4
  // at distance 1 costs 3 and gains only 1.
  long cost = 2 + (length - 4 >= 32 ? 1 : 0) + static_cast<long>(DistanceBytes(distance));
  return static_cast<long>(length) - cost;
}

// Compares 8 bytes at a time and never reads past max; on a little-endian host the lowest set bit
// of x ^ y lies in the first differing byte, so ctz / 8 gives its index.
std::size_t MatchLength(const std::uint8_t* a, const std::uint8_t* b, std::size_t max) {
  std::size_t n = 0;
  while (n + 8 <= max) {
    std::uint64_t x, y;
    std::memcpy(&x, a + n, 8);
    std::memcpy(&y, b + n, 8);
    if (x != y) return n + static_cast<std::size_t>(__builtin_ctzll(x ^ y)) / 8;
    n += 8;
  }
  while (n < max && a[n] == b[n]) ++n;
  return n;
}

// One-shot compressor over a borrowed buffer: construct it, then call Run once.
class Compressor {
 public:
  // The window is the smallest power of two that is at least size, capped at WINDOW_MAX; e.g. size
  // 5000 gives 8192 with mask 8191, and sizes 0 and 1 give a window of 1.
  Compressor(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {
    std::size_t w = 1;
    while (w < size && w < WINDOW_MAX) w <<= 1;
    mask_ = w - 1;
    window_ = w;
    // Small inputs get a small table: the packer runs once per file.
    while (hashBits_ < HASH_BITS_MAX && (std::size_t{1} << hashBits_) < size) ++hashBits_;
    // head_ holds the newest position for each hash (-1 for none); prev_ links each position to
    // the previous one with the same hash, indexed modulo the window.
    head_.assign(std::size_t{1} << hashBits_, -1);
    prev_.assign(w, -1);
  }

  // Output is a block head, then literals and match tokens; the head is filled in last, once the
  // sizes are known.
  std::vector<std::uint8_t> Run() {
    std::size_t counts[256] = {};
    for (std::size_t i = 0; i < size_; ++i) ++counts[data_[i]];
    // The escape is the least frequent byte value, which keeps literal doubling rare; ties go to
    // the lowest value because the test is strict.
    escape_ = 0;
    for (int b = 1; b < 256; ++b)
      if (counts[b] < counts[escape_]) escape_ = static_cast<std::uint8_t>(b);

    out_.reserve(size_ + size_ / 64 + 16);
    // Placeholder for the head written at the end of Run.
    out_.resize(ARCHIVE_BLOCK_HEAD);
    std::size_t i = 0;
    while (i < size_) {
      Match m = Find(i);
      // A match that saves nothing is sent as a literal instead.
      if (m.gain <= 0) {
        Literal(data_[i++]);
        continue;
      }
      // One step of lazy matching: a better match one byte on wins.
      while (m.length < NICE_LENGTH) {
        // The loop may slide forward several bytes, emitting each skipped byte as a literal; at
        // the end of the data Find returns gain 0, which ends it.
        Match next = Find(i + 1);
        if (next.gain <= m.gain) break;
        Literal(data_[i++]);
        m = next;
      }
      Emit(m);
      i += m.length;
    }
    // Head layout: original size at 0, block size including the head at 4, escape byte at 8, in
    // host byte order; both sizes fit because ArchiveCompress refuses inputs over half of
    // UINT32_MAX.
    const std::uint32_t size = static_cast<std::uint32_t>(size_);
    const std::uint32_t blockSize = static_cast<std::uint32_t>(out_.size());
    std::memcpy(out_.data(), &size, 4);
    std::memcpy(out_.data() + 4, &blockSize, 4);
    out_[8] = escape_;
    return std::move(out_);
  }

 private:
  // Multiplicative hash of the 4 bytes at p, keeping the top hashBits_ bits; p + 4 must not pass
  // size_.
  std::uint32_t Hash(std::size_t p) const {
    std::uint32_t v;
    std::memcpy(&v, data_ + p, 4);
    return (v * 2654435761u) >> (32 - hashBits_);
  }

  // Hashes every position before p not yet inserted, including those inside a match just emitted,
  // so later searches can still find them.
  void InsertUpTo(std::size_t p) {
    for (; inserted_ < p && inserted_ + 4 <= size_; ++inserted_) {
      std::uint32_t h = Hash(inserted_);
      prev_[inserted_ & mask_] = head_[h];
      head_[h] = static_cast<std::int64_t>(inserted_);
    }
    // The last 3 positions have no 4 bytes to hash and are skipped.
    if (inserted_ < p) inserted_ = p;
  }

  Match Find(std::size_t i) {
    Match best;
    if (i + 4 > size_) return best;
    // Only positions before i are in the chains, so every candidate distance is at least 1.
    InsertUpTo(i);
    std::size_t maxLen = size_ - i;
    if (maxLen > ARCHIVE_MAX_MATCH) maxLen = ARCHIVE_MAX_MATCH;
    std::int64_t cand = head_[Hash(i)];
    for (int chain = MAX_CHAIN; cand >= 0 && chain > 0; --chain) {
      const std::size_t c = static_cast<std::size_t>(cand);
      const std::size_t distance = i - c;
      // Chains run from newest to oldest, so once one candidate is too far, every later one is
      // too.
      if (distance > window_ - 1 || distance > ARCHIVE_MAX_DISTANCE) break;
      // A candidate can beat best only if it also matches at index best.length, so that byte is
      // tested before the full comparison.
      if (best.length < maxLen && data_[c + best.length] == data_[i + best.length]) {
        std::size_t len = MatchLength(data_ + c, data_ + i, maxLen);
        // Emit stores length - 4, so shorter matches cannot be encoded.
        if (len >= 4) {
          long gain = MatchGain(len, distance);
          if (gain > best.gain) {
            best = {len, distance, gain};
            if (len >= NICE_LENGTH || len == maxLen) break;
          }
        }
      }
      // prev_ is indexed modulo the window, so a slot can hold a newer position; since the chain
      // must strictly decrease, that newer position ends the walk.
      std::int64_t next = prev_[c & mask_];
      if (next >= cand) break;       // the slot was reused by a newer position
      cand = next;
    }
    return best;
  }

  // Doubling the escape lets the reader tell a literal escape from the start of a match token.
  void Literal(std::uint8_t b) {
    out_.push_back(b);
    if (b == escape_) out_.push_back(b);
  }

  // Token: escape, code byte, an optional high length byte, then distance - 1 little-endian; e.g.
  // length 10 at distance 300 with escape 20 gives code 49, bumped to 50, then bytes 0x2B 0x01.
  void Emit(const Match& m) {
    const std::size_t extra = m.length - 4;
    const std::size_t d = m.distance - 1;
    const std::size_t fieldSize = DistanceBytes(m.distance);
    // Code byte: low 5 bits of length - 4 in bits 3-7, bit 2 flags the high length byte, bits 0-1
    // hold the field width minus 1; its largest value is 254, so the bump below still fits in a
    // byte.
    unsigned c = static_cast<unsigned>(((extra & 31) << 3) | (extra >= 32 ? 4 : 0) | (fieldSize - 1));
    if (c >= escape_) ++c;           // the codes skip the escape value
    out_.push_back(escape_);
    out_.push_back(static_cast<std::uint8_t>(c));
    if (extra >= 32) out_.push_back(static_cast<std::uint8_t>(extra >> 5));
    for (std::size_t k = 0; k < fieldSize; ++k) out_.push_back(static_cast<std::uint8_t>(d >> (8 * k)));
  }

  // Borrowed input; it must outlive the Compressor.
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t mask_ = 0;
  std::size_t window_ = 1;
  // Next position to hash; it only moves forward.
  std::size_t inserted_ = 0;
  int hashBits_ = 10;
  std::uint8_t escape_ = 0;
  std::vector<std::int64_t> head_;
  std::vector<std::int64_t> prev_;
  std::vector<std::uint8_t> out_;
};

}  // namespace

// Inputs over half of UINT32_MAX are refused with an empty vector, which BuildArchive takes as a
// signal to store the file raw; empty input still yields a head-only block.
std::vector<std::uint8_t> ArchiveCompress(const std::uint8_t* data, std::size_t size) {
  if (size > std::numeric_limits<std::uint32_t>::max() / 2) return {};
  return Compressor(data, size).Run();
}

// ---------------------------------------------------------------- archive

namespace {

// One node per path component; node 0 is the root, and children keep the order in which paths were
// added.
struct Node {
  std::string name;
  // Upper-cased name, used for case-insensitive duplicate checks and stored in the name table.
  std::string upper;
  bool directory = false;
  // Points into the caller's file list, which is valid only during BuildArchive.
  const ArchiveWriterEntry* file = nullptr;
  std::vector<int> children;
  int parent = -1;
  std::uint32_t record = ARCHIVE_NONE;       // directories: offset in the directory table
  std::uint32_t entry = ARCHIVE_NONE;        // index in the file table
};

// The Put helpers write little-endian into space the caller has already sized.
void Put16(std::vector<std::uint8_t>& v, std::size_t at, std::uint32_t x) {
  v[at] = static_cast<std::uint8_t>(x);
  v[at + 1] = static_cast<std::uint8_t>(x >> 8);
}
void Put32(std::vector<std::uint8_t>& v, std::size_t at, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v[at + i] = static_cast<std::uint8_t>(x >> (8 * i));
}
void Put64(std::vector<std::uint8_t>& v, std::size_t at, std::uint64_t x) {
  for (int i = 0; i < 8; ++i) v[at + i] = static_cast<std::uint8_t>(x >> (8 * i));
}

// A lead byte is copied together with the byte after it, so a trail byte is never taken as a
// separator; leading, trailing or doubled separators leave empty parts, which BuildArchive
// rejects.
std::vector<std::string> SplitInnerPath(const std::string& path, int charSet) {
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < path.size();) {
    auto b = static_cast<std::uint8_t>(path[i]);
    if (ArchiveIsLeadByte(charSet, b) && i + 1 < path.size()) {
      parts.back().append(path, i, 2);
      i += 2;
    } else if (b == '\\' || b == '/') {
      parts.emplace_back();
      ++i;
    } else {
      parts.back().push_back(static_cast<char>(b));
      ++i;
    }
  }
  return parts;
}

// Returns a string of the same length holding ArchiveUpperName's output.
std::string Upper(const std::string& name, int charSet) {
  std::string u(name.size(), '\0');
  ArchiveUpperName(charSet, reinterpret_cast<const std::uint8_t*>(name.data()), name.size(),
                   reinterpret_cast<std::uint8_t*>(u.data()));
  return u;
}

// An empty vector is the failure signal for every refusal.
std::vector<std::uint8_t> Refuse(std::string* error, const std::string& why) {
  if (error != nullptr) *error = why;
  return {};
}

}  // namespace

// Same as the three-argument form, without a reason on failure.
std::vector<std::uint8_t> BuildArchive(const std::vector<ArchiveWriterEntry>& files,
                                       const ArchiveWriterOptions& options) {
  return BuildArchive(files, options, nullptr);
}

std::vector<std::uint8_t> BuildArchive(const std::vector<ArchiveWriterEntry>& files,
                                       const ArchiveWriterOptions& options, std::string* error) {
  const int version = options.version;
  if (version < 0 || version > ARCHIVE_MAX_VERSION) return Refuse(error, "unknown archive version");
  // Only version 4 and later carry a code page; older versions use character set 0.
  const int charSet =
      version >= 4 ? ArchiveCharSetFromCodePage(static_cast<std::uint32_t>(options.codePage)) : 0;

  // The directory tree.
  std::vector<Node> nodes(1);
  nodes[0].directory = true;
  for (const ArchiveWriterEntry& f : files) {
    std::vector<std::string> parts = SplitInnerPath(f.path, charSet);
    int at = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
      const std::string& part = parts[k];
      if (part.empty() || part == "." || part == "..")
        return Refuse(error, "bad name in path: " + f.path);
      if (part.size() > ARCHIVE_SEARCH_NAME_MAX - 1)
        return Refuse(error, "name too long: " + f.path);
      const bool last = k + 1 == parts.size();
      const std::string upper = Upper(part, charSet);
      int found = -1;
      // Linear scan of siblings by upper-cased name, so names that differ only in case collide.
      for (int child : nodes[at].children)
        if (nodes[child].upper == upper) found = child;
      if (found >= 0) {
        // Refuses a path whose last part already exists, or whose inner part is already a file;
        // e.g. "a/b" then "a", or "a" then "a/b".
        if (last || !nodes[found].directory) return Refuse(error, "duplicate path: " + f.path);
        at = found;
        continue;
      }
      Node n;
      n.name = part;
      n.upper = upper;
      // Directories arise only as inner components of some file path.
      n.directory = !last;
      n.file = last ? &f : nullptr;
      n.parent = at;
      nodes.push_back(std::move(n));
      const int index = static_cast<int>(nodes.size() - 1);
      nodes[at].children.push_back(index);
      at = index;
    }
  }

  // Directories breadth first; the entries of each lie together.
  std::vector<int> dirs{0};
  std::vector<int> entries;
  // Breadth-first numbering: each child gets the next file-table index, and each directory's
  // record offset is its position in dirs times the record size; e.g. "a.png" and "sub/b.wav" give
  // a.png entry 0, sub entry 1 with record 1 × size, b.wav entry 2.
  nodes[0].record = 0;
  for (std::size_t d = 0; d < dirs.size(); ++d) {
    for (int child : nodes[dirs[d]].children) {
      nodes[child].entry = static_cast<std::uint32_t>(entries.size());
      entries.push_back(child);
      if (nodes[child].directory) {
        nodes[child].record = static_cast<std::uint32_t>(dirs.size() * ARCHIVE_DIR_RECORD_SIZE);
        dirs.push_back(child);
      }
    }
  }

  // File data, compressed where it pays.
  const std::size_t headerSize = ArchiveHeaderSize(version);
  // Header-sized zero space, filled after the tables are laid out.
  std::vector<std::uint8_t> out(headerSize);
  // ARCHIVE_NONE in compressedSize marks a file stored raw.
  std::vector<std::uint32_t> dataOffset(nodes.size(), 0), compressedSize(nodes.size(), ARCHIVE_NONE);
  for (int index : entries) {
    const Node& n = nodes[index];
    if (n.directory) continue;
    const std::vector<std::uint8_t>& data = n.file->data;
    if (data.size() > std::numeric_limits<std::uint32_t>::max())
      return Refuse(error, "file too large: " + n.file->path);
    // Data offsets count from the end of the header.
    dataOffset[index] = static_cast<std::uint32_t>(out.size() - headerSize);
    if (version >= 2 && n.file->compress) {
      std::vector<std::uint8_t> block = ArchiveCompress(data.data(), data.size());
      // An empty block (refused input) or one no smaller than the data falls back to raw, unless
      // keepCompressed is set.
      if (!block.empty() && (block.size() < data.size() || options.keepCompressed)) {
        compressedSize[index] = static_cast<std::uint32_t>(block.size());
        out.insert(out.end(), block.begin(), block.end());
        continue;
      }
    }
    out.insert(out.end(), data.begin(), data.end());
    if (out.size() > std::numeric_limits<std::uint32_t>::max())
      return Refuse(error, "archive larger than 4 GiB");
  }

  // Table block: names, file table, directory table.
  const std::size_t entrySize = ArchiveFileEntrySize(version);
  std::vector<std::uint8_t> block;
  std::vector<std::uint32_t> nameOffset(nodes.size(), 0);
  for (int index : entries) {
    const Node& n = nodes[index];
    // words = name length plus one, rounded up to 4-byte words; e.g. length 5 or 4 gives 2 words
    // and length 3 gives 1.
    const std::size_t words = (n.name.size() + 4) / 4;
    nameOffset[index] = static_cast<std::uint32_t>(block.size());
    const std::size_t at = block.size();
    // Record: word count, 16-bit byte sum of the upper name, then the upper name and the original
    // name, each zero-padded to 4 × words.
    block.resize(at + 4 + 8 * words, 0);
    std::uint16_t sum = 0;
    // The sum wraps modulo 65536.
    for (unsigned char c : n.upper) sum = static_cast<std::uint16_t>(sum + c);
    Put16(block, at, static_cast<std::uint32_t>(words));
    Put16(block, at + 2, sum);
    std::memcpy(block.data() + at + 4, n.upper.data(), n.upper.size());
    std::memcpy(block.data() + at + 4 + 4 * words, n.name.data(), n.name.size());
  }
  const std::size_t fileTableOffset = block.size();
  block.resize(fileTableOffset + entries.size() * entrySize, 0);
  for (int index : entries) {
    const Node& n = nodes[index];
    // Entries sit at entry × entrySize, so the children of one directory are contiguous.
    const std::size_t at = fileTableOffset + n.entry * entrySize;
    Put32(block, at, nameOffset[index]);
    Put32(block, at + 4, n.directory ? ARCHIVE_ATTR_DIRECTORY : 0x20);
    Put64(block, at + 8, options.fileTime);
    Put64(block, at + 16, options.fileTime);
    Put64(block, at + 24, options.fileTime);
    // Directories point to their directory record, files to their data offset.
    Put32(block, at + 32, n.directory ? n.record : dataOffset[index]);
    Put32(block, at + 36, n.directory ? 0 : static_cast<std::uint32_t>(n.file->data.size()));
    // Only version 2 and later have this field; directories and raw files get ARCHIVE_NONE.
    if (version >= 2) Put32(block, at + 40, n.directory ? ARCHIVE_NONE : compressedSize[index]);
  }
  const std::size_t dirTableOffset = block.size();
  block.resize(dirTableOffset + dirs.size() * ARCHIVE_DIR_RECORD_SIZE, 0);
  for (int index : dirs) {
    const Node& n = nodes[index];
    const std::size_t at = dirTableOffset + n.record;
    // The root has no file entry and no parent, so both fields are ARCHIVE_NONE; other fields hold
    // offsets from the start of the table block.
    Put32(block, at, index == 0 ? ARCHIVE_NONE : fileTableOffset + n.entry * entrySize);
    Put32(block, at + 4, index == 0 ? ARCHIVE_NONE : nodes[n.parent].record);
    Put32(block, at + 8, static_cast<std::uint32_t>(n.children.size()));
    // The first child's offset from the file table start; together with the count it covers every
    // child, because breadth-first numbering keeps them contiguous.
    Put32(block, at + 12, n.children.empty()
                              ? 0
                              : static_cast<std::uint32_t>(nodes[n.children[0]].entry * entrySize));
  }

  // The table block follows the file data.
  const std::size_t tableOffset = out.size();
  if (tableOffset + block.size() > std::numeric_limits<std::uint32_t>::max())
    return Refuse(error, "archive larger than 4 GiB");
  out.insert(out.end(), block.begin(), block.end());

  // The header is written last, into the space reserved at the start.
  Put16(out, 0, ARCHIVE_MAGIC);
  Put16(out, 2, static_cast<std::uint32_t>(version));
  Put32(out, 4, static_cast<std::uint32_t>(block.size()));
  Put32(out, 8, static_cast<std::uint32_t>(headerSize));
  Put32(out, 12, static_cast<std::uint32_t>(tableOffset));
  Put32(out, 16, static_cast<std::uint32_t>(fileTableOffset));
  Put32(out, 20, static_cast<std::uint32_t>(dirTableOffset));
  if (version >= 4) Put32(out, 24, static_cast<std::uint32_t>(options.codePage));

  ArchiveKey key;
  // Key precedence: options.keyString, then the configured ArchiveKeyString if set, else nullptr.
  const char* keyString = !options.keyString.empty() ? options.keyString.c_str()
                          : ArchiveKeyString.isSet   ? ArchiveKeyString.text
                                                     : nullptr;
  ArchiveMakeKey(keyString, &key);
  // The whole archive, header included, is scrambled from phase 0.
  ArchiveXor(out.size(), out.data(), 0, key);
  return out;
}

bool WriteArchive(const std::string& outPath, const std::vector<ArchiveWriterEntry>& files,
                  const ArchiveWriterOptions& options, std::string* error) {
  std::vector<std::uint8_t> bytes = BuildArchive(files, options, error);
  // An empty result means BuildArchive refused and has already set error.
  if (bytes.empty()) return false;
  // Adding the process id keeps two concurrent writers off the same temporary file.
  const std::string temp = outPath + ".tmp" + std::to_string(getpid());
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (f == nullptr) {
    if (error != nullptr) *error = "cannot create " + temp;
    return false;
  }
  // Flush and fsync before closing, so the data is on disk before the rename exposes it.
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0 &&
            fsync(fileno(f)) == 0;
  // The file is closed even if writing failed.
  ok = std::fclose(f) == 0 && ok;
  // rename replaces outPath in one step, so readers see either the old archive or the whole new
  // one.
  if (ok && std::rename(temp.c_str(), outPath.c_str()) != 0) ok = false;
  if (!ok) {
    // On any failure the temporary file is deleted and outPath is left as it was.
    std::remove(temp.c_str());
    if (error != nullptr) *error = "cannot write " + outPath;
  }
  return ok;
}
