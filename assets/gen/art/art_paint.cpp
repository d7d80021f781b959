/*
 * Shared painting tools for generated sprites: colour and interpolation helpers, per-frame sheet
 * painting, relief sprites, directly shaded sprites and text masks. A relief sprite is built in
 * order: NewRelief makes a supersampled height grid, Dome, Limb, Plate and Emboss raise shapes
 * into it through Lay, Tint, Groove, Bumps and Glow change what is already covered, and
 * RenderRelief lights it, shrinks it to final pixels and outlines it. The Shade functions sample a
 * colour function several times per pixel of one sheet cell and write the average. Text helpers
 * turn font glyphs into masks, which Emboss can raise as lettering.
 */
#include "art/art_paint.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Indexed by material id: each row is the dark, mid and light colour RenderRelief picks between by
// diffuse light, then the shine that scales its white highlight.
const Material kMaterials[kMaterialCount] = {
    {{104, 90, 74}, {204, 190, 162}, {252, 246, 230}, 0.45f},  // bone
    {{128, 116, 98}, {228, 220, 198}, {255, 253, 242}, 0.55f}, // ivory
    {{8, 66, 72}, {28, 168, 162}, {160, 255, 240}, 0.85f},     // teal
    {{88, 52, 14}, {186, 140, 54}, {255, 232, 150}, 0.9f},     // brass
    {{28, 32, 40}, {84, 94, 110}, {178, 192, 208}, 0.8f},      // gunmetal
    {{66, 10, 24}, {168, 44, 54}, {246, 142, 128}, 0.5f},      // flesh
    {{34, 12, 48}, {96, 44, 120}, {188, 122, 204}, 0.4f},      // bruise
    {{48, 8, 14}, {118, 24, 34}, {204, 92, 90}, 0.3f},         // sinew
    {{20, 10, 28}, {62, 32, 78}, {156, 104, 176}, 0.9f},       // chitin
    {{6, 3, 8}, {26, 14, 22}, {70, 46, 56}, 0.2f},             // void
    {{96, 40, 54}, {214, 136, 146}, {255, 226, 222}, 0.75f},   // membrane
    {{40, 4, 22}, {112, 18, 52}, {212, 96, 134}, 0.85f},       // organ
    {{14, 12, 40}, {48, 44, 120}, {132, 128, 220}, 0.55f},     // vein
    {{104, 66, 8}, {222, 172, 48}, {255, 246, 176}, 0.95f},    // gold brass
    {{22, 30, 44}, {92, 112, 138}, {214, 232, 250}, 0.85f},    // frost steel
    {{58, 28, 4}, {176, 108, 22}, {255, 216, 120}, 0.8f},      // resin
    {{12, 14, 20}, {44, 50, 62}, {118, 128, 146}, 0.35f},      // slate
    {{34, 36, 42}, {104, 107, 114}, {170, 172, 176}, 0.3f},    // ash plate: cool, a full step under the bone
    {{4, 6, 8}, {26, 30, 36}, {120, 136, 150}, 0.95f},         // soot
    {{44, 16, 6}, {130, 60, 26}, {214, 138, 80}, 0.25f},       // oxide
};

// Towards the light: from the upper left, a little in front.
constexpr float kLightX = -0.45f, kLightY = -0.65f, kLightZ = 0.62f;

// A max with a rounded crease: within k of each other the result rises above both. Example a 1, b
// 1.2, k 0.4: h = 0.2 / 0.4 = 0.5, result 1.2 + 0.25 * 0.4 * 0.25 = 1.225; values k or more apart
// give the plain max.
float SmoothMax(float a, float b, float k) {
  if (k <= 0.0f) return std::max(a, b);
  float h = std::max(k - std::fabs(a - b), 0.0f) / k;
  return std::max(a, b) + h * h * k * 0.25f;
}

// Visits the samples of a pixel box; fn(index, x, y) with x, y in final pixels.
template <typename Fn>
void ForSamples(Relief* r, float x0, float y0, float x1, float y1, Fn fn) {
  // The box is in final pixels; multiplying by ss finds sample indices, clamped to the grid, and
  // each sample's centre is converted back to final pixels for fn.
  const int sw = r->height.w, sh = r->height.h;
  int i0 = std::max(0, static_cast<int>(std::floor(x0 * r->ss)));
  int j0 = std::max(0, static_cast<int>(std::floor(y0 * r->ss)));
  int i1 = std::min(sw - 1, static_cast<int>(std::ceil(x1 * r->ss)));
  int j1 = std::min(sh - 1, static_cast<int>(std::ceil(y1 * r->ss)));
  const float inv = 1.0f / static_cast<float>(r->ss);
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i)
      fn(static_cast<size_t>(j) * static_cast<size_t>(sw) + static_cast<size_t>(i),
         (static_cast<float>(i) + 0.5f) * inv, (static_cast<float>(j) + 0.5f) * inv);
}

