// The painter kit of every stage's scenery: periodic noise, surfaces, the shapes that stamp
// a world's materials on them, and the shading that lights them.
#include "art/scenery_kit.h"

#include <algorithm>
#include <cmath>

namespace art::scenery {

// Maps any integer into [0, n) for a period n above zero, so negative values wrap from the far end
// instead of staying negative as C++'s % leaves them: Wrap(-1, 5) gives -1 % 5 = -1, then -1 + 5 =
// 4.
int Wrap(int v, int n) {
  v %= n;
  return v < 0 ? v + n : v;
}

namespace {

// Three box blurs along rows; the ends wrap or repeat the border pixel.
void BlurRows(const std::vector<float>& src, std::vector<float>* dst, int w, int h, int r,
              bool wrap) {
  // One box blur of radius r per row, kept as a running sum so each output costs two reads
  // whatever r is. With r = 2 the window holds 5 samples and inv is 0.2. Off the row's ends, at()
  // either wraps or repeats the border pixel. src and dst must be separate buffers, as Blur keeps
  // them.
  for (int y = 0; y < h; ++y) {
    const float* row = src.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
    float* out = dst->data() + static_cast<size_t>(y) * static_cast<size_t>(w);
    auto at = [&](int i) { return row[wrap ? Wrap(i, w) : std::clamp(i, 0, w - 1)]; };
    float sum = 0.0f;
    for (int i = -r; i <= r; ++i) sum += at(i);
    const float inv = 1.0f / static_cast<float>(2 * r + 1);
    for (int x = 0; x < w; ++x) {
      out[x] = sum * inv;
      // Slides the window one step: it covered x-r..x+r, so adding sample x+r+1 and dropping x-r
      // leaves exactly the window for x+1.
      sum += at(x + r + 1) - at(x - r);
    }
  }
}

// Swaps the axes (out is h wide and w tall), so the column pass can run through BlurRows as if it
// were a row pass.
std::vector<float> Transposed(const std::vector<float>& src, int w, int h) {
  std::vector<float> out(src.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      out[static_cast<size_t>(x) * static_cast<size_t>(h) + static_cast<size_t>(y)] =
          src[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
  return out;
}

// Three box passes per axis come close to a Gaussian. Rows are blurred with wrapX, then the field
// is transposed so its columns become rows of width h, which take wrapY, and a last transpose
// restores the layout.
std::vector<float> Blur(const std::vector<float>& field, int w, int h, int r, bool wrapX,
                        bool wrapY) {
  std::vector<float> a = field, b(field.size());
  for (int pass = 0; pass < 3; ++pass) {
    BlurRows(a, &b, w, h, r, wrapX);
    a.swap(b);
  }
  a = Transposed(a, w, h);
  for (int pass = 0; pass < 3; ++pass) {
    BlurRows(a, &b, h, w, r, wrapY);
    a.swap(b);
  }
  return Transposed(a, h, w);
}

// Turns a signed distance into a Local whose along and across coordinates are the point rotated by
// angle, so materials can lay grain along a shape. With angle 0, along is x and across is y.
LocalFn Oriented(const SdFn& sd, float angle) {
  const float c = std::cos(angle), sn = std::sin(angle);
  return [sd, c, sn](float x, float y) {
    return Local{sd(x, y), x * c + y * sn, -x * sn + y * c};
  };
}

}  // namespace

// ---- Noise -------------------------------------------------------------------------------

uint32_t HashOf(int32_t x, int32_t y, uint32_t seed) {
  // Each input is multiplied by its own odd constant and the three are XORed before MixBits, so
  // neighbouring cells and seeds give unrelated hashes.
  return MixBits(seed * 0x9E3779B9u ^ static_cast<uint32_t>(x) * 0x85EBCA6Bu ^
                 static_cast<uint32_t>(y) * 0xC2B2AE35u);
}

// Keeps the top 24 bits and divides by 2^24, giving [0, 1): even 0xFFFFFFFF yields (2^24 - 1) /
// 2^24.
float Unit01(uint32_t h) { return static_cast<float>(h >> 8) / 16777216.0f; }

namespace {

// Value noise on a lattice of nx by ny cells over the period (0: no period); u, v are in
// lattice cells.
float LatticeNoise(float u, float v, int nx, int ny, uint32_t seed) {
  // Bilinear value noise: the four corner hashes are blended with smoothstep weights (3t^2 -
  // 2t^3), so the gradient is zero at lattice points and no creases show. The result stays in [0,
  // 1).
  const float fu = std::floor(u), fv = std::floor(v);
  const int iu = static_cast<int>(fu), iv = static_cast<int>(fv);
  float tu = u - fu, tv = v - fv;
  tu = tu * tu * (3.0f - 2.0f * tu);
  tv = tv * tv * (3.0f - 2.0f * tv);
  // On a periodic lattice, the last cell's far corner is corner 0, so the noise at u = nx equals
  // the noise at u = 0 and a tiled image has no seam. With nx = 0 the lattice runs on unbounded.
  const int a0 = nx ? Wrap(iu, nx) : iu, a1 = nx ? (a0 + 1 == nx ? 0 : a0 + 1) : iu + 1;
  const int b0 = ny ? Wrap(iv, ny) : iv, b1 = ny ? (b0 + 1 == ny ? 0 : b0 + 1) : iv + 1;
  const float c00 = Unit01(HashOf(a0, b0, seed)), c10 = Unit01(HashOf(a1, b0, seed));
  const float c01 = Unit01(HashOf(a0, b1, seed)), c11 = Unit01(HashOf(a1, b1, seed));
  const float top = c00 + (c10 - c00) * tu, bottom = c01 + (c11 - c01) * tu;
  return top + (bottom - top) * tv;
}

// Rounds the period to a whole number of cells, at least one; 0 means no period. With period 256
// and cell 24, 10.67 rounds to 11 cells, so each real cell is about 23.3 pixels.
int LatticeCount(int period, float cell) {
  return period > 0 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(period) / cell))) : 0;
}

}  // namespace

