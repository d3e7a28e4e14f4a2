/*
 * Reads an archive made of a header and one table block that holds names, file entries and
 * directory records, all little-endian and scrambled with a key built from a key string. An
 * archive opens either from a file, which stays open and has only its table block read in, or from
 * a memory image unscrambled in place. Both ways parse and check the header and then run
 * ValidateTables once, so later lookups index the tables without further bounds checks. Lookups
 * move a current-directory record offset that ArchiveChangeDir changes and ArchiveFindEntry
 * restores. Names are compared as upper-cased, zero-padded 4-byte words plus a checksum, built by
 * ArchiveMakeSearchName. ArchiveFindFirst and ArchiveFindNextMatch enumerate one directory against
 * a wildcard pattern.
 */
#include "archive/ArchiveFormat.h"

#include <cstring>
#include <string>
#include <thread>
#include <vector>

// Maps the header's code page to the charSet used by ArchiveIsLeadByte. Unknown pages give 0,
// which keeps the default lead-byte ranges.
int ArchiveCharSetFromCodePage(std::uint32_t codePage) {
  switch (codePage) {
    case 932: return 1;
    case 949: return 2;
    case 950: return 3;
    case 936: return 4;
    default: return 0;
  }
}

bool ArchiveIsLeadByte(int charSet, std::uint8_t b) {
  // For charSet 2 to 4 every byte from 0x80 starts a pair. Otherwise only 0x81 to 0x9F and 0xE0 to
  // 0xFC do.
  if (charSet >= 2 && charSet <= 4) return b >= 0x80;
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Writes exactly `length` bytes to out. Pairs are copied whole so their trail bytes are never
// case-folded, and a lead byte in the last position is treated as a single byte.
void ArchiveUpperName(int charSet, const std::uint8_t* in, std::size_t length, std::uint8_t* out) {
  for (std::size_t i = 0; i < length;) {
    std::uint8_t b = in[i];
    if (ArchiveIsLeadByte(charSet, b) && i + 1 < length) {
      out[i] = b;
      out[i + 1] = in[i + 1];
      i += 2;
      continue;
    }
    out[i] = (b >= 'a' && b <= 'z') ? static_cast<std::uint8_t>(b - 'a' + 'A') : b;
    ++i;
  }
}

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Length in bytes of the character at p (1 or 2); a lead byte before the
// terminator counts alone.
std::size_t CharLength(int charSet, const char* p) {
  return (ArchiveIsLeadByte(charSet, static_cast<std::uint8_t>(p[0])) && p[1] != '\0') ? 2 : 1;
}

// Index of the first separator, or the length when there is none.
std::size_t ComponentLength(int charSet, const char* p) {
  std::size_t i = 0;
  while (p[i] != '\0' && !IsSeparator(p[i])) i += CharLength(charSet, p + i);
  return i;
}

// Spins with yield until the kit reports the file has no operation in flight.
void WaitIdle(KitFile file) {
  while (KitFileIsIdle(file) == 0) std::this_thread::yield();
}

// The offset goes to ArchiveReadXor so the key is applied at the file position, and a short read
// fails.
bool ReadAt(KitFile file, std::uint64_t offset, void* buffer, std::size_t count,
            const ArchiveKey& key) {
  if (KitFileSeek(file, static_cast<std::int64_t>(offset), 0) != 0) return false;
  return ArchiveReadXor(static_cast<std::int64_t>(offset), file, buffer, count, key) == count;
}

// Fields sit at fixed offsets. Below version 4, codePage stays 0 from the memset.
void ParseHeader(const std::uint8_t* p, ArchiveHeader* h) {
  std::memset(h, 0, sizeof *h);
  h->magic = ArchiveLe16(p);
  h->version = ArchiveLe16(p + 2);
  h->tableSize = ArchiveLe32(p + 4);
  h->dataOffset = ArchiveLe32(p + 8);
  h->tableOffset = ArchiveLe32(p + 12);
  h->fileTableOffset = ArchiveLe32(p + 16);
  h->dirTableOffset = ArchiveLe32(p + 20);
  if (h->version >= 4) h->codePage = ArchiveLe32(p + 24);
}

// The table block must lie in the file and hold at least the root record.
bool CheckHeader(const ArchiveHeader& h, std::uint64_t total) {
  const std::uint64_t t = h.tableSize;
  if (h.magic != ARCHIVE_MAGIC || h.version > ARCHIVE_MAX_VERSION) return false;
  if (static_cast<std::uint64_t>(h.tableOffset) + t > total) return false;
  if (h.dataOffset > total) return false;
  // fileTableOffset may equal tableSize, which leaves room for no entries.
  if (h.fileTableOffset > t) return false;
  if (static_cast<std::uint64_t>(h.dirTableOffset) + ARCHIVE_DIR_RECORD_SIZE > t) return false;
  return true;
}

void SetTables(Archive* a, std::uint8_t* block) {
  a->table = block;
  // Name offsets count from the start of the block, so the name table and the block share a base.
  a->nameTable = block;
  a->fileTable = block + a->header.fileTableOffset;
  a->dirTable = block + a->header.dirTableOffset;
  // Record offset 0 is the root directory.
  a->currentDir = 0;
  a->charSet = a->header.version >= 4 ? ArchiveCharSetFromCodePage(a->header.codePage) : 0;
}

// first is a byte offset into the file table. The entry size depends on the version.
const std::uint8_t* EntryPtr(const Archive* a, std::uint32_t first, std::uint64_t index) {
  return a->fileTable + first + index * ArchiveFileEntrySize(a->header.version);
}

ArchiveFileEntry DecodeEntry(const Archive* a, const std::uint8_t* p) {
  ArchiveFileEntry e;
  e.nameOffset = ArchiveLe32(p);
  e.attributes = ArchiveLe32(p + 4);
  e.created = ArchiveLe64(p + 8);
  e.accessed = ArchiveLe64(p + 16);
  e.written = ArchiveLe64(p + 24);
  e.dataOffset = ArchiveLe32(p + 32);
  e.size = ArchiveLe32(p + 36);
  // Before version 2 there is no compressed-size field, and ARCHIVE_NONE marks the entry as
  // stored.
  e.compressedSize = a->header.version >= 2 ? ArchiveLe32(p + 40) : ARCHIVE_NONE;
  return e;
}

// A name record is a 16-bit word count and a 16-bit checksum, then words*4 upper-cased bytes and
// words*4 original bytes. With words 3 at offset 100, it needs 100+4+24 = 128 bytes of table.
bool NameFits(const Archive* a, std::uint32_t nameOffset) {
  const std::uint64_t t = a->header.tableSize;
  if (static_cast<std::uint64_t>(nameOffset) + 4 > t) return false;
  std::uint64_t words = ArchiveLe16(a->nameTable + nameOffset);
  if (words == 0) return false;
  return nameOffset + 4 + 8 * words <= t;
}

// Walks the whole tree once at open: every record, entry and name lies in
// the table block, each directory is reached once (no cycles, no sharing),
// each record's parent link names the directory holding it, and the entries
// of all directories together fit in the file table. Lookups can then trust
// the tables.
bool ValidateTables(const Archive* a) {
  const std::uint64_t t = a->header.tableSize;
  const std::uint64_t fileBase = a->header.fileTableOffset;
  // Child record offsets are relative to dirTable, so they must fall inside this region.
  const std::uint64_t dirRegion = t - a->header.dirTableOffset;
  const std::uint64_t entrySize = ArchiveFileEntrySize(a->header.version);
  // The most entries the file table could hold. Subtracting every directory's count from it bounds
  // the total over the whole tree.
  std::uint64_t budget = (t - fileBase) / entrySize;

  // The root's parent must be ARCHIVE_NONE, which makes ".." fail at the root.
  if (ArchiveLe32(a->dirTable + 4) != ARCHIVE_NONE) return false;
  // One flag per byte offset, because a record may start at any offset in the region.
  std::vector<bool> seen(static_cast<std::size_t>(dirRegion), false);
  std::vector<std::uint32_t> stack{0};
  seen[0] = true;
  while (!stack.empty()) {
    std::uint32_t record = stack.back();
    stack.pop_back();
    const std::uint8_t* r = a->dirTable + record;
    std::uint64_t count = ArchiveLe32(r + 8);
    std::uint64_t first = ArchiveLe32(r + 12);
    if (count > budget) return false;
    budget -= count;
    if (fileBase + first + count * entrySize > t) return false;
    for (std::uint64_t i = 0; i < count; ++i) {
      const std::uint8_t* e = a->fileTable + first + i * entrySize;
      if (!NameFits(a, ArchiveLe32(e))) return false;
      if ((ArchiveLe32(e + 4) & ARCHIVE_ATTR_DIRECTORY) == 0) continue;
      // For a directory entry, the data-offset field holds the child's record offset, which
      // ArchiveEnterSubdir follows.
      std::uint32_t child = ArchiveLe32(e + 32);
      if (static_cast<std::uint64_t>(child) + ARCHIVE_DIR_RECORD_SIZE > dirRegion) return false;
      if (seen[child]) return false;
      if (ArchiveLe32(a->dirTable + child + 4) != record) return false;
      seen[child] = true;
      stack.push_back(child);
    }
  }
  return true;
}

bool NameMatches(const Archive* a, std::uint32_t nameOffset, const ArchiveSearchName& s) {
  const std::uint8_t* n = a->nameTable + nameOffset;
  // Word count and checksum reject most names before any bytes are compared. The zero padding from
  // ArchiveMakeSearchName lets whole words be compared.
  if (ArchiveLe16(n) != s.words || ArchiveLe16(n + 2) != s.checkSum) return false;
  return std::memcmp(n + 4, s.name, 4 * static_cast<std::size_t>(s.words)) == 0;
}

// Tests magic and version of the first 8 bytes unscrambled with `key`.
bool HeadPasses(const std::uint8_t* raw8, const ArchiveKey& key) {
  std::uint8_t b[8];
  std::memcpy(b, raw8, 8);
  ArchiveXor(8, b, 0, key);
  return ArchiveLe16(b) == ARCHIVE_MAGIC;
}

}  // namespace

