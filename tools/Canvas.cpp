/*
 * Implements the Canvas drawing surface, its colour helpers and a 5x7 font, and encodes the result
 * as PNG through libpng. Pixels are kept as one row-major vector of width * height RGBA bytes.
 * Every drawing primitive ends in FillRect or Put, and both honour the current clip rectangle, so
 * one clip confines all of them; Get reads the canvas without the clip. Text turns each set bit of
 * a glyph into a filled block of scaleX by scaleY pixels. EncodePng streams libpng's output into a
 * byte vector through PngWrite.
 */
#include "tools/Canvas.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// 5x7 glyphs for ' ' .. '_' (lower case maps to upper case).
const std::uint8_t kFont[64][7] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // space
    {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04},  // !
    {0x0A, 0x0A, 0x0A, 0x00, 0x00, 0x00, 0x00},  // "
    {0x0A, 0x0A, 0x1F, 0x0A, 0x1F, 0x0A, 0x0A},  // #
    {0x04, 0x0F, 0x14, 0x0E, 0x05, 0x1E, 0x04},  // $
    {0x18, 0x19, 0x02, 0x04, 0x08, 0x13, 0x03},  // %
    {0x0C, 0x12, 0x14, 0x08, 0x15, 0x12, 0x0D},  // &
    {0x0C, 0x04, 0x08, 0x00, 0x00, 0x00, 0x00},  // '
    {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02},  // (
    {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08},  // )
    {0x00, 0x04, 0x15, 0x0E, 0x15, 0x04, 0x00},  // *
    {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00},  // +
    {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08},  // ,
    {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00},  // -
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C},  // .
    {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x00},  // /
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E},  // 0
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},  // 1
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},  // 2
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},  // 3
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},  // 4
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},  // 5
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},  // 6
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},  // 7
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},  // 8
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},  // 9
    {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00},  // :
    {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x04, 0x08},  // ;
    {0x02, 0x04, 0x08, 0x10, 0x08, 0x04, 0x02},  // <
    {0x00, 0x00, 0x1F, 0x00, 0x1F, 0x00, 0x00},  // =
    {0x08, 0x04, 0x02, 0x01, 0x02, 0x04, 0x08},  // >
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04},  // ?
    {0x0E, 0x11, 0x01, 0x0D, 0x15, 0x15, 0x0E},  // @
    {0x0E, 0x11, 0x11, 0x11, 0x1F, 0x11, 0x11},  // A
    {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E},  // B
    {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E},  // C
    {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C},  // D
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F},  // E
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10},  // F
    {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F},  // G
    {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},  // H
    {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E},  // I
    {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C},  // J
    {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11},  // K
    {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F},  // L
    {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11},  // M
    {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11},  // N
    {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},  // O
    {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10},  // P
    {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D},  // Q
    {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11},  // R
    {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E},  // S
    {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},  // T
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},  // U
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04},  // V
    {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A},  // W
    {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11},  // X
    {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04},  // Y
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F},  // Z
    {0x0E, 0x08, 0x08, 0x08, 0x08, 0x08, 0x0E},  // [
    {0x00, 0x10, 0x08, 0x04, 0x02, 0x01, 0x00},  // backslash
    {0x0E, 0x02, 0x02, 0x02, 0x02, 0x02, 0x0E},  // ]
    {0x04, 0x0A, 0x11, 0x00, 0x00, 0x00, 0x00},  // ^
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F},  // _
};

// Clamps to 0..255 and then truncates, so 254.9 becomes 254 and 300 becomes 255.
std::uint8_t Clamp8(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); }

// libpng's write callback: appends each chunk to the byte vector that EncodePng registered as the
// io pointer.
void PngWrite(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

// Nothing to flush, since the output goes to memory.
void PngFlush(png_structp) {}

}  // namespace

Rgba MakeRgba(int r, int g, int b, int a) {
  return Rgba{Clamp8(r), Clamp8(g), Clamp8(b), Clamp8(a)};
}

