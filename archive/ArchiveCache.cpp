/*
 * Keeps up to ARCHIVE_CACHE_SLOTS opened archives in reference-counted slots and maps a resource
 * path onto the archive that holds it plus the path inside that archive. FullPath first makes a
 * path absolute and upper-cased. MapPathToArchive then either reuses the one prefix remembered in
 * ArchivePrefixCache, or walks the path from its shortest prefix. At each level it looks up the
 * prefix plus a dot and the extension in the cache, and otherwise scans the real directory for
 * such a file regardless of case. Every open goes through CacheLookup first and CacheOpenNew
 * second, and each success takes one reference that the caller hands back with
 * ArchiveCacheRelease. ArchiveCacheCloseUnused deletes only slots whose count has reached zero.
 */
#include "archive/ArchiveCache.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "archive/ArchiveStream.h"

ArchiveCacheState ArchiveCache = {};
ArchivePrefixCacheState ArchivePrefixCache = {};
ArchiveExtensionState ArchiveExtension = {};
int ArchiveOff = 0;

namespace {

// When HasCurrentDirOverride is set, FullPath resolves relative paths against this instead of
// getcwd.
std::string CurrentDirOverride;
bool HasCurrentDirOverride = false;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// A lead byte pairs only with a byte that can follow it, so that a path in
// another encoding never loses a '/' to a double-byte character.
std::size_t PathCharLength(const char* p) {
  auto b = static_cast<unsigned char>(p[0]);
  auto t = static_cast<unsigned char>(p[1]);
  // A lead byte before the terminator counts alone, because 0 lies in neither trail range, so p[1]
  // is never read past the string.
  if (KitIsLeadByte(b) && ((t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFC))) return 2;
  return 1;
}

// Splits on either separator and drops empty and "." components. ".." removes the last kept
// component and does nothing at the root. ASCII letters of single-byte characters are upper-cased,
// so "a/./b/../c" appends "A" and "C".
void AddComponents(const char* s, std::vector<std::string>* parts) {
  std::string cur;
  auto flush = [&]() {
    if (cur.empty() || cur == ".") {
    } else if (cur == "..") {
      if (!parts->empty()) parts->pop_back();
    } else {
      parts->push_back(cur);
    }
    cur.clear();
  };
  for (std::size_t i = 0; s[i] != '\0';) {
    if (IsSeparator(s[i])) {
      flush();
      ++i;
      continue;
    }
    std::size_t n = PathCharLength(s + i);
    if (n == 1) {
      char c = s[i];
      cur.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    } else {
      // Double-byte characters are copied unchanged so that a trail byte in the letter range is
      // not upper-cased.
      cur.append(s + i, 2);
    }
    i += n;
  }
  flush();
}

// A null path or one not starting with a separator is appended to the current directory's
// components, which are upper-cased as well. With cwd "/home/u", "../Data/x.bin" gives
// "/HOME/DATA/X.BIN". Length is checked on input and again on the joined result.
bool FullPath(const char* path, std::string* out) {
  if (path != nullptr && std::strlen(path) >= ARCHIVE_PATH_MAX) return false;
  std::vector<std::string> parts;
  if (path == nullptr || !IsSeparator(path[0])) {
    std::string cwd;
    if (HasCurrentDirOverride) {
      cwd = CurrentDirOverride;
    } else {
      char buffer[4096];
      if (getcwd(buffer, sizeof buffer) == nullptr) return false;
      cwd = buffer;
    }
    AddComponents(cwd.c_str(), &parts);
  }
  if (path != nullptr) AddComponents(path, &parts);
  out->clear();
  for (const std::string& p : parts) {
    out->push_back('/');
    out->append(p);
  }
  // When no components remain (for example "/.."), the result is the root "/".
  if (out->empty()) out->push_back('/');
  return out->size() < ARCHIVE_PATH_MAX;
}

// Compares with ASCII-only case folding and requires both strings to end together, so "ab" never
// matches "abc".
bool SameNoCase(const char* a, const std::string& b) {
  std::size_t i = 0;
  for (; a[i] != '\0' && i < b.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return a[i] == '\0' && i == b.size();
}

// Returns false when stat fails, so a missing entry counts as neither kind.
bool IsKind(const std::string& path, bool directory) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;
  return directory ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
}

// One pass over `dir` for a file named `fileName` and a directory named
// `dirName` regardless of ASCII letter case; either may be empty.
void ScanDirNoCase(const std::string& dir, const std::string& fileName, std::string* fileOut,
                   const std::string& dirName, std::string* dirOut) {
  fileOut->clear();
  dirOut->clear();
  // ResolveNoCase starts with an empty dir, which means the root here, while the "/" join below
  // still yields "/name".
  const std::string base = dir.empty() ? "/" : dir;
  DIR* d = opendir(base.c_str());
  if (d == nullptr) return;
  while (dirent* e = readdir(d)) {
    bool wantFile = fileOut->empty() && !fileName.empty() && SameNoCase(e->d_name, fileName);
    bool wantDir = dirOut->empty() && !dirName.empty() && SameNoCase(e->d_name, dirName);
    if (!wantFile && !wantDir) continue;
    std::string full = dir + "/" + e->d_name;
    if (wantFile && IsKind(full, false)) *fileOut = e->d_name;
    if (wantDir && IsKind(full, true)) *dirOut = e->d_name;
    // Stops once the wanted file is found and either no directory was asked for or it has been
    // found too.
    if (!fileOut->empty() && (dirName.empty() || !dirOut->empty())) break;
  }
  closedir(d);
}

// Finds the file an absolute path names regardless of ASCII letter case.
bool ResolveNoCase(const char* path, std::string* real) {
  if (path[0] != '/') {
    *real = path;
    return IsKind(*real, false);
  }
  if (IsKind(path, false)) {
    *real = path;
    return true;
  }
  std::vector<std::string> parts;
  std::string cur;
  for (const char* p = path + 1;; ++p) {
    if (*p == '/' || *p == '\0') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
      if (*p == '\0') break;
    } else {
      cur.push_back(*p);
    }
  }
  std::string dir;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    bool last = i + 1 == parts.size();
    std::string file, sub;
    ScanDirNoCase(dir, last ? parts[i] : std::string(), &file, last ? std::string() : parts[i], &sub);
    // One missing level makes the whole resolve fail.
    if (last ? file.empty() : sub.empty()) return false;
    dir += "/" + (last ? file : sub);
  }
  *real = dir;
  return !parts.empty();
}

