/*
 * Shared painting for the stage 0 boss parts. ForFrames finds each frame cell of one sequence in a
 * sheet layout. PaintPart builds every frame's relief in a doubled scratch relief first, to
 * measure how far the ink reaches. It shrinks the design unit until the drawing fits, then builds
 * each frame again at cell size and renders it into the sheet. The brushes lay lower-level relief
 * primitives along segments and curves. Finish re-tones pixels already on the sheet, so
 * PaintFinishedPart must call it after PaintPart.
 */
#include "art/stage0_boss_art.h"

#include <algorithm>
#include <cmath>

namespace art::boss0 {

float Phase(int f, int frames) {
  // A frame count of zero or less divides by 1 instead, so there is no division by zero. For
  // example, f = 1 of 4 frames gives pi/2.
  return 2.0f * kPi * static_cast<float>(f) / static_cast<float>(frames > 0 ? frames : 1);
}

void ForFrames(const SheetLayout& layout, int set, int sequence, const CellPainter& paint) {
  for (int i = 0; i < layout.runCount; ++i) {
    const CellRun& run = layout.runs[i];
    // Every run that matches is painted, not only the first one.
    if (run.set != set || run.sequence != sequence) continue;
    // The run's frame count is passed along so that builders can turn f into a phase.
    for (int f = 0; f < run.frames; ++f) paint(FrameRect(run, f), f, run.frames);
  }
}

namespace {

// How far the frames' ink reaches from the cell's middle, as a share of the room there is
// (a margin of two pixels kept clear): above 1 the drawing would be cut by the cell's edge.
float Reach(const SheetLayout& layout, int sequence, const PartBuilder& build, float unit) {
  float reach = 0.0f;
  ForFrames(layout, kEnemySeqs, sequence, [&](CellRect c, int f, int frames) {
    // Twice the cell, so what would spill over is seen; the covered samples are enough
    // (plus a pixel for the outline), no need to shade them.
    Relief r = NewRelief(2 * c.w, 2 * c.h);
    // Putting the origin at (w, h), the middle of a 2w by 2h relief, keeps ink that reaches up to
    // a whole cell beyond the middle inside the samples.
    r.ox = static_cast<float>(c.w);
    r.oy = static_cast<float>(c.h);
    r.unit = unit;
    build(&r, f, frames);
    // The room is half the cell less a two-pixel margin. For example, a 64-pixel-wide cell gives
    // roomX = 30.
    const float roomX = static_cast<float>(c.w) * 0.5f - 2.0f, roomY = static_cast<float>(c.h) * 0.5f - 2.0f;
    // The relief holds ss samples per pixel, so inv turns a sample index back into pixels.
    const float inv = 1.0f / static_cast<float>(r.ss);
    for (int j = 0; j < r.height.h; ++j)
      for (int i = 0; i < r.height.w; ++i) {
        if (!r.covered[static_cast<size_t>(j) * static_cast<size_t>(r.height.w) + static_cast<size_t>(i)]) continue;
        // Worked example in a 64-wide cell: a sample 33 pixels from the middle gives dx = 34, and
        // 34 / 30 is about 1.13, which would be cut by the edge.
        float dx = std::fabs((static_cast<float>(i) + 0.5f) * inv - r.ox) + 1.0f;
        float dy = std::fabs((static_cast<float>(j) + 0.5f) * inv - r.oy) + 1.0f;
        reach = std::max({reach, dx / roomX, dy / roomY});
      }
  });
  // This is the largest share over all frames, so a single unit suits the whole loop. It is 0 when
  // no cell matches.
  return reach;
}

}  // namespace

void PaintPart(PixelImage* sheet, const SheetLayout& layout, int sequence,
               const PartBuilder& build) {
  // A drawing that would spill over its cell is shrunk about the middle (the point the game
  // places), the same for every frame so the loop does not pump.
  float unit = 1.0f;
  // At most three passes are made; if the reach is still above 1 after them, the last unit is used
  // anyway.
  for (int i = 0; i < 3; ++i) {
    float reach = Reach(layout, sequence, build, unit);
    if (reach <= 1.0f) break;
    // Scaling by 0.995 / reach aims just inside the room. For example, a reach of 1.25 gives unit
    // = 0.796.
    unit *= 0.995f / reach;
  }
  ForFrames(layout, kEnemySeqs, sequence, [&](CellRect c, int f, int frames) {
    Relief r = NewRelief(c.w, c.h);
    r.ox = static_cast<float>(c.w) * 0.5f;
    r.oy = static_cast<float>(c.h) * 0.5f;
    r.unit = unit;
    build(&r, f, frames);
    // The relief is rendered with its top-left corner at the cell's corner, so the origin lands in
    // the cell's middle.
    RenderRelief(r, sheet, c.x, c.y);
  });
}

void Striate(Relief* r, float x0, float y0, float x1, float y1, float width, int n, float depth) {
  float dx = x1 - x0, dy = y1 - y0;
  float len = std::sqrt(dx * dx + dy * dy);
  // A zero-length segment, or n of zero or less, draws nothing.
  if (len <= 0.0f || n <= 0) return;
  float nx = -dy / len, ny = dx / len;
  for (int i = 0; i < n; ++i) {
    // The offsets spread evenly from -width/2 to +width/2. For example, n = 3 and width = 30 give
    // -15, 0 and 15; a single groove sits on the segment.
    float o = (n == 1 ? 0.0f : (static_cast<float>(i) / static_cast<float>(n - 1) - 0.5f)) * width;
    // Fibres run a little short of the ends so they fade into the joints.
    Groove(r, x0 + nx * o + dx * 0.08f, y0 + ny * o + dy * 0.08f, x1 + nx * o - dx * 0.08f,
           y1 + ny * o - dy * 0.08f, 0.9f, depth);
  }
}

void Rivets(Relief* r, const std::vector<float>& xy, float radius, float base) {
  // The values are read as x, y pairs, and a trailing odd value is ignored.
  for (size_t i = 0; i + 1 < xy.size(); i += 2)
    Dome(r, xy[i], xy[i + 1], radius, radius, radius * 0.7f, kBrass, base);
}

void Rib(Relief* r, float x0, float y0, float xm, float ym, float x1, float y1, float r0, float r1,
         float height, int mat, float base) {
  // The two halves meet at the mean radius so the joint shows no step, and the far half is drawn a
  // little lower.
  float rm = (r0 + r1) * 0.5f;
  Limb(r, x0, y0, r0, xm, ym, rm, height, mat, base, 1.0f);
  Limb(r, xm, ym, rm, x1, y1, r1, height * 0.85f, mat, base, 1.0f);
}

void Socket(Relief* r, float cx, float cy, float rx, float ry, Rgb colour, float strength) {
  Tint(r, cx, cy, rx, ry, kVoid);
  // The socket is tinted dark first, then sunk by a zero-length groove as wide as its larger
  // radius.
  Groove(r, cx, cy, cx, cy, std::max(rx, ry), std::min(rx, ry) * 0.8f);
  // There are two glows set a little below the centre: a broad one in the given colour, then a
  // small hot core at 0.6 of the strength.
  Glow(r, cx, cy + ry * 0.1f, std::max(rx, ry) * 0.95f, colour, strength);
  Glow(r, cx, cy + ry * 0.1f, std::max(rx, ry) * 0.4f, kHot, strength * 0.6f);
}

void Tusk(Relief* r, float x0, float y0, float x1, float y1, float bow, float r0, int mat,
          float base) {
  float dx = x1 - x0, dy = y1 - y0;
  float len = std::sqrt(dx * dx + dy * dy);
  if (len <= 0.0f) return;
  float nx = -dy / len, ny = dx / len;
  const int n = 4;
  float px = x0, py = y0;
  for (int i = 1; i <= n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(n);
    // The bow is 4t(1-t): it is 0 at both ends and equal to bow at t = 0.5, so the point stays
    // exactly at (x1, y1).
    float b = bow * 4.0f * t * (1.0f - t);
    float qx = x0 + dx * t + nx * b, qy = y0 + dy * t + ny * b;
    // Each segment's radius tapers from its start t to its end t, down to 8% of r0 at the point.
    // It is held at no less than 0.5 and 0.4.
    float ra = r0 * (1.0f - 0.92f * (t - 1.0f / n)), rb = r0 * (1.0f - 0.92f * t);
    Limb(r, px, py, std::max(ra, 0.5f), qx, qy, std::max(rb, 0.4f), r0 * 0.9f, mat, base, 0.5f);
    px = qx, py = qy;
  }
}

void Cords(Relief* r, float x0, float y0, float x1, float y1, float width, int n, float swell,
           float base) {
  float dx = x1 - x0, dy = y1 - y0;
  float len = std::sqrt(dx * dx + dy * dy);
  if (len <= 0.0f || n <= 0) return;
  float nx = -dy / len, ny = dx / len;
  // Each cord's radius is 0.62 of the spacing. For example, width = 14 and n = 2 give cr of about
  // 4.34.
  const float cr = width / static_cast<float>(n) * 0.62f;
  for (int i = 0; i < n; ++i) {
    float o = (n == 1 ? 0.0f : (static_cast<float>(i) / static_cast<float>(n - 1) - 0.5f)) * width;
    // Each cord's midpoint is pushed away from the axis by swell, so the bundle bulges in the
    // middle.
    float mx = x0 + dx * 0.5f + nx * o * (1.0f + swell), my = y0 + dy * 0.5f + ny * o * (1.0f + swell);
    // Every third cord, counting from the second, is flesh; the rest are sinew.
    int mat = i % 3 == 1 ? kFlesh : kSinew;
    Limb(r, x0 + nx * o, y0 + ny * o, cr, mx, my, cr * (1.0f + swell * 0.6f), cr * 1.4f, mat, base, 1.0f);
    Limb(r, mx, my, cr * (1.0f + swell * 0.6f), x1 + nx * o, y1 + ny * o, cr, cr * 1.4f, mat, base, 1.0f);
  }
}

}  // namespace art::boss0

