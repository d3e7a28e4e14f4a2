// The game programming kit: window, drawing, text, sound, input, time,
// random numbers and file access. Game code includes only this header.
//
// Conventions: operations return 0 on success and -1 on failure unless said
// otherwise. Image and font handles are ints; 0 and -1 draw nothing. Text
// arrives as Shift-JIS bytes. The screen is a 640x480 software framebuffer.
#pragma once

#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------- life cycle
int KitEnableLogFile(int enable);                 // 0: write no log file
int KitWriteLog(const char* format, ...);         // no-op while the log is off
int KitChangeWindowMode(int windowed);            // 1: window, 0: full screen
int KitSetScreenMode(int width, int height, int colourBits, int refreshRate);
int KitSetWindowIcon(int resourceId);
int KitSetWindowTitle(const char* title);         // Shift-JIS; also the single-instance lock key
int KitInit();                                    // -1: cannot start, or another copy runs
int KitEnd();                                     // idempotent; afterwards drawing does nothing
int KitProcessMessages();                         // 0 normally, -1 once quit was requested or the kit ended
int KitIsRunning();                               // 1 between KitInit and KitEnd

// ---------------------------------------------------------------- drawing
constexpr int KIT_TARGET_BACK = -2;
constexpr int KIT_TARGET_FRONT = -4;

constexpr int KIT_BLEND_NONE = 0;
constexpr int KIT_BLEND_ALPHA = 1;
constexpr int KIT_BLEND_ADD = 2;
constexpr int KIT_BLEND_SUB = 3;

unsigned int KitColor(int r, int g, int b);       // 0x00RRGGBB
int KitSetDrawTarget(int target);                 // KIT_TARGET_BACK, KIT_TARGET_FRONT or an image
int KitClearScreen();                             // clears the draw target to black
int KitFlip();                                    // shows the back buffer; paces to ~60 Hz
int KitSetBlendMode(int mode, int param);         // param: opacity 0..255 (above 255 clamps)
int KitSetDrawBrightness(int r, int g, int b);    // multiplies every drawn pixel by n/255

int KitDrawImage(int x, int y, int image, int transparent);
int KitDrawImageMirrored(int x, int y, int image, int transparent);
int KitDrawImageRotated(int cx, int cy, double scale, double angle, int image, int transparent,
                        int mirror);
int KitDrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image,
                     int transparent);            // corners clockwise from the top-left
int KitDrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent);
int KitDrawRect(int x1, int y1, int x2, int y2, unsigned int colour, int filled);  // x1..x2-1, y1..y2-1
int KitDrawCircle(int x, int y, int radius, unsigned int colour, int filled);
int KitDrawLine(int x1, int y1, int x2, int y2, unsigned int colour);

// ---------------------------------------------------------------- images
int KitLoadImage(const char* path, int flags);    // handle, -1 on failure
int KitLoadImageCells(const char* path, int count, int across, int down, int cellWidth,
                      int cellHeight, int* handles, int flags);  // row-major cells; 0 or -1
int KitDeriveImage(int x, int y, int width, int height, int source);
int KitCreateImage(int width, int height);        // fully transparent
int KitDeleteImage(int image);
int KitGetImageSize(int image, int* width, int* height);
int KitCopyScreenToImage(int x1, int y1, int x2, int y2, int image);  // from the draw target

// ---------------------------------------------------------------- text
int KitSetFontSize(int size);                     // size of the default font (16 at start)
int KitCreateFont(const char* face, int size, int thickness, int fontType, int charSet,
                  int edgeSize, int italic, int reserved1, int reserved2);  // -1 = kit default
int KitDeleteFont(int font);
int KitDrawTextFormat(int x, int y, unsigned int colour, const char* format, ...);
int KitDrawTextFormatWithFont(int x, int y, unsigned int colour, int font, const char* format, ...);
int KitDrawTextWithFont(int x, int y, const char* text, unsigned int colour, int font);
int KitTextWidth(const char* text, int length);   // default font, pixels
int KitTextWidthWithFont(const char* text, int length, int font);
int KitIsLeadByte(unsigned char byte);            // Shift-JIS lead byte test

// ---------------------------------------------------------------- sound
constexpr int KIT_PLAY_WAIT = 0;                  // returns when the sound ends
constexpr int KIT_PLAY_BACK = 1;                  // returns at once
constexpr int KIT_PLAY_LOOP = 3;                  // music: loop from the start forever

