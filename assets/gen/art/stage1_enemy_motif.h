// The building blocks of stage 1's enemies: creatures of the citadel of flesh. Where the
// shaft's creatures were bone over sinew with gunmetal machines, these are pale rose
// membranes stretched over wine-dark organs, threaded with indigo veins and held in
// polished gold brass; their eyes and glands glow chartreuse and their drives burn with a
// bilious green-gold flame. The look carries no bone white, no sinew red and no gunmetal,
// so a citadel creature is told from a shaft creature at a glance.
//
// Every painter draws one frame of one sequence into its cell, facing up (its front, where
// it fires and looks, toward the top of the cell), as the game turns sprites.
#pragma once

#include <cstdint>

#include "art/art_paint.h"

namespace art::stage1 {

constexpr Rgb kBile{226, 255, 120};      // the heart of a flame, a gland at full light
constexpr Rgb kBileDeep{120, 170, 20};   // the flame's cooler tongue
constexpr Rgb kPupilGlow{255, 250, 200}; // the glint in an eye

// 0 .. 2 pi over the frames of a loop.
float Phase(int frame, int frames = 8);
// 0 .. 1, a cosine wave over the loop, `cycles` times, starting at its top.
float Wave(int frame, float cycles = 1.0f, float offset = 0.0f, int frames = 8);

// Recolours what is painted near a segment to `mat` and lifts it by up to `raise`: a vein
// under a membrane, a seam, a marking. Leaves uncovered samples alone.
void Streak(Relief* r, float x0, float y0, float x1, float y1, float rad, int mat, float raise);
// A branching web of veins spreading from (x, y) toward `angle` over `length`, painted into
// whatever lies there (see Streak).
void VeinWeb(Relief* r, float x, float y, float angle, float length, float rad, int depth,
             uint32_t seed);
// A raised vessel, a cord of vein with a bulge or two along it.
void Vessel(Relief* r, float x0, float y0, float r0, float x1, float y1, float r1, float height,
            float base = 0.0f);
// A membrane sac: a rose dome with veins showing through it and a sheen on its crest.
void Sac(Relief* r, float cx, float cy, float rx, float ry, float height, float base,
         uint32_t seed, float blend = 2.0f);
// A gland: a swollen bulb of membrane lit from inside; `light` 0..1.
void Gland(Relief* r, float cx, float cy, float rad, float light, float base);
// A ring of gold brass round (cx, cy), studded with `studs` rivets.
void BrassRing(Relief* r, float cx, float cy, float rx, float ry, float thick, float height,
               float base, int studs = 0);
// An eye in a gold brass bezel: a lidded membrane ball glowing chartreuse with a slit pupil;
// `open` 0 shut .. 1 wide; `look` moves the pupil sideways (-1 .. 1).
void Eye(Relief* r, float cx, float cy, float rad, float open, float base, float look = 0.0f);
// A gun barrel from breech (x0, y0) to muzzle (x1, y1): gold brass with indigo bands and a
// dark bore; `heat` 0..1 lights the muzzle.
void Barrel(Relief* r, float x0, float y0, float x1, float y1, float rad, float base,
            float heat = 0.0f);
// A hoop of gold brass bent across a body, from (x0, y0) through (xm, ym) to (x1, y1).
void Hoop(Relief* r, float x0, float y0, float xm, float ym, float x1, float y1, float rad,
          float height, float base);
// A drive flame, drawn opaque under the sprite and outlined like it, pointing down from
// (x, y): a white-gold heart in a bilious green tongue.
void Flame(PixelImage* sheet, CellRect c, float x, float y, float length, float width);

// The last pass over a painted cell: wine-dark grime in the crevices and over the rear
// (bottom) of the creature, and the pale membranes held a step below white so the bullets
// stay the brightest things on it; the glow of glands and flames keeps its light.
void Finish(PixelImage* sheet, CellRect c, float grime, float rearShade, uint32_t seed);

// The painters, one per sequence (see stage1_enemy_sheet.h for which enemy shows which).
using Painter = void (*)(PixelImage* sheet, CellRect cell, int frame);
void PaintRisingCarrier(PixelImage*, CellRect, int);  // 68
void PaintMissilePod(PixelImage*, CellRect, int);     // 69
void PaintPodJoint(PixelImage*, CellRect, int);       // 70
void PaintPodGun(PixelImage*, CellRect, int);         // 71
void PaintCarrierStern(PixelImage*, CellRect, int);   // 72
void PaintFlier(PixelImage*, CellRect, int);          // 73
void PaintJet(PixelImage*, CellRect, int);            // 83
void PaintArmCarrier(PixelImage*, CellRect, int);     // 91
void PaintArmRoot(PixelImage*, CellRect, int);        // 92
void PaintArmMiddle(PixelImage*, CellRect, int);      // 93
void PaintArmHand(PixelImage*, CellRect, int);        // 94
void PaintArmStern(PixelImage*, CellRect, int);       // 95
// Area 1's sheet.
void PaintRiser(PixelImage*, CellRect, int);          // 64
void PaintRiserWing(PixelImage*, CellRect, int);      // 65
void PaintEyeMount(PixelImage*, CellRect, int);       // 300
void PaintGantryArm(PixelImage*, CellRect, int);      // 301
void PaintVeinDrape(PixelImage*, CellRect, int);      // 302

}  // namespace art::stage1