// Wraps the hue into 0..1 by dropping its integer part, so 1.25 and -0.75 both give 0.25. It then
// picks one of six sectors from h * 6 and blends with the fraction f. Example with h = 0.25 and s
// = v = 1: i = 1, f = 0.5 and q = 0.5, so case 1 gives r 0.5, g 1, b 0, rounded to 128, 255, 0.
Rgba FromHsv(double h, double s, double v, int a) {
  h = h - std::floor(h);
  double i = std::floor(h * 6.0);
  double f = h * 6.0 - i;
  double p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
  double r = 0, g = 0, b = 0;
  // The % 6 maps a product that comes out at exactly 6 back to sector 0.
  switch (static_cast<int>(i) % 6) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
  }
  return MakeRgba(static_cast<int>(r * 255 + 0.5), static_cast<int>(g * 255 + 0.5),
                  static_cast<int>(b * 255 + 0.5), a);
}

// At or below 1, the channels are scaled toward black. Above 1, they move toward 255 by factor -
// 1, capped at 1: r 100 with factor 1.5 gives 100 + 155 * 0.5 = 177. Alpha is kept.
Rgba Shade(Rgba c, double factor) {
  if (factor <= 1.0) {
    return Rgba{Clamp8(c.r * factor), Clamp8(c.g * factor), Clamp8(c.b * factor), c.a};
  }
  double t = std::min(factor - 1.0, 1.0);
  return Rgba{Clamp8(c.r + (255 - c.r) * t), Clamp8(c.g + (255 - c.g) * t),
              Clamp8(c.b + (255 - c.b) * t), c.a};
}

// Only ' ' to '_' have rows, 64 in all. Lower case is folded first, and anything else outside the
// range draws as '?'. That includes control characters and chars with the high bit set, which are
// negative where char is signed.
const std::uint8_t* GlyphRows(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c < ' ' || c > '_') c = '?';
  return kFont[c - ' '];
}

// n glyphs take n advances less the one blank unit after the last glyph, so "AB" at scale 2 is (2
// * 6 - 1) * 2 = 22 pixels.
int TextWidth(const std::string& text, int scale) {
  if (text.empty()) return 0;
  return (static_cast<int>(text.size()) * kGlyphAdvance - 1) * scale;
}

// width_ and height_ are set in the initialiser list before the body runs, which ResetClip needs.
// The size_t cast keeps width * height * 4 from being computed in int.
Canvas::Canvas(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4) {
  ResetClip();
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = fill.r, pixels_[i + 1] = fill.g, pixels_[i + 2] = fill.b, pixels_[i + 3] = fill.a;
  }
}

// Replaces any earlier clip rather than narrowing it, and intersects the new one with the canvas.
// SetClip(-10, 5, 30, 100) on a 50 by 50 canvas gives x 0..19 and y 5..49. A rectangle wholly off
// the canvas leaves an empty clip, so nothing draws.
void Canvas::SetClip(int x, int y, int w, int h) {
  clipX0_ = std::max(x, 0);
  clipY0_ = std::max(y, 0);
  clipX1_ = std::min(x + w, width_);
  clipY1_ = std::min(y + h, height_);
}

void Canvas::ResetClip() { SetClip(0, 0, width_, height_); }

void Canvas::Put(int x, int y, Rgba c) {
  // Points outside the clip are dropped without notice.
  if (x < clipX0_ || y < clipY0_ || x >= clipX1_ || y >= clipY1_) return;
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

Rgba Canvas::Get(int x, int y) const {
  // Positions outside the canvas read as transparent black; the clip is not consulted.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Rgba{0, 0, 0, 0};
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return Rgba{p[0], p[1], p[2], p[3]};
}

// Intersects the rectangle with the clip. A zero or negative width or height leaves an empty
// range, so the loops do nothing.
void Canvas::FillRect(int x, int y, int w, int h, Rgba c) {
  int x0 = std::max(x, clipX0_), y0 = std::max(y, clipY0_);
  int x1 = std::min(x + w, clipX1_), y1 = std::min(y + h, clipY1_);
  for (int yy = y0; yy < y1; ++yy) {
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(yy) * width_ + x0) * 4];
    for (int xx = x0; xx < x1; ++xx, p += 4) p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
  }
}