// The scale puts x = periodX exactly at u = nx, one full lattice cycle, so the noise repeats on
// the period even when cell does not divide it.
float PeriodicNoise(float x, float y, float cell, int periodX, int periodY, uint32_t seed) {
  const int nx = LatticeCount(periodX, cell), ny = LatticeCount(periodY, cell);
  const float u = nx ? x * static_cast<float>(nx) / static_cast<float>(periodX) : x / cell;
  const float v = ny ? y * static_cast<float>(ny) / static_cast<float>(periodY) : y / cell;
  return LatticeNoise(u, v, nx, ny, seed);
}

// Octave weights run 1, 0.5, 0.25, and so on, and the sum is divided by their total, so the result
// stays in [0, 1). Finer octaves stop once the cell drops below a pixel: with cell 4 and five
// octaves, cells 4, 2 and 1 are summed (total 1.75) before the cell reaches 0.5 and the loop
// breaks. Each octave takes its own seed, offset by i * 977.
float PeriodicFractal(float x, float y, float cell, int octaves, int periodX, int periodY,
                      uint32_t seed) {
  // Each octave doubles the lattice, so every octave keeps the period exactly.
  int nx = LatticeCount(periodX, cell), ny = LatticeCount(periodY, cell);
  float u = nx ? x * static_cast<float>(nx) / static_cast<float>(periodX) : x / cell;
  float v = ny ? y * static_cast<float>(ny) / static_cast<float>(periodY) : y / cell;
  float sum = 0.0f, weight = 1.0f, total = 0.0f;
  for (int i = 0; i < octaves; ++i) {
    sum += weight * LatticeNoise(u, v, nx, ny, seed + static_cast<uint32_t>(i) * 977u);
    total += weight;
    weight *= 0.5f;
    cell *= 0.5f;
    if (cell < 1.0f) break;
    u *= 2.0f, v *= 2.0f, nx *= 2, ny *= 2;
  }
  return sum / total;
}

// Cellular noise: one jittered feature point per grid cell, found by searching the 3 x 3 cells
// around the point. It returns the nearest distance f1, the second-nearest f2, the nearest cell's
// hash as id, and that point's position. A period divides into whole cells, as in PeriodicNoise.
CellHit Cells(float x, float y, float cell, int periodX, int periodY, uint32_t seed,
              float jitter) {
  int nx = periodX > 0 ? std::max(1, static_cast<int>(std::lround(periodX / cell))) : 0;
  int ny = periodY > 0 ? std::max(1, static_cast<int>(std::lround(periodY / cell))) : 0;
  const float cw = nx ? static_cast<float>(periodX) / static_cast<float>(nx) : cell;
  const float ch = ny ? static_cast<float>(periodY) / static_cast<float>(ny) : cell;
  const int ix = static_cast<int>(std::floor(x / cw)), iy = static_cast<int>(std::floor(y / ch));
  CellHit best{1e9f, 1e9f, 0, 0.0f, 0.0f};
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      const int gx = ix + i, gy = iy + j;
      // Hashes use wrapped indices while positions use the unwrapped gx and gy, so a point across
      // the seam sits at its true place but matches its twin on the other side. With jitter 1 each
      // point stays within its own cell.
      const int hx = nx ? Wrap(gx, nx) : gx, hy = ny ? Wrap(gy, ny) : gy;
      const uint32_t h = HashOf(hx, hy, seed);
      const float sx = (static_cast<float>(gx) + 0.5f + jitter * (Unit01(h) - 0.5f)) * cw;
      const float sy = (static_cast<float>(gy) + 0.5f + jitter * (Unit01(HashOf(hy, hx, seed ^ 0x5bd1e995u)) - 0.5f)) * ch;
      const float d = std::hypot(x - sx, y - sy);
      // A new nearest point demotes the old nearest to second, so f2 is always the runner-up and
      // never a stale value.
      if (d < best.f1) {
        best.f2 = best.f1;
        best.f1 = d;
        best.id = h;
        best.sx = sx;
        best.sy = sy;
      } else if (d < best.f2) {
        best.f2 = d;
      }
    }
  return best;
}

