// Stage 16, area 1: the drowned foundry far below (tex3d_x1_01), the ice shaft the ship
// descends into it (tex3d_x1_02) and what hangs in the shaft (tex3d_x1_03).
#include <algorithm>
#include <cmath>

#include "art/extra1_scenery_art.h"
#include "stages/extra1_scenery_sheets.h"

namespace art::xs {

namespace {

// ---- tex3d_x1_01: the frozen foundry ground -----------------------------------------------------

void FrozenGround(Surface* s) {
  // Slate flagstones heaved by the frost, frost packed into their joints.
  EachPixel(s, [&](size_t k, float x, float y) {
    const CellHit c = s->Cell(x, y, 112.0f, 1401, 0.7f);
    const float joint = 1.0f - Smooth(0.0f, 6.0f, c.f2 - c.f1);
    const float tiltX = (Unit01(c.id) - 0.5f) * 0.05f, tiltY = (Unit01(c.id * 7u + 1u) - 0.5f) * 0.05f;
    s->height[k] = 7.0f * (1.0f - joint) + tiltX * (x - c.sx) + tiltY * (y - c.sy) + 2.0f * s->Noise(x, y, 14.0f, 2, 1402);
    const float angle = Unit01(c.id * 13u) * kPi;
    const float across = (x - c.sx) * std::cos(angle) + (y - c.sy) * std::sin(angle);
    Rgb a = Scaled(Albedo(*s, kStone, x, y, 0.0f, across), 0.75f + 0.4f * Unit01(c.id * 29u));
    a = Mix(a, Albedo(*s, kRime, x, y, 0.0f, 0.0f), joint * 0.55f);
    s->albedo[k] = a;
    s->gloss[k] = Lerp(0.2f, 0.7f, joint);
  });
  // A cast plate with a drain grate, and the iron floor round a sunken hearth.
  Box(s, 520, 112, 120, 70, 6, Raise(kIron, 6.0f, 4.0f, 0.9f));
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 6; ++i) Box(s, 440.0f + static_cast<float>(i) * 32.0f, 80.0f + static_cast<float>(j) * 32.0f, 10, 9, 2, Sunk(9.0f, 3.0f));
  BoltLine(s, 408, 50, 632, 50, 28, 3.5f, kSteel);
  BoltLine(s, 408, 174, 632, 174, 28, 3.5f, kSteel);
  Box(s, 96, 388, 92, 84, 10, Raise(kIron, 5.0f, 5.0f, 0.85f));
  Ring(s, 96, 388, 44, 58, Raise(kSteel, 9.0f, 4.0f, 0.9f));
  Disc(s, 96, 388, 44, Sunk(14.0f, 10.0f));
  Disc(s, 96, 388, 40, Paint(kIron, 0.4f));
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * kPi / 6.0f;
    Bolt(s, 96.0f + 51.0f * std::cos(a), 388.0f + 51.0f * std::sin(a), 3.2f, kSteel);
  }
  // A pipe runs across the whole floor on its saddles.
  for (int i = 0; i < 8; ++i) {
    const float x = static_cast<float>(i) * 128.0f + 40.0f;
    Box(s, x, 236, 10, 22, 2, Raise(kIron, 10.0f, 3.0f));
  }
  Tube(s, -20, 236, 1044, 236, 13, Raise(kSteel, 14.0f, 13.0f, 0.8f));
  for (int i = 0; i < 8; ++i) Box(s, static_cast<float>(i) * 128.0f + 104.0f, 236, 5, 17, 2, Raise(kIron, 17.0f, 3.0f));
  // Two tracks run from top to bottom, where the ore carts went.
  for (float tx : {300.0f, 760.0f}) {
    for (int j = 0; j < 13; ++j) {
      const float y = static_cast<float>(j) * 512.0f / 13.0f;
      TurnedBox(s, tx, y, 42, 7, 0.04f * (Jit(static_cast<uint32_t>(j), static_cast<uint32_t>(tx), 1403) - 0.5f),
                Raise(kIron, 4.0f, 2.5f, 0.8f));
    }
    for (float side : {-26.0f, 26.0f}) Tube(s, tx + side, -20, tx + side, 532, 4.5f, Raise(kSteel, 7.0f, 4.5f, 1.05f));
  }
  // Cast-off ingots and broken moulds.
  for (int i = 0; i < 16; ++i) {
    const uint32_t u = static_cast<uint32_t>(i);
    const float x = Jit(u, 1, 1404) * 1024.0f, y = Jit(u, 2, 1404) * 512.0f;
    if (std::fabs(x - 300.0f) < 50.0f || std::fabs(x - 760.0f) < 50.0f) continue;
    TurnedBox(s, x, y, 9.0f + 8.0f * Jit(u, 3, 1404), 5.0f + 3.0f * Jit(u, 4, 1404), Jit(u, 5, 1404) * kPi,
              Raise(Jit(u, 6, 1404) < 0.5f ? kIron : kSteel, 6.0f, 3.0f, 0.8f));
  }
  // Violet signal lamps by the tracks, still lit.
  for (int j = 0; j < 4; ++j) {
    const float x = (j & 1) ? 760.0f + 52.0f : 300.0f - 52.0f, y = static_cast<float>(j) * 128.0f + 60.0f;
    Disc(s, x, y, 9, Raise(kIron, 8.0f, 4.0f));
    Disc(s, x, y, 5, Raise(kRime, 10.0f, 4.0f, 0.8f));
    Shine(s, x, y, 8, kHiveLamp, 0.55f);
    Shine(s, x, y, 44, Scaled(kHiveLamp, 0.5f), 0.22f, false);
  }
  // Over all of it: frozen pools where the water stood, and the first amber of the hive
  // creeping in from the edges of the slabs.
  EachPixel(s, [&](size_t k, float x, float y) {
    const float pool = Smooth(0.6f, 0.64f, s->Noise(x, y, 190.0f, 3, 1405));
    if (pool > 0.0f) {
      s->height[k] = Lerp(s->height[k], 9.0f + 0.8f * s->Noise(x, y, 40.0f, 2, 1406), pool * 0.85f);
      s->albedo[k] = Mix(s->albedo[k], Albedo(*s, kRime, x, y, 0.0f, 0.0f), pool * 0.7f);
      s->gloss[k] = Lerp(s->gloss[k], 0.9f, pool);
      s->emit[k] = Scaled(s->emit[k], 1.0f - 0.5f * pool);
    }
    const float creep = Smooth(0.72f, 0.77f, s->Noise(x, y, 150.0f, 3, 1407)) * (1.0f - pool);
    if (creep > 0.0f) {
      const HexHit h = Honeycomb(x, y, 36, 20, 1024.0f, 512.0f);
      const float cell = std::sqrt(Clamp01((h.edge - 2.0f) / 10.0f));
      s->height[k] += creep * (3.0f + 5.0f * cell);
      s->albedo[k] = Mix(s->albedo[k], Scaled(Albedo(*s, cell > 0.05f ? kAmber : kWax, x, y, x, y), 0.5f), creep * 0.85f);
      s->gloss[k] = Lerp(s->gloss[k], 0.85f, creep);
      s->emit[k] = Added(s->emit[k], Scaled(Rgb{26, 12, 2}, creep * cell));
    }
  });
}

