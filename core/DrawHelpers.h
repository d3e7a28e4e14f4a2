#pragma once

// Drawing shared by the whole game: the blocking screen fades, digit-image
// numbers, gauge bars, the window box of every window and menu, and
// camera-relative forms of the kit's drawing (room pixels in, the camera
// subtracted before the kit is called). Translucent draws always put the
// blend mode back to (0, 0).

#include "core/Camera.h"

// Darkens the picture on screen to black over 30 shown frames.
void FadeOutScreen();
// Fades to black and back over 60 frames; leaves the draw brightness at 254.
void FadeOutAndIn();

// Screen pixels. A digit set is ten image handles, digits 0 to 9 in order.
void DrawImageFacingAlpha(int x, int y, int facing, int image, int alpha);
void DrawNumber(int x, int y, int spacing, const int* digits, int value);
void DrawNumberRight(int x, int y, int spacing, const int* digits, int value);
void DrawNumberAlpha(int x, int y, int spacing, const int* digits, int value, int alpha);
void DrawGauge(int x, int y, int width, int height, int value, int max, unsigned int colour);
void DrawWindowBox(int x1, int y1, int x2, int y2, unsigned int colour, int alpha);

// Room pixels.
void DrawImageAtCamera(int x, int y, int image, int transparent);
void DrawImageFacingAlphaAtCamera(int x, int y, int facing, int image, int alpha);
void DrawImageMirroredAtCamera(int x, int y, int image, int width);
void DrawRotatedAlphaAtCamera(int x, int y, double scale, double angle, int image, int alpha);
void DrawQuadAtCamera(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image,
                      int transparent);
void DrawNumberAlphaAtCamera(int x, int y, int spacing, const int* digits, int value, int alpha);
void DrawCircleAtCamera(int x, int y, int radius, unsigned int colour, int filled);
