// The canvas rasterizer: rotated, stretched and quadrilateral images, image rectangles, lines,
// boxes and text masks, all into the current draw target through its clip rectangle.
//
// Every textured draw is an affine map from destination pixel centres back into the image:
// u(px, py) = uo + (px-ox)*ux + (py-oy)*uy (and v likewise) in 16.16 fixed point, evaluated
// exactly in integers, so a pixel samples the same texel wherever its span starts (clipping
// never shifts a sprite) and the sample is the nearest texel: floor(u), floor(v). The origin
// (ox, oy) is a pixel at the drawing itself, so the rounding of the steps to 1/65536 texel
// grows only over the drawing's own size. For each row the span of pixels whose samples lie
// inside the image is solved exactly in integers (and carried from row to row without a
// division), so the pixel loops read the image with no bounds test at all.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/canvas.h"
#include "platform/canvas_raster.h"
#include "platform/canvas_state.h"
#include "platform/kit.h"

namespace {

using canvas::detail::CurrentBlend;
using canvas::detail::CurrentSurface;
using canvas::detail::LookupImage;
using canvas::detail::Surface;
using canvas::detail::View;
using canvas::raster::BlendSetup;
using canvas::raster::SpanFn;

constexpr double kFixOne = 65536.0;
// Steps larger than this (texels per destination pixel, 16.16) would overflow the 32-bit
// pixel loops; such draws are smaller than a pixel and are skipped.
constexpr int64_t kMaxStep = int64_t(1) << 30;
constexpr int kChunk = 1024;

alignas(64) uint32_t gathered[kChunk];

struct Affine {
  int64_t uo = 0, ux = 0, uy = 0;
  int64_t vo = 0, vx = 0, vy = 0;
  int64_t ox = 0, oy = 0;  // the pixel whose centre samples (uo, vo)
};

// How a map's coefficients are rounded to fixed point.
enum class Rounding {
  kNearest,  // smallest error, either sign: for maps anchored at their middle
  kUp,       // never below the exact value: for maps anchored at their top-left corner
};

bool ToFixed(double x, Rounding r, int64_t* out) {
  if (!(std::fabs(x) < 1e13)) return false;  // also false for NaN
  *out = r == Rounding::kUp ? int64_t(std::ceil(x * kFixOne)) : std::llround(x * kFixOne);
  return true;
}

// From a continuous map u = u0 + dux*x + duy*y (x, y in destination coordinates, pixel
// (px, py) covering [px, px+1)) to fixed point at pixel centres, anchored at the pixel that
// holds the point (ax, ay).
//
// With the anchor at the top-left of everything drawn and every coefficient rounded up, the
// fixed-point position is never below the exact one, so a pixel centre that maps exactly onto
// a texel edge (stretching by 2.5, say) takes the texel the exact map gives. The error stays
// below (1 + distance from the anchor in pixels) / 65536 texel.
bool MakeAffine(double u0, double dux, double duy, double v0, double dvx, double dvy,
                double ax, double ay, Rounding r, Affine* m) {
  if (!(std::fabs(ax) < 1e9 && std::fabs(ay) < 1e9)) return false;
  m->ox = int64_t(std::floor(ax));
  m->oy = int64_t(std::floor(ay));
  double cx = double(m->ox) + 0.5, cy = double(m->oy) + 0.5;
  if (!ToFixed(u0 + cx * dux + cy * duy, r, &m->uo) || !ToFixed(dux, r, &m->ux) ||
      !ToFixed(duy, r, &m->uy) || !ToFixed(v0 + cx * dvx + cy * dvy, r, &m->vo) ||
      !ToFixed(dvx, r, &m->vx) || !ToFixed(dvy, r, &m->vy))
    return false;
  return std::llabs(m->ux) < kMaxStep && std::llabs(m->vx) < kMaxStep &&
         std::llabs(m->uy) < kMaxStep && std::llabs(m->vy) < kMaxStep;
}

int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// floor(N(y) / s) and ceil(N(y) / s) for N(y) = n0 + y*d, kept exactly from row to row with
// a quotient and a remainder, as a line-drawing walk does: no division per row.
struct DivisionWalk {
  int64_t q = 0, r = 0, dq = 0, dr = 0, s = 1;
  void Start(int64_t n, int64_t d, int64_t divisor) {
    s = divisor;
    q = FloorDiv(n, s);
    r = n - q * s;
    dq = FloorDiv(d, s);
    dr = d - dq * s;
  }
  void Step() {
    // Without a branch: whether the remainder carries follows the slope's digits and is
    // as good as random to a branch predictor.
    r += dr;
    int64_t carry = -int64_t(r >= s);
    q += dq - carry;
    r -= s & carry;
  }
  int64_t Floor() const { return q; }
  int64_t Ceil() const { return q + (r != 0); }
};

// The pixels px of a row where 0 <= R(y) + px*step < limit, for one texture axis with
// R(y) = r0 + y*t.
struct AxisWalk {
  int64_t step = 0, limit = 0;
  int64_t r = 0, t = 0;     // R at the current row, and per row (for a zero step)
  DivisionWalk lo, hi;      // px >= lo.Ceil(), px <= hi.Floor()
  void Start(int64_t r0, int64_t tRow, int64_t stepPx, int64_t lim) {
    step = stepPx;
    limit = lim;
    r = r0;
    t = tRow;
    if (step > 0) {
      lo.Start(-r0, -tRow, step);
      hi.Start(limit - 1 - r0, -tRow, step);
    } else if (step < 0) {
      lo.Start(r0 - (limit - 1), tRow, -step);
      hi.Start(r0, tRow, -step);
    }
  }
  void Step() {
    if (step) {
      lo.Step();
      hi.Step();
    } else {
      r += t;
    }
  }
  void Narrow(int64_t* a, int64_t* b) const {
    if (step) {
      *a = std::max(*a, lo.Ceil());
      *b = std::min(*b, hi.Floor());
    } else if (uint64_t(r) >= uint64_t(limit)) {
      *a = *b + 1;
    }
  }
};

// How the pixel loop reads the image along a row.
enum class Walk {
  kCopy,     // one texel per pixel, left to right: blend straight from the image row
  kRowCopy,  // v constant along the row and a plain copy: texels straight to the target
  kSample,   // anything else: sample texel by texel
};

// One textured drawing call, set up once and then fed rows from top to bottom.
struct Job {
  Surface surf;
  View img;
  Affine m;
  int64_t uLimit = 0, vLimit = 0;  // (w << 16), (h << 16): samples must stay below
  AxisWalk uWalk, vWalk;
  int walkRow = 0;
  bool walking = false;
  Walk walk = Walk::kSample;
  SpanFn fn = nullptr;
  canvas::raster::GatherFn gather = nullptr;
  canvas::raster::RowZoomFn rowZoom = nullptr;  // set when a row copy may use it
  BlendSetup blend;
};

void StartJob(Job* j, const Surface& s, const View& img, const Affine& m, bool keyed) {
  j->surf = s;
  j->img = img;
  j->m = m;
  j->uLimit = int64_t(img.w) << 16;
  j->vLimit = int64_t(img.h) << 16;
  j->walking = false;
  j->blend = CurrentBlend(keyed);
  j->walk = m.vx != 0                            ? Walk::kSample
            : m.ux == 65536                      ? Walk::kCopy
            : canvas::raster::IsPlainCopy(j->blend) ? Walk::kRowCopy
                                                 : Walk::kSample;
  j->fn = canvas::raster::PickSpanFn(j->blend);
  j->gather = canvas::raster::PickGatherFn(j->blend);
  j->rowZoom = m.ux > 0 && m.ux <= canvas::raster::kRowZoomMaxStep
                   ? canvas::raster::PickRowZoomFn()
                   : nullptr;
}

// Narrows [x0, x1) on row y to the pixels whose samples lie inside the image. Exact: the
// bounds are the integer solutions of the four inequalities, walked from row to row.
void InsideSpan(Job& j, int y, int* x0, int* x1) {
  if (j.walking && y == j.walkRow + 1) {
    j.uWalk.Step();
    j.vWalk.Step();
  } else if (!j.walking || y != j.walkRow) {
    const int64_t dy = y - j.m.oy;
    j.uWalk.Start(j.m.uo + dy * j.m.uy - j.m.ox * j.m.ux, j.m.uy, j.m.ux, j.uLimit);
    j.vWalk.Start(j.m.vo + dy * j.m.vy - j.m.ox * j.m.vx, j.m.vy, j.m.vx, j.vLimit);
    j.walking = true;
  }
  j.walkRow = y;
  int64_t a = *x0, b = int64_t(*x1) - 1;
  j.uWalk.Narrow(&a, &b);
  j.vWalk.Narrow(&a, &b);
  if (a > b) {
    *x1 = *x0;
    return;
  }
  *x0 = int(a);
  *x1 = int(b) + 1;
}

uint32_t* DstRow(const Job& j, int y) {
  return j.surf.view.px + size_t(y) * size_t(j.surf.view.pitch);
}

// Pixels [x0, x1) of row y, every sample known to lie inside the image.
void ExactSpan(const Job& j, int y, int x0, int x1) {
  if (x0 >= x1) return;
  uint32_t* dst = DstRow(j, y) + x0;
  const int64_t u = j.m.uo + (x0 - j.m.ox) * j.m.ux + (y - j.m.oy) * j.m.uy;
  const int64_t v = j.m.vo + (x0 - j.m.ox) * j.m.vx + (y - j.m.oy) * j.m.vy;
  if (j.walk == Walk::kCopy) {
    j.fn(dst, j.img.px + size_t(v >> 16) * size_t(j.img.pitch) + size_t(u >> 16), x1 - x0,
         j.blend);
    return;
  }
  if (j.walk == Walk::kRowCopy) {
    // Stretched backgrounds: one row of texels scaled, no blending to do.
    const uint32_t* row = j.img.px + size_t(v >> 16) * size_t(j.img.pitch);
    uint32_t uu = uint32_t(u);
    const uint32_t du = uint32_t(j.m.ux);
    int n = x1 - x0, i = 0;
    if (j.rowZoom) {
      j.rowZoom(dst, n, row, j.img.w, uu, du);
      return;
    }
    for (; i + 4 <= n; i += 4, uu += 4 * du) {
      dst[i] = row[uu >> 16];
      dst[i + 1] = row[(uu + du) >> 16];
      dst[i + 2] = row[(uu + 2 * du) >> 16];
      dst[i + 3] = row[(uu + 3 * du) >> 16];
    }
    for (; i < n; ++i, uu += du) dst[i] = row[uu >> 16];
    return;
  }
  j.gather(dst, x1 - x0, j.img.px, j.img.pitch, uint32_t(u), uint32_t(v), uint32_t(j.m.ux),
           uint32_t(j.m.vx), j.blend);
}

// Pixels [x0, x1) of row y, samples held to the image's edge texels. Used only at the rims
// of stretched images and quads, where a pixel centre can map a hair outside the image.
void ClampedSpan(const Job& j, int y, int x0, int x1) {
  uint32_t* dst = DstRow(j, y) + x0;
  int64_t u = j.m.uo + (x0 - j.m.ox) * j.m.ux + (y - j.m.oy) * j.m.uy;
  int64_t v = j.m.vo + (x0 - j.m.ox) * j.m.vx + (y - j.m.oy) * j.m.vy;
  int n = x1 - x0;
  while (n > 0) {
    int k = n < kChunk ? n : kChunk;
    for (int i = 0; i < k; ++i, u += j.m.ux, v += j.m.vx) {
      int64_t cu = std::clamp<int64_t>(u, 0, j.uLimit - 1) >> 16;
      int64_t cv = std::clamp<int64_t>(v, 0, j.vLimit - 1) >> 16;
      gathered[i] = j.img.px[size_t(cv) * size_t(j.img.pitch) + size_t(cu)];
    }
    j.fn(dst, gathered, k, j.blend);
    dst += k;
    n -= k;
  }
}

// A span whose extent comes from geometry (a rectangle or triangle), not from the image.
void GeometricSpan(Job& j, int y, int x0, int x1) {
  x0 = std::max(x0, j.surf.x0);
  x1 = std::min(x1, j.surf.x1);
  if (x0 >= x1) return;
  int a = x0, b = x1;
  InsideSpan(j, y, &a, &b);
  if (a >= b) {
    ClampedSpan(j, y, x0, x1);
    return;
  }
  if (x0 < a) ClampedSpan(j, y, x0, a);
  ExactSpan(j, y, a, b);
  if (b < x1) ClampedSpan(j, y, b, x1);
}

// ---- triangles ----------------------------------------------------------------------------

// Vertices are snapped to 1/256 pixel; pixel centres sit at +128. Coverage follows the
// top-left rule: a centre exactly on an edge belongs to the triangle only when that edge is a
// top or a left edge, so two triangles sharing an edge never both draw a pixel and never both
// leave it out.
constexpr int64_t kSub = 256;
constexpr double kMaxCoord = 1 << 20;  // vertices farther out than this are not drawn

template <class RowFn>
void RasterTriangle(const Surface& s, const double* xs, const double* ys, RowFn&& row) {
  int64_t X[3], Y[3];
  for (int i = 0; i < 3; ++i) {
    if (!(std::fabs(xs[i]) < kMaxCoord && std::fabs(ys[i]) < kMaxCoord)) return;
    X[i] = std::llround(xs[i] * kSub);
    Y[i] = std::llround(ys[i] * kSub);
  }
  int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
  if (area == 0) return;
  if (area < 0) {
    std::swap(X[1], X[2]);
    std::swap(Y[1], Y[2]);
  }
  int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
  int y0 = int(std::max<int64_t>(s.y0, FloorDiv(minY, kSub)));
  int y1 = int(std::min<int64_t>(s.y1, FloorDiv(maxY, kSub) + 1));
  if (y0 >= y1) return;
  // Edge i runs from vertex i to vertex i+1. At a pixel centre (px, row centre cy) its cross
  // product is C(cy) - dy*kSub*px, and the pixel is inside when every edge's reaches its
  // bias (0 on top and left edges, 1 elsewhere). C grows by dx*kSub per row, so each edge's
  // bound on px is walked without division.
  struct Edge {
    int kind;        // 0 flat: all or nothing; 1 lower bound on px; 2 upper bound
    int64_t c, dc;   // flat edges: C - bias and its change per row
    DivisionWalk w;
  } e[3];
  const int64_t cy0 = int64_t(y0) * kSub + kSub / 2;
  for (int i = 0; i < 3; ++i) {
    int k = (i + 1) % 3;
    int64_t dx = X[k] - X[i], dy = Y[k] - Y[i];
    int64_t bias = (dy < 0 || (dy == 0 && dx > 0)) ? 0 : 1;
    int64_t c = dx * (cy0 - Y[i]) - dy * (kSub / 2 - X[i]) - bias;
    int64_t dc = dx * kSub;
    if (dy == 0) {
      e[i] = {0, c, dc, {}};
    } else if (dy < 0) {  // px >= ceil(-c / (-dy*kSub))
      e[i] = {1, 0, 0, {}};
      e[i].w.Start(-c, -dc, -dy * kSub);
    } else {  // px <= floor(c / (dy*kSub))
      e[i] = {2, 0, 0, {}};
      e[i].w.Start(c, dc, dy * kSub);
    }
  }
  for (int y = y0; y < y1; ++y) {
    int64_t a = s.x0, b = int64_t(s.x1) - 1;  // inclusive
    for (Edge& g : e) {
      if (g.kind == 0) {
        if (g.c < 0) a = b + 1;
        g.c += g.dc;
      } else {
        if (g.kind == 1) a = std::max(a, g.w.Ceil());
        else b = std::min(b, g.w.Floor());
        g.w.Step();
      }
    }
    if (a <= b) row(y, int(a), int(b) + 1);
  }
}

// ---- lines ---------------------------------------------------------------------------------

void FillRow(const Surface& s, int y, int x0, int x1, uint32_t color, const BlendSetup& b) {
  x0 = std::max(x0, s.x0);
  x1 = std::min(x1, s.x1);
  if (y < s.y0 || y >= s.y1 || x0 >= x1) return;
  canvas::raster::FillSpan(s.view.px + size_t(y) * size_t(s.view.pitch) + x0, x1 - x0, color,
                           b);
}

// A one-pixel line from (x1, y1) up to but not including (x2, y2).
void ThinLine(const Surface& s, int x1, int y1, int x2, int y2, uint32_t color,
              const BlendSetup& b) {
  int64_t dx = std::llabs(int64_t(x2) - x1), dy = std::llabs(int64_t(y2) - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int64_t err = dx - dy;
  int64_t x = x1, y = y1;
  for (int64_t steps = std::max(dx, dy); steps > 0; --steps) {
    if (x >= s.x0 && x < s.x1 && y >= s.y0 && y < s.y1) FillRow(s, int(y), int(x), int(x) + 1, color, b);
    int64_t e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x += sx;
    }
    if (e2 < dx) {
      err += dx;
      y += sy;
    }
  }
}

}  // namespace

