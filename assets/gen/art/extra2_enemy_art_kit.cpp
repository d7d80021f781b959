// The ash armada's brushes: plates, seams, bolts, lamps, guns, vents, treads, exhausts, battle
// damage and the finishing pass (see extra2_enemy_art.h).
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/extra2_enemy_art.h"

namespace art::x2 {

namespace {

// A well-mixed hash of a grid cell, 0..1: one draw per sub-panel, whatever order they are met in.
float CellUnit(int x, int y, uint32_t seed, uint32_t salt) {
  // Mixes the cell's column, row and seed plus salt into one hash and keeps its top 24 bits over
  // 2^24, so the result lies in [0, 1). The same column, row, seed and salt always give the same
  // value, so every sample of one sub-panel draws the same tilt whatever order the scan meets them
  // in; salts 1 and 2 give the two tilt axes independent draws.
  uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^ (seed + salt) * 0xCB1AB31Fu;
  h ^= h >> 15, h *= 0x2C1B3C6Du, h ^= h >> 12, h *= 0x297A2D39u, h ^= h >> 15;
  return static_cast<float>(h >> 8) / 16777216.0f;
}

}  // namespace

float Phase(int frame, int frames) {
  // `frames` is raised to at least 1, so a loop of 0 frames does not divide by zero; frame 1 of 4
  // gives pi/2.
  return 2.0f * kPi * static_cast<float>(frame) / static_cast<float>(std::max(frames, 1));
}

float Wave(int frame, int frames, float cycles, float offset) {
  // With offset 0 the cosine is 1 on frame 0, so the wave is at its top there; frame 2 of 4 at one
  // cycle gives cos(pi) = -1, so 0.
  return 0.5f + 0.5f * std::cos(Phase(frame, frames) * cycles + offset);
}

void Armour(Relief* r, const std::vector<float>& polygon, float height, float base, int mat,
            float bevel) {
  // Plate takes bevel before the material and the base last, an order unlike Armour's own
  // arguments.
  Plate(r, polygon, height, bevel, mat, base);
  // The panel line: the outline pulled in toward the plate's middle by the bevel.
  float cx = 0.0f, cy = 0.0f;
  const size_t n = polygon.size() / 2;
  for (size_t i = 0; i < n; ++i) cx += polygon[2 * i], cy += polygon[2 * i + 1];
  cx /= static_cast<float>(n), cy /= static_cast<float>(n);
  std::vector<float> in(polygon);
  for (size_t i = 0; i < n; ++i) {
    const float dx = cx - polygon[2 * i], dy = cy - polygon[2 * i + 1];
    // The distance is floored at 1 so a vertex sitting on the averaged centre does not divide by
    // zero.
    const float len = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
    // The inset is the bevel's reach, capped at 40% of the way to the centre so a small plate's
    // panel line never crosses its middle: bevel 2 gives 4.8, but a vertex only 10 from the centre
    // is pulled in by 4.
    const float pull = std::min(bevel * 1.8f + 1.2f, len * 0.4f);
    in[2 * i] += dx / len * pull;
    in[2 * i + 1] += dy / len * pull;
  }
  // j trails i, starting at the last vertex, so the first seam closes the outline from the last
  // point back to the first.
  for (size_t i = 0, j = n - 1; i < n; j = i++)
    Seam(r, in[2 * j], in[2 * j + 1], in[2 * i], in[2 * i + 1], 0.45f);
}

void Seam(Relief* r, float x0, float y0, float x1, float y1, float width) {
  Groove(r, x0, y0, x1, y1, width, width * 1.6f);
}

void Bolts(Relief* r, const std::vector<float>& xy, float radius, float base) {
  // Coordinates are read in pairs; a trailing odd value is ignored.
  for (size_t i = 0; i + 1 < xy.size(); i += 2)
    Dome(r, xy[i], xy[i + 1], radius, radius, radius * 0.7f, kOxide, base);
}

void Lamp(Relief* r, float cx, float cy, float rad, float light, float base) {
  // Clamping keeps the two glows between 0.25 and 1.35, and between 0.05 and 0.6.
  light = Clamp01(light);
  Dome(r, cx, cy, rad * 1.45f, rad * 1.45f, rad * 0.6f, kSoot, base);
  // The dark glass is raised 0.35 rad above the base so it sits on the soot bezel drawn before it.
  Dome(r, cx, cy, rad, rad, rad * 0.55f, kVoid, base + rad * 0.35f);
  Glow(r, cx, cy, rad * 1.7f, kArmadaLight, 0.25f + 1.1f * light);
  Glow(r, cx - rad * 0.25f, cy - rad * 0.25f, rad * 0.6f, kEmberHot, 0.05f + 0.55f * light);
}

void Cannon(Relief* r, float x0, float y0, float x1, float y1, float rad, float base, float heat) {
  const float dx = x1 - x0, dy = y1 - y0;
  // Floored at 1 so a zero-length barrel does not divide by zero.
  const float len = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
  const float ux = dx / len, uy = dy / len;
  // The barrel tapers from 1.25 rad at the breech to rad and stops 2 rad short of the muzzle; the
  // brake block starts 1.6 rad back, so the two overlap and no gap shows.
  Limb(r, x0, y0, rad * 1.25f, x1 - ux * rad * 2.0f, y1 - uy * rad * 2.0f, rad, rad * 1.3f, kOxide, base);
  // Soot bands where the barrel is sleeved.
  for (float t : {0.18f, 0.42f})
    Limb(r, x0 + dx * t - ux * rad * 0.5f, y0 + dy * t - uy * rad * 0.5f, rad * 1.35f,
         x0 + dx * t + ux * rad * 0.5f, y0 + dy * t + uy * rad * 0.5f, rad * 1.35f, rad * 1.45f, kSoot, base);
  // The muzzle brake: a block wider than the barrel, slotted across.
  const float bx = x1 - ux * rad * 1.6f, by = y1 - uy * rad * 1.6f;
  Limb(r, bx, by, rad * 1.45f, x1, y1, rad * 1.45f, rad * 1.5f, kSoot, base);
  // (nx, ny) is the barrel's normal; the slot crosses the brake 1.5 rad to each side of its axis.
  const float nx = -uy, ny = ux;
  Groove(r, bx + nx * rad * 1.5f, by + ny * rad * 1.5f, bx - nx * rad * 1.5f, by - ny * rad * 1.5f,
         rad * 0.25f, rad * 0.6f);
  Dome(r, x1 - ux * rad * 0.2f, y1 - uy * rad * 0.2f, rad * 0.7f, rad * 0.7f, rad * 0.3f, kVoid,
       base + rad * 1.2f);
  // At heat 0 no glow is laid at all, so a cold gun shows only the dark bore.
  if (heat > 0.0f) {
    Glow(r, x1 - ux * rad * 0.4f, y1 - uy * rad * 0.4f, rad * 2.4f, kArmadaLight, 1.3f * heat);
    Glow(r, x1 - ux * rad * 0.3f, y1 - uy * rad * 0.3f, rad * 0.8f, kEmberHot, 0.7f * heat);
  }
}

void Vent(Relief* r, float cx, float cy, float w, float h, float heat, float base, bool vertical) {
  Plate(r, {cx - w * 0.5f, cy - h * 0.5f, cx + w * 0.5f, cy - h * 0.5f, cx + w * 0.5f, cy + h * 0.5f,
            cx - w * 0.5f, cy + h * 0.5f},
        1.0f, 0.8f, kVoid, base);
  const float across = vertical ? w : h;
  // Slat count is the span across them over 2.6, truncated, at least 2: a box 10 high gives 3
  // slats, each 1.0 thick, centred at t = -1/3, 0 and 1/3 of the height.
  const int n = std::max(2, static_cast<int>(across / 2.6f));
  for (int i = 0; i < n; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(n) - 0.5f;
    const float s = across / static_cast<float>(n) * 0.3f;
    if (vertical)
      Limb(r, cx + t * w, cy - h * 0.45f, s, cx + t * w, cy + h * 0.45f, s, s * 1.6f, kSoot, base + 0.4f);
    else
      Limb(r, cx - w * 0.45f, cy + t * h, s, cx + w * 0.45f, cy + t * h, s, s * 1.6f, kSoot, base + 0.4f);
  }
  // Even at heat 0 a glow of 0.15 remains, so a vent never goes fully dark; its reach is 0.7 of
  // the longer side.
  Glow(r, cx, cy, std::max(w, h) * 0.7f, kArmadaLight, 0.15f + 0.9f * heat);
}

void Nozzle(Relief* r, float cx, float cy, float rad, float heat, float base) {
  Dome(r, cx, cy, rad, rad, rad * 0.7f, kOxide, base);
  // The groove runs from the centre to the centre, so it is cut round that one point before the
  // throat is tinted.
  Groove(r, cx, cy, cx, cy, rad * 0.72f, rad * 0.8f);
  Tint(r, cx, cy, rad * 0.7f, rad * 0.7f, kVoid);
  Glow(r, cx, cy, rad * 0.95f, kArmadaLight, 0.3f + 1.0f * heat);
  Glow(r, cx, cy, rad * 0.4f, kEmberHot, 0.1f + 0.6f * heat);
}

void Tread(Relief* r, float x0, float y0, float x1, float y1, float width, float shift, float base) {
  const float dx = x1 - x0, dy = y1 - y0;
  const float len = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
  // (ux, uy) runs along the tread and (nx, ny) across it.
  const float ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
  const float hw = width * 0.5f;
  Plate(r, {x0 + nx * hw, y0 + ny * hw, x1 + nx * hw, y1 + ny * hw, x1 - nx * hw, y1 - ny * hw,
            x0 - nx * hw, y0 - ny * hw},
        2.0f, 1.2f, kSoot, base);
  const float link = width * 0.55f;
  // Links are 0.55 of the width apart. With length 20, width 8 and shift 0.5: link 4.4, n 5, links
  // at -2.2, 2.2 ... 24.2; those within 1.32 of either end are dropped, leaving 2.2, 6.6, 11 and
  // 15.4.
  const int n = static_cast<int>(len / link) + 1;
  // Starting at -1 lets a shift up to a whole link still fill the band's start, so the links roll
  // without a gap appearing.
  for (int i = -1; i <= n; ++i) {
    const float t = (static_cast<float>(i) + shift) * link;
    if (t < link * 0.3f || t > len - link * 0.3f) continue;
    const float px = x0 + ux * t, py = y0 + uy * t;
    Limb(r, px - nx * hw * 0.92f, py - ny * hw * 0.92f, link * 0.22f, px + nx * hw * 0.92f,
         py + ny * hw * 0.92f, link * 0.22f, 1.2f, kOxide, base + 1.4f);
  }
}

void Damage(Relief* r, float cx, float cy, float rx, float ry, float amount, uint32_t seed) {
  // The marks come from one seeded stream in a fixed order, so the same seed gives the same damage
  // on every frame; adding or reordering draws moves every later mark.
  Rng rng(seed);
  const float small = std::min(rx, ry);
  auto point = [&](float spread, float* x, float* y) {
    *x = cx + rx * (rng.Unit() * 2.0f - 1.0f) * spread;
    *y = cy + ry * (rng.Unit() * 2.0f - 1.0f) * spread;
  };
  // Counts truncate: amount 0 gives 2 dents, 1 torn plate, 1 hole and 1 crack; 0.5 gives 4, 4, 3
  // and 3; 1 gives 7, 7, 5 and 5.
  const int dents = static_cast<int>(2.0f + 5.0f * amount);
  for (int i = 0; i < dents; ++i) {
    float x, y;
    point(0.75f, &x, &y);
    // An angle within half a turn is enough since each dent runs both ways from its centre.
    const float a = rng.Unit() * kPi, len = small * (0.12f + 0.2f * rng.Unit());
    Groove(r, x - len * std::cos(a), y - len * std::sin(a), x + len * std::cos(a), y + len * std::sin(a),
           small * 0.12f, small * 0.08f);
  }
  // Plates torn away down to the soot hull, scorched at their rims.
  const int torn = static_cast<int>(1.0f + 6.0f * amount);
  for (int i = 0; i < torn; ++i) {
    float x, y;
    point(0.8f, &x, &y);
    const float s = small * (0.12f + 0.14f * rng.Unit());
    // The rust patch is laid larger than the soot patch over it, so a scorched rim shows round
    // each tear.
    Tint(r, x, y, s * 1.3f, s * (0.6f + 0.5f * rng.Unit()), kOxide);
    Tint(r, x, y, s, s * (0.5f + 0.4f * rng.Unit()), kSoot);
  }
  // Holes burnt through, embers glowing in them.
  const int holes = static_cast<int>(1.0f + 4.0f * amount);
  for (int i = 0; i < holes; ++i) {
    float x, y;
    point(0.6f, &x, &y);
    const float s = small * (0.05f + 0.06f * rng.Unit());
    Groove(r, x, y, x + s * 0.3f, y, s, s * 1.5f);
    Tint(r, x, y, s, s, kVoid);
    Glow(r, x, y, s * 2.4f, kArmadaLight, 0.6f + 0.5f * rng.Unit());
  }
  const int cracks = static_cast<int>(1.0f + 4.0f * amount);
  for (int i = 0; i < cracks; ++i) {
    const float a = rng.Unit() * 2.0f * kPi;
    // Each crack starts on an ellipse at 20% of the radii and walks outward in four steps, each
    // wandering up to 0.6 radians from its heading; steps are stretched by rx and ry so cracks
    // follow the ellipse's shape, and their glow fades 0.7, 0.58, 0.46, 0.34.
    float x = cx + rx * 0.2f * std::cos(a), y = cy + ry * 0.2f * std::sin(a);
    for (int k = 0; k < 4; ++k) {
      const float a2 = a + (rng.Unit() - 0.5f) * 1.2f;
      const float step = small * (0.12f + 0.1f * rng.Unit());
      const float nx = x + step * std::cos(a2) * rx / small * 0.8f;
      const float ny = y + step * std::sin(a2) * ry / small * 0.8f;
      Groove(r, x, y, nx, ny, 0.7f, 1.8f);
      Glow(r, (x + nx) * 0.5f, (y + ny) * 0.5f, 2.6f, kArmadaLight, 0.7f - 0.12f * static_cast<float>(k));
      x = nx, y = ny;
    }
  }
}

void Exhaust(PixelImage* sheet, CellRect c, float x, float y, float dx, float dy, float length,
             float width) {
  const float len = std::max(0.001f, std::sqrt(dx * dx + dy * dy));
  const float ux = dx / len, uy = dy / len;
  ShadeSolid(sheet, c, [&](float px, float py) {
    const float along = (px - x) * ux + (py - y) * uy;
    const float side = (px - x) * -uy + (py - y) * ux;
    // Outside the flame's length the point is given no coverage.
    if (along < 0.0f || along > length) return Rgba{kEmberDeep, 0.0f};
    const float t = along / length;
    // The half-width narrows from the full width at the root to 0.656 of it halfway (0.75 x 0.875)
    // and to almost nothing at the tip; the 0.01 keeps q finite there.
    const float half = width * (1.0f - t * t) * (0.75f + 0.25f * (1.0f - t)) + 0.01f;
    const float q = std::fabs(side) / half;
    // Colour cools from the hot heart toward the ember red both along the flame and out from its
    // axis, then toward the deep red over its second half.
    Rgb col = Mix(kEmberHot, kArmadaLight, Clamp01(t * 1.8f + q * 0.8f));
    col = Mix(col, kEmberDeep, Smooth(0.5f, 1.0f, t));
    return Rgba{col, 1.0f - Smooth(0.7f, 1.0f, q)};
  }, true);
}

void PanelPlate(Relief* r, const std::vector<float>& polygon, float height, float base, float pitch,
                uint32_t seed, int mat, float bevel) {
  // The plate is laid first; everything below only reworks samples it covers.
  Armour(r, polygon, height, base, mat, bevel);
  const size_t n = polygon.size() / 2;
  // With fewer than three vertices there is no area to work, so only the Armour pass remains.
  if (n < 3) return;
  const float u = r->unit;
  std::vector<float> p(polygon);
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (size_t i = 0; i < n; ++i) {
    // Vertices move from design units into the relief's coordinates (offset ox, oy, scale unit),
    // where the height map holds ss samples per unit.
    p[2 * i] = r->ox + p[2 * i] * u, p[2 * i + 1] = r->oy + p[2 * i + 1] * u;
    minX = std::min(minX, p[2 * i]), maxX = std::max(maxX, p[2 * i]);
    minY = std::min(minY, p[2 * i + 1]), maxY = std::max(maxY, p[2 * i + 1]);
  }
  // Samples standing higher than the plate's top belong to something drawn over it and are left
  // alone; the 0.01 absorbs rounding.
  const float top = (base + height) * u + 0.01f;
  const float bevelPx = bevel * u;
  // The camber reaches its crest a third of the way in from the rim.
  const float crestIn = std::max(2.0f, 0.3f * std::min(maxX - minX, maxY - minY));
  // For a plate 40 across its short side the crest lies 12 in and the rim drops 2.6 (cap 3.5).
  const float camber = std::min(3.5f, 0.05f * std::min(maxX - minX, maxY - minY) + 0.6f);
  const float panelW = std::max(6.0f, pitch * u), panelH = panelW * 0.7f;
  const float tilt = std::min(1.2f, 0.05f * panelW);
  // The rivet gap divides a panel's width evenly: width 16 gives 2 gaps of 8, width 30 gives 4
  // gaps of 7.5.
  const float rivetGap = panelW / std::max(2.0f, std::round(panelW / 7.0f));
  const int ss = r->ss;
  const int sw = r->height.w, sh = r->height.h;
  // The polygon's bounding box in samples, clipped to the height map.
  const int i0 = std::max(0, static_cast<int>(std::floor(minX * static_cast<float>(ss))));
  const int j0 = std::max(0, static_cast<int>(std::floor(minY * static_cast<float>(ss))));
  const int i1 = std::min(sw - 1, static_cast<int>(std::ceil(maxX * static_cast<float>(ss))));
  const int j1 = std::min(sh - 1, static_cast<int>(std::ceil(maxY * static_cast<float>(ss))));
  const float inv = 1.0f / static_cast<float>(ss);
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      const size_t k = static_cast<size_t>(j) * static_cast<size_t>(sw) + static_cast<size_t>(i);
      if (!r->covered[k] || r->material[k] != mat || r->height.v[k] > top) continue;
      const float x = (static_cast<float>(i) + 0.5f) * inv, y = (static_cast<float>(j) + 0.5f) * inv;
      bool in = false;
      float edge = 1e9f;
      for (size_t a = 0, b = n - 1; a < n; b = a++) {
        const float xa = p[2 * a], ya = p[2 * a + 1], xb = p[2 * b], yb = p[2 * b + 1];
        // An even-odd ray test; the division is only reached when ya and yb straddle y, so they
        // differ. The same loop tracks the distance to the nearest edge.
        if ((ya > y) != (yb > y) && x < (xb - xa) * (y - ya) / (yb - ya) + xa) in = !in;
        edge = std::min(edge, SegmentDistance(x, y, xa, ya, xb, yb, nullptr));
      }
      if (!in) continue;
      float& h = r->height.v[k];
      // The camber: the plate falls away toward its rim, never rising above its crest, so
      // whatever stands on it later still stands on it.
      const float e = Smooth(0.0f, crestIn, edge);
      // 1 - e(2 - e) is (1 - e)^2: the full camber at the rim, a quarter of it where e is 0.5,
      // none from the crest inward, so heights only fall.
      h -= camber * (1.0f - e * (2.0f - e));
      // The rim band takes only chipping; sub-panels, rivets and wear are kept off it.
      if (edge < bevelPx * 1.5f + 1.0f) {
        // The rim is chipped to bare rust where knocks have found it.
        if (FractalNoise(x / 5.0f, y / 5.0f, 2, seed + 3) > 0.7f) r->material[k] = kOxide;
        continue;
      }
      // Staggered sub-panels, each at its own slight tilt.
      const int row = static_cast<int>(std::floor((y - minY) / panelH));
      // Odd rows move half a panel so joints stagger like brickwork.
      const float shift = (row & 1) ? panelW * 0.5f : 0.0f;
      const float gx = x - minX + shift;
      const int col = static_cast<int>(std::floor(gx / panelW));
      const float lu = gx - static_cast<float>(col) * panelW;
      const float lv = (y - minY) - static_cast<float>(row) * panelH;
      const float tx = CellUnit(col, row, seed, 1) * 2.0f - 1.0f, ty = CellUnit(col, row, seed, 2) * 2.0f - 1.0f;
      // Each term lies between 0 and tilt, so a sub-panel sinks by up to tilt but never rises.
      h -= tilt * (0.5f + 0.25f * tx * (lu / panelW * 2.0f - 1.0f) + 0.25f * ty * (lv / panelH * 2.0f - 1.0f));
      // The seams between the sub-panels.
      const float seam = std::min(std::min(lu, panelW - lu), std::min(lv, panelH - lv));
      h -= 1.1f * (1.0f - Smooth(0.2f, 0.8f, seam));
      // A row of rivets along each panel's upper and lower edges.
      const float ru = std::fmod(lu + rivetGap * 0.5f, rivetGap) - rivetGap * 0.5f;
      // Two rivet rows sit 1.8 in from the panel's top and bottom, each head of radius about 0.87;
      // none within 1.5 of the panel's ends so none sit on a vertical seam.
      for (float rv : {lv - 1.8f, lv - (panelH - 1.8f)}) {
        const float d2 = (ru * ru + rv * rv) / 0.75f;
        if (d2 < 1.0f && lu > 1.5f && lu < panelW - 1.5f) h += 0.9f * std::sqrt(1.0f - d2);
      }
      // Wear: the paint rubbed through to rust in a few places on the face.
      if (FractalNoise(x / 16.0f, y / 16.0f, 3, seed + 5) > 0.78f) r->material[k] = kOxide;
    }
}

