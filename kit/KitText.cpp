// Text: Shift-JIS in, UTF-8 only at the rasteriser. Glyph runs are rendered
// once per (font, text) by SDL_ttf (used as a rasteriser only, no video) and
// kept as coverage masks, so steady-state text costs one masked blend.
#include "kit/KitInternal.h"
#include "kit/kit.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <unordered_map>

namespace kit {
namespace {

// Turns Shift-JIS strings into pixels by splitting text into lines, converting each line to UTF-8
// with iconv, rasterising it in white with SDL_ttf, and caching its alpha as a coverage mask keyed
// by font handle, size, boldness and the raw bytes. Drawing blends each cached mask in the
// requested colour, with lines one line skip apart. Face names are resolved to font files through
// fontconfig, and each result is remembered per name. TTF fonts open lazily on first draw or
// measure. Handle -1 is the default font, whose size KitSetFontSize changes; created fonts are
// numbered from 1, and ResetText closes them all and empties the cache.
constexpr int kDefaultSize = 16;
constexpr int kBoldThickness = 7;  // thickness at or above this renders bold
// On a miss with 2048 masks already cached, the whole cache is dropped before inserting, which
// invalidates every mask pointer handed out earlier.
constexpr std::size_t kCacheLimit = 2048;

struct Font {
  std::string file;
  int size = kDefaultSize;
  bool bold = false;
  TTF_Font* ttf = nullptr;  // opened on first use
};

// Holds one alpha byte per pixel, row-major; a 0x0 mask stands for an empty or unrenderable line
// and is cached like any other.
struct Mask {
  int w = 0, h = 0;
  std::vector<std::uint8_t> a;
};

bool g_ttfReady = false;
int g_defaultSize = kDefaultSize;
Font g_default;
std::map<int, Font> g_fonts;  // created fonts; handles from 1
int g_nextFont = 1;
std::unordered_map<std::string, Mask> g_cache;
iconv_t g_iconv = reinterpret_cast<iconv_t>(-1);
// Remembers each face's result, including an empty string for no match, so a failed face is not
// searched again; a null face and an empty one share the key "".
std::map<std::string, std::string> g_faceFiles;

// Tries the requested face, then IPAGothic, then fontconfig's default pattern, every attempt
// asking for Japanese support; the first non-empty file wins.
std::string FindFontFile(const char* face) {
  std::string key = face ? face : "";
  auto it = g_faceFiles.find(key);
  if (it != g_faceFiles.end()) return it->second;
  std::string result;
  if (FcInit()) {
    auto match = [](const char* family, bool wantJa) -> std::string {
      FcPattern* pat = family ? FcNameParse(reinterpret_cast<const FcChar8*>(family))
                              : FcPatternCreate();
      if (!pat) return {};
      if (wantJa) FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
      FcConfigSubstitute(nullptr, pat, FcMatchPattern);
      FcDefaultSubstitute(pat);
      FcResult res;
      FcPattern* m = FcFontMatch(nullptr, pat, &res);
      std::string out;
      FcChar8* file = nullptr;
      FcLangSet* langs = nullptr;
      if (m && FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch) {
        // FcFontMatch returns the closest font even when none covers Japanese, so the match's
        // language set is checked; only FcLangDifferentLang rejects it, which means a Japanese
        // font for another territory still counts.
        bool ja = FcPatternGetLangSet(m, FC_LANG, 0, &langs) == FcResultMatch &&
                  FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) != FcLangDifferentLang;
        if (ja || !wantJa) out = reinterpret_cast<const char*>(file);
      }
      if (m) FcPatternDestroy(m);
      FcPatternDestroy(pat);
      return out;
    };
    if (face && *face) {
      std::string utf8 = SjisToUtf8(face, std::strlen(face));
      result = match(utf8.c_str(), true);
    }
    if (result.empty()) result = match("IPAGothic", true);
    if (result.empty()) result = match(nullptr, true);
  }
  g_faceFiles[key] = result;
  return result;
}

// Returns the already opened font, or opens it at its size clamped to 1..512; an empty file gives
// null, and a failed open leaves ttf null so the next call tries again.
TTF_Font* Open(Font* f) {
  if (f->ttf) return f->ttf;
  if (f->file.empty()) return nullptr;
  if (!g_ttfReady) {
    if (TTF_Init() != 0) return nullptr;
    g_ttfReady = true;
  }
  f->ttf = TTF_OpenFont(f->file.c_str(), std::clamp(f->size, 1, 512));
  if (f->ttf) {
    TTF_SetFontStyle(f->ttf, f->bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontHinting(f->ttf, TTF_HINTING_NORMAL);
  }
  return f->ttf;
}

void Close(Font* f) {
  if (f->ttf) TTF_CloseFont(f->ttf);
  f->ttf = nullptr;
}

// Handle -1 is the default font, whose file is looked up on first use; any other handle must be a
// created font, so 0 and deleted handles give null.
Font* FontOf(int handle) {
  if (handle == -1) {
    if (g_default.file.empty()) g_default.file = FindFontFile(nullptr);
    return &g_default;
  }
  auto it = g_fonts.find(handle);
  return it == g_fonts.end() ? nullptr : &it->second;
}

// Handle 3 at size 24 in bold gives "3/24/1:" followed by the raw bytes, so changing the default
// size yields new entries instead of stale masks.
std::string CacheKey(int handle, const Font* f, const std::string& text) {
  char head[48];
  std::snprintf(head, sizeof(head), "%d/%d/%d:", handle, f->size, f->bold ? 1 : 0);
  return head + text;
}

// Renders one line (Shift-JIS) into a cached coverage mask.
const Mask* LineMask(int handle, const std::string& line) {
  Font* f = FontOf(handle);
  if (!f) return nullptr;
  std::string key = CacheKey(handle, f, line);
  auto it = g_cache.find(key);
  if (it != g_cache.end()) return &it->second;
  Mask m;
  TTF_Font* ttf = Open(f);
  if (ttf && !line.empty()) {
    std::string utf8 = SjisToUtf8(line.data(), line.size());
    SDL_Color white{255, 255, 255, 255};
    if (SDL_Surface* s = utf8.empty() ? nullptr : TTF_RenderUTF8_Blended(ttf, utf8.c_str(), white)) {
      // Converting to ARGB8888 puts coverage in the top byte of each 32-bit pixel whatever format
      // the rasteriser used; rows are located by pitch, which may exceed w * 4.
      SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(s);
      if (conv) {
        m.w = conv->w;
        m.h = conv->h;
        m.a.resize(static_cast<std::size_t>(m.w) * m.h);
        SDL_LockSurface(conv);
        for (int y = 0; y < m.h; ++y) {
          auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(conv->pixels) +
                                                              static_cast<std::size_t>(y) * conv->pitch);
          for (int x = 0; x < m.w; ++x) m.a[static_cast<std::size_t>(y) * m.w + x] = row[x] >> 24;
        }
        SDL_UnlockSurface(conv);
        SDL_FreeSurface(conv);
      }
    }
  }
  if (g_cache.size() >= kCacheLimit) g_cache.clear();
  return &g_cache.emplace(std::move(key), std::move(m)).first->second;
}

// When the font cannot be opened the skip is 0, so every line lands at the same y.
int LineHeight(int handle) {
  Font* f = FontOf(handle);
  TTF_Font* ttf = f ? Open(f) : nullptr;
  return ttf ? TTF_FontLineSkip(ttf) : 0;
}

// Splits on '\n' and drops '\r', so "a\r\nb\n" gives "a", "b" and an empty last line; the second
// byte of a Shift-JIS pair is copied without being tested, and empty input still gives one empty
// line.
std::vector<std::string> SplitLines(const char* text, std::size_t length) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < length; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (KitIsLeadByte(c) && i + 1 < length) {
      lines.back() += static_cast<char>(c);
      lines.back() += text[++i];
    } else if (c == '\n') {
      lines.emplace_back();
    } else if (c != '\r') {
      lines.back() += static_cast<char>(c);
    }
  }
  return lines;
}