// ---- kit.h: drawing --------------------------------------------------------------------------

int DrawImageRotated(double cx, double cy, double scale, double angle, int image,
                     int transparent, int mirror) {
  View img;
  if (!LookupImage(image, &img)) return -1;
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(scale) || !std::isfinite(angle))
    return -1;
  Surface s = CurrentSurface();
  BlendSetup blend = CurrentBlend(transparent != 0);
  if (s.Empty() || canvas::raster::LeavesPixelsAlone(blend)) return 0;
  if (std::fabs(scale) < 1.0 / 4096) return 0;
  // Inverse map: rotate the offset from the centre back by the angle, undo the scale, and
  // move to image coordinates around the image's middle. A mirror negates u.
  double c = std::cos(angle), sn = std::sin(angle), inv = 1.0 / scale;
  double dux = c * inv, duy = sn * inv, dvx = -sn * inv, dvy = c * inv;
  if (mirror) dux = -dux, duy = -duy;
  double hw = img.w * 0.5, hh = img.h * 0.5;
  Affine m;
  if (!MakeAffine(hw - cx * dux - cy * duy, dux, duy, hh - cx * dvx - cy * dvy, dvx, dvy, cx,
                  cy, Rounding::kNearest, &m))
    return 0;
  Job j;
  StartJob(&j, s, img, m, transparent != 0);
  // Rows and columns the turned image can touch (one pixel of slack each side).
  double as = std::fabs(scale);
  double ex = (hw * std::fabs(c) + hh * std::fabs(sn)) * as;
  double ey = (hw * std::fabs(sn) + hh * std::fabs(c)) * as;
  int y0 = int(std::max(double(s.y0), std::floor(cy - ey) - 1));
  int y1 = int(std::min(double(s.y1), std::ceil(cy + ey) + 1));
  int xa = int(std::max(double(s.x0), std::floor(cx - ex) - 1));
  int xb = int(std::min(double(s.x1), std::ceil(cx + ex) + 1));
  if (xa >= xb) return 0;
  for (int y = y0; y < y1; ++y) {
    int x0 = xa, x1 = xb;
    InsideSpan(j, y, &x0, &x1);
    ExactSpan(j, y, x0, x1);
  }
  return 0;
}

int DrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent) {
  View img;
  if (!LookupImage(image, &img)) return -1;
  Surface s = CurrentSurface();
  BlendSetup blend = CurrentBlend(transparent != 0);
  if (s.Empty() || canvas::raster::LeavesPixelsAlone(blend) || x1 == x2 || y1 == y2) return 0;
  // Reversed corners mirror the image, as the map below says by itself.
  double dux = double(img.w) / (double(x2) - x1), dvy = double(img.h) / (double(y2) - y1);
  Affine m;
  if (!MakeAffine(-double(x1) * dux, dux, 0, -double(y1) * dvy, 0, dvy, std::min(x1, x2), std::min(y1, y2),
                  Rounding::kUp, &m))
    return 0;
  Job j;
  StartJob(&j, s, img, m, transparent != 0);
  int top = std::max(std::min(y1, y2), s.y0), bottom = std::min(std::max(y1, y2), s.y1);
  int left = std::min(x1, x2), right = std::max(x1, x2);
  for (int y = top; y < bottom; ++y) GeometricSpan(j, y, left, right);
  return 0;
}

int DrawImageQuad(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4, int image, int transparent) {
  View img;
  if (!LookupImage(image, &img)) return -1;
  Surface s = CurrentSurface();
  BlendSetup blend = CurrentBlend(transparent != 0);
  if (s.Empty() || canvas::raster::LeavesPixelsAlone(blend)) return 0;
  const double w = img.w, h = img.h;
  // Both triangles share one anchor, the quad's top-left bounding corner.
  const double left = std::min({x1, x2, x3, x4}), top = std::min({y1, y2, y3, y4});
  // (top-left, top-right, bottom-right) and (top-left, bottom-right, bottom-left), each with
  // its own affine map from the corners' texture positions.
  const double tri[2][3][4] = {
      {{x1, y1, 0, 0}, {x2, y2, w, 0}, {x3, y3, w, h}},
      {{x1, y1, 0, 0}, {x3, y3, w, h}, {x4, y4, 0, h}},
  };
  for (const auto& t : tri) {
    double ax = t[1][0] - t[0][0], ay = t[1][1] - t[0][1];
    double bx = t[2][0] - t[0][0], by = t[2][1] - t[0][1];
    double det = ax * by - bx * ay;
    if (!(std::fabs(det) > 1e-12)) continue;
    double du1 = t[1][2] - t[0][2], du2 = t[2][2] - t[0][2];
    double dv1 = t[1][3] - t[0][3], dv2 = t[2][3] - t[0][3];
    double dux = (du1 * by - du2 * ay) / det, duy = (du2 * ax - du1 * bx) / det;
    double dvx = (dv1 * by - dv2 * ay) / det, dvy = (dv2 * ax - dv1 * bx) / det;
    Affine m;
    if (!MakeAffine(t[0][2] - dux * t[0][0] - duy * t[0][1], dux, duy,
                    t[0][3] - dvx * t[0][0] - dvy * t[0][1], dvx, dvy, left, top, Rounding::kUp,
                    &m))
      continue;
    Job j;
    StartJob(&j, s, img, m, transparent != 0);
    const double xs[3] = {t[0][0], t[1][0], t[2][0]}, ys[3] = {t[0][1], t[1][1], t[2][1]};
    RasterTriangle(s, xs, ys, [&](int y, int a, int b) { GeometricSpan(j, y, a, b); });
  }
  return 0;
}