namespace art::boss0 {

void Pits(Relief* r, float cx, float cy, float rx, float ry, int count, float size, int mat,
          uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    // Taking the square root of a uniform draw spreads the pits evenly over the ellipse's area
    // rather than bunching them at the centre.
    float a = rng.Unit() * 2.0f * kPi, d = std::sqrt(rng.Unit());
    float x = cx + std::cos(a) * rx * d, y = cy + std::sin(a) * ry * d;
    float s = size * (0.5f + rng.Unit());
    // Only where the material is: look at the sample under the pit's centre.
    int i0 = static_cast<int>((r->ox + x * r->unit) * static_cast<float>(r->ss));
    int j0 = static_cast<int>((r->oy + y * r->unit) * static_cast<float>(r->ss));
    // count is a number of tries, so pits that fall off the grid or off the material are simply
    // lost.
    if (i0 < 0 || j0 < 0 || i0 >= r->height.w || j0 >= r->height.h) continue;
    size_t k = static_cast<size_t>(j0) * static_cast<size_t>(r->height.w) + static_cast<size_t>(i0);
    if (!r->covered[k] || r->material[k] != mat) continue;
    Groove(r, x, y, x + s * 0.3f, y + s * 0.2f, s, s * 0.6f);
  }
}

void Crack(Relief* r, float x0, float y0, float x1, float y1, float jag, uint32_t seed) {
  Rng rng(seed);
  const int n = 6;
  float px = x0, py = y0;
  float dx = x1 - x0, dy = y1 - y0;
  float len = std::sqrt(dx * dx + dy * dy);
  if (len <= 0.0f) return;
  float nx = -dy / len, ny = dx / len;
  for (int i = 1; i <= n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(n);
    // The last point gets no jag, so the crack ends exactly at (x1, y1).
    float o = i == n ? 0.0f : (rng.Unit() - 0.5f) * 2.0f * jag;
    float qx = x0 + dx * t + nx * o, qy = y0 + dy * t + ny * o;
    // The crack narrows and grows shallower toward its end; at t = 1 the width is 0.6 and the
    // depth 1.4.
    Groove(r, px, py, qx, qy, 1.1f - 0.5f * t, 2.6f - 1.2f * t);
    px = qx, py = qy;
  }
}