// The font is checked before the running state, so a bad handle reports -1 even when not running;
// each line, empty or not, moves down one line skip, and the colour's top byte is stripped.
int Draw(int x, int y, const char* text, std::size_t length, unsigned int colour, int font) {
  if (!text) return -1;
  if (!FontOf(font)) return -1;
  if (!Running()) return 0;
  int lineSkip = LineHeight(font);
  int dy = y;
  for (const std::string& line : SplitLines(text, length)) {
    if (const Mask* m = LineMask(font, line); m && m->w > 0)
      BlendMask(x, dy, m->a.data(), m->w, m->h, colour & kRgbMask);
    dy += lineSkip;
  }
  return 0;
}

// A negative length measures the whole string; the result is the widest line's mask width, and
// measuring renders and caches masks even when the kit is not running.
int Width(const char* text, int length, int font) {
  if (!text || !FontOf(font)) return -1;
  std::size_t n = std::strlen(text);
  if (length >= 0) n = std::min(n, static_cast<std::size_t>(length));
  int w = 0;
  for (const std::string& line : SplitLines(text, n))
    if (const Mask* m = LineMask(font, line)) w = std::max(w, m->w);
  return w;
}

// The first pass formats from a copy because vsnprintf consumes the list. A 600-byte result
// overflows the 512-byte buffer, so it is formatted again from ap into 601 bytes and trimmed to
// 600. A formatting error yields an empty string.
std::string FormatV(const char* format, va_list ap) {
  va_list copy;
  va_copy(copy, ap);
  char small[512];
  int n = std::vsnprintf(small, sizeof(small), format, copy);
  va_end(copy);
  if (n < 0) return {};
  if (static_cast<std::size_t>(n) < sizeof(small)) return std::string(small, n);
  std::string out(static_cast<std::size_t>(n) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), format, ap);
  out.resize(n);
  return out;
}

}  // namespace

