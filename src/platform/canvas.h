// Inside the kit: the software canvas that every drawing operation of kit.h renders into,
// the same in the window and in headless runs. The backends only read the finished back
// buffer and hand images over; they never draw themselves.
#pragma once

#include <cstdint>

namespace canvas {

constexpr int kScreenW = 640;
constexpr int kScreenH = 480;

// The back buffer, kScreenW x kScreenH pixels 0x00RRGGBB, row-major, no padding.
uint32_t* ScreenPixels();

// A new image holding a copy of the pixels (0x00RRGGBB, pitch in pixels); -1 on failure.
int ImageFromPixels(int w, int h, const uint32_t* pixels, int pitch);
// A BMP file at a real path (already resolved) as a new image; -1 on failure.
int ImageFromFile(const char* realPath);
// Read access to an image's pixels; false for a bad handle.
bool ImagePixels(int image, const uint32_t** pixels, int* w, int* h, int* pitch);

// Draws colour where mask bytes are non-zero, with the current blend mode, tint and clip.
// Used for the kit's own font. mask is w x h bytes, row-major.
void DrawMask(int x, int y, const uint8_t* mask, int w, int h, uint32_t color);

// Bytes of pixel memory all live images hold (sub-images hold none of their own).
int64_t BytesHeld();

// Back to the state of a fresh start: all images gone, default draw state.
void Reset();

}  // namespace canvas