void ArchiveClear(Archive* archive) { std::memset(archive, 0, sizeof *archive); }

bool ArchiveIsOpen(const Archive* archive) {
  // An archive counts as open when it has either a file handle or an image.
  return archive->file != 0 || archive->image != nullptr;
}

std::size_t ArchiveReadXor(std::int64_t offset, KitFile file, void* buffer, std::size_t count,
                           const ArchiveKey& key) {
  // A negative offset means the current file position, so the key is still applied at the right
  // place.
  if (offset < 0) offset = KitFileTell(file);
  if (offset < 0) return 0;
  std::size_t n = count == 0 ? 0 : KitFileRead(buffer, 1, count, file);
  WaitIdle(file);
  // Keeps a kit count larger than requested from running ArchiveXor past the buffer.
  if (n > count) n = count;
  ArchiveXor(n, buffer, static_cast<std::uint64_t>(offset), key);
  return n;
}

// Builds the archive in a local copy and stores it into *archive only on success, so a failure
// touches only *archive's header. The key from keyString is tried first and the fallback key
// second, judged by the magic. After that come the version, the rest of the header, its checks,
// the table block and a full table validation.
int ArchiveOpenFile(Archive* archive, const char* path, const char* keyString) {
  if (ArchiveIsOpen(archive) || path == nullptr) return -1;
  std::memset(&archive->header, 0, sizeof archive->header);
  // The kit would read on its file-access thread; a blocking read gives
  // the same bytes, and every read below waits for the reader anyway.
  KitFile file = KitFileOpen(path, 0, 0, 0);
  if (file == 0) return -1;

  Archive t;
  ArchiveClear(&t);
  t.file = file;
  // Every failure after the open releases the table, if read, and the file handle.
  auto fail = [&]() {
    if (t.table != nullptr) KitFree(t.table);
    KitFileClose(file);
    return -1;
  };
  std::int64_t size = KitFileSize(file);
  if (size < 8) return fail();
  t.fileSize = static_cast<std::uint64_t>(size);

  std::uint8_t head[28];
  ArchiveMakeKey(keyString, &t.key);
  if (!ReadAt(file, 0, head, 8, t.key)) return fail();
  if (ArchiveLe16(head) != ARCHIVE_MAGIC) {
    ArchiveMakeFallbackKey(&t.key);
    if (!ReadAt(file, 0, head, 8, t.key) || ArchiveLe16(head) != ARCHIVE_MAGIC) return fail();
  }
  int version = ArchiveLe16(head + 2);
  if (version > ARCHIVE_MAX_VERSION) return fail();
  std::size_t headerSize = ArchiveHeaderSize(version);
  if (!ReadAt(file, 8, head + 8, headerSize - 8, t.key)) return fail();
  ParseHeader(head, &t.header);
  if (!CheckHeader(t.header, t.fileSize)) return fail();

  std::uint32_t tableSize = t.header.tableSize;
  auto* block = static_cast<std::uint8_t*>(KitAlloc(tableSize));
  if (block == nullptr) return fail();
  t.table = block;
  if (!ReadAt(file, t.header.tableOffset, block, tableSize, t.key)) return fail();
  SetTables(&t, block);
  if (!ValidateTables(&t)) return fail();
  // imageMode 0 tells ArchiveClose to release the file handle and the table.
  t.imageMode = 0;
  *archive = t;
  return 0;
}

