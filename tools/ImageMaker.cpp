// Stand-in pictures: every file of the image bank at its exact size and cell
// grid, drawn so that things can be told apart in play.
#include <cmath>
#include <cstring>
#include <string>

#include "core/ImageBank.h"
#include "tools/AssetMaker.h"
#include "tools/Canvas.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Each kind selects one drawing routine in MakeImage and, through SheetSize, the picture's size.
// Title, Background, CutIn and both tile kinds are saved without alpha.
enum class Kind {
  Title, Background, Door, Status, Treasure, Spike, Object, Digits,
  SolidTile, AutoTile, Water, CutIn, Change, Character, Effect
};

// Drops the last extension only: "title.png" gives "title", "a.b.png" gives "a.b", and a name
// without a dot is returned whole.
std::string Stem(const char* file) {
  std::string s = file;
  std::size_t dot = s.rfind('.');
  return dot == std::string::npos ? s : s.substr(0, dot);
}

bool StartsWith(const std::string& s, const char* prefix) {
  // compare limits the length to the string, so a string shorter than the prefix does not match.
  return s.compare(0, std::strlen(prefix), prefix) == 0;
}

// Tests run top to bottom and the first match wins. The digit slot range comes before the map
// names, and "map04" is tested before the general "map" prefix, so it becomes Water. The slot test
// for effects comes after every named case, so a named sheet keeps its kind whatever its slot.
// Background also needs count 0, so a "back" sheet with cells is not one.
Kind Classify(const ImageSheet& sheet) {
  const std::string stem = Stem(sheet.file);
  if (stem == "title") return Kind::Title;
  if (sheet.count == 0 && StartsWith(stem, "back")) return Kind::Background;
  if (stem == "door") return Kind::Door;
  if (stem == "stetus") return Kind::Status;
  if (stem == "treasure") return Kind::Treasure;
  if (StartsWith(stem, "hari")) return Kind::Spike;
  if (stem == "object") return Kind::Object;
  if (sheet.slot >= IMG_DIGITS && sheet.slot < IMG_ENEMY) return Kind::Digits;
  if (stem == "map04") return Kind::Water;
  if (stem == "map00" || stem == "map03" || stem == "map06") return Kind::SolidTile;
  if (StartsWith(stem, "map")) return Kind::AutoTile;
  if (stem == "cutin") return Kind::CutIn;
  if (stem == "change") return Kind::Change;
  if (sheet.slot < IMG_DIGITS || stem == "target" || stem == "nomi") return Kind::Effect;
  return Kind::Character;
}

void SheetSize(const ImageSheet& sheet, Kind kind, int* w, int* h) {
  // A gridded sheet is exactly its grid; only sheets without cells fall back to a size per kind.
  if (sheet.count > 0) {
    *w = sheet.across * sheet.cellWidth;
    *h = sheet.down * sheet.cellHeight;
    return;
  }
  switch (kind) {
    case Kind::Title:
    case Kind::Background: *w = 640, *h = 480; return;
    case Kind::Status: *w = 360, *h = 54; return;  // covers every cut-out
    default: *w = 50, *h = 50; return;             // door, chest, spikes: one tile
  }
}

// Shared ink and white for outlines and labels.
const Rgba kInk = MakeRgba(20, 20, 28);
const Rgba kWhite = MakeRgba(255, 255, 255);

