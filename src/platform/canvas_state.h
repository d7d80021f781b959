// Inside the canvas: what the image table and draw state (canvas.cpp) share with the
// rasterizer (canvas_draw.cpp) and the file side (canvas_files.cpp).
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas_raster.h"

namespace canvas::detail {

// A rectangle of pixels somewhere in memory: the back buffer, an image or a part of one.
struct View {
  uint32_t* px = nullptr;
  int w = 0, h = 0;
  int pitch = 0;  // in pixels
};

// Where drawing goes now: the target and the clip rectangle already cut to it (x1, y1
// exclusive). Empty when x0 >= x1 or y0 >= y1.
struct Surface {
  View view;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

Surface CurrentSurface();
// The current blend mode, parameter and tint; keyed as asked.
raster::BlendSetup CurrentBlend(bool keyed);
bool LookupImage(int image, View* out);

// Real-path workers behind the kit's game-path operations (and used by tests directly).
int ImageGridFromFile(const char* realPath, int count, int columns, int rows, int cellW,
                      int cellH, int* handles);
// Writes the region of the current draw target as a file: format 0 = 24-bit BMP, 2 = PNG.
int SaveTargetRegion(int x1, int y1, int x2, int y2, const std::string& realPath, int format);

}  // namespace canvas::detail
