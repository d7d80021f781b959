// Stage 16, areas 2 and 3: the hive's comb floor and its resin columns (tex3d_x1_05), its
// walls and the larvae sealed in them (tex3d_x1_06), and the forge at its bottom
// (tex3d_x1_07).
#include <algorithm>
#include <cmath>

#include "art/extra1_scenery_art.h"
#include "stages/extra1_scenery_sheets.h"

namespace art::xs {

namespace {

// ---- tex3d_x1_05: the comb floor and the resin columns --------------------------------------

void HiveComb(Surface* s) {
  // Comb over the foundry floor: most cells sealed under domed lids that glow faintly from
  // within, some open and dark, some crushed; where the comb has torn away the frozen steel
  // floor shows through, plated and riveted. The comb was built by hand, not by rule: its
  // rows wander and its cells differ in size. It lies under the fight, so it is kept calm:
  // low lids, shallow wells that never go black, walls close in tone to the cells, so
  // bullets and fliers read over it.
  EachPixel(s, [&](size_t k, float x, float y) {
    const float wx = x + 26.0f * (s->Noise(x, y, 90.0f, 2, 1506) - 0.5f);
    const float wy = y + 26.0f * (s->Noise(x, y, 90.0f, 2, 1507) - 0.5f);
    const HexHit h = Honeycomb(wx, wy, 18, 10, 1024.0f, 512.0f);
    const float kind = Unit01(h.id);
    const float r = std::hypot(wx - h.cx, wy - h.cy);
    const float thick = 3.0f + 3.0f * Unit01(h.id * 17u);
    const float wall = 1.0f - Smooth(thick - 1.5f, thick + 2.5f, h.edge);
    const float inner = Clamp01(1.0f - r / 24.0f);
    const float age = Unit01(h.id * 3u);
    float height;
    Rgb a;
    float gloss;
    Rgb emit{};
    if (kind < 0.55f) {
      // Sealed: a domed lid, old ones dark and dull, new ones clear and lit from inside.
      const float dome = std::sqrt(inner);
      height = 5.0f + 2.5f * dome;
      a = Scaled(Albedo(*s, kAmber, x, y, r * 3.0f, 0.0f), 0.36f + 0.14f * age);
      gloss = 0.3f;
      emit = Scaled(Rgb{34, 14, 2}, dome * dome * Smooth(0.5f, 1.0f, age));
    } else if (kind < 0.85f) {
      // Open: a dark well with a little resin pooled at its bottom.
      height = -4.0f * Smooth(thick, thick + 12.0f, h.edge);
      a = Mix(Scaled(Albedo(*s, kAmber, x, y, r, 0.0f), 0.34f), Rgb{30, 20, 12}, Smooth(thick + 2.0f, thick + 14.0f, h.edge) * 0.5f);
      gloss = 0.3f;
    } else {
      // Crushed: broken wax and frost in the hollow.
      height = 3.0f + 2.0f * s->Noise(x, y, 14.0f, 2, 1501) - 2.0f * inner;
      a = Mix(Scaled(Albedo(*s, kWax, x, y, x, y), 0.5f), Albedo(*s, kRime, x, y, 0.0f, 0.0f), 0.3f * inner);
      gloss = 0.3f;
    }
    height = Lerp(height, 9.0f + 0.8f * s->Noise(x, y, 9.0f, 2, 1502), wall);
    a = Mix(a, Mix(Scaled(Albedo(*s, kWax, x, y, 0.0f, h.edge * 3.0f), 0.55f), a, 0.35f), wall);
    gloss = Lerp(gloss, 0.15f, wall);
    // The floor under the comb where it is torn away.
    const float bare = Smooth(0.6f, 0.66f, s->Noise(x, y, 210.0f, 3, 1503));
    if (bare > 0.0f) {
      const float u = std::fmod(x, 128.0f), v = std::fmod(y, 128.0f);
      const float seam = std::min(std::min(u, 128.0f - u), std::min(v, 128.0f - v));
      const float rx = std::fmod(x + 16.0f, 32.0f) - 16.0f, ry = std::fmod(y + 16.0f, 32.0f) - 16.0f;
      const float rivet = std::sqrt(Clamp01(1.0f - (rx * rx + ry * ry) / 9.0f)) * (1.0f - Smooth(8.0f, 10.0f, seam));
      const float plate = 2.0f - 4.0f * (1.0f - Smooth(1.0f, 3.0f, seam)) + 2.5f * rivet;
      const Rgb steel = Mix(Scaled(Albedo(*s, kSteel, x, y, x, y), 0.7f), Albedo(*s, kRime, x, y, 0.0f, 0.0f),
                            0.5f * Smooth(0.4f, 0.7f, s->Noise(x, y, 40.0f, 2, 1504)));
      height = Lerp(height, plate, bare);
      a = Mix(a, steel, bare);
      gloss = Lerp(gloss, 0.6f, bare);
      emit = Scaled(emit, 1.0f - bare);
    }
    // Frost has settled over the comb in drifts.
    const float frost = Smooth(0.56f, 0.74f, s->Noise(x, y, 110.0f, 3, 1505)) * (1.0f - bare);
    a = Mix(a, Albedo(*s, kRime, x, y, 0.0f, 0.0f), frost * (0.35f + 0.3f * wall));
    s->height[k] = height + 2.0f * frost;
    s->albedo[k] = a;
    s->gloss[k] = gloss;
    s->emit[k] = Scaled(emit, 1.0f - 0.8f * frost);
  });
  // The hive's lamps, set in the comb here and there.
  for (int i = 0; i < 5; ++i) {
    const uint32_t u = static_cast<uint32_t>(i);
    const float x = (static_cast<float>(i) + Jit(u, 1, 1508)) * 1024.0f / 5.0f, y = Jit(u, 2, 1508) * 512.0f;
    Disc(s, x, y, 12, Raise(kChitin, 10.0f, 6.0f));
    Disc(s, x, y, 7, Raise(kRime, 12.0f, 6.0f, 0.8f));
    Shine(s, x, y, 9, kHiveLamp, 0.6f);
    Shine(s, x, y, 60, Scaled(kHiveLamp, 0.5f), 0.18f, false);
  }
}

void ResinColumn(Surface* s, int frame) {
  // A pillar of resin that ran down in three flows and set as one, like dripstone: the flows
  // wind round each other, bulge and pinch, bubbles hang in them and light gathers in their
  // hearts. On the second frame it swells and the light brightens.
  const float swell = frame == 1 ? 1.0f : 0.0f;
  struct Flow {
    float phase, amp, waves, r, height;
  };
  const Flow flows[3] = {{0.0f, 14.0f, 2.0f, 20.0f, 26.0f}, {2.1f, 12.0f, 3.0f, 17.0f, 30.0f}, {4.2f, 10.0f, 1.0f, 15.0f, 22.0f}};
  auto centre = [&](const Flow& f, float y) { return 64.0f + f.amp * std::sin(y / 512.0f * 2.0f * kPi * f.waves + f.phase); };
  auto radius = [&](const Flow& f, float y) {
    const float bulge = std::sin(y / 512.0f * 2.0f * kPi * (f.waves + 2.0f) + f.phase * 1.7f);
    return f.r + 5.0f * bulge + swell * (2.5f + 3.5f * std::max(bulge, 0.0f));
  };
  for (const Flow& f : flows) {
    std::vector<float> path, radii;
    for (int i = -2; i <= 130; ++i) {
      const float y = static_cast<float>(i) * 4.0f;
      path.push_back(centre(f, y));
      path.push_back(y);
      radii.push_back(radius(f, y));
    }
    Layer l = Raise(kAmber, f.height, radius(f, 0.0f), 0.85f);
    l.soft = true;
    TubePathRadii(s, path, radii, l);
  }
  // Drips down its sides, longer when it swells.
  for (int i = 0; i < 8; ++i) {
    const uint32_t u = static_cast<uint32_t>(i);
    const Flow& f = flows[i % 3];
    const float y = (static_cast<float>(i) + Jit(u, 1, 1511)) * 64.0f;
    const float side = (i & 1) ? 1.0f : -1.0f;
    const float x = centre(f, y) + side * (radius(f, y) - 3.0f);
    const float len = 14.0f + 14.0f * Jit(u, 2, 1511) + 10.0f * swell;
    Layer drip = Raise(kAmber, 18.0f, 5.0f, 0.85f);
    drip.soft = true;
    Tube(s, x, y, x + side * 2.0f, y + len, 3.0f, drip);
    Disc(s, x + side * 2.0f, y + len + 2.0f, 4.5f + swell, drip);
  }
  EachPixel(s, [&](size_t k, float x, float y) {
    if (s->alpha[k] <= 0.0f) return;
    // Light gathers where the resin is thickest and fades toward its skin, as in anything
    // translucent; the old pipe it swallowed shows dark down its middle.
    const float thick = Clamp01(s->height[k] / 40.0f);
    s->albedo[k] = Scaled(s->albedo[k], 0.6f + 0.55f * thick);
    const float pipe = (1.0f - Smooth(7.0f, 10.0f, std::fabs(x - 66.0f))) * Smooth(0.5f, 0.8f, thick);
    s->albedo[k] = Mix(s->albedo[k], Rgb{40, 34, 40}, pipe * 0.45f);
    const float bubble = Smooth(0.8f, 0.9f, s->Noise(x, y, 7.0f, 1, 1512)) * thick;
    s->albedo[k] = Mix(s->albedo[k], Rgb{230, 170, 90}, bubble * 0.4f);
    const float pulse = 0.6f + 0.4f * std::sin(y / 512.0f * 6.0f * kPi + 2.0f);
    s->emit[k] = Added(s->emit[k], Scaled(Rgb{60, 26, 4}, thick * thick * pulse * (0.3f + 0.5f * swell)));
    // Frost has caught on its cold side.
    const float frost = Smooth(0.55f, 0.8f, s->Noise(x, y, 18.0f, 2, 1513)) * Smooth(60.0f, 30.0f, x);
    s->albedo[k] = Mix(s->albedo[k], Albedo(*s, kRime, x, y, 0.0f, 0.0f), frost * 0.5f);
  });
}

// ---- tex3d_x1_06: the comb wall and the larva pods --------------------------------------------

void CombWall(Surface* s) {
  // Deep cells seen face on, thick wax between them, frost settled on their upper lips; some
  // sealed, some holding a larva curled asleep; resin has run down over them and a steel beam
  // of the foundry crosses the wall, half swallowed. The walls flank the fight, so like the
  // floor they keep their lids low and their wells from going black.
  EachPixel(s, [&](size_t k, float x, float y) {
    const float wx = x + 30.0f * (s->Noise(x, y, 64.0f, 2, 1525) - 0.5f);
    const float wy = y + 30.0f * (s->Noise(x, y, 64.0f, 2, 1526) - 0.5f);
    const HexHit h = Honeycomb(wx, wy, 8, 10, 512.0f, 512.0f);
    const float kind = Unit01(h.id);
    const float thick = 4.0f + 3.0f * Unit01(h.id * 13u);
    const float wall = 1.0f - Smooth(thick - 1.0f, thick + 3.0f, h.edge);
    const float depth = Smooth(thick + 1.0f, thick + 16.0f, h.edge);
    const float r = std::hypot(wx - h.cx, wy - h.cy);
    const float age = Unit01(h.id * 7u);
    Rgb a;
    float height;
    Rgb emit{};
    if (kind < 0.35f) {
      const float dome = std::sqrt(Clamp01(1.0f - r / 26.0f));
      height = 4.0f + 5.0f * dome;
      a = Scaled(Albedo(*s, kAmber, x, y, r * 2.0f, 0.0f), 0.38f + 0.22f * age);
      emit = Scaled(Rgb{44, 18, 2}, dome * dome * Smooth(0.4f, 1.0f, age));
    } else {
      height = -11.0f * depth;
      a = Mix(Scaled(Albedo(*s, kAmber, x, y, r, 0.0f), 0.35f), Rgb{18, 12, 10}, depth * 0.65f);
    }
    height = Lerp(height, 18.0f + 2.0f * s->Noise(x, y, 10.0f, 2, 1521), wall);
    a = Mix(a, Albedo(*s, kWax, x, y, 0.0f, h.edge * 4.0f), wall);
    // Frost on the upper lips.
    const float lip = wall * Smooth(2.0f, -14.0f, y - h.cy) * Smooth(0.35f, 0.6f, s->Noise(x, y, 16.0f, 2, 1522));
    a = Mix(a, Albedo(*s, kRime, x, y, 0.0f, 0.0f), lip * 0.7f);
    s->height[k] = height + 2.0f * lip;
    s->albedo[k] = a;
    s->gloss[k] = Lerp(0.6f, 0.35f, wall);
    s->emit[k] = emit;
  });
  // Larvae asleep in some of the open cells.
  for (int j = 0; j < 10; ++j)
    for (int i = 0; i < 8; ++i) {
      const uint32_t id = HashOf(i, j, 1301u);
      const float kind = Unit01(id);
      if (kind < 0.35f || kind > 0.55f) continue;
      const float cx = (static_cast<float>(i) + 0.5f) * 64.0f + ((j & 1) ? 32.0f : 0.0f), cy = (static_cast<float>(j) + 0.5f) * 51.2f;
      const float turn = Unit01(id * 11u) * 2.0f * kPi;
      std::vector<float> body, radii;
      for (int t = 0; t <= 12; ++t) {
        const float a = turn + static_cast<float>(t) / 12.0f * 1.5f * kPi;
        body.push_back(cx + 10.0f * std::cos(a));
        body.push_back(cy + 10.0f * std::sin(a));
        radii.push_back(8.0f - 4.0f * static_cast<float>(t) / 12.0f);
      }
      TubePathRadii(s, body, radii, Raise(kChitin, 10.0f, 7.0f, 1.4f));
      Shine(s, body[0], body[1], 3.5f, kHiveLamp, 0.4f);
      Shine(s, cx, cy, 20.0f, Rgb{40, 18, 4}, 0.5f, false);
    }
  // A foundry beam crosses the wall, the comb built up against it; resin has flowed over it
  // in places and frost lies along its top.
  EachPixel(s, [&](size_t k, float, float y) {
    const float near = 1.0f - Smooth(20.0f, 30.0f, std::fabs(y - 300.0f));
    s->height[k] = Lerp(s->height[k], 2.0f, near);
    s->albedo[k] = Mix(s->albedo[k], Rgb{16, 10, 8}, near);
    s->emit[k] = Scaled(s->emit[k], 1.0f - near);
  });
  Layer flange = Raise(kIron, 26.0f, 5.0f, 1.0f);
  Box(s, 256, 283, 300, 6, 2, flange);
  Box(s, 256, 317, 300, 6, 2, flange);
  Box(s, 256, 300, 300, 11, 0, Raise(kIron, 18.0f, 3.0f, 0.7f));
  BoltLine(s, 8, 283, 504, 283, 24, 2.6f, kSteel);
  BoltLine(s, 8, 317, 504, 317, 24, 2.6f, kSteel);
  EachPixel(s, [&](size_t k, float x, float y) {
    const float top = (1.0f - Smooth(2.0f, 6.0f, std::fabs(y - 280.0f))) * Smooth(0.4f, 0.6f, s->Noise(x, y, 14.0f, 2, 1527));
    s->albedo[k] = Mix(s->albedo[k], Albedo(*s, kRime, x, y, 0.0f, 0.0f), top * 0.8f);
  });
  // Each flow over it is a few lobes run together, longest where it spilled down.
  for (int i = 0; i < 4; ++i) {
    const uint32_t u = static_cast<uint32_t>(i);
    const float x = 60.0f + static_cast<float>(i) * 128.0f + 30.0f * Jit(u, 1, 1523);
    Layer over = Raise(kAmber, 9.0f, 10.0f, 0.7f);
    over.soft = true;
    for (int j = 0; j < 4; ++j) {
      const uint32_t v = static_cast<uint32_t>(j);
      Ellipse(s, x + 16.0f * (Jit(u, v + 2, 1528) - 0.5f), 292.0f + 14.0f * static_cast<float>(j), 9.0f + 7.0f * Jit(u, v + 8, 1528),
              10.0f + 6.0f * Jit(u, v + 14, 1528), Jit(u, v + 20, 1528) * kPi, over);
    }
  }
  // Resin running down the wall.
  for (int i = 0; i < 7; ++i) {
    const uint32_t u = static_cast<uint32_t>(i);
    const float x = Jit(u, 1, 1524) * 512.0f, y = Jit(u, 2, 1524) * 512.0f, len = 70.0f + 110.0f * Jit(u, 3, 1524);
    std::vector<float> run;
    for (int t = 0; t <= 10; ++t) {
      run.push_back(x + 3.0f * std::sin(static_cast<float>(t) * 1.3f + x));
      run.push_back(y + len * static_cast<float>(t) / 10.0f);
    }
    Layer drip = Raise(kAmber, 8.0f, 5.0f, 0.9f);
    drip.soft = true;
    TubePath(s, run, 5.0f, 3.0f, drip);
    Disc(s, run[20], run[21], 6.0f, drip);
  }
}

void LarvaPod(Surface* s, int frame) {
  // A sealed cell: thick wax round a lid of thin resin, and under the lid a larva curled on
  // itself that breathes, the lid rising and its light growing with each breath, its eye a
  // violet point.
  static const float kBreath[4] = {0.0f, 0.55f, 1.0f, 0.45f};
  const float b = kBreath[frame];
  Hexagon(s, 64, 64, 62, kPi / 6.0f, Raise(kWax, 14.0f, 9.0f, 0.95f));
  Hexagon(s, 64, 64, 50, kPi / 6.0f, Sunk(12.0f, 5.0f));
  Hexagon(s, 64, 64, 50, kPi / 6.0f, Paint(kAmber, 0.4f));
  const float turn = 0.6f + 0.18f * b;
  std::vector<float> body, radii;
  for (int t = 0; t <= 16; ++t) {
    const float a = turn + static_cast<float>(t) / 16.0f * 1.6f * kPi;
    const float r = 19.0f - 2.0f * static_cast<float>(t) / 16.0f + 1.5f * b;
    body.push_back(64.0f + r * std::cos(a));
    body.push_back(66.0f + r * std::sin(a));
    radii.push_back((12.0f - 6.0f * static_cast<float>(t) / 16.0f) * (1.0f + 0.08f * b));
  }
  TubePathRadii(s, body, radii, Raise(kChitin, 12.0f, 10.0f, 0.9f));
  // Segment rings across the body.
  for (int t = 2; t < 16; t += 2) {
    const size_t i = static_cast<size_t>(t);
    const float px = body[2 * i], py = body[2 * i + 1];
    const float nx = px - 64.0f, ny = py - 66.0f, nl = std::hypot(nx, ny);
    const float w = radii[i] * 0.9f;
    Tube(s, px - nx / nl * w, py - ny / nl * w, px + nx / nl * w, py + ny / nl * w, 1.2f, Sunk(2.5f, 1.2f));
  }
  const float hx = body[0], hy = body[1];
  Disc(s, hx, hy, 11.0f, Raise(kChitin, 14.0f, 9.0f, 1.05f));
  Shine(s, hx + 3.0f, hy + 2.0f, 4.5f, kHiveLamp, 0.35f + 0.5f * b);
  // The lid: thin resin over all of it, domed by the breath, the larva showing through.
  EachPixel(s, [&](size_t k, float x, float y) {
    const float r = std::hypot(x - 64.0f, y - 64.0f);
    const float dome = std::sqrt(Clamp01(1.0f - r / 47.0f));
    if (dome <= 0.0f) return;
    s->height[k] += (5.0f + 7.0f * b) * dome;
    const float vein = std::pow(1.0f - std::fabs(2.0f * s->Noise(x, y, 26.0f, 2, 1531) - 1.0f), 12.0f);
    Rgb a = Mix(s->albedo[k], Albedo(*s, kAmber, x, y, r, 0.0f), 0.45f);
    s->albedo[k] = Mix(a, Rgb{60, 26, 8}, vein * 0.5f);
    s->gloss[k] = 0.92f;
    s->emit[k] = Added(s->emit[k], Scaled(Rgb{50, 22, 3}, dome * (0.25f + 0.45f * b)));
  });
}

// ---- tex3d_x1_07: the forge ---------------------------------------------------------------------

// The plates of the forge floor: every row of 128 pixels cut into plates of its own widths
// (each row adds up to the floor's width, so the floor repeats), the rows shifted.
struct PlateHit {
  float seam;    // distance to the plate's edge
  float u, v;    // position inside the plate
  float w;       // plate width
  int id;
};

PlateHit ForgePlate(float x, float y) {
  static const float kWidths[4][4] = {{256, 192, 320, 256}, {128, 320, 192, 384}, {320, 256, 192, 256}, {192, 384, 256, 192}};
  static const float kShift[4] = {0, 90, 170, 40};
  const int row = std::clamp(static_cast<int>(y / 128.0f), 0, 3);
  float u = std::fmod(x - kShift[row] + 2048.0f, 1024.0f);
  int i = 0;
  while (i < 3 && u >= kWidths[row][i]) u -= kWidths[row][i++];
  const float w = kWidths[row][i], v = y - static_cast<float>(row) * 128.0f;
  return PlateHit{std::min(std::min(u, w - u), std::min(v, 128.0f - v)), u, v, w, row * 4 + i};
}

void ForgeFloor(Surface* s) {
  // Cast-iron plates of many widths; between some of them the forge still runs molten,
  // violet, and elsewhere the seams are cold and dark; a channel of melt runs down the middle
  // between frosted banks, crusted over in places; ice has glazed over much of the floor and
  // dims the glow wherever it lies.
  EachPixel(s, [&](size_t k, float x, float y) {
    const PlateHit p = ForgePlate(x, y);
    const float tone = 0.7f + 0.4f * Jit(static_cast<uint32_t>(p.id), 1, 1541);
    // Plates are cast with a raised rim and sag a little toward their middle.
    const float rim = Smooth(3.0f, 6.0f, p.seam) * (1.0f - Smooth(9.0f, 13.0f, p.seam));
    float height = 7.0f * Smooth(2.0f, 6.0f, p.seam) + 2.0f * rim + 1.5f * s->Noise(x, y, 12.0f, 2, 1542);
    Rgb a = Scaled(Albedo(*s, kIron, x, y, x, y), tone);
    a = Mix(a, Scaled(Albedo(*s, kSteel, x, y, p.u, p.v), 0.7f), 0.5f * rim);
    const float live = Smooth(0.42f, 0.55f, s->Noise(x, y, 110.0f, 2, 1547));
    const float flow = 0.5f + 0.5f * s->Noise(x, y, 40.0f, 2, 1543);
    const float molten = (1.0f - Smooth(1.0f, 4.0f, p.seam)) * live;
    // Heat has stained the iron near the live seams.
    a = Mix(a, Rgb{40, 30, 66}, (1.0f - Smooth(3.0f, 30.0f, p.seam)) * live * 0.6f);
    Rgb emit = Added(Scaled(Rgb{74, 42, 150}, molten * flow), Scaled(Rgb{16, 8, 34}, (1.0f - Smooth(0.0f, 22.0f, p.seam)) * live * flow));
    // The channel down the middle.
    const float cd = std::fabs(x - 512.0f);
    const float bank = Smooth(10.0f, 14.0f, cd) * (1.0f - Smooth(22.0f, 26.0f, cd));
    const float channel = 1.0f - Smooth(10.0f, 14.0f, cd);
    if (bank > 0.0f || channel > 0.0f) {
      const float crust = Smooth(0.5f, 0.58f, s0::PeriodicFractal(x, y * 0.5f, 10.0f, 3, s->w, s->h / 2, 1544));
      height = Lerp(height, 12.0f + 2.0f * s->Noise(x, y, 6.0f, 2, 1548), bank);
      a = Mix(a, Mix(Albedo(*s, kStone, x, y, 0.0f, y), Albedo(*s, kRime, x, y, 0.0f, 0.0f), 0.4f), bank);
      height = Lerp(height, -4.0f + 6.0f * crust, channel);
      a = Mix(a, Scaled(Albedo(*s, kIron, x, y, 0.0f, 0.0f), 0.4f), channel);
      const float hot = (1.0f - crust) * (0.6f + 0.4f * (1.0f - cd / 12.0f));
      emit = Added(Scaled(emit, 1.0f - channel), Scaled(Rgb{90, 52, 176}, channel * hot * (0.6f + 0.4f * flow)));
    }
    emit = Added(emit, Scaled(Rgb{20, 10, 40}, (1.0f - Smooth(14.0f, 70.0f, cd))));
    // Ice glaze, cracked.
    const float glaze = Smooth(0.55f, 0.64f, s->Noise(x, y, 170.0f, 3, 1545));
    height = Lerp(height, 8.0f + s->Noise(x, y, 30.0f, 2, 1546), glaze * 0.75f);
    a = Mix(a, Albedo(*s, kRime, x, y, 0.0f, 0.0f), glaze * 0.55f);
    s->height[k] = height;
    s->albedo[k] = a;
    s->gloss[k] = Lerp(0.3f, 0.85f, glaze);
    s->emit[k] = Scaled(emit, 1.0f - 0.65f * glaze);
  });
  // Bolts in the rims of the plates.
  for (int row = 0; row < 4; ++row)
    for (int j = 0; j < 64; ++j) {
      const float x = static_cast<float>(j) * 16.0f + 8.0f;
      for (float by : {8.0f, 120.0f}) {
        const float y = static_cast<float>(row) * 128.0f + by;
        const PlateHit p = ForgePlate(x, y);
        if (std::fabs(x - 512.0f) < 30.0f || p.u < 20.0f || p.w - p.u < 20.0f || std::fmod(p.u, 48.0f) > 16.0f) continue;
        Bolt(s, x, y, 2.8f, kSteel);
      }
    }
  // Burn-through holes where a plate has gone, a pool of melt below.
  for (int i = 0; i < 3; ++i) {
    const float x = 150.0f + static_cast<float>(i) * 330.0f, y = 80.0f + static_cast<float>(i) * 150.0f;
    Ellipse(s, x, y, 26, 18, 0.3f * static_cast<float>(i), Sunk(14.0f, 6.0f));
    Ellipse(s, x, y, 20, 13, 0.3f * static_cast<float>(i), Paint(kIron, 0.3f));
    Shine(s, x, y, 22, Rgb{84, 46, 160}, 0.7f);
    Shine(s, x, y, 50, Rgb{24, 12, 46}, 0.6f, false);
  }
}

void ForgeChain(Surface* s) {
  // A chain hanging down the forge, links face on and edge on in turn, frost on them and an
  // icicle here and there.
  for (int i = 0; i < 4; ++i) {
    const float cy = static_cast<float>(i) * 128.0f + 32.0f;
    std::vector<float> loop;
    for (int t = 0; t <= 36; ++t) {
      const float a = static_cast<float>(t) / 36.0f * 2.0f * kPi;
      loop.push_back(64.0f + 24.0f * std::cos(a));
      loop.push_back(cy + 38.0f * std::sin(a));
    }
    TubePath(s, loop, 9.0f, 9.0f, Raise(kIron, 18.0f, 9.0f, 0.9f));
  }
  for (int i = 0; i < 4; ++i) {
    const float cy = static_cast<float>(i) * 128.0f + 96.0f;
    Layer edge = Raise(kIron, 28.0f, 10.0f, 0.95f);
    edge.fibreAngle = kPi / 2.0f;
    Tube(s, 64, cy - 36.0f, 64, cy + 36.0f, 10.0f, edge);
    Tube(s, 64, cy - 26.0f, 64, cy + 26.0f, 2.0f, Sunk(4.0f, 2.0f));
  }
  EachPixel(s, [&](size_t k, float x, float y) {
    if (s->alpha[k] <= 0.0f) return;
    const float frost = Smooth(0.5f, 0.72f, s->Noise(x, y, 14.0f, 3, 1551));
    s->albedo[k] = Mix(s->albedo[k], Albedo(*s, kRime, x, y, 0.0f, 0.0f), frost * 0.6f);
    s->height[k] += 1.5f * frost;
  });
  Icicle(s, 74, 138, 22, 6);
  Icicle(s, 56, 398, 28, 7);
  Layer drip = Raise(kAmber, 24.0f, 6.0f, 0.9f);
  drip.soft = true;
  Ellipse(s, 84, 270, 7, 12, 0.2f, drip);
}

void ForgePiston(Surface* s, int frame) {
  // A piston head seen from above in its square housing: up, it stands proud, frost on its
  // face; down, it has sunk into the bore and the forge's violet heat rises round its rim.
  const bool down = frame == 1;
  Box(s, 128, 128, 122, 122, 16, Raise(kIron, 18.0f, 8.0f, 0.9f));
  for (float cx : {18.0f, 238.0f})
    for (float cy : {18.0f, 238.0f}) {
      Box(s, cx, cy, 16, 16, 4, Raise(kSteel, 24.0f, 4.0f, 0.8f));
      Bolt(s, cx, cy, 4.0f, kSteel);
    }
  BoltLine(s, 44, 10, 212, 10, 24, 2.8f, kSteel);
  BoltLine(s, 44, 246, 212, 246, 24, 2.8f, kSteel);
  BoltLine(s, 10, 44, 10, 212, 24, 2.8f, kSteel);
  BoltLine(s, 246, 44, 246, 212, 24, 2.8f, kSteel);
  Ring(s, 128, 128, 100, 108, Raise(kSteel, 6.0f, 3.0f, 0.9f));
  Disc(s, 128, 128, 100, Sunk(34.0f, 5.0f));
  Disc(s, 128, 128, 100, Paint(kPit));
  Shine(s, 128, 128, 102, Rgb{90, 40, 160}, down ? 0.6f : 0.22f);
  const float r = down ? 86.0f : 95.0f, lift = down ? 30.0f : 72.0f;
  Disc(s, 128, 128, r, Raise(kSteel, lift, 10.0f, down ? 0.6f : 0.9f));
  Ring(s, 128, 128, r - 24.0f, r - 19.0f, Sunk(3.0f, 2.0f));
  Ring(s, 128, 128, 32, 38, Raise(kSteel, 4.0f, 2.0f));
  Disc(s, 128, 128, 26, Raise(kIron, 8.0f, 8.0f));
  Hexagon(s, 128, 128, 14, 0.0f, Raise(kSteel, 7.0f, 3.0f));
  for (int i = 0; i < 10; ++i) {
    const float a = static_cast<float>(i) * kPi / 5.0f;
    Bolt(s, 128.0f + (r - 10.0f) * std::cos(a), 128.0f + (r - 10.0f) * std::sin(a), 3.2f, kSteel);
  }
  EachPixel(s, [&](size_t k, float x, float y) {
    const float d = std::hypot(x - 128.0f, y - 128.0f);
    if (d > r) return;
    if (!down) {
      const float frost = Smooth(0.5f, 0.75f, s->Noise(x, y, 20.0f, 3, 1561));
      s->albedo[k] = Mix(s->albedo[k], Albedo(*s, kRime, x, y, 0.0f, 0.0f), frost * 0.55f);
    } else {
      // The rim of the head, hot from the melt below it.
      s->emit[k] = Added(s->emit[k], Scaled(Rgb{70, 30, 120}, Smooth(r - 14.0f, r, d) * 0.8f));
    }
  });
}

}  // namespace

bool PaintHiveSheets(const GenContext& ctx) {
  bool ok = true;
  {
    PixelImage sheet = NewSheet(kHiveCombSheet);
    Cell(&sheet, kHiveCombSheet, kSeqHiveComb, FrostDeepLook(), false, true, true, [](Surface* s, int) { HiveComb(s); });
    Cell(&sheet, kHiveCombSheet, kSeqResinColumn, FrostPropLook(), true, false, true, ResinColumn);
    ok = WriteGamePicture(ctx, kHiveCombSheet.path, sheet) && ok;
  }
  {
    PixelImage sheet = NewSheet(kCombWallSheet);
    Cell(&sheet, kCombWallSheet, kSeqCombWall, FrostWallLook(), false, true, true, [](Surface* s, int) { CombWall(s); });
    Cell(&sheet, kCombWallSheet, kSeqLarvaPod, FrostPropLook(), true, false, false, LarvaPod);
    ok = WriteGamePicture(ctx, kCombWallSheet.path, sheet) && ok;
  }
  {
    PixelImage sheet = NewSheet(kForgeSheet);
    Cell(&sheet, kForgeSheet, kSeqForgeFloor, FrostDeepLook(), false, true, true, [](Surface* s, int) { ForgeFloor(s); });
    Cell(&sheet, kForgeSheet, kSeqForgeChain, FrostPropLook(), true, false, true, [](Surface* s, int) { ForgeChain(s); });
    Cell(&sheet, kForgeSheet, kSeqForgePiston, FrostPropLook(), true, false, false, ForgePiston);
    ok = WriteGamePicture(ctx, kForgeSheet.path, sheet) && ok;
  }
  return ok;
}

}  // namespace art::xs