void FoundryRuin(Surface* s) {
  // A furnace block, burst by the cold: its hearth split open, its chimney fallen across
  // it, ice over one shoulder and the hive's first cells on the other.
  const std::vector<float> block = {30, 44, 196, 26, 230, 62, 224, 148, 206, 170, 216, 222, 124, 234, 76, 214, 36, 224, 24, 132};
  Polygon(s, block, Raise(kStone, 24.0f, 9.0f, 0.9f));
  Layer band = Raise(kIron, 30.0f, 5.0f, 0.9f);
  TubePath(s, {30, 44, 196, 26, 230, 62}, 6, 6, band);
  TubePath(s, {24, 132, 36, 224, 76, 214}, 5, 5, band);
  BoltLine(s, 38, 43, 190, 27, 19, 3.0f, kSteel);
  // The hearth: an iron ring broken open on one side over a pit of cold slag.
  std::vector<float> arc;
  for (int i = 0; i <= 24; ++i) {
    const float a = 0.7f + static_cast<float>(i) / 24.0f * (2.0f * kPi - 1.3f);
    arc.push_back(124.0f + 60.0f * std::cos(a));
    arc.push_back(130.0f + 60.0f * std::sin(a));
  }
  Disc(s, 124, 130, 54, Sunk(26.0f, 12.0f));
  Disc(s, 124, 130, 50, Paint(kIron, 0.35f));
  TubePath(s, arc, 9, 9, Raise(kIron, 14.0f, 9.0f));
  for (int i = 0; i < 10; ++i) {
    const float a = 0.9f + static_cast<float>(i) * 0.55f;
    Bolt(s, 124.0f + 60.0f * std::cos(a), 130.0f + 60.0f * std::sin(a), 2.6f, kSteel);
  }
  // Slag, cracked, and in its cracks the violet of the hive's lamps far down.
  for (int i = 0; i < 7; ++i) {
    const uint32_t u = static_cast<uint32_t>(i);
    TurnedBox(s, 124.0f + 34.0f * (Jit(u, 1, 1411) - 0.5f) * 2.0f, 132.0f + 30.0f * (Jit(u, 2, 1411) - 0.5f) * 2.0f,
              8.0f + 7.0f * Jit(u, 3, 1411), 6.0f + 5.0f * Jit(u, 4, 1411), Jit(u, 5, 1411) * kPi, Raise(kIron, 5.0f, 4.0f, 0.55f));
  }
  Shine(s, 118, 136, 30, Scaled(kHiveLamp, 0.45f), 0.5f);
  // Cracks run out of the hearth through the block.
  const float cracks[][6] = {{170, 108, 200, 90, 226, 96}, {84, 170, 60, 196, 40, 200}, {150, 180, 166, 208, 160, 230}};
  for (const auto& c : cracks) TubePath(s, {c[0], c[1], c[2], c[3], c[4], c[5]}, 3.5f, 1.2f, Sunk(10.0f, 2.5f));
  // The chimney lies where it fell, its rings of iron still on it.
  Tube(s, 150, 70, 220, 26, 17, Raise(kStone, 44.0f, 17.0f, 0.85f));
  for (int i = 0; i < 4; ++i) {
    const float t = 0.15f + static_cast<float>(i) * 0.23f;
    const float x = Lerp(150, 220, t), y = Lerp(70, 26, t);
    Layer ring = Raise(kIron, 48.0f, 4.0f);
    Tube(s, x - 9.0f, y - 14.5f, x + 9.0f, y + 14.5f, 4.0f, ring);
  }
  Disc(s, 221, 25, 12, Sunk(20.0f, 6.0f));
  // Ice over the left shoulder.
  Layer ice = Raise(kRime, 12.0f, 26.0f, 0.95f);
  ice.soft = true;
  Ellipse(s, 62, 176, 44, 34, 0.4f, ice);
  Ellipse(s, 44, 110, 22, 40, 0.1f, ice);
  // The hive's first cells on the right shoulder.
  for (int i = 0; i < 6; ++i) {
    const float x = 186.0f + static_cast<float>(i % 3) * 15.0f + ((i / 3) ? 7.5f : 0.0f), y = 188.0f + static_cast<float>(i / 3) * 13.0f;
    Hexagon(s, x, y, 8.5f, kPi / 6.0f, Raise(kWax, 8.0f, 3.0f));
    Disc(s, x, y, 5.5f, Raise(kAmber, 3.0f, 5.0f, 0.9f));
    Shine(s, x, y, 5, Rgb{40, 18, 2}, 0.8f);
  }
  // Rubble round the foot of the block.
  for (int i = 0; i < 11; ++i) {
    const uint32_t u = static_cast<uint32_t>(i);
    const float a = Jit(u, 1, 1412) * 2.0f * kPi, d = 108.0f + 14.0f * Jit(u, 2, 1412);
    const float x = std::clamp(128.0f + d * std::cos(a), 12.0f, 244.0f), y = std::clamp(128.0f + d * std::sin(a), 12.0f, 244.0f);
    TurnedBox(s, x, y, 5.0f + 5.0f * Jit(u, 3, 1412), 4.0f + 3.0f * Jit(u, 4, 1412), a, Raise(kStone, 8.0f, 3.0f, 0.75f));
  }
}

