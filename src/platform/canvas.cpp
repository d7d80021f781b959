// The canvas's images, draw target and draw state: the table behind image handles, the back
// buffer, the clip rectangle, the blend mode and the tint. The pixel work itself is in
// canvas_draw.cpp and the blenders.
#include "platform/canvas.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "platform/bmp_file.h"
#include "platform/canvas_state.h"
#include "platform/kit.h"
#include "platform/png_file.h"
#include "platform/whole_file.h"

namespace {

using canvas::detail::Surface;
using canvas::detail::View;

// What the game may keep in images before GetVideoMemory reports none free.
constexpr int64_t kVideoBudget = 256LL * 1024 * 1024;
// Images larger than this on a side are refused: fixed-point texture positions (16.16 in
// 32 bits) need every coordinate below 32768.
constexpr int kMaxImageSide = 16384;

int64_t bytesHeld = 0;

// One allocation of pixels, shared by an image and every image cut from it; the memory goes
// when the last of them goes.
struct PixelStore {
  uint32_t* data = nullptr;
  int64_t bytes = 0;
  PixelStore(const PixelStore&) = delete;
  PixelStore& operator=(const PixelStore&) = delete;
  explicit PixelStore(int64_t count) : data(new (std::nothrow) uint32_t[size_t(count)]()) {
    if (data) {
      bytes = count * 4;
      bytesHeld += bytes;
    }
  }
  ~PixelStore() {
    bytesHeld -= bytes;
    delete[] data;
  }
};

struct ImageSlot {
  std::shared_ptr<PixelStore> store;
  View view;
  int generation = 0;
  bool live = false;
};

// Handles carry the slot index in the low 20 bits and a generation above, so a handle kept
// after DeleteImage does not silently name the next image put in that slot.
constexpr int kIndexBits = 20;
constexpr int kIndexMask = (1 << kIndexBits) - 1;
constexpr int kGenerations = 1023;

std::vector<ImageSlot> slots;
std::vector<int> freeSlots;

struct DrawState {
  int target = kBackBuffer;
  int clipX1 = 0, clipY1 = 0, clipX2 = canvas::kScreenW, clipY2 = canvas::kScreenH;
  int mode = kBlendNone;
  int param = 255;
  int tintR = 255, tintG = 255, tintB = 255;
};

DrawState state;
alignas(64) uint32_t screen[canvas::kScreenW * canvas::kScreenH];

ImageSlot* Slot(int image) {
  if (image < 0) return nullptr;
  int index = image & kIndexMask;
  int generation = image >> kIndexBits;
  if (index >= int(slots.size())) return nullptr;
  ImageSlot& s = slots[size_t(index)];
  if (!s.live || s.generation != generation) return nullptr;
  return &s;
}

int AddImage(std::shared_ptr<PixelStore> store, const View& view) {
  int index;
  if (!freeSlots.empty()) {
    index = freeSlots.back();
    freeSlots.pop_back();
  } else {
    if (slots.size() > size_t(kIndexMask)) return -1;
    index = int(slots.size());
    slots.emplace_back();
  }
  ImageSlot& s = slots[size_t(index)];
  s.generation = s.generation % kGenerations + 1;
  s.store = std::move(store);
  s.view = view;
  s.live = true;
  return s.generation << kIndexBits | index;
}

// A fresh black image of its own.
int NewImage(int w, int h, View* view) {
  if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide) return -1;
  auto store = std::make_shared<PixelStore>(int64_t(w) * h);
  if (!store->data) return -1;
  View v{store->data, w, h, w};
  int image = AddImage(store, v);
  if (image >= 0 && view) *view = v;
  return image;
}

View TargetView() {
  if (state.target != kBackBuffer) {
    if (ImageSlot* s = Slot(state.target)) return s->view;
    state.target = kBackBuffer;
  }
  return View{screen, canvas::kScreenW, canvas::kScreenH, canvas::kScreenW};
}

void ResetClip() {
  View v = TargetView();
  state.clipX1 = 0;
  state.clipY1 = 0;
  state.clipX2 = v.w;
  state.clipY2 = v.h;
}