// ---- Signed distances ----------------------------------------------------------------------

float SdBox(float x, float y, float hw, float hh, float round) {
  // Signed distance to a box of half sizes hw and hh with corners rounded by round; it is negative
  // inside. At the centre of a 4 x 2 half-size box with round 0: qx = -4, qy = -2, no outside
  // part, so -2.
  float qx = std::fabs(x) - (hw - round), qy = std::fabs(y) - (hh - round);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - round;
}

float SdSegment(float x, float y, float x0, float y0, float x1, float y1) {
  return SegmentDistance(x, y, x0, y0, x1, y1, nullptr);
}

// An even-odd crossing test decides inside or out, and the distance to the nearest edge gives the
// magnitude, so the result is negative inside. j starts at the last vertex, which closes the
// polygon.
float SdPolygon(float x, float y, const std::vector<float>& xy) {
  const size_t n = xy.size() / 2;
  bool in = false;
  float edge = 1e9f;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    edge = std::min(edge, SegmentDistance(x, y, xi, yi, xj, yj, nullptr));
  }
  return in ? -edge : edge;
}

// ---- Surfaces ------------------------------------------------------------------------------

size_t Surface::Index(int x, int y) const {
  // Wrapped axes wrap; other axes clamp, so reads past an edge repeat the border pixel: x = -1 on
  // an unwrapped axis reads column 0.
  x = wrapX ? Wrap(x, w) : std::clamp(x, 0, w - 1);
  y = wrapY ? Wrap(y, h) : std::clamp(y, 0, h - 1);
  return static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
}

// The period is the surface size only along wrapped axes, so tiling surfaces get seamless noise.
// seed * 131 + salt keeps each surface's and each use's stream apart.
float Surface::Noise(float x, float y, float cell, int octaves, uint32_t salt) const {
  return PeriodicFractal(x, y, cell, octaves, wrapX ? w : 0, wrapY ? h : 0, seed * 131u + salt);
}

CellHit Surface::Cell(float x, float y, float cell, uint32_t salt, float jitter) const {
  return Cells(x, y, cell, wrapX ? w : 0, wrapY ? h : 0, seed * 131u + salt, jitter);
}


// Stores the address of materials, so that object must outlive the Surface. opaque chooses whether
// alpha starts at 1 everywhere or at 0, so later shapes cut out or build up the sprite.
Surface NewSurface(int w, int h, bool opaque, bool wrapX, bool wrapY, uint32_t seed,
                   const Materials& materials) {
  Surface s;
  s.w = w;
  s.h = h;
  s.wrapX = wrapX;
  s.wrapY = wrapY;
  s.seed = seed;
  s.materials = &materials;
  const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
  s.height.assign(n, 0.0f);
  s.albedo.assign(n, Rgb{40, 30, 32});
  s.gloss.assign(n, 0.2f);
  s.emit.assign(n, Rgb{});
  s.alpha.assign(n, opaque ? 1.0f : 0.0f);
  return s;
}


// ---- Shapes ----------------------------------------------------------------------------------

