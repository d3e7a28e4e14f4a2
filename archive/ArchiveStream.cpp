/*
 * Routes the kit's file calls either to plain files or to entries inside archives, through fixed
 * tables of stream and find slots whose handles carry a tag in their high bits. ArchiveFsOpen maps
 * a path to a cached archive, opens an ArchiveEntryStream on the entry, and holds the cache slot
 * until ArchiveFsClose releases it. Finds pair ArchiveFsFindFirst with ArchiveFsFindClose in the
 * same way. Entry streams read stored entries straight from the archive file or image, and
 * decompress a compressed entry whole at open. The Fs functions make up ArchiveSet, and the Stream
 * forwarders call through whichever set is current at each call.
 */
#include "archive/ArchiveStream.h"

#include <cstring>
#include <new>

#include "archive/ArchiveCache.h"

// open counts the occupied slots; ArchiveFsOpen and ArchiveFsClose keep it in step with the
// non-null entries.
StreamSlotTable StreamSlots = {};
// 0 tries an archive first; any other value tries the plain file first.
int PlainFileFirst = 0;

namespace {

StreamSlot* SlotOf(KitFile handle) {
  // A handle is index | tag, so 0xF0000005 gives slot 5. A value without the tag, or with an index
  // past the table, gives nullptr.
  if ((handle & ~STREAM_INDEX_MASK) != STREAM_HANDLE_TAG) return nullptr;
  KitFile index = handle & STREAM_INDEX_MASK;
  if (index >= static_cast<KitFile>(STREAM_SLOTS)) return nullptr;
  return StreamSlots.slots[index];
}

void FreeBuffers(ArchiveEntryStream* s) {
  if (s->data != nullptr) KitFree(s->data);
  s->data = nullptr;
}

}  // namespace

int EntryStreamFinishAsync(ArchiveEntryStream*) { return 1; }

int EntryStreamOpen(ArchiveEntryStream* stream, Archive* archive, const char* innerPath, int) {
  // Zeroing first means each failure return leaves a stream with no buffer and no archive.
  std::memset(stream, 0, sizeof *stream);
  if (archive == nullptr || !ArchiveIsOpen(archive)) return -1;
  auto entry = ArchiveFindEntry(innerPath, archive);
  if (!entry) return -1;
  std::uint64_t offset = 0, length = 0;
  if (!ArchiveEntryData(archive, *entry, &offset, &length)) return -1;
  stream->archive = archive;
  stream->entry = *entry;
  stream->dataStart = offset;
  // A stored entry keeps data null, and reads go to the file or image at dataStart.
  if (!ArchiveEntryIsCompressed(archive, *entry)) return 0;

  // A head that disagrees with the entry, or a size no block of this length
  // can decode to, fails the open before anything large is allocated.
  const std::uint32_t size = entry->size;
  // For a 100-byte block, at most 91 × 2049 = 186459 bytes can be decoded, so an entry claiming
  // more is rejected before the allocation.
  if (length < ARCHIVE_BLOCK_HEAD || size > (length - ARCHIVE_BLOCK_HEAD) * ARCHIVE_MAX_EXPANSION)
    return -1;
  // A zero-size entry still allocates one byte, so a compressed entry that opens always has
  // non-null data.
  auto* data = static_cast<std::uint8_t*>(KitAlloc(size > 0 ? size : 1));
  if (data == nullptr) return -1;
  const std::uint8_t* block = nullptr;
  std::uint8_t* owned = nullptr;
  bool ok = true;
  // In image mode the block is read in place, with no copy and no XOR here. In file mode the
  // stored bytes are read at offset and unscrambled by their absolute offset.
  if (archive->imageMode == 1) {
    block = archive->image + offset;
  } else {
    owned = static_cast<std::uint8_t*>(KitAlloc(static_cast<std::size_t>(length)));
    ok = owned != nullptr &&
         KitFileSeek(archive->file, static_cast<std::int64_t>(offset), 0) == 0 &&
         ArchiveReadXor(static_cast<std::int64_t>(offset), archive->file, owned,
                        static_cast<std::size_t>(length), archive->key) == length;
    block = owned;
  }
  // Both head fields must match the entry's size and stored length, and the decoder must produce
  // exactly size bytes.
  ok = ok && ArchiveLe32(block) == size && ArchiveLe32(block + 4) == length &&
       ArchiveDecompress(block, static_cast<std::size_t>(length), data, size) ==
           static_cast<std::int64_t>(size);
  // The block copy is freed whether or not decoding worked; only the decoded data is kept.
  if (owned != nullptr) KitFree(owned);
  if (!ok) {
    KitFree(data);
    std::memset(stream, 0, sizeof *stream);
    return -1;
  }
  stream->data = data;
  return 0;
}