// File stem and cell index, shrunk to whatever fits the cell.
void CellLabel(Canvas& c, int x, int y, int w, int h, const std::string& stem, int index,
               bool withIndex = true) {
  // Scale 3 needs a cell of at least 300 by 120, and scale 2 at least 140 by 60.
  int scale = w >= 300 && h >= 120 ? 3 : (w >= 140 && h >= 60 ? 2 : 1);
  std::string name = stem;
  for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  std::string number = "#" + std::to_string(index);
  int room = w - 4;
  // The last glyph needs 5 units, not 6, hence the + scale. A 50 wide cell at scale 1 has room 46
  // and fits (46 + 1) / 6 = 7 characters, 41 pixels. Longer names are cut, not wrapped.
  int maxChars = (room + scale) / (kGlyphAdvance * scale);
  if (static_cast<int>(name.size()) > maxChars) name.resize(maxChars > 0 ? maxChars : 0);
  // One text line plus two units of gap. The text starts 2 + scale in from the corner, which
  // leaves space for the outline.
  int line = (kGlyphHeight + 2) * scale;
  int tx = x + 2 + scale, ty = y + 2 + scale;
  // Two lines when the cell is tall enough (21 pixels at scale 1); otherwise only the number, at
  // scale 1, when it fits; otherwise no label.
  if (h >= 2 * line + 3) {
    c.OutlinedText(tx, ty, name, kWhite, kInk, scale);
    if (withIndex) c.OutlinedText(tx, ty + line, number, kWhite, kInk, scale);
  } else if (withIndex && h >= line + 2 && TextWidth(number) <= room) {
    c.OutlinedText(tx, ty, number, kWhite, kInk, 1);
  }
}

// Steps the hue by a fixed fraction per sheet, wrapped into 0..1, so neighbouring sheets differ:
// indices 1, 2 and 3 give 0.618, 0.236 and 0.854.
double SheetHue(std::size_t sheetIndex) { return std::fmod(sheetIndex * 0.6180339887, 1.0); }

// A figure: a body, an eye and an arrow on its right side (facing right is the
// unmirrored picture), the cell outlined and labelled.
void DrawCharacterCell(Canvas& c, int x, int y, int w, int h, double hue, const std::string& stem,
                       int index) {
  // Clips to the cell so nothing spills into neighbouring cells; the clip is reset at the end.
  c.SetClip(x, y, w, h);
  int m = std::min(w, h);
  int inset = std::max(1, m / 10);
  // Odd frames sit lower by half the inset, and the body darkens by 0.06 per step of index % 3, so
  // consecutive frames differ. A 50 by 50 cell gets inset 5 and a bob of 2 on odd frames.
  int bob = (index % 2) * std::max(1, inset / 2);
  Rgba body = FromHsv(hue, 0.55, 0.92 - 0.06 * (index % 3));
  c.FillEllipse(x + inset, y + inset + bob, w - 2 * inset, h - 2 * inset - bob, body);
  c.Ellipse(x + inset, y + inset + bob, w - 2 * inset, h - 2 * inset - bob, Shade(body, 0.45),
            std::max(1, m / 40));
  // Eye on the right, looking right.
  int er = std::max(2, m / 9);
  // The eye's centre sits 70 % across and 30 % down, and the pupil is pushed against its right
  // side.
  int ex = x + w * 7 / 10 - er, ey = y + h * 3 / 10 - er + bob;
  c.FillEllipse(ex, ey, 2 * er, 2 * er, kWhite);
  int pr = std::max(1, er / 2);
  c.FillEllipse(ex + 2 * er - 2 * pr, ey + er - pr, 2 * pr, 2 * pr, kInk);
  // Arrow at the right edge.
  int a = std::max(3, m / 7);
  // The arrow's tip is 2 pixels inside the right edge, with half height a.
  int ax = x + w - 2, ay = y + h / 2;
  c.FillTriangle(ax, ay, ax - a, ay - a, ax - a, ay + a, MakeRgba(255, 220, 40));
  // Frame and label go last so they stay on top.
  c.Frame(x, y, w, h, Shade(body, 0.35));
  CellLabel(c, x, y, w, h, stem, index);
  c.ResetClip();
}

