// The painter kit every stage's scenery is built with. Scenery is not a sprite with an
// outline but a material: a height field with an albedo, a gloss and an emission per pixel,
// lit once, darkened in its creases, toned down so that bullets always stand out, and
// dithered to 8 bits. The kit holds what does not depend on the world being painted: the
// surfaces, their periodic noise, the shapes that stamp materials on them and the shading.
// A world brings its own materials (what a `stuff` number looks like), its own light and
// its own looks: stage 0's shaft, stage 1's citadel and the extra stages each paint with
// this kit (art/stage0_scenery_art.h, art/stage1_scenery_art.h, art/extra1_scenery_art.h).
//
// A Surface may wrap around in x and y: every shape, every noise and every blur then repeats
// with the surface's size, so walls and floors tile without a seam where they scroll.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "art/art_paint.h"
#include "stages/sheet_layout.h"

namespace art::scenery {

// ---- Periodic noise and cells ------------------------------------------------------------

// Value noise on a lattice of `cell` pixels that repeats every periodX by periodY pixels
// (0: never); periods are rounded to whole lattice cells. Result 0..1.
float PeriodicNoise(float x, float y, float cell, int periodX, int periodY, uint32_t seed);
// Octaves of PeriodicNoise, each half the cell and half the weight.
float PeriodicFractal(float x, float y, float cell, int octaves, int periodX, int periodY,
                      uint32_t seed);

struct CellHit {
  float f1, f2;   // distances to the nearest and second nearest site
  uint32_t id;    // of the nearest site
  float sx, sy;   // the nearest site
};
// Worley cells of about `cell` pixels, repeating like PeriodicNoise.
CellHit Cells(float x, float y, float cell, int periodX, int periodY, uint32_t seed,
              float jitter = 0.8f);
uint32_t HashOf(int32_t x, int32_t y, uint32_t seed);
float Unit01(uint32_t h);  // 0..1 from a hash
int Wrap(int v, int n);    // v modulo n, never negative

// ---- Signed distances (negative inside) -------------------------------------------------

float SdBox(float x, float y, float hw, float hh, float round = 0.0f);
float SdSegment(float x, float y, float x0, float y0, float x1, float y1);
float SdPolygon(float x, float y, const std::vector<float>& xy);

// ---- Surfaces ------------------------------------------------------------------------------

struct Surface;

// A world's materials: the albedo of a stuff at surface pixel (x, y) with its grain (along
// and across are the shape's own coordinates, along its fibres), and its gloss.
struct Materials {
  Rgb (*albedo)(const Surface& s, int stuff, float x, float y, float along, float across);
  float (*gloss)(int stuff);
};

struct Surface {
  int w = 0, h = 0;
  bool wrapX = false, wrapY = false;
  std::vector<float> height;  // pixels
  std::vector<Rgb> albedo;
  std::vector<float> gloss;   // 0 dull .. 1 wet
  std::vector<Rgb> emit;      // light of its own, added after shading
  std::vector<float> alpha;   // coverage; below one half the pixel is the colour key
  uint32_t seed = 1;
  const Materials* materials = nullptr;  // what the stuff numbers of its layers mean