std::size_t EntryStreamRead(ArchiveEntryStream* stream, void* buffer, std::size_t count) {
  EntryStreamFinishAsync(stream);
  // endMark is set only by a read that starts at or past the end. Reads then return 0 until a seek
  // clears it.
  if (stream->endMark) return 0;
  const std::uint64_t size = stream->entry.size;
  if (stream->position >= size) {
    stream->endMark = 1;
    return 0;
  }
  // Size 100, position 95 and count 10 give a 5-byte read.
  if (count > size - stream->position) count = static_cast<std::size_t>(size - stream->position);
  Archive* a = stream->archive;
  if (stream->data != nullptr) {
    std::memcpy(buffer, stream->data + stream->position, count);
  } else if (a->imageMode == 1) {
    std::memcpy(buffer, a->image + stream->dataStart + stream->position, count);
  } else {
    // All streams of one archive share its file handle.
    const std::uint64_t at = stream->dataStart + stream->position;
    // Other streams of the same archive move the shared file position, so the file is seeked only
    // when it is not already at this stream's place.
    if (KitFileTell(a->file) != static_cast<std::int64_t>(at) &&
        KitFileSeek(a->file, static_cast<std::int64_t>(at), 0) != 0)
      return 0;
    // count becomes the number of bytes actually read, so position follows a short read.
    count = ArchiveReadXor(static_cast<std::int64_t>(at), a->file, buffer, count, a->key);
  }
  stream->position += count;
  stream->endMark = 0;
  return count;
}

int EntryStreamSeek(ArchiveEntryStream* stream, std::int64_t offset, int origin) {
  EntryStreamFinishAsync(stream);
  const std::int64_t size = stream->entry.size;
  // Origin 1 is the current position, 2 the end, and any other value the start.
  std::int64_t base = origin == 1 ? static_cast<std::int64_t>(stream->position)
                      : origin == 2 ? size
                                    : 0;
  std::int64_t target;
  // The target is clamped to 0..size, and seeking never fails. At size 100 and position 80, +50
  // gives 100; -10 from the end gives 90. An overflowing sum goes to the end its sign points to.
  if (__builtin_add_overflow(base, offset, &target)) target = offset < 0 ? 0 : size;
  if (target < 0) target = 0;
  if (target > size) target = size;
  stream->position = static_cast<std::uint64_t>(target);
  stream->endMark = 0;
  return 0;
}

std::int64_t EntryStreamTell(ArchiveEntryStream* stream) {
  EntryStreamFinishAsync(stream);
  return static_cast<std::int64_t>(stream->position);
}

int EntryStreamEof(ArchiveEntryStream* stream) {
  EntryStreamFinishAsync(stream);
  // Returns -1 only after a read has hit the end, not as soon as position equals size.
  return stream->endMark ? -1 : 0;
}

int EntryStreamClose(ArchiveEntryStream* stream) {
  EntryStreamFinishAsync(stream);
  FreeBuffers(stream);
  std::memset(stream, 0, sizeof *stream);
  return 0;
}

