/*
 * Produces the generated image and sound files and writes them either as two folders of loose
 * files or as two packed archives. RunAssetMaker checks the command line, creates the output
 * folder, asks the two makers for their file lists and hands each list to the chosen writer. The
 * first failure stops the run, and its message travels back through the error string. ParallelFor
 * spreads independent work items over the machine's cores.
 */
#include "tools/AssetMaker.h"

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include "archive/ArchiveWriter.h"

// Threads take indices from one shared atomic counter until it passes count, so the order of calls
// is not fixed. The caller works too: 8 cores and count 3 start only 2 extra threads. With count
// 0, no thread starts and work is never called.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
  // hardware_concurrency may report 0, hence the floor of 1.
  unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  std::size_t threads = std::min<std::size_t>(cores, count);
  std::atomic<std::size_t> next{0};
  auto run = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < count;) work(i);
  };
  std::vector<std::thread> pool;
  for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(run);
  run();
  for (std::thread& t : pool) t.join();
}

namespace {

// Creates each prefix ending at a '/' and then the whole path, so "out/a" makes "out" and then
// "out/a". Folders that already exist are accepted, and the empty prefix before a leading '/' is
// skipped.
bool MakeDirs(const std::string& dir, std::string* error) {
  std::string partial;
  for (std::size_t i = 0; i <= dir.size(); ++i) {
    if (i == dir.size() || dir[i] == '/') {
      if (!partial.empty() && mkdir(partial.c_str(), 0777) != 0 && errno != EEXIST) {
        if (error) *error = "cannot create " + partial + ": " + std::strerror(errno);
        return false;
      }
    }
    if (i < dir.size()) partial += dir[i];
  }
  return true;
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& data, std::string* error) {
  // Written beside the target and renamed, so a reader never sees half a file.
  std::string temp = path + ".part";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  bool ok = f && std::fwrite(data.data(), 1, data.size(), f) == data.size();
  if (f && std::fclose(f) != 0) ok = false;
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    std::remove(temp.c_str());
    if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
  }
  return ok;
}

}  // namespace

bool WriteLooseFolder(const std::string& dir, const std::vector<AssetFile>& files,
                      std::string* error) {
  if (!MakeDirs(dir, error)) return false;
  for (const AssetFile& f : files) {
    // Stops at the first file that fails; files already written stay.
    if (!WriteFile(dir + "/" + f.name, f.data, error)) return false;
  }
  return true;
}

bool WritePackedArchive(const std::string& path, const std::vector<AssetFile>& files,
                        std::string* error) {
  std::vector<ArchiveWriterEntry> entries;
  entries.reserve(files.size());
  for (const AssetFile& f : files) entries.push_back(ArchiveWriterEntry{f.name, f.data, true});
  ArchiveWriterOptions options;
  options.version = 4;
  options.codePage = 932;
  options.keyString = kGameArchiveKey;
  return WriteArchive(path, entries, options, error);
}

int RunAssetMaker(int argc, char** argv) {
  bool loose = false;
  std::string outDir;
  // "--loose" may come before or after the folder. Any other option, or a second folder, clears
  // outDir, which leads to the usage text and exit code 2.
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--loose") {
      loose = true;
    } else if (!arg.empty() && arg[0] == '-') {
      outDir.clear();
      break;
    } else if (outDir.empty()) {
      outDir = arg;
    } else {
      outDir.clear();
      break;
    }
  }
  if (outDir.empty()) {
    std::fprintf(stderr,
                 "usage: ruvak_assets [--loose] <outdir>\n"
                 "  writes <outdir>/Image.qel and <outdir>/Sound.qel (stand-in game data),\n"
                 "  or with --loose the folders <outdir>/Image and <outdir>/Sound\n");
    return 2;
  }
  std::string error;
  if (!MakeDirs(outDir, &error)) {
    std::fprintf(stderr, "ruvak_assets: %s\n", error.c_str());
    return 1;
  }
  std::vector<AssetFile> images = MakeImageFiles();
  std::vector<AssetFile> sounds = MakeSoundFiles();
  bool ok;
  if (loose) {
    // && stops after the image set fails, so error holds the first failure and the sound set is
    // not attempted.
    ok = WriteLooseFolder(outDir + "/Image", images, &error) &&
         WriteLooseFolder(outDir + "/Sound", sounds, &error);
  } else {
    ok = WritePackedArchive(outDir + "/Image.qel", images, &error) &&
         WritePackedArchive(outDir + "/Sound.qel", sounds, &error);
  }
  if (!ok) {
    std::fprintf(stderr, "ruvak_assets: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