// An attack or effect frame: a burst that grows over the frames.
void DrawEffectCell(Canvas& c, int x, int y, int w, int h, double hue, const std::string& stem,
                    int index, int count) {
  c.SetClip(x, y, w, h);
  // The partial alpha makes the burst translucent, which works because effect sheets are saved
  // with alpha.
  Rgba outer = FromHsv(hue, 0.85, 1.0, 170);
  Rgba inner = FromHsv(hue, 0.35, 1.0, 230);
  // The burst grows linearly to full size on the last frame; with count 4 the factors are 0.5875,
  // 0.725, 0.8625 and 1.0.
  double grow = 0.45 + 0.55 * (index + 1) / count;
  int bw = std::max(1, static_cast<int>((w - 2) * grow)), bh = std::max(1, static_cast<int>((h - 2) * grow));
  int bx = x + (w - bw) / 2, by = y + (h - bh) / 2;
  c.FillEllipse(bx, by, bw, bh, outer);
  c.FillEllipse(bx + bw / 4, by + bh / 4, bw / 2, bh / 2, inner);
  int cx = x + w / 2, cy = y + h / 2;
  // Eight spokes 45 degrees apart, turned by 0.3 radians per frame, each reaching the burst's
  // edge.
  for (int k = 0; k < 8; ++k) {
    double ang = k * kPi / 4 + index * 0.3;
    c.Line(cx, cy, cx + static_cast<int>(std::cos(ang) * bw / 2),
           cy + static_cast<int>(std::sin(ang) * bh / 2), inner, std::max(1, std::min(w, h) / 40));
  }
  c.Frame(x, y, w, h, Shade(outer, 0.5));
  CellLabel(c, x, y, w, h, stem, index);
  c.ResetClip();
}

Rgba DigitColour(const std::string& stem) {
  // Stems not listed get white.
  if (stem == "bnum") return MakeRgba(100, 150, 255);
  if (stem == "gnum") return MakeRgba(100, 235, 100);
  if (stem == "rnum") return MakeRgba(255, 90, 90);
  if (stem == "num2") return MakeRgba(255, 225, 80);
  return kWhite;
}

void DrawDigitSheet(Canvas& c, const ImageSheet& s, const std::string& stem) {
  Rgba colour = DigitColour(stem);
  // Pixels per glyph unit come from the cell less a 2 pixel margin; then sx is held to sy, and sy
  // to twice sx. A 7 by 30 cell starts at 1 and 4 and ends at 1 and 2.
  int sx = std::max(1, (s.cellWidth - 2) / kGlyphWidth);
  int sy = std::max(1, (s.cellHeight - 2) / kGlyphHeight);
  sx = std::min(sx, sy), sy = std::min(sy, 2 * sx);
  for (int i = 0; i < s.count; ++i) {
    int x = (i % s.across) * s.cellWidth, y = (i / s.across) * s.cellHeight;
    // Digit i is centred in cell i, and cells run row by row, across per row.
    int gx = x + (s.cellWidth - kGlyphWidth * sx) / 2, gy = y + (s.cellHeight - kGlyphHeight * sy) / 2;
    std::string digit(1, static_cast<char>('0' + i));
    c.SetClip(x, y, s.cellWidth, s.cellHeight);
    // Eight one-pixel offset copies in ink make an outline, as OutlinedText does, but with
    // separate x and y scales.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (dx || dy) c.Text(gx + dx, gy + dy, digit, kInk, sx, sy);
    c.Text(gx, gy, digit, colour, sx, sy);
    c.ResetClip();
  }
}

// Brick pattern of period 50 across and down, so single tiles join up.
void BrickPattern(Canvas& c, int x0, int y0, int w, int h, Rgba base) {
  Rgba mortar = Shade(base, 0.55), light = Shade(base, 1.15);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Courses are 25 pixels tall and bricks 50 wide, with every other course shifted by 25.
      // Local 0 is mortar and local 1 a highlight. The pattern depends only on x and y modulo 50,
      // so tiles placed side by side join.
      int ly = y % 25, row = (y / 25) % 2;
      int lx = (x + row * 25) % 50;
      Rgba p = base;
      if (ly == 0 || lx == 0) p = mortar;
      else if (ly == 1 || lx == 1) p = light;
      c.Put(x0 + x, y0 + y, p);
    }
  }
}

