// The painters of the catalogue sheet (stages/catalogue_sheet.h), shared between its two
// files: the big machines in catalogue_art.cpp, the parts and props in catalogue_art_parts.cpp.
#pragma once

#include "art/stage0_enemy_motif.h"
#include "enemies/shared/heavy_carrier_shape.h"

namespace art::catalogue {

// A brass band across a part, riveted at both ends.
void Band(Relief* r, float x0, float y, float x1, float height, float base);
// A small lamp in a brass bezel; `lit` 0..1.
void Lamp(Relief* r, float cx, float cy, float rad, float lit, float base);
// A machine's lens: dark glass in a brass ring with a glint, lit amber from inside.
void Lens(Relief* r, float cx, float cy, float rad, float lit, float base);

void PaintArmRoot(PixelImage*, CellRect, int);    // 80
void PaintArmJoint(PixelImage*, CellRect, int);   // 81
void PaintArmHand(PixelImage*, CellRect, int);    // 82
void PaintCarriage(PixelImage*, CellRect, int);   // 83
void PaintColumnGun(PixelImage*, CellRect, int);  // 84
void PaintBeacon(PixelImage*, CellRect, int);     // 85
void PaintGear(PixelImage*, CellRect, int);       // 86
void PaintShrapnel(PixelImage*, CellRect, int);   // 88

}  // namespace art::catalogue