// The four strips lie inside the box, so thickness 3 on a 42 wide box leaves 36 pixels inside. The
// corners are painted twice.
void Canvas::Frame(int x, int y, int w, int h, Rgba c, int t) {
  FillRect(x, y, w, t, c);
  FillRect(x, y + h - t, w, t, c);
  FillRect(x, y, t, h, c);
  FillRect(x + w - t, y, t, h, c);
}

// Each row samples the ellipse at its pixel centre and fills from round(cx - half) up to, but not
// including, round(cx + half). For a 10 by 10 box at 0, 0, row 0 has dy = -0.9 and half = 5 *
// sqrt(0.19) ≈ 2.18, so pixels 3..6 are filled.
void Canvas::FillEllipse(int x, int y, int w, int h, Rgba c) {
  if (w <= 0 || h <= 0) return;
  double cx = x + w / 2.0, cy = y + h / 2.0, rx = w / 2.0, ry = h / 2.0;
  for (int yy = y; yy < y + h; ++yy) {
    double dy = (yy + 0.5 - cy) / ry;
    double span = 1.0 - dy * dy;
    if (span < 0) continue;
    double half = rx * std::sqrt(span);
    int xa = static_cast<int>(std::lround(cx - half)), xb = static_cast<int>(std::lround(cx + half));
    FillRect(xa, yy, xb - xa, 1, c);
  }
}

// Tests every pixel centre of the box and draws the pixel when its normalised squared distance d
// lies between inner squared and 1. For a 46 pixel box with t = 2, inner = 1 - 4 / 23 ≈ 0.83, a
// ring about four pixels deep.
void Canvas::Ellipse(int x, int y, int w, int h, Rgba c, int t) {
  if (w <= 0 || h <= 0) return;
  double cx = x + w / 2.0, cy = y + h / 2.0, rx = w / 2.0, ry = h / 2.0;
  for (int yy = y; yy < y + h; ++yy) {
    for (int xx = x; xx < x + w; ++xx) {
      double dx = (xx + 0.5 - cx) / rx, dy = (yy + 0.5 - cy) / ry;
      double d = dx * dx + dy * dy;
      double inner = 1.0 - 2.0 * t / std::min(rx, ry);
      if (d <= 1.0 && d >= inner * inner) Put(xx, yy, c);
    }
  }
}

// Integer Bresenham stepping for every direction, with both end points drawn. A t by t square is
// stamped at each step, shifted back by t / 2.
void Canvas::Line(int x0, int y0, int x1, int y1, Rgba c, int t) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    FillRect(x0 - t / 2, y0 - t / 2, t, t, c);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

// Scanline fill: each row's centre y + 0.5 is cut with every non-horizontal edge it lies on, and
// the span from the leftmost to the rightmost crossing is filled inclusively. Vertex order does
// not matter. The lo > hi test skips rows that no edge reaches, such as the row at maxY, whose
// centre lies below every edge.
void Canvas::FillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, Rgba c) {
  int minY = std::min({y0, y1, y2}), maxY = std::max({y0, y1, y2});
  for (int y = minY; y <= maxY; ++y) {
    double fy = y + 0.5;
    double lo = 1e9, hi = -1e9;
    const int xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2};
    for (int i = 0; i < 3; ++i) {
      int j = (i + 1) % 3;
      double ya = ys[i], yb = ys[j];
      if ((fy < std::min(ya, yb)) || (fy > std::max(ya, yb)) || ya == yb) continue;
      double x = xs[i] + (fy - ya) * (xs[j] - xs[i]) / (yb - ya);
      lo = std::min(lo, x), hi = std::max(hi, x);
    }
    if (lo > hi) continue;
    int xa = static_cast<int>(std::lround(lo)), xb = static_cast<int>(std::lround(hi));
    FillRect(xa, y, xb - xa + 1, 1, c);
  }
}