// The one way shapes write heights. An uncovered sample takes the shape's height and material
// outright; a covered one keeps the higher surface.
void Lay(Relief* r, size_t k, float h, int mat, float blend) {
  float& old = r->height.v[k];
  if (!r->covered[k]) {
    old = h;
    r->covered[k] = 1;
    r->material[k] = static_cast<uint8_t>(mat);
    return;
  }
  // Material follows the taller surface, so a shape laid lower stays hidden under what is already
  // there.
  if (h >= old) r->material[k] = static_cast<uint8_t>(mat);
  // With blend, overlapping shapes merge with a fillet instead of a sharp crease.
  old = blend > 0.0f ? SmoothMax(old, h, blend) : std::max(old, h);
}

}  // namespace

// Out-of-range ids are clamped, so -1 gives the first material and any id past the end the last.
const Material& MaterialOf(int id) { return kMaterials[std::clamp(id, 0, kMaterialCount - 1)]; }

// ---- Small maths -------------------------------------------------------------------------

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Smoothstep: 0 at edge0, 1 at edge1, eased between; x halfway gives 0.5.
float Smooth(float edge0, float edge1, float x) {
  float t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3.0f - 2.0f * t);
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Evenly spaced colour stops. With six stops and t 0.5, t becomes 2.5 and the result lies halfway
// between stops 2 and 3; t 1 gives 5, i is held at 4 and the fraction 1 yields the last stop.
Rgb Ramp(const std::vector<Rgb>& stops, float t) {
  if (stops.empty()) return Rgb{};
  if (stops.size() == 1) return stops[0];
  t = Clamp01(t) * static_cast<float>(stops.size() - 1);
  size_t i = std::min(static_cast<size_t>(t), stops.size() - 2);
  return Mix(stops[i], stops[i + 1], t - static_cast<float>(i));
}

Rgb Heat(float t) {
  static const std::vector<Rgb> kStops = {
      {0, 0, 0}, {110, 14, 8}, {220, 60, 12}, {255, 140, 30}, {255, 215, 90}, {255, 252, 235}};
  return Ramp(kStops, t);
}

// Distance from (px, py) to the segment; t, when given, receives the clamped position along it, 0
// at the first end and 1 at the second.
float SegmentDistance(float px, float py, float x0, float y0, float x1, float y1, float* t) {
  float dx = x1 - x0, dy = y1 - y0;
  float len2 = dx * dx + dy * dy;
  // A segment of zero length is treated as its first point.
  float u = len2 > 0.0f ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0.0f;
  u = Clamp01(u);
  if (t) *t = u;
  float ex = x0 + u * dx - px, ey = y0 + u * dy - py;
  return std::sqrt(ex * ex + ey * ey);
}

// ---- Sheets ------------------------------------------------------------------------------

PixelImage NewSheet(const SheetLayout& layout) { return NewImage(layout.width, layout.height); }

// An unknown set and sequence paints nothing; otherwise each frame gets its cell, its index and
// the frame count, which is what the animation channels take.
void PaintFrames(int set, int sequence, const FramePainter& paint) {
  const CellRun* run = FindRun(set, sequence);
  if (!run) return;
  for (int f = 0; f < run->frames; ++f) paint(FrameRect(*run, f), f, run->frames);
}

bool WriteGamePicture(const GenContext& ctx, const char* gamePath, const PixelImage& image) {
  std::string rel = gamePath;
  // Backslash separators are turned into forward slashes before the picture is written.
  std::replace(rel.begin(), rel.end(), '\\', '/');
  return WriteBmp24(ctx, rel, image);
}

// ---- Relief sprites ----------------------------------------------------------------------

Relief NewRelief(int w, int h) {
  Relief r;
  r.w = w;
  r.h = h;
  // The height grid, and the covered, material and glow arrays beside it, hold ss by ss samples
  // per final pixel, all indexed by the same sample index.
  r.height = NewMask(w * r.ss, h * r.ss);
  const size_t n = r.height.v.size();
  r.covered.assign(n, 0);
  r.material.assign(n, 0);
  r.glow.assign(n, Rgb{});
  return r;
}

