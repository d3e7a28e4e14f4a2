// Plain-file operations and the stream-function table. Paths arrive in the
// game's DOS form ("Image\title.png") and are resolved here.
#include "kit/KitInternal.h"
#include "kit/kit.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

// One slot per open plain file. A null fp marks a free slot, and KitFileOpen reuses free slots
// before it grows the table.
struct PlainFile {
  FILE* fp = nullptr;
};

// Handles are index + 1; kept far below 0xF0000000, which marks archive streams.
constexpr std::size_t kMaxFiles = 4096;
// Slot i backs handle i + 1, so 0 never names a file. Slots are only removed by ResetFiles, so an
// open handle keeps its number until it is closed.
std::vector<PlainFile> g_files;

// Returns null for 0, for numbers past the table and for closed slots. Every entry point below
// then reports -1 or 0 for such handles instead of touching a closed stream.
PlainFile* fileOf(KitFile h) {
  if (h == 0 || h > g_files.size()) return nullptr;
  PlainFile* f = &g_files[h - 1];
  return f->fp ? f : nullptr;
}

bool exists(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0;
}

}  // namespace

namespace kit {

// Tries the path as given first, after turning backslashes into slashes. Only when that does not
// exist is it rebuilt component by component, taking the first directory entry whose name matches
// without regard to ASCII case. A component with no match is kept as typed, so the result can
// still name a missing file, and the later stat or fopen fails. Example: "Image\Title.PNG", with a
// directory "image" holding "title.png", becomes "image/title.png".
std::string ResolvePath(const char* path) {
  if (!path) return {};
  std::string p(path);
  for (char& c : p)
    if (c == '\\') c = '/';
  if (p.empty() || exists(p)) return p;
  // Walk the components, matching each one without regard to ASCII case.
  std::string out;
  std::size_t pos = 0;
  // The leading slash is kept so absolute paths stay absolute. Otherwise out starts empty and the
  // first scan uses ".".
  if (p[0] == '/') {
    out = "/";
    pos = 1;
  }
  // The test is <= so the last component, which has no slash after it, is still handled. pos =
  // next + 1 then passes the size and ends the loop.
  while (pos <= p.size()) {
    std::size_t next = p.find('/', pos);
    if (next == std::string::npos) next = p.size();
    std::string comp = p.substr(pos, next - pos);
    pos = next + 1;
    // Empty components from doubled slashes are dropped, so "a//b" resolves like "a/b".
    if (comp.empty()) continue;
    std::string dirPath = out.empty() ? "." : out;
    std::string candidate = out + comp;
    // "." and ".." pass through unchanged, and an exact-case hit skips the directory scan.
    if (comp != "." && comp != ".." && !exists(candidate)) {
      if (DIR* d = ::opendir(dirPath.c_str())) {
        while (dirent* e = ::readdir(d)) {
          if (::strcasecmp(e->d_name, comp.c_str()) == 0) {
            candidate = out + e->d_name;
            break;
          }
        }
        ::closedir(d);
      }
    }
    out = candidate;
    if (next < p.size()) out += '/';
  }
  return out;
}

// Closes every stream still open and empties the table, so the next open gets handle 1 again.
void ResetFiles() {
  for (PlainFile& f : g_files)
    if (f.fp) std::fclose(f.fp);
  g_files.clear();
}

}  // namespace kit