// 4x4 cells of 25 pixels: the outer ring is the block's edge, the inner four
// are plain fill; the fill repeats every 25 pixels so any choice joins up.
void DrawAutoTile(Canvas& c, Rgba base) {
  Rgba dot = Shade(base, 0.8), top = Shade(base, 1.35), edge = Shade(base, 0.5);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      int lx = x % 25, ly = y % 25;
      // The speckles depend only on the position within a 25 pixel cell, so every cell has the
      // same texture.
      Rgba p = ((lx + 2 * ly) % 12 == 0 || (lx * 3 + ly) % 17 == 0) ? dot : base;
      if (x < 3 || x >= 97 || y >= 97) p = edge;
      // The top highlight is assigned last, so it overrides the side edges in the first five rows.
      if (y < 5) p = top;
      c.Put(x, y, p);
    }
  }
}

void DrawWater(Canvas& c) {
  Rgba deep = MakeRgba(40, 90, 210), wave = MakeRgba(120, 180, 255);
  c.FillRect(0, 0, 50, 50, deep);
  for (int x = 0; x < 50; ++x) {
    for (int k = 0; k < 2; ++k) {
      // Two wave lines near y 12 and 37, each 2 pixels thick with amplitude 3 and a period of 25
      // pixels. That period divides the 50 pixel tile, so the waves meet across tiles.
      int y = 12 + 25 * k + static_cast<int>(std::lround(3 * std::sin(2 * kPi * x / 25.0)));
      c.Put(x, y, wave);
      c.Put(x, y + 1, wave);
    }
  }
  // The edge picture is stamped every 10 pixels along a shore: foam in its corner.
  c.FillEllipse(50, 0, 10, 10, MakeRgba(210, 240, 255, 230));
}

void DrawTitle(Canvas& c) {
  c.VerticalGradient(0, 0, 640, 480, MakeRgba(10, 20, 60), MakeRgba(70, 30, 90));
  // Sixty stars at (i * 97) mod 640, (i * 53) mod 260, the same on every run.
  for (int i = 0; i < 60; ++i) c.Put((i * 97) % 640, (i * 53) % 260, MakeRgba(230, 230, 255));
  int scale = 14;
  std::string title = "RUVAK";
  // "RUVAK" at scale 14 is (5 * 6 - 1) * 14 = 406 wide, so it starts at x 117.
  int tw = TextWidth(title, scale);
  c.OutlinedText((640 - tw) / 2, 60, title, MakeRgba(255, 210, 60), MakeRgba(90, 40, 0), scale);
  std::string sub = "NO DENSETSU";
  c.OutlinedText((640 - TextWidth(sub, 3)) / 2, 180, sub, kWhite, kInk, 3);
  // The cursor stands at x 300, y 310 and 370; the choices sit to its right.
  c.OutlinedText(340, 312, "NEW GAME", kWhite, kInk, 2);
  c.OutlinedText(340, 372, "CONTINUE", kWhite, kInk, 2);
  c.Text(8, 466, "STAND-IN DATA", MakeRgba(160, 160, 200));
}

void DrawBackground(Canvas& c, int n) {
  // Each background number gets its own hue, 0.37 further round the wheel per step.
  double hue = std::fmod(0.55 + n * 0.37, 1.0);
  c.VerticalGradient(0, 0, 640, 480, FromHsv(hue, 0.35, 1.0), FromHsv(hue, 0.6, 0.55));
  Rgba far = FromHsv(hue + 0.05, 0.45, 0.6), near = FromHsv(hue + 0.1, 0.55, 0.4);
  // Per column, the far ridge is filled down from about y 300 and the near ridge from about y 380.
  // The far one goes first, so the near ridge covers it.
  for (int x = 0; x < 640; ++x) {
    int h1 = 300 + static_cast<int>(40 * std::sin(2 * kPi * x / 640.0 * (1 + n % 3) + n));
    int h2 = 380 + static_cast<int>(25 * std::sin(2 * kPi * x / 320.0 + n * 2));
    c.FillRect(x, h1, 1, 480 - h1, far);
    c.FillRect(x, h2, 1, 480 - h2, near);
  }
  c.OutlinedText(20, 20, "BACKGROUND " + std::to_string(n), kWhite, kInk, 3);
}