void Finish(PixelImage* sheet, CellRect c, float grime, float rearShade, uint32_t seed) {
  const uint32_t outline = Opaque(kOutline);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      uint32_t p = GetPixel(*sheet, c.x + x, c.y + y);
      // Pixels in the key colour or the outline colour stay unchanged, so the background and the
      // outline keep their exact values.
      if (p == kColourKey || p == outline) continue;
      float fx = static_cast<float>(x), fy = static_cast<float>(y);
      float n = FractalNoise(fx / 23.0f, fy / 23.0f, 3, seed);
      float spots = FractalNoise(fx / 6.0f, fy / 6.0f, 2, seed + 7);
      float dirt = Smooth(0.45f, 0.8f, n) * 0.7f + Smooth(0.6f, 0.85f, spots) * 0.3f;
      // The rear factor is 1 - rearShade at the top row and 1 from three quarters of the way down.
      // For example, rearShade = 0.35 makes the top 0.65 times as bright.
      float rear = 1.0f - rearShade * (1.0f - Smooth(0.0f, 0.75f, fy / static_cast<float>(c.h)));
      Rgb col = Unpack(p);
      // Grime is a warm brown-black, not grey: old blood and oil.
      Rgb dirty = Mix(col, Rgb{col.r * 0.55f + 6.0f, col.g * 0.42f + 2.0f, col.b * 0.4f + 2.0f}, grime * dirt);
      // Bone is held a step below white, so the bullets (yellow ones most of all) stay the
      // brightest things over a boss; glowing embers keep their heat.
      float luma = 0.3f * dirty.r + 0.59f * dirty.g + 0.11f * dirty.b;
      float warm = Clamp01((dirty.r - dirty.b) / 160.0f);
      // Bright pixels lose up to 17% of their brightness, and warm ones less. For example, luma
      // above 230 with warm = 0 gives 0.83, and with warm = 1 gives 0.932.
      float tone = 1.0f - 0.17f * Smooth(90.0f, 230.0f, luma) * (1.0f - 0.6f * warm);
      SetPixel(sheet, c.x + x, c.y + y, Opaque(Scaled(dirty, rear * tone)));
    }
}