int ArchiveClose(Archive* archive) {
  // For a borrowed image (restoreOnClose), scrambling it again returns the caller's buffer to its
  // original bytes. An owned image is freed. The final clear means a second close finds nothing to
  // release.
  if (archive->imageMode == 0) {
    if (archive->file != 0) KitFileClose(archive->file);
    if (archive->table != nullptr) KitFree(archive->table);
  } else if (archive->image != nullptr) {
    if (archive->restoreOnClose)
      ArchiveXor(static_cast<std::size_t>(archive->imageSize), archive->image, 0, archive->key);
    else
      KitFree(archive->image);
  }
  ArchiveClear(archive);
  return 0;
}

int ArchiveCloseAndClear(Archive* archive) {
  ArchiveClose(archive);
  ArchiveClear(archive);
  return 0;
}

int ArchiveMakeSearchName(ArchiveSearchName* out, const Archive* archive, const char* path,
                          std::size_t* componentLength) {
  std::size_t length = ComponentLength(archive->charSet, path);
  if (componentLength != nullptr) *componentLength = length;
  // Always leaves at least one zero byte: a 7-byte name takes 2 words, and an 8-byte name takes 3.
  std::size_t words = (length + 4) / 4;
  if (4 * words > ARCHIVE_SEARCH_NAME_MAX) {
    // words 0 makes ArchiveEnterSubdir reject the name as well.
    out->words = 0;
    out->checkSum = 0;
    return -1;
  }
  std::memset(out->name, 0, 4 * words);
  ArchiveUpperName(archive->charSet, reinterpret_cast<const std::uint8_t*>(path), length, out->name);
  std::uint16_t sum = 0;
  // The checksum is the 16-bit wrapping sum of the upper-cased name bytes.
  for (std::size_t i = 0; i < length; ++i) sum = static_cast<std::uint16_t>(sum + out->name[i]);
  out->checkSum = sum;
  out->words = static_cast<std::uint32_t>(words);
  return 0;
}

