// The headless platform: no window, no input device, no sound. Input and
// time are scripted by the test controls in KitLife.cpp.
#include "kit/KitPlatform.h"

#include <cmath>

namespace kit {
namespace {

class HeadlessPlatform final : public Platform {
 public:
  bool Open(const WindowOptions&) override { return true; }
  void Close() override {}
  void Present(const std::uint32_t*, bool) override {}
  void PumpEvents() override {}
  bool QuitRequested() override { return false; }
  int PadBits() override { return 0; }
  bool KeyDown(int) override { return false; }
  bool HasAudio() override { return false; }
  int LoadClip(const std::uint8_t*, std::size_t, int) override { return -1; }
  void FreeClip(int) override {}
  bool PlayClip(int, int, int, bool) override { return false; }
  bool ClipPlaying(int, int) override { return false; }
  void StopClip(int) override {}
  void SetClipVolume(int, int) override {}
  bool PlayMusic(std::vector<std::uint8_t>, bool, int) override { return false; }
  void StopMusic() override {}
  void SetMusicVolume(int) override {}
  bool MusicPlaying() override { return false; }
};

}  // namespace

std::unique_ptr<Platform> CreateHeadlessPlatform() { return std::make_unique<HeadlessPlatform>(); }

// A 40 dB range over 1..255, so the kit's steps feel even to the ear.
int MixerVolume(int volume) {
  if (volume <= 0) return 0;
  if (volume >= 255) return 128;
  double gain = std::pow(10.0, (volume - 255) / 255.0 * 2.0);
  int v = static_cast<int>(std::lround(gain * 128.0));
  return v < 1 ? 1 : v;
}

}  // namespace kit