// ---- tex3d_x1_02: the ice shaft ---------------------------------------------------------------

void IceWall(Surface* s) {
  // Steel plates in columns, every one crusted with ice that ran down and froze.
  EachPixel(s, [&](size_t k, float x, float y) {
    const float u = std::fmod(x, 128.0f), v = std::fmod(y, 256.0f);
    const float seam = std::min(u, 128.0f - u);
    const float groove = 1.0f - Smooth(1.0f, 4.0f, seam);
    const float bow = std::sin(u / 128.0f * kPi) * std::sin(v / 256.0f * kPi);
    const int plate = static_cast<int>(x / 128.0f) + 4 * static_cast<int>(y / 256.0f);
    s->height[k] = 3.0f + 4.0f * bow - 6.0f * groove;
    Rgb a = Scaled(Albedo(*s, kSteel, x, y, y, x), 0.7f + 0.25f * Jit(static_cast<uint32_t>(plate), 1, 1421));
    // The flows: streaks long down the wall, thickest under the ribs they spilled from.
    const float flow = s0::PeriodicFractal(x, y * 0.25f, 18.0f, 3, s->w, s->h / 4, 1422);
    const float below = (1.0f - Smooth(0.0f, 200.0f, v)) * Smooth(0.0f, 14.0f, v);
    const float ice = Smooth(0.5f, 0.66f, flow + 0.18f * below);
    s->height[k] += 6.0f * ice;
    a = Mix(a, Albedo(*s, kRime, x, y, 0.0f, 0.0f), ice * 0.8f + groove * 0.4f);
    s->albedo[k] = a;
    s->gloss[k] = Lerp(0.5f, 0.9f, ice);
  });
  // A conduit runs down the wall in its clamps.
  Tube(s, 430, -20, 430, 1044, 14, Raise(kIron, 14.0f, 14.0f, 0.9f));
  for (int j = 0; j < 8; ++j) {
    const float y = static_cast<float>(j) * 128.0f + 64.0f;
    Box(s, 430, y, 21, 6, 2, Raise(kSteel, 19.0f, 3.0f));
    Bolt(s, 413, y, 2.5f, kSteel);
    Bolt(s, 447, y, 2.5f, kSteel);
  }
  // Ribs across the shaft every 256 pixels, icicles hanging from each.
  for (int j = 0; j < 4; ++j) {
    const float y = static_cast<float>(j) * 256.0f;
    Box(s, 256, y, 300, 13, 3, Raise(kSteel, 14.0f, 5.0f, 0.85f));
    BoltLine(s, 8, y, 504, y, 24, 3.0f, kSteel);
    for (int i = 0; i < 22; ++i) {
      const uint32_t u = static_cast<uint32_t>(j * 32 + i);
      const float x = static_cast<float>(i) * 512.0f / 22.0f + 8.0f * Jit(u, 1, 1423);
      if (std::fabs(x - 430.0f) < 22.0f) continue;
      Icicle(s, x, y + 12.0f, 16.0f + 64.0f * Jit(u, 2, 1423) * Jit(u, 3, 1423), 7.0f + 7.0f * Jit(u, 4, 1423));
    }
  }
  // Two lamp sockets, one still lit, spilling violet on the ice round it.
  for (int i = 0; i < 2; ++i) {
    const float x = i ? 320.0f : 192.0f, y = i ? 896.0f : 384.0f;
    Disc(s, x, y, 17, Raise(kIron, 10.0f, 5.0f));
    Disc(s, x, y, 10, Raise(kRime, 14.0f, 8.0f, 0.9f));
    Shine(s, x, y, 12, kHiveLamp, i ? 0.25f : 0.6f);
    Shine(s, x, y, 70, Scaled(kHiveLamp, 0.5f), i ? 0.06f : 0.16f, false);
  }
}

