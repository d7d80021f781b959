// The scenery painter of the extra stages, and stage 16's half of it. Both stages paint lit
// height fields with the scenery kit (art/scenery_kit.h: surfaces, periodic noise, cells,
// shapes, shading), but with their own materials and their own light: the hive
// under the ice is lit cold from above through the ice and violet from its lamps, the ash
// armada dimly through smoke and red from the fires below. The same shapes in another
// light read as another world, which is what keeps these stages apart from the first two
// and from each other.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "art/stage0_scenery_art.h"
#include "generator.h"

namespace art::xs {

using s0::CellHit;
using s0::HashOf;
using s0::SdBox;
using s0::SdFn;
using s0::SdPolygon;
using s0::SdSegment;
using s0::Surface;
using s0::Unit01;

// ---- Materials -------------------------------------------------------------------------------

enum Stuff : uint8_t {
  // The hive under the ice.
  kSteel,    // frost-bound steel: cold blue-grey, brushed, flecked with frost
  kRime,     // the ice crust over everything: milky, cracked, glossy
  kStone,    // slate of the deep, in layers
  kIron,     // blackened cast iron of the foundry
  kAmber,    // the hive's resin: honey, translucent, dark inclusions
  kWax,      // the comb's walls: duller resin, striated
  kChitin,   // the larvae: dark amber shell
  kPit,      // the cold dark inside holes and bores
  // The ash armada.
  kArmour,   // pale ash armour plate, matt, scorched and chipped
  kHull,     // soot-black hull metal with a cold sheen
  kRust,     // rusted iron, pitted
  kCinder,   // burnt ground: charcoal under a dusting of ash
  kAshDust,  // drifts of pale ash
  kMarking,  // worn deck paint, a dull ember red
  kStuffCount
};

Rgb Albedo(const Surface& s, int stuff, float x, float y, float along, float across);
float Gloss(int stuff);

// ---- Shapes: the kit's (art/scenery_kit.h), stamped in these materials -------------------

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

// A rectangle turned by `angle` about its centre.
void TurnedBox(Surface* s, float cx, float cy, float hw, float hh, float angle, const Layer& l);
// A regular hexagon of circumradius r, a corner at `angle`.
void Hexagon(Surface* s, float cx, float cy, float r, float angle, const Layer& l);
// A domed rivet or bolt head in a ring of shadow, and a row of them every `step` pixels.
void Bolt(Surface* s, float x, float y, float r, int stuff);
void BoltLine(Surface* s, float x0, float y0, float x1, float y1, float step, float r, int stuff);
// An icicle hanging from (x, y) down `len` pixels, `width` wide at its root.
void Icicle(Surface* s, float x, float y, float len, float width);
// Light of its own around a point (see scenery::Emit).
void Shine(Surface* s, float cx, float cy, float radius, Rgb colour, float strength, bool insideOnly = true);

// ---- Helpers ---------------------------------------------------------------------------------

using scenery::EachPixel;
using scenery::Jit;
using scenery::Ridge;

// A honeycomb of `columns` x `rows` cells laid over w x h pixels that repeats with them (rows
// even): every other row is shifted half a cell. The cells are hexagons, slightly squashed
// where the sizes ask for it.
struct HexHit {
  float edge;      // distance to the cell's border, pixels
  float cx, cy;    // the cell's centre
  uint32_t id;     // the same for a cell and its repeats
};
HexHit Honeycomb(float x, float y, int columns, int rows, float w, float h);

// ---- Light and looks -------------------------------------------------------------------------

// Where the light comes from and its colours (1 = full).
struct Rig {
  float key[3], fill[3];
  Rgb keyColour, fillColour, ambient;
  Rgb glint;  // colour of highlights, 0..255
};
Rig FrostRig();  // cold light through the ice above, violet from the lamps below
Rig EmberRig();  // dim daylight through smoke, red from the fires below

struct Look {
  Rig rig = FrostRig();
  float exposure = 0.55f;
  float haze = 0.2f;
  Rgb murk{7, 8, 15};
  float occlusion = 1.0f;
  float grime = 0.4f;
  Rgb grimeColour{20, 22, 30};
  float relief = 1.0f;
  bool outline = true;     // a dark rim around sprite silhouettes
  bool prefilter = false;  // for floors drawn far below at a third of their size
};

// The hive's looks: props near the ship, walls beside it, floors far below.
Look FrostPropLook();
Look FrostWallLook();
Look FrostDeepLook();
// The armada's.
Look EmberPropLook();
Look EmberWallLook();
Look EmberDeepLook();

void Render(const Surface& s, const Look& look, PixelImage* img, int x, int y);

// ---- Sheets ----------------------------------------------------------------------------------

using CellBuilder = std::function<void(Surface*, int frame)>;
// Builds the surface of every frame of the sequence and shades it into its cell.
void Cell(PixelImage* sheet, const SheetLayout& layout, int sequence, const Look& look, bool sprite, bool wrapX,
          bool wrapY, const CellBuilder& build);
// A picture drawn added: colour on black, sampled ss x ss per pixel and dithered, so soft
// falloffs do not band. fn(x, y, frame) in cell pixels.
using GlowBuilder = std::function<Rgb(float x, float y, int frame)>;
void GlowCell(PixelImage* sheet, const SheetLayout& layout, int sequence, const GlowBuilder& fn, int ss = 3);
// A picture drawn translucent: colour and coverage; coverage is dithered into colour-key
// pixels so a soft edge stays soft when the game blends it.
struct Wisp {
  Rgb c;
  float a;
};
using WispBuilder = std::function<Wisp(float x, float y, int frame)>;
void WispCell(PixelImage* sheet, const SheetLayout& layout, int sequence, const WispBuilder& fn);

// ---- Stage 16 ----------------------------------------------------------------------------------

bool PaintFoundrySheets(const GenContext& ctx);  // tex3d_x1_01, _02, _03
bool PaintHiveSheets(const GenContext& ctx);     // tex3d_x1_05, _06, _07

}  // namespace art::xs
