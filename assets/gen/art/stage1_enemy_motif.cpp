/*
 * Shared drawing helpers for the stage's art. Phase and Wave turn a frame index into an angle and
 * a 0..1 pulse. The other helpers build shapes out of Limb and Dome calls on a Relief, which holds
 * per-sample height, material and coverage at `ss` samples per unit. Streak only marks samples
 * that are already covered, so it must come after the shape it lies on. Flame paints directly onto
 * the sheet instead, and Finish reworks a cell's pixels after they have been painted.
 */
#include "art/stage1_enemy_motif.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art::stage1 {

// Gives the fraction frame/frames of a full turn: frame 2 of 8 gives pi/2.
float Phase(int frame, int frames) {
  return 2.0f * kPi * static_cast<float>(frame) / static_cast<float>(frames);
}

// A cosine mapped into 0..1: it is 1 at frame 0 with zero offset and 0 half a period later;
// `cycles` sets how many beats fit in one loop of `frames`.
float Wave(int frame, float cycles, float offset, int frames) {
  return 0.5f + 0.5f * std::cos(Phase(frame, frames) * cycles + offset);
}

// Moves the segment into relief space through `unit` and the origin (ox, oy). It then scans only
// the segment's box, grown by `rad` and clamped to the grid.
void Streak(Relief* r, float x0, float y0, float x1, float y1, float rad, int mat, float raise) {
  const float u = r->unit;
  x0 = r->ox + x0 * u, y0 = r->oy + y0 * u, x1 = r->ox + x1 * u, y1 = r->oy + y1 * u;
  rad *= u, raise *= u;
  const int sw = r->height.w, sh = r->height.h;
  const float ss = static_cast<float>(r->ss);
  const int i0 = std::max(0, static_cast<int>((std::min(x0, x1) - rad) * ss));
  const int i1 = std::min(sw - 1, static_cast<int>((std::max(x0, x1) + rad) * ss) + 1);
  const int j0 = std::max(0, static_cast<int>((std::min(y0, y1) - rad) * ss));
  const int j1 = std::min(sh - 1, static_cast<int>((std::max(y0, y1) + rad) * ss) + 1);
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      const size_t k = static_cast<size_t>(j) * static_cast<size_t>(sw) + static_cast<size_t>(i);
      // Uncovered samples are left alone, so a streak never widens a shape's silhouette.
      if (!r->covered[k]) continue;
      const float x = (static_cast<float>(i) + 0.5f) / ss, y = (static_cast<float>(j) + 0.5f) / ss;
      const float d = SegmentDistance(x, y, x0, y0, x1, y1, nullptr);
      // At or beyond the radius nothing changes, so a zero radius paints nothing.
      if (d >= rad) continue;
      const float q = d / rad;
      r->material[k] = static_cast<uint8_t>(mat);
      // A round profile: at half the radius (q = 0.5) the sample rises by about 0.87 of `raise`.
      r->height.v[k] += raise * std::sqrt(1.0f - q * q);
    }
}

namespace {

// Walks four equal steps, turning up to 0.35 rad either way at each step and narrowing by 16% per
// step. The last step is 52% of `rad`. While depth remains, steps 1 and 2 may each fork with
// chance 0.8 into a branch 55% as long and 70% as wide. Depth drops by one at each fork, which
// ends the recursion.
void Branch(Relief* r, Rng* rng, float x, float y, float angle, float length, float rad, int depth) {
  const int steps = 4;
  for (int s = 0; s < steps; ++s) {
    angle += (rng->Unit() - 0.5f) * 0.7f;
    const float step = length / static_cast<float>(steps);
    const float nx = x + step * std::cos(angle), ny = y + step * std::sin(angle);
    const float w = rad * (1.0f - 0.16f * static_cast<float>(s));
    Streak(r, x, y, nx, ny, w, kVein, w * 0.5f);
    if (depth > 0 && (s == 1 || s == 2) && rng->Unit() < 0.8f) {
      const float side = rng->Unit() < 0.5f ? -1.0f : 1.0f;
      Branch(r, rng, nx, ny, angle + side * (0.5f + 0.5f * rng->Unit()), length * 0.55f, w * 0.7f,
             depth - 1);
    }
    x = nx, y = ny;
  }
}

}  // namespace

