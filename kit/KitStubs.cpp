// Temporary definitions until the real kit parts land.
#include "kit/KitInternal.h"
#include "kit/kit.h"
#include "kit/kit_test.h"

#include <time.h>

// Gives the kit's entry points bodies that do nothing and report fixed results: window, drawing,
// text and sound calls mostly report 0, while image calls and font creation report -1. Test
// queries mostly read as zero, false or empty. Only KitColor, the clock functions and
// KitWaitMilliseconds do real work, and both test buffer accessors return the same zero-filled
// static array.
int KitEnableLogFile(int) { return 0; }
int KitWriteLog(const char*, ...) { return 0; }
int KitChangeWindowMode(int) { return 0; }
int KitSetScreenMode(int, int, int, int) { return 0; }
int KitSetWindowIcon(int) { return 0; }
int KitSetWindowTitle(const char*) { return 0; }
int KitInit() { return 0; }
int KitEnd() { return 0; }
int KitProcessMessages() { return 0; }
int KitIsRunning() { return 0; }

// Each channel keeps only its low 8 bits, so 256 wraps to 0 and -1 becomes 255; for example (255,
// 128, 0) packs to 0x00FF8000.
unsigned int KitColor(int r, int g, int b) {
  return (static_cast<unsigned>(r & 255) << 16) | (static_cast<unsigned>(g & 255) << 8) |
         static_cast<unsigned>(b & 255);
}
int KitSetDrawTarget(int) { return 0; }
int KitClearScreen() { return 0; }
int KitFlip() { return 0; }
int KitSetBlendMode(int, int) { return 0; }
int KitSetDrawBrightness(int, int, int) { return 0; }
int KitDrawImage(int, int, int, int) { return 0; }
int KitDrawImageMirrored(int, int, int, int) { return 0; }
int KitDrawImageRotated(int, int, double, double, int, int, int) { return 0; }
int KitDrawImageQuad(int, int, int, int, int, int, int, int, int, int) { return 0; }
int KitDrawImageStretched(int, int, int, int, int, int) { return 0; }
int KitDrawRect(int, int, int, int, unsigned int, int) { return 0; }
int KitDrawCircle(int, int, int, unsigned int, int) { return 0; }
int KitDrawLine(int, int, int, int, unsigned int) { return 0; }

// Every image call fails with -1, so game code never receives an image handle from these
// definitions.
int KitLoadImage(const char*, int) { return -1; }
int KitLoadImageCells(const char*, int, int, int, int, int, int*, int) { return -1; }
int KitDeriveImage(int, int, int, int, int) { return -1; }
int KitCreateImage(int, int) { return -1; }
int KitDeleteImage(int) { return -1; }
int KitGetImageSize(int, int*, int*) { return -1; }
int KitCopyScreenToImage(int, int, int, int, int) { return -1; }

int KitSetFontSize(int) { return 0; }
int KitCreateFont(const char*, int, int, int, int, int, int, int, int) { return -1; }
int KitDeleteFont(int) { return 0; }
int KitDrawTextFormat(int, int, unsigned int, const char*, ...) { return 0; }
int KitDrawTextFormatWithFont(int, int, unsigned int, int, const char*, ...) { return 0; }
int KitDrawTextWithFont(int, int, const char*, unsigned int, int) { return 0; }
int KitTextWidth(const char*, int) { return 0; }
int KitTextWidthWithFont(const char*, int, int) { return 0; }

// Loading a sound fails, so the play, stop and volume calls below only ever see invalid handles,
// yet they still report 0.
int KitLoadSound(const char*, int, int) { return -1; }
int KitPlaySound(int, int, int) { return 0; }
int KitStopSound(int) { return 0; }
int KitSetSoundVolume(int, int) { return 0; }
int KitPlayMusic(const char*, int) { return 0; }
int KitStopMusic() { return 0; }
int KitSetMusicVolume(int) { return 0; }
int KitIsMusicPlaying() { return 0; }

int KitPadState(int) { return 0; }
int KitKeyDown(int) { return 0; }

// The argument is ignored; the monotonic clock is unaffected by wall-clock changes, and 2 s plus
// 500000000 ns gives 2500000.
std::int64_t KitMicroseconds(int) {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}
int KitMilliseconds() { return static_cast<int>(KitMicroseconds(0) / 1000); }
// Zero or negative waits return at once; 1500 ms splits into 1 s and 500000000 ns, and the
// remaining time nanosleep could report is ignored.
int KitWaitMilliseconds(int ms) {
  if (ms > 0) {
    timespec ts{ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&ts, nullptr);
  }
  return 0;
}

void KitTestSetHeadless(bool) {}
// Reports headless regardless of what KitTestSetHeadless was given.
bool KitTestIsHeadless() { return true; }
void KitTestReset() {}
void KitTestAdvanceMicroseconds(std::int64_t) {}
void KitTestSetFlipInterval(std::int64_t) {}
void KitTestSetPad(int) {}
void KitTestSetKey(int, bool) {}
void KitTestRequestQuit() {}
void KitTestOnFlip(std::function<void(int)>) {}
void KitTestOnProcessMessages(std::function<void(int)>) {}
int KitTestFlipCount() { return 0; }
// Sized to the 640x480 screen and zero-filled as static storage; nothing here writes to it, and
// KitTestPixel and KitTestFrameHash return 0 without reading it.
static std::uint32_t g_stubFb[640 * 480];
const std::uint32_t* KitTestBackBuffer() { return g_stubFb; }
const std::uint32_t* KitTestFrontBuffer() { return g_stubFb; }
std::uint32_t KitTestPixel(int, int) { return 0; }
std::uint64_t KitTestFrameHash() { return 0; }
bool KitTestSavePng(const char*) { return false; }
bool KitTestImagePixels(int, std::vector<std::uint32_t>*, int*, int*) { return false; }
// Never filled, so the sound log always reads as empty and clearing it has nothing to do.
static std::vector<std::string> g_stubLog;
const std::vector<std::string>& KitTestSoundLog() { return g_stubLog; }
void KitTestClearSoundLog() {}
