#pragma once

// Top-left corner of the 640x480 view in room pixels (defined with the room
// manager, which places the camera). Every camera-relative draw subtracts
// these. They start at 0 and are never reset: each placement starts from
// their current values.
extern int CameraX;
extern int CameraY;
