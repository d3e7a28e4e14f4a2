// The frozen, zoomed picture behind the cut-in and the style and form
// pickers: a capture of the shown screen stretched around a figure.
#pragma once

// A new 640x480 image holding the picture on screen; drawing goes back to
// the back buffer.
int CaptureShownScreenImage();

// Draws the capture stretched, without transparency, onto
// (-0.3 k left, -0.3 k top) to (640 + 0.3 k right, 480 + 0.3 k bottom), where
// left, top, right and bottom are the screen room around the figure.
void DrawZoomedCapture(int capture, int k, int left, int top, int right, int bottom);
