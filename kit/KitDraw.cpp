// Software framebuffer drawing. Every colour operation uses 8-bit integer
// math with Div255 (rounded to nearest):
//   brightness: c' = Div255(c * n)
//   opacity:    ea = pixel alpha (or 255 when the transparent flag is 0),
//               times Div255(ea * param) in the alpha, add and sub modes
//   none/alpha: d' = Div255(s * ea + d * (255 - ea))
//   add:        d' = min(255, d + Div255(s * ea))
//   sub:        d' = max(0,   d - Div255(s * ea))
#include "kit/KitInternal.h"
#include "kit/kit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kit {
namespace {

// Back screen buffer with one uint32 per pixel. The draw paths here write screen pixels with the
// alpha byte zero, because they mask with kRgbMask or build only the three colour channels.
std::vector<std::uint32_t> g_back(kScreenW * kScreenH, 0);
std::vector<std::uint32_t> g_front(kScreenW * kScreenH, 0);
// Either KIT_TARGET_BACK, KIT_TARGET_FRONT or an image handle. If that image later stops
// resolving, CurrentTarget fails and every draw call returns without drawing.
int g_target = KIT_TARGET_BACK;
// The mode and the values below are snapshotted into a Blend by MakeBlend at the start of each
// draw call. The setters keep g_mode within NONE..SUB and clamp the others to 0..255.
int g_mode = KIT_BLEND_NONE;
int g_param = 255;
int g_br = 255, g_bg = 255, g_bb = 255;

// Rounded lerp of red and blue in one multiply pair and green in another. Each 16-bit lane sums to
// at most 255*255 + 128 = 65153, so no carry crosses lanes. The (x + (x >> 8)) >> 8 step equals
// Div255 rounding. Example: s=255, d=0, ea=128 gives 32640 + 128 = 32768, then (32768 + 128) >> 8
// = 128. With ea=0 the result equals d exactly.
inline std::uint32_t LerpRgb(std::uint32_t s, std::uint32_t d, std::uint32_t ea) {
  // Red and blue in one word; each 16-bit lane stays below 65536.
  std::uint32_t ia = 255 - ea;
  std::uint32_t rb = (s & 0xFF00FFu) * ea + (d & 0xFF00FFu) * ia + 0x800080u;
  rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
  std::uint32_t g = ((s >> 8) & 255u) * ea + ((d >> 8) & 255u) * ia + 128u;
  g = (g + (g >> 8)) >> 8;
  return rb | (g << 8);
}

// Works per channel at shifts 0, 8 and 16, saturating each at 255. Example: d=200, s=100, ea=255
// gives min(255, 300) = 255. The alpha byte of the result is always 0.
inline std::uint32_t AddRgb(std::uint32_t s, std::uint32_t d, int ea) {
  std::uint32_t out = 0;
  for (int sh = 0; sh <= 16; sh += 8) {
    int c = static_cast<int>((d >> sh) & 255) + Div255(static_cast<int>((s >> sh) & 255) * ea);
    out |= static_cast<std::uint32_t>(std::min(c, 255)) << sh;
  }
  return out;
}

// Mirror image of AddRgb that clamps at 0. Example: d=50, s=100, ea=128 gives Div255(12800) = 50,
// so the channel becomes 0.
inline std::uint32_t SubRgb(std::uint32_t s, std::uint32_t d, int ea) {
  std::uint32_t out = 0;
  for (int sh = 0; sh <= 16; sh += 8) {
    int c = static_cast<int>((d >> sh) & 255) - Div255(static_cast<int>((s >> sh) & 255) * ea);
    out |= static_cast<std::uint32_t>(std::max(c, 0)) << sh;
  }
  return out;
}

// A per-call snapshot of the draw state plus flags that let row code skip work. fast and
// alphaConst never hold together: fast needs param 255 in alpha mode, while alphaConst needs param
// below 255.
struct Blend {
  int mode;
  int param;
  int br, bg, bb;
  bool bright;
  bool imageTarget;
  bool fast;        // screen target, no blend mode, full brightness
  bool alphaConst;  // screen target, alpha mode below full, full brightness

  // Without brightness the source is only stripped of its alpha byte. Otherwise each channel is
  // scaled, e.g. red 200 with br=128 gives Div255(25600) = 100.
  std::uint32_t Bright(std::uint32_t s) const {
    if (!bright) return s & kRgbMask;
    int r = Div255(static_cast<int>((s >> 16) & 255) * br);
    int g = Div255(static_cast<int>((s >> 8) & 255) * bg);
    int b = Div255(static_cast<int>(s & 255) * bb);
    return static_cast<std::uint32_t>((r << 16) | (g << 8) | b);
  }
  // NONE ignores param. Other modes scale the opacity, e.g. a=200 with param=128 gives
  // Div255(25600) = 100. A param of 0 yields 0, which callers treat as "draw nothing".
  int Effective(int a) const { return mode == KIT_BLEND_NONE ? a : Div255(a * param); }