void PaintFinishedPart(PixelImage* sheet, const SheetLayout& layout, int sequence,
                       const PartBuilder& build, float grime, float rearShade, uint32_t seed) {
  PaintPart(sheet, layout, sequence, build);
  // Every frame's cell is finished with the same seed, so the grime pattern is the same in each
  // frame.
  ForFrames(layout, kEnemySeqs, sequence, [&](CellRect c, int, int) {
    Finish(sheet, c, grime, rearShade, seed);
  });
}

}  // namespace art::boss0

namespace art::boss0 {

void Vessel(Relief* r, float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
            float r0, float r1, int mat, float base) {
  // The points come back as a flat list of x, y values, so n is the number of points.
  const std::vector<float> p = BezierPoints(x0, y0, x1, y1, x2, y2, x3, y3, 10);
  const size_t n = p.size() / 2;
  // With fewer than two points the loop does not run; otherwise each segment's radii come from its
  // place along the list.
  for (size_t i = 0; i + 1 < n; ++i) {
    float ta = static_cast<float>(i) / static_cast<float>(n - 1);
    float tb = static_cast<float>(i + 1) / static_cast<float>(n - 1);
    float ra = Lerp(r0, r1, ta), rb = Lerp(r0, r1, tb);
    Limb(r, p[2 * i], p[2 * i + 1], ra, p[2 * i + 2], p[2 * i + 3], rb, std::max(ra, rb), mat, base, 0.5f);
  }
}

}  // namespace art::boss0