void CopyPath(char* out, const std::string& s) {
  std::size_t n = s.size() < ARCHIVE_PATH_MAX - 1 ? s.size() : ARCHIVE_PATH_MAX - 1;
  std::memcpy(out, s.data(), n);
  out[n] = '\0';
}

// Steps 1 and 2 of a cache open: an archive already cached under `path`
// takes one more reference. *freeSeen gets the last free index met.
int CacheLookup(int hint, const char* path, int* freeSeen) {
  *freeSeen = -1;
  // The hint is tried first, so a caller that kept its index skips the scan. Paths compare byte
  // for byte and case-sensitively.
  if (hint >= 0 && hint < ARCHIVE_CACHE_SLOTS && ArchiveCache.slots[hint] != nullptr &&
      std::strcmp(ArchiveCache.slots[hint]->path, path) == 0) {
    ++ArchiveCache.slots[hint]->references;
    return hint;
  }
  int seen = 0;
  // The scan stops after `used` occupied slots. With slots 0 and 3 occupied and 1 and 2 free,
  // *freeSeen ends as 2, while a fully packed prefix leaves it at -1.
  for (int i = 0; i < ARCHIVE_CACHE_SLOTS && seen < ArchiveCache.used; ++i) {
    ArchiveCacheSlot* s = ArchiveCache.slots[i];
    if (s == nullptr) {
      *freeSeen = i;
      continue;
    }
    ++seen;
    if (std::strcmp(s->path, path) == 0) {
      ++s->references;
      return i;
    }
  }
  return -1;
}