// Scans the current directory's entries linearly and moves to the first directory entry whose name
// matches. The current directory is unchanged on failure.
int ArchiveEnterSubdir(Archive* archive, const ArchiveSearchName& name) {
  if (name.words == 0) return -1;
  const std::uint8_t* r = archive->dirTable + archive->currentDir;
  std::uint32_t count = ArchiveLe32(r + 8);
  std::uint32_t first = ArchiveLe32(r + 12);
  for (std::uint32_t i = 0; i < count; ++i) {
    ArchiveFileEntry e = DecodeEntry(archive, EntryPtr(archive, first, i));
    if (e.IsDirectory() && NameMatches(archive, e.nameOffset, name)) {
      archive->currentDir = e.dataOffset;
      return 0;
    }
  }
  return -1;
}

// ".", a lone separator and ".." are handled directly. A path with no separator is entered as one
// subdirectory. Otherwise components are entered in turn, and a trailing separator is accepted. On
// failure, a nonzero restore puts back the starting directory; with restore 0 the archive stays
// wherever the walk stopped.
int ArchiveChangeDir(Archive* archive, const char* path, int restore, ArchiveSearchName* nameOut) {
  ArchiveSearchName local;
  ArchiveSearchName* sn = nameOut != nullptr ? nameOut : &local;
  if (std::strcmp(path, ".") == 0) return 0;
  if (std::strcmp(path, "\\") == 0 || std::strcmp(path, "/") == 0) {
    archive->currentDir = 0;
    return 0;
  }
  if (std::strcmp(path, "..") == 0) {
    // The parent link was checked against the tree at open, so it names a valid record.
    std::uint32_t parent = ArchiveLe32(archive->dirTable + archive->currentDir + 4);
    if (parent == ARCHIVE_NONE) return -1;
    archive->currentDir = parent;
    return 0;
  }
  std::size_t length = ComponentLength(archive->charSet, path);
  if (path[length] == '\0') {
    if (ArchiveMakeSearchName(sn, archive, path) != 0) return -1;
    return ArchiveEnterSubdir(archive, *sn);
  }

  const std::uint32_t saved = archive->currentDir;
  const char* p = path;
  for (;;) {
    // A leading separator, as in "/A/B", restarts from the root.
    if (IsSeparator(*p)) {            // empty component: from the root
      archive->currentDir = 0;
      ++p;
      if (*p == '\0') return 0;
      continue;
    }
    std::size_t n = 0;
    if (ArchiveMakeSearchName(sn, archive, p, &n) != 0 || ArchiveEnterSubdir(archive, *sn) != 0) {
      if (restore) archive->currentDir = saved;
      return -1;
    }
    p += n;
    if (*p == '\0') return 0;
    ++p;                               // the separator
    if (*p == '\0') return 0;
  }
}