// Each call starts its own generator from `seed` before branching.
void VeinWeb(Relief* r, float x, float y, float angle, float length, float rad, int depth,
             uint32_t seed) {
  Rng rng(seed);
  Branch(r, &rng, x, y, angle, length, rad, depth);
}

// A vein limb with two swellings at 33% and 70% along, each 1.3 times the local radius. With r0 =
// 4 and r1 = 2.5, the first swelling has a radius of about 4.56.
void Vessel(Relief* r, float x0, float y0, float r0, float x1, float y1, float r1, float height,
            float base) {
  Limb(r, x0, y0, r0, x1, y1, r1, height, kVein, base, 1.0f);
  for (float t : {0.33f, 0.7f}) {
    const float x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
    const float rad = Lerp(r0, r1, t) * 1.3f;
    Dome(r, x, y, rad, rad, height * 0.9f, kVein, base, 1.0f);
  }
}

// On top of the membrane dome, three veins start at 82% of the radii at evenly spaced angles, each
// jittered by up to 0.8 rad, and run back toward the centre. Each is 75% of the smaller radius
// long and at least 0.5 wide.
void Sac(Relief* r, float cx, float cy, float rx, float ry, float height, float base,
         uint32_t seed, float blend) {
  Dome(r, cx, cy, rx, ry, height, kMembrane, base, blend);
  Rng rng(seed);
  const int n = 3;
  for (int i = 0; i < n; ++i) {
    const float a = Phase(i, n) + rng.Unit() * 0.8f;
    const float sx = cx + rx * 0.82f * std::cos(a), sy = cy + ry * 0.82f * std::sin(a);
    const float inward = std::atan2(cy - sy, (cx - sx) * ry / std::max(rx, 1.0f));
    VeinWeb(r, sx, sy, inward, std::min(rx, ry) * 0.75f, std::max(0.5f, std::min(rx, ry) * 0.05f), 2,
            rng.Next());
  }
}

void Gland(Relief* r, float cx, float cy, float rad, float light, float base) {
  // A dark bulb in a collar of organ, so the chartreuse light reads as colour, not as white.
  Dome(r, cx, cy, rad * 1.3f, rad * 1.3f, rad * 0.5f, kOrgan, base, 0.5f);
  // Based a quarter radius higher than the collar, so the bulb sits on top of the collar.
  Dome(r, cx, cy, rad, rad, rad * 0.8f, kVoid, base + rad * 0.25f);
  Glow(r, cx, cy, rad * 1.5f, kGland, 0.4f + 0.85f * light);
  Glow(r, cx - rad * 0.3f, cy - rad * 0.3f, rad * 0.5f, kBile, 0.1f + 0.4f * light);
}

// 24 straight limbs trace the ellipse. The studs are set half a stud spacing from angle 0 and sit
// at 80% of the ring's height. With zero studs, the stud loop never runs.
void BrassRing(Relief* r, float cx, float cy, float rx, float ry, float thick, float height,
               float base, int studs) {
  const int n = 24;
  for (int i = 0; i < n; ++i) {
    const float a0 = Phase(i, n), a1 = Phase(i + 1, n);
    Limb(r, cx + rx * std::cos(a0), cy + ry * std::sin(a0), thick, cx + rx * std::cos(a1),
         cy + ry * std::sin(a1), thick, height, kGoldBrass, base);
  }
  for (int i = 0; i < studs; ++i) {
    const float a = Phase(i, studs) + kPi / static_cast<float>(studs);
    Dome(r, cx + rx * std::cos(a), cy + ry * std::sin(a), thick * 0.75f, thick * 0.75f,
         thick * 0.6f, kGoldBrass, base + height * 0.8f);
  }
}

