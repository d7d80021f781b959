// The canvas operations that take game paths ("data\\x.bmp"): they resolve the path under
// the program folder and hand the real path to the canvas. Kept apart so the canvas itself
// (and its tests) need nothing of the kit's file side.
#include "platform/canvas.h"
#include "platform/canvas_state.h"
#include "platform/kit.h"

namespace {

constexpr int kMaxPath = 4096;

}  // namespace

int LoadImageFile(const char* path) {
  char real[kMaxPath];
  if (!path || ResolveGamePath(path, real, kMaxPath) != 0) return -1;
  return canvas::ImageFromFile(real);
}

int LoadImageGrid(const char* path, int count, int columns, int rows, int cellW, int cellH,
                  int* handles) {
  char real[kMaxPath];
  if (!path || ResolveGamePath(path, real, kMaxPath) != 0) return -1;
  return canvas::detail::ImageGridFromFile(real, count, columns, rows, cellW, cellH, handles);
}

int SaveDrawScreen(int x1, int y1, int x2, int y2, const char* path, int format) {
  char real[kMaxPath];
  if (!path || ResolveGamePath(path, real, kMaxPath) != 0) return -1;
  return canvas::detail::SaveTargetRegion(x1, y1, x2, y2, real, format);
}

int SaveDrawScreenToFile(int x1, int y1, int x2, int y2, const char* realPath, int format) {
  if (!realPath || !*realPath) return -1;
  return canvas::detail::SaveTargetRegion(x1, y1, x2, y2, realPath, format);
}
