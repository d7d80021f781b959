/*
 * Builds stage 0's enemy parts out of the relief primitives (Limb, Dome, Groove, Glow, Tint) drawn
 * onto a caller's Relief, plus an exhaust flame shaded straight into a sheet cell. Phase and Wave
 * turn a frame index into an angle and a 0..1 cosine, so painters can animate a loop. Each
 * composite issues its primitives in a fixed order and at chosen base heights: sockets before
 * eyeballs, barrels before their rings, far Gatling barrels before near ones. Wreck draws every
 * mark from one Rng seeded by the caller, so the same seed always gives the same damage.
 */
#include "art/stage0_enemy_motif.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace art::stage0 {

float Phase(int frame, int frames) {
  // Maps frame onto a full turn: with the default 8 frames, frame 2 gives pi/2.
  return 2.0f * kPi * static_cast<float>(frame) / static_cast<float>(frames);
}

float Wave(int frame, float cycles, float offset, int frames) {
  // Frame 0 with offset 0 gives cos 0 = 1, the top; frame 4 of 8 with one cycle gives cos pi, so
  // 0.
  return 0.5f + 0.5f * std::cos(Phase(frame, frames) * cycles + offset);
}

void Sinew(Relief* r, float x0, float y0, float r0, float x1, float y1, float r1, float height,
           float base, float blend) {
  Limb(r, x0, y0, r0, x1, y1, r1, height, kSinew, base, blend);
  // Fibres: shallow grooves along the muscle, a little off its axis.
  const float dx = x1 - x0, dy = y1 - y0;
  const float len = std::sqrt(dx * dx + dy * dy);
  // An axis under a pixel long has no direction to groove along, so return before dividing by len.
  if (len < 1.0f) return;
  // This is the unit normal to the axis; each groove is pushed sideways along it in proportion to
  // the local radius.
  const float nx = -dy / len, ny = dx / len;
  const float rm = std::min(r0, r1);
  // Muscles thinner than 2 at their narrow end get no fibres.
  if (rm < 2.0f) return;
  for (float k : {-0.45f, 0.0f, 0.45f}) {
    // There are three fibres, at -0.45, 0 and 0.45 of the radius at each end, so they taper with
    // the limb (r0 = 10, r1 = 6 puts the outer ones 4.5 and 2.7 off the axis).
    const float o0 = k * r0, o1 = k * r1;
    // Both ends are pulled 12% of the axis inward so fibres stop short of the round caps; the last
    // two arguments scale with the thinner radius, the first floored at 0.5.
    Groove(r, x0 + nx * o0 + dx * 0.12f, y0 + ny * o0 + dy * 0.12f, x1 + nx * o1 - dx * 0.12f,
           y1 + ny * o1 - dy * 0.12f, std::max(0.5f, rm * 0.14f), rm * 0.18f);
  }
}

void Bone(Relief* r, float x0, float y0, float r0, float x1, float y1, float r1, float height,
          float base, int mat) {
  Limb(r, x0, y0, r0, x1, y1, r1, height, mat, base, 1.0f);
  // Knobs are 1.3 times the end radius and sit at 0.9 of the shaft's height.
  Dome(r, x0, y0, r0 * 1.3f, r0 * 1.3f, height * 0.9f, mat, base, 1.5f);
  Dome(r, x1, y1, r1 * 1.3f, r1 * 1.3f, height * 0.9f, mat, base, 1.5f);
}

