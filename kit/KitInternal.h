// Shared between the kit's source files; not for game code.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kit {

constexpr int kScreenW = 640;
constexpr int kScreenH = 480;
constexpr std::uint32_t kRgbMask = 0x00FFFFFF;

// ------------------------------------------------------------ files (KitFiles.cpp)
std::string ResolvePath(const char* path);  // '\' -> '/', case-insensitive match
bool ReadWholeStream(const char* path, std::vector<std::uint8_t>* out);  // via the stream table
void FlushStreamCache();  // the installed cache flush, if any

// ------------------------------------------------------------ images (KitImage.cpp)
// Runs of equal alpha class inside one row, so blits copy opaque runs and
// skip transparent ones without looking at every pixel.
struct Span {
  std::uint16_t start, length;
  std::uint8_t kind;  // 0 transparent, 1 opaque, 2 partial
};

struct PixelStore {
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;  // 0xAARRGGBB, not premultiplied
  std::uint32_t version = 0;      // bumped on every write
  std::uint32_t spanVersion = ~0u;
  std::vector<Span> spans;
  std::vector<std::uint32_t> rowStart;  // h + 1 offsets into spans
  void Touch() { ++version; }
  void BuildSpans();
};

struct Image {
  std::shared_ptr<PixelStore> store;
  int x = 0, y = 0, w = 0, h = 0;  // the rectangle of the store this handle shows
};

Image* GetImage(int handle);
int AddImage(std::unique_ptr<Image> image);
void ResetImages();

// ------------------------------------------------------------ drawing (KitDraw.cpp)
struct Target {
  std::uint32_t* px = nullptr;  // top-left of the drawable area
  int stride = 0, w = 0, h = 0;
  PixelStore* image = nullptr;  // null for the screen buffers
};

std::uint32_t* BackBuffer();
std::uint32_t* FrontBuffer();
bool CurrentTarget(Target* out);  // false when nothing may be drawn
void ResetDrawState();            // blend none, brightness full, target back, buffers black
void PresentBackToFront();        // copies back -> front

// Blends a solid colour with per-pixel coverage (text masks) at x, y.
void BlendMask(int x, int y, const std::uint8_t* mask, int w, int h, std::uint32_t colour);

// Rounded division by 255 for 0..65025.
inline int Div255(int v) {
  v += 128;
  return (v + (v >> 8)) >> 8;
}

// ------------------------------------------------------------ life cycle (KitLife.cpp)
bool Running();
bool IsHeadless();
void LogLine(const std::string& line);  // KitWriteLog without formatting

// ------------------------------------------------------------ text (KitText.cpp)
std::string SjisToUtf8(const char* text, std::size_t length);
void ResetText();

// ------------------------------------------------------------ sound (KitSound.cpp)
void ResetSound();
void ReleaseSoundDevice();  // before the audio device closes
std::vector<std::string>& SoundLog();


}  // namespace kit
