// Start-up cost of the banks: ImageBank::Load + SoundBank::Load from the
// stand-in archives, read through the archive layer like the program does.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "archive/ArchiveCache.h"
#include "archive/ArchiveStream.h"
#include "core/ImageBank.h"
#include "core/SoundBank.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tools/AssetMaker.h"

namespace {

// The archives are generated once per run into a temporary directory, which
// goes away at exit.
struct StandIn {
  std::string dir;
  StandIn() {
    char tmpl[] = "/tmp/ruvak_bench_XXXXXX";
    if (!mkdtemp(tmpl)) {
      std::perror("bench_banks: mkdtemp");
      std::abort();
    }
    dir = tmpl;
    std::string error;
    if (!WritePackedArchive(dir + "/Image.qel", MakeImageFiles(), &error) ||
        !WritePackedArchive(dir + "/Sound.qel", MakeSoundFiles(), &error)) {
      std::fprintf(stderr, "bench_banks: %s\n", error.c_str());
      std::abort();
    }
  }
  ~StandIn() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

const std::string& StandInData() {
  static const StandIn data;
  return data.dir;
}

double PeakRssMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// Resident memory now, to tell the banks' share of the peak from the set-up's.
double CurrentRssMiB() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024.0) / 1024.0;
}

void BM_LoadBanksFromArchives(benchmark::State& state) {
  const std::string& dir = StandInData();
  const double before = CurrentRssMiB();
  char old[4096];
  if (!getcwd(old, sizeof old) || chdir(dir.c_str()) != 0) {
    state.SkipWithError("cannot enter the data directory");
    return;
  }
  KitTestSetHeadless(true);
  for (auto _ : state) {
    state.PauseTiming();
    KitTestReset();
    KitInit();
    SetUseArchive(1);
    SetArchiveExtension("qel");
    SetArchiveKeyString(kGameArchiveKey);
    SetStreamFunctionSet(nullptr);
    std::fill(std::begin(ImageBank.handles), std::end(ImageBank.handles), 0);
    std::fill(std::begin(SoundBank.handles), std::end(SoundBank.handles), 0);
    state.ResumeTiming();

    ImageBank::Load();
    SoundBank::Load();
    benchmark::DoNotOptimize(ImageBank.handles[IMG_TITLE]);

    state.PauseTiming();
    KitEnd();
    SetUseArchive(0);
    SetStreamFunctionSet(nullptr);
    ArchiveCacheFlush();
    state.ResumeTiming();
  }
  KitTestReset();
  state.counters["peak_rss_MiB"] = PeakRssMiB();
  state.counters["rss_before_load_MiB"] = before;
  if (chdir(old) != 0) state.SkipWithError("cannot return to the old directory");
}
BENCHMARK(BM_LoadBanksFromArchives)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
