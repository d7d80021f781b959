// Fire and smoke of the explosion sheet. A fireball is one star-shaped billowing body:
// its silhouette is a function of the direction only and its density falls from the middle
// outwards, so however it is thinned it never opens a hole inside. Heat runs from the heart
// to the rim and from the first frame to the last; where it is gone the body is smoke, lit
// from the upper left like every sprite of the game.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/effect_art.h"

namespace art::fx {

namespace {

// Light from the upper left and in front, as on every relief sprite.
constexpr float kLightX = -0.52f, kLightY = -0.62f, kLightZ = 0.59f;

float Lambert(float nx, float ny, float nz) {
  const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
  if (len <= 0.0f) return 0.0f;
  return std::max(0.0f, (nx * kLightX + ny * kLightY + nz * kLightZ) / len);
}

// Smoke's own colours: warm dark grey; kept dim so that smoke never outshines the fire it
// follows, and so that where a cell is also drawn added it leaves only a faint haze.
constexpr Rgb kSmokeDark{24, 20, 22};
constexpr Rgb kSmokeLight{104, 94, 90};

}  // namespace

Rgb FireRamp(float h) {
  static const std::vector<Rgb> kStops = {
      {74, 12, 8}, {170, 32, 10}, {250, 108, 22}, {255, 200, 64}, {255, 250, 228}};
  return Ramp(kStops, h);
}

// The billows of a fireball: a central ball and a ring of lobes that overlap it, in units of
// the fireball's radius. Each lobe runs a little hotter or cooler than its neighbours.
struct Billow {
  float x, y, z, r, bias;
};

std::vector<Billow> Billows(uint32_t seed) {
  Rng rng(seed);
  std::vector<Billow> out;
  out.push_back({0.0f, 0.0f, 0.25f, 0.66f, 0.08f});
  const int lobes = 9;
  const float turn = rng.Unit() * 2.0f * kPi;
  for (int i = 0; i < lobes; ++i) {
    const float a = turn + 2.0f * kPi * (static_cast<float>(i) + 0.35f * rng.Unit()) / lobes;
    const float d = 0.5f + 0.14f * rng.Unit();
    out.push_back({d * std::cos(a), d * std::sin(a), 0.0f, 0.36f + 0.14f * rng.Unit(),
                   (rng.Unit() - 0.5f) * 0.3f});
  }
  // A few smaller billows on top, which give the middle its relief.
  for (int i = 0; i < 4; ++i) {
    const float a = rng.Unit() * 2.0f * kPi, d = 0.32f * rng.Unit();
    out.push_back({d * std::cos(a), d * std::sin(a), 0.42f, 0.3f + 0.08f * rng.Unit(),
                   (rng.Unit() - 0.5f) * 0.25f});
  }
  return out;
}

// Polynomial smooth maximum: a and b melt together over k.
float SoftMax(float a, float b, float k) {
  const float h = Clamp01(0.5f + 0.5f * (a - b) / k);
  return Lerp(b, a, h) + k * h * (1.0f - h);
}

// The surface of the billows at a point (in radii): its height, how deep inside the
// silhouette the point lies (in radii), and the billow on top.
struct BillowSample {
  float height = -1e9f, depth = -1e9f;
  int top = -1;
  float bias = 0.0f;  // the billows' heat, melted like their surface
};

BillowSample SampleBillows(const std::vector<Billow>& billows, float px, float py,
                           float spread, float size, float wobble) {
  BillowSample s;
  float best = -1e9f, weight = 0.0f;
  for (size_t i = 0; i < billows.size(); ++i) {
    const Billow& b = billows[i];
    const float r = b.r * size * (1.0f + wobble);
    const float dx = px - b.x * spread, dy = py - b.y * spread;
    const float d = std::sqrt(dx * dx + dy * dy);
    // Outside its disc a billow falls away steeply, so neighbours only melt at the seams.
    const float h = b.z + (d < r ? std::sqrt(r * r - d * d) : -(d - r) * 3.0f);
    if (h > best) best = h, s.top = static_cast<int>(i);
    s.height = i == 0 ? h : SoftMax(s.height, h, 0.12f);
    s.depth = i == 0 ? r - d : SoftMax(s.depth, r - d, 0.08f);
    const float w = std::exp(std::min(h, 2.0f) * 12.0f);
    s.bias += w * b.bias;
    weight += w;
  }
  if (weight > 0.0f) s.bias /= weight;
  return s;
}

void PaintFireballs(PixelImage* sheet, int sequence, const FireballStyle& style) {
  const std::vector<Billow> billows = Billows(style.seed);
  PaintFrames(kParticleSeqs, sequence, [&](CellRect c, int f, int frames) {
    const float t = Age(f, frames);
    const float cx = static_cast<float>(c.w) * 0.5f, cy = static_cast<float>(c.h) * 0.5f;
    // The lobes reach 1.15 radii out at most; the cell keeps one empty pixel all round.
    const float room = (std::min(cx, cy) - 1.0f) / 1.15f;
    const float radius = room * Lerp(style.from, style.to, std::sqrt(t));
    // Heat of the heart over the lifetime: white-hot at first, yellow, orange, red, and
    // gone at the last frame.
    const float core = style.heat * 1.25f * std::pow(1.0f - t, 1.1f);
    // From the middle of its life the body thins: the billows draw in and shrink, and the
    // dithered rim widens inwards.
    const float thin = Smooth(0.45f, 1.0f, t);
    const float spread = 1.0f - 0.12f * thin, size = 1.0f - 0.14f * thin;
    const float rim = style.rim * (1.0f + 1.2f * thin);
    const float cover = style.cover * (1.0f + 1.2f * thin);
    const float seed = static_cast<float>(style.seed % 97);
    ShadeDithered(sheet, c, [&](float x, float y) {
      const float px = (x - cx) / radius, py = (y - cy) / radius;
      const float churn = FractalNoise(px * 2.2f + seed, py * 2.2f + t * 0.7f, style.octaves,
                                       style.seed + 3);
      const float wobble = 0.22f * (churn - 0.5f);
      const BillowSample s = SampleBillows(billows, px, py, spread, size, wobble);
      const float depth = s.depth * radius;  // pixels inside the silhouette
      if (s.top < 0 || depth <= 0.0f) return Rgba{Rgb{}, 0.0f};
      // The normal from the melted surface.
      const float e = 0.04f;
      const float hx = SampleBillows(billows, px + e, py, spread, size, wobble).height -
                       SampleBillows(billows, px - e, py, spread, size, wobble).height;
      const float hy = SampleBillows(billows, px, py + e, spread, size, wobble).height -
                       SampleBillows(billows, px, py - e, spread, size, wobble).height;
      const float lit = Lambert(-hx / (2.0f * e), -hy / (2.0f * e), 1.0f);
      const float rho = std::sqrt(px * px + py * py);
      // Heat: hottest in the heart, cooler outwards and on the shaded side, each billow
      // its own shade of it.
      const float h = core * (1.0f - 0.5f * rho * rho + s.bias) + 0.16f * (lit - 0.5f) +
                      0.2f * (churn - 0.5f) - 0.06f;
      // Fire gives off its own light: its billows show as hotter and cooler colour, not
      // as grey shade.
      const Rgb fire = FireRamp(Clamp01(h + 0.1f * (lit - 0.5f)));
      // Smoke: lit billows, glowing warm from the fire inside while there is any.
      const float shade = Clamp01(0.1f + 0.9f * lit + 0.3f * (churn - 0.5f));
      Rgb smoke = Mix(kSmokeDark, kSmokeLight, shade);
      smoke = Added(smoke, Scaled(FireRamp(Clamp01(h + 0.3f)), 0.35f * Clamp01(core)));
      const float fiery = Smooth(0.02f, 0.26f, h);
      Rgb col = Mix(smoke, fire, std::max(fiery, 1.0f - style.smoke));
      // The rim sinks toward black over its outer pixels, so neither the colour key nor the
      // scenery meets full fire in one step.
      col = Scaled(col, Lerp(0.1f, 1.0f, Smooth(0.0f, rim * 1.6f, depth)));
      return Rgba{col, Smooth(0.0f, cover, depth)};
    });
  });
}

void PaintSmoke(PixelImage* sheet, int sequence, Rgb light, Rgb dark, bool loop,
                uint32_t seed) {
  const std::vector<Billow> billows = Billows(seed);
  PaintFrames(kParticleSeqs, sequence, [&](CellRect c, int f, int frames) {
    const float t = loop ? 0.4f : Age(f, frames);
    const float phase = Phase(f, frames);
    const float cx = static_cast<float>(c.w) * 0.5f, cy = static_cast<float>(c.h) * 0.5f;
    const float room = (std::min(cx, cy) - 1.0f) / 1.15f;
    const float radius = room * (loop ? 0.92f : 0.55f + 0.43f * std::sqrt(t));
    const float rim = std::max(1.5f, radius * 0.14f);
    // Thinning: the dithered rim widens inwards; the middle stays whole.
    const float thin = loop ? 0.0f : Smooth(0.5f, 1.0f, t);
    // A looping cloud billows in place: its noise is read round a circle.
    const float nx = loop ? 0.6f * std::cos(phase) : t, ny = loop ? 0.6f * std::sin(phase) : 0.0f;
    ShadeDithered(sheet, c, [&](float x, float y) {
      const float px = (x - cx) / radius, py = (y - cy) / radius;
      const float n = FractalNoise(px * 2.0f + nx, py * 2.0f + ny, 3, seed);
      const float wobble = 0.26f * (n - 0.5f);
      const BillowSample s = SampleBillows(billows, px, py, 1.0f, 1.0f, wobble);
      const float depth = s.depth * radius;
      if (s.top < 0 || depth <= 0.0f) return Rgba{Rgb{}, 0.0f};
      const float e = 0.05f;
      const float hx = SampleBillows(billows, px + e, py, 1.0f, 1.0f, wobble).height -
                       SampleBillows(billows, px - e, py, 1.0f, 1.0f, wobble).height;
      const float hy = SampleBillows(billows, px, py + e, 1.0f, 1.0f, wobble).height -
                       SampleBillows(billows, px, py - e, 1.0f, 1.0f, wobble).height;
      const float lit = Lambert(-hx / (2.0f * e), -hy / (2.0f * e), 1.0f);
      Rgb col = Mix(dark, light, Clamp01(0.1f + 0.9f * lit + 0.35f * (n - 0.5f)));
      col = Scaled(col, Lerp(0.45f, 1.0f, Smooth(0.0f, rim * 1.6f, depth)));
      // Never so wide that the dither reaches the middle of a small puff.
      return Rgba{col, Smooth(0.0f, std::min(rim * (1.0f + 1.5f * thin), radius * 0.3f), depth)};
    });
  });
}

void PaintFlames(PixelImage* sheet, int sequence, uint32_t seed) {
  PaintFrames(kParticleSeqs, sequence, [&](CellRect c, int f, int frames) {
    const float phase = Phase(f, frames);
    const float w = static_cast<float>(c.w), h = static_cast<float>(c.h);
    const float cx = w * 0.5f;
    ShadeDithered(sheet, c, [&](float x, float y) {
      // v runs from the root (bottom) to the tip (top) of the tongue.
      const float v = (h - 6.0f - y) / (h - 12.0f);
      if (v < 0.0f || v > 1.0f) return Rgba{Rgb{}, 0.0f};
      // The flicker loops: the noise is read round a circle.
      const float n = FractalNoise(x / 9.0f + 1.3f * std::cos(phase), y / 9.0f + 1.3f * std::sin(phase), 3, seed);
      const float sway = (n - 0.5f) * 10.0f * v;
      const float half = w * 0.26f * std::sqrt(std::max(0.0f, 1.0f - v)) * (0.35f + 0.65f * std::sqrt(v * 4.0f > 1.0f ? 1.0f : v * 4.0f));
      const float dx = std::fabs(x - cx - sway);
      if (dx >= half) return Rgba{Rgb{}, 0.0f};
      const float inside = half - dx;
      const float heat = Clamp01((1.0f - dx / half) * (1.05f - 0.75f * v) + 0.25f * (n - 0.5f));
      Rgb col = Scaled(FireRamp(heat), Lerp(0.12f, 1.0f, Smooth(0.0f, 4.0f, inside)) *
                                           Lerp(1.0f, 0.35f, Smooth(0.6f, 1.0f, v)));
      return Rgba{col, Smooth(0.0f, 2.5f, inside) * (1.0f - Smooth(0.75f, 1.0f, v) * 0.6f)};
    });
  });
}

void PaintDarkSmoke(PixelImage* sheet, int sequence, uint32_t seed) {
  PaintFrames(kParticleSeqs, sequence, [&](CellRect c, int f, int frames) {
    const float t = Age(f, frames);
    const float cx = static_cast<float>(c.w) * 0.5f, cy = static_cast<float>(c.h) * 0.5f;
    const float radius = (std::min(cx, cy) - 2.0f) / 1.2f * (0.55f + 0.45f * std::sqrt(t));
    ShadeMultiply(sheet, c, [&](float x, float y) {
      const float dx = x - cx, dy = y - cy;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float n = FractalNoise(x / 9.0f + static_cast<float>(f) * 0.4f, y / 9.0f, 3, seed);
      const float q = d / (radius * (0.8f + 0.4f * n));
      // Soot: densest in the middle, falling off smoothly to nothing; the lit upper left is
      // a little thinner, so the cloud has a shape and not only a shadow.
      const float lit = Clamp01(0.5f - (dx + dy) / (radius * 3.0f));
      const float dens = Smooth(1.0f, 0.25f, q) * (0.95f - 0.55f * t) * (1.0f - 0.25f * lit);
      return Rgba{Mix(Rgb{52, 40, 44}, Rgb{90, 74, 70}, lit), dens};
    });
  });
}

}  // namespace art::fx