  // rgb: source colour after brightness; ea: effective opacity 1..255.
  void Put(std::uint32_t* d, std::uint32_t rgb, int ea) const {
    // Screen targets have no alpha to keep, so they take the compact helpers. Full opacity in
    // none/alpha mode is a plain store.
    if (!imageTarget) {
      if (mode == KIT_BLEND_ADD)
        *d = AddRgb(rgb, *d, ea);
      else if (mode == KIT_BLEND_SUB)
        *d = SubRgb(rgb, *d, ea);
      else
        *d = ea == 255 ? rgb : LerpRgb(rgb, *d, static_cast<std::uint32_t>(ea));
      return;
    }
    std::uint32_t dv = *d;
    int sr = (rgb >> 16) & 255, sg = (rgb >> 8) & 255, sb = rgb & 255;
    int dr = (dv >> 16) & 255, dg = (dv >> 8) & 255, db = dv & 255;
    int r, g, b;
    std::uint32_t alpha = 0;
    // Adding onto an image raises its alpha to at least the effective opacity. Subtracting keeps
    // the destination alpha unchanged.
    if (mode == KIT_BLEND_ADD) {
      r = std::min(255, dr + Div255(sr * ea));
      g = std::min(255, dg + Div255(sg * ea));
      b = std::min(255, db + Div255(sb * ea));
      if (imageTarget) alpha = std::max<std::uint32_t>(dv >> 24, static_cast<std::uint32_t>(ea));
    } else if (mode == KIT_BLEND_SUB) {
      r = std::max(0, dr - Div255(sr * ea));
      g = std::max(0, dg - Div255(sg * ea));
      b = std::max(0, db - Div255(sb * ea));
      if (imageTarget) alpha = dv >> 24;
    } else if (!imageTarget) {
      if (ea == 255) {
        *d = rgb;
        return;
      }
      int ia = 255 - ea;
      r = Div255(sr * ea + dr * ia);
      g = Div255(sg * ea + dg * ia);
      b = Div255(sb * ea + db * ia);
    } else {
      // "Over" onto an image that has its own alpha.
      int da = static_cast<int>(dv >> 24);
      int ia = 255 - ea;
      int oa = ea + Div255(da * ia);
      // Only reachable when both the source and the destination are fully transparent. The pixel
      // is then cleared to all zero.
      if (oa == 0) {
        *d = 0;
        return;
      }
      int den = oa * 255;
      // Colour weighted by each side's share of oa, with +den/2 for rounding. Example: s=255,
      // ea=128 onto da=0 gives 255*128*255 / (128*255) = 255, so a transparent destination's
      // colour contributes nothing.
      auto mix = [&](int s, int dd) { return (s * ea * 255 + dd * da * ia + den / 2) / den; };
      r = mix(sr, dr);
      g = mix(sg, dg);
      b = mix(sb, db);
      alpha = static_cast<std::uint32_t>(oa);
    }
    *d = (alpha << 24) | static_cast<std::uint32_t>((r << 16) | (g << 8) | b);
  }

  // One source pixel (0xAARRGGBB) through the whole pipeline.
  void Plot(std::uint32_t* d, std::uint32_t s, bool transparent) const {
    // Without the transparent flag every pixel counts as opaque. Zero alpha, or zero after the
    // param scaling, skips the pixel entirely, so a destination is never rewritten with an
    // identical value.
    int a = transparent ? static_cast<int>(s >> 24) : 255;
    if (a == 0) return;
    int ea = Effective(a);
    if (ea == 0) return;
    Put(d, Bright(s), ea);
  }
};

// fast marks the cases that reduce to copying colour bytes: none mode, or alpha mode at full
// param, on a screen with no brightness. alphaConst marks a constant-opacity lerp.
Blend MakeBlend(const Target& t) {
  Blend b;
  b.mode = g_mode;
  b.param = g_param;
  b.br = g_br;
  b.bg = g_bg;
  b.bb = g_bb;
  b.bright = !(g_br == 255 && g_bg == 255 && g_bb == 255);
  b.imageTarget = t.image != nullptr;
  b.fast = !b.imageTarget && (b.mode == KIT_BLEND_NONE || (b.mode == KIT_BLEND_ALPHA && b.param == 255)) &&
           !b.bright;
  b.alphaConst = !b.imageTarget && b.mode == KIT_BLEND_ALPHA && b.param > 0 && b.param < 255 && !b.bright;
  return b;
}

// Screens use the full buffer. An image is a sub-rectangle of a possibly shared PixelStore,
// addressed at (im->x, im->y) with the store's width as the row stride.
bool TargetOf(int target, Target* out) {
  if (target == KIT_TARGET_BACK || target == KIT_TARGET_FRONT) {
    out->px = target == KIT_TARGET_BACK ? g_back.data() : g_front.data();
    out->stride = kScreenW;
    out->w = kScreenW;
    out->h = kScreenH;
    out->image = nullptr;
    return true;
  }
  Image* im = GetImage(target);
  if (!im || im->w <= 0 || im->h <= 0) return false;
  PixelStore* st = im->store.get();
  out->px = st->px.data() + static_cast<std::size_t>(im->y) * st->w + im->x;
  out->stride = st->w;
  out->w = im->w;
  out->h = im->h;
  // image is the store, not the Image. Any two images sharing a store therefore compare equal as
  // targets.
  out->image = st;
  return true;
}

// Opaque runs: copy without the alpha byte (four pixels at a time on SSE2).
inline void CopyRgb(std::uint32_t* d, const std::uint32_t* s, int n) {
  // Masking drops the alpha byte so screen pixels keep it zero. The scalar loop finishes the
  // remaining 0 to 3 pixels.
  int i = 0;
#if defined(__SSE2__)
  const __m128i m = _mm_set1_epi32(static_cast<int>(kRgbMask));
  for (; i + 4 <= n; i += 4)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                     _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)), m));
