// Stage 17's half of the extra stages' scenery painter (art/extra1_scenery_art.h): the ash
// armada over its burnt plain, painted with the armada's materials in the ember light.
#pragma once

#include "art/extra1_scenery_art.h"

namespace art::xs {

bool PaintPlainSheets(const GenContext& ctx);  // tex3d_x2_02, _03, _00
bool PaintFleetSheets(const GenContext& ctx);  // tex3d_x2_04, _01, _05

}  // namespace art::xs