void Stamp(Surface* s, float cx, float cy, float rx, float ry, const LocalFn& fn, const Layer& l) {
  // The bounds are padded by 2 pixels, so the half-pixel anti-aliased rim just outside rx and ry
  // is still visited.
  const int x0 = static_cast<int>(std::floor(cx - rx - 2.0f));
  const int x1 = static_cast<int>(std::ceil(cx + rx + 2.0f));
  const int y0 = static_cast<int>(std::floor(cy - ry - 2.0f));
  const int y1 = static_cast<int>(std::ceil(cy + ry + 2.0f));
  // A negative gloss on the layer means the material's own gloss.
  const float gloss = l.gloss >= 0.0f ? l.gloss : s->materials->gloss(l.stuff);
  // A shape wider than a wrapping surface meets itself: each pixel then takes the copy it
  // lies deepest in, once.
  const bool overlaps = (s->wrapX && x1 - x0 + 1 > s->w) || (s->wrapY && y1 - y0 + 1 > s->h);
  // Kept between stamps: the generator is single-threaded and these are large.
  static std::vector<Local> nearest;
  // When the padded box is wider than a wrapping surface, several virtual pixels fold onto one
  // real pixel. Each is kept only if it lies deeper in the shape, so the later pass adds height
  // once per pixel, not once per copy.
  if (overlaps) {
    nearest.assign(static_cast<size_t>(s->w) * static_cast<size_t>(s->h), Local{1e9f, 0.0f, 0.0f});
    for (int vy = y0; vy <= y1; ++vy) {
      if (!s->wrapY && (vy < 0 || vy >= s->h)) continue;
      for (int vx = x0; vx <= x1; ++vx) {
        if (!s->wrapX && (vx < 0 || vx >= s->w)) continue;
        const Local q = fn(static_cast<float>(vx) + 0.5f - cx, static_cast<float>(vy) + 0.5f - cy);
        Local& best = nearest[s->Index(vx, vy)];
        if (q.d < best.d) best = q;
      }
    }
  }
  // An overlapping stamp walks the whole surface once and reads the folded result; any other stamp
  // walks just its box.
  const int ys = overlaps ? 0 : y0, ye = overlaps ? s->h - 1 : y1;
  const int xs = overlaps ? 0 : x0, xe = overlaps ? s->w - 1 : x1;
  for (int vy = ys; vy <= ye; ++vy) {
    if (!s->wrapY && (vy < 0 || vy >= s->h)) continue;
    const int py = s->wrapY ? Wrap(vy, s->h) : vy;
    for (int vx = xs; vx <= xe; ++vx) {
      if (!s->wrapX && (vx < 0 || vx >= s->w)) continue;
      const int px = s->wrapX ? Wrap(vx, s->w) : vx;
      const Local q = overlaps ? nearest[s->Index(px, py)]
                               : fn(static_cast<float>(vx) + 0.5f - cx, static_cast<float>(vy) + 0.5f - cy);
      // Coverage is 0.5 - d, clamped: d = 0.25 gives 0.25, the boundary gives 0.5, and full
      // coverage starts at half a pixel inside.
      if (q.d >= 0.5f) continue;
      const float cov = Clamp01(0.5f - q.d);
      const size_t k = static_cast<size_t>(py) * static_cast<size_t>(s->w) + static_cast<size_t>(px);
      // t is the depth inside the shape, and u its share of the bevel. The soft profile is
      // smoothstep; the other is a quarter circle. With bevel 4 and t = 1, u = 0.25: soft gives
      // 0.156, round gives 0.661. Past the bevel, p is 1.
      const float t = -q.d;
      float p = 0.0f;
      if (t > 0.0f) {
        const float u = l.bevel > 0.0f ? Clamp01(t / l.bevel) : 1.0f;
        p = l.soft ? u * u * (3.0f - 2.0f * u) : std::sqrt(1.0f - (1.0f - u) * (1.0f - u));
      }
      // Heights accumulate across stamps; albedo and gloss blend by coverage; alpha only ever
      // rises.
      s->height[k] += l.height * p;
      if (l.paint) {
        Rgb c = Scaled(s->materials->albedo(*s, l.stuff, static_cast<float>(px), static_cast<float>(py),
                                            q.along, q.across),
                       l.tone);
        s->albedo[k] = Mix(s->albedo[k], c, cov);
        s->gloss[k] = Lerp(s->gloss[k], gloss, cov);
      }
      if (l.solid) s->alpha[k] = std::max(s->alpha[k], cov);
    }
  }
}

// Rotates the shape's local frame by the layer's fibre angle, so along and across follow the grain
// the material paints.
void Shape(Surface* s, float cx, float cy, float rx, float ry, const SdFn& sd, const Layer& l) {
  Stamp(s, cx, cy, rx, ry, Oriented(sd, l.fibreAngle), l);
}

void Disc(Surface* s, float cx, float cy, float r, const Layer& l) {
  Shape(s, cx, cy, r, r, [r](float x, float y) { return std::hypot(x, y) - r; }, l);
}

void Box(Surface* s, float cx, float cy, float hw, float hh, float round, const Layer& l) {
  Shape(s, cx, cy, hw, hh, [=](float x, float y) { return SdBox(x, y, hw, hh, round); }, l);
}

// Both bounds use the larger radius because the ellipse may be turned by any angle.
void Ellipse(Surface* s, float cx, float cy, float rx, float ry, float angle, const Layer& l) {
  const float c = std::cos(angle), sn = std::sin(angle), m = std::max(rx, ry);
  Shape(s, cx, cy, m, m,
        [=](float x, float y) {
          const float u = (x * c + y * sn) / rx, v = (-x * sn + y * c) / ry;
          // A cheap distance: exact on the axes, close enough for bevels elsewhere.
          return (std::hypot(u, v) - 1.0f) * std::min(rx, ry);
        },
        l);
}

// The radius tapers linearly from r0 at the first point to r1 at the last.
void TubePath(Surface* s, const std::vector<float>& xy, float r0, float r1, const Layer& l) {
  const size_t n = xy.size() / 2;
  std::vector<float> radii(n);
  for (size_t i = 0; i < n; ++i) radii[i] = Lerp(r0, r1, n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f);
  TubePathRadii(s, xy, radii, l);
}

