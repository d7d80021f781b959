// The projected forms of the object renderer that are more than one sprite: trails, arm
// segments, wobbling slices, free quads and the 3D-turned panels of the background layers.
// All projection is in doubles; every screen coordinate is truncated just before the call.
#include <cmath>
#include <cstdint>

#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "platform/kit.h"
#include "play/renderer_forms.h"

namespace render {

namespace {

int Trunc(double v) {
  if (v > 1e9) return 1000000000;
  if (v < -1e9) return -1000000000;
  return int(v);
}

int Cos(int a) { return cosTable[WrapAngle(a)]; }
int Sin(int a) { return sinTable[WrapAngle(a)]; }

struct ScreenPoint {
  double x, y;
};

}  // namespace

// A quad from the object back to where it was eight frames ago (the history ring), as wide
// as the object. y goes through the projection without the centre terms.
void DrawTrailQuad(const GameObject& o) {
  const double k = ViewK(), depth = Depth(o.z);
  const int e = ((o.histIndex + 24) % 32 + 32) % 32;  // a wild ring index stays in the ring
  const double w = double(2 * o.flip - 1) * o.hitW;
  const double hx = Project(double(o.x) + cmx * 1024.0, depth, k);
  const double tx = Project(double(o.histX[e]) + cmx * 1024.0, depth, k);
  const int sx = shakeX / 1024, sy = shakeY / 1024;
  const int top = Trunc(Project(o.y, depth, k) - o.hitH + sy);
  const int bottom = Trunc(Project(o.histY[e], depth, k) + o.hitH + sy);
  DrawImageQuad(Trunc(hx - w + 240 + sx), top, Trunc(hx + w + 240 + sx), top,
                Trunc(tx + w + 240 + sx), bottom, Trunc(tx - w + 240 + sx), bottom, o.handle, 1);
}

// A limb between the parent and this object: from histX[0] behind the parent to auxB ahead
// of this object's joint, 2 x auxA wide (the width is not projected).
void DrawArmSegment(const ObjectPool& pool, const GameObject& o) {
  if (o.parent < 0 || o.parent >= kPoolSlots) return;
  const GameObject& q = pool.slot[o.parent];
  const double k = ViewK(), depth = Depth(o.z);
  const int pa = q.angle, oa = o.angle;
  const int64_t reach = 8 * int64_t(o.histX[0]);
  const int64_t tip = 8 * int64_t(o.auxB);
  const double startX = Project(double(q.x) + cmx * 1024.0 + double(reach * Cos(pa + 512)),
                                depth, k);
  const double startY = Project(double(q.y) + double(reach * Sin(pa + 512)), depth, k);
  const double endX = Project(double(o.x) + cmx * 1024.0 + double(tip * Cos(oa + 512)),
                              depth, k);
  const double endY = Project(double(o.y) + double(tip * Sin(oa + 512)), depth, k);
  const int64_t half = 8 * int64_t(o.auxA);
  const int sx = shakeX / 1024, sy = shakeY / 1024;
  ScreenPoint c[4];
  const double bx[4] = {startX, startX, endX, endX};
  const double by[4] = {startY, startY, endY, endY};
  const int phi[4] = {pa - 256, pa + 256, oa + 256, oa - 256};
  for (int i = 0; i < 4; ++i) {
    const double ox = double(half * Cos(phi[i]) / 1024);
    const double oy = double(half * Sin(phi[i]) / 1024);
    c[i].x = Trunc(240 + sx + bx[i] + ox);
    c[i].y = Trunc(sy + by[i] + oy);
  }
  DrawImageQuad(c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y, o.handle, 1);
}

// A sprite drawn one source row at a time, each row shifted sideways by one wave (histX) and
// stretched or squeezed downwards by another (histY):
//   histX[0] phase, histX[1] width, histX[2] phase step per row, histX[3] amplitude (%)
//   histY[0] phase, histY[1] height, histY[2] phase step per row, histY[3] amplitude (%)
void DrawWobble(const GameObject& o) {
  const double k = ViewK(), depth = Depth(o.z);
  const int w = o.histX[1], h = o.histY[1];
  const int left = Trunc(Project(double(o.x) + cmx * 1024.0, depth, k) - w / 2) +
                   shakeX / 1024 + 240;
  const int top = Trunc(Project(double(o.y) - 0x3C000, depth, k) - h / 2) + shakeY / 1024;
  // Rows past the image's own height would copy nothing; stopping there keeps a wild height
  // from spinning through millions of empty rows.
  int imageW = 0, imageH = 0;
  if (GetImageSize(o.handle, &imageW, &imageH) != 0) return;
  const int rows = h < imageH ? h : imageH;
  const int64_t base = int64_t(Cos(o.histY[0])) * o.histY[3] / 100;
  int64_t prevEnd = 0;
  for (int r = 0; r < rows; ++r) {
    const int64_t dx = int64_t(Cos(o.histX[0] + r * o.histX[2])) * o.histX[3] / 100;
    const int64_t end = r + int64_t(Cos(o.histY[0] + r * o.histY[2])) * o.histY[3] / 100 -
                        base + 2;
    DrawImageRect(int(left + dx), int(top + prevEnd), 0, r, w, int(end - prevEnd), o.handle, 1,
                  0);
    prevEnd = end;
  }
}

// A quadrilateral through four points kept in histX/histY 28..31 at the object's depth.
void DrawFreeQuad(const GameObject& o) {
  const double k = ViewK(), depth = Depth(o.z);
  const int sx = shakeX / 1024, sy = shakeY / 1024;
  ScreenPoint p[4];
  for (int i = 0; i < 4; ++i) {
    p[i].x = Trunc(Project(double(o.histX[28 + i]) + cmx * 1024.0, depth, k) + 240 + sx);
    p[i].y = Trunc(Project(o.histY[28 + i], depth, k) + sy);
  }
  // Corners 28, 29, 31, 30: the points go round the quad in that order.
  DrawImageQuad(p[0].x, p[0].y, p[1].x, p[1].y, p[3].x, p[3].y, p[2].x, p[2].y, o.handle, 1);
}

// A 2 hitW x 2 hitH rectangle turned by rad7, rad6 and rad5 around the object and seen in
// perspective: floors, walls and ceilings. A corner at or behind the eye hides it all.
void DrawPanel3D(const GameObject& o) {
  const double k = ViewK();
  const double hw = o.hitW, hh = o.hitH;
  const double cu[4] = {0, 0, 0, 0};
  const double cv[4] = {-hw, hw, hw, -hw};
  const double cw[4] = {-hh, -hh, hh, hh};
  const double c7 = std::cos(o.rad7), s7 = std::sin(o.rad7);
  const double c6 = std::cos(o.rad6), s6 = std::sin(o.rad6);
  const double c5 = std::cos(o.rad5), s5 = std::sin(o.rad5);
  const int zpx = o.z / 1024;
  const int sx = shakeX / 1024, sy = shakeY / 1024;
  ScreenPoint p[4];
  for (int i = 0; i < 4; ++i) {
    const double u1 = cu[i] * c7 - cv[i] * s7;
    const double v1 = cu[i] * s7 + cv[i] * c7;
    const double u2 = u1 * c6 + cw[i] * s6;
    const double w1 = cw[i] * c6 - u1 * s6;
    const double v2 = v1 * c5 - w1 * s5;
    const double w2 = v1 * s5 + w1 * c5;
    const double X = o.x / 1024 + u2;
    const double Y = o.y / 1024 + v2 - 240;
    const double Z = zpx + w2 + camDist;
    if (!(Z > 0)) return;
    p[i].x = Trunc(sx + (X + cmx) / Z * k + 240);
    p[i].y = Trunc(sy + Y / Z * k + 240);
  }
  DrawImageQuad(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y, o.handle, 1);
}

}  // namespace render