// CP932 is Microsoft's Shift-JIS variant; if iconv cannot open it, the bytes are returned
// unchanged.
std::string SjisToUtf8(const char* text, std::size_t length) {
  if (g_iconv == reinterpret_cast<iconv_t>(-1)) {
    g_iconv = iconv_open("UTF-8", "CP932");
    if (g_iconv == reinterpret_cast<iconv_t>(-1)) return std::string(text, length);
  }
  iconv(g_iconv, nullptr, nullptr, nullptr, nullptr);
  std::string out;
  // Every CP932 character of one or two bytes becomes at most three UTF-8 bytes, and each '?'
  // replaces at least one input byte, so three bytes per input byte plus slack is enough.
  out.resize(length * 3 + 4);
  char* in = const_cast<char*>(text);
  std::size_t inLeft = length;
  char* o = out.data();
  std::size_t outLeft = out.size();
  while (inLeft > 0) {
    if (iconv(g_iconv, &in, &inLeft, &o, &outLeft) != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) break;
    // Invalid or truncated sequence: show '?' and go on after it.
    std::size_t skip = (KitIsLeadByte(static_cast<unsigned char>(*in)) && inLeft >= 2) ? 2 : 1;
    in += skip;
    inLeft -= skip;
    if (outLeft > 0) {
      *o++ = '?';
      --outLeft;
    }
  }
  out.resize(out.size() - outLeft);
  return out;
}

// Face lookups, the iconv converter and SDL_ttf's initialisation survive the reset.
void ResetText() {
  for (auto& [h, f] : g_fonts) Close(&f);
  g_fonts.clear();
  g_nextFont = 1;
  Close(&g_default);
  g_defaultSize = kDefaultSize;
  g_default.size = kDefaultSize;
  g_cache.clear();
}

}  // namespace kit

using namespace kit;

int KitSetFontSize(int size) {
  if (size <= 0) return -1;
  // An unchanged size keeps the font open; otherwise closing it makes the next use reopen at the
  // new size, while masks of the old size stay cached under their old keys.
  if (size == g_default.size && size == g_defaultSize) return 0;
  Close(&g_default);
  g_defaultSize = size;
  g_default.size = size;
  return 0;
}

// Fails with -1 when no Japanese-capable font file is found; a non-positive size becomes 16, and
// the font opens only on first draw or measure. The trailing parameters are ignored.
int KitCreateFont(const char* face, int size, int thickness, int, int, int, int, int, int) {
  Font f;
  f.file = FindFontFile(face);
  if (f.file.empty()) return -1;
  f.size = size > 0 ? size : kDefaultSize;
  f.bold = thickness >= kBoldThickness;
  int h = g_nextFont++;
  g_fonts.emplace(h, std::move(f));
  return h;
}

// Only created fonts can be deleted; -1, the default, is not in the map and gives -1.
int KitDeleteFont(int font) {
  auto it = g_fonts.find(font);
  if (it == g_fonts.end()) return -1;
  Close(&it->second);
  g_fonts.erase(it);
  // Cached masks of this handle stay keyed by it; handles are never reused.
  return 0;
}

int KitDrawTextFormat(int x, int y, unsigned int colour, const char* format, ...) {
  if (!format) return -1;
  va_list ap;
  va_start(ap, format);
  std::string s = FormatV(format, ap);
  va_end(ap);
  return Draw(x, y, s.data(), s.size(), colour, -1);
}

int KitDrawTextFormatWithFont(int x, int y, unsigned int colour, int font, const char* format, ...) {
  if (!format) return -1;
  va_list ap;
  va_start(ap, format);
  std::string s = FormatV(format, ap);
  va_end(ap);
  return Draw(x, y, s.data(), s.size(), colour, font);
}

int KitDrawTextWithFont(int x, int y, const char* text, unsigned int colour, int font) {
  if (!text) return -1;
  return Draw(x, y, text, std::strlen(text), colour, font);
}

int KitTextWidth(const char* text, int length) { return Width(text, length, -1); }

int KitTextWidthWithFont(const char* text, int length, int font) {
  return Width(text, length, font);
}