// Rejects over-long paths. When every slot is taken, it closes unreferenced archives before giving
// up. Mode 1 reads the whole file into memory, and any other mode keeps the file open with only
// its tables loaded. The new slot stores both the lookup path and the file actually opened, with
// one reference.
int CacheOpenNew(const char* path, const char* filePath, int mode, int async, int freeSeen) {
  if (std::strlen(path) >= ARCHIVE_PATH_MAX || std::strlen(filePath) >= ARCHIVE_PATH_MAX) return -1;
  if (ArchiveCache.used >= ARCHIVE_CACHE_SLOTS) {
    ArchiveCacheCloseUnused();
    if (ArchiveCache.used >= ARCHIVE_CACHE_SLOTS) return -1;
    // The slot layout has changed, so the free slot is searched again from index 0.
    freeSeen = -1;
  }
  int index = freeSeen;
  if (index < 0 || ArchiveCache.slots[index] != nullptr) {
    // This always finds a null slot, because used is below ARCHIVE_CACHE_SLOTS here.
    index = 0;
    while (ArchiveCache.slots[index] != nullptr) ++index;
  }
  Archive opened;
  ArchiveClear(&opened);
  const char* key = ArchiveKeyString.isSet ? ArchiveKeyString.text : nullptr;
  int r = mode == 1 ? ArchiveOpenFileToMemory(&opened, filePath, key, async)
                    : ArchiveOpenFile(&opened, filePath, key);
  // A failed open stores nothing, and the chosen slot stays free.
  if (r != 0) return -1;
  auto* slot = new (std::nothrow) ArchiveCacheSlot;
  if (slot == nullptr) {
    ArchiveClose(&opened);
    return -1;
  }
  slot->references = 1;
  slot->archive = opened;
  CopyPath(slot->path, path);
  CopyPath(slot->filePath, filePath);
  ArchiveCache.slots[index] = slot;
  ++ArchiveCache.used;
  return index;
}

}  // namespace

void ArchiveSetCurrentDirOverride(const char* dir) {
  // Passing nullptr returns to the process's own current directory.
  HasCurrentDirOverride = dir != nullptr;
  CurrentDirOverride = dir != nullptr ? dir : "";
}

int SetUseArchive(int flag) {
  // Any nonzero flag turns archives on. Only 0 sets ArchiveOff.
  ArchiveOff = flag == 0 ? 1 : 0;
  // The kit cannot call back into the archive layer when it starts, so the
  // set follows the switch right away.
  SetStreamFunctionSet(nullptr);
  // The kit can ask the cache to close unreferenced archives through ArchiveCacheFlush.
  KitSetStreamCacheFlush(ArchiveCacheFlush);
  return 0;
}

int ArchiveStoreExtension(const char* text) {
  // Clearing first means nullptr, an empty string or more than 63 bytes all leave length 0, so the
  // default extension applies. The call still returns 0 in those cases.
  std::memset(&ArchiveExtension, 0, sizeof ArchiveExtension);
  if (text == nullptr) return 0;
  std::size_t n = std::strlen(text);
  if (n == 0 || n > 63) return 0;
  std::memcpy(ArchiveExtension.text, text, n);
  ArchiveExtension.length = static_cast<int>(n);
  return 0;
}

int SetArchiveExtension(const char* text) { return ArchiveStoreExtension(text); }

int SetArchiveKeyString(const char* text) { return ArchiveStoreKeyString(text); }

int MakeFullPath(char* out, const char* path) {
  std::string full;
  if (!FullPath(path, &full)) {
    out[0] = '\0';
    return -1;
  }
  CopyPath(out, full);
  return 0;
}

