// The archive cache (512 archives with reference counts), the mapping of a
// resource path onto an archive and a path inside it, and the switches the
// program sets at start-up.
#pragma once

#include <cstdint>

#include "archive/ArchiveFormat.h"

constexpr int ARCHIVE_CACHE_SLOTS = 512;
constexpr int ARCHIVE_PATH_MAX = 256;              // paths up to 255 bytes

struct ArchiveCacheSlot {
  std::int32_t references;
  Archive archive;
  char path[ARCHIVE_PATH_MAX];                     // as looked up: upper-cased directory part
  char filePath[ARCHIVE_PATH_MAX];                 // the file actually opened
};

struct ArchiveCacheState {
  ArchiveCacheSlot* slots[ARCHIVE_CACHE_SLOTS];
  int used;
};
extern ArchiveCacheState ArchiveCache;

struct ArchivePrefixCacheState {
  char path[ARCHIVE_PATH_MAX];                     // prefix, a dot and the extension
  char filePath[ARCHIVE_PATH_MAX];
  int prefixLength;                                // 0: empty
  int index;
  int searches;                                    // prefix searches run (for tests)
};
extern ArchivePrefixCacheState ArchivePrefixCache;

struct ArchiveExtensionState {
  char text[64];
  int length;                                      // 0: the default "QAR"
};
extern ArchiveExtensionState ArchiveExtension;
extern int ArchiveOff;

int SetUseArchive(int flag);
int SetArchiveExtension(const char* text);
int ArchiveStoreExtension(const char* text);
int SetArchiveKeyString(const char* text);

// The absolute, upper-cased form of a path ('/'-separated, from the root).
// -1 when the path or the result is longer than 255 bytes.
int MakeFullPath(char* out, const char* path);
// Tests: a current directory to use instead of the process's (nullptr: the process's).
void ArchiveSetCurrentDirOverride(const char* dir);

int MapPathToArchive(const char* path, int* cacheIndex, char* archivePath, char* innerPath);

int ArchiveCacheOpen(int hint, const char* path, int mode, int async);
Archive* ArchiveCacheGet(int index);
int ArchiveCacheReferences(int index);             // -1 for a free slot
void ArchiveCacheRelease(int index);               // one reference back, not below 0
void ArchiveCacheCloseUnused();
int ArchiveCacheFlush();