void Eye(Relief* r, float cx, float cy, float rad, float open, float base, float look) {
  // The opening never drops below 14% of the radius, so the ball still shows. The pupil appears
  // only when `open` is above 0.3. For example, open = 0.6 gives ry = 0.54 rad.
  open = Clamp01(open);
  BrassRing(r, cx, cy, rad * 1.25f, rad * 1.15f, rad * 0.28f, rad * 0.45f, base);
  Dome(r, cx, cy, rad * 1.1f, rad * 1.0f, rad * 0.3f, kVoid, base);
  const float ry = rad * std::max(open, 0.14f) * 0.9f;
  Dome(r, cx, cy, rad * 0.95f, ry, rad * 0.55f, kMembrane, base + rad * 0.15f);
  Glow(r, cx, cy, rad * 1.3f, kGland, 0.3f + 1.4f * open);
  if (open > 0.3f) {
    const float px = cx + look * rad * 0.35f;
    Tint(r, px, cy, rad * 0.18f, ry * 0.8f, kVoid);
    Glow(r, px - rad * 0.3f, cy - ry * 0.35f, rad * 0.35f, kPupilGlow, 0.6f * open);
  }
  // The lids: folds of organ closing over the ball from above and below.
  for (float s : {-1.0f, 1.0f}) {
    // Each lid bows 12% of the radius beyond the visible ball.
    const float y = cy + s * (ry + rad * 0.12f);
    std::vector<float> p = BezierPoints(cx - rad * 1.05f, cy, cx - rad * 0.5f, y + s * rad * 0.1f,
                                        cx + rad * 0.5f, y + s * rad * 0.1f, cx + rad * 1.05f, cy, 5);
    for (size_t k = 0; k + 3 < p.size(); k += 2)
      Limb(r, p[k], p[k + 1], rad * 0.24f, p[k + 2], p[k + 3], rad * 0.24f, rad * 0.45f, kOrgan,
           base + rad * 0.3f);
  }
}

// The length is floored at 1, so a zero-length barrel still gets a unit direction. Two vein bands
// cross it at 30% and 55% along.
void Barrel(Relief* r, float x0, float y0, float x1, float y1, float rad, float base, float heat) {
  Limb(r, x0, y0, rad * 1.1f, x1, y1, rad, rad * 1.2f, kGoldBrass, base);
  const float dx = x1 - x0, dy = y1 - y0;
  const float len = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
  const float ux = dx / len, uy = dy / len;
  for (float t : {0.3f, 0.55f})
    Limb(r, x0 + dx * t - ux, y0 + dy * t - uy, rad * 1.25f, x0 + dx * t + ux, y0 + dy * t + uy,
         rad * 1.25f, rad * 1.3f, kVein, base);
  // The muzzle flares like a trumpet's bell.
  const float bell = std::min(len * 0.2f, rad * 1.4f);
  // The bell is the smaller of 20% of the length and 1.4 radii. A barrel 20 long with rad 4.5 gets
  // min(4, 6.3) = 4.
  Limb(r, x1 - ux * bell, y1 - uy * bell, rad * 1.05f, x1, y1, rad * 1.45f, rad * 1.35f, kGoldBrass,
       base);
  Dome(r, x1 - ux * rad * 0.3f, y1 - uy * rad * 0.3f, rad * 0.75f, rad * 0.75f, rad * 0.3f, kVoid,
       base + rad * 1.1f);
  if (heat > 0.0f) Glow(r, x1 - ux * rad * 0.5f, y1 - uy * rad * 0.5f, rad * 2.2f, kGland, heat);
}