void Dome(Relief* r, float cx, float cy, float rx, float ry, float height, int mat, float base,
          float blend) {
  const float u = r->unit;
  // Shape arguments are in sprite units: they are offset by ox, oy and scaled by unit into final
  // pixels before sampling.
  cx = r->ox + cx * u, cy = r->oy + cy * u, rx *= u, ry *= u, height *= u, base *= u, blend *= u;
  ForSamples(r, cx - rx, cy - ry, cx + rx, cy + ry, [&](size_t k, float x, float y) {
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    float d2 = dx * dx + dy * dy;
    if (d2 >= 1.0f) return;
    // Half an ellipsoid on top of base: full height at the centre, falling to base at the rim.
    Lay(r, k, base + height * std::sqrt(1.0f - d2), mat, blend);
  });
}

void Limb(Relief* r, float x0, float y0, float r0, float x1, float y1, float r1, float height,
          int mat, float base, float blend) {
  const float u = r->unit;
  x0 = r->ox + x0 * u, y0 = r->oy + y0 * u, x1 = r->ox + x1 * u, y1 = r->oy + y1 * u;
  r0 *= u, r1 *= u, height *= u, base *= u, blend *= u;
  // The bounding box uses the larger radius at both ends so the whole tapered capsule is visited.
  float rm = std::max(r0, r1);
  ForSamples(r, std::min(x0, x1) - rm, std::min(y0, y1) - rm, std::max(x0, x1) + rm,
             std::max(y0, y1) + rm, [&](size_t k, float x, float y) {
               float t;
               float d = SegmentDistance(x, y, x0, y0, x1, y1, &t);
               float rad = Lerp(r0, r1, t);
               if (d >= rad) return;
               float q = d / rad;
               // The peak height is scaled by the local radius over the larger one, so a limb
               // tapering from 4 to 2 stands half as high at the thin end.
               Lay(r, k, base + height * (rad / rm) * std::sqrt(1.0f - q * q), mat, blend);
             });
}

void Plate(Relief* r, const std::vector<float>& design, float height, float bevel, int mat,
           float base) {
  // A polygon needs at least three x, y pairs; fewer leaves the relief untouched.
  if (design.size() < 6) return;
  const float u = r->unit;
  std::vector<float> p(design);
  for (size_t i = 0; i + 1 < p.size(); i += 2) p[i] = r->ox + p[i] * u, p[i + 1] = r->oy + p[i + 1] * u;
  height *= u, bevel *= u, base *= u;
  float minX = p[0], maxX = p[0], minY = p[1], maxY = p[1];
  for (size_t i = 0; i + 1 < p.size(); i += 2) {
    minX = std::min(minX, p[i]);
    maxX = std::max(maxX, p[i]);
    minY = std::min(minY, p[i + 1]);
    maxY = std::max(maxY, p[i + 1]);
  }
  const size_t n = p.size() / 2;
  ForSamples(r, minX, minY, maxX, maxY, [&](size_t k, float x, float y) {
    bool in = false;
    float edge = 1e9f;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      float xi = p[2 * i], yi = p[2 * i + 1], xj = p[2 * j], yj = p[2 * j + 1];
      // Even-odd crossing test: a ray to the right of the sample flips in once per edge it
      // crosses, and the nearest edge distance is kept for the bevel at the same time.
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
      edge = std::min(edge, SegmentDistance(x, y, xi, yi, xj, yj, nullptr));
    }
    if (!in) return;
    float q = bevel > 0.0f ? Clamp01(edge / bevel) : 1.0f;
    // A quarter-circle bevel: 0 at the edge, 1 from bevel inwards. Example: bevel 2, sample 1
    // inside, q 0.5, profile sqrt(0.75) about 0.87.
    float profile = std::sqrt(1.0f - (1.0f - q) * (1.0f - q));
    Lay(r, k, base + height * profile, mat, 0.0f);
  });
}

void Tint(Relief* r, float cx, float cy, float rx, float ry, int mat) {
  const float u = r->unit;
  cx = r->ox + cx * u, cy = r->oy + cy * u, rx *= u, ry *= u;
  ForSamples(r, cx - rx, cy - ry, cx + rx, cy + ry, [&](size_t k, float x, float y) {
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    // Only recolours covered samples inside the ellipse; heights and coverage stay as they were.
    if (r->covered[k] && dx * dx + dy * dy < 1.0f) r->material[k] = static_cast<uint8_t>(mat);
  });
}