// Needs at least two points and a radius for each; otherwise nothing is drawn. The points are
// re-centred on their bounding box, and start[] holds the arc length at each point, so along runs
// on continuously from piece to piece.
void TubePathRadii(Surface* s, const std::vector<float>& xy, const std::vector<float>& radii, const Layer& l) {
  const size_t n = xy.size() / 2;
  if (n < 2 || radii.size() < n) return;
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (size_t i = 0; i < n; ++i) {
    minX = std::min(minX, xy[2 * i]);
    maxX = std::max(maxX, xy[2 * i]);
    minY = std::min(minY, xy[2 * i + 1]);
    maxY = std::max(maxY, xy[2 * i + 1]);
  }
  const float cx = (minX + maxX) * 0.5f, cy = (minY + maxY) * 0.5f;
  std::vector<float> p(xy), start(n, 0.0f);
  for (size_t i = 0; i < n; ++i) p[2 * i] -= cx, p[2 * i + 1] -= cy;
  for (size_t i = 1; i < n; ++i)
    start[i] = start[i - 1] + std::hypot(p[2 * i] - p[2 * i - 2], p[2 * i + 1] - p[2 * i - 1]);
  // The largest radius widens the stamp's bounds, so the fattest part of the tube is never
  // clipped.
  const float rm = *std::max_element(radii.begin(), radii.begin() + static_cast<long>(n));
  Stamp(s, cx, cy, (maxX - minX) * 0.5f + rm, (maxY - minY) * 0.5f + rm,
        [=, &radii](float x, float y) {
          Local best{1e9f, 0.0f, 0.0f};
          for (size_t i = 1; i < n; ++i) {
            float ax = p[2 * i - 2], ay = p[2 * i - 1], bx = p[2 * i], by = p[2 * i + 1];
            // Only points within a pen's reach of a piece matter to the stamp.
            const float reach = rm + 1.0f;
            if (x < std::min(ax, bx) - reach || x > std::max(ax, bx) + reach || y < std::min(ay, by) - reach ||
                y > std::max(ay, by) + reach)
              continue;
            float t;
            float d = SegmentDistance(x, y, ax, ay, bx, by, &t);
            float len = start[i] - start[i - 1];
            float along = start[i - 1] + t * len;
            float r = Lerp(radii[i - 1], radii[i], t);
            // The piece whose surface, d - r, lies nearest wins. across is the signed offset from
            // that piece's line, found by a cross product with its unit direction; the 1e-3 floor
            // keeps a zero-length piece from dividing by zero.
            if (d - r < best.d) {
              float ux = (bx - ax) / std::max(len, 1e-3f), uy = (by - ay) / std::max(len, 1e-3f);
              best = Local{d - r, along, -(x - ax) * uy + (y - ay) * ux};
            }
          }
          return best;
        },
        l);
}

// An annulus: the distance is |d - mid| - half, along is arc length at the middle radius, and
// across is the radial offset. With r0 = 6 and r1 = 10, d = 8 gives -2 (deepest) and d = 11 gives
// 1 (outside).
void Ring(Surface* s, float cx, float cy, float r0, float r1, const Layer& l) {
  const float mid = (r0 + r1) * 0.5f, half = (r1 - r0) * 0.5f;
  Stamp(s, cx, cy, r1, r1,
        [=](float x, float y) {
          float d = std::hypot(x, y);
          return Local{std::fabs(d - mid) - half, std::atan2(y, x) * mid, d - mid};
        },
        l);
}

// The loops step in pairs with i + 1 < size, so a trailing odd value is ignored.
void Polygon(Surface* s, const std::vector<float>& xy, const Layer& l) {
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (size_t i = 0; i + 1 < xy.size(); i += 2) {
    minX = std::min(minX, xy[i]);
    maxX = std::max(maxX, xy[i]);
    minY = std::min(minY, xy[i + 1]);
    maxY = std::max(maxY, xy[i + 1]);
  }
  const float cx = (minX + maxX) * 0.5f, cy = (minY + maxY) * 0.5f;
  std::vector<float> local(xy);
  for (size_t i = 0; i + 1 < local.size(); i += 2) local[i] -= cx, local[i + 1] -= cy;
  Shape(s, cx, cy, (maxX - minX) * 0.5f, (maxY - minY) * 0.5f,
        [local](float x, float y) { return SdPolygon(x, y, local); }, l);
}

