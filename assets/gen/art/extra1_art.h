// The building blocks of stage 16's enemies and boss: war machines of a drowned foundry deep
// under the ice, grown over by a hive. Their hulls are frost-bound steel, cold blue-grey
// with white rime, over dark slate frames; amber resin and chitin crust their seams and
// swell into brood combs; their lamps and eyes glow violet. No bone, no sinew, no rose
// membrane and no gold brass, so a hive machine is told from the shaft's creatures and the
// citadel's at a glance.
//
// Every painter builds a relief in design units with the origin in the middle of its cell
// (one unit is one pixel) and draws it facing the way its sheet's layout says.
#pragma once

#include <cstdint>
#include <vector>

#include "art/art_paint.h"

namespace art::x1 {

constexpr Rgb kLampCore{236, 214, 255};  // the heart of a lit lamp: violet-white
constexpr Rgb kEmber{200, 70, 20};       // the last heat in a wreck

// 0 .. 2 pi over the frames of a loop.
float Phase(int frame, int frames = 4);
// 0 .. 1, a cosine wave over the loop, `cycles` times, starting at its top.
float Wave(int frame, float cycles = 1.0f, float offset = 0.0f, int frames = 4);

// A relief the size of the cell with the origin in its middle.
Relief CentredRelief(CellRect c, float unit = 1.0f);

// A hive lamp set in a slate collar: a dark lens with violet light inside; `light` 0..1.
void Lamp(Relief* r, float cx, float cy, float rad, float light, float base);
// A hive eye in a slate socket under lids of resin: a violet lens with a slit pupil;
// `open` 0 shut .. 1 wide, `look` moves the pupil sideways (-1 .. 1).
void Eye(Relief* r, float cx, float cy, float rad, float open, float base, float look = 0.0f);
// A plate of frost steel with a groove round its face and rivets at its corners.
void Armour(Relief* r, const std::vector<float>& polygon, float height, float bevel, float base,
            bool rivets = true);
// `n` rivet heads along a segment.
void Rivets(Relief* r, float x0, float y0, float x1, float y1, int n, float rad, float base);
// A crust of resin: a lumpy amber mound with nodules round its foot, melted into what is
// below it.
void Resin(Relief* r, float cx, float cy, float rx, float ry, float height, float base,
           uint32_t seed);
// Honeycomb carved into whatever lies inside the ellipse: hexagonal cells `cell` wide, some
// opened with a violet grub-light in them (`light` 0..1 scales it).
void Comb(Relief* r, float cx, float cy, float rx, float ry, float cell, float light,
          uint32_t seed);
// A string of resin hanging from (x, y) toward (x1, y1), swelling to a drop at its end.
void Drip(Relief* r, float x, float y, float x1, float y1, float rad, float base);
// A claw of resin chitin on a slate knuckle from (x0, y0) to its point at (x1, y1), bowed
// sideways by `bow` (to the left of its direction for positive values).
void Spur(Relief* r, float x0, float y0, float x1, float y1, float rad, float base, float bow = 0.0f);
// A crust of ice crystals round (cx, cy).
void Ice(Relief* r, float cx, float cy, float size, float base, uint32_t seed);
// A slate grille `width` across along a segment, with n dark slots.
void Vents(Relief* r, float x0, float y0, float x1, float y1, float width, int n, float base);
// Threads of resin creeping from (x, y) toward `angle` over what lies there, branching.
void Creep(Relief* r, float x, float y, float angle, float length, float rad, uint32_t seed);
// A slate cable through the points, clamped with steel at each bend.
void Pipe(Relief* r, const std::vector<float>& xy, float rad, float base);
// A gun barrel from breech to muzzle: frost steel with slate bands and a dark bore; `heat`
// 0..1 lights the muzzle violet.
void Barrel(Relief* r, float x0, float y0, float x1, float y1, float rad, float base,
            float heat = 0.0f);
// A drive nozzle opening toward (dx, dy) (a unit vector) at (x, y): a slate bell with a
// violet fire inside; `burn` 0..1.
void Nozzle(Relief* r, float x, float y, float dx, float dy, float rad, float burn, float base);
// Cracks and burns on a wreck: jagged grooves, dark patches and embers.
void Wreckage(Relief* r, float cx, float cy, float rx, float ry, int cracks, uint32_t seed);

// The last pass over a painted cell: cold slate grime in the crevices, white rime on the
// steel, highlights held a step below white so the bullets stay the brightest things on the
// sprite; violet light keeps its glow. `charred` 0..1 blackens a wreck.
void Finish(PixelImage* sheet, CellRect c, float grime, uint32_t seed, float charred = 0.0f);

// The painters of teki_stage_x1_d, one per sequence (frame meanings in the sheet's layout).
using Painter = void (*)(PixelImage* sheet, CellRect cell, int frame);
void PaintGunship(PixelImage*, CellRect, int);        // 64, 190
void PaintBeamGun(PixelImage*, CellRect, int);        // 65, 191
void PaintMachineGunner(PixelImage*, CellRect, int);  // 66, 193
void PaintSpinner(PixelImage*, CellRect, int);        // 67, 192
void PaintRisingGunship(PixelImage*, CellRect, int);  // 68, 200
void PaintEscort(PixelImage*, CellRect, int);         // 69, 195
void PaintGroundGun(PixelImage*, CellRect, int);      // 70, 196
void PaintCrawler(PixelImage*, CellRect, int);        // 71, 199
void PaintGroundTarget(PixelImage*, CellRect, int);   // 72, 197
void PaintHatch(PixelImage*, CellRect, int);          // 73, 198

// Boss 1070 as a relief in design units, nose down, origin at its middle; the name caption
// reuses it as the likeness.
void BuildJuctaBody(Relief* r, int frame);

}  // namespace art::x1
