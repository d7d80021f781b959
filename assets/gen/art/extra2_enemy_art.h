// The building blocks of stage 17's machines: the ash armada. Its war machines wear cool ash
// armour (kAshPlate) bolted over soot-black hulls (kSoot), their frames, barrels and exhaust
// rims of rusted iron (kOxide); their lamps, vents and exhausts glow ember red
// (kArmadaLight). The shapes are hard and angular - faceted plates with panel lines and
// rivets, slatted vents, stubby heavy guns - where stage 0 is bone and sinew, stage 1 soft
// membrane and stage 16 frost and resin, so an armada machine is told apart at a glance.
//
// Every painter draws one frame of one sequence into its cell, in the direction its sheet
// header gives. The enemy sheet's painters, the boss's and the name caption's likeness all
// use these brushes.
#pragma once

#include <cstdint>
#include <vector>

#include "art/art_paint.h"

namespace art::x2 {

constexpr Rgb kEmberHot{255, 176, 110};  // the heart of a lamp or an exhaust, never white
constexpr Rgb kEmberDeep{150, 26, 12};   // the cooling tail of an exhaust, a dying ember

// 0 .. 2 pi over the frames of a loop.
float Phase(int frame, int frames);
// 0 .. 1, a cosine wave over the loop of `frames`, `cycles` times, at its top on frame 0.
float Wave(int frame, int frames, float cycles = 1.0f, float offset = 0.0f);

// An armour plate: a flat-topped polygon of `mat` (ash by default) with a bevelled rim, a
// panel line inset along it and a matt grain.
void Armour(Relief* r, const std::vector<float>& polygon, float height, float base,
            int mat = kAshPlate, float bevel = 2.0f);
// A thin panel line cut into whatever lies along the segment.
void Seam(Relief* r, float x0, float y0, float x1, float y1, float width = 0.6f);
// Rusted rivet heads at the given points.
void Bolts(Relief* r, const std::vector<float>& xy, float radius, float base);
// A lamp in a soot bezel: dark glass that glows ember red by `light` 0..1.
void Lamp(Relief* r, float cx, float cy, float rad, float light, float base);
// A heavy gun barrel from breech (x0, y0) to muzzle (x1, y1): rusted iron with soot bands and
// a slotted muzzle brake; `heat` 0..1 lights the bore.
void Cannon(Relief* r, float x0, float y0, float x1, float y1, float rad, float base,
            float heat = 0.0f);
// A slatted vent across a w x h box centred on (cx, cy), slats running along x (or y when
// `vertical`), ember light breathing between them by `heat` 0..1.
void Vent(Relief* r, float cx, float cy, float w, float h, float heat, float base,
          bool vertical = false);
// An exhaust nozzle: an oxide ring round a soot throat glowing by `heat`.
void Nozzle(Relief* r, float cx, float cy, float rad, float heat, float base);
// A track or tread band from (x0, y0) to (x1, y1), `width` across, its links offset by
// `shift` (0..1 of a link) so frames roll it.
void Tread(Relief* r, float x0, float y0, float x1, float y1, float width, float shift, float base);
// Battle damage over the ellipse: dents, plates torn to the soot hull, holes burnt through
// with embers in them, cracks; `amount` 0..1 scales how much.
void Damage(Relief* r, float cx, float cy, float rx, float ry, float amount, uint32_t seed);

// A large armour plate worked as a finished surface rather than a flat slab: the plate
// (Armour) cambered so the light rolls across it, cut into staggered sub-panels `pitch`
// design units apart (each set at its own slight tilt, so neighbours catch the light
// differently), riveted along the seams, its exposed rim chipped to the oxide beneath and its
// face streaked with wear. Only what the plate itself shows is worked; what lies over it is
// left alone.
void PanelPlate(Relief* r, const std::vector<float>& polygon, float height, float base, float pitch,
                uint32_t seed, int mat = kAshPlate, float bevel = 2.0f);

// An exhaust flame painted opaque (outlined) into the cell from (x, y) along (dx, dy), a
// hot heart in an ember tongue that cools to deep red.
void Exhaust(PixelImage* sheet, CellRect c, float x, float y, float dx, float dy, float length,
             float width);
// Smoke rising from a fire at (x, y), drifting along (dx, dy) and spreading as it goes:
// billows of soot, lit ember red at their root, laid translucent over the picture and solid
// (closed by a dark rim) where it leaves it. `frame` of `frames` rolls the billows along.
void Smoke(PixelImage* sheet, CellRect c, float x, float y, float dx, float dy, float length,
           float width, uint32_t seed, int frame = 0, int frames = 1);
// A fire burning on a deck: ragged ember tongues round a hot heart, leaning along (dx, dy).
void Fire(PixelImage* sheet, CellRect c, float x, float y, float dx, float dy, float size,
          uint32_t seed);
// The last pass over a painted cell: soot and ash grime in the crevices and scattered over
// the plates, the lights kept as they are, and every colour held below the bullets' white.
void Finish(PixelImage* sheet, CellRect c, float grime, uint32_t seed);

// The flagship as a relief in design units, origin at its middle, bow toward +y; frame
// `f` of 4. Drawn by the boss sheet and, small, as the name caption's likeness.
void BuildFlagship(Relief* r, int f, bool withTurrets);

// The enemy sheet's painters (see extra2_enemy_sheet.h for which enemy shows which).
using Painter = void (*)(PixelImage* sheet, CellRect cell, int frame, int frames);
void PaintSwarmer(PixelImage*, CellRect, int, int);     // 64
void PaintDeepTurret(PixelImage*, CellRect, int, int);  // 65
void PaintRingGun(PixelImage*, CellRect, int, int);     // 66
void PaintBattleship(PixelImage*, CellRect, int, int);  // 67
void PaintFlier(PixelImage*, CellRect, int, int);       // 69
void PaintSpinner(PixelImage*, CellRect, int, int);     // 70
void PaintTank(PixelImage*, CellRect, int, int);        // 71
void PaintFortress(PixelImage*, CellRect, int, int);    // 72

}  // namespace art::x2