#endif
  for (; i < n; ++i) d[i] = s[i] & kRgbMask;
}

// d points at the destination of s[0]; later pixels go leftwards.
inline void CopyRgbReversed(std::uint32_t* d, const std::uint32_t* s, int n) {
  // The lane shuffle reverses the four pixels, so s[i..i+3] land at d-i down to d-i-3 in a single
  // store starting at d-i-3.
  int i = 0;
#if defined(__SSE2__)
  const __m128i m = _mm_set1_epi32(static_cast<int>(kRgbMask));
  for (; i + 4 <= n; i += 4) {
    __m128i v = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)), m);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d - i - 3), _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 1, 2, 3)));
  }
#endif
  for (; i < n; ++i) *(d - i) = s[i] & kRgbMask;
}

// Lerp of a run onto the screen: opacity = param, times the pixel's alpha
// when perPixel. Same rounding as LerpRgb; opacity 0 leaves d exactly.
inline void LerpRow(std::uint32_t* d, int step, const std::uint32_t* s, int n, int param,
                    bool perPixel) {
  // The SIMD path widens bytes to 16-bit lanes, two pixels per register half. It applies the same
  // arithmetic to all four channels, including alpha, which is masked off at the end.
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i half = _mm_set1_epi16(128);
  const __m128i pv = _mm_set1_epi16(static_cast<short>(param));
  const __m128i m = _mm_set1_epi32(static_cast<int>(kRgbMask));
  // Same rounding trick as LerpRgb. Sums stay below 65536, so the unsigned 16-bit shifts cannot
  // overflow.
  auto div255 = [&](__m128i t) {  // t already holds +128
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  };
  auto mix = [&](__m128i sv, __m128i dv) {
    __m128i ea = pv;
    if (perPixel) {
      // Copies each pixel's alpha word into all four of its lanes so every channel uses that
      // pixel's own opacity.
      ea = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sv, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
      if (param != 255) ea = div255(_mm_add_epi16(_mm_mullo_epi16(ea, pv), half));
    }
    __m128i ia = _mm_sub_epi16(full, ea);
    return div255(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(sv, ea), _mm_mullo_epi16(dv, ia)), half));
  };
  for (; i + 4 <= n; i += 4) {
    __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    // Mirrored runs write the four destination pixels ending at d-i. The source is reversed to
    // match.
    std::uint32_t* dp = step > 0 ? d + i : d - i - 3;
    if (step < 0) sv = _mm_shuffle_epi32(sv, _MM_SHUFFLE(0, 1, 2, 3));
    __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dp));
    __m128i lo = mix(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero));
    __m128i hi = mix(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dp), _mm_and_si128(_mm_packus_epi16(lo, hi), m));
  }
#endif
  for (; i < n; ++i) {
    std::uint32_t* dp = d + step * i;
    // Without perPixel the opacity is 255 before param scaling, so param alone sets it.
    int ea = perPixel ? static_cast<int>(s[i] >> 24) : 255;
    if (param != 255) ea = Div255(ea * param);
    *dp = LerpRgb(s[i] & kRgbMask, *dp, static_cast<std::uint32_t>(ea));
  }
}

using RowFn = void (*)(std::uint32_t* d, int step, const std::uint32_t* s, int n, bool transparent,
                       const Blend& b);

// Screen rows, specialised per blend mode and brightness.
template <int Mode, bool Bright>
void ScreenRow(std::uint32_t* d, int step, const std::uint32_t* s, int n, bool transparent,
               const Blend& b) {
  // Without brightness, none and alpha modes are pure lerps and go to LerpRow. None mode passes
  // 255, so the opacity is just the pixel alpha, or 255 when not transparent.
  if constexpr (!Bright && (Mode == KIT_BLEND_NONE || Mode == KIT_BLEND_ALPHA)) {
    LerpRow(d, step, s, n, Mode == KIT_BLEND_NONE ? 255 : b.param, transparent);
    return;
  }
  for (int i = 0; i < n; ++i, d += step) {
    std::uint32_t p = s[i];
    int a = transparent ? static_cast<int>(p >> 24) : 255;
    if (!a) continue;
    int ea = Mode == KIT_BLEND_NONE ? a : Div255(a * b.param);
    if (!ea) continue;
    std::uint32_t rgb = Bright ? b.Bright(p) : (p & kRgbMask);
    if constexpr (Mode == KIT_BLEND_ADD)
      *d = AddRgb(rgb, *d, ea);
    else if constexpr (Mode == KIT_BLEND_SUB)
      *d = SubRgb(rgb, *d, ea);
    else
      *d = ea == 255 ? rgb : LerpRgb(rgb, *d, static_cast<std::uint32_t>(ea));
  }
}

