// The building blocks of stage 0's enemies: a vertical shaft of bone and sinew with lifts
// and machinery. Its organisms are bone-white over sinew-red, its machines gunmetal and
// brass; eyes and wounds glow marrow red, lamps and hot metal amber. The stage keeps away
// from the bruise purple and chitin of the common enemies, so its creatures read as its own.
//
// Every painter draws one frame of one sequence into its cell, facing up.
#pragma once

#include <cstdint>

#include "art/art_paint.h"

namespace art::stage0 {

constexpr Rgb kMarrow{255, 64, 36};   // eyes, wounds, living glow
constexpr Rgb kLamp{255, 176, 64};    // lamps, vents, hot metal
constexpr Rgb kFlameCore{255, 246, 214};

// 0 .. 2 pi over the frames of a loop.
float Phase(int frame, int frames = 8);
// 0 .. 1, a cosine wave over the loop, `cycles` times, starting at its top.
float Wave(int frame, float cycles = 1.0f, float offset = 0.0f, int frames = 8);

// A muscle: a limb of sinew with striations along it.
void Sinew(Relief* r, float x0, float y0, float r0, float x1, float y1, float r1, float height,
           float base = 0.0f, float blend = 1.5f);
// A long bone with knobbed ends.
void Bone(Relief* r, float x0, float y0, float r0, float x1, float y1, float r1, float height,
          float base = 0.0f, int mat = kBone);
// An eye in a socket: `open` 0 shut .. 1 wide; its glow follows how open it is.
void Eye(Relief* r, float cx, float cy, float rad, float open, float base, Rgb glow = kMarrow);
void Rivet(Relief* r, float x, float y, float rad, float base);
// A gun barrel from breech (x0, y0) to muzzle (x1, y1): gunmetal, a brass muzzle ring and
// a dark bore; `heat` 0..1 lights the muzzle.
void Barrel(Relief* r, float x0, float y0, float x1, float y1, float rad, float base,
            float heat = 0.0f);
// A rotary cannon pointing up: n barrels around an axis at x = cx, seen from above, the
// cluster turned by `turn` radians, so frames show it spinning.
void Gatling(Relief* r, float cx, float y0, float y1, float spread, float rad, int n, float turn,
             float base);
// Dents, bursts open and cracks what is painted inside the ellipse, with embers in the
// cracks and holes: the look of a wreck.
void Wreck(Relief* r, float cx, float cy, float rx, float ry, uint32_t seed);
// An exhaust flame, drawn opaque under the sprite and outlined like it, pointing down from
// (x, y).
void Flame(PixelImage* sheet, CellRect c, float x, float y, float length, float width);

// The painters, one per sequence (see stage0_enemy_sheet.h for which enemy shows which).
using Painter = void (*)(PixelImage* sheet, CellRect cell, int frame);
void PaintStar(PixelImage*, CellRect, int);         // 64
void PaintStarArm(PixelImage*, CellRect, int);      // 65
void PaintStarSegment(PixelImage*, CellRect, int);  // 66
void PaintStarTipGun(PixelImage*, CellRect, int);   // 67
void PaintRisingCarrier(PixelImage*, CellRect, int);  // 68
void PaintMissilePod(PixelImage*, CellRect, int);   // 69
void PaintPodJoint(PixelImage*, CellRect, int);     // 70
void PaintPodGun(PixelImage*, CellRect, int);       // 71
void PaintCarrierStern(PixelImage*, CellRect, int); // 72
void PaintFlier(PixelImage*, CellRect, int);        // 73
void PaintBead(PixelImage*, CellRect, int);         // 74
void PaintGunship(PixelImage*, CellRect, int);      // 75
void PaintCrawler(PixelImage*, CellRect, int);      // 76
void PaintHatch(PixelImage*, CellRect, int);        // 79
void PaintTentacleLink(PixelImage*, CellRect, int); // 80
void PaintTentacleHead(PixelImage*, CellRect, int); // 81
void PaintTowerStorey(PixelImage*, CellRect, int);  // 82
void PaintJet(PixelImage*, CellRect, int);          // 83
void PaintTowerTurret(PixelImage*, CellRect, int);  // 84
void PaintSnakeHead(PixelImage*, CellRect, int);    // 85
void PaintTailRoot(PixelImage*, CellRect, int);     // 86
void PaintTailLink(PixelImage*, CellRect, int);     // 87
void PaintTailTip(PixelImage*, CellRect, int);      // 88
void PaintTailPod(PixelImage*, CellRect, int);      // 89
void PaintTailGun(PixelImage*, CellRect, int);      // 90
void PaintArmCarrier(PixelImage*, CellRect, int);   // 91
void PaintArmRoot(PixelImage*, CellRect, int);      // 92
void PaintArmMiddle(PixelImage*, CellRect, int);    // 93
void PaintArmHand(PixelImage*, CellRect, int);      // 94
void PaintArmStern(PixelImage*, CellRect, int);     // 95

}  // namespace art::stage0
