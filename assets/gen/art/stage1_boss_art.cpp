/*
 * Brushes that build stage 1 boss parts on a Relief, a grid of samples holding a covered flag,
 * height, material and glow. Positions arrive in design units and are mapped to sample indices
 * through the relief's unit, origin (ox, oy) and ss. Most brushes only combine shared primitives
 * (Dome, Limb, Groove, Glow, Tint, boss0's Tusk and Vessel). Eye and Veins walk samples directly
 * through ForNear, CoveredAt and Put. Call order matters: later brushes paint over earlier ones,
 * and the iris and veins only land where earlier brushes already covered samples.
 */
#include "art/stage1_boss_art.h"

#include <algorithm>
#include <cmath>

namespace art::boss1 {

namespace {

// Visits the relief's samples within `reach` design units of (cx, cy); fn(k, dx, dy) gets
// the sample's offset in design units.
template <typename Fn>
void ForNear(Relief* r, float cx, float cy, float reach, Fn fn) {
  const float u = r->unit, ss = static_cast<float>(r->ss);
  const float px = r->ox + cx * u, py = r->oy + cy * u, pr = reach * u;
  // The box is clamped to the grid and square, so callers must reject corners beyond `reach`
  // themselves. With u=1, ss=2, ox=64, cx=0, reach=10: i runs from floor(54*2)=108 to
  // ceil(74*2)=148.
  const int i0 = std::max(0, static_cast<int>(std::floor((px - pr) * ss)));
  const int j0 = std::max(0, static_cast<int>(std::floor((py - pr) * ss)));
  const int i1 = std::min(r->height.w - 1, static_cast<int>(std::ceil((px + pr) * ss)));
  const int j1 = std::min(r->height.h - 1, static_cast<int>(std::ceil((py + pr) * ss)));
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      // Each sample's centre is mapped back to design units, so fn receives offsets on the same
      // scale as cx, cy and reach.
      const float x = ((static_cast<float>(i) + 0.5f) / ss - r->ox) / u;
      const float y = ((static_cast<float>(j) + 0.5f) / ss - r->oy) / u;
      fn(static_cast<size_t>(j) * static_cast<size_t>(r->height.w) + static_cast<size_t>(i), x - cx,
         y - cy);
    }
}

bool CoveredAt(const Relief* r, float x, float y) {
  const int i = static_cast<int>((r->ox + x * r->unit) * static_cast<float>(r->ss));
  const int j = static_cast<int>((r->oy + y * r->unit) * static_cast<float>(r->ss));
  // Points off the grid count as uncovered, which ends a vein that wanders off the cell.
  if (i < 0 || j < 0 || i >= r->height.w || j >= r->height.h) return false;
  return r->covered[static_cast<size_t>(j) * static_cast<size_t>(r->height.w) + static_cast<size_t>(i)] != 0;
}

// Puts a sample on top at height h (design units above the floor).
void Put(Relief* r, size_t k, float h, int mat) {
  h *= r->unit;
  // The first write to a sample always wins; after that only an equal or higher surface replaces
  // the height and material. The covered flag is set either way.
  if (!r->covered[k] || h >= r->height.v[k]) {
    r->height.v[k] = h;
    r->material[k] = static_cast<uint8_t>(mat);
  }
  r->covered[k] = 1;
}

}  // namespace

void Gland(Relief* r, float cx, float cy, float rad, float glow, float base) {
  Dome(r, cx, cy, rad * 1.35f, rad * 1.3f, rad * 0.45f, kOrgan, base, rad * 0.3f);
  Groove(r, cx, cy, cx, cy, rad * 1.05f, rad * 0.25f);
  Dome(r, cx, cy - rad * 0.05f, rad, rad * 0.95f, rad * 0.7f, kMembrane, base + rad * 0.2f);
  Glow(r, cx, cy + rad * 0.1f, rad * 1.25f, kGland, 0.35f * glow);
  Glow(r, cx, cy + rad * 0.1f, rad * 0.55f, Mix(kGland, kWhite, 0.3f), 0.3f * glow);
}

