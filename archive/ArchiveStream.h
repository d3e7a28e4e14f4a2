// Stream slots, entry streams and the stream function set through which the
// kit's loaders read every data file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "archive/ArchiveFormat.h"
#include "kit/kit.h"

constexpr int STREAM_SLOTS = 512;
constexpr KitFile STREAM_HANDLE_TAG = 0xF0000000u;
constexpr KitFile STREAM_INDEX_MASK = 0x0FFFFFFFu;

struct ArchiveEntryStream {
  Archive* archive;
  ArchiveFileEntry entry;
  std::uint8_t* data;              // decompressed data; nullptr for a stored entry
  int endMark;
  std::uint64_t position;
  std::uint64_t dataStart;         // absolute offset of the entry's data
};

struct StreamSlot {
  int kind;                        // 1 entry inside an archive, 0 plain file
  KitFile file;
  int cacheIndex;
  ArchiveEntryStream stream;
};

struct StreamSlotTable {
  StreamSlot* slots[STREAM_SLOTS];
  int open;
};
extern StreamSlotTable StreamSlots;
extern int PlainFileFirst;

int EntryStreamOpen(ArchiveEntryStream* stream, Archive* archive, const char* innerPath, int async);
std::size_t EntryStreamRead(ArchiveEntryStream* stream, void* buffer, std::size_t count);
int EntryStreamSeek(ArchiveEntryStream* stream, std::int64_t offset, int origin);
std::int64_t EntryStreamTell(ArchiveEntryStream* stream);
int EntryStreamEof(ArchiveEntryStream* stream);
int EntryStreamClose(ArchiveEntryStream* stream);
// Reads are blocking: an open or read completes before it returns, so the
// asynchronous forms (this, ArchiveFsIdle, ArchivePollLoad) always answer
// that nothing is pending.
int EntryStreamFinishAsync(ArchiveEntryStream* stream);

// The archive set.
KitFile ArchiveFsOpen(const char* path, int readCache, int reserved, int async);
int ArchiveFsClose(KitFile handle);
std::int64_t ArchiveFsTell(KitFile handle);
int ArchiveFsSeek(KitFile handle, std::int64_t offset, int origin);
std::size_t ArchiveFsRead(void* buffer, std::size_t size, std::size_t count, KitFile handle);
int ArchiveFsEof(KitFile handle);
int ArchiveFsIdle(KitFile handle);
int ArchiveFsChangeDir(const char* path);
int ArchiveFsGetDir(char* buffer);
std::intptr_t ArchiveFsFindFirst(const char* pattern, KitFindData* out);
int ArchiveFsFindNext(std::intptr_t find, KitFindData* out);
int ArchiveFsFindClose(std::intptr_t find);

const KitStreamFunctions* ArchiveStreamFunctions();
// With a set, installs a copy of it; with nullptr, the plain-file set when
// archive use is off, else the archive set.
int SetStreamFunctionSet(const KitStreamFunctions* functions);
int IsDefaultStreamFunctionSet();

// Forwarders through the current set.
KitFile StreamOpen(const char* path, int readCache, int reserved, int async);
int StreamClose(KitFile handle);
std::int64_t StreamTell(KitFile handle);
int StreamSeek(KitFile handle, std::int64_t offset, int origin);
std::size_t StreamRead(void* buffer, std::size_t size, std::size_t count, KitFile handle);
int StreamEof(KitFile handle);
int StreamIdle(KitFile handle);

// The six stream operations the loaders hand to their decoders.
struct StreamOperations {
  std::int64_t (*tell)(KitFile);
  int (*seek)(KitFile, std::int64_t, int);
  std::size_t (*read)(void*, std::size_t, std::size_t, KitFile);
  int (*eof)(KitFile);
  int (*idle)(KitFile);
  int (*close)(KitFile);
};
extern const StreamOperations StreamForwarders;

// Tests: closes every stream, find and cached archive and restores the
// start-up state (switches, extension, key string, prefix cache).
void ArchiveTestReset();
