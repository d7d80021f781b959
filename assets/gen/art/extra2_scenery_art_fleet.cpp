// Stage 17, the fleet: a carrier's deck and its searchlights (tex3d_x2_04), the flagship's
// hull with its vents and masts (tex3d_x2_01), and the burning plain far under the boss with
// the clouds lit by it (tex3d_x2_05).
#include <algorithm>
#include <cmath>

#include "art/extra2_scenery_art.h"
#include "stages/extra2_scenery_sheets.h"

namespace art::xs {

namespace {

// ---- tex3d_x2_04: the carrier deck ------------------------------------------------------------

void CarrierDeck(Surface* s) {
  // Ash-grey armour deck in staggered plates, worn by skids and blackened by exhausts: a
  // dashed centre line and dull red edge lines, two catapult slots, arrester wires across, a
  // lift with chevrons on its rim, tie-down points in rows and dim red deck lights.
  EachPixel(s, [&](size_t k, float x, float y) {
    const int row = static_cast<int>(y / 64.0f);
    const float shift = (row & 1) ? 64.0f : 0.0f;
    const float u = std::fmod(x + shift, 128.0f), v = std::fmod(y, 64.0f);
    const float seam = std::min(std::min(u, 128.0f - u), std::min(v, 64.0f - v));
    const int plate = static_cast<int>((x + shift) / 128.0f) % 8 + 8 * row;
    s->height[k] = 4.0f * Smooth(0.5f, 2.5f, seam) + 0.8f * s->Noise(x, y, 4.0f, 1, 1701);
    Rgb a = Scaled(Albedo(*s, kArmour, x, y, x, y), 0.72f + 0.22f * Jit(static_cast<uint32_t>(plate), 1, 1702));
    // Skid marks and exhaust soot run along the deck.
    const float skid = Smooth(0.6f, 0.8f, s0::PeriodicFractal(x, y * 0.125f, 12.0f, 3, s->w, s->h / 8, 1703));
    a = Mix(a, Rgb{26, 24, 24}, skid * 0.5f);
    // Paint: the dashed centre line and the edge lines, worn through in places.
    const float paint = 1.0f - 0.75f * Smooth(0.55f, 0.75f, s->Noise(x, y, 10.0f, 3, 1704));
    const float dashY = std::fmod(y, 64.0f);
    const float dash = (1.0f - Smooth(6.0f, 7.5f, std::fabs(x - 512.0f))) * Smooth(0.0f, 1.5f, dashY) * (1.0f - Smooth(38.0f, 39.5f, dashY));
    a = Mix(a, Scaled(Albedo(*s, kArmour, x, y, x, y), 1.45f), dash * paint * 0.85f);
    for (float ex : {150.0f, 874.0f}) {
      const float line = 1.0f - Smooth(4.0f, 5.5f, std::fabs(x - ex));
      a = Mix(a, Albedo(*s, kMarking, x, y, x, y), line * paint * 0.9f);
    }
    // Landing spots: painted rings on the centre line.
    const float spot = std::fabs(std::hypot(x - 512.0f, std::fmod(y, 256.0f) - 128.0f) - 64.0f);
    a = Mix(a, Scaled(Albedo(*s, kArmour, x, y, x, y), 1.4f), (1.0f - Smooth(4.0f, 5.5f, spot)) * paint * 0.8f);
    s->albedo[k] = a;
    s->gloss[k] = 0.15f;
  });
  // The deck's edges: a gutter of soot-black hull with railing posts.
  for (float ex : {0.0f, 1024.0f}) {
    Box(s, ex, 256, 34, 270, 0, Sunk(8.0f, 3.0f));
    Box(s, ex, 256, 30, 270, 0, Paint(kHull, 0.8f));
    for (int j = 0; j < 16; ++j) Bolt(s, ex + (ex > 0.0f ? -24.0f : 24.0f), static_cast<float>(j) * 32.0f + 16.0f, 3.0f, kHull);
  }
  // Catapult slots with their shuttles.
  for (int i = 0; i < 2; ++i) {
    const float x = i ? 672.0f : 352.0f;
    Box(s, x, 256, 5, 270, 0, Sunk(7.0f, 2.0f));
    Box(s, x, 256, 3, 270, 0, Paint(kHull, 0.4f));
    const float y = i ? 120.0f : 380.0f;
    Box(s, x, y, 9, 16, 3, Raise(kHull, 6.0f, 3.0f, 1.1f));
    // Blast soot behind the shuttle.
    EachPixel(s, [&](size_t k, float px, float py) {
      const float dy = py - y - 20.0f, dx = std::fabs(px - x);
      if (dy < 0.0f || dy > 120.0f || dx > 20.0f + dy * 0.4f) return;
      s->albedo[k] = Scaled(s->albedo[k], 1.0f - 0.5f * (1.0f - dy / 120.0f) * (1.0f - dx / (20.0f + dy * 0.4f)));
    });
  }
  // Arrester wires.
  for (float y : {60.0f, 110.0f, 160.0f}) {
    Tube(s, 190, y, 834, y, 2.2f, Raise(kHull, 4.0f, 2.2f, 1.2f));
    for (float x : {190.0f, 834.0f}) Disc(s, x, y, 7, Raise(kRust, 6.0f, 3.0f));
  }
  // The lift.
  const float lx = 760.0f, ly = 330.0f, lw = 84.0f, lh = 70.0f;
  Box(s, lx, ly, lw + 4.0f, lh + 4.0f, 2, Sunk(6.0f, 1.5f));
  Box(s, lx, ly, lw, lh, 2, Raise(kArmour, 3.0f, 1.5f, 0.8f));
  EachPixel(s, [&](size_t k, float x, float y) {
    const float dx = std::fabs(x - lx), dy = std::fabs(y - ly);
    const float inside = std::min(lw - dx, lh - dy);
    if (inside < 0.0f || inside > 10.0f) return;
    const float stripe = std::fmod(x + y + 1024.0f, 28.0f) < 14.0f ? 1.0f : 0.0f;
    const float paint = 1.0f - 0.7f * Smooth(0.55f, 0.75f, s->Noise(x, y, 8.0f, 2, 1705));
    s->albedo[k] = Mix(s->albedo[k], stripe > 0.0f ? Scaled(Albedo(*s, kMarking, x, y, x, y), 1.2f) : Rgb{24, 22, 22}, paint * 0.9f);
  });
  for (float cx : {lx - lw + 16.0f, lx + lw - 16.0f})
    for (float cy : {ly - lh + 16.0f, ly + lh - 16.0f}) Bolt(s, cx, cy, 4.0f, kHull);
  // Tie-down points.
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 16; ++i) {
      const float x = static_cast<float>(i) * 64.0f + 32.0f, y = static_cast<float>(j) * 64.0f + 32.0f;
      if (std::fabs(x - lx) < lw + 8.0f && std::fabs(y - ly) < lh + 8.0f) continue;
      if (x < 40.0f || x > 984.0f) continue;
      Ring(s, x, y, 3, 5.5f, Raise(kHull, 2.0f, 1.5f, 0.9f));
      Disc(s, x, y, 3, Sunk(3.0f, 1.5f));
    }
  // Deck lights along the edge lines.
  for (int j = 0; j < 8; ++j)
    for (float ex : {150.0f, 874.0f}) {
      const float y = static_cast<float>(j) * 64.0f + 8.0f;
      Disc(s, ex, y, 4, Raise(kHull, 3.0f, 2.0f));
      Shine(s, ex, y, 4, kArmadaLight, 0.7f);
      Shine(s, ex, y, 18, Scaled(kArmadaLight, 0.5f), 0.15f, false);
    }
}

Rgb Searchlight(float x, float y, int frame) {
  // A searchlight seen from above on its mount near the cell's foot, its beam swinging out
  // and back: straight ahead, right, ahead again (the dust in it moved on), left.
  static const float kSwing[4] = {0.0f, 0.38f, 0.0f, -0.38f};
  const float a = kSwing[frame];
  const float dirX = std::sin(a), dirY = -std::cos(a);
  const float dx = x - 64.0f, dy = y - 100.0f;
  const float along = dx * dirX + dy * dirY, across = -dx * dirY + dy * dirX;
  Rgb c{};
  if (along > 0.0f) {
    const float width = 4.0f + along * 0.2f;
    const float beam = std::exp(-2.0f * (across / width) * (across / width)) * std::exp(-along / 150.0f) * Smooth(0.0f, 10.0f, along);
    const float dust = 0.75f + 0.5f * (FractalNoise(along * 0.12f + static_cast<float>(frame) * 1.7f, across * 0.2f, 2, 1711) - 0.5f);
    c = Scaled(Mix(Rgb{255, 214, 170}, kArmadaLight, Smooth(10.0f, 110.0f, along)), 0.55f * beam * dust);
  }
  const float r = std::hypot(dx, dy);
  c = Added(c, Scaled(Rgb{255, 226, 196}, 0.8f * std::exp(-(r / 5.0f) * (r / 5.0f))));
  c = Added(c, Scaled(kArmadaLight, 0.3f * std::exp(-r / 10.0f)));
  // Nothing at the cell's edges.
  const float edge = std::min(std::min(x, 128.0f - x), std::min(y, 128.0f - y));
  return Scaled(c, Smooth(0.0f, 12.0f, edge));
}

// ---- tex3d_x2_01: the flagship's hull ---------------------------------------------------------

void HullPlates(Surface* s) {
  // Ash armour plates bolted over the soot-black hull in staggered courses, the hull showing
  // in the gaps between them; round and square hatches, rows of lit portholes, two barbettes
  // whose guns are elsewhere, rust running down from every fitting.
  EachPixel(s, [&](size_t k, float x, float y) {
    const int row = static_cast<int>(y / 128.0f);
    static const float kShift[4] = {0.0f, 128.0f, 64.0f, 192.0f};
    const float u = std::fmod(x + kShift[row & 3], 256.0f), v = std::fmod(y, 128.0f);
    const float seam = std::min(std::min(u, 256.0f - u), std::min(v, 128.0f - v));
    const int plate = static_cast<int>((x + kShift[row & 3]) / 256.0f) % 4 + 4 * row;
    const float onPlate = Smooth(4.0f, 5.5f, seam);
    const float chamfer = Smooth(4.0f, 10.0f, seam);
    // Each plate bulges a little, a stiffener across its middle.
    const float bow = std::sin(u / 256.0f * kPi) * std::sin(v / 128.0f * kPi);
    const float rib = 1.0f - Smooth(2.0f, 4.0f, std::fabs(u - 128.0f));
    s->height[k] = (10.0f * chamfer + 3.0f * bow + 2.0f * rib) * onPlate + 0.8f * s->Noise(x, y, 6.0f, 1, 1721);
    const float tone = 0.75f + 0.25f * Jit(static_cast<uint32_t>(plate), 1, 1722);
    Rgb a = Mix(Albedo(*s, kHull, x, y, x, y), Scaled(Albedo(*s, kArmour, x, y, x, y), tone), onPlate);
    const float streak = Smooth(0.62f, 0.8f, s0::PeriodicFractal(x, y * 0.125f, 10.0f, 3, s->w, s->h / 8, 1723));
    a = Mix(a, Albedo(*s, kRust, x, y, x, y), streak * 0.4f * onPlate);
    s->albedo[k] = a;
    s->gloss[k] = Lerp(0.7f, 0.15f, onPlate);
  });
  // Bolts round every plate.
  for (int row = 0; row < 4; ++row) {
    static const float kShift[4] = {0.0f, 128.0f, 64.0f, 192.0f};
    const float y = static_cast<float>(row) * 128.0f;
    BoltLine(s, 0, y + 10.0f, 1024, y + 10.0f, 21.33f, 2.0f, kHull);
    BoltLine(s, 0, y + 118.0f, 1024, y + 118.0f, 21.33f, 2.0f, kHull);
    for (int i = 0; i < 4; ++i) {
      const float x = static_cast<float>(i) * 256.0f - kShift[row];
      for (float dx : {10.0f, 246.0f}) BoltLine(s, x + dx, y + 32.0f, x + dx, y + 96.0f, 21.33f, 2.0f, kHull);
    }
  }
  // Portholes along the gaps between every other course.
  for (int row = 0; row < 4; row += 2) {
    const float y = static_cast<float>(row) * 128.0f;
    for (int i = 0; i < 16; ++i) {
      const float x = static_cast<float>(i) * 64.0f + 32.0f;
      const float lit = Jit(static_cast<uint32_t>(i), static_cast<uint32_t>(row), 1724);
      Disc(s, x, y, 4.5f, Sunk(3.0f, 1.5f));
      if (lit < 0.55f) Shine(s, x, y, 4.0f, kArmadaLight, 0.45f + 0.5f * lit);
    }
  }
  // Round hatches and square hatches.
  const float round[][2] = {{180, 64}, {620, 320}, {900, 190}, {330, 450}};
  for (const auto& h : round) {
    Disc(s, h[0], h[1], 24, Raise(kHull, 4.0f, 2.0f, 0.9f));
    Disc(s, h[0], h[1], 19, Raise(kArmour, 5.0f, 4.0f, 0.75f));
    Box(s, h[0] - 22.0f, h[1], 5, 9, 1, Raise(kRust, 8.0f, 2.0f));
    Tube(s, h[0] - 6.0f, h[1] + 8.0f, h[0] + 6.0f, h[1] + 8.0f, 2.0f, Raise(kHull, 9.0f, 2.0f));
    for (int i = 0; i < 8; ++i) {
      const float a = static_cast<float>(i) * kPi / 4.0f;
      Bolt(s, h[0] + 21.5f * std::cos(a), h[1] + 21.5f * std::sin(a), 1.6f, kHull);
    }
  }
  const float square[][2] = {{420, 190}, {80, 320}, {760, 64}};
  for (const auto& h : square) {
    Box(s, h[0], h[1], 26, 20, 3, Sunk(3.0f, 1.5f));
    Box(s, h[0], h[1], 22, 16, 3, Raise(kArmour, 4.0f, 2.0f, 0.7f));
    for (float dx : {-12.0f, 12.0f}) Tube(s, h[0] + dx, h[1] - 8.0f, h[0] + dx, h[1] + 8.0f, 1.6f, Raise(kHull, 7.0f, 1.6f));
  }
  // Barbettes.
  for (int i = 0; i < 2; ++i) {
    const float x = i ? 800.0f : 250.0f, y = i ? 420.0f : 250.0f;
    Ring(s, x, y, 48, 60, Raise(kHull, 12.0f, 4.0f, 1.0f));
    Disc(s, x, y, 48, Raise(kArmour, 6.0f, 3.0f, 0.65f));
    Ring(s, x, y, 20, 26, Sunk(4.0f, 2.0f));
    for (int j = 0; j < 16; ++j) {
      const float a = static_cast<float>(j) * kPi / 8.0f;
      Bolt(s, x + 54.0f * std::cos(a), y + 54.0f * std::sin(a), 2.2f, kRust);
    }
  }
}

void ExhaustVent(Surface* s, int frame) {
  // A louvred vent in a soot-black housing: the fire behind its slats breathes, and smoke
  // puffs out of it and drifts off, a puff every frame.
  static const float kGlow[4] = {0.55f, 1.0f, 0.75f, 0.35f};
  const float g = kGlow[frame];
  Box(s, 64, 64, 58, 58, 12, Raise(kHull, 14.0f, 6.0f, 0.9f));
  for (float cx : {14.0f, 114.0f})
    for (float cy : {14.0f, 114.0f}) Bolt(s, cx, cy, 3.0f, kRust);
  Box(s, 64, 64, 44, 44, 6, Sunk(14.0f, 3.0f));
  Box(s, 64, 64, 44, 44, 6, Paint(kHull, 0.3f));
  for (int i = 0; i < 6; ++i) {
    const float y = 30.0f + static_cast<float>(i) * 13.6f;
    Layer slat = Raise(kHull, 12.0f, 3.0f, 1.1f);
    slat.fibreAngle = 0.0f;
    Box(s, 64, y, 44, 3.6f, 1, slat);
  }
  // The fire shows between the slats, hottest in the middle; the slats themselves only
  // catch its edge.
  EachPixel(s, [&](size_t k, float x, float y) {
    if (std::fabs(x - 64.0f) > 44.0f || std::fabs(y - 64.0f) > 44.0f) return;
    const float v = std::fmod(y - 30.0f + 136.0f, 13.6f);
    const float gap = Smooth(3.2f, 4.6f, v) * (1.0f - Smooth(9.0f, 10.4f, v));
    const float heat = 1.0f - Smooth(0.0f, 48.0f, std::hypot(x - 64.0f, y - 64.0f));
    s->emit[k] = Added(Scaled(kArmadaLight, g * (0.7f * gap + 0.06f) * (0.4f + 0.6f * heat)),
                       Scaled(Rgb{255, 170, 90}, g * 0.35f * gap * heat * heat));
  });
  // Smoke: three puffs rising from the vent, each a quarter further on every frame.
  EachPixel(s, [&](size_t k, float x, float y) {
    if (s->alpha[k] <= 0.0f) return;
    float dense = 0.0f;
    for (int p = 0; p < 3; ++p) {
      const float t = std::fmod(static_cast<float>(frame) / 4.0f + static_cast<float>(p) / 3.0f, 1.0f);
      const float px = 64.0f + 16.0f * t + 6.0f * static_cast<float>(p), py = 96.0f - 80.0f * t;
      const float r = 14.0f + 16.0f * t;
      const float d = std::hypot(x - px, y - py) / r;
      dense += (1.0f - t * 0.6f) * Clamp01(1.0f - d * d);
    }
    dense = Clamp01(dense * (0.5f + s->Noise(x, y, 10.0f, 2, 1731)));
    s->albedo[k] = Mix(s->albedo[k], Rgb{70, 62, 58}, dense * 0.75f);
    s->emit[k] = Scaled(s->emit[k], 1.0f - 0.6f * dense);
    s->height[k] += 4.0f * dense;
    s->gloss[k] = Lerp(s->gloss[k], 0.0f, dense);
  });
}

void AntennaMast(Surface* s) {
  // A lattice mast, foot at the bottom: its legs braced in a zigzag, three yards with aerial
  // whips, a dish halfway up and a red warning lamp at the top and on the middle yard.
  auto half = [](float y) { return 6.0f + 22.0f * (y - 20.0f) / 470.0f; };
  for (float side : {-1.0f, 1.0f}) {
    Layer leg = Raise(kHull, 10.0f, 3.0f, 1.0f);
    leg.fibreAngle = kPi / 2.0f;
    Tube(s, 64.0f + side * half(20.0f), 20, 64.0f + side * half(490.0f), 490, 3.2f, leg);
  }
  for (int i = 0; i < 12; ++i) {
    const float y0 = 30.0f + static_cast<float>(i) * 38.0f, y1 = y0 + 38.0f;
    const float s0 = (i & 1) ? -1.0f : 1.0f;
    Tube(s, 64.0f + s0 * half(y0), y0, 64.0f - s0 * half(y1), y1, 1.7f, Raise(kArmour, 8.0f, 1.7f, 0.85f));
    Tube(s, 64.0f - half(y1), y1, 64.0f + half(y1), y1, 1.7f, Raise(kArmour, 8.0f, 1.7f, 0.85f));
  }
  for (float y : {110.0f, 240.0f, 370.0f}) {
    const float reach = 30.0f + y * 0.05f;
    Tube(s, 64.0f - reach, y, 64.0f + reach, y, 3.0f, Raise(kHull, 14.0f, 3.0f));
    for (float side : {-1.0f, 1.0f}) {
      Tube(s, 64.0f + side * reach, y, 64.0f + side * (reach + 2.0f), y - 44.0f, 1.2f, Raise(kRust, 14.0f, 1.2f));
      Disc(s, 64.0f + side * reach, y, 3.5f, Raise(kMarking, 16.0f, 2.5f));
    }
  }
  // The dish, turned toward the right.
  Ellipse(s, 96, 300, 18, 24, 0.0f, Raise(kArmour, 14.0f, 12.0f, 0.85f));
  Ellipse(s, 97, 300, 12, 17, 0.0f, Sunk(6.0f, 8.0f));
  Tube(s, 72, 300, 96, 300, 2.0f, Raise(kHull, 16.0f, 2.0f));
  Disc(s, 100, 300, 3.5f, Raise(kHull, 20.0f, 3.0f));
  // The foot.
  Box(s, 64, 494, 42, 14, 4, Raise(kHull, 16.0f, 5.0f, 0.9f));
  BoltLine(s, 30, 494, 98, 494, 17, 2.6f, kRust);
  // Warning lamps.
  const float lamps[][2] = {{64.0f, 16.0f}, {64.0f - 42.0f, 240.0f}};
  for (const auto& p : lamps) {
    Disc(s, p[0], p[1], 5.5f, Raise(kMarking, 18.0f, 4.0f, 1.2f));
    Shine(s, p[0], p[1], 7.0f, kArmadaLight, 0.9f);
    Shine(s, p[0] - 1.5f, p[1] - 1.5f, 2.5f, Rgb{255, 200, 160}, 0.5f);
  }
}

// ---- tex3d_x2_05: under the boss -----------------------------------------------------------------

void StormFar(Surface* s) {
  // The plain far below under a storm of fire: fronts of flame crawl across it, lines of
  // embers behind them, smoke shadowing great stretches between.
  EachPixel(s, [&](size_t k, float x, float y) {
    const float n = s->Noise(x, y, 70.0f, 4, 1741);
    s->height[k] = 12.0f * n;
    Rgb a = Albedo(*s, kCinder, x, y, x, y);
    // The smoke shades the plain but never blots it out: under the thickest of it the glow
    // of the fires still shows, so the floor reads as ground, not as holes in the world.
    const float shadow = Smooth(0.45f, 0.7f, s->Noise(x, y, 150.0f, 3, 1742));
    s->albedo[k] = Scaled(a, 1.0f - 0.3f * shadow);
    s->gloss[k] = 0.05f;
    const float front = std::pow(1.0f - std::fabs(2.0f * s->Noise(x, y, 170.0f, 2, 1743) - 1.0f), 10.0f);
    const float flicker = s->Noise(x, y, 8.0f, 2, 1744);
    const float behind = Smooth(0.45f, 0.6f, s->Noise(x, y, 170.0f, 2, 1743));
    const CellHit c = s->Cell(x, y, 22.0f, 1745, 0.9f);
    const float ember = (Unit01(c.id) < 0.08f ? 0.5f + Unit01(c.id * 3u) : 0.0f) * (1.0f - Smooth(1.0f, 3.0f, c.f1)) * behind;
    Rgb e = Scaled(Rgb{150, 50, 14}, front * (0.4f + 0.6f * flicker) * (1.0f - 0.7f * shadow));
    e = Added(e, Scaled(Rgb{160, 70, 24}, ember * (1.0f - 0.6f * shadow)));
    e = Added(e, Scaled(Rgb{36, 10, 4}, behind * (1.0f - shadow)));
    e = Added(e, Scaled(Rgb{46, 18, 8}, (0.55f + 0.45f * n) * (1.0f - 0.4f * shadow)));
    s->emit[k] = e;
  });
}

Rgb EmberCloud(float x, float y, int frame) {
  // A cloud of smoke lit from beneath by the fires, embers swirling up through it; it churns
  // through a loop of four frames.
  const float phase = static_cast<float>(frame) * kPi / 2.0f;
  const float ox = 1.2f * std::cos(phase), oy = 1.2f * std::sin(phase);
  const float dx = x - 128.0f, dy = y - 128.0f;
  const float e = Clamp01(1.0f - (dx / 112.0f) * (dx / 112.0f) - (dy / 84.0f) * (dy / 84.0f));
  const float n = FractalNoise(x / 34.0f + ox, y / 34.0f + oy, 4, 1751);
  const float dense = Smooth(0.25f, 0.75f, n * 0.8f + e * 0.75f - 0.35f) * Smooth(0.0f, 0.35f, e);
  const float under = Smooth(-70.0f, 80.0f, dy);
  Rgb c = Scaled(Mix(Rgb{64, 16, 6}, Rgb{214, 88, 30}, under * Smooth(0.35f, 0.75f, n)), dense);
  // Embers: one in a few of a lattice of cells, carried up a little every frame.
  const float lift = static_cast<float>(frame) * 5.0f;
  const float gx = x / 14.0f, gy = (y + lift) / 14.0f;
  const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
  const uint32_t h = HashOf(ix, iy, 1752u);
  if (Unit01(h) < 0.1f) {
    const float sx = static_cast<float>(ix) + 0.2f + 0.6f * Unit01(h * 7u), sy = static_cast<float>(iy) + 0.2f + 0.6f * Unit01(h * 13u);
    const float d = std::hypot(gx - sx, gy - sy) * 14.0f;
    const float spark = std::exp(-d * d / 1.6f) * Smooth(0.0f, 0.3f, e) * (0.5f + 0.5f * Unit01(h * 29u));
    c = Added(c, Scaled(Rgb{255, 170, 80}, 0.85f * spark));
  }
  return c;
}

}  // namespace

