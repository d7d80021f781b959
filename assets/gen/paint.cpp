/*
 * Colours are unpacked to float channels, mixed, then packed back with rounding and clamping.
 * Shapes become float coverage masks through supersampled point tests in MaskShape, which
 * PaintMask and PaintMaskFn then blend into images. Masks are combined by maximum, multiplication
 * or minimum, and blurred by repeated box passes over rows and transposed columns. Height fields
 * reuse Mask; tubes and domes raise them, and normals from central differences shade them. Noise
 * and Rng hash integer inputs, so results depend only on arguments and seeds, while Mask::Ref does
 * no bounds check and each writer here clips its box first.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

// Alternates xor-shifts with multiplications by odd constants; each step is invertible on 32 bits,
// so distinct inputs stay distinct while their bits spread.
uint32_t MixBits(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

namespace {

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Rounds half up and clamps, so 254.6 gives 255, 127.5 gives 128, -3 gives 0 and 300 gives 255;
// Pack therefore never wraps a channel that mixing pushed out of range.
uint8_t ToByte(float v) {
  float r = std::floor(v + 0.5f);
  if (r < 0.0f) r = 0.0f;
  if (r > 255.0f) r = 255.0f;
  return static_cast<uint8_t>(r);
}

// Squared distance, in pen-normalised units, from (px, py) to the segment.
float SegmentDistance2(float px, float py, float x0, float y0, float x1, float y1) {
  // Projects the point onto the segment as t in 0..1, and a zero-length segment gives t = 0, the
  // distance to the start. For (2, 1) against (0, 0)-(4, 0): t = 0.5, nearest point (2, 0), result
  // 1.
  float dx = x1 - x0, dy = y1 - y0;
  float len2 = dx * dx + dy * dy;
  float t = len2 > 0.0f ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0.0f;
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  float ex = x0 + t * dx - px, ey = y0 + t * dy - py;
  return ex * ex + ey * ey;
}

// Running-sum blur of each row of a w-wide, h-high buffer: the first window is summed once, then
// each step adds the entering pixel and drops the leaving one, so the cost per pixel does not grow
// with r. dst must already hold w * h values.
void BoxBlurRows(const std::vector<float>& src, std::vector<float>* dst, int w, int h, int r) {
  for (int y = 0; y < h; ++y) {
    const float* row = src.data() + static_cast<size_t>(y) * w;
    float* out = dst->data() + static_cast<size_t>(y) * w;
    float sum = 0.0f;
    // Edges repeat the border pixel, so a shape touching the border does not fade there.
    for (int i = -r; i <= r; ++i) sum += row[std::clamp(i, 0, w - 1)];
    // For row [0, 3, 6] and r = 1 the start sum is 0 + 0 + 3 = 3, so the outputs are 1, 3 and 5 as
    // the window slides.
    for (int x = 0; x < w; ++x) {
      out[x] = sum / static_cast<float>(2 * r + 1);
      sum += row[std::clamp(x + r + 1, 0, w - 1)] - row[std::clamp(x - r, 0, w - 1)];
    }
  }
}

// The output is h wide and w high, with source (x, y) at row x, column y, so the row blur can also
// do the columns.
std::vector<float> Transpose(const std::vector<float>& src, int w, int h) {
  std::vector<float> out(src.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      out[static_cast<size_t>(x) * h + y] = src[static_cast<size_t>(y) * w + x];
  return out;
}

// Each input is multiplied by its own constant before the xor, then MixBits spreads the result;
// negative coordinates wrap to unsigned and stay deterministic.
uint32_t Hash(int32_t x, int32_t y, uint32_t seed) {
  return MixBits(seed * 0x9E3779B9u ^ static_cast<uint32_t>(x) * 0x85EBCA6Bu ^
                 static_cast<uint32_t>(y) * 0xC2B2AE35u);
}

struct Normal {
  float x, y, z;
};

// Central differences, halved and scaled by depth, give the slope, and (-dx, -dy, 1) made unit
// length is the normal, so flat ground yields (0, 0, 1). At reads 0 outside the mask, so border
// pixels see a drop to zero.
Normal SurfaceNormal(const Mask& height, int x, int y, float depth) {
  float dx = (height.At(x + 1, y) - height.At(x - 1, y)) * 0.5f * depth;
  float dy = (height.At(x, y + 1) - height.At(x, y - 1)) * 0.5f * depth;
  float len = std::sqrt(dx * dx + dy * dy + 1.0f);
  return {-dx / len, -dy / len, 1.0f / len};
}

// The light is brought to unit length so that dot products with the normal are cosines.
Normal Normalised(Light l) {
  float len = std::sqrt(l.x * l.x + l.y * l.y + l.z * l.z);
  return {l.x / len, l.y / len, l.z / len};
}

}  // namespace

// ---- Colour -----------------------------------------------------------------------------

Rgb MakeRgb(float r, float g, float b) { return Rgb{r, g, b}; }

// Red, green and blue come from the low three bytes; the top byte is ignored.
Rgb Unpack(uint32_t c) {
  return Rgb{static_cast<float>((c >> 16) & 0xFF), static_cast<float>((c >> 8) & 0xFF),
             static_cast<float>(c & 0xFF)};
}

// Rounding and clamping happen only here, through ToByte, and not in Mix, Scaled or Added.
uint32_t Pack(Rgb c) {
  return (uint32_t{ToByte(c.r)} << 16) | (uint32_t{ToByte(c.g)} << 8) | ToByte(c.b);
}

// t is not clamped, so values outside 0..1 extrapolate, and only Pack brings the channels back to
// 0..255.
Rgb Mix(Rgb a, Rgb b, float t) {
  return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scaled(Rgb c, float k) { return Rgb{c.r * k, c.g * k, c.b * k}; }

Rgb Added(Rgb a, Rgb b) { return Rgb{a.r + b.r, a.g + b.g, a.b + b.b}; }

// ---- Images -----------------------------------------------------------------------------

PixelImage NewImage(int w, int h, uint32_t fill) {
  // Pixels are stored row by row at index y * w + x, the layout that every accessor in this file
  // assumes.
  PixelImage img;
  img.w = w;
  img.h = h;
  img.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), fill);
  return img;
}

uint32_t GetPixel(const PixelImage& img, int x, int y) {
  // Reads outside the image return the colour key, so Enlarge and any caller sampling past an edge
  // see transparency.
  if (x < 0 || y < 0 || x >= img.w || y >= img.h) return kColourKey;
  return img.pixels[static_cast<size_t>(y) * img.w + x];
}

void SetPixel(PixelImage* img, int x, int y, uint32_t c) {
  if (x < 0 || y < 0 || x >= img->w || y >= img->h) return;
  img->pixels[static_cast<size_t>(y) * img->w + x] = c;
}

void BlendPixel(PixelImage* img, int x, int y, Rgb c, float alpha) {
  // Non-positive alpha and outside pixels are skipped, and alpha above 1 is clamped. Stored
  // 0x000000 mixed with (200, 100, 50) at alpha 0.5 becomes 0x643219.
  if (x < 0 || y < 0 || x >= img->w || y >= img->h || alpha <= 0.0f) return;
  uint32_t& p = img->pixels[static_cast<size_t>(y) * img->w + x];
  p = Pack(Mix(Unpack(p), c, Clamp01(alpha)));
}

void FillRect(PixelImage* img, int x, int y, int w, int h, uint32_t c) {
  // The loops start at the clipped edge and stop at the image size, so a negative origin, an
  // oversize rectangle or a negative size cannot write outside.
  for (int yy = std::max(y, 0); yy < std::min(y + h, img->h); ++yy)
    for (int xx = std::max(x, 0); xx < std::min(x + w, img->w); ++xx)
      img->pixels[static_cast<size_t>(yy) * img->w + xx] = c;
}

void FillVerticalGradient(PixelImage* img, int x, int y, int w, int h, Rgb top, Rgb bottom) {
  for (int yy = 0; yy < h; ++yy) {
    // A one-row gradient takes the top colour. For h = 5 the rows get t = 0, 0.25, 0.5, 0.75 and
    // 1, so the bottom colour lands exactly on the last row.
    float t = h > 1 ? static_cast<float>(yy) / static_cast<float>(h - 1) : 0.0f;
    FillRect(img, x, y + yy, w, 1, Pack(Mix(top, bottom, t)));
  }
}

void Blit(PixelImage* dst, const PixelImage& src, int x, int y, bool keyed) {
  for (int sy = 0; sy < src.h; ++sy)
    for (int sx = 0; sx < src.w; ++sx) {
      uint32_t c = src.pixels[static_cast<size_t>(sy) * src.w + sx];
      // Only the low 24 bits are compared, so a pixel with black channels counts as the key
      // whatever its top byte; SetPixel clips the writes to dst.
      if (keyed && (c & 0xFFFFFF) == kColourKey) continue;
      SetPixel(dst, x + sx, y + sy, c);
    }
}

void LiftBlack(PixelImage* img) {
  for (uint32_t& p : img->pixels)
    if ((p & 0xFFFFFF) == kColourKey) p = kNearBlack;
}

PixelImage Enlarge(const PixelImage& img, int factor) {
  // Each output pixel copies source pixel (x / factor, y / factor); with factor 3, output columns
  // 0 to 2 all come from column 0.
  PixelImage out = NewImage(img.w * factor, img.h * factor);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x)
      out.pixels[static_cast<size_t>(y) * out.w + x] = GetPixel(img, x / factor, y / factor);
  return out;
}

// ---- Coverage masks ---------------------------------------------------------------------

Mask NewMask(int w, int h, float fill) {
  Mask m;
  m.w = w;
  m.h = h;
  m.v.assign(static_cast<size_t>(w) * static_cast<size_t>(h), fill);
  return m;
}

void MaskShape(Mask* m, int x0, int y0, int x1, int y1, const InsideFn& inside, int ss) {
  // The box is clipped here because Ref has no bounds check, and a box wholly outside the mask
  // leaves the loops empty.
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, m->w - 1);
  y1 = std::min(y1, m->h - 1);
  // Samples sit at the centres of an ss x ss grid inside the pixel. With ss = 4, a pixel where 6
  // of the 16 samples are inside gets 0.375.
  const float step = 1.0f / static_cast<float>(ss);
  const float total = static_cast<float>(ss * ss);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      int hits = 0;
      for (int j = 0; j < ss; ++j)
        for (int i = 0; i < ss; ++i)
          if (inside(static_cast<float>(x) + (static_cast<float>(i) + 0.5f) * step,
                     static_cast<float>(y) + (static_cast<float>(j) + 0.5f) * step))
            ++hits;
      // Pixels with no hits are not touched at all, so a shape never lowers what earlier shapes
      // left outside its own coverage.
      if (hits) {
        float& v = m->Ref(x, y);
        v = std::max(v, static_cast<float>(hits) / total);
      }
    }
}

void MaskDisc(Mask* m, float cx, float cy, float r) { MaskEllipse(m, cx, cy, r, r); }

void MaskEllipse(Mask* m, float cx, float cy, float rx, float ry) {
  // The box runs from the floor of the left and top extents to the ceil of the right and bottom,
  // so every pixel the ellipse touches is sampled.
  MaskShape(m, static_cast<int>(std::floor(cx - rx)), static_cast<int>(std::floor(cy - ry)),
            static_cast<int>(std::ceil(cx + rx)), static_cast<int>(std::ceil(cy + ry)),
            [=](float x, float y) {
              // Dividing the offsets by the radii turns the ellipse into a unit circle, and points
              // on its boundary count as inside.
              float dx = (x - cx) / rx, dy = (y - cy) / ry;
              return dx * dx + dy * dy <= 1.0f;
            });
}

void MaskCapsule(Mask* m, float x0, float y0, float x1, float y1, float rx, float ry) {
  MaskShape(m, static_cast<int>(std::floor(std::min(x0, x1) - rx)),
            static_cast<int>(std::floor(std::min(y0, y1) - ry)),
            static_cast<int>(std::ceil(std::max(x0, x1) + rx)),
            static_cast<int>(std::ceil(std::max(y0, y1) + ry)), [=](float x, float y) {
              // In a space where the pen is a unit circle the pen shape is exact.
              return SegmentDistance2(x / rx, y / ry, x0 / rx, y0 / ry, x1 / rx, y1 / ry) <= 1.0f;
            });
}

void MaskArc(Mask* m, float cx, float cy, float r0, float r1, float a0, float a1) {
  const float twoPi = 6.28318530718f;
  MaskShape(m, static_cast<int>(std::floor(cx - r1)), static_cast<int>(std::floor(cy - r1)),
            static_cast<int>(std::ceil(cx + r1)), static_cast<int>(std::ceil(cy + r1)),
            [=](float x, float y) {
              float dx = x - cx, dy = y - cy;
              float d2 = dx * dx + dy * dy;
              // The ring test comes first: points nearer than r0 or farther than r1 are outside,
              // and both boundaries count as inside.
              if (d2 < r0 * r0 || d2 > r1 * r1) return false;
              // atan2 gives -pi..pi, and full turns are added until the angle reaches a0. With a0
              // = 3 and a1 = 4, a point at -3 radians moves to about 3.28 and is inside. Image y
              // grows downward, so a rising angle turns clockwise on screen.
              float a = std::atan2(dy, dx);
              while (a < a0) a += twoPi;
              return a <= a1;
            });
}

void MaskPolygon(Mask* m, const std::vector<float>& xy) {
  // Fewer than three vertices enclose no area and draw nothing, and an odd trailing value is
  // ignored.
  if (xy.size() < 6) return;
  float minX = xy[0], maxX = xy[0], minY = xy[1], maxY = xy[1];
  for (size_t i = 0; i + 1 < xy.size(); i += 2) {
    minX = std::min(minX, xy[i]);
    maxX = std::max(maxX, xy[i]);
    minY = std::min(minY, xy[i + 1]);
    maxY = std::max(maxY, xy[i + 1]);
  }
  const size_t n = xy.size() / 2;
  MaskShape(m, static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
            static_cast<int>(std::ceil(maxX)), static_cast<int>(std::ceil(maxY)),
            [&xy, n](float x, float y) {
              bool in = false;
              // Even-odd crossing test: j trails i by one vertex and starts at the last, so the
              // closing edge is included. The straddle check comes first, so yj - yi is never zero
              // in the division.
              for (size_t i = 0, j = n - 1; i < n; j = i++) {
                float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
                if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
              }
              return in;
            });
}

void MaskRect(Mask* m, float x0, float y0, float x1, float y1) {
  // Edges are half-open, so an integral x1 leaves the extra column at ceil(x1) without hits.
  // MaskRect(0, 0, 2.5, 1) gives column 2 a coverage of 0.5.
  MaskShape(m, static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
            static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(y1)),
            [=](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; });
}

void MaskTaperedPath(Mask* m, const std::vector<float>& xy, float r0, float r1) {
  // A single point is a disc of radius r0, and an empty list draws nothing.
  const size_t n = xy.size() / 2;
  if (n == 0) return;
  if (n == 1) {
    MaskDisc(m, xy[0], xy[1], r0);
    return;
  }
  for (size_t i = 1; i < n; ++i) {
    // The radius follows the point index, not the length: with three points, r0 = 4 and r1 = 2,
    // the first segment runs from 4 to 3 and the second from 3 to 2, however long each one is.
    float ra = r0 + (r1 - r0) * static_cast<float>(i - 1) / static_cast<float>(n - 1);
    float rb = r0 + (r1 - r0) * static_cast<float>(i) / static_cast<float>(n - 1);
    float ax = xy[2 * i - 2], ay = xy[2 * i - 1], bx = xy[2 * i], by = xy[2 * i + 1];
    // The box uses the larger end radius so that the whole cone fits inside it.
    float r = std::max(ra, rb);
    MaskShape(m, static_cast<int>(std::floor(std::min(ax, bx) - r)),
              static_cast<int>(std::floor(std::min(ay, by) - r)),
              static_cast<int>(std::ceil(std::max(ax, bx) + r)),
              static_cast<int>(std::ceil(std::max(ay, by) + r)), [=](float x, float y) {
                // The pen radius follows the nearest point of the segment, so the outline
                // is a smooth cone between the two end circles.
                float dx = bx - ax, dy = by - ay;
                float len2 = dx * dx + dy * dy;
                float t = len2 > 0.0f ? ((x - ax) * dx + (y - ay) * dy) / len2 : 0.0f;
                t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
                float ex = ax + t * dx - x, ey = ay + t * dy - y;
                float rr = ra + (rb - ra) * t;
                return ex * ex + ey * ey <= rr * rr;
              });
  }
}

// Evaluates the cubic at segments + 1 evenly spaced t. segments = 2 gives t = 0, 0.5 and 1, six
// floats, with the first pair equal to (x0, y0) and the last to (x3, y3).
std::vector<float> BezierPoints(float x0, float y0, float x1, float y1, float x2, float y2,
                                float x3, float y3, int segments) {
  std::vector<float> out;
  for (int i = 0; i <= segments; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(segments), u = 1.0f - t;
    float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    out.push_back(a * x0 + b * x1 + c * x2 + d * x3);
    out.push_back(a * y0 + b * y1 + c * y2 + d * y3);
  }
  return out;
}

void MaskUnion(Mask* m, const Mask& other, int dx, int dy) {
  // Pixel (x, y) of other lands at (x + dx, y + dy) in m, and targets outside m are skipped, so
  // other may be larger than m or lie partly off it.
  for (int y = 0; y < other.h; ++y)
    for (int x = 0; x < other.w; ++x) {
      int tx = x + dx, ty = y + dy;
      if (tx < 0 || ty < 0 || tx >= m->w || ty >= m->h) continue;
      float& v = m->Ref(tx, ty);
      v = std::max(v, other.At(x, y));
    }
}

void MaskSubtract(Mask* m, const Mask& other, int dx, int dy) {
  // Walks m and reads other at the shifted position; At returns 0 outside other, so those pixels
  // keep their value. Partial coverage scales: 0.8 minus a coverage of 0.25 gives 0.6.
  for (int y = 0; y < m->h; ++y)
    for (int x = 0; x < m->w; ++x) {
      float& v = m->Ref(x, y);
      v *= 1.0f - Clamp01(other.At(x - dx, y - dy));
    }
}

void MaskIntersect(Mask* m, const Mask& other) {
  // Where other is smaller than m, At returns 0 beyond it, so that part of m is cleared.
  for (int y = 0; y < m->h; ++y)
    for (int x = 0; x < m->w; ++x) {
      float& v = m->Ref(x, y);
      v = std::min(v, other.At(x, y));
    }
}

Mask MaskGrow(const Mask& m, float radius, float threshold) {
  // The result holds only 0 and 1, whatever values the input has.
  Mask out = NewMask(m.w, m.h);
  const int r = static_cast<int>(std::ceil(radius));
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      if (m.At(x, y) <= threshold) continue;
      for (int j = -r; j <= r; ++j)
        for (int i = -r; i <= r; ++i) {
          // The 0.01 slack keeps offsets that lie exactly on the radius. With radius 1 the four
          // direct neighbours are set, but not the diagonals, whose squared distance is 2 > 1.01.
          if (static_cast<float>(i * i + j * j) > radius * radius + 0.01f) continue;
          int tx = x + i, ty = y + j;
          if (tx >= 0 && ty >= 0 && tx < m.w && ty < m.h) out.Ref(tx, ty) = 1.0f;
        }
    }
  return out;
}

Mask MaskBlur(const Mask& m, int radius) {
  // A non-positive radius or an empty mask returns an unchanged copy.
  if (radius <= 0 || m.w == 0 || m.h == 0) return m;
  std::vector<float> a = m.v, b(m.v.size());
  // a and b take turns as source and destination, so after each swap the latest pass is in a.
  for (int pass = 0; pass < 3; ++pass) {
    BoxBlurRows(a, &b, m.w, m.h, radius);
    a.swap(b);
  }
  // Transposing turns the columns into rows of length h, so the same row blur does the vertical
  // passes, and the final transpose restores w x h.
  a = Transpose(a, m.w, m.h);
  for (int pass = 0; pass < 3; ++pass) {
    BoxBlurRows(a, &b, m.h, m.w, radius);
    a.swap(b);
  }
  Mask out = m;
  out.v = Transpose(a, m.h, m.w);
  return out;
}

// ---- Glyphs -----------------------------------------------------------------------------

void MaskGlyphStrokes(Mask* m, const UnifontGlyph& g, float ox, float oy, float sx, float sy,
                      float rx, float ry) {
  // cx and cy give the centre of glyph pixel (x, y) in mask coordinates.
  auto cx = [&](int x) { return ox + (static_cast<float>(x) + 0.5f) * sx; };
  auto cy = [&](int y) { return oy + (static_cast<float>(y) + 0.5f) * sy; };
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < g.width; ++x) {
      if (!g.Pixel(x, y)) continue;
      bool joined = false;
      auto join = [&](int x1, int y1) {
        MaskCapsule(m, cx(x), cy(y), cx(x1), cy(y1), rx, ry);
        joined = true;
      };
      // Only right and down neighbours are joined, so each horizontal or vertical pair is drawn
      // once, from its left or upper pixel.
      if (g.Pixel(x + 1, y)) join(x + 1, y);
      if (g.Pixel(x, y + 1)) join(x, y + 1);
      // A diagonal step is a stroke of its own only where no corner pixel already turns it
      // into an L; otherwise the joint would thicken.
      if (g.Pixel(x + 1, y + 1) && !g.Pixel(x + 1, y) && !g.Pixel(x, y + 1)) join(x + 1, y + 1);
      if (g.Pixel(x - 1, y + 1) && !g.Pixel(x - 1, y) && !g.Pixel(x, y + 1)) join(x - 1, y + 1);
      // A pixel that starts no stroke gets a pen-sized ellipse. Where a stroke from an earlier
      // pixel ends here, its round cap already covers that ellipse.
      if (!joined) MaskEllipse(m, cx(x), cy(y), rx, ry);
    }
}

void MaskGlyphPixels(Mask* m, const UnifontGlyph& g, int ox, int oy, int sx, int sy) {
  // Each set pixel becomes an sx by sy block at (ox + x * sx, oy + y * sy), clipped to the mask
  // and written as 1.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < g.width; ++x) {
      if (!g.Pixel(x, y)) continue;
      for (int j = 0; j < sy; ++j)
        for (int i = 0; i < sx; ++i) {
          int tx = ox + x * sx + i, ty = oy + y * sy + j;
          if (tx >= 0 && ty >= 0 && tx < m->w && ty < m->h) m->Ref(tx, ty) = 1.0f;
        }
    }
}

void MaskTextStrokes(Mask* m, const UnifontSet& font, const std::string& text, float ox,
                     float oy, float advance, float sx, float sy, float rx, float ry) {
  float x = ox;
  // The text is walked byte by byte, and the origin moves by advance whether or not a glyph was
  // found.
  for (char ch : text) {
    const UnifontGlyph* g = FindGlyph(font, static_cast<uint8_t>(ch));
    if (g) MaskGlyphStrokes(m, *g, x, oy, sx, sy, rx, ry);
    x += advance;
  }
}

// Scans all 16 rows for the first and last inked column. If columns 2 to 5 are inked, *x0 is 2 and
// the width is 4; an empty glyph gives 0 with *x0 = 0, and x0 may be null.
int GlyphInkWidth(const UnifontGlyph& g, int* x0) {
  int lo = g.width, hi = -1;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < g.width; ++x)
      if (g.Pixel(x, y)) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
  if (x0) *x0 = hi < 0 ? 0 : lo;
  return hi < 0 ? 0 : hi - lo + 1;
}

// ---- Painting through masks -------------------------------------------------------------

void PaintMask(PixelImage* img, const Mask& m, int x, int y, Rgb colour, float opacity) {
  for (int my = 0; my < m.h; ++my)
    for (int mx = 0; mx < m.w; ++mx) {
      // opacity scales the coverage before BlendPixel, which clips to the image and clamps the
      // product to 1.
      float a = m.At(mx, my) * opacity;
      if (a > 0.0f) BlendPixel(img, x + mx, y + my, colour, a);
    }
}

void PaintMaskFn(PixelImage* img, const Mask& m, int x, int y, const ColourFn& colour) {
  for (int my = 0; my < m.h; ++my)
    for (int mx = 0; mx < m.w; ++mx) {
      float a = m.At(mx, my);
      // colour is called only for covered pixels and with mask coordinates, not image coordinates.
      if (a > 0.0f) BlendPixel(img, x + mx, y + my, colour(mx, my), a);
    }
}

// ---- Height fields and light ------------------------------------------------------------

float Diffuse(const Mask& height, int x, int y, float depth, Light light) {
  Normal n = SurfaceNormal(height, x, y, depth);
  Normal l = Normalised(light);
  // The cosine between normal and light is clamped, so slopes turned away from the light read 0.
  return Clamp01(n.x * l.x + n.y * l.y + n.z * l.z);
}

float Specular(const Mask& height, int x, int y, float depth, Light light, float power) {
  Normal n = SurfaceNormal(height, x, y, depth);
  Normal l = Normalised(light);
  // Half vector between the light and a viewer looking straight down.
  Normal hv{l.x, l.y, l.z + 1.0f};
  // With the light straight above, hv = (0, 0, 2), whose unit form is (0, 0, 1), and a flat pixel
  // gets d = 1; a larger power narrows the highlight.
  float len = std::sqrt(hv.x * hv.x + hv.y * hv.y + hv.z * hv.z);
  float d = Clamp01((n.x * hv.x + n.y * hv.y + n.z * hv.z) / len);
  return std::pow(d, power);
}

void RaiseTube(Mask* h, float x0, float y0, float x1, float y1, float r, float height) {
  // The box is clipped to the field here because Ref has no bounds check.
  int bx0 = std::max(0, static_cast<int>(std::floor(std::min(x0, x1) - r)));
  int by0 = std::max(0, static_cast<int>(std::floor(std::min(y0, y1) - r)));
  int bx1 = std::min(h->w - 1, static_cast<int>(std::ceil(std::max(x0, x1) + r)));
  int by1 = std::min(h->h - 1, static_cast<int>(std::ceil(std::max(y0, y1) + r)));
  for (int y = by0; y <= by1; ++y)
    for (int x = bx0; x <= bx1; ++x) {
      // Squared distance from the pixel centre over r squared runs from 0 on the axis to 1 at the
      // wall, and sqrt(1 - d2) makes a half-circle profile. With r = 4, a centre 2 away gives d2 =
      // 0.25 and height times about 0.866.
      float d2 = SegmentDistance2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                                  x0, y0, x1, y1) / (r * r);
      if (d2 >= 1.0f) continue;
      float& v = h->Ref(x, y);
      // Taking the maximum lets overlapping tubes and domes merge without stacking their heights.
      v = std::max(v, height * std::sqrt(1.0f - d2));
    }
}

void RaiseDome(Mask* h, float cx, float cy, float rx, float ry, float height) {
  int bx0 = std::max(0, static_cast<int>(std::floor(cx - rx)));
  int by0 = std::max(0, static_cast<int>(std::floor(cy - ry)));
  int bx1 = std::min(h->w - 1, static_cast<int>(std::ceil(cx + rx)));
  int by1 = std::min(h->h - 1, static_cast<int>(std::ceil(cy + ry)));
  for (int y = by0; y <= by1; ++y)
    for (int x = bx0; x <= bx1; ++x) {
      // Same profile as RaiseTube, measured from the centre with each axis divided by its own
      // radius.
      float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
      float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
      float d2 = dx * dx + dy * dy;
      if (d2 >= 1.0f) continue;
      float& v = h->Ref(x, y);
      v = std::max(v, height * std::sqrt(1.0f - d2));
    }
}

void RaisePath(Mask* h, const std::vector<float>& xy, float r0, float r1, float heightScale) {
  const size_t n = xy.size() / 2;
  if (n == 0) return;
  if (n == 1) {
    // A lone point becomes a round dome of radius r0, with its height again the radius times
    // heightScale.
    RaiseDome(h, xy[0], xy[1], r0, r0, r0 * heightScale);
    return;
  }
  // The total length lets each piece find its place by distance along the path, not by point index
  // as in MaskTaperedPath.
  float total = 0.0f;
  for (size_t i = 1; i < n; ++i)
    total += std::hypot(xy[2 * i] - xy[2 * i - 2], xy[2 * i + 1] - xy[2 * i - 1]);
  float along = 0.0f;
  for (size_t i = 1; i < n; ++i) {
    float len = std::hypot(xy[2 * i] - xy[2 * i - 2], xy[2 * i + 1] - xy[2 * i - 1]);
    // Each piece takes the radius of its middle, so a tapered path has no visible steps
    // as long as the pieces are short.
    float t = total > 0.0f ? (along + len * 0.5f) / total : 0.0f;
    // Pieces of length 2 and 6 (total 8) get t = 1/8 and t = 5/8. If all points coincide, total is
    // 0 and every piece uses r0.
    float r = r0 + (r1 - r0) * t;
    RaiseTube(h, xy[2 * i - 2], xy[2 * i - 1], xy[2 * i], xy[2 * i + 1], r, r * heightScale);
    along += len;
  }
}

Mask Openness(const Mask& height, int radius, float strength) {
  Mask around = MaskBlur(height, radius);
  Mask out = NewMask(height.w, height.h);
  for (size_t i = 0; i < out.v.size(); ++i) {
    // The blur estimates the surrounding height. Above it, on a ridge, sunk is negative and the
    // result clamps to 1; around 0.5, height 0.2 and strength 2 give sunk 0.3 and 0.4.
    float sunk = around.v[i] - height.v[i];
    out.v[i] = Clamp01(1.0f - sunk * strength);
  }
  return out;
}

// ---- Noise and randomness ---------------------------------------------------------------

float ValueNoise(float x, float y, uint32_t seed) {
  // The cell comes from the floored coordinates, and the fraction is eased with 3t^2 - 2t^3, which
  // has zero slope at 0 and 1, so no creases show at cell edges.
  float fx = std::floor(x), fy = std::floor(y);
  int32_t ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
  float tx = x - fx, ty = y - fy;
  tx = tx * tx * (3.0f - 2.0f * tx);
  ty = ty * ty * (3.0f - 2.0f * ty);
  auto corner = [&](int32_t cx, int32_t cy) {
    // The top 24 bits of the hash over 2^24 give a corner value in [0, 1), exact in a float.
    return static_cast<float>(Hash(cx, cy, seed) >> 8) / 16777216.0f;
  };
  float a = corner(ix, iy), b = corner(ix + 1, iy);
  float c = corner(ix, iy + 1), d = corner(ix + 1, iy + 1);
  // Bilinear blend of the four corners with the eased weights.
  float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

float FractalNoise(float x, float y, int octaves, uint32_t seed) {
  float sum = 0.0f, weight = 1.0f, total = 0.0f;
  for (int i = 0; i < octaves; ++i) {
    // Each octave gets its own seed offset, so no octave is a scaled copy of another.
    sum += ValueNoise(x, y, seed + static_cast<uint32_t>(i) * 1013u) * weight;
    total += weight;
    x *= 2.0f;
    y *= 2.0f;
    weight *= 0.5f;
  }
  // Dividing by the summed weights keeps the result in 0..1: three octaves weigh 1, 0.5 and 0.25,
  // a total of 1.75. With no octaves the result is 0.
  return total > 0.0f ? sum / total : 0.0f;
}

uint32_t Rng::Next() {
  // The state moves by a fixed step, then a copy is scrambled, and the upper 32 bits of the mixed
  // value are returned.
  state += 0x9E3779B97F4A7C15ull;
  uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

// The top 24 bits of Next over 2^24 fall in [0, 1) and never reach 1.
float Rng::Unit() { return static_cast<float>(Next() >> 8) / 16777216.0f; }

int Rng::Range(int lo, int hi) {
  // An empty or reversed range returns lo. Otherwise the result is lo plus Next modulo the span,
  // so lo = 1, hi = 6 gives 1 + Next() % 6.
  if (hi <= lo) return lo;
  return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1));
}