// Lowers alpha only, never raises it: at d = 0 alpha is capped at 0.5, and from half a pixel
// inside it becomes 0. Height and colour are left as they were.
void Cut(Surface* s, float cx, float cy, float rx, float ry, const SdFn& sd) {
  const int x0 = static_cast<int>(std::floor(cx - rx - 2.0f)), x1 = static_cast<int>(std::ceil(cx + rx + 2.0f));
  const int y0 = static_cast<int>(std::floor(cy - ry - 2.0f)), y1 = static_cast<int>(std::ceil(cy + ry + 2.0f));
  for (int vy = y0; vy <= y1; ++vy) {
    if (!s->wrapY && (vy < 0 || vy >= s->h)) continue;
    for (int vx = x0; vx <= x1; ++vx) {
      if (!s->wrapX && (vx < 0 || vx >= s->w)) continue;
      float d = sd(static_cast<float>(vx) + 0.5f - cx, static_cast<float>(vy) + 0.5f - cy);
      if (d >= 0.5f) continue;
      size_t k = s->Index(vx, vy);
      s->alpha[k] = std::min(s->alpha[k], 1.0f - Clamp01(0.5f - d));
    }
  }
}

// Light falls off with the square of distance: halfway out, a pixel gets 0.25 of strength. It adds
// to what is there, so repeated calls sum. insideOnly scales by alpha, so it needs the shapes
// stamped first.
void Emit(Surface* s, float cx, float cy, float radius, Rgb colour, float strength, bool insideOnly) {
  const int x0 = static_cast<int>(std::floor(cx - radius)), x1 = static_cast<int>(std::ceil(cx + radius));
  const int y0 = static_cast<int>(std::floor(cy - radius)), y1 = static_cast<int>(std::ceil(cy + radius));
  for (int vy = y0; vy <= y1; ++vy) {
    if (!s->wrapY && (vy < 0 || vy >= s->h)) continue;
    for (int vx = x0; vx <= x1; ++vx) {
      if (!s->wrapX && (vx < 0 || vx >= s->w)) continue;
      float d = std::hypot(static_cast<float>(vx) + 0.5f - cx, static_cast<float>(vy) + 0.5f - cy) / radius;
      if (d >= 1.0f) continue;
      size_t k = s->Index(vx, vy);
      float e = strength * (1.0f - d) * (1.0f - d) * (insideOnly ? s->alpha[k] : 1.0f);
      s->emit[k] = Added(s->emit[k], Scaled(colour, e));
    }
  }
}

// Three-octave noise, shifted by -0.5, adds heights in about [-amplitude/2, amplitude/2).
void Roughen(Surface* s, float amplitude, float cell, uint32_t salt) {
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      s->height[static_cast<size_t>(y) * static_cast<size_t>(s->w) + static_cast<size_t>(x)] +=
          amplitude * (s->Noise(static_cast<float>(x), static_cast<float>(y), cell, 3, salt) - 0.5f);
}

// A height-only dip of radius r * ring is stamped first, then the raised stud, so a ring wider
// than 1 leaves a groove around the stud.
void StudAt(Surface* s, float x, float y, float r, int stuff, const StudStyle& style) {
  Disc(s, x, y, r * style.ring, Sunk(style.sink, r * 0.6f));
  Disc(s, x, y, r, Raise(stuff, r * 0.9f, r, style.tone));
}

// Places n + 1 studs, both ends included, with n the rounded number of steps: a length of 50 with
// step 12 gives n = 4, so five studs 12.5 apart. A zero length still gives two studs on the same
// spot.
void StudsAlong(Surface* s, float x0, float y0, float x1, float y1, float step, float r, int stuff,
                const StudStyle& style) {
  const float len = std::hypot(x1 - x0, y1 - y0);
  const int n = std::max(1, static_cast<int>(std::floor(len / step + 0.5f)));
  for (int i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    StudAt(s, Lerp(x0, x1, t), Lerp(y0, y1, t), r, stuff, style);
  }
}

// ---- Shading -------------------------------------------------------------------------------

