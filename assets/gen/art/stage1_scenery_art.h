// The surface painter of stage 1's scenery: the citadel of flesh, its membranes, veins and
// organs held in gold brass. It paints on the same lit height fields as the shaft of stage 0
// (art/stage0_scenery_art.h: surfaces, noise, shading) but with the citadel's own materials,
// so the two stages share a light and differ at a glance in everything the light falls on:
// rose skin and wine-dark organs instead of bone, indigo veins instead of sinew, polished
// gold instead of gunmetal, and the glands' chartreuse glow.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "art/stage0_scenery_art.h"
#include "generator.h"

namespace art::s1 {

using s0::Cells;
using s0::CellHit;
using s0::HashOf;
using s0::Look;
using s0::SdBox;
using s0::SdFn;
using s0::SdPolygon;
using s0::SdSegment;
using s0::Surface;
using s0::Unit01;

// ---- The citadel's materials ---------------------------------------------------------------

enum Stuff : uint8_t {
  kSkin,       // membrane: rose, thin, threaded with indigo capillaries
  kOrganMeat,  // wine-dark, glistening lobes
  kVeinCord,   // indigo vessels, fibres along their length
  kGold,       // polished gold brass of bands, rims and studs
  kOldGold,    // the same brass, tarnished and dim, in the depths
  kMeat,       // plain red muscle
  kHole,       // the dark inside mouths, valves and sockets
  kHorn,       // dark spines and teeth, paler toward their tips
  kGlandStuff, // the glands' swollen yellow-green skin (its light comes from Emit)
  kStuffCount
};

Rgb Albedo(const Surface& s, int stuff, float x, float y, float along, float across);
float Gloss(int stuff);

// The glow of glands and eyes, apart from every bullet colour.
constexpr Rgb kGlandGlow{120, 170, 40};

// ---- Shapes (as in stage 0, with these materials) ---------------------------------------

struct Layer {
  int stuff = kMeat;
  float height = 4.0f;     // negative carves
  float bevel = 2.0f;
  bool paint = true;       // replaces the albedo where it covers
  bool solid = true;       // raises the coverage (sprites)
  float gloss = -1.0f;     // -1: the material's own
  float tone = 1.0f;       // brightness of the albedo
  float fibreAngle = 0.0f; // direction of fibres and brushing (radians)
  bool soft = false;       // an S-shaped rise that melts into what is below
};
Layer Raise(int stuff, float height, float bevel, float tone = 1.0f);
Layer Paint(int stuff, float tone = 1.0f);
Layer Sunk(float depth, float bevel);  // carves only: no paint, no coverage

void Shape(Surface* s, float cx, float cy, float rx, float ry, const SdFn& sd, const Layer& l);
void Disc(Surface* s, float cx, float cy, float r, const Layer& l);
void Ellipse(Surface* s, float cx, float cy, float rx, float ry, float angle, const Layer& l);
void Box(Surface* s, float cx, float cy, float hw, float hh, float round, const Layer& l);
void Tube(Surface* s, float x0, float y0, float x1, float y1, float r, const Layer& l);
void TubePath(Surface* s, const std::vector<float>& xy, float r0, float r1, const Layer& l);
void TubePathRadii(Surface* s, const std::vector<float>& xy, const std::vector<float>& radii, const Layer& l);
void Ring(Surface* s, float cx, float cy, float r0, float r1, const Layer& l);
void Polygon(Surface* s, const std::vector<float>& xy, const Layer& l);
// A small domed gold stud with a ring of shadow.
void Stud(Surface* s, float x, float y, float r, int stuff = kGold);
void StudLine(Surface* s, float x0, float y0, float x1, float y1, float step, float r, int stuff = kGold);
// A gland: a swollen pustule that glows by its own light (strength 0..1+).
void Gland(Surface* s, float x, float y, float r, float strength);
// A spine from (x, y) pointing along angle, `len` long and `width` wide at its root.
void Spine(Surface* s, float x, float y, float angle, float len, float width, float height, int stuff = kHorn);

// ---- Helpers for painters ---------------------------------------------------------------------

float Jit(uint32_t a, uint32_t b, uint32_t salt);  // 0..1 from two numbers
// 1 on the crest of a line of noise, falling off to 0.
float Ridge(const Surface& s, float x, float y, float cell, uint32_t salt, float sharp);
// A path across the whole width that returns to its start, for wrapping surfaces.
std::vector<float> WavyRow(float y, float amp, float waves, float phase, float width);
std::vector<float> WavyColumn(float x, float amp, float waves, float phase, float height);

template <typename Fn>
void EachPixel(Surface* s, Fn fn) {
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      fn(static_cast<size_t>(y) * static_cast<size_t>(s->w) + static_cast<size_t>(x), static_cast<float>(x),
         static_cast<float>(y));
}

// ---- Looks ----------------------------------------------------------------------------------

// The citadel's murk: a deep wine with a little indigo, so what is far sinks into the flesh.
constexpr Rgb kCitadelMurk{16, 7, 16};
Look PropLook();   // props near the field: outlined sprites
Look WallLook();   // walls and floors near the ship's plane
Look DeepLook();   // floors far below: darker, hazier, pre-filtered

// ---- Sheets --------------------------------------------------------------------------------

using CellBuilder = std::function<void(Surface*, int frame)>;
// Builds the surface of every frame of the sequence and shades it into its cell.
void Cell(PixelImage* sheet, const SheetLayout& layout, int sequence, const Look& look, bool sprite,
          bool wrapX, bool wrapY, const CellBuilder& build);

// The body layer of the map assets/maps/NAME.txt, read with the map compiler: one byte per
// cell, rows top first, 0 = solid. Returns false (and says why on standard error unless the
// map is simply not there yet) when there is no usable map of that size.
bool ReadMapBody(const GenContext& ctx, const std::string& name, int columns, int rows,
                 std::vector<uint8_t>* body);
// The picture of a map body: solid cells as raised, armed walls covering exactly their
// cells, open cells near them as a dim membrane deck, open cells far from any wall left as
// colour key. The surface is columns x cellPx by rows x cellPx.
void MapPicture(Surface* s, const std::vector<uint8_t>& body, int columns, int rows, float cellPx);

bool PaintAbyssSheets(const GenContext& ctx);   // tex3d_01_00, tex3d_01_01, _02_1, _02_2
bool PaintHallSheets(const GenContext& ctx);    // tex3d_01_05, tex3d_x1_04
bool PaintOrganSheets(const GenContext& ctx);   // tex3d_01_03, tex3d_01_04

}  // namespace art::s1