void Groove(Relief* r, float x0, float y0, float x1, float y1, float rad, float depth) {
  const float u = r->unit;
  x0 = r->ox + x0 * u, y0 = r->oy + y0 * u, x1 = r->ox + x1 * u, y1 = r->oy + y1 * u;
  rad *= u, depth *= u;
  ForSamples(r, std::min(x0, x1) - rad, std::min(y0, y1) - rad, std::max(x0, x1) + rad,
             std::max(y0, y1) + rad, [&](size_t k, float x, float y) {
               // Grooves only cut into existing surface and may carve below 0, which RenderRelief
               // keeps as its own depth.
               if (!r->covered[k]) return;
               float d = SegmentDistance(x, y, x0, y0, x1, y1, nullptr);
               if (d >= rad) return;
               float q = d / rad;
               r->height.v[k] -= depth * std::sqrt(1.0f - q * q);
             });
}

void Bumps(Relief* r, int mat, float amplitude, float cellSize, uint32_t seed) {
  const int sw = r->height.w;
  amplitude *= r->unit;
  // Noise coordinates are sample indices scaled so that one cellSize in sprite units spans one
  // noise unit.
  const float inv = 1.0f / (static_cast<float>(r->ss) * cellSize * r->unit);
  for (size_t k = 0; k < r->height.v.size(); ++k) {
    // Only samples of the given material get bumps, so one material can be roughened after others
    // are laid beside it.
    if (!r->covered[k] || r->material[k] != mat) continue;
    float x = static_cast<float>(static_cast<int>(k % static_cast<size_t>(sw))) * inv;
    float y = static_cast<float>(static_cast<int>(k / static_cast<size_t>(sw))) * inv;
    // Subtracting 0.5 centres the noise so bumps rise and sink about the existing surface.
    r->height.v[k] += amplitude * (FractalNoise(x, y, 3, seed) - 0.5f);
  }
}

void Emboss(Relief* r, const Mask& samples, float height, float soften, int mat, float base) {
  // The blur radius is half of soften in samples, at least 1; the blurred copy gives the strokes
  // rounded shoulders.
  const Mask soft = MaskBlur(samples, std::max(1, static_cast<int>(soften * static_cast<float>(r->ss) * 0.5f)));
  for (size_t k = 0; k < r->height.v.size() && k < samples.v.size(); ++k) {
    if (samples.v[k] < 0.5f) continue;
    // Only samples set at least 0.5 in the mask are raised. A blurred value of 0.7 or more gives
    // full height; 0.5 gives sqrt(0.6), about 0.77.
    float profile = std::sqrt(Clamp01(soft.v[k] * 2.0f - 0.4f));
    Lay(r, k, base + height * profile, mat, 0.0f);
  }
}

void Glow(Relief* r, float cx, float cy, float radius, Rgb colour, float strength) {
  const float u = r->unit;
  cx = r->ox + cx * u, cy = r->oy + cy * u, radius *= u;
  ForSamples(r, cx - radius, cy - radius, cx + radius, cy + radius, [&](size_t k, float x, float y) {
    if (!r->covered[k]) return;
    float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / radius;
    if (d >= 1.0f) return;
    // Quadratic falloff: halfway out the added light is a quarter of strength. It is stored apart
    // and added after shading, so it is not darkened by the light direction.
    float e = strength * (1.0f - d) * (1.0f - d);
    r->glow[k] = Added(r->glow[k], Scaled(colour, e));
  });
}

