// The seam between the portable kit and what it runs on: a window with
// input and sound (SDL2) or nothing at all (headless, for tests and CI).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kit {

struct WindowOptions {
  bool windowed = false;
  std::string titleUtf8;
};

class Platform {
 public:
  virtual ~Platform() = default;
  virtual bool Open(const WindowOptions& options) = 0;
  virtual void Close() = 0;
  // Shows a 640x480 0x00RRGGBB frame. With pace set it keeps to the display
  // rate (vsync, or a sleep when presenting returns too early).
  virtual void Present(const std::uint32_t* frame, bool pace) = 0;
  virtual void PumpEvents() = 0;
  virtual bool QuitRequested() = 0;
  virtual int PadBits() = 0;
  virtual bool KeyDown(int key) = 0;

  // Audio. Clip ids are the platform's; -1 means none.
  virtual bool HasAudio() = 0;
  virtual int LoadClip(const std::uint8_t* data, std::size_t size, int buffers) = 0;
  virtual void FreeClip(int clip) = 0;
  virtual bool PlayClip(int clip, int buffer, int volume, bool fromTop) = 0;
  virtual bool ClipPlaying(int clip, int buffer) = 0;
  virtual void StopClip(int clip) = 0;
  virtual void SetClipVolume(int clip, int volume) = 0;
  // Music keeps the data alive while it plays.
  virtual bool PlayMusic(std::vector<std::uint8_t> data, bool loop, int volume) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(int volume) = 0;
  virtual bool MusicPlaying() = 0;
};

std::unique_ptr<Platform> CreateSdlPlatform();
std::unique_ptr<Platform> CreateHeadlessPlatform();

// 0..255 kit volume -> 0..128 mixer volume (255 full, <= 0 silent).
int MixerVolume(int volume);

}  // namespace kit