KitFile ArchiveFsOpen(const char* path, int readCache, int, int async) {
  if (path == nullptr) return 0;
  // Too many open files fails early with a log message; the slot scan below still checks for a
  // free index.
  if (StreamSlots.open >= STREAM_SLOTS) {
    KitWriteLog("同時に開けるファイルの数が限界を超えました\n");
    return 0;
  }
  int index = 0;
  while (index < STREAM_SLOTS && StreamSlots.slots[index] != nullptr) ++index;
  if (index >= STREAM_SLOTS) return 0;
  auto* slot = new (std::nothrow) StreamSlot;
  if (slot == nullptr) {
    KitWriteLog("ファイルの情報を格納するメモリの確保に失敗しました\n");
    return 0;
  }
  std::memset(slot, 0, sizeof *slot);
  // -1 marks that the slot holds no cache entry.
  slot->cacheIndex = -1;

  auto openPlain = [&]() {
    slot->kind = 0;
    slot->file = KitFileOpen(path, readCache, 1, async);
    return slot->file != 0;
  };
  // The archive that stands for the path, if any. A missing entry fails the
  // open: a loose file never shadows an archive.
  auto openArchived = [&](bool* mapped) {
    char inner[ARCHIVE_PATH_MAX];
    int cacheIndex = -1;
    *mapped = MapPathToArchive(path, &cacheIndex, nullptr, inner) == 0;
    if (!*mapped) return false;
    slot->kind = 1;
    slot->cacheIndex = cacheIndex;
    if (EntryStreamOpen(&slot->stream, ArchiveCacheGet(cacheIndex), inner, async) == 0) return true;
    ArchiveCacheRelease(cacheIndex);
    return false;
  };

  bool ok = false;
  bool mapped = false;
  // Archive first: if an archive maps the path, its result stands, and the plain file is tried
  // only when nothing maps. Otherwise the plain file is tried first, then the archive.
  if (PlainFileFirst == 0) {
    ok = openArchived(&mapped);
    if (!mapped) ok = openPlain();
  } else {
    ok = openPlain() || openArchived(&mapped);
  }
  if (!ok) {
    delete slot;
    return 0;
  }
  StreamSlots.slots[index] = slot;
  ++StreamSlots.open;
  // Index 3 gives 0xF0000003. A handle is never 0, the value returned on failure.
  return static_cast<KitFile>(index) | STREAM_HANDLE_TAG;
}

int ArchiveFsClose(KitFile handle) {
  StreamSlot* slot = SlotOf(handle);
  if (slot == nullptr) return -1;
  if (slot->kind == 1) {
    // An archive slot releases its cache slot and frees decoded data; a plain slot closes the kit
    // file.
    ArchiveCacheRelease(slot->cacheIndex);
    EntryStreamClose(&slot->stream);
  } else {
    KitFileClose(slot->file);
  }
  // Clearing the entry lets ArchiveFsOpen's scan reuse this index.
  StreamSlots.slots[handle & STREAM_INDEX_MASK] = nullptr;
  delete slot;
  --StreamSlots.open;
  return 0;
}

std::int64_t ArchiveFsTell(KitFile handle) {
  StreamSlot* slot = SlotOf(handle);
  if (slot == nullptr) return -1;
  return slot->kind == 1 ? EntryStreamTell(&slot->stream) : KitFileTell(slot->file);
}

int ArchiveFsSeek(KitFile handle, std::int64_t offset, int origin) {
  StreamSlot* slot = SlotOf(handle);
  if (slot == nullptr) return -1;
  return slot->kind == 1 ? EntryStreamSeek(&slot->stream, offset, origin)
                         : KitFileSeek(slot->file, offset, origin);
}

std::size_t ArchiveFsRead(void* buffer, std::size_t size, std::size_t count, KitFile handle) {
  StreamSlot* slot = SlotOf(handle);
  if (slot == nullptr || buffer == nullptr) return 0;
  if (slot->kind == 0) return KitFileRead(buffer, size, count, slot->file);
  std::size_t bytes;
  // Zero size or count, or a product that overflows, reads nothing. For size 4, count 3 and 10
  // bytes left, 10 bytes are read and 2 is returned, but the position still advances by 10.
  if (size == 0 || count == 0 || __builtin_mul_overflow(size, count, &bytes)) return 0;
  return EntryStreamRead(&slot->stream, buffer, bytes) / size;
}