// Splits at the last separator, double-byte aware. It enters the directory part, then searches
// there for a non-directory entry with the name part. The current directory is restored on every
// path out. "/" alone yields an empty name and no result.
std::optional<ArchiveFileEntry> ArchiveFindEntry(const char* path, Archive* archive) {
  if (path == nullptr || !ArchiveIsOpen(archive)) return std::nullopt;
  const std::uint32_t saved = archive->currentDir;
  std::optional<ArchiveFileEntry> result;

  // Last separator, double-byte aware.
  std::size_t lastSep = std::string::npos;
  for (std::size_t i = 0; path[i] != '\0';) {
    if (IsSeparator(path[i])) lastSep = i;
    i += CharLength(archive->charSet, path + i);
  }
  const char* name = path;
  bool inDir = true;
  if (lastSep != std::string::npos) {
    // A separator at index 0 keeps "/" as the directory part, so "/a.png" is looked up in the
    // root.
    std::string dir(path, lastSep == 0 ? 1 : lastSep);
    name = path + lastSep + 1;
    inDir = ArchiveChangeDir(archive, dir.c_str(), 0, nullptr) == 0;
  }
  ArchiveSearchName sn;
  if (inDir && *name != '\0' && ArchiveMakeSearchName(&sn, archive, name) == 0) {
    const std::uint8_t* r = archive->dirTable + archive->currentDir;
    std::uint32_t count = ArchiveLe32(r + 8);
    std::uint32_t first = ArchiveLe32(r + 12);
    for (std::uint32_t i = 0; i < count; ++i) {
      ArchiveFileEntry e = DecodeEntry(archive, EntryPtr(archive, first, i));
      if (!e.IsDirectory() && NameMatches(archive, e.nameOffset, sn)) {
        result = e;
        break;
      }
    }
  }
  archive->currentDir = saved;
  return result;
}