void Eye(Relief* r, float cx, float cy, float rad, float open, float lookX, float lookY,
         float glow, float base) {
  // The bezel, then the ball set deep in it.
  Dome(r, cx, cy, rad * 1.32f, rad * 1.28f, rad * 0.45f, kGoldBrass, base);
  Groove(r, cx, cy, cx, cy, rad * 1.08f, rad * 0.3f);
  Dome(r, cx, cy, rad, rad, rad * 0.55f, kOrgan, base + rad * 0.1f);
  const float ix = cx + lookX * rad * 0.35f, iy = cy + lookY * rad * 0.35f;
  const float ir = rad * 0.62f;
  // The iris: a chartreuse ring around an upright slit, lit from inside.
  ForNear(r, ix, iy, ir, [&](size_t k, float dx, float dy) {
    // Only recolours what the bezel and ball already covered; the iris adds no height of its own.
    if (!r->covered[k]) return;
    const float d = std::sqrt(dx * dx + dy * dy) / ir;
    if (d >= 1.0f) return;
    // The pupil is an upright ellipse 0.2·ir wide and 0.78·ir tall, painted void.
    const float sx = dx / (ir * 0.2f), sy = dy / (ir * 0.78f);
    if (sx * sx + sy * sy < 1.0f) {
      r->material[k] = kVoid;
      return;
    }
    r->material[k] = kVein;
    // The glow falls off as sqrt(1-d) toward the rim, and |sin(7θ)| splits it into 14 bright
    // spokes.
    const float e = glow * 1.1f * std::pow(1.0f - d, 0.5f) * (0.6f + 0.4f * std::fabs(std::sin(std::atan2(dy, dx) * 7.0f)));
    r->glow[k] = Added(r->glow[k], Scaled(kGland, e));
  });
  // Lids of membrane close over the ball from above and below, an almond left open.
  const float lidR = rad * 1.04f;
  ForNear(r, cx, cy, lidR, [&](size_t k, float dx, float dy) {
    const float d2 = (dx * dx + dy * dy) / (lidR * lidR);
    if (d2 >= 1.0f) return;
    const float q = Clamp01(1.0f - (dx * dx) / (rad * rad));
    // The lid opening's half-height is largest at dx=0 and narrows to zero at dx=±rad. With open=1
    // it is 0.92·rad at the centre; with open=0 the lids cover the whole disc of radius lidR.
    const float gap = open * rad * 0.92f * std::sqrt(q);
    if (std::fabs(dy) < gap) return;
    const float lip = Clamp01((std::fabs(dy) - gap) / (rad * 0.25f));
    // The lid rim stands 0.12·rad proud at the opening and drops to the plain lid over 0.25·rad.
    Put(r, k, base + rad * (0.35f + 0.45f * std::sqrt(1.0f - d2)) + rad * 0.12f * (1.0f - lip), kMembrane);
  });
}

void Veins(Relief* r, float cx, float cy, float rx, float ry, int count, float r0, float base,
           uint32_t seed) {
  Rng rng(seed);
  struct Tip {
    float x, y, a, rad;
    int steps;
  };
  std::vector<Tip> tips;
  for (int i = 0; i < count; ++i) {
    // The sqrt gives trunk starts an even spread over the area of the ellipse scaled by 0.9.
    const float a = rng.Unit() * 2.0f * kPi, d = std::sqrt(rng.Unit()) * 0.9f;
    tips.push_back({cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d, rng.Unit() * 2.0f * kPi, r0, 12});
  }
  // The step length is 5% of rx+ry; for rx=ry=110 that is 11 units.
  const float step = (rx + ry) * 0.05f;
  // Branches are appended while the loop runs, so it indexes instead of iterating and copies each
  // Tip by value in case the vector reallocates. Processing stops after 200 tips.
  for (size_t t = 0; t < tips.size() && t < 200; ++t) {
    Tip tip = tips[t];
    for (int s = 0; s < tip.steps; ++s) {
      tip.a += (rng.Unit() - 0.5f) * 1.6f;
      const float nx = tip.x + std::cos(tip.a) * step, ny = tip.y + std::sin(tip.a) * step;
      // The radius shrinks by 14% per step but never below 0.6: 2.4, 2.064, 1.775, and so on.
      const float nr = std::max(tip.rad * 0.86f, 0.6f);
      const float ex = (nx - cx) / rx, ey = (ny - cy) / ry;
      if (ex * ex + ey * ey > 1.0f || !CoveredAt(r, nx, ny) || !CoveredAt(r, tip.x, tip.y)) break;
      Limb(r, tip.x, tip.y, tip.rad, nx, ny, nr, tip.rad * 0.6f, kVein, base, 1.5f);
      if (rng.Unit() < 0.22f && tip.rad > 1.0f)
        tips.push_back({nx, ny, tip.a + (rng.Unit() < 0.5f ? -0.9f : 0.9f), nr * 0.75f, tip.steps - s - 1});
      tip.x = nx, tip.y = ny, tip.rad = nr;
    }
  }
}

void GoldRivets(Relief* r, const std::vector<float>& xy, float radius, float base) {
  // A trailing unpaired value is ignored.
  for (size_t i = 0; i + 1 < xy.size(); i += 2)
    Dome(r, xy[i], xy[i + 1], radius, radius, radius * 0.75f, kGoldBrass, base);
}

