// Shared brushes of stage 0's boss art (the mid-boss, the last boss and its core): the
// shaft's bone and sinew grown over gunmetal and brass. Every part is a relief painted in
// design units with the origin in the middle of its cell and the front (where it fires and
// looks) toward the bottom, the way the game turns a boss that faces the ship.
#pragma once

#include <functional>
#include <vector>

#include "art/art_paint.h"
#include "stages/sheet_layout.h"

namespace art::boss0 {

// Glows of the shaft's machines and organs: warm, well away from the ship's teal and from
// the bullets' magenta, cyan and yellow.
constexpr Rgb kEmber{255, 104, 36};
constexpr Rgb kBlood{255, 46, 40};
constexpr Rgb kHot{255, 214, 150};

// Angle of frame f of a loop of `frames`, 0..2 pi.
float Phase(int f, int frames);

// Calls paint(cell, frame, frames) for every frame of the sequence in this layout.
using CellPainter = std::function<void(CellRect, int, int)>;
void ForFrames(const SheetLayout& layout, int set, int sequence, const CellPainter& paint);

// One relief per frame, origin in the middle of the cell; build(relief, frame, frames).
using PartBuilder = std::function<void(Relief*, int, int)>;
void PaintPart(PixelImage* sheet, const SheetLayout& layout, int sequence,
               const PartBuilder& build);

// ---- Brushes (design units, origin at the cell's middle) -----------------------------------

// n grooves along a segment, spread across `width`: the striation of muscle and sinew.
void Striate(Relief* r, float x0, float y0, float x1, float y1, float width, int n, float depth);
// Brass rivet heads.
void Rivets(Relief* r, const std::vector<float>& xy, float radius, float base);
// A bone rib from (x0, y0) bending through (xm, ym) to (x1, y1), tapering.
void Rib(Relief* r, float x0, float y0, float xm, float ym, float x1, float y1, float r0,
         float r1, float height, int mat, float base);
// A socket sunk into what is there: dark inside, a light of `colour` at its heart.
void Socket(Relief* r, float cx, float cy, float rx, float ry, Rgb colour, float strength);
// A curved tusk or claw from (x0, y0) to its point at (x1, y1), bowed sideways by `bow`.
void Tusk(Relief* r, float x0, float y0, float x1, float y1, float bow, float r0, int mat,
          float base);
// A bundle of sinew cords between two points, bulging in the middle by `swell`.
void Cords(Relief* r, float x0, float y0, float x1, float y1, float width, int n, float swell,
           float base);

}  // namespace art::boss0

namespace art::boss0 {

// Small dents scattered over an ellipse, only into `mat`: the pores of old bone.
void Pits(Relief* r, float cx, float cy, float rx, float ry, int count, float size, int mat,
          uint32_t seed);
// A jagged crack from (x0, y0) to (x1, y1).
void Crack(Relief* r, float x0, float y0, float x1, float y1, float jag, uint32_t seed);
// The last pass over a painted cell: grime in the crevices and over the rear (top) of the
// part, so the front that faces the ship reads brightest. The outline is left alone.
void Finish(PixelImage* sheet, CellRect c, float grime, float rearShade, uint32_t seed);
// PaintPart followed by Finish on every frame.
void PaintFinishedPart(PixelImage* sheet, const SheetLayout& layout, int sequence,
                       const PartBuilder& build, float grime, float rearShade, uint32_t seed);

}  // namespace art::boss0

namespace art::boss0 {

// Pictures of the bosses that their name captions reuse as portraits (origin in the middle,
// design units; frame 0 of their loops).
void BuildHyuhhaFace(Relief* r);  // the mid-boss's skull-faced armour
void BuildJaiFace(Relief* r);     // the last boss's carapace with its heart in the chest

}  // namespace art::boss0

namespace art::boss0 {

// A vessel along a cubic curve, tapering from r0 to r1: veins, cables, roots.
void Vessel(Relief* r, float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
            float r0, float r1, int mat, float base);

}  // namespace art::boss0