void ImageRow(std::uint32_t* d, int step, const std::uint32_t* s, int n, bool transparent,
              const Blend& b) {
  for (int i = 0; i < n; ++i, d += step) b.Plot(d, s[i], transparent);
}

// Images always take the general per-pixel Plot. The screen table is indexed by the mode value
// directly, in the order none, alpha, add, sub, within the range KitSetBlendMode enforces.
RowFn PickRow(const Blend& b) {
  if (b.imageTarget) return ImageRow;
  static const RowFn table[4][2] = {
      {ScreenRow<KIT_BLEND_NONE, false>, ScreenRow<KIT_BLEND_NONE, true>},
      {ScreenRow<KIT_BLEND_ALPHA, false>, ScreenRow<KIT_BLEND_ALPHA, true>},
      {ScreenRow<KIT_BLEND_ADD, false>, ScreenRow<KIT_BLEND_ADD, true>},
      {ScreenRow<KIT_BLEND_SUB, false>, ScreenRow<KIT_BLEND_SUB, true>},
  };
  return table[b.mode][b.bright ? 1 : 0];
}

// One clipped row of an axis-aligned blit. src points at the store row,
// [sx0, sx1) are store columns; dst is the target pixel for column sx0;
// step is +1, or -1 when mirrored.
void BlitRow(std::uint32_t* dst, int step, const std::uint32_t* src, int sx0, int sx1,
             const Span* spans, std::size_t spanCount, bool transparent, const Blend& b,
             RowFn row) {
  // Non-transparent blits treat the whole row as one opaque run.
  if (!transparent) {
    if (b.fast) {
      if (step > 0)
        CopyRgb(dst, src + sx0, sx1 - sx0);
      else
        CopyRgbReversed(dst, src + sx0, sx1 - sx0);
    } else if (b.alphaConst) {
      LerpRow(dst, step, src + sx0, sx1 - sx0, b.param, false);
    } else {
      row(dst, step, src + sx0, sx1 - sx0, false, b);
    }
    return;
  }
  // Kind 0 spans are skipped. Kind 1 spans are drawn with copies or a constant lerp that ignore
  // per-pixel alpha. Any other kind goes through the row function with alpha honoured. Each span
  // is first intersected with [sx0, sx1).
  for (std::size_t i = 0; i < spanCount; ++i) {
    const Span& sp = spans[i];
    if (sp.kind == 0) continue;
    int a0 = std::max<int>(sp.start, sx0);
    int a1 = std::min<int>(sp.start + sp.length, sx1);
    if (a0 >= a1) continue;
    std::uint32_t* d = dst + step * (a0 - sx0);
    if (b.fast && sp.kind == 1) {
      if (step > 0)
        CopyRgb(d, src + a0, a1 - a0);
      else
        CopyRgbReversed(d, src + a0, a1 - a0);
    } else if (b.alphaConst && sp.kind == 1) {
      LerpRow(d, step, src + a0, a1 - a0, b.param, false);
    } else {
      row(d, step, src + a0, a1 - a0, true, b);
    }
  }
}

// Returns -1 for an unknown handle or for drawing into the image's own store. It returns 0 when
// there is no target or the image is fully off-target.
int DrawAxis(int x, int y, int handle, int transparent, bool mirror) {
  Image* im = GetImage(handle);
  if (!im) return -1;
  Target t;
  if (!CurrentTarget(&t)) return 0;
  if (t.image == im->store.get()) return -1;  // drawing an image into itself
  // x <= -w means the last column x + w - 1 lies left of 0.
  if (x >= t.w || y >= t.h || x <= -im->w || y <= -im->h) return 0;
  int dx0 = std::max(x, 0), dx1 = std::min(x + im->w, t.w);
  int dy0 = std::max(y, 0), dy1 = std::min(y + im->h, t.h);
  if (dx0 >= dx1 || dy0 >= dy1) return 0;
  PixelStore* st = im->store.get();
  // Spans must exist before the per-row span lookups below.
  if (transparent) st->BuildSpans();
  Blend b = MakeBlend(t);
  RowFn row = PickRow(b);
  // Store columns covered by the clipped destination.
  int sx0, sx1;
  std::uint32_t* firstDst;  // for sx0, on the destination row
  int step = mirror ? -1 : 1;
  if (!mirror) {
    // Example: x=-3, w=10, im->x=0, t.w=320 gives dx0=0, so sx0=3 and sx1=10.
    sx0 = im->x + (dx0 - x);
    sx1 = im->x + (dx1 - x);
  } else {
    // dest column x + (w - 1 - u) shows source column u
    sx0 = im->x + (im->w - 1 - (dx1 - 1 - x));
    sx1 = im->x + (im->w - 1 - (dx0 - x)) + 1;
  }
  for (int dy = dy0; dy < dy1; ++dy) {
    int sy = im->y + (dy - y);
    const std::uint32_t* srow = st->px.data() + static_cast<std::size_t>(sy) * st->w;
    std::uint32_t* drow = t.px + static_cast<std::size_t>(dy) * t.stride;
    firstDst = mirror ? drow + (dx1 - 1) : drow + dx0;
    const Span* spans = nullptr;
    std::size_t count = 0;
    if (transparent) {
      // rowStart[sy] to rowStart[sy+1] delimits the spans of store row sy.
      spans = st->spans.data() + st->rowStart[sy];
      count = st->rowStart[sy + 1] - st->rowStart[sy];
    }
    BlitRow(firstDst, step, srow, sx0, sx1, spans, count, transparent != 0, b, row);
  }
  // Touch runs after any write into an image store.
  if (t.image) t.image->Touch();
  return 0;
}

