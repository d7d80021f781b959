#include "art/anim_channels.h"

#include <algorithm>
#include <cmath>

namespace art::anim {

namespace {

float Wrapped(float t) { return t - std::floor(t); }

// The angle from b to a, -pi..pi.
float AngleBetween(float a, float b) {
  float d = std::fmod(a - b, 2.0f * kPi);
  if (d > kPi) d -= 2.0f * kPi;
  if (d < -kPi) d += 2.0f * kPi;
  return d;
}


int LoopFrame(int frame, int frames) {
  if (frames <= 0) return 0;
  const int f = frame % frames;
  return f < 0 ? f + frames : f;
}

// A pixel that closes the silhouette: painted, with the colour key beside it.
bool OnSilhouette(const PixelImage& img, int x, int y) {
  return GetPixel(img, x - 1, y) == kColourKey || GetPixel(img, x + 1, y) == kColourKey ||
         GetPixel(img, x, y - 1) == kColourKey || GetPixel(img, x, y + 1) == kColourKey;
}

// Painters keep off the two outermost rows and columns of the cell, so their outline
// closes inside it.
float InsideCell(CellRect c, float px, float py) {
  return px >= 2.0f && py >= 2.0f && px <= static_cast<float>(c.w) - 2.0f && py <= static_cast<float>(c.h) - 2.0f
             ? 1.0f
             : 0.0f;
}

}  // namespace

float Cycle(int frame, int frames, float phase) {
  if (frames <= 0) return Wrapped(phase);
  return Wrapped(static_cast<float>(LoopFrame(frame, frames)) / static_cast<float>(frames) + phase);
}

float Breath(int frame, int frames, float phase) {
  return 0.5f + 0.5f * std::cos(2.0f * kPi * Cycle(frame, frames, phase));
}

float Swell(int frame, int frames, float depth, float phase) {
  return 1.0f + depth * (Breath(frame, frames, phase) - 0.5f);
}

float Pulse(int frame, int frames, float phase, float decay) {
  return std::exp(-decay * Cycle(frame, frames, phase));
}

float Blink(int frame, int frames, float phase, float shut) {
  // The distance round the loop from the middle of the blink, 0..0.5.
  const float t = Cycle(frame, frames, -phase);
  const float d = std::min(t, 1.0f - t);
  const float half = 0.5f * Clamp01(shut);
  // One frame's width of half-open lid either side of the shut span.
  const float soft = frames > 0 ? 1.0f / static_cast<float>(frames) : 0.1f;
  return Clamp01((d - half) / soft + 0.5f);
}

float Chase(int frame, int frames, int index, int count) {
  if (count <= 1) return 1.0f;
  const float head = Cycle(frame, frames) * static_cast<float>(count);
  const float age = Wrapped((head - static_cast<float>(index)) / static_cast<float>(count)) *
                    static_cast<float>(count);
  if (age < 1.0f) return 1.0f;
  return Clamp01(1.0f - age / (0.5f * static_cast<float>(count) + 0.5f));
}

float Turn(int frame, int frames, float turns, float phase) {
  const float t = frames > 0 ? static_cast<float>(LoopFrame(frame, frames)) / static_cast<float>(frames) : 0.0f;
  return 2.0f * kPi * (turns * t + phase);
}

float Flicker(int frame, int frames, uint32_t seed, float floor) {
  const uint32_t h =
      MixBits(static_cast<uint32_t>(LoopFrame(frame, frames)) * 0x9E3779B9u ^ MixBits(seed + 0x51u));
  const float u = static_cast<float>(h >> 8) / 16777216.0f;
  return floor + (1.0f - floor) * u;
}

Facing Revolve(float longitude, float turn) {
  const float a = longitude + turn;
  return Facing{std::sin(a), std::cos(a)};
}

float LitSide(float angle, float sweep, float width) {
  const float c = std::cos(AngleBetween(angle, sweep));
  const float edge = 1.0f - 2.0f * Clamp01(width);
  const float v = Clamp01((c - edge) / std::max(1e-3f, 1.0f - edge));
  return v * v * (3.0f - 2.0f * v);
}

// ---- Painters ----------------------------------------------------------------------------

namespace {

// Light added onto the painted pixels round (x, y), weighted by the direction from it.
template <typename Shape>
void AddLight(PixelImage* sheet, CellRect c, float x, float y, float radius, Rgb colour, float strength,
              Shape shape) {
  if (radius <= 0.0f || strength <= 0.0f) return;
  const int x0 = std::max(0, static_cast<int>(std::floor(x - radius)));
  const int x1 = std::min(c.w - 1, static_cast<int>(std::ceil(x + radius)));
  const int y0 = std::max(0, static_cast<int>(std::floor(y - radius)));
  const int y1 = std::min(c.h - 1, static_cast<int>(std::ceil(y + radius)));
  // Decide every pixel on the picture as it was, so the glow does not spread over itself.
  std::vector<uint32_t> lit;
  std::vector<int> where;
  for (int py = y0; py <= y1; ++py)
    for (int px = x0; px <= x1; ++px) {
      const int sx = c.x + px, sy = c.y + py;
      const uint32_t p = GetPixel(*sheet, sx, sy);
      // The outline stays dark, so the silhouette stays closed over any background.
      if (p == kColourKey || OnSilhouette(*sheet, sx, sy)) continue;
      const float dx = static_cast<float>(px) + 0.5f - x, dy = static_cast<float>(py) + 0.5f - y;
      const float k = Clamp01(1.0f - std::sqrt(dx * dx + dy * dy) / radius) * shape(dx, dy);
      if (k <= 0.0f) continue;
      // Bright metal takes less of the light than dark, so highlights do not burn to white.
      const Rgb was = Unpack(p);
      const float room = 1.0f - 0.8f * (0.299f * was.r + 0.587f * was.g + 0.114f * was.b) / 255.0f;
      lit.push_back(Opaque(Added(was, Scaled(colour, strength * k * k * room))));
      where.push_back(sy * sheet->w + sx);
    }
  for (size_t i = 0; i < lit.size(); ++i) sheet->pixels[static_cast<size_t>(where[i])] = lit[i];
}

}  // namespace

void AddGlow(PixelImage* sheet, CellRect c, float x, float y, float radius, Rgb colour, float strength) {
  AddLight(sheet, c, x, y, radius, colour, strength, [](float, float) { return 1.0f; });
}

void AddSweep(PixelImage* sheet, CellRect c, float x, float y, float radius, float sweep, float width,
              Rgb colour, float strength) {
  AddLight(sheet, c, x, y, radius, colour, strength, [&](float dx, float dy) {
    // The lamp itself shines every way; its reflector throws the beam.
    const float near = Clamp01(1.5f - std::sqrt(dx * dx + dy * dy) / (0.15f * radius));
    return std::max(near, LitSide(std::atan2(dy, dx), sweep, width));
  });
}

void PaintMuzzleFlash(PixelImage* sheet, CellRect c, float x, float y, float angle, float length,
                      uint32_t seed) {
  const float ca = std::cos(angle), sa = std::sin(angle);
  Rng rng(0xF1A5u + seed);
  // The tongue and four spikes: their angle off the barrel, length and width as parts of
  // the whole length, each a little different per seed.
  struct Spike {
    float off, len, half;
  };
  Spike spikes[5] = {{0.0f, 1.0f, 0.30f}, {0.55f, 0.7f, 0.13f}, {-0.55f, 0.7f, 0.13f},
                     {1.25f, 0.45f, 0.10f}, {-1.25f, 0.45f, 0.10f}};
  for (Spike& s : spikes) {
    s.off += (rng.Unit() - 0.5f) * 0.25f;
    s.len *= 0.85f + 0.3f * rng.Unit();
  }
  const float core = 0.2f * length;
  AddGlow(sheet, c, x, y, length * 0.9f, Rgb{255, 170, 70}, 0.55f);
  ShadeSolid(sheet, c, [&](float px, float py) {
    const float dx = px - x, dy = py - y;
    const float u = dx * ca + dy * sa, v = -dx * sa + dy * ca;
    const float d = std::sqrt(dx * dx + dy * dy);
    float cover = 1.0f - Smooth(core - 0.5f, core + 0.5f, d);
    float reach = d < core ? 0.0f : 1.0f;  // how far out along a spike, 0..1
    for (const Spike& s : spikes) {
      const float cs = std::cos(s.off), sn = std::sin(s.off);
      const float along = u * cs + v * sn, side = std::fabs(-u * sn + v * cs);
      const float len = s.len * length;
      if (along < 0.0f || along > len) continue;
      const float t = along / len;
      const float half = s.half * length * (1.0f - t) + 0.3f;
      const float k = 1.0f - Smooth(half - 0.5f, half + 0.5f, side);
      if (k > 0.0f) reach = std::min(reach, t);
      cover = std::max(cover, k);
    }
    const float heat = d < core ? 1.0f - 0.3f * d / core : 0.7f * (1.0f - reach);
    Rgb col = heat > 0.6f ? Mix(kYellow, Rgb{255, 250, 225}, (heat - 0.6f) / 0.4f)
                          : Mix(kOrange, kYellow, heat / 0.6f);
    return Rgba{col, cover * InsideCell(c, px, py)};
  }, true);
}

void PaintExhaust(PixelImage* sheet, CellRect c, float x, float y, float angle, float length,
                  float width, float flicker, uint32_t seed) {
  const float ca = std::cos(angle), sa = std::sin(angle);
  const float len = length * (0.75f + 0.35f * Clamp01(flicker));
  ShadeSolid(sheet, c, [&](float px, float py) {
    const float dx = px - x, dy = py - y;
    const float along = dx * ca + dy * sa, side = -dx * sa + dy * ca;
    if (along < -1.0f || along > len + 2.0f) return Rgba{kOrange, 0.0f};
    const float t = Clamp01(along / len);
    // A ragged edge that licks back along the flame.
    const float rag = FractalNoise(along * 0.35f, side * 0.35f + 3.0f, 2, seed);
    const float half = width * (1.0f - t * t) * (0.8f + 0.5f * rag) + 0.2f;
    const float q = std::fabs(side) / half;
    const float hot = Clamp01(1.0f - t * 1.2f - q * 0.5f) * (0.6f + 0.4f * flicker);
    Rgb col = Mix(kOrange, Rgb{255, 240, 190}, hot);
    col = Mix(col, Rgb{190, 45, 20}, Smooth(0.55f, 1.0f, t));
    return Rgba{col, (1.0f - Smooth(0.75f, 1.0f, q)) * (1.0f - Smooth(0.85f, 1.0f, along / len)) * InsideCell(c, px, py)};
  }, true);
}

}  // namespace art::anim
