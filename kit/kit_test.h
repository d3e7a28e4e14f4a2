// Headless control of the kit for tests and CI: no window, no sound device,
// a virtual clock, scripted input and frame capture. Only tests and tools
// include this header.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Select the headless platform. Call before KitInit. The environment variable
// RUVAK_HEADLESS=1 (or SDL's dummy video driver) selects it too.
void KitTestSetHeadless(bool headless);
bool KitTestIsHeadless();

// Return the kit to its state before KitInit (images, fonts, sounds, input,
// clock at 0, random seed fixed) so that each test starts clean.
void KitTestReset();

// Virtual clock (headless only). It only moves when told to, by
// KitWaitMilliseconds (by exactly the wait) and by KitFlip (by the flip
// interval, default 16667 us; 0 makes flips free).
void KitTestAdvanceMicroseconds(std::int64_t us);
void KitTestSetFlipInterval(std::int64_t us);

// Scripted input. The pad bits are those of KitPadState(KIT_INPUT_KEY_PAD1).
void KitTestSetPad(int bits);
void KitTestSetKey(int key, bool down);
void KitTestRequestQuit();                        // like closing the window

// Called at the end of every KitFlip with the number of flips so far
// (1 for the first). Tests use it to script input and to stop the game.
void KitTestOnFlip(std::function<void(int flip)> callback);
// Called at every KitProcessMessages, with the number of calls so far.
void KitTestOnProcessMessages(std::function<void(int call)> callback);
int KitTestFlipCount();

// The framebuffers, 640x480 0x00RRGGBB. The front buffer is the last
// presented frame.
const std::uint32_t* KitTestBackBuffer();
const std::uint32_t* KitTestFrontBuffer();
std::uint32_t KitTestPixel(int x, int y);         // from the back buffer
std::uint64_t KitTestFrameHash();                 // of the front buffer
bool KitTestSavePng(const char* path);            // the front buffer

// Pixels of an image handle (0xAARRGGBB), for checking loads and cells.
bool KitTestImagePixels(int image, std::vector<std::uint32_t>* pixels, int* width, int* height);

// Log of sound and music calls: "sound <handle> <type>", "music <path> <type>",
// "stopmusic", "musicvol <v>", "soundvol <handle> <v>".
const std::vector<std::string>& KitTestSoundLog();
void KitTestClearSoundLog();

// The file whose lock marks a running copy under the current window title.
// Headless runs add the process id to it, so parallel test programs do not
// refuse each other. Taking the lock here makes KitInit fail.
std::string KitTestInstanceLockPath();

// Scripted random numbers: while a hook is set, every KitRandom(n) returns
// hook(n), kept within 0..n. KitTestReset clears it.
void KitTestSetRandomHook(std::function<int(int n)> hook);