  size_t Index(int x, int y) const;  // wraps or clamps
  float Noise(float x, float y, float cell, int octaves, uint32_t salt) const;
  CellHit Cell(float x, float y, float cell, uint32_t salt, float jitter = 0.8f) const;
};

// Opaque surfaces start covered; sprites start as colour key and gain what shapes cover.
Surface NewSurface(int w, int h, bool opaque, bool wrapX, bool wrapY, uint32_t seed,
                   const Materials& materials);

// What a shape leaves on the surface. The profile rises from the outline over `bevel`
// pixels (a quarter circle: bevel = the radius makes a tube or a dome).
struct Layer {
  int stuff = 0;           // one of the surface's materials
  float height = 4.0f;     // negative carves
  float bevel = 2.0f;
  bool paint = true;       // replaces the albedo where it covers
  bool solid = true;       // raises the coverage (sprites)
  float gloss = -1.0f;     // -1: the material's own
  float tone = 1.0f;       // brightness of the albedo
  float fibreAngle = 0.0f; // direction of fibres, grain and brushing (radians)
  bool soft = false;       // an S-shaped rise that melts into what is below
};

// A shape's signed distance and its own coordinates at a point, relative to its centre.
struct Local {
  float d, along, across;
};
using LocalFn = std::function<Local(float x, float y)>;
// The one stamping loop every shape goes through; the box around the centre (half sizes
// rx, ry) bounds the shape. Wrapping surfaces repeat it.
void Stamp(Surface* s, float cx, float cy, float rx, float ry, const LocalFn& fn, const Layer& l);

// sd(x, y) is the signed distance at a point given relative to (cx, cy); fibres run along
// the layer's fibreAngle.
using SdFn = std::function<float(float x, float y)>;
void Shape(Surface* s, float cx, float cy, float rx, float ry, const SdFn& sd, const Layer& l);

void Disc(Surface* s, float cx, float cy, float r, const Layer& l);
void Ellipse(Surface* s, float cx, float cy, float rx, float ry, float angle, const Layer& l);
void Box(Surface* s, float cx, float cy, float hw, float hh, float round, const Layer& l);
// A tube along a polyline whose radius runs from r0 to r1: fibres run along it.
void TubePath(Surface* s, const std::vector<float>& xy, float r0, float r1, const Layer& l);
// The same with a radius for every point: bellies and waists.
void TubePathRadii(Surface* s, const std::vector<float>& xy, const std::vector<float>& radii, const Layer& l);
void Ring(Surface* s, float cx, float cy, float r0, float r1, const Layer& l);
void Polygon(Surface* s, const std::vector<float>& xy, const Layer& l);
// Removes coverage (holes in sprites); the edge becomes a drop to the floor.
void Cut(Surface* s, float cx, float cy, float rx, float ry, const SdFn& sd);
// Light of its own around a point, fading to nothing at `radius`.
void Emit(Surface* s, float cx, float cy, float radius, Rgb colour, float strength,
          bool insideOnly = true);
// Fractal bumps over the whole surface.
void Roughen(Surface* s, float amplitude, float cell, uint32_t salt);

// A small domed head (rivet, stud, bolt) in a sunk ring of shadow; each world sets its own.
struct StudStyle {
  float ring;   // radius of the shadow ring, times the head's
  float sink;   // depth of the ring, pixels
  float tone;   // brightness of the head
};
void StudAt(Surface* s, float x, float y, float r, int stuff, const StudStyle& style);
// Heads along a segment, every `step` pixels.
void StudsAlong(Surface* s, float x0, float y0, float x1, float y1, float step, float r, int stuff,
                const StudStyle& style);

// ---- Shading -------------------------------------------------------------------------------

// Where a world's light comes from and its colours (1 = full).
struct Light {
  float key[3], fill[3];               // unit vectors toward the key and the fill light
  Rgb keyColour, fillColour, ambient;
  Rgb glint;                           // colour of highlights, 0..255
  float glintStrength;
  float rim;                           // strength of the bright edge on slopes...
  float rimFrom[2];                    // ...turned toward this direction in the picture
  // How key, fill and ambient add up at a pixel: each world keeps its own sum, which
  // rounds its own way.
  Rgb (*diffuse)(const Light& l, float key, float fill, float occlusion);
};

// How a surface is turned into pixels.
struct Shading {
  Light light;
  float exposure;             // overall brightness
  float haze;                 // mix toward the murk: lowers contrast
  Rgb murk;
  float occlusion;            // strength of the darkening in creases
  float grime;                // dirt gathering in creases and running down
  Rgb grimeColour;
  float relief;               // slope exaggeration
  bool outline;               // a dark rim around sprite silhouettes
  Rgb outlineColour;
  // Floors far below are drawn at a third of their size with the nearest texel: a gentle
  // pre-filter keeps their finest grain from sparkling as they scroll (opaque cells only).
  bool prefilter;
  float knee, shoulder;       // highlights bend over above knee instead of clipping
};

// Shades the surface into img with its top-left corner at (x, y).
void Shade(const Surface& s, const Shading& sh, PixelImage* img, int x, int y);

// The ordered dither of every scenery picture, 0..1.
float Bayer4(int x, int y);
// Highlights bend over softly above `knee` instead of clipping; nothing reaches full white.
float Shoulder(float v, float knee, float soft);

// Calls paint(rect, frame, frames) for every frame of the sequence in this sheet's runs.
using CellPainter = std::function<void(CellRect, int, int)>;
void PaintCells(const SheetLayout& sheet, int sequence, const CellPainter& paint);

// ---- Helpers for a world's painters --------------------------------------------------------

Layer Raise(int stuff, float height, float bevel, float tone = 1.0f);
Layer Paint(int stuff, float tone = 1.0f);
Layer Sunk(float depth, float bevel);  // carves only: no paint, no coverage
// A tube from (x0, y0) to (x1, y1), round at its ends: fibres run along it.
void Tube(Surface* s, float x0, float y0, float x1, float y1, float r, const Layer& l);

float Jit(uint32_t a, uint32_t b, uint32_t salt);  // 0..1 from two numbers
// 1 on the crest of a line of noise, falling off to 0.
float Ridge(const Surface& s, float x, float y, float cell, uint32_t salt, float sharp);

template <typename Fn>
void EachPixel(Surface* s, Fn fn) {
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      fn(static_cast<size_t>(y) * static_cast<size_t>(s->w) + static_cast<size_t>(x), static_cast<float>(x),
         static_cast<float>(y));
}

// A path across the whole width that returns to its start, for wrapping surfaces.
std::vector<float> WavyRow(float y, float amp, float waves, float phase, float width);
std::vector<float> WavyColumn(float x, float amp, float waves, float phase, float height);

}  // namespace art::scenery