void DrawDoor(Canvas& c) {
  c.FillRect(4, 2, 42, 48, MakeRgba(120, 70, 30));
  c.Frame(4, 2, 42, 48, MakeRgba(60, 30, 10), 3);
  c.FillRect(24, 5, 2, 45, MakeRgba(80, 45, 15));
  c.FillEllipse(36, 26, 5, 5, MakeRgba(250, 210, 60));
  c.OutlinedText(8, 10, "DOOR", kWhite, kInk, 1);
  c.FillTriangle(25, 34, 19, 40, 31, 40, MakeRgba(255, 230, 90));  // "press up"
}

void DrawTreasure(Canvas& c) {
  Rgba wood = MakeRgba(150, 90, 30), band = MakeRgba(240, 200, 60);
  c.FillRect(5, 18, 40, 30, wood);
  c.FillEllipse(5, 8, 40, 20, Shade(wood, 1.15));
  c.Frame(5, 18, 40, 30, Shade(wood, 0.5), 2);
  c.FillRect(5, 26, 40, 4, band);
  c.FillRect(22, 24, 6, 9, band);
  c.OutlinedText(11, 36, "CHEST", kWhite, kInk, 1);
}

void DrawSpike(Canvas& c, bool both) {
  Rgba metal = both ? MakeRgba(190, 120, 230) : MakeRgba(200, 200, 210);
  Rgba dark = Shade(metal, 0.5);
  c.FillRect(0, both ? 18 : 36, 50, both ? 14 : 14, dark);
  for (int k = 0; k < 5; ++k) {
    int x = k * 10;
    // Five spikes 10 pixels apart, with tips at y 4 over a base at y 36; the two-sided variant
    // adds downward spikes from y 18 to 46.
    c.FillTriangle(x, 36, x + 5, 4, x + 9, 36, metal);
    if (both) c.FillTriangle(x, 18, x + 5, 46, x + 9, 18, metal);
  }
  c.OutlinedText(2, 39, both ? "HARI2" : "HARI", kWhite, kInk, 1);
}

void DrawObjects(Canvas& c) {
  // Two icons side by side: a gold disc marked '$' from x 1, and a green box marked '?' from x 22.
  c.FillEllipse(1, 1, 18, 18, MakeRgba(250, 200, 40));
  c.Ellipse(1, 1, 18, 18, MakeRgba(150, 100, 0));
  c.Text(8, 6, "$", MakeRgba(120, 80, 0));
  c.FillRect(22, 4, 16, 14, MakeRgba(90, 200, 120));
  c.Frame(22, 4, 16, 14, MakeRgba(20, 90, 40));
  c.Text(28, 7, "?", kWhite);
}

