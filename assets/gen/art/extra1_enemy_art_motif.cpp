/*
 * Builds the shared motifs that Stage 16's enemy sprites are assembled from (lamps, eyes, armour
 * panels, resin, comb, claws, ice, vents, creeping resin, pipes, barrels, nozzles and wreck
 * damage), each stamped into a Relief as a fixed sequence of Dome, Limb, Plate, Groove, Tint and
 * Glow calls. A painter takes a Relief whose origin is the cell centre from CentredRelief, stamps
 * motifs into it in order and renders it. Finish then grades the rendered cell's pixels in place.
 * Motifs that take a seed draw from their own Rng, so the same seed always gives the same shape,
 * and Phase and Wave turn a frame number into animation timing.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/extra1_art.h"
#include "art/stage1_enemy_motif.h"  // Streak

namespace art::x1 {

// Maps a frame to an angle around one full turn; frame 1 of 4 gives π/2.
float Phase(int frame, int frames) {
  return 2.0f * kPi * static_cast<float>(frame) / static_cast<float>(frames);
}

// An eased cosine in 0..1 that is 1 at frame 0 with no offset; with cycles 2, a quarter of the
// loop in gives cos(π) = -1, so the value reaches 0.
float Wave(int frame, float cycles, float offset, int frames) {
  return 0.5f + 0.5f * std::cos(Phase(frame, frames) * cycles + offset);
}

// The origin sits at the cell's middle so motif coordinates are relative to it; a 64x48 cell gets
// origin (32, 24).
Relief CentredRelief(CellRect c, float unit) {
  Relief r = NewRelief(c.w, c.h);
  r.ox = static_cast<float>(c.w) * 0.5f;
  r.oy = static_cast<float>(c.h) * 0.5f;
  r.unit = unit;
  return r;
}

// A slate bezel at 1.4 times the radius round a dark socket, then a violet glow of strength 0.4 to
// 1.4 and a small core highlight set up and to the left; light 0, as wrecks pass, still leaves the
// dim 0.4 glow.
void Lamp(Relief* r, float cx, float cy, float rad, float light, float base) {
  Dome(r, cx, cy, rad * 1.4f, rad * 1.4f, rad * 0.55f, kSlate, base, 0.5f);
  Dome(r, cx, cy, rad, rad, rad * 0.75f, kVoid, base + rad * 0.3f);
  Glow(r, cx, cy, rad * 1.8f, kHiveLamp, 0.4f + 1.0f * light);
  Glow(r, cx - rad * 0.3f, cy - rad * 0.3f, rad * 0.5f, kLampCore, 0.08f + 0.3f * light);
}

void Eye(Relief* r, float cx, float cy, float rad, float open, float base, float look) {
  open = Clamp01(open);
  Dome(r, cx, cy, rad * 1.35f, rad * 1.2f, rad * 0.5f, kSlate, base, 0.5f);
  Dome(r, cx, cy, rad * 1.05f, rad * 0.95f, rad * 0.3f, kVoid, base + rad * 0.2f);
  // The lid gap never shuts completely: open 0 still leaves a slit of 0.108 times the radius.
  const float ry = rad * std::max(open, 0.12f) * 0.9f;
  Dome(r, cx, cy, rad * 0.92f, ry, rad * 0.5f, kVoid, base + rad * 0.3f);
  Glow(r, cx, cy, rad * 1.25f, kHiveLamp, 0.25f + 1.2f * open);
  // Pupil and catch-light appear only above 0.3 open; look moves the pupil sideways by 0.35 radius
  // per unit.
  if (open > 0.3f) {
    const float px = cx + look * rad * 0.35f;
    Glow(r, px, cy, rad * 0.5f, Rgb{-60, -50, -80}, 1.0f);  // the slit drinks the light
    Glow(r, px - rad * 0.35f, cy - ry * 0.4f, rad * 0.3f, kLampCore, 0.5f * open);
  }
  // The lids: ridged folds of resin closing from above and below.
  for (float s : {-1.0f, 1.0f}) {
    const float y = cy + s * (ry + rad * 0.1f);
    std::vector<float> p = BezierPoints(cx - rad * 1.1f, cy, cx - rad * 0.5f, y + s * rad * 0.1f,
                                        cx + rad * 0.5f, y + s * rad * 0.1f, cx + rad * 1.1f, cy, 5);
    // Steps one point (two floats) at a time; k + 3 < size ensures both ends of each lid segment
    // exist.
    for (size_t k = 0; k + 3 < p.size(); k += 2)
      Limb(r, p[k], p[k + 1], rad * 0.24f, p[k + 2], p[k + 3], rad * 0.24f, rad * 0.45f, kResin,
           base + rad * 0.3f);
  }
}

void Rivets(Relief* r, float x0, float y0, float x1, float y1, int n, float rad, float base) {
  for (int i = 0; i < n; ++i) {
    // A single rivet sits at the midpoint; otherwise the rivets are spread end to end inclusive,
    // so n = 3 gives t = 0, 0.5 and 1, and n ≤ 0 draws nothing.
    const float t = n == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(n - 1);
    Dome(r, Lerp(x0, x1, t), Lerp(y0, y1, t), rad, rad, rad * 0.8f, kFrostSteel, base);
  }
}

void Armour(Relief* r, const std::vector<float>& polygon, float height, float bevel, float base,
            bool rivets) {
  Plate(r, polygon, height, bevel, kFrostSteel, base);
  // A panel line a little inside the rim, and a rivet near each corner.
  float cx = 0.0f, cy = 0.0f;
  // The centre is the plain average of the vertices, not the area centroid.
  const size_t n = polygon.size() / 2;
  for (size_t i = 0; i < n; ++i) cx += polygon[2 * i], cy += polygon[2 * i + 1];
  cx /= static_cast<float>(n), cy /= static_cast<float>(n);
  std::vector<float> inner(polygon.size());
  for (size_t i = 0; i < n; ++i) {
    const float dx = polygon[2 * i] - cx, dy = polygon[2 * i + 1] - cy;
    // The distance is floored at 1 so a vertex lying on the centre does not divide by zero.
    const float d = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
    // The inset is 30% of the way to the centre, capped at bevel * 1.3 + 1.5; with bevel 4 a
    // vertex 48 px out moves in min(14.4, 6.7) = 6.7 px.
    const float in = std::min(d * 0.3f, bevel * 1.3f + 1.5f);
    inner[2 * i] = polygon[2 * i] - dx / d * in;
    inner[2 * i + 1] = polygon[2 * i + 1] - dy / d * in;
  }
  // j trails i, starting at the last vertex, so the panel line closes the loop.
  for (size_t i = 0, j = n - 1; i < n; j = i++)
    Groove(r, inner[2 * j], inner[2 * j + 1], inner[2 * i], inner[2 * i + 1], 0.6f, 0.8f);
  if (!rivets) return;
  for (size_t i = 0; i < n; ++i) {
    const float x = Lerp(inner[2 * i], cx, 0.12f), y = Lerp(inner[2 * i + 1], cy, 0.12f);
    // Rivets move 12% toward the centre from each inner corner and sit at base + height, on the
    // plate's top.
    Dome(r, x, y, 1.3f, 1.3f, 1.0f, kFrostSteel, base + height);
  }
}

void Resin(Relief* r, float cx, float cy, float rx, float ry, float height, float base,
           uint32_t seed) {
  Dome(r, cx, cy, rx, ry, height, kResin, base, 3.0f);
  Rng rng(seed);
  // The lobe count grows with the smaller radius: rx 12 and ry 9 give 5 + 1 = 6 lobes, set between
  // 55% and 95% of the way out.
  const int n = 5 + static_cast<int>(std::min(rx, ry) / 6.0f);
  for (int i = 0; i < n; ++i) {
    const float a = rng.Unit() * 2.0f * kPi;
    const float d = 0.55f + 0.4f * rng.Unit();
    const float s = std::min(rx, ry) * (0.18f + 0.2f * rng.Unit());
    Dome(r, cx + rx * d * std::cos(a), cy + ry * d * std::sin(a), s, s * (0.8f + 0.3f * rng.Unit()),
         height * 0.6f, kResin, base, 2.0f);
  }
  // seed + 17 gives the surface bumps a different random stream from the lobes.
  Bumps(r, kResin, std::max(0.4f, height * 0.06f), 6.0f, seed + 17);
  // Light caught inside the honey-thick resin.
  Glow(r, cx, cy, std::max(rx, ry) * 1.1f, Rgb{70, 30, 0}, 0.35f);
}

void Comb(Relief* r, float cx, float cy, float rx, float ry, float cell, float light,
          uint32_t seed) {
  Rng rng(seed);
  // Hexagons with corners at top and bottom: rows step 1.5h and odd rows shift half the width
  // across flats. Cell 5 in a 13 x 7 area gives h 2.5, w about 4.33, rows 2 and cols 4.
  const float h = cell * 0.5f;          // centre to corner
  const float w = h * std::sqrt(3.0f);  // across flats
  const float rowStep = h * 1.5f;
  const int rows = static_cast<int>(ry / rowStep) + 1, cols = static_cast<int>(rx / w) + 1;
  for (int j = -rows; j <= rows; ++j)
    for (int i = -cols; i <= cols; ++i) {
      // j & 1 is also 1 for odd negative rows, so the offset alternates evenly on both sides of
      // the centre.
      const float x = cx + w * (static_cast<float>(i) + ((j & 1) ? 0.5f : 0.0f));
      const float y = cy + rowStep * static_cast<float>(j);
      const float ex = (x - cx) / rx, ey = (y - cy) / ry;
      // Drawn before the ellipse test, so every grid slot uses up one number even when it is
      // clipped.
      const float draw = rng.Unit();
      if (ex * ex + ey * ey > 1.0f) continue;
      for (int k = 0; k < 6; ++k) {
        // Corners at 30° + k·60°, which puts a corner straight above and below the centre,
        // matching the vertical row step.
        const float a0 = kPi / 6.0f + static_cast<float>(k) * kPi / 3.0f, a1 = a0 + kPi / 3.0f;
        Groove(r, x + h * std::cos(a0), y + h * std::sin(a0), x + h * std::cos(a1), y + h * std::sin(a1),
               std::max(0.5f, cell * 0.07f), cell * 0.12f);
      }
      // About 40% of the cells are drawn open.
      if (draw < 0.4f) {
        // An open cell: a dark pit with a grub glowing in it.
        Groove(r, x, y, x, y, h * 0.65f, cell * 0.25f);
        Tint(r, x, y, h * 0.7f, h * 0.7f, kVoid);
        Glow(r, x, y, h * 0.9f, kHiveLamp, (0.25f + 0.75f * rng.Unit()) * light);
      } else {
        Tint(r, x, y, h * 0.75f, h * 0.75f, kResin);
      }
    }
}

void Drip(Relief* r, float x, float y, float x1, float y1, float rad, float base) {
  // A tapering resin run that ends in a bead at (x1, y1).
  Limb(r, x, y, rad, x1, y1, rad * 0.5f, rad * 1.2f, kResin, base, 1.0f);
  Dome(r, x1, y1, rad * 0.9f, rad * 1.0f, rad * 1.2f, kResin, base, 1.0f);
}

void Spur(Relief* r, float x0, float y0, float x1, float y1, float rad, float base, float bow) {
  // A claw: a curved, tapering horn of chitin on a slate knuckle, jointed twice.
  const float dx = x1 - x0, dy = y1 - y0;
  const float len = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
  // The unit normal to the span; bow pushes both inner control points along it to curve the horn.
  const float nx = -dy / len, ny = dx / len;
  std::vector<float> p = BezierPoints(x0, y0, x0 + dx * 0.33f + nx * bow, y0 + dy * 0.33f + ny * bow,
                                      x0 + dx * 0.66f + nx * bow, y0 + dy * 0.66f + ny * bow, x1, y1, 8);
  Dome(r, x0, y0, rad * 1.1f, rad * 1.1f, rad * 0.9f, kSlate, base);
  const size_t segs = p.size() / 2 - 1;
  for (size_t k = 0; k < segs; ++k) {
    const float t0 = static_cast<float>(k) / static_cast<float>(segs);
    const float t1 = static_cast<float>(k + 1) / static_cast<float>(segs);
    // The radius tapers to 15% at the tip.
    const float r0 = rad * (1.0f - 0.85f * t0), r1 = rad * (1.0f - 0.85f * t1);
    Limb(r, p[2 * k], p[2 * k + 1], r0, p[2 * k + 2], p[2 * k + 3], r1, rad * 1.2f * (1.0f - 0.5f * t0), kResin,
         base + rad * 0.2f);
  }
  // The point is burnt dark, the chitin paler toward its root.
  Glow(r, x1, y1, rad * 1.6f, Rgb{-120, -90, -30}, 1.0f);
  for (size_t k : {size_t{2}, size_t{5}}) {
    const float x = p[2 * k], y = p[2 * k + 1];
    // The joint grooves at points 2 and 5 match the horn's taper at those points.
    const float w = rad * (1.0f - 0.85f * static_cast<float>(k) / static_cast<float>(segs));
    Groove(r, x - nx * w, y - ny * w, x + nx * w, y + ny * w, std::max(0.5f, w * 0.18f), w * 0.3f);
  }
}

void Ice(Relief* r, float cx, float cy, float size, float base, uint32_t seed) {
  // A crust of ice: a few sharp crystals leaning every way, bright where they catch light.
  Rng rng(seed);
  // Four crystals plus a truncated 3·u more. Each is a four-sided shard: its tip is len ahead, its
  // sides w across, its tail 0.8w behind. The base steps by i % 3 so overlapping shards stack.
  const int n = 4 + static_cast<int>(rng.Unit() * 3.0f);
  for (int i = 0; i < n; ++i) {
    const float a = rng.Unit() * 2.0f * kPi;
    const float len = size * (0.5f + 0.6f * rng.Unit()), w = size * (0.16f + 0.12f * rng.Unit());
    const float x = cx + (rng.Unit() - 0.5f) * size * 0.6f, y = cy + (rng.Unit() - 0.5f) * size * 0.6f;
    const float ca = std::cos(a), sa = std::sin(a);
    Plate(r, {x - sa * w, y + ca * w, x + ca * len, y + sa * len, x + sa * w, y - ca * w, x - ca * w * 0.8f, y - sa * w * 0.8f},
          size * 0.35f, size * 0.3f, kFrostSteel, base + size * 0.1f * static_cast<float>(i % 3));
  }
}

void Vents(Relief* r, float x0, float y0, float x1, float y1, float width, int n, float base) {
  // A slate grille across a segment: n slots, each a dark groove.
  const float dx = x1 - x0, dy = y1 - y0;
  const float len = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
  // The normal scaled to half the grille's width.
  const float nx = -dy / len * width * 0.5f, ny = dx / len * width * 0.5f;
  Plate(r, {x0 - nx, y0 - ny, x1 - nx, y1 - ny, x1 + nx, y1 + ny, x0 + nx, y0 + ny}, 2.0f, 1.0f, kSlate, base);
  for (int i = 0; i < n; ++i) {
    // Slots sit at the centres of n equal parts, so n = 4 gives t = 0.125, 0.375, 0.625 and 0.875;
    // each slot is a quarter of the spacing wide, at least 0.6.
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    const float x = x0 + dx * t, y = y0 + dy * t;
    Groove(r, x - nx * 0.75f, y - ny * 0.75f, x + nx * 0.75f, y + ny * 0.75f, std::max(0.6f, len / n * 0.25f), 2.0f);
  }
}

void Creep(Relief* r, float x, float y, float angle, float length, float rad, uint32_t seed) {
  Rng rng(seed);
  const int steps = 5;
  for (int s = 0; s < steps; ++s) {
    // The heading wanders up to ±0.4 rad per step and the width drops 15% each step.
    angle += (rng.Unit() - 0.5f) * 0.8f;
    const float nx = x + length / steps * std::cos(angle), ny = y + length / steps * std::sin(angle);
    const float w = rad * (1.0f - 0.15f * static_cast<float>(s));
    stage1::Streak(r, x, y, nx, ny, w, kResin, w * 0.7f);
    // At the third step there is a 70% chance of a branch to a random side, 0.8 rad off, with 45%
    // of the length and 70% of the width; rng.Next seeds it so the branch has its own stream.
    if (s == 2 && rng.Unit() < 0.7f) {
      const float side = rng.Unit() < 0.5f ? -1.0f : 1.0f;
      Creep(r, nx, ny, angle + side * 0.8f, length * 0.45f, w * 0.7f, rng.Next());
    }
    x = nx, y = ny;
  }
}

void Pipe(Relief* r, const std::vector<float>& xy, float rad, float base) {
  // xy is a flat list of points; a steel collar caps each joint after the first, and fewer than
  // two points draw nothing.
  for (size_t k = 0; k + 3 < xy.size(); k += 2) {
    Limb(r, xy[k], xy[k + 1], rad, xy[k + 2], xy[k + 3], rad, rad, kSlate, base);
    Dome(r, xy[k + 2], xy[k + 3], rad * 1.45f, rad * 1.45f, rad * 1.2f, kFrostSteel, base);
  }
}

void Barrel(Relief* r, float x0, float y0, float x1, float y1, float rad, float base, float heat) {
  Limb(r, x0, y0, rad * 1.15f, x1, y1, rad, rad * 1.2f, kFrostSteel, base);
  const float dx = x1 - x0, dy = y1 - y0;
  const float len = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
  const float ux = dx / len, uy = dy / len;
  // Two slate bands at 20% and 45% along, each two unit steps long.
  for (float t : {0.2f, 0.45f})
    Limb(r, x0 + dx * t - ux, y0 + dy * t - uy, rad * 1.3f, x0 + dx * t + ux, y0 + dy * t + uy,
         rad * 1.3f, rad * 1.3f, kSlate, base);
  // The muzzle: a thick slate collar round a dark bore.
  const float collar = std::min(len * 0.18f, rad * 1.5f);
  // The collar is min(18% of the length, 1.5 radius): a 36 px barrel of radius 3 gets min(6.48,
  // 4.5) = 4.5.
  Limb(r, x1 - ux * collar, y1 - uy * collar, rad * 1.3f, x1, y1, rad * 1.3f, rad * 1.35f, kSlate, base);
  Dome(r, x1 - ux * rad * 0.2f, y1 - uy * rad * 0.2f, rad * 0.7f, rad * 0.7f, rad * 0.3f, kVoid,
       base + rad * 1.1f);
  // Heat 0 or less skips the muzzle glow.
  if (heat > 0.0f) Glow(r, x1 - ux * rad * 0.4f, y1 - uy * rad * 0.4f, rad * 2.0f, kHiveLamp, heat);
}

void Nozzle(Relief* r, float x, float y, float dx, float dy, float rad, float burn, float base) {
  // The body reaches 1.2 radius back against (dx, dy) from the mouth, and burn raises both glows.
  Limb(r, x - dx * rad * 1.2f, y - dy * rad * 1.2f, rad * 0.8f, x, y, rad, rad * 1.1f, kSlate, base);
  Dome(r, x, y, rad * 0.75f, rad * 0.75f, rad * 0.2f, kVoid, base + rad * 0.9f);
  Glow(r, x, y, rad * 1.1f, kHiveLamp, 0.45f + 0.8f * burn);
  Glow(r, x, y, rad * 0.45f, kLampCore, 0.15f + 0.45f * burn);
}

void Wreckage(Relief* r, float cx, float cy, float rx, float ry, int cracks, uint32_t seed) {
  Rng rng(seed);
  // Both passes draw from one stream. Each crack starts within ±0.6 of the radii, walks 4 bending
  // steps and narrows 18% a step, with a dark tint along it.
  for (int i = 0; i < cracks; ++i) {
    float x = cx + (rng.Unit() - 0.5f) * rx * 1.2f, y = cy + (rng.Unit() - 0.5f) * ry * 1.2f;
    float a = rng.Unit() * 2.0f * kPi;
    const int steps = 4;
    const float len = std::min(rx, ry) * (0.35f + 0.4f * rng.Unit());
    for (int s = 0; s < steps; ++s) {
      a += (rng.Unit() - 0.5f) * 1.2f;
      const float nx = x + len / steps * std::cos(a), ny = y + len / steps * std::sin(a);
      const float w = 1.4f * (1.0f - 0.18f * static_cast<float>(s));
      Groove(r, x, y, nx, ny, w, w * 1.8f);
      Tint(r, (x + nx) * 0.5f, (y + ny) * 0.5f, w * 1.6f, w * 1.6f, kVoid);
      x = nx, y = ny;
    }
  }
  // Then as many scorch patches, spread within ±0.7 of the radii, with every even-numbered one
  // glowing.
  for (int i = 0; i < cracks; ++i) {
    const float x = cx + (rng.Unit() - 0.5f) * rx * 1.4f, y = cy + (rng.Unit() - 0.5f) * ry * 1.4f;
    const float s = std::min(rx, ry) * (0.12f + 0.15f * rng.Unit());
    Tint(r, x, y, s, s * 0.8f, kSlate);
    if (i % 2 == 0) Glow(r, x, y, s * 0.8f, kEmber, 0.5f + 0.4f * rng.Unit());
  }
}

void Finish(PixelImage* sheet, CellRect c, float grime, uint32_t seed, float charred) {
  const uint32_t outline = Opaque(kOutline);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      const uint32_t p = GetPixel(*sheet, c.x + x, c.y + y);
      // Colour-key and outline pixels are skipped, so the background and the dark rim stay
      // untouched.
      if (p == kColourKey || p == outline) continue;
      const float fx = static_cast<float>(x), fy = static_cast<float>(y);
      const Rgb col = Unpack(p);
      // Violet light of its own is left as it is.
      const float lit = Clamp01((col.b - col.g - 50.0f) / 50.0f) * Clamp01((col.r - col.g) / 30.0f);
      const float n = FractalNoise(fx / 15.0f, fy / 15.0f, 3, seed);
      const float spots = FractalNoise(fx / 4.0f, fy / 4.0f, 2, seed + 7);
      // Broad noise weighted 70% and fine spots 30%.
      const float dirt = Smooth(0.45f, 0.8f, n) * 0.7f + Smooth(0.62f, 0.85f, spots) * 0.3f;
      const Rgb cold{col.r * 0.36f + 4.0f, col.g * 0.42f + 6.0f, col.b * 0.55f + 12.0f};
      Rgb out = Mix(col, cold, grime * dirt * (1.0f - lit));
      // Rime settles on the cold grey of the steel, in speckled drifts.
      const float grey = 1.0f - Clamp01((std::max({col.r, col.g, col.b}) - std::min({col.r, col.g, col.b})) / 110.0f);
      const float bluish = Clamp01((col.b - col.r + 10.0f) / 30.0f);
      const float drift = Smooth(0.5f, 0.75f, FractalNoise(fx / 9.0f + 3.0f, fy / 9.0f, 3, seed + 11));
      // Frost gathers most on the faces the light finds, the upper edges of plates.
      const float face = Smooth(70.0f, 150.0f, 0.3f * col.r + 0.59f * col.g + 0.11f * col.b);
      // A charred value of 1 removes all rime.
      const float rime = grey * bluish * (0.35f + 0.65f * face) * drift * Smooth(0.55f, 0.8f, spots + 0.25f) * (1.0f - charred);
      // The steel itself is cold and dark where no rime lies on it.
      out = Scaled(out, 1.0f - 0.25f * grey * bluish * (1.0f - rime));
      // Resin toward deep amber, well apart from the yellow bullets.
      const float amber = Clamp01((col.r - col.b - 60.0f) / 60.0f) * Clamp01((col.g - col.b - 20.0f) / 40.0f);
      const float glare = amber * Smooth(130.0f, 210.0f, 0.3f * col.r + 0.59f * col.g + 0.11f * col.b);
      out = Rgb{out.r, out.g * (1.0f - 0.2f * glare), out.b * (1.0f - 0.3f * glare)};
      // Rime pulls toward pale blue-white by at most 38%.
      out = Mix(out, Rgb{186, 204, 222}, 0.38f * rime);
      if (charred > 0.0f) {
        const float luma = 0.3f * out.r + 0.59f * out.g + 0.11f * out.b;
        // Ember-red pixels, with red well above blue and green, are spared from soot.
        const float ember = Clamp01((col.r - col.b - 90.0f) / 60.0f) * Clamp01((col.r - col.g - 60.0f) / 60.0f);
        const Rgb soot{luma * 0.35f + 8.0f, luma * 0.32f + 7.0f, luma * 0.33f + 9.0f};
        const float burn = charred * (0.55f + 0.45f * Smooth(0.3f, 0.7f, n));
        out = Mix(out, soot, burn * (1.0f - ember));
      }
      // Deepen the mids so steel reads as cold metal rather than paint; gleams stay.
      const float luma0 = 0.3f * out.r + 0.59f * out.g + 0.11f * out.b;
      // Scales from 0.5 at black up to 1 at luma 230, then back toward 1 by lit or 30% of amber;
      // luma 115 with neither is scaled by 0.75.
      out = Scaled(out, Lerp(0.5f + 0.5f * Clamp01(luma0 / 230.0f), 1.0f, std::max(lit, 0.3f * amber)));
      const float luma = 0.3f * out.r + 0.59f * out.g + 0.11f * out.b;
      // Highlights above luma 110 are pulled down by up to 24%, except on violet light.
      const float tone = 1.0f - 0.24f * Smooth(110.0f, 235.0f, luma) * (1.0f - lit);
      out = Scaled(out, tone);
      SetPixel(sheet, c.x + x, c.y + y, Opaque(out));
    }
}

}  // namespace art::x1
