// The surface painter of stage 0's scenery: the shaft of bone and sinew, its lifts and its
// machinery, seen from far above. Scenery is not a sprite with an outline but a material:
// a height field with an albedo, a gloss and an emission per pixel, lit once by a warm key
// light from the upper left and a red bounce from the sinew below, darkened in its creases,
// toned down so that bullets always stand out, and dithered to 8 bits.
//
// A Surface may wrap around in x and y: every shape, every noise and every blur then repeats
// with the surface's size, so walls and floors tile without a seam where they scroll.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "art/art_paint.h"
#include "stages/sheet_layout.h"

namespace art::s0 {

// ---- The palette of the shaft ------------------------------------------------------------

// Albedos: the colour a material shows in full light, before the scene is toned down.
enum Stuff : uint8_t {
  kBoneStuff,      // ribs, plates and vertebrae
  kOldBone,        // yellowed, stained bone in the depths
  kSinewStuff,     // wet red cords, fibres along their length
  kMembrane,       // thin tissue stretched between bones
  kFleshStuff,     // the hive's swollen meat
  kGunStuff,       // gunmetal of the machines
  kDarkMetal,      // blackened iron of decks and gratings
  kBrassStuff,     // rims, caps and fittings
  kVoidStuff,      // the dark below gratings and inside sockets
  kHazardStuff,    // yellow paint of warning stripes
  kStuffCount
};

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

// ---- Signed distances (negative inside) -------------------------------------------------

float SdBox(float x, float y, float hw, float hh, float round = 0.0f);
float SdSegment(float x, float y, float x0, float y0, float x1, float y1);
float SdPolygon(float x, float y, const std::vector<float>& xy);

// ---- Surfaces ------------------------------------------------------------------------------

struct Surface {
  int w = 0, h = 0;
  bool wrapX = false, wrapY = false;
  std::vector<float> height;  // pixels
  std::vector<Rgb> albedo;
  std::vector<float> gloss;   // 0 dull .. 1 wet
  std::vector<Rgb> emit;      // light of its own, added after shading
  std::vector<float> alpha;   // coverage; below one half the pixel is the colour key
  uint32_t seed = 1;

  size_t Index(int x, int y) const;  // wraps or clamps
  float Noise(float x, float y, float cell, int octaves, uint32_t salt) const;
  CellHit Cell(float x, float y, float cell, uint32_t salt, float jitter = 0.8f) const;
};

// Opaque surfaces start covered; sprites start as colour key and gain what shapes cover.
Surface NewSurface(int w, int h, bool opaque, bool wrapX, bool wrapY, uint32_t seed);

// What a shape leaves on the surface. The profile rises from the outline over `bevel`
// pixels (a quarter circle: bevel = the radius makes a tube or a dome).
struct Layer {
  int stuff = kGunStuff;
  float height = 4.0f;     // negative carves
  float bevel = 2.0f;
  bool paint = true;       // replaces the albedo where it covers
  bool solid = true;       // raises the coverage (sprites)
  float gloss = -1.0f;     // -1: the material's own
  float tone = 1.0f;       // brightness of the albedo
  float fibreAngle = 0.0f; // direction of sinew fibres and brushed metal (radians)
  bool soft = false;       // an S-shaped rise that melts into what is below
};

// sd(x, y) is the signed distance at a point given relative to (cx, cy); the box around
// the centre (half sizes rx, ry) bounds the shape. Wrapping surfaces repeat it.
using SdFn = std::function<float(float x, float y)>;
void Shape(Surface* s, float cx, float cy, float rx, float ry, const SdFn& sd, const Layer& l);

void Disc(Surface* s, float cx, float cy, float r, const Layer& l);
void Box(Surface* s, float cx, float cy, float hw, float hh, float round, const Layer& l);
// A tube from (x0, y0) to (x1, y1): fibres run along it.
void Tube(Surface* s, float x0, float y0, float x1, float y1, float r, const Layer& l);
// A tube along a polyline whose radius runs from r0 to r1.
void TubePath(Surface* s, const std::vector<float>& xy, float r0, float r1, const Layer& l);
// The same with a radius for every point: bellies and waists.
void TubePathRadii(Surface* s, const std::vector<float>& xy, const std::vector<float>& radii, const Layer& l);
void Ring(Surface* s, float cx, float cy, float r0, float r1, const Layer& l);
void Polygon(Surface* s, const std::vector<float>& xy, const Layer& l);
// Removes coverage (holes in sprites); the edge becomes a drop to the floor.
void Cut(Surface* s, float cx, float cy, float rx, float ry, const SdFn& sd);
// A small domed rivet with a ring of shadow.
void Rivet(Surface* s, float x, float y, float r, int stuff = kGunStuff);
// Rivets along a segment, every `step` pixels.
void RivetLine(Surface* s, float x0, float y0, float x1, float y1, float step, float r,
               int stuff = kGunStuff);
// Diagonal warning stripes painted (chipped) inside a box, heights left alone.
void Hazard(Surface* s, float cx, float cy, float hw, float hh, float stripe, float wear);
// Light of its own around a point, fading to nothing at `radius`.
void Emit(Surface* s, float cx, float cy, float radius, Rgb colour, float strength,
          bool insideOnly = true);
// Fractal bumps over the whole surface.
void Roughen(Surface* s, float amplitude, float cell, uint32_t salt);

// How a surface is turned into pixels.
struct Look {
  float exposure = 0.62f;     // overall brightness
  float haze = 0.18f;         // mix toward the shaft's murk: lowers contrast
  Rgb murk{16, 9, 11};
  float occlusion = 1.0f;     // strength of the darkening in creases
  float grime = 0.5f;         // dirt gathering in creases and running down
  float relief = 1.0f;        // slope exaggeration
  bool outline = true;        // a dark rim around sprite silhouettes
  // Floors far below are drawn at a third of their size with the nearest texel: a gentle
  // pre-filter keeps their finest grain from sparkling as they scroll (opaque cells only).
  bool prefilter = false;
};

// Shades the surface into img with its top-left corner at (x, y).
void Render(const Surface& s, const Look& look, PixelImage* img, int x, int y);

// Calls paint(rect, frame, frames) for every frame of the sequence in this sheet's runs.
using CellPainter = std::function<void(CellRect, int, int)>;
void PaintCells(const SheetLayout& sheet, int sequence, const CellPainter& paint);

// The stuff's albedo at surface pixel (x, y) with its grain (bone pores, fibres, brushed
// metal); along and across are the shape's own coordinates, along its fibres.
Rgb StuffAlbedo(const Surface& s, int stuff, float x, float y, float along, float across);
float StuffGloss(int stuff);

}  // namespace art::s0