int KitLoadSound(const char* path, int bufferCount, int reserved);  // WAV or MP3; -1 on failure
int KitPlaySound(int sound, int playType, int fromTop);
int KitStopSound(int sound);
int KitSetSoundVolume(int volume, int sound);     // 255 full, <= 0 silent
int KitPlayMusic(const char* path, int playType); // streamed through the stream functions
int KitStopMusic();
int KitSetMusicVolume(int volume);
int KitIsMusicPlaying();

// ---------------------------------------------------------------- input
constexpr int KIT_INPUT_KEY_PAD1 = 0x1001;        // keyboard merged with the first game controller
constexpr int KIT_PAD_DOWN = 0x1;
constexpr int KIT_PAD_LEFT = 0x2;
constexpr int KIT_PAD_RIGHT = 0x4;
constexpr int KIT_PAD_UP = 0x8;
constexpr int KIT_PAD_1 = 0x10;                   // Z
constexpr int KIT_PAD_2 = 0x20;                   // X
constexpr int KIT_PAD_3 = 0x40;                   // C
constexpr int KIT_PAD_4 = 0x80;                   // A
constexpr int KIT_PAD_EXTRA = 0x1000;
constexpr int KIT_KEY_ESCAPE = 1;

int KitPadState(int which);
int KitKeyDown(int key);                          // 1 while held

// ---------------------------------------------------------------- time and random
std::int64_t KitMicroseconds(int reserved);
int KitMilliseconds();
int KitWaitMilliseconds(int ms);
int KitRandom(int n);                             // 0..n inclusive, Mersenne Twister
void KitSeedRandom(std::uint32_t seed);

// ---------------------------------------------------------------- memory
void* KitAlloc(std::size_t size);
void KitFree(void* block);

// ---------------------------------------------------------------- files
// A file handle is an opaque non-zero value; 0 means failure. Stream handles
// of the archive layer are slot | 0xF0000000, so handles are 32-bit unsigned.
using KitFile = std::uint32_t;

struct KitDate {
  int year, month, day, hour, minute, second, milliseconds;
};

struct KitFindData {
  char name[260];
  int isDirectory;
  std::uint64_t size;
  KitDate created;
  KitDate written;
};

// Plain-file operations (paths may use '\' as separator; resolved on Linux).
KitFile KitFileOpen(const char* path, int readCache, int reserved, int async);
int KitFileClose(KitFile file);
std::int64_t KitFileTell(KitFile file);
int KitFileSeek(KitFile file, std::int64_t offset, int origin);  // 0 start, 1 current, 2 end
std::size_t KitFileRead(void* buffer, std::size_t size, std::size_t count, KitFile file);
int KitFileEof(KitFile file);                     // -1 at the end, else 0
int KitFileIsIdle(KitFile file);                  // 1: no read pending
std::int64_t KitFileSize(KitFile file);
int KitSetCurrentDir(const char* path);
int KitGetCurrentDir(char* buffer);               // 256 bytes
std::intptr_t KitFindFirstFile(const char* pattern, KitFindData* out);  // -1 on failure
int KitFindNextFile(std::intptr_t find, KitFindData* out);              // 0 found, -1 none
int KitFindClose(std::intptr_t find);
int KitFileTimeToLocalDate(std::uint64_t fileTime, KitDate* out);

// The table every data load goes through (images, sounds, music).
struct KitStreamFunctions {
  KitFile (*open)(const char* path, int readCache, int reserved, int async);
  int (*close)(KitFile file);
  std::int64_t (*tell)(KitFile file);
  int (*seek)(KitFile file, std::int64_t offset, int origin);
  std::size_t (*read)(void* buffer, std::size_t size, std::size_t count, KitFile file);
  int (*eof)(KitFile file);
  int (*idle)(KitFile file);
  int (*changeDir)(const char* path);
  int (*getDir)(char* buffer);
  std::intptr_t (*findFirst)(const char* pattern, KitFindData* out);
  int (*findNext)(std::intptr_t find, KitFindData* out);
  int (*findClose)(std::intptr_t find);
};

const KitStreamFunctions* KitPlainFileFunctions();
int KitSetStreamFunctions(const KitStreamFunctions* functions);  // nullptr: the plain set
const KitStreamFunctions* KitGetStreamFunctions();
// A cache behind the stream functions (the archive layer's open archives),
// flushed when the kit starts and when it ends; nullptr for none.
int KitSetStreamCacheFlush(int (*flush)());