bool PaintFleetSheets(const GenContext& ctx) {
  bool ok = true;
  {
    // The deck lies well below the ship: a deep layer, but near enough to show its wear.
    Look deck = EmberDeepLook();
    deck.exposure = 0.46f;
    PixelImage sheet = NewSheet(kCarrierDeckSheet);
    Cell(&sheet, kCarrierDeckSheet, kSeqCarrierDeck, deck, false, true, true, [](Surface* s, int) { CarrierDeck(s); });
    GlowCell(&sheet, kCarrierDeckSheet, kSeqSearchlight, Searchlight);
    ok = WriteGamePicture(ctx, kCarrierDeckSheet.path, sheet) && ok;
  }
  {
    PixelImage sheet = NewSheet(kFlagshipHullSheet);
    Cell(&sheet, kFlagshipHullSheet, kSeqHullPlates, EmberWallLook(), false, true, true, [](Surface* s, int) { HullPlates(s); });
    Cell(&sheet, kFlagshipHullSheet, kSeqExhaustVent, EmberPropLook(), true, false, false, ExhaustVent);
    Cell(&sheet, kFlagshipHullSheet, kSeqAntennaMast, EmberPropLook(), true, false, false, [](Surface* s, int) { AntennaMast(s); });
    ok = WriteGamePicture(ctx, kFlagshipHullSheet.path, sheet) && ok;
  }
  {
    Look far = EmberDeepLook();
    far.exposure = 0.36f;
    far.haze = 0.4f;
    PixelImage sheet = NewSheet(kStormSheet);
    Cell(&sheet, kStormSheet, kSeqStormFar, far, false, true, true, [](Surface* s, int) { StormFar(s); });
    GlowCell(&sheet, kStormSheet, kSeqEmberCloud, EmberCloud);
    ok = WriteGamePicture(ctx, kStormSheet.path, sheet) && ok;
  }
  return ok;
}

}  // namespace art::xs