// Pixel centres inside [x0,x1)x[y0,y1) of the target, sampled by fn(px, py,
// &u, &v) -> true when the point maps into the image (u, v in pixels).
template <typename Fn>
int DrawMapped(int handle, int transparent, double bx0, double by0, double bx1, double by1,
               bool mirror, Fn fn) {
  // Nearest-neighbour sampling, with each pixel going through Plot. Returns -1 for an unknown
  // handle or a self-draw, and 0 otherwise.
  Image* im = GetImage(handle);
  if (!im) return -1;
  Target t;
  if (!CurrentTarget(&t)) return 0;
  if (t.image == im->store.get()) return -1;
  if (!(bx0 < bx1 && by0 < by1)) return 0;
  // The doubles are clamped to -1 and 1e6 before the int casts, so huge bounds cannot overflow the
  // conversion. NaN bounds already failed the check above.
  int x0 = std::max(0, static_cast<int>(std::floor(std::max(bx0, -1.0))));
  int y0 = std::max(0, static_cast<int>(std::floor(std::max(by0, -1.0))));
  int x1 = std::min(t.w, static_cast<int>(std::ceil(std::min(bx1, 1e6))));
  int y1 = std::min(t.h, static_cast<int>(std::ceil(std::min(by1, 1e6))));
  if (x0 >= x1 || y0 >= y1) return 0;
  Blend b = MakeBlend(t);
  const PixelStore* st = im->store.get();
  for (int py = y0; py < y1; ++py) {
    std::uint32_t* drow = t.px + static_cast<std::size_t>(py) * t.stride;
    for (int px = x0; px < x1; ++px) {
      double u, v;
      // Samples at pixel centres. Points mapping outside the image rectangle are skipped.
      if (!fn(px + 0.5, py + 0.5, &u, &v)) continue;
      int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
      if (iu < 0 || iv < 0 || iu >= im->w || iv >= im->h) continue;
      // Mirroring flips the column after the bounds test, so it stays inside 0..w-1.
      if (mirror) iu = im->w - 1 - iu;
      std::uint32_t s = st->px[static_cast<std::size_t>(im->y + iv) * st->w + im->x + iu];
      b.Plot(drow + px, s, transparent != 0);
    }
  }
  if (t.image) t.image->Touch();
  return 0;
}

// xb is exclusive, and both ends are clamped to the target. std::max(xa, xb) keeps std::fill from
// receiving a reversed range when the span lies fully off the right edge.
void FillSpan(const Target& t, const Blend& b, int y, int xa, int xb, std::uint32_t rgb, int ea) {
  if (y < 0 || y >= t.h) return;
  xa = std::max(xa, 0);
  xb = std::min(xb, t.w);  // exclusive
  std::uint32_t* d = t.px + static_cast<std::size_t>(y) * t.stride;
  if (b.fast && ea == 255) {
    std::fill(d + xa, d + std::max(xa, xb), rgb);
    return;
  }
  for (int x = xa; x < xb; ++x) b.Put(d + x, rgb, ea);
}

// Everything a solid-colour shape needs, computed once per call.
struct Solid {
  Target t;
  Blend b;
  std::uint32_t rgb;
  int ea;
};

// False when there is no target, or when the opacity is 0 (param 0 outside none mode). Shapes then
// draw nothing and still return 0.
bool MakeSolid(unsigned int colour, Solid* s) {
  if (!CurrentTarget(&s->t)) return false;
  s->b = MakeBlend(s->t);
  s->rgb = s->b.Bright(colour);
  s->ea = s->b.Effective(255);
  return s->ea > 0;
}

}  // namespace

std::uint32_t* BackBuffer() { return g_back.data(); }
std::uint32_t* FrontBuffer() { return g_front.data(); }

// Drawing needs Running(). Otherwise every draw call becomes a no-op.
bool CurrentTarget(Target* out) {
  if (!Running()) return false;
  return TargetOf(g_target, out);
}

// Restores the defaults and blanks both screen buffers.
void ResetDrawState() {
  g_target = KIT_TARGET_BACK;
  g_mode = KIT_BLEND_NONE;
  g_param = 255;
  g_br = g_bg = g_bb = 255;
  std::fill(g_back.begin(), g_back.end(), 0u);
  std::fill(g_front.begin(), g_front.end(), 0u);
}

