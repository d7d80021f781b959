// The backdrop of the menu pictures: a dark biomechanical cavern of ribbed membrane, veins
// and gunmetal pipes, low in contrast so text and sprites read on it.
#pragma once

#include "art/art_paint.h"

namespace art {

// Fills the whole picture; brightness scales it (the title is brighter than the menus'
// wall), seed varies the growth.
void PaintCavern(PixelImage* img, float brightness, uint32_t seed);
// Darkens toward the picture's edges and, with leftShade > 0, toward its left side, where
// the title puts its logo and menu.
void Vignette(PixelImage* img, float strength, float leftShade);
// Adds a soft additive glow.
void AddLight(PixelImage* img, float cx, float cy, float radius, Rgb colour);

}  // namespace art
