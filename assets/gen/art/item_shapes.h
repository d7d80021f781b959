// The items as the item sheets show them, for the manual page as well.
#pragma once

#include "art/art_paint.h"

namespace art {

// Power-up in play, frame 0..7 of its pulse, in a 64 x 64 cell.
void PaintPowerUp(PixelImage* sheet, CellRect cell, int frame, const UnifontSet& font);
// Meat on the bone, centred at (cx, cy), scale 1 for the large one; sheen 0..1.
void BuildMeat(Relief* r, float cx, float cy, float scale, float sheen);
// The skull of bonus level 0..7, frame 0..7, in a 64 x 64 cell.
void PaintSkull(PixelImage* sheet, CellRect cell, int level, int frame);

}  // namespace art