// The status-bar sheet: each cut-out gets a recognisable piece.
void DrawStatusSheet(Canvas& c) {
  // Panel alpha 220 leaves the ornaments and the status box slightly translucent.
  Rgba panel = MakeRgba(60, 60, 160, 220), rim = MakeRgba(200, 200, 255);
  // 26, 27: the corner ornaments of the bar.
  for (int k = 0; k < 2; ++k) {
    int x = 80 * k;
    c.FillEllipse(x + 4, 4, 46, 46, panel);
    c.Ellipse(x + 4, 4, 46, 46, rim, 2);
    c.OutlinedText(x + 15, 21, k == 0 ? "RV" : "<>", kWhite, kInk, 2);
  }
  // Centres text in a box and clips it there, so it cannot leave its cut-out.
  auto label = [&](int x, int y, int w, int h, const char* text, int scale) {
    c.SetClip(x, y, w, h);
    c.OutlinedText(x + (w - TextWidth(text, scale)) / 2, y + (h - kGlyphHeight * scale) / 2, text,
                   MakeRgba(255, 240, 150), kInk, scale);
    c.ResetClip();
  };
  label(160, 0, 43, 34, "LV", 2);   // 28
  label(203, 0, 26, 16, "HP", 1);   // 29
  label(203, 19, 26, 15, "MS", 1);  // 30
  label(233, 0, 37, 19, "EXP", 1);  // 31
  c.Frame(160, 34, 112, 20, MakeRgba(230, 230, 230), 1);  // 32: gauge frame
  c.Frame(161, 35, 110, 18, kInk, 1);
  c.SetClip(233, 19, 13, 15);  // 33: slash
  c.Line(242, 21, 236, 31, kWhite, 2);
  c.ResetClip();
  label(252, 20, 33, 14, "ATK", 1);  // 34
  c.FillRect(287, 1, 71, 32, panel);  // 35
  c.Frame(286, 0, 73, 34, rim);
  label(286, 0, 73, 34, "STATUS", 1);
  // 36: the hand cursor, pointing right.
  c.SetClip(273, 34, 28, 19);
  c.FillRect(275, 40, 12, 7, MakeRgba(255, 255, 255));
  c.FillTriangle(286, 36, 299, 43, 286, 50, MakeRgba(255, 220, 60));
  c.Frame(275, 40, 12, 7, kInk);
  c.ResetClip();
  // 37: the star.
  c.SetClip(310, 36, 20, 17);
  c.FillTriangle(320, 36, 312, 52, 328, 52, MakeRgba(255, 230, 50));
  c.FillTriangle(310, 41, 330, 41, 320, 50, MakeRgba(255, 230, 50));
  c.ResetClip();
}

void DrawChangeIcons(Canvas& c) {
  const char* names[4] = {"FIRE", "EARTH", "WATER", "WIND"};
  const Rgba colours[4] = {MakeRgba(230, 70, 40), MakeRgba(170, 120, 60), MakeRgba(60, 120, 240),
                           MakeRgba(70, 200, 90)};
  // Eight 80 pixel icons in a row. Colours and names repeat every four, and the second four get a
  // yellow rim and the word RETURN.
  for (int i = 0; i < 8; ++i) {
    int x = i * 80;
    Rgba col = colours[i % 4];
    c.SetClip(x, 0, 80, 80);
    c.FillEllipse(x + 4, 4, 72, 72, col);
    c.Ellipse(x + 4, 4, 72, 72, i < 4 ? kWhite : MakeRgba(255, 230, 60), 3);
    std::string name = names[i % 4];
    c.OutlinedText(x + (80 - TextWidth(name, 2)) / 2, 26, name, kWhite, kInk, 2);
    if (i >= 4) c.OutlinedText(x + (80 - TextWidth("RETURN")) / 2, 48, "RETURN", kWhite, kInk, 1);
    c.Frame(x, 0, 80, 80, Shade(col, 0.5));
    c.Text(x + 3, 70, "#" + std::to_string(i), kWhite);
    c.ResetClip();
  }
}

void DrawCutIn(Canvas& c, double hue) {
  // Ten 450 by 150 panels stacked downwards, the hue advancing 0.1 per panel; FromHsv wraps values
  // past 1.
  for (int i = 0; i < 10; ++i) {
    int y = i * 150;
    double h = hue + i * 0.1;
    c.SetClip(0, y, 450, 150);
    c.VerticalGradient(0, y, 450, 150, FromHsv(h, 0.5, 0.95), FromHsv(h, 0.8, 0.45));
    c.FillEllipse(290, y + 15, 120, 120, FromHsv(h + 0.5, 0.3, 1.0));
    c.Ellipse(290, y + 15, 120, 120, kInk, 3);
    c.FillEllipse(370, y + 45, 24, 24, kWhite);
    c.FillEllipse(384, y + 53, 10, 10, kInk);
    c.FillTriangle(440, y + 75, 415, y + 55, 415, y + 95, MakeRgba(255, 220, 40));
    c.OutlinedText(20, y + 50, "CUTIN " + std::to_string(i), kWhite, kInk, 5);
    c.Frame(0, y, 450, 150, kInk, 2);
    c.ResetClip();
  }
}