int ArchiveFsEof(KitFile handle) {
  StreamSlot* slot = SlotOf(handle);
  if (slot == nullptr) return -1;
  return slot->kind == 1 ? EntryStreamEof(&slot->stream) : KitFileEof(slot->file);
}

int ArchiveFsIdle(KitFile handle) {
  StreamSlot* slot = SlotOf(handle);
  if (slot == nullptr) return -1;
  return slot->kind == 1 ? EntryStreamFinishAsync(&slot->stream) : KitFileIsIdle(slot->file);
}

// Changing and reading the current directory go straight to the kit for both kinds of file.
int ArchiveFsChangeDir(const char* path) { return KitSetCurrentDir(path); }

int ArchiveFsGetDir(char* buffer) { return KitGetCurrentDir(buffer); }

// ---------------------------------------------------------------- finds

namespace {

constexpr int FIND_SLOTS = 512;
// A find handle is this tag with the slot index in the low 16 bits.
constexpr std::intptr_t FIND_HANDLE_TAG = 0x70000000;

struct FindHandle {
  int kind;                        // 1 archive, 0 plain
  int cacheIndex;
  ArchiveFind find;
  std::intptr_t plain;
};
FindHandle* FindSlots[FIND_SLOTS];

FindHandle* FindOf(std::intptr_t handle, int* index) {
  if ((handle & ~static_cast<std::intptr_t>(0xFFFF)) != FIND_HANDLE_TAG) return nullptr;
  *index = static_cast<int>(handle & 0xFFFF);
  if (*index >= FIND_SLOTS) return nullptr;
  return FindSlots[*index];
}

}  // namespace

std::intptr_t ArchiveFsFindFirst(const char* pattern, KitFindData* out) {
  if (pattern == nullptr || out == nullptr) return -1;
  int index = 0;
  while (index < FIND_SLOTS && FindSlots[index] != nullptr) ++index;
  if (index >= FIND_SLOTS) return -1;
  auto* h = new (std::nothrow) FindHandle;
  if (h == nullptr) return -1;
  std::memset(h, 0, sizeof *h);
  char inner[ARCHIVE_PATH_MAX];
  int cacheIndex = -1;
  // A nonzero result means no archive covers the pattern, so the kit's own find runs; its -1 fails
  // the call.
  if (MapPathToArchive(pattern, &cacheIndex, nullptr, inner) != 0) {
    h->kind = 0;
    h->plain = KitFindFirstFile(pattern, out);
    if (h->plain == -1) {
      delete h;
      return -1;
    }
  } else {
    h->kind = 1;
    h->cacheIndex = cacheIndex;
    // A failed archive find releases the cache slot before the handle is deleted.
    if (ArchiveFindFirst(ArchiveCacheGet(cacheIndex), inner, &h->find, out) != 0) {
      ArchiveCacheRelease(cacheIndex);
      delete h;
      return -1;
    }
  }
  FindSlots[index] = h;
  // Tagged handles are positive, so they never equal the -1 failure value.
  return FIND_HANDLE_TAG | index;
}

int ArchiveFsFindNext(std::intptr_t find, KitFindData* out) {
  int index;
  FindHandle* h = FindOf(find, &index);
  if (h == nullptr || out == nullptr) return -1;
  return h->kind == 1 ? ArchiveFindNextMatch(&h->find, out) : KitFindNextFile(h->plain, out);
}

int ArchiveFsFindClose(std::intptr_t find) {
  int index;
  FindHandle* h = FindOf(find, &index);
  if (h == nullptr) return -1;
  if (h->kind == 1)
    ArchiveCacheRelease(h->cacheIndex);
  else
    KitFindClose(h->plain);
  FindSlots[index] = nullptr;
  delete h;
  return 0;
}

// ---------------------------------------------------------------- the sets