// t runs from 0 on the first row to 1 on the last, so h = 3 gives 0, 0.5 and 1, and a single row
// takes top. Alpha is blended like the colour channels.
void Canvas::VerticalGradient(int x, int y, int w, int h, Rgba top, Rgba bottom) {
  for (int i = 0; i < h; ++i) {
    double t = h > 1 ? static_cast<double>(i) / (h - 1) : 0.0;
    FillRect(x, y + i, w, 1,
             Rgba{Clamp8(top.r + (bottom.r - top.r) * t), Clamp8(top.g + (bottom.g - top.g) * t),
                  Clamp8(top.b + (bottom.b - top.b) * t), Clamp8(top.a + (bottom.a - top.a) * t)});
  }
}

// Bit 4 of a row is column 0, hence 0x10 >> col. Every character, a space included, advances 6 *
// scaleX. Line breaks are not handled, so '\n' draws '?'.
void Canvas::Text(int x, int y, const std::string& text, Rgba c, int scaleX, int scaleY) {
  for (char ch : text) {
    const std::uint8_t* rows = GlyphRows(ch);
    for (int r = 0; r < kGlyphHeight; ++r) {
      for (int col = 0; col < kGlyphWidth; ++col) {
        if (rows[r] & (0x10 >> col)) FillRect(x + col * scaleX, y + r * scaleY, scaleX, scaleY, c);
      }
    }
    x += kGlyphAdvance * scaleX;
  }
}

// Eight copies in the outline colour, each offset by d toward one neighbouring direction, go down
// first, and the text is drawn last on top. d is scale / 3 with a floor of 1, so scale 2 gives 1
// and scale 14 gives 4.
void Canvas::OutlinedText(int x, int y, const std::string& text, Rgba c, Rgba outline, int scale) {
  int d = std::max(1, scale / 3);
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx || dy) Text(x + dx * d, y + dy * d, text, outline, scale, scale);
    }
  }
  Text(x, y, text, c, scale, scale);
}

std::vector<std::uint8_t> Canvas::EncodePng(bool alpha) const {
  std::vector<std::uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // If libpng cannot set up its state, the result is an empty vector.
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    return out;
  }
  std::vector<std::uint8_t> rgb;
  // libpng reports errors by a longjmp back to this point; the state is then freed and the partial
  // output discarded, so a failure also yields an empty vector.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    out.clear();
    return out;
  }
  png_set_write_fn(png, &out, PngWrite, PngFlush);
  png_set_IHDR(png, info, width_, height_, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Flat colours and vertical gradients: the up filter and a quick level do well.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_compression_level(png, 6);
  png_write_info(png, info);
  std::vector<png_bytep> rows(height_);
  if (alpha) {
    for (int y = 0; y < height_; ++y) {
      // libpng takes non-const row pointers, hence the const_cast; the RGBA rows point straight
      // into pixels_ with a stride of width * 4.
      rows[y] = const_cast<png_bytep>(&pixels_[static_cast<std::size_t>(y) * width_ * 4]);
    }
  } else {
    rgb.resize(static_cast<std::size_t>(width_) * height_ * 3);
    // For RGB, the first three bytes of each pixel are copied into a packed buffer with a stride
    // of width * 3, dropping alpha.
    for (std::size_t i = 0, j = 0; i < pixels_.size(); i += 4, j += 3) {
      std::memcpy(&rgb[j], &pixels_[i], 3);
    }
    for (int y = 0; y < height_; ++y) rows[y] = &rgb[static_cast<std::size_t>(y) * width_ * 3];
  }
  png_write_image(png, rows.data());
  // Finishes the PNG stream before the state is destroyed.
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}
