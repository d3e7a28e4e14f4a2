// Life cycle, log, clock, input and the headless test controls. Chooses the
// platform (SDL2 or headless) at KitInit.
#include "kit/KitInternal.h"
#include "kit/KitPlatform.h"
#include "kit/kit.h"
#include "kit/kit_test.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kit {
namespace {

// FromEnvironment makes IsHeadless read the environment on every call. The other two are set by
// KitTestSetHeadless and hold until it is called again.
enum class Choice { FromEnvironment, Headless, Windowed };

Choice g_choice = Choice::FromEnvironment;
bool g_windowed = false;
std::string g_title;  // Shift-JIS
int g_icon = 0;
bool g_running = false;
bool g_quit = false;
std::unique_ptr<Platform> g_platform;
int g_lockFd = -1;
std::string g_lockPath;  // removed at release when it belongs to this process alone

bool g_logEnabled = true;
FILE* g_logFile = nullptr;

// Headless state.
constexpr std::int64_t kDefaultFlipUs = 16667;
constexpr std::uint32_t kTestSeed = 20240601u;
// The headless clock. Only KitFlip, KitWaitMilliseconds and KitTestAdvanceMicroseconds move it,
// and KitTestReset zeroes it.
std::int64_t g_virtualUs = 0;
std::int64_t g_flipInterval = kDefaultFlipUs;
int g_pad = 0;
std::array<bool, 256> g_keys{};
// Test callbacks, called after each flip and each message pump with the running count.
std::function<void(int)> g_onFlip;
std::function<void(int)> g_onMessages;
int g_flipCount = 0;
int g_messageCount = 0;

// The first call fixes the start, so the clock counts from then and begins near 0.
std::int64_t RealMicroseconds() {
  static const std::int64_t start = [] {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
  }();
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000 - start;
}

// The name depends on the user id and the hashed title, so two runs of the same title by one user
// share a lock while other titles do not. The title must be set before KitInit, because the path
// comes from whatever title is current.
std::string LockPath() {
  // FNV-1a of the title bytes keeps odd characters out of the file name.
  std::uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : g_title) h = (h ^ c) * 1099511628211ULL;
  const char* dir = std::getenv("XDG_RUNTIME_DIR");
  if (!dir || !*dir) dir = "/tmp";
  char name[160];
  // Headless runs key the lock by process too, so parallel test programs
  // never refuse each other; within one process it still locks.
  if (IsHeadless())
    std::snprintf(name, sizeof(name), "/ruvak-%u-%016llx-test%ld.lock",
                  static_cast<unsigned>(getuid()), static_cast<unsigned long long>(h),
                  static_cast<long>(getpid()));
  else
    std::snprintf(name, sizeof(name), "/ruvak-%u-%016llx.lock", static_cast<unsigned>(getuid()),
                  static_cast<unsigned long long>(h));
  return std::string(dir) + name;
}

// Uses a non-blocking flock. If another process holds it, this returns false and KitInit fails.
// The descriptor stays open until ReleaseLock, since closing it would drop the lock.
bool TakeLock() {
  std::string path = LockPath();
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;  // no place for a lock: do not refuse to start
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  g_lockFd = fd;
  // Only the per-process headless path is recorded for unlinking. The shared windowed lock file is
  // left in place.
  g_lockPath = IsHeadless() ? path : std::string();
  return true;
}

void ReleaseLock() {
  if (g_lockFd >= 0) {
    // A per-process lock file would otherwise pile up, one per test run.
    if (!g_lockPath.empty()) ::unlink(g_lockPath.c_str());
    g_lockPath.clear();
    ::flock(g_lockFd, LOCK_UN);
    ::close(g_lockFd);
    g_lockFd = -1;
  }
}

// Opens Log.txt in the current directory on the first write, in append mode. A newline is added
// when the text lacks one, and each write is flushed, so lines written before a crash stay in the
// file.
void WriteLogText(const char* text, std::size_t n) {
  if (!g_logEnabled) return;
  if (!g_logFile) g_logFile = std::fopen("Log.txt", "ab");
  if (!g_logFile) return;
  std::fwrite(text, 1, n, g_logFile);
  if (n == 0 || text[n - 1] != '\n') std::fputc('\n', g_logFile);
  std::fflush(g_logFile);
}

}  // namespace