bool ArchiveEntryIsCompressed(const Archive* archive, const ArchiveFileEntry& entry) {
  return archive->header.version >= 2 && entry.compressedSize != ARCHIVE_NONE;
}

bool ArchiveEntryData(const Archive* archive, const ArchiveFileEntry& entry,
                      std::uint64_t* offset, std::uint64_t* length) {
  std::uint64_t len = ArchiveEntryIsCompressed(archive, entry) ? entry.compressedSize : entry.size;
  // Entry data is relative to the header's data offset. Both parts are 32-bit, so the 64-bit sum
  // cannot overflow before the size check.
  std::uint64_t off = static_cast<std::uint64_t>(archive->header.dataOffset) + entry.dataOffset;
  if (off + len > archive->fileSize) return false;
  *offset = off;
  *length = len;
  return true;
}

int ArchiveGetEntryLocation(Archive* archive, const char* path, std::uint64_t* offset,
                            std::uint64_t* size) {
  auto entry = ArchiveFindEntry(path, archive);
  if (!entry) return -1;
  std::uint64_t off = 0, len = 0;
  if (!ArchiveEntryData(archive, *entry, &off, &len)) return -1;
  if (offset != nullptr) *offset = off;
  if (size != nullptr) *size = len;
  return 0;
}

// The magic is tested on a copy of the first 8 bytes with each key. The first 4 bytes give the
// version and header size. Only after the header checks is the whole image unscrambled in place,
// so the table pointers point into it. restoreOnClose marks the buffer as the caller's.
int ArchiveOpenImage(Archive* archive, void* imageIn, std::uint64_t size, const char* keyString) {
  if (ArchiveIsOpen(archive) || imageIn == nullptr || size < 8) return -1;
  auto* image = static_cast<std::uint8_t*>(imageIn);
  Archive t;
  ArchiveClear(&t);
  ArchiveMakeKey(keyString, &t.key);
  if (!HeadPasses(image, t.key)) {
    ArchiveMakeFallbackKey(&t.key);
    if (!HeadPasses(image, t.key)) return -1;
  }
  std::uint8_t head[28] = {};
  std::memcpy(head, image, 4);
  ArchiveXor(4, head, 0, t.key);
  std::size_t headerSize = ArchiveHeaderSize(ArchiveLe16(head + 2));
  if (size < headerSize) return -1;
  std::memcpy(head, image, headerSize);
  ArchiveXor(headerSize, head, 0, t.key);
  ParseHeader(head, &t.header);
  t.fileSize = size;
  if (!CheckHeader(t.header, size)) return -1;

  ArchiveXor(static_cast<std::size_t>(size), image, 0, t.key);
  SetTables(&t, image + t.header.tableOffset);
  if (!ValidateTables(&t)) {
    // Scrambling the image again after a failed validation hands the caller back its original
    // bytes.
    ArchiveXor(static_cast<std::size_t>(size), image, 0, t.key);
    return -1;
  }
  t.image = image;
  t.imageSize = size;
  t.imageMode = 1;
  t.restoreOnClose = 1;
  *archive = t;
  return 0;
}