int DrawImageRect(int x, int y, int srcX, int srcY, int w, int h, int image, int transparent,
                  int mirror) {
  View img;
  if (!LookupImage(image, &img)) return -1;
  Surface s = CurrentSurface();
  BlendSetup blend = CurrentBlend(transparent != 0);
  if (s.Empty() || canvas::raster::LeavesPixelsAlone(blend) || w <= 0 || h <= 0) return 0;
  // Natural size: pixel (x + i, y + k) shows texel (srcX + i, srcY + k), or with a mirror
  // (srcX + w - 1 - i, srcY + k). Parts of the rectangle outside the image are not drawn.
  Affine m;
  double u0 = mirror ? double(srcX) + w + x : double(srcX) - x;
  if (!MakeAffine(u0, mirror ? -1 : 1, 0, double(srcY) - y, 0, 1, x, y, Rounding::kUp, &m))
    return 0;
  Job j;
  StartJob(&j, s, img, m, transparent != 0);
  int top = std::max(y, s.y0), bottom = int(std::min<int64_t>(int64_t(y) + h, s.y1));
  int left = std::max(x, s.x0), right = int(std::min<int64_t>(int64_t(x) + w, s.x1));
  if (left >= right) return 0;
  for (int row = top; row < bottom; ++row) {
    int x0 = left, x1 = right;
    InsideSpan(j, row, &x0, &x1);
    ExactSpan(j, row, x0, x1);
  }
  return 0;
}