void Eye(Relief* r, float cx, float cy, float rad, float open, float base, Rgb glow) {
  open = Clamp01(open);
  Dome(r, cx, cy, rad * 1.3f, rad * 1.2f, rad * 0.35f, kVoid, base);
  // The eyeball's vertical radius never drops below 16% of rad, so a shut eye (rad 10, open 0
  // gives ry 1.6) still shows a sliver under the lids.
  const float ry = rad * std::max(open, 0.16f);
  Dome(r, cx, cy, rad, ry, rad * 0.55f, kFlesh, base + rad * 0.2f);
  // Glow strength runs from 0.25 when shut to 1.6 when wide open.
  Glow(r, cx, cy, rad * 1.4f, glow, 0.25f + 1.35f * open);
  if (open > 0.3f) Tint(r, cx, cy, rad * 0.22f, ry * 0.75f, kVoid);  // the slit pupil
  // The lids: curved ridges of sinew meeting over the eye as it shuts, leaving an almond.
  for (float s : {-1.0f, 1.0f}) {
    // Each lid sits just past the eyeball's edge, above it for s = -1 and below it for s = 1, and
    // closes toward cy as ry shrinks.
    const float y = cy + s * (ry + rad * 0.2f);
    std::vector<float> p = BezierPoints(cx - rad * 1.2f, cy, cx - rad * 0.55f, y + s * rad * 0.12f,
                                        cx + rad * 0.55f, y + s * rad * 0.12f, cx + rad * 1.2f, cy, 6);
    // p holds x, y pairs; k steps one point at a time, and k + 3 < size keeps the next point's y
    // in range.
    for (size_t k = 0; k + 3 < p.size(); k += 2) {
      const float t = std::fabs(static_cast<float>(k / 2) - 2.5f) / 2.5f;  // 1 at the corners
      // A lid segment is 0.34 rad wide where t is 0 and narrows to 0.22 rad where t reaches 1.
      const float w = rad * (0.34f - 0.12f * t);
      Limb(r, p[k], p[k + 1], w, p[k + 2], p[k + 3], w, rad * 0.5f, kSinew, base + rad * 0.3f);
    }
  }
  // The highlight sits up and left of the pupil and scales with open, so it vanishes when the eye
  // shuts.
  Glow(r, cx - rad * 0.35f, cy - ry * 0.4f, rad * 0.5f, kFlameCore, 0.5f * open);
}

void Rivet(Relief* r, float x, float y, float rad, float base) {
  Dome(r, x, y, rad, rad, rad * 0.8f, kBrass, base);
}

void Barrel(Relief* r, float x0, float y0, float x1, float y1, float rad, float base, float heat) {
  Limb(r, x0, y0, rad * 1.15f, x1, y1, rad, rad * 1.2f, kGunmetal, base);
  const float dx = x1 - x0, dy = y1 - y0;
  // The length is floored at 1 so a zero-length barrel still yields a finite direction.
  const float len = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
  const float ux = dx / len, uy = dy / len;
  // The muzzle ring covers a quarter of the barrel, but never more than 1.6 rad.
  const float ring = std::min(len * 0.25f, rad * 1.6f);
  Limb(r, x1 - ux * ring, y1 - uy * ring, rad * 1.3f, x1 - ux * rad * 0.3f, y1 - uy * rad * 0.3f,
       rad * 1.3f, rad * 1.3f, kBrass, base);
  // Cooling bands along the barrel.
  for (float t : {0.35f, 0.55f})
    Limb(r, x0 + dx * t - ux, y0 + dy * t - uy, rad * 1.25f, x0 + dx * t + ux, y0 + dy * t + uy,
         rad * 1.25f, rad * 1.25f, kGunmetal, base);
  // The bore is raised 1.1 rad above base, so it sits on top of the barrel and ring.
  Dome(r, x1 - ux * rad * 0.4f, y1 - uy * rad * 0.4f, rad * 0.6f, rad * 0.6f, rad * 0.3f, kVoid,
       base + rad * 1.1f);
  if (heat > 0.0f) Glow(r, x1 - ux * rad * 0.6f, y1 - uy * rad * 0.6f, rad * 2.2f, kLamp, heat);
}

void Gatling(Relief* r, float cx, float y0, float y1, float spread, float rad, int n, float turn,
             float base) {
  // Back barrels first, darker because lower; those in front stand higher and win.
  struct B {
    float x, depth;
  };
  std::vector<B> bs;
  for (int i = 0; i < n; ++i) {
    // Barrel i is spaced evenly round the axis: with n = 3 and turn 0, the x offsets are 0, +0.87
    // and -0.87 spread and the depths are 1, -0.5 and -0.5.
    float a = turn + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
    bs.push_back({cx + spread * std::sin(a), std::cos(a)});
  }
  // Ascending depth draws the farthest barrels first.
  std::sort(bs.begin(), bs.end(), [](const B& a, const B& b) { return a.depth < b.depth; });
  Limb(r, cx, y0 + rad, spread + rad * 1.6f, cx, y0 + rad * 2.0f, spread + rad * 1.6f,
       rad * 1.6f, kGunmetal, base);
  for (const B& b : bs) {
    // Lift rises from base at depth -1 to base + 1.4 spread at depth 1.
    const float lift = base + spread * 0.7f * (b.depth + 1.0f);
    Limb(r, b.x, y0, rad, b.x, y1, rad * 0.9f, rad * 1.1f, kGunmetal, lift);
    Dome(r, b.x, y1 + rad * 0.3f, rad * 0.55f, rad * 0.55f, rad * 0.3f, kVoid, lift + rad * 0.9f);
  }
  // Brass bands that hold the cluster together.
  for (float t : {0.25f, 0.8f}) {
    float y = y0 + (y1 - y0) * t;
    // The bands stand at base + 1.4 spread + 0.8 rad, above the highest barrel lift, so they cross
    // every barrel.
    Limb(r, cx - spread - rad, y, rad * 0.55f, cx + spread + rad, y, rad * 0.55f, rad * 0.6f,
         kBrass, base + spread * 1.4f + rad * 0.8f);
  }
}

