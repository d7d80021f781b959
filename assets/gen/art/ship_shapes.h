// The craft's parts as relief shapes in design units, shared by the sprites, the HUD icon
// and the title picture. Each is laid out in the box of its sprite cell, facing up.
#pragma once

#include "art/art_paint.h"

namespace art {

void BuildShip(Relief* r);       // 64 x 128
void BuildArm(Relief* r);        // 96 x 96, the left shoulder
void BuildGunHand(Relief* r);    // 64 x 160
void BuildClaw(Relief* r);       // 96 x 96
void BuildTailFan(Relief* r);    // 128 x 96
// Tail link 1..4 (1 on the ship) in the box of its cell: 128 x 64, 64 x 64, 64 x 32.
void BuildTailLink(Relief* r, int link);

}  // namespace art