void Girder(Surface* s) {
  // A truss girder: two flanges, a zigzag web of struts with their gusset plates, bolted end
  // plates; frost on the top flange.
  Layer flange = Raise(kSteel, 14.0f, 4.0f, 0.9f);
  flange.fibreAngle = 0.0f;
  Box(s, 256, 17, 246, 11, 2, flange);
  Box(s, 256, 111, 246, 11, 2, flange);
  const int bays = 8;
  std::vector<float> web;
  for (int i = 0; i <= bays; ++i) {
    web.push_back(26.0f + static_cast<float>(i) * 460.0f / static_cast<float>(bays));
    web.push_back((i & 1) ? 104.0f : 24.0f);
  }
  for (size_t i = 0; i + 3 < web.size(); i += 2) {
    Layer strut = Raise(kSteel, 10.0f, 6.0f, 0.8f);
    strut.fibreAngle = std::atan2(web[i + 3] - web[i + 1], web[i + 2] - web[i]);
    Tube(s, web[i], web[i + 1], web[i + 2], web[i + 3], 6.0f, strut);
  }
  for (size_t i = 0; i + 1 < web.size(); i += 2) {
    Disc(s, web[i], web[i + 1], 11, Raise(kIron, 17.0f, 3.0f));
    Bolt(s, web[i] - 4.0f, web[i + 1], 2.2f, kSteel);
    Bolt(s, web[i] + 4.0f, web[i + 1], 2.2f, kSteel);
  }
  for (float x : {12.0f, 500.0f}) {
    Box(s, x, 64, 11, 60, 3, Raise(kIron, 20.0f, 4.0f));
    BoltLine(s, x, 12, x, 116, 13, 2.6f, kSteel);
  }
  EachPixel(s, [&](size_t k, float x, float y) {
    if (s->alpha[k] <= 0.0f) return;
    const float frost = Smooth(0.45f, 0.7f, s->Noise(x, y, 22.0f, 3, 1431)) * (1.0f - Smooth(6.0f, 28.0f, y));
    const float rime = frost + 0.5f * Smooth(0.62f, 0.8f, s->Noise(x, y, 12.0f, 2, 1432));
    s->albedo[k] = Mix(s->albedo[k], Albedo(*s, kRime, x, y, 0.0f, 0.0f), Clamp01(rime) * 0.75f);
    s->height[k] += 2.0f * frost;
  });
}