void RenderRelief(const Relief& r, PixelImage* img, int ox, int oy) {
  const int sw = r.height.w, sh = r.height.h, ss = r.ss;
  // A heavily blurred copy of the heights; a sample lower than its blurred neighbourhood sits in a
  // crevice and is darkened below.
  const Mask blurred = MaskBlur(r.height, ss * 2);
  const float ll = std::sqrt(kLightX * kLightX + kLightY * kLightY + kLightZ * kLightZ);
  const float lx = kLightX / ll, ly = kLightY / ll, lz = kLightZ / ll;
  // Half-way vector between the light and a viewer looking straight down, used for the highlight.
  float hx = lx, hy = ly, hz = lz + 1.0f;
  const float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
  hx /= hl, hy /= hl, hz /= hl;

  std::vector<Rgb> shaded(r.height.v.size());
  // Outside the sprite counts as the floor (height 0), so silhouettes get a lit and a
  // shaded rim; a sample carved below the floor keeps its own depth.
  auto heightAt = [&](int i, int j, float fallback) {
    if (i < 0 || j < 0 || i >= sw || j >= sh) return 0.0f;
    size_t k = static_cast<size_t>(j) * static_cast<size_t>(sw) + static_cast<size_t>(i);
    // An uncovered sample inside the grid returns the lesser of 0 and the centre height, so an
    // edge next to a carved-below-floor sample does not see a cliff up to 0.
    return r.covered[k] ? r.height.v[k] : std::min(fallback, 0.0f);
  };
  for (int j = 0; j < sh; ++j)
    for (int i = 0; i < sw; ++i) {
      size_t k = static_cast<size_t>(j) * static_cast<size_t>(sw) + static_cast<size_t>(i);
      if (!r.covered[k]) continue;
      float h = r.height.v[k];
      // Central differences over two samples, times ss, give slope per final pixel, matching the
      // units heights were laid in.
      float gx = (heightAt(i + 1, j, h) - heightAt(i - 1, j, h)) * 0.5f * static_cast<float>(ss);
      float gy = (heightAt(i, j + 1, h) - heightAt(i, j - 1, h)) * 0.5f * static_cast<float>(ss);
      // Slopes are capped at 6 so steep rims do not turn the normal fully sideways.
      gx = std::clamp(gx, -6.0f, 6.0f);
      gy = std::clamp(gy, -6.0f, 6.0f);
      float nl = std::sqrt(gx * gx + gy * gy + 1.0f);
      float nx = -gx / nl, ny = -gy / nl, nz = 1.0f / nl;
      float diffuse = Clamp01(nx * lx + ny * ly + nz * lz);
      float highlight = std::pow(Clamp01(nx * hx + ny * hy + nz * hz), 28.0f);
      const Material& m = MaterialOf(r.material[k]);
      // Tone never falls below 0.12, so faces turned from the light keep some of the dark-to-mid
      // colour; 0.55 is where the mid colour sits exactly.
      float t = 0.12f + 0.88f * diffuse;
      Rgb c = t < 0.55f ? Mix(m.dark, m.mid, t / 0.55f) : Mix(m.mid, m.light, (t - 0.55f) / 0.45f);
      // A sample 4.5 units below its blurred surroundings reaches full cavity and keeps half its
      // brightness.
      float cavity = Clamp01((blurred.v[k] - h) * 0.22f);
      c = Scaled(c, 1.0f - 0.5f * cavity);
      c = Added(c, Scaled(Rgb{255, 248, 232}, highlight * m.shine * 0.85f));
      shaded[k] = Added(c, r.glow[k]);
    }

  // Shrink to the final size: a pixel is drawn when at least half of it is covered.
  const int n = ss * ss;
  // inside marks drawn final pixels for the outline pass; coverage is the fraction of a pixel's
  // samples that are covered.
  std::vector<uint8_t> inside(static_cast<size_t>(r.w) * static_cast<size_t>(r.h), 0);
  std::vector<float> coverage(inside.size(), 0.0f);
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) {
      Rgb sum{};
      int hits = 0;
      for (int j = 0; j < ss; ++j)
        for (int i = 0; i < ss; ++i) {
          size_t k = static_cast<size_t>(y * ss + j) * static_cast<size_t>(sw) +
                     static_cast<size_t>(x * ss + i);
          if (!r.covered[k]) continue;
          sum = Added(sum, shaded[k]);
          ++hits;
        }
      size_t p = static_cast<size_t>(y) * static_cast<size_t>(r.w) + static_cast<size_t>(x);
      coverage[p] = static_cast<float>(hits) / static_cast<float>(n);
      // Fewer than half its samples covered leaves the pixel unpainted; if ss were 4, 8 of 16
      // samples are needed.
      if (hits * 2 < n) continue;
      inside[p] = 1;
      Rgb c = Scaled(sum, 1.0f / static_cast<float>(hits));
      // Partly covered edge pixels lean toward the outline, which softens the stairs.
      if (r.outline > 0.0f) c = Mix(kOutline, c, 0.55f + 0.45f * coverage[p]);
      SetPixel(img, ox + x, oy + y, Opaque(c));
    }
  // The outline ring is drawn on any undrawn pixel touching a drawn one, including diagonals,
  // whatever is already painted there.
  if (r.outline <= 0.0f) return;
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) {
      size_t p = static_cast<size_t>(y) * static_cast<size_t>(r.w) + static_cast<size_t>(x);
      if (inside[p]) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          int tx = x + dx, ty = y + dy;
          if (tx < 0 || ty < 0 || tx >= r.w || ty >= r.h) continue;
          near = inside[static_cast<size_t>(ty) * static_cast<size_t>(r.w) + static_cast<size_t>(tx)];
        }
      if (near) SetPixel(img, ox + x, oy + y, Opaque(kOutline));
    }
}