float Bayer4(int x, int y) {
  // Ordered-dither thresholds: the low two bits of x and y pick one of 16 entries, mapped to (k +
  // 0.5) / 16 so none is 0 or 1.
  static const int kM[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
  return (static_cast<float>(kM[(y & 3) * 4 + (x & 3)]) + 0.5f) / 16.0f;
}

// Below knee a value passes through unchanged; above it, the excess is squeezed and never climbs
// past knee + soft. With knee 200, soft 40 and v = 280: e = 80, 80 / 3 = 26.7, so 226.7.
float Shoulder(float v, float knee, float soft) {
  if (v <= knee) return v;
  const float e = v - knee;
  return knee + e / (1.0f + e / soft);
}

namespace {

void Normalise(float v[3]) {
  const float l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  v[0] /= l, v[1] /= l, v[2] /= l;
}

}  // namespace

// Builds a masked height field, takes normals from central differences, and lights each pixel with
// key, fill, gloss, rim, occlusion and grime. It then applies exposure, haze, emission and dither
// with a shoulder, and writes only pixels at least half covered. An optional blur and an outline
// follow.
void Shade(const Surface& s, const Shading& sh, PixelImage* img, int ox, int oy) {
  const int w = s.w, h = s.h;
  const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
  const Light& light = sh.light;
  // Outside a sprite counts as the floor, so silhouettes get a lit and a shaded rim.
  std::vector<float> hf(n);
  // Height counts fully from alpha 0.75 and not at all below 0.25 (alpha 0.5 keeps half), so the
  // drop at a silhouette shades as a rim.
  for (size_t k = 0; k < n; ++k) hf[k] = s.height[k] * Clamp01(s.alpha[k] * 2.0f - 0.5f);
  const std::vector<float> nearBlur = Blur(hf, w, h, 2, s.wrapX, s.wrapY);
  const std::vector<float> farBlur = Blur(hf, w, h, 9, s.wrapX, s.wrapY);
  // The half vector between the key light and a viewer straight ahead drives the glint.
  float half[3] = {light.key[0], light.key[1], light.key[2] + 1.0f};
  Normalise(half);
  auto H = [&](int x, int y) { return hf[s.Index(x, y)]; };
  auto finish = [&](Rgb c) { return Rgb{std::max(c.r, 1.0f), std::max(c.g, 1.0f), std::max(c.b, 1.0f)}; };
  std::vector<uint8_t> inside(n, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t k = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
      if (s.alpha[k] < 0.5f) continue;
      inside[k] = 1;
      // Slopes are clamped to ±4 after the relief scale, which caps how steep a normal can tip.
      const float gx = std::clamp((H(x + 1, y) - H(x - 1, y)) * 0.5f * sh.relief, -4.0f, 4.0f);
      const float gy = std::clamp((H(x, y + 1) - H(x, y - 1)) * 0.5f * sh.relief, -4.0f, 4.0f);
      float nv[3] = {-gx, -gy, 1.0f};
      Normalise(nv);
      const float d1 = Clamp01(nv[0] * light.key[0] + nv[1] * light.key[1] + nv[2] * light.key[2]);
      const float d2 = Clamp01(nv[0] * light.fill[0] + nv[1] * light.fill[1] + nv[2] * light.fill[2]);
      // A crease is a pixel below its near blur (radius 2); a hollow lies below the far blur
      // (radius 9). Both darken through ao, and only hollows gather grime.
      const float crease = Clamp01((nearBlur[k] - hf[k]) * 0.35f);
      const float hollow = Clamp01((farBlur[k] - hf[k]) * 0.09f);
      const float ao = Clamp01(1.0f - sh.occlusion * (0.45f * crease + 0.55f * hollow));
      // Broad stains and fading break up the repetition of large surfaces.
      Rgb a = Scaled(s.albedo[k], 0.86f + 0.28f * s.Noise(static_cast<float>(x), static_cast<float>(y), 170.0f, 1, 777));
      if (sh.grime * hollow > 0.004f) {
        const float dirt = sh.grime * hollow * (0.6f + 0.4f * s.Noise(static_cast<float>(x), static_cast<float>(y), 24.0f, 2, 991));
        a = Mix(a, sh.grimeColour, Clamp01(dirt));
      }
      const Rgb lit = light.diffuse(light, d1, d2, ao);
      Rgb c{a.r * lit.r, a.g * lit.g, a.b * lit.b};
      const float g = s.gloss[k];
      // Higher gloss gives a sharper and stronger glint: the exponent runs from 10 at gloss 0 to
      // 80 at gloss 1.
      const float glint = std::pow(Clamp01(nv[0] * half[0] + nv[1] * half[1] + nv[2] * half[2]), 10.0f + 70.0f * g);
      c = Added(c, Scaled(light.glint, glint * g * light.glintStrength * ao));
      // Rim: slopes turned toward the light catch a thin bright edge.
      const float slope = 1.0f - nv[2];
      const float across = std::max(1e-3f, std::sqrt(nv[0] * nv[0] + nv[1] * nv[1]));
      const float facing = Clamp01((nv[0] * light.rimFrom[0] + nv[1] * light.rimFrom[1]) / across);
      c = Added(c, Scaled(a, light.rim * std::pow(slope, 1.5f) * facing));
      c = Scaled(c, sh.exposure);
      c = Mix(c, sh.murk, sh.haze);
      // Emission is added after exposure and haze, so glowing spots are neither dimmed nor fogged.
      c = Added(c, s.emit[k]);
      const float dither = Bayer4(x, y) - 0.5f;
      c = Rgb{Shoulder(c.r, sh.knee, sh.shoulder) + dither, Shoulder(c.g, sh.knee, sh.shoulder) + dither,
              Shoulder(c.b, sh.knee, sh.shoulder) + dither};
      // Partly covered edge pixels lean toward the outline, which softens the stairs.
      if (sh.outline && s.alpha[k] < 0.999f) c = Mix(sh.outlineColour, c, 0.4f + 0.6f * s.alpha[k]);
      // finish lifts every channel to at least 1, so no drawn pixel comes out pure black.
      SetPixel(img, ox + x, oy + y, Opaque(finish(c)));
    }
  // Reads the whole w by h area back from img, drawn pixels or not, blurs it by [1 2 1]/4 along x
  // and then y, and writes every pixel back opaque.
  if (sh.prefilter) {
    // A [1 2 1] filter along both axes, wrapping like the surface.
    std::vector<Rgb> a(n), b(n);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) a[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = Unpack(GetPixel(*img, ox + x, oy + y));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        b[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
            Added(Scaled(Added(a[s.Index(x - 1, y)], a[s.Index(x + 1, y)]), 0.25f), Scaled(a[s.Index(x, y)], 0.5f));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Rgb c = Added(Scaled(Added(b[s.Index(x, y - 1)], b[s.Index(x, y + 1)]), 0.25f), Scaled(b[s.Index(x, y)], 0.5f));
        SetPixel(img, ox + x, oy + y, Opaque(finish(c)));
      }
  }
  // Runs after the blur, so the outline stays crisp. Any undrawn pixel with a drawn pixel among
  // its eight neighbours takes the outline colour; unlike Index, these neighbour checks do not
  // wrap.
  if (!sh.outline) return;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t k = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
      if (inside[k]) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const int tx = x + dx, ty = y + dy;
          if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
          near = inside[static_cast<size_t>(ty) * static_cast<size_t>(w) + static_cast<size_t>(tx)] != 0;
        }
      if (near) SetPixel(img, ox + x, oy + y, Opaque(sh.outlineColour));
    }
}