// Copies 4 bytes per pixel for the whole screen.
void PresentBackToFront() { std::memcpy(g_front.data(), g_back.data(), g_back.size() * 4); }

// Each mask byte acts as coverage and is scaled by param like a pixel alpha. The mask is w bytes
// per row, and zero bytes are skipped.
void BlendMask(int x, int y, const std::uint8_t* mask, int w, int h, std::uint32_t colour) {
  Target t;
  if (!CurrentTarget(&t)) return;
  Blend b = MakeBlend(t);
  std::uint32_t rgb = b.Bright(colour);
  // Limits mask columns and rows to those landing inside the target. Example: x=-2 starts at mask
  // column 2.
  int cx0 = std::max(0, -x), cx1 = std::min(w, t.w - x);
  int cy0 = std::max(0, -y), cy1 = std::min(h, t.h - y);
  for (int my = cy0; my < cy1; ++my) {
    const std::uint8_t* m = mask + static_cast<std::size_t>(my) * w;
    std::uint32_t* d = t.px + static_cast<std::size_t>(y + my) * t.stride + x;
    for (int mx = cx0; mx < cx1; ++mx) {
      int c = m[mx];
      if (!c) continue;
      int ea = b.Effective(c);
      if (ea) b.Put(d + mx, rgb, ea);
    }
  }
  if (t.image) t.image->Touch();
}

}  // namespace kit

using namespace kit;

// Each channel is clamped independently. Example: KitColor(300, -5, 128) is 0xFF0080.
unsigned int KitColor(int r, int g, int b) {
  auto c = [](int v) { return static_cast<unsigned>(std::clamp(v, 0, 255)); };
  return (c(r) << 16) | (c(g) << 8) | c(b);
}

// The target is validated now, but it is only stored as a handle and re-resolved on each draw.
int KitSetDrawTarget(int target) {
  Target t;
  if (!TargetOf(target, &t)) return -1;
  g_target = target;
  return 0;
}

int KitClearScreen() {
  Target t;
  if (!CurrentTarget(&t)) return 0;
  // Images are cleared to opaque black. Screens are cleared to 0, matching their zero alpha byte.
  std::uint32_t v = t.image ? 0xFF000000u : 0u;
  for (int y = 0; y < t.h; ++y) std::fill_n(t.px + static_cast<std::size_t>(y) * t.stride, t.w, v);
  if (t.image) t.image->Touch();
  return 0;
}

// An out-of-range mode is rejected with the state unchanged. An out-of-range param is clamped
// instead.
int KitSetBlendMode(int mode, int param) {
  if (mode < KIT_BLEND_NONE || mode > KIT_BLEND_SUB) return -1;
  g_mode = mode;
  g_param = std::clamp(param, 0, 255);
  return 0;
}

int KitSetDrawBrightness(int r, int g, int b) {
  g_br = std::clamp(r, 0, 255);
  g_bg = std::clamp(g, 0, 255);
  g_bb = std::clamp(b, 0, 255);
  return 0;
}

int KitDrawImage(int x, int y, int image, int transparent) {
  return DrawAxis(x, y, image, transparent, false);
}

int KitDrawImageMirrored(int x, int y, int image, int transparent) {
  return DrawAxis(x, y, image, transparent, true);
}

// The destination square of half-size r around (cx, cy) bounds the rotated image. Each centre is
// rotated back by the angle and divided by scale into image space. Example: angle 0, scale 2 and a
// 4x4 image map cx+0.5 to u=2.25, which is column 2.
int KitDrawImageRotated(int cx, int cy, double scale, double angle, int image, int transparent,
                        int mirror) {
  Image* im = GetImage(image);
  if (!im) return -1;
  if (!(scale > 0) || !std::isfinite(scale) || !std::isfinite(angle)) return 0;
  double c = std::cos(angle), s = std::sin(angle);
  double hw = im->w / 2.0, hh = im->h / 2.0;
  // Half the scaled diagonal plus one pixel of margin.
  double r = scale * std::sqrt(hw * hw + hh * hh) + 1;
  const double inv = 1.0 / scale;
  // Nudge off exact pixel edges so odd sizes sample consistently.
  constexpr double kBias = 1e-7;
  return DrawMapped(image, transparent, cx - r, cy - r, cx + r, cy + r, mirror != 0,
                    [&](double px, double py, double* u, double* v) {
                      double fx = px - cx, fy = py - cy;
                      *u = (fx * c + fy * s) * inv + hw + kBias;
                      *v = (-fx * s + fy * c) * inv + hh + kBias;
                      return true;
                    });
}