// ---- Shaded sprites ----------------------------------------------------------------------

uint32_t Opaque(Rgb c) {
  // A colour that packs to the colour key is moved to near black, so painted pixels are never
  // mistaken for the key.
  uint32_t p = Pack(c);
  return p == kColourKey ? kNearBlack : p;
}

// The averaged samples are added onto the colour already in the cell.
void ShadeAdd(PixelImage* img, CellRect cell, const GlowFn& fn, int ss) {
  const float inv = 1.0f / static_cast<float>(ss);
  const float norm = 1.0f / static_cast<float>(ss * ss);
  for (int y = 0; y < cell.h; ++y)
    for (int x = 0; x < cell.w; ++x) {
      Rgb sum{};
      for (int j = 0; j < ss; ++j)
        for (int i = 0; i < ss; ++i)
          sum = Added(sum, fn(static_cast<float>(x) + (static_cast<float>(i) + 0.5f) * inv,
                              static_cast<float>(y) + (static_cast<float>(j) + 0.5f) * inv));
      Rgb old = Unpack(GetPixel(*img, cell.x + x, cell.y + y));
      Rgb c = Added(old, Scaled(sum, norm));
      SetPixel(img, cell.x + x, cell.y + y, Pack(c));
    }
}

void ShadeSolid(PixelImage* img, CellRect cell, const PaintFn& fn, bool outline, float threshold,
                int ss) {
  const float inv = 1.0f / static_cast<float>(ss);
  const float norm = 1.0f / static_cast<float>(ss * ss);
  std::vector<uint8_t> inside(static_cast<size_t>(cell.w) * static_cast<size_t>(cell.h), 0);
  for (int y = 0; y < cell.h; ++y)
    for (int x = 0; x < cell.w; ++x) {
      Rgb sum{};
      float alpha = 0.0f;
      for (int j = 0; j < ss; ++j)
        for (int i = 0; i < ss; ++i) {
          Rgba s = fn(static_cast<float>(x) + (static_cast<float>(i) + 0.5f) * inv,
                      static_cast<float>(y) + (static_cast<float>(j) + 0.5f) * inv);
          float a = Clamp01(s.a);
          sum = Added(sum, Scaled(s.c, a));
          alpha += a;
        }
      // Pixels whose mean alpha falls below threshold are left as they were; the colour written is
      // the alpha-weighted mean of the samples.
      if (alpha * norm < threshold || alpha <= 0.0f) continue;
      inside[static_cast<size_t>(y) * static_cast<size_t>(cell.w) + static_cast<size_t>(x)] = 1;
      SetPixel(img, cell.x + x, cell.y + y, Opaque(Scaled(sum, 1.0f / alpha)));
    }
  if (!outline) return;
  for (int y = 0; y < cell.h; ++y)
    for (int x = 0; x < cell.w; ++x) {
      if (inside[static_cast<size_t>(y) * static_cast<size_t>(cell.w) + static_cast<size_t>(x)])
        continue;
      // The outline only goes onto pixels still showing the colour key, so it closes the shape
      // against empty cell without painting over a sprite already there.
      if (GetPixel(*img, cell.x + x, cell.y + y) != kColourKey) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          int tx = x + dx, ty = y + dy;
          if (tx < 0 || ty < 0 || tx >= cell.w || ty >= cell.h) continue;
          near = inside[static_cast<size_t>(ty) * static_cast<size_t>(cell.w) + static_cast<size_t>(tx)];
        }
      if (near) SetPixel(img, cell.x + x, cell.y + y, Opaque(kOutline));
    }
}