namespace {

const KitStreamFunctions ArchiveSet = {
    ArchiveFsOpen,      ArchiveFsClose,     ArchiveFsTell,     ArchiveFsSeek,
    ArchiveFsRead,      ArchiveFsEof,       ArchiveFsIdle,     ArchiveFsChangeDir,
    ArchiveFsGetDir,    ArchiveFsFindFirst, ArchiveFsFindNext, ArchiveFsFindClose,
};
// The kit keeps a pointer to this copy, so a table passed to SetStreamFunctionSet need not outlive
// the call.
KitStreamFunctions CustomSet;

// Falls back to the plain-file set when the kit has none installed.
const KitStreamFunctions* Current() {
  const KitStreamFunctions* f = KitGetStreamFunctions();
  return f != nullptr ? f : KitPlainFileFunctions();
}

}  // namespace

const KitStreamFunctions* ArchiveStreamFunctions() { return &ArchiveSet; }

int SetStreamFunctionSet(const KitStreamFunctions* functions) {
  if (functions != nullptr) {
    // Passing CustomSet itself installs it again without copying it onto itself.
    if (functions != &CustomSet) CustomSet = *functions;
    KitSetStreamFunctions(&CustomSet);
  } else {
    KitSetStreamFunctions(ArchiveOff == 1 ? KitPlainFileFunctions() : &ArchiveSet);
  }
  return 0;
}

int IsDefaultStreamFunctionSet() {
  const KitStreamFunctions* c = Current();
  const KitStreamFunctions* d = ArchiveOff == 1 ? KitPlainFileFunctions() : &ArchiveSet;
  // Compares entries one by one, so a copy of the default set installed through CustomSet still
  // counts as default.
  return c->open == d->open && c->close == d->close && c->tell == d->tell && c->seek == d->seek &&
                 c->read == d->read && c->eof == d->eof && c->changeDir == d->changeDir &&
                 c->getDir == d->getDir && c->findFirst == d->findFirst &&
                 c->findNext == d->findNext && c->findClose == d->findClose
             ? 1
             : 0;
}

// Each forwarder looks up the set at call time. A handle opened under one set and used after the
// set changes goes to the new set's function.
KitFile StreamOpen(const char* path, int readCache, int reserved, int async) {
  return Current()->open(path, readCache, reserved, async);
}
int StreamClose(KitFile handle) { return Current()->close(handle); }
std::int64_t StreamTell(KitFile handle) { return Current()->tell(handle); }
int StreamSeek(KitFile handle, std::int64_t offset, int origin) {
  return Current()->seek(handle, offset, origin);
}
std::size_t StreamRead(void* buffer, std::size_t size, std::size_t count, KitFile handle) {
  return Current()->read(buffer, size, count, handle);
}
int StreamEof(KitFile handle) { return Current()->eof(handle); }
int StreamIdle(KitFile handle) { return Current()->idle(handle); }

const StreamOperations StreamForwarders = {StreamTell, StreamSeek, StreamRead,
                                           StreamEof,  StreamIdle, StreamClose};

void ArchiveTestReset() {
  // Closing through the normal paths releases each handle's cache slot.
  for (int i = 0; i < STREAM_SLOTS; ++i)
    if (StreamSlots.slots[i] != nullptr) ArchiveFsClose(static_cast<KitFile>(i) | STREAM_HANDLE_TAG);
  for (int i = 0; i < FIND_SLOTS; ++i)
    if (FindSlots[i] != nullptr) ArchiveFsFindClose(FIND_HANDLE_TAG | i);
  // Any references still held are forced to zero, so none remain when ArchiveCacheFlush runs.
  for (ArchiveCacheSlot* s : ArchiveCache.slots)
    if (s != nullptr) s->references = 0;
  ArchiveCacheFlush();
  std::memset(&ArchivePrefixCache, 0, sizeof ArchivePrefixCache);
  ArchiveStoreExtension(nullptr);
  ArchiveStoreKeyString(nullptr);
  ArchiveOff = 0;
  PlainFileFirst = 0;
  ArchiveSetCurrentDirOverride(nullptr);
}