// Solves p = a + u*e + v*f + u*v*g for (u, v), with e = b - a, f = d - a and g = a - b + c - d.
// Eliminating u gives k2*v^2 + k1*v + k0 = 0. The corners' bounding box limits the pixels tested.
int KitDrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image,
                     int transparent) {
  Image* im = GetImage(image);
  if (!im) return -1;
  // Inverse bilinear mapping: a top-left, b top-right, c bottom-right, d bottom-left.
  const double ax = x1, ay = y1, bx = x2, by = y2, cx = x3, cy = y3, dx = x4, dy = y4;
  const double ex = bx - ax, ey = by - ay, fx = dx - ax, fy = dy - ay;
  const double gx = ax - bx + cx - dx, gy = ay - by + cy - dy;
  auto cross = [](double px, double py, double qx, double qy) { return px * qy - py * qx; };
  // k2 is near zero when the quad is a parallelogram, in which case the equation in v is linear.
  const double k2 = cross(gx, gy, fx, fy);
  const double w = im->w, h = im->h;
  double minX = std::min({ax, bx, cx, dx}), maxX = std::max({ax, bx, cx, dx});
  double minY = std::min({ay, by, cy, dy}), maxY = std::max({ay, by, cy, dy});
  return DrawMapped(image, transparent, minX, minY, maxX, maxY, false,
                    [&](double px, double py, double* u, double* v) {
                      double hx = px - ax, hy = py - ay;
                      double k1 = cross(ex, ey, fx, fy) + cross(hx, hy, gx, gy);
                      double k0 = cross(hx, hy, ex, ey);
                      // Recovers u from whichever coordinate has the larger denominator, for
                      // numerical stability. It fails only when both denominators are zero.
                      auto solveU = [&](double vv, double* uu) {
                        double denx = ex + gx * vv, deny = ey + gy * vv;
                        if (std::fabs(denx) >= std::fabs(deny)) {
                          if (denx == 0) return false;
                          *uu = (hx - fx * vv) / denx;
                        } else {
                          *uu = (hy - fy * vv) / deny;
                        }
                        return true;
                      };
                      double vv, uu;
                      // Linear case: v = -k0/k1. With k1 also zero there is no unique solution,
                      // and the pixel is skipped.
                      if (std::fabs(k2) < 1e-9) {
                        if (k1 == 0) return false;
                        vv = -k0 / k1;
                        if (!solveU(vv, &uu)) return false;
                      } else {
                        double disc = k1 * k1 - 4 * k0 * k2;
                        if (disc < 0) return false;
                        disc = std::sqrt(disc);
                        double ik2 = 0.5 / k2;
                        vv = (-k1 - disc) * ik2;
                        // The first root is kept only if it falls inside the unit square.
                        // Otherwise the other root is used.
                        if (!solveU(vv, &uu) || uu < 0 || uu > 1 || vv < 0 || vv > 1) {
                          vv = (-k1 + disc) * ik2;
                          if (!solveU(vv, &uu)) return false;
                        }
                      }
                      // The half-open [0, 1) range keeps u*w and v*h below the image size.
                      if (uu < 0 || uu >= 1 || vv < 0 || vv >= 1) return false;
                      *u = uu * w;
                      *v = vv * h;
                      return true;
                    });
}

// Reversed corners give a negative scale, which mirrors the image. Example: x1=10, x2=0, w=5 gives
// sx=-0.5, so px=9.5 maps to u=0.25, which is column 0.
int KitDrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent) {
  Image* im = GetImage(image);
  if (!im) return -1;
  if (x1 == x2 || y1 == y2) return 0;
  const double sx = im->w / (static_cast<double>(x2) - x1);
  const double sy = im->h / (static_cast<double>(y2) - y1);
  return DrawMapped(image, transparent, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2),
                    std::max(y1, y2), false, [&](double px, double py, double* u, double* v) {
                      *u = (px - x1) * sx;
                      *v = (py - y1) * sy;
                      return true;
                    });
}

// Covers columns x1..x2-1 and rows y1..y2-1 after ordering the corners. Empty sizes draw nothing.
int KitDrawRect(int x1, int y1, int x2, int y2, unsigned int colour, int filled) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) return 0;
  Solid s;
  if (!MakeSolid(colour, &s)) return 0;
  if (filled) {
    for (int y = std::max(y1, 0); y < std::min(y2, s.t.h); ++y)
      FillSpan(s.t, s.b, y, x1, x2, s.rgb, s.ea);
  } else {
    // Border of x1..x2-1 by y1..y2-1, every pixel once.
    FillSpan(s.t, s.b, y1, x1, x2, s.rgb, s.ea);
    // The guards stop one-pixel-high or one-pixel-wide rectangles from blending the same pixels
    // twice.
    if (y2 - 1 > y1) FillSpan(s.t, s.b, y2 - 1, x1, x2, s.rgb, s.ea);
    for (int y = std::max(y1 + 1, 0); y < std::min(y2 - 1, s.t.h); ++y) {
      FillSpan(s.t, s.b, y, x1, x1 + 1, s.rgb, s.ea);
      if (x2 - 1 > x1) FillSpan(s.t, s.b, y, x2 - 1, x2, s.rgb, s.ea);
    }
  }
  if (s.t.image) s.t.image->Touch();
  return 0;
}