// Classifies the sheet, sizes and draws the canvas, and encodes it as PNG under the sheet's own
// file name, with alpha except for the opaque kinds.
AssetFile MakeImage(const ImageSheet& sheet, std::size_t sheetIndex) {
  Kind kind = Classify(sheet);
  int w = 0, h = 0;
  SheetSize(sheet, kind, &w, &h);
  std::string stem = Stem(sheet.file);
  double hue = SheetHue(sheetIndex);
  bool opaque = kind == Kind::Title || kind == Kind::Background || kind == Kind::CutIn ||
                kind == Kind::SolidTile || kind == Kind::AutoTile;
  Canvas c(w, h);
  switch (kind) {
    case Kind::Title: DrawTitle(c); break;
    // The background number is read from the stem after its first four characters, so "back3"
    // gives 3.
    case Kind::Background: DrawBackground(c, std::stoi(stem.substr(4))); break;
    case Kind::Door: DrawDoor(c); break;
    case Kind::Status: DrawStatusSheet(c); break;
    case Kind::Treasure: DrawTreasure(c); break;
    case Kind::Spike: DrawSpike(c, stem == "hari2"); break;
    case Kind::Object: DrawObjects(c); break;
    case Kind::Digits: DrawDigitSheet(c, sheet, stem); break;
    case Kind::SolidTile:
      BrickPattern(c, 0, 0, w, h,
                   stem == "map00" ? MakeRgba(140, 140, 150)
                                   : stem == "map03" ? MakeRgba(150, 100, 60) : MakeRgba(90, 70, 110));
      break;
    case Kind::AutoTile:
      DrawAutoTile(c, stem == "map01"   ? MakeRgba(90, 160, 70)
                      : stem == "map02" ? MakeRgba(200, 170, 110)
                      : stem == "map05" ? MakeRgba(150, 200, 230)
                                        : MakeRgba(170, 70, 50));
      break;
    case Kind::Water: DrawWater(c); break;
    case Kind::CutIn: DrawCutIn(c, hue); break;
    case Kind::Change: DrawChangeIcons(c); break;
    case Kind::Character:
    case Kind::Effect:
      for (int i = 0; i < sheet.count; ++i) {
        // Cells are laid out row by row, across per row.
        int x = (i % sheet.across) * sheet.cellWidth, y = (i / sheet.across) * sheet.cellHeight;
        if (kind == Kind::Character) {
          DrawCharacterCell(c, x, y, sheet.cellWidth, sheet.cellHeight, hue, stem, i);
        } else {
          DrawEffectCell(c, x, y, sheet.cellWidth, sheet.cellHeight, hue, stem, i, sheet.count);
        }
      }
      break;
  }
  return AssetFile{sheet.file, c.EncodePng(!opaque)};
}

bool Wanted(const AssetFilter& only, const char* name) {
  // An empty filter takes every file; otherwise the name must match exactly.
  if (only.empty()) return true;
  for (const std::string& n : only) {
    if (n == name) return true;
  }
  return false;
}

}  // namespace

// Lists every sheet in table order, with no filter.
std::vector<std::string> ImageFileNames() {
  std::size_t count = 0;
  const ImageSheet* sheets = ImageBank::Sheets(&count);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < count; ++i) names.emplace_back(sheets[i].file);
  return names;
}

// Indices are picked first and the result vector is sized ahead of time. Each parallel task
// therefore writes only its own element, and the files come back in table order whatever the
// thread timing.
std::vector<AssetFile> MakeImageFiles(const AssetFilter& only) {
  std::size_t count = 0;
  const ImageSheet* sheets = ImageBank::Sheets(&count);
  std::vector<std::size_t> picked;
  for (std::size_t i = 0; i < count; ++i) {
    if (Wanted(only, sheets[i].file)) picked.push_back(i);
  }
  std::vector<AssetFile> files(picked.size());
  // Passes the table index, not k, so a sheet gets the same hue whether or not a filter is used.
  ParallelFor(picked.size(), [&](std::size_t k) { files[k] = MakeImage(sheets[picked[k]], picked[k]); });
  return files;
}