// The three int arguments are ignored, and files are only ever opened read-only in binary mode. A
// null or empty path, a missing file or a directory gives 0.
KitFile KitFileOpen(const char* path, int, int, int) {
  if (!path || !*path) return 0;
  std::string p = kit::ResolvePath(path);
  struct stat st;
  if (::stat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return 0;
  FILE* fp = std::fopen(p.c_str(), "rb");
  if (!fp) return 0;
  // The first free slot wins, so a closed handle's number goes to the next open.
  for (std::size_t i = 0; i < g_files.size(); ++i) {
    if (!g_files[i].fp) {
      g_files[i].fp = fp;
      return static_cast<KitFile>(i + 1);
    }
  }
  // When kMaxFiles slots are in use and none is free, the stream just opened is closed and 0
  // returned. This keeps handle numbers below the archive range.
  if (g_files.size() >= kMaxFiles) {
    std::fclose(fp);
    return 0;
  }
  g_files.push_back(PlainFile{fp});
  return static_cast<KitFile>(g_files.size());
}

int KitFileClose(KitFile file) {
  PlainFile* f = fileOf(file);
  if (!f) return -1;
  std::fclose(f->fp);
  f->fp = nullptr;
  return 0;
}

std::int64_t KitFileTell(KitFile file) {
  PlainFile* f = fileOf(file);
  return f ? static_cast<std::int64_t>(::ftello(f->fp)) : -1;
}

int KitFileSeek(KitFile file, std::int64_t offset, int origin) {
  PlainFile* f = fileOf(file);
  if (!f) return -1;
  // Origin 1 maps to SEEK_CUR and 2 to SEEK_END. Every other value, 0 included, seeks from the
  // start.
  int whence = origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : SEEK_SET;
  return ::fseeko(f->fp, static_cast<off_t>(offset), whence) == 0 ? 0 : -1;
}

std::size_t KitFileRead(void* buffer, std::size_t size, std::size_t count, KitFile file) {
  PlainFile* f = fileOf(file);
  // A null buffer or zero size returns 0 without reading, the same result as a read at end of
  // file.
  if (!f || !buffer || size == 0) return 0;
  return std::fread(buffer, size, count, f->fp);
}

// Like feof: set once a read ran into the end, cleared by a seek.
int KitFileEof(KitFile file) {
  PlainFile* f = fileOf(file);
  if (!f) return -1;
  // Returns -1 at end of file and also for a bad handle, so only 0 means the stream is still
  // readable.
  return std::feof(f->fp) ? -1 : 0;
}

int KitFileIsIdle(KitFile) { return 1; }  // reads are blocking

std::int64_t KitFileSize(KitFile file) {
  PlainFile* f = fileOf(file);
  if (!f) return -1;
  struct stat st;
  // The size comes from fstat on the stream's descriptor, so the read position does not move.
  if (::fstat(::fileno(f->fp), &st) != 0) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

int KitSetCurrentDir(const char* path) {
  if (!path) return -1;
  std::string p = kit::ResolvePath(path);
  return ::chdir(p.c_str()) == 0 ? 0 : -1;
}

int KitGetCurrentDir(char* buffer) {
  if (!buffer) return -1;
  // getcwd is told the buffer holds 256 bytes, so callers must pass at least that much. On failure
  // the buffer is left as an empty string.
  if (!::getcwd(buffer, 256)) {
    buffer[0] = '\0';
    return -1;
  }
  return 0;
}

// ---------------------------------------------------------------- finds

namespace {

// One open directory scan. The heap address of this object is the find handle given to callers.
struct FindState {
  DIR* dir = nullptr;
  std::string dirPath;
  std::string pattern;
};

// After a mismatch following a '*', the star is retried one name character further on. Example:
// "abc" against "a*c": 'a' matches, '*' saves resume at "bc", 'b' against 'c' fails, so name goes
// back to "c" and pat to "c". 'c' matches, both strings end, and the result is true.
bool wildMatch(const char* name, const char* pat) {
  // Case-insensitive '*' and '?' match with backtracking.
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*name) {
    if (*pat == '?' ||
        (*pat && *pat != '*' &&
         std::tolower(static_cast<unsigned char>(*pat)) ==
             std::tolower(static_cast<unsigned char>(*name)))) {
      ++pat;
      ++name;
    } else if (*pat == '*') {
      star = pat++;
      resume = name;
    } else if (star) {
      pat = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*pat == '*') ++pat;
  // Any stars left at the end of the pattern match the empty rest of the name.
  return *pat == '\0';
}

// Converts to local time with localtime_r. Whole seconds only, so milliseconds is always 0 here.
void toKitDate(std::time_t t, KitDate* out) {
  std::tm tm{};
  ::localtime_r(&t, &tm);
  out->year = tm.tm_year + 1900;
  out->month = tm.tm_mon + 1;
  out->day = tm.tm_mday;
  out->hour = tm.tm_hour;
  out->minute = tm.tm_min;
  out->second = tm.tm_sec;
  out->milliseconds = 0;
}

// Reads entries until one matches the pattern. "." and ".." are returned like any other entry when
// the pattern fits them. With out null it only advances the scan. If stat fails, the name is
// filled in but the size, directory flag and dates stay zero.
bool nextMatch(FindState* s, KitFindData* out) {
  while (dirent* e = ::readdir(s->dir)) {
    if (!wildMatch(e->d_name, s->pattern.c_str())) continue;
    if (out) {
      std::memset(out, 0, sizeof(*out));
      std::snprintf(out->name, sizeof(out->name), "%s", e->d_name);
      struct stat st;
      std::string full = s->dirPath + "/" + e->d_name;
      if (::stat(full.c_str(), &st) == 0) {
        out->isDirectory = S_ISDIR(st.st_mode) ? 1 : 0;
        out->size = out->isDirectory ? 0 : static_cast<std::uint64_t>(st.st_size);
        toKitDate(st.st_ctime, &out->created);
        toKitDate(st.st_mtime, &out->written);
      }
    }
    return true;
  }
  return false;
}

}  // namespace

std::intptr_t KitFindFirstFile(const char* pattern, KitFindData* out) {
  if (!pattern) return -1;
  std::string p(pattern);
  for (char& c : p)
    if (c == '\\') c = '/';
  std::size_t slash = p.find_last_of('/');
  auto s = std::make_unique<FindState>();
  std::string dir = slash == std::string::npos ? "." : p.substr(0, slash);
  if (dir.empty()) dir = "/";
  // Only the directory part goes through ResolvePath. The name part is matched without case by
  // wildMatch instead.
  s->dirPath = kit::ResolvePath(dir.c_str());
  s->pattern = slash == std::string::npos ? p : p.substr(slash + 1);
  s->dir = ::opendir(s->dirPath.c_str());
  // On either failure the unique_ptr frees the state. On a first match, ownership passes to the
  // caller through the returned handle, and only KitFindClose deletes it.
  if (!s->dir) return -1;
  if (!nextMatch(s.get(), out)) {
    ::closedir(s->dir);
    return -1;
  }
  return reinterpret_cast<std::intptr_t>(s.release());
}

int KitFindNextFile(std::intptr_t find, KitFindData* out) {
  if (find == -1 || find == 0) return -1;
  return nextMatch(reinterpret_cast<FindState*>(find), out) ? 0 : -1;
}

int KitFindClose(std::intptr_t find) {
  if (find == -1 || find == 0) return -1;
  auto* s = reinterpret_cast<FindState*>(find);
  ::closedir(s->dir);
  delete s;
  return 0;
}

// fileTime is a Windows FILETIME: 100 ns units since 1601-01-01 UTC.
int KitFileTimeToLocalDate(std::uint64_t fileTime, KitDate* out) {
  if (!out) return -1;
  constexpr std::uint64_t kEpochDiff = 116444736000000000ULL;
  // Values earlier than the time_t epoch are refused with a zeroed date.
  if (fileTime < kEpochDiff) {
    std::memset(out, 0, sizeof(*out));
    return -1;
  }
  // since counts 100 ns units from the time_t epoch. Example: since = 12345678901 gives 1234
  // seconds, and (12345678901 / 10000) % 1000 = 567 milliseconds.
  std::uint64_t since = fileTime - kEpochDiff;
  toKitDate(static_cast<std::time_t>(since / 10000000ULL), out);
  out->milliseconds = static_cast<int>((since / 10000ULL) % 1000ULL);
  return 0;
}

// ---------------------------------------------------------------- stream table

namespace {

// Aggregate initialisation fills members by position, so this order must follow the member order
// of KitStreamFunctions.
const KitStreamFunctions kPlain = {
    KitFileOpen,  KitFileClose,     KitFileTell,      KitFileSeek,
    KitFileRead,  KitFileEof,       KitFileIsIdle,    KitSetCurrentDir,
    KitGetCurrentDir, KitFindFirstFile, KitFindNextFile, KitFindClose,
};
// The table that ReadWholeStream, and so every image load, reads through.
const KitStreamFunctions* g_stream = &kPlain;

}  // namespace

const KitStreamFunctions* KitPlainFileFunctions() { return &kPlain; }

int KitSetStreamFunctions(const KitStreamFunctions* functions) {
  // Null restores the plain-file table, which KitTestReset relies on.
  g_stream = functions ? functions : &kPlain;
  return 0;
}

const KitStreamFunctions* KitGetStreamFunctions() { return g_stream; }

namespace {
// Set by KitSetStreamCacheFlush and called by FlushStreamCache when KitInit and KitEnd run. Null
// means there is nothing to flush.
int (*g_cacheFlush)() = nullptr;
}  // namespace

int KitSetStreamCacheFlush(int (*flush)()) {
  g_cacheFlush = flush;
  return 0;
}

namespace kit {
void FlushStreamCache() {
  if (g_cacheFlush != nullptr) g_cacheFlush();
}
}  // namespace kit

namespace kit {

// Goes through the installed stream table, so an installed table decides where the bytes come
// from. out is cleared only once open succeeds, and an empty file still returns true. The 64 KiB
// buffer is on the stack.
bool ReadWholeStream(const char* path, std::vector<std::uint8_t>* out) {
  const KitStreamFunctions* fs = KitGetStreamFunctions();
  KitFile h = fs->open(path, 0, 1, 0);
  if (h == 0) return false;
  out->clear();
  std::uint8_t buf[65536];
  for (;;) {
    std::size_t n = fs->read(buf, 1, sizeof(buf), h);
    // A zero count ends the loop, and so does a count larger than the buffer, which an installed
    // read function could return.
    if (n == 0 || n > sizeof(buf)) break;
    out->insert(out->end(), buf, buf + n);
  }
  fs->close(h);
  return true;
}

}  // namespace kit