bool Running() { return g_running; }

// An explicit choice from KitTestSetHeadless wins. Otherwise either environment variable set to
// its matching value selects headless.
bool IsHeadless() {
  if (g_choice != Choice::FromEnvironment) return g_choice == Choice::Headless;
  const char* h = std::getenv("RUVAK_HEADLESS");
  const char* v = std::getenv("SDL_VIDEODRIVER");
  return (h && std::strcmp(h, "1") == 0) || (v && std::strcmp(v, "dummy") == 0);
}

Platform* CurrentPlatform() { return g_platform.get(); }

void LogLine(const std::string& line) { WriteLogText(line.data(), line.size()); }

}  // namespace kit

using namespace kit;

// ---------------------------------------------------------------- life cycle

int KitEnableLogFile(int enable) {
  g_logEnabled = enable != 0;
  if (!g_logEnabled && g_logFile) {
    std::fclose(g_logFile);
    g_logFile = nullptr;
  }
  return 0;
}

// Output is cut to 1023 bytes. vsnprintf returns the length it would have written, hence the min
// before writing.
int KitWriteLog(const char* format, ...) {
  if (!g_logEnabled || !format) return 0;
  char buf[1024];
  va_list ap;
  va_start(ap, format);
  int n = std::vsnprintf(buf, sizeof(buf), format, ap);
  va_end(ap);
  if (n < 0) return -1;
  WriteLogText(buf, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof(buf) - 1));
  return 0;
}

int KitChangeWindowMode(int windowed) {
  g_windowed = windowed != 0;
  return 0;
}

// The screen is always 640x480; other modes are refused.
int KitSetScreenMode(int width, int height, int, int) {
  return (width == kScreenW && height == kScreenH) ? 0 : -1;
}

int KitSetWindowIcon(int resourceId) {
  g_icon = resourceId;  // Linux windows keep the desktop's icon
  return 0;
}

int KitSetWindowTitle(const char* title) {
  g_title = title ? title : "";
  return 0;
}

// Steps run in order: lock, platform, Open, then draw-state reset and cache flush. A call while
// already running does nothing. If Open fails, both the platform and the lock are given back, so
// KitInit can be tried again.
int KitInit() {
  if (g_running) return 0;
  const bool headless = IsHeadless();
  if (!TakeLock()) return -1;
  g_platform = headless ? CreateHeadlessPlatform() : CreateSdlPlatform();
  WindowOptions options;
  options.windowed = g_windowed;
  options.titleUtf8 = SjisToUtf8(g_title.data(), g_title.size());
  if (!g_platform->Open(options)) {
    g_platform.reset();
    ReleaseLock();
    return -1;
  }
  g_running = true;
  g_quit = false;
  ResetDrawState();
  FlushStreamCache();
  // Tests keep the seed they set; a real run starts from the clock.
  if (!headless) KitSeedRandom(static_cast<std::uint32_t>(RealMicroseconds() ^ time(nullptr)));
  return 0;
}

// Sound is released before Close because the audio device closes with the platform. Calling it
// when not running does nothing.
int KitEnd() {
  if (!g_running) return 0;
  ReleaseSoundDevice();
  g_platform->Close();
  g_platform.reset();
  g_running = false;
  ReleaseLock();
  // Archives the loads left open are closed with the kit, not at exit.
  FlushStreamCache();
  return 0;
}

// Once a quit is seen, g_quit stays set, so every later call returns -1 until KitInit or
// KitTestReset clears it.
int KitProcessMessages() {
  if (!g_running) return -1;
  g_platform->PumpEvents();
  if (g_platform->QuitRequested()) g_quit = true;
  ++g_messageCount;
  if (g_onMessages) g_onMessages(g_messageCount);
  return (!g_running || g_quit) ? -1 : 0;
}