void ReleaseSlot(int index) {
  ImageSlot& s = slots[size_t(index)];
  s.store.reset();
  s.view = View{};
  s.live = false;
  freeSlots.push_back(index);
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

// ---- canvas.h ---------------------------------------------------------------------------

namespace canvas {

uint32_t* ScreenPixels() { return screen; }

int ImageFromPixels(int w, int h, const uint32_t* pixels, int pitch) {
  if (!pixels || pitch < w) return -1;
  View v;
  int image = NewImage(w, h, &v);
  if (image < 0) return -1;
  // The top byte is cleared so that pure black is recognised by the colour key however
  // the caller filled it.
  for (int y = 0; y < h; ++y) {
    const uint32_t* src = pixels + size_t(y) * size_t(pitch);
    uint32_t* dst = v.px + size_t(y) * size_t(v.pitch);
    for (int x = 0; x < w; ++x) dst[x] = src[x] & 0xFFFFFF;
  }
  return image;
}

int ImageFromFile(const char* realPath) {
  if (!realPath) return -1;
  PixelImage img;
  if (!ReadBmpFile(realPath, &img)) return -1;
  return ImageFromPixels(img.w, img.h, img.pixels.data(), img.w);
}

bool ImagePixels(int image, const uint32_t** pixels, int* w, int* h, int* pitch) {
  ImageSlot* s = Slot(image);
  if (!s) return false;
  if (pixels) *pixels = s->view.px;
  if (w) *w = s->view.w;
  if (h) *h = s->view.h;
  if (pitch) *pitch = s->view.pitch;
  return true;
}

int64_t BytesHeld() { return bytesHeld; }

void Reset() {
  DeleteAllImages();
  slots.clear();
  freeSlots.clear();
  state = DrawState{};
  std::memset(screen, 0, sizeof screen);
}

}  // namespace canvas

// ---- shared with the rest of the canvas --------------------------------------------------

namespace canvas::detail {

Surface CurrentSurface() {
  Surface s;
  s.view = TargetView();
  s.x0 = Clamp(state.clipX1, 0, s.view.w);
  s.y0 = Clamp(state.clipY1, 0, s.view.h);
  s.x1 = Clamp(state.clipX2, 0, s.view.w);
  s.y1 = Clamp(state.clipY2, 0, s.view.h);
  return s;
}

raster::BlendSetup CurrentBlend(bool keyed) {
  raster::BlendSetup b;
  b.mode = state.mode;
  b.a = state.param;
  b.tintR = state.tintR;
  b.tintG = state.tintG;
  b.tintB = state.tintB;
  b.keyed = keyed;
  return b;
}

bool LookupImage(int image, View* out) {
  ImageSlot* s = Slot(image);
  if (!s) return false;
  *out = s->view;
  return true;
}

int ImageGridFromFile(const char* realPath, int count, int columns, int rows, int cellW,
                      int cellH, int* handles) {
  if (!realPath || !handles || count <= 0 || columns <= 0 || rows <= 0 || cellW <= 0 ||
      cellH <= 0 || int64_t(columns) * rows < count)
    return -1;
  PixelImage img;
  if (!ReadBmpFile(realPath, &img)) return -1;
  // Every cell must lie inside the sheet; a sheet too small for the grid is an error rather
  // than cells that read past its edge.
  int usedRows = (count + columns - 1) / columns;
  int usedColumns = count < columns ? count : columns;
  if (int64_t(usedColumns) * cellW > img.w || int64_t(usedRows) * cellH > img.h) return -1;
  int sheet = canvas::ImageFromPixels(img.w, img.h, img.pixels.data(), img.w);
  if (sheet < 0) return -1;
  int result = 0;
  int made = 0;
  for (; made < count; ++made) {
    int x = (made % columns) * cellW;
    int y = (made / columns) * cellH;
    handles[made] = DeriveSubImage(x, y, cellW, cellH, sheet);
    if (handles[made] < 0) {
      result = -1;
      break;
    }
  }
  if (result < 0)
    for (int i = 0; i < made; ++i) DeleteImage(handles[i]);
  DeleteImage(sheet);  // the cells keep the pixels alive
  return result;
}

int SaveTargetRegion(int x1, int y1, int x2, int y2, const std::string& realPath, int format) {
  View v = TargetView();
  x1 = Clamp(x1, 0, v.w);
  x2 = Clamp(x2, 0, v.w);
  y1 = Clamp(y1, 0, v.h);
  y2 = Clamp(y2, 0, v.h);
  if (x1 >= x2 || y1 >= y2) return -1;
  const uint32_t* origin = v.px + size_t(y1) * size_t(v.pitch) + size_t(x1);
  if (format == 0)
    return WriteFileWhole(realPath, EncodeBmp24(x2 - x1, y2 - y1, origin, v.pitch)) ? 0 : -1;
  if (format == 2) return WritePngFile(realPath, x2 - x1, y2 - y1, origin, v.pitch) ? 0 : -1;
  return -1;
}

}  // namespace canvas::detail

// ---- kit.h: target, clip and draw state ---------------------------------------------------

int SetClipRect(int x1, int y1, int x2, int y2) {
  state.clipX1 = x1;
  state.clipY1 = y1;
  state.clipX2 = x2;
  state.clipY2 = y2;
  return 0;
}

// Like the kit the game was written for, choosing a target also resets the clip rectangle to
// the whole of that target.
int SetDrawTarget(int target) {
  if (target != kBackBuffer && !Slot(target)) return -1;
  state.target = target;
  ResetClip();
  return 0;
}

int ClearScreen() {
  View v = TargetView();
  for (int y = 0; y < v.h; ++y)
    std::memset(v.px + size_t(y) * size_t(v.pitch), 0, size_t(v.w) * 4);
  return 0;
}

int GetVideoMemory(int* total, int* free) {
  int64_t left = kVideoBudget - bytesHeld;
  if (total) *total = int(kVideoBudget);
  if (free) *free = int(left < 0 ? 0 : left);
  return 0;
}

int SetBlendMode(int mode, int param) {
  if (canvas::raster::ModeSlot(mode) < 0) return -1;
  state.mode = mode;
  state.param = Clamp(param, 0, 255);
  return 0;
}

int SetDrawTint(int r, int g, int b) {
  state.tintR = Clamp(r, 0, 255);
  state.tintG = Clamp(g, 0, 255);
  state.tintB = Clamp(b, 0, 255);
  return 0;
}

uint32_t MakeColor(int r, int g, int b) {
  return uint32_t(Clamp(r, 0, 255)) << 16 | uint32_t(Clamp(g, 0, 255)) << 8 |
         uint32_t(Clamp(b, 0, 255));
}

// ---- kit.h: images -------------------------------------------------------------------------

int DeriveSubImage(int x, int y, int w, int h, int source) {
  ImageSlot* s = Slot(source);
  if (!s || w <= 0 || h <= 0 || x < 0 || y < 0 || int64_t(x) + w > s->view.w ||
      int64_t(y) + h > s->view.h)
    return -1;
  View v = s->view;
  v.px += size_t(y) * size_t(v.pitch) + size_t(x);
  v.w = w;
  v.h = h;
  std::shared_ptr<PixelStore> store = s->store;  // copied before AddImage may move slots
  return AddImage(std::move(store), v);
}

int CreateImage(int w, int h) { return NewImage(w, h, nullptr); }

// Copies a region of the current draw target into the image's top-left corner.
int CaptureScreenToImage(int x1, int y1, int x2, int y2, int image) {
  ImageSlot* s = Slot(image);
  if (!s) return -1;
  View from = TargetView();
  View to = s->view;
  if (x1 < 0) x1 = 0;
  if (y1 < 0) y1 = 0;
  if (x2 > from.w) x2 = from.w;
  if (y2 > from.h) y2 = from.h;
  int w = x2 - x1 < to.w ? x2 - x1 : to.w;
  int h = y2 - y1 < to.h ? y2 - y1 : to.h;
  if (w <= 0 || h <= 0) return -1;
  // The image may be the target itself, so the rows go through a copy.
  std::vector<uint32_t> rows(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y)
    std::memcpy(&rows[size_t(y) * size_t(w)],
                from.px + size_t(y1 + y) * size_t(from.pitch) + size_t(x1), size_t(w) * 4);
  for (int y = 0; y < h; ++y)
    std::memcpy(to.px + size_t(y) * size_t(to.pitch), &rows[size_t(y) * size_t(w)],
                size_t(w) * 4);
  return 0;
}

int DeleteImage(int image) {
  ImageSlot* s = Slot(image);
  if (!s) return -1;
  bool wasTarget = state.target == image;
  ReleaseSlot(int(s - slots.data()));
  if (wasTarget) SetDrawTarget(kBackBuffer);
  return 0;
}

int DeleteAllImages() {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].live) ReleaseSlot(int(i));
  if (state.target != kBackBuffer) SetDrawTarget(kBackBuffer);
  return 0;
}

int GetImageSize(int image, int* w, int* h) {
  ImageSlot* s = Slot(image);
  if (!s) return -1;
  if (w) *w = s->view.w;
  if (h) *h = s->view.h;
  return 0;
}