int DrawLineSegment(int x1, int y1, int x2, int y2, uint32_t color, int thickness) {
  Surface s = CurrentSurface();
  BlendSetup b = CurrentBlend(false);
  if (s.Empty() || canvas::raster::LeavesPixelsAlone(b)) return 0;
  color &= 0xFFFFFF;
  // Lines reaching absurdly far out would make the pixel walk long; they take the band path
  // below, which clips by rows, at a width of one.
  constexpr int kWalkLimit = 1 << 16;
  auto near = [](int v) { return std::llabs(int64_t(v)) < kWalkLimit; };
  bool walkable = near(x1) && near(y1) && near(x2) && near(y2);
  if (thickness <= 1 && walkable) {
    ThinLine(s, x1, y1, x2, y2, color, b);
    return 0;
  }
  if (thickness < 1) thickness = 1;
  // A band of the given width around the line through the pixel centres, from the first
  // point to the last (no caps), drawn as two triangles so no pixel is blended twice.
  double ax = x1 + 0.5, ay = y1 + 0.5, bx = x2 + 0.5, by = y2 + 0.5;
  double len = std::hypot(bx - ax, by - ay);
  if (len == 0) return 0;
  double nx = -(by - ay) / len * thickness * 0.5, ny = (bx - ax) / len * thickness * 0.5;
  const double xs[4] = {ax + nx, bx + nx, bx - nx, ax - nx};
  const double ys[4] = {ay + ny, by + ny, by - ny, ay - ny};
  auto fill = [&](int y, int a, int e) { FillRow(s, y, a, e, color, b); };
  const double t1x[3] = {xs[0], xs[1], xs[2]}, t1y[3] = {ys[0], ys[1], ys[2]};
  const double t2x[3] = {xs[0], xs[2], xs[3]}, t2y[3] = {ys[0], ys[2], ys[3]};
  RasterTriangle(s, t1x, t1y, fill);
  RasterTriangle(s, t2x, t2y, fill);
  return 0;
}