int KitIsRunning() { return g_running ? 1 : 0; }

// Headless runs do not present. They advance the virtual clock by the flip interval instead, so
// with the default interval a timing-driven loop sees about 60 flips per virtual second.
int KitFlip() {
  if (!g_running) return -1;
  PresentBackToFront();
  if (IsHeadless())
    g_virtualUs += g_flipInterval;
  else
    g_platform->Present(FrontBuffer(), true);
  ++g_flipCount;
  if (g_onFlip) g_onFlip(g_flipCount);
  return 0;
}

// ---------------------------------------------------------------- input

int KitPadState(int) {
  if (!g_running) return 0;
  // Headless input comes only from KitTestSetPad and KitTestSetKey, never from the platform.
  if (IsHeadless()) return g_pad;
  return g_platform->PadBits();
}

int KitKeyDown(int key) {
  if (!g_running) return 0;
  if (IsHeadless()) return (key >= 0 && key < 256 && g_keys[key]) ? 1 : 0;
  return g_platform->KeyDown(key) ? 1 : 0;
}

// ---------------------------------------------------------------- time

std::int64_t KitMicroseconds(int) { return IsHeadless() ? g_virtualUs : RealMicroseconds(); }

int KitMilliseconds() { return static_cast<int>(KitMicroseconds(0) / 1000); }

// Sleeps in 1 ms slices, then spins the last few milliseconds for accuracy.
int KitWaitMilliseconds(int ms) {
  if (ms <= 0) return 0;
  if (IsHeadless()) {
    g_virtualUs += static_cast<std::int64_t>(ms) * 1000;
    return 0;
  }
  // Example: ms = 10 sleeps in 1 ms slices while more than 2 ms remain, about 8 slices, then
  // yields until the end time.
  const std::int64_t end = RealMicroseconds() + static_cast<std::int64_t>(ms) * 1000;
  while (end - RealMicroseconds() > 2000) {
    timespec ts{0, 1000000};
    nanosleep(&ts, nullptr);
  }
  while (RealMicroseconds() < end) sched_yield();
  return 0;
}

// ---------------------------------------------------------------- test control

void KitTestSetHeadless(bool headless) {
  g_choice = headless ? Choice::Headless : Choice::Windowed;
}

bool KitTestIsHeadless() { return IsHeadless(); }

// Calls KitEnd first so the platform and lock go before state is cleared. The choice from
// KitTestSetHeadless is kept. The fixed seed makes random sequences repeat from test to test.
void KitTestReset() {
  KitEnd();
  ResetSound();
  ResetImages();
  ResetText();
  ResetDrawState();
  KitSetStreamFunctions(nullptr);
  KitSeedRandom(kTestSeed);
  KitTestSetRandomHook(nullptr);
  KitEnableLogFile(0);
  g_windowed = false;
  g_title.clear();
  g_icon = 0;
  g_quit = false;
  g_virtualUs = 0;
  g_flipInterval = kDefaultFlipUs;
  g_pad = 0;
  g_keys.fill(false);
  g_onFlip = nullptr;
  g_onMessages = nullptr;
  g_flipCount = 0;
  g_messageCount = 0;
}

void KitTestAdvanceMicroseconds(std::int64_t us) {
  if (us > 0) g_virtualUs += us;
}

// A negative value is stored as 0, and flips then leave the virtual clock still.
void KitTestSetFlipInterval(std::int64_t us) { g_flipInterval = us < 0 ? 0 : us; }
void KitTestSetPad(int bits) { g_pad = bits; }

void KitTestSetKey(int key, bool down) {
  if (key >= 0 && key < 256) g_keys[key] = down;
}

void KitTestRequestQuit() { g_quit = true; }
void KitTestOnFlip(std::function<void(int flip)> callback) { g_onFlip = std::move(callback); }

void KitTestOnProcessMessages(std::function<void(int call)> callback) {
  g_onMessages = std::move(callback);
}

int KitTestFlipCount() { return g_flipCount; }

std::string KitTestInstanceLockPath() { return LockPath(); }