// ---- tex3d_x1_03: things hanging in the shaft -------------------------------------------------

Rgb VioletLamp(float x, float y, int frame) {
  // A lamp in a cage of eight bars seen from above, the cap over its middle: the bars cut
  // its light into rays, and it gutters.
  static const float kFlicker[4] = {0.85f, 1.0f, 0.5f, 0.75f};
  const float f = kFlicker[frame];
  const float dx = x - 64.0f, dy = y - 64.0f, r = std::hypot(dx, dy);
  const float a = std::atan2(dy, dx);
  const float sector = kPi / 4.0f;
  float rel = std::fmod(a + 9.0f * kPi + sector * 0.5f, sector) - sector * 0.5f;
  // Bars: dark where they cross the bulb, their shadows widening outward as rays.
  const float lateral = std::fabs(rel) * std::min(r, 36.0f);
  const float bar = r > 7.0f ? 1.0f - Smooth(1.6f, 2.8f, lateral) : 0.0f;
  const float ring = std::exp(-((r - 36.0f) / 1.8f) * ((r - 36.0f) / 1.8f));
  const float cap = 1.0f - Smooth(5.0f, 7.5f, r);
  const float shade = (1.0f - 0.85f * bar) * (1.0f - 0.8f * ring) * (1.0f - 0.9f * cap);
  const float bulb = std::exp(-(r / 14.0f) * (r / 14.0f));
  const float halo = std::exp(-r / (18.0f + 6.0f * f));
  const float far = std::exp(-r / 44.0f);
  Rgb c = Scaled(Mix(kHiveLamp, kWhite, 0.35f), 0.75f * bulb * f);
  c = Added(c, Scaled(kHiveLamp, 0.45f * halo * f));
  c = Added(c, Scaled(Rgb{80, 40, 150}, 0.4f * far * (0.7f + 0.3f * f)));
  c = Scaled(c, shade);
  // The bars' edges toward the lamp catch its light.
  const float rim = r > 8.0f && r < 36.0f ? Smooth(1.2f, 2.0f, lateral) * (1.0f - Smooth(2.0f, 3.0f, lateral)) : 0.0f;
  c = Added(c, Scaled(Rgb{150, 110, 220}, rim * 0.5f * f * (1.0f - r / 40.0f)));
  // Falling off to nothing before the cell's edge.
  return Scaled(c, 1.0f - Smooth(48.0f, 63.0f, r));
}