// The async argument is ignored: the whole file is read before returning.
int ArchiveOpenFileToMemory(Archive* archive, const char* path, const char* keyString, int) {
  if (ArchiveIsOpen(archive) || path == nullptr) return -1;
  KitFile file = KitFileOpen(path, 0, 0, 0);
  if (file == 0) return -1;
  std::int64_t size = KitFileSize(file);
  std::uint8_t* image = nullptr;
  // Sizes above SIZE_MAX are refused so the cast to size_t cannot truncate.
  bool ok = size >= 8 && static_cast<std::uint64_t>(size) <= SIZE_MAX;
  if (ok) image = static_cast<std::uint8_t*>(KitAlloc(static_cast<std::size_t>(size)));
  ok = ok && image != nullptr && KitFileSeek(file, 0, 0) == 0 &&
       KitFileRead(image, 1, static_cast<std::size_t>(size), file) == static_cast<std::size_t>(size);
  if (ok) WaitIdle(file);
  KitFileClose(file);
  // On success, ArchiveOpenImage has unscrambled the buffer. On failure, ArchiveOpenImage has
  // already restored it, so it is simply freed.
  if (!ok || ArchiveOpenImage(archive, image, static_cast<std::uint64_t>(size), keyString) != 0) {
    if (image != nullptr) KitFree(image);
    return -1;
  }
  archive->restoreOnClose = 0;        // owned: freed on close
  return 0;
}

// Loads complete before ArchiveOpenFileToMemory returns, so nothing is ever pending.
int ArchivePollLoad(Archive*) { return 1; }

// Returns the unscrambled bytes only for image-mode archives.
void* ArchiveGetImage(Archive* archive) {
  return archive->imageMode == 1 ? archive->image : nullptr;
}

void SplitPath(const char* path, int charSet, char* dir, std::size_t dirSize, char* name,
               std::size_t nameSize) {
  std::size_t last = std::string::npos;
  std::size_t i = 0;
  while (path[i] != '\0') {
    if (IsSeparator(path[i]) || path[i] == ':') last = i;
    i += CharLength(charSet, path + i);
  }
  auto put = [](char* out, std::size_t outSize, const char* from, std::size_t n) {
    if (outSize == 0) return;
    if (n >= outSize) n = outSize - 1;
    std::memcpy(out, from, n);
    out[n] = '\0';
  };
  if (last == std::string::npos) {
    put(dir, dirSize, "", 0);
    put(name, nameSize, path, i);
  } else {
    put(dir, dirSize, path, last == 0 ? 1 : last);
    put(name, nameSize, path + last + 1, i - last - 1);
  }
}

// Returns 0 on a match and -1 otherwise, comparing case-sensitively. '*' moves the name to the
// first occurrence of the next pattern character with no backtracking, so "A*B" against "AXBYB"
// stops at the first B and then fails on the leftover "YB". '?' consumes one byte.
int MatchWildcard(const char* nameIn, const char* patternIn, int charSet) {
  const char* n = nameIn;
  const char* p = patternIn;
  while (*p != '\0') {
    if (*p == '*') {
      while (*p == '*') ++p;
      if (*p == '\0') return 0;
      if (*p == '?') continue;         // the next byte is anything: '*' takes nothing
      std::size_t pl = CharLength(charSet, p);
      while (*n != '\0' && std::strncmp(n, p, pl) != 0) n += CharLength(charSet, n);
      if (*n == '\0') return -1;
      continue;
    }
    if (*n == '\0') return -1;
    if (*p == '?') {
      ++n;
      ++p;
      continue;
    }
    std::size_t pl = CharLength(charSet, p);
    if (std::strncmp(n, p, pl) != 0) return -1;
    n += pl;
    p += pl;
  }
  return *n == '\0' ? 0 : -1;
}