void ShadeMultiply(PixelImage* img, CellRect cell, const PaintFn& fn, int ss) {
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
          float a = Clamp01(s.a);
          // Each sample fades from white to its colour by its alpha; the average over the pixel is
          // written.
          sum = Added(sum, Mix(kWhite, s.c, a));
          alpha += a;
        }
      // Pixels with almost no coverage are left untouched.
      if (alpha * norm < 0.02f) continue;
      SetPixel(img, cell.x + x, cell.y + y, Opaque(Scaled(sum, norm)));
    }
}

// ---- Text --------------------------------------------------------------------------------

const UnifontSet& Font(const GenContext& ctx) { return CachedUnifont(ctx.unifontHex); }

namespace {

// Advance in glyph pixels for a character with no glyph or no ink, such as a space.
constexpr float kSpaceWidth = 4.0f;

// Ink rows of the line's glyphs, for centring on the letters rather than the 16-row box.
void InkRows(const UnifontSet& font, const std::string& text, int* top, int* bottom) {
  *top = 16;
  *bottom = -1;
  // Rows are merged over every glyph of the line, so centring uses the tallest ink.
  for (char ch : text) {
    const UnifontGlyph* g = FindGlyph(font, static_cast<uint8_t>(ch));
    if (!g) continue;
    for (int y = 0; y < 16; ++y)
      if (g->rows[y]) {
        *top = std::min(*top, y);
        *bottom = std::max(*bottom, y);
      }
  }
  // With no ink at all the full 16-row box is used.
  if (*bottom < 0) *top = 0, *bottom = 15;
}

}  // namespace

// Sums ink widths, or the space width, with gap between characters but not after the last.
// Example: inks 5 and 6, gap 1, gives 12.
float TextWidth(const UnifontSet& font, const std::string& text, float gap) {
  float w = 0.0f;
  for (size_t i = 0; i < text.size(); ++i) {
    const UnifontGlyph* g = FindGlyph(font, static_cast<uint8_t>(text[i]));
    int x0 = 0;
    int ink = g ? GlyphInkWidth(*g, &x0) : 0;
    w += ink > 0 ? static_cast<float>(ink) : kSpaceWidth;
    if (i + 1 < text.size()) w += gap;
  }
  return w;
}

Mask TextStrokes(const UnifontSet& font, int w, int h, const std::string& text, float cx,
                 float cy, float scaleX, float scaleY, float pen, float gap) {
  Mask m = NewMask(w, h);
  int top = 0, bottom = 15;
  InkRows(font, text, &top, &bottom);
  // Centres the ink rows on cy: ink in rows 2 to 13 puts their middle 8 rows times scaleY above
  // oy, so cy lands there.
  const float oy = cy - (static_cast<float>(top + bottom + 1) * 0.5f) * scaleY;
  float x = cx - TextWidth(font, text, gap) * scaleX * 0.5f;
  for (char ch : text) {
    const UnifontGlyph* g = FindGlyph(font, static_cast<uint8_t>(ch));
    int x0 = 0;
    int ink = g ? GlyphInkWidth(*g, &x0) : 0;
    if (g && ink > 0) {
      // Shifting left by the glyph's first inked column puts its ink at the pen position, so blank
      // leading columns do not widen the spacing.
      MaskGlyphStrokes(&m, *g, x - static_cast<float>(x0) * scaleX, oy, scaleX, scaleY, pen, pen);
      x += static_cast<float>(ink) * scaleX;
    } else {
      x += kSpaceWidth * scaleX;
    }
    x += gap * scaleX;
  }
  return m;
}

Mask TextForRelief(const Relief& r, const UnifontSet& font, const std::string& text, float cx,
                   float cy, float scaleX, float scaleY, float pen, float gap) {
  const float ss = static_cast<float>(r.ss);
  // Positions, scales and pen are multiplied by ss to reach the sample grid; gap is passed as is
  // because TextStrokes multiplies it by the already scaled scaleX.
  return TextStrokes(font, r.height.w, r.height.h, text, cx * ss, cy * ss, scaleX * ss,
                     scaleY * ss, pen * ss, gap);
}

void TextPixels(Mask* m, const UnifontSet& font, const std::string& text, int x, int y,
                int scale) {
  for (size_t i = 0; i < text.size(); ++i) {
    const UnifontGlyph* g = FindGlyph(font, static_cast<uint8_t>(text[i]));
    // Each character advances a fixed 8 times scale; a character without a glyph leaves its slot
    // blank.
    if (g) MaskGlyphPixels(m, *g, x + static_cast<int>(i) * 8 * scale, y, scale, scale);
  }
}

}  // namespace art
