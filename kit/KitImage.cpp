// Image handles and PNG loading. Handles are positive ints (index + 1);
// derived images share their source's pixels.
#include "kit/KitInternal.h"
#include "kit/kit.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace kit {
namespace {

std::vector<std::unique_ptr<Image>> g_images;  // slot i holds handle i + 1
// Caps both sides of decoded PNGs and of KitCreateImage.
constexpr int kMaxDimension = 16384;

// Reads the header first and rejects empty or oversized images before allocating anything. libpng
// is then asked for BGRA bytes, so each 32-bit word reads as 0xAARRGGBB on a little-endian
// machine. The row stride passed is w * 4 bytes.
std::shared_ptr<PixelStore> DecodePng(const std::vector<std::uint8_t>& data) {
  png_image img;
  std::memset(&img, 0, sizeof(img));
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, data.data(), data.size())) return nullptr;
  if (img.width == 0 || img.height == 0 || img.width > kMaxDimension ||
      img.height > kMaxDimension) {
    png_image_free(&img);
    return nullptr;
  }
  img.format = PNG_FORMAT_BGRA;  // little-endian words 0xAARRGGBB
  auto st = std::make_shared<PixelStore>();
  st->w = static_cast<int>(img.width);
  st->h = static_cast<int>(img.height);
  st->px.resize(static_cast<std::size_t>(st->w) * st->h);
  if (!png_image_finish_read(&img, nullptr, st->px.data(), st->w * 4, nullptr)) {
    png_image_free(&img);
    return nullptr;
  }
  return st;
}

std::shared_ptr<PixelStore> LoadStore(const char* path) {
  std::vector<std::uint8_t> data;
  if (!path || !ReadWholeStream(path, &data)) {
    LogLine(std::string("image file not found: ") + (path ? path : "(null)"));
    return nullptr;
  }
  auto st = DecodePng(data);
  if (!st) LogLine(std::string("image file could not be decoded: ") + path);
  return st;
}

// x, y, w and h are relative to the base rectangle. The clipped result is shifted by the base
// origin. Example: base 100x50 at (10,20), request (-5,40,30,30): x0=0, y0=40, x1=25, y1=50,
// giving an image at (10,60) of size 25x10. A request wholly outside gives size zero, which
// GetImage treats as no image even though a handle is handed out.
int Derive(const std::shared_ptr<PixelStore>& st, int baseX, int baseY, int baseW, int baseH,
           int x, int y, int w, int h) {
  // Clip the rectangle to the base area.
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + w, baseW), y1 = std::min(y + h, baseH);
  auto im = std::make_unique<Image>();
  im->store = st;
  im->x = baseX + x0;
  im->y = baseY + y0;
  im->w = std::max(0, x1 - x0);
  im->h = std::max(0, y1 - y0);
  return AddImage(std::move(im));
}

}  // namespace

// Rebuilds only when version differs from the last build. Each row is split into runs of the same
// alpha class: 0 alpha, 255 alpha, or anything between. The spans of row y are rowStart[y] up to
// rowStart[y + 1]. A run is cut at 65535 pixels so its length fits in 16 bits.
void PixelStore::BuildSpans() {
  if (spanVersion == version) return;
  spans.clear();
  rowStart.assign(static_cast<std::size_t>(h) + 1, 0);
  for (int y = 0; y < h; ++y) {
    rowStart[y] = static_cast<std::uint32_t>(spans.size());
    const std::uint32_t* row = px.data() + static_cast<std::size_t>(y) * w;
    int x = 0;
    while (x < w) {
      auto kindOf = [](std::uint32_t p) -> std::uint8_t {
        std::uint32_t a = p >> 24;
        return a == 0 ? 0 : a == 255 ? 1 : 2;
      };
      std::uint8_t k = kindOf(row[x]);
      int s = x;
      while (x < w && kindOf(row[x]) == k && x - s < 65535) ++x;
      spans.push_back(Span{static_cast<std::uint16_t>(s), static_cast<std::uint16_t>(x - s), k});
    }
  }
  rowStart[h] = static_cast<std::uint32_t>(spans.size());
  spanVersion = version;
}

Image* GetImage(int handle) {
  if (handle <= 0 || static_cast<std::size_t>(handle) > g_images.size()) return nullptr;
  Image* im = g_images[handle - 1].get();
  // Deleted slots and zero-size images both come back as null.
  return (im && im->w > 0 && im->h > 0) ? im : nullptr;
}

// Freed slots are never reused, so handle numbers only grow until ResetImages.
int AddImage(std::unique_ptr<Image> image) {
  g_images.push_back(std::move(image));
  return static_cast<int>(g_images.size());
}

void ResetImages() { g_images.clear(); }

}  // namespace kit

using namespace kit;

int KitLoadImage(const char* path, int) {
  auto st = LoadStore(path);
  if (!st) return -1;
  return Derive(st, 0, 0, st->w, st->h, 0, 0, st->w, st->h);
}

// Cell k is at column k % across, row k / across.
int KitLoadImageCells(const char* path, int count, int across, int down, int cellWidth,
                      int cellHeight, int* handles, int) {
  // Arguments are checked before any file is read. Up to across * down cells may be asked for.
  if (!handles || count <= 0 || across <= 0 || down <= 0 || cellWidth <= 0 || cellHeight <= 0 ||
      count > across * down)
    return -1;
  auto st = LoadStore(path);
  if (!st) return -1;
  // Example: across = 4, 32x16 cells: k = 5 is column 1, row 1, so its origin is (32,16). Cells
  // running past the sheet are clipped by Derive.
  for (int k = 0; k < count; ++k)
    handles[k] = Derive(st, 0, 0, st->w, st->h, (k % across) * cellWidth, (k / across) * cellHeight,
                        cellWidth, cellHeight);
  return 0;
}

int KitDeriveImage(int x, int y, int width, int height, int source) {
  Image* src = GetImage(source);
  if (!src || width <= 0 || height <= 0) return -1;
  // The rectangle must overlap the source, or nothing is made.
  if (x >= src->w || y >= src->h || x + width <= 0 || y + height <= 0) return -1;
  // The new rectangle is relative to the source's own and clipped to it. It shares the same store,
  // so pixels written through either handle show in both.
  return Derive(src->store, src->x, src->y, src->w, src->h, x, y, width, height);
}

int KitCreateImage(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxDimension || height > kMaxDimension) return -1;
  auto st = std::make_shared<PixelStore>();
  st->w = width;
  st->h = height;
  st->px.assign(static_cast<std::size_t>(width) * height, 0u);
  return Derive(st, 0, 0, width, height, 0, 0, width, height);
}

int KitDeleteImage(int image) {
  if (!GetImage(image)) return -1;
  // Leaves the slot empty. Its number is not given out again.
  g_images[image - 1].reset();
  return 0;
}

int KitGetImageSize(int image, int* width, int* height) {
  Image* im = GetImage(image);
  if (!im) return -1;
  if (width) *width = im->w;
  if (height) *height = im->h;
  return 0;
}