// Pixels whose offset (dx, dy) has dx^2 + dy^2 <= r^2; the outline is that
// disc minus the disc of radius r - 1, row by row.
int KitDrawCircle(int x, int y, int radius, unsigned int colour, int filled) {
  // A negative radius draws nothing. Radius 0 draws one pixel.
  if (radius < 0) return 0;
  Solid s;
  if (!MakeSolid(colour, &s)) return 0;
  // Largest h with h*h <= r*r - dy*dy. The sqrt result is corrected both ways against double
  // rounding, and -1 means the row is outside the disc. Example: r=5, dy=3 gives 4, and r=4, dy=3
  // gives 2.
  auto half = [](long long r, long long dy) {
    long long q = r * r - dy * dy;
    if (q < 0) return -1LL;
    long long h = static_cast<long long>(std::sqrt(static_cast<double>(q)));
    while (h * h > q) --h;
    while ((h + 1) * (h + 1) <= q) ++h;
    return h;
  };
  // Iterates only the rows of the disc that fall inside the target.
  long long dyFirst = std::max<long long>(-radius, -static_cast<long long>(y));
  long long dyLast = std::min<long long>(radius, static_cast<long long>(s.t.h) - 1 - y);
  for (long long dy = dyFirst; dy <= dyLast; ++dy) {
    int py = static_cast<int>(y + dy);
    long long ho = half(radius, dy);
    // hi < 0 means the row has no inner hole, so the whole span is filled. This holds for filled
    // discs, radius 0 and rows beyond the inner radius. Example: r=5, dy=3 fills [x-4, x-2) and
    // [x+3, x+5).
    long long hi = (filled || radius == 0) ? -1 : half(radius - 1, dy);
    auto span = [&](long long a, long long b) {
      // Clamping to -1..w+1 keeps the values within int before FillSpan clamps them to the target.
      a = std::max<long long>(a, -1);
      b = std::min<long long>(b, s.t.w + 1);
      if (a < b) FillSpan(s.t, s.b, py, static_cast<int>(a), static_cast<int>(b), s.rgb, s.ea);
    };
    if (hi < 0) {
      span(x - ho, x + ho + 1);
    } else {
      span(x - ho, x - hi);
      span(x + hi + 1, x + ho + 1);
    }
  }
  if (s.t.image) s.t.image->Touch();
  return 0;
}

// Bresenham, both end points included.
int KitDrawLine(int x1, int y1, int x2, int y2, unsigned int colour) {
  // Differences are taken in long long so endpoints near the int limits cannot overflow. Each
  // pixel is blended once and off-target points are skipped.
  Solid s;
  if (!MakeSolid(colour, &s)) return 0;
  long long dx = std::llabs(static_cast<long long>(x2) - x1);
  long long dy = -std::llabs(static_cast<long long>(y2) - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  long long err = dx + dy;
  long long x = x1, y = y1;
  // Caps the walk at 4,000,000 steps.
  for (long long guard = 0; guard < 4000000; ++guard) {
    if (x >= 0 && y >= 0 && x < s.t.w && y < s.t.h)
      s.b.Put(s.t.px + static_cast<std::size_t>(y) * s.t.stride + x, s.rgb, s.ea);
    if (x == x2 && y == y2) break;
    long long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  if (s.t.image) s.t.image->Touch();
  return 0;
}

// Copies x1..x2-1 by y1..y2-1 of the draw target into the image's top-left.
int KitCopyScreenToImage(int x1, int y1, int x2, int y2, int image) {
  // Returns -1 for an unknown image or a target that no longer resolves. It returns 0 when not
  // running or when nothing overlaps.
  Image* dst = GetImage(image);
  if (!dst) return -1;
  if (!Running()) return 0;
  Target src;
  if (!TargetOf(g_target, &src)) return -1;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // A negative corner shifts where copying lands in the image. Example: x1=-3 starts at image
  // column 3.
  int ox = 0, oy = 0;  // where x1, y1 lands in the image
  if (x1 < 0) {
    ox = -x1;
    x1 = 0;
  }
  if (y1 < 0) {
    oy = -y1;
    y1 = 0;
  }
  x2 = std::min(x2, src.w);
  y2 = std::min(y2, src.h);
  int w = std::min(x2 - x1, dst->w - ox), h = std::min(y2 - y1, dst->h - oy);
  if (w <= 0 || h <= 0) return 0;
  PixelStore* st = dst->store.get();
  // Rows are staged first, so a copy whose source is the same store reads every pixel before any
  // is overwritten.
  std::vector<std::uint32_t> rows(static_cast<std::size_t>(w) * h);
  // Screen pixels get opaque alpha because the screen keeps that byte zero. Image pixels keep
  // their own alpha.
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* s = src.px + static_cast<std::size_t>(y1 + y) * src.stride + x1;
    for (int x = 0; x < w; ++x)
      rows[static_cast<std::size_t>(y) * w + x] = src.image ? s[x] : (s[x] | 0xFF000000u);
  }
  for (int y = 0; y < h; ++y)
    std::memcpy(st->px.data() + static_cast<std::size_t>(dst->y + oy + y) * st->w + dst->x + ox,
                rows.data() + static_cast<std::size_t>(y) * w, static_cast<std::size_t>(w) * 4);
  st->Touch();
  return 0;
}