int MapPathToArchive(const char* path, int* cacheIndex, char* archivePath, char* innerPath) {
  std::string full;
  if (!FullPath(path, &full)) return -1;
  // The extension joins the upper-cased path with a dot. For "/GAME/DATA/IMG/A.PNG" the slow path
  // tries "/GAME.QAR", then "/GAME/DATA.QAR", then "/GAME/DATA/IMG.QAR".
  const std::string ext = ArchiveExtension.length > 0 ? ArchiveExtension.text : "QAR";
  ArchivePrefixCacheState& pc = ArchivePrefixCache;

  int index = -1;
  std::size_t prefixLength = 0;
  const std::size_t cached = static_cast<std::size_t>(pc.prefixLength);
  // The remembered prefix applies only when the path continues past it with a '/', so "/GAMEX/..."
  // never reuses "/GAME".
  if (cached > 0 && full.size() > cached && full.compare(0, cached, pc.path, cached) == 0 &&
      full[cached] == '/') {
    int freeSeen;
    index = CacheLookup(pc.index, pc.path, &freeSeen);
    // The remembered slot may have been closed since, so the archive is reopened from its recorded
    // file, which takes a fresh reference.
    if (index < 0) index = CacheOpenNew(pc.path, pc.filePath, 0, 0, freeSeen);
    if (index < 0) return -1;
    prefixLength = cached;
  } else {
    // Shortest prefix first; the file name itself is never tried. Beside
    // the cache check, each level costs one scan of the directory above it.
    ++pc.searches;
    std::string realDir;
    bool dirKnown = true;
    std::size_t pos = 0;
    for (;;) {
      std::size_t next = full.find('/', pos + 1);
      // No archive was found at any level, or the path is just "/": return -1.
      if (next == std::string::npos || next == pos + 1) return -1;
      const std::string component = full.substr(pos + 1, next - pos - 1);
      const std::string key = full.substr(0, next) + "." + ext;
      if (key.size() >= ARCHIVE_PATH_MAX) return -1;
      int freeSeen;
      index = CacheLookup(-1, key.c_str(), &freeSeen);
      std::string filePath;
      // After one level is missing on disk (dirKnown false), deeper levels only consult the cache.
      if (index < 0 && dirKnown) {
        std::string file, sub;
        // One scan of the real-cased directory looks both for "<component>.<ext>" and for the
        // subdirectory to descend into.
        ScanDirNoCase(realDir, component + "." + ext, &file, component, &sub);
        if (!file.empty()) {
          filePath = realDir + "/" + file;
          index = CacheOpenNew(key.c_str(), filePath.c_str(), 0, 0, freeSeen);
        }
        if (sub.empty())
          dirKnown = false;
        else
          realDir += "/" + sub;
      }
      if (index >= 0) {
        CopyPath(pc.path, key);
        // The file is taken from the slot, so a hit found only in the cache still records where it
        // came from.
        CopyPath(pc.filePath, ArchiveCache.slots[index]->filePath);
        // next is the index of the '/' after the prefix, which is also the prefix length.
        pc.prefixLength = static_cast<int>(next);
        pc.index = index;
        prefixLength = next;
        break;
      }
      pos = next;
    }
  }
  *cacheIndex = index;
  // archivePath gets the lookup form (upper-cased, with extension), not the file on disk.
  if (archivePath != nullptr) CopyPath(archivePath, std::string(ArchiveCache.slots[index]->path));
  // For "/GAME/DATA.QAR" the inner path of "/GAME/DATA/IMG/A.PNG" is "IMG/A.PNG".
  if (innerPath != nullptr) CopyPath(innerPath, full.substr(prefixLength + 1));
  return 0;
}

// `path` serves as the cache key as given. Only the disk lookup is case-insensitive. Returns an
// index holding one more reference, or -1.
int ArchiveCacheOpen(int hint, const char* path, int mode, int async) {
  if (path == nullptr) return -1;
  int freeSeen;
  int index = CacheLookup(hint, path, &freeSeen);
  if (index >= 0) return index;
  std::string real;
  if (!ResolveNoCase(path, &real)) return -1;
  return CacheOpenNew(path, real.c_str(), mode, async, freeSeen);
}

Archive* ArchiveCacheGet(int index) {
  if (index < 0 || index >= ARCHIVE_CACHE_SLOTS || ArchiveCache.slots[index] == nullptr)
    return nullptr;
  return &ArchiveCache.slots[index]->archive;
}

int ArchiveCacheReferences(int index) {
  if (index < 0 || index >= ARCHIVE_CACHE_SLOTS || ArchiveCache.slots[index] == nullptr) return -1;
  return ArchiveCache.slots[index]->references;
}

void ArchiveCacheRelease(int index) {
  if (index < 0 || index >= ARCHIVE_CACHE_SLOTS || ArchiveCache.slots[index] == nullptr) return;
  // The count stops at 0, so extra releases do not underflow.
  if (ArchiveCache.slots[index]->references > 0) --ArchiveCache.slots[index]->references;
}

// Closes and deletes every slot without references, which makes its index free for CacheOpenNew.
void ArchiveCacheCloseUnused() {
  for (int i = 0; i < ARCHIVE_CACHE_SLOTS; ++i) {
    ArchiveCacheSlot* s = ArchiveCache.slots[i];
    if (s == nullptr || s->references > 0) continue;
    ArchiveClose(&s->archive);
    delete s;
    ArchiveCache.slots[i] = nullptr;
    --ArchiveCache.used;
  }
}

// Registered with the kit by SetUseArchive, and always reports 0.
int ArchiveCacheFlush() {
  ArchiveCacheCloseUnused();
  return 0;
}
