// The shaft's materials, its own shapes and its light, on the scenery kit.
#include <algorithm>
#include <cmath>

#include "art/stage0_scenery_art.h"

namespace art::s0 {

namespace {

using scenery::Local;
using scenery::Stamp;

// This pairs the shaft's albedo and gloss functions so the generic scenery kit colours each stuff
// with this palette; NewSurface hands it to every surface.
constexpr scenery::Materials kShaft{StuffAlbedo, StuffGloss};

}  // namespace

Surface NewSurface(int w, int h, bool opaque, bool wrapX, bool wrapY, uint32_t seed) {
  return scenery::NewSurface(w, h, opaque, wrapX, wrapY, seed, kShaft);
}

// ---- Materials -----------------------------------------------------------------------------

float StuffGloss(int stuff) {
  static const float kGloss[kStuffCount] = {0.28f, 0.16f, 0.8f, 0.7f, 0.65f,
                                            0.45f, 0.3f,  0.75f, 0.05f, 0.2f};
  // Clamping makes an out-of-range stuff id read the first or last table entry instead of running
  // past the table's kStuffCount entries.
  return kGloss[std::clamp(stuff, 0, kStuffCount - 1)];
}

Rgb StuffAlbedo(const Surface& s, int stuff, float x, float y, float along, float across) {
  switch (stuff) {
    case kBoneStuff:
    case kOldBone: {
      float n = s.Noise(x, y, 48.0f, 2, 11);
      // The fine term is hashed on whole-pixel coordinates, so it adds per-pixel speckle.
      float fine = Unit01(HashOf(static_cast<int>(x), static_cast<int>(y), 12u));
      // Pores: small dark pits scattered through the grain.
      // One pore at most in each 8-pixel square, away from its edges.
      const int gx = static_cast<int>(std::floor(x / 8.0f)), gy = static_cast<int>(std::floor(y / 8.0f));
      const uint32_t ph = HashOf(gx, gy, s.seed * 131u + 13u);
      // Each pore centre lies 2 to 6 px into its 8-px square. Since the pit fades out by 1.6, a
      // pore never crosses into a neighbouring square. Only hashes whose low three bits are below
      // 3 (3 of 8 squares) get a pore. Seeding with s.seed makes pores differ between surfaces.
      const float px = static_cast<float>(gx) * 8.0f + 2.0f + 4.0f * Unit01(ph);
      const float py = static_cast<float>(gy) * 8.0f + 2.0f + 4.0f * Unit01(ph * 2654435761u);
      float pit = (1.0f - Smooth(0.5f, 1.6f, std::hypot(x - px, y - py))) * ((ph & 7u) < 3u ? 1.0f : 0.0f);
      float grain = 0.5f + 0.5f * std::sin(across * 0.9f + n * 9.0f);
      Rgb clean = stuff == kBoneStuff ? Rgb{210, 200, 178} : Rgb{176, 156, 120};
      Rgb stain = stuff == kBoneStuff ? Rgb{150, 134, 108} : Rgb{114, 88, 62};
      Rgb c = Mix(clean, stain, Smooth(0.35f, 0.8f, n));
      c = Scaled(c, 0.86f + 0.1f * fine + 0.05f * grain);
      return Mix(c, Rgb{80, 52, 44}, pit * 0.6f);
    }
    case kSinewStuff: {
      float wob = s.Noise(x, y, 40.0f, 1, 21);
      // The fibres are stripes across the strand; the slow sine of along adds a sway lengthwise.
      float fibre = 0.5f + 0.5f * std::sin(across * 1.7f + wob * 7.0f + std::sin(along * 0.05f));
      float fibre2 = 0.5f + 0.5f * std::sin(across * 3.9f + wob * 11.0f);
      Rgb c = Mix(Rgb{92, 16, 24}, Rgb{178, 50, 48}, fibre * 0.75f + fibre2 * 0.25f);
      // Pale tendon where the fibres gather.
      float tendon = Smooth(0.72f, 0.9f, s.Noise(x, y, 70.0f, 1, 22));
      return Mix(c, Rgb{196, 150, 132}, tendon * 0.45f);
    }
    case kMembrane: {
      float n = s.Noise(x, y, 60.0f, 2, 31);
      // v peaks at 1 where the noise crosses 0.5. Raising it to the ninth power narrows the peak:
      // v = 0.9 gives 0.39, v = 0.7 gives 0.04.
      float v = 1.0f - std::fabs(2.0f * s.Noise(x, y, 52.0f, 2, 32) - 1.0f);
      float vein = std::pow(v, 9.0f);
      Rgb c = Mix(Rgb{112, 34, 46}, Rgb{168, 82, 86}, Smooth(0.3f, 0.8f, n));
      return Mix(c, Rgb{70, 10, 26}, vein * 0.8f);
    }
    case kFleshStuff: {
      float n = s.Noise(x, y, 44.0f, 2, 41);
      float m = s.Noise(x, y, 120.0f, 1, 42);
      Rgb c = Mix(Rgb{150, 56, 62}, Rgb{112, 42, 74}, Smooth(0.4f, 0.75f, m));
      return Scaled(c, 0.8f + 0.3f * n);
    }
    case kGunStuff:
    case kDarkMetal: {
      // Sampling noise on along·0.05 and across·2 stretches it along the strand, like brushing
      // marks.
      float brush = s.Noise(along * 0.05f, across * 2.0f, 1.0f, 1, 51);
      float blot = s.Noise(x, y, 64.0f, 2, 52);
      Rgb c = stuff == kGunStuff ? Rgb{104, 110, 120} : Rgb{62, 62, 68};
      c = Scaled(c, 0.9f + 0.14f * brush);
      // Rust and old sinew stains gather in blotches.
      return Mix(c, Rgb{72, 44, 38}, Smooth(0.6f, 0.9f, blot) * 0.5f);
    }
    case kBrassStuff: {
      float n = s.Noise(x, y, 30.0f, 2, 61);
      float brush = s.Noise(along * 0.08f, across * 2.0f, 1.0f, 1, 62);
      Rgb c = Mix(Rgb{186, 140, 64}, Rgb{118, 84, 40}, Smooth(0.5f, 0.85f, n));
      return Scaled(c, 0.92f + 0.1f * brush);
    }
    case kVoidStuff:
      return Rgb{20, 11, 13};
    case kHazardStuff:
    default:
      // Any stuff id without its own case gets the hazard yellow.
      return Rgb{200, 160, 46};
  }
}

void Rod(Surface* s, float x0, float y0, float x1, float y1, float r, const Layer& l) {
  const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
  // The points are recentred on the midpoint, so a = -b and |bx| + r bounds the stamp in each
  // axis.
  const float ax = x0 - cx, ay = y0 - cy, bx = x1 - cx, by = y1 - cy;
  const float len = std::max(1e-3f, std::hypot(bx - ax, by - ay));
  const float ux = (bx - ax) / len, uy = (by - ay) / len;
  Stamp(s, cx, cy, std::fabs(bx) + r, std::fabs(by) + r,
        [=](float x, float y) {
          float rx = x - ax, ry = y - ay;
          float along = rx * ux + ry * uy;
          float across = -rx * uy + ry * ux;
          // along and across are measured from the start point a, so grain starts at the rod's
          // first end; the distance minus r is zero on the rod's surface.
          return Local{SdSegment(x, y, ax, ay, bx, by) - r, along, across};
        },
        l);
}

// The shaft's rivets: a dimple a little narrower than a stud's, a head a little brighter.
constexpr scenery::StudStyle kRivet{1.45f, 0.6f, 1.08f};

void Rivet(Surface* s, float x, float y, float r, int stuff) { scenery::StudAt(s, x, y, r, stuff, kRivet); }

void RivetLine(Surface* s, float x0, float y0, float x1, float y1, float step, float r, int stuff) {
  scenery::StudsAlong(s, x0, y0, x1, y1, step, r, stuff, kRivet);
}

void Hazard(Surface* s, float cx, float cy, float hw, float hh, float stripe, float wear) {
  const int x0 = static_cast<int>(std::floor(cx - hw)), x1 = static_cast<int>(std::ceil(cx + hw));
  const int y0 = static_cast<int>(std::floor(cy - hh)), y1 = static_cast<int>(std::ceil(cy + hh));
  for (int vy = y0; vy < y1; ++vy) {
    if (!s->wrapY && (vy < 0 || vy >= s->h)) continue;
    for (int vx = x0; vx < x1; ++vx) {
      if (!s->wrapX && (vx < 0 || vx >= s->w)) continue;
      float fx = static_cast<float>(vx) + 0.5f, fy = static_cast<float>(vy) + 0.5f;
      float inside = Clamp01(0.5f - SdBox(fx - cx, fy - cy, hw, hh));
      if (inside <= 0.0f) continue;
      const size_t k = s->Index(vx, vy);
      // rx and ry are rebuilt from the wrapped index, so chip noise is sampled on in-sheet
      // coordinates and matches across a wrapped edge.
      const float rx = static_cast<float>(k % static_cast<size_t>(s->w)), ry = static_cast<float>(k / static_cast<size_t>(s->w));
      // The stripes run diagonally with a period of 2·stripe. Only the first half of each period
      // (f from 0 to 0.5) is yellow, so yellow and dark bands are equal width.
      float ph = (fx - cx + fy - cy) / (2.0f * stripe);
      float f = ph - std::floor(ph);
      // Anti-aliased stripe edges; the paint is chipped where the noise runs high.
      float band = Smooth(0.0f, 0.06f, f) * (1.0f - Smooth(0.5f, 0.56f, f));
      // Raising wear lifts the noise toward the 0.55–0.75 window, chipping more paint. A fully
      // chipped pixel still keeps 15% of the paint.
      float chip = Smooth(0.55f, 0.75f, s->Noise(rx, ry, 9.0f, 3, 71) + wear - 0.5f);
      Rgb paint = Mix(Rgb{30, 26, 26}, Rgb{196, 154, 40}, band);
      s->albedo[k] = Mix(s->albedo[k], paint, inside * (1.0f - chip * 0.85f));
      s->gloss[k] = Lerp(s->gloss[k], 0.2f, inside);
    }
  }
}

// ---- Rendering ---------------------------------------------------------------------------

namespace {

Rgb ShaftDiffuse(const scenery::Light& l, float key, float fill, float ao) {
  // ao dims the key light only partly: at ao = 0 the key keeps 35% of its strength, while the
  // ambient and fill vanish.
  return Rgb{l.ambient.r * ao + l.keyColour.r * key * (0.35f + 0.65f * ao) + l.fillColour.r * fill * ao,
             l.ambient.g * ao + l.keyColour.g * key * (0.35f + 0.65f * ao) + l.fillColour.g * fill * ao,
             l.ambient.b * ao + l.keyColour.b * key * (0.35f + 0.65f * ao) + l.fillColour.b * fill * ao};
}

// A warm key light from the upper left, a red bounce from the sinew below.
scenery::Light ShaftLight() {
  scenery::Light l{{-0.45f, -0.6f, 0.66f}, {0.55f, 0.65f, 0.35f}, Rgb{1.0f, 0.92f, 0.82f}, Rgb{0.34f, 0.1f, 0.1f},
                   Rgb{0.19f, 0.15f, 0.16f}, Rgb{255, 236, 212}, 0.85f, 0.35f, {-0.6f, -0.8f}, ShaftDiffuse};
  // Both directions are normalised after construction, so the literal vectors need not be unit
  // length.
  for (float* v : {l.key, l.fill}) {
    const float n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    v[0] /= n, v[1] /= n, v[2] /= n;
  }
  return l;
}

}  // namespace

void Render(const Surface& s, const Look& look, PixelImage* img, int x, int y) {
  // The light is built once, on the first call, and shared by every render.
  static const scenery::Light kLight = ShaftLight();
  const scenery::Shading sh{kLight,     look.exposure, look.haze,          look.murk,    look.occlusion,
                            look.grime, Rgb{46, 26, 24}, look.relief,      look.outline, Rgb{12, 7, 9},
                            look.prefilter, 150.0f,    85.0f};
  scenery::Shade(s, sh, img, x, y);
}

}  // namespace art::s0