// Every run of the sequence is painted, and the frame index restarts at 0 for each run.
void PaintCells(const SheetLayout& sheet, int sequence, const CellPainter& paint) {
  for (int i = 0; i < sheet.runCount; ++i) {
    const CellRun& run = sheet.runs[i];
    if (run.sequence != sequence) continue;
    for (int f = 0; f < run.frames; ++f) paint(FrameRect(run, f), f, run.frames);
  }
}

// ---- Helpers for a world's painters --------------------------------------------------------

Layer Raise(int stuff, float height, float bevel, float tone) {
  // Fields not set here keep the defaults of Layer's declaration, including the paint and solid
  // flags that Sunk turns off.
  Layer l;
  l.stuff = stuff;
  l.height = height;
  l.bevel = bevel;
  l.tone = tone;
  return l;
}

// Zero height, so only colour, gloss and coverage are stamped; the bevel has no effect.
Layer Paint(int stuff, float tone) { return Raise(stuff, 0.0f, 1.0f, tone); }

// depth is given as a positive number and becomes a negative height, so the surface dips.
Layer Sunk(float depth, float bevel) {
  // Neither painted nor covering: its stuff is never looked at.
  Layer l = Raise(0, -depth, bevel);
  l.paint = false;
  l.solid = false;
  return l;
}

void Tube(Surface* s, float x0, float y0, float x1, float y1, float r, const Layer& l) {
  TubePath(s, {x0, y0, x1, y1}, r, r, l);
}

// Gives a stable value in [0, 1) for a pair of ids, the same on every run.
float Jit(uint32_t a, uint32_t b, uint32_t salt) {
  return Unit01(HashOf(static_cast<int32_t>(a), static_cast<int32_t>(b), salt));
}

// Folds the noise about 0.5: mid values give 1 and the extremes give 0, so ridges follow the
// noise's middle contour. Noise of 0.25 gives 0.5^sharp, so a larger sharp narrows the ridges.
float Ridge(const Surface& s, float x, float y, float cell, uint32_t salt, float sharp) {
  return std::pow(1.0f - std::fabs(2.0f * s.Noise(x, y, cell, 3, salt) - 1.0f), sharp);
}

// 65 points from 0 to width. With a whole number of waves, the first and last y agree, so the row
// joins itself across a wrapped width.
std::vector<float> WavyRow(float y, float amp, float waves, float phase, float width) {
  std::vector<float> p;
  for (int i = 0; i <= 64; ++i) {
    const float x = static_cast<float>(i) * width / 64.0f;
    p.push_back(x);
    p.push_back(y + amp * std::sin(x / width * 2.0f * kPi * waves + phase));
  }
  return p;
}

// The same as WavyRow with the axes swapped: 65 points down the height, and matching ends for a
// whole number of waves.
std::vector<float> WavyColumn(float x, float amp, float waves, float phase, float height) {
  std::vector<float> p;
  for (int i = 0; i <= 64; ++i) {
    const float y = static_cast<float>(i) * height / 64.0f;
    p.push_back(x + amp * std::sin(y / height * 2.0f * kPi * waves + phase));
    p.push_back(y);
  }
  return p;
}

}  // namespace art::scenery
