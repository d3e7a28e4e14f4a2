// Frame capture and inspection for the headless test controls.
#include "kit/KitInternal.h"
#include "kit/kit.h"
#include "kit/kit_test.h"

#include <png.h>

#include <cstring>

using namespace kit;

// Exposes the kit's frame buffers and images to tests and derives checks from them: KitTestPixel
// reads the back buffer, while the frame hash and the PNG dump read the front buffer.
// KitTestImagePixels copies an image's rectangle out of its pixel store, and the sound log
// accessors pass straight through to the sound module's log.
const std::uint32_t* KitTestBackBuffer() { return BackBuffer(); }
const std::uint32_t* KitTestFrontBuffer() { return FrontBuffer(); }

std::uint32_t KitTestPixel(int x, int y) {
  // Coordinates off the screen read as 0, indistinguishable from black; bits outside kRgbMask are
  // dropped.
  if (x < 0 || y < 0 || x >= kScreenW || y >= kScreenH) return 0;
  return BackBuffer()[y * kScreenW + x] & kRgbMask;
}

// FNV-1a over the front buffer's RGB bytes.
std::uint64_t KitTestFrameHash() {
  std::uint64_t h = 1469598103934665603ULL;
  const std::uint32_t* p = FrontBuffer();
  for (int i = 0; i < kScreenW * kScreenH; ++i) {
    std::uint32_t v = p[i] & kRgbMask;
    // Bytes enter lowest first, so a pixel 0x00RRGGBB feeds BB, GG, then RR; bits outside kRgbMask
    // never change the hash.
    for (int k = 0; k < 3; ++k) {
      h = (h ^ ((v >> (8 * k)) & 255)) * 1099511628211ULL;
    }
  }
  return h;
}

bool KitTestSavePng(const char* path) {
  if (!path) return false;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kScreenW) * kScreenH * 3);
  const std::uint32_t* p = FrontBuffer();
  for (int i = 0; i < kScreenW * kScreenH; ++i) {
    rgb[i * 3] = static_cast<std::uint8_t>(p[i] >> 16);
    rgb[i * 3 + 1] = static_cast<std::uint8_t>(p[i] >> 8);
    rgb[i * 3 + 2] = static_cast<std::uint8_t>(p[i]);
  }
  png_image img;
  // libpng's simplified API needs a zeroed png_image with only version, size and format set.
  std::memset(&img, 0, sizeof(img));
  img.version = PNG_IMAGE_VERSION;
  img.width = kScreenW;
  img.height = kScreenH;
  img.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&img, path, 0, rgb.data(), kScreenW * 3, nullptr) != 0;
}

bool KitTestImagePixels(int image, std::vector<std::uint32_t>* pixels, int* width, int* height) {
  Image* im = GetImage(image);
  if (!im) return false;
  if (width) *width = im->w;
  if (height) *height = im->h;
  if (pixels) {
    // An image can be a sub-rectangle of a wider shared store, so rows are copied one by one; an
    // image at (10, 5) in a store 100 wide starts its first row at pixel 510.
    pixels->resize(static_cast<std::size_t>(im->w) * im->h);
    const PixelStore* st = im->store.get();
    for (int y = 0; y < im->h; ++y)
      std::memcpy(pixels->data() + static_cast<std::size_t>(y) * im->w,
                  st->px.data() + static_cast<std::size_t>(im->y + y) * st->w + im->x,
                  static_cast<std::size_t>(im->w) * 4);
  }
  return true;
}

const std::vector<std::string>& KitTestSoundLog() { return SoundLog(); }
void KitTestClearSoundLog() { SoundLog().clear(); }
