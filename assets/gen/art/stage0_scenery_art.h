// The surface painter of stage 0's scenery: the shaft of bone and sinew, its lifts and its
// machinery, seen from far above. It paints with the scenery kit (art/scenery_kit.h) in the
// shaft's materials, lit by a warm key light from the upper left and a red bounce from the
// sinew below.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "art/art_paint.h"
#include "art/scenery_kit.h"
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

// ---- The kit (art/scenery_kit.h) --------------------------------------------------------

using scenery::CellHit;
using scenery::Cells;
using scenery::HashOf;
using scenery::Layer;
using scenery::PeriodicFractal;
using scenery::PeriodicNoise;
using scenery::SdBox;
using scenery::SdFn;
using scenery::SdPolygon;
using scenery::SdSegment;
using scenery::Surface;
using scenery::Unit01;

using scenery::Box;
using scenery::Cut;
using scenery::Disc;
using scenery::Emit;
using scenery::Polygon;
using scenery::Ring;
using scenery::Roughen;
using scenery::Shape;
using scenery::TubePath;
using scenery::TubePathRadii;
using scenery::Paint;
using scenery::Raise;
using scenery::Sunk;

// A surface painted in the shaft's materials. Opaque surfaces start covered; sprites start
// as colour key and gain what shapes cover.
Surface NewSurface(int w, int h, bool opaque, bool wrapX, bool wrapY, uint32_t seed);

// ---- The shaft's own shapes ----------------------------------------------------------------

// A rod from (x0, y0) to (x1, y1). Unlike the kit's Tube, its fibres run straight on through
// its round ends instead of stopping where the axis does: the shaft's cords and struts
// were painted with that grain.
void Rod(Surface* s, float x0, float y0, float x1, float y1, float r, const Layer& l);
// A small domed rivet with a ring of shadow.
void Rivet(Surface* s, float x, float y, float r, int stuff = kGunStuff);
// Rivets along a segment, every `step` pixels.
void RivetLine(Surface* s, float x0, float y0, float x1, float y1, float step, float r,
               int stuff = kGunStuff);
// Diagonal warning stripes painted (chipped) inside a box, heights left alone.
void Hazard(Surface* s, float cx, float cy, float hw, float hh, float stripe, float wear);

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

using scenery::CellPainter;
using scenery::PaintCells;

// ---- Helpers for painters ---------------------------------------------------------------------

using scenery::EachPixel;
using scenery::Jit;
using scenery::Ridge;
using scenery::WavyColumn;
using scenery::WavyRow;

// The stuff's albedo at surface pixel (x, y) with its grain (bone pores, fibres, brushed
// metal); along and across are the shape's own coordinates, along its fibres.
Rgb StuffAlbedo(const Surface& s, int stuff, float x, float y, float along, float across);
float StuffGloss(int stuff);

}  // namespace art::s0
