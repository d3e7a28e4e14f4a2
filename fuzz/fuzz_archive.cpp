// Fuzzes opening an archive, looking names up, walking its directories and
// reading every file, in memory mode, file mode and through the stream
// functions. Input: one mode byte, then the archive's unscrambled bytes,
// which the harness scrambles (bit 0: with the fallback key instead of the
// derived one).
//   bit 1: file mode (ArchiveOpenFile) instead of memory mode
//   bit 2: also through the path mapping and the stream function set
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "archive/Archive.h"

namespace {

constexpr const char* kKeyString = "quorvexbandilm";

std::string MadeDir;

void RemoveWorkDir() {
  if (MadeDir.empty()) return;
  std::remove((MadeDir + "/Data.qel").c_str());
  rmdir(MadeDir.c_str());
}

// Beside the working directory rather than in /tmp: every run maps a path
// from the root, scanning each directory on the way, and /tmp can be large.
const std::string& WorkDir() {
  static const std::string dir = [] {
    char cwd[4096];
    std::string pattern = std::string(getcwd(cwd, sizeof cwd) != nullptr ? cwd : "/tmp") +
                          "/fuzz_archive_XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) pattern = "/tmp";
    else MadeDir = pattern;
    std::atexit(RemoveWorkDir);
    return pattern;
  }();
  return dir;
}

bool WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

void ReadWhole(Archive* a, const char* path) {
  ArchiveEntryStream s;
  if (EntryStreamOpen(&s, a, path, 0) != 0) return;
  std::uint8_t buf[4096];
  while (EntryStreamRead(&s, buf, sizeof buf) > 0) {
  }
  EntryStreamSeek(&s, -7, 2);
  EntryStreamRead(&s, buf, 100);
  EntryStreamEof(&s);
  EntryStreamSeek(&s, 3, 0);
  EntryStreamRead(&s, buf, 5);
  EntryStreamClose(&s);
}

// Walks the tree by finds, reading every file; depth-bounded, and each
// directory holds finitely many entries, so the walk ends.
void Walk(Archive* a, const std::string& dir, int depth) {
  if (depth > 6) return;
  ArchiveFind find;
  KitFindData fd;
  const std::string pattern = dir.empty() ? "*" : dir + "\\*";
  if (ArchiveFindFirst(a, pattern.c_str(), &find, &fd) != 0) return;
  int budget = 64;
  do {
    std::string name = fd.name;
    if (name == "." || name == "..") continue;
    std::string path = dir.empty() ? name : dir + "\\" + name;
    if (fd.isDirectory)
      Walk(a, path, depth + 1);
    else
      ReadWhole(a, path.c_str());
  } while (--budget > 0 && ArchiveFindNextMatch(&find, &fd) == 0);
}

void Exercise(Archive* a) {
  static const char* names[] = {"a.txt", "A.TXT", "sub\\b.txt", "sub/B.TXT", "..\\a.txt",
                                "sub\\..\\a.txt", "\\a.txt", "sub\\", "nope"};
  for (const char* n : names) {
    ArchiveFindEntry(n, a);
    ReadWhole(a, n);
  }
  ArchiveChangeDir(a, "sub", 1, nullptr);
  ArchiveChangeDir(a, "..", 1, nullptr);
  ArchiveChangeDir(a, "\\sub\\x", 0, nullptr);
  ArchiveChangeDir(a, "/", 1, nullptr);
  std::uint64_t off, len;
  ArchiveGetEntryLocation(a, "a.txt", &off, &len);
  Walk(a, "", 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t mode = data[0];
  std::vector<std::uint8_t> image(data + 1, data + size);
  ArchiveKey key;
  if (mode & 1)
    ArchiveMakeFallbackKey(&key);
  else
    ArchiveMakeKey(kKeyString, &key);
  ArchiveXor(image.size(), image.data(), 0, key);

  Archive a;
  ArchiveClear(&a);
  if (mode & 2) {
    const std::string path = WorkDir() + "/Data.qel";
    if (!WriteAll(path, image)) return 0;
    if (ArchiveOpenFile(&a, path.c_str(), kKeyString) == 0) {
      Exercise(&a);
      ArchiveClose(&a);
    }
  } else {
    const std::vector<std::uint8_t> before = image;
    if (ArchiveOpenImage(&a, image.data(), image.size(), kKeyString) == 0) {
      Exercise(&a);
      ArchiveClose(&a);
    }
    if (image != before) std::abort();           // the caller's image comes back as it was
  }

  if (mode & 4) {
    if ((mode & 2) == 0 && !WriteAll(WorkDir() + "/Data.qel", image)) return 0;
    ArchiveSetCurrentDirOverride(WorkDir().c_str());
    SetArchiveExtension("qel");
    SetArchiveKeyString(kKeyString);
    const KitStreamFunctions* fs = ArchiveStreamFunctions();
    KitFile h1 = fs->open("Data\\a.txt", 0, 1, 0);
    KitFile h2 = fs->open("Data\\sub\\b.txt", 0, 1, 0);
    std::uint8_t buf[512];
    for (int i = 0; i < 8; ++i) {
      fs->read(buf, 3, 100, h1);
      fs->read(buf, 1, 511, h2);
    }
    fs->seek(h1, -10, 2);
    fs->read(buf, 1, 100, h1);
    fs->eof(h1);
    fs->tell(h2);
    KitFindData fd;
    std::intptr_t f = fs->findFirst("Data\\*", &fd);
    if (f != -1) {
      for (int i = 0; i < 16 && fs->findNext(f, &fd) == 0; ++i) {
      }
      fs->findClose(f);
    }
    if (h1 != 0) fs->close(h1);
    if (h2 != 0) fs->close(h2);
    ArchiveTestReset();
  }
  return 0;
}
