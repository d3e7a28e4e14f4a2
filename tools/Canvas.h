// A small RGBA drawing surface for the stand-in pictures: boxes, ellipses,
// lines, triangles and a built-in 5x7 bitmap font, encoded to PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

Rgba MakeRgba(int r, int g, int b, int a = 255);
// Hue 0..1, saturation 0..1, value 0..1.
Rgba FromHsv(double h, double s, double v, int a = 255);
Rgba Shade(Rgba c, double factor);  // factor < 1 darkens, > 1 lightens toward white

class Canvas {
 public:
  Canvas(int width, int height, Rgba fill = Rgba{0, 0, 0, 0});

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Drawing is clipped to this rectangle (and to the canvas).
  void SetClip(int x, int y, int w, int h);
  void ResetClip();

  void Put(int x, int y, Rgba c);
  Rgba Get(int x, int y) const;
  void FillRect(int x, int y, int w, int h, Rgba c);
  void Frame(int x, int y, int w, int h, Rgba c, int thickness = 1);
  void FillEllipse(int x, int y, int w, int h, Rgba c);  // inside the box x,y,w,h
  void Ellipse(int x, int y, int w, int h, Rgba c, int thickness = 1);
  void Line(int x0, int y0, int x1, int y1, Rgba c, int thickness = 1);
  void FillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, Rgba c);
  void VerticalGradient(int x, int y, int w, int h, Rgba top, Rgba bottom);

  // Text in the built-in font, upper-cased. Each glyph is 5x7 units, 6 units
  // apart; scaleX/scaleY pixels per unit.
  void Text(int x, int y, const std::string& text, Rgba c, int scaleX = 1, int scaleY = 1);
  // Text with a thin dark outline so it reads on any background.
  void OutlinedText(int x, int y, const std::string& text, Rgba c, Rgba outline, int scale = 1);

  // PNG bytes; alpha false writes RGB.
  std::vector<std::uint8_t> EncodePng(bool alpha) const;

 private:
  int width_, height_;
  int clipX0_, clipY0_, clipX1_, clipY1_;
  std::vector<std::uint8_t> pixels_;  // RGBA rows
};

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kGlyphAdvance = 6;
int TextWidth(const std::string& text, int scale = 1);
// Rows of a glyph, bit 4 leftmost; unknown characters draw as '?'.
const std::uint8_t* GlyphRows(char c);
