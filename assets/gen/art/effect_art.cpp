// Explosions and effects (bakuhatu.bmp): fireballs that swell from white-hot to orange and
// break up into smoke, debris of bone, metal and flesh, sparks, muzzle flashes, exhaust,
// dark smoke for the multiplicative blend, and the large additive pieces of the boss
// attacks (beam, charge-up core, shock ring). Each sequence is painted for the way the
// particle of its number is drawn: opaque ones break up through holes as they age,
// additive ones simply dim, the multiplicative smoke thins toward white.
#include <cmath>

#include "art/art_paint.h"

namespace {

using namespace art;

float Age(int f, int frames) { return frames > 1 ? static_cast<float>(f) / static_cast<float>(frames - 1) : 0.0f; }
float Phase(int f, int frames) { return 2.0f * kPi * static_cast<float>(f) / static_cast<float>(frames); }

// An opaque fireball at age t (0..1): a billowing ball that swells, cools from white to
// orange to sooty red and is eaten away by holes.
Rgba Fireball(float x, float y, float cx, float cy, float radius, float t, uint32_t seed) {
  float dx = x - cx, dy = y - cy;
  float d = std::sqrt(dx * dx + dy * dy) / radius;
  float n = FractalNoise(x / (radius * 0.35f) + static_cast<float>(seed), y / (radius * 0.35f), 3, seed);
  float edge = 0.82f + 0.36f * n;
  if (d >= edge) return Rgba{Rgb{}, 0.0f};
  float inner = 1.0f - d / edge;
  float heat = Clamp01(inner * (1.25f - t) + 0.25f * (1.0f - t) + (n - 0.5f) * 0.4f);
  Rgb fire = Heat(0.3f + 0.7f * heat);
  Rgb soot = Mix(Rgb{70, 40, 40}, Rgb{130, 60, 40}, n);
  Rgb col = Mix(fire, soot, Smooth(0.45f, 1.0f, t) * (1.0f - heat));
  float holes = FractalNoise(x / (radius * 0.25f), y / (radius * 0.25f) + 7.0f, 2, seed + 9);
  float keep = Smooth(t * 0.78f - 0.05f, t * 0.78f + 0.05f, holes * 0.8f + inner * 0.5f);
  return Rgba{col, Smooth(0.0f, 0.06f, edge - d) * (t < 0.35f ? 1.0f : keep)};
}

void PaintFireballs(PixelImage* sheet, int sequence, float from, float to, uint32_t seed) {
  PaintFrames(kParticleSeqs, sequence, [&](CellRect c, int f, int frames) {
    float t = Age(f, frames);
    float cx = static_cast<float>(c.w) * 0.5f, cy = static_cast<float>(c.h) * 0.5f;
    float radius = static_cast<float>(c.w) * 0.5f * Lerp(from, to, std::sqrt(t));
    ShadeSolid(sheet, c, [&](float x, float y) { return Fireball(x, y, cx, cy, radius, t, seed); }, false, 0.5f, 2);
  });
}

// Smoke for the opaque blend: a lumpy grey puff that thins through holes.
void PaintSmoke(PixelImage* sheet, int sequence, Rgb light, Rgb dark, uint32_t seed) {
  PaintFrames(kParticleSeqs, sequence, [&](CellRect c, int f, int frames) {
    float t = Age(f, frames);
    float cx = static_cast<float>(c.w) * 0.5f, cy = static_cast<float>(c.h) * 0.5f;
    float radius = static_cast<float>(c.w) * 0.5f * (0.45f + 0.45f * std::sqrt(t));
    ShadeSolid(sheet, c, [&](float x, float y) {
      float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / radius;
      float n = FractalNoise(x / (radius * 0.4f), y / (radius * 0.4f), 3, seed);
      float edge = 0.8f + 0.3f * n;
      float holes = FractalNoise(x / (radius * 0.3f) + 3.0f, y / (radius * 0.3f), 2, seed + 1);
      float keep = Smooth(t * 0.8f - 0.05f, t * 0.8f + 0.05f, holes * 0.7f + (1.0f - d) * 0.4f);
      float lit = Clamp01(0.5f + (cx - x + cy - y) / (radius * 3.0f) + (n - 0.5f));
      return Rgba{Mix(dark, light, lit), Smooth(0.0f, 0.08f, edge - d) * keep};
    }, false, 0.5f, 2);
  });
}

// A tumbling piece of debris: the material, squashed to show it turning.
void PaintDebris(PixelImage* sheet, int sequence, int material, uint32_t seed, bool cog) {
  PaintFrames(kParticleSeqs, sequence, [&](CellRect c, int f, int frames) {
    Relief r = NewRelief(c.w, c.h);
    const float s = static_cast<float>(c.w) / 32.0f;
    const float squash = 0.45f + 0.55f * std::fabs(std::cos(Phase(f, frames) * 0.5f));
    const float cx = static_cast<float>(c.w) * 0.5f, cy = static_cast<float>(c.h) * 0.5f;
    if (cog) {
      for (int i = 0; i < 6; ++i) {
        float a = Phase(i, 6);
        Dome(&r, cx + 9.0f * s * std::cos(a), cy + 9.0f * s * squash * std::sin(a), 3.0f * s, 3.0f * s * squash, 3.0f * s, material);
      }
      Dome(&r, cx, cy, 9.0f * s, 9.0f * s * squash, 4.0f * s, material);
      Tint(&r, cx, cy, 3.0f * s, 3.0f * s * squash, kVoid);
      Groove(&r, cx, cy, cx, cy, 3.0f * s, 3.0f * s);
    } else {
      Rng rng(seed + static_cast<uint32_t>(f % 2));
      std::vector<float> poly;
      for (int i = 0; i < 6; ++i) {
        float a = Phase(i, 6) + rng.Unit() * 0.6f;
        float rad = (6.0f + 7.0f * rng.Unit()) * s;
        poly.push_back(cx + rad * std::cos(a));
        poly.push_back(cy + rad * squash * std::sin(a));
      }
      Plate(&r, poly, 5.0f * s, 2.0f * s, material);
      Bumps(&r, material, 1.5f * s, 2.0f * s, seed);
    }
    RenderRelief(r, sheet, c.x, c.y);
  });
}

// Additive light: halo and white heart.
Rgb GlowAt(float d, float radius, Rgb colour) {
  float q = d / radius;
  return Added(Scaled(colour, std::exp(-q * q * 2.2f)), Scaled(kWhite, std::exp(-q * q * 12.0f)));
}

void PaintSparkStars(PixelImage* sheet, int sequence, Rgb colour, bool additive) {
  PaintFrames(kParticleSeqs, sequence, [&](CellRect c, int f, int frames) {
    float t = Age(f, frames);
    float cx = static_cast<float>(c.w) * 0.5f, cy = static_cast<float>(c.h) * 0.5f;
    float size = static_cast<float>(c.w) * 0.5f * (1.0f - 0.55f * t);
    float turn = Phase(f, frames * 2);
    if (additive) {
      ShadeAdd(sheet, c, [&](float x, float y) {
        float dx = x - cx, dy = y - cy;
        float d = std::sqrt(dx * dx + dy * dy);
        float th = std::atan2(dy, dx) + turn;
        float rays = std::pow(std::fabs(std::cos(2.0f * th)), 12.0f) * (1.0f - Smooth(0.0f, size, d));
        return Scaled(Added(GlowAt(d, size * 0.35f, colour), Scaled(colour, rays)), 1.0f - 0.5f * t);
      });
    } else {
      ShadeSolid(sheet, c, [&](float x, float y) {
        float dx = x - cx, dy = y - cy;
        float th = std::atan2(dy, dx) + turn;
        float d = std::sqrt(dx * dx + dy * dy);
        float edge = size * (0.25f + 0.75f * std::pow(std::fabs(std::cos(2.0f * th)), 6.0f));
        float q = d / std::max(edge, 0.5f);
        return Rgba{Mix(kWhite, colour, Clamp01(q)), 1.0f - Smooth(0.9f, 1.0f, q)};
      }, false);
    }
  });
}

// ---- The large additive pieces -----------------------------------------------------------

void PaintBeam(PixelImage* sheet, CellRect c) {
  // Starts at the left edge (its anchor) and runs the full width; lightning-like strands.
  ShadeAdd(sheet, c, [&](float x, float y) {
    float dy = y - 32.0f;
    float n1 = ValueNoise(x / 18.0f, 1.0f, 401) - 0.5f;
    float n2 = ValueNoise(x / 9.0f, 5.0f, 402) - 0.5f;
    float core = std::exp(-dy * dy / 18.0f);
    float halo = std::exp(-dy * dy / 220.0f);
    float strand = std::exp(-(dy - n1 * 30.0f) * (dy - n1 * 30.0f) / 3.0f) +
                   std::exp(-(dy - n2 * 24.0f) * (dy - n2 * 24.0f) / 2.0f);
    float fadeIn = Smooth(0.0f, 24.0f, x) * (1.0f - Smooth(470.0f, 512.0f, x));
    Rgb col = Added(Scaled(Rgb{200, 80, 255}, halo * 0.8f + strand * 0.6f), Scaled(kWhite, core));
    return Scaled(col, fadeIn);
  });
}

void PaintChargeCore(PixelImage* sheet, CellRect c) {
  ShadeAdd(sheet, c, [&](float x, float y) {
    float dx = x - 128.0f, dy = y - 128.0f;
    float d = std::sqrt(dx * dx + dy * dy);
    float th = std::atan2(dy, dx);
    float swirl = std::pow(0.5f + 0.5f * std::sin(5.0f * th + d * 0.06f), 5.0f);
    float body = std::exp(-(d * d) / 2600.0f);
    float rays = std::pow(0.5f + 0.5f * std::cos(16.0f * th), 14.0f) * std::exp(-d / 70.0f) *
                 (1.0f - Smooth(90.0f, 126.0f, d));
    Rgb col = Scaled(Rgb{255, 60, 200}, body * (0.5f + 0.7f * swirl) + rays * 0.7f);
    return Added(col, Scaled(kWhite, std::exp(-(d * d) / 500.0f)));
  });
}

void PaintShockRing(PixelImage* sheet, CellRect c) {
  ShadeAdd(sheet, c, [&](float x, float y) {
    float dx = x - 128.0f, dy = y - 128.0f;
    float d = std::sqrt(dx * dx + dy * dy);
    float ring = std::exp(-((d - 112.0f) * (d - 112.0f)) / 20.0f);
    float inner = Smooth(60.0f, 112.0f, d) * (1.0f - Smooth(112.0f, 118.0f, d)) * 0.25f;
    float n = FractalNoise(x / 20.0f, y / 20.0f, 2, 411);
    return Added(Scaled(Rgb{255, 190, 120}, inner * (0.6f + 0.8f * n)),
                 Added(Scaled(Rgb{255, 150, 80}, ring), Scaled(kWhite, ring * ring * 0.8f)));
  });
}

void PaintStreak(PixelImage* sheet, CellRect c, Rgb colour) {
  const float cx = static_cast<float>(c.w) * 0.5f, cy = static_cast<float>(c.h) * 0.5f;
  const float half = static_cast<float>(c.w) * 0.42f;
  ShadeAdd(sheet, c, [&](float x, float y) {
    float u = (x - cx) / half;
    float dy = y - cy;
    float width = 4.0f * std::max(0.0f, 1.0f - u * u);
    if (width <= 0.0f) return Rgb{};
    return Scaled(GlowAt(std::fabs(dy), width + 0.5f, colour), std::max(0.0f, 1.0f - u * u));
  });
}

void PaintRimSpark(PixelImage* sheet, int sequence, float scale) {
  // Sparks thrown off the rim of the shield: a short bright arc that thins away.
  PaintFrames(kParticleSeqs, sequence, [&](CellRect c, int f, int frames) {
    float t = Age(f, frames);
    float cx = static_cast<float>(c.w) * 0.5f;
    float cy = static_cast<float>(c.h) + 40.0f * scale;
    float rad = 40.0f * scale + 8.0f * scale * t;
    ShadeAdd(sheet, c, [&](float x, float y) {
      float dx = x - cx, dy = y - cy;
      float d = std::sqrt(dx * dx + dy * dy);
      float th = std::atan2(dy, dx) + kPi / 2.0f;
      float span = 0.6f * (1.0f - 0.4f * t);
      float along = 1.0f - Smooth(span * 0.5f, span, std::fabs(th));
      float w = (2.2f - 1.4f * t) * scale;
      float line = std::exp(-((d - rad) * (d - rad)) / (w * w)) * along;
      return Scaled(Added(Scaled(kTealGlow, line), Scaled(kWhite, line * line * 0.7f)), 1.0f - 0.6f * t);
    });
  });
}

bool GenerateEffects(const GenContext& ctx) {
  const SheetLayout* layout = FindSheet("data\\bakuhatu.bmp");
  PixelImage sheet = NewSheet(*layout);

  PaintFireballs(&sheet, 0, 0.35f, 0.95f, 501);
  PaintFireballs(&sheet, 1, 0.3f, 0.98f, 503);
  PaintDebris(&sheet, 2, kGunmetal, 511, false);
  PaintDebris(&sheet, 3, kFlesh, 513, false);
  PaintSparkStars(&sheet, 4, kYellow, false);
  PaintDebris(&sheet, 5, kBrass, 515, true);
  PaintFireballs(&sheet, 6, 0.3f, 0.9f, 517);
  PaintDebris(&sheet, 7, kBone, 519, false);
  PaintSmoke(&sheet, 8, Rgb{200, 190, 190}, Rgb{90, 80, 90}, 521);
  PaintSparkStars(&sheet, 9, kOrange, false);
  PaintFireballs(&sheet, 10, 0.4f, 0.9f, 523);
  PaintFireballs(&sheet, 11, 0.3f, 0.95f, 525);
  // 12: muzzle flash, additive: a white heart with a cross of orange light.
  PaintFrames(kParticleSeqs, 12, [&](CellRect c, int, int) {
    ShadeAdd(&sheet, c, [&](float x, float y) {
      float dx = x - 32.0f, dy = y - 32.0f;
      float d = std::sqrt(dx * dx + dy * dy);
      float cross = std::exp(-std::fabs(dx) * 0.7f) * std::exp(-std::fabs(dy) / 12.0f) +
                    std::exp(-std::fabs(dy) * 0.7f) * std::exp(-std::fabs(dx) / 12.0f);
      return Added(GlowAt(d, 16.0f, Rgb{255, 120, 60}), Scaled(Rgb{255, 220, 160}, cross * 0.8f));
    });
  });
  PaintFireballs(&sheet, 13, 0.35f, 0.97f, 527);
  PaintDebris(&sheet, 14, kGunmetal, 529, false);
  PaintDebris(&sheet, 15, kFlesh, 531, false);
  PaintFireballs(&sheet, 16, 0.4f, 0.95f, 533);
  // 17: tongues of flame.
  PaintFrames(kParticleSeqs, 17, [&](CellRect c, int f, int frames) {
    float t = Age(f, frames);
    ShadeSolid(&sheet, c, [&](float x, float y) {
      float u = (x - 32.0f) / (12.0f + 4.0f * t);
      float v = (y - 10.0f) / 46.0f;
      float n = FractalNoise(x / 8.0f, y / 8.0f + static_cast<float>(f) * 1.3f, 3, 535);
      float width = (1.0f - v) * std::sqrt(Clamp01(v)) * 2.0f;
      float q = std::fabs(u) / std::max(width + (n - 0.5f) * 0.6f, 0.01f);
      if (v < 0.0f || v > 1.0f) return Rgba{Rgb{}, 0.0f};
      return Rgba{Heat(Clamp01(1.0f - q * 0.7f - v * 0.3f)), 1.0f - Smooth(0.85f, 1.0f, q)};
    }, false, 0.5f, 2);
  });
  PaintSmoke(&sheet, 18, Rgb{170, 150, 175}, Rgb{70, 55, 80}, 537);
  // 19: dark smoke, drawn multiplicatively: sooty in the middle, fading to white.
  PaintFrames(kParticleSeqs, 19, [&](CellRect c, int f, int frames) {
    float t = Age(f, frames);
    float radius = 14.0f + 16.0f * std::sqrt(t);
    ShadeMultiply(&sheet, c, [&](float x, float y) {
      float d = std::sqrt((x - 32.0f) * (x - 32.0f) + (y - 32.0f) * (y - 32.0f));
      float n = FractalNoise(x / 9.0f + static_cast<float>(f) * 0.4f, y / 9.0f, 3, 539);
      float dens = Clamp01((1.0f - d / (radius * (0.8f + 0.4f * n))) * 1.6f) * (1.0f - 0.6f * t);
      return Rgba{Rgb{60, 48, 50}, dens};
    });
  });
  PaintSmoke(&sheet, 20, Rgb{190, 185, 180}, Rgb{90, 85, 90}, 541);
  // 21: the claws' exhaust, additive: an orange puff with a teal edge, shrinking.
  PaintFrames(kParticleSeqs, 21, [&](CellRect c, int f, int frames) {
    float t = Age(f, frames);
    ShadeAdd(&sheet, c, [&](float x, float y) {
      float d = std::sqrt((x - 16.0f) * (x - 16.0f) + (y - 16.0f) * (y - 16.0f));
      Rgb col = Mix(Rgb{255, 150, 50}, Rgb{60, 200, 220}, t);
      return Scaled(GlowAt(d, 10.0f - 5.0f * t, col), 1.0f - 0.6f * t);
    });
  });
  PaintFrames(kParticleSeqs, 22, [&](CellRect c, int, int) { PaintBeam(&sheet, c); });
  PaintFrames(kParticleSeqs, 23, [&](CellRect c, int, int) { PaintChargeCore(&sheet, c); });
  PaintFrames(kParticleSeqs, 24, [&](CellRect c, int, int) { PaintShockRing(&sheet, c); });
  PaintFrames(kParticleSeqs, 25, [&](CellRect c, int, int) { PaintStreak(&sheet, c, kOrange); });
  PaintFrames(kParticleSeqs, 26, [&](CellRect c, int, int) {
    ShadeAdd(&sheet, c, [&](float x, float y) {
      return GlowAt(std::sqrt((x - 8.0f) * (x - 8.0f) + (y - 8.0f) * (y - 8.0f)), 5.0f, kCyan);
    });
  });
  PaintFrames(kParticleSeqs, 27, [&](CellRect c, int, int) {
    ShadeAdd(&sheet, c, [&](float x, float y) {
      return GlowAt(std::sqrt((x - 8.0f) * (x - 8.0f) + (y - 8.0f) * (y - 8.0f)), 5.0f, kMagenta);
    });
  });
  PaintRimSpark(&sheet, 28, 1.0f);
  PaintRimSpark(&sheet, 29, 0.3f);
  PaintFrames(kParticleSeqs, 30, [&](CellRect c, int, int) { PaintStreak(&sheet, c, Rgb{255, 70, 210}); });
  // 31: the missiles' smoke trail, opaque, thinning away over its sixteen frames.
  PaintSmoke(&sheet, 31, Rgb{230, 225, 220}, Rgb{120, 115, 125}, 543);
  PaintFrames(kParticleSeqs, 32, [&](CellRect c, int, int) {
    ShadeAdd(&sheet, c, [&](float x, float y) {
      return GlowAt(std::sqrt((x - 32.0f) * (x - 32.0f) + (y - 32.0f) * (y - 32.0f)), 18.0f,
                    Rgb{230, 110, 255});
    });
  });
  // 127 stays a single pixel of colour key.
  return WriteGamePicture(ctx, layout->path, sheet);
}

}  // namespace

K2_GENERATOR("art_effects", GenerateEffects);
