// The painters of the explosion sheet (bakuhatu.bmp), shared by its three source files:
// fire and smoke (effect_art_fire.cpp), debris and sparks (effect_art_shards.cpp), and the
// step itself with the large additive pieces (effect_art.cpp).
//
// Most of the sheet is drawn with the plain alpha blend: a colour key, no alpha per pixel.
// A soft rim there is made of two things together: the colour sinks toward black over the
// outer pixels, and the coverage thins through an ordered dither (a fixed 8 x 8 pattern,
// so a sprite's stipple moves with it instead of crawling). Where the same cell is also
// drawn added, the dark rim is what makes its light fall off.
#pragma once

#include <cstdint>

#include "art/art_paint.h"

namespace art::fx {

float Age(int f, int frames);    // 0 at the first frame, 1 at the last
float Phase(int f, int frames);  // 0 .. 2 pi over a loop

// The ordered-dither threshold of a cell pixel, 0..1 (exclusive), from an 8 x 8 Bayer
// matrix.
float DitherThreshold(int x, int y);

// Like ShadeSolid, but a pixel is kept where its coverage beats the dither threshold
// instead of a fixed one, so partial coverage becomes a stipple of that density. Pixels
// of full coverage are always kept; a pixel never becomes the colour key by its colour.
void ShadeDithered(PixelImage* img, CellRect cell, const PaintFn& fn, int ss = 3);

// The colour of fire at heat h: 0 dark red, then red, orange, yellow, and white at 1.
Rgb FireRamp(float h);

// ---- Fire and smoke (effect_art_fire.cpp) --------------------------------------------------

struct FireballStyle {
  float from = 0.35f, to = 0.95f;  // radius at the first and last frame, share of the cell
  float rim = 3.0f;                // width of the rim's darkening in cell pixels
  float cover = 3.0f;              // width of the rim's dithered thinning in cell pixels
  float heat = 1.0f;               // how hot it starts (1: a white heart)
  float smoke = 1.0f;              // how much it turns to smoke as it cools (0: none)
  int octaves = 3;                 // fewer for cells the game scales up
  uint32_t seed = 1;
};

// A fireball over the frames of (particle set, sequence): it swells, cools from white
// through yellow, orange and red to dark red, and hands over to shaded smoke that thins.
void PaintFireballs(PixelImage* sheet, int sequence, const FireballStyle& style);
// A puff of shaded smoke, growing and thinning; with loop set it billows in place instead.
void PaintSmoke(PixelImage* sheet, int sequence, Rgb light, Rgb dark, bool loop,
                uint32_t seed);
// Tongues of flame that flicker through a loop.
void PaintFlames(PixelImage* sheet, int sequence, uint32_t seed);
// Soot for the multiplicative blend: dark in the middle, white (no change) at the rim.
void PaintDarkSmoke(PixelImage* sheet, int sequence, uint32_t seed);

// ---- Debris and sparks (effect_art_shards.cpp) ---------------------------------------------

enum class DebrisShape { kShard, kLump, kCog };
// A piece of wreckage of the material, turning over through the frames.
void PaintDebris(PixelImage* sheet, int sequence, int material, DebrisShape shape,
                 uint32_t seed);
// A spark struck by a hit: a white-hot heart and rays, twinkling through the frames.
void PaintHitSparks(PixelImage* sheet, int sequence, Rgb colour, int rays, uint32_t seed);

}  // namespace art::fx