void Band(Relief* r, float x0, float y0, float x1, float y1, float rad, float base, float pitch) {
  Limb(r, x0, y0, rad, x1, y1, rad, rad * 0.8f, kGoldBrass, base);
  Groove(r, x0, y0, x1, y1, rad * 0.25f, rad * 0.15f);
  const float len = std::hypot(x1 - x0, y1 - y0);
  if (pitch <= 0.0f || len <= 0.0f) return;
  // Rivets sit at both ends and n-1 points between them. For len=52 and pitch=12, n=4, so five
  // rivets 13 units apart. The return above skips only the rivets; the band and its groove are
  // already drawn.
  const int n = std::max(1, static_cast<int>(len / pitch));
  for (int i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    const float x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
    Dome(r, x, y, rad * 0.55f, rad * 0.55f, rad * 0.35f, kGoldBrass, base + rad * 0.75f);
  }
}

void Fang(Relief* r, float x0, float y0, float x1, float y1, float bow, float r0, int mat,
          float base) {
  boss0::Tusk(r, x0, y0, x1, y1, bow, r0, mat, base);
}

void Fold(Relief* r, float x0, float y0, float x1, float y1, float sag, float rad, int mat,
          float base) {
  const float mx = (x0 + x1) * 0.5f, my = (y0 + y1) * 0.5f;
  const float len = std::hypot(x1 - x0, y1 - y0);
  if (len <= 0.0f) return;
  // (nx, ny) is the segment's unit left normal. Both inner control points sit at the quarter
  // points, pushed sideways by `sag`.
  const float nx = -(y1 - y0) / len, ny = (x1 - x0) / len;
  boss0::Vessel(r, x0, y0, (x0 + mx) * 0.5f + nx * sag, (y0 + my) * 0.5f + ny * sag,
                (x1 + mx) * 0.5f + nx * sag, (y1 + my) * 0.5f + ny * sag, x1, y1, rad, rad * 0.8f,
                mat, base);
}

void Maw(Relief* r, float cx, float cy, float rx, float ry, float open, float glow, float base) {
  Dome(r, cx, cy, rx * 1.3f, ry * 1.3f, ry * 0.45f, kOrgan, base, 2.0f);
  // A gold-brass collar ringed with rivets.
  const int n = 16;
  for (int i = 0; i < n; ++i) {
    // The collar is 16 limb segments on an ellipse 1.08 times the maw's size, with a rivet on
    // every other joint, so 8 rivets.
    const float a0 = 2.0f * kPi * static_cast<float>(i) / n, a1 = 2.0f * kPi * static_cast<float>(i + 1) / n;
    Limb(r, cx + std::cos(a0) * rx * 1.08f, cy + std::sin(a0) * ry * 1.08f, ry * 0.16f,
         cx + std::cos(a1) * rx * 1.08f, cy + std::sin(a1) * ry * 1.08f, ry * 0.16f, ry * 0.16f,
         kGoldBrass, base + ry * 0.35f);
    if (i % 2 == 0)
      Dome(r, cx + std::cos(a0) * rx * 1.08f, cy + std::sin(a0) * ry * 1.08f, ry * 0.1f, ry * 0.1f,
           ry * 0.08f, kGoldBrass, base + ry * 0.5f);
  }
  // The dark mouth grows from 0.55·rx by 0.5·ry when shut to 0.95·rx by 0.92·ry when fully open.
  const float orx = rx * (0.55f + 0.4f * open), ory = ry * (0.5f + 0.42f * open);
  Tint(r, cx, cy, orx, ory, kVoid);
  Groove(r, cx, cy, cx, cy, std::max(orx, ory), std::min(orx, ory) * 0.9f);
  // Membrane teeth around the rim, pointing in.
  const int teeth = 10;
  for (int i = 0; i < teeth; ++i) {
    // Teeth sit half a step between collar angles, running from just inside the rim to halfway
    // into the dark mouth.
    const float a = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / teeth;
    const float c = std::cos(a), s = std::sin(a);
    Fang(r, cx + c * rx * 0.98f, cy + s * ry * 0.98f, cx + c * orx * 0.55f, cy + s * ory * 0.55f,
         0.0f, std::min(rx, ry) * 0.13f, kMembrane, base + ry * 0.2f);
  }
  Glow(r, cx, cy, std::max(orx, ory) * 0.9f, kGland, 0.35f * glow);
}

void PaintCitadelPart(PixelImage* sheet, const SheetLayout& layout, int sequence,
                      const boss0::PartBuilder& build, float grime, float rearShade,
                      uint32_t seed) {
  boss0::PaintFinishedPart(sheet, layout, sequence, build, grime, rearShade, seed);
}

}  // namespace art::boss1
