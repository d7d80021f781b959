/*
 * Paints the menu backdrop and post-processes it. PaintCavern fills every pixel in two passes,
 * first building height, vein and tone masks from fractal noise, then shading them into colour,
 * before blending three pipes over the result. Vignette and AddLight read the pixels already there
 * and rescale or add to them, so they must run after PaintCavern.
 */
#include "art/backdrop.h"

#include <algorithm>
#include <cmath>

namespace art {

void PaintCavern(PixelImage* img, float brightness, uint32_t seed) {
  const int w = img->w, h = img->h;
  // The height field: broad folds, arched ribs bent by the folds, and raised veins.
  Mask height = NewMask(w, h);
  Mask vein = NewMask(w, h);
  Mask tone = NewMask(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float fx = static_cast<float>(x), fy = static_cast<float>(y);
      float fold = FractalNoise(fx / 120.0f, fy / 120.0f, 4, seed);
      float bend = FractalNoise(fx / 170.0f, fy / 170.0f, 2, seed + 1);
      float rib = 0.5f + 0.5f * std::sin(fy / 11.0f + bend * 9.0f + fx / 90.0f);
      // Ridge noise: 1 - |2n - 1| peaks where the noise crosses 0.5, and the 14th power keeps only
      // the crests (0.9 becomes about 0.23, 0.99 about 0.87), giving thin veins.
      float v = 1.0f - std::fabs(2.0f * FractalNoise(fx / 70.0f, fy / 70.0f, 3, seed + 2) - 1.0f);
      v = std::pow(v, 14.0f);
      // The fold term, weighted 10, sets the broad shape; ribs and veins only add fine relief on
      // top.
      height.Ref(x, y) = fold * 10.0f + std::pow(rib, 3.0f) * 3.0f + v * 2.0f;
      vein.Ref(x, y) = v;
      tone.Ref(x, y) = FractalNoise(fx / 220.0f, fy / 220.0f, 3, seed + 3);
    }
  const Light light{-0.4f, -0.8f, 0.5f};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float d = Diffuse(height, x, y, 1.2f, light);
      float t = tone.At(x, y);
      Rgb base = Mix(Rgb{26, 10, 34}, Rgb{66, 16, 28}, Smooth(0.35f, 0.7f, t));
      Rgb lit = Mix(Rgb{70, 36, 86}, Rgb{150, 50, 56}, Smooth(0.35f, 0.7f, t));
      // Squaring the diffuse term darkens the half-lit slopes, which keeps the wall low in
      // contrast.
      Rgb c = Mix(base, lit, d * d);
      c = Mix(c, Rgb{140, 24, 40}, vein.At(x, y) * 0.55f);
      SetPixel(img, x, y, Opaque(Scaled(c, brightness)));
    }
  // Gunmetal pipes across the growth, each lit along its top.
  struct Pipe {
    float x0, y0, x1, y1, r;
  };
  const Pipe pipes[] = {{-20, 70, 660, 20, 9}, {-20, 420, 300, 500, 14}, {380, 500, 660, 300, 11}};
  for (const Pipe& p : pipes) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float d = SegmentDistance(static_cast<float>(x), static_cast<float>(y), p.x0, p.y0, p.x1, p.y1, nullptr);
        // Pixels past r + 1 get no coverage from the edge ramp below, so they are skipped.
        if (d >= p.r + 1.0f) continue;
        float q = Clamp01(d / p.r);
        // Which side of the pipe: the upper edge catches the light.
        float side = (p.x1 - p.x0) * (static_cast<float>(y) - p.y0) - (p.y1 - p.y0) * (static_cast<float>(x) - p.x0);
        float lit = side < 0.0f ? 1.0f - q : 0.3f * (1.0f - q);
        Rgb c = Mix(Rgb{22, 24, 30}, Rgb{110, 120, 136}, lit * lit);
        // A segment from the start point to itself measures the distance to that point, so the
        // bands are rings around each pipe's start: 4 pixels of brass every 48.
        if (static_cast<int>(SegmentDistance(static_cast<float>(x), static_cast<float>(y), p.x0, p.y0, p.x0, p.y0, nullptr)) % 48 < 4)
          c = Mix(c, Rgb{150, 112, 40}, 0.7f);  // brass bands
        // Full coverage inside r - 0.5, none beyond r + 0.8: an antialiased edge.
        float a = 1.0f - Smooth(p.r - 0.5f, p.r + 0.8f, d);
        BlendPixel(img, x, y, Scaled(c, brightness), a);
      }
  }
  LiftBlack(img);
}

void Vignette(PixelImage* img, float strength, float leftShade) {
  const float cx = static_cast<float>(img->w) * 0.5f, cy = static_cast<float>(img->h) * 0.5f;
  for (int y = 0; y < img->h; ++y)
    for (int x = 0; x < img->w; ++x) {
      float dx = (static_cast<float>(x) - cx) / cx, dy = (static_cast<float>(y) - cy) / cy;
      // At a corner, dx = dy = 1 and the distance is about 1.41, so k is nearly 1 - strength.
      float k = 1.0f - strength * Smooth(0.4f, 1.5f, std::sqrt(dx * dx + dy * dy));
      // At x = 0 this factor is 1 - leftShade; it rises to 1 at three quarters of the width.
      k *= 1.0f - leftShade * (1.0f - Smooth(0.0f, 0.75f, static_cast<float>(x) / static_cast<float>(img->w)));
      SetPixel(img, x, y, Opaque(Scaled(Unpack(GetPixel(*img, x, y)), k)));
    }
}

void AddLight(PixelImage* img, float cx, float cy, float radius, Rgb colour) {
  // The window reaches two radii, where exp(-6) is about 0.0025, so the cut-off is not visible.
  int x0 = std::max(0, static_cast<int>(cx - radius * 2.0f)), x1 = std::min(img->w - 1, static_cast<int>(cx + radius * 2.0f));
  int y0 = std::max(0, static_cast<int>(cy - radius * 2.0f)), y1 = std::min(img->h - 1, static_cast<int>(cy + radius * 2.0f));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float dx = (static_cast<float>(x) - cx) / radius, dy = (static_cast<float>(y) - cy) / radius;
      float e = std::exp(-(dx * dx + dy * dy) * 1.5f);
      SetPixel(img, x, y, Opaque(Added(Unpack(GetPixel(*img, x, y)), Scaled(colour, e))));
    }
}

}  // namespace art
