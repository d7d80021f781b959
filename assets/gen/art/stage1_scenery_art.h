// The surface painter of stage 1's scenery: the citadel of flesh, its membranes, veins and
// organs held in gold brass. It paints with the scenery kit (art/scenery_kit.h) and in the
// light of the shaft of stage 0 (art/stage0_scenery_art.h), but with the citadel's own materials,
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

// ---- Shapes: the kit's (art/scenery_kit.h), stamped in these materials -----------------

using scenery::Box;
using scenery::Disc;
using scenery::Ellipse;
using scenery::Layer;
using scenery::Polygon;
using scenery::Ring;
using scenery::Shape;
using scenery::TubePath;
using scenery::TubePathRadii;
using scenery::Paint;
using scenery::Raise;
using scenery::Sunk;
using scenery::Tube;

// A small domed gold stud with a ring of shadow.
void Stud(Surface* s, float x, float y, float r, int stuff = kGold);
void StudLine(Surface* s, float x0, float y0, float x1, float y1, float step, float r, int stuff = kGold);
// A gland: a swollen pustule that glows by its own light (strength 0..1+).
void Gland(Surface* s, float x, float y, float r, float strength);
// A spine from (x, y) pointing along angle, `len` long and `width` wide at its root.
void Spine(Surface* s, float x, float y, float angle, float len, float width, float height, int stuff = kHorn);

// ---- Helpers for painters ---------------------------------------------------------------------

using scenery::EachPixel;
using scenery::Jit;
using scenery::Ridge;
using scenery::WavyColumn;
using scenery::WavyRow;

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