int DrawFilledBox(int x1, int y1, int x2, int y2, uint32_t color) {
  Surface s = CurrentSurface();
  BlendSetup b = CurrentBlend(false);
  if (s.Empty() || canvas::raster::LeavesPixelsAlone(b)) return 0;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  for (int y = std::max(y1, s.y0); y < std::min(y2, s.y1); ++y)
    FillRow(s, y, x1, x2, color & 0xFFFFFF, b);
  return 0;
}

namespace canvas {

void DrawMask(int x, int y, const uint8_t* mask, int w, int h, uint32_t color) {
  Surface s = CurrentSurface();
  BlendSetup b = CurrentBlend(false);
  if (!mask || s.Empty() || canvas::raster::LeavesPixelsAlone(b)) return;
  color &= 0xFFFFFF;
  for (int row = 0; row < h; ++row) {
    int64_t dy = int64_t(y) + row;
    if (dy < s.y0 || dy >= s.y1) continue;
    const uint8_t* m = mask + size_t(row) * size_t(w);
    // Runs of set mask bytes become one fill each.
    for (int i = 0; i < w;) {
      if (!m[i]) {
        ++i;
        continue;
      }
      int start = i;
      while (i < w && m[i]) ++i;
      int64_t a = int64_t(x) + start, e = int64_t(x) + i;
      if (e <= s.x0 || a >= s.x1) continue;
      FillRow(s, int(dy), int(std::max<int64_t>(a, s.x0)), int(std::min<int64_t>(e, s.x1)), color,
              b);
    }
  }
}

}  // namespace canvas
