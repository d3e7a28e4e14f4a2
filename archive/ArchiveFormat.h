// The archive file format: header and tables, names and their check sums,
// the directory walk and lookup, memory images and directory finds.
#pragma once

#include <cstdint>
#include <optional>

#include "archive/ArchiveKey.h"
#include "kit/kit.h"

constexpr std::uint16_t ARCHIVE_MAGIC = 0x4151;   // "QA"
constexpr int ARCHIVE_MAX_VERSION = 4;
constexpr std::uint32_t ARCHIVE_ATTR_DIRECTORY = 0x10;
constexpr std::uint32_t ARCHIVE_NONE = 0xFFFFFFFFu;      // root's parent; stored (not compressed)
constexpr std::size_t ARCHIVE_DIR_RECORD_SIZE = 16;
constexpr std::size_t ARCHIVE_SEARCH_NAME_MAX = 1024;

struct ArchiveHeader {
  std::uint16_t magic;
  std::uint16_t version;
  std::uint32_t tableSize;
  std::uint32_t dataOffset;
  std::uint32_t tableOffset;
  std::uint32_t fileTableOffset;   // within the table block
  std::uint32_t dirTableOffset;    // within the table block
  std::uint32_t codePage;          // version 4 only
};

inline std::size_t ArchiveHeaderSize(int version) { return version >= 4 ? 28 : 24; }
inline std::size_t ArchiveFileEntrySize(int version) { return version >= 2 ? 44 : 40; }

// A file table entry, decoded from its little-endian bytes.
struct ArchiveFileEntry {
  std::uint32_t nameOffset;
  std::uint32_t attributes;
  std::uint64_t created;
  std::uint64_t accessed;
  std::uint64_t written;
  std::uint32_t dataOffset;        // file: within the data area; directory: its record
  std::uint32_t size;
  std::uint32_t compressedSize;    // ARCHIVE_NONE when stored (always so before version 2)
  bool IsDirectory() const { return (attributes & ARCHIVE_ATTR_DIRECTORY) != 0; }
};

struct Archive {
  ArchiveHeader header;
  int charSet;
  KitFile file;                    // file mode
  std::uint8_t* image;             // memory mode
  std::uint8_t* table;             // table block (file mode: owned; memory mode: inside the image)
  const std::uint8_t* fileTable;
  const std::uint8_t* dirTable;
  const std::uint8_t* nameTable;
  std::uint32_t currentDir;        // offset of the current record in the directory table
  ArchiveKey key;
  int imageMode;                   // 0 file, 1 memory
  int restoreOnClose;              // the image is the caller's: scramble it back on close
  std::uint64_t imageSize;
  std::uint64_t fileSize;          // of the archive file (or the image)
};

struct ArchiveSearchName {
  std::uint8_t name[ARCHIVE_SEARCH_NAME_MAX];
  std::uint16_t checkSum;
  std::uint32_t words;             // N: name length in units of 4 bytes
};

// Code page → character set (0 none, 1 Shift-JIS, 2 Korean, 3 trad. Chinese, 4 simpl. Chinese).
int ArchiveCharSetFromCodePage(std::uint32_t codePage);
bool ArchiveIsLeadByte(int charSet, std::uint8_t byte);
// Upper-cases ASCII letters, leaving both bytes of double-byte characters alone.
void ArchiveUpperName(int charSet, const std::uint8_t* in, std::size_t length, std::uint8_t* out);

void ArchiveClear(Archive* archive);
bool ArchiveIsOpen(const Archive* archive);
int ArchiveOpenFile(Archive* archive, const char* path, const char* keyString);
int ArchiveClose(Archive* archive);
int ArchiveCloseAndClear(Archive* archive);

// Reads at the file's current position, waits for the reader, and
// unscrambles by `offset` (-1: the position before the read). Returns the
// number of bytes read.
std::size_t ArchiveReadXor(std::int64_t offset, KitFile file, void* buffer, std::size_t count,
                           const ArchiveKey& key);

// Builds the search name of the first component of `path`; *componentLength
// gets its length in bytes. -1 when the component is too long to be a name.
int ArchiveMakeSearchName(ArchiveSearchName* out, const Archive* archive, const char* path,
                          std::size_t* componentLength = nullptr);
int ArchiveEnterSubdir(Archive* archive, const ArchiveSearchName& name);
int ArchiveChangeDir(Archive* archive, const char* path, int restore, ArchiveSearchName* nameOut);
std::optional<ArchiveFileEntry> ArchiveFindEntry(const char* path, Archive* archive);

// Where an entry's data lie: absolute offset and stored length (the block
// size for a compressed entry), both checked against the archive's size.
bool ArchiveEntryIsCompressed(const Archive* archive, const ArchiveFileEntry& entry);
bool ArchiveEntryData(const Archive* archive, const ArchiveFileEntry& entry,
                      std::uint64_t* offset, std::uint64_t* length);
int ArchiveGetEntryLocation(Archive* archive, const char* path, std::uint64_t* offset,
                            std::uint64_t* size);

// Memory images. The caller's image is unscrambled in place and scrambled
// back on close.
int ArchiveOpenImage(Archive* archive, void* image, std::uint64_t size, const char* keyString);
int ArchiveOpenFileToMemory(Archive* archive, const char* path, const char* keyString, int async);
int ArchivePollLoad(Archive* archive);
void* ArchiveGetImage(Archive* archive);

// Directory finds inside an archive.
struct ArchiveFind {
  Archive* archive;
  std::uint32_t dir;               // record searched
  std::int64_t next;               // -2 ".", -1 "..", then entry index
  char pattern[ARCHIVE_SEARCH_NAME_MAX + 1];
};
int ArchiveFindFirst(Archive* archive, const char* pattern, ArchiveFind* find, KitFindData* out);
int ArchiveFindNextMatch(ArchiveFind* find, KitFindData* out);
// 0 on a match, -1 otherwise; '?' is any byte, '*' runs to the first
// following occurrence of the next pattern character (no backtracking).
int MatchWildcard(const char* name, const char* pattern, int charSet = 1);
// Splits at the last '\', '/' or ':' (double-byte aware).
void SplitPath(const char* path, int charSet, char* dir, std::size_t dirSize, char* name,
               std::size_t nameSize);