namespace {

void FillFindData(KitFindData* out, const char* name, std::size_t nameLength, bool directory,
                  std::uint64_t size, std::uint64_t created, std::uint64_t written) {
  std::memset(out, 0, sizeof *out);
  // Long names are cut so that the terminator from the memset survives.
  if (nameLength >= sizeof out->name) nameLength = sizeof out->name - 1;
  std::memcpy(out->name, name, nameLength);
  out->isDirectory = directory ? 1 : 0;
  out->size = size;
  // Zero times leave the dates zeroed.
  if (created != 0) KitFileTimeToLocalDate(created, &out->created);
  if (written != 0) KitFileTimeToLocalDate(written, &out->written);
}

}  // namespace

int ArchiveFindNextMatch(ArchiveFind* find, KitFindData* out) {
  Archive* a = find->archive;
  if (a == nullptr || !ArchiveIsOpen(a)) return -1;
  const int cs = a->charSet;
  // next -2 yields "." and next -1 yields ".." (never at the root). From 0 on, next indexes the
  // directory's entries, so each call resumes after the last match.
  if (find->next == -2) {
    find->next = -1;
    if (MatchWildcard(".", find->pattern, cs) == 0) {
      FillFindData(out, ".", 1, true, 0, 0, 0);
      return 0;
    }
  }
  if (find->next == -1) {
    find->next = 0;
    if (find->dir != 0 && MatchWildcard("..", find->pattern, cs) == 0) {
      FillFindData(out, "..", 2, true, 0, 0, 0);
      return 0;
    }
  }
  const std::uint8_t* r = a->dirTable + find->dir;
  const std::int64_t count = ArchiveLe32(r + 8);
  const std::uint32_t first = ArchiveLe32(r + 12);
  while (find->next < count) {
    ArchiveFileEntry e = DecodeEntry(a, EntryPtr(a, first, static_cast<std::uint64_t>(find->next)));
    ++find->next;
    const std::uint8_t* n = a->nameTable + e.nameOffset;
    const std::size_t bytes = 4 * static_cast<std::size_t>(ArchiveLe16(n));
    const char* upper = reinterpret_cast<const char*>(n + 4);
    const char* packed = reinterpret_cast<const char*>(n + 4 + bytes);
    // strnlen keeps both names within their 4*words bytes, whose zero padding ends them.
    std::string upperName(upper, strnlen(upper, bytes));
    // The pattern is tested against the upper-cased name, but the stored original-case name is
    // reported.
    if (MatchWildcard(upperName.c_str(), find->pattern, cs) != 0) continue;
    FillFindData(out, packed, strnlen(packed, bytes), e.IsDirectory(), e.IsDirectory() ? 0 : e.size,
                 e.created, e.written);
    return 0;
  }
  return -1;
}

int ArchiveFindFirst(Archive* archive, const char* pattern, ArchiveFind* find, KitFindData* out) {
  if (!ArchiveIsOpen(archive) || pattern == nullptr) return -1;
  const int cs = archive->charSet;
  std::size_t length = std::strlen(pattern);
  std::vector<char> dir(length + 1), name(length + 1);
  SplitPath(pattern, cs, dir.data(), dir.size(), name.data(), name.size());
  std::size_t nameLength = std::strlen(name.data());
  if (nameLength > ARCHIVE_SEARCH_NAME_MAX) return -1;
  std::memset(find, 0, sizeof *find);
  // The name part is upper-cased to match the upper-cased names it will be tested against.
  ArchiveUpperName(cs, reinterpret_cast<const std::uint8_t*>(name.data()), nameLength,
                   reinterpret_cast<std::uint8_t*>(find->pattern));
  find->pattern[nameLength] = '\0';

  const std::uint32_t saved = archive->currentDir;
  if (dir[0] != '\0' && ArchiveChangeDir(archive, dir.data(), 1, nullptr) != 0) {
    archive->currentDir = saved;
    return -1;
  }
  // The search keeps its own directory and the archive's current directory is put back, so the
  // search and later lookups do not disturb each other.
  find->dir = archive->currentDir;
  archive->currentDir = saved;
  find->archive = archive;
  find->next = -2;
  return ArchiveFindNextMatch(find, out);
}