void Smoke(PixelImage* sheet, CellRect c, float x, float y, float dx, float dy, float length,
           float width, uint32_t seed, int frame, int frames) {
  const float len = std::max(0.001f, std::sqrt(dx * dx + dy * dy));
  const float ux = dx / len, uy = dy / len;
  // Over the loop the billow noise shifts by up to 30% of the smoke's length, so frames roll the
  // smoke downstream.
  const float roll = static_cast<float>(frame) / static_cast<float>(std::max(frames, 1)) * length * 0.3f;
  const uint32_t key = kColourKey, outline = Opaque(kOutline);
  // Marks the pixels laid solid on empty background, for the outline pass below.
  std::vector<uint8_t> solid(static_cast<size_t>(c.w) * static_cast<size_t>(c.h), 0);
  // A two-pixel margin leaves room inside the cell for the outline ring drawn round solid smoke.
  for (int py = 2; py < c.h - 2; ++py)
    for (int px = 2; px < c.w - 2; ++px) {
      const float fx = static_cast<float>(px) + 0.5f, fy = static_cast<float>(py) + 0.5f;
      const float along = (fx - x) * ux + (fy - y) * uy;
      if (along < -width || along > length) continue;
      const float t = Clamp01(along / length);
      const float half = width * (0.6f + 1.0f * t);
      // The axis wobbles sideways with a sine whose phase comes from the seed, so different fires
      // sway differently.
      const float side = (fx - x) * -uy + (fy - y) * ux + half * 0.3f * std::sin(along * 0.09f + static_cast<float>(seed % 7u));
      const float q = std::fabs(side) / half;
      const float billow = FractalNoise((along - roll) / (width * 1.1f), side / (width * 1.1f), 2, seed);
      float dense = (1.0f - q * q) * std::pow(1.0f - t, 0.4f) + (billow - 0.5f) * 0.7f;
      // The second factor fades the smoke in from a width behind the source, rounding its root.
      dense = Smooth(0.1f, 0.5f, dense) * Smooth(-width * 0.6f, width * 0.2f, along);
      if (dense <= 0.0f) continue;
      Rgb col = Mix(Rgb{40, 37, 38}, Rgb{112, 106, 102}, Smooth(0.3f, 0.75f, billow));
      // Reddening is full at the source and gone 35% of the way along.
      col = Mix(col, Rgb{150, 50, 20}, 0.7f * (1.0f - Smooth(0.0f, length * 0.35f, along)));
      const int sx = c.x + px, sy = c.y + py;
      const uint32_t was = GetPixel(*sheet, sx, sy);
      // Outline pixels are kept; painted pixels take the smoke translucently, background only
      // where it is dense.
      if (was == outline) continue;
      if (was != key) {
        SetPixel(sheet, sx, sy, Opaque(Mix(Unpack(was), col, 0.85f * dense)));
      } else if (dense > 0.4f) {
        SetPixel(sheet, sx, sy, Opaque(Scaled(col, 0.55f + 0.45f * Smooth(0.4f, 0.8f, dense))));
        solid[static_cast<size_t>(py) * static_cast<size_t>(c.w) + static_cast<size_t>(px)] = 1;
      }
    }
  // Run after the whole fill so solid is complete: each background pixel touching solid smoke
  // becomes outline.
  for (int py = 1; py < c.h - 1; ++py)
    for (int px = 1; px < c.w - 1; ++px) {
      if (GetPixel(*sheet, c.x + px, c.y + py) != key) continue;
      bool near = false;
      for (int oy = -1; oy <= 1 && !near; ++oy)
        for (int ox = -1; ox <= 1 && !near; ++ox)
          near = solid[static_cast<size_t>(py + oy) * static_cast<size_t>(c.w) + static_cast<size_t>(px + ox)] != 0;
      if (near) SetPixel(sheet, c.x + px, c.y + py, outline);
    }
}

