// Explosions and effects (bakuhatu.bmp): fireballs that swell white-hot and cool through
// yellow, orange and red into shaded smoke, debris of metal and flesh that tumbles, sparks,
// muzzle flashes, exhaust, dark smoke for the multiplicative blend, and the large additive
// pieces of the boss attacks (beam, charge-up core, shock ring). Each sequence is painted
// for the way the particle of its number is drawn (see effect_art.h): opaque ones fall off
// at the rim through dark colour and dither, additive ones through their light, the
// multiplicative smoke thins toward white. The large blast (13) is drawn doubled and the
// ship's explosion (1) up to doubled, so their rims and detail are painted twice as wide.
#include <cmath>

#include "art/effect_art.h"

namespace art::fx {

float Age(int f, int frames) { return frames > 1 ? static_cast<float>(f) / static_cast<float>(frames - 1) : 0.0f; }
float Phase(int f, int frames) { return 2.0f * kPi * static_cast<float>(f) / static_cast<float>(frames); }

float DitherThreshold(int x, int y) {
  static const int kBayer[8][8] = {
      {0, 32, 8, 40, 2, 34, 10, 42},   {48, 16, 56, 24, 50, 18, 58, 26},
      {12, 44, 4, 36, 14, 46, 6, 38},  {60, 28, 52, 20, 62, 30, 54, 22},
      {3, 35, 11, 43, 1, 33, 9, 41},   {51, 19, 59, 27, 49, 17, 57, 25},
      {15, 47, 7, 39, 13, 45, 5, 37},  {63, 31, 55, 23, 61, 29, 53, 21}};
  return (static_cast<float>(kBayer[y & 7][x & 7]) + 0.5f) / 64.0f;
}

void ShadeDithered(PixelImage* img, CellRect cell, const PaintFn& fn, int ss) {
  const float inv = 1.0f / static_cast<float>(ss);
  const float norm = 1.0f / static_cast<float>(ss * ss);
  for (int y = 0; y < cell.h; ++y)
    for (int x = 0; x < cell.w; ++x) {
      Rgb sum{};
      float alpha = 0.0f;
      for (int j = 0; j < ss; ++j)
        for (int i = 0; i < ss; ++i) {
          Rgba s = fn(static_cast<float>(x) + (static_cast<float>(i) + 0.5f) * inv,
                      static_cast<float>(y) + (static_cast<float>(j) + 0.5f) * inv);
          const float a = Clamp01(s.a);
          sum = Added(sum, Scaled(s.c, a));
          alpha += a;
        }
      const float cover = alpha * norm;
      if (alpha <= 0.0f || (cover < 0.999f && cover <= DitherThreshold(x, y))) continue;
      SetPixel(img, cell.x + x, cell.y + y, Opaque(Scaled(sum, 1.0f / alpha)));
    }
}

}  // namespace art::fx

namespace {

using namespace art;
using namespace art::fx;

// Additive light: halo and white heart.
Rgb GlowAt(float d, float radius, Rgb colour) {
  float q = d / radius;
  return Added(Scaled(colour, std::exp(-q * q * 2.2f)), Scaled(kWhite, std::exp(-q * q * 12.0f)));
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

  // Fireballs. Rims are wider and detail coarser where the game scales the cell up: the
  // ship's explosion (1) up to twice, the compound explosion's pieces (16) one and a half
  // times, the large blast (13) exactly twice, with nearest sampling.
  FireballStyle puff;
  puff.from = 0.42f, puff.to = 0.98f, puff.rim = 3.0f, puff.cover = 3.0f, puff.seed = 501;
  PaintFireballs(&sheet, 0, puff);
  FireballStyle ship;
  ship.from = 0.55f, ship.to = 1.0f, ship.rim = 4.5f, ship.cover = 3.0f, ship.octaves = 2, ship.seed = 503;
  PaintFireballs(&sheet, 1, ship);
  FireballStyle small;
  small.from = 0.4f, small.to = 0.95f, small.rim = 2.0f, small.cover = 2.0f, small.seed = 517;
  PaintFireballs(&sheet, 6, small);
  small.seed = 523, small.smoke = 0.6f;
  PaintFireballs(&sheet, 10, small);
  small.seed = 525, small.smoke = 1.0f;
  PaintFireballs(&sheet, 11, small);
  FireballStyle blast;
  blast.from = 0.4f, blast.to = 1.0f, blast.rim = 7.0f, blast.cover = 3.0f, blast.octaves = 2, blast.seed = 527;
  PaintFireballs(&sheet, 13, blast);
  FireballStyle piece;
  piece.from = 0.42f, piece.to = 0.98f, piece.rim = 4.5f, piece.cover = 3.0f, piece.octaves = 2, piece.seed = 533;
  PaintFireballs(&sheet, 16, piece);
  PaintFlames(&sheet, 17, 535);

  // Debris: metal shards, lumps of flesh, a brass cog.
  PaintDebris(&sheet, 2, kGunmetal, DebrisShape::kShard, 511);
  PaintDebris(&sheet, 3, kFlesh, DebrisShape::kLump, 513);
  PaintDebris(&sheet, 5, kBrass, DebrisShape::kCog, 515);
  PaintDebris(&sheet, 14, kGunmetal, DebrisShape::kShard, 529);
  PaintDebris(&sheet, 15, kFlesh, DebrisShape::kLump, 531);

  // Sparks: the shot's hit (7) and the two spark stars.
  PaintHitSparks(&sheet, 7, Rgb{255, 214, 90}, 8, 519);
  PaintHitSparks(&sheet, 4, kYellow, 8, 509);
  PaintHitSparks(&sheet, 9, kOrange, 6, 521);

  // Smoke.
  PaintSmoke(&sheet, 8, Rgb{150, 140, 136}, Rgb{40, 34, 38}, false, 507);
  PaintSmoke(&sheet, 18, Rgb{150, 134, 156}, Rgb{38, 30, 44}, true, 537);
  PaintDarkSmoke(&sheet, 19, 539);
  PaintSmoke(&sheet, 20, Rgb{160, 154, 150}, Rgb{44, 40, 44}, false, 541);
  // 31: the missiles' smoke trail, thinning away over its sixteen frames.
  PaintSmoke(&sheet, 31, Rgb{196, 190, 184}, Rgb{62, 58, 66}, false, 543);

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
