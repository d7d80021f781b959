// Everything that flies: the player's shots and their hit sparks (tama_01.bmp) and the
// enemy bullets with their beams, chains, vanishing pops and trails (tama_02.bmp).
// Shots and bullets fly along their angle and are drawn turned by it, so they point to the
// right in the sheet (angle 0). Enemy bullets are the brightest, most saturated things on
// the screen: white cores, magenta, cyan and yellow bodies, and a dark rim that keeps them
// readable over explosions. The player's own shots keep to bone-white and orange, so they
// are never mistaken for bullets.
#include <algorithm>
#include <cmath>

#include "art/art_paint.h"

namespace {

using namespace art;

float Phase(int f, int frames) { return 2.0f * kPi * static_cast<float>(f) / static_cast<float>(frames); }

// Deep shade of a bullet colour for its rim.
Rgb Deep(Rgb c) { return Scaled(c, 0.38f); }

// An opaque bullet body at normalised distance q (1 = its edge): a white core of about 40 %
// of the radius, the saturated body, and a slightly deeper band toward the edge. The sheet closes
// every opaque bullet with a one-pixel dark outline (ShadeSolid's), so a bullet keeps an
// edge over a fireball or the ship's white hull as well as over a dark floor.
Rgba BulletBody(float q, Rgb colour, float core) {
  if (q >= 1.0f) return Rgba{colour, 0.0f};
  Rgb c;
  if (q < core) c = Mix(kWhite, Mix(kWhite, colour, 0.2f), Smooth(core * 0.55f, core, q));
  else if (q < 0.8f) c = Mix(Mix(kWhite, colour, 0.2f), colour, Smooth(core, core + 0.2f, q));
  else c = Mix(colour, Deep(colour), 0.4f * (q - 0.8f) / 0.2f);
  return Rgba{c, 1.0f - Smooth(0.93f, 1.0f, q)};
}

// The opaque bullets, outlined.
void ShadeBullet(PixelImage* sheet, CellRect c, const PaintFn& fn) { ShadeSolid(sheet, c, fn, true); }

// Additive light around a point: a coloured halo and a white heart.
Rgb GlowAt(float d, float radius, Rgb colour) {
  float q = d / radius;
  return Added(Scaled(colour, std::exp(-q * q * 2.2f)), Scaled(kWhite, std::exp(-q * q * 14.0f)));
}

// ---- tama_01.bmp: the player's shots -----------------------------------------------------

struct ShotLook {
  Rgb body;
  float length, width;  // half sizes in pixels
};

const ShotLook kShots[8] = {
    {{255, 140, 40}, 14.0f, 5.8f},   // 0 side guns: an orange bolt
    {{255, 190, 80}, 11.0f, 4.8f},
    {{255, 226, 170}, 15.0f, 3.8f},  // 2 gun hands: a bone-white needle
    {{255, 200, 140}, 12.0f, 4.8f},
    {{240, 230, 200}, 13.0f, 4.2f},
    {{255, 120, 60}, 10.0f, 6.0f},
    {{150, 220, 255}, 14.0f, 4.2f},
    {{255, 220, 120}, 12.0f, 5.4f},
};

void PaintShot(PixelImage* sheet, CellRect c, const ShotLook& look, int f) {
  // Frame 0 is the muzzle: short and round. Frames 1..4 cycle in flight, their tails
  // flickering in length; the last frames repeat the cycle for whoever asks for them.
  const bool muzzle = f == 0;
  const float flick = muzzle ? 0.0f : 0.5f + 0.5f * std::cos(Phase(f - 1, 4));
  const float len = muzzle ? look.length * 0.55f : look.length * (0.85f + 0.15f * flick);
  const float wid = muzzle ? look.width * 1.3f : look.width;
  const float tipX = 16.0f + look.length * 0.5f;
  ShadeSolid(sheet, c, [&](float x, float y) {
    // A teardrop: round head at the right, tapering tail to the left.
    float dx = x - tipX, dy = y - 16.0f;
    float along = -dx;
    float q;
    if (along < wid) {
      q = std::sqrt(dx * dx + dy * dy) / wid;
    } else {
      float taper = 1.0f - Clamp01((along - wid) / (2.0f * len - wid));
      q = taper > 0.0f ? std::fabs(dy) / (wid * taper) : 2.0f;
      if (along > 2.0f * len) q = 2.0f;
    }
    Rgba px = BulletBody(q, look.body, 0.45f);
    return px;
  }, false);
}

void PaintSpark(PixelImage* sheet, CellRect c, Rgb colour, int f, uint32_t seed) {
  // Drawn additively and fading: uneven spikes that shoot out, and a white heart.
  const float t = static_cast<float>(f) / 7.0f;
  const float reach = 9.0f + 13.0f * std::sqrt(t);
  const float fade = 1.0f - t * 0.8f;
  ShadeAdd(sheet, c, [&](float x, float y) {
    float dx = x - 32.0f, dy = y - 32.0f;
    float d = std::sqrt(dx * dx + dy * dy);
    float th = std::atan2(dy, dx);
    float n = ValueNoise(std::cos(th) * 2.0f + 5.0f, std::sin(th) * 2.0f + 5.0f, seed);
    float spike = std::pow(0.5f + 0.5f * std::cos(7.0f * th + 6.0f * n), 8.0f);
    float len = reach * (0.2f + 0.8f * spike) * (0.7f + 0.6f * n);
    float rays = std::exp(-3.0f * d / std::max(len, 1.0f)) * (0.3f + 0.7f * spike) *
                 (1.0f - Smooth(22.0f, 31.0f, d));
    Rgb col = Scaled(Mix(kWhite, colour, Smooth(0.0f, reach * 0.5f, d)), rays * 1.4f * fade);
    return Added(col, Scaled(GlowAt(d, 7.0f * (1.0f - 0.6f * t), colour), fade));
  });
}

bool GenerateShots(const GenContext& ctx) {
  const SheetLayout* layout = FindSheet("data\\tama_01.bmp");
  PixelImage sheet = NewSheet(*layout);
  for (int k = 0; k < 8; ++k)
    PaintFrames(kShotSeqs, k, [&](CellRect c, int f, int) {
      PaintShot(&sheet, c, kShots[k], f >= 5 ? 1 + (f - 5) % 4 : f);
    });
  // 8: a shot that hits armour or ground; 9: a shot that bites into an enemy; 10 spare.
  PaintFrames(kShotSeqs, 8, [&](CellRect c, int f, int) { PaintSpark(&sheet, c, Rgb{120, 220, 255}, f, 3); });
  PaintFrames(kShotSeqs, 9, [&](CellRect c, int f, int) { PaintSpark(&sheet, c, Rgb{255, 150, 50}, f, 5); });
  PaintFrames(kShotSeqs, 10, [&](CellRect c, int f, int) { PaintSpark(&sheet, c, Rgb{255, 80, 200}, f, 7); });
  return WriteGamePicture(ctx, layout->path, sheet);
}

// ---- tama_02.bmp: the enemy bullets ------------------------------------------------------

void PaintOrb(PixelImage* sheet, CellRect c, Rgb colour, float radius, int f, int frames) {
  // The core breathes over the loop; a glint circles the rim.
  const float ph = Phase(f, frames);
  const float core = 0.42f + 0.06f * std::cos(ph);
  const float gx = 16.0f + radius * 0.55f * std::cos(ph), gy = 16.0f + radius * 0.55f * std::sin(ph);
  ShadeBullet(sheet, c, [&](float x, float y) {
    float d = std::sqrt((x - 16.0f) * (x - 16.0f) + (y - 16.0f) * (y - 16.0f));
    Rgba px = BulletBody(d / radius, colour, core);
    float g = std::sqrt((x - gx) * (x - gx) + (y - gy) * (y - gy));
    px.c = Mix(px.c, kWhite, 0.7f * (1.0f - Smooth(0.5f, 1.6f, g)));
    return px;
  });
}

void PaintRice(PixelImage* sheet, CellRect c, Rgb colour, float halfLen, float halfWid, int f) {
  const float core = 0.42f + 0.06f * std::cos(Phase(f, 16));
  ShadeBullet(sheet, c, [&](float x, float y) {
    float dx = (x - 16.0f) / halfLen, dy = (y - 16.0f) / halfWid;
    return BulletBody(std::sqrt(dx * dx + dy * dy), colour, core);
  });
}

void PaintNeedle(PixelImage* sheet, CellRect c, Rgb colour, int f) {
  // An arrowhead: wide at the back, a sharp white point to the right.
  const float core = 0.44f + 0.06f * std::cos(Phase(f, 16));
  ShadeBullet(sheet, c, [&](float x, float y) {
    float u = (x - 4.0f) / 24.0f;  // 0 at the tail, 1 at the point
    if (u < 0.0f || u > 1.0f) return Rgba{colour, 0.0f};
    float half = 5.5f * (u < 0.3f ? 0.6f + u / 0.3f * 0.4f : 1.0f - (u - 0.3f) / 0.7f);
    float q = half > 0.0f ? std::fabs(y - 16.0f) / half : 2.0f;
    q = std::max(q, 1.0f - Smooth(0.0f, 0.12f, u) * 1.0f);
    return BulletBody(q, colour, core);
  });
}

void PaintStar(PixelImage* sheet, CellRect c, Rgb colour, int f) {
  const float tw = 0.85f + 0.15f * std::cos(Phase(f, 16) * 2.0f);
  ShadeBullet(sheet, c, [&](float x, float y) {
    float dx = x - 16.0f, dy = y - 16.0f;
    float d = std::sqrt(dx * dx + dy * dy);
    float th = std::atan2(dy, dx);
    float edge = (5.0f + 6.5f * std::pow(0.5f + 0.5f * std::cos(4.0f * th), 3.0f)) * tw;
    // A round white heart of about 40 % of the star's mean radius, not stretched into its points.
    return BulletBody(d / edge, colour, std::min(0.9f, 0.45f * 7.0f * tw / edge));
  });
}

void PaintRing(PixelImage* sheet, CellRect c, Rgb colour, int f) {
  const float r0 = 7.0f + 0.8f * std::cos(Phase(f, 16));
  ShadeBullet(sheet, c, [&](float x, float y) {
    float d = std::sqrt((x - 16.0f) * (x - 16.0f) + (y - 16.0f) * (y - 16.0f));
    float q = std::fabs(d - r0) / 3.2f;
    return BulletBody(q, colour, 0.4f);
  });
}

bool GenerateBullets(const GenContext& ctx) {
  const SheetLayout* layout = FindSheet("data\\tama_02.bmp");
  PixelImage sheet = NewSheet(*layout);
  PaintFrames(kBulletSeqs, 0, [&](CellRect c, int f, int n) { PaintOrb(&sheet, c, kMagenta, 7.5f, f, n); });
  PaintFrames(kBulletSeqs, 1, [&](CellRect c, int f, int n) { PaintOrb(&sheet, c, kCyan, 7.5f, f, n); });
  PaintFrames(kBulletSeqs, 2, [&](CellRect c, int f, int n) { PaintOrb(&sheet, c, kYellow, 6.5f, f, n); });
  PaintFrames(kBulletSeqs, 3, [&](CellRect c, int f, int) { PaintRice(&sheet, c, kMagenta, 10.0f, 5.0f, f); });
  PaintFrames(kBulletSeqs, 4, [&](CellRect c, int f, int) { PaintNeedle(&sheet, c, kCyan, f); });
  PaintFrames(kBulletSeqs, 5, [&](CellRect c, int f, int) { PaintStar(&sheet, c, kYellow, f); });
  // 6 is drawn additively: a big soft ball of light.
  PaintFrames(kBulletSeqs, 6, [&](CellRect c, int f, int n) {
    const float r = 11.0f + 1.0f * std::cos(Phase(f, n));
    ShadeAdd(&sheet, c, [&](float x, float y) {
      float d = std::sqrt((x - 16.0f) * (x - 16.0f) + (y - 16.0f) * (y - 16.0f));
      return GlowAt(d, r, kCyan);
    });
  });
  PaintFrames(kBulletSeqs, 7, [&](CellRect c, int f, int) { PaintRing(&sheet, c, kMagenta, f); });

  // 8: the beam, drawn additively, one segment of it per bullet; frame 0 as it starts.
  PaintFrames(kBulletSeqs, 8, [&](CellRect c, int f, int) {
    const float half = f == 0 ? 12.0f : 21.0f;
    const float wob = f == 0 ? 1.0f : 0.85f + 0.15f * std::cos(Phase(f, 7) * 2.0f);
    ShadeAdd(&sheet, c, [&](float x, float y) {
      float d = SegmentDistance(x, y, 32.0f - half, 32.0f, 32.0f + half, 32.0f, nullptr);
      return GlowAt(d, 9.0f * wob, kCyan);
    });
  });
  // 14: a beam or whip link breaking up.
  PaintFrames(kBulletSeqs, 14, [&](CellRect c, int f, int) {
    const float t = static_cast<float>(f) / 7.0f;
    ShadeAdd(&sheet, c, [&](float x, float y) {
      float best = 0.0f;
      for (int i = 0; i < 5; ++i) {
        float px = 32.0f + (static_cast<float>(i) - 2.0f) * (10.0f + 8.0f * t);
        float py = 32.0f + std::sin(static_cast<float>(i) * 2.3f) * 10.0f * t;
        float d = std::sqrt((x - px) * (x - px) + (y - py) * (y - py));
        best = std::max(best, std::exp(-d * d / (18.0f * (1.0f - 0.7f * t))));
      }
      return Scaled(Added(Scaled(kCyan, best), Scaled(kWhite, best * best * 0.8f)), 1.0f - 0.8f * t);
    });
  });
  // 15: a bullet popping. Frame 0 doubles as the image of a bullet still waiting.
  PaintFrames(kBulletSeqs, 15, [&](CellRect c, int f, int) {
    const float t = static_cast<float>(std::min(f, 7)) / 7.0f;
    const float rad = 4.0f + 9.0f * t;
    const float w = 3.2f - 2.0f * t;
    ShadeBullet(&sheet, c, [&](float x, float y) {
      float d = std::sqrt((x - 16.0f) * (x - 16.0f) + (y - 16.0f) * (y - 16.0f));
      float q = std::fabs(d - rad) / w;
      Rgba px = BulletBody(q, Mix(kWhite, kMagenta, t), 0.5f);
      return px;
    });
  });

  // The chained and steering bullets.
  PaintFrames(kBulletSeqs, 64, [&](CellRect c, int f, int n) {
    // A spore with eight spikes; it spins by itself in play, so the frames only pulse.
    const float pulse = 0.5f + 0.5f * std::cos(Phase(f, n));
    ShadeBullet(&sheet, c, [&](float x, float y) {
      float dx = x - 32.0f, dy = y - 32.0f;
      float d = std::sqrt(dx * dx + dy * dy);
      float th = std::atan2(dy, dx);
      float edge = 11.0f + 9.0f * std::pow(0.5f + 0.5f * std::cos(8.0f * th), 4.0f);
      Rgba px = BulletBody(d / edge, kMagenta, 0.3f + 0.15f * pulse);
      return px;
    });
  });
  PaintFrames(kBulletSeqs, 65, [&](CellRect c, int f, int n) {
    const float r = 12.0f + 2.0f * std::cos(Phase(f, n));
    ShadeAdd(&sheet, c, [&](float x, float y) {
      float d = std::sqrt((x - 32.0f) * (x - 32.0f) + (y - 32.0f) * (y - 32.0f));
      return GlowAt(d, r, Rgb{200, 60, 255});
    });
  });
  PaintFrames(kBulletSeqs, 66, [&](CellRect c, int f, int n) {
    // The growing ball: a plasma orb with a swirl; it turns in play.
    const float ph = Phase(f, n);
    ShadeBullet(&sheet, c, [&](float x, float y) {
      float dx = x - 32.0f, dy = y - 32.0f;
      float d = std::sqrt(dx * dx + dy * dy);
      float th = std::atan2(dy, dx);
      Rgba px = BulletBody(d / 28.0f, kMagenta, 0.35f);
      float swirl = std::pow(0.5f + 0.5f * std::sin(3.0f * th + d * 0.25f + ph), 6.0f);
      px.c = Mix(px.c, kWhite, 0.45f * swirl * (1.0f - Smooth(18.0f, 27.0f, d)));
      return px;
    });
  });
  PaintFrames(kBulletSeqs, 67, [&](CellRect c, int f, int n) {
    const float flick = 0.85f + 0.15f * std::cos(Phase(f, n));
    ShadeAdd(&sheet, c, [&](float x, float y) {
      float d = SegmentDistance(x, y, 14.0f, 16.0f, 50.0f, 16.0f, nullptr);
      return Scaled(GlowAt(d, 6.0f, kCyan), flick);
    });
  });
  PaintFrames(kBulletSeqs, 68, [&](CellRect c, int f, int) {
    // Whip links: a crackling yellow segment, a different zigzag in each frame.
    ShadeAdd(&sheet, c, [&](float x, float y) {
      float best = 1e9f;
      float px = 6.0f, py = 16.0f;
      for (int i = 1; i <= 6; ++i) {
        float nx = 6.0f + 52.0f * static_cast<float>(i) / 6.0f;
        float ny = i == 6 ? 16.0f : 16.0f + (ValueNoise(static_cast<float>(i) * 1.7f, static_cast<float>(f) * 3.1f, 17) - 0.5f) * (f == 0 ? 4.0f : 14.0f);
        best = std::min(best, SegmentDistance(x, y, px, py, nx, ny, nullptr));
        px = nx, py = ny;
      }
      return Scaled(GlowAt(best, 4.5f, kYellow), 0.9f);
    });
  });
  PaintFrames(kBulletSeqs, 69, [&](CellRect c, int f, int n) {
    const float ph = Phase(f, n);
    ShadeAdd(&sheet, c, [&](float x, float y) {
      float cx = 32.0f + 3.0f * std::cos(ph), cy = 32.0f + 3.0f * std::sin(ph * 2.0f);
      float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
      return GlowAt(d, 13.0f, Rgb{255, 60, 190});
    });
  });
  PaintFrames(kParticleSeqs, 64, [&](CellRect c, int f, int) {
    const float t = static_cast<float>(f) / 7.0f;
    ShadeAdd(&sheet, c, [&](float x, float y) {
      float dx = x - 16.0f, dy = y - 16.0f;
      float d = std::sqrt(dx * dx + dy * dy);
      float th = std::atan2(dy, dx);
      float rays = std::pow(std::fabs(std::cos(2.0f * th)), 16.0f) * (1.0f - Smooth(0.0f, 14.0f - 6.0f * t, d));
      return Scaled(Added(GlowAt(d, 6.0f - 2.0f * t, kYellow), Scaled(Rgb{255, 240, 180}, rays)), 1.0f - 0.5f * t);
    });
  });
  PaintFrames(kParticleSeqs, 68, [&](CellRect c, int, int) {
    ShadeAdd(&sheet, c, [&](float x, float y) {
      float dx = x - 16.0f, dy = y - 16.0f;
      float d = std::sqrt(dx * dx + dy * dy);
      float th = std::atan2(dy, dx);
      float rays = std::pow(std::fabs(std::cos(2.0f * th + kPi / 4.0f)), 20.0f) * (1.0f - Smooth(0.0f, 14.0f, d));
      return Added(GlowAt(d, 5.0f, kYellow), Scaled(kWhite, rays));
    });
  });
  PaintFrames(kParticleSeqs, 69, [&](CellRect c, int, int) {
    ShadeAdd(&sheet, c, [&](float x, float y) {
      float d = SegmentDistance(x, y, 16.0f, 6.0f, 16.0f, 26.0f, nullptr);
      return GlowAt(d, 4.0f, kCyan);
    });
  });
  PaintFrames(kParticleSeqs, 70, [&](CellRect c, int f, int) {
    const float t = static_cast<float>(f) / 7.0f;
    ShadeAdd(&sheet, c, [&](float x, float y) {
      float dx = x - 16.0f, dy = y - 16.0f;
      float d = std::sqrt(dx * dx + dy * dy);
      float th = std::atan2(dy, dx);
      float arm = std::pow(0.5f + 0.5f * std::cos(2.0f * th - d * 0.5f + t * 4.0f), 4.0f);
      float body = (1.0f - Smooth(3.0f, 13.0f - 3.0f * t, d));
      return Scaled(Heat(body * (0.55f + 0.45f * arm) * (1.0f - 0.4f * t)), 1.0f);
    });
  });
  PaintFrames(kParticleSeqs, 65, [&](CellRect c, int f, int) {
    const float t = static_cast<float>(f) / 7.0f;
    ShadeAdd(&sheet, c, [&](float x, float y) {
      float n = FractalNoise(x / 9.0f + static_cast<float>(f), y / 9.0f, 3, 200);
      float d = std::sqrt((x - 32.0f) * (x - 32.0f) + (y - 32.0f) * (y - 32.0f));
      float puff = (1.0f - Smooth(8.0f, 26.0f + 4.0f * t, d + (n - 0.5f) * 12.0f));
      return Scaled(Mix(Rgb{200, 150, 255}, Rgb{110, 70, 150}, t), puff * 0.7f);
    });
  });
  return WriteGamePicture(ctx, layout->path, sheet);
}

}  // namespace

K2_GENERATOR("art_shots", GenerateShots);
K2_GENERATOR("art_shots_bullets", GenerateBullets);