void Wreck(Relief* r, float cx, float cy, float rx, float ry, uint32_t seed) {
  // Each loop below draws from rng in turn, so reordering or resizing a loop changes every mark
  // after it.
  Rng rng(seed);
  const float small = std::min(rx, ry);
  // Braced initialisation evaluates the two Unit calls left to right, so x's draw always comes
  // before y's; offsets scale with rx and ry times spread.
  auto point = [&](float spread) {
    return std::pair<float, float>{cx + rx * (rng.Unit() * 2.0f - 1.0f) * spread,
                                   cy + ry * (rng.Unit() * 2.0f - 1.0f) * spread};
  };
  // Dents: the shell caved in where it was hit.
  for (int i = 0; i < 5; ++i) {
    auto [x, y] = point(0.7f);
    const float a = rng.Unit() * kPi;
    const float len = small * (0.15f + 0.2f * rng.Unit());
    Groove(r, x - len * std::cos(a), y - len * std::sin(a), x + len * std::cos(a), y + len * std::sin(a),
           small * 0.16f, 3.0f);
  }
  // Wounds: the shell burst open on raw sinew, with a few holes burnt through.
  for (int i = 0; i < 8; ++i) {
    auto [x, y] = point(0.8f);
    const float s = small * (0.1f + 0.12f * rng.Unit());
    Tint(r, x, y, s, s * (0.6f + 0.6f * rng.Unit()), kSinew);
  }
  for (int i = 0; i < 4; ++i) {
    auto [x, y] = point(0.6f);
    const float s = small * (0.05f + 0.06f * rng.Unit());
    Tint(r, x, y, s, s, kVoid);
    Glow(r, x, y, s * 2.2f, kLamp, 0.9f);
  }
  // Cracks, each a zigzag from near the middle outward, glowing along their length.
  for (int i = 0; i < 5; ++i) {
    float a = rng.Unit() * 2.0f * kPi;
    float x = cx + rx * 0.15f * std::cos(a), y = cy + ry * 0.15f * std::sin(a);
    for (int k = 0; k < 4; ++k) {
      const float a2 = a + (rng.Unit() - 0.5f) * 1.3f;
      const float step = small * (0.14f + 0.1f * rng.Unit());
      // The step is stretched by rx / small and ry / small, so cracks follow the ellipse's shape
      // rather than a circle.
      const float nx = x + step * std::cos(a2) * rx / small * 0.7f;
      const float ny = y + step * std::sin(a2) * ry / small * 0.7f;
      Groove(r, x, y, nx, ny, 0.9f, 2.5f);
      // Embers fade along each crack: 0.9, 0.75, 0.6, then 0.45 for the last segment.
      Glow(r, (x + nx) * 0.5f, (y + ny) * 0.5f, 3.0f, kLamp, 0.9f - 0.15f * static_cast<float>(k));
      x = nx, y = ny;
    }
  }
  Glow(r, cx, cy, small * 0.45f, kMarrow, 0.7f);
}

void Flame(PixelImage* sheet, CellRect c, float x, float y, float length, float width) {
  ShadeSolid(sheet, c, [&](float px, float py) {
    // Distance is measured downward from y; pixels above the root or past the tip are fully
    // transparent.
    float along = py - y;
    if (along < 0.0f || along > length) return Rgba{kLamp, 0.0f};
    float t = along / length;
    // The half-width shrinks quadratically from width at the root toward the tip (width 6 at t =
    // 0.5 gives 4.51); the 0.01 keeps q finite at the tip.
    float half = width * (1.0f - t * t) + 0.01f;
    float q = std::fabs(px - x) / half;
    // Colour moves from core to lamp with distance along and across, then reddens past t = 0.6.
    Rgb col = Mix(kFlameCore, kLamp, Clamp01(t * 1.4f + q * 0.6f));
    col = Mix(col, Rgb{200, 50, 20}, Smooth(0.6f, 1.0f, t));
    // Edges fade out as q runs from 0.7 to 1.
    return Rgba{col, 1.0f - Smooth(0.7f, 1.0f, q)};
  }, true);
}

}  // namespace art::stage0
