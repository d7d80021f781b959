// Shared brushes of stage 1's boss art: the citadel's flesh. Rose membranes stretched over
// wine-dark organs, threaded with indigo veins, held in gold brass, lit from inside by
// chartreuse glands. Parts are reliefs in design units with the origin in the middle of their
// cell (see stage0_boss_art.h for PaintPart and Finish, which these sheets share).
#pragma once

#include <cstdint>
#include <vector>

#include "art/art_paint.h"
#include "art/stage0_boss_art.h"

namespace art::boss1 {

using boss0::Phase;

// A gland sunk into what is there: a ring of organ, a swollen membrane dome and a light of
// the citadel's chartreuse at its heart. `glow` about 0..1.5.
void Gland(Relief* r, float cx, float cy, float rad, float glow, float base);
// An eye in a gold-brass bezel: `open` 0 (lids shut) .. 1 (wide), the pupil moved by
// (lookX, lookY) in eye radii, the iris lit by `glow`.
void Eye(Relief* r, float cx, float cy, float rad, float open, float lookX, float lookY,
         float glow, float base);
// Indigo veins wandering over an ellipse, forking as they go: `count` trunks of radius r0.
void Veins(Relief* r, float cx, float cy, float rx, float ry, int count, float r0, float base,
           uint32_t seed);
// A gold-brass band along a segment with rivets every `pitch` design units.
void Band(Relief* r, float x0, float y0, float x1, float y1, float rad, float base,
          float pitch);
// Gold-brass rivet heads at (x, y) pairs.
void GoldRivets(Relief* r, const std::vector<float>& xy, float radius, float base);
// A fang curving from (x0, y0) to its point (x1, y1), bowed sideways by `bow`.
void Fang(Relief* r, float x0, float y0, float x1, float y1, float bow, float r0, int mat,
          float base);
// A wet membrane fold: a soft ridge from (x0, y0) to (x1, y1), sagging by `sag`.
void Fold(Relief* r, float x0, float y0, float x1, float y1, float sag, float rad, int mat,
          float base);
// A ring of brass and organ around a dark mouth; `open` 0..1 widens the dark.
void Maw(Relief* r, float cx, float cy, float rx, float ry, float open, float glow, float base);

// The last pass of every stage-1 boss cell: boss0::Finish with a wet, dark grime.
void PaintCitadelPart(PixelImage* sheet, const SheetLayout& layout, int sequence,
                      const boss0::PartBuilder& build, float grime, float rearShade,
                      uint32_t seed);

}  // namespace art::boss1