void IceShard(Surface* s, int frame) {
  // A long six-sided crystal, broken at its foot, turning about its length: four frames make
  // a sixth of a turn, after which it looks the same again.
  const float phi = static_cast<float>(frame) * (kPi / 3.0f) / 4.0f;
  const float tilt = 0.1f + 0.05f * std::sin(static_cast<float>(frame) * kPi / 2.0f);
  const float ct = std::cos(tilt), st = std::sin(tilt);
  float vx[6], vz[6];
  for (int i = 0; i < 6; ++i) {
    const float a = phi + static_cast<float>(i) * kPi / 3.0f;
    vx[i] = std::sin(a);
    vz[i] = std::cos(a);
  }
  float halfWidth = 0.0f;
  for (int i = 0; i < 6; ++i) halfWidth = std::max(halfWidth, std::fabs(vx[i]));
  const float top = 14.0f, len = 222.0f, radius = 34.0f;
  EachPixel(s, [&](size_t k, float x, float y) {
    const float px = x + 0.5f - 64.0f, py = y + 0.5f - 128.0f;
    const float u = px * ct + py * st, v = -px * st + py * ct + 128.0f;
    const float t = (v - top) / len;
    // The foot is snapped off jaggedly.
    const float foot = 1.0f - 0.05f * (0.5f + 0.5f * std::sin(u * 0.16f + 1.0f)) - 0.025f * std::fabs(std::sin(u * 0.37f + 0.4f));
    if (t < 0.0f || t > foot) return;
    const float w = radius * std::pow(std::min(1.0f, t / 0.32f), 0.85f) * (1.0f - 0.12f * t);
    if (w < 0.5f) return;
    const float X = u / w;
    const float cover = Clamp01((halfWidth - std::fabs(X)) * w + 0.5f) * Clamp01((foot - t) * len + 0.5f);
    if (cover <= 0.0f) return;
    float z = 0.0f;
    int facet = 0;
    for (int i = 0; i < 6; ++i) {
      const int j = (i + 1) % 6;
      const float x0 = std::min(vx[i], vx[j]), x1 = std::max(vx[i], vx[j]);
      if (X < x0 || X > x1 || x1 - x0 < 1e-4f) continue;
      const float zz = vz[i] + (vz[j] - vz[i]) * (X - vx[i]) / (vx[j] - vx[i]);
      if (zz > z) z = zz, facet = i;
    }
    s->alpha[k] = cover;
    s->height[k] = 0.9f * w * z + 4.0f;
    // Deep ice is darker and bluer in the middle of a facet; the edges between facets and
    // the cracks inside catch white.
    float edge = 1.0f;
    for (int i = 0; i < 6; ++i)
      if (vz[i] > 0.0f) edge = std::min(edge, std::fabs(X - vx[i]) * w);
    Rgb a = Scaled(Albedo(*s, kRime, x, y, 0.0f, 0.0f), 0.85f);
    a = Mix(a, Rgb{52, 70, 108}, 0.5f * Smooth(3.0f, 10.0f, edge));
    a = Mix(a, Rgb{200, 216, 236}, (1.0f - Smooth(0.6f, 1.8f, edge)) * 0.6f);
    const float crack = std::pow(1.0f - std::fabs(2.0f * s->Noise(u * 0.6f + 200.0f, v * 0.3f, 20.0f, 2, 1441 + static_cast<uint32_t>(facet)) - 1.0f), 18.0f);
    a = Mix(a, Rgb{190, 206, 230}, crack * 0.5f);
    s->albedo[k] = a;
    s->gloss[k] = 0.95f;
    // A facet turned down and right holds a reflection of the lamps.
    const float nx = -(vz[(facet + 1) % 6] - vz[facet]);
    s->emit[k] = Scaled(Rgb{40, 20, 74}, Clamp01(nx * 1.2f) * (0.5f + 0.5f * t));
  });
}

}  // namespace

bool PaintFoundrySheets(const GenContext& ctx) {
  bool ok = true;
  {
    PixelImage sheet = NewSheet(kFrozenGroundSheet);
    Cell(&sheet, kFrozenGroundSheet, kSeqFrozenGround, FrostDeepLook(), false, true, true, [](Surface* s, int) { FrozenGround(s); });
    Cell(&sheet, kFrozenGroundSheet, kSeqFoundryRuin, FrostPropLook(), true, false, false, [](Surface* s, int) { FoundryRuin(s); });
    ok = WriteGamePicture(ctx, kFrozenGroundSheet.path, sheet) && ok;
  }
  {
    PixelImage sheet = NewSheet(kIceShaftSheet);
    Cell(&sheet, kIceShaftSheet, kSeqIceWall, FrostWallLook(), false, true, true, [](Surface* s, int) { IceWall(s); });
    Cell(&sheet, kIceShaftSheet, kSeqGirder, FrostPropLook(), true, false, false, [](Surface* s, int) { Girder(s); });
    ok = WriteGamePicture(ctx, kIceShaftSheet.path, sheet) && ok;
  }
  {
    PixelImage sheet = NewSheet(kShaftHangingSheet);
    GlowCell(&sheet, kShaftHangingSheet, kSeqVioletLamp, VioletLamp);
    Cell(&sheet, kShaftHangingSheet, kSeqIceShard, FrostPropLook(), true, false, false, IceShard);
    ok = WriteGamePicture(ctx, kShaftHangingSheet.path, sheet) && ok;
  }
  return ok;
}

}  // namespace art::xs