void Hoop(Relief* r, float x0, float y0, float xm, float ym, float x1, float y1, float rad,
          float height, float base) {
  // A quadratic through the middle point, as a cubic.
  const float c1x = x0 + (2.0f * xm - 0.5f * (x0 + x1) - x0) * 2.0f / 3.0f;
  // The cubic's control points lie two thirds of the way toward the quadratic control 2m - (p0 +
  // p1)/2, so the curve passes through the middle point. For y0 = 44, ym = 50 and y1 = 44, the
  // quadratic control is 56 and c1y is 52.
  const float c1y = y0 + (2.0f * ym - 0.5f * (y0 + y1) - y0) * 2.0f / 3.0f;
  const float c2x = x1 + (2.0f * xm - 0.5f * (x0 + x1) - x1) * 2.0f / 3.0f;
  const float c2y = y1 + (2.0f * ym - 0.5f * (y0 + y1) - y1) * 2.0f / 3.0f;
  std::vector<float> p = BezierPoints(x0, y0, c1x, c1y, c2x, c2y, x1, y1, 8);
  for (size_t k = 0; k + 3 < p.size(); k += 2)
    Limb(r, p[k], p[k + 1], rad, p[k + 2], p[k + 3], rad, height, kGoldBrass, base);
}

void Flame(PixelImage* sheet, CellRect c, float x, float y, float length, float width) {
  // Runs downward from (x, y) for `length`. Its half-width narrows as 1 - t², and it is
  // transparent outside that span. Colour runs from near-white to bile and deepens past 45% of the
  // length, and alpha fades over the outer 30% of the width.
  ShadeSolid(sheet, c, [&](float px, float py) {
    const float along = py - y;
    if (along < 0.0f || along > length) return Rgba{kBile, 0.0f};
    const float t = along / length;
    const float half = width * (1.0f - t * t) + 0.01f;
    const float q = std::fabs(px - x) / half;
    Rgb col = Mix(Rgb{255, 255, 230}, kBile, Clamp01(t * 1.5f + q * 0.7f));
    col = Mix(col, kBileDeep, Smooth(0.45f, 1.0f, t));
    return Rgba{col, 1.0f - Smooth(0.7f, 1.0f, q)};
  }, true);
}

void Finish(PixelImage* sheet, CellRect c, float grime, float rearShade, uint32_t seed) {
  const uint32_t outline = Opaque(kOutline);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      const uint32_t p = GetPixel(*sheet, c.x + x, c.y + y);
      // Colour-key and outline pixels keep their exact values.
      if (p == kColourKey || p == outline) continue;
      const float fx = static_cast<float>(x), fy = static_cast<float>(y);
      const Rgb col = Unpack(p);
      // Light of its own (a chartreuse gland, a bile flame) is left as it is.
      const float lit = Clamp01((col.g - std::max(col.r, col.b) * 0.85f) / 60.0f);
      const float n = FractalNoise(fx / 17.0f, fy / 17.0f, 3, seed);
      const float spots = FractalNoise(fx / 5.0f, fy / 5.0f, 2, seed + 7);
      const float dirt = Smooth(0.42f, 0.78f, n) * 0.7f + Smooth(0.6f, 0.85f, spots) * 0.3f;
      const Rgb wine{col.r * 0.5f + 10.0f, col.g * 0.28f + 2.0f, col.b * 0.42f + 8.0f};
      Rgb out = Mix(col, wine, grime * dirt * (1.0f - lit));
      // Darkens the lower part of the cell, starting 35% of the way down and reaching full
      // strength at the bottom edge.
      const float rear = 1.0f - rearShade * Smooth(0.35f, 1.0f, fy / static_cast<float>(c.h));
      const float luma = 0.3f * out.r + 0.59f * out.g + 0.11f * out.b;
      // Bright pixels lose up to 22% of their brightness, reaching the full 22% at a luma of 235.
      const float tone = 1.0f - 0.22f * Smooth(100.0f, 235.0f, luma) * (1.0f - lit);
      out = Scaled(out, Lerp(rear * tone, 1.0f, lit));
      SetPixel(sheet, c.x + x, c.y + y, Opaque(out));
    }
}

}  // namespace art::stage1