void Fire(PixelImage* sheet, CellRect c, float x, float y, float dx, float dy, float size,
          uint32_t seed) {
  Rng rng(seed);
  // Four tongues spread up to 0.65 radians either side of the lean, their roots scattered within a
  // quarter size, lengths 0.6 to 1.1 size and widths 0.22 to 0.32 size.
  const float base = std::atan2(dy, dx);
  for (int i = 0; i < 4; ++i) {
    const float a = base + (rng.Unit() - 0.5f) * 1.3f;
    const float ox = (rng.Unit() - 0.5f) * size * 0.5f, oy = (rng.Unit() - 0.5f) * size * 0.5f;
    Exhaust(sheet, c, x + ox, y + oy, std::cos(a), std::sin(a), size * (0.6f + 0.5f * rng.Unit()),
            size * (0.22f + 0.1f * rng.Unit()));
  }
}

void Finish(PixelImage* sheet, CellRect c, float grime, uint32_t seed) {
  const uint32_t outline = Opaque(kOutline);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      const uint32_t p = GetPixel(*sheet, c.x + x, c.y + y);
      // The colour key and outline are skipped so transparency and dark rims survive.
      if (p == kColourKey || p == outline) continue;
      const float fx = static_cast<float>(x), fy = static_cast<float>(y);
      Rgb col = Unpack(p);
      // Ember light of its own (a lamp, an exhaust, a hot bore) is left as it is.
      const float lit = Clamp01((col.r - 150.0f) / 60.0f) *
                        Clamp01((col.r - 1.5f * std::max(col.g, col.b)) / 50.0f);
      const float n = FractalNoise(fx / 13.0f, fy / 13.0f, 3, seed);
      // The streak noise is stretched eight times along y, so the streaks run down the plates.
      const float streak = FractalNoise(fx / 3.0f, fy / 24.0f, 2, seed + 5);
      const float dirt = Smooth(0.45f, 0.8f, n) * 0.7f + Smooth(0.62f, 0.85f, streak) * 0.3f;
      const Rgb soot{col.r * 0.42f + 6.0f, col.g * 0.38f + 5.0f, col.b * 0.36f + 5.0f};
      Rgb out = Mix(col, soot, grime * dirt * (1.0f - lit));
      // Held below the bullets: the palest ash never reaches white.
      const float luma = 0.3f * out.r + 0.59f * out.g + 0.11f * out.b;
      // Bright unlit pixels are darkened by up to 32%: one of luma 235 or more is scaled to 0.68.
      const float tone = 1.0f - 0.32f * Smooth(90.0f, 235.0f, luma) * (1.0f - lit);
      out = Scaled(out, tone);
      // Hot glows stay ember, never turning toward the yellow of a bullet.
      if (out.r + 12.0f >= out.g && out.r - std::min(out.g, out.b) >= 50.0f)
        out.g = std::min(out.g, out.b + 0.6f * (out.r - out.b));
      // Caps on green and blue apply to every pixel, so none reaches white.
      out.g = std::min(out.g, 200.0f);
      out.b = std::min(out.b, 190.0f);
      SetPixel(sheet, c.x + x, c.y + y, Opaque(out));
    }
}

}  // namespace art::x2
